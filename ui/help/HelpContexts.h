#pragma once
// Help context numbers of controls. A control carries a number (0 for none);
// a help request on a control with 0 passes to the control that encloses it,
// up to its window, whose own number ends the search.

#include <QWidget>

namespace faldoran {

/// Gives `w` the help context `context` (>= 0).
void SetHelpContext(QWidget* w, int context);

/// The help context `w` itself carries; 0 for none (or a null widget).
int HelpContext(const QWidget* w);

/// Where a help request on `w` lands: the first of `w` and its enclosing
/// widgets, up to and including its window, that carries a context.
struct ResolvedHelp {
  int context = 0;                ///< 0 when no widget up the chain has one
  QWidget* supplier = nullptr;    ///< the widget that supplied it
};
ResolvedHelp ResolveHelpContext(QWidget* w);

}  // namespace faldoran
