#include "help/HelpContexts.h"

#include <QVariant>

namespace faldoran {

namespace {
constexpr const char* kProperty = "HelpContext";
}

void SetHelpContext(QWidget* w, int context) { w->setProperty(kProperty, context); }

int HelpContext(const QWidget* w) {
  if (!w) return 0;
  bool ok = false;
  const int c = w->property(kProperty).toInt(&ok);
  return ok ? c : 0;
}

ResolvedHelp ResolveHelpContext(QWidget* w) {
  for (QWidget* at = w; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
    if (const int c = HelpContext(at); c != 0) return {c, at};
  }
  return {};
}

}  // namespace faldoran
