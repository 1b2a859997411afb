#include "HelpTopics.h"

#include <QCoreApplication>

#include <algorithm>

namespace faldoran {

namespace {

const std::vector<HelpTopic> kTopics = {
    {10, QT_TRANSLATE_NOOP("HelpTopics", "Faldoran: reactivación de planos de debilidad"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Faldoran indica qué orientaciones de planos preexistentes (fracturas, "
     "foliación, estratificación, fallas antiguas) se deslizan, es decir, se "
     "<b>reactivan</b>, con un esfuerzo diferencial menor que el que rompe la roca "
     "intacta por una fractura nueva, bajo un estado de esfuerzos conocido.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Cómo se usa</h3>"
     "<ol><li>Elija el régimen de fallamiento y el factor de forma R, la profundidad y la "
     "densidad media de las rocas (grupo <i>Parámetros generales</i>).</li>"
     "<li>Fije la fricción, el factor de presión de fluido en poro y la cohesión de la "
     "roca intacta y de las fracturas.</li>"
     "<li>Pulse <b>Calcular</b>. Mientras haya cambios sin calcular, la red muestra el "
     "aviso rojo <i>«¡Ojo! Han sido modificados los parámetros»</i> y los botones de "
     "archivo quedan desactivados: así, lo que se guarda corresponde siempre a la red "
     "que se ve.</li></ol>"
     "<p><b>Valores exactos</b>: las barras avanzan de 0,1 en 0,1. Para fijar otro valor "
     "(0,65, 0,85…), haga doble clic en la barra o pulse Intro mientras tiene el foco, "
     "escriba el valor con su separador decimal y pulse Intro (Esc lo descarta). La barra "
     "se queda en la marca más cercana, pero el cálculo, el archivo guardado y el pie de la "
     "imagen usan el valor exacto, que muestran también la etiqueta y la sugerencia de la "
     "barra; un archivo de parámetros con valores entre marcas los conserva igual. Al mover "
     "la barra se vuelve a los valores de las marcas. Un valor fuera de 0 a 1 o que no es "
     "un número se rechaza y no cambia nada.</p>"
     "<h3>Cómo se lee la red</h3>"
     "<p>La ventana de la red muestra por omisión una <b>proyección equiareal (Schmidt) del hemisferio "
     "inferior</b> con los <b>polos</b> de los planos reactivados. La red está orientada "
     "según los ejes principales de esfuerzo: el centro es el eje vertical y las "
     "etiquetas verdes σ1, σ2 y σ3 señalan qué eje está en el centro, al este y al norte. "
     "Normal: σ1 en el centro, σ2 al norte, σ3 al este. Lateral: σ2 en el centro, σ3 al "
     "norte, σ1 al este. Inverso: σ3 en el centro, σ2 al norte, σ1 al este. Las "
     "direcciones de la red son, por tanto, relativas a los ejes de esfuerzo y no al "
     "norte geográfico. El menú de la red (clic derecho) elige otra proyección (equiangular), el hemisferio superior, el sombreado y el marco: con la vista geográfica el norte queda arriba y todo gira con él; en el marco de esfuerzos, cuando el azimut de SHmax no es 0, el borde de la red marca el norte (N) y SHmax con dos flechas. El título de la ventana dice la proyección. La retícula gris tiene círculos cada 10° de inmersión y radios "
     "cada 10° de azimut.</p>"
     "<p>Cada polo se dibuja en gris según su <b>margen</b> ΔD = Δ<sub>roca</sub> − "
     "Δ<sub>plano</sub> (MPa): la diferencia entre el esfuerzo diferencial que rompe la "
     "roca intacta y el que hace deslizar el plano. El negro corresponde al margen "
     "máximo, D<sub>max</sub>; los grises más claros a márgenes menores; los márgenes "
     "inferiores a D<sub>max</sub>/510 quedan blancos como el fondo. Gracias a la "
     "simetría ortorrómbica del estado de esfuerzos, se calcula un octante y se refleja "
     "en los cuatro cuadrantes.</p>"
     "<p>Al mover el cursor sobre la red, la barra de estado muestra "
     "<i>Azimut/Inclinación</i>: la dirección de buzamiento (tres cifras) y el buzamiento "
     "(dos cifras) del plano cuyo polo está bajo el cursor, y <i>%Dmax</i>: el margen del "
     "píxel como porcentaje de D<sub>max</sub>, leído de su tono de gris (con una "
     "resolución de 1/255). Sobre el fondo blanco o la retícula aparece "
     "<i>«%Dmax no definido»</i>.</p>"
     "<p>El indicador verde de la ventana de la red da el porcentaje de orientaciones "
     "muestreadas que se reactivan; como el muestreo es uniforme sobre la esfera, es el "
     "porcentaje del área de la red ocupada por polos de planos reactivados.</p>"
     "<h3>Archivos</h3>"
     "<p>Los tres botones de la parte superior leen y guardan archivos de parámetros "
     "(*.fdr) y guardan una copia de la red en formato BMP (PNG si el nombre termina en "
     ".png) con los parámetros escritos en ella. Sólo están disponibles cuando la red corresponde a los parámetros "
     "vigentes. El azimut de SHmax, que el archivo de parámetros no guarda, va a su lado en "
     "<tt>NOMBRE.fdr.json</tt> cuando no es 0 y se lee con él.</p>"
     "<h3>Cómo obtener ayuda</h3>"
     "<ul><li><b>F1</b> sobre un control muestra una ventana emergente con la ayuda de "
     "ese control (el que tiene el foco del teclado).</li>"
     "<li><b>Mayús+F1</b> y después un clic sobre un control muestra la ayuda de ese "
     "control; el botón <b>?</b> de la barra de título hace lo mismo: púlselo y haga "
     "clic en el control.</li>"
     "<li>El botón de ayuda de la esquina inferior izquierda del diálogo abre este "
     "tema completo.</li>"
     "<li>Al dejar el puntero quieto sobre un control aparece una breve indicación, y "
     "mientras se mueve una barra deslizante se ve su valor junto al cursor de la "
     "barra.</li></ul>")},
    {30, QT_TRANSLATE_NOOP("HelpTopics", "Régimen de fallamiento"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Elige cuál de los esfuerzos principales es vertical (régimen de Anderson):</p>"
     "<ul><li><b>Normal</b>: σ1 vertical (fallas normales, extensión).</li>"
     "<li><b>Lateral</b>: σ2 vertical (fallas de desgarre o de rumbo).</li>"
     "<li><b>Inverso</b>: σ3 vertical (fallas inversas, compresión).</li></ul>"
     "<p>El esfuerzo vertical es siempre el peso de las rocas suprayacentes, "
     "σv = ρ·g·z; los otros dos esfuerzos principales son horizontales.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>El régimen también decide qué eje principal queda en el centro, al norte y al "
     "este de la red, como indican las etiquetas σ1, σ2 y σ3.</p>")},
    {40, QT_TRANSLATE_NOOP("HelpTopics", "Factor de forma del elipsoide de esfuerzos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>R = (σ2 − σ3) / (σ1 − σ3), entre 0,0 y 1,0 en pasos de 0,1. Sitúa σ2 entre σ3 "
     "y σ1. Arriba de la barra, R = 1,0 (σ2 = σ1); abajo, R = 0,0 (σ2 = σ3); en el "
     "centro, R = 0,5.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con R = 0 el elipsoide es alargado según σ1 (compresión axial); con R = 1 es "
     "achatado, con σ3 como eje de simetría (extensión axial). En el régimen lateral R "
     "fija además dónde está el esfuerzo vertical: σv = σ3 + R·(σ1 − σ3).</p>")},
    {50, QT_TRANSLATE_NOOP("HelpTopics", "Profundidad"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Profundidad del análisis, en kilómetros enteros de 0 a 30. Con la densidad "
     "fija el esfuerzo vertical σv = ρ·g·z (g = 9,8 m/s²) y, con los factores de "
     "presión de fluido, la presión de poro Pf = λ·σv.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Puede escribir el valor o usar las flechas. Un valor fuera del intervalo se "
     "ajusta a 0 o 30 al salir del campo.</p>")},
    {60, QT_TRANSLATE_NOOP("HelpTopics", "Densidad media de las rocas"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Densidad media ρ de la columna de rocas sobre el punto de análisis, en kg/m³ "
     "(de 0 a 30000, en pasos de 100 con las flechas). Valores habituales: 2300–2600 "
     "para rocas sedimentarias, 2650–2750 para la corteza continental, 2900–3300 para "
     "rocas básicas y ultrabásicas.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Junto con la profundidad determina el esfuerzo vertical σv = ρ·g·z.</p>")},
    {61, QT_TRANSLATE_NOOP("HelpTopics", "Unidades de la densidad"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>La densidad se indica en kg/m³. Para pasar de g/cm³ multiplique por 1000: "
     "2,65 g/cm³ son 2650 kg/m³.</p>"),
     ""},
    {70, QT_TRANSLATE_NOOP("HelpTopics", "Coeficiente de fricción de la roca intacta"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Coeficiente de fricción interna μ1 de la roca intacta (criterio de Coulomb), "
     "de 0,0 a 1,0 en pasos de 0,1. Con la cohesión C1 determina el esfuerzo "
     "diferencial con el que se forma una fractura nueva con la orientación óptima.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Valores habituales entre 0,5 y 1,0. Con fricción y cohesión nulas la roca no "
     "resiste ningún esfuerzo diferencial y ningún plano se reactiva.</p>")},
    {80, QT_TRANSLATE_NOOP("HelpTopics", "Factor de presión de fluido en poro de la roca intacta"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>λ1 = Pf/σv, la presión de fluido en los poros de la roca intacta como fracción "
     "del esfuerzo vertical, de 0,0 a 1,0. La presión de poro reduce el esfuerzo "
     "normal efectivo y, con él, la resistencia.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>0 corresponde a roca seca; unos 0,4 a presión hidrostática (densidad del agua "
     "frente a la de la roca); valores mayores a sobrepresión, hasta 1,0 "
     "(presión litostática).</p>")},
    {90, QT_TRANSLATE_NOOP("HelpTopics", "Cohesión de la roca intacta"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Cohesión C1 de la roca intacta, en MPa enteros de 0 a 200. Es la resistencia "
     "al corte de la roca sin esfuerzo normal efectivo.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Valores habituales: de 5 a 50 MPa según la litología. Una cohesión mayor "
     "eleva el esfuerzo necesario para romper la roca y amplía el campo de planos "
     "reactivables.</p>")},
    {100, QT_TRANSLATE_NOOP("HelpTopics", "Coeficiente de fricción en fracturas"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Coeficiente de fricción μ2 de los planos preexistentes (fracturas, fallas, "
     "foliación), de 0,0 a 1,0 en pasos de 0,1.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>La ley de Byerlee da valores de 0,6 a 0,85 para la mayoría de las rocas; los "
     "rellenos arcillosos y las superficies con minerales laminares pueden bajar a "
     "0,2–0,4.</p>")},
    {110, QT_TRANSLATE_NOOP("HelpTopics", "Factor de presión de fluido en poro de las fracturas"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>λ2 = Pf/σv en los planos preexistentes, de 0,0 a 1,0. Una presión de fluido "
     "alta en las fracturas reduce el esfuerzo normal efectivo sobre ellas y facilita "
     "su reactivación.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>0 corresponde a planos secos, unos 0,4 a presión hidrostática y 1,0 a presión "
     "litostática.</p>")},
    {120, QT_TRANSLATE_NOOP("HelpTopics", "Cohesión de las fracturas"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Cohesión C2 de los planos preexistentes, en MPa enteros de 0 a 200. Las "
     "fracturas abiertas y las fallas sin cementar tienen cohesión prácticamente "
     "nula; las venas o fracturas selladas pueden conservar cierta cohesión.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con 0 MPa el programa usa 0,0001 Pa, para que la cohesión nunca sea "
     "exactamente cero.</p>")},
    {130, QT_TRANSLATE_NOOP("HelpTopics", "Salir"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Cierra Faldoran. No pide confirmación ni guarda nada: guarde antes los "
     "parámetros o la red si los necesita.</p>"),
     ""},
    {140, QT_TRANSLATE_NOOP("HelpTopics", "Calcular"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Calcula los planos de reactivación con los valores vigentes y redibuja la red. "
     "Sólo está disponible cuando algún parámetro ha cambiado desde el último "
     "cálculo.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Para cada orientación muestreada se compara el esfuerzo diferencial que rompe "
     "la roca intacta con el que hace deslizar el plano; si el plano desliza antes, su "
     "polo se dibuja en la red.</p>")},
    {210, QT_TRANSLATE_NOOP("HelpTopics", "Densidad de muestreo"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p><b>Alta</b> sin marcar: las orientaciones se muestrean cada 1° (5244 "
     "orientaciones). Marcada: cada 0,2° (128912 orientaciones), una red más densa y "
     "un porcentaje más preciso, a cambio de un cálculo más lento.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Al marcar o desmarcar la casilla la red se recalcula en el acto.</p>")},
    {300, QT_TRANSLATE_NOOP("HelpTopics", "Planos medidos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Sobre la red se pueden dibujar planos medidos en el campo (fracturas, fallas, "
     "foliación) leídos de un archivo de texto. Cada plano se dibuja por su polo: un "
     "círculo <b>rojo relleno</b> si se reactiva y <b>azul hueco</b> si no. Los colores no "
     "son grises, así que nunca se confunden con el margen de la red. Pulse con el botón "
     "derecho sobre la red (o la tecla de menú) y elija <i>Planos medidos…</i>.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Estado de esfuerzos</h3>"
     "<p>Los planos se evalúan en el estado de esfuerzos en que rompe la roca intacta con "
     "los parámetros calculados: esfuerzo vertical total ρ·g·z, esfuerzo diferencial de "
     "rotura de la roca intacta, esfuerzos principales colocados según el régimen y R, y "
     "presión de fluido en los planos λ<sub>2</sub>·ρ·g·z. Se recalculan con cada "
     "<b>Calcular</b>. Convenios: <b>compresión positiva</b>, esfuerzos "
     "<b>efectivos</b> (total menos presión de fluido), en <b>MPa</b>; ángulos en grados.</p>"
     "<p><i>Orientación de SHmax…</i> fija el azimut del esfuerzo horizontal máximo "
     "(grados desde el norte, en sentido horario; 0 por omisión). Con él se sitúan los "
     "planos, medidos en ejes geográficos, respecto a los ejes de esfuerzo que muestra "
     "la red. La red en sí no cambia, salvo en la <i>Vista geográfica (norte arriba)</i> "
     "del mismo menú, que la gira con el norte arriba.</p>"
     "<h3>Valores de cada plano</h3>"
     "<ul><li><b>σn'</b> (MPa): esfuerzo normal efectivo sobre el plano, σn − Pp; aprieta "
     "el plano y se opone al deslizamiento.</li>"
     "<li><b>τ</b> (MPa): esfuerzo de cizalla sobre el plano; empuja a deslizar.</li>"
     "<li><b>Ts</b>, tendencia al deslizamiento: τ/σn'. El plano desliza sin cohesión "
     "cuando Ts alcanza la fricción μ. <b>Ts norm.</b> es Ts dividido por el mayor Ts "
     "posible en ese estado de esfuerzos (1: la orientación más favorable). Donde σn' ≤ 0 "
     "(la presión de fluido alcanza el esfuerzo normal y mantiene el plano abierto) Ts y "
     "Ts norm. quedan <b>vacíos</b>: ninguna fricción se opone y el cociente no tiene "
     "sentido; la línea de órdenes lo avisa una vez.</li>"
     "<li><b>Td</b>, tendencia a la dilatación: (σ1 − σn)/(σ1 − σ3); 1 para el plano "
     "normal a σ3 (el que más se abre), 0 para el normal a σ1.</li>"
     "<li><b>ΔPf</b> (MPa): aumento de la presión de fluido que lleva el plano a "
     "deslizar, σn' − (τ − C)/μ con la fricción μ y la cohesión C de las fracturas. "
     "Cero o negativo: el plano ya desliza.</li>"
     "<li><b>Margen</b> (MPa): el mismo margen ΔD de la red para la orientación del "
     "plano; positivo si el plano se reactiva antes de que rompa la roca intacta. "
     "<b>Reactivado</b> significa margen positivo, y coincide con ΔPf ≤ 0 salvo cuando "
     "el margen es cero por redondeo.</li></ul>"
     "<p>Al pasar el cursor sobre un símbolo, la barra de estado muestra la dirección "
     "de buzamiento y el buzamiento del plano, su ΔPf y su Ts en lugar del margen gris.</p>"
     "<h3>Tabla de planos medidos</h3>"
     "<p><i>Tabla de planos medidos…</i> abre la ventana <i>Planos medidos</i> con los "
     "valores de cada plano. Un clic en la cabecera de una columna ordena la tabla por "
     "esa columna (otro clic invierte el orden). Al seleccionar una fila, su símbolo se "
     "rodea de un anillo amarillo en la red; al hacer clic sobre un símbolo de la red, "
     "se selecciona su fila. <b>Exportar CSV…</b> guarda la tabla completa (con las "
     "columnas adicionales del archivo leído) separada por comas, con punto decimal y "
     "17 cifras significativas.</p>"
     "<p>A la derecha de las columnas calculadas están las columnas adicionales del archivo "
     "(cabeceo, sitio, id, notas…), tal como se leyeron: una columna cuyos valores son "
     "todos números se ordena por valor; las demás, como texto.</p><h3>Estadísticas de los "
     "polos</h3><p>Junto a la tabla, los polos de los planos se resumen como <b>ejes</b> "
     "(un polo y su opuesto son la misma orientación): líneas del hemisferio inferior en "
     "ejes norte-este-abajo, con dirección (grados desde el norte) e inmersión (grados bajo "
     "la horizontal). Se dan el número de polos; el polo medio de Fisher, tras llevar cada "
     "polo al hemisferio del primer autovector, con κ y el cono de confianza α95; los "
     "autovalores S1, S2 y S3 (de mayor a menor, suman 1) y los autovectores del tensor de "
     "orientación; K = ln(S1/S2)/ln(S2/S3) y C = ln(S1/S3) de Woodcock (K mayor que 1: "
     "agrupamiento; menor que 1: guirnalda); y el polo del círculo π (el tercer "
     "autovector), polo del círculo máximo que mejor se ajusta a una "
     "guirnalda.</p><h3>Diagrama de rosas</h3><p><b>Diagrama de rosas…</b>, en la ventana "
     "de la tabla, muestra los <b>rumbos</b> (regla de la mano derecha; datos axiales: cada "
     "rumbo cuenta también en la dirección opuesta, así que los pétalos son simétricos) o "
     "las <b>direcciones de buzamiento</b>, en grados desde el norte en sentido horario, en "
     "pétalos de 5, 10, 15 o 30°. Los pétalos son de <b>igual área</b>: su radio crece con "
     "la raíz cuadrada del número de planos, y los círculos de escala marcan números "
     "enteros. La línea roja es la dirección media; el pie da N, R̄ (longitud media "
     "resultante, de 0 a 1) y la desviación estándar circular. <b>Exportar PNG…</b> y "
     "<b>Exportar SVG…</b> guardan el dibujo.</p>"
     "<h3>Archivos de planos</h3>"
     "<p>Texto separado por comas (CSV), tabuladores o espacios, con o sin línea de "
     "cabecera; «#» comienza un comentario y las líneas en blanco se saltan. La cabecera "
     "nombra las columnas (en mayúsculas o minúsculas, con o sin comillas): "
     "<i>dip direction, dip_direction, dipdir, dd, azi, azimuth</i> (dirección de "
     "buzamiento), <i>strike</i> (rumbo), <i>dip, inc</i> (buzamiento), <i>trend, "
     "plunge</i> (polo). Otras columnas (sitio, estructura, id) se conservan. Notaciones "
     "aceptadas, con ejemplos:</p>"
     "<ul><li>dirección de buzamiento/buzamiento: <tt>dd,dip</tt> y <tt>120,45</tt>;</li>"
     "<li>rumbo según la regla de la mano derecha: <tt>strike,dip</tt> y <tt>30,45</tt> "
     "(el plano buza 90° a la derecha del rumbo);</li>"
     "<li>cuadrantes: <tt>N30E/45NW</tt>, <tt>N30E 45NW</tt>, <tt>215/10E</tt>, "
     "<tt>E10N 20N</tt>; las letras del buzamiento deciden hacia qué lado buza;</li>"
     "<li>polo, dirección e inmersión: <tt>trend,plunge</tt> y <tt>300,45</tt>.</li></ul>"
     "<p>Un archivo cuya cabecera no dice las columnas y la notación, o que no tiene "
     "cabecera, se abre en el diálogo <i>Importar planos medidos</i>, donde se eligen "
     "(véase su ayuda). Cada línea rechazada (buzamiento fuera de rango, "
     "notación desconocida, valor que falta) se informa con su número y el motivo; las "
     "demás se leen. <i>Quitar planos medidos</i> "
     "deja la red como sin planos.</p>")},
    {301, QT_TRANSLATE_NOOP("HelpTopics", "Importar planos medidos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Este diálogo se abre cuando el archivo de planos no dice por sí mismo qué "
     "contiene cada columna: no tiene cabecera, o la cabecera no indica la notación. "
     "Muestra las primeras líneas del archivo como una tabla; la primera fila de la tabla "
     "dice qué contiene cada columna. Elija hasta que los planos se lean bien y pulse "
     "<b>Cargar</b>; <b>Cancelar</b> deja los planos que hubiera.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<ul><li><b>Separador</b>: <i>Automático</i> (el que parte las líneas en un mismo "
     "número de campos), <i>Coma</i>, <i>Punto y coma</i> (con coma decimal: <tt>120,5;45</tt>), "
     "<i>Tabulador</i> o "
     "<i>Espacios</i> (uno o varios espacios o tabuladores).</li>"
     "<li><b>La primera línea es una cabecera</b>: marcada, la primera línea no se lee "
     "como plano y sus nombres pasan a las columnas adicionales.</li>"
     "<li><b>Notación</b>: dirección de buzamiento/buzamiento (<tt>120 45</tt>), rumbo "
     "según la regla de la mano derecha/buzamiento (<tt>30 45</tt>: el plano buza a la "
     "derecha del rumbo), cuadrantes (<tt>N30E 45NW</tt>, <tt>215 10E</tt>, o la actitud "
     "entera en una columna: <tt>N30E/45NW</tt>) o polo, dirección/inmersión "
     "(<tt>300 45</tt>).</li>"
     "<li><b>Cada columna</b>: <i>Dirección de buzamiento</i>, <i>Rumbo</i>, <i>Dirección "
     "del polo</i>, <i>Buzamiento</i>, <i>Inmersión del polo</i>, <i>Actitud entera "
     "(N30E/45NW)</i>, <i>Pasar a la salida</i> (se conserva y se exporta con la tabla, "
     "como sitio, estructura o id) o <i>Ignorar</i>. Elegir un contenido propio de una "
     "notación (dirección de buzamiento, polo, actitud entera) elige esa notación; "
     "cambiar la notación renombra las columnas de dirección y buzamiento.</li></ul>"
     "<p>Debajo de la tabla se cuentan, con cada cambio, los planos aceptados y las "
     "líneas rechazadas, con el número y el motivo de las primeras. Si la elección no "
     "puede dar ningún plano (por ejemplo, falta la columna de buzamiento) se dice por "
     "qué y <b>Cargar</b> queda desactivado. Los archivos se leen igual que con "
     "<tt>faldoran-cli --planes</tt>: elegir <i>Buzamiento</i> y <i>Dirección de "
     "buzamiento</i> equivale a <tt>--columns dip,dip_direction</tt>.</p>")},
    {302, QT_TRANSLATE_NOOP("HelpTopics", "Vista geográfica (norte arriba)"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Por omisión la red se dibuja en los ejes de esfuerzo: el eje principal vertical "
     "en el centro y, en régimen normal, σ2 = SHmax arriba y σ3 a la derecha; en los "
     "regímenes lateral e inverso, σ1 = SHmax a la derecha. Marcando <i>Vista geográfica "
     "(norte arriba)</i> en el menú de la red, la red se dibuja con el norte arriba: los "
     "puntos de la red, las etiquetas de los esfuerzos y los planos medidos se giran "
     "para que SHmax apunte a su azimut (<i>Orientación de SHmax…</i>); la cuadrícula "
     "queda fija y el norte se marca con una «N».</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>El cálculo es el mismo: solo cambia el dibujo, y el porcentaje de área no "
     "cambia. Al desmarcar la opción la red vuelve a ser exactamente la de los ejes de "
     "esfuerzo. Un nuevo azimut de SHmax gira de nuevo la vista.</p>"
     "<p>En esta vista la lectura del cursor es geográfica: <i>Azimut/Inclinación</i> "
     "da la dirección de buzamiento (desde el norte, en sentido horario) y el "
     "buzamiento del plano cuyo polo está bajo el cursor, y <i>%Dmax</i> el margen de "
     "ese punto de la red girada. Sobre un plano medido se muestran sus valores, como "
     "en la vista por omisión. La imagen guardada con <b>Guardar imagen</b> es la red "
     "tal como se ve.</p>"
     "<p>En el marco de esfuerzos con un azimut de SHmax distinto de 0, la barra de "
     "estado da la actitud en el marco de la red, y la sugerencia que aparece sobre la "
     "red la da geográfica, con la marca «(geográfico)».</p>")},
    {350, QT_TRANSLATE_NOOP("HelpTopics", "Idioma, preferencias y archivos arrastrados"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Faldoran habla español o inglés. Pulse con el botón derecho sobre la red y elija "
     "<i>Idioma / Language</i>: <b>Español</b> o <b>English</b>. Las ventanas abiertas y los "
     "diálogos de archivos cambian en el acto, y el programa recuerda la elección. "
     "<tt>faldoran --lang en</tt> o <tt>--lang es</tt> elige el idioma sólo para esa sesión; "
     "<tt>faldoran-cli --lang en</tt> da en inglés su ayuda y sus mensajes.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Los archivos de parámetros y los mensajes de error que el programa escribe en inglés "
     "no cambian con el idioma.</p>"
     "<h3>Preferencias</h3>"
     "<p>El programa recuerda de una sesión a otra: el idioma, la última carpeta de cada "
     "diálogo de archivos (abrir y guardar parámetros, guardar la imagen, planos medidos y "
     "su tabla exportada), la orientación de SHmax y la posición de la ventana <i>Planos "
     "medidos</i>. El diálogo de parámetros y la ventana de la red se abren siempre en su "
     "sitio. <i>Restablecer preferencias</i>, en el mismo menú, pregunta antes y olvida todo "
     "lo recordado: la sesión sigue como está y la siguiente empieza con los valores por "
     "omisión. Las preferencias se guardan en <tt>~/.config/Faldoran/faldoran.conf</tt>.</p>"
     "<h3>Arrastrar y soltar</h3>"
     "<p>Un archivo soltado sobre el diálogo de parámetros o sobre la red se abre como lo "
     "abrirían sus órdenes. Un archivo que termina en <tt>.fdr</tt>, o cualquiera con la "
     "forma fija del archivo de parámetros (diez líneas de un valor cada una: nueve números "
     "y el código del régimen), se lee como <b>parámetros</b>: se muestran y se calcula la red. "
     "Cualquier otro archivo se lee como <b>planos medidos</b>. Si el archivo no se puede "
     "leer, un mensaje dice por qué y nada cambia.</p>")},
    {320, QT_TRANSLATE_NOOP("HelpTopics", "Sombreado, proyecciones y figuras"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con el botón derecho sobre la red, <i>Sombrear por</i> elige lo que colorea la "
     "red, <i>Proyección</i> y <i>Hemisferio</i> cómo se ve, y <i>Exportar figura…</i> "
     "guarda la red como figura para publicar (SVG, PDF o PNG). Por omisión la red es la "
     "de siempre: margen en grises, igual área, hemisferio inferior.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Magnitudes</h3>"
     "<p>Cada punto de la red es el polo de un plano; su valor se calcula para esa "
     "orientación en el estado de esfuerzos en que rompe la roca intacta con los "
     "parámetros calculados (compresión positiva, esfuerzos <b>efectivos</b> σ − Pp con "
     "Pp = λ<sub>2</sub>·ρ·g·z, en <b>MPa</b>). Las tendencias y ΔPf cubren todo el "
     "hemisferio, no sólo las orientaciones reactivadas.</p>"
     "<ul><li><b>Margen</b> (MPa): el margen ΔD de la red, en grises relativos a Dmax "
     "(negro el mayor); sólo donde el plano se reactiva.</li>"
     "<li><b>Tendencia de deslizamiento</b> Ts = τ/σn' (sin unidad), de 0 a su mayor "
     "valor posible en ese estado de esfuerzos; en gris (sin dato) donde σn' ≤ 0, vacía en "
     "la tabla de planos.</li>"
     "<li><b>Tendencia de deslizamiento normalizada</b>: Ts dividida por ese mayor valor "
     "(de 0 a 1).</li>"
     "<li><b>Tendencia de dilatación</b> Td = (σ1 − σn)/(σ1 − σ3) (de 0 a 1): 1 para el "
     "plano normal a σ3.</li>"
     "<li><b>ΔPf</b> (MPa): aumento de la presión de fluido que hace deslizar el plano, "
     "σn' − (τ − C)/μ con la fricción y la cohesión de las fracturas; cero o negativo: "
     "ya desliza.</li></ul>"
     "<p>En los modos de color la ventana muestra una escala de colores arriba a la "
     "derecha, y la barra de estado da, bajo el cursor, la dirección de buzamiento y el "
     "buzamiento del plano y el valor exacto de la magnitud calculado para esa "
     "orientación (no leído del color).</p>"
     "<h3>Escalas de colores</h3>"
     "<p>Las tendencias usan <b>viridis</b>: de violeta oscuro a amarillo, de claridad "
     "creciente y uniforme, legible impresa en grises y por lectores con daltonismo. ΔPf "
     "usa una escala divergente <b>rojo–blanco–azul</b> centrada en 0: rojo donde el "
     "plano ya desliza, blanco sobre la línea de deslizamiento, azul donde es estable; "
     "en grises se lee |ΔPf|, y la figura marca ΔPf = 0 con una línea.</p>"
     "<h3>Proyecciones y hemisferios</h3>"
     "<p><b>Igual área</b> (Schmidt) conserva las áreas: la densidad de polos y el "
     "porcentaje de área reactivada se leen tal cual. <b>Igual ángulo</b> (Wulff, "
     "estereográfica) conserva los ángulos y dibuja los círculos como círculos. El "
     "hemisferio <b>inferior</b> muestra el extremo de cada línea que baja; el "
     "<b>superior</b>, el que sube, visto desde arriba: cada polo aparece en el lado "
     "opuesto del centro.</p>"
     "<h3>Figuras</h3>"
     "<p>La figura lleva la red con su malla, el sombreado (una sola imagen a la "
     "resolución elegida), las líneas de contorno (0,2; 0,4; … para las tendencias y "
     "ΔPf = 0), los planos medidos, los ejes de esfuerzo rotulados, un anillo de azimut "
     "(N y marcas cada 10°), la escala de colores con su magnitud y unidad, y los "
     "parámetros como en la imagen anotada. En SVG y PDF todo salvo el sombreado es "
     "vectorial y el PDF lleva sus fuentes. Desde el programa la figura mide 160 mm de "
     "ancho a 300 ppp; desde <tt>faldoran-cli</tt>: <tt>--figure ARCHIVO.svg|pdf|png "
     "--width MM --dpi N --shade slip --projection equal-angle --hemisphere upper</tt>.</p>")},
    {321, QT_TRANSLATE_NOOP("HelpTopics", "Conjuntos de planos, círculos máximos y densidad de polos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Varios archivos de planos, o un archivo partido por una de sus columnas, se "
     "muestran en la red como <b>conjuntos</b>, cada uno con su símbolo y su color, y una "
     "<b>leyenda</b> arriba a la izquierda. Cada plano puede dibujarse como su polo, su "
     "<b>círculo máximo</b> o ambos, y los polos de cada conjunto pueden resumirse con "
     "<b>contornos de densidad</b> (Kamb o Kamb exponencial).</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Conjuntos</h3><p><i>Planos medidos…</i> sustituye los planos cargados por los de "
     "un archivo; <i>Añadir planos medidos…</i> añade el archivo como un conjunto más. En "
     "el diálogo <i>Importar planos medidos</i>, <i>Agrupar por</i> elige una columna "
     "adicional del archivo (sitio, estructura…) cuyos valores lo parten en un conjunto "
     "por valor, en el orden en que aparecen; por omisión, <i>Ninguna</i>. Cada conjunto "
     "se nombra por su archivo o por su valor. Un solo archivo sin agrupar se dibuja como "
     "siempre: círculos rojos rellenos (reactivados) y azules huecos, sin "
     "leyenda.</p><p>Todos los conjuntos se evalúan en el mismo estado de esfuerzos de la "
     "red (compresión positiva, esfuerzos <b>efectivos</b>, en <b>MPa</b>). La tabla de "
     "planos medidos los muestra todos, en el orden de los conjuntos, con la columna "
     "<b>Conjunto</b> delante de las columnas adicionales de los archivos; el diagrama de "
     "Mohr, la rosa y los estudios toman también todos los planos.</p><h3>Leyenda y su "
     "editor</h3><p>La leyenda da, para cada conjunto, su símbolo y «nombre: N planos, R "
     "reactivados»; los planos reactivados se dibujan con el símbolo relleno y los demás "
     "huecos. Las figuras exportadas llevan la misma leyenda. Un doble clic sobre la "
     "leyenda, o <i>Conjuntos de planos…</i> en el menú, abre el editor: para cada "
     "conjunto, la forma del símbolo (círculo, cuadrado, triángulo, rombo), su color, su "
     "tamaño relativo al de omisión, cómo se dibujan sus planos (polos, círculos máximos o "
     "ambos) y <b>Quitar</b>, que lo quita al aceptar.</p><h3>Círculos "
     "máximos</h3><p><i>Dibujar planos como</i> elige para todos los conjuntos "
     "<i>Polos</i>, <i>Círculos máximos</i> o <i>Ambos</i> (el editor lo elige para un "
     "conjunto). El círculo máximo de un plano es su traza en el hemisferio dibujado; en "
     "la proyección y el hemisferio de la red, y girado con ella en la vista geográfica. "
     "Los planos reactivados se trazan con 2 píxeles de grosor, los demás con "
     "1.</p><h3>Densidad de polos</h3><p><i>Densidad de polos</i> dibuja contornos de la "
     "densidad de los polos de cada conjunto: <i>Ninguna</i> (por omisión), <i>Kamb</i> o "
     "<i>Kamb exponencial</i>; <i>Rellena</i> colorea además las bandas entre niveles. Los "
     "polos se cuentan como <b>ejes</b> (un polo y su opuesto son la misma orientación) y "
     "se dibujan en el <b>hemisferio inferior</b> salvo que la red muestre el "
     "superior.</p><ul><li><b>Kamb</b> (1959): en cada punto se cuentan los polos dentro "
     "de un <b>cono de conteo</b> cuya área es A = s²/(N + s²) del hemisferio, con N polos "
     "y s = 3; así una distribución uniforme da una cuenta esperada E = N·A con desviación "
     "típica σ tal que E = 3σ.</li><li><b>Kamb exponencial</b> (Vollmer, 1995): cada polo "
     "pesa exp(k(|cos θ| − 1)) según su ángulo θ al punto, con k = 2(1 + N/s²); da "
     "contornos más suaves que el cono, con la misma escala.</li></ul><p>La densidad se da "
     "en <b>múltiplos de σ</b> de una distribución uniforme: los contornos se trazan cada "
     "2σ (2σ, 4σ, 6σ…), el nivel más alto con trazo más grueso. Con pocos polos (menos de "
     "unos 10) los contornos dicen poco. Desde <tt>faldoran-cli</tt>: <tt>--draw circles "
     "--density kamb|exp-kamb --density-levels 2,4,6 --density-fill --group-by "
     "COLUMNA</tt>.</p>"
     "<p><b>Convención</b>: la densidad es la cuenta del cono (o la suma de los pesos) "
     "dividida por σ, de modo que una distribución uniforme da 3σ en todas partes. "
     "mplstereonet resta media cuenta y recorta en cero, máx(0, cuenta − 0,5)/σ: 0,5/σ "
     "menos en cada punto. Para igualar una figura hecha con mplstereonet, marque "
     "<i>Como mplstereonet (media cuenta menos)</i> en el mismo submenú (en "
     "<tt>faldoran-cli</tt>, <tt>--density-convention mplstereonet</tt>); el pie de la "
     "figura exportada dice la convención.</p>"
     "<p>La elección de <i>Dibujar planos como</i> y de <i>Densidad de "
     "polos</i> se recuerda en la siguiente sesión; <i>Restablecer preferencias</i> la "
     "olvida: la siguiente sesión empieza con polos sin densidad.</p>")},
    {340, QT_TRANSLATE_NOOP("HelpTopics", "Cálculo inmediato"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con <b>Cálculo inmediato</b> marcado (menú del botón derecho sobre la red), cada "
     "cambio de un parámetro recalcula y redibuja la red en el acto, sin pulsar "
     "<b>Calcular</b>: al arrastrar una barra, la red sigue a la mano. Funciona también "
     "con el muestreo <i>Alta</i>.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Por omisión está desmarcado: entonces los cambios esperan a <b>Calcular</b>, la red "
     "muestra el aviso rojo <i>«¡Ojo! Han sido modificados los parámetros»</i> y los "
     "botones de archivo quedan desactivados hasta calcular, como siempre. Al marcarlo con "
     "cambios pendientes, se calculan en ese momento.</p>"
     "<p>Varios cambios seguidos (una barra arrastrada sobre varias posiciones) se "
     "calculan una sola vez, con los valores finales. Si unos parámetros absurdos provocan "
     "un error de cálculo, se avisa una vez y la red queda con el aviso rojo hasta el "
     "siguiente cambio.</p>"
     "<p>El resultado es exactamente el de <b>Calcular</b>: el mismo recuento, el mismo "
     "D<sub>max</sub> y los mismos grises, píxel a píxel. Para ello el programa guarda, "
     "para cada paso de muestreo y régimen, las orientaciones y sus posiciones en la red, "
     "y sólo rehace lo que depende de los parámetros.</p>")},
    {330, QT_TRANSLATE_NOOP("HelpTopics", "Incertidumbre"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Cada parámetro del análisis es incierto en el campo. <i>Incertidumbre…</i> (menú "
     "de la red, botón derecho) sortea los parámetros alrededor de los valores que muestra "
     "la red, calcula la red para cada muestra y sombrea cada orientación con su "
     "<b>probabilidad de reactivación</b>: la fracción de las muestras en que se reactiva, "
     "de 0 (morado oscuro) a 1 (amarillo), con su barra de colores.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Cómo se sortea</h3>"
     "<p>Para cada parámetro elija <b>normal</b> (con su desviación típica) o "
     "<b>uniforme</b> (valor ± semiancho), en la unidad que se muestra: cohesiones en MPa, "
     "profundidad en m, densidad en kg/m³; fricciones, factores de presión de fluido y R "
     "sin unidad. Un valor sorteado fuera de su intervalo válido (véase «Intervalos válidos de los parámetros») "
     "<b>se recorta</b> al extremo del intervalo, y el resultado dice cuántos se "
     "recortaron. Con dispersión 0 cada orientación tiene probabilidad 0 o 1, igual que "
     "la red calculada.</p>"
     "<p>Cada muestra tiene su propio generador de números aleatorios, sembrado con la "
     "<b>semilla</b> y el número de la muestra: la misma semilla da el mismo resultado, "
     "con cualquier número de núcleos. El cálculo va en segundo plano, con barra de "
     "progreso y botón <b>Cancelar</b>; el programa sigue respondiendo.</p>"
     "<h3>Resultados</h3>"
     "<p>El <b>índice de reactivación</b> (el % de la barra verde de la red) se resume con "
     "su media y sus cuantiles del 5, 50 y 95 %. Con planos medidos cargados se da cuántos "
     "tienen una probabilidad de reactivación de 0.5 o más. Los cuantiles interpolan "
     "linealmente entre los valores ordenados (definición 7 de Hyndman y Fan, la de R y "
     "NumPy). La red del programa no cambia.</p>")},
    {331, QT_TRANSLATE_NOOP("HelpTopics", "Estudio de parámetros"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p><i>Estudio de parámetros…</i> (menú de la red) varía uno o dos parámetros entre "
     "dos valores, ambos incluidos, y calcula la red para cada combinación, a partir de los "
     "valores que muestra la red.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con un parámetro se dibuja el <b>índice de reactivación</b> (%) frente al "
     "parámetro y, con planos medidos cargados, el número de <b>planos reactivados</b> "
     "(eje derecho). Con dos parámetros se dibuja un <b>mapa</b> sombreado por el índice, "
     "de 0 % (morado oscuro) a 100 % (amarillo), con su barra de colores. El valor actual "
     "se marca con una línea roja discontinua o una cruz roja.</p>"
     "<p><b>Exportar CSV…</b> guarda la tabla: los parámetros variados (unidades SI: Pa, "
     "m, kg/m³), <tt>sampled</tt>, <tt>reactivated</tt>, <tt>gauge</tt> (%), "
     "<tt>dmax</tt> (MPa) y, con planos, <tt>planes_reactivated</tt> y "
     "<tt>planes_dpf_le_0</tt> (planos con ΔPf ≤ 0 MPa). <b>Exportar PNG…</b> y "
     "<b>Exportar SVG…</b> guardan el dibujo. Cada archivo se escribe entero o no se "
     "escribe. Los valores de la tabla, puestos en los parámetros, dan exactamente su "
     "fila.</p>")},
    {332, QT_TRANSLATE_NOOP("HelpTopics", "Intervalos válidos de los parámetros"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Los estudios y la incertidumbre usan los intervalos de los controles del "
     "programa: fricciones, factores de presión de fluido y R de 0 a 1; densidad de 0 a "
     "30 000 kg/m³; profundidad de 0 a 30 000 m; cada cohesión de 0 a 200 MPa.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Un valor pedido fuera de su intervalo se rechaza con un mensaje que dice el "
     "parámetro y el valor; un valor sorteado fuera se recorta al extremo.</p>")},
    {333, QT_TRANSLATE_NOOP("HelpTopics", "Estudios e incertidumbre en faldoran-cli"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>La línea de órdenes hace lo mismo sin ventanas.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<ul><li><tt>--vary Friction2=0.4:0.8:5 [--vary PPF2=0:0.8:9] --study e.csv</tt>: "
     "N valores de DESDE a HASTA, con las unidades de <tt>--set</tt>.</li>"
     "<li><tt>--monte-carlo 1000 --spread Friction2=normal:0.05 --spread "
     "Depth=uniform:1km [--seed S] [--probability p.csv] [--picture red.png] "
     "[--json]</tt>: <tt>p.csv</tt> tiene <tt>azimuth,plunge,probability</tt>, una fila "
     "por orientación del octante en el orden del barrido; <tt>--json</tt> da "
     "<tt>gauge_mean</tt>, <tt>gauge_p05</tt>, <tt>gauge_p50</tt>, <tt>gauge_p95</tt> y, "
     "con <tt>--planes</tt>, la probabilidad y los cuantiles de ΔPf (MPa) de cada "
     "plano.</li>"
     "<li><tt>--threads N</tt> fija los hilos; el resultado no depende de ellos.</li></ul>")},
    {310, QT_TRANSLATE_NOOP("HelpTopics", "Diagrama de Mohr"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>El diagrama de Mohr (menú contextual de la red, <i>Diagrama de Mohr…</i>, o "
     "<b>Ctrl+M</b>) explica por qué se reactiva cada orientación: en el eje horizontal "
     "el esfuerzo normal efectivo <b>σn'</b> y en el vertical el esfuerzo de cizalla "
     "<b>τ</b>, ambos en <b>MPa</b> y a la misma escala. Convenios: <b>compresión "
     "positiva</b>; esfuerzos <b>efectivos</b>, es decir, el total menos la presión de "
     "fluido de los planos λ<sub>2</sub>·ρ·g·z.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Qué se dibuja</h3>"
     "<ul><li>Los tres <b>círculos de Mohr</b> del estado de esfuerzos en que rompe la roca "
     "intacta con los parámetros del último <b>Calcular</b>: centros (σi' + σj')/2 y "
     "radios (σi − σj)/2. Todo plano cae sobre el círculo mayor, sobre uno de los "
     "menores o entre ellos.</li>"
     "<li>La <b>envolvente de la roca intacta</b> (magenta): τ = C<sub>1</sub> + "
     "μ<sub>1</sub>·(σn − λ<sub>1</sub>·ρ·g·z). Como el eje resta la presión de los "
     "planos, en el diagrama es τ = C<sub>1</sub> + μ<sub>1</sub>·(σn' + "
     "(λ<sub>2</sub> − λ<sub>1</sub>)·ρ·g·z); el círculo mayor la toca: la roca "
     "rompe.</li>"
     "<li>La <b>recta de deslizamiento de los planos</b> (verde, a trazos): τ = "
     "C<sub>2</sub> + μ<sub>2</sub>·σn'. Las orientaciones por encima de ella se "
     "reactivan.</li>"
     "<li>Cada <b>orientación muestreada</b> por el último cálculo es un punto: las "
     "reactivadas en el gris de su margen, como en la red (negro el mayor margen), y las "
     "demás en azul claro.</li>"
     "<li>Los <b>planos medidos</b>, con los mismos símbolos que en la red (rojo relleno "
     "si se reactivan, azul hueco si no).</li></ul>"
     "<h3>Lectura exacta y enlace con la red</h3>"
     "<p>La línea de estado del diagrama muestra, para la orientación bajo el cursor, "
     "la dirección de buzamiento y el buzamiento (en los ejes de la red), σn', τ, el "
     "margen en MPa y en % de Dmax, Ts, Td y ΔPf, calculados a partir de la orientación "
     "y no del color de un píxel. Sus polos se marcan en la red con cruces naranjas. Al "
     "mover el cursor por la red, su orientación se señala en el diagrama con un anillo "
     "naranja; si se deja quieto sobre la red, una etiqueta muestra la misma lectura "
     "exacta (la barra de estado de la red conserva su lectura por nivel de gris). Un "
     "clic sobre un plano medido en el diagrama lo selecciona también en la red y en la "
     "tabla, y al revés.</p>"
     "<h3>Exportar</h3>"
     "<p><i>Exportar diagrama de Mohr…</i> (menú contextual de la red o del diagrama) "
     "guarda el diagrama con su leyenda y los parámetros como imagen PNG o gráfico SVG, "
     "según la extensión del nombre. La línea de órdenes lo hace con "
     "<tt>--mohr ARCHIVO.svg</tt> o <tt>--mohr ARCHIVO.png</tt>.</p>")},
    {360, QT_TRANSLATE_NOOP("HelpTopics", "Fallas estriadas e inversión de esfuerzos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p>Con fallas medidas y la estría de cada una, <tt>faldoran-cli --faults ARCHIVO --invert</tt> "
     "y <tt>faldoran.invert()</tt> en Python calculan los ejes de esfuerzo principales y el cociente "
     "R que mejor explican los deslizamientos.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Convenios</h3><p>Ejes norte-este-abajo: azimut desde el norte en sentido horario, "
     "inmersión hacia abajo. <b>Compresión positiva</b>, σ1 ≥ σ2 ≥ σ3; R = (σ2 − σ3)/(σ1 − σ3). El "
     "deslizamiento es el del <b>bloque de techo</b> respecto al de muro.</p><h3>Archivos de "
     "fallas</h3><p>Un plano por línea, como los archivos de planos medidos, y el deslizamiento en "
     "columnas con nombre: <tt>rake</tt> (o <tt>pitch</tt>, <tt>cabeceo</tt>) con signo de "
     "Aki-Richards, de −180 a 180 (+90 inversa pura, −90 normal pura, 0 sinistral, 180 dextral); un "
     "cabeceo por cuadrantes, <tt>30N</tt>, medido desde el extremo del rumbo que nombra la letra; o "
     "la estría, <tt>striae_trend</tt> y <tt>striae_plunge</tt> (dirección e inmersión de la "
     "estría). Los dos últimos necesitan el sentido, en la columna <tt>sense</tt> (<tt>sentido</tt>) "
     "o con <tt>--sense</tt>: N normal, I o R inversa, D dextral, S sinistral. Una estría a más de "
     "10° de su plano se rechaza; más cerca se proyecta sobre él. Cada línea rechazada se informa "
     "con su número y el motivo.</p><h3>Métodos y resultados</h3><p><tt>--method michael</tt> "
     "(mínimos cuadrados lineales de Michael, por omisión) o <tt>angelier</tt> (desajuste angular de "
     "Angelier). Se dan el azimut y la inmersión de σ1, σ2 y σ3, R, el desajuste medio y máximo "
     "entre estría y cizalla resuelta, y la confianza del 95 % por remuestreo de las fallas "
     "(<tt>--bootstrap N</tt>, 500 por omisión; <tt>--seed</tt>; el resultado no depende de "
     "<tt>--threads</tt>). <tt>--max-misfit</tt> deja fuera las fallas con más desajuste e invierte "
     "de nuevo; <tt>--inversion-table</tt> escribe por falla el desajuste, la tendencia al "
     "deslizamiento y si se usó. Hacen falta al menos cuatro planos distintos; planos de una sola zona no determinan el tensor y se rechazan con los dos métodos. La confianza del 95 % necesita al menos 40 remuestreos que lo determinen; con R a menos de 0,001 de 0 (o de 1), σ2 y σ3 (o σ1 y σ2) son iguales y su cono es de 90°.</p>")},
    {361, QT_TRANSLATE_NOOP("HelpTopics", "Ventana de inversión de esfuerzos"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p><i>Fallas con estrías…</i> (menú de la red, botón derecho) lee un archivo de "
     "fallas y abre la ventana <i>Inversión de esfuerzos</i>, que calcula los ejes de esfuerzo principales "
     "y R que mejor explican los deslizamientos medidos, los dibuja en una red y puede hacerlos el "
     "esfuerzo del análisis.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<h3>Datos de fallas</h3><p>Un plano por línea, en cualquiera de las notaciones de "
     "los planos medidos (dirección de buzamiento/buzamiento, rumbo por la regla de la mano derecha, "
     "cuadrantes, polo), con el deslizamiento en columnas: cabeceo de Aki-Richards con signo, de −180 "
     "a 180 (+90 inversa pura, −90 normal pura, 0 sinistral, 180 dextral); cabeceo por cuadrantes "
     "(<tt>30N</tt>), o dirección e inmersión de la estría. Un archivo cuya cabecera no dice las "
     "columnas se abre en el diálogo de importación. Si las líneas no dicen el <b>sentido</b> del "
     "movimiento, se pregunta uno para todas: N normal, I inversa, D dextral, S sinistral. El "
     "deslizamiento es siempre el del <b>bloque de techo</b> respecto al de muro. Ejes "
     "<b>norte-este-abajo</b>: azimut en grados desde el norte en sentido horario, inmersión hacia "
     "abajo. <b>Compresión positiva</b>: σ1 es el esfuerzo más compresivo. Una estría a más de 10° "
     "de su plano se rechaza; más cerca se proyecta sobre él. Cada línea rechazada se informa con su "
     "número y el motivo.</p>"
     "<h3>Métodos</h3><p><b>Michael</b> (1984): mínimos cuadrados lineales del tensor desviador, "
     "suponiendo la misma cizalla en todas las fallas. <b>Angelier</b> (1990): el tensor que hace "
     "mínima la suma de 1 − cos θ, con θ el ángulo entre la estría y la cizalla resuelta, buscado en "
     "una malla global y afinado. Con un <b>desajuste máximo</b>, las fallas que lo superan se dejan "
     "fuera y se invierte de nuevo. Hacen falta al menos cuatro planos distintos.</p>"
     "<h3>Resultados</h3><p>σ1, σ2 y σ3 con su azimut e inmersión, R = (σ2 − σ3)/(σ1 − σ3) "
     "(de 0 a 1), el desajuste medio y máximo y las fallas leídas, usadas y descartadas. El "
     "<b>remuestreo</b> (<i>bootstrap</i>) invierte de nuevo muchas muestras de las fallas tomadas "
     "con reemplazo (500 por omisión; con la misma semilla, el mismo resultado en cualquier equipo): "
     "da el cono del 95 % de cada eje (el ángulo dentro del que caen el 95 % de los ejes "
     "remuestreados) y el intervalo del 95 % de R. El cálculo se hace en segundo plano; "
     "<b>Cancelar</b> lo detiene.</p>"
     "<h3>Gráficos</h3><p>El histograma cuenta las fallas usadas por su desajuste, en clases de "
     "10°. La red es equiareal, del hemisferio inferior, con el norte arriba. <b>Diagrama de "
     "Angelier</b>: el círculo máximo de cada falla con una flecha en su estría hacia donde se "
     "mueve el bloque de techo visto desde arriba (hacia fuera en una falla normal, hacia el centro "
     "en una inversa). <b>Ejes P y T</b>: P (círculo hueco) y T (círculo lleno) de cada falla, a 45° "
     "de su polo. <b>Diedros rectos</b>: cada punto sombreado por el porcentaje de fallas cuyo diedro "
     "de compresión lo contiene, con su barra de colores; σ1 tiende a caer cerca del 100 % y σ3 del "
     "0 %. Siempre se dibujan σ1 (cuadrado rojo), σ2 (triángulo verde) y σ3 (círculo azul) sobre las "
     "nubes de los ejes remuestreados. <b>Exportar red…</b> y <b>Exportar histograma…</b> guardan "
     "PNG o SVG; <b>Exportar tabla CSV…</b> la tabla por falla, como <tt>--inversion-table</tt>.</p>"
     "<h3>Usar este esfuerzo</h3><p>Hace el resultado el esfuerzo del análisis, como "
     "<tt>--use-inversion</tt>: las <b>magnitudes</b> son las del estado de rotura de la roca intacta "
     "con los parámetros del diálogo (MPa, totales, compresión positiva); los <b>ejes y R</b> son los "
     "de la inversión, y el <b>régimen</b> el del eje más cercano a la vertical. La red se calcula de "
     "nuevo y la barra de estado dice el régimen y R tomados. La barra de R del diálogo no se mueve: "
     "mientras se usa la inversión, su R es la del análisis. <b>Quitar</b> vuelve al esfuerzo de los "
     "parámetros.</p>")},
    {362, QT_TRANSLATE_NOOP("HelpTopics", "Mapa de fallas"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p><i>Mapa de fallas…</i> (menú <i>Análisis</i> de la red), o abrir un archivo de "
     "fallas cartografiadas (<tt>FaultID</tt> y una posición) o de pozos (<tt>WellID</tt>), abre la "
     "ventana del potencial de deslizamiento (FSP) de las fallas junto a pozos de inyección.</p>"),
     QT_TRANSLATE_NOOP("HelpTopics", "<p><b>Fallas…</b> elige el archivo de fallas y <b>Pozos…</b> el de pozos "
     "(opcional; sin él la subida de presión es 0). <b>Calcular</b> trabaja en segundo plano. El "
     "esfuerzo es el <b>esfuerzo medido</b> de la sesión si hay uno; si no, los gradientes por omisión "
     "de FSP a 11000 ft (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft) con el azimut de SHmax de la "
     "ventana; MPa, totales, compresión positiva, σn' efectivo. La hidrología es la de Theis con el "
     "acuífero por omisión de FSP; el Monte Carlo toma 1000 muestras (Strike ±10°, Dip ±5°, Friction "
     "±0.05, uniformes). El mapa, en km este y norte, colorea las trazas por su FSP el 1 de enero del "
     "año del <b>deslizador</b>, con los pozos (área según su caudal), los contornos de la subida de "
     "presión, la flecha del norte y la escala; <b>Reproducir</b> recorre los años. Al pasar sobre una "
     "falla, la línea de estado da su ID, rumbo/buzamiento, ΔPp para deslizar, la subida de presión y "
     "el FSP. <b>Exportar figura…</b> escribe el mismo mapa en SVG, PDF o PNG con su pie. "
     "<tt>faldoran-cli --fault-map</tt> hace el mismo cálculo con todas sus opciones.</p>")},
};

// The topics' texts are marked for lupdate in context "HelpTopics" and shown
// in the program's language; a text not yet translated shows in Spanish.
QString Text(const char* text) { return QCoreApplication::translate("HelpTopics", text); }

QString Notice(int context) {
  return QCoreApplication::translate("HelpTopics", "<p>No hay ayuda para el contexto %1.</p>").arg(context);
}

QString Heading(const HelpTopic& t) {
  return QStringLiteral("<h2>") + Text(t.title) + QStringLiteral("</h2>");
}

}  // namespace

const std::vector<HelpTopic>& HelpTopics() { return kTopics; }

const HelpTopic* FindHelpTopic(int context) {
  const auto it = std::find_if(kTopics.begin(), kTopics.end(),
                               [context](const HelpTopic& t) { return t.context == context; });
  return it == kTopics.end() ? nullptr : &*it;
}

QString HelpTopicHtml(int context) {
  const HelpTopic* t = FindHelpTopic(context);
  if (!t) return Notice(context);
  return Heading(*t) + Text(t->summary) + (*t->body ? Text(t->body) : QString());
}

QString HelpPopupHtml(int context) {
  const HelpTopic* t = FindHelpTopic(context);
  if (!t) return Notice(context);
  return QStringLiteral("<b>") + Text(t->title) + QStringLiteral("</b>") + Text(t->summary);
}

}  // namespace faldoran
