#pragma once
// Field files that are no text table, as the text the planes reader takes:
// a spreadsheet's first sheet (.xlsx and .ods through GDAL/OGR, the old
// .xls through freexl), and the features of a GeoJSON file or an ESRI
// shapefile (through GDAL/OGR: each feature a row of its attributes, a
// point's coordinates first as "longitude,latitude" in a geographic frame
// or "x,y" in a projected one). A file of a kind that holds no table (a
// PDF, a picture, a zip that is no spreadsheet, a program) is refused with
// one sentence that says what it is, before any line is read. No Qt.

#include <string>
#include <string_view>

#include "PlaneFile.h"

namespace faldoran {

/// What kind of file the first bytes (and the name) tell.
enum class FieldFileKind : std::uint8_t { Text, Xlsx, Ods, Xls, GeoJson, Shapefile, Refused };

/// The kind of a file from its first bytes and its name (for a shapefile's
/// .dbf, which has no mark of its own); `refusal` says why a Refused one
/// holds no table (Spanish).
FieldFileKind FieldFileKindOf(std::string_view bytes, std::string_view path, std::string* refusal = nullptr);

/// The table of a file of any of those kinds as CSV text ("," separated,
/// fields quoted as CsvTextField quotes them, UTF-8), or the text file's
/// own bytes (`bytes`, read by ReadPlaneFileBytes) as they are. `comma`
/// tells that the text is such a CSV (no other separator to guess).
/// Throws EPlaneFile with the one sentence for a refused kind, or what the
/// library said of a spreadsheet or features it cannot read.
struct FieldTable {
  std::string text;
  bool comma = false;
};
FieldTable FieldTableOf(const std::string& path, std::string bytes);

}  // namespace faldoran
