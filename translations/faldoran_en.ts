<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Ayuda de Faldoran</source>
        <translation>Faldoran Help</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Operación de coma flotante no válida</source>
        <translation>Invalid floating-point operation</translation>
    </message>
    <message>
        <source>División por cero en coma flotante</source>
        <translation>Floating-point division by zero</translation>
    </message>
    <message>
        <source>Desbordamiento de coma flotante</source>
        <translation>Floating-point overflow</translation>
    </message>
    <message>
        <source>Error de coma flotante</source>
        <translation>Floating-point error</translation>
    </message>
    <message>
        <source>El paso de muestreo debe ser un número positivo</source>
        <translation>The sampling step must be a positive number</translation>
    </message>
    <message>
        <source>el coeficiente de fricción de los planos debe ser un número no negativo</source>
        <translation>the friction coefficient of the planes must be a non-negative number</translation>
    </message>
    <message>
        <source>cohesión de los planos no válida</source>
        <translation>invalid cohesion of the planes</translation>
    </message>
    <message>
        <source>Un parámetro no es un número finito: no se puede guardar</source>
        <translation>A parameter is not a finite number: it cannot be saved</translation>
    </message>
    <message>
        <source>buzamiento fuera de rango (0 a 90)</source>
        <translation>dip out of range (0 to 90)</translation>
    </message>
    <message>
        <source>dirección de buzamiento no válida</source>
        <translation>invalid dip direction</translation>
    </message>
    <message>
        <source>rumbo no válido</source>
        <translation>invalid strike</translation>
    </message>
    <message>
        <source>dirección del polo no válida</source>
        <translation>invalid pole trend</translation>
    </message>
    <message>
        <source>inmersión del polo fuera de rango (0 a 90)</source>
        <translation>pole plunge out of range (0 to 90)</translation>
    </message>
    <message>
        <source>falta el rumbo</source>
        <translation>the strike is missing</translation>
    </message>
    <message>
        <source>falta la dirección</source>
        <translation>the direction is missing</translation>
    </message>
    <message>
        <source>falta el buzamiento</source>
        <translation>the dip is missing</translation>
    </message>
    <message>
        <source>valor no válido de la orientación de SHmax</source>
        <translation>invalid value of the SHmax azimuth</translation>
    </message>
    <message>
        <source>ningún esfuerzo principal es vertical</source>
        <translation>no principal stress is vertical</translation>
    </message>
    <message>
        <source>los parámetros no dan esfuerzos finitos</source>
        <translation>the parameters give no finite stresses</translation>
    </message>
    <message>
        <source>SHmax debe ser mayor o igual que Shmin</source>
        <translation>SHmax must be greater than or equal to Shmin</translation>
    </message>
    <message>
        <source>los esfuerzos principales deben cumplir S1 &gt;= S2 &gt;= S3</source>
        <translation>the principal stresses must satisfy S1 &gt;= S2 &gt;= S3</translation>
    </message>
    <message>
        <source>indique los ejes de dos esfuerzos principales, no de tres</source>
        <translation>give the axes of two principal stresses, not three</translation>
    </message>
    <message>
        <source>indique los ejes de dos esfuerzos principales</source>
        <translation>give the axes of two principal stresses</translation>
    </message>
    <message>
        <source>no hay columna de dirección (dip direction, dd, azimuth, strike o trend)</source>
        <translation>no direction column (dip direction, dd, azimuth, strike or trend)</translation>
    </message>
    <message>
        <source>no se sabe la notación de los planos: se supone dirección de buzamiento/buzamiento (indíquela con las columnas o la notación)</source>
        <translation>the notation of the planes is unknown: dip direction/dip is assumed (give it with the columns or the notation)</translation>
    </message>
    <message>
        <source>no queda espacio en el dispositivo</source>
        <translation>no space left on the device</translation>
    </message>
    <message>
        <source>se ha superado la cuota de disco</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>el archivo es demasiado grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>permiso denegado</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>operación no permitida</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>el sistema de archivos es de solo lectura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>no existe el archivo o la carpeta</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>demasiados niveles de enlaces simbólicos</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>demasiados archivos abiertos</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>error de entrada/salida</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>la tubería está rota</source>
        <translation>broken pipe</translation>
    </message>
    <message>
        <source>el dispositivo o recurso está ocupado</source>
        <translation>the device or resource is busy</translation>
    </message>
    <message>
        <source>el archivo está en uso</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>el destino está en otro sistema de archivos</source>
        <translation>the destination is on another file system</translation>
    </message>
    <message>
        <source>argumento no válido</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <source>es un número sin unidad</source>
        <translation>it is a number without a unit</translation>
    </message>
    <message>
        <source>error del sistema %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Tamaño de imagen no válido: %1</source>
        <translation>Invalid picture size: %1</translation>
    </message>
    <message>
        <source>rumbo en cuadrantes no válido: %1</source>
        <translation>invalid quadrant strike: %1</translation>
    </message>
    <message>
        <source>ángulo del rumbo fuera de rango (0 a 90): %1</source>
        <translation>strike angle out of range (0 to 90): %1</translation>
    </message>
    <message>
        <source>rumbo fuera de rango (0 a 360): %1</source>
        <translation>strike out of range (0 to 360): %1</translation>
    </message>
    <message>
        <source>rumbo no válido: %1</source>
        <translation>invalid strike: %1</translation>
    </message>
    <message>
        <source>buzamiento no válido: %1</source>
        <translation>invalid dip: %1</translation>
    </message>
    <message>
        <source>falta el cuadrante del buzamiento: %1</source>
        <translation>the dip quadrant is missing: %1</translation>
    </message>
    <message>
        <source>cuadrante del buzamiento desconocido: %1</source>
        <translation>unknown dip quadrant: %1</translation>
    </message>
    <message>
        <source>el cuadrante del buzamiento no indica el lado del rumbo: %1</source>
        <translation>the dip quadrant does not tell the side of the strike: %1</translation>
    </message>
    <message>
        <source>falta el buzamiento: %1</source>
        <translation>the dip is missing: %1</translation>
    </message>
    <message>
        <source>valor no válido de %1</source>
        <translation>invalid value of %1</translation>
    </message>
    <message>
        <source>dirección no válida del eje de %1</source>
        <translation>invalid trend of the axis of %1</translation>
    </message>
    <message>
        <source>inmersión fuera de rango (0 a 90) del eje de %1</source>
        <translation>plunge out of range (0 to 90) of the axis of %1</translation>
    </message>
    <message>
        <source>los ejes de %1 y %2 no son perpendiculares (tolerancia 0.5 grados)</source>
        <translation>the axes of %1 and %2 are not perpendicular (tolerance 0.5 degrees)</translation>
    </message>
    <message>
        <source>más valores que columnas (%1)</source>
        <translation>more values than columns (%1)</translation>
    </message>
    <message>
        <source>no se puede abrir el archivo de planos &quot;%1&quot;: %2</source>
        <translation>cannot open the planes file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no se puede leer el archivo de planos &quot;%1&quot;</source>
        <translation>cannot read the planes file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>valor numérico no válido para %1: &quot;%2&quot;</source>
        <translation>invalid numeric value for %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unidad no válida para %1: &quot;%2&quot; (%3)</source>
        <translation>invalid unit for %1: &quot;%2&quot; (%3)</translation>
    </message>
    <message>
        <source>unidades: %1</source>
        <translation>units: %1</translation>
    </message>
    <message>
        <source>%1: no es un número: &quot;%2&quot;</source>
        <translation>%1: not a number: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 fuera de rango (0 a 360)</source>
        <translation>%1 out of range (0 to 360)</translation>
    </message>
    <message>
        <source>%1 fuera de rango</source>
        <translation>%1 out of range</translation>
    </message>
    <message>
        <source>dirección de buzamiento</source>
        <translation>dip direction</translation>
    </message>
    <message>
        <source>buzamiento</source>
        <translation>dip</translation>
    </message>
    <message>
        <source>rumbo</source>
        <translation>strike</translation>
    </message>
    <message>
        <source>dirección del polo</source>
        <translation>pole trend</translation>
    </message>
    <message>
        <source>inmersión del polo</source>
        <translation>pole plunge</translation>
    </message>
    <message>
        <source>la orientación de SHmax</source>
        <translation>the SHmax azimuth</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>falta %1</source>
        <translation>missing %1</translation>
    </message>
    <message>
        <source>indique el paso una sola vez (--fine o --step)</source>
        <translation>give the step once only (--fine or --step)</translation>
    </message>
    <message>
        <source>el paso debe estar entre 0.01 y 10 grados</source>
        <translation>the step must lie between 0.01 and 10 degrees</translation>
    </message>
    <message>
        <source>--axes debe dar los ejes de dos esfuerzos principales (S1, S2 o S3)</source>
        <translation>--axes must give the axes of two principal stresses (S1, S2 or S3)</translation>
    </message>
    <message>
        <source>--axes necesita --stress S1=..,S2=..,S3=..,Pp=..</source>
        <translation>--axes needs --stress S1=..,S2=..,S3=..,Pp=..</translation>
    </message>
    <message>
        <source>--stress S1=..,S2=..,S3=.. necesita --axes con los ejes de dos de ellos</source>
        <translation>--stress S1=..,S2=..,S3=.. needs --axes with the axes of two of them</translation>
    </message>
    <message>
        <source>--shmax-azimuth no se usa con --stress S1=..,S2=..,S3=..: los ejes los da --axes</source>
        <translation>--shmax-azimuth is not used with --stress S1=..,S2=..,S3=..: --axes gives the axes</translation>
    </message>
    <message>
        <source>--shmax-azimuth necesita --planes o --geographic (no cambia el análisis)</source>
        <translation>--shmax-azimuth needs --planes or --geographic (it does not change the analysis)</translation>
    </message>
    <message>
        <source>--geographic necesita --picture ARCHIVO</source>
        <translation>--geographic needs --picture FILE</translation>
    </message>
    <message>
        <source>--stress mezcla Sv, SHmax, Shmin con S1, S2, S3: indique unos u otros</source>
        <translation>--stress mixes Sv, SHmax, Shmin with S1, S2, S3: give one set or the other</translation>
    </message>
    <message>
        <source>Use --help para ver las opciones.</source>
        <translation>Use --help to see the options.</translation>
    </message>
    <message>
        <source>régimen desconocido: &quot;%1&quot; (normal, lateral o inverso)</source>
        <translation>unknown regime: &quot;%1&quot; (normal, lateral or inverso)</translation>
    </message>
    <message>
        <source>notación desconocida: &quot;%1&quot; (dd, rhr, quadrant o pole)</source>
        <translation>unknown notation: &quot;%1&quot; (dd, rhr, quadrant or pole)</translation>
    </message>
    <message>
        <source>idioma desconocido: &quot;%1&quot; (es o en)</source>
        <translation>unknown language: &quot;%1&quot; (es or en)</translation>
    </message>
    <message>
        <source>--set espera Nombre=valor, no &quot;%1&quot;</source>
        <translation>--set expects Name=value, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>parámetro desconocido: &quot;%1&quot;</source>
        <translation>unknown parameter: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el tamaño debe ser un número entero de píxeles entre %1 y %2</source>
        <translation>the size must be a whole number of pixels between %1 and %2</translation>
    </message>
    <message>
        <source>--columns tiene un nombre vacío: &quot;%1&quot;</source>
        <translation>--columns has an empty name: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>valor no válido de %1 en --stress: &quot;%2&quot; (MPa, o con unidad Pa, kPa, MPa, GPa)</source>
        <translation>invalid value of %1 in --stress: &quot;%2&quot; (MPa, or with the unit Pa, kPa, MPa, GPa)</translation>
    </message>
    <message>
        <source>--stress espera Nombre=valor separados por comas, no &quot;%1&quot;</source>
        <translation>--stress expects Name=value separated by commas, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>nombre desconocido en --stress: &quot;%1&quot; (Sv, SHmax, Shmin y Pp, o S1, S2, S3 y Pp)</source>
        <translation>unknown name in --stress: &quot;%1&quot; (Sv, SHmax, Shmin and Pp, or S1, S2, S3 and Pp)</translation>
    </message>
    <message>
        <source>--stress da %1 dos veces</source>
        <translation>--stress gives %1 twice</translation>
    </message>
    <message>
        <source>falta %1 en --stress</source>
        <translation>%1 is missing in --stress</translation>
    </message>
    <message>
        <source>--axes espera S1=AZIMUT/INMERSIÓN,S2=AZIMUT/INMERSIÓN, no &quot;%1&quot;</source>
        <translation>--axes expects S1=TREND/PLUNGE,S2=TREND/PLUNGE, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>eje desconocido en --axes: &quot;%1&quot; (S1, S2 o S3)</source>
        <translation>unknown axis in --axes: &quot;%1&quot; (S1, S2 or S3)</translation>
    </message>
    <message>
        <source>--axes da el eje de %1 dos veces</source>
        <translation>--axes gives the axis of %1 twice</translation>
    </message>
    <message>
        <source>eje no válido en --axes: &quot;%1&quot; (azimut en grados y una inmersión de 0 a 90 grados)</source>
        <translation>invalid axis in --axes: &quot;%1&quot; (trend in degrees and a plunge from 0 to 90 degrees)</translation>
    </message>
    <message>
        <source>indique %1 una sola vez</source>
        <translation>give %1 once only</translation>
    </message>
    <message>
        <source>falta el nombre de archivo de %1</source>
        <translation>the file name of %1 is missing</translation>
    </message>
    <message>
        <source>falta el valor de %1</source>
        <translation>the value of %1 is missing</translation>
    </message>
    <message>
        <source>línea de órdenes no válida: %1</source>
        <translation>invalid command line: %1</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>unknown option: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 necesita --planes ARCHIVO</source>
        <translation>%1 needs --planes FILE</translation>
    </message>
    <message>
        <source>%1 no admite un valor: &quot;%2&quot;</source>
        <translation>%1 takes no value: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>no se puede escribir en la salida estándar: %1</source>
        <translation>cannot write to the standard output: %1</translation>
    </message>
    <message>
        <source>no existe el archivo</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>no existe la carpeta o el nombre no es válido</source>
        <translation>the folder does not exist or the name is not valid</translation>
    </message>
    <message>
        <source>permiso denegado, o no es un archivo normal</source>
        <translation>permission denied, or not a regular file</translation>
    </message>
    <message>
        <source>un valor no es un número (el separador decimal es el punto) o el archivo pasa de 1 MiB</source>
        <translation>a value is not a number (the decimal separator is the point) or the file is larger than 1 MiB</translation>
    </message>
    <message>
        <source>error de lectura</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>no se puede abrir el archivo de planos (%1)</source>
        <translation>cannot open the planes file (%1)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de planos (es una carpeta)</source>
        <translation>cannot be read as a planes file (it is a folder)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de planos (no es un archivo normal)</source>
        <translation>cannot be read as a planes file (not a regular file)</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Restablecer preferencias</source>
        <translation>Reset preferences</translation>
    </message>
    <message>
        <source>¿Olvidar las preferencias guardadas: idioma, carpetas de los archivos, orientación de SHmax y posición de las ventanas? La próxima vez el programa empezará con los valores por omisión.</source>
        <translation>Forget the saved preferences: language, file folders, SHmax azimuth and window places? Next time the program will start with the defaults.</translation>
    </message>
