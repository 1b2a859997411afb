#pragma once
// The sampling step of a sweep (degrees between neighbouring sampled pole
// orientations): a value that can only hold a valid step, finite and
// positive. It is made where a number enters the program (a CLI option, the
// dialog's density, a file, a Python argument) and checked there, once; the
// sweeps, studies and drawings take it and check nothing.

#include <cfloat>
#include <stdexcept>

namespace faldoran {

class SamplingStep {
 public:
  /// The step of `degrees`; std::invalid_argument "El paso de muestreo debe
  /// ser un número positivo" for one that is not finite and positive (NaN
  /// included). Not explicit: a number handed to a function that takes a
  /// step becomes one there, at the caller, and is checked then.
  constexpr SamplingStep(double degrees) : degrees_(Checked(degrees)) {}

  /// (degrees) finite and positive.
  constexpr double Degrees() const { return degrees_; }

  friend constexpr bool operator==(SamplingStep a, SamplingStep b) { return a.degrees_ == b.degrees_; }

 private:
  static constexpr double Checked(double degrees) {
    // NaN fails both comparisons; +inf the second.
    if (!(degrees > 0 && degrees <= DBL_MAX))
      throw std::invalid_argument("El paso de muestreo debe ser un número positivo");
    return degrees;
  }
  double degrees_;
};

}  // namespace faldoran
