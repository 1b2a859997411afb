#include "help/AboutFaldoran.h"

#include <Eigen/Core>
#include <oneapi/tbb/version.h>
#include <zlib.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace faldoran {

QString FaldoranVersion() { return QStringLiteral(FALDORAN_VERSION); }

QStringList LibraryVersions() {
  return {QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion())),
          QStringLiteral("oneTBB %1").arg(QString::fromLatin1(TBB_runtime_version())),
          QStringLiteral("Eigen %1.%2.%3").arg(EIGEN_WORLD_VERSION).arg(EIGEN_MAJOR_VERSION).arg(EIGEN_MINOR_VERSION),
          QStringLiteral("zlib %1").arg(QString::fromLatin1(zlibVersion()))};
}

QString AboutFaldoranHtml() {
  QString html = QStringLiteral("<h3>Faldoran %1</h3>").arg(FaldoranVersion().toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>")
              .arg(QCoreApplication::translate("AboutFaldoran", "Barrido de orientaciones de planos: rotura de la roca intacta frente a reactivación "
                      "friccional de planos de debilidad.")
                       .toHtmlEscaped());
  html += QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("AboutFaldoran", "Licencia MIT. Véase el archivo LICENSE.").toHtmlEscaped());
  html += QStringLiteral("<p>%1</p><ul>").arg(QCoreApplication::translate("AboutFaldoran", "Bibliotecas:").toHtmlEscaped());
  for (const QString& library : LibraryVersions()) html += QStringLiteral("<li>%1</li>").arg(library.toHtmlEscaped());
  html += QStringLiteral("</ul>");
  return html;
}

}  // namespace faldoran