</context>
<context>
    <name>StartOptions</name>
    <message>
        <source>falta el valor de --lang (es o en)</source>
        <translation>the value of --lang is missing (es or en)</translation>
    </message>
    <message>
        <source>opción desconocida: &quot;%1&quot;</source>
        <translation>unknown option: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>idioma desconocido: &quot;%1&quot; (es o en)</source>
        <translation>unknown language: &quot;%1&quot; (es or en)</translation>
    </message>
    <message>
        <source>Uso: faldoran [--lang es|en]
  --lang es|en  idioma de esta sesión (por omisión el último elegido
                en el menú «Idioma / Language» de la red, o español)
</source>
        <translation>Usage: faldoran [--lang es|en]
  --lang es|en  language of this session (by default the one last chosen
                in the net window&apos;s menu &quot;Idioma / Language&quot;, or Spanish)
</translation>
    </message>
</context>
<context>
    <name>TMeasuredPlanes</name>
    <message>
        <source>Plano %1/%2</source>
        <translation>Plane %1/%2</translation>
    </message>
    <message>
        <source>  ΔPf: %1 MPa  Ts: %2</source>
        <translation>  ΔPf: %1 MPa  Ts: %2</translation>
    </message>
    <message>
        <source>  (reactivado)</source>
        <translation>  (re-activated)</translation>
    </message>
    <message>
        <source>%1: %2 líneas rechazadas</source>
        <translation>%1: %2 lines rejected</translation>
    </message>
    <message>
        <source>%1: 1 línea rechazada</source>
        <translation>%1: 1 line rejected</translation>
    </message>
    <message>
        <source>
