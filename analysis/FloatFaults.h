#pragma once
// Floating-point faults as C++ exceptions.
//
// The analysis never traps: invalid operations, divisions by zero and
// overflows only raise the status flags of the floating-point environment.
// Code that must report them clears the flags, does its work and then calls
// ThrowOnFloatFault, which turns a raised flag into an exception whose
// message names the fault. Underflow, denormals and inexact results are
// ignored.

#include <optional>
#include <stdexcept>
#include <string>

#include "AnalysisState.h"

namespace faldoran {

/// A floating-point fault detected from the status flags. A fault raised
/// while evaluating an orientation carries that orientation's working
/// values.
class EFloatingPointFault : public std::runtime_error {
 public:
  enum class Kind { InvalidOperation, DivisionByZero, Overflow };
  EFloatingPointFault(Kind kind, const std::string& message, std::optional<OrientationWork> work = std::nullopt)
      : std::runtime_error(message), kind_(kind), work_(work) {}
  Kind kind() const { return kind_; }
  /// The working values of the orientation where the fault rose; empty for
  /// a fault outside any orientation (e.g. in DiffRock before the first).
  const std::optional<OrientationWork>& Work() const { return work_; }

 private:
  Kind kind_;
  std::optional<OrientationWork> work_;
};

/// Sets the floating-point environment the analysis is written for: round
/// to nearest, x87 precision control at 64-bit mantissa, every fault masked
/// (flags only, no traps), status flags cleared. Called once at start by
/// each program.
void SetFloatingPointEnvironment();

/// Clears the invalid, divide-by-zero and overflow flags.
void ClearFloatFaults();

/// Throws EFloatingPointFault if one of the three flags is raised (the first
/// of invalid, division by zero, overflow decides the message) and clears
/// the flags. Does nothing otherwise.
void ThrowOnFloatFault();

/// Whether a fault flag (invalid operation, division by zero, overflow) is
/// raised on this thread, without clearing it.
bool FloatFaultRaised();

/// ThrowOnFloatFault for a fault raised while evaluating an orientation:
/// the exception carries `work`, that orientation's working values.
void ThrowOnFloatFault(const OrientationWork& work);

/// The user message for a fault kind (Spanish).
std::string FloatFaultMessage(EFloatingPointFault::Kind kind);

}  // namespace faldoran
