<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>AboutFaldoran</name>
    <message>
        <source>Barrido de orientaciones de planos: rotura de la roca intacta frente a reactivación friccional de planos de debilidad.</source>
        <translation>A sweep of plane orientations: failure of intact rock against frictional re-activation of planes of weakness.</translation>
    </message>
    <message>
        <source>Licencia MIT. Véase el archivo LICENSE.</source>
        <translation>MIT licence. See the file LICENSE.</translation>
    </message>
    <message>
        <source>Bibliotecas:</source>
        <translation>Libraries:</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Error desconocido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FaultMapForm</name>
    <message>
        <source>esfuerzo medido de la sesión: σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa</source>
        <translation>the session&apos;s measured stress: σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa</translation>
    </message>
    <message>
        <source>gradientes por omisión de FSP a 11000 ft: Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft (Sv %1, SHmax %2, Shmin %3, Pp %4 MPa), SHmax a %5°</source>
        <translation>FSP&apos;s default gradients at 11000 ft: Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft (Sv %1, SHmax %2, Shmin %3, Pp %4 MPa), SHmax at %5°</translation>
    </message>
    <message>
        <source>1 de enero de %1</source>
        <translation>1 January %1</translation>
    </message>
    <message>
        <source>sin pozos</source>
        <translation>no wells</translation>
    </message>
    <message>
        <source>Potencial de deslizamiento (FSP) de las fallas, %1</source>
        <translation>Fault slip potential (FSP), %1</translation>
    </message>
    <message>
        <source>Esfuerzo: %1 (totales, compresión positiva; σn&apos; efectivo)</source>
        <translation>Stress: %1 (total, compression positive; σn&apos; effective)</translation>
    </message>
    <message>
        <source>Hidrología: sin pozos (subida de presión 0)</source>
        <translation>Hydrology: no wells (pressure rise 0)</translation>
    </message>
    <message>
        <source>Hidrología: Theis, %1 pozos, acuífero por omisión de FSP (h 100 ft, φ 0.10, k 200 mD)</source>
        <translation>Hydrology: Theis, %1 wells, FSP&apos;s default aquifer (h 100 ft, φ 0.10, k 200 mD)</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Monte Carlo: %1 muestras; Strike ±10°, Dip ±5°, Friction ±0.05 (uniformes)</source>
        <translation>Monte Carlo: %1 samples; Strike ±10°, Dip ±5°, Friction ±0.05 (uniform)</translation>
    </message>
    <message>
        <source>Contornos grises: subida de presión cada %1 MPa</source>
        <translation>Grey contours: pressure rise every %1 MPa</translation>
    </message>
    <message>
        <source>Falla %1: rumbo/buzamiento %2/%3, ΔPp para deslizar %4 MPa, subida de presión %5 MPa, FSP %6</source>
        <translation>Fault %1: strike/dip %2/%3, ΔPp to slip %4 MPa, pressure rise %5 MPa, FSP %6</translation>
    </message>
</context>
<context>
    <name>FigureCommands</name>
    <message>
        <source>Figura SVG (*.svg)|*.svg|Figura PDF (*.pdf)|*.pdf|Figura PNG (*.png)|*.png</source>
        <translation>SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure (*.png)|*.png</translation>
    </message>