Línea %1: %2</source>
        <translation>
Line %1: %2</translation>
    </message>
    <message>
        <source>
… y %1 más</source>
        <translation>
… and %1 more</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>Reactivación de planos de debilidad</source>
        <translation>Re-activation of planes of weakness</translation>
    </message>
    <message>
        <source>bajo un estado de esfuerzos conocido</source>
        <translation>under a known state of stress</translation>
    </message>
    <message>
        <source>Red equiareal de polos,</source>
        <translation>Equal-area net of poles,</translation>
    </message>
    <message>
        <source>hemisferio inferior</source>
        <translation>lower hemisphere</translation>
    </message>
    <message>
        <source>Versión Qt 6 de Faldoran 2.4</source>
        <translation>Qt 6 version of Faldoran 2.4</translation>
    </message>
    <message>
        <source>Iniciando…</source>
        <translation>Starting…</translation>
    </message>
</context>
<context>
    <name>faldoran-cli</name>
    <message>
        <source>Calcula qué orientaciones de planos preexistentes se reactivan antes de que
rompa la roca intacta, con el mismo cálculo y dibujo que el programa Faldoran.
</source>
        <translation>Computes which orientations of pre-existing planes are re-activated before
the intact rock fails, with the same computation and drawing as Faldoran.
</translation>
    </message>
    <message>
        <source>Unidades y convenios:
  Esfuerzos con la compresión positiva, σ1 ≥ σ2 ≥ σ3. Los resultados son
  diferencias de esfuerzos (σ1 − σ3), iguales en esfuerzos totales y efectivos:
  Dmax y los márgenes en MPa; el esfuerzo diferencial de rotura de la roca
  intacta en MPa en el resumen y en Pa en JSON (diff_rock_pa).

