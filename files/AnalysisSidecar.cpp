#include "AnalysisSidecar.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SafeSave.h"
#include "SystemErrorText.h"

namespace faldoran {

namespace {

constexpr const char* kFormat = "faldoran-analysis";
constexpr int kVersion = 1;
// A sidecar holds a few numbers; anything much larger is not one.
constexpr off_t kMaxSidecarBytes = 64 * 1024;

EAnalysisSidecar Refused(const std::string& name, const char* why) {
  return EAnalysisSidecar(name + ": " + why);
}

}  // namespace

std::string AnalysisSidecarPath(const std::string& paramFile) { return paramFile + ".json"; }

std::string FormatAnalysisSidecar(const AnalysisSidecar& sidecar) {
  QJsonObject o;
  o.insert(QStringLiteral("format"), QLatin1String(kFormat));
  o.insert(QStringLiteral("version"), kVersion);
  o.insert(QStringLiteral("shmax_azimuth_deg"), sidecar.shmaxAzimuth);
  return QJsonDocument(o).toJson(QJsonDocument::Indented).toStdString();
}

AnalysisSidecar ReadAnalysisSidecarText(const std::string& text, const std::string& name) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject())
    throw Refused(name, "el archivo de análisis no es un objeto JSON válido");
  const QJsonObject o = doc.object();
  if (o.value(QStringLiteral("format")).toString() != QLatin1String(kFormat))
    throw Refused(name, "el archivo de análisis no es de Faldoran (falta \"format\": \"faldoran-analysis\")");
  const QJsonValue version = o.value(QStringLiteral("version"));
  if (!version.isDouble() || version.toDouble() != kVersion)
    throw Refused(name, "el archivo de análisis es de una versión que este programa no lee");
  const QJsonValue azimuth = o.value(QStringLiteral("shmax_azimuth_deg"));
  const double degrees = azimuth.toDouble(std::nan(""));
  if (!azimuth.isDouble() || !(degrees >= 0 && degrees <= 360))
    throw Refused(name, "el archivo de análisis no da shmax_azimuth_deg como un número de 0 a 360");
  AnalysisSidecar sidecar;
  sidecar.shmaxAzimuth = degrees;
  return sidecar;
}

std::optional<AnalysisSidecar> LoadAnalysisSidecar(const std::string& paramFile) {
  const std::string path = AnalysisSidecarPath(paramFile);
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT) return std::nullopt;  // a parameter file without a sidecar
    throw EAnalysisSidecar(path + ": no se puede leer el archivo de análisis (" + SystemErrorText(errno) + ")");
  }
  if (!S_ISREG(info.st_mode)) throw Refused(path, "el archivo de análisis no es un archivo regular");
  if (info.st_size > kMaxSidecarBytes) throw Refused(path, "el archivo de análisis es demasiado grande");
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EAnalysisSidecar(path + ": no se puede leer el archivo de análisis (" + SystemErrorText(errno) + ")");
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int e = errno;
      ::close(fd);
      throw EAnalysisSidecar(path + ": no se puede leer el archivo de análisis (" + SystemErrorText(e) + ")");
    }
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > static_cast<std::size_t>(kMaxSidecarBytes)) {
      ::close(fd);
      throw Refused(path, "el archivo de análisis es demasiado grande");
    }
  }
  ::close(fd);
  return ReadAnalysisSidecarText(text, path);
}

void SaveAnalysisSidecar(const std::string& paramFile, const AnalysisSidecar& sidecar) {
  SaveBytesAtomically(AnalysisSidecarPath(paramFile), FormatAnalysisSidecar(sidecar));
}

}  // namespace faldoran
