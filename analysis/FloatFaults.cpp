#include "FloatFaults.h"

#include <cfenv>

namespace faldoran {

namespace {
constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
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

void ThrowOnFloatFault() {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised == 0) return;
  std::feclearexcept(kFaultFlags);
  using Kind = EFloatingPointFault::Kind;
  const Kind kind = (raised & FE_INVALID)     ? Kind::InvalidOperation
                    : (raised & FE_DIVBYZERO) ? Kind::DivisionByZero
                                              : Kind::Overflow;
  throw EFloatingPointFault(kind, FloatFaultMessage(kind));
}

}  // namespace faldoran
