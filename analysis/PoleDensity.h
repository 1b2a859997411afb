#pragma once
// The density of a set of poles at any direction, for contouring them on a
// net, in multiples of the standard deviation sigma expected of a uniform
// spread (axial data: a pole and its antipode count alike).
//
// Kamb (1959): a cone about the direction counts the poles p with
// |p . n| >= 1 - A; A, the cone's area as a fraction of the hemisphere, is
// chosen so that the count expected of N uniformly spread poles, E = N A,
// lies s standard deviations above 0, with the binomial sigma
// sqrt(N A (1 - A)): A = s^2 / (N + s^2) (s = 3 by Kamb's rule). Then
// sigma = N s / (N + s^2) = E / s.
//
// Exponential Kamb (Vollmer 1995): each pole weighs w = exp(k (|p . n| - 1))
// instead of 0 or 1, a smooth counting cone. For uniform poles |p . n| is
// uniform on [0, 1], so (dropping the terms in e^-k) E[w] = 1 / k and
// Var[w] = 1 / (2k) - 1 / k^2; k = 2 (1 + N / s^2) makes E = N / k lie s
// standard deviations sigma = sqrt(N (k - 2) / (2 k^2)) = E / s above 0,
// as in Kamb's rule.
//
// The density at a direction is the count (or sum of weights) divided by
// sigma, so a uniform spread gives about s and contour levels are
// multiples of sigma (DensityLevels: 2 sigma steps by default). That is
// Faldoran's convention; mplstereonet subtracts half a count first and
// clips at zero, max(0, (count - 0.5) / sigma): 0.5 / sigma less on every
// direction where that is not negative (DensityConvention::Mplstereonet,
// to match a figure made with it).
//
// Speed: the poles (and their antipodes) are put in cubic cells of space,
// so a direction visits only the poles near its cone; the exponential
// weights below e^-(20 + ln N) are left out (their sum is below e^-20,
// 2.1e-9 counts, far below the resolution of any contour).
// The weights use a branch-free exponential (a few units in the last
// place) in a loop that vectorises, and the directions of a grid are
// shared out over oneTBB's threads (each value is the same whatever the
// threads). Contouring a net takes a grid of a few thousand to tens of
// thousands of nodes, about one per degree (DensityGrid; 10 000 poles over
// the ~9 000 nodes of a 421 px net at 4 px take some 13 ms of processor
// time in all, bench_density); the pixels of a filled picture are
// interpolated from it. Arithmetic in double: these are
// statistics of measured data, not the extended arithmetic of the
// re-activation analysis.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Contours.h"
#include "OrientationStatistics.h"
#include "PlaneNotation.h"

namespace faldoran {

enum class DensityMethod : std::uint8_t { Kamb, ExponentialKamb };

/// How the count becomes a density (multiples of sigma either way):
/// Faldoran's count / sigma, or mplstereonet's max(0, (count - 0.5) / sigma).
enum class DensityConvention : std::uint8_t { Faldoran, Mplstereonet };

class PoleDensity {
 public:
  /// The density of `poles` (trend, plunge in degrees; PoleVectors checks
  /// them) by `method`, with s = `sigmas` (3 by Kamb's rule), counted by
  /// `convention`. Throws std::invalid_argument (Spanish message) for no
  /// poles, a pole PoleVectors refuses, or s outside (0, 100].
  PoleDensity(const std::vector<LineAttitude>& poles, DensityMethod method, double sigmas = 3,
              DensityConvention convention = DensityConvention::Faldoran);

  /// The density (multiples of sigma) at the unit vector `direction`
  /// (north, east, down; either end of the line); NaN when a component is
  /// not finite.
  double At(const UnitVector& direction) const;

  /// The density at each of `directions`, in order (computed on oneTBB's
  /// threads).
  std::vector<double> At(const std::vector<UnitVector>& directions) const;

  DensityMethod Method() const { return method_; }
  DensityConvention Convention() const { return convention_; }
  std::size_t Count() const { return count_; }
  /// E, the count (or sum of weights) expected of uniformly spread poles.
  double ExpectedCount() const { return expected_; }
  /// sigma, in counts.
  double Sigma() const { return sigma_; }
  /// Kamb: A, the counting cone's area as a fraction of the hemisphere.
  /// Exponential Kamb: 1 / k, the area of the cone with the same E.
  double CountingArea() const { return area_; }
  /// Exponential Kamb: k; Kamb: 0.
  double WeightExponent() const { return exponent_; }

 private:
  double Sum(const UnitVector& n) const;

  DensityMethod method_;
  DensityConvention convention_;
  std::size_t count_ = 0;
  double expected_ = 0, sigma_ = 0, area_ = 0, exponent_ = 0;
  // A pole counts only where 1 - |p . n| <= reach_ (Kamb: A; exponential:
  // the cut-off of the weights).
  double reach_ = 0;
  // Wide cones (reach_ >= 0.5) sum over every pole directly.
  bool direct_ = false;
  std::vector<UnitVector> poles_;
  // Cells: cells_ per axis over [-1, 1], side cell_; the poles and their
  // antipodes by cell (x-major), cell c holding [start_[c], start_[c + 1]).
  int cells_ = 0;
  double cell_ = 0, chord_ = 0;
  std::vector<std::uint32_t> start_;
  std::vector<double> x_, y_, z_;
};

/// A grid of nodes on a net: where each node looks on the sphere, a unit
/// vector (north, east, down), or none where the node lies off the net.
using NetDirection = std::function<std::optional<UnitVector>(double x, double y)>;

/// The square grid of n x n nodes over the net of radius 1 centred at the
/// origin: from -1 to 1 in x and y. n >= 2.
ContourGrid NetGridLayout(int n);

/// The nodes of a grid on a net and the direction each looks at: found once
/// per net size and view, reused for every data set.
struct NetNodes {
  ContourGrid layout;                   ///< nx, ny, x0, y0, dx, dy; no values
  std::vector<UnitVector> directions;   ///< of the nodes on the net
  std::vector<std::size_t> places;      ///< their places in layout.values
};

/// The nodes of `layout` (nx, ny, x0, y0, dx, dy as Contours.h defines
/// them) with a direction from `directionAt`, which is called on the
/// calling thread only, once per node. A caller that wants the contour
/// lines to reach the primitive circle can give nodes just outside it the
/// direction of the nearest point on it. Throws std::invalid_argument for a
/// layout that ContourLines refuses.
NetNodes NetNodesOf(ContourGrid layout, const NetDirection& directionAt);

/// The nodes' layout filled with the density at each node's direction, NaN
/// at the nodes off the net.
ContourGrid DensityGrid(const PoleDensity& density, const NetNodes& nodes);

/// The same in one step: DensityGrid(density, NetNodesOf(layout, directionAt)).
ContourGrid DensityGrid(const PoleDensity& density, ContourGrid layout, const NetDirection& directionAt);

/// The contour levels step, 2 step, ... up to `highest` (multiples of
/// sigma; the default step is 2 sigma). Empty when highest < step. Throws
/// std::invalid_argument (Spanish message) when step is not finite and
/// positive.
std::vector<double> DensityLevels(double highest, double step = 2);

/// The largest value of the grid, ignoring NaN; 0 when it has none.
double HighestDensity(const ContourGrid& grid);

}  // namespace faldoran