</context>
<context>
    <name>Figures</name>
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
    <message>
        <source>Régimen: %1</source>
        <translation>Regime: %1</translation>
    </message>
    <message>
        <source>Proyección: %1, hemisferio %2</source>
        <translation>Projection: %1, %2 hemisphere</translation>
    </message>
    <message>
        <source>Sombreado: %1</source>
        <translation>Shading: %1</translation>
    </message>
    <message>
        <source>Paso de muestreo: %1°</source>
        <translation>Sampling step: %1°</translation>
    </message>
    <message>
        <source>Reactivadas: %1 de %2 (%3 %)</source>
        <translation>Re-activated: %1 of %2 (%3 %)</translation>
    </message>
    <message>
        <source>Dmax: %1 MPa</source>
        <translation>Dmax: %1 MPa</translation>
    </message>
    <message>
        <source>Contornos: %1</source>
        <translation>Contours: %1</translation>
    </message>
    <message>
        <source>Planos medidos: %1</source>
        <translation>Measured planes: %1</translation>
    </message>
    <message>
        <source>σn&apos; (MPa)</source>
        <translation>σn&apos; (MPa)</translation>
    </message>
    <message>
        <source>τ (MPa)</source>
        <translation>τ (MPa)</translation>
    </message>
    <message>
        <source>Círculos de Mohr</source>
        <translation>Mohr circles</translation>
    </message>
    <message>
        <source>Envolvente de la roca intacta</source>
        <translation>Intact rock envelope</translation>
    </message>
    <message>
        <source>Recta de deslizamiento de los planos</source>
        <translation>Slip line of the planes</translation>
    </message>
    <message>
        <source>Orientación reactivada (gris: margen)</source>
        <translation>Re-activated orientation (grey: margin)</translation>
    </message>
    <message>
        <source>Orientación no reactivada</source>
        <translation>Orientation not re-activated</translation>
    </message>
    <message>
        <source>Plano medido reactivado</source>
        <translation>Re-activated measured plane</translation>
    </message>
    <message>
        <source>Plano medido no reactivado</source>
        <translation>Measured plane not re-activated</translation>
    </message>
    <message>
        <source>Diagrama de Mohr</source>
        <translation>Mohr diagram</translation>
    </message>
    <message>
        <source>Pp planos = %1 MPa (λ2 = %2)</source>
        <translation>Pp planes = %1 MPa (λ2 = %2)</translation>
    </message>
    <message>
        <source>Pp roca = %1 MPa (λ1 = %2)</source>
        <translation>Pp rock = %1 MPa (λ1 = %2)</translation>
    </message>
    <message>
        <source>Roca: C1 = %1 MPa, μ1 = %2</source>
        <translation>Rock: C1 = %1 MPa, μ1 = %2</translation>
    </message>
    <message>
        <source>Planos: C2 = %1 MPa, μ2 = %2</source>
        <translation>Planes: C2 = %1 MPa, μ2 = %2</translation>
    </message>
    <message>
        <source>Esfuerzos efectivos, compresión positiva</source>
        <translation>Effective stresses, compression positive</translation>
    </message>
    <message>
        <source>Esfuerzos medidos (--stress)</source>
        <translation>Measured stresses (--stress)</translation>
    </message>
    <message>
        <source>Probabilidad de reactivación</source>
        <translation>Re-activation probability</translation>
    </message>
    <message>
        <source>%1 muestras, semilla %2</source>
        <translation>%1 samples, seed %2</translation>
    </message>
    <message>
        <source>Coeficiente de fricción (roca intacta): </source>
        <translation>Friction coefficient (intact rock): </translation>
    </message>
    <message>
        <source>Coeficiente de fricción (planos de anisotropía): </source>
        <translation>Friction coefficient (anisotropy planes): </translation>
    </message>
    <message>
        <source>Densidad (kg/m3): </source>
        <translation>Density (kg/m3): </translation>
    </message>
    <message>
        <source>Factor de presión en poros (roca intacta): </source>
        <translation>Pore pressure factor (intact rock): </translation>
    </message>
    <message>
        <source>Factor de presión en poros (planos de anisotropía): </source>
        <translation>Pore pressure factor (anisotropy planes): </translation>
    </message>
    <message>
        <source>Profundidad (metros): </source>
        <translation>Depth (metres): </translation>
    </message>
    <message>
        <source>Cohesión (roca intacta, MPa): </source>
        <translation>Cohesion (intact rock, MPa): </translation>
    </message>
    <message>
        <source>Cohesión (planos de anisotropía, MPa): </source>
        <translation>Cohesion (anisotropy planes, MPa): </translation>
    </message>
    <message>
        <source>Factor de forma del elipsoide: </source>
        <translation>Shape factor of the ellipsoid: </translation>
    </message>
    <message>
        <source>Esfuerzo medido (MPa, total):</source>
        <translation>Measured stress (MPa, total):</translation>
    </message>
    <message>
        <source>Marco: geográfico (norte arriba)</source>
        <translation>Frame: geographic (north up)</translation>
    </message>
    <message>
        <source>Marco: de esfuerzos (%1 arriba)</source>
        <translation>Frame: stress axes (%1 up)</translation>
    </message>
    <message>
        <source>SHmax: %1°</source>
        <translation>SHmax: %1°</translation>
    </message>
    <message>
        <source>Contornos: de %1 a %2 cada %3</source>
        <translation>Contours: %1 to %2 every %3</translation>
    </message>
    <message>
        <source>SHmax %1°</source>
        <translation>SHmax %1°</translation>
    </message>
    <message>
        <source>Rumbos (regla de la mano derecha), axiales</source>
        <translation>Right-hand-rule strikes, axial</translation>
    </message>
    <message>
        <source>Direcciones de buzamiento</source>
        <translation>Dip directions</translation>
    </message>
    <message>
        <source>N = %1 planos; pétalos de %2°; área proporcional al número</source>
        <translation>N = %1 planes; %2° petals; area proportional to the count</translation>
    </message>
    <message>
        <source>Dirección media: %1; R̄ = %2</source>
        <translation>Mean direction: %1; R̄ = %2</translation>
    </message>
    <message>
        <source>Desviación estándar circular: %1</source>
        <translation>Circular standard deviation: %1</translation>
    </message>
    <message>
        <source>no definida</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Diagrama de rosas</source>
        <translation>Rose diagram</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Conjunto %1</source>
        <translation>Set %1</translation>
    </message>
    <message>
        <source>%1: %2 planos, %3 reactivados</source>
        <translation>%1: %2 planes, %3 re-activated</translation>
    </message>
    <message>
        <source>Kamb exponencial (Vollmer 1995)</source>
        <translation>exponential Kamb (Vollmer 1995)</translation>
    </message>
    <message>
        <source>Kamb</source>
        <translation>Kamb</translation>
    </message>
    <message>
        <source>Densidad de polos: %1, ningún nivel (máximo %2 σ)</source>
        <translation>Pole density: %1, no level (highest %2 σ)</translation>
    </message>
    <message>
        <source>Densidad de polos: %1, niveles %2 σ</source>
        <translation>Pole density: %1, levels %2 σ</translation>
    </message>
    <message>
        <source>Densidad = cuenta/σ (uniforme: 3σ)</source>
        <translation>Density = count/σ (uniform: 3σ)</translation>
    </message>
    <message>
        <source>Densidad = máx(0, cuenta − %1)/σ, como mplstereonet</source>
        <translation>Density = max(0, count − %1)/σ, as mplstereonet</translation>
    </message>
    <message>
        <source>, α95 %1°</source>
        <translation>, α95 %1°</translation>
    </message>
    <message>
        <source>Polo medio: %1; polo del círculo π: %2</source>
        <translation>Mean pole: %1; π-circle pole: %2</translation>
    </message>
    <message>
        <source>Fallas con el diedro de compresión (%)</source>
        <translation>Faults with the compressional dihedron (%)</translation>
    </message>
    <message>
        <source>Desajuste (grados)</source>
        <translation>Misfit (degrees)</translation>
    </message>
    <message>
        <source>Fallas</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Inversión de esfuerzos</source>
        <translation>Stress inversion</translation>
    </message>
    <message>
        <source>Desajuste de las fallas</source>
        <translation>Misfit of the faults</translation>
    </message>
    <message>
        <source>Eje P (acortamiento)</source>
        <translation>P axis (shortening)</translation>
    </message>
    <message>
        <source>Eje T (alargamiento)</source>
        <translation>T axis (lengthening)</translation>
    </message>
    <message>
        <source>%1 (líneas): %2 líneas</source>
        <translation>%1 (lines): %2 lines</translation>
    </message>
    <message>
        <source>x (km, este)</source>
        <translation>x (km, east)</translation>
    </message>
    <message>
        <source>y (km, norte)</source>
        <translation>y (km, north)</translation>
    </message>
    <message>
        <source>Sombreado: ninguno</source>
        <translation>Shading: none</translation>
    </message>
    <message>
        <source>Red sin sombreado</source>
        <translation>Net without shading</translation>
    </message>
    <message>
        <source>pozo (área ∝ caudal)</source>
        <translation>well (area ∝ rate)</translation>
    </message>
    <message>
        <source>sin entradas dispersas de la mecánica</source>
        <translation>no spread inputs of the mechanics</translation>
    </message>
    <message>
        <source>entrada − semiancho</source>
        <translation>input − half-width</translation>
    </message>
    <message>
        <source>entrada + semiancho</source>
        <translation>input + half-width</translation>
    </message>
    <message>
        <source>determinista</source>
        <translation>deterministic</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Faldoran: reactivación de planos de debilidad</source>
        <translation>Faldoran: re-activation of planes of weakness</translation>
    </message>
    <message>
        <source>&lt;p&gt;Faldoran indica qué orientaciones de planos preexistentes (fracturas, foliación, estratificación, fallas antiguas) se deslizan, es decir, se &lt;b&gt;reactivan&lt;/b&gt;, con un esfuerzo diferencial menor que el que rompe la roca intacta por una fractura nueva, bajo un estado de esfuerzos conocido.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Faldoran tells which orientations of pre-existing planes (fractures, foliation, bedding, old faults) slip, that is, are &lt;b&gt;re-activated&lt;/b&gt;, at a lower differential stress than the one that breaks the intact rock along a new fracture, under a known state of stress.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Régimen de fallamiento</source>
        <translation>Faulting regime</translation>
    </message>
    <message>
        <source>&lt;p&gt;Elige cuál de los esfuerzos principales es vertical (régimen de Anderson):&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Normal&lt;/b&gt;: σ1 vertical (fallas normales, extensión).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lateral&lt;/b&gt;: σ2 vertical (fallas de desgarre o de rumbo).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Inverso&lt;/b&gt;: σ3 vertical (fallas inversas, compresión).&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;El esfuerzo vertical es siempre el peso de las rocas suprayacentes, σv = ρ·g·z; los otros dos esfuerzos principales son horizontales.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Chooses which principal stress is vertical (Anderson&apos;s regimes):&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Normal&lt;/b&gt;: σ1 vertical (normal faults, extension).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Strike-slip&lt;/b&gt;: σ2 vertical (strike-slip or wrench faults).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Reverse&lt;/b&gt;: σ3 vertical (reverse faults, compression).&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The vertical stress is always the weight of the overlying rocks, σv = ρ·g·z; the other two principal stresses are horizontal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;El régimen también decide qué eje principal queda en el centro, al norte y al este de la red, como indican las etiquetas σ1, σ2 y σ3.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The regime also decides which principal axis lies at the centre, to the north and to the east of the net, as the labels σ1, σ2 and σ3 show.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Factor de forma del elipsoide de esfuerzos</source>
        <translation>Shape factor of the stress ellipsoid</translation>
    </message>
    <message>
        <source>&lt;p&gt;R = (σ2 − σ3) / (σ1 − σ3), entre 0,0 y 1,0 en pasos de 0,1. Sitúa σ2 entre σ3 y σ1. Arriba de la barra, R = 1,0 (σ2 = σ1); abajo, R = 0,0 (σ2 = σ3); en el centro, R = 0,5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;R = (σ2 − σ3) / (σ1 − σ3), from 0.0 to 1.0 in steps of 0.1. It places σ2 between σ3 and σ1. At the top of the slider R = 1.0 (σ2 = σ1); at the bottom R = 0.0 (σ2 = σ3); in the middle R = 0.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con R = 0 el elipsoide es alargado según σ1 (compresión axial); con R = 1 es achatado, con σ3 como eje de simetría (extensión axial). En el régimen lateral R fija además dónde está el esfuerzo vertical: σv = σ3 + R·(σ1 − σ3).&lt;/p&gt;</source>
        <translation>&lt;p&gt;With R = 0 the ellipsoid is prolate along σ1 (axial compression); with R = 1 it is oblate, with σ3 as its axis of symmetry (axial extension). In the strike-slip regime R also sets the vertical stress: σv = σ3 + R·(σ1 − σ3).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Profundidad</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>&lt;p&gt;Profundidad del análisis, en kilómetros enteros de 0 a 30. Con la densidad fija el esfuerzo vertical σv = ρ·g·z (g = 9,8 m/s²) y, con los factores de presión de fluido, la presión de poro Pf = λ·σv.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Depth of the analysis, in whole kilometres from 0 to 30. With the density it sets the vertical stress σv = ρ·g·z (g = 9.8 m/s²) and, with the pore fluid pressure factors, the pore pressure Pf = λ·σv.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Puede escribir el valor o usar las flechas. Un valor fuera del intervalo se ajusta a 0 o 30 al salir del campo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Type the value or use the arrows. A value out of range becomes 0 or 30 when the field loses the focus.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Densidad media de las rocas</source>
        <translation>Mean rock density</translation>
    </message>
    <message>
        <source>&lt;p&gt;Densidad media ρ de la columna de rocas sobre el punto de análisis, en kg/m³ (de 0 a 30000, en pasos de 100 con las flechas). Valores habituales: 2300–2600 para rocas sedimentarias, 2650–2750 para la corteza continental, 2900–3300 para rocas básicas y ultrabásicas.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mean density ρ of the rock column above the point of analysis, in kg/m³ (from 0 to 30000, in steps of 100 with the arrows). Usual values: 2300–2600 for sedimentary rocks, 2650–2750 for the continental crust, 2900–3300 for mafic and ultramafic rocks.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Junto con la profundidad determina el esfuerzo vertical σv = ρ·g·z.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With the depth it sets the vertical stress σv = ρ·g·z.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unidades de la densidad</source>
        <translation>Units of the density</translation>
    </message>
    <message>
        <source>&lt;p&gt;La densidad se indica en kg/m³. Para pasar de g/cm³ multiplique por 1000: 2,65 g/cm³ son 2650 kg/m³.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The density is given in kg/m³. To convert from g/cm³ multiply by 1000: 2.65 g/cm³ is 2650 kg/m³.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Coeficiente de fricción de la roca intacta</source>
        <translation>Friction coefficient of the intact rock</translation>
    </message>
    <message>
        <source>&lt;p&gt;Coeficiente de fricción interna μ1 de la roca intacta (criterio de Coulomb), de 0,0 a 1,0 en pasos de 0,1. Con la cohesión C1 determina el esfuerzo diferencial con el que se forma una fractura nueva con la orientación óptima.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Coefficient of internal friction μ1 of the intact rock (Coulomb criterion), from 0.0 to 1.0 in steps of 0.1. With the cohesion C1 it sets the differential stress at which a new fracture forms with the optimal orientation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Valores habituales entre 0,5 y 1,0. Con fricción y cohesión nulas la roca no resiste ningún esfuerzo diferencial y ningún plano se reactiva.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usual values lie between 0.5 and 1.0. With no friction and no cohesion the rock withstands no differential stress and no plane is re-activated.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Factor de presión de fluido en poro de la roca intacta</source>
        <translation>Pore fluid pressure factor of the intact rock</translation>
    </message>
    <message>
        <source>&lt;p&gt;λ1 = Pf/σv, la presión de fluido en los poros de la roca intacta como fracción del esfuerzo vertical, de 0,0 a 1,0. La presión de poro reduce el esfuerzo normal efectivo y, con él, la resistencia.&lt;/p&gt;</source>
        <translation>&lt;p&gt;λ1 = Pf/σv, the fluid pressure in the pores of the intact rock as a fraction of the vertical stress, from 0.0 to 1.0. The pore pressure lowers the effective normal stress and with it the strength.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;0 corresponde a roca seca; unos 0,4 a presión hidrostática (densidad del agua frente a la de la roca); valores mayores a sobrepresión, hasta 1,0 (presión litostática).&lt;/p&gt;</source>
        <translation>&lt;p&gt;0 is dry rock; about 0.4 hydrostatic pressure (the density of water against that of the rock); larger values overpressure, up to 1.0 (lithostatic pressure).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cohesión de la roca intacta</source>
        <translation>Cohesion of the intact rock</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cohesión C1 de la roca intacta, en MPa enteros de 0 a 200. Es la resistencia al corte de la roca sin esfuerzo normal efectivo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cohesion C1 of the intact rock, in whole MPa from 0 to 200. It is the shear strength of the rock under no effective normal stress.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Valores habituales: de 5 a 50 MPa según la litología. Una cohesión mayor eleva el esfuerzo necesario para romper la roca y amplía el campo de planos reactivables.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Usual values: from 5 to 50 MPa depending on the lithology. A larger cohesion raises the stress needed to break the rock and widens the field of planes that can be re-activated.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Coeficiente de fricción en fracturas</source>
        <translation>Friction coefficient of the fractures</translation>
    </message>
    <message>
        <source>&lt;p&gt;Coeficiente de fricción μ2 de los planos preexistentes (fracturas, fallas, foliación), de 0,0 a 1,0 en pasos de 0,1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Friction coefficient μ2 of the pre-existing planes (fractures, faults, foliation), from 0.0 to 1.0 in steps of 0.1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;La ley de Byerlee da valores de 0,6 a 0,85 para la mayoría de las rocas; los rellenos arcillosos y las superficies con minerales laminares pueden bajar a 0,2–0,4.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Byerlee&apos;s law gives 0.6 to 0.85 for most rocks; clay fillings and surfaces with platy minerals can go down to 0.2–0.4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Factor de presión de fluido en poro de las fracturas</source>
        <translation>Pore fluid pressure factor of the fractures</translation>
    </message>
    <message>
        <source>&lt;p&gt;λ2 = Pf/σv en los planos preexistentes, de 0,0 a 1,0. Una presión de fluido alta en las fracturas reduce el esfuerzo normal efectivo sobre ellas y facilita su reactivación.&lt;/p&gt;</source>
        <translation>&lt;p&gt;λ2 = Pf/σv on the pre-existing planes, from 0.0 to 1.0. A high fluid pressure in the fractures lowers the effective normal stress on them and eases their re-activation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;0 corresponde a planos secos, unos 0,4 a presión hidrostática y 1,0 a presión litostática.&lt;/p&gt;</source>
        <translation>&lt;p&gt;0 is dry planes, about 0.4 hydrostatic pressure and 1.0 lithostatic pressure.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cohesión de las fracturas</source>
        <translation>Cohesion of the fractures</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cohesión C2 de los planos preexistentes, en MPa enteros de 0 a 200. Las fracturas abiertas y las fallas sin cementar tienen cohesión prácticamente nula; las venas o fracturas selladas pueden conservar cierta cohesión.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cohesion C2 of the pre-existing planes, in whole MPa from 0 to 200. Open fractures and uncemented faults have practically no cohesion; veins or sealed fractures may keep some.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con 0 MPa el programa usa 0,0001 Pa, para que la cohesión nunca sea exactamente cero.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With 0 MPa the program uses 0.0001 Pa, so that the cohesion is never exactly zero.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cierra Faldoran. No pide confirmación ni guarda nada: guarde antes los parámetros o la red si los necesita.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Closes Faldoran. It asks nothing and saves nothing: save the parameters or the net first if you need them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>&lt;p&gt;Calcula los planos de reactivación con los valores vigentes y redibuja la red. Sólo está disponible cuando algún parámetro ha cambiado desde el último cálculo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Computes the re-activated planes with the current values and redraws the net. It is available only when some parameter has changed since the last computation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Para cada orientación muestreada se compara el esfuerzo diferencial que rompe la roca intacta con el que hace deslizar el plano; si el plano desliza antes, su polo se dibuja en la red.&lt;/p&gt;</source>
        <translation>&lt;p&gt;For every sampled orientation the differential stress that breaks the intact rock is compared with the one that makes the plane slip; if the plane slips first, its pole is drawn on the net.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Densidad de muestreo</source>
        <translation>Sampling density</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Alta&lt;/b&gt; sin marcar: las orientaciones se muestrean cada 1° (5244 orientaciones). Marcada: cada 0,2° (128912 orientaciones), una red más densa y un porcentaje más preciso, a cambio de un cálculo más lento.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;High&lt;/b&gt; unchecked: the orientations are sampled every 1° (5244 orientations). Checked: every 0.2° (128912 orientations), a denser net and a more precise percentage, at the cost of a slower computation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Al marcar o desmarcar la casilla la red se recalcula en el acto.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Checking or unchecking the box recomputes the net at once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Planos medidos</source>
        <translation>Measured planes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Sobre la red se pueden dibujar planos medidos en el campo (fracturas, fallas, foliación) leídos de un archivo de texto. Cada plano se dibuja por su polo: un círculo &lt;b&gt;rojo relleno&lt;/b&gt; si se reactiva y &lt;b&gt;azul hueco&lt;/b&gt; si no. Los colores no son grises, así que nunca se confunden con el margen de la red. Pulse con el botón derecho sobre la red (o la tecla de menú) y elija &lt;i&gt;Planos medidos…&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Planes measured in the field (fractures, faults, foliation) read from a text file can be drawn over the net. Each plane is drawn by its pole: a &lt;b&gt;filled red&lt;/b&gt; circle if it is re-activated and a &lt;b&gt;hollow blue&lt;/b&gt; one if not. The colours are not greys, so they are never mistaken for the net&apos;s margin. Right-click the net (or press the menu key) and choose &lt;i&gt;Measured planes…&lt;/i&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Idioma, preferencias y archivos arrastrados</source>
        <translation>Language, preferences and dropped files</translation>
    </message>
    <message>
        <source>&lt;p&gt;Faldoran habla español o inglés. Pulse con el botón derecho sobre la red y elija &lt;i&gt;Idioma / Language&lt;/i&gt;: &lt;b&gt;Español&lt;/b&gt; o &lt;b&gt;English&lt;/b&gt;. Las ventanas abiertas y los diálogos de archivos cambian en el acto, y el programa recuerda la elección. &lt;tt&gt;faldoran --lang en&lt;/tt&gt; o &lt;tt&gt;--lang es&lt;/tt&gt; elige el idioma sólo para esa sesión; &lt;tt&gt;faldoran-cli --lang en&lt;/tt&gt; da en inglés su ayuda y sus mensajes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Faldoran speaks Spanish or English. Right-click the net and choose &lt;i&gt;Idioma / Language&lt;/i&gt;: &lt;b&gt;Español&lt;/b&gt; or &lt;b&gt;English&lt;/b&gt;. The open windows and the file dialogs change at once, and the program remembers the choice. &lt;tt&gt;faldoran --lang en&lt;/tt&gt; or &lt;tt&gt;--lang es&lt;/tt&gt; chooses the language for that session only; &lt;tt&gt;faldoran-cli --lang en&lt;/tt&gt; gives its help and its messages in English.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No hay ayuda para el contexto %1.&lt;/p&gt;</source>
        <translation>&lt;p&gt;There is no help for context %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Los archivos de parámetros y los mensajes de error que el programa escribe en inglés no cambian con el idioma.&lt;/p&gt;&lt;h3&gt;Preferencias&lt;/h3&gt;&lt;p&gt;El programa recuerda de una sesión a otra: el idioma, la última carpeta de cada diálogo de archivos (abrir y guardar parámetros, guardar la imagen, planos medidos y su tabla exportada), la orientación de SHmax y la posición de la ventana &lt;i&gt;Planos medidos&lt;/i&gt;. El diálogo de parámetros y la ventana de la red se abren siempre en su sitio. &lt;i&gt;Restablecer preferencias&lt;/i&gt;, en el mismo menú, pregunta antes y olvida todo lo recordado: la sesión sigue como está y la siguiente empieza con los valores por omisión. Las preferencias se guardan en &lt;tt&gt;~/.config/Faldoran/faldoran.conf&lt;/tt&gt;.&lt;/p&gt;&lt;h3&gt;Arrastrar y soltar&lt;/h3&gt;&lt;p&gt;Un archivo soltado sobre el diálogo de parámetros o sobre la red se abre como lo abrirían sus órdenes. Un archivo que termina en &lt;tt&gt;.fdr&lt;/tt&gt;, o cualquiera con la forma fija del archivo de parámetros (diez líneas de un valor cada una: nueve números y el código del régimen), se lee como &lt;b&gt;parámetros&lt;/b&gt;: se muestran y se calcula la red. Cualquier otro archivo se lee como &lt;b&gt;planos medidos&lt;/b&gt;. Si el archivo no se puede leer, un mensaje dice por qué y nada cambia.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The parameter files and the error messages the program writes in English do not change with the language.&lt;/p&gt;&lt;h3&gt;Preferences&lt;/h3&gt;&lt;p&gt;The program remembers from one session to the next: the language, the last folder of each file dialog (open and save parameters, save the picture, measured planes and their exported table), the SHmax azimuth and the place of the &lt;i&gt;Measured planes&lt;/i&gt; window. The parameter dialog and the net window always open at their own places. &lt;i&gt;Reset preferences&lt;/i&gt;, in the same menu, asks first and then forgets everything remembered: the session goes on as it is and the next one starts with the defaults. The preferences are kept in &lt;tt&gt;~/.config/Faldoran/faldoran.conf&lt;/tt&gt;.&lt;/p&gt;&lt;h3&gt;Drag and drop&lt;/h3&gt;&lt;p&gt;A file dropped on the parameter dialog or on the net opens as its commands would open it. A file whose name ends in &lt;tt&gt;.fdr&lt;/tt&gt;, or any file with the fixed form of the parameter file (ten lines of one value each: nine numbers and the regime code), is read as &lt;b&gt;parameters&lt;/b&gt;: they are shown and the net is computed. Any other file is read as &lt;b&gt;measured planes&lt;/b&gt;. If the file cannot be read, a message says why and nothing changes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Importar planos medidos</source>
        <translation>Importing measured planes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Este diálogo se abre cuando el archivo de planos no dice por sí mismo qué contiene cada columna: no tiene cabecera, o la cabecera no indica la notación. Muestra las primeras líneas del archivo como una tabla; la primera fila de la tabla dice qué contiene cada columna. Elija hasta que los planos se lean bien y pulse &lt;b&gt;Cargar&lt;/b&gt;; &lt;b&gt;Cancelar&lt;/b&gt; deja los planos que hubiera.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This dialog opens when the planes file does not tell by itself what each column holds: it has no header, or the header does not give the notation. It shows the first lines of the file as a table; the table&apos;s first row says what each column holds. Choose until the planes are read right and press &lt;b&gt;Load&lt;/b&gt;; &lt;b&gt;Cancel&lt;/b&gt; keeps whatever planes were there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Vista geográfica (norte arriba)</source>
        <translation>North-up (geographic) view</translation>
    </message>
    <message>
        <source>&lt;p&gt;Por omisión la red se dibuja en los ejes de esfuerzo: el eje principal vertical en el centro y, en régimen normal, σ2 = SHmax arriba y σ3 a la derecha; en los regímenes lateral e inverso, σ1 = SHmax a la derecha. Marcando &lt;i&gt;Vista geográfica (norte arriba)&lt;/i&gt; en el menú de la red, la red se dibuja con el norte arriba: los puntos de la red, las etiquetas de los esfuerzos y los planos medidos se giran para que SHmax apunte a su azimut (&lt;i&gt;Orientación de SHmax…&lt;/i&gt;); la cuadrícula queda fija y el norte se marca con una «N».&lt;/p&gt;</source>
        <translation>&lt;p&gt;By default the net is drawn in the stress axes: the vertical principal axis at the centre and, in the normal regime, σ2 = SHmax at the top and σ3 to the right; in the strike-slip and reverse regimes, σ1 = SHmax to the right. Checking &lt;i&gt;North-up (geographic) view&lt;/i&gt; in the net&apos;s menu draws the net with north up: the net&apos;s points, the stress labels and the measured planes are turned so that SHmax points to its azimuth (&lt;i&gt;SHmax azimuth…&lt;/i&gt;); the grid stays fixed and north is marked with an “N”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;El cálculo es el mismo: solo cambia el dibujo, y el porcentaje de área no cambia. Al desmarcar la opción la red vuelve a ser exactamente la de los ejes de esfuerzo. Un nuevo azimut de SHmax gira de nuevo la vista.&lt;/p&gt;&lt;p&gt;En esta vista la lectura del cursor es geográfica: &lt;i&gt;Azimut/Inclinación&lt;/i&gt; da la dirección de buzamiento (desde el norte, en sentido horario) y el buzamiento del plano cuyo polo está bajo el cursor, y &lt;i&gt;%Dmax&lt;/i&gt; el margen de ese punto de la red girada. Sobre un plano medido se muestran sus valores, como en la vista por omisión. La imagen guardada con &lt;b&gt;Guardar imagen&lt;/b&gt; es la red tal como se ve.&lt;/p&gt;&lt;p&gt;En el marco de esfuerzos con un azimut de SHmax distinto de 0, la barra de estado da la actitud en el marco de la red, y la sugerencia que aparece sobre la red la da geográfica, con la marca «(geográfico)».&lt;/p&gt;</source>
        <translation>&lt;p&gt;The computation is the same: only the drawing changes, and the area percentage does not change. Unchecking the option brings back exactly the net in the stress axes. A new SHmax azimuth turns the view again.&lt;/p&gt;&lt;p&gt;In this view the cursor&apos;s read-out is geographic: &lt;i&gt;Dip dir./Dip&lt;/i&gt; gives the dip direction (clockwise from north) and the dip of the plane whose pole is under the cursor, and &lt;i&gt;%Dmax&lt;/i&gt; the margin at that point of the turned net. Over a measured plane its values are shown, as in the default view. The picture saved with &lt;b&gt;Save picture&lt;/b&gt; is the net as seen.&lt;/p&gt;&lt;p&gt;In the stress frame with an SHmax azimuth other than 0, the status bar gives the attitude in the net&apos;s frame, and the tooltip over the net gives it geographic, marked “(geographic)”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sombreado, proyecciones y figuras</source>
        <translation>Shading, projections and figures</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Magnitudes&lt;/h3&gt;&lt;p&gt;Cada punto de la red es el polo de un plano; su valor se calcula para esa orientación en el estado de esfuerzos en que rompe la roca intacta con los parámetros calculados (compresión positiva, esfuerzos &lt;b&gt;efectivos&lt;/b&gt; σ − Pp con Pp = λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z, en &lt;b&gt;MPa&lt;/b&gt;). Las tendencias y ΔPf cubren todo el hemisferio, no sólo las orientaciones reactivadas.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Margen&lt;/b&gt; (MPa): el margen ΔD de la red, en grises relativos a Dmax (negro el mayor); sólo donde el plano se reactiva.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tendencia de deslizamiento&lt;/b&gt; Ts = τ/σn&apos; (sin unidad), de 0 a su mayor valor posible en ese estado de esfuerzos; en gris (sin dato) donde σn&apos; ≤ 0, vacía en la tabla de planos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tendencia de deslizamiento normalizada&lt;/b&gt;: Ts dividida por ese mayor valor (de 0 a 1).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Tendencia de dilatación&lt;/b&gt; Td = (σ1 − σn)/(σ1 − σ3) (de 0 a 1): 1 para el plano normal a σ3.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ΔPf&lt;/b&gt; (MPa): aumento de la presión de fluido que hace deslizar el plano, σn&apos; − (τ − C)/μ con la fricción y la cohesión de las fracturas; cero o negativo: ya desliza.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;En los modos de color la ventana muestra una escala de colores arriba a la derecha, y la barra de estado da, bajo el cursor, la dirección de buzamiento y el buzamiento del plano y el valor exacto de la magnitud calculado para esa orientación (no leído del color).&lt;/p&gt;&lt;h3&gt;Escalas de colores&lt;/h3&gt;&lt;p&gt;Las tendencias usan &lt;b&gt;viridis&lt;/b&gt;: de violeta oscuro a amarillo, de claridad creciente y uniforme, legible impresa en grises y por lectores con daltonismo. ΔPf usa una escala divergente &lt;b&gt;rojo–blanco–azul&lt;/b&gt; centrada en 0: rojo donde el plano ya desliza, blanco sobre la línea de deslizamiento, azul donde es estable; en grises se lee |ΔPf|, y la figura marca ΔPf = 0 con una línea.&lt;/p&gt;&lt;h3&gt;Proyecciones y hemisferios&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Igual área&lt;/b&gt; (Schmidt) conserva las áreas: la densidad de polos y el porcentaje de área reactivada se leen tal cual. &lt;b&gt;Igual ángulo&lt;/b&gt; (Wulff, estereográfica) conserva los ángulos y dibuja los círculos como círculos. El hemisferio &lt;b&gt;inferior&lt;/b&gt; muestra el extremo de cada línea que baja; el &lt;b&gt;superior&lt;/b&gt;, el que sube, visto desde arriba: cada polo aparece en el lado opuesto del centro.&lt;/p&gt;&lt;h3&gt;Figuras&lt;/h3&gt;&lt;p&gt;La figura lleva la red con su malla, el sombreado (una sola imagen a la resolución elegida), las líneas de contorno (0,2; 0,4; … para las tendencias y ΔPf = 0), los planos medidos, los ejes de esfuerzo rotulados, un anillo de azimut (N y marcas cada 10°), la escala de colores con su magnitud y unidad, y los parámetros como en la imagen anotada. En SVG y PDF todo salvo el sombreado es vectorial y el PDF lleva sus fuentes. Desde el programa la figura mide 160 mm de ancho a 300 ppp; desde &lt;tt&gt;faldoran-cli&lt;/tt&gt;: &lt;tt&gt;--figure ARCHIVO.svg|pdf|png --width MM --dpi N --shade slip --projection equal-angle --hemisphere upper&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quantities&lt;/h3&gt;&lt;p&gt;Each point of the net is the pole of a plane; its value is computed for that orientation in the state of stress at which the intact rock fails with the computed parameters (compression positive, &lt;b&gt;effective&lt;/b&gt; stresses σ − Pp with Pp = λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z, in &lt;b&gt;MPa&lt;/b&gt;). The tendencies and ΔPf cover the whole hemisphere, not only the re-activated orientations.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Margin&lt;/b&gt; (MPa): the net&apos;s margin ΔD, in greys relative to Dmax (black the largest); only where the plane is re-activated.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Slip tendency&lt;/b&gt; Ts = τ/σn&apos; (no unit), from 0 to its largest possible value in that state of stress; grey (no value) where σn&apos; ≤ 0, empty in the table of planes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Normalised slip tendency&lt;/b&gt;: Ts divided by that largest value (0 to 1).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Dilation tendency&lt;/b&gt; Td = (σ1 − σn)/(σ1 − σ3) (0 to 1): 1 for the plane normal to σ3.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ΔPf&lt;/b&gt; (MPa): the rise of fluid pressure that makes the plane slip, σn&apos; − (τ − C)/μ with the friction and cohesion of the fractures; zero or negative: it slips already.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;In the colour modes the window shows a colour scale at the top right, and the status bar gives, under the cursor, the plane&apos;s dip direction and dip and the exact value of the quantity computed for that orientation (not read from the colour).&lt;/p&gt;&lt;h3&gt;Colour scales&lt;/h3&gt;&lt;p&gt;The tendencies use &lt;b&gt;viridis&lt;/b&gt;: from dark violet to yellow, of rising and even lightness, readable when printed in greys and by colour-blind readers. ΔPf uses a diverging &lt;b&gt;red–white–blue&lt;/b&gt; scale centred on 0: red where the plane slips already, white on the slip line, blue where it is stable; in greys |ΔPf| is read, and the figure marks ΔPf = 0 with a line.&lt;/p&gt;&lt;h3&gt;Projections and hemispheres&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Equal area&lt;/b&gt; (Schmidt) keeps areas: the pole density and the percentage of re-activated area are read as they are. &lt;b&gt;Equal angle&lt;/b&gt; (Wulff, stereographic) keeps angles and draws circles as circles. The &lt;b&gt;lower&lt;/b&gt; hemisphere shows the downward end of each line; the &lt;b&gt;upper&lt;/b&gt; one, the upward end, seen from above: each pole appears on the opposite side of the centre.&lt;/p&gt;&lt;h3&gt;Figures&lt;/h3&gt;&lt;p&gt;The figure holds the net with its grid, the shading (one image at the chosen resolution), the contour lines (0.2, 0.4, … for the tendencies and ΔPf = 0), the measured planes, the labelled stress axes, an azimuth ring (N and ticks every 10°), the colour scale with its quantity and unit, and the parameters as on the annotated picture. In SVG and PDF everything but the shading is vector graphics and the PDF embeds its fonts. From the program the figure is 160 mm wide at 300 dpi; from &lt;tt&gt;faldoran-cli&lt;/tt&gt;: &lt;tt&gt;--figure FILE.svg|pdf|png --width MM --dpi N --shade slip --projection equal-angle --hemisphere upper&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cálculo inmediato</source>
        <translation>Immediate computation</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con &lt;b&gt;Cálculo inmediato&lt;/b&gt; marcado (menú del botón derecho sobre la red), cada cambio de un parámetro recalcula y redibuja la red en el acto, sin pulsar &lt;b&gt;Calcular&lt;/b&gt;: al arrastrar una barra, la red sigue a la mano. Funciona también con el muestreo &lt;i&gt;Alta&lt;/i&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With &lt;b&gt;Immediate computation&lt;/b&gt; checked (right-click menu on the net), every change of a parameter computes and redraws the net at once, without pressing &lt;b&gt;Compute&lt;/b&gt;: while a slider is dragged, the net follows the hand. It works with the &lt;i&gt;High&lt;/i&gt; sampling too.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Por omisión está desmarcado: entonces los cambios esperan a &lt;b&gt;Calcular&lt;/b&gt;, la red muestra el aviso rojo &lt;i&gt;«¡Ojo! Han sido modificados los parámetros»&lt;/i&gt; y los botones de archivo quedan desactivados hasta calcular, como siempre. Al marcarlo con cambios pendientes, se calculan en ese momento.&lt;/p&gt;&lt;p&gt;Varios cambios seguidos (una barra arrastrada sobre varias posiciones) se calculan una sola vez, con los valores finales. Si unos parámetros absurdos provocan un error de cálculo, se avisa una vez y la red queda con el aviso rojo hasta el siguiente cambio.&lt;/p&gt;&lt;p&gt;El resultado es exactamente el de &lt;b&gt;Calcular&lt;/b&gt;: el mismo recuento, el mismo D&lt;sub&gt;max&lt;/sub&gt; y los mismos grises, píxel a píxel. Para ello el programa guarda, para cada paso de muestreo y régimen, las orientaciones y sus posiciones en la red, y sólo rehace lo que depende de los parámetros.&lt;/p&gt;</source>
        <translation>&lt;p&gt;By default it is unchecked: then changes wait for &lt;b&gt;Compute&lt;/b&gt;, the net shows the red warning &lt;i&gt;“¡Ojo! Han sido modificados los parámetros”&lt;/i&gt; (parameters changed) and the file buttons stay disabled until computed, as always. Checking it with changes pending computes them at that moment.&lt;/p&gt;&lt;p&gt;Several changes in a row (a slider dragged over several positions) are computed once, with the final values. If absurd parameters cause a computation error, it is reported once and the net keeps the red warning until the next change.&lt;/p&gt;&lt;p&gt;The result is exactly that of &lt;b&gt;Compute&lt;/b&gt;: the same count, the same D&lt;sub&gt;max&lt;/sub&gt; and the same greys, pixel for pixel. For that the program keeps, for each sampling step and regime, the orientations and their positions on the net, and redoes only what depends on the parameters.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Incertidumbre</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>&lt;p&gt;Cada parámetro del análisis es incierto en el campo. &lt;i&gt;Incertidumbre…&lt;/i&gt; (menú de la red, botón derecho) sortea los parámetros alrededor de los valores que muestra la red, calcula la red para cada muestra y sombrea cada orientación con su &lt;b&gt;probabilidad de reactivación&lt;/b&gt;: la fracción de las muestras en que se reactiva, de 0 (morado oscuro) a 1 (amarillo), con su barra de colores.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Every parameter of the analysis is uncertain in the field. &lt;i&gt;Uncertainty…&lt;/i&gt; (the net&apos;s right-click menu) draws the parameters around the values the net shows, computes the net for each sample and shades each orientation by its &lt;b&gt;re-activation probability&lt;/b&gt;: the fraction of the samples in which it is re-activated, from 0 (dark purple) to 1 (yellow), with its colour bar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cómo se sortea&lt;/h3&gt;&lt;p&gt;Para cada parámetro elija &lt;b&gt;normal&lt;/b&gt; (con su desviación típica) o &lt;b&gt;uniforme&lt;/b&gt; (valor ± semiancho), en la unidad que se muestra: cohesiones en MPa, profundidad en m, densidad en kg/m³; fricciones, factores de presión de fluido y R sin unidad. Un valor sorteado fuera de su intervalo válido (véase «Intervalos válidos de los parámetros») &lt;b&gt;se recorta&lt;/b&gt; al extremo del intervalo, y el resultado dice cuántos se recortaron. Con dispersión 0 cada orientación tiene probabilidad 0 o 1, igual que la red calculada.&lt;/p&gt;&lt;p&gt;Cada muestra tiene su propio generador de números aleatorios, sembrado con la &lt;b&gt;semilla&lt;/b&gt; y el número de la muestra: la misma semilla da el mismo resultado, con cualquier número de núcleos. El cálculo va en segundo plano, con barra de progreso y botón &lt;b&gt;Cancelar&lt;/b&gt;; el programa sigue respondiendo.&lt;/p&gt;&lt;h3&gt;Resultados&lt;/h3&gt;&lt;p&gt;El &lt;b&gt;índice de reactivación&lt;/b&gt; (el % de la barra verde de la red) se resume con su media y sus cuantiles del 5, 50 y 95 %. Con planos medidos cargados se da cuántos tienen una probabilidad de reactivación de 0.5 o más. Los cuantiles interpolan linealmente entre los valores ordenados (definición 7 de Hyndman y Fan, la de R y NumPy). La red del programa no cambia.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;How the values are drawn&lt;/h3&gt;&lt;p&gt;For each parameter choose &lt;b&gt;normal&lt;/b&gt; (with its standard deviation) or &lt;b&gt;uniform&lt;/b&gt; (value ± half-width), in the unit shown: cohesions in MPa, depth in m, density in kg/m³; frictions, fluid pressure factors and R without unit. A value drawn outside its valid range (see “Valid ranges of the parameters”) &lt;b&gt;is clipped&lt;/b&gt; to the end of the range, and the result says how many were clipped. With a spread of 0 each orientation has a probability of 0 or 1, as on the computed net.&lt;/p&gt;&lt;p&gt;Each sample has its own random number generator, seeded with the &lt;b&gt;seed&lt;/b&gt; and the sample&apos;s number: the same seed gives the same result, with any number of cores. The computation runs in the background, with a progress bar and a &lt;b&gt;Cancel&lt;/b&gt; button; the program keeps responding.&lt;/p&gt;&lt;h3&gt;Results&lt;/h3&gt;&lt;p&gt;The &lt;b&gt;re-activation index&lt;/b&gt; (the % of the net&apos;s green bar) is summed up by its mean and its 5, 50 and 95 % quantiles. With measured planes loaded, it says how many have a re-activation probability of 0.5 or more. The quantiles interpolate linearly between the sorted values (definition 7 of Hyndman and Fan, that of R and NumPy). The program&apos;s net does not change.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Estudio de parámetros</source>
        <translation>Parameter study</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Estudio de parámetros…&lt;/i&gt; (menú de la red) varía uno o dos parámetros entre dos valores, ambos incluidos, y calcula la red para cada combinación, a partir de los valores que muestra la red.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Parameter study…&lt;/i&gt; (the net&apos;s menu) varies one or two parameters between two values, both included, and computes the net for each combination, starting from the values the net shows.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con un parámetro se dibuja el &lt;b&gt;índice de reactivación&lt;/b&gt; (%) frente al parámetro y, con planos medidos cargados, el número de &lt;b&gt;planos reactivados&lt;/b&gt; (eje derecho). Con dos parámetros se dibuja un &lt;b&gt;mapa&lt;/b&gt; sombreado por el índice, de 0 % (morado oscuro) a 100 % (amarillo), con su barra de colores. El valor actual se marca con una línea roja discontinua o una cruz roja.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Exportar CSV…&lt;/b&gt; guarda la tabla: los parámetros variados (unidades SI: Pa, m, kg/m³), &lt;tt&gt;sampled&lt;/tt&gt;, &lt;tt&gt;reactivated&lt;/tt&gt;, &lt;tt&gt;gauge&lt;/tt&gt; (%), &lt;tt&gt;dmax&lt;/tt&gt; (MPa) y, con planos, &lt;tt&gt;planes_reactivated&lt;/tt&gt; y &lt;tt&gt;planes_dpf_le_0&lt;/tt&gt; (planos con ΔPf ≤ 0 MPa). &lt;b&gt;Exportar PNG…&lt;/b&gt; y &lt;b&gt;Exportar SVG…&lt;/b&gt; guardan el dibujo. Cada archivo se escribe entero o no se escribe. Los valores de la tabla, puestos en los parámetros, dan exactamente su fila.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With one parameter it plots the &lt;b&gt;re-activation index&lt;/b&gt; (%) against the parameter and, with measured planes loaded, the number of &lt;b&gt;re-activated planes&lt;/b&gt; (right axis). With two parameters it draws a &lt;b&gt;map&lt;/b&gt; shaded by the index, from 0 % (dark purple) to 100 % (yellow), with its colour bar. The current value is marked with a dashed red line or a red cross.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Export CSV…&lt;/b&gt; saves the table: the varied parameters (SI units: Pa, m, kg/m³), &lt;tt&gt;sampled&lt;/tt&gt;, &lt;tt&gt;reactivated&lt;/tt&gt;, &lt;tt&gt;gauge&lt;/tt&gt; (%), &lt;tt&gt;dmax&lt;/tt&gt; (MPa) and, with planes, &lt;tt&gt;planes_reactivated&lt;/tt&gt; and &lt;tt&gt;planes_dpf_le_0&lt;/tt&gt; (planes with ΔPf ≤ 0 MPa). &lt;b&gt;Export PNG…&lt;/b&gt; and &lt;b&gt;Export SVG…&lt;/b&gt; save the plot. Each file is written whole or not at all. The table&apos;s values, put into the parameters, give exactly their row.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Intervalos válidos de los parámetros</source>
        <translation>Valid ranges of the parameters</translation>
    </message>
    <message>
        <source>&lt;p&gt;Los estudios y la incertidumbre usan los intervalos de los controles del programa: fricciones, factores de presión de fluido y R de 0 a 1; densidad de 0 a 30 000 kg/m³; profundidad de 0 a 30 000 m; cada cohesión de 0 a 200 MPa.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The studies and the uncertainty use the ranges of the program&apos;s controls: frictions, fluid pressure factors and R from 0 to 1; density from 0 to 30 000 kg/m³; depth from 0 to 30 000 m; each cohesion from 0 to 200 MPa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Un valor pedido fuera de su intervalo se rechaza con un mensaje que dice el parámetro y el valor; un valor sorteado fuera se recorta al extremo.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A value asked for outside its range is refused with a message that names the parameter and the value; a value drawn outside it is clipped to the nearer end.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Estudios e incertidumbre en faldoran-cli</source>
        <translation>Studies and uncertainty in faldoran-cli</translation>
    </message>
    <message>
        <source>&lt;p&gt;La línea de órdenes hace lo mismo sin ventanas.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The command line does the same without windows.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;tt&gt;--vary Friction2=0.4:0.8:5 [--vary PPF2=0:0.8:9] --study e.csv&lt;/tt&gt;: N valores de DESDE a HASTA, con las unidades de &lt;tt&gt;--set&lt;/tt&gt;.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--monte-carlo 1000 --spread Friction2=normal:0.05 --spread Depth=uniform:1km [--seed S] [--probability p.csv] [--picture red.png] [--json]&lt;/tt&gt;: &lt;tt&gt;p.csv&lt;/tt&gt; tiene &lt;tt&gt;azimuth,plunge,probability&lt;/tt&gt;, una fila por orientación del octante en el orden del barrido; &lt;tt&gt;--json&lt;/tt&gt; da &lt;tt&gt;gauge_mean&lt;/tt&gt;, &lt;tt&gt;gauge_p05&lt;/tt&gt;, &lt;tt&gt;gauge_p50&lt;/tt&gt;, &lt;tt&gt;gauge_p95&lt;/tt&gt; y, con &lt;tt&gt;--planes&lt;/tt&gt;, la probabilidad y los cuantiles de ΔPf (MPa) de cada plano.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--threads N&lt;/tt&gt; fija los hilos; el resultado no depende de ellos.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;tt&gt;--vary Friction2=0.4:0.8:5 [--vary PPF2=0:0.8:9] --study e.csv&lt;/tt&gt;: N values from FROM to TO, in the units of &lt;tt&gt;--set&lt;/tt&gt;.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--monte-carlo 1000 --spread Friction2=normal:0.05 --spread Depth=uniform:1km [--seed S] [--probability p.csv] [--picture net.png] [--json]&lt;/tt&gt;: &lt;tt&gt;p.csv&lt;/tt&gt; holds &lt;tt&gt;azimuth,plunge,probability&lt;/tt&gt;, one row per orientation of the octant in the sweep&apos;s order; &lt;tt&gt;--json&lt;/tt&gt; gives &lt;tt&gt;gauge_mean&lt;/tt&gt;, &lt;tt&gt;gauge_p05&lt;/tt&gt;, &lt;tt&gt;gauge_p50&lt;/tt&gt;, &lt;tt&gt;gauge_p95&lt;/tt&gt; and, with &lt;tt&gt;--planes&lt;/tt&gt;, the probability and the ΔPf quantiles (MPa) of each plane.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--threads N&lt;/tt&gt; sets the threads; the result does not depend on them.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Diagrama de Mohr</source>
        <translation>Mohr diagram</translation>
    </message>
    <message>
        <source>&lt;p&gt;El diagrama de Mohr (menú contextual de la red, &lt;i&gt;Diagrama de Mohr…&lt;/i&gt;, o &lt;b&gt;Ctrl+M&lt;/b&gt;) explica por qué se reactiva cada orientación: en el eje horizontal el esfuerzo normal efectivo &lt;b&gt;σn&apos;&lt;/b&gt; y en el vertical el esfuerzo de cizalla &lt;b&gt;τ&lt;/b&gt;, ambos en &lt;b&gt;MPa&lt;/b&gt; y a la misma escala. Convenios: &lt;b&gt;compresión positiva&lt;/b&gt;; esfuerzos &lt;b&gt;efectivos&lt;/b&gt;, es decir, el total menos la presión de fluido de los planos λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The Mohr diagram (the net&apos;s context menu, &lt;i&gt;Mohr diagram…&lt;/i&gt;, or &lt;b&gt;Ctrl+M&lt;/b&gt;) explains why each orientation is re-activated: the effective normal stress &lt;b&gt;σn&apos;&lt;/b&gt; on the horizontal axis and the shear stress &lt;b&gt;τ&lt;/b&gt; on the vertical one, both in &lt;b&gt;MPa&lt;/b&gt; and at the same scale. Conventions: &lt;b&gt;compression positive&lt;/b&gt;; &lt;b&gt;effective&lt;/b&gt; stresses, that is, the total minus the planes&apos; fluid pressure λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Qué se dibuja&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Los tres &lt;b&gt;círculos de Mohr&lt;/b&gt; del estado de esfuerzos en que rompe la roca intacta con los parámetros del último &lt;b&gt;Calcular&lt;/b&gt;: centros (σi&apos; + σj&apos;)/2 y radios (σi − σj)/2. Todo plano cae sobre el círculo mayor, sobre uno de los menores o entre ellos.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;envolvente de la roca intacta&lt;/b&gt; (magenta): τ = C&lt;sub&gt;1&lt;/sub&gt; + μ&lt;sub&gt;1&lt;/sub&gt;·(σn − λ&lt;sub&gt;1&lt;/sub&gt;·ρ·g·z). Como el eje resta la presión de los planos, en el diagrama es τ = C&lt;sub&gt;1&lt;/sub&gt; + μ&lt;sub&gt;1&lt;/sub&gt;·(σn&apos; + (λ&lt;sub&gt;2&lt;/sub&gt; − λ&lt;sub&gt;1&lt;/sub&gt;)·ρ·g·z); el círculo mayor la toca: la roca rompe.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;recta de deslizamiento de los planos&lt;/b&gt; (verde, a trazos): τ = C&lt;sub&gt;2&lt;/sub&gt; + μ&lt;sub&gt;2&lt;/sub&gt;·σn&apos;. Las orientaciones por encima de ella se reactivan.&lt;/li&gt;&lt;li&gt;Cada &lt;b&gt;orientación muestreada&lt;/b&gt; por el último cálculo es un punto: las reactivadas en el gris de su margen, como en la red (negro el mayor margen), y las demás en azul claro.&lt;/li&gt;&lt;li&gt;Los &lt;b&gt;planos medidos&lt;/b&gt;, con los mismos símbolos que en la red (rojo relleno si se reactivan, azul hueco si no).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Lectura exacta y enlace con la red&lt;/h3&gt;&lt;p&gt;La línea de estado del diagrama muestra, para la orientación bajo el cursor, la dirección de buzamiento y el buzamiento (en los ejes de la red), σn&apos;, τ, el margen en MPa y en % de Dmax, Ts, Td y ΔPf, calculados a partir de la orientación y no del color de un píxel. Sus polos se marcan en la red con cruces naranjas. Al mover el cursor por la red, su orientación se señala en el diagrama con un anillo naranja; si se deja quieto sobre la red, una etiqueta muestra la misma lectura exacta (la barra de estado de la red conserva su lectura por nivel de gris). Un clic sobre un plano medido en el diagrama lo selecciona también en la red y en la tabla, y al revés.&lt;/p&gt;&lt;h3&gt;Exportar&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Exportar diagrama de Mohr…&lt;/i&gt; (menú contextual de la red o del diagrama) guarda el diagrama con su leyenda y los parámetros como imagen PNG o gráfico SVG, según la extensión del nombre. La línea de órdenes lo hace con &lt;tt&gt;--mohr ARCHIVO.svg&lt;/tt&gt; o &lt;tt&gt;--mohr ARCHIVO.png&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;What is drawn&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;The three &lt;b&gt;Mohr circles&lt;/b&gt; of the state of stress at which the intact rock fails with the parameters of the last &lt;b&gt;Compute&lt;/b&gt;: centres (σi&apos; + σj&apos;)/2 and radii (σi − σj)/2. Every plane falls on the large circle, on one of the small ones or between them.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;intact rock&apos;s envelope&lt;/b&gt; (magenta): τ = C&lt;sub&gt;1&lt;/sub&gt; + μ&lt;sub&gt;1&lt;/sub&gt;·(σn − λ&lt;sub&gt;1&lt;/sub&gt;·ρ·g·z). As the axis subtracts the planes&apos; pressure, on the diagram it is τ = C&lt;sub&gt;1&lt;/sub&gt; + μ&lt;sub&gt;1&lt;/sub&gt;·(σn&apos; + (λ&lt;sub&gt;2&lt;/sub&gt; − λ&lt;sub&gt;1&lt;/sub&gt;)·ρ·g·z); the large circle touches it: the rock fails.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;planes&apos; slip line&lt;/b&gt; (green, dashed): τ = C&lt;sub&gt;2&lt;/sub&gt; + μ&lt;sub&gt;2&lt;/sub&gt;·σn&apos;. The orientations above it are re-activated.&lt;/li&gt;&lt;li&gt;Each &lt;b&gt;orientation sampled&lt;/b&gt; by the last computation is a point: the re-activated ones in the grey of their margin, as on the net (black the largest margin), and the others in light blue.&lt;/li&gt;&lt;li&gt;The &lt;b&gt;measured planes&lt;/b&gt;, with the same symbols as on the net (filled red if re-activated, hollow blue if not).&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Exact read-out and link with the net&lt;/h3&gt;&lt;p&gt;The diagram&apos;s status line shows, for the orientation under the cursor, the dip direction and dip (in the net&apos;s axes), σn&apos;, τ, the margin in MPa and in % of Dmax, Ts, Td and ΔPf, computed from the orientation and not from a pixel&apos;s colour. Its poles are marked on the net with orange crosses. Moving the cursor over the net marks its orientation on the diagram with an orange ring; resting it on the net shows the same exact read-out in a tooltip (the net&apos;s status bar keeps its read-out by grey level). A click on a measured plane in the diagram selects it on the net and in the table too, and the other way round.&lt;/p&gt;&lt;h3&gt;Export&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Export Mohr diagram…&lt;/i&gt; (the context menu of the net or of the diagram) saves the diagram with its legend and the parameters as a PNG image or an SVG graphic, by the file name&apos;s extension. The command line does it with &lt;tt&gt;--mohr FILE.svg&lt;/tt&gt; or &lt;tt&gt;--mohr FILE.png&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Fallas estriadas e inversión de esfuerzos</source>
        <translation>Striated faults and stress inversion</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con fallas medidas y la estría de cada una, &lt;tt&gt;faldoran-cli --faults ARCHIVO --invert&lt;/tt&gt; y &lt;tt&gt;faldoran.invert()&lt;/tt&gt; en Python calculan los ejes de esfuerzo principales y el cociente R que mejor explican los deslizamientos.&lt;/p&gt;</source>
        <translation>&lt;p&gt;With measured faults and the striation of each, &lt;tt&gt;faldoran-cli --faults FILE --invert&lt;/tt&gt; and &lt;tt&gt;faldoran.invert()&lt;/tt&gt; in Python compute the principal stress axes and the ratio R that best explain the slips.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Convenios&lt;/h3&gt;&lt;p&gt;Ejes norte-este-abajo: azimut desde el norte en sentido horario, inmersión hacia abajo. &lt;b&gt;Compresión positiva&lt;/b&gt;, σ1 ≥ σ2 ≥ σ3; R = (σ2 − σ3)/(σ1 − σ3). El deslizamiento es el del &lt;b&gt;bloque de techo&lt;/b&gt; respecto al de muro.&lt;/p&gt;&lt;h3&gt;Archivos de fallas&lt;/h3&gt;&lt;p&gt;Un plano por línea, como los archivos de planos medidos, y el deslizamiento en columnas con nombre: &lt;tt&gt;rake&lt;/tt&gt; (o &lt;tt&gt;pitch&lt;/tt&gt;, &lt;tt&gt;cabeceo&lt;/tt&gt;) con signo de Aki-Richards, de −180 a 180 (+90 inversa pura, −90 normal pura, 0 sinistral, 180 dextral); un cabeceo por cuadrantes, &lt;tt&gt;30N&lt;/tt&gt;, medido desde el extremo del rumbo que nombra la letra; o la estría, &lt;tt&gt;striae_trend&lt;/tt&gt; y &lt;tt&gt;striae_plunge&lt;/tt&gt; (dirección e inmersión de la estría). Los dos últimos necesitan el sentido, en la columna &lt;tt&gt;sense&lt;/tt&gt; (&lt;tt&gt;sentido&lt;/tt&gt;) o con &lt;tt&gt;--sense&lt;/tt&gt;: N normal, I o R inversa, D dextral, S sinistral. Una estría a más de 10° de su plano se rechaza; más cerca se proyecta sobre él. Cada línea rechazada se informa con su número y el motivo.&lt;/p&gt;&lt;h3&gt;Métodos y resultados&lt;/h3&gt;&lt;p&gt;&lt;tt&gt;--method michael&lt;/tt&gt; (mínimos cuadrados lineales de Michael, por omisión) o &lt;tt&gt;angelier&lt;/tt&gt; (desajuste angular de Angelier). Se dan el azimut y la inmersión de σ1, σ2 y σ3, R, el desajuste medio y máximo entre estría y cizalla resuelta, y la confianza del 95 % por remuestreo de las fallas (&lt;tt&gt;--bootstrap N&lt;/tt&gt;, 500 por omisión; &lt;tt&gt;--seed&lt;/tt&gt;; el resultado no depende de &lt;tt&gt;--threads&lt;/tt&gt;). &lt;tt&gt;--max-misfit&lt;/tt&gt; deja fuera las fallas con más desajuste e invierte de nuevo; &lt;tt&gt;--inversion-table&lt;/tt&gt; escribe por falla el desajuste, la tendencia al deslizamiento y si se usó. Hacen falta al menos cuatro planos distintos; planos de una sola zona no determinan el tensor y se rechazan con los dos métodos. La confianza del 95 % necesita al menos 40 remuestreos que lo determinen; con R a menos de 0,001 de 0 (o de 1), σ2 y σ3 (o σ1 y σ2) son iguales y su cono es de 90°.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Conventions&lt;/h3&gt;&lt;p&gt;North-east-down axes: trend clockwise from north, plunge downward. &lt;b&gt;Compression positive&lt;/b&gt;, σ1 ≥ σ2 ≥ σ3; R = (σ2 − σ3)/(σ1 − σ3). The slip is the &lt;b&gt;hanging wall&lt;/b&gt;&apos;s relative to the footwall.&lt;/p&gt;&lt;h3&gt;Faults files&lt;/h3&gt;&lt;p&gt;One plane a line, like the files of measured planes, and the slip in named columns: &lt;tt&gt;rake&lt;/tt&gt; (or &lt;tt&gt;pitch&lt;/tt&gt;, &lt;tt&gt;cabeceo&lt;/tt&gt;) signed after Aki-Richards, from −180 to 180 (+90 pure reverse, −90 pure normal, 0 sinistral, 180 dextral); a quadrant rake, &lt;tt&gt;30N&lt;/tt&gt;, measured from the end of the strike its letter names; or the striation, &lt;tt&gt;striae_trend&lt;/tt&gt; and &lt;tt&gt;striae_plunge&lt;/tt&gt; (the striation&apos;s trend and plunge). The last two need the sense, in the column &lt;tt&gt;sense&lt;/tt&gt; (&lt;tt&gt;sentido&lt;/tt&gt;) or with &lt;tt&gt;--sense&lt;/tt&gt;: N normal, I or R reverse, D dextral, S sinistral. A striation more than 10° off its plane is rejected; a nearer one is projected onto it. Each rejected line is reported with its number and the reason.&lt;/p&gt;&lt;h3&gt;Methods and results&lt;/h3&gt;&lt;p&gt;&lt;tt&gt;--method michael&lt;/tt&gt; (Michael&apos;s linear least squares, the default) or &lt;tt&gt;angelier&lt;/tt&gt; (Angelier&apos;s angular misfit). The results are the trend and plunge of σ1, σ2 and σ3, R, the mean and largest misfit between striation and resolved shear, and the 95 % confidence by resampling the faults (&lt;tt&gt;--bootstrap N&lt;/tt&gt;, 500 by default; &lt;tt&gt;--seed&lt;/tt&gt;; the result does not depend on &lt;tt&gt;--threads&lt;/tt&gt;). &lt;tt&gt;--max-misfit&lt;/tt&gt; leaves out the faults of a larger misfit and inverts again; &lt;tt&gt;--inversion-table&lt;/tt&gt; writes per fault the misfit, the slip tendency and whether it was used. At least four different planes are needed; planes of a single zone do not determine the tensor and are refused by both methods. The 95 % confidence needs at least 40 resamples that determine it; with R within 0.001 of 0 (or of 1), σ2 and σ3 (or σ1 and σ2) are equal and their cone is 90°.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Conjuntos de planos, círculos máximos y densidad de polos</source>
        <translation>Plane sets, great circles and pole density</translation>
    </message>
    <message>
        <source>&lt;p&gt;Varios archivos de planos, o un archivo partido por una de sus columnas, se muestran en la red como &lt;b&gt;conjuntos&lt;/b&gt;, cada uno con su símbolo y su color, y una &lt;b&gt;leyenda&lt;/b&gt; arriba a la izquierda. Cada plano puede dibujarse como su polo, su &lt;b&gt;círculo máximo&lt;/b&gt; o ambos, y los polos de cada conjunto pueden resumirse con &lt;b&gt;contornos de densidad&lt;/b&gt; (Kamb o Kamb exponencial).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Several planes files, or one file split by one of its columns, are shown on the net as &lt;b&gt;sets&lt;/b&gt;, each with its symbol and colour, and a &lt;b&gt;legend&lt;/b&gt; at the top left. Each plane can be drawn as its pole, its &lt;b&gt;great circle&lt;/b&gt; or both, and the poles of each set can be summarised by &lt;b&gt;density contours&lt;/b&gt; (Kamb or exponential Kamb).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Conjuntos&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Planos medidos…&lt;/i&gt; sustituye los planos cargados por los de un archivo; &lt;i&gt;Añadir planos medidos…&lt;/i&gt; añade el archivo como un conjunto más. En el diálogo &lt;i&gt;Importar planos medidos&lt;/i&gt;, &lt;i&gt;Agrupar por&lt;/i&gt; elige una columna adicional del archivo (sitio, estructura…) cuyos valores lo parten en un conjunto por valor, en el orden en que aparecen; por omisión, &lt;i&gt;Ninguna&lt;/i&gt;. Cada conjunto se nombra por su archivo o por su valor. Un solo archivo sin agrupar se dibuja como siempre: círculos rojos rellenos (reactivados) y azules huecos, sin leyenda.&lt;/p&gt;&lt;p&gt;Todos los conjuntos se evalúan en el mismo estado de esfuerzos de la red (compresión positiva, esfuerzos &lt;b&gt;efectivos&lt;/b&gt;, en &lt;b&gt;MPa&lt;/b&gt;). La tabla de planos medidos los muestra todos, en el orden de los conjuntos, con la columna &lt;b&gt;Conjunto&lt;/b&gt; delante de las columnas adicionales de los archivos; el diagrama de Mohr, la rosa y los estudios toman también todos los planos.&lt;/p&gt;&lt;h3&gt;Leyenda y su editor&lt;/h3&gt;&lt;p&gt;La leyenda da, para cada conjunto, su símbolo y «nombre: N planos, R reactivados»; los planos reactivados se dibujan con el símbolo relleno y los demás huecos. Las figuras exportadas llevan la misma leyenda. Un doble clic sobre la leyenda, o &lt;i&gt;Conjuntos de planos…&lt;/i&gt; en el menú, abre el editor: para cada conjunto, la forma del símbolo (círculo, cuadrado, triángulo, rombo), su color, su tamaño relativo al de omisión, cómo se dibujan sus planos (polos, círculos máximos o ambos) y &lt;b&gt;Quitar&lt;/b&gt;, que lo quita al aceptar.&lt;/p&gt;&lt;h3&gt;Círculos máximos&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Dibujar planos como&lt;/i&gt; elige para todos los conjuntos &lt;i&gt;Polos&lt;/i&gt;, &lt;i&gt;Círculos máximos&lt;/i&gt; o &lt;i&gt;Ambos&lt;/i&gt; (el editor lo elige para un conjunto). El círculo máximo de un plano es su traza en el hemisferio dibujado; en la proyección y el hemisferio de la red, y girado con ella en la vista geográfica. Los planos reactivados se trazan con 2 píxeles de grosor, los demás con 1.&lt;/p&gt;&lt;h3&gt;Densidad de polos&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Densidad de polos&lt;/i&gt; dibuja contornos de la densidad de los polos de cada conjunto: &lt;i&gt;Ninguna&lt;/i&gt; (por omisión), &lt;i&gt;Kamb&lt;/i&gt; o &lt;i&gt;Kamb exponencial&lt;/i&gt;; &lt;i&gt;Rellena&lt;/i&gt; colorea además las bandas entre niveles. Los polos se cuentan como &lt;b&gt;ejes&lt;/b&gt; (un polo y su opuesto son la misma orientación) y se dibujan en el &lt;b&gt;hemisferio inferior&lt;/b&gt; salvo que la red muestre el superior.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kamb&lt;/b&gt; (1959): en cada punto se cuentan los polos dentro de un &lt;b&gt;cono de conteo&lt;/b&gt; cuya área es A = s²/(N + s²) del hemisferio, con N polos y s = 3; así una distribución uniforme da una cuenta esperada E = N·A con desviación típica σ tal que E = 3σ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Kamb exponencial&lt;/b&gt; (Vollmer, 1995): cada polo pesa exp(k(|cos θ| − 1)) según su ángulo θ al punto, con k = 2(1 + N/s²); da contornos más suaves que el cono, con la misma escala.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La densidad se da en &lt;b&gt;múltiplos de σ&lt;/b&gt; de una distribución uniforme: los contornos se trazan cada 2σ (2σ, 4σ, 6σ…), el nivel más alto con trazo más grueso. Con pocos polos (menos de unos 10) los contornos dicen poco. Desde &lt;tt&gt;faldoran-cli&lt;/tt&gt;: &lt;tt&gt;--draw circles --density kamb|exp-kamb --density-levels 2,4,6 --density-fill --group-by COLUMNA&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Convención&lt;/b&gt;: la densidad es la cuenta del cono (o la suma de los pesos) dividida por σ, de modo que una distribución uniforme da 3σ en todas partes. mplstereonet resta media cuenta y recorta en cero, máx(0, cuenta − 0,5)/σ: 0,5/σ menos en cada punto. Para igualar una figura hecha con mplstereonet, marque &lt;i&gt;Como mplstereonet (media cuenta menos)&lt;/i&gt; en el mismo submenú (en &lt;tt&gt;faldoran-cli&lt;/tt&gt;, &lt;tt&gt;--density-convention mplstereonet&lt;/tt&gt;); el pie de la figura exportada dice la convención.&lt;/p&gt;&lt;p&gt;La elección de &lt;i&gt;Dibujar planos como&lt;/i&gt; y de &lt;i&gt;Densidad de polos&lt;/i&gt; se recuerda en la siguiente sesión; &lt;i&gt;Restablecer preferencias&lt;/i&gt; la olvida: la siguiente sesión empieza con polos sin densidad.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Sets&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Measured planes…&lt;/i&gt; replaces the planes loaded by those of a file; &lt;i&gt;Add measured planes…&lt;/i&gt; adds the file as one more set. In the dialog &lt;i&gt;Import measured planes&lt;/i&gt;, &lt;i&gt;Group by&lt;/i&gt; chooses an extra column of the file (site, structure…) whose values split it into one set per value, in the order they appear; by default, &lt;i&gt;None&lt;/i&gt;. Each set is named by its file or by its value. A single file not grouped is drawn as always: filled red circles (re-activated) and hollow blue ones, without a legend.&lt;/p&gt;&lt;p&gt;Every set is evaluated in the same state of stress as the net (compression positive, &lt;b&gt;effective&lt;/b&gt; stresses, in &lt;b&gt;MPa&lt;/b&gt;). The table of measured planes shows them all, in the sets&apos; order, with the column &lt;b&gt;Set&lt;/b&gt; before the files&apos; extra columns; the Mohr diagram, the rose and the studies also take every plane.&lt;/p&gt;&lt;h3&gt;Legend and its editor&lt;/h3&gt;&lt;p&gt;The legend gives, for each set, its symbol and “name: N planes, R re-activated”; re-activated planes are drawn with the symbol filled and the others hollow. Exported figures carry the same legend. A double click on the legend, or &lt;i&gt;Plane sets…&lt;/i&gt; in the menu, opens the editor: for each set, the symbol&apos;s shape (circle, square, triangle, diamond), its colour, its size relative to the default, how its planes are drawn (poles, great circles or both) and &lt;b&gt;Remove&lt;/b&gt;, which removes it when accepted.&lt;/p&gt;&lt;h3&gt;Great circles&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Draw planes as&lt;/i&gt; chooses for every set &lt;i&gt;Poles&lt;/i&gt;, &lt;i&gt;Great circles&lt;/i&gt; or &lt;i&gt;Both&lt;/i&gt; (the editor chooses it for one set). A plane&apos;s great circle is its trace on the hemisphere drawn; in the net&apos;s projection and hemisphere, and turned with it in the geographic view. Re-activated planes are traced 2 pixels wide, the others 1.&lt;/p&gt;&lt;h3&gt;Pole density&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Pole density&lt;/i&gt; draws contours of the density of each set&apos;s poles: &lt;i&gt;None&lt;/i&gt; (by default), &lt;i&gt;Kamb&lt;/i&gt; or &lt;i&gt;Exponential Kamb&lt;/i&gt;; &lt;i&gt;Filled&lt;/i&gt; also colours the bands between levels. Poles are counted as &lt;b&gt;axes&lt;/b&gt; (a pole and its opposite are the same orientation) and drawn on the &lt;b&gt;lower hemisphere&lt;/b&gt; unless the net shows the upper one.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Kamb&lt;/b&gt; (1959): at each point the poles within a &lt;b&gt;counting cone&lt;/b&gt; are counted, its area A = s²/(N + s²) of the hemisphere, with N poles and s = 3; so a uniform distribution gives an expected count E = N·A with a standard deviation σ such that E = 3σ.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exponential Kamb&lt;/b&gt; (Vollmer, 1995): each pole weighs exp(k(|cos θ| − 1)) by its angle θ to the point, with k = 2(1 + N/s²); it gives smoother contours than the cone, on the same scale.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The density is given in &lt;b&gt;multiples of σ&lt;/b&gt; of a uniform distribution: contours are drawn every 2σ (2σ, 4σ, 6σ…), the highest level with a thicker line. With few poles (fewer than about 10) the contours say little. From &lt;tt&gt;faldoran-cli&lt;/tt&gt;: &lt;tt&gt;--draw circles --density kamb|exp-kamb --density-levels 2,4,6 --density-fill --group-by COLUMN&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Convention&lt;/b&gt;: the density is the cone&apos;s count (or the sum of the weights) divided by σ, so that a uniform distribution gives 3σ everywhere. mplstereonet subtracts half a count and clips at zero, max(0, count − 0.5)/σ: 0.5/σ less at every point. To match a figure made with mplstereonet, tick &lt;i&gt;As mplstereonet (half a count less)&lt;/i&gt; in the same submenu (in &lt;tt&gt;faldoran-cli&lt;/tt&gt;, &lt;tt&gt;--density-convention mplstereonet&lt;/tt&gt;); the exported figure&apos;s caption states the convention.&lt;/p&gt;&lt;p&gt;The choice of &lt;i&gt;Draw planes as&lt;/i&gt; and &lt;i&gt;Pole density&lt;/i&gt; is remembered in the next session; &lt;i&gt;Reset preferences&lt;/i&gt; forgets it: the next session starts with poles without density.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ventana de inversión de esfuerzos</source>
        <translation>Stress inversion window</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Fallas con estrías…&lt;/i&gt; (menú de la red, botón derecho) lee un archivo de fallas y abre la ventana &lt;i&gt;Inversión de esfuerzos&lt;/i&gt;, que calcula los ejes de esfuerzo principales y R que mejor explican los deslizamientos medidos, los dibuja en una red y puede hacerlos el esfuerzo del análisis.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Faults with striations…&lt;/i&gt; (the net&apos;s menu, right button) reads a faults file and opens the window &lt;i&gt;Stress inversion&lt;/i&gt;, which computes the principal stress axes and R that best explain the measured slips, draws them on a net and can make them the analysis&apos; stress.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Datos de fallas&lt;/h3&gt;&lt;p&gt;Un plano por línea, en cualquiera de las notaciones de los planos medidos (dirección de buzamiento/buzamiento, rumbo por la regla de la mano derecha, cuadrantes, polo), con el deslizamiento en columnas: cabeceo de Aki-Richards con signo, de −180 a 180 (+90 inversa pura, −90 normal pura, 0 sinistral, 180 dextral); cabeceo por cuadrantes (&lt;tt&gt;30N&lt;/tt&gt;), o dirección e inmersión de la estría. Un archivo cuya cabecera no dice las columnas se abre en el diálogo de importación. Si las líneas no dicen el &lt;b&gt;sentido&lt;/b&gt; del movimiento, se pregunta uno para todas: N normal, I inversa, D dextral, S sinistral. El deslizamiento es siempre el del &lt;b&gt;bloque de techo&lt;/b&gt; respecto al de muro. Ejes &lt;b&gt;norte-este-abajo&lt;/b&gt;: azimut en grados desde el norte en sentido horario, inmersión hacia abajo. &lt;b&gt;Compresión positiva&lt;/b&gt;: σ1 es el esfuerzo más compresivo. Una estría a más de 10° de su plano se rechaza; más cerca se proyecta sobre él. Cada línea rechazada se informa con su número y el motivo.&lt;/p&gt;&lt;h3&gt;Métodos&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Michael&lt;/b&gt; (1984): mínimos cuadrados lineales del tensor desviador, suponiendo la misma cizalla en todas las fallas. &lt;b&gt;Angelier&lt;/b&gt; (1990): el tensor que hace mínima la suma de 1 − cos θ, con θ el ángulo entre la estría y la cizalla resuelta, buscado en una malla global y afinado. Con un &lt;b&gt;desajuste máximo&lt;/b&gt;, las fallas que lo superan se dejan fuera y se invierte de nuevo. Hacen falta al menos cuatro planos distintos.&lt;/p&gt;&lt;h3&gt;Resultados&lt;/h3&gt;&lt;p&gt;σ1, σ2 y σ3 con su azimut e inmersión, R = (σ2 − σ3)/(σ1 − σ3) (de 0 a 1), el desajuste medio y máximo y las fallas leídas, usadas y descartadas. El &lt;b&gt;remuestreo&lt;/b&gt; (&lt;i&gt;bootstrap&lt;/i&gt;) invierte de nuevo muchas muestras de las fallas tomadas con reemplazo (500 por omisión; con la misma semilla, el mismo resultado en cualquier equipo): da el cono del 95 % de cada eje (el ángulo dentro del que caen el 95 % de los ejes remuestreados) y el intervalo del 95 % de R. El cálculo se hace en segundo plano; &lt;b&gt;Cancelar&lt;/b&gt; lo detiene.&lt;/p&gt;&lt;h3&gt;Gráficos&lt;/h3&gt;&lt;p&gt;El histograma cuenta las fallas usadas por su desajuste, en clases de 10°. La red es equiareal, del hemisferio inferior, con el norte arriba. &lt;b&gt;Diagrama de Angelier&lt;/b&gt;: el círculo máximo de cada falla con una flecha en su estría hacia donde se mueve el bloque de techo visto desde arriba (hacia fuera en una falla normal, hacia el centro en una inversa). &lt;b&gt;Ejes P y T&lt;/b&gt;: P (círculo hueco) y T (círculo lleno) de cada falla, a 45° de su polo. &lt;b&gt;Diedros rectos&lt;/b&gt;: cada punto sombreado por el porcentaje de fallas cuyo diedro de compresión lo contiene, con su barra de colores; σ1 tiende a caer cerca del 100 % y σ3 del 0 %. Siempre se dibujan σ1 (cuadrado rojo), σ2 (triángulo verde) y σ3 (círculo azul) sobre las nubes de los ejes remuestreados. &lt;b&gt;Exportar red…&lt;/b&gt; y &lt;b&gt;Exportar histograma…&lt;/b&gt; guardan PNG o SVG; &lt;b&gt;Exportar tabla CSV…&lt;/b&gt; la tabla por falla, como &lt;tt&gt;--inversion-table&lt;/tt&gt;.&lt;/p&gt;&lt;h3&gt;Usar este esfuerzo&lt;/h3&gt;&lt;p&gt;Hace el resultado el esfuerzo del análisis, como &lt;tt&gt;--use-inversion&lt;/tt&gt;: las &lt;b&gt;magnitudes&lt;/b&gt; son las del estado de rotura de la roca intacta con los parámetros del diálogo (MPa, totales, compresión positiva); los &lt;b&gt;ejes y R&lt;/b&gt; son los de la inversión, y el &lt;b&gt;régimen&lt;/b&gt; el del eje más cercano a la vertical. La red se calcula de nuevo y la barra de estado dice el régimen y R tomados. La barra de R del diálogo no se mueve: mientras se usa la inversión, su R es la del análisis. &lt;b&gt;Quitar&lt;/b&gt; vuelve al esfuerzo de los parámetros.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Fault-slip data&lt;/h3&gt;&lt;p&gt;One plane per line, in any of the notations of measured planes (dip direction/dip, strike by the right-hand rule, quadrants, pole), with the slip in columns: a signed Aki-Richards rake, −180 to 180 (+90 pure reverse, −90 pure normal, 0 sinistral, 180 dextral); a quadrant rake (&lt;tt&gt;30N&lt;/tt&gt;), or the striation&apos;s trend and plunge. A file whose header does not tell the columns opens in the import dialog. If the lines do not say the &lt;b&gt;sense&lt;/b&gt; of slip, one is asked for all of them: N normal, I reverse, D dextral, S sinistral. The slip is always that of the &lt;b&gt;hanging wall&lt;/b&gt; relative to the footwall. &lt;b&gt;North-east-down&lt;/b&gt; axes: trend in degrees clockwise from north, plunge downward. &lt;b&gt;Compression positive&lt;/b&gt;: σ1 is the most compressive stress. A striation more than 10° off its plane is refused; a nearer one is projected onto it. Each rejected line is reported with its number and the reason.&lt;/p&gt;&lt;h3&gt;Methods&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Michael&lt;/b&gt; (1984): linear least squares for the deviatoric tensor, assuming the same shear on every fault. &lt;b&gt;Angelier&lt;/b&gt; (1990): the tensor that minimises the sum of 1 − cos θ, θ the angle between the striation and the resolved shear, searched on a global grid and refined. With a &lt;b&gt;largest misfit&lt;/b&gt;, the faults above it are left out and the inversion is run again. At least four different planes are needed.&lt;/p&gt;&lt;h3&gt;Results&lt;/h3&gt;&lt;p&gt;σ1, σ2 and σ3 with their trend and plunge, R = (σ2 − σ3)/(σ1 − σ3) (0 to 1), the mean and largest misfit and the faults read, used and dropped. The &lt;b&gt;bootstrap&lt;/b&gt; inverts again many samples of the faults drawn with replacement (500 by default; with the same seed, the same result on any computer): it gives each axis&apos; 95 % cone (the angle within which 95 % of the resampled axes lie) and the 95 % interval of R. The computation runs in the background; &lt;b&gt;Cancel&lt;/b&gt; stops it.&lt;/p&gt;&lt;h3&gt;Plots&lt;/h3&gt;&lt;p&gt;The histogram counts the faults used by their misfit, in 10° classes. The net is equal-area, lower hemisphere, north up. &lt;b&gt;Angelier plot&lt;/b&gt;: each fault&apos;s great circle with an arrow at its striation pointing where the hanging wall moves seen from above (outward on a normal fault, toward the centre on a reverse one). &lt;b&gt;P and T axes&lt;/b&gt;: P (hollow circle) and T (filled circle) of each fault, 45° from its pole. &lt;b&gt;Right dihedra&lt;/b&gt;: each point shaded by the percentage of faults whose compressional dihedron holds it, with its colour bar; σ1 tends to lie near 100 % and σ3 near 0 %. σ1 (red square), σ2 (green triangle) and σ3 (blue circle) are always drawn over the clouds of the resampled axes. &lt;b&gt;Export net…&lt;/b&gt; and &lt;b&gt;Export histogram…&lt;/b&gt; save PNG or SVG; &lt;b&gt;Export CSV table…&lt;/b&gt; the per-fault table, as &lt;tt&gt;--inversion-table&lt;/tt&gt;.&lt;/p&gt;&lt;h3&gt;Use this stress&lt;/h3&gt;&lt;p&gt;Makes the result the analysis&apos; stress, as &lt;tt&gt;--use-inversion&lt;/tt&gt; does: the &lt;b&gt;magnitudes&lt;/b&gt; are those of the intact rock&apos;s failure state with the dialog&apos;s parameters (MPa, total, compression positive); the &lt;b&gt;axes and R&lt;/b&gt; are the inversion&apos;s, and the &lt;b&gt;regime&lt;/b&gt; that of the axis nearest the vertical. The net is computed again and the status bar says the regime and R taken. The dialog&apos;s R bar does not move: while the inversion is used, its R is the analysis&apos;. &lt;b&gt;Remove&lt;/b&gt; goes back to the parameters&apos; stress.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Mapa de fallas</source>
        <translation>Fault map</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;i&gt;Mapa de fallas…&lt;/i&gt; (menú &lt;i&gt;Análisis&lt;/i&gt; de la red), o abrir un archivo de fallas cartografiadas (&lt;tt&gt;FaultID&lt;/tt&gt; y una posición) o de pozos (&lt;tt&gt;WellID&lt;/tt&gt;), abre la ventana del potencial de deslizamiento (FSP) de las fallas junto a pozos de inyección.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;i&gt;Fault map…&lt;/i&gt; (the net&apos;s &lt;i&gt;Analysis&lt;/i&gt; menu), or opening a file of mapped faults (&lt;tt&gt;FaultID&lt;/tt&gt; and a position) or of wells (&lt;tt&gt;WellID&lt;/tt&gt;), opens the window of the slip potential (FSP) of faults near injection wells.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Cómo se usa&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Elija el régimen de fallamiento y el factor de forma R, la profundidad y la densidad media de las rocas (grupo &lt;i&gt;Parámetros generales&lt;/i&gt;).&lt;/li&gt;&lt;li&gt;Fije la fricción, el factor de presión de fluido en poro y la cohesión de la roca intacta y de las fracturas.&lt;/li&gt;&lt;li&gt;Pulse &lt;b&gt;Calcular&lt;/b&gt;. Mientras haya cambios sin calcular, la red muestra el aviso rojo &lt;i&gt;«¡Ojo! Han sido modificados los parámetros»&lt;/i&gt; y los botones de archivo quedan desactivados: así, lo que se guarda corresponde siempre a la red que se ve.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Valores exactos&lt;/b&gt;: las barras avanzan de 0,1 en 0,1. Para fijar otro valor (0,65, 0,85…), haga doble clic en la barra o pulse Intro mientras tiene el foco, escriba el valor con su separador decimal y pulse Intro (Esc lo descarta). La barra se queda en la marca más cercana, pero el cálculo, el archivo guardado y el pie de la imagen usan el valor exacto, que muestran también la etiqueta y la sugerencia de la barra; un archivo de parámetros con valores entre marcas los conserva igual. Al mover la barra se vuelve a los valores de las marcas. Un valor fuera de 0 a 1 o que no es un número se rechaza y no cambia nada.&lt;/p&gt;&lt;h3&gt;Cómo se lee la red&lt;/h3&gt;&lt;p&gt;La ventana de la red muestra por omisión una &lt;b&gt;proyección equiareal (Schmidt) del hemisferio inferior&lt;/b&gt; con los &lt;b&gt;polos&lt;/b&gt; de los planos reactivados. La red está orientada según los ejes principales de esfuerzo: el centro es el eje vertical y las etiquetas verdes σ1, σ2 y σ3 señalan qué eje está en el centro, al este y al norte. Normal: σ1 en el centro, σ2 al norte, σ3 al este. Lateral: σ2 en el centro, σ3 al norte, σ1 al este. Inverso: σ3 en el centro, σ2 al norte, σ1 al este. Las direcciones de la red son, por tanto, relativas a los ejes de esfuerzo y no al norte geográfico. El menú de la red (clic derecho) elige otra proyección (equiangular), el hemisferio superior, el sombreado y el marco: con la vista geográfica el norte queda arriba y todo gira con él; en el marco de esfuerzos, cuando el azimut de SHmax no es 0, el borde de la red marca el norte (N) y SHmax con dos flechas. El título de la ventana dice la proyección. La retícula gris tiene círculos cada 10° de inmersión y radios cada 10° de azimut.&lt;/p&gt;&lt;p&gt;Cada polo se dibuja en gris según su &lt;b&gt;margen&lt;/b&gt; ΔD = Δ&lt;sub&gt;roca&lt;/sub&gt; − Δ&lt;sub&gt;plano&lt;/sub&gt; (MPa): la diferencia entre el esfuerzo diferencial que rompe la roca intacta y el que hace deslizar el plano. El negro corresponde al margen máximo, D&lt;sub&gt;max&lt;/sub&gt;; los grises más claros a márgenes menores; los márgenes inferiores a D&lt;sub&gt;max&lt;/sub&gt;/510 quedan blancos como el fondo. Gracias a la simetría ortorrómbica del estado de esfuerzos, se calcula un octante y se refleja en los cuatro cuadrantes.&lt;/p&gt;&lt;p&gt;Al mover el cursor sobre la red, la barra de estado muestra &lt;i&gt;Azimut/Inclinación&lt;/i&gt;: la dirección de buzamiento (tres cifras) y el buzamiento (dos cifras) del plano cuyo polo está bajo el cursor, y &lt;i&gt;%Dmax&lt;/i&gt;: el margen del píxel como porcentaje de D&lt;sub&gt;max&lt;/sub&gt;, leído de su tono de gris (con una resolución de 1/255). Sobre el fondo blanco o la retícula aparece &lt;i&gt;«%Dmax no definido»&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;El indicador verde de la ventana de la red da el porcentaje de orientaciones muestreadas que se reactivan; como el muestreo es uniforme sobre la esfera, es el porcentaje del área de la red ocupada por polos de planos reactivados.&lt;/p&gt;&lt;h3&gt;Archivos&lt;/h3&gt;&lt;p&gt;Los tres botones de la parte superior leen y guardan archivos de parámetros (*.fdr) y guardan una copia de la red en formato BMP (PNG si el nombre termina en .png) con los parámetros escritos en ella. Sólo están disponibles cuando la red corresponde a los parámetros vigentes. El azimut de SHmax, que el archivo de parámetros no guarda, va a su lado en &lt;tt&gt;NOMBRE.fdr.json&lt;/tt&gt; cuando no es 0 y se lee con él.&lt;/p&gt;&lt;h3&gt;Menús y atajos de teclado&lt;/h3&gt;&lt;p&gt;La ventana de la red tiene una barra de menús; su menú contextual (clic derecho sobre la red o tecla de menú) tiene las mismas órdenes.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Archivo&lt;/b&gt;: &lt;i&gt;Abrir…&lt;/i&gt; (Ctrl+O), &lt;i&gt;Guardar&lt;/i&gt; (Ctrl+S), &lt;i&gt;Guardar como…&lt;/i&gt; (Ctrl+Mayús+S), &lt;i&gt;Archivos recientes&lt;/i&gt;, &lt;i&gt;Exportar figura…&lt;/i&gt; (Ctrl+E), &lt;i&gt;Exportar diagrama de Mohr…&lt;/i&gt;, &lt;i&gt;Idioma / Language&lt;/i&gt;, &lt;i&gt;Restablecer preferencias&lt;/i&gt; y &lt;i&gt;Salir&lt;/i&gt; (Ctrl+Q).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ver&lt;/b&gt;: &lt;i&gt;Sombrear por&lt;/i&gt; (con &lt;i&gt;Nada&lt;/i&gt;: la red estereográfica sin sombreado), &lt;i&gt;Proyección&lt;/i&gt;, &lt;i&gt;Hemisferio&lt;/i&gt;, &lt;i&gt;Dibujar planos como&lt;/i&gt;, &lt;i&gt;Densidad de polos&lt;/i&gt; y &lt;i&gt;Vista geográfica (norte arriba)&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Datos&lt;/b&gt;: &lt;i&gt;Deshacer&lt;/i&gt; (Ctrl+Z), &lt;i&gt;Rehacer&lt;/i&gt; (Ctrl+Y), &lt;i&gt;Planos medidos…&lt;/i&gt;, &lt;i&gt;Importar…&lt;/i&gt;, &lt;i&gt;Añadir planos medidos…&lt;/i&gt;, &lt;i&gt;Conjuntos de planos…&lt;/i&gt;, &lt;i&gt;Quitar planos medidos&lt;/i&gt;, &lt;i&gt;Orientación de SHmax…&lt;/i&gt;, &lt;i&gt;Esfuerzo medido…&lt;/i&gt; y &lt;i&gt;Quitar esfuerzo medido&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Análisis&lt;/b&gt;: &lt;i&gt;Cálculo inmediato&lt;/i&gt;, &lt;i&gt;Fallas con estrías…&lt;/i&gt;, &lt;i&gt;Estudio de parámetros…&lt;/i&gt;, &lt;i&gt;Incertidumbre…&lt;/i&gt; y &lt;i&gt;Mapa de fallas…&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ventana&lt;/b&gt;: &lt;i&gt;Parámetros&lt;/i&gt;, &lt;i&gt;Diagrama de Mohr…&lt;/i&gt; (Ctrl+M) y &lt;i&gt;Tabla de planos medidos…&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ayuda&lt;/b&gt;: &lt;i&gt;Ayuda de Faldoran&lt;/i&gt; (F1), la ayuda de cada tema y &lt;i&gt;Acerca de Faldoran…&lt;/i&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Deshacer&lt;/i&gt; y &lt;i&gt;Rehacer&lt;/i&gt; recorren una sola historia: las ediciones de la tabla de planos medidos y cada esfuerzo medido puesto o quitado, en el orden en que se hicieron. El potencial de deslizamiento de fallas cartografiadas junto a pozos de inyección se calcula desde &lt;tt&gt;faldoran-cli&lt;/tt&gt; y Python (véase «Potencial de deslizamiento de fallas (FSP)»).&lt;/p&gt;&lt;h3&gt;Cómo obtener ayuda&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; sobre un control muestra una ventana emergente con la ayuda de ese control (el que tiene el foco del teclado).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mayús+F1&lt;/b&gt; y después un clic sobre un control muestra la ayuda de ese control; el botón &lt;b&gt;?&lt;/b&gt; de la barra de título hace lo mismo: púlselo y haga clic en el control.&lt;/li&gt;&lt;li&gt;El botón de ayuda de la esquina inferior izquierda del diálogo abre este tema completo.&lt;/li&gt;&lt;li&gt;Al dejar el puntero quieto sobre un control aparece una breve indicación, y mientras se mueve una barra deslizante se ve su valor junto al cursor de la barra.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;How to use it&lt;/h3&gt;&lt;ol&gt;&lt;li&gt;Choose the faulting regime and the shape factor R, the depth and the mean rock density (group &lt;i&gt;General parameters&lt;/i&gt;).&lt;/li&gt;&lt;li&gt;Set the friction, the pore fluid pressure factor and the cohesion of the intact rock and of the fractures.&lt;/li&gt;&lt;li&gt;Press &lt;b&gt;Compute&lt;/b&gt;. While there are changes not yet computed, the net shows the red warning &lt;i&gt;“Warning! The parameters have been changed”&lt;/i&gt; and the file buttons are disabled: what is saved always belongs to the net on screen.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;&lt;b&gt;Exact values&lt;/b&gt;: the bars move in steps of 0.1. To set another value (0.65, 0.85…), double-click the bar or press Enter while it has the focus, type the value with your decimal separator and press Enter (Esc discards it). The bar stays at the nearest tick, but the computation, the saved file and the picture&apos;s caption use the exact value, which the bar&apos;s label and tooltip also show; a parameter file with values between ticks keeps them the same way. Moving the bar goes back to the tick values. A value outside 0 to 1 or not a number is refused and changes nothing.&lt;/p&gt;&lt;h3&gt;How to read the net&lt;/h3&gt;&lt;p&gt;By default the net window shows an &lt;b&gt;equal-area (Schmidt) projection of the lower hemisphere&lt;/b&gt; with the &lt;b&gt;poles&lt;/b&gt; of the re-activated planes. The net is oriented along the principal stress axes: the centre is the vertical axis, and the green labels σ1, σ2 and σ3 tell which axis lies at the centre, to the east and to the north. Normal: σ1 at the centre, σ2 north, σ3 east. Strike-slip: σ2 at the centre, σ3 north, σ1 east. Reverse: σ3 at the centre, σ2 north, σ1 east. The directions of the net are therefore relative to the stress axes, not to geographic north. The net&apos;s menu (right click) chooses another projection (equal-angle), the upper hemisphere, the shading and the frame: the geographic view puts north up and turns everything with it; in the stress frame, when the SHmax azimuth is not 0, the net&apos;s rim marks north (N) and SHmax with two arrows. The window&apos;s title says the projection. The grey grid has circles every 10° of plunge and radii every 10° of azimuth.&lt;/p&gt;&lt;p&gt;Each pole is drawn in grey after its &lt;b&gt;margin&lt;/b&gt; ΔD = Δ&lt;sub&gt;rock&lt;/sub&gt; − Δ&lt;sub&gt;plane&lt;/sub&gt; (MPa): the difference between the differential stress that breaks the intact rock and the one that makes the plane slip. Black is the largest margin, D&lt;sub&gt;max&lt;/sub&gt;; lighter greys are smaller margins; margins below D&lt;sub&gt;max&lt;/sub&gt;/510 stay white like the background. Thanks to the orthorhombic symmetry of the stress state, one octant is computed and mirrored into the four quadrants.&lt;/p&gt;&lt;p&gt;As the cursor moves over the net, the status bar shows &lt;i&gt;Dip dir./Dip&lt;/i&gt;: the dip direction (three digits) and the dip (two digits) of the plane whose pole lies under the cursor, and &lt;i&gt;%Dmax&lt;/i&gt;: the pixel&apos;s margin as a percentage of D&lt;sub&gt;max&lt;/sub&gt;, read from its grey (with a resolution of 1/255). Over the white background or the grid it reads &lt;i&gt;“%Dmax undefined”&lt;/i&gt;.&lt;/p&gt;&lt;p&gt;The green gauge of the net window gives the percentage of sampled orientations that are re-activated; as the sampling is uniform over the sphere, it is the percentage of the net&apos;s area taken by poles of re-activated planes.&lt;/p&gt;&lt;h3&gt;Files&lt;/h3&gt;&lt;p&gt;The three buttons at the top read and save parameter files (*.fdr) and save a copy of the net as a BMP picture (PNG when the name ends in .png) with the parameters written on it. They are available only while the net belongs to the current parameters. The SHmax azimuth, which the parameter file does not hold, goes beside it in &lt;tt&gt;NAME.fdr.json&lt;/tt&gt; when it is not 0 and is read back with it.&lt;/p&gt;&lt;h3&gt;Menus and keyboard shortcuts&lt;/h3&gt;&lt;p&gt;The net window has a menu bar; its context menu (right-click the net, or the menu key) holds the same commands.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;File&lt;/b&gt;: &lt;i&gt;Open…&lt;/i&gt; (Ctrl+O), &lt;i&gt;Save&lt;/i&gt; (Ctrl+S), &lt;i&gt;Save as…&lt;/i&gt; (Ctrl+Shift+S), &lt;i&gt;Recent files&lt;/i&gt;, &lt;i&gt;Export figure…&lt;/i&gt; (Ctrl+E), &lt;i&gt;Export Mohr diagram…&lt;/i&gt;, &lt;i&gt;Idioma / Language&lt;/i&gt;, &lt;i&gt;Reset preferences&lt;/i&gt; and &lt;i&gt;Quit&lt;/i&gt; (Ctrl+Q).&lt;/li&gt;&lt;li&gt;&lt;b&gt;View&lt;/b&gt;: &lt;i&gt;Shade by&lt;/i&gt; (with &lt;i&gt;None&lt;/i&gt;: the stereonet without shading), &lt;i&gt;Projection&lt;/i&gt;, &lt;i&gt;Hemisphere&lt;/i&gt;, &lt;i&gt;Draw planes as&lt;/i&gt;, &lt;i&gt;Pole density&lt;/i&gt; and &lt;i&gt;North-up (geographic) view&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Data&lt;/b&gt;: &lt;i&gt;Undo&lt;/i&gt; (Ctrl+Z), &lt;i&gt;Redo&lt;/i&gt; (Ctrl+Y), &lt;i&gt;Measured planes…&lt;/i&gt;, &lt;i&gt;Import…&lt;/i&gt;, &lt;i&gt;Add measured planes…&lt;/i&gt;, &lt;i&gt;Plane sets…&lt;/i&gt;, &lt;i&gt;Remove measured planes&lt;/i&gt;, &lt;i&gt;SHmax azimuth…&lt;/i&gt;, &lt;i&gt;Measured stress…&lt;/i&gt; and &lt;i&gt;Remove measured stress&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Analysis&lt;/b&gt;: &lt;i&gt;Immediate computation&lt;/i&gt;, &lt;i&gt;Faults with striations…&lt;/i&gt;, &lt;i&gt;Parameter study…&lt;/i&gt;, &lt;i&gt;Uncertainty…&lt;/i&gt; and &lt;i&gt;Fault map…&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Window&lt;/b&gt;: &lt;i&gt;Parameters&lt;/i&gt;, &lt;i&gt;Mohr diagram…&lt;/i&gt; (Ctrl+M) and &lt;i&gt;Table of measured planes…&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Help&lt;/b&gt;: &lt;i&gt;Faldoran help&lt;/i&gt; (F1), the help of each topic and &lt;i&gt;About Faldoran…&lt;/i&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;&lt;i&gt;Undo&lt;/i&gt; and &lt;i&gt;Redo&lt;/i&gt; walk one history: the edits of the table of measured planes and every measured stress set or removed, in the order they were made. The slip potential of mapped faults near injection wells is computed from &lt;tt&gt;faldoran-cli&lt;/tt&gt; and Python (see “Fault slip potential (FSP)”).&lt;/p&gt;&lt;h3&gt;How to get help&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; on a control shows a pop-up window with the help of that control (the one with the keyboard focus).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Shift+F1&lt;/b&gt; and then a click on a control shows the help of that control; the &lt;b&gt;?&lt;/b&gt; button of the title bar does the same: press it and click the control.&lt;/li&gt;&lt;li&gt;The help button at the bottom left corner of the dialog opens this whole topic.&lt;/li&gt;&lt;li&gt;Resting the pointer on a control shows a short hint, and while a slider moves its value is shown beside the slider&apos;s handle.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Estado de esfuerzos&lt;/h3&gt;&lt;p&gt;Los planos se evalúan en el estado de esfuerzos en que rompe la roca intacta con los parámetros calculados: esfuerzo vertical total ρ·g·z, esfuerzo diferencial de rotura de la roca intacta, esfuerzos principales colocados según el régimen y R, y presión de fluido en los planos λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z. Se recalculan con cada &lt;b&gt;Calcular&lt;/b&gt;. Convenios: &lt;b&gt;compresión positiva&lt;/b&gt;, esfuerzos &lt;b&gt;efectivos&lt;/b&gt; (total menos presión de fluido), en &lt;b&gt;MPa&lt;/b&gt;; ángulos en grados.&lt;/p&gt;&lt;p&gt;&lt;i&gt;Orientación de SHmax…&lt;/i&gt; fija el azimut del esfuerzo horizontal máximo (grados desde el norte, en sentido horario; 0 por omisión). Con él se sitúan los planos, medidos en ejes geográficos, respecto a los ejes de esfuerzo que muestra la red. La red en sí no cambia, salvo en la &lt;i&gt;Vista geográfica (norte arriba)&lt;/i&gt; del mismo menú, que la gira con el norte arriba.&lt;/p&gt;&lt;h3&gt;Esfuerzo medido&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Esfuerzo medido…&lt;/i&gt; sustituye el estado de rotura de la roca intacta por un esfuerzo medido. Todas sus magnitudes son esfuerzos &lt;b&gt;totales&lt;/b&gt; con &lt;b&gt;compresión positiva&lt;/b&gt;, en &lt;b&gt;MPa&lt;/b&gt;, y Pp es la presión de poros de los planos; los azimuts van en grados desde el norte en sentido horario y las inmersiones hacia abajo desde la horizontal (ejes norte-este-abajo). Tiene tres formas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sv, SHmax, Shmin y azimut de SHmax&lt;/b&gt;: Sv vertical, SHmax y Shmin horizontales, SHmax en su azimut. SHmax menor que Shmin se rechaza.&lt;/li&gt;&lt;li&gt;&lt;b&gt;S1, S2, S3 y los ejes de dos de ellos&lt;/b&gt;: las magnitudes principales (S1 ≥ S2 ≥ S3) y el azimut y la inmersión de dos ejes; el tercero sale por la regla de la mano derecha. Dos ejes que se apartan más de &lt;b&gt;0,5°&lt;/b&gt; de la perpendicular se rechazan.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gradientes a una profundidad&lt;/b&gt;: los gradientes de Sv, SHmax, Shmin y Pp en &lt;b&gt;MPa/km&lt;/b&gt; o &lt;b&gt;psi/ft&lt;/b&gt;, multiplicados por la profundidad, en &lt;b&gt;m&lt;/b&gt; o &lt;b&gt;ft&lt;/b&gt;, con el azimut de SHmax.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Con él, la red se sombrea por ΔPf en lugar del margen (que sólo existe para el estado de rotura), y los valores de los planos, las lecturas y el diagrama de Mohr lo siguen; &lt;i&gt;Quitar esfuerzo medido&lt;/i&gt; vuelve al esfuerzo del análisis. Un esfuerzo rechazado deja el diálogo abierto y dice por qué; uno dudoso (una magnitud que no es compresión, una Pp mayor que el menor esfuerzo) se usa con un aviso. Poner o quitar el esfuerzo medido se deshace con &lt;b&gt;Ctrl+Z&lt;/b&gt; y se rehace con &lt;b&gt;Ctrl+Y&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Valores de cada plano&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;σn&apos;&lt;/b&gt; (MPa): esfuerzo normal efectivo sobre el plano, σn − Pp; aprieta el plano y se opone al deslizamiento.&lt;/li&gt;&lt;li&gt;&lt;b&gt;τ&lt;/b&gt; (MPa): esfuerzo de cizalla sobre el plano; empuja a deslizar.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt;, tendencia al deslizamiento: τ/σn&apos;. El plano desliza sin cohesión cuando Ts alcanza la fricción μ. &lt;b&gt;Ts norm.&lt;/b&gt; es Ts dividido por el mayor Ts posible en ese estado de esfuerzos (1: la orientación más favorable). Donde σn&apos; ≤ 0 (la presión de fluido alcanza el esfuerzo normal y mantiene el plano abierto) Ts y Ts norm. quedan &lt;b&gt;vacíos&lt;/b&gt;: ninguna fricción se opone y el cociente no tiene sentido; la línea de órdenes lo avisa una vez.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Td&lt;/b&gt;, tendencia a la dilatación: (σ1 − σn)/(σ1 − σ3); 1 para el plano normal a σ3 (el que más se abre), 0 para el normal a σ1.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ΔPf&lt;/b&gt; (MPa): aumento de la presión de fluido que lleva el plano a deslizar, σn&apos; − (τ − C)/μ con la fricción μ y la cohesión C de las fracturas. Cero o negativo: el plano ya desliza.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Margen&lt;/b&gt; (MPa): el mismo margen ΔD de la red para la orientación del plano; positivo si el plano se reactiva antes de que rompa la roca intacta. &lt;b&gt;Reactivado&lt;/b&gt; significa margen positivo, y coincide con ΔPf ≤ 0 salvo cuando el margen es cero por redondeo.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Al pasar el cursor sobre un símbolo, la barra de estado muestra la dirección de buzamiento y el buzamiento del plano, su ΔPf y su Ts en lugar del margen gris.&lt;/p&gt;&lt;h3&gt;Tabla de planos medidos&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Tabla de planos medidos…&lt;/i&gt; abre la ventana &lt;i&gt;Planos medidos&lt;/i&gt; con los valores de cada plano. Un clic en la cabecera de una columna ordena la tabla por esa columna (otro clic invierte el orden). Al seleccionar una fila, su símbolo se rodea de un anillo amarillo en la red; al hacer clic sobre un símbolo de la red, se selecciona su fila. &lt;b&gt;Exportar CSV…&lt;/b&gt; guarda la tabla completa (con las columnas adicionales del archivo leído) separada por comas, con punto decimal y 17 cifras significativas.&lt;/p&gt;&lt;p&gt;A la derecha de las columnas calculadas están las columnas adicionales del archivo (cabeceo, sitio, id, notas…), tal como se leyeron: una columna cuyos valores son todos números se ordena por valor; las demás, como texto.&lt;/p&gt;&lt;h3&gt;Editar la tabla&lt;/h3&gt;&lt;p&gt;Un doble clic (o F2) sobre la dirección de buzamiento, el buzamiento o una columna adicional edita su valor; &lt;b&gt;Añadir fila&lt;/b&gt; añade un plano y &lt;b&gt;Borrar fila&lt;/b&gt; quita el seleccionado. Cada cambio se clasifica de nuevo en el acto y la red, el diagrama de Mohr y la rosa lo siguen; un valor que no vale (un buzamiento fuera de 0 a 90°, un texto donde va un número) se rechaza con su motivo y no cambia nada. &lt;b&gt;Ctrl+Z&lt;/b&gt; deshace y &lt;b&gt;Ctrl+Y&lt;/b&gt; rehace cada edición, en la tabla o en la red: es la misma historia que la del esfuerzo medido. Cargar otro archivo de planos empieza una historia nueva. &lt;b&gt;Guardar CSV…&lt;/b&gt; escribe los datos editados como se leen (columnas adicionales y &lt;tt&gt;dip_direction,dip&lt;/tt&gt;, o &lt;tt&gt;line_trend,line_plunge&lt;/tt&gt; para las líneas); &lt;b&gt;Exportar CSV…&lt;/b&gt;, la tabla con los valores calculados.&lt;/p&gt;&lt;h3&gt;Líneas&lt;/h3&gt;&lt;p&gt;Un archivo de líneas (lineaciones, estrías, ejes de pliegue: dirección e inmersión de la línea) se lee como &lt;b&gt;líneas&lt;/b&gt;, nunca como planos: elegido en &lt;i&gt;Importar…&lt;/i&gt;, o por sus columnas (&lt;tt&gt;lazi&lt;/tt&gt;/&lt;tt&gt;linc&lt;/tt&gt;, &lt;i&gt;lineation trend&lt;/i&gt;) o una columna de estructura por fila (S1 plano, L1 línea). Cada línea se dibuja como un &lt;b&gt;punto&lt;/b&gt; en la línea misma (no en un polo), con «(líneas)» en la leyenda; tiene sus propias &lt;b&gt;estadísticas&lt;/b&gt; (media de Fisher, autovalores, K y C de Woodcock de sus vectores) y &lt;b&gt;nunca se clasifica&lt;/b&gt;: no tiene margen, ΔPf ni tendencias, no cuenta como reactivada y no entra en el diagrama de Mohr, la rosa ni los estudios.&lt;/p&gt;&lt;h3&gt;Estadísticas de los polos&lt;/h3&gt;&lt;p&gt;Junto a la tabla, los polos de los planos se resumen como &lt;b&gt;ejes&lt;/b&gt; (un polo y su opuesto son la misma orientación): líneas del hemisferio inferior en ejes norte-este-abajo, con dirección (grados desde el norte) e inmersión (grados bajo la horizontal). Se dan el número de polos; el polo medio de Fisher, tras llevar cada polo al hemisferio del primer autovector, con κ y el cono de confianza α95; los autovalores S1, S2 y S3 (de mayor a menor, suman 1) y los autovectores del tensor de orientación; K = ln(S1/S2)/ln(S2/S3) y C = ln(S1/S3) de Woodcock (K mayor que 1: agrupamiento; menor que 1: guirnalda); y el polo del círculo π (el tercer autovector), polo del círculo máximo que mejor se ajusta a una guirnalda.&lt;/p&gt;&lt;h3&gt;Diagrama de rosas&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Diagrama de rosas…&lt;/b&gt;, en la ventana de la tabla, muestra los &lt;b&gt;rumbos&lt;/b&gt; (regla de la mano derecha; datos axiales: cada rumbo cuenta también en la dirección opuesta, así que los pétalos son simétricos) o las &lt;b&gt;direcciones de buzamiento&lt;/b&gt;, en grados desde el norte en sentido horario, en pétalos de 5, 10, 15 o 30°. Los pétalos son de &lt;b&gt;igual área&lt;/b&gt;: su radio crece con la raíz cuadrada del número de planos, y los círculos de escala marcan números enteros. La línea roja es la dirección media; el pie da N, R̄ (longitud media resultante, de 0 a 1) y la desviación estándar circular. &lt;b&gt;Exportar PNG…&lt;/b&gt; y &lt;b&gt;Exportar SVG…&lt;/b&gt; guardan el dibujo.&lt;/p&gt;&lt;h3&gt;Archivos de planos&lt;/h3&gt;&lt;p&gt;Texto separado por comas (CSV), tabuladores o espacios, con o sin línea de cabecera; «#» comienza un comentario y las líneas en blanco se saltan. La cabecera nombra las columnas (en mayúsculas o minúsculas, con o sin comillas): &lt;i&gt;dip direction, dip_direction, dipdir, dd, azi, azimuth&lt;/i&gt; (dirección de buzamiento), &lt;i&gt;strike&lt;/i&gt; (rumbo), &lt;i&gt;dip, inc&lt;/i&gt; (buzamiento), &lt;i&gt;trend, plunge&lt;/i&gt; (polo). Otras columnas (sitio, estructura, id) se conservan. Notaciones aceptadas, con ejemplos:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;dirección de buzamiento/buzamiento: &lt;tt&gt;dd,dip&lt;/tt&gt; y &lt;tt&gt;120,45&lt;/tt&gt;;&lt;/li&gt;&lt;li&gt;rumbo según la regla de la mano derecha: &lt;tt&gt;strike,dip&lt;/tt&gt; y &lt;tt&gt;30,45&lt;/tt&gt; (el plano buza 90° a la derecha del rumbo);&lt;/li&gt;&lt;li&gt;cuadrantes: &lt;tt&gt;N30E/45NW&lt;/tt&gt;, &lt;tt&gt;N30E 45NW&lt;/tt&gt;, &lt;tt&gt;215/10E&lt;/tt&gt;, &lt;tt&gt;E10N 20N&lt;/tt&gt;; las letras del buzamiento deciden hacia qué lado buza;&lt;/li&gt;&lt;li&gt;polo, dirección e inmersión: &lt;tt&gt;trend,plunge&lt;/tt&gt; y &lt;tt&gt;300,45&lt;/tt&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Además del texto se leen la primera hoja de una hoja de cálculo (&lt;tt&gt;.xlsx&lt;/tt&gt;, &lt;tt&gt;.ods&lt;/tt&gt;, &lt;tt&gt;.xls&lt;/tt&gt;) y los puntos de un archivo GeoJSON o shapefile, con sus coordenadas como columnas; un PDF, una imagen o un zip que no es hoja de cálculo se rechazan con una frase que lo dice. El texto se lee en UTF-8, UTF-16 (con su BOM) o Windows-1252, que se adivina, y se guarda siempre en UTF-8.&lt;/p&gt;&lt;p&gt;Un archivo cuya cabecera no dice las columnas y la notación, o que no tiene cabecera, se abre en el diálogo &lt;i&gt;Importar planos medidos&lt;/i&gt;, donde se eligen (véase su ayuda). Cada línea rechazada (buzamiento fuera de rango, notación desconocida, valor que falta) se informa con su número y el motivo; las demás se leen. &lt;i&gt;Quitar planos medidos&lt;/i&gt; deja la red como sin planos.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;State of stress&lt;/h3&gt;&lt;p&gt;The planes are evaluated in the state of stress at which the intact rock fails with the computed parameters: total vertical stress ρ·g·z, differential stress at failure of the intact rock, principal stresses placed after the regime and R, and fluid pressure on the planes λ&lt;sub&gt;2&lt;/sub&gt;·ρ·g·z. They are evaluated again with every &lt;b&gt;Compute&lt;/b&gt;. Conventions: &lt;b&gt;compression positive&lt;/b&gt;, &lt;b&gt;effective&lt;/b&gt; stresses (total minus fluid pressure), in &lt;b&gt;MPa&lt;/b&gt;; angles in degrees.&lt;/p&gt;&lt;p&gt;&lt;i&gt;SHmax azimuth…&lt;/i&gt; sets the azimuth of the maximum horizontal stress (degrees clockwise from north; 0 by default). With it the planes, measured in geographic axes, are placed in the stress axes the net shows. The net itself does not change, except in the &lt;i&gt;North-up (geographic) view&lt;/i&gt; of the same menu, which turns it with north up.&lt;/p&gt;&lt;h3&gt;Measured stress&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Measured stress…&lt;/i&gt; replaces the state at which intact rock fails by a measured stress. All its magnitudes are &lt;b&gt;total&lt;/b&gt; stresses with &lt;b&gt;compression positive&lt;/b&gt;, in &lt;b&gt;MPa&lt;/b&gt;, and Pp is the planes&apos; pore pressure; azimuths are in degrees clockwise from north and plunges downward from the horizontal (north-east-down axes). It has three forms:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Sv, SHmax, Shmin and the azimuth of SHmax&lt;/b&gt;: Sv vertical, SHmax and Shmin horizontal, SHmax at its azimuth. SHmax below Shmin is refused.&lt;/li&gt;&lt;li&gt;&lt;b&gt;S1, S2, S3 and the axes of two of them&lt;/b&gt;: the principal magnitudes (S1 ≥ S2 ≥ S3) and the trend and plunge of two axes; the third follows by the right-hand rule. Two axes more than &lt;b&gt;0.5°&lt;/b&gt; from perpendicular are refused.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gradients at a depth&lt;/b&gt;: the gradients of Sv, SHmax, Shmin and Pp in &lt;b&gt;MPa/km&lt;/b&gt; or &lt;b&gt;psi/ft&lt;/b&gt;, multiplied by the depth, in &lt;b&gt;m&lt;/b&gt; or &lt;b&gt;ft&lt;/b&gt;, with the azimuth of SHmax.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Under it the net is shaded by ΔPf instead of the margin (which exists only for the failure state), and the planes&apos; values, the read-outs and the Mohr diagram follow it; &lt;i&gt;Remove measured stress&lt;/i&gt; goes back to the analysis stress. A stress refused keeps the dialog open and says why; a questionable one (a magnitude that is no compression, a Pp above the least stress) is used with a warning. Setting or removing the measured stress is undone with &lt;b&gt;Ctrl+Z&lt;/b&gt; and redone with &lt;b&gt;Ctrl+Y&lt;/b&gt;.&lt;/p&gt;&lt;h3&gt;Values of each plane&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;σn&apos;&lt;/b&gt; (MPa): effective normal stress on the plane, σn − Pp; it clamps the plane and resists slip.&lt;/li&gt;&lt;li&gt;&lt;b&gt;τ&lt;/b&gt; (MPa): shear stress on the plane; it drives slip.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ts&lt;/b&gt;, slip tendency: τ/σn&apos;. A cohesionless plane slips when Ts reaches the friction μ. &lt;b&gt;Ts norm.&lt;/b&gt; is Ts divided by the largest Ts possible in that state of stress (1: the most favourable orientation). Where σn&apos; ≤ 0 (the fluid pressure reaches the normal stress and holds the plane open) Ts and Ts norm. are &lt;b&gt;empty&lt;/b&gt;: no friction resists and the ratio has no meaning; the command line says so once.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Td&lt;/b&gt;, dilation tendency: (σ1 − σn)/(σ1 − σ3); 1 for the plane normal to σ3 (the one that opens most), 0 for the one normal to σ1.&lt;/li&gt;&lt;li&gt;&lt;b&gt;ΔPf&lt;/b&gt; (MPa): the rise of fluid pressure that brings the plane to slip, σn&apos; − (τ − C)/μ with the friction μ and the cohesion C of the fractures. Zero or negative: the plane slips already.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Margin&lt;/b&gt; (MPa): the same margin ΔD as on the net for the plane&apos;s orientation; positive if the plane is re-activated before the intact rock fails. &lt;b&gt;Re-activated&lt;/b&gt; means a positive margin, and agrees with ΔPf ≤ 0 except where the margin is zero by rounding.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;With the cursor over a symbol, the status bar shows the plane&apos;s dip direction and dip, its ΔPf and its Ts instead of the grey&apos;s margin.&lt;/p&gt;&lt;h3&gt;Table of measured planes&lt;/h3&gt;&lt;p&gt;&lt;i&gt;Table of measured planes…&lt;/i&gt; opens the window &lt;i&gt;Measured planes&lt;/i&gt; with the values of each plane. A click on a column header sorts the table by that column (another click reverses the order). Selecting a row rings its symbol in yellow on the net; clicking a symbol on the net selects its row. &lt;b&gt;Export CSV…&lt;/b&gt; saves the whole table (with the extra columns of the file read) separated by commas, with a decimal point and 17 significant digits.&lt;/p&gt;&lt;p&gt;Right of the computed columns are the file&apos;s extra columns (rake, site, id, notes…), as read: a column whose values are all numbers sorts by value; the others, as text.&lt;/p&gt;&lt;h3&gt;Editing the table&lt;/h3&gt;&lt;p&gt;A double click (or F2) on the dip direction, the dip or an extra column edits its value; &lt;b&gt;Add row&lt;/b&gt; adds a plane and &lt;b&gt;Delete row&lt;/b&gt; removes the selected one. Each change is classified again at once and the net, the Mohr diagram and the rose follow it; a value that is not valid (a dip outside 0 to 90°, a text where a number goes) is refused with its reason and nothing changes. &lt;b&gt;Ctrl+Z&lt;/b&gt; undoes and &lt;b&gt;Ctrl+Y&lt;/b&gt; redoes each edit, in the table or on the net: it is the same history as the measured stress&apos;s. Loading another planes file starts a new history. &lt;b&gt;Save CSV…&lt;/b&gt; writes the edited data as they are read (extra columns and &lt;tt&gt;dip_direction,dip&lt;/tt&gt;, or &lt;tt&gt;line_trend,line_plunge&lt;/tt&gt; for lines); &lt;b&gt;Export CSV…&lt;/b&gt;, the table with the computed values.&lt;/p&gt;&lt;h3&gt;Lines&lt;/h3&gt;&lt;p&gt;A file of lines (lineations, striae, fold axes: the line&apos;s trend and plunge) is read as &lt;b&gt;lines&lt;/b&gt;, never as planes: chosen in &lt;i&gt;Import…&lt;/i&gt;, or by its columns (&lt;tt&gt;lazi&lt;/tt&gt;/&lt;tt&gt;linc&lt;/tt&gt;, &lt;i&gt;lineation trend&lt;/i&gt;) or a structure column per row (S1 plane, L1 line). Each line is drawn as a &lt;b&gt;point&lt;/b&gt; at the line itself (not at a pole), with “(lines)” in the legend; lines have their own &lt;b&gt;statistics&lt;/b&gt; (Fisher mean, eigenvalues, Woodcock&apos;s K and C of their vectors) and are &lt;b&gt;never classified&lt;/b&gt;: they have no margin, ΔPf or tendencies, never count as re-activated and take no part in the Mohr diagram, the rose or the studies.&lt;/p&gt;&lt;h3&gt;Pole statistics&lt;/h3&gt;&lt;p&gt;Beside the table, the planes&apos; poles are summarised as &lt;b&gt;axes&lt;/b&gt; (a pole and its opposite are the same orientation): lower-hemisphere lines in north-east-down axes, with trend (degrees from north) and plunge (degrees below the horizontal). Shown are the number of poles; Fisher&apos;s mean pole, after turning each pole to the first eigenvector&apos;s hemisphere, with κ and the α95 confidence cone; the eigenvalues S1, S2 and S3 (largest first, summing to 1) and the eigenvectors of the orientation tensor; Woodcock&apos;s K = ln(S1/S2)/ln(S2/S3) and C = ln(S1/S3) (K greater than 1: cluster; less than 1: girdle); and the π-circle pole (the third eigenvector), the pole of the great circle that best fits a girdle.&lt;/p&gt;&lt;h3&gt;Rose diagram&lt;/h3&gt;&lt;p&gt;&lt;b&gt;Rose diagram…&lt;/b&gt;, in the table window, shows the &lt;b&gt;strikes&lt;/b&gt; (right-hand rule; axial data: each strike also counts in the opposite direction, so the petals are symmetric) or the &lt;b&gt;dip directions&lt;/b&gt;, in degrees clockwise from north, in petals of 5, 10, 15 or 30°. The petals are &lt;b&gt;equal-area&lt;/b&gt;: their radius grows as the square root of the number of planes, and the scale circles mark whole numbers. The red line is the mean direction; the footer gives N, R̄ (mean resultant length, 0 to 1) and the circular standard deviation. &lt;b&gt;Export PNG…&lt;/b&gt; and &lt;b&gt;Export SVG…&lt;/b&gt; save the drawing.&lt;/p&gt;&lt;h3&gt;Planes files&lt;/h3&gt;&lt;p&gt;Text separated by commas (CSV), tabs or blanks, with or without a header line; “#” starts a comment and blank lines are skipped. The header names the columns (upper or lower case, quoted or not): &lt;i&gt;dip direction, dip_direction, dipdir, dd, azi, azimuth&lt;/i&gt; (dip direction), &lt;i&gt;strike&lt;/i&gt;, &lt;i&gt;dip, inc&lt;/i&gt; (dip), &lt;i&gt;trend, plunge&lt;/i&gt; (pole). Other columns (site, structure, id) are kept. Accepted notations, with examples:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;dip direction/dip: &lt;tt&gt;dd,dip&lt;/tt&gt; and &lt;tt&gt;120,45&lt;/tt&gt;;&lt;/li&gt;&lt;li&gt;strike by the right-hand rule: &lt;tt&gt;strike,dip&lt;/tt&gt; and &lt;tt&gt;30,45&lt;/tt&gt; (the plane dips 90° to the right of the strike);&lt;/li&gt;&lt;li&gt;quadrants: &lt;tt&gt;N30E/45NW&lt;/tt&gt;, &lt;tt&gt;N30E 45NW&lt;/tt&gt;, &lt;tt&gt;215/10E&lt;/tt&gt;, &lt;tt&gt;E10N 20N&lt;/tt&gt;; the dip&apos;s letters decide to which side it dips;&lt;/li&gt;&lt;li&gt;pole, trend and plunge: &lt;tt&gt;trend,plunge&lt;/tt&gt; and &lt;tt&gt;300,45&lt;/tt&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Besides text, the first sheet of a spreadsheet (&lt;tt&gt;.xlsx&lt;/tt&gt;, &lt;tt&gt;.ods&lt;/tt&gt;, &lt;tt&gt;.xls&lt;/tt&gt;) and the points of a GeoJSON file or a shapefile are read, with their coordinates as columns; a PDF, a picture or a zip that is no spreadsheet is refused in a sentence that says so. Text is read in UTF-8, UTF-16 (with its BOM) or Windows-1252, which is guessed, and always kept in UTF-8.&lt;/p&gt;&lt;p&gt;A file whose header does not tell the columns and the notation, or that has no header, opens in the dialog &lt;i&gt;Import measured planes&lt;/i&gt;, where they are chosen (see its help). Each rejected line (dip out of range, unknown notation, missing value) is reported with its number and the reason; the others are read. &lt;i&gt;Remove measured planes&lt;/i&gt; leaves the net as without planes.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Separador&lt;/b&gt;: &lt;i&gt;Automático&lt;/i&gt; (el que parte las líneas en un mismo número de campos), &lt;i&gt;Coma&lt;/i&gt;, &lt;i&gt;Punto y coma&lt;/i&gt; (con coma decimal: &lt;tt&gt;120,5;45&lt;/tt&gt;), &lt;i&gt;Tabulador&lt;/i&gt; o &lt;i&gt;Espacios&lt;/i&gt; (uno o varios espacios o tabuladores).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Contiene&lt;/b&gt;: &lt;i&gt;Planos&lt;/i&gt;, &lt;i&gt;Líneas (lineaciones, estrías, ejes de pliegue)&lt;/i&gt; o &lt;i&gt;Fallas con estrías&lt;/i&gt;. &lt;i&gt;Importar…&lt;/i&gt; (menú &lt;i&gt;Datos&lt;/i&gt;) abre este diálogo para cualquier archivo, aunque su cabecera lo diga todo.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Líneas que saltar al principio&lt;/b&gt;: las líneas de título que hay sobre la tabla (una línea de título que no se parte como la tabla se salta sola).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Codificación&lt;/b&gt;: &lt;i&gt;Automático&lt;/i&gt; (un BOM; si no, UTF-8 si lo es; si no, Windows-1252), UTF-8, UTF-8 con BOM, UTF-16 LE, UTF-16 BE, Windows-1252 o Latin-1. Lo leído se guarda en UTF-8.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Separador decimal&lt;/b&gt;: &lt;i&gt;Automático&lt;/i&gt; (coma tras «;»), &lt;i&gt;Punto&lt;/i&gt; o &lt;i&gt;Coma&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;La primera línea es una cabecera&lt;/b&gt;: marcada, la primera línea no se lee como plano y sus nombres pasan a las columnas adicionales.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Notación&lt;/b&gt;: dirección de buzamiento/buzamiento (&lt;tt&gt;120 45&lt;/tt&gt;), rumbo según la regla de la mano derecha/buzamiento (&lt;tt&gt;30 45&lt;/tt&gt;: el plano buza a la derecha del rumbo), cuadrantes (&lt;tt&gt;N30E 45NW&lt;/tt&gt;, &lt;tt&gt;215 10E&lt;/tt&gt;, o la actitud entera en una columna: &lt;tt&gt;N30E/45NW&lt;/tt&gt;) o polo, dirección/inmersión (&lt;tt&gt;300 45&lt;/tt&gt;).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cada columna&lt;/b&gt;: &lt;i&gt;Dirección de buzamiento&lt;/i&gt;, &lt;i&gt;Rumbo&lt;/i&gt;, &lt;i&gt;Dirección del polo&lt;/i&gt;, &lt;i&gt;Buzamiento&lt;/i&gt;, &lt;i&gt;Inmersión del polo&lt;/i&gt;, &lt;i&gt;Actitud entera (N30E/45NW)&lt;/i&gt;, &lt;i&gt;Pasar a la salida&lt;/i&gt; (se conserva y se exporta con la tabla, como sitio, estructura o id) o &lt;i&gt;Ignorar&lt;/i&gt;; con líneas, &lt;i&gt;Dirección de la línea&lt;/i&gt; e &lt;i&gt;Inmersión de la línea&lt;/i&gt;; con fallas, &lt;i&gt;Cabeceo&lt;/i&gt;, &lt;i&gt;Dirección de la estría&lt;/i&gt;, &lt;i&gt;Inmersión de la estría&lt;/i&gt; y &lt;i&gt;Sentido&lt;/i&gt;; y los papeles que se conservan con su significado: &lt;i&gt;Sitio&lt;/i&gt;, &lt;i&gt;Familia&lt;/i&gt;, &lt;i&gt;Peso&lt;/i&gt;, &lt;i&gt;Fricción&lt;/i&gt;, &lt;i&gt;Identificador&lt;/i&gt;, &lt;i&gt;Estructura (S plano, L línea)&lt;/i&gt;, &lt;i&gt;Latitud&lt;/i&gt;, &lt;i&gt;Longitud&lt;/i&gt;, &lt;i&gt;X (este)&lt;/i&gt; e &lt;i&gt;Y (norte)&lt;/i&gt;. Elegir un contenido propio de una notación (dirección de buzamiento, polo, actitud entera) elige esa notación; cambiar la notación renombra las columnas de dirección y buzamiento.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Debajo de la tabla se cuentan, con cada cambio, los planos aceptados y las líneas rechazadas, con el número y el motivo de las primeras. Si la elección no puede dar ningún plano (por ejemplo, falta la columna de buzamiento) se dice por qué y &lt;b&gt;Cargar&lt;/b&gt; queda desactivado. Los archivos se leen igual que con &lt;tt&gt;faldoran-cli --planes&lt;/tt&gt;: elegir &lt;i&gt;Buzamiento&lt;/i&gt; y &lt;i&gt;Dirección de buzamiento&lt;/i&gt; equivale a &lt;tt&gt;--columns dip,dip_direction&lt;/tt&gt;, &lt;i&gt;Líneas que saltar&lt;/i&gt; a &lt;tt&gt;--skip&lt;/tt&gt; y &lt;i&gt;Codificación&lt;/i&gt; a &lt;tt&gt;--encoding&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;Al pulsar &lt;b&gt;Cargar&lt;/b&gt; se &lt;b&gt;recuerdan&lt;/b&gt; las elecciones (contenido, líneas que saltar, codificación, separadores, cabecera, notación y el papel de cada columna) para los archivos con las mismas columnas: los mismos nombres de cabecera o, sin ella, el mismo número y tipo de campos. El siguiente archivo así se abre con ellas ya puestas; &lt;i&gt;Restablecer preferencias&lt;/i&gt; las olvida.&lt;/p&gt;</source>
        <translation>&lt;ul&gt;&lt;li&gt;&lt;b&gt;Separator&lt;/b&gt;: &lt;i&gt;Automatic&lt;/i&gt; (the one that splits the lines into the same number of fields), &lt;i&gt;Comma&lt;/i&gt;, &lt;i&gt;Semicolon&lt;/i&gt; (with a decimal comma: &lt;tt&gt;120,5;45&lt;/tt&gt;), &lt;i&gt;Tab&lt;/i&gt; or &lt;i&gt;Blanks&lt;/i&gt; (one or more blanks or tabs).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Holds&lt;/b&gt;: &lt;i&gt;Planes&lt;/i&gt;, &lt;i&gt;Lines (lineations, striae, fold axes)&lt;/i&gt; or &lt;i&gt;Faults with striations&lt;/i&gt;. &lt;i&gt;Import…&lt;/i&gt; (&lt;i&gt;Data&lt;/i&gt; menu) opens this dialog for any file, even one whose header tells everything.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lines to skip at the top&lt;/b&gt;: the title lines above the table (a title line that does not split like the table is skipped by itself).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Encoding&lt;/b&gt;: &lt;i&gt;Automatic&lt;/i&gt; (a BOM; else UTF-8 if it is; else Windows-1252), UTF-8, UTF-8 with BOM, UTF-16 LE, UTF-16 BE, Windows-1252 or Latin-1. What is read is kept in UTF-8.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Decimal separator&lt;/b&gt;: &lt;i&gt;Automatic&lt;/i&gt; (a comma after “;”), &lt;i&gt;Point&lt;/i&gt; or &lt;i&gt;Comma&lt;/i&gt;.&lt;/li&gt;&lt;li&gt;&lt;b&gt;The first line is a header&lt;/b&gt;: checked, the first line is not read as a plane and its names go to the extra columns.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Notation&lt;/b&gt;: dip direction/dip (&lt;tt&gt;120 45&lt;/tt&gt;), strike by the right-hand rule/dip (&lt;tt&gt;30 45&lt;/tt&gt;: the plane dips to the right of the strike), quadrants (&lt;tt&gt;N30E 45NW&lt;/tt&gt;, &lt;tt&gt;215 10E&lt;/tt&gt;, or the whole attitude in one column: &lt;tt&gt;N30E/45NW&lt;/tt&gt;) or pole, trend/plunge (&lt;tt&gt;300 45&lt;/tt&gt;).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Each column&lt;/b&gt;: &lt;i&gt;Dip direction&lt;/i&gt;, &lt;i&gt;Strike&lt;/i&gt;, &lt;i&gt;Pole trend&lt;/i&gt;, &lt;i&gt;Dip&lt;/i&gt;, &lt;i&gt;Pole plunge&lt;/i&gt;, &lt;i&gt;Whole attitude (N30E/45NW)&lt;/i&gt;, &lt;i&gt;Pass to the output&lt;/i&gt; (kept and exported with the table, such as site, structure or id) or &lt;i&gt;Ignore&lt;/i&gt;; for lines, &lt;i&gt;Line trend&lt;/i&gt; and &lt;i&gt;Line plunge&lt;/i&gt;; for faults, &lt;i&gt;Rake&lt;/i&gt;, &lt;i&gt;Striation trend&lt;/i&gt;, &lt;i&gt;Striation plunge&lt;/i&gt; and &lt;i&gt;Sense&lt;/i&gt;; and the roles kept with their meaning: &lt;i&gt;Site&lt;/i&gt;, &lt;i&gt;Set&lt;/i&gt;, &lt;i&gt;Weight&lt;/i&gt;, &lt;i&gt;Friction&lt;/i&gt;, &lt;i&gt;Identifier&lt;/i&gt;, &lt;i&gt;Structure (S plane, L line)&lt;/i&gt;, &lt;i&gt;Latitude&lt;/i&gt;, &lt;i&gt;Longitude&lt;/i&gt;, &lt;i&gt;X (east)&lt;/i&gt; and &lt;i&gt;Y (north)&lt;/i&gt;. Choosing a content that belongs to one notation (dip direction, pole, whole attitude) chooses that notation; changing the notation renames the direction and dip columns.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Below the table, every change counts the planes accepted and the lines rejected, with the number and the reason of the first ones. If the choice cannot give any plane (for instance, the dip column is missing) it says why and &lt;b&gt;Load&lt;/b&gt; is disabled. The files are read as by &lt;tt&gt;faldoran-cli --planes&lt;/tt&gt;: choosing &lt;i&gt;Dip&lt;/i&gt; and &lt;i&gt;Dip direction&lt;/i&gt; is the same as &lt;tt&gt;--columns dip,dip_direction&lt;/tt&gt;, &lt;i&gt;Lines to skip&lt;/i&gt; to &lt;tt&gt;--skip&lt;/tt&gt; and &lt;i&gt;Encoding&lt;/i&gt; to &lt;tt&gt;--encoding&lt;/tt&gt;.&lt;/p&gt;&lt;p&gt;On &lt;b&gt;Load&lt;/b&gt; the choices (contents, lines to skip, encoding, separators, header, notation and each column&apos;s role) are &lt;b&gt;remembered&lt;/b&gt; for files with the same columns: the same header names or, without one, the same number and kinds of fields. The next such file opens with them already set; &lt;i&gt;Reset preferences&lt;/i&gt; forgets them.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Con el botón derecho sobre la red, &lt;i&gt;Sombrear por&lt;/i&gt; elige lo que colorea la red, &lt;i&gt;Proyección&lt;/i&gt; y &lt;i&gt;Hemisferio&lt;/i&gt; cómo se ve, y &lt;i&gt;Exportar figura…&lt;/i&gt; guarda la red como figura para publicar (SVG, PDF o PNG). Por omisión la red es la de siempre: margen en grises, igual área, hemisferio inferior. &lt;i&gt;Sombrear por → Nada&lt;/i&gt; dibuja la red estereográfica sin más: la retícula, los planos, sus contornos y estadísticas y el norte, sin sombreado, sin etiquetas de los esfuerzos ni flechas de SHmax y sin escala de colores (la red se sigue calculando para el indicador); &lt;i&gt;Margen&lt;/i&gt; vuelve a la red gris, píxel a píxel.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Right-click the net: &lt;i&gt;Shade by&lt;/i&gt; chooses what colours the net, &lt;i&gt;Projection&lt;/i&gt; and &lt;i&gt;Hemisphere&lt;/i&gt; how it is seen, and &lt;i&gt;Export figure…&lt;/i&gt; saves the net as a figure for publication (SVG, PDF or PNG). By default the net is the usual one: margin in greys, equal area, lower hemisphere. &lt;i&gt;Shade by → None&lt;/i&gt; draws the plain stereonet: the grid, the planes, their contours and statistics and north, without shading, stress labels, SHmax arrows or colour bar (the net is still computed for the gauge); &lt;i&gt;Margin&lt;/i&gt; brings the grey net back, pixel for pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Potencial de deslizamiento de fallas (FSP)</source>
        <translation>Fault slip potential (FSP)</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Convenios&lt;/h3&gt;&lt;p&gt;Esfuerzos de entrada &lt;b&gt;totales&lt;/b&gt;, con &lt;b&gt;compresión positiva&lt;/b&gt;, en &lt;b&gt;MPa&lt;/b&gt; o en &lt;b&gt;psi&lt;/b&gt;, a la profundidad de las fallas; σn&apos; es el esfuerzo normal &lt;b&gt;efectivo&lt;/b&gt;, σn − Pp. Rumbo por la &lt;b&gt;regla de la mano derecha&lt;/b&gt; (la falla buza a la derecha del rumbo), buzamiento de 0 a 90°, azimuts en grados desde el norte en sentido horario; ejes &lt;b&gt;norte-este-abajo&lt;/b&gt;. Las posiciones pasan a un marco local (proyección azimutal equidistante centrada en la posición media de los datos, km al este y al norte).&lt;/p&gt;&lt;h3&gt;Datos&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;tt&gt;--fault-map ARCHIVO&lt;/tt&gt;: CSV o TSV con &lt;tt&gt;FaultID&lt;/tt&gt;, &lt;tt&gt;Latitude(WGS84)&lt;/tt&gt; y &lt;tt&gt;Longitude(WGS84)&lt;/tt&gt; (o &lt;tt&gt;Easting (km)&lt;/tt&gt; y &lt;tt&gt;Northing (km)&lt;/tt&gt;), &lt;tt&gt;Strike&lt;/tt&gt;, &lt;tt&gt;Dip&lt;/tt&gt; y, si se quiere, &lt;tt&gt;LengthKm&lt;/tt&gt; y &lt;tt&gt;FrictionCoefficient&lt;/tt&gt;; o las trazas de un GeoJSON o un shapefile.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--wells ARCHIVO&lt;/tt&gt;: &lt;tt&gt;WellID&lt;/tt&gt;, la posición y filas anuales (&lt;tt&gt;StartYear,EndYear,InjectionRate(bbl/day)&lt;/tt&gt;) o mensuales (&lt;tt&gt;Year,Month,InjectionVolume(bbl/month)&lt;/tt&gt;).&lt;/li&gt;&lt;li&gt;El esfuerzo: &lt;tt&gt;--stress-gradients&lt;/tt&gt; (psi/ft o MPa/km por la profundidad, en ft, m o km), &lt;tt&gt;--stress Sv=..,SHmax=..,Shmin=..,Pp=..&lt;/tt&gt;, &lt;tt&gt;--aphi&lt;/tt&gt; (Aφ de Simpson) o &lt;tt&gt;--use-inversion&lt;/tt&gt; con &lt;tt&gt;--faults&lt;/tt&gt;; siempre con &lt;tt&gt;--shmax-azimuth&lt;/tt&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Resultados&lt;/h3&gt;&lt;p&gt;Por falla: σn&apos;, τ, la tendencia al deslizamiento τ/σn&apos;, la subida de presión que la hace deslizar ΔPp = máx(σn&apos; − τ/μ, 0) (0: ya desliza), CFF = τ − μσn&apos; y τ/(μσn&apos;). La subida de presión de los pozos es la superposición de Theis de sus escalones de caudal (&lt;tt&gt;--aquifer&lt;/tt&gt; cambia el acuífero). Con &lt;tt&gt;--monte-carlo N&lt;/tt&gt; y &lt;tt&gt;--spread&lt;/tt&gt;, FSP(t) es la fracción de las muestras de ΔPp que la subida de presión en la falla alcanza en la fecha t (&lt;tt&gt;--at AAAA-MM-DD&lt;/tt&gt;, o el 1 de enero de cada año de &lt;tt&gt;--years DESDE:HASTA&lt;/tt&gt;); el resultado no depende del número de hilos. &lt;tt&gt;--fault-table&lt;/tt&gt; escribe la tabla, &lt;tt&gt;--geojson&lt;/tt&gt; las trazas con sus valores, &lt;tt&gt;--json&lt;/tt&gt; el resumen; &lt;tt&gt;--units psi&lt;/tt&gt; da sus esfuerzos y presiones en psi (columnas terminadas en &lt;tt&gt;_psi&lt;/tt&gt;). &lt;tt&gt;--pressure-at x_km,y_km&lt;/tt&gt; con &lt;tt&gt;--wells&lt;/tt&gt; y &lt;tt&gt;--at&lt;/tt&gt; da sólo la subida de presión en esos puntos. &lt;tt&gt;--map-figure&lt;/tt&gt;, &lt;tt&gt;--cdf-figure&lt;/tt&gt; y &lt;tt&gt;--fsp-figure&lt;/tt&gt; dibujan el mapa coloreado por FSP, las distribuciones de ΔPp y FSP en el tiempo (SVG, PDF o PNG). Un archivo o un valor que no vale se rechaza nombrando el archivo, la línea y el campo, y no se escribe nada.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Conventions&lt;/h3&gt;&lt;p&gt;Input stresses &lt;b&gt;total&lt;/b&gt;, with &lt;b&gt;compression positive&lt;/b&gt;, in &lt;b&gt;MPa&lt;/b&gt; or in &lt;b&gt;psi&lt;/b&gt;, at the faults&apos; depth; σn&apos; is the &lt;b&gt;effective&lt;/b&gt; normal stress, σn − Pp. Strike by the &lt;b&gt;right-hand rule&lt;/b&gt; (the fault dips to the right of its strike), dip from 0 to 90°, azimuths in degrees clockwise from north; &lt;b&gt;north-east-down&lt;/b&gt; axes. Positions go to a local frame (azimuthal equidistant projection centred on the data&apos;s mean position, km east and north).&lt;/p&gt;&lt;h3&gt;Data&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;tt&gt;--fault-map FILE&lt;/tt&gt;: CSV or TSV with &lt;tt&gt;FaultID&lt;/tt&gt;, &lt;tt&gt;Latitude(WGS84)&lt;/tt&gt; and &lt;tt&gt;Longitude(WGS84)&lt;/tt&gt; (or &lt;tt&gt;Easting (km)&lt;/tt&gt; and &lt;tt&gt;Northing (km)&lt;/tt&gt;), &lt;tt&gt;Strike&lt;/tt&gt;, &lt;tt&gt;Dip&lt;/tt&gt; and, if wanted, &lt;tt&gt;LengthKm&lt;/tt&gt; and &lt;tt&gt;FrictionCoefficient&lt;/tt&gt;; or the traces of a GeoJSON file or a shapefile.&lt;/li&gt;&lt;li&gt;&lt;tt&gt;--wells FILE&lt;/tt&gt;: &lt;tt&gt;WellID&lt;/tt&gt;, the position and annual rows (&lt;tt&gt;StartYear,EndYear,InjectionRate(bbl/day)&lt;/tt&gt;) or monthly ones (&lt;tt&gt;Year,Month,InjectionVolume(bbl/month)&lt;/tt&gt;).&lt;/li&gt;&lt;li&gt;The stress: &lt;tt&gt;--stress-gradients&lt;/tt&gt; (psi/ft or MPa/km times the depth, in ft, m or km), &lt;tt&gt;--stress Sv=..,SHmax=..,Shmin=..,Pp=..&lt;/tt&gt;, &lt;tt&gt;--aphi&lt;/tt&gt; (Simpson&apos;s Aφ) or &lt;tt&gt;--use-inversion&lt;/tt&gt; with &lt;tt&gt;--faults&lt;/tt&gt;; always with &lt;tt&gt;--shmax-azimuth&lt;/tt&gt;.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Results&lt;/h3&gt;&lt;p&gt;Per fault: σn&apos;, τ, the slip tendency τ/σn&apos;, the pressure rise that makes it slip ΔPp = max(σn&apos; − τ/μ, 0) (0: it slips already), CFF = τ − μσn&apos; and τ/(μσn&apos;). The wells&apos; pressure rise is the Theis superposition of their rate steps (&lt;tt&gt;--aquifer&lt;/tt&gt; changes the aquifer). With &lt;tt&gt;--monte-carlo N&lt;/tt&gt; and &lt;tt&gt;--spread&lt;/tt&gt;, FSP(t) is the share of the samples of ΔPp that the pressure rise at the fault reaches at the date t (&lt;tt&gt;--at YYYY-MM-DD&lt;/tt&gt;, or 1 January of each year of &lt;tt&gt;--years FIRST:LAST&lt;/tt&gt;); the result does not depend on the number of threads. &lt;tt&gt;--fault-table&lt;/tt&gt; writes the table, &lt;tt&gt;--geojson&lt;/tt&gt; the traces with their values, &lt;tt&gt;--json&lt;/tt&gt; the summary; &lt;tt&gt;--units psi&lt;/tt&gt; gives their stresses and pressures in psi (columns ending in &lt;tt&gt;_psi&lt;/tt&gt;). &lt;tt&gt;--pressure-at x_km,y_km&lt;/tt&gt; with &lt;tt&gt;--wells&lt;/tt&gt; and &lt;tt&gt;--at&lt;/tt&gt; gives only the pressure rise at those points. &lt;tt&gt;--map-figure&lt;/tt&gt;, &lt;tt&gt;--cdf-figure&lt;/tt&gt; and &lt;tt&gt;--fsp-figure&lt;/tt&gt; draw the map coloured by FSP, the distributions of ΔPp and FSP through time (SVG, PDF or PNG). A file or a value that is not valid is refused naming the file, the line and the field, and nothing is written.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Fallas…&lt;/b&gt; elige el archivo de fallas y &lt;b&gt;Pozos…&lt;/b&gt; el de pozos (opcional; sin él la subida de presión es 0). &lt;b&gt;Calcular&lt;/b&gt; trabaja en segundo plano. El esfuerzo es el &lt;b&gt;esfuerzo medido&lt;/b&gt; de la sesión si hay uno; si no, los gradientes por omisión de FSP a 11000 ft (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft) con el azimut de SHmax de la ventana; MPa, totales, compresión positiva, σn&apos; efectivo. La hidrología es la de Theis con el acuífero por omisión de FSP; el Monte Carlo toma 1000 muestras (Strike ±10°, Dip ±5°, Friction ±0.05, uniformes). El mapa, en km este y norte, colorea las trazas por su FSP el 1 de enero del año del &lt;b&gt;deslizador&lt;/b&gt;, con los pozos (área según su caudal), los contornos de la subida de presión, la flecha del norte y la escala; &lt;b&gt;Reproducir&lt;/b&gt; recorre los años. Al pasar sobre una falla, la línea de estado da su ID, rumbo/buzamiento, ΔPp para deslizar, la subida de presión y el FSP. &lt;b&gt;Exportar figura…&lt;/b&gt; escribe el mismo mapa en SVG, PDF o PNG con su pie. &lt;tt&gt;faldoran-cli --fault-map&lt;/tt&gt; hace el mismo cálculo con todas sus opciones.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Faults…&lt;/b&gt; chooses the faults file and &lt;b&gt;Wells…&lt;/b&gt; the wells file (optional; without it the pressure rise is 0). &lt;b&gt;Compute&lt;/b&gt; works in the background. The stress is the session&apos;s &lt;b&gt;measured stress&lt;/b&gt; when one is set; otherwise FSP&apos;s default gradients at 11000 ft (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft) with the window&apos;s SHmax azimuth; MPa, total, compression positive, σn&apos; effective. The hydrology is Theis&apos;s with FSP&apos;s default aquifer; the Monte Carlo takes 1000 samples (Strike ±10°, Dip ±5°, Friction ±0.05, uniform). The map, in km east and north, colours the traces by their FSP on 1 January of the &lt;b&gt;slider&lt;/b&gt;&apos;s year, with the wells (area by their rate), the pressure rise&apos;s contours, the north arrow and the scale bar; &lt;b&gt;Play&lt;/b&gt; steps through the years. Hovering a fault, the status line gives its ID, strike/dip, ΔPp to slip, the pressure rise and FSP. &lt;b&gt;Export figure…&lt;/b&gt; writes the same map as SVG, PDF or PNG with its caption. &lt;tt&gt;faldoran-cli --fault-map&lt;/tt&gt; makes the same computation with all its options.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;tt&gt;faldoran-cli --fault-map&lt;/tt&gt; y &lt;tt&gt;faldoran.fault_slip_potential()&lt;/tt&gt; en Python calculan, para cada falla cartografiada, la probabilidad de que deslice año a año por la subida de la presión de poros que causan unos pozos de inyección (el método &lt;i&gt;Fault Slip Potential&lt;/i&gt; de Walsh y Zoback, 2016, y Walsh et al., 2017). En el programa, &lt;i&gt;Mapa de fallas…&lt;/i&gt; (menú &lt;i&gt;Análisis&lt;/i&gt;) lo muestra en un mapa año a año.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;tt&gt;faldoran-cli --fault-map&lt;/tt&gt; and &lt;tt&gt;faldoran.fault_slip_potential()&lt;/tt&gt; in Python compute, for each mapped fault, the probability that it slips, year by year, under the rise of pore pressure that injection wells cause (the &lt;i&gt;Fault Slip Potential&lt;/i&gt; method of Walsh and Zoback, 2016, and Walsh et al., 2017). In the program, &lt;i&gt;Mapa de fallas…&lt;/i&gt; (menu &lt;i&gt;Análisis&lt;/i&gt;) shows it on a map year by year.&lt;/p&gt;</translation>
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
        <source>el conjunto de datos no tiene orientaciones</source>
        <translation>the data set has no orientations</translation>
    </message>
    <message>
        <source>una orientación no es un número finito</source>
        <translation>an orientation is not a finite number</translation>
    </message>
    <message>
        <source>inmersión fuera de rango (-90 a 90)</source>
        <translation>plunge out of range (-90 to 90)</translation>
    </message>
    <message>
        <source>el múltiplo de sigma del círculo de conteo debe ser un número mayor que 0 y no mayor que 100</source>
        <translation>the counting circle&apos;s multiple of sigma must be greater than 0 and not greater than 100</translation>
    </message>
    <message>
        <source>el intervalo entre niveles de densidad debe ser un número positivo</source>
        <translation>the interval between density levels must be a positive number</translation>
    </message>
    <message>
        <source>la anchura de los pétalos debe ser un número de 0.05 a 180 que divida 180</source>
        <translation>the petal width must be a number from 0.05 to 180 that divides 180</translation>
    </message>
    <message>
        <source>la anchura de los pétalos debe ser un número de 0.1 a 360 que divida 360</source>
        <translation>the petal width must be a number from 0.1 to 360 that divides 360</translation>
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
        <source>no se entiende la cabecera: se toman la columna %1 como dirección y la columna %2 como buzamiento</source>
        <translation>the header is not understood: column %1 is taken as the direction and column %2 as the dip</translation>
    </message>
    <message>
        <source>no se entiende la cabecera: se toma la columna %1 como dirección y buzamiento</source>
        <translation>the header is not understood: column %1 is taken as the direction and the dip</translation>
    </message>
    <message>
        <source>la cabecera no nombra la columna de dirección: se toma %1 como dirección</source>
        <translation>the header names no direction column: %1 is taken as the direction</translation>
    </message>
    <message>
        <source>no se puede leer el archivo de planos (%1)</source>
        <translation>cannot read the planes file (%1)</translation>
    </message>
    <message>
        <source>no se puede abrir el archivo de fallas (%1)</source>
        <translation>cannot open the faults file (%1)</translation>
    </message>
    <message>
        <source>no se puede leer el archivo de fallas (%1)</source>
        <translation>cannot read the faults file (%1)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de planos (pasa de 64 MiB)</source>
        <translation>cannot be read as a planes file (larger than 64 MiB)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de fallas (es una carpeta)</source>
        <translation>cannot be read as a faults file (it is a folder)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de fallas (no es un archivo normal)</source>
        <translation>cannot be read as a faults file (not a regular file)</translation>
    </message>
    <message>
        <source>no se puede leer como archivo de fallas (pasa de 64 MiB)</source>
        <translation>cannot be read as a faults file (larger than 64 MiB)</translation>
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
        <source>la salida estándar está cerrada</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>no se puede iniciar el hilo de dibujo: el sistema no admite más hilos (límite de procesos)</source>
        <translation>cannot start the drawing thread: the system allows no more threads (process limit)</translation>
    </message>
    <message>
        <source>sin memoria suficiente para esta ejecución</source>
        <translation>not enough memory for this run</translation>
    </message>
    <message>
        <source>no se puede iniciar un hilo: sin memoria suficiente o el límite de procesos alcanzado</source>
        <translation>cannot start a thread: not enough memory or the process limit reached</translation>
    </message>
    <message>
        <source>error interno</source>
        <translation>internal error</translation>
    </message>
    <message>
        <source>error interno: %1</source>
        <translation>internal error: %1</translation>
    </message>
    <message>
        <source>--group-by %1: %2 grupos, y una red dibuja a lo sumo %3 conjuntos de planos</source>
        <translation>--group-by %1: %2 groups, and a net draws at most %3 sets of planes</translation>
    </message>
    <message>
        <source>--figure: %1 círculos máximos pasan de %2: se dibujan como una imagen a la resolución de la figura</source>
        <translation>--figure: %1 great circles are more than %2: they are drawn as one image at the figure&apos;s resolution</translation>
    </message>
    <message>
        <source>--figure: %1</source>
        <translation>--figure: %1</translation>
    </message>
    <message>
        <source>no se puede ejecutar %1: %2</source>
        <translation>cannot run %1: %2</translation>
    </message>
    <message>
        <source>no se puede escribir %1 (%2): %3</source>
        <translation>cannot write %1 (%2): %3</translation>
    </message>
    <message>
        <source>es el archivo que lee %1</source>
        <translation>is the file that %1 reads</translation>
    </message>
    <message>
        <source>ya es la salida de %1</source>
        <translation>it is already the output of %1</translation>
    </message>
    <message>
        <source>la figura pasaría de 20000 píxeles de lado: reduzca el ancho o la resolución</source>
        <translation>the figure would pass 20000 pixels a side: reduce the width or the resolution</translation>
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
    <message>
        <source>faldoran-cli: aviso: %1</source>
        <translation>faldoran-cli: warning: %1</translation>
    </message>
    <message>
        <source>%1 = %2 se calcula como %3, el valor que muestra el programa</source>
        <translation>%1 = %2 is computed as %3, the value the program shows</translation>
    </message>
    <message>
        <source>el código de régimen %1 se calcula como %2, como en el programa</source>
        <translation>the regime code %1 is computed as %2, as in the program</translation>
    </message>
    <message>
        <source>%1: línea rechazada: %2</source>
        <translation>%1: line rejected: %2</translation>
    </message>
    <message>
        <source>%1: ningún plano aceptado (el archivo no tiene líneas de datos)</source>
        <translation>%1: no plane accepted (the file has no data lines)</translation>
    </message>
    <message>
        <source>%1: ningún plano aceptado (línea %2: %3)</source>
        <translation>%1: no plane accepted (line %2: %3)</translation>
    </message>
    <message>
        <source>%1 tiene %2 de los 10 valores, y el que falta se toma como 0</source>
        <translation>%1 has %2 of the 10 values, and the missing one is taken as 0</translation>
    </message>
    <message>
        <source>%1 tiene %2 de los 10 valores, y los %3 que faltan se toman como 0</source>
        <translation>%1 has %2 of the 10 values, and the %3 missing ones are taken as 0</translation>
    </message>
    <message>
        <source>%1: revise el parámetro %2</source>
        <translation>%1: check the parameter %2</translation>
    </message>
    <message>
        <source>%1: revise los parámetros %2 y %3</source>
        <translation>%1: check the parameters %2 and %3</translation>
    </message>
    <message>
        <source>el esfuerzo diferencial de rotura de la roca intacta no cabe en un número doble</source>
        <translation>the differential stress at failure of the intact rock does not fit in a double</translation>
    </message>
    <message>
        <source>de %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>un estudio varía uno o dos parámetros</source>
        <translation>a study varies one or two parameters</translation>
    </message>
    <message>
        <source>No hay ningún estudio calculado</source>
        <translation>No study has been computed</translation>
    </message>
    <message>
        <source>No hay planos medidos cargados</source>
        <translation>No measured planes are loaded</translation>
    </message>
    <message>
        <source>No se puede codificar la imagen PNG</source>
        <translation>The PNG image cannot be encoded</translation>
    </message>
    <message>
        <source>No se pudo dibujar el diagrama de Mohr</source>
        <translation>The Mohr diagram could not be drawn</translation>
    </message>
    <message>
        <source>el parámetro &quot;%1&quot; no se puede variar</source>
        <translation>the parameter &quot;%1&quot; cannot be varied</translation>
    </message>
    <message>
        <source>el parámetro &quot;%1&quot; no se puede dispersar</source>
        <translation>the parameter &quot;%1&quot; cannot be given a spread</translation>
    </message>
    <message>
        <source>el parámetro %1 se varía dos veces</source>
        <translation>the parameter %1 is varied twice</translation>
    </message>
    <message>
        <source>el número de valores de %1 debe estar entre 2 y %2, no %3</source>
        <translation>the number of values of %1 must be between 2 and %2, not %3</translation>
    </message>
    <message>
        <source>el valor %1 de %2 está fuera de su intervalo válido, de %3 a %4</source>
        <translation>the value %1 of %2 is outside its valid range, %3 to %4</translation>
    </message>
    <message>
        <source>el número de muestras debe estar entre 1 y %1</source>
        <translation>the number of samples must be between 1 and %1</translation>
    </message>
    <message>
        <source>la dispersión de %1 se da dos veces</source>
        <translation>the spread of %1 is given twice</translation>
    </message>
    <message>
        <source>la dispersión de %1 debe ser un número finito no negativo, no %2</source>
        <translation>the spread of %1 must be a finite non-negative number, not %2</translation>
    </message>
    <message>
        <source>demasiados planos medidos por muestra: %1 planos x %2 muestras pasan de %3 valores</source>
        <translation>too many measured planes per sample: %1 planes x %2 samples exceed %3 values</translation>
    </message>
    <message>
        <source>%1: el diagrama de Mohr se exporta a archivos .png o .svg</source>
        <translation>%1: the Mohr diagram is exported to .png or .svg files</translation>
    </message>
    <message>
        <source>%1: la figura se guarda como .svg, .pdf o .png</source>
        <translation>%1: the figure is saved as .svg, .pdf or .png</translation>
    </message>
    <message>
        <source>No se puede escribir %1: %2</source>
        <translation>Cannot write %1: %2</translation>
    </message>
    <message>
        <source>No se puede guardar %1: %2</source>
        <translation>Cannot save %1: %2</translation>
    </message>
    <message>
        <source>proyección desconocida: &quot;%1&quot; (equal-area o equal-angle)</source>
        <translation>unknown projection: &quot;%1&quot; (equal-area or equal-angle)</translation>
    </message>
    <message>
        <source>hemisferio desconocido: &quot;%1&quot; (lower o upper)</source>
        <translation>unknown hemisphere: &quot;%1&quot; (lower or upper)</translation>
    </message>
    <message>
        <source>la resolución debe ser un número entero de puntos por pulgada entre 36 y 2400</source>
        <translation>the resolution must be a whole number of dots per inch from 36 to 2400</translation>
    </message>
    <message>
        <source>el ancho de la figura debe estar entre 40 y 1000 mm</source>
        <translation>the figure width must be from 40 to 1000 mm</translation>
    </message>
    <message>
        <source>--vary se puede dar una o dos veces</source>
        <translation>--vary may be given once or twice</translation>
    </message>
    <message>
        <source>--vary da %1 dos veces</source>
        <translation>--vary gives %1 twice</translation>
    </message>
    <message>
        <source>--monte-carlo: el número de muestras debe ser un entero entre 1 y %1</source>
        <translation>--monte-carlo: the number of samples must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--seed espera un entero de 0 a 18446744073709551615, no &quot;%1&quot;</source>
        <translation>--seed expects a whole number from 0 to 18446744073709551615, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--spread da %1 dos veces</source>
        <translation>--spread gives %1 twice</translation>
    </message>
    <message>
        <source>--threads: el número de hilos debe ser un entero entre 1 y %1</source>
        <translation>--threads: the number of threads must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>--picture escribe BMP, o PNG si el nombre termina en .png; no escribe %1: &quot;%2&quot;</source>
        <translation>--picture writes BMP, or PNG when the name ends in .png; it does not write %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--mohr: el nombre debe terminar en .svg o .png: &quot;%1&quot;</source>
        <translation>--mohr: the name must end in .svg or .png: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--rose: el nombre debe terminar en .svg o .png: &quot;%1&quot;</source>
        <translation>--rose: the name must end in .svg or .png: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--geographic necesita --picture ARCHIVO o --figure ARCHIVO</source>
        <translation>--geographic needs --picture FILE or --figure FILE</translation>
    </message>
    <message>
        <source>%1 necesita --picture ARCHIVO o --figure ARCHIVO</source>
        <translation>%1 needs --picture FILE or --figure FILE</translation>
    </message>
    <message>
        <source>%1 necesita --figure ARCHIVO</source>
        <translation>%1 needs --figure FILE</translation>
    </message>
    <message>
        <source>--figure: el nombre debe terminar en .svg, .pdf o .png: &quot;%1&quot;</source>
        <translation>--figure: the name must end in .svg, .pdf or .png: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--vary necesita --study ARCHIVO</source>
        <translation>--vary needs --study FILE</translation>
    </message>
    <message>
        <source>--study necesita --vary Nombre=DESDE:HASTA:N</source>
        <translation>--study needs --vary Name=FROM:TO:N</translation>
    </message>
    <message>
        <source>--vary y --monte-carlo no se combinan: haga dos ejecuciones</source>
        <translation>--vary and --monte-carlo do not go together: make two runs</translation>
    </message>
    <message>
        <source>%1 necesita --monte-carlo N</source>
        <translation>%1 needs --monte-carlo N</translation>
    </message>
    <message>
        <source>--monte-carlo necesita al menos una --spread Nombre=normal:DE|uniform:SEMIANCHO</source>
        <translation>--monte-carlo needs at least one --spread Name=normal:SD|uniform:HALFWIDTH</translation>
    </message>
    <message>
        <source>--threads necesita --vary, --monte-carlo o --invert</source>
        <translation>--threads needs --vary, --monte-carlo or --invert</translation>
    </message>
    <message>
        <source>%1 no se combina con %2</source>
        <translation>%1 does not go with %2</translation>
    </message>
    <message>
        <source>parámetro desconocido en %1: &quot;%2&quot;</source>
        <translation>unknown parameter in %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--vary espera Nombre=DESDE:HASTA:N, no &quot;%1&quot;</source>
        <translation>--vary expects Name=FROM:TO:N, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--vary %1: el número de valores debe ser un entero entre 2 y %2, no &quot;%3&quot;</source>
        <translation>--vary %1: the number of values must be a whole number from 2 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>--spread espera Nombre=normal:DESVIACIÓN o Nombre=uniform:SEMIANCHO, no &quot;%1&quot;</source>
        <translation>--spread expects Name=normal:DEVIATION or Name=uniform:HALFWIDTH, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--spread %1: distribución desconocida &quot;%2&quot; (normal o uniform)</source>
        <translation>--spread %1: unknown distribution &quot;%2&quot; (normal or uniform)</translation>
    </message>
    <message>
        <source>--spread %1: la dispersión debe ser un número no negativo, no &quot;%2&quot;</source>
        <translation>--spread %1: the spread must be a non-negative number, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>sin memoria suficiente para el cálculo de incertidumbre: %1 muestras de %2 orientaciones</source>
        <translation>not enough memory for the uncertainty run: %1 samples of %2 orientations</translation>
    </message>
    <message>
        <source>sin memoria suficiente para el estudio de parámetros: %1 combinaciones de %2 orientaciones</source>
        <translation>not enough memory for the parameter study: %1 combinations of %2 orientations</translation>
    </message>
    <message>
        <source>%1 = %2 MPa no es una compresión: en profundidad los esfuerzos principales son compresivos (positivos con este convenio)</source>
        <translation>%1 = %2 MPa is not a compression: at depth the principal stresses are compressive (positive in this convention)</translation>
    </message>
    <message>
        <source>la presión de poro Pp = %1 MPa es negativa: en profundidad la presión de fluido es positiva</source>
        <translation>the pore pressure Pp = %1 MPa is negative: at depth the fluid pressure is positive</translation>
    </message>
    <message>
        <source>la presión de poro Pp = %1 MPa supera a %2 = %3 MPa: el esfuerzo efectivo mínimo es de tracción, los planos que la presión de fluido mantiene abiertos (σn&apos; ≤ 0) no tienen tendencia al deslizamiento</source>
        <translation>the pore pressure Pp = %1 MPa exceeds %2 = %3 MPa: the least effective stress is tensile; planes held open by the fluid pressure (σn&apos; ≤ 0) have no slip tendency</translation>
    </message>
    <message>
        <source>tendencia al deslizamiento vacía en %1 de %2 planos: su esfuerzo normal efectivo σn&apos; es ≤ 0 (la presión de poro alcanza el esfuerzo normal y los mantiene abiertos, sin fricción que los sujete)</source>
        <translation>slip tendency empty for %1 of %2 planes: their effective normal stress σn&apos; is ≤ 0 (the pore pressure reaches the normal stress and holds them open, with no friction to hold them)</translation>
    </message>
    <message>
        <source>cabeceo fuera de rango (-180 a 180)</source>
        <translation>rake out of range (-180 to 180)</translation>
    </message>
    <message>
        <source>dirección de la estría no válida</source>
        <translation>invalid striation trend</translation>
    </message>
    <message>
        <source>inmersión de la estría fuera de rango (0 a 90)</source>
        <translation>striation plunge out of range (0 to 90)</translation>
    </message>
    <message>
        <source>sentido ambiguo: una estría según el rumbo no distingue normal de inverso</source>
        <translation>ambiguous sense: a striation along the strike does not tell normal from reverse</translation>
    </message>
    <message>
        <source>sentido ambiguo: una estría según el buzamiento no distingue dextral de sinistral</source>
        <translation>ambiguous sense: a striation along the dip does not tell dextral from sinistral</translation>
    </message>
    <message>
        <source>el paso de la malla debe dividir 90 grados y estar entre 0.1 y 90</source>
        <translation>the grid step must divide 90 degrees and lie between 0.1 and 90</translation>
    </message>
    <message>
        <source>datos insuficientes: no hay fallas</source>
        <translation>insufficient data: no faults</translation>
    </message>
    <message>
        <source>datos insuficientes: una sola falla</source>
        <translation>insufficient data: a single fault</translation>
    </message>
    <message>
        <source>datos insuficientes: todas las fallas son paralelas</source>
        <translation>insufficient data: all the faults are parallel</translation>
    </message>
    <message>
        <source>datos insuficientes: las estrías no determinan el tensor de esfuerzos</source>
        <translation>insufficient data: the striations do not determine the stress tensor</translation>
    </message>
    <message>
        <source>datos insuficientes: ningún remuestreo determina el tensor de esfuerzos</source>
        <translation>insufficient data: no resample determines the stress tensor</translation>
    </message>
    <message>
        <source>el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados</source>
        <translation>the maximum misfit must be above 0 and at most 180 degrees</translation>
    </message>
    <message>
        <source>la parte isótropa del tensor debe ser un número finito positivo</source>
        <translation>the isotropic part of the tensor must be a finite positive number</translation>
    </message>
    <message>
        <source>el cociente de esfuerzos R debe estar entre 0 y 1</source>
        <translation>the stress ratio R must lie between 0 and 1</translation>
    </message>
    <message>
        <source>%1 (tras descartar %2 fallas con desajuste mayor que %3 grados)</source>
        <translation>%1 (after dropping %2 faults with a misfit above %3 degrees)</translation>
    </message>
    <message>
        <source>estría a %1 grados del plano de falla (más de 10)</source>
        <translation>striation %1 degrees off the fault plane (more than 10)</translation>
    </message>
    <message>
        <source>datos insuficientes: %1 planos de falla distintos; hacen falta al menos %2</source>
        <translation>insufficient data: %1 distinct fault planes; at least %2 are needed</translation>
    </message>
    <message>
        <source>el número de remuestreos debe estar entre 1 y %1</source>
        <translation>the number of resamples must lie between 1 and %1</translation>
    </message>
    <message>
        <source>Coeficiente de fricción de la roca intacta</source>
        <translation>Friction coefficient of intact rock</translation>
    </message>
    <message>
        <source>Coeficiente de fricción de las fracturas</source>
        <translation>Friction coefficient of the fractures</translation>
    </message>
    <message>
        <source>Densidad</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Factor de presión de fluido en poro de la roca intacta</source>
        <translation>Pore fluid pressure factor of intact rock</translation>
    </message>
    <message>
        <source>Factor de presión de fluido en poro de las fracturas</source>
        <translation>Pore fluid pressure factor of the fractures</translation>
    </message>
    <message>
        <source>Profundidad</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Cohesión de la roca intacta</source>
        <translation>Cohesion of intact rock</translation>
    </message>
    <message>
        <source>Cohesión de las fracturas</source>
        <translation>Cohesion of the fractures</translation>
    </message>
    <message>
        <source>Factor de forma del elipsoide de esfuerzos</source>
        <translation>Shape factor of the stress ellipsoid</translation>
    </message>
    <message>
        <source>no se puede crear &apos;&apos;</source>
        <translation>cannot create &apos;&apos;</translation>
    </message>
    <message>
        <source>no se puede crear %1</source>
        <translation>cannot create %1</translation>
    </message>
    <message>
        <source>no se puede abrir %1</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>no se puede escribir %1</source>
        <translation>cannot write %1</translation>
    </message>
    <message>
        <source>no se puede llevar al disco %1</source>
        <translation>cannot flush %1</translation>
    </message>
    <message>
        <source>no se puede cerrar %1</source>
        <translation>cannot close %1</translation>
    </message>
    <message>
        <source>no se puede reemplazar %1</source>
        <translation>cannot replace %1</translation>
    </message>
    <message>
        <source>las columnas dadas necesitan una notación</source>
        <translation>the columns given need a notation</translation>
    </message>
    <message>
        <source>la notación dirección de buzamiento/buzamiento necesita una columna de dirección de buzamiento y una de buzamiento</source>
        <translation>the dip direction/dip notation needs a dip direction column and a dip column</translation>
    </message>
    <message>
        <source>la notación rumbo/buzamiento necesita una columna de rumbo y una de buzamiento</source>
        <translation>the strike/dip notation needs a strike column and a dip column</translation>
    </message>
    <message>
        <source>la notación por cuadrantes necesita una columna de rumbo y una de buzamiento, o una columna con la actitud entera (N30E/45NW)</source>
        <translation>the quadrant notation needs a strike column and a dip column, or a column with the whole attitude (N30E/45NW)</translation>
    </message>
    <message>
        <source>la notación de polos necesita una columna de dirección y una de inmersión del polo</source>
        <translation>the pole notation needs a trend column and a plunge column</translation>
    </message>
    <message>
        <source>no es un archivo normal (dispositivo, tubería o socket)</source>
        <translation>not a regular file (device, pipe or socket)</translation>
    </message>
    <message>
        <source>no existe la carpeta %1</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 no es una carpeta</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>%1 de %2 valores sorteados de %3 se recortaron a su intervalo válido, de %4 a %5</source>
        <translation>%1 of %2 sampled values of %3 were clipped to their valid range, %4 to %5</translation>
    </message>
    <message>
        <source>--shmax-azimuth necesita --planes, --picture, --figure o --geographic (no cambia el análisis)</source>
        <translation>--shmax-azimuth needs --planes, --picture, --figure or --geographic (it does not change the analysis)</translation>
    </message>
    <message>
        <source>--stress necesita --planes, --picture, --figure o --mohr</source>
        <translation>--stress needs --planes, --picture, --figure or --mohr</translation>
    </message>
    <message>
        <source>--stress con --picture o --figure necesita --shade slip, slip-norm, dilation o dpf: el margen solo existe para el estado de rotura de los parámetros del análisis</source>
        <translation>--stress with --picture or --figure needs --shade slip, slip-norm, dilation or dpf: the margin exists only for the failure state of the analysis parameters</translation>
    </message>
    <message>
        <source>--caption necesita --figure ARCHIVO</source>
        <translation>--caption needs --figure FILE</translation>
    </message>
    <message>
        <source>pie desconocido: &quot;%1&quot; (none, short o full)</source>
        <translation>unknown caption: &quot;%1&quot; (none, short or full)</translation>
    </message>
    <message>
        <source>el margen necesita el estado de rotura de los parámetros del análisis; con un esfuerzo medido, sombree por ΔPf, la tendencia de deslizamiento o la de dilatación</source>
        <translation>the margin needs the failure state of the analysis parameters; with a measured stress, shade by ΔPf, slip tendency or dilation tendency</translation>
    </message>
    <message>
        <source>el margen solo se calcula con el estado de rotura de los parámetros del análisis</source>
        <translation>the margin is computed only with the failure state of the analysis parameters</translation>
    </message>
    <message>
        <source>falta el sentido del movimiento: la estría no dice hacia dónde se movió el bloque de techo</source>
        <translation>the sense of slip is missing: the striation does not say which way the hanging wall moved</translation>
    </message>
    <message>
        <source>falta el cabeceo</source>
        <translation>the rake is missing</translation>
    </message>
    <message>
        <source>falta la dirección de la estría</source>
        <translation>the striation&apos;s trend is missing</translation>
    </message>
    <message>
        <source>falta la inmersión de la estría</source>
        <translation>the striation&apos;s plunge is missing</translation>
    </message>
    <message>
        <source>dirección de la estría fuera de rango (0 a 360)</source>
        <translation>striation trend out of range (0 to 360)</translation>
    </message>
    <message>
        <source>plano vertical: la dirección de la estría no da su inmersión</source>
        <translation>vertical plane: the striation&apos;s trend does not give its plunge</translation>
    </message>
    <message>
        <source>el archivo da el cabeceo y la estría: deje solo uno de los dos</source>
        <translation>the file gives both the rake and the striation: leave only one of them</translation>
    </message>
    <message>
        <source>hay columna de inmersión de la estría pero no de su dirección (striae_trend)</source>
        <translation>there is a column of the striation&apos;s plunge but none of its trend (striae_trend)</translation>
    </message>
    <message>
        <source>no hay columna de deslizamiento (rake, o striae_trend y striae_plunge)</source>
        <translation>there is no slip column (rake, or striae_trend and striae_plunge)</translation>
    </message>
    <message>
        <source>inverso</source>
        <translation>reverse</translation>
    </message>
    <message>
        <source>cabeceo</source>
        <translation>rake</translation>
    </message>
    <message>
        <source>dirección de la estría</source>
        <translation>striation trend</translation>
    </message>
    <message>
        <source>inmersión de la estría</source>
        <translation>striation plunge</translation>
    </message>
    <message>
        <source>letra del cabeceo desconocida: %1 (N, E, S o W)</source>
        <translation>unknown rake letter: %1 (N, E, S or W)</translation>
    </message>
    <message>
        <source>la letra del cabeceo no indica un extremo del rumbo: %1</source>
        <translation>the rake&apos;s letter does not name an end of the strike: %1</translation>
    </message>
    <message>
        <source>cabeceo con letra fuera de rango (0 a 90): %1</source>
        <translation>quadrant rake out of range (0 to 90): %1</translation>
    </message>
    <message>
        <source>el cabeceo %1 no concuerda con el sentido %2</source>
        <translation>the rake %1 does not agree with the sense %2</translation>
    </message>
    <message>
        <source>sin nombres de columnas: se toma la columna %1 como cabeceo</source>
        <translation>no column names: column %1 is taken as the rake</translation>
    </message>
    <message>
        <source>la columna %1 tiene cabeceos con letra: los valores sin letra se toman como la dirección (azimut) de la estría</source>
        <translation>column %1 holds quadrant rakes: the values without a letter are taken as the striation&apos;s trend (azimuth)</translation>
    </message>
    <message>
        <source>%1: ninguna falla aceptada (el archivo no tiene líneas de datos)</source>
        <translation>%1: no fault accepted (the file has no data lines)</translation>
    </message>
    <message>
        <source>%1: ninguna falla aceptada (línea %2: %3)</source>
        <translation>%1: no fault accepted (line %2: %3)</translation>
    </message>
    <message>
        <source>sentido desconocido en --sense: &quot;%1&quot; (N, I, D o S)</source>
        <translation>unknown sense in --sense: &quot;%1&quot; (N, I, D or S)</translation>
    </message>
    <message>
        <source>método desconocido: &quot;%1&quot; (michael o angelier)</source>
        <translation>unknown method: &quot;%1&quot; (michael or angelier)</translation>
    </message>
    <message>
        <source>--max-misfit: el desajuste debe ser mayor que 0 y no mayor que 180 grados</source>
        <translation>--max-misfit: the misfit must be above 0 and not above 180 degrees</translation>
    </message>
    <message>
        <source>--bootstrap: el número de remuestreos debe ser un entero entre 0 y %1</source>
        <translation>--bootstrap: the number of resamples must be an integer from 0 to %1</translation>
    </message>
    <message>
        <source>--invert necesita --faults ARCHIVO</source>
        <translation>--invert needs --faults FILE</translation>
    </message>
    <message>
        <source>%1 necesita --invert</source>
        <translation>%1 needs --invert</translation>
    </message>
    <message>
        <source>%1 necesita --planes ARCHIVO o --faults ARCHIVO</source>
        <translation>%1 needs --planes FILE or --faults FILE</translation>
    </message>
    <message>
        <source>--seed necesita --monte-carlo N o --invert</source>
        <translation>--seed needs --monte-carlo N or --invert</translation>
    </message>
    <message>
        <source>%1 de %2 remuestreos no determinan el tensor y se dejan fuera de la confianza</source>
        <translation>%1 of %2 resamples do not determine the tensor and are left out of the confidence</translation>
    </message>
    <message>
        <source>%1: sin intervalos de confianza</source>
        <translation>%1: no confidence intervals</translation>
    </message>
    <message>
        <source>--bootstrap: la confianza del 95 % necesita al menos %1 remuestreos (0: ninguno)</source>
        <translation>--bootstrap: a 95 % confidence needs at least %1 resamples (0: none)</translation>
    </message>
    <message>
        <source>%1: solo %2 remuestreos determinan el tensor; la confianza del 95 % necesita al menos %3: sin intervalos de confianza</source>
        <translation>%1: only %2 resamples determine the tensor; a 95 % confidence needs at least %3: no confidence intervals</translation>
    </message>
    <message>
        <source>R = %1: σ2 y σ3 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ1 y entre sí</source>
        <translation>R = %1: σ2 and σ3 are equal; their axes are any two lines perpendicular to σ1 and to each other</translation>
    </message>
    <message>
        <source>R = %1: σ1 y σ2 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ3 y entre sí</source>
        <translation>R = %1: σ1 and σ2 are equal; their axes are any two lines perpendicular to σ3 and to each other</translation>
    </message>
    <message>
        <source>dibujo desconocido: &quot;%1&quot; (poles, circles o both)</source>
        <translation>unknown drawing: &quot;%1&quot; (poles, circles or both)</translation>
    </message>
    <message>
        <source>falta el nombre de la columna de --group-by</source>
        <translation>the column name of --group-by is missing</translation>
    </message>
    <message>
        <source>%1: --group-by: el archivo no tiene la columna &quot;%2&quot; (columnas: %3)</source>
        <translation>%1: --group-by: the file has no column &quot;%2&quot; (columns: %3)</translation>
    </message>
    <message>
        <source>%1: --group-by: el archivo no tiene la columna &quot;%2&quot; (no tiene más columnas que las del plano)</source>
        <translation>%1: --group-by: the file has no column &quot;%2&quot; (it has no columns besides the plane&apos;s)</translation>
    </message>
    <message>
        <source>densidad desconocida: &quot;%1&quot; (kamb o exp-kamb)</source>
        <translation>unknown density: &quot;%1&quot; (kamb or exp-kamb)</translation>
    </message>
    <message>
        <source>convención de densidad desconocida: &quot;%1&quot; (faldoran o mplstereonet)</source>
        <translation>unknown density convention: &quot;%1&quot; (faldoran or mplstereonet)</translation>
    </message>
    <message>
        <source>--density-levels espera números positivos separados por comas, no &quot;%1&quot;</source>
        <translation>--density-levels expects positive numbers separated by commas, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 necesita --density kamb|exp-kamb</source>
        <translation>%1 needs --density kamb|exp-kamb</translation>
    </message>
    <message>
        <source>%1 no se combina con %2: el régimen, R y los ejes los da la inversión</source>
        <translation>%1 does not go with %2: the regime, R and the axes come from the inversion</translation>
    </message>
    <message>
        <source>%1 necesita --faults ARCHIVO</source>
        <translation>%1 needs --faults FILE</translation>
    </message>
    <message>
        <source>--bootstrap necesita --invert o --spread inversion</source>
        <translation>--bootstrap needs --invert or --spread inversion</translation>
    </message>
    <message>
        <source>--spread inversion necesita remuestreos: --bootstrap 1 o más</source>
        <translation>--spread inversion needs resamples: --bootstrap 1 or more</translation>
    </message>
    <message>
        <source>faldoran-cli: esfuerzo de la inversión de %1 (%2, %3 de %4 fallas): régimen %5, R = %6</source>
        <translation>faldoran-cli: stress from the inversion of %1 (%2, %3 of %4 faults): regime %5, R = %6</translation>
    </message>
    <message>
        <source>faldoran-cli: ejes (azimut/inmersión, grados): σ1 %1, σ2 %2, σ3 %3</source>
        <translation>faldoran-cli: axes (trend/plunge, degrees): σ1 %1, σ2 %2, σ3 %3</translation>
    </message>
    <message>
        <source>%1 de %2 muestras toman otro régimen que el del ajuste (otro eje es el más cercano a la vertical): la red de probabilidad las cuenta en los mismos puntos, que para ellas son otros ejes</source>
        <translation>%1 of %2 samples take another regime than the fit&apos;s (another axis is nearest the vertical): the probability net counts them at the same points, which for them are other axes</translation>
    </message>
    <message>
        <source>un esfuerzo medido no admite ejes girados: ya da los suyos</source>
        <translation>a measured stress takes no turned axes: it gives its own</translation>
    </message>
    <message>
        <source>los ejes principales girados deben ser unitarios y perpendiculares</source>
        <translation>the turned principal axes must be unit vectors and perpendicular</translation>
    </message>
    <message>
        <source>ejes principales de la inversión no válidos</source>
        <translation>invalid principal axes of the inversion</translation>
    </message>
    <message>
        <source>ShapeFactorR lo da la inversión: no se dispersa a la vez</source>
        <translation>ShapeFactorR comes from the inversion: it is not spread as well</translation>
    </message>
    <message>
        <source>un esfuerzo medido no se combina con los tensores de la inversión</source>
        <translation>a measured stress does not go with the inversion&apos;s tensors</translation>
    </message>
    <message>
        <source>un tensor de la inversión no sirve: %1</source>
        <translation>a tensor of the inversion cannot be used: %1</translation>
    </message>
    <message>
        <source>los esfuerzos medidos no dan un diagrama finito</source>
        <translation>the measured stresses give no finite diagram</translation>
    </message>
    <message>
        <source>--net-statistics necesita --planes ARCHIVO y --picture ARCHIVO o --figure ARCHIVO</source>
        <translation>--net-statistics needs --planes FILE and --picture FILE or --figure FILE</translation>
    </message>
    <message>
        <source>%1: el dibujo se guarda como .png o .svg</source>
        <translation>%1: the drawing is saved as .png or .svg</translation>
    </message>
    <message>
        <source>No hay resultado de la inversión</source>
        <translation>There is no inversion result</translation>
    </message>
    <message>
        <source>el archivo de análisis no es un objeto JSON válido</source>
        <translation>the analysis file is not a valid JSON object</translation>
    </message>
    <message>
        <source>el archivo de análisis no es de Faldoran (falta &quot;format&quot;: &quot;faldoran-analysis&quot;)</source>
        <translation>the analysis file is not Faldoran&apos;s (&quot;format&quot;: &quot;faldoran-analysis&quot; is missing)</translation>
    </message>
    <message>
        <source>el archivo de análisis es de una versión que este programa no lee</source>
        <translation>the analysis file is of a version this program does not read</translation>
    </message>
    <message>
        <source>el archivo de análisis no da shmax_azimuth_deg como un número de 0 a 360</source>
        <translation>the analysis file does not give shmax_azimuth_deg as a number from 0 to 360</translation>
    </message>
    <message>
        <source>el archivo de análisis no es un archivo regular</source>
        <translation>the analysis file is not a regular file</translation>
    </message>
    <message>
        <source>el archivo de análisis es demasiado grande</source>
        <translation>the analysis file is too large</translation>
    </message>
    <message>
        <source>no se puede leer el archivo de análisis (%1)</source>
        <translation>cannot read the analysis file (%1)</translation>
    </message>
    <message>
        <source>columnas repetidas: %1 (columna %2) y %3 (columna %4)</source>
        <translation>repeated columns: %1 (column %2) and %3 (column %4)</translation>
    </message>
    <message>
        <source>dos columnas de dirección: %1 (columna %2) y %3 (columna %4)</source>
        <translation>two direction columns: %1 (column %2) and %3 (column %4)</translation>
    </message>
    <message>
        <source>dos columnas de buzamiento: %1 (columna %2) y %3 (columna %4)</source>
        <translation>two dip columns: %1 (column %2) and %3 (column %4)</translation>
    </message>
    <message>
        <source>columnas repetidas: %1 y %2 dicen lo mismo</source>
        <translation>repeated columns: %1 and %2 say the same</translation>
    </message>
    <message>
        <source>%1; --wrap-azimuths toma los azimuts módulo 360</source>
        <translation>%1; --wrap-azimuths takes azimuths modulo 360</translation>
    </message>
    <message>
        <source>%1: %2 líneas rechazadas más (se muestran las %3 primeras de %4)</source>
        <translation>%1: %2 more lines rejected (the first %3 of %4 are shown)</translation>
    </message>
    <message>
        <source>falta la dirección o la inmersión de la línea</source>
        <translation>the line&apos;s trend or plunge is missing</translation>
    </message>
    <message>
        <source>dirección de la línea no válida: %1</source>
        <translation>invalid trend of the line: %1</translation>
    </message>
    <message>
        <source>inmersión de la línea no válida: %1</source>
        <translation>invalid plunge of the line: %1</translation>
    </message>
    <message>
        <source>dirección de la línea fuera de rango (0 a 360): %1</source>
        <translation>trend of the line out of range (0 to 360): %1</translation>
    </message>
    <message>
        <source>inmersión de la línea fuera de rango (0 a 90): %1</source>
        <translation>plunge of the line out of range (0 to 90): %1</translation>
    </message>
    <message>
        <source>la profundidad de los gradientes debe ser positiva</source>
        <translation>the depth of the gradients must be positive</translation>
    </message>
    <message>
        <source>los ejes dados deben ser de dos esfuerzos principales distintos</source>
        <translation>the axes given must be those of two different principal stresses</translation>
    </message>
    <message>
        <source>valor no válido de %1 en --stress: &quot;%2&quot; (MPa, o con unidad Pa, kPa, MPa, GPa, bar, psi, ksi, o un gradiente kPa/m, MPa/km, psi/ft)</source>
        <translation>invalid value of %1 in --stress: &quot;%2&quot; (MPa, or with a unit Pa, kPa, MPa, GPa, bar, psi, ksi, or a gradient kPa/m, MPa/km, psi/ft)</translation>
    </message>
    <message>
        <source>--skip espera un número entero de líneas de 0 a 1000000, no &quot;%1&quot;</source>
        <translation>--skip expects a whole number of lines from 0 to 1000000, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>codificación desconocida: &quot;%1&quot; (auto, utf-8, utf-16le, utf-16be, windows-1252 o latin-1)</source>
        <translation>unknown encoding: &quot;%1&quot; (auto, utf-8, utf-16le, utf-16be, windows-1252 or latin-1)</translation>
    </message>
    <message>
        <source>%1: el archivo solo tiene líneas (%2, lineaciones o estrías) y ningún plano: solo se clasifican planos</source>
        <translation>%1: the file holds only lines (%2, lineations or striae) and no plane: only planes are classified</translation>
    </message>
    <message>
        <source>%1: se dejan aparte %2 líneas (lineaciones o estrías): solo se clasifican planos</source>
        <translation>%1: %2 lines (lineations or striae) left aside: only planes are classified</translation>
    </message>
    <message>
        <source>sentido desconocido: %1 (N, I, R, T, D, S, +1, -1, o normal, inversa, reverse, thrust, dextral, sinistral)</source>
        <translation>unknown sense: %1 (N, I, R, T, D, S, +1, -1, or normal, inversa, reverse, thrust, dextral, sinistral)</translation>
    </message>
    <message>
        <source>sin nombres de columnas: se toma la columna %1 como cabeceo y la columna %2 como sentido</source>
        <translation>no column names: column %1 taken as the rake and column %2 as the sense</translation>
    </message>
    <message>
        <source>sin nombres de columnas: se toman las columnas %1 y %2 como dirección e inmersión de la estría, y %3 como sentido (sus valores son sentidos)</source>
        <translation>no column names: columns %1 and %2 taken as the striation&apos;s trend and plunge, and %3 as the sense (its values are senses)</translation>
    </message>
    <message>
        <source>se salta la línea %1, %2: un título (no se divide como la tabla)</source>
        <translation>line %1, %2, skipped: a title (it does not split like the table)</translation>
    </message>
    <message>
        <source>se toma la línea %1, %2, comentada, como cabecera</source>
        <translation>line %1, %2, a comment, taken as the header</translation>
    </message>
    <message>
        <source>el texto no es UTF-8: se lee como windows-1252 (indique otra con la codificación)</source>
        <translation>the text is not UTF-8: read as windows-1252 (give another with the encoding)</translation>
    </message>
    <message>
        <source>el archivo no es UTF-8 válido: byte %1 en la línea %2 (indique la codificación, p. ej. windows-1252)</source>
        <translation>the file is not valid UTF-8: byte %1 on line %2 (give the encoding, e.g. windows-1252)</translation>
    </message>
    <message>
        <source>el archivo no es UTF-16 válido: tiene un número impar de bytes</source>
        <translation>the file is not valid UTF-16: it has an odd number of bytes</translation>
    </message>
    <message>
        <source>el archivo no es UTF-16 válido: un sustituto sin pareja en la línea %1</source>
        <translation>the file is not valid UTF-16: an unpaired surrogate on line %1</translation>
    </message>
    <message>
        <source>el archivo empieza con la marca de %1 y se indicó %2</source>
        <translation>the file starts with the mark of %1 and %2 was given</translation>
    </message>
    <message>
        <source>dirección de la línea fuera de rango (0 a 360)</source>
        <translation>trend of the line out of range (0 to 360)</translation>
    </message>
    <message>
        <source>inmersión de la línea fuera de rango (0 a 90)</source>
        <translation>plunge of the line out of range (0 to 90)</translation>
    </message>
    <message>
        <source>dirección de la línea: no es un número: %1</source>
        <translation>trend of the line: not a number: %1</translation>
    </message>
    <message>
        <source>inmersión de la línea: no es un número: %1</source>
        <translation>plunge of the line: not a number: %1</translation>
    </message>
    <message>
        <source>el archivo es un PDF, no una tabla: guarde la tabla como CSV o texto</source>
        <translation>the file is a PDF, not a table: save the table as CSV or text</translation>
    </message>
    <message>
        <source>el archivo es una imagen, no una tabla</source>
        <translation>the file is a picture, not a table</translation>
    </message>
    <message>
        <source>el archivo es un ZIP que no es una hoja de cálculo (.xlsx u .ods): extraiga la tabla o guárdela como CSV</source>
        <translation>the file is a ZIP that is no spreadsheet (.xlsx or .ods): extract the table or save it as CSV</translation>
    </message>
    <message>
        <source>el archivo es un programa o un archivo comprimido, no una tabla</source>
        <translation>the file is a program or a compressed file, not a table</translation>
    </message>
    <message>
        <source>no se puede leer la hoja de cálculo (%1)</source>
        <translation>cannot read the spreadsheet (%1)</translation>
    </message>
    <message>
        <source>no se puede leer la hoja de cálculo</source>
        <translation>cannot read the spreadsheet</translation>
    </message>
    <message>
        <source>no se puede leer el GeoJSON (%1)</source>
        <translation>cannot read the GeoJSON (%1)</translation>
    </message>
    <message>
        <source>no se puede leer el GeoJSON</source>
        <translation>cannot read the GeoJSON</translation>
    </message>
    <message>
        <source>no se puede leer el shapefile (%1)</source>
        <translation>cannot read the shapefile (%1)</translation>
    </message>
    <message>
        <source>no se puede leer el shapefile</source>
        <translation>cannot read the shapefile</translation>
    </message>
    <message>
        <source>la hoja de cálculo no tiene ninguna tabla</source>
        <translation>the spreadsheet holds no table</translation>
    </message>
    <message>
        <source>el GeoJSON no tiene ninguna tabla</source>
        <translation>the GeoJSON holds no table</translation>
    </message>
    <message>
        <source>el shapefile no tiene ninguna tabla</source>
        <translation>the shapefile holds no table</translation>
    </message>
    <message>
        <source>no se puede leer la hoja de cálculo .xls</source>
        <translation>cannot read the .xls spreadsheet</translation>
    </message>
    <message>
        <source>la hoja de cálculo .xls no tiene una primera hoja legible</source>
        <translation>the .xls spreadsheet has no readable first sheet</translation>
    </message>
    <message>
        <source>no se puede leer este archivo: falta la biblioteca GDAL (paquete libgdal32 de Debian)</source>
        <translation>cannot read this file: the GDAL library is missing (Debian package libgdal32)</translation>
    </message>
    <message>
        <source>--sense-sign espera down o up, no &quot;%1&quot;</source>
        <translation>--sense-sign expects down or up, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no hay columnas de dirección e inmersión de la línea</source>
        <translation>there are no trend and plunge columns of the line</translation>
    </message>
    <message>
        <source>Esfuerzo: %1 (totales, compresión positiva; σn&apos; efectivo)</source>
        <translation>Stress: %1 (total, compression positive; σn&apos; effective)</translation>
    </message>
    <message>
        <source>Sv %1, SHmax %2, Shmin %3, Pp %4, SHmax a %5°</source>
        <translation>Sv %1, SHmax %2, Shmin %3, Pp %4, SHmax at %5°</translation>
    </message>
    <message>
        <source>esfuerzo de la inversión de %1</source>
        <translation>stress of the inversion of %1</translation>
    </message>
    <message>
        <source>Hidrología: sin pozos (subida de presión 0)</source>
        <translation>Hydrology: no wells (pressure rise 0)</translation>
    </message>
    <message>
        <source>Hidrología: Theis, %1 pozos; h %2 m, φ %3, k %4 mD, ρ %5 kg/m3, μ %6 Pa·s, β %7 /Pa, α %8 /Pa</source>
        <translation>Hydrology: Theis, %1 wells; h %2 m, φ %3, k %4 mD, ρ %5 kg/m3, μ %6 Pa·s, β %7 /Pa, α %8 /Pa</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>1 de enero de %1</source>
        <translation>1 January %1</translation>
    </message>
    <message>
        <source>sin pozos</source>
        <translation>no wells</translation>
    </message>
    <message>
        <source>Monte Carlo: %1 muestras, semilla %2; %3 (MPa, grados, SI)</source>
        <translation>Monte Carlo: %1 samples, seed %2; %3 (MPa, degrees, SI)</translation>
    </message>
    <message>
        <source>Monte Carlo: %1 muestras, semilla %2</source>
        <translation>Monte Carlo: %1 samples, seed %2</translation>
    </message>
    <message>
        <source>Sin Monte Carlo: ΔPp determinista, FSP 0 o 1</source>
        <translation>No Monte Carlo: deterministic ΔPp, FSP 0 or 1</translation>
    </message>
    <message>
        <source>Trazas de LengthKm a lo largo del rumbo; pozos con área proporcional al caudal en la fecha (gris: parado)</source>
        <translation>Traces of LengthKm along strike; wells with an area proportional to their rate at the date (grey: shut in)</translation>
    </message>
    <message>
        <source>Contornos grises: subida de presión cada %1</source>
        <translation>Grey contours: pressure rise every %1</translation>
    </message>
    <message>
        <source>Línea discontinua: subida de presión de los pozos en la falla; FSP = CDF en ella</source>
        <translation>Dashed line: the wells&apos; pressure rise at the fault; FSP = the CDF there</translation>
    </message>
    <message>
        <source>Fechas: 1 de enero de cada año de --years; las cinco fallas de mayor FSP en %1</source>
        <translation>Dates: 1 January of each year of --years; the five faults of highest FSP on %1</translation>
    </message>
    <message>
        <source>Potencial de deslizamiento (FSP) de las fallas, %1</source>
        <translation>Fault slip potential (FSP), %1</translation>
    </message>
    <message>
        <source>Distribución acumulada de ΔPp para deslizar, %1</source>
        <translation>Cumulative distribution of ΔPp to slip, %1</translation>
    </message>
    <message>
        <source>FSP frente al tiempo</source>
        <translation>FSP through time</translation>
    </message>
    <message>
        <source>ΔPp para deslizar (%1)</source>
        <translation>ΔPp to slip (%1)</translation>
    </message>
    <message>
        <source>probabilidad acumulada</source>
        <translation>cumulative probability</translation>
    </message>
    <message>
        <source>año (1 de enero)</source>
        <translation>year (1 January)</translation>
    </message>
    <message>
        <source>%1, línea %2, campo %3: %4</source>
        <translation>%1, line %2, field %3: %4</translation>
    </message>
    <message>
        <source>%1, línea %2: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1, rasgo %2, campo %3: %4</source>
        <translation>%1, feature %2, field %3: %4</translation>
    </message>
    <message>
        <source>%1: el rasgo %2 es %3, no una traza de línea: las fallas se dan como líneas</source>
        <translation>%1: feature %2 is a %3, not a line trace: faults are given as lines</translation>
    </message>
    <message>
        <source>%1: el rasgo %2 tiene sus dos extremos en el mismo punto: no da un rumbo</source>
        <translation>%1: feature %2 has both ends at one point: it gives no strike</translation>
    </message>
    <message>
        <source>%1: GDAL no puede abrir el archivo de trazas: %2</source>
        <translation>%1: GDAL cannot open the traces file: %2</translation>
    </message>
    <message>
        <source>%1: el archivo no tiene capas de rasgos</source>
        <translation>%1: the file has no feature layers</translation>
    </message>
    <message>
        <source>%1: el archivo está vacío</source>
        <translation>%1: the file is empty</translation>
    </message>
    <message>
        <source>%1: no hay fallas bajo la cabecera</source>
        <translation>%1: no faults below the header</translation>
    </message>
    <message>
        <source>%1: no hay pozos bajo la cabecera</source>
        <translation>%1: no wells below the header</translation>
    </message>
    <message>
        <source>está vacío</source>
        <translation>is empty</translation>
    </message>
    <message>
        <source>falta el valor</source>
        <translation>the value is missing</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no es un número</source>
        <translation>&quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <source>la columna repite la de %1</source>
        <translation>the column repeats %1</translation>
    </message>
    <message>
        <source>unidad desconocida (se admiten bbl/day, m3/day, bbl/month, m3/month)</source>
        <translation>unknown unit (bbl/day, m3/day, bbl/month, m3/month are taken)</translation>
    </message>
    <message>
        <source>mezcla latitud/longitud y coordenadas este/norte (o km y m): use un solo tipo</source>
        <translation>mixes latitude/longitude and east/north coordinates (or km and m): use one kind</translation>
    </message>
    <message>
        <source>no hay columnas de posición (Latitude(WGS84)/Longitude(WGS84) o Easting (km)/Northing (km))</source>
        <translation>no position columns (Latitude(WGS84)/Longitude(WGS84) or Easting (km)/Northing (km))</translation>
    </message>
    <message>
        <source>falta la columna %1</source>
        <translation>the column %1 is missing</translation>
    </message>
    <message>
        <source>falta la columna del identificador (FaultID o WellID)</source>
        <translation>the identifier column (FaultID or WellID) is missing</translation>
    </message>
    <message>
        <source>latitud fuera de -90 a 90</source>
        <translation>latitude outside -90 to 90</translation>
    </message>
    <message>
        <source>longitud fuera de -180 a 180</source>
        <translation>longitude outside -180 to 180</translation>
    </message>
    <message>
        <source>falta la columna Strike (rumbo por la regla de la mano derecha)</source>
        <translation>the column Strike (right-hand-rule strike) is missing</translation>
    </message>
    <message>
        <source>falta la columna Dip (buzamiento)</source>
        <translation>the column Dip is missing</translation>
    </message>
    <message>
        <source>la falla %1 está repetida</source>
        <translation>the fault %1 is repeated</translation>
    </message>
    <message>
        <source>rumbo fuera de 0 a 360</source>
        <translation>strike outside 0 to 360</translation>
    </message>
    <message>
        <source>buzamiento fuera de 0 a 90</source>
        <translation>dip outside 0 to 90</translation>
    </message>
    <message>
        <source>longitud negativa</source>
        <translation>negative length</translation>
    </message>
    <message>
        <source>coeficiente de fricción negativo</source>
        <translation>negative friction coefficient</translation>
    </message>
    <message>
        <source>mezcla filas anuales (StartYear/EndYear) y mensuales (Year/Month)</source>
        <translation>mixes annual (StartYear/EndYear) and monthly (Year/Month) rows</translation>
    </message>
    <message>
        <source>faltan las columnas de tiempo: StartYear/EndYear o Year/Month</source>
        <translation>the time columns are missing: StartYear/EndYear or Year/Month</translation>
    </message>
    <message>
        <source>hay dos columnas de caudal</source>
        <translation>there are two rate columns</translation>
    </message>
    <message>
        <source>falta la columna InjectionRate(bbl/day) o InjectionRate(m3/day)</source>
        <translation>the column InjectionRate(bbl/day) or InjectionRate(m3/day) is missing</translation>
    </message>
    <message>
        <source>falta la columna InjectionVolume(bbl/month) o InjectionRate(bbl/month)</source>
        <translation>the column InjectionVolume(bbl/month) or InjectionRate(bbl/month) is missing</translation>
    </message>
    <message>
        <source>falta StartYear o EndYear</source>
        <translation>StartYear or EndYear is missing</translation>
    </message>
    <message>
        <source>falta Year o Month</source>
        <translation>Year or Month is missing</translation>
    </message>
    <message>
        <source>caudal negativo</source>
        <translation>negative rate</translation>
    </message>
    <message>
        <source>año no válido</source>
        <translation>invalid year</translation>
    </message>
    <message>
        <source>EndYear anterior a StartYear o no válido</source>
        <translation>EndYear before StartYear or invalid</translation>
    </message>
    <message>
        <source>mes fuera de 1 a 12</source>
        <translation>month outside 1 to 12</translation>
    </message>
    <message>
        <source>el pozo %1 cambia de posición respecto de la línea %2</source>
        <translation>the well %1 moves from its position of line %2</translation>
    </message>
    <message>
        <source>el pozo %1 tiene fechas desordenadas o intervalos solapados con su fila anterior</source>
        <translation>the well %1 has dates out of order or intervals overlapping its previous row</translation>
    </message>
    <message>
        <source>%1: sus posiciones están en %2 y las de %3 en %4: no se pueden poner en un mismo marco</source>
        <translation>%1: its positions are in %2 and those of %3 in %4: they cannot be put in one frame</translation>
    </message>
    <message>
        <source>latitud/longitud</source>
        <translation>latitude/longitude</translation>
    </message>
    <message>
        <source>coordenadas este/norte</source>
        <translation>east/north coordinates</translation>
    </message>
    <message>
        <source>no se puede cargar el módulo de mapas (PROJ y GDAL), libfaldoran_maps.so: %1</source>
        <translation>cannot load the maps module (PROJ and GDAL), libfaldoran_maps.so: %1</translation>
    </message>
    <message>
        <source>no se puede cargar el módulo de mapas (PROJ y GDAL), libfaldoran_maps.so</source>
        <translation>cannot load the maps module (PROJ and GDAL), libfaldoran_maps.so</translation>
    </message>
    <message>
        <source>PROJ no puede crear la proyección local azimutal equidistante</source>
        <translation>PROJ cannot make the local azimuthal equidistant projection</translation>
    </message>
    <message>
        <source>el pozo %1 no tiene caudales</source>
        <translation>the well %1 has no rates</translation>
    </message>
    <message>
        <source>el pozo %1 tiene un caudal negativo o no válido</source>
        <translation>the well %1 has a negative or invalid rate</translation>
    </message>
    <message>
        <source>el pozo %1 tiene intervalos de inyección desordenados o solapados</source>
        <translation>the well %1 has injection intervals out of order or overlapping</translation>
    </message>
    <message>
        <source>la falla %1 no tiene un rumbo válido</source>
        <translation>the fault %1 has no valid strike</translation>
    </message>
    <message>
        <source>la falla %1 tiene un buzamiento fuera de 0 a 90</source>
        <translation>the fault %1 has a dip outside 0 to 90</translation>
    </message>
    <message>
        <source>la falla %1 tiene un coeficiente de fricción no válido</source>
        <translation>the fault %1 has an invalid friction coefficient</translation>
    </message>
    <message>
        <source>A-phi debe estar entre 0 y 3</source>
        <translation>A-phi must be between 0 and 3</translation>
    </message>
    <message>
        <source>SHmax no puede ser menor que Shmin</source>
        <translation>SHmax cannot be less than Shmin</translation>
    </message>
    <message>
        <source>muestras por fallas pasan de %1: reduzca las muestras o las fallas</source>
        <translation>samples times faults pass %1: use fewer samples or faults</translation>
    </message>
    <message>
        <source>con A-phi de régimen normal, Shmin no puede superar a Sv</source>
        <translation>with an A-phi of the normal regime, Shmin cannot exceed Sv</translation>
    </message>
    <message>
        <source>con A-phi de desgarre, Shmin no puede superar a Sv</source>
        <translation>with a strike-slip A-phi, Shmin cannot exceed Sv</translation>
    </message>
    <message>
        <source>con A-phi de régimen inverso, Shmin no puede ser menor que Sv</source>
        <translation>with an A-phi of the reverse regime, Shmin cannot be below Sv</translation>
    </message>
    <message>
        <source>con A-phi = 2 y Shmin dado, SHmax no tiene límite (phi = 0)</source>
        <translation>with A-phi = 2 and Shmin given, SHmax is unbounded (phi = 0)</translation>
    </message>
    <message>
        <source>el espesor del acuífero debe ser positivo</source>
        <translation>the aquifer&apos;s thickness must be positive</translation>
    </message>
    <message>
        <source>la porosidad del acuífero debe estar entre 0 y 1</source>
        <translation>the aquifer&apos;s porosity must be between 0 and 1</translation>
    </message>
    <message>
        <source>la permeabilidad del acuífero debe ser positiva</source>
        <translation>the aquifer&apos;s permeability must be positive</translation>
    </message>
    <message>
        <source>la densidad del fluido debe ser positiva</source>
        <translation>the fluid&apos;s density must be positive</translation>
    </message>
    <message>
        <source>la viscosidad del fluido debe ser positiva</source>
        <translation>the fluid&apos;s viscosity must be positive</translation>
    </message>
    <message>
        <source>la compresibilidad del fluido no puede ser negativa</source>
        <translation>the fluid&apos;s compressibility cannot be negative</translation>
    </message>
    <message>
        <source>la compresibilidad de la roca no puede ser negativa</source>
        <translation>the rock&apos;s compressibility cannot be negative</translation>
    </message>
    <message>
        <source>el coeficiente de almacenamiento del acuífero es nulo</source>
        <translation>the aquifer&apos;s storativity is zero</translation>
    </message>
    <message>
        <source>esfuerzo no válido: %1</source>
        <translation>invalid stress: %1</translation>
    </message>
    <message>
        <source>unidad desconocida en %1: &quot;%2&quot; (se admiten %3)</source>
        <translation>unknown unit in %1: &quot;%2&quot; (%3 are taken)</translation>
    </message>
    <message>
        <source>elemento vacío en %1: &quot;%2&quot;</source>
        <translation>empty item in %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--stress-gradients: nombre desconocido &quot;%1&quot; (Sv, SHmax, Shmin, Pp, depth)</source>
        <translation>--stress-gradients: unknown name &quot;%1&quot; (Sv, SHmax, Shmin, Pp, depth)</translation>
    </message>
    <message>
        <source>--stress-gradients: %1 necesita una unidad de gradiente (psi/ft, MPa/km)</source>
        <translation>--stress-gradients: %1 needs a gradient&apos;s unit (psi/ft, MPa/km)</translation>
    </message>
    <message>
        <source>--stress-gradients necesita Sv, SHmax, Shmin, Pp y depth</source>
        <translation>--stress-gradients needs Sv, SHmax, Shmin, Pp and depth</translation>
    </message>
    <message>
        <source>--stress-gradients necesita depth=PROFUNDIDAD positiva</source>
        <translation>--stress-gradients needs a positive depth=DEPTH</translation>
    </message>
    <message>
        <source>--stress: nombre desconocido &quot;%1&quot; (Sv, SHmax, Shmin, Pp)</source>
        <translation>--stress: unknown name &quot;%1&quot; (Sv, SHmax, Shmin, Pp)</translation>
    </message>
    <message>
        <source>--stress toma esfuerzos (MPa, psi); los gradientes van en --stress-gradients</source>
        <translation>--stress takes stresses (MPa, psi); gradients go in --stress-gradients</translation>
    </message>
    <message>
        <source>--stress necesita Sv, SHmax, Shmin y Pp</source>
        <translation>--stress needs Sv, SHmax, Shmin and Pp</translation>
    </message>
    <message>
        <source>--aphi: A-phi no válido &quot;%1&quot;</source>
        <translation>--aphi: invalid A-phi &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--aphi: fricción no válida &quot;%1&quot;</source>
        <translation>--aphi: invalid friction &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--aphi: nombre desconocido &quot;%1&quot; (A-phi, Sv, Shmin, Pp, depth, friction)</source>
        <translation>--aphi: unknown name &quot;%1&quot; (A-phi, Sv, Shmin, Pp, depth, friction)</translation>
    </message>
    <message>
        <source>--aphi necesita el valor de A-phi en primer lugar</source>
        <translation>--aphi needs the value of A-phi first</translation>
    </message>
    <message>
        <source>--aphi necesita Sv y Pp</source>
        <translation>--aphi needs Sv and Pp</translation>
    </message>
    <message>
        <source>--aphi con gradientes necesita depth=PROFUNDIDAD positiva</source>
        <translation>--aphi with gradients needs a positive depth=DEPTH</translation>
    </message>
    <message>
        <source>--aquifer: %1</source>
        <translation>--aquifer: %1</translation>
    </message>
    <message>
        <source>--aquifer: nombre desconocido &quot;%1&quot; (thickness, porosity, permeability, density, viscosity, fluid-compressibility, rock-compressibility)</source>
        <translation>--aquifer: unknown name &quot;%1&quot; (thickness, porosity, permeability, density, viscosity, fluid-compressibility, rock-compressibility)</translation>
    </message>
    <message>
        <source>--spread necesita Nombre=uniform:SEMIANCHO o Nombre=normal:DESVIACIÓN, no &quot;%1&quot;</source>
        <translation>--spread needs Name=uniform:HALFWIDTH or Name=normal:SD, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--spread: nombre desconocido &quot;%1&quot; (Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction, Thickness, Porosity, Permeability, Rates)</source>
        <translation>--spread: unknown name &quot;%1&quot; (Sv, SHmax, Shmin, Pp, APhi, ShmaxAzimuth, Strike, Dip, Friction, Thickness, Porosity, Permeability, Rates)</translation>
    </message>
    <message>
        <source>--spread: forma desconocida &quot;%1&quot; (uniform, normal)</source>
        <translation>--spread: unknown shape &quot;%1&quot; (uniform, normal)</translation>
    </message>
    <message>
        <source>--spread %1 se da más de una vez</source>
        <translation>--spread %1 is given more than once</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 se da más de una vez</source>
        <translation>%1 is given more than once</translation>
    </message>
    <message>
        <source>%1: dé el esfuerzo una sola vez (--stress-gradients, --stress, --aphi o --use-inversion)</source>
        <translation>%1: give the stress once (--stress-gradients, --stress, --aphi or --use-inversion)</translation>
    </message>
    <message>
        <source>--shmax-azimuth no válido</source>
        <translation>invalid --shmax-azimuth</translation>
    </message>
    <message>
        <source>--at: %1</source>
        <translation>--at: %1</translation>
    </message>
    <message>
        <source>la fecha &quot;%1&quot; no es AAAA-MM-DD</source>
        <translation>the date &quot;%1&quot; is not YYYY-MM-DD</translation>
    </message>
    <message>
        <source>la fecha &quot;%1&quot; no existe</source>
        <translation>the date &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <source>--years necesita PRIMERO:ÚLTIMO (años de 1000 a 9999, el último no antes del primero), no &quot;%1&quot;</source>
        <translation>--years needs FIRST:LAST (years from 1000 to 9999, the last not before the first), not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--monte-carlo necesita un número de muestras de 1 a %1</source>
        <translation>--monte-carlo needs a number of samples from 1 to %1</translation>
    </message>
    <message>
        <source>--seed necesita un entero de 0 a 2^64 - 1</source>
        <translation>--seed needs an integer from 0 to 2^64 - 1</translation>
    </message>
    <message>
        <source>--units toma psi o MPa, no &quot;%1&quot;</source>
        <translation>--units takes psi or MPa, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--pressure-at necesita x_km,y_km[;x_km,y_km...], no &quot;%1&quot;</source>
        <translation>--pressure-at needs x_km,y_km[;x_km,y_km...], not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--threads necesita un número de 1 a %1</source>
        <translation>--threads needs a number from 1 to %1</translation>
    </message>
    <message>
        <source>opción desconocida en una ejecución de --fault-map/--wells: %1</source>
        <translation>unknown option in a --fault-map/--wells run: %1</translation>
    </message>
    <message>
        <source>--pressure-at necesita --wells y --at</source>
        <translation>--pressure-at needs --wells and --at</translation>
    </message>
    <message>
        <source>--wells necesita --fault-map (o --pressure-at con --at)</source>
        <translation>--wells needs --fault-map (or --pressure-at with --at)</translation>
    </message>
    <message>
        <source>--fault-map necesita el esfuerzo: --stress-gradients, --stress, --aphi o --use-inversion --faults</source>
        <translation>--fault-map needs the stress: --stress-gradients, --stress, --aphi or --use-inversion --faults</translation>
    </message>
    <message>
        <source>--shmax-azimuth no se combina con --use-inversion: los ejes son los de la inversión</source>
        <translation>--shmax-azimuth does not go with --use-inversion: the axes are the inversion&apos;s</translation>
    </message>
    <message>
        <source>--faults y --sense van con --use-inversion</source>
        <translation>--faults and --sense go with --use-inversion</translation>
    </message>
    <message>
        <source>--fault-map necesita --shmax-azimuth GRADOS</source>
        <translation>--fault-map needs --shmax-azimuth DEGREES</translation>
    </message>
    <message>
        <source>--wells necesita --at FECHA o --years PRIMERO:ÚLTIMO</source>
        <translation>--wells needs --at DATE or --years FIRST:LAST</translation>
    </message>
    <message>
        <source>--fault-map necesita una salida: --fault-table, --geojson, --json o una figura</source>
        <translation>--fault-map needs an output: --fault-table, --geojson, --json or a figure</translation>
    </message>
    <message>
        <source>%1 necesita un nombre terminado en .svg, .pdf o .png: &quot;%2&quot;</source>
        <translation>%1 needs a name ending in .svg, .pdf or .png: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 no se combina con --use-inversion</source>
        <translation>%1 does not go with --use-inversion</translation>
    </message>
    <message>
        <source>%1: un gradiente necesita la profundidad de --stress-gradients o --aphi</source>
        <translation>%1: a gradient needs the depth of --stress-gradients or --aphi</translation>
    </message>
    <message>
        <source>%1: con --aphi, SHmax sale de A-phi</source>
        <translation>%1: with --aphi, SHmax comes from A-phi</translation>
    </message>
    <message>
        <source>%1: --aphi sin Shmin lo calcula</source>
        <translation>%1: --aphi without Shmin computes it</translation>
    </message>
    <message>
        <source>%1 necesita --aphi</source>
        <translation>%1 needs --aphi</translation>
    </message>
    <message>
        <source>%1: la anchura debe ser un número no negativo</source>
        <translation>%1: the width must be a non-negative number</translation>
    </message>
    <message>
        <source>%1 necesita --wells</source>
        <translation>%1 needs --wells</translation>
    </message>
    <message>
        <source>la fecha %1 no es posterior a ninguna inyección: la subida de presión es 0</source>
        <translation>the date %1 is not after any injection: the pressure rise is 0</translation>
    </message>
    <message>
        <source>hay fechas de evaluación no posteriores a ninguna inyección: allí la subida de presión es 0</source>
        <translation>some evaluation dates are not after any injection: there the pressure rise is 0</translation>
    </message>
    <message>
        <source>sombreado desconocido: &quot;%1&quot; (margin, slip, slip-norm, dilation, dpf o none)</source>
        <translation>unknown shading: &quot;%1&quot; (margin, slip, slip-norm, dilation, dpf or none)</translation>
    </message>
    <message>
        <source>puntos de --pressure-at en km este y norte del marco local, centrado en latitud %1, longitud %2</source>
        <translation>--pressure-at points in km east and north of the local frame, centred on latitude %1, longitude %2</translation>
    </message>
    <message>
        <source>Tornado de ΔPp para deslizar de la falla %1</source>
        <translation>Tornado of ΔPp to slip of fault %1</translation>
    </message>
    <message>
        <source>Barras: ΔPp con cada entrada dispersa sola en su valor − y + su semiancho, las demás en su valor; discontinua: ΔPp determinista %1; la falla de mayor FSP en %2</source>
        <translation>Bars: ΔPp with each spread input alone at its value − and + its half-width, the others at their values; dashed: deterministic ΔPp %1; the fault of highest FSP at %2</translation>
    </message>
    <message>
        <source>--tornado-figure necesita --monte-carlo N y sus --spread</source>
        <translation>--tornado-figure needs --monte-carlo N and its --spread</translation>
    </message>
    <message>
        <source>coeficiente de fricción negativo: %1</source>
        <translation>negative friction coefficient: %1</translation>
    </message>
    <message>
        <source>el coeficiente de fricción de un plano debe ser un número no negativo</source>
        <translation>a plane&apos;s friction coefficient must be a non-negative number</translation>
    </message>
    <message>
        <source>coeficiente de fricción</source>
        <translation>friction coefficient</translation>
    </message>
    <message>
        <source>--tornado-figure no se combina con --use-inversion</source>
        <translation>--tornado-figure does not go with --use-inversion</translation>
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
    <name>ShadeNames</name>
    <message>
        <source>Margen</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Tendencia de deslizamiento</source>
        <translation>Slip tendency</translation>
    </message>
    <message>
        <source>Tendencia de deslizamiento normalizada</source>
        <translation>Normalised slip tendency</translation>
    </message>
    <message>
        <source>Tendencia de dilatación</source>
        <translation>Dilation tendency</translation>
    </message>
    <message>
        <source>ΔPf</source>
        <translation>ΔPf</translation>
    </message>
    <message>
        <source>Igual área</source>
        <translation>Equal area</translation>
    </message>
    <message>
        <source>Igual ángulo</source>
        <translation>Equal angle</translation>
    </message>
    <message>
        <source>superior</source>
        <translation>upper</translation>
    </message>
    <message>
        <source>inferior</source>
        <translation>lower</translation>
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
        <source>Uso: faldoran [--lang es|en] [ARCHIVO...]
  --lang es|en  idioma de esta sesión (por omisión el último elegido
                en el menú «Idioma / Language» de la red, o español)
  ARCHIVO       un archivo de parámetros (.fdr) o de planos medidos,
                que se abre como si se soltara sobre la red
