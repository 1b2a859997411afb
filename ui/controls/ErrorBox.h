#pragma once
// The application's message boxes. Every failure that escapes an event
// handler ends in the error box: titled with the application title, with the
// error icon, an OK button and the message; the program then goes on. Plain
// messages (the point list's) show in a box with the same title and no icon.
//
// The boxes are shown through a replaceable presenter so that tests can
// capture them instead of blocking on a modal box.

#include <QString>
#include <exception>
#include <functional>

namespace faldoran {

/// The message as the error box shows it: a full stop is appended when the
/// last character sorts after "." (letters, digits, ":" and "/" do; ")",
/// "-" and "." do not). An empty message stays empty.
QString ErrorBoxText(const QString& message);

enum class BoxKind {
  Error,    ///< error icon, OK button
  Message,  ///< no icon, OK button
};

/// Shows one box. The default presenter is a modal QMessageBox.
using BoxPresenter = std::function<void(BoxKind kind, const QString& title, const QString& text)>;

/// Replaces the presenter; an empty function restores the default. Returns
/// the previous one.
BoxPresenter SetBoxPresenter(BoxPresenter presenter);

/// The title that heads every box ("FaldoranW" once the start-up has set
/// it), and its setter.
QString BoxTitle();
void SetBoxTitle(const QString& title);

/// Shows the error box for a message (ErrorBoxText is applied here).
void ShowErrorMessage(const QString& message);

/// Shows the error box for an exception's message (UTF-8), in the
/// program's language (TranslateMessage: the layers below make it Spanish).
void ShowException(const std::exception& e);

/// Shows the error box for a failure that carries no message.
void ShowUnknownError();

/// Shows a plain message box with the text as given.
void ShowMessage(const QString& text);

/// Runs `f`; an exception escaping it is shown in the error box and goes no
/// further. Every event handler of the forms runs through this.
template <class F>
void RunGuarded(F&& f) noexcept {
  try {
    f();
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowUnknownError();
  }
}

}  // namespace faldoran
