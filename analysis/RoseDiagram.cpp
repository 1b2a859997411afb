/*
 * Bins azimuths into petals and computes their circular mean and spread in one pass over the data.
 * RoseDiagramOf checks the width and the values first, then reduces each azimuth to the period,
 * counts it and adds its unit vector to the sums from which the mean, the resultant length and the
 * deviation follow. Strikes use a period of 180 and doubled angles, so that opposite strikes
 * reinforce each other instead of cancelling.
 */
#include "RoseDiagram.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace faldoran {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// `a` reduced to [0, period).
double Reduced(double a, double period) {
  double r = std::fmod(a, period);
  if (r < 0) r += period;
  return r >= period || r == 0 ? 0 : r;  // a tiny negative value rounds up to period; no -0
}

}  // namespace

double RightHandStrike(double dipDirection) { return Reduced(dipDirection - 90, 360); }

RoseDiagram RoseDiagramOf(const std::vector<double>& dipDirections, RoseAzimuth azimuth, double binWidth) {
  const bool axial = azimuth == RoseAzimuth::Strike;
  const double period = axial ? 180 : 360;
  const double parts = std::round(period / binWidth);
  // Written as a negated conjunction so that a NaN width fails too; a width of 0 gives infinite
  // parts and is refused by the upper limit.
  if (!(std::isfinite(binWidth) && parts >= 1 && parts <= 3600 && std::fabs(period / binWidth - parts) <= 1e-9 * parts))
    throw std::invalid_argument(axial ? "la anchura de los pétalos debe ser un número de 0.05 a 180 que divida 180"
                                      : "la anchura de los pétalos debe ser un número de 0.1 a 360 que divida 360");
  if (dipDirections.empty()) throw std::invalid_argument("el conjunto de datos no tiene orientaciones");
  for (const double d : dipDirections)
    if (!std::isfinite(d)) throw std::invalid_argument("una orientación no es un número finito");

  RoseDiagram rose;
  rose.azimuth = azimuth;
  rose.binWidth = period / parts;  // exactly a whole fraction of the period
  rose.count = dipDirections.size();
  const int bins = static_cast<int>(axial ? 2 * parts : parts);
  rose.counts.assign(static_cast<std::size_t>(bins), 0);
  double c = 0, s = 0;
  for (const double d : dipDirections) {
    const double a = Reduced(axial ? d - 90 : d, period);
    // For an azimuth just below the period the division can round up to `parts`, hence the cap at
    // the last bin.
    const int bin = std::min(static_cast<int>(a / rose.binWidth), static_cast<int>(parts) - 1);
    ++rose.counts[static_cast<std::size_t>(bin)];
    if (axial) ++rose.counts[static_cast<std::size_t>(bin + static_cast<int>(parts))];
    // Dip direction 30 as a strike: 30 - 90 = -60 reduces to 120, which with 10-degree petals
    // fills bins 12 and 30 and enters the sums at 240 degrees.
    const double angle = (axial ? 2 * a : a) * kDegree;
    c += std::cos(angle);
    s += std::sin(angle);
  }
  // At least 1, since the data are not empty, so the division below is defined.
  const int largest = *std::max_element(rose.counts.begin(), rose.counts.end());
  for (const int k : rose.counts) rose.radii.push_back(std::sqrt(static_cast<double>(k) / largest));

  const double n = static_cast<double>(rose.count);
  rose.meanResultantLength = std::min(1.0, std::hypot(c, s) / n);
  if (rose.meanResultantLength < 1e-12) {
    rose.meanDirection = std::numeric_limits<double>::quiet_NaN();
    rose.circularStandardDeviation = std::numeric_limits<double>::infinity();
    return rose;
  }
  double mean = std::atan2(s, c) / kDegree;  // (-180, 180]
  if (axial) mean /= 2;
  // Halving leaves (-90, 90], so negative means are brought into range: a doubled mean of -120
  // gives -60, then 120.
  rose.meanDirection = Reduced(mean, period);
  const double deviation = std::sqrt(-2 * std::log(rose.meanResultantLength)) / kDegree;
  rose.circularStandardDeviation = axial ? deviation / 2 : deviation;
  return rose;
}

}  // namespace faldoran
