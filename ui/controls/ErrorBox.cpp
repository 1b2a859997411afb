#include "controls/ErrorBox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "Language.h"

namespace faldoran {

namespace {

void DefaultPresenter(BoxKind kind, const QString& title, const QString& text) {
  QMessageBox box(kind == BoxKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon, title,
                  text, QMessageBox::Ok);
  // Messages quote file names and file contents: never read as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

QString& TitleText() {
  static QString title = QStringLiteral("FaldoranW");
  return title;
}

BoxPresenter& Presenter() {
  static BoxPresenter presenter;
  return presenter;
}

void Present(BoxKind kind, const QString& text) {
  const QString title = BoxTitle();
  // A presenter that fails must not take the program down with it.
  try {
    if (Presenter()) {
      Presenter()(kind, title, text);
    } else {
      DefaultPresenter(kind, title, text);
    }
  } catch (...) {
  }
}

}  // namespace

QString ErrorBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

BoxPresenter SetBoxPresenter(BoxPresenter presenter) {
  BoxPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

void ShowErrorMessage(const QString& message) { Present(BoxKind::Error, ErrorBoxText(message)); }

void ShowException(const std::exception& e) {
  ShowErrorMessage(TranslateMessage(QString::fromUtf8(e.what())));
}

void ShowUnknownError() {
  ShowErrorMessage(QCoreApplication::translate("ErrorBox", "Error desconocido"));
}

void ShowMessage(const QString& text) { Present(BoxKind::Message, text); }

QString BoxTitle() { return TitleText(); }
void SetBoxTitle(const QString& title) { TitleText() = title; }

}  // namespace faldoran
