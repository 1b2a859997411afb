#include "FaldoranApplication.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "ErrorBox.h"

namespace faldoran {

namespace {
QString& TitleText() {
  static QString title = QStringLiteral("FaldoranW");
  return title;
}

bool& SpanishLoaded() {
  static bool loaded = false;
  return loaded;
}
}  // namespace

TFaldoranApplication::TFaldoranApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  auto* qt = new QTranslator(this);
  SpanishLoaded() = qt->load(QStringLiteral("qtbase_es"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    installTranslator(qt);
}

bool TFaldoranApplication::QtSpanishLoaded() { return SpanishLoaded(); }

bool TFaldoranApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

QString TFaldoranApplication::Title() { return TitleText(); }
void TFaldoranApplication::SetTitle(const QString& title) { TitleText() = title; }

}  // namespace faldoran
