#include "ProbabilityColours.h"

#include <algorithm>
#include <cmath>

namespace faldoran {

namespace {

// A polynomial fit, in t, of a perceptually uniform blue-violet to yellow
// map (the widely used "viridis" map); each channel from 0 to 1.
double Channel(const double (&c)[7], double t) {
  double v = c[6];
  for (int i = 5; i >= 0; --i) v = c[i] + t * v;
  return std::clamp(v, 0.0, 1.0);
}

constexpr double kRed[7] = {0.2777273272234177, 0.1050930431085774, -0.3308618287255563, -4.634230498983486,
                            6.228269936347081,  4.776384997670288,  -5.435455855934631};
constexpr double kGreen[7] = {0.005407344544966578, 1.404613529898575, 0.214847559468213, -5.799100973351585,
                              14.17993336680509,    -13.74514537774601, 4.645852612178535};
constexpr double kBlue[7] = {0.3340998053353061, 1.384590162594685, 0.09509516302823659, -19.33244095627987,
                             56.69055260068105,  -65.35303263337234, 26.3124352495832};

int Byte(double v) { return static_cast<int>(std::lrint(v * 255.0)); }

}  // namespace

QColor ProbabilityColour(double p) {
  const double t = std::isnan(p) ? 0.0 : std::clamp(p, 0.0, 1.0);
  return QColor(Byte(Channel(kRed, t)), Byte(Channel(kGreen, t)), Byte(Channel(kBlue, t)));
}

std::uint32_t ProbabilityMarkColour(double p) {
  const QColor c = ProbabilityColour(p);
  return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
         static_cast<std::uint32_t>(c.blue()) << 16;
}

}  // namespace faldoran
