#pragma once
// The application object: a QApplication that owns the program's title and
// turns any exception escaping an event handler into the error box instead
// of ending the program.

#include <QApplication>
#include <QString>

#include "Language.h"

namespace faldoran {

class TFaldoranApplication : public QApplication {
  Q_OBJECT
 public:
  /// Sets the Fusion style, so that the forms look alike everywhere, and
  /// loads Qt's Spanish translations (qtbase_es from Qt's translations
  /// folder), so that the standard dialogs and buttons speak Spanish; without
  /// that file they stay English.
  TFaldoranApplication(int& argc, char** argv);

  /// Whether Qt's Spanish translations were found (and installed while
  /// Spanish is the language).
  static bool QtSpanishLoaded();

  /// Makes `language` the program's: its texts (tr) and messages, and Qt's
  /// own (file dialogs, standard buttons: Qt's Spanish translation is
  /// installed for Spanish and removed for English, Qt's source language).
  /// Every open window is retranslated before this returns (LanguageChange).
  /// Throws when the English translation cannot be loaded; the language
  /// then stays as it was.
  static void SetLanguage(Language language);

  /// Delivers the event; an exception escaping the receiver is shown in the
  /// error box and the event counts as handled.
  bool notify(QObject* receiver, QEvent* event) override;

  /// The application title, which heads every error box ("FaldoranW" once
  /// the start-up has set it).
  static QString Title();
  static void SetTitle(const QString& title);
};

}  // namespace faldoran