Parámetros de --set, con su valor por omisión y los sufijos de unidad que
admiten (un número sin sufijo está en unidades SI):
</source>
        <translation>Units and conventions:
  Stresses with compression positive, σ1 ≥ σ2 ≥ σ3. The results are stress
  differences (σ1 − σ3), the same in total and effective stresses: Dmax and
  the margins in MPa; the differential stress at failure of the intact rock
  in MPa in the summary and in Pa in JSON (diff_rock_pa).

Parameters of --set, with their default value and the unit suffixes they
accept (a number without a suffix is in SI units):
</translation>
    </message>
    <message>
        <source>sin unidad</source>
        <translation>no unit</translation>
    </message>
    <message>
        <source>  El régimen por omisión es normal; PPF1 y PPF2 son Pf/Pl.
  Ejemplos: --set Cohesion1=30MPa --set Depth=12km --set Density=2.7g/cm3.
  El decimal escrito, con su unidad, se convierte de una sola vez al número
  de 80 bits más cercano (empates al par): 0.1MPa vale exactamente 100000 Pa,
  igual que 100000. Las salidas escriben números de doble precisión: un
  resultado que no cabe en uno (más de 1.8e308) es un error.

Planos medidos (--planes, --classify):
  Esfuerzos en MPa, compresión positiva; σn&apos; efectivo (σn − Pp), τ el
  cizallamiento. Columnas de la tabla: dip_direction, dip, pole_trend,
  pole_plunge, sigma_n_mpa (σn&apos;), tau_mpa (τ), slip_tendency (τ/σn&apos;),
  slip_tendency_norm (entre su máximo), dilation_tendency
  ((σ1 − σn)/(σ1 − σ3)), critical_dpf_mpa (aumento de presión de poro que
  hace deslizar el plano; ≤ 0 ya desliza), margin_mpa (margen del análisis;
  vacío con --stress) y reactivated (1 o 0). Sin --stress los esfuerzos son
  los de rotura de la roca intacta con los parámetros del análisis.
  Ejemplos: --planes datos.csv --columns dip,dip_direction --classify t.csv
            --planes fallas.txt --notation quadrant --columns strike,dip,rake

