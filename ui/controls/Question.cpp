#include "controls/Question.h"

#include <QMessageBox>

namespace faldoran {

namespace {

QuestionPresenter& Presenter() {
  static QuestionPresenter presenter;
  return presenter;
}

}  // namespace

QuestionPresenter SetQuestionPresenter(QuestionPresenter presenter) {
  QuestionPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

bool AskQuestion(const QString& title, const QString& text) {
  if (Presenter()) return Presenter()(title, text);
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  box.setTextFormat(Qt::PlainText);  // a question may quote a file name
  return box.exec() == QMessageBox::Yes;
}

}  // namespace faldoran
