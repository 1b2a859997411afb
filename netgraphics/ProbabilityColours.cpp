#include "ProbabilityColours.h"

#include <algorithm>
#include <cmath>

#include "ColourMaps.h"

namespace faldoran {

QColor ProbabilityColour(double p) {
  // The viridis table the shaded nets use, so that one map means one thing.
  const double t = std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 1.0);
  const std::uint32_t c = MapColour(ColourMap::Viridis, t);
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

std::uint32_t ProbabilityMarkColour(double p) {
  const QColor c = ProbabilityColour(p);
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace faldoran