Estado de salida: 0 bien; 1 error al calcular o al leer o escribir un
archivo; 2 línea de órdenes no válida.
</source>
        <translation>  The default regime is normal; PPF1 and PPF2 are Pf/Pl.
  Examples: --set Cohesion1=30MPa --set Depth=12km --set Density=2.7g/cm3.
  The decimal as written, with its unit, is converted in one step to the
  nearest 80-bit number (ties to even): 0.1MPa is exactly 100000 Pa, the
  same as 100000. The outputs write double-precision numbers: a result
  that does not fit in one (above 1.8e308) is an error.

Measured planes (--planes, --classify):
  Stresses in MPa, compression positive; σn&apos; effective (σn − Pp), τ the
  shear stress. Columns of the table: dip_direction, dip, pole_trend,
  pole_plunge, sigma_n_mpa (σn&apos;), tau_mpa (τ), slip_tendency (τ/σn&apos;),
  slip_tendency_norm (over its maximum), dilation_tendency
  ((σ1 − σn)/(σ1 − σ3)), critical_dpf_mpa (rise of pore pressure that
  makes the plane slip; ≤ 0 slips already), margin_mpa (margin of the
  analysis; empty with --stress) and reactivated (1 or 0). Without --stress
  the stresses are those at failure of the intact rock for the analysis.
  Examples: --planes data.csv --columns dip,dip_direction --classify t.csv
            --planes faults.txt --notation quadrant --columns strike,dip,rake

