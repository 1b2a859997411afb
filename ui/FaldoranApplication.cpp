#include "FaldoranApplication.h"

#include <QStyleFactory>

#include "ErrorBox.h"

namespace faldoran {

namespace {
QString& TitleText() {
  static QString title = QStringLiteral("FaldoranW");
  return title;
}
}  // namespace

TFaldoranApplication::TFaldoranApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

bool TFaldoranApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

QString TFaldoranApplication::Title() { return TitleText(); }
void TFaldoranApplication::SetTitle(const QString& title) { TitleText() = title; }

}  // namespace faldoran
