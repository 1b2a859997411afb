#pragma once
// How the net window's menu draws every set of measured planes (a choice the
// preferences keep between sessions).

#include <optional>

#include "NetScene.h"
#include "PoleDensity.h"

namespace faldoran {

/// How the net window's menu draws every set: each plane's pole, its
/// great circle or both, and the poles' density (Kamb or exponential
/// Kamb, in multiples of sigma), filled between the levels or not.
struct TPlanesDrawChoice {
  PlaneDrawing drawing = PlaneDrawing::Poles;
  std::optional<DensityMethod> density;
  bool densityFilled = false;
  DensityConvention densityConvention = DensityConvention::Faldoran;  ///< count / sigma, or mplstereonet's
  bool statistics = false;  ///< every set's mean pole, 95 % cone and pi-circle drawn
  bool operator==(const TPlanesDrawChoice&) const = default;
  /// `style` with what this choice sets (its shape, colour, size and
  /// density levels kept).
  PlaneSetStyle AppliedTo(PlaneSetStyle style) const {
    style.drawing = drawing;
    style.density = density;
    style.densityFilled = densityFilled;
    style.densityConvention = densityConvention;
    style.statistics = statistics;
    return style;
  }
};

}  // namespace faldoran
