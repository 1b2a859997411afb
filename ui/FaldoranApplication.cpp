#include "FaldoranApplication.h"

#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTranslator>

#include "controls/ErrorBox.h"
#include "controls/Preferences.h"

namespace faldoran {

namespace {

bool& SpanishLoaded() {
  static bool loaded = false;
  return loaded;
}

QTranslator*& QtSpanish() {
  static QTranslator* translator = nullptr;
  return translator;
}
}  // namespace

TFaldoranApplication::TFaldoranApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  SetPreferencesNames();
  auto* qt = new QTranslator(this);
  QtSpanish() = qt;
  SpanishLoaded() = qt->load(QStringLiteral("qtbase_es"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                    installTranslator(qt);
}

void TFaldoranApplication::SetLanguage(Language language) {
  SetProgramLanguage(language);  // throws before anything changed
  QTranslator& program = ProgramTranslator();
  removeTranslator(&program);
  if (QTranslator* qt = QtSpanish()) removeTranslator(qt);
  if (language == Language::English) {
    installTranslator(&program);
  } else if (SpanishLoaded() && QtSpanish()) {
    installTranslator(QtSpanish());
  }
  // The windows retranslate now, not at the next turn of the event loop.
  sendPostedEvents(nullptr, QEvent::LanguageChange);
}

bool TFaldoranApplication::QtSpanishLoaded() { return SpanishLoaded(); }

bool TFaldoranApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

QString TFaldoranApplication::Title() { return BoxTitle(); }
void TFaldoranApplication::SetTitle(const QString& title) { SetBoxTitle(title); }

}  // namespace faldoran