Exit status: 0 success; 1 error while computing or reading or writing a
file; 2 invalid command line.
</translation>
    </message>
    <message>
        <source>Uso</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>OPCIONES</source>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Opciones</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>muestra esta ayuda</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>régimen de fallamiento (por omisión normal)</source>
        <translation>faulting regime (default normal)</translation>
    </message>
    <message>
        <source>muestreo fino, paso de 0.2 grados
(por omisión 1 grado)</source>
        <translation>fine sampling, step of 0.2 degrees
(default 1 degree)</translation>
    </message>
    <message>
        <source>paso de muestreo S grados, entre 0.01 y 10</source>
        <translation>sampling step S degrees, from 0.01 to 10</translation>
    </message>
    <message>
        <source>fija un parámetro (repetible; nombres, unidades
y valores por omisión abajo); el punto es
siempre el separador decimal</source>
        <translation>sets a parameter (repeatable; names, units
and defaults below); the point is always
the decimal separator</translation>
    </message>
    <message>
        <source>lee un archivo de parámetros (.fdr) antes
de aplicar --set</source>
        <translation>reads a parameter file (.fdr) before
applying --set</translation>
    </message>
    <message>
        <source>guarda los parámetros resultantes en un
archivo .fdr</source>
        <translation>saves the resulting parameters in an
.fdr file</translation>
    </message>
    <message>
        <source>escribe el resumen como un objeto JSON</source>
        <translation>writes the summary as a JSON object</translation>
    </message>
    <message>
        <source>escribe un CSV con los polos reactivados</source>
        <translation>writes a CSV of the re-activated poles</translation>
    </message>
    <message>
        <source>dibuja la red anotada (BMP, o PNG si el
nombre termina en .png)</source>
        <translation>draws the annotated net (BMP, or PNG if
the name ends in .png)</translation>
    </message>
    <message>
        <source>lado de la red en píxeles (por omisión 421);
la imagen mide N x (N + 100)</source>
        <translation>side of the net in pixels (default 421);
the picture is N x (N + 100)</translation>
    </message>
    <message>
        <source>dibuja la red en ejes geográficos, norte arriba:
marcas, rótulos y planos girados para que SHmax
apunte a su azimut (la malla no gira)</source>
        <translation>draws the net in geographic axes, north up:
