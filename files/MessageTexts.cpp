// The messages made in Spanish by the layers without Qt (analysis/ and the
// file readers), as fixed texts and as templates whose %1, %2 stand for the
// variable parts. lupdate reads them from here (context "Messages"); the
// error box and the CLI translate a message through them (Language.h). A new
// message of those layers gets its line here.

#include <QtGlobal>
#include <vector>

namespace faldoran {

const std::vector<const char*>& FileLayerMessageTemplates() {
  static const std::vector<const char*> templates = {
      // Fixed texts: found by the plain look-up; listed so that lupdate sees them.
      QT_TRANSLATE_NOOP("Messages", "Operación de coma flotante no válida"),
      QT_TRANSLATE_NOOP("Messages", "División por cero en coma flotante"),
      QT_TRANSLATE_NOOP("Messages", "Desbordamiento de coma flotante"),
      QT_TRANSLATE_NOOP("Messages", "Error de coma flotante"),
      QT_TRANSLATE_NOOP("Messages", "El paso de muestreo debe ser un número positivo"),
      QT_TRANSLATE_NOOP("Messages", "el coeficiente de fricción de los planos debe ser un número no negativo"),
      QT_TRANSLATE_NOOP("Messages", "cohesión de los planos no válida"),
      QT_TRANSLATE_NOOP("Messages", "Un parámetro no es un número finito: no se puede guardar"),
      QT_TRANSLATE_NOOP("Messages", "buzamiento fuera de rango (0 a 90)"),
      QT_TRANSLATE_NOOP("Messages", "dirección de buzamiento no válida"),
      QT_TRANSLATE_NOOP("Messages", "rumbo no válido"),
      QT_TRANSLATE_NOOP("Messages", "dirección del polo no válida"),
      QT_TRANSLATE_NOOP("Messages", "inmersión del polo fuera de rango (0 a 90)"),
      QT_TRANSLATE_NOOP("Messages", "el conjunto de datos no tiene orientaciones"),
      QT_TRANSLATE_NOOP("Messages", "una orientación no es un número finito"),
      QT_TRANSLATE_NOOP("Messages", "inmersión fuera de rango (-90 a 90)"),
      QT_TRANSLATE_NOOP("Messages",
                        "el múltiplo de sigma del círculo de conteo debe ser un número mayor que 0 y no mayor que 100"),
      QT_TRANSLATE_NOOP("Messages", "el intervalo entre niveles de densidad debe ser un número positivo"),
      QT_TRANSLATE_NOOP("Messages", "la anchura de los pétalos debe ser un número de 0.05 a 180 que divida 180"),
      QT_TRANSLATE_NOOP("Messages", "la anchura de los pétalos debe ser un número de 0.1 a 360 que divida 360"),
      QT_TRANSLATE_NOOP("Messages", "falta el rumbo"),
      QT_TRANSLATE_NOOP("Messages", "falta la dirección"),
      QT_TRANSLATE_NOOP("Messages", "falta el buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "valor no válido de la orientación de SHmax"),
      QT_TRANSLATE_NOOP("Messages", "ningún esfuerzo principal es vertical"),
      QT_TRANSLATE_NOOP("Messages", "los parámetros no dan esfuerzos finitos"),
      QT_TRANSLATE_NOOP("Messages", "SHmax debe ser mayor o igual que Shmin"),
      QT_TRANSLATE_NOOP("Messages", "los esfuerzos principales deben cumplir S1 >= S2 >= S3"),
      QT_TRANSLATE_NOOP("Messages", "indique los ejes de dos esfuerzos principales, no de tres"),
      QT_TRANSLATE_NOOP("Messages", "indique los ejes de dos esfuerzos principales"),
      QT_TRANSLATE_NOOP("Messages", "no hay columna de dirección (dip direction, dd, azimuth, strike o trend)"),
      QT_TRANSLATE_NOOP("Messages", "las columnas dadas necesitan una notación"),
      QT_TRANSLATE_NOOP("Messages",
                        "la notación dirección de buzamiento/buzamiento necesita una columna de dirección de "
                        "buzamiento y una de buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "la notación rumbo/buzamiento necesita una columna de rumbo y una de buzamiento"),
      QT_TRANSLATE_NOOP("Messages",
                        "la notación por cuadrantes necesita una columna de rumbo y una de buzamiento, o una "
                        "columna con la actitud entera (N30E/45NW)"),
      QT_TRANSLATE_NOOP("Messages",
                        "la notación de polos necesita una columna de dirección y una de inmersión del polo"),
      QT_TRANSLATE_NOOP("Messages",
                        "no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento "
                        "(indíquela con las columnas o la notación)"),
      QT_TRANSLATE_NOOP("Messages", "no se puede leer como archivo de planos (es una carpeta)"),
      QT_TRANSLATE_NOOP("Messages", "no se puede leer como archivo de planos (no es un archivo normal)"),
      QT_TRANSLATE_NOOP("Messages", "no se puede leer como archivo de planos (pasa de 64 MiB)"),
      QT_TRANSLATE_NOOP("Messages", "no queda espacio en el dispositivo"),
      QT_TRANSLATE_NOOP("Messages", "se ha superado la cuota de disco"),
      QT_TRANSLATE_NOOP("Messages", "el archivo es demasiado grande"),
      QT_TRANSLATE_NOOP("Messages", "permiso denegado"),
      QT_TRANSLATE_NOOP("Messages", "operación no permitida"),
      QT_TRANSLATE_NOOP("Messages", "el sistema de archivos es de solo lectura"),
      QT_TRANSLATE_NOOP("Messages", "no existe el archivo o la carpeta"),
      QT_TRANSLATE_NOOP("Messages", "una parte de la ruta no es una carpeta"),
      QT_TRANSLATE_NOOP("Messages", "es una carpeta"),
      QT_TRANSLATE_NOOP("Messages", "el nombre es demasiado largo"),
      QT_TRANSLATE_NOOP("Messages", "demasiados niveles de enlaces simbólicos"),
      QT_TRANSLATE_NOOP("Messages", "demasiados archivos abiertos"),
      QT_TRANSLATE_NOOP("Messages", "error de entrada/salida"),
      QT_TRANSLATE_NOOP("Messages", "la tubería está rota"),
      QT_TRANSLATE_NOOP("Messages", "el dispositivo o recurso está ocupado"),
      QT_TRANSLATE_NOOP("Messages", "el archivo está en uso"),
      QT_TRANSLATE_NOOP("Messages", "el destino está en otro sistema de archivos"),
      QT_TRANSLATE_NOOP("Messages", "argumento no válido"),
      QT_TRANSLATE_NOOP("Messages", "es un número sin unidad"),
      // Fault-slip data and the stress inversion.
      QT_TRANSLATE_NOOP("Messages", "cabeceo fuera de rango (-180 a 180)"),
      QT_TRANSLATE_NOOP("Messages", "dirección de la estría no válida"),
      QT_TRANSLATE_NOOP("Messages", "inmersión de la estría fuera de rango (0 a 90)"),
      QT_TRANSLATE_NOOP("Messages", "sentido ambiguo: una estría según el rumbo no distingue normal de inverso"),
      QT_TRANSLATE_NOOP("Messages", "sentido ambiguo: una estría según el buzamiento no distingue dextral de sinistral"),
      QT_TRANSLATE_NOOP("Messages", "el paso de la malla debe dividir 90 grados y estar entre 0.1 y 90"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: no hay fallas"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: una sola falla"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: todas las fallas son paralelas"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: las estrías no determinan el tensor de esfuerzos"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: ningún remuestreo determina el tensor de esfuerzos"),
      QT_TRANSLATE_NOOP("Messages", "el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados"),
      QT_TRANSLATE_NOOP("Messages", "la parte isótropa del tensor debe ser un número finito positivo"),
      QT_TRANSLATE_NOOP("Messages", "el cociente de esfuerzos R debe estar entre 0 y 1"),
      // The parameters' names in windows (ParamFields.h).
      QT_TRANSLATE_NOOP("Messages", "Coeficiente de fricción de la roca intacta"),
      QT_TRANSLATE_NOOP("Messages", "Coeficiente de fricción de las fracturas"),
      QT_TRANSLATE_NOOP("Messages", "Densidad"),
      QT_TRANSLATE_NOOP("Messages", "Factor de presión de fluido en poro de la roca intacta"),
      QT_TRANSLATE_NOOP("Messages", "Factor de presión de fluido en poro de las fracturas"),
      QT_TRANSLATE_NOOP("Messages", "Profundidad"),
      QT_TRANSLATE_NOOP("Messages", "Cohesión de la roca intacta"),
      QT_TRANSLATE_NOOP("Messages", "Cohesión de las fracturas"),
      QT_TRANSLATE_NOOP("Messages", "Factor de forma del elipsoide de esfuerzos"),
      // Templates, the most specific first.
      // Fault-slip data and the stress inversion; the dropping note first, as
      // it may close any of the others.
      QT_TRANSLATE_NOOP("Messages", "%1 (tras descartar %2 fallas con desajuste mayor que %3 grados)"),
      QT_TRANSLATE_NOOP("Messages", "estría a %1 grados del plano de falla (más de 10)"),
      QT_TRANSLATE_NOOP("Messages", "datos insuficientes: %1 planos de falla distintos; hacen falta al menos %2"),
      QT_TRANSLATE_NOOP("Messages", "el número de remuestreos debe estar entre 1 y %1"),
      QT_TRANSLATE_NOOP("Messages", "error del sistema %1"),
      QT_TRANSLATE_NOOP("Messages", "Tamaño de imagen no válido: %1"),
      QT_TRANSLATE_NOOP("Messages", "rumbo en cuadrantes no válido: %1"),
      QT_TRANSLATE_NOOP("Messages", "ángulo del rumbo fuera de rango (0 a 90): %1"),
      QT_TRANSLATE_NOOP("Messages", "rumbo fuera de rango (0 a 360): %1"),
      QT_TRANSLATE_NOOP("Messages", "rumbo no válido: %1"),
      QT_TRANSLATE_NOOP("Messages", "buzamiento no válido: %1"),
      QT_TRANSLATE_NOOP("Messages", "falta el cuadrante del buzamiento: %1"),
      QT_TRANSLATE_NOOP("Messages", "cuadrante del buzamiento desconocido: %1"),
      QT_TRANSLATE_NOOP("Messages", "el cuadrante del buzamiento no indica el lado del rumbo: %1"),
      QT_TRANSLATE_NOOP("Messages", "falta el buzamiento: %1"),
      QT_TRANSLATE_NOOP("Messages", "valor no válido de %1"),
      QT_TRANSLATE_NOOP("Messages", "dirección no válida del eje de %1"),
      QT_TRANSLATE_NOOP("Messages", "inmersión fuera de rango (0 a 90) del eje de %1"),
      QT_TRANSLATE_NOOP("Messages", "los ejes de %1 y %2 no son perpendiculares (tolerancia 0.5 grados)"),
      QT_TRANSLATE_NOOP("Messages", "más valores que columnas (%1)"),
      QT_TRANSLATE_NOOP("Messages", "no se entiende la cabecera: se toman la columna %1 como dirección y la columna "
                                    "%2 como buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "no se entiende la cabecera: se toma la columna %1 como dirección y buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "la cabecera no nombra la columna de dirección: se toma %1 como dirección"),
      QT_TRANSLATE_NOOP("Messages", "no se puede abrir el archivo de planos (%1)"),
      QT_TRANSLATE_NOOP("Messages", "no se puede leer el archivo de planos (%1)"),
      QT_TRANSLATE_NOOP("Messages", "no se puede abrir el archivo de planos \"%1\": %2"),
      QT_TRANSLATE_NOOP("Messages", "no se puede leer el archivo de planos \"%1\""),
      QT_TRANSLATE_NOOP("Messages", "valor numérico no válido para %1: \"%2\""),
      QT_TRANSLATE_NOOP("Messages", "unidad no válida para %1: \"%2\" (%3)"),
      QT_TRANSLATE_NOOP("Messages", "unidades: %1"),
      QT_TRANSLATE_NOOP("Messages", "falta %1"),
      QT_TRANSLATE_NOOP("Messages", "%1: no es un número: \"%2\""),
      QT_TRANSLATE_NOOP("Messages", "%1 fuera de rango (0 a 360)"),
      QT_TRANSLATE_NOOP("Messages", "%1 fuera de rango"),
      // Measured stresses that are questionable but computed, and planes
      // held open by their pore pressure.
      QT_TRANSLATE_NOOP("Messages", "%1 = %2 MPa no es una compresión: en profundidad los esfuerzos principales son "
                                    "compresivos (positivos con este convenio)"),
      QT_TRANSLATE_NOOP("Messages",
                        "la presión de poro Pp = %1 MPa es negativa: en profundidad la presión de fluido es positiva"),
      QT_TRANSLATE_NOOP("Messages", "la presión de poro Pp = %1 MPa supera a %2 = %3 MPa: el esfuerzo efectivo mínimo "
                                    "es de tracción, los planos que la presión de fluido mantiene abiertos (σn' ≤ 0) "
                                    "no tienen tendencia al deslizamiento"),
      QT_TRANSLATE_NOOP("Messages", "tendencia al deslizamiento vacía en %1 de %2 planos: su esfuerzo normal efectivo "
                                    "σn' es ≤ 0 (la presión de poro alcanza el esfuerzo normal y los mantiene "
                                    "abiertos, sin fricción que los sujete)"),
      // The parts such messages are made of.
      QT_TRANSLATE_NOOP("Messages", "dirección de buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "buzamiento"),
      QT_TRANSLATE_NOOP("Messages", "rumbo"),
      QT_TRANSLATE_NOOP("Messages", "dirección del polo"),
      QT_TRANSLATE_NOOP("Messages", "inmersión del polo"),
      QT_TRANSLATE_NOOP("Messages", "la orientación de SHmax"),
      // The studies' and uncertainty runs' input checks, and the errors of
      // the windows that export diagrams, studies and figures.
      QT_TRANSLATE_NOOP("Messages", "un estudio varía uno o dos parámetros"),
      QT_TRANSLATE_NOOP("Messages", "No hay ningún estudio calculado"),
      QT_TRANSLATE_NOOP("Messages", "No hay planos medidos cargados"),
      QT_TRANSLATE_NOOP("Messages", "No se puede codificar la imagen PNG"),
      QT_TRANSLATE_NOOP("Messages", "No se pudo dibujar el diagrama de Mohr"),
      QT_TRANSLATE_NOOP("Messages", "el parámetro \"%1\" no se puede variar"),
      QT_TRANSLATE_NOOP("Messages", "el parámetro \"%1\" no se puede dispersar"),
      QT_TRANSLATE_NOOP("Messages", "el parámetro %1 se varía dos veces"),
      QT_TRANSLATE_NOOP("Messages", "el número de valores de %1 debe estar entre 2 y %2, no %3"),
      QT_TRANSLATE_NOOP("Messages", "el valor %1 de %2 está fuera de su intervalo válido, de %3 a %4"),
      QT_TRANSLATE_NOOP("Messages", "el número de muestras debe estar entre 1 y %1"),
      QT_TRANSLATE_NOOP("Messages", "la dispersión de %1 se da dos veces"),
      QT_TRANSLATE_NOOP("Messages", "la dispersión de %1 debe ser un número finito no negativo, no %2"),
      QT_TRANSLATE_NOOP("Messages", "demasiados planos medidos por muestra: %1 planos x %2 muestras pasan de %3 valores"),
      QT_TRANSLATE_NOOP("Messages", "sin memoria suficiente para el cálculo de incertidumbre: %1 muestras de %2 orientaciones"),
      QT_TRANSLATE_NOOP("Messages", "sin memoria suficiente para el estudio de parámetros: %1 combinaciones de %2 orientaciones"),
      QT_TRANSLATE_NOOP("Messages", "%1: el diagrama de Mohr se exporta a archivos .png o .svg"),
      QT_TRANSLATE_NOOP("Messages", "%1: la figura se guarda como .svg, .pdf o .png"),
      QT_TRANSLATE_NOOP("Messages", "No se puede escribir %1: %2"),
      // The atomic save's messages (SafeSave), each followed by ": reason".
      QT_TRANSLATE_NOOP("Messages", "no se puede crear ''"),
      QT_TRANSLATE_NOOP("Messages", "no se puede crear %1"),
      QT_TRANSLATE_NOOP("Messages", "no se puede abrir %1"),
      QT_TRANSLATE_NOOP("Messages", "no se puede escribir %1"),
      QT_TRANSLATE_NOOP("Messages", "no se puede llevar al disco %1"),
      QT_TRANSLATE_NOOP("Messages", "no se puede cerrar %1"),
      QT_TRANSLATE_NOOP("Messages", "no se puede reemplazar %1"),
      QT_TRANSLATE_NOOP("Messages", "No se puede guardar %1: %2"),
      // A message about a file or an option, and a message with its reason.
      QT_TRANSLATE_NOOP("Messages", "%1: %2"),
      QT_TRANSLATE_NOOP("Messages", "%1 (%2)"),
  };
  return templates;
}

}  // namespace faldoran
