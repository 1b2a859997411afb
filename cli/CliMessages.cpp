// The messages faldoran-cli makes in Spanish (its option parser's and its
// run's), as fixed texts and templates for TranslateMessage (Language.h):
// main shows every error through it, in the language of --lang.

#include <QtGlobal>
#include <vector>

#include "CliOptions.h"

namespace faldoran::cli {

void AddCliMessageTemplates() {
  static const bool added = [] {
    AddMessageTemplates({
        QT_TRANSLATE_NOOP("Messages", "indique el paso una sola vez (--fine o --step)"),
        QT_TRANSLATE_NOOP("Messages", "el paso debe estar entre 0.01 y 10 grados"),
        QT_TRANSLATE_NOOP("Messages", "--axes debe dar los ejes de dos esfuerzos principales (S1, S2 o S3)"),
        QT_TRANSLATE_NOOP("Messages", "--axes necesita --stress S1=..,S2=..,S3=..,Pp=.."),
        QT_TRANSLATE_NOOP("Messages", "--stress S1=..,S2=..,S3=.. necesita --axes con los ejes de dos de ellos"),
        QT_TRANSLATE_NOOP("Messages",
                          "--shmax-azimuth no se usa con --stress S1=..,S2=..,S3=..: los ejes los da --axes"),
        QT_TRANSLATE_NOOP("Messages", "--shmax-azimuth necesita --planes o --geographic (no cambia el análisis)"),
        QT_TRANSLATE_NOOP("Messages", "--geographic necesita --picture ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "--stress mezcla Sv, SHmax, Shmin con S1, S2, S3: indique unos u otros"),
        QT_TRANSLATE_NOOP("Messages", "Use --help para ver las opciones."),
        QT_TRANSLATE_NOOP("Messages", "régimen desconocido: \"%1\" (normal, lateral o inverso)"),
        QT_TRANSLATE_NOOP("Messages", "notación desconocida: \"%1\" (dd, rhr, quadrant o pole)"),
        QT_TRANSLATE_NOOP("Messages", "idioma desconocido: \"%1\" (es o en)"),
        QT_TRANSLATE_NOOP("Messages", "--set espera Nombre=valor, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "parámetro desconocido: \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "valor numérico no válido para %1: \"%2\""),
        QT_TRANSLATE_NOOP("Messages", "el tamaño debe ser un número entero de píxeles entre %1 y %2"),
        QT_TRANSLATE_NOOP("Messages", "--columns tiene un nombre vacío: \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "valor no válido de %1 en --stress: \"%2\" (MPa, o con unidad Pa, kPa, MPa, GPa)"),
        QT_TRANSLATE_NOOP("Messages", "--stress espera Nombre=valor separados por comas, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "nombre desconocido en --stress: \"%1\" (Sv, SHmax, Shmin y Pp, o S1, S2, S3 y Pp)"),
        QT_TRANSLATE_NOOP("Messages", "--stress da %1 dos veces"),
        QT_TRANSLATE_NOOP("Messages", "falta %1 en --stress"),
        QT_TRANSLATE_NOOP("Messages", "--axes espera S1=AZIMUT/INMERSIÓN,S2=AZIMUT/INMERSIÓN, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "eje desconocido en --axes: \"%1\" (S1, S2 o S3)"),
        QT_TRANSLATE_NOOP("Messages", "--axes da el eje de %1 dos veces"),
        QT_TRANSLATE_NOOP("Messages", "eje no válido en --axes: \"%1\" (azimut en grados y una inmersión de 0 a 90 grados)"),
        QT_TRANSLATE_NOOP("Messages", "indique %1 una sola vez"),
        QT_TRANSLATE_NOOP("Messages", "falta el nombre de archivo de %1"),
        QT_TRANSLATE_NOOP("Messages", "falta el valor de %1"),
        QT_TRANSLATE_NOOP("Messages", "línea de órdenes no válida: %1"),
        QT_TRANSLATE_NOOP("Messages", "opción desconocida: \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --planes ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "%1 no admite un valor: \"%2\""),
        QT_TRANSLATE_NOOP("Messages", "no se puede escribir en la salida estándar: %1"),
        // The run's warnings (one a line on standard error) and faults.
        QT_TRANSLATE_NOOP("Messages", "faldoran-cli: aviso: %1"),
        QT_TRANSLATE_NOOP("Messages", "%1 = %2 se calcula como %3, el valor que muestra el programa"),
        QT_TRANSLATE_NOOP("Messages", "el código de régimen %1 se calcula como %2, como en el programa"),
        QT_TRANSLATE_NOOP("Messages", "%1: línea rechazada: %2"),
        QT_TRANSLATE_NOOP("Messages", "%1 no da ningún plano"),
        QT_TRANSLATE_NOOP("Messages", "%1 tiene %2 de los 10 valores, y el que falta se toma como 0"),
        QT_TRANSLATE_NOOP("Messages", "%1 tiene %2 de los 10 valores, y los %3 que faltan se toman como 0"),
        QT_TRANSLATE_NOOP("Messages", "%1: revise el parámetro %2"),
        QT_TRANSLATE_NOOP("Messages", "%1: revise los parámetros %2 y %3"),
        QT_TRANSLATE_NOOP("Messages", "el esfuerzo diferencial de rotura de la roca intacta no cabe en un número doble"),
        QT_TRANSLATE_NOOP("Messages", "de %1"),
        // The reasons of the parameter file's errors and the planes file's.
        QT_TRANSLATE_NOOP("Messages", "no existe el archivo"),
        QT_TRANSLATE_NOOP("Messages", "no existe la carpeta o el nombre no es válido"),
        QT_TRANSLATE_NOOP("Messages", "permiso denegado, o no es un archivo normal"),
        QT_TRANSLATE_NOOP("Messages",
                          "un valor no es un número (el separador decimal es el punto) o el archivo pasa de 1 MiB"),
        QT_TRANSLATE_NOOP("Messages", "error de lectura"),
        QT_TRANSLATE_NOOP("Messages", "no se puede abrir el archivo de planos (%1)"),
        QT_TRANSLATE_NOOP("Messages", "no se puede leer como archivo de planos (es una carpeta)"),
        QT_TRANSLATE_NOOP("Messages", "no se puede leer como archivo de planos (no es un archivo normal)"),
    });
    return true;
  }();
  (void)added;
}

}  // namespace faldoran::cli
