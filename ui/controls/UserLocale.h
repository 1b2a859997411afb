#pragma once
// The user's number notation as the program shows numbers.

#include <QString>

namespace faldoran {

/// The decimal separator of the user's locale (the default QLocale, which is
/// the system's unless the program set another): "." or "," and so on.
/// Shown values use it; the parameter file always uses ".".
QString UserDecimalSeparator();

}  // namespace faldoran
