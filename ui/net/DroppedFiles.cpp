#include "net/DroppedFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <string>

#include "DecimalText.h"
#include "ParamFile.h"

namespace faldoran {

QStringList DroppedLocalFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  return files;
}

bool HasParamFileForm(const QByteArray& text) {
  const QList<QByteArray> lines = text.split('\n');
  int values = 0;
  for (const QByteArray& raw : lines) {
    const QByteArray line = raw.trimmed();  // also drops the CR of a CR LF
    if (values == 10) {
      if (!line.isEmpty()) return false;  // more than the ten values
      continue;
    }
    if (line.isEmpty() || line.contains(' ') || line.contains('\t')) return false;
    const std::string word = line.toStdString();
    const bool ok = values < 9 ? ParseDecimalReal(word).has_value() : ParseDecimalInt32(word).has_value();
    if (!ok) return false;
    ++values;
  }
  return values == 10;
}

DroppedFileKind MapTableKindOf(const QByteArray& text) {
  QByteArray first = text.left(text.indexOf('\n')).trimmed();
  if (first.startsWith("\xEF\xBB\xBF")) first = first.mid(3);
  QString header = QString::fromUtf8(first);
  QStringList names;
  for (const QString& field : header.split(QRegularExpression(QStringLiteral("[,;\t]"))))
    names << field.trimmed().remove(QLatin1Char('"')).toLower();
  const bool placed = names.contains(QStringLiteral("latitude(wgs84)")) || names.contains(QStringLiteral("easting (km)")) ||
                      names.contains(QStringLiteral("easting (m)")) || names.contains(QStringLiteral("easting"));
  if (!placed) return DroppedFileKind::Planes;
  if (names.contains(QStringLiteral("faultid"))) return DroppedFileKind::MappedFaults;
  if (names.contains(QStringLiteral("wellid"))) return DroppedFileKind::Wells;
  return DroppedFileKind::Planes;
}

DroppedFileKind DroppedFileKindOf(const QString& path) {
  if (QFileInfo(path).suffix().compare(QLatin1String("fdr"), Qt::CaseInsensitive) == 0)
    return DroppedFileKind::Parameters;
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return DroppedFileKind::Planes;
  // A parameter file as the program writes it is 10 lines of at most 25
  // bytes; anything much longer is not one.
  const QByteArray head = file.read(4096);
  if (const DroppedFileKind map = MapTableKindOf(head); map != DroppedFileKind::Planes) return map;
  if (!file.atEnd()) return DroppedFileKind::Planes;
  return HasParamFileForm(head) ? DroppedFileKind::Parameters : DroppedFileKind::Planes;
}

}  // namespace faldoran
