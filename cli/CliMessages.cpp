// The messages faldoran-cli makes in Spanish (its option parser's and its
// run's), as fixed texts and templates for TranslateMessage (Language.h):
// main shows every error through it, in the language of --lang.

#include <QtGlobal>
#include <vector>

#include "CliOptions.h"

namespace faldoran::cli {

// Registers the command line's messages once per process; later calls do nothing. A message thrown
// elsewhere is put together from pieces, so its template here must agree with the finished text to
// the letter, with %1, %2 and so on where the pieces go in. For instance, the parser's "--stress
// da Sv dos veces" corresponds to "--stress da %1 dos veces" with %1 = Sv. Whoever rewords a
// message in CliOptions.cpp must reword its entry here as well, or the two no longer agree.
void AddCliMessageTemplates() {
  // The initialiser of a local static runs once, even if several threads arrive together: the
  // others wait until it ends. The call to AddMessageTemplates sits inside the lambda for this
  // reason; placed in the function's body it would add the list again at each call. If it threw,
  // the static would stay uninitialised and the next call would try again.
  static const bool added = [] {
    // QT_TRANSLATE_NOOP yields the Spanish text unchanged and only marks it for Qt's translation
    // tools under the context "Messages", so the list does not depend on the language in force
    // now. The order of entries matters where one template is the beginning of another. "--regime
    // no se combina con --use-inversion: el régimen, R y los ejes los da la inversión" also fits
    // the general "%1 no se combina con %2", with everything after "con" as %2; the longer
    // template therefore stands first. A new specific template belongs before the general one it
    // overlaps.
    AddMessageTemplates({
        QT_TRANSLATE_NOOP("Messages", "indique el paso una sola vez (--fine o --step)"),
        QT_TRANSLATE_NOOP("Messages", "el paso debe estar entre 0.01 y 10 grados"),
        QT_TRANSLATE_NOOP("Messages", "--axes debe dar los ejes de dos esfuerzos principales (S1, S2 o S3)"),
        QT_TRANSLATE_NOOP("Messages", "--axes necesita --stress S1=..,S2=..,S3=..,Pp=.."),
        QT_TRANSLATE_NOOP("Messages", "--stress S1=..,S2=..,S3=.. necesita --axes con los ejes de dos de ellos"),
        QT_TRANSLATE_NOOP("Messages",
                          "--shmax-azimuth no se usa con --stress S1=..,S2=..,S3=..: los ejes los da --axes"),
        QT_TRANSLATE_NOOP("Messages",
                          "--shmax-azimuth necesita --planes, --picture, --figure o --geographic (no cambia el análisis)"),
        QT_TRANSLATE_NOOP("Messages", "--stress necesita --planes, --picture, --figure o --mohr"),
        QT_TRANSLATE_NOOP("Messages",
                          "--stress con --picture o --figure necesita --shade slip, slip-norm, dilation o dpf: el margen "
                          "solo existe para el estado de rotura de los parámetros del análisis"),
        QT_TRANSLATE_NOOP("Messages", "--caption necesita --figure ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "pie desconocido: \"%1\" (none, short o full)"),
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
        QT_TRANSLATE_NOOP("Messages", "no se puede ejecutar %1: %2"),
        // The outputs' checks.
        QT_TRANSLATE_NOOP("Messages", "no se puede escribir %1 (%2): %3"),
        QT_TRANSLATE_NOOP("Messages", "es el archivo que lee %1"),
        QT_TRANSLATE_NOOP("Messages", "ya es la salida de %1"),
        QT_TRANSLATE_NOOP("Messages", "la figura pasaría de 20000 píxeles de lado: reduzca el ancho o la resolución"),
        QT_TRANSLATE_NOOP("Messages", "no es un archivo normal (dispositivo, tubería o socket)"),
        QT_TRANSLATE_NOOP("Messages", "no existe la carpeta %1"),
        QT_TRANSLATE_NOOP("Messages", "%1 no es una carpeta"),
        // The run's warnings (one a line on standard error) and faults.
        QT_TRANSLATE_NOOP("Messages", "faldoran-cli: aviso: %1"),
        QT_TRANSLATE_NOOP("Messages", "%1 = %2 se calcula como %3, el valor que muestra el programa"),
        QT_TRANSLATE_NOOP("Messages", "el código de régimen %1 se calcula como %2, como en el programa"),
        QT_TRANSLATE_NOOP("Messages", "%1: línea rechazada: %2"),
        QT_TRANSLATE_NOOP("Messages", "%1: ningún plano aceptado (el archivo no tiene líneas de datos)"),
        QT_TRANSLATE_NOOP("Messages", "%1: ningún plano aceptado (línea %2: %3)"),
        QT_TRANSLATE_NOOP("Messages",
                          "%1 de %2 valores sorteados de %3 se recortaron a su intervalo válido, de %4 a %5"),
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
        // The options of figures, studies, uncertainty runs and the Mohr diagram.
        QT_TRANSLATE_NOOP("Messages", "sombreado desconocido: \"%1\" (margin, slip, slip-norm, dilation o dpf)"),
        QT_TRANSLATE_NOOP("Messages", "proyección desconocida: \"%1\" (equal-area o equal-angle)"),
        QT_TRANSLATE_NOOP("Messages", "hemisferio desconocido: \"%1\" (lower o upper)"),
        QT_TRANSLATE_NOOP("Messages", "la resolución debe ser un número entero de puntos por pulgada entre 36 y 2400"),
        QT_TRANSLATE_NOOP("Messages", "el ancho de la figura debe estar entre 40 y 1000 mm"),
        QT_TRANSLATE_NOOP("Messages", "--vary se puede dar una o dos veces"),
        QT_TRANSLATE_NOOP("Messages", "--vary da %1 dos veces"),
        QT_TRANSLATE_NOOP("Messages", "--monte-carlo: el número de muestras debe ser un entero entre 1 y %1"),
        QT_TRANSLATE_NOOP("Messages", "--seed espera un entero de 0 a 18446744073709551615, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "--spread da %1 dos veces"),
        QT_TRANSLATE_NOOP("Messages", "--threads: el número de hilos debe ser un entero entre 1 y %1"),
        QT_TRANSLATE_NOOP("Messages", "--mohr: el nombre debe terminar en .svg o .png: \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "--geographic necesita --picture ARCHIVO o --figure ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --picture ARCHIVO o --figure ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --figure ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "--figure: el nombre debe terminar en .svg, .pdf o .png: \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "--vary necesita --study ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "--study necesita --vary Nombre=DESDE:HASTA:N"),
        QT_TRANSLATE_NOOP("Messages", "--vary y --monte-carlo no se combinan: haga dos ejecuciones"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --monte-carlo N"),
        QT_TRANSLATE_NOOP("Messages", "--monte-carlo necesita al menos una --spread Nombre=normal:DE|uniform:SEMIANCHO"),
        QT_TRANSLATE_NOOP("Messages", "--threads necesita --vary, --monte-carlo o --invert"),
        // The analysis under the stress found by inversion (before the
        // general "%1 no se combina con %2", which would take its reason).
        QT_TRANSLATE_NOOP("Messages", "%1 no se combina con %2: el régimen, R y los ejes los da la inversión"),
        QT_TRANSLATE_NOOP("Messages", "%1 no se combina con %2"),
        QT_TRANSLATE_NOOP("Messages", "parámetro desconocido en %1: \"%2\""),
        QT_TRANSLATE_NOOP("Messages", "--vary espera Nombre=DESDE:HASTA:N, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "--vary %1: el número de valores debe ser un entero entre 2 y %2, no \"%3\""),
        QT_TRANSLATE_NOOP("Messages",
                          "--spread espera Nombre=normal:DESVIACIÓN o Nombre=uniform:SEMIANCHO, no \"%1\""),
        QT_TRANSLATE_NOOP("Messages", "--spread %1: distribución desconocida \"%2\" (normal o uniform)"),
        QT_TRANSLATE_NOOP("Messages", "--spread %1: la dispersión debe ser un número no negativo, no \"%2\""),
        // The stress inversion of fault-slip data.
        QT_TRANSLATE_NOOP("Messages", "%1: ninguna falla aceptada (el archivo no tiene líneas de datos)"),
        QT_TRANSLATE_NOOP("Messages", "%1: ninguna falla aceptada (línea %2: %3)"),
        QT_TRANSLATE_NOOP("Messages", "sentido desconocido en --sense: \"%1\" (N, I, D o S)"),
        QT_TRANSLATE_NOOP("Messages", "método desconocido: \"%1\" (michael o angelier)"),
        QT_TRANSLATE_NOOP("Messages", "--max-misfit: el desajuste debe ser mayor que 0 y no mayor que 180 grados"),
        QT_TRANSLATE_NOOP("Messages", "--bootstrap: el número de remuestreos debe ser un entero entre 0 y %1"),
        QT_TRANSLATE_NOOP("Messages", "--invert necesita --faults ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --invert"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --planes ARCHIVO o --faults ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "--seed necesita --monte-carlo N o --invert"),
        QT_TRANSLATE_NOOP("Messages", "%1 de %2 remuestreos no determinan el tensor y se dejan fuera de la confianza"),
        QT_TRANSLATE_NOOP("Messages", "%1: sin intervalos de confianza"),
        QT_TRANSLATE_NOOP("Messages", "%1 necesita --faults ARCHIVO"),
        QT_TRANSLATE_NOOP("Messages", "--bootstrap necesita --invert o --spread inversion"),
        QT_TRANSLATE_NOOP("Messages", "--spread inversion necesita remuestreos: --bootstrap 1 o más"),
        QT_TRANSLATE_NOOP("Messages",
                          "faldoran-cli: esfuerzo de la inversión de %1 (%2, %3 de %4 fallas): régimen %5, R = %6"),
        QT_TRANSLATE_NOOP("Messages", "faldoran-cli: ejes (azimut/inmersión, grados): σ1 %1, σ2 %2, σ3 %3"),
        QT_TRANSLATE_NOOP("Messages",
                          "%1 de %2 muestras toman otro régimen que el del ajuste (otro eje es el más cercano a la "
                          "vertical): la red de probabilidad las cuenta en los mismos puntos, que para ellas son otros "
                          "ejes"),
    });
    // The value carries no information; it exists so that the static has something to be
    // initialised with, and the cast to void below keeps the compiler from warning about an unused
    // variable.
    return true;
  }();
  (void)added;
}

}  // namespace faldoran::cli