</source>
        <translation>Usage: faldoran [--lang es|en] [FILE...]
  --lang es|en  language of this session (by default the one last chosen
                in the net window&apos;s menu &quot;Idioma / Language&quot;, or Spanish)
  FILE          a parameter file (.fdr) or a file of measured planes,
                opened as if dropped on the net
</translation>
    </message>
</context>
<context>
    <name>TExactReadout</name>
    <message>
        <source>Plano %1/%2</source>
        <translation>Plane %1/%2</translation>
    </message>
    <message>
        <source>Plano %1/%2 (geográfico)</source>
        <translation>Plane %1/%2 (geographic)</translation>
    </message>
    <message>
        <source>Margen: %1 MPa</source>
        <translation>Margin: %1 MPa</translation>
    </message>
    <message>
        <source> (%1 % de Dmax)</source>
        <translation> (%1 % of Dmax)</translation>
    </message>
    <message>
        <source>reactivado</source>
        <translation>re-activated</translation>
    </message>
    <message>
        <source>no reactivado</source>
        <translation>not re-activated</translation>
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
    <message>
        <source>Línea %1/%2</source>
        <translation>Line %1/%2</translation>
    </message>
</context>
<context>
    <name>TPlanesImportDlg</name>
    <message>
        <source>%1: no es un archivo de texto (tiene caracteres de control)</source>
        <translation>%1: not a text file (it has control characters)</translation>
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
        <source>muestra el nombre y la versión del programa</source>
        <translation>shows the program&apos;s name and version</translation>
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
        <source>lee un archivo de parámetros (.fdr), con
