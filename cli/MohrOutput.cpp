#include "MohrOutput.h"

#include <stdexcept>

#include "FigureTexts.h"
#include "MohrDrawing.h"

namespace faldoran::cli {

QByteArray MohrOutputBytes(MohrFileKind kind, const AnalysisParameters& state, SamplingStep step,
                           const std::optional<StressState>& measured, const std::vector<PlaneValues>& values) {
  MohrScene scene;
  try {
    if (measured) {
      scene = MeasuredMohrScene(*measured, state, FigureText(QT_TRANSLATE_NOOP("Figures", "Esfuerzos medidos (--stress)")));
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
