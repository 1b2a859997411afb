#include "MohrOutput.h"

#include <stdexcept>

#include "FigureTexts.h"
#include "MohrDrawing.h"

namespace faldoran::cli {

QByteArray MohrOutputBytes(MohrFileKind kind, const AnalysisState& state, double step,
                           const std::optional<StressState>& measured, const std::vector<PlaneValues>& values) {
  MohrScene scene;
  try {
    if (measured) {
      scene.stress = MohrStressOf(*measured, PlaneStrengthOf(state));
      scene.parameters << FigureText("Esfuerzos medidos (--stress)");
      for (int i = 0; i < 3; ++i)
        scene.parameters << QStringLiteral("σ%1' = %2 MPa").arg(i + 1).arg(scene.stress.effective[static_cast<std::size_t>(i)], 0, 'f', 2);
      scene.parameters << QStringLiteral("Pp = %1 MPa").arg(static_cast<double>(measured->porePressure), 0, 'f', 2)
                       << FigureText("Planos: C2 = %1 MPa, μ2 = %2")
                              .arg(static_cast<double>(state.Cohesion2 * 1e-6L), 0, 'f', 2)
                              .arg(static_cast<double>(state.Friction2), 0, 'f', 2)
                       << FigureText("Esfuerzos efectivos, compresión positiva");
    } else {
      scene = AnalysisMohrScene(state, step);
    }
  } catch (const EStressInput& e) {
    throw std::runtime_error(std::string("--mohr: ") + e.what());
  }
  for (const PlaneValues& v : values) scene.planes.push_back({v.sigmaN, v.tau, v.reactivated});
  scene.legend = true;
  const QByteArray bytes = kind == MohrFileKind::Svg ? MohrSvgBytes(scene, MohrExportSize())
                                                     : MohrPngBytes(scene, MohrExportSize());
  if (bytes.isEmpty()) throw std::runtime_error("--mohr: no se pudo dibujar el diagrama de Mohr");
  return bytes;
}

}  // namespace faldoran::cli