la orientación de SHmax de ARCHIVO.json
si lo hay, antes de aplicar --set</source>
        <translation>reads a parameter file (.fdr), with the
SHmax orientation of FILE.json if there
is one, before applying --set</translation>
    </message>
    <message>
        <source>guarda los parámetros resultantes en un
archivo .fdr (y la orientación de SHmax
en ARCHIVO.json si no es 0)</source>
        <translation>saves the resulting parameters in an
.fdr file (and the SHmax orientation in
FILE.json when it is not 0)</translation>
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
    <message>
        <source>  Intervalos válidos, en --set y en --params (un valor fuera se rechaza):
  FrictionRock, Friction2, PPF1, PPF2 y ShapeFactorR de 0 a 1; Density de 0
  a 30000 kg/m3; Depth de 0 a 30000 m; Cohesion1 y Cohesion2 de 0 a 200 MPa.
</source>
        <translation>  Valid ranges, in --set and in --params (a value outside is refused):
  FrictionRock, Friction2, PPF1, PPF2 and ShapeFactorR 0 to 1; Density 0 to
  30000 kg/m3; Depth 0 to 30000 m; Cohesion1 and Cohesion2 0 to 200 MPa.
</translation>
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
  slip_tendency_norm (entre su máximo; las dos vacías donde σn&apos; ≤ 0,
  plano abierto por la presión de fluido), dilation_tendency
  ((σ1 − σn)/(σ1 − σ3)), critical_dpf_mpa (aumento de presión de poro que
  hace deslizar el plano; ≤ 0 ya desliza), margin_mpa (margen del análisis;
  vacío con --stress) y reactivated (1 o 0). Sin --stress los esfuerzos son
  los de rotura de la roca intacta con los parámetros del análisis.
  Ejemplos: --planes datos.csv --columns dip,dip_direction --classify t.csv
            --planes fallas.txt --notation quadrant --columns strike,dip,rake

