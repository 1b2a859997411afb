#pragma once
// Three extended reals: a vector given by its components along three axes
// (the regime vector, direction cosines, a stress or direction in
// north-east-down axes). What the axes are is said where a vector is used.

#include <array>

#include "Real.h"

namespace faldoran {

using Vector3 = std::array<Real, 3>;

}  // namespace faldoran
