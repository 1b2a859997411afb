/*
 * Reports floating-point faults from the sticky status flags. Both ThrowOnFloatFault overloads
 * read the flags and pass a nonzero set to ThrowRaised, which clears them, picks one kind and
 * throws with its message and any working values.
 */
#include "FloatFaults.h"

#include <cfenv>

namespace faldoran {

namespace {
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void SetFloatingPointEnvironment() {
  // Must come before the control word is edited below, since loading the default environment also
  // replaces the precision bits.
  std::fesetenv(FE_DFL_ENV);  // round to nearest, all exceptions masked
  std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
  // Precision control bits 8-9 of the x87 control word: 11 = 64-bit mantissa.
  unsigned short cw = 0;
  __asm__ volatile("fnstcw %0" : "=m"(cw));
  cw = static_cast<unsigned short>(cw | 0x0300u);
  __asm__ volatile("fldcw %0" : : "m"(cw));
#endif
  std::feclearexcept(FE_ALL_EXCEPT);
}

void ClearFloatFaults() { std::feclearexcept(kFaultFlags); }

std::string FloatFaultMessage(EFloatingPointFault::Kind kind) {
  switch (kind) {
    case EFloatingPointFault::Kind::InvalidOperation:
      return "Operación de coma flotante no válida";
    case EFloatingPointFault::Kind::DivisionByZero:
      return "División por cero en coma flotante";
    case EFloatingPointFault::Kind::Overflow:
      return "Desbordamiento de coma flotante";
  }
  return "Error de coma flotante";
}

namespace {

[[noreturn]] void ThrowRaised(int raised, std::optional<OrientationWork> work) {
  // Cleared before the throw, so a caller that catches the fault does not meet it again at its
  // next check.
  std::feclearexcept(kFaultFlags);
  using Kind = EFloatingPointFault::Kind;
  // Several flags can be up at once: invalid with overflow reports InvalidOperation. Overflow is
  // what remains, which relies on callers passing a nonzero set.
  const Kind kind = (raised & FE_INVALID)     ? Kind::InvalidOperation
                    : (raised & FE_DIVBYZERO) ? Kind::DivisionByZero
                                              : Kind::Overflow;
  throw EFloatingPointFault(kind, FloatFaultMessage(kind), work);
}

}  // namespace

bool FloatFaultRaised() { return std::fetestexcept(kFaultFlags) != 0; }

void ThrowOnFloatFault() {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised != 0) ThrowRaised(raised, std::nullopt);
}

void ThrowOnFloatFault(const OrientationWork& work) {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised != 0) ThrowRaised(raised, work);
}

}  // namespace faldoran