Estudios de parámetros e incertidumbre (--vary, --monte-carlo):
  --vary da N valores de DESDE a HASTA, ambos incluidos, en las unidades de
  --set; cada fila del CSV es un análisis: los parámetros variados, sampled,
  reactivated, gauge (%), dmax (MPa) y, con --planes, planes_reactivated y
  planes_dpf_le_0 (planos con ΔPf ≤ 0 MPa). Intervalos válidos: fricciones,
  PPF1, PPF2 y ShapeFactorR de 0 a 1; Density de 0 a 30000 kg/m3; Depth de 0
  a 30000 m; Cohesion1 y Cohesion2 de 0 a 200 MPa.
  --monte-carlo N sortea cada parámetro de --spread alrededor de su valor:
  normal:DESVIACIÓN típica o uniform:SEMIANCHO, en las unidades de --set. Un
  valor sorteado fuera de su intervalo válido se recorta a él, y se avisa en
  la salida de errores. Cada muestra tiene su propio generador, sembrado con
  (semilla, número de muestra): el resultado es el mismo con cualquier número
  de hilos. --probability escribe azimuth,plunge,probability por orientación
  muestreada del octante, en el orden del barrido. Los cuantiles (5, 50 y
  95 %) interpolan linealmente entre estadísticos de orden (definición 7 de
  Hyndman y Fan, la de R y NumPy). --picture dibuja la red sombreada por la
  probabilidad, con su barra de colores de 0 a 1.
  Ejemplos: --vary Friction2=0.4:0.8:5 --vary PPF2=0:0.8:9 --study e.csv
            --monte-carlo 1000 --spread Friction2=normal:0.05 \
              --spread Depth=uniform:1km --probability p.csv --json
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
  slip_tendency_norm (over its maximum; both empty where σn&apos; ≤ 0, a
  plane held open by the fluid pressure), dilation_tendency
  ((σ1 − σn)/(σ1 − σ3)), critical_dpf_mpa (rise of pore pressure that
  makes the plane slip; ≤ 0 slips already), margin_mpa (margin of the
  analysis; empty with --stress) and reactivated (1 or 0). Without --stress
  the stresses are those at failure of the intact rock for the analysis.
  Examples: --planes data.csv --columns dip,dip_direction --classify t.csv
            --planes faults.txt --notation quadrant --columns strike,dip,rake

