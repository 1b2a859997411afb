#include "StartOptions.h"

#include <QCoreApplication>

namespace faldoran {

StartOptions ParseStartOptions(const QStringList& arguments) {
  StartOptions o;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
      o.help = true;
      continue;
    }
    QString value;
    if (a == QLatin1String("--lang")) {
      if (i + 1 >= arguments.size()) {
        o.error = QCoreApplication::translate("StartOptions", "falta el valor de --lang (es o en)");
        return o;
      }
      value = arguments[++i];
    } else if (a.startsWith(QLatin1String("--lang="))) {
      value = a.mid(7);
    } else if (!a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
      o.files << a;
      continue;
    } else {
      o.error = QCoreApplication::translate("StartOptions", "opción desconocida: \"%1\"").arg(a);
      return o;
    }
    o.language = LanguageOfCode(value);
    if (!o.language) {
      o.error = QCoreApplication::translate("StartOptions", "idioma desconocido: \"%1\" (es o en)").arg(value);
      return o;
    }
  }
  return o;
}

QString StartUsage() {
  return QCoreApplication::translate("StartOptions",
                                     "Uso: faldoran [--lang es|en] [ARCHIVO...]\n"
                                     "  --lang es|en  idioma de esta sesión (por omisión el último elegido\n"
                                     "                en el menú «Idioma / Language» de la red, o español)\n"
                                     "  ARCHIVO       un archivo de parámetros (.fdr) o de planos medidos,\n"
                                     "                que se abre como si se soltara sobre la red\n");
}

}  // namespace faldoran
