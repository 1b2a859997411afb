#include "RoseGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "ChartTicks.h"

namespace faldoran {

RosePoint RoseAt(double azimuthDegrees, double radius) {
  const double a = azimuthDegrees * (std::numbers::pi / 180.0);
  return {radius * std::sin(a), radius * std::cos(a)};
}

RoseLayout LayOutRose(const RoseDiagram& rose, double arcStepDegrees, int maxRings) {
  if (!(arcStepDegrees > 0)) throw std::invalid_argument("paso de arco no positivo para el diagrama de rosas");
  RoseLayout out;
  for (const int c : rose.counts) out.largestCount = std::max(out.largestCount, c);
  if (out.largestCount == 0) return out;
  const double largest = out.largestCount;
  const double width = rose.binWidth;
  const int steps = std::max(1, static_cast<int>(std::ceil(width / arcStepDegrees - 1e-9)));
  for (std::size_t b = 0; b < rose.counts.size(); ++b) {
    const int count = rose.counts[b];
    if (count <= 0) continue;
    RosePetal petal;
    petal.bin = b;
    petal.count = count;
    petal.fromAzimuth = static_cast<double>(b) * width;
    petal.toAzimuth = static_cast<double>(b + 1) * width;
    petal.radius = std::sqrt(count / largest);
    petal.outline.reserve(static_cast<std::size_t>(steps) + 2);
    petal.outline.push_back({0, 0});
    for (int i = 0; i <= steps; ++i)
      petal.outline.push_back(RoseAt(petal.fromAzimuth + width * i / steps, petal.radius));
    out.petals.push_back(std::move(petal));
  }
  for (const long tick : CountTicks(out.largestCount, maxRings)) {
    if (tick <= 0) continue;
    out.rings.push_back({static_cast<int>(tick), std::sqrt(static_cast<double>(tick) / largest)});
  }
  if (std::isfinite(rose.meanDirection)) {
    out.meanEnds.push_back(RoseAt(rose.meanDirection, 1));
    if (rose.azimuth == RoseAzimuth::Strike) out.meanEnds.push_back(RoseAt(rose.meanDirection + 180, 1));
  }
  return out;
}

}  // namespace faldoran