Parameter studies and uncertainty (--vary, --monte-carlo):
  --vary gives N values from FROM to TO, both included, in the units of
  --set; each CSV row is one analysis: the varied parameters, sampled,
  reactivated, gauge (%), dmax (MPa) and, with --planes, planes_reactivated
  and planes_dpf_le_0 (planes with ΔPf ≤ 0 MPa). Valid ranges: frictions,
  PPF1, PPF2 and ShapeFactorR from 0 to 1; Density from 0 to 30000 kg/m3;
  Depth from 0 to 30000 m; Cohesion1 and Cohesion2 from 0 to 200 MPa.
  --monte-carlo N draws each parameter of --spread around its value:
  normal:standard DEVIATION or uniform:HALF-WIDTH, in the units of --set. A
  value drawn outside its valid range is clipped to it, with a warning on
  standard error. Each sample has its own generator, seeded with (seed,
  sample number): the result is the same with any number of threads.
  --probability writes azimuth,plunge,probability per sampled orientation
  of the octant, in the sweep&apos;s order. The quantiles (5, 50 and 95 %)
  interpolate linearly between order statistics (definition 7 of Hyndman
  and Fan, that of R and NumPy). --picture draws the net shaded by the
  probability, with its colour bar from 0 to 1.
  Examples: --vary Friction2=0.4:0.8:5 --vary PPF2=0:0.8:9 --study e.csv
            --monte-carlo 1000 --spread Friction2=normal:0.05 \
              --spread Depth=uniform:1km --probability p.csv --json
