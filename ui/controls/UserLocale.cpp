#include "controls/UserLocale.h"

#include <QLocale>

namespace faldoran {

QString UserDecimalSeparator() { return QLocale().decimalPoint(); }

}  // namespace faldoran
