#pragma once
// Files dropped on the program's windows: which local files a drop carries,
// and whether a file is a parameter file or a measured-planes file.
//
// The rule (the help says it too): a file named *.fdr, or any file written
// in the parameter file's fixed form (ten lines, one value each: nine reals,
// then the whole regime code, then nothing but blanks), is opened as a
// parameter file; a table whose first line names FaultID (or WellID) and a
// map position (Latitude(WGS84) or Easting) is mapped faults (or injection
// wells) for the fault map; any other file is read as measured planes.

#include <QString>
#include <QStringList>

class QMimeData;

namespace faldoran {

/// The local files a drag carries, in its order; empty when it carries none
/// (text, remote addresses).
QStringList DroppedLocalFiles(const QMimeData* data);

enum class DroppedFileKind { Parameters, Planes, MappedFaults, Wells };

/// What `path` is opened as (see above). A file that cannot be read counts
/// as planes; the planes reader then says why it cannot be read.
DroppedFileKind DroppedFileKindOf(const QString& path);

/// Whether the first line of `text` is a fault map's or a wells file's
/// header (see above): MappedFaults, Wells, else Planes.
DroppedFileKind MapTableKindOf(const QByteArray& text);

/// Whether `text` is in the parameter file's fixed form (see above).
bool HasParamFileForm(const QByteArray& text);

}  // namespace faldoran
