#include "PoleAttitude.h"

#include <cmath>

#include "AngleHelpers.h"

namespace faldoran {

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPiDouble = 3.141592653589793;
constexpr double kThreeHalfPi = 4.71238898038469;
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

void Dip_DipDir(Vector3 va, Vector3 cosines, double& dipDirection, double& dip) {
  const Real l = cosines[0];
  const Real m = cosines[1];
  const Real n = cosines[2];
  const Angles horizontalNorth{kHalfPi, kPiDouble};
  const Angles horizontalEast{kHalfPi, kThreeHalfPi};
  const Angles vertical{0.0, kTiny};

  Angles r{0.0, 0.0};
  switch (VerticalIndex(va)) {
    case 0:  // sigma1 vertical: north sigma2 (m), east sigma3 (n)
      r = m == 1 ? horizontalNorth : n == 1 ? horizontalEast : l == 1 ? vertical : General(l, m, n);
      break;
    case 1:  // sigma2 vertical: north sigma3 (n), east sigma1 (l)
      r = m == 1 ? vertical : n == 1 ? horizontalNorth : l == 1 ? horizontalEast : General(m, n, l);
      break;
    case 2:  // sigma3 vertical: north sigma2 (m), east sigma1 (l)
      r = m == 1 ? horizontalNorth : n == 1 ? vertical : l == 1 ? horizontalEast : General(n, m, l);
      break;
    default:
      break;
  }
  dipDirection = RadToDeg(r.a);
  dip = RadToDeg(r.d);
}

}  // namespace faldoran