marks, labels and planes turned so that SHmax
points to its azimuth (the grid does not turn)</translation>
    </message>
    <message>
        <source>lee planos medidos (CSV, TSV o columnas
separadas por blancos; # comenta)</source>
        <translation>reads measured planes (CSV, TSV or columns
separated by blanks; # comments)</translation>
    </message>
    <message>
        <source>notación de los planos: dd dirección de
buzamiento/buzamiento (por omisión si las
columnas no la dicen), rhr rumbo con la regla
de la mano derecha/buzamiento, quadrant
&quot;N30E/45NW&quot;, pole azimut/inmersión del polo</source>
        <translation>notation of the planes: dd dip
direction/dip (default when the columns
do not say), rhr right-hand-rule
strike/dip, quadrant &quot;N30E/45NW&quot;,
pole trend/plunge of the pole</translation>
    </message>
    <message>
        <source>nombres de las columnas de un archivo sin
cabecera, en orden (dip,dip_direction;
strike,dip,rake; otros nombres pasan a la
tabla tal cual)</source>
        <translation>names of the columns of a file without a
header, in order (dip,dip_direction;
strike,dip,rake; other names go to the
table as they are)</translation>
    </message>
    <message>
        <source>azimut de SHmax, grados desde el norte en el
sentido de las agujas del reloj (por omisión 0)</source>
        <translation>azimuth of SHmax, degrees clockwise from
north (default 0)</translation>
    </message>
    <message>
        <source>esfuerzos medidos en MPa (totales, compresión
positiva) en lugar de los de rotura de la roca
intacta; o S1=..,S2=..,S3=..,Pp=.. con --axes</source>
        <translation>measured stresses in MPa (total, compression
positive) instead of those at failure of the
intact rock; or S1=..,S2=..,S3=..,Pp=.. with --axes</translation>
    </message>
    <message>
        <source>azimut/inmersión (grados) de los ejes de dos
esfuerzos principales, perpendiculares (a 0.5
grados); el tercero por la regla de la mano
derecha</source>
        <translation>trend/plunge (degrees) of the axes of two
principal stresses, perpendicular (within 0.5
degrees); the third by the right-hand rule</translation>
    </message>
    <message>
        <source>idioma de la ayuda y de los mensajes (por
omisión es); los archivos y el resumen no cambian</source>
        <translation>language of the help and the messages
(default es); files and summary do not change</translation>
    </message>
    <message>
        <source>escribe la tabla CSV de los planos: σn&apos;, τ,
tendencias, ΔPf, margen, reactivado</source>
        <translation>writes the planes&apos; CSV table: σn&apos;, τ,
tendencies, ΔPf, margin, re-activated</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Nombre=valor</source>
        <translation>Name=value</translation>
    </message>
    <message>
        <source>NOMBRE,...</source>
        <translation>NAME,...</translation>
    </message>
    <message>
        <source>GRADOS</source>
        <translation>DEGREES</translation>
    </message>
    <message>
        <source>S1=AZ/INM,S2=AZ/INM</source>
        <translation>S1=TR/PL,S2=TR/PL</translation>
    </message>
</context>
<context>
    <name>faldoran::TEANetForm</name>
    <message>
        <source>¡Ojo! Han sido</source>
        <translation>Warning! The</translation>
    </message>
    <message>
        <source>modificados los</source>
        <translation>parameters have</translation>
    </message>
    <message>
        <source>parámetros</source>
        <translation>been changed</translation>
    </message>
    <message>
        <source>Proyección equiareal de polos de planos de reactivación</source>
        <translation>Equal-area projection of the poles of re-activated planes</translation>
    </message>
    <message>
        <source>% de área ocupada por planos de reactivación</source>
        <translation>% of the area taken by re-activated planes</translation>
    </message>
    <message>
        <source>Planos medidos…</source>
        <translation>Measured planes…</translation>
    </message>
    <message>
        <source>Orientación de SHmax…</source>
        <translation>SHmax azimuth…</translation>
    </message>
    <message>
        <source>Quitar planos medidos</source>
        <translation>Remove measured planes</translation>
    </message>
    <message>
        <source>Tabla de planos medidos…</source>
        <translation>Table of measured planes…</translation>
    </message>
    <message>
        <source>Ayuda sobre planos medidos</source>
        <translation>Help on measured planes</translation>
    </message>
    <message>
        <source>Restablecer preferencias</source>
        <translation>Reset preferences</translation>
    </message>
    <message>
        <source>Ayuda sobre idioma y preferencias</source>
        <translation>Help on language and preferences</translation>
    </message>
    <message>
        <source>Orientación de SHmax</source>
        <translation>SHmax azimuth</translation>
    </message>
    <message>
        <source>Azimut de SHmax (grados desde el norte, en sentido horario):</source>
        <translation>Azimuth of SHmax (degrees clockwise from north):</translation>
    </message>
    <message>
        <source>%Dmax no definido</source>
        <translation>%Dmax undefined</translation>
    </message>
    <message>
        <source>Azimut/Inclinación:</source>
        <translation>Dip dir./Dip:</translation>
    </message>
</context>
<context>
    <name>faldoran::TMainForm</name>
    <message>
        <source>Planos medidos (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*</source>
        <translation>Measured planes (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|All (*.*)|*</translation>
    </message>
    <message>
        <source>%1: el archivo no da ningún plano</source>
        <translation>%1: the file gives no plane</translation>
    </message>
    <message>
        <source>La orientación de SHmax debe estar entre 0 y 360 grados</source>
        <translation>The SHmax azimuth must lie between 0 and 360 degrees</translation>
    </message>
</context>
<context>
    <name>faldoran::TParameterDlg</name>
    <message>
        <source>Parámetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Lee un archivo de parámetros Faldoran</source>
        <translation>Reads a Faldoran parameter file</translation>
    </message>
    <message>
        <source>Guarda un archivo de parámetros Faldoran</source>
        <translation>Saves a Faldoran parameter file</translation>
    </message>
    <message>
        <source>Guarda una copia de la red de proyección en formato BMP</source>
        <translation>Saves a copy of the projection net as a BMP picture</translation>
    </message>
    <message>
        <source>Densidad de muestreo</source>
        <translation>Sampling density</translation>
    </message>
    <message>
        <source>Permite variar la densidad de puntos calculados</source>
        <translation>Changes the density of the computed points</translation>
    </message>
    <message>
        <source>Alta</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Parámetros generales</source>
        <translation>General parameters</translation>
    </message>
    <message>
        <source>Régimen de fallamiento</source>
        <translation>Faulting regime</translation>
    </message>
    <message>
        <source>Seleccione un régimen de fallamiento</source>
        <translation>Choose a faulting regime</translation>
    </message>
    <message>
        <source>Fije el factor de forma del elipsoide de esfuerzos con ratón o teclado</source>
        <translation>Set the shape factor of the stress ellipsoid with mouse or keyboard</translation>
    </message>
    <message>
        <source>Factor de forma del elipsoide de esfuerzos</source>
        <translation>Shape factor of the stress ellipsoid</translation>
    </message>
    <message>
        <source>Fije la profundidad (km) con ratón o teclado</source>
        <translation>Set the depth (km) with mouse or keyboard</translation>
    </message>
    <message>
        <source>Profundidad (km)</source>
        <translation>Depth (km)</translation>
    </message>
    <message>
        <source>Fije la densidad media de las rocas (kg/m3) con ratón o teclado</source>
        <translation>Set the mean rock density (kg/m3) with mouse or keyboard</translation>
    </message>
    <message>
        <source>Densidad  (kg/m3)</source>
        <translation>Density  (kg/m3)</translation>
    </message>
    <message>
        <source>Parámetros de roca intacta</source>
        <translation>Intact rock parameters</translation>
    </message>
    <message>
        <source>Fije el coeficiente de fricción de la roca intacta con ratón o teclado</source>
        <translation>Set the friction coefficient of the intact rock with mouse or keyboard</translation>
    </message>
    <message>
        <source>Fije el Factor de Presión de Fluido en Poros (FFP=Pf/Pl) de la roca intacta</source>
        <translation>Set the Pore Fluid Pressure Factor (PFF=Pf/Pl) of the intact rock</translation>
    </message>
    <message>
        <source>Coeficiente de fricción</source>
        <translation>Friction coefficient</translation>
    </message>
    <message>
        <source>Factor de Presión de Fluido en Poro</source>
        <translation>Pore Fluid Pressure Factor</translation>
    </message>
    <message>
        <source>Fije la cohesión (MPa) de la roca intacta con ratón o teclado</source>
        <translation>Set the cohesion (MPa) of the intact rock with mouse or keyboard</translation>
    </message>
    <message>
        <source>Cohesión (MPa)</source>
        <translation>Cohesion (MPa)</translation>
    </message>
    <message>
        <source>Parámetros de fracturas</source>
        <translation>Fracture parameters</translation>
    </message>
    <message>
        <source>Fije el coeficiente de fricción en fracturas con ratón o teclado</source>
        <translation>Set the friction coefficient of the fractures with mouse or keyboard</translation>
    </message>
    <message>
        <source>Fije el Factor de Fluido en Poros (FFP=Pf/Pl) con ratón o teclado</source>
        <translation>Set the Pore Fluid Factor (PFF=Pf/Pl) with mouse or keyboard</translation>
    </message>
    <message>
        <source>Fije la cohesión de las fracturas (MPa) con ratón o teclado</source>
        <translation>Set the cohesion of the fractures (MPa) with mouse or keyboard</translation>
    </message>
    <message>
        <source>Mostrar pantalla de ayuda</source>
        <translation>Show the help screen</translation>
    </message>
    <message>
        <source>Salir del programa</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Calcular planos de reactivación utilizando los valores vigentes</source>
        <translation>Compute the re-activated planes with the current values</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Compute</translation>
    </message>
    <message>
        <source>La red de proyección no está disponible</source>
        <translation>The projection net is not available</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Lateral</source>
        <translation>Strike-slip</translation>
    </message>
    <message>
        <source>Inverso</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>faldoran::TPlanesTableForm</name>
    <message>
        <source>Planos medidos</source>
        <translation>Measured planes</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
</context>
<context>
    <name>faldoran::TPlanesTableModel</name>
    <message>
        <source>Dir. buz. (°)</source>
        <translation>Dip dir. (°)</translation>
    </message>
    <message>
        <source>Buz. (°)</source>
        <translation>Dip (°)</translation>
    </message>
    <message>
        <source>Ts norm.</source>
        <translation>Ts norm.</translation>
    </message>
    <message>
        <source>Margen (MPa)</source>
        <translation>Margin (MPa)</translation>
    </message>
    <message>
        <source>Reactivado</source>
        <translation>Re-activated</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
</context>
</TS>