</translation>
    </message>
    <message>
        <source>proyección de la red (por omisión equal-area)</source>
        <translation>projection of the net (default equal-area)</translation>
    </message>
    <message>
        <source>hemisferio de la red (por omisión lower)</source>
        <translation>hemisphere of the net (default lower)</translation>
    </message>
    <message>
        <source>escribe una figura para publicar (SVG, PDF o
PNG, según la extensión): red, sombreado,
contornos, planos, escala de colores y
parámetros</source>
        <translation>writes a figure for publication (SVG, PDF or
PNG, by the extension): net, shading,
contours, planes, colour scale and
parameters</translation>
    </message>
    <message>
        <source>resolución de la figura en puntos por pulgada
(36 a 2400; por omisión 300)</source>
        <translation>resolution of the figure in dots per inch
(36 to 2400; default 300)</translation>
    </message>
    <message>
        <source>ancho de la figura en milímetros (40 a 1000;
por omisión 160)</source>
        <translation>width of the figure in millimetres (40 to
1000; default 160)</translation>
    </message>
    <message>
        <source>varía un parámetro: N valores de DESDE a HASTA
(una o dos veces; con --study)</source>
        <translation>varies a parameter: N values from FROM to TO
(once or twice; with --study)</translation>
    </message>
    <message>
        <source>Nombre=DESDE:HASTA:N</source>
        <translation>Name=FROM:TO:N</translation>
    </message>
    <message>
        <source>escribe el CSV del estudio de parámetros</source>
        <translation>writes the CSV of the parameter study</translation>
    </message>
    <message>
        <source>análisis de incertidumbre con N muestras
(1 a 10000000; con --spread)</source>
        <translation>uncertainty analysis with N samples
(1 to 10000000; with --spread)</translation>
    </message>
    <message>
        <source>dispersión de un parámetro (repetible); los
valores sorteados se recortan a su intervalo;
inversion: los tensores del remuestreo de
--faults (ejes y R)</source>
        <translation>spread of a parameter (repeatable); values
drawn are clipped to their range;
inversion: the resampled tensors of
--faults (axes and R)</translation>
    </message>
    <message>
        <source>Nombre=normal:DE|uniform:SEMIANCHO|inversion</source>
        <translation>Name=normal:SD|uniform:HALFWIDTH|inversion</translation>
    </message>
    <message>
        <source>escribe el CSV de la probabilidad de
reactivación por orientación</source>
        <translation>writes the CSV of the re-activation
probability per orientation</translation>
    </message>
    <message>
        <source>hilos de cálculo de --vary, --monte-carlo y
--bootstrap (por omisión uno por núcleo)</source>
        <translation>computing threads of --vary, --monte-carlo and
--bootstrap (default one per core)</translation>
    </message>
    <message>
        <source>dibuja el diagrama de Mohr con leyenda y
parámetros (SVG o PNG, según termine el
nombre: .svg o .png)</source>
        <translation>draws the Mohr diagram with legend and
parameters (SVG or PNG, by the name&apos;s
ending: .svg or .png)</translation>
    </message>
    <message>
        <source>pie de la figura: none sin pie, short el marco,
SHmax, la proyección y el esfuerzo, full además
los parámetros (por omisión)</source>
        <translation>the figure&apos;s caption: none, short (frame,
SHmax, projection and stress) or full (also
the parameters; default)</translation>
    </message>
    <message>
        <source>Estado de salida: 0 bien; 1 error al calcular o al leer o escribir un
archivo; 2 línea de órdenes no válida.
</source>
        <translation>Exit status: 0 success; 1 error while computing or reading or writing a
file; 2 invalid command line.
</translation>
    </message>
    <message>
        <source>Inversión de esfuerzos con fallas estriadas (--faults, --invert):
  Ejes norte-este-abajo (azimut desde el norte en sentido horario, inmersión
  hacia abajo), compresión positiva, σ1 ≥ σ2 ≥ σ3. El deslizamiento es el
  del bloque de techo respecto al de muro. Un plano por línea como en
  --planes, y el deslizamiento: rake con signo (Aki-Richards, de -180 a
  180: +90 inversa pura, -90 normal pura, 0 sinistral, 180 dextral), o
  rake por cuadrantes (&quot;30N&quot;, con el sentido), o striae_trend y
  striae_plunge de la estría (con el sentido); sense: N normal, I (o R)
  inversa, D dextral, S sinistral. Una estría a más de 10 grados de su
  plano se rechaza; más cerca se proyecta sobre él. Con rakes con letra,
  un rake sin letra es el azimut de la estría.
  Resultado: azimut e inmersión de σ1, σ2, σ3, R = (σ2 − σ3)/(σ1 − σ3),
  desajuste angular medio y máximo (grados) entre estría y cizalla
  resuelta, y la confianza del 95 % por remuestreo de las fallas (ángulo
  de cada eje, intervalo de R): la misma con cualquier número de hilos.
  --inversion-table añade a cada falla misfit_deg, slip_tendency
  (τ/σn con el tensor reducido 1 + p, R + p, p; p = 1) y used (1 o 0).
  Ejemplo: --faults fallas.txt --sense N --invert --method angelier --json
</source>
        <translation>Stress inversion of striated faults (--faults, --invert):
  North-east-down axes (trend clockwise from north, plunge downward),
  compression positive, σ1 ≥ σ2 ≥ σ3. The slip is the hanging wall&apos;s
  relative to the footwall. One plane a line as in --planes, and the
  slip: a signed rake (Aki-Richards, -180 to 180: +90 pure reverse, -90
  pure normal, 0 sinistral, 180 dextral), or a quadrant rake (&quot;30N&quot;, with
  the sense), or the striation&apos;s striae_trend and striae_plunge (with the
  sense); sense: N normal, I (or R) reverse, D dextral, S sinistral. A
  striation more than 10 degrees off its plane is rejected; a nearer one
  is projected onto it. With lettered rakes, a rake without a letter is
  the striation&apos;s trend.
  Result: trend and plunge of σ1, σ2, σ3, R = (σ2 − σ3)/(σ1 − σ3), mean
  and largest angular misfit (degrees) between striation and resolved
  shear, and the 95 % confidence by resampling the faults (each axis&apos;
  angle, the interval of R): the same with any number of threads.
  --inversion-table adds to each fault misfit_deg, slip_tendency (τ/σn
  under the reduced tensor 1 + p, R + p, p; p = 1) and used (1 or 0).
  Example: --faults faults.txt --sense N --invert --method angelier --json
</translation>
    </message>
    <message>
        <source>el análisis toma los ejes y R de la inversión
de --faults (régimen: el eje más cercano a la
vertical; magnitudes: rotura del análisis)</source>
        <translation>the analysis takes the axes and R of the
inversion of --faults (regime: the axis nearest
the vertical; magnitudes: the analysis&apos; failure)</translation>
    </message>
    <message>
        <source>El análisis con el esfuerzo de la inversión (--use-inversion):
  Los ejes y R de la inversión de --faults pasan a ser los del análisis;
  las magnitudes siguen siendo las de rotura de la roca intacta con los
  parámetros (MPa, totales, compresión positiva): el esfuerzo vertical
  ρgz actúa en el eje más cercano a la vertical, que da el régimen (σ1
  normal, σ2 lateral, σ3 inverso), σ3 = Sv − VΔ y Pp = λ2ρgz. El margen
  de cada plano medido es el del análisis en ese marco girado. El
  régimen, R y los ejes se dicen en la salida de errores (o en el JSON,
  stress_from_inversion). --regime, --set ShapeFactorR, --shmax-azimuth y
  --stress no se combinan con él. Con --planes, --columns y --notation son
  del archivo de planos; el de fallas se lee con su cabecera. --geographic
  gira la red con la rotación completa de los ejes (sombreada píxel a
  píxel); en el marco de esfuerzos el eje del régimen queda en el centro.
  --poles da las orientaciones del barrido en ese marco de esfuerzos (su
  azimut se mide en la red del barrido, no desde el norte geográfico).
  --monte-carlo N --spread inversion: cada muestra toma el tensor i mod M
  de los M remuestreos de la inversión (--bootstrap, 500 por omisión,
  semilla 1), ejes y R juntos, con las demás --spread; la probabilidad de
  cada plano medido incluye así la incertidumbre de la inversión. La red
  de probabilidad queda en el marco de esfuerzos de cada muestra.
  Ejemplos: --faults fallas.txt --sense N --use-inversion --planes p.csv
            --faults fallas.txt --monte-carlo 500 --spread inversion \
              --planes p.csv --json
</source>
        <translation>The analysis under the stress of the inversion (--use-inversion):
  The axes and R of the inversion of --faults become the analysis&apos;;
  the magnitudes stay those at which intact rock fails under the
  parameters (MPa, total, compression positive): the vertical stress ρgz
  acts on the axis nearest the vertical, which gives the regime (σ1
  normal, σ2 lateral, σ3 reverse), σ3 = Sv − VΔ and Pp = λ2ρgz. Each
  measured plane&apos;s margin is the analysis&apos; in that turned frame. The
  regime, R and the axes are stated on standard error (or in the JSON,
  stress_from_inversion). --regime, --set ShapeFactorR, --shmax-azimuth
  and --stress do not go with it. With --planes, --columns and --notation
  are the planes file&apos;s; the faults file is read by its header.
  --geographic turns the net by the axes&apos; full rotation (shaded pixel by
  pixel); in the stress frame the regime&apos;s axis stays at the centre.
  --poles gives the sweep&apos;s orientations in that stress frame (their
  azimuth measured on the sweep&apos;s net, not from geographic north).
  --monte-carlo N --spread inversion: sample i takes tensor i mod M of
  the inversion&apos;s M resamples (--bootstrap, 500 by default, seed 1),
  axes and R together, with the other --spread; each measured plane&apos;s
  probability so includes the inversion&apos;s uncertainty. The probability
  net stays in each sample&apos;s stress frame.
  Examples: --faults faults.txt --sense N --use-inversion --planes p.csv
            --faults faults.txt --monte-carlo 500 --spread inversion \
              --planes p.csv --json
</translation>
    </message>
    <message>
        <source>lee fallas con su estría (un plano por línea
como --planes, más rake, o striae_trend y
striae_plunge, y sense); con --invert o
--use-inversion</source>
        <translation>reads faults with their striation (one plane a
line as --planes, plus rake, or striae_trend
and striae_plunge, and sense); with --invert or
--use-inversion</translation>
    </message>
    <message>
        <source>sentido del movimiento de las fallas cuya línea
no lo da: N normal, I inverso, D dextral,
S sinistral</source>
        <translation>sense of slip of the faults whose line does not
give it: N normal, I reverse, D dextral,
S sinistral</translation>
    </message>
    <message>
        <source>invierte las fallas de --faults: ejes de σ1, σ2,
σ3, R y su confianza por remuestreo</source>
        <translation>inverts the faults of --faults: axes of σ1, σ2,
σ3, R and their confidence by resampling</translation>
    </message>
    <message>
        <source>método de la inversión (por omisión michael)</source>
        <translation>method of the inversion (default michael)</translation>
    </message>
    <message>
        <source>deja fuera las fallas con un desajuste mayor
e invierte de nuevo (más de 0, hasta 180)</source>
        <translation>leaves out the faults of a larger misfit and
inverts again (above 0, up to 180)</translation>
    </message>
    <message>
        <source>remuestreos de la confianza del 95 % (por
omisión 500; 0 ninguno)</source>
        <translation>resamples of the 95 % confidence (default
500; 0 none)</translation>
    </message>
    <message>
        <source>escribe el CSV de las fallas: sus columnas,
desajuste, tendencia al deslizamiento y si se
usó</source>
        <translation>writes the faults&apos; CSV: their columns, misfit,
slip tendency and whether it was used</translation>
    </message>
    <message>
        <source>semilla del sorteo (entero de 0 a 2^64 - 1;
por omisión 20261216; con --invert 1)</source>
        <translation>seed of the draws (integer from 0 to 2^64 - 1;
default 20261216; with --invert 1)</translation>
    </message>
    <message>
        <source>dibuja el diagrama de rosas de los rumbos
de --planes (regla de la mano derecha,
axiales, pétalos de 10° de igual área;
SVG o PNG, según termine el nombre)</source>
        <translation>draws the rose diagram of the strikes
of --planes (right-hand rule, axial,
equal-area 10° petals; SVG or PNG, by
the name&apos;s end)</translation>
    </message>
    <message>
        <source>cómo dibuja los planos medidos: poles sus polos
(por omisión), circles sus círculos máximos,
both los dos</source>
        <translation>how the measured planes are drawn: poles their
poles (the default), circles their great
circles, both the two</translation>
    </message>
    <message>
        <source>COLUMNA</source>
        <translation>COLUMN</translation>
    </message>
    <message>
        <source>separa los planos en conjuntos por el valor de
una columna del archivo que pasa a la tabla:
cada uno con su símbolo y color en la leyenda,
y en JSON groups con sus estadísticas</source>
        <translation>splits the planes into sets by the value of a
column of the file passed through to the table:
each with its symbol and colour in the legend,
and in JSON groups with their statistics</translation>
    </message>
    <message>
        <source>contornos de la densidad de polos de cada
conjunto, en múltiplos de σ de una distribución
uniforme: kamb (Kamb 1959) o exp-kamb (Kamb
exponencial, Vollmer 1995)</source>
        <translation>contours of the pole density of each set, in
multiples of σ of a uniform spread: kamb (Kamb
1959) or exp-kamb (exponential Kamb, Vollmer
1995)</translation>
    </message>
    <message>
        <source>niveles de los contornos de densidad, en
múltiplos de σ (por omisión cada 2σ hasta el
máximo)</source>
        <translation>levels of the density contours, in multiples
of σ (by default every 2σ up to the highest)</translation>
    </message>
    <message>
        <source>rellena las bandas entre los niveles de densidad</source>
        <translation>fills the bands between the density levels</translation>
    </message>
    <message>
        <source>cómo se cuenta la densidad: faldoran (por
omisión) da la cuenta del cono entre σ, y una
distribución uniforme da 3σ; mplstereonet resta
media cuenta y recorta en 0, máx(0, cuenta −
0.5)/σ: 0.5/σ menos en cada punto, para igualar
una figura hecha con mplstereonet</source>
        <translation>how the density is counted: faldoran (the
default) gives the cone&apos;s count over σ, and a
uniform spread gives 3σ; mplstereonet subtracts
half a count and clips at 0, max(0, count −
0.5)/σ: 0.5/σ less at every point, to match a
figure made with mplstereonet</translation>
    </message>
    <message>
        <source>dibuja en la red el polo medio de cada conjunto
con su cono de confianza del 95 % y su círculo π
(el plano que mejor ajusta los polos) con su polo</source>
        <translation>draws on the net each set&apos;s mean pole with its
95 % confidence cone and its π-circle (the plane
that best fits the poles) with its pole</translation>
    </message>
    <message>
        <source>toma los azimuts de --planes y --faults fuera
de 0 a 360 módulo 360 (364 como 4), en vez de
rechazar su línea</source>
        <translation>takes the azimuths of --planes and --faults
outside 0 to 360 modulo 360 (364 as 4),
instead of rejecting their line</translation>
    </message>
    <message>
        <source>salta las N primeras líneas de --planes y
--faults (un título sobre la cabecera; uno que
no se divide como la tabla se salta solo)</source>
        <translation>skips the first N lines of --planes and
--faults (a title above the header; one that
does not split like the table is skipped alone)</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>codificación de --planes y --faults: auto (por
omisión: marca BOM, si no UTF-8 si lo es, si no
windows-1252), utf-8, utf-16le, utf-16be,
windows-1252 o latin-1</source>
        <translation>encoding of --planes and --faults: auto (the
default: a BOM, else UTF-8 if it is, else
windows-1252), utf-8, utf-16le, utf-16be,
windows-1252 or latin-1</translation>
    </message>
    <message>
        <source>
Potencial de deslizamiento de fallas cartografiadas junto a pozos de inyección
(--fault-map; Walsh y Zoback 2016, Walsh et al. 2017):
  faldoran-cli --fault-map F (--stress-gradients Sv=1.1psi/ft,SHmax=1.22psi/ft,
    Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft | --stress Sv=..,SHmax=..,Shmin=..,
    Pp=.. | --aphi A,Sv=..,Pp=..[,Shmin=..][,depth=..] | --use-inversion --faults S
    [--sense N|I|D|S])
    --shmax-azimuth 70 [--wells W [--aquifer CLAVE=VALOR,...]] [--at AAAA-MM-DD]
    [--years PRIMERO:ÚLTIMO] [--monte-carlo N [--seed S] --spread Nombre=uniform:W ...]
    (--fault-table T.csv | --geojson G.geojson | --json) [--units psi] [--threads N]
    [--map-figure M.svg] [--cdf-figure C.svg] [--fsp-figure S.svg]
    [--tornado-figure T.svg]
  faldoran-cli --wells W --at AAAA-MM-DD --pressure-at x_km,y_km[;x_km,y_km...]
  --fault-map: CSV o TSV con FaultID, Latitude(WGS84) y Longitude(WGS84) o Easting (km)
  y Northing (km) (o en metros), Strike (regla de la mano derecha), Dip, y LengthKm y
  FrictionCoefficient optativos (por omisión Friction2, 0.6). La latitud y longitud
  pasan por PROJ a una proyección azimutal equidistante centrada en la posición media
  de los datos (km este y norte); Easting/Northing se toman tal cual. También trazas
  de GeoJSON o shapefile (.geojson, .json, .shp, por GDAL): cada línea una falla en el
  medio de sus extremos, LengthKm su distancia y, sin atributo Strike, el rumbo del
  primer extremo al último (buza a la derecha); Dip y FrictionCoefficient, atributos.
  --wells: WellID, la posición, y filas anuales StartYear,EndYear,
  InjectionRate(bbl/day) (de 1 de enero de StartYear al 1 de enero siguiente a
  EndYear) o mensuales Year,Month,InjectionVolume(bbl/month) (o InjectionRate
  (bbl/month), volumen del mes); también m3/day y m3/month. Entre filas y tras la
  última el pozo no inyecta.
  Esfuerzos totales en MPa (compresión positiva) a la profundidad dada; los
  gradientes (psi/ft, MPa/km) se multiplican por depth (ft, m, km). A-phi (Simpson
  1997): Aφ = (n + 0.5) + (−1)^n (φ − 0.5), n = 0, 1, 2 normal, desgarre, inverso;
  sin Shmin, el esfuerzo en equilibrio friccional con μ = 0.6 (friction=..).
  --use-inversion: ejes y R de la inversión de --faults con las magnitudes de rotura
  de los parámetros por omisión; con --monte-carlo, sus tensores de remuestreo.
  Por falla: σn&apos; efectivo, τ, tendencia τ/σn&apos;, ΔPp para deslizar = máx(σn&apos; − τ/μ, 0)
  (0 si ya desliza), CFF = τ − μσn&apos; y utilización de la capacidad τ/(μσn&apos;).
  Hidrología (Theis 1935) por superposición de escalones de caudal:
  Δp = ρg/(4πT) Σ ΔQ E1(r²S/(4T(t − ti))), S = ρgh(α + φβ), T = kρgh/μ. --aquifer:
  thickness (100ft), porosity (0.10), permeability (200mD), density (1000 kg/m3),
  viscosity (0.0008 Pa·s), fluid-compressibility (3.6e-10 /Pa), rock-compressibility
  (1.08e-9 /Pa); cada clave puede faltar.
  --monte-carlo N --spread Nombre=uniform:SEMIANCHO|normal:DESVIACIÓN con Sv, SHmax,
  Shmin, Pp (MPa, psi o gradientes), APhi, ShmaxAzimuth, Strike, Dip (grados),
  Friction, y de la hidrología Thickness, Porosity, Permeability y Rates (fracción de
  los caudales). Cada muestra tiene su generador (semilla, número de muestra): el
  resultado es el mismo con cualquier número de hilos.
  FSP(t) = proporción de las muestras de ΔPp para deslizar que la subida de presión
  de los pozos en la falla alcanza en t (≤); con hidrología dispersa, la muestra i
  de ΔPp se empareja con la muestra i de presión. Sin --monte-carlo, 0 o 1.
  --fault-table: una fila por falla en el orden del archivo: fault_id, x_km, y_km,
  strike, dip, friction, sigma_n_mpa, tau_mpa, slip_tendency, dpp_to_slip_mpa, con
  --monte-carlo dpp_to_slip_p05_mpa, dpp_to_slip_p50_mpa, dpp_to_slip_p95_mpa, luego
  pressure_mpa (en --at, o el 1 de enero del último año de --years; 0 sin pozos),
  fsp (en --at), fsp_AAAA por año de --years (el 1 de enero), already_slips, cff_mpa
  y scu. Con --units psi las columnas terminan en _psi. --geojson: las mismas
  columnas como propiedades de cada falla (traza de LengthKm a lo largo del rumbo).
  --pressure-at escribe x_km,y_km,pressure_mpa por punto (marco local, km).
  --json: el resumen y las mismas columnas por falla (fault_results) y, con
  --monte-carlo, su tornado: ΔPp para deslizar con cada entrada dispersa sola en
  cada extremo de su intervalo (input, low_mpa, high_mpa).
  Figuras (SVG, PDF o PNG por la extensión, 160 mm de ancho, con un pie que da el
  esfuerzo, la hidrología, la fecha y el Monte Carlo): --map-figure, el mapa de las
  fallas coloreadas por su FSP (en --at, o en el último año) y los pozos por su
  caudal; --cdf-figure, la distribución acumulada de ΔPp para deslizar de las cinco
  fallas de mayor FSP con la subida de presión (línea discontinua); --fsp-figure,
  FSP frente al tiempo de esas fallas; --tornado-figure, el tornado de la falla de
  mayor FSP (con --monte-carlo): su ΔPp con cada entrada dispersa sola en cada
  extremo, la de mayor efecto arriba.
</source>
        <translation>
Slip potential of mapped faults near injection wells
(--fault-map; Walsh and Zoback 2016, Walsh et al. 2017):
  faldoran-cli --fault-map F (--stress-gradients Sv=1.1psi/ft,SHmax=1.22psi/ft,
    Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft | --stress Sv=..,SHmax=..,Shmin=..,
    Pp=.. | --aphi A,Sv=..,Pp=..[,Shmin=..][,depth=..] | --use-inversion --faults S
    [--sense N|I|D|S])
    --shmax-azimuth 70 [--wells W [--aquifer KEY=VALUE,...]] [--at YYYY-MM-DD]
    [--years FIRST:LAST] [--monte-carlo N [--seed S] --spread Name=uniform:W ...]
    (--fault-table T.csv | --geojson G.geojson | --json) [--units psi] [--threads N]
    [--map-figure M.svg] [--cdf-figure C.svg] [--fsp-figure S.svg]
    [--tornado-figure T.svg]
  faldoran-cli --wells W --at YYYY-MM-DD --pressure-at x_km,y_km[;x_km,y_km...]
  --fault-map: CSV or TSV with FaultID, Latitude(WGS84) and Longitude(WGS84) or Easting
  (km) and Northing (km) (or in metres), Strike (right-hand rule), Dip, and optional
  LengthKm and FrictionCoefficient (Friction2, 0.6, where absent). Latitude and
  longitude go through PROJ to an azimuthal equidistant projection centred on the
  data&apos;s mean position (km east and north); Easting/Northing are taken as given. Also
  GeoJSON or shapefile traces (.geojson, .json, .shp, through GDAL): each line a fault
  at the middle of its ends, LengthKm their distance and, without a Strike attribute,
  the strike from the first end to the last (dipping to the right); Dip and
  FrictionCoefficient from attributes.
  --wells: WellID, the position, and annual rows StartYear,EndYear,
  InjectionRate(bbl/day) (from 1 January of StartYear to the 1 January after
  EndYear) or monthly rows Year,Month,InjectionVolume(bbl/month) (or InjectionRate
  (bbl/month), the month&apos;s volume); also m3/day and m3/month. Between rows and after
  the last one the well does not inject.
  Total stresses in MPa (compression positive) at the given depth; gradients
  (psi/ft, MPa/km) are multiplied by depth (ft, m, km). A-phi (Simpson 1997):
  Aφ = (n + 0.5) + (−1)^n (φ − 0.5), n = 0, 1, 2 normal, strike-slip, reverse;
  without Shmin, the stress in frictional equilibrium with μ = 0.6 (friction=..).
  --use-inversion: axes and R of the inversion of --faults with the failure
  magnitudes of the default parameters; with --monte-carlo, its bootstrap tensors.
  Per fault: effective σn&apos;, τ, slip tendency τ/σn&apos;, ΔPp to slip = max(σn&apos; − τ/μ, 0)
  (0 if it slips already), CFF = τ − μσn&apos; and shear capacity utilisation τ/(μσn&apos;).
  Hydrology (Theis 1935) by superposition of rate steps:
  Δp = ρg/(4πT) Σ ΔQ E1(r²S/(4T(t − ti))), S = ρgh(α + φβ), T = kρgh/μ. --aquifer:
  thickness (100ft), porosity (0.10), permeability (200mD), density (1000 kg/m3),
  viscosity (0.0008 Pa·s), fluid-compressibility (3.6e-10 /Pa), rock-compressibility
  (1.08e-9 /Pa); every key may be left out.
  --monte-carlo N --spread Name=uniform:HALFWIDTH|normal:SD with Sv, SHmax, Shmin, Pp
  (MPa, psi or gradients), APhi, ShmaxAzimuth, Strike, Dip (degrees), Friction, and
  of the hydrology Thickness, Porosity, Permeability and Rates (a fraction of the
  rates). Each sample has its own generator (seed, sample number): the result is
  the same with any number of threads.
  FSP(t) = share of the samples of ΔPp to slip that the wells&apos; pressure rise at the
  fault reaches at t (≤); with the hydrology spread, sample i of ΔPp is paired with
  sample i of the pressure. Without --monte-carlo, 0 or 1.
  --fault-table: one row per fault in the file&apos;s order: fault_id, x_km, y_km,
  strike, dip, friction, sigma_n_mpa, tau_mpa, slip_tendency, dpp_to_slip_mpa, with
  --monte-carlo dpp_to_slip_p05_mpa, dpp_to_slip_p50_mpa, dpp_to_slip_p95_mpa, then
  pressure_mpa (at --at, or on 1 January of the last year of --years; 0 without
  wells), fsp (at --at), fsp_YYYY per year of --years (on 1 January), already_slips,
  cff_mpa and scu. With --units psi the columns end in _psi. --geojson: the same
  columns as properties of each fault (a trace of LengthKm along strike).
  --pressure-at writes x_km,y_km,pressure_mpa per point (local frame, km).
  --json: the summary and the same columns per fault (fault_results) and, with
  --monte-carlo, its tornado: ΔPp to slip with each spread input alone at either
  end of its range (input, low_mpa, high_mpa).
  Figures (SVG, PDF or PNG by the extension, 160 mm wide, with a caption stating the
  stress, the hydrology, the date and the Monte Carlo): --map-figure, the map of the
  faults coloured by their FSP (at --at, or in the last year) and the wells by their
  rate; --cdf-figure, the cumulative distribution of ΔPp to slip of the five faults
  of highest FSP with the pressure rise (dashed line); --fsp-figure, FSP against
  time of those faults; --tornado-figure, the tornado of the fault of highest FSP
  (with --monte-carlo): its ΔPp with each spread input alone at either end, the
  one of largest effect on top.
