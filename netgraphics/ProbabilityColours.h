#pragma once
// The colours of probabilities from 0 to 1: viridis (ColourMaps.h), the
// perceptually uniform map from dark blue-violet through teal and green to
// yellow, whose lightness grows steadily with the value, so that the shade
// reads as the number in colour and in grey print alike. None of its colours
// is a grey.

#include <cstdint>

#include <QColor>

namespace faldoran {

/// The colour of probability `p` (clamped to 0..1; NaN gives 0).
QColor ProbabilityColour(double p);

/// The same as 0x00BBGGRR, the marks' colour format.
std::uint32_t ProbabilityMarkColour(double p);

}  // namespace faldoran
