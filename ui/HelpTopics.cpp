#include "HelpTopics.h"

#include <algorithm>

namespace faldoran {

namespace {

const std::vector<HelpTopic> kTopics = {
    {10, "Faldoran: reactivación de planos de debilidad",
     "<p>Faldoran indica qué orientaciones de planos preexistentes (fracturas, "
     "foliación, estratificación, fallas antiguas) se deslizan, es decir, se "
     "<b>reactivan</b>, con un esfuerzo diferencial menor que el que rompe la roca "
     "intacta por una fractura nueva, bajo un estado de esfuerzos conocido.</p>",
     "<h3>Cómo se usa</h3>"
     "<ol><li>Elija el régimen de fallamiento y el factor de forma R, la profundidad y la "
     "densidad media de las rocas (grupo <i>Parámetros generales</i>).</li>"
     "<li>Fije la fricción, el factor de presión de fluido en poro y la cohesión de la "
     "roca intacta y de las fracturas.</li>"
     "<li>Pulse <b>Calcular</b>. Mientras haya cambios sin calcular, la red muestra el "
     "aviso rojo <i>«¡Ojo! Han sido modificados los parámetros»</i> y los botones de "
     "archivo quedan desactivados: así, lo que se guarda corresponde siempre a la red "
     "que se ve.</li></ol>"
     "<h3>Cómo se lee la red</h3>"
     "<p>La ventana de la red muestra una <b>proyección equiareal (Schmidt) del hemisferio "
     "inferior</b> con los <b>polos</b> de los planos reactivados. La red está orientada "
     "según los ejes principales de esfuerzo: el centro es el eje vertical y las "
     "etiquetas verdes σ1, σ2 y σ3 señalan qué eje está en el centro, al este y al norte. "
     "Normal: σ1 en el centro, σ2 al norte, σ3 al este. Lateral: σ2 en el centro, σ3 al "
     "norte, σ1 al este. Inverso: σ3 en el centro, σ2 al norte, σ1 al este. Las "
     "direcciones de la red son, por tanto, relativas a los ejes de esfuerzo y no al "
     "norte geográfico. La retícula gris tiene círculos cada 10° de inmersión y radios "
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
     "(*.fdr) y guardan una copia de la red en formato BMP con los parámetros escritos "
     "en ella. Sólo están disponibles cuando la red corresponde a los parámetros "
     "vigentes.</p>"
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
     "barra.</li></ul>"},
    {30, "Régimen de fallamiento",
     "<p>Elige cuál de los esfuerzos principales es vertical (régimen de Anderson):</p>"
     "<ul><li><b>Normal</b>: σ1 vertical (fallas normales, extensión).</li>"
     "<li><b>Lateral</b>: σ2 vertical (fallas de desgarre o de rumbo).</li>"
     "<li><b>Inverso</b>: σ3 vertical (fallas inversas, compresión).</li></ul>"
     "<p>El esfuerzo vertical es siempre el peso de las rocas suprayacentes, "
     "σv = ρ·g·z; los otros dos esfuerzos principales son horizontales.</p>",
     "<p>El régimen también decide qué eje principal queda en el centro, al norte y al "
     "este de la red, como indican las etiquetas σ1, σ2 y σ3.</p>"},
    {40, "Factor de forma del elipsoide de esfuerzos",
     "<p>R = (σ2 − σ3) / (σ1 − σ3), entre 0,0 y 1,0 en pasos de 0,1. Sitúa σ2 entre σ3 "
     "y σ1. Arriba de la barra, R = 1,0 (σ2 = σ1); abajo, R = 0,0 (σ2 = σ3); en el "
     "centro, R = 0,5.</p>",
     "<p>Con R = 0 el elipsoide es alargado según σ1 (compresión axial); con R = 1 es "
     "achatado, con σ3 como eje de simetría (extensión axial). En el régimen lateral R "
     "fija además dónde está el esfuerzo vertical: σv = σ3 + R·(σ1 − σ3).</p>"},
    {50, "Profundidad",
     "<p>Profundidad del análisis, en kilómetros enteros de 0 a 30. Con la densidad "
     "fija el esfuerzo vertical σv = ρ·g·z (g = 9,8 m/s²) y, con los factores de "
     "presión de fluido, la presión de poro Pf = λ·σv.</p>",
     "<p>Puede escribir el valor o usar las flechas. Un valor fuera del intervalo se "
     "ajusta a 0 o 30 al salir del campo.</p>"},
    {60, "Densidad media de las rocas",
     "<p>Densidad media ρ de la columna de rocas sobre el punto de análisis, en kg/m³ "
     "(de 0 a 30000, en pasos de 100 con las flechas). Valores habituales: 2300–2600 "
     "para rocas sedimentarias, 2650–2750 para la corteza continental, 2900–3300 para "
     "rocas básicas y ultrabásicas.</p>",
     "<p>Junto con la profundidad determina el esfuerzo vertical σv = ρ·g·z.</p>"},
    {61, "Unidades de la densidad",
     "<p>La densidad se indica en kg/m³. Para pasar de g/cm³ multiplique por 1000: "
     "2,65 g/cm³ son 2650 kg/m³.</p>",
     ""},
    {70, "Coeficiente de fricción de la roca intacta",
     "<p>Coeficiente de fricción interna μ1 de la roca intacta (criterio de Coulomb), "
     "de 0,0 a 1,0 en pasos de 0,1. Con la cohesión C1 determina el esfuerzo "
     "diferencial con el que se forma una fractura nueva con la orientación óptima.</p>",
     "<p>Valores habituales entre 0,5 y 1,0. Con fricción y cohesión nulas la roca no "
     "resiste ningún esfuerzo diferencial y ningún plano se reactiva.</p>"},
    {80, "Factor de presión de fluido en poro de la roca intacta",
     "<p>λ1 = Pf/σv, la presión de fluido en los poros de la roca intacta como fracción "
     "del esfuerzo vertical, de 0,0 a 1,0. La presión de poro reduce el esfuerzo "
     "normal efectivo y, con él, la resistencia.</p>",
     "<p>0 corresponde a roca seca; unos 0,4 a presión hidrostática (densidad del agua "
     "frente a la de la roca); valores mayores a sobrepresión, hasta 1,0 "
     "(presión litostática).</p>"},
    {90, "Cohesión de la roca intacta",
     "<p>Cohesión C1 de la roca intacta, en MPa enteros de 0 a 200. Es la resistencia "
     "al corte de la roca sin esfuerzo normal efectivo.</p>",
     "<p>Valores habituales: de 5 a 50 MPa según la litología. Una cohesión mayor "
     "eleva el esfuerzo necesario para romper la roca y amplía el campo de planos "
     "reactivables.</p>"},
    {100, "Coeficiente de fricción en fracturas",
     "<p>Coeficiente de fricción μ2 de los planos preexistentes (fracturas, fallas, "
     "foliación), de 0,0 a 1,0 en pasos de 0,1.</p>",
     "<p>La ley de Byerlee da valores de 0,6 a 0,85 para la mayoría de las rocas; los "
     "rellenos arcillosos y las superficies con minerales laminares pueden bajar a "
     "0,2–0,4.</p>"},
    {110, "Factor de presión de fluido en poro de las fracturas",
     "<p>λ2 = Pf/σv en los planos preexistentes, de 0,0 a 1,0. Una presión de fluido "
     "alta en las fracturas reduce el esfuerzo normal efectivo sobre ellas y facilita "
     "su reactivación.</p>",
     "<p>0 corresponde a planos secos, unos 0,4 a presión hidrostática y 1,0 a presión "
     "litostática.</p>"},
    {120, "Cohesión de las fracturas",
     "<p>Cohesión C2 de los planos preexistentes, en MPa enteros de 0 a 200. Las "
     "fracturas abiertas y las fallas sin cementar tienen cohesión prácticamente "
     "nula; las venas o fracturas selladas pueden conservar cierta cohesión.</p>",
     "<p>Con 0 MPa el programa usa 0,0001 Pa, para que la cohesión nunca sea "
     "exactamente cero.</p>"},
    {130, "Salir",
     "<p>Cierra Faldoran. No pide confirmación ni guarda nada: guarde antes los "
     "parámetros o la red si los necesita.</p>",
     ""},
    {140, "Calcular",
     "<p>Calcula los planos de reactivación con los valores vigentes y redibuja la red. "
     "Sólo está disponible cuando algún parámetro ha cambiado desde el último "
     "cálculo.</p>",
     "<p>Para cada orientación muestreada se compara el esfuerzo diferencial que rompe "
     "la roca intacta con el que hace deslizar el plano; si el plano desliza antes, su "
     "polo se dibuja en la red.</p>"},
    {210, "Densidad de muestreo",
     "<p><b>Alta</b> sin marcar: las orientaciones se muestrean cada 1° (5244 "
     "orientaciones). Marcada: cada 0,2° (128912 orientaciones), una red más densa y "
     "un porcentaje más preciso, a cambio de un cálculo más lento.</p>",
     "<p>Al marcar o desmarcar la casilla la red se recalcula en el acto.</p>"},
    {300, "Planos medidos",
     "<p>Sobre la red se pueden dibujar planos medidos en el campo (fracturas, fallas, "
     "foliación) leídos de un archivo de texto. Cada plano se dibuja por su polo: un "
     "círculo <b>rojo relleno</b> si se reactiva y <b>azul hueco</b> si no. Los colores no "
     "son grises, así que nunca se confunden con el margen de la red. Pulse con el botón "
     "derecho sobre la red (o la tecla de menú) y elija <i>Planos medidos…</i>.</p>",
     "<h3>Estado de esfuerzos</h3>"
     "<p>Los planos se evalúan en el estado de esfuerzos en que rompe la roca intacta con "
     "los parámetros calculados: esfuerzo vertical total ρ·g·z, esfuerzo diferencial de "
     "rotura de la roca intacta, esfuerzos principales colocados según el régimen y R, y "
     "presión de fluido en los planos λ<sub>2</sub>·ρ·g·z. Se recalculan con cada "
     "<b>Calcular</b>. Convenios: <b>compresión positiva</b>, esfuerzos "
     "<b>efectivos</b> (total menos presión de fluido), en <b>MPa</b>; ángulos en grados.</p>"
     "<p><i>Orientación de SHmax…</i> fija el azimut del esfuerzo horizontal máximo "
     "(grados desde el norte, en sentido horario; 0 por omisión). Con él se sitúan los "
     "planos, medidos en ejes geográficos, respecto a los ejes de esfuerzo que muestra "
     "la red. La red en sí no cambia.</p>"
     "<h3>Valores de cada plano</h3>"
     "<ul><li><b>σn'</b> (MPa): esfuerzo normal efectivo sobre el plano, σn − Pp; aprieta "
     "el plano y se opone al deslizamiento.</li>"
     "<li><b>τ</b> (MPa): esfuerzo de cizalla sobre el plano; empuja a deslizar.</li>"
     "<li><b>Ts</b>, tendencia al deslizamiento: τ/σn'. El plano desliza sin cohesión "
     "cuando Ts alcanza la fricción μ. <b>Ts norm.</b> es Ts dividido por el mayor Ts "
     "posible en ese estado de esfuerzos (1: la orientación más favorable).</li>"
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
     "<p>Sin cabecera, las dos primeras columnas se leen como dirección de buzamiento y "
     "buzamiento, y un aviso lo dice. Cada línea rechazada (buzamiento fuera de rango, "
     "notación desconocida, valor que falta) se informa con su número y el motivo; las "
     "demás se leen. Un archivo con el buzamiento antes de la dirección necesita una "
     "cabecera (por ejemplo <tt>dip,dip_direction</tt>). <i>Quitar planos medidos</i> "
     "deja la red como sin planos.</p>"},
    {310, "Diagrama de Mohr",
     "<p>El diagrama de Mohr (menú contextual de la red, <i>Diagrama de Mohr…</i>, o "
     "<b>Ctrl+M</b>) explica por qué se reactiva cada orientación: en el eje horizontal "
     "el esfuerzo normal efectivo <b>σn'</b> y en el vertical el esfuerzo de cizalla "
     "<b>τ</b>, ambos en <b>MPa</b> y a la misma escala. Convenios: <b>compresión "
     "positiva</b>; esfuerzos <b>efectivos</b>, es decir, el total menos la presión de "
     "fluido de los planos λ<sub>2</sub>·ρ·g·z.</p>",
     "<h3>Qué se dibuja</h3>"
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
     "<tt>--mohr ARCHIVO.svg</tt> o <tt>--mohr ARCHIVO.png</tt>.</p>"},
};

QString Notice(int context) {
  return QStringLiteral("<p>No hay ayuda para el contexto %1.</p>").arg(context);
}

QString Heading(const HelpTopic& t) {
  return QStringLiteral("<h2>") + QString::fromUtf8(t.title) + QStringLiteral("</h2>");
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
  return Heading(*t) + QString::fromUtf8(t->summary) + QString::fromUtf8(t->body);
}

QString HelpPopupHtml(int context) {
  const HelpTopic* t = FindHelpTopic(context);
  if (!t) return Notice(context);
  return QStringLiteral("<b>") + QString::fromUtf8(t->title) + QStringLiteral("</b>") +
         QString::fromUtf8(t->summary);
}

}  // namespace faldoran
