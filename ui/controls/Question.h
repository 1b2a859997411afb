#pragma once
// Yes/no questions of the program ("Restablecer preferencias"), shown
// through a replaceable presenter so that tests can answer them.

#include <QString>
#include <functional>

namespace faldoran {

/// Asks `text` under `title`; true for yes. The default presenter is a
/// modal QMessageBox with Yes and No (No the default button).
using QuestionPresenter = std::function<bool(const QString& title, const QString& text)>;

/// Replaces the presenter; an empty function restores the default. Returns
/// the previous one.
QuestionPresenter SetQuestionPresenter(QuestionPresenter presenter);

/// Asks through the current presenter.
bool AskQuestion(const QString& title, const QString& text);

}  // namespace faldoran
