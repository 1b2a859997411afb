#pragma once
// The help viewer: shows a topic of the help file by context number, either
// as a full topic in a help window or as a pop-up at a point of the screen.
// Requests go through a replaceable presenter so that tests can capture them.

#include <QPoint>
#include <functional>

namespace faldoran {

struct HelpRequest {
  int context = 0;
  bool popup = false;  ///< false: full topic; true: pop-up at `at`
  QPoint at;           ///< screen position of the pop-up's top-left corner
};

using HelpPresenter = std::function<void(const HelpRequest&)>;

/// Replaces the presenter; an empty function restores the default viewer.
/// Returns the previous one.
HelpPresenter SetHelpPresenter(HelpPresenter presenter);

/// Shows the full topic of `context` in the help window.
void ShowHelpTopic(int context);

/// Shows the pop-up topic of `context` with its top-left corner at `at`
/// (screen coordinates).
void ShowHelpPopup(int context, const QPoint& at);

}  // namespace faldoran
