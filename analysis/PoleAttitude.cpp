#include "PoleAttitude.h"

#include <cmath>
#include <optional>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

constexpr double kTiny = 0.00000001;  // the double nearest 1e-8
constexpr Real kTinyExt = 0.00000001L;

struct Angles {
  double d;  // dip, radians
  double a;  // dip direction, radians
};

// The general formulas: `vert` is the vertical cosine, `north` and `east`
// those of the horizontal axes along the net's north and east.
Angles General(Real vert, Real north, Real east) {
  const Real d = std::atan(std::sqrt(1.0L - vert * vert) / (vert + kTinyExt));
  const Real a = std::atan(east / (north + kTinyExt)) + kPi;
  return {static_cast<double>(d), static_cast<double>(a)};
}

}  // namespace

std::optional<NetAxes> PoleAttitudeAxes(const Vector3& verticalAxis) {
  const std::optional<Regime> regime = RegimeOfItemIndex(VerticalIndex(verticalAxis));
  if (!regime) return std::nullopt;
  return NetAxesFor(*regime);
}

void Dip_DipDir(const std::optional<NetAxes>& netAxes, const Vector3& cosines, double& dipDirection, double& dip) {
  Angles r{0.0, 0.0};
  if (netAxes) {
    const NetAxes& axes = *netAxes;
    // A cosine of exactly 1, tested in the order m, n, l, gives the fixed
    // result of the axis it lies along; otherwise the general formulas.
    bool fixed = false;
    for (const int i : {1, 2, 0}) {
      if (cosines[static_cast<std::size_t>(i)] != 1) continue;
      r = i == axes.vertical ? Angles{0.0, kTiny}                    // vertical pole
          : i == axes.north  ? Angles{kHalfPiDouble, kPiDouble}      // along north
                             : Angles{kHalfPiDouble, kThreeHalfPiDouble};  // along east
      fixed = true;
      break;
    }
    if (!fixed)
      r = General(cosines[static_cast<std::size_t>(axes.vertical)],
                  cosines[static_cast<std::size_t>(axes.north)],
                  cosines[static_cast<std::size_t>(axes.east)]);
  }
  dipDirection = RadToDeg(r.a);
  dip = RadToDeg(r.d);
}

void Dip_DipDir(Vector3 va, Vector3 cosines, double& dipDirection, double& dip) {
  Dip_DipDir(PoleAttitudeAxes(va), cosines, dipDirection, dip);
}

}  // namespace faldoran