</translation>
    </message>
    <message>
        <source>lo que sombrea la red: margin el margen en
grises (por omisión), slip la tendencia de
deslizamiento, slip-norm la normalizada,
dilation la de dilatación, dpf ΔPf en MPa,
none ninguno (red de planos y contornos)</source>
        <translation>what shades the net: margin the margin in
greys (default), slip the slip tendency,
slip-norm the normalised one, dilation
the dilation tendency, dpf ΔPf in MPa,
none nothing (planes and contours only)</translation>
    </message>
    <message>
        <source>qué dice un sentido +1/-1 de --faults: down
(por omisión, como apsg) +1 el bloque de techo
baja, -1 sube; up al revés</source>
        <translation>what a +1/-1 sense of --faults says: down
(the default, as apsg) +1 the hanging wall
goes down, -1 up; up the other way round</translation>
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
    <message>
        <source>Incertidumbre…</source>
        <translation>Uncertainty…</translation>
    </message>
    <message>
        <source>Estudio de parámetros…</source>
        <translation>Parameter study…</translation>
    </message>
    <message>
        <source>Vista geográfica (norte arriba)</source>
        <translation>North-up (geographic) view</translation>
    </message>
    <message>
        <source>Cálculo inmediato</source>
        <translation>Immediate computation</translation>
    </message>
    <message>
        <source>Ayuda sobre el cálculo inmediato</source>
        <translation>Help on immediate computation</translation>
    </message>
    <message>
        <source>Sombrear por</source>
        <translation>Shade by</translation>
    </message>
    <message>
        <source>Proyección</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Hemisferio</source>
        <translation>Hemisphere</translation>
    </message>
    <message>
        <source>Inferior</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Superior</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Exportar figura…</source>
        <translation>Export figure…</translation>
    </message>
    <message>
        <source>Ayuda sobre sombreado y figuras</source>
        <translation>Help on shading and figures</translation>
    </message>
    <message>
        <source>Diagrama de Mohr…</source>
        <translation>Mohr diagram…</translation>
    </message>
    <message>
        <source>Exportar diagrama de Mohr…</source>
        <translation>Export Mohr diagram…</translation>
    </message>
    <message>
        <source>Proyección equiangular de polos de planos de reactivación</source>
        <translation>Equal-angle projection of the poles of re-activated planes</translation>
    </message>
    <message>
        <source>Esfuerzo medido…</source>
        <translation>Measured stress…</translation>
    </message>
    <message>
        <source>Quitar esfuerzo medido</source>
        <translation>Remove measured stress</translation>
    </message>
    <message>
        <source>SHmax a %1° (de la sesión anterior; menú «Orientación de SHmax…»)</source>
        <translation>SHmax at %1° (from the last session; menu “SHmax orientation…”)</translation>
    </message>
    <message>
        <source>Añadir planos medidos…</source>
        <translation>Add measured planes…</translation>
    </message>
    <message>
        <source>Conjuntos de planos…</source>
        <translation>Plane sets…</translation>
    </message>
    <message>
        <source>Dibujar planos como</source>
        <translation>Draw planes as</translation>
    </message>
    <message>
        <source>Polos</source>
        <translation>Poles</translation>
    </message>
    <message>
        <source>Círculos máximos</source>
        <translation>Great circles</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Densidad de polos</source>
        <translation>Pole density</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Kamb</source>
        <translation>Kamb</translation>
    </message>
    <message>
        <source>Kamb exponencial</source>
        <translation>Exponential Kamb</translation>
    </message>
    <message>
        <source>Rellena</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>Como mplstereonet (media cuenta menos)</source>
        <translation>As mplstereonet (half a count less)</translation>
    </message>
    <message>
        <source>Ayuda sobre conjuntos y densidad de polos</source>
        <translation>Help on plane sets and pole density</translation>
    </message>
    <message>
        <source>Fallas con estrías…</source>
        <translation>Faults with striations…</translation>
    </message>
    <message>
        <source>Polo medio, cono del 95 % y círculo π</source>
        <translation>Mean pole, 95 % cone and π-circle</translation>
    </message>
    <message>
        <source>Planos medidos (*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp)|*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp|Todos (*.*)|*</source>
        <translation>Measured planes (*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp)|*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp|All (*.*)|*</translation>
    </message>
    <message>
        <source>no aplica</source>
        <translation>n/a</translation>
    </message>
    <message>
        <source>El % de área de planos de reactivación es el del barrido de los parámetros; con un esfuerzo medido no se calcula («Quitar esfuerzo medido» lo vuelve a mostrar)</source>
        <translation>The % of area of re-activated planes is that of the parameters&apos; sweep; under a measured stress it is not computed (“Remove measured stress” shows it again)</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Datos</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>A&amp;nálisis</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>Ve&amp;ntana</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Abrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Archivos recientes</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Parámetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Ayuda de Faldoran</source>
        <translation>Faldoran help</translation>
    </message>
    <message>
        <source>Acerca de Faldoran…</source>
        <translation>About Faldoran…</translation>
    </message>
    <message>
        <source>%1 (ya no existe)</source>
        <translation>%1 (no longer exists)</translation>
    </message>
    <message>
        <source>Acerca de Faldoran</source>
        <translation>About Faldoran</translation>
    </message>
    <message>
        <source>Importar…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Nada</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Mapa de fallas…</source>
        <translation>Fault map…</translation>
    </message>
</context>
<context>
    <name>faldoran::TFaultMapForm</name>
    <message>
        <source>Archivo de fallas</source>
        <translation>Faults file</translation>
    </message>
    <message>
        <source>Fallas (CSV, GeoJSON, shapefile)|*.csv;*.tsv;*.txt;*.geojson;*.json;*.shp|Todos|*</source>
        <translation>Faults (CSV, GeoJSON, shapefile)|*.csv;*.tsv;*.txt;*.geojson;*.json;*.shp|All|*</translation>
    </message>
    <message>
        <source>Archivo de pozos (opcional)</source>
        <translation>Wells file (optional)</translation>
    </message>
    <message>
        <source>Pozos (CSV)|*.csv;*.tsv;*.txt|Todos|*</source>
        <translation>Wells (CSV)|*.csv;*.tsv;*.txt|All|*</translation>
    </message>
    <message>
        <source>Exportar figura</source>
        <translation>Export figure</translation>
    </message>
    <message>
        <source>Figura SVG|*.svg|Figura PDF|*.pdf|Imagen PNG|*.png</source>
        <translation>SVG figure|*.svg|PDF figure|*.pdf|PNG image|*.png</translation>
    </message>
    <message>
        <source>Mapa de fallas</source>
        <translation>Fault map</translation>
    </message>
    <message>
        <source>Fallas…</source>
        <translation>Faults…</translation>
    </message>
    <message>
        <source>Pozos…</source>
        <translation>Wells…</translation>
    </message>
    <message>
        <source>Azimut de SHmax</source>
        <translation>SHmax azimuth</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Exportar figura…</source>
        <translation>Export figure…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>(ninguno)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>(sin pozos)</source>
        <translation>(no wells)</translation>
    </message>
    <message>
        <source>Esfuerzo: el medido de la sesión (σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa; totales, compresión positiva).</source>
        <translation>Stress: the session&apos;s measured one (σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa; total, compression positive).</translation>
    </message>
    <message>
        <source>Esfuerzo: sin esfuerzo medido en la sesión, los gradientes por omisión de FSP a 11000 ft de profundidad (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft; totales, compresión positiva), SHmax a %1°. Monte Carlo de 1000 muestras: Strike ±10°, Dip ±5°, Friction ±0.05.</source>
        <translation>Stress: no measured stress in the session, FSP&apos;s default gradients at 11000 ft depth (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft; total, compression positive), SHmax at %1°. Monte Carlo of 1000 samples: Strike ±10°, Dip ±5°, Friction ±0.05.</translation>
    </message>
    <message>
        <source>Elija primero el archivo de fallas.</source>
        <translation>Choose the faults file first.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>%1 fallas, %2 pozos</source>
        <translation>%1 faults, %2 wells</translation>
    </message>
    <message>
        <source>sin pozos</source>
        <translation>no wells</translation>
    </message>
    <message>
        <source>El nombre debe terminar en .svg, .pdf o .png: %1</source>
        <translation>The name must end in .svg, .pdf or .png: %1</translation>
    </message>
</context>
<context>
    <name>faldoran::TInversionForm</name>
    <message>
        <source>N: normal</source>
        <translation>N: normal</translation>
    </message>
    <message>
        <source>I: inversa</source>
        <translation>I: reverse</translation>
    </message>
    <message>
        <source>D: dextral</source>
        <translation>D: dextral</translation>
    </message>
    <message>
        <source>S: sinistral</source>
        <translation>S: sinistral</translation>
    </message>
    <message>
        <source>Sentido del movimiento</source>
        <translation>Sense of slip</translation>
    </message>
    <message>
        <source>%1: las líneas no dicen el sentido del movimiento del bloque de techo. Sentido de todas ellas:</source>
        <translation>%1: the lines do not say the sense of slip of the hanging wall. Sense of all of them:</translation>
    </message>
    <message>
        <source>Exportar la red de la inversión</source>
        <translation>Export the inversion&apos;s net</translation>
    </message>
    <message>
        <source>Imágenes PNG (*.png)|*.png|Dibujos SVG (*.svg)|*.svg</source>
        <translation>PNG images (*.png)|*.png|SVG drawings (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Exportar el histograma del desajuste</source>
        <translation>Export the misfit histogram</translation>
    </message>
    <message>
        <source>Exportar la tabla de las fallas</source>
        <translation>Export the faults&apos; table</translation>
    </message>
    <message>
        <source>Tablas CSV (*.csv)|*.csv</source>
        <translation>CSV tables (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>Inversión de esfuerzos</source>
        <translation>Stress inversion</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Desajuste máximo (grados)</source>
        <translation>Largest misfit (degrees)</translation>
    </message>
    <message>
        <source>sin límite</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>Las fallas con más desajuste se dejan fuera y se invierte de nuevo</source>
        <translation>The faults with a larger misfit are left out and the inversion is run again</translation>
    </message>
    <message>
        <source>Remuestreos</source>
        <translation>Resamples</translation>
    </message>
    <message>
        <source>Remuestreos de las fallas para la confianza del 95 % (0: ninguno)</source>
        <translation>Resamples of the faults for the 95 % confidence (0: none)</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Usar este esfuerzo</source>
        <translation>Use this stress</translation>
    </message>
    <message>
        <source>El análisis toma los ejes, R y el régimen de la inversión, con las magnitudes del estado de rotura de los parámetros</source>
        <translation>The analysis takes the inversion&apos;s axes, R and regime, with the magnitudes of the parameters&apos; failure state</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Exportar red…</source>
        <translation>Export net…</translation>
    </message>
    <message>
        <source>Exportar histograma…</source>
        <translation>Export histogram…</translation>
    </message>
    <message>
        <source>Exportar tabla CSV…</source>
        <translation>Export CSV table…</translation>
    </message>
    <message>
        <source>Gráfico</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Diagrama de Angelier</source>
        <translation>Angelier plot</translation>
    </message>
    <message>
        <source>Ejes P y T</source>
        <translation>P and T axes</translation>
    </message>
    <message>
        <source>Diedros rectos</source>
        <translation>Right dihedra</translation>
    </message>
    <message>
        <source>%1: %2 fallas leídas, %3 líneas rechazadas</source>
        <translation>%1: %2 faults read, %3 lines rejected</translation>
    </message>
    <message>
        <source>Sin fallas: «Fallas con estrías…» en el menú de la red.</source>
        <translation>No faults: “Faults with striations…” in the net&apos;s menu.</translation>
    </message>
    <message>
        <source>Fallas con estrías</source>
        <translation>Faults with striations</translation>
    </message>
    <message>
        <source>Fallas (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*</source>
        <translation>Faults (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|All (*.*)|*</translation>
    </message>
    <message>
        <source>%1: el archivo no da ninguna falla</source>
        <translation>%1: the file gives no fault</translation>
    </message>
    <message>
        <source>La semilla debe ser un número entero de 0 a 18446744073709551615.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Método: %1</source>
        <translation>Method: %1</translation>
    </message>
    <message>
        <source>%1: azimut %2°, inmersión %3°</source>
        <translation>%1: trend %2°, plunge %3°</translation>
    </message>
    <message>
        <source>; cono del 95 %: %1°</source>
        <translation>; 95 % cone: %1°</translation>
    </message>
    <message>
        <source>R = (σ2 − σ3)/(σ1 − σ3): %1</source>
        <translation>R = (σ2 − σ3)/(σ1 − σ3): %1</translation>
    </message>
    <message>
        <source> (95 %: de %1 a %2)</source>
        <translation> (95 %: %1 to %2)</translation>
    </message>
    <message>
        <source>Desajuste: medio %1°, máximo %2°</source>
        <translation>Misfit: mean %1°, largest %2°</translation>
    </message>
    <message>
        <source>Fallas: %1 leídas, %2 usadas, %3 descartadas</source>
        <translation>Faults: %1 read, %2 used, %3 dropped</translation>
    </message>
    <message>
        <source>Remuestreos: %1 (semilla %2), %3 sin tensor determinado</source>
        <translation>Resamples: %1 (seed %2), %3 without a determined tensor</translation>
    </message>
    <message>
        <source>Sin remuestreos: sin intervalos de confianza</source>
        <translation>No resamples: no confidence intervals</translation>
    </message>
    <message>
        <source>Régimen del eje más cercano a la vertical: %1</source>
        <translation>Regime of the axis nearest the vertical: %1</translation>
    </message>
    <message>
        <source>El análisis usa el esfuerzo de la inversión</source>
        <translation>The analysis uses the inversion&apos;s stress</translation>
    </message>
    <message>
        <source>El análisis usa el esfuerzo de la inversión: régimen %1, R = %2 (la R del diálogo no se usa mientras tanto)</source>
        <translation>The analysis uses the inversion&apos;s stress: regime %1, R = %2 (the dialog&apos;s R is not used meanwhile)</translation>
    </message>
    <message>
        <source>El análisis vuelve al esfuerzo de los parámetros</source>
        <translation>The analysis is back to the parameters&apos; stress</translation>
    </message>
    <message>
        <source>Sin intervalos de confianza: la del 95 % necesita al menos %1 remuestreos que determinen el tensor</source>
        <translation>No confidence intervals: 95 % needs at least %1 resamples that determine the tensor</translation>
    </message>
</context>
<context>
    <name>faldoran::TMainForm</name>
    <message>
        <source>%1: el archivo no da ningún plano</source>
        <translation>%1: the file gives no plane</translation>
    </message>
    <message>
        <source>La orientación de SHmax debe estar entre 0 y 360 grados</source>
        <translation>The SHmax azimuth must lie between 0 and 360 degrees</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>(vacío)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Los conjuntos de planos han cambiado; vuelva a abrir el editor</source>
        <translation>The plane sets have changed; open the editor again</translation>
    </message>
    <message>
        <source>El tamaño de los símbolos debe estar entre 0 y 10</source>
        <translation>The symbols&apos; size must be between 0 and 10</translation>
    </message>
    <message>
        <source>El esfuerzo medido da sus propios ejes: quítelo antes de cambiar la orientación de SHmax</source>
        <translation>The measured stress gives its own axes: remove it before changing the orientation of SHmax</translation>
    </message>
    <message>
        <source>El esfuerzo de la inversión da sus propios ejes: pulse «Quitar» en la ventana de la inversión antes de cambiar la orientación de SHmax</source>
        <translation>The stress from the inversion gives its own axes: press “Remove” in the inversion window before changing the orientation of SHmax</translation>
    </message>
    <message>
        <source>La fila %1 no está en la tabla</source>
        <translation>Row %1 is not in the table</translation>
    </message>
    <message>
        <source>«%1» no es un número</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>La dirección de una línea debe estar entre 0 y 360 grados</source>
        <translation>The trend of a line must be between 0 and 360 degrees</translation>
    </message>
    <message>
        <source>La inmersión de una línea debe estar entre 0 y 90 grados</source>
        <translation>The plunge of a line must be between 0 and 90 degrees</translation>
    </message>
    <message>
        <source>Esta columna se calcula: no se edita</source>
        <translation>This column is computed: it cannot be edited</translation>
    </message>
    <message>
        <source>La columna del conjunto no se edita: es el nombre del conjunto</source>
        <translation>The set&apos;s column cannot be edited: it is the set&apos;s name</translation>
    </message>
    <message>
        <source>Un valor no puede tener saltos de línea ni caracteres de control</source>
        <translation>A value cannot hold line breaks or control characters</translation>
    </message>
    <message>
        <source>El conjunto «%1» no tiene la columna «%2»</source>
        <translation>The set “%1” has no column “%2”</translation>
    </message>
    <message>
        <source>La fila no está en la tabla</source>
        <translation>The row is not in the table</translation>
    </message>
    <message>
        <source>No hay líneas que guardar</source>
        <translation>There are no lines to save</translation>
    </message>
    <message>
        <source>No hay planos que guardar</source>
        <translation>There are no planes to save</translation>
    </message>
    <message>
        <source>esfuerzo medido</source>
        <translation>measured stress</translation>
    </message>
    <message>
        <source>quitar esfuerzo medido</source>
        <translation>remove measured stress</translation>
    </message>
    <message>
        <source>%1: el archivo no da ninguna línea</source>
        <translation>%1: the file gives no line</translation>
    </message>
</context>
<context>
    <name>faldoran::TMeasuredStressDlg</name>
    <message>
        <source>Azimut de SHmax</source>
        <translation>SHmax azimuth</translation>
    </message>
    <message>
        <source>Ejes dados</source>
        <translation>Axes given</translation>
    </message>
    <message>
        <source>Primer eje: azimut</source>
        <translation>First axis: trend</translation>
    </message>
    <message>
        <source>Primer eje: inmersión</source>
        <translation>First axis: plunge</translation>
    </message>
    <message>
        <source>Segundo eje: azimut</source>
        <translation>Second axis: trend</translation>
    </message>
    <message>
        <source>Segundo eje: inmersión</source>
        <translation>Second axis: plunge</translation>
    </message>
    <message>
        <source>Unidad de los gradientes</source>
        <translation>Unit of the gradients</translation>
    </message>
    <message>
        <source>Unidad de la profundidad</source>
        <translation>Unit of the depth</translation>
    </message>
    <message>
        <source>Profundidad</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>Esfuerzo medido</source>
        <translation>Measured stress</translation>
    </message>
    <message>
        <source>Esfuerzos totales, compresión positiva; Sv vertical, SHmax y Shmin horizontales; Pp presión de poros de los planos. Azimut en grados desde el norte en sentido horario, inmersión hacia abajo desde la horizontal.</source>
        <translation>Total stresses, compression positive; Sv vertical, SHmax and Shmin horizontal; Pp the planes&apos; pore pressure. Azimuths in degrees clockwise from north, plunges downwards from the horizontal.</translation>
    </message>
    <message>
        <source>Sv, SHmax, Shmin y azimut de SHmax</source>
        <translation>Sv, SHmax, Shmin and the azimuth of SHmax</translation>
    </message>
    <message>
        <source>S1, S2, S3 y los ejes de dos de ellos</source>
        <translation>S1, S2, S3 and the axes of two of them</translation>
    </message>
    <message>
        <source>Gradientes a una profundidad</source>
        <translation>Gradients at a depth</translation>
    </message>
    <message>
        <source>No se puede usar este esfuerzo: %1</source>
        <translation>This stress cannot be used: %1</translation>
    </message>
</context>
<context>
    <name>faldoran::TMohrForm</name>
    <message>
        <source>Diagrama de Mohr</source>
        <translation>Mohr diagram</translation>
    </message>
    <message>
        <source>Exportar diagrama de Mohr…</source>
        <translation>Export Mohr diagram…</translation>
    </message>
    <message>
        <source>Ayuda sobre el diagrama de Mohr</source>
        <translation>Help on the Mohr diagram</translation>
    </message>
    <message>
        <source>σn&apos;: %1 MPa  τ: %2 MPa  (ninguna orientación)</source>
        <translation>σn&apos;: %1 MPa  τ: %2 MPa  (no orientation)</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)|*.png|Gráfico SVG (*.svg)|*.svg</source>
        <translation>PNG image (*.png)|*.png|SVG graphic (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Esfuerzo medido</source>
        <translation>Measured stress</translation>
    </message>
</context>
<context>
    <name>faldoran::TParameterDlg</name>
    <message>
        <source>%1: valores fuera del intervalo de sus controles, cargados como los muestran:</source>
        <translation>%1: values outside the range of their controls, loaded as the controls show them:</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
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
    <message>
        <source>Parámetros: esfuerzo de la inversión (%1, R = %2)</source>
        <translation>Parameters: stress from the inversion (%1, R = %2)</translation>
    </message>
    <message>
        <source>No se usan mientras el análisis toma el esfuerzo de la inversión: régimen %1, R = %2 («Quitar» en la ventana de la inversión vuelve a ellos)</source>
        <translation>Not used while the analysis takes the stress from the inversion: regime %1, R = %2 (“Remove” in the inversion window goes back to them)</translation>
    </message>
    <message>
        <source>Parámetros: esfuerzo medido (%1, R = %2)</source>
        <translation>Parameters: measured stress (%1, R = %2)</translation>
    </message>
    <message>
        <source>No se usan mientras la red muestra el esfuerzo medido: régimen %1, R = %2 («Quitar esfuerzo medido» en la red vuelve a ellos)</source>
        <translation>Not used while the net shows the measured stress: regime %1, R = %2 (“Remove measured stress” on the net goes back to them)</translation>
    </message>
</context>
<context>
    <name>faldoran::TPlaneSetsDlg</name>
    <message>
        <source>Conjuntos de planos</source>
        <translation>Plane sets</translation>
    </message>
    <message>
        <source>Conjunto</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Símbolo</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Dibujar como</source>
        <translation>Draw as</translation>
    </message>
    <message>
        <source>Círculo</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Cuadrado</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Triángulo</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Diamond</translation>
    </message>
    <message>
        <source>Polos</source>
        <translation>Poles</translation>
    </message>
    <message>
        <source>Círculos máximos</source>
        <translation>Great circles</translation>
    </message>
    <message>
        <source>Ambos</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Color del conjunto</source>
        <translation>Colour of the set</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>faldoran::TPlanesImportDlg</name>
    <message>
        <source>Importar planos medidos: %1</source>
        <translation>Import measured planes: %1</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Coma</source>
        <translation>Comma</translation>
    </message>
    <message>
        <source>Punto y coma</source>
        <translation>Semicolon</translation>
    </message>
    <message>
        <source>Tabulador</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Espacios</source>
        <translation>Blanks</translation>
    </message>
    <message>
        <source>La primera línea es una cabecera</source>
        <translation>The first line is a header</translation>
    </message>
    <message>
        <source>Dirección de buzamiento / buzamiento</source>
        <translation>Dip direction / dip</translation>
    </message>
    <message>
        <source>Rumbo (regla de la mano derecha) / buzamiento</source>
        <translation>Strike (right-hand rule) / dip</translation>
    </message>
    <message>
        <source>Cuadrantes (N30E/45NW, 215/10E)</source>
        <translation>Quadrants (N30E/45NW, 215/10E)</translation>
    </message>
    <message>
        <source>Polo: dirección / inmersión</source>
        <translation>Pole: trend / plunge</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Cargar</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Separador:</source>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Notación:</source>
        <translation>Notation:</translation>
    </message>
    <message>
        <source>Elija qué contiene cada columna (primera fila):</source>
        <translation>Choose what each column holds (first row):</translation>
    </message>
    <message>
        <source>Dirección de buzamiento</source>
        <translation>Dip direction</translation>
    </message>
    <message>
        <source>Rumbo</source>
        <translation>Strike</translation>
    </message>
    <message>
        <source>Dirección del polo</source>
        <translation>Pole trend</translation>
    </message>
    <message>
        <source>Buzamiento</source>
        <translation>Dip</translation>
    </message>
    <message>
        <source>Inmersión del polo</source>
        <translation>Pole plunge</translation>
    </message>
    <message>
        <source>Actitud entera (N30E/45NW)</source>
        <translation>Whole attitude (N30E/45NW)</translation>
    </message>
    <message>
        <source>Pasar a la salida</source>
        <translation>Pass to the output</translation>
    </message>
    <message>
        <source>Ignorar</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Contiene</source>
        <translation>Holds</translation>
    </message>
    <message>
        <source>Columna %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>Cabecera</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Planos aceptados: %1    Líneas rechazadas: %2</source>
        <translation>Planes accepted: %1    Lines rejected: %2</translation>
    </message>
    <message>
        <source>%1Línea %2: %3</source>
        <translation>%1Line %2: %3</translation>
    </message>
    <message>
        <source>
… y %1 más</source>
        <translation>
… and %1 more</translation>
    </message>
    <message>
        <source>Así no se lee ningún plano:</source>
        <translation>Read this way, no plane is read:</translation>
    </message>
    <message>
        <source>Se rechazan más de la mitad de las líneas: revise el separador, la notación y las columnas. Intro no carga; pulse «Cargar» para cargar de todos modos.</source>
        <translation>More than half of the lines are rejected: check the separator, the notation and the columns. Enter does not load; press “Load” to load anyway.</translation>
    </message>
    <message>
        <source>Ninguna</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Agrupar por:</source>
        <translation>Group by:</translation>
    </message>
    <message>
        <source>Tomar los azimuts módulo 360 (364 como 4)</source>
        <translation>Take azimuths modulo 360 (364 as 4)</translation>
    </message>
    <message>
        <source> (marque «Tomar los azimuts módulo 360» para tomarlo módulo 360)</source>
        <translation> (check “Take azimuths modulo 360” to take it modulo 360)</translation>
    </message>
    <message>
        <source>Dirección de la línea</source>
        <translation>Line trend</translation>
    </message>
    <message>
        <source>Inmersión de la línea</source>
        <translation>Line plunge</translation>
    </message>
    <message>
        <source>Cabeceo</source>
        <translation>Rake</translation>
    </message>
    <message>
        <source>Dirección de la estría</source>
        <translation>Striae trend</translation>
    </message>
    <message>
        <source>Inmersión de la estría</source>
        <translation>Striae plunge</translation>
    </message>
    <message>
        <source>Sentido</source>
        <translation>Sense</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Sitio</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Fricción</source>
        <translation>Friction</translation>
    </message>
    <message>
        <source>X (este)</source>
        <translation>X (east)</translation>
    </message>
    <message>
        <source>Y (norte)</source>
        <translation>Y (north)</translation>
    </message>
    <message>
        <source>Latitud</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitud</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Planos</source>
        <translation>Planes</translation>
    </message>
    <message>
        <source>Líneas (lineaciones, estrías, ejes de pliegue)</source>
        <translation>Lines (lineations, striae, fold axes)</translation>
    </message>
    <message>
        <source>Fallas con estrías</source>
        <translation>Faults with striations</translation>
    </message>
    <message>
        <source>Automático (coma tras «;»)</source>
        <translation>Automatic (comma after “;”)</translation>
    </message>
    <message>
        <source>Punto</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>UTF-8 con BOM</source>
        <translation>UTF-8 with BOM</translation>
    </message>
    <message>
        <source>Contiene:</source>
        <translation>Holds:</translation>
    </message>
    <message>
        <source>Líneas que saltar al principio:</source>
        <translation>Lines to skip at the top:</translation>
    </message>
    <message>
        <source>Codificación:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>Separador decimal:</source>
        <translation>Decimal mark:</translation>
    </message>
    <message>
        <source>Estructura (S plano, L línea)</source>
        <translation>Structure (S plane, L line)</translation>
    </message>
    <message>
        <source>Líneas estructurales aceptadas: %1    Líneas rechazadas: %2</source>
        <translation>Structural lines accepted: %1    Lines rejected: %2</translation>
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
    <message>
        <source>Diagrama de rosas…</source>
        <translation>Rose diagram…</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Añadir fila</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>Borrar fila</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Guardar CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Editar la fila %1</source>
        <translation>Edit row %1</translation>
    </message>
    <message>
        <source>Añadir una fila</source>
        <translation>Add a row</translation>
    </message>
    <message>
        <source>Borrar la fila %1</source>
        <translation>Delete row %1</translation>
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
    <message>
        <source>σn&apos; ≤ 0: la presión de fluido mantiene abierto el plano; sin fricción, no hay tendencia al deslizamiento</source>
        <translation>σn&apos; ≤ 0: the fluid pressure holds the plane open; without friction there is no slip tendency</translation>
    </message>
    <message>
        <source>Línea: dirección y inmersión (grados, desde el norte y bajo la horizontal); una línea no se clasifica como plano</source>
        <translation>Line: trend and plunge (degrees, from north and below the horizontal); a line is not classified as a plane</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Dirección (°)</source>
        <translation>Trend (°)</translation>
    </message>
    <message>
        <source>Inmersión (°)</source>
        <translation>Plunge (°)</translation>
    </message>
    <message>
        <source>Dir. buz. / dirección (°)</source>
        <translation>Dip dir. / trend (°)</translation>
    </message>
    <message>
        <source>Buz. / inmersión (°)</source>
        <translation>Dip / plunge (°)</translation>
    </message>
</context>
<context>
    <name>faldoran::TPoleStatisticsPanel</name>
    <message>
        <source>Polos:</source>
        <translation>Poles:</translation>
    </message>
    <message>
        <source>Polo medio (dir./inm.):</source>
        <translation>Mean pole (trend/plunge):</translation>
    </message>
    <message>
        <source>κ de Fisher:</source>
        <translation>Fisher κ:</translation>
    </message>
    <message>
        <source>α95:</source>
        <translation>α95:</translation>
    </message>
    <message>
        <source>Autovalor S1:</source>
        <translation>Eigenvalue S1:</translation>
    </message>
    <message>
        <source>Autovalor S2:</source>
        <translation>Eigenvalue S2:</translation>
    </message>
    <message>
        <source>Autovalor S3:</source>
        <translation>Eigenvalue S3:</translation>
    </message>
    <message>
        <source>Autovector e1 (dir./inm.):</source>
        <translation>Eigenvector e1 (trend/plunge):</translation>
    </message>
    <message>
        <source>Autovector e2 (dir./inm.):</source>
        <translation>Eigenvector e2 (trend/plunge):</translation>
    </message>
    <message>
        <source>Autovector e3 (dir./inm.):</source>
        <translation>Eigenvector e3 (trend/plunge):</translation>
    </message>
    <message>
        <source>K de Woodcock:</source>
        <translation>Woodcock K:</translation>
    </message>
    <message>
        <source>C de Woodcock:</source>
        <translation>Woodcock C:</translation>
    </message>
    <message>
        <source>Polo del círculo π (dir./inm.):</source>
        <translation>π-circle pole (trend/plunge):</translation>
    </message>
    <message>
        <source>Los polos se tratan como ejes (un polo y su opuesto son la misma orientación): líneas del hemisferio inferior en ejes norte-este-abajo, dirección en grados desde el norte e inmersión en grados bajo la horizontal. K &gt; 1: agrupamiento; K &lt; 1: guirnalda.</source>
        <translation>The poles are treated as axes (a pole and its opposite are the same orientation): lower-hemisphere lines in north-east-down axes, trend in degrees from north and plunge in degrees below the horizontal. K &gt; 1: cluster; K &lt; 1: girdle.</translation>
    </message>
    <message>
        <source>no definido</source>
        <translation>undefined</translation>
    </message>
    <message>
        <source>Datos:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Polos de los planos</source>
        <translation>Poles of the planes</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Líneas:</source>
        <translation>Lines:</translation>
    </message>
    <message>
        <source>Línea media (dir./inm.):</source>
        <translation>Mean line (trend/plunge):</translation>
    </message>
    <message>
        <source>Las líneas se tratan como ejes (una línea y su opuesta son la misma orientación): hemisferio inferior en ejes norte-este-abajo, dirección en grados desde el norte e inmersión en grados bajo la horizontal. K &gt; 1: agrupamiento; K &lt; 1: guirnalda (su polo, el del círculo π, es p. ej. el eje de un pliegue).</source>
        <translation>Lines are taken as axes (a line and its opposite are the same orientation): lower hemisphere in north-east-down axes, trend in degrees from north and plunge in degrees below the horizontal. K &gt; 1: cluster; K &lt; 1: girdle (its pole, that of the π-circle, is e.g. a fold axis).</translation>
    </message>
</context>
<context>
    <name>faldoran::TRoseForm</name>
    <message>
        <source>Diagrama de rosas</source>
        <translation>Rose diagram</translation>
    </message>
    <message>
        <source>Rumbos (axiales)</source>
        <translation>Strikes (axial)</translation>
    </message>
    <message>
        <source>Direcciones de buzamiento</source>
        <translation>Dip directions</translation>
    </message>
    <message>
        <source>Rumbos por la regla de la mano derecha, cada uno con su opuesto (pétalos simétricos), o direcciones de buzamiento; en grados desde el norte</source>
        <translation>Strikes by the right-hand rule, each with its opposite (symmetric petals), or dip directions; in degrees from north</translation>
    </message>
    <message>
        <source>Anchura de los pétalos</source>
        <translation>Petal width</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>Exportar SVG…</source>
        <translation>Export SVG…</translation>
    </message>
    <message>
        <source>Imágenes PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Dibujos SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>Exportar el diagrama de rosas</source>
        <translation>Export the rose diagram</translation>
    </message>
</context>
<context>
    <name>faldoran::TRoseView</name>
    <message>
        <source>No hay planos medidos cargados: cárguelos desde la red para ver su diagrama de rosas.</source>
        <translation>No measured planes are loaded: load them from the net to see their rose diagram.</translation>
    </message>
</context>
<context>
    <name>faldoran::TStudyForm</name>
    <message>
        <source>Parámetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Valores</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Primer parámetro</source>
        <translation>First parameter</translation>
    </message>
    <message>
        <source>Tablas CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Imágenes PNG (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>Dibujos SVG (*.svg)</source>
        <translation>SVG drawings (*.svg)</translation>
    </message>
    <message>
        <source>Estudio de parámetros</source>
        <translation>Parameter study</translation>
    </message>
    <message>
        <source>Segundo parámetro</source>
        <translation>Second parameter</translation>
    </message>
    <message>
        <source>Alta (paso de 0.2 grados)</source>
        <translation>High (0.2 degree step)</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>Exportar SVG…</source>
        <translation>Export SVG…</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>%1 combinaciones calculadas.</source>
        <translation>%1 combinations computed.</translation>
    </message>
    <message>
        <source>Exportar el estudio</source>
        <translation>Export the study</translation>
    </message>
</context>
<context>
    <name>faldoran::TStudyLineChart</name>
    <message>
        <source>Índice de reactivación (%)</source>
        <translation>Re-activation index (%)</translation>
    </message>
    <message>
        <source>Planos medidos reactivados</source>
        <translation>Re-activated measured planes</translation>
    </message>
    <message>
        <source>Valor actual</source>
        <translation>Current value</translation>
    </message>
</context>
<context>
    <name>faldoran::TTrackBar</name>
    <message>
        <source>Valor exacto: %1</source>
        <translation>Exact value: %1</translation>
    </message>
    <message>
        <source>Valor exacto: Intro lo acepta, Esc lo descarta</source>
        <translation>Exact value: Enter accepts it, Esc discards it</translation>
    </message>
    <message>
        <source>«%1» no es un número</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>El valor %1 está fuera del intervalo de %2 a %3</source>
        <translation>The value %1 is outside the range from %2 to %3</translation>
    </message>
</context>
<context>
    <name>faldoran::TUncertaintyForm</name>
    <message>
        <source>Incertidumbre</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>Muestras</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Semilla</source>
        <translation>Seed</translation>
    </message>
    <message>
        <source>Muestreo</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Alta (paso de 0.2 grados)</source>
        <translation>High (0.2 degree step)</translation>
    </message>
    <message>
        <source>Dispersión (desviación típica o semiancho)</source>
        <translation>Spread (standard deviation or half-width)</translation>
    </message>
    <message>
        <source>ninguna</source>
        <translation>none</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>uniforme</source>
        <translation>uniform</translation>
    </message>
    <message>
        <source>Los valores sorteados fuera de su intervalo válido se recortan a él.</source>
        <translation>Values drawn outside their valid range are clipped to it.</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>La semilla debe ser un número entero de 0 a 18446744073709551615.</source>
        <translation>The seed must be a whole number from 0 to 18446744073709551615.</translation>
    </message>
    <message>
        <source>Calculando…</source>
        <translation>Computing…</translation>
    </message>
    <message>
        <source>Índice de reactivación (%): media %1; 5 %: %2; 50 %: %3; 95 %: %4.</source>
        <translation>Re-activation index (%): mean %1; 5 %: %2; 50 %: %3; 95 %: %4.</translation>
    </message>
    <message>
        <source>
Planos medidos con probabilidad de reactivación de 0.5 o más: %1 de %2.</source>
        <translation>
Measured planes with a re-activation probability of 0.5 or more: %1 of %2.</translation>
    </message>
    <message>
        <source>
%1 de %2 valores de %3 se recortaron a su intervalo válido.</source>
        <translation>
%1 of %2 values of %3 were clipped to their valid range.</translation>
    </message>
</context>
</TS>
