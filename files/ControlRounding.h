#pragma once
// Values of the analysis state shown on the dialog's controls: the whole
// number a track bar or a spinner takes for a field.

#include "Real.h"

namespace faldoran {

/// Round(value * scale), halves to even, for any finite value: the value is
/// limited to +-1e9 / scale before the product is formed (scale > 0), far
/// outside every control's range, so a value near the extended type's limit
/// neither overflows nor leaves int's range. NaN gives 0.
int RoundScaled(Real value, Real scale);

}  // namespace faldoran
