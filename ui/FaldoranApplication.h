#pragma once
// The application object: a QApplication that owns the program's title and
// turns any exception escaping an event handler into the error box instead
// of ending the program.

#include <QApplication>
#include <QString>

namespace faldoran {

class TFaldoranApplication : public QApplication {
  Q_OBJECT
 public:
  /// Sets the Fusion style, so that the forms look alike everywhere, and
  /// loads Qt's Spanish translations (qtbase_es from Qt's translations
  /// folder), so that the standard dialogs and buttons speak Spanish; without
  /// that file they stay English.
  TFaldoranApplication(int& argc, char** argv);

  /// Whether Qt's Spanish translations were found and installed.
  static bool QtSpanishLoaded();

  /// Delivers the event; an exception escaping the receiver is shown in the
  /// error box and the event counts as handled.
  bool notify(QObject* receiver, QEvent* event) override;

  /// The application title, which heads every error box ("FaldoranW" once
  /// the start-up has set it).
  static QString Title();
  static void SetTitle(const QString& title);
};

}  // namespace faldoran
