// The sampling step: only a finite positive step can be made, and once
// made it is passed inward as it is.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <string>

#include "SamplingStep.h"
#include "Sweep.h"

namespace faldoran {
namespace {

// Steps known at compile time are checked there.
static_assert(SamplingStep(kFineStep).Degrees() == kFineStep);
static_assert(SamplingStep(kCoarseStep) == SamplingStep(1.0));

TEST(SamplingStep, RefusesEveryStepThatIsNotFiniteAndPositive) {
  for (const double degrees : {0.0, -0.0, -1.0, -DBL_MIN, double(NAN), -double(NAN), double(INFINITY), -double(INFINITY)}) {
    try {
      (void)SamplingStep(degrees);
      ADD_FAILURE() << degrees << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), "El paso de muestreo debe ser un número positivo") << degrees;
    }
  }
}

TEST(SamplingStep, HoldsAValidStepExactly) {
  for (const double degrees : {DBL_TRUE_MIN, 0.01, 0.1, 0.2, 1.0, 10.0, 90.0, DBL_MAX}) {
    const SamplingStep step(degrees);
    EXPECT_EQ(step.Degrees(), degrees);
    const SamplingStep copy = step;
    EXPECT_EQ(copy, step);
  }
}

}  // namespace
}  // namespace faldoran
