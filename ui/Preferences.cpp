#include "Preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cmath>

namespace faldoran {

namespace {

QString FolderKey(const QString& key) { return QStringLiteral("Folders/") + key; }
QString WindowKey(const QString& key) { return QStringLiteral("Windows/") + key; }

}  // namespace

void SetPreferencesNames() {
  QCoreApplication::setOrganizationName(QStringLiteral("Faldoran"));
  QCoreApplication::setApplicationName(QStringLiteral("faldoran"));
}

QString LastFolder(const QString& key) {
  const QString folder = QSettings().value(FolderKey(key)).toString();
  return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

void SetLastFolder(const QString& key, const QString& folder) {
  QSettings().setValue(FolderKey(key), folder);
}

Language SavedLanguage() {
  return LanguageOfCode(QSettings().value(QLatin1String(kLanguageKey)).toString()).value_or(Language::Spanish);
}

void SaveLanguage(Language language) {
  QSettings().setValue(QLatin1String(kLanguageKey), LanguageCode(language));
}

std::optional<double> SavedShmaxAzimuth() {
  const QVariant v = QSettings().value(QLatin1String(kShmaxAzimuthKey));
  if (!v.isValid()) return std::nullopt;
  bool ok = false;
  const double degrees = v.toDouble(&ok);
  if (!(ok && std::isfinite(degrees) && degrees >= 0 && degrees <= 360)) return std::nullopt;
  return degrees;
}

void SaveShmaxAzimuth(double degrees) { QSettings().setValue(QLatin1String(kShmaxAzimuthKey), degrees); }

std::optional<NetShadeChoice> SavedShadeChoice() {
  QSettings settings;
  const QString shading = settings.value(QLatin1String(kShadingKey)).toString();
  const QStringList view = settings.value(QLatin1String(kProjectionKey)).toString().split(QLatin1Char(' '));
  if (shading.isEmpty() || view.size() != 2) return std::nullopt;
  const std::optional<ShadeQuantity> quantity = ShadeQuantityOfWord(shading.toStdString());
  const std::optional<ProjectionKind> projection = ProjectionOfWord(view[0].toLatin1().constData());
  const std::optional<Hemisphere> hemisphere = HemisphereOfWord(view[1].toLatin1().constData());
  if (!quantity || !projection || !hemisphere) return std::nullopt;
  NetShadeChoice choice;
  choice.quantity = *quantity;
  choice.view.projection = *projection;
  choice.view.hemisphere = *hemisphere;
  return choice;
}

void SaveShadeChoice(const NetShadeChoice& choice) {
  QSettings settings;
  settings.setValue(QLatin1String(kShadingKey), QString::fromLatin1(ShadeQuantityWord(choice.quantity)));
  settings.setValue(QLatin1String(kProjectionKey), QStringLiteral("%1 %2").arg(
                                                      QString::fromLatin1(ProjectionWord(choice.view.projection)),
                                                      QString::fromLatin1(HemisphereWord(choice.view.hemisphere))));
}

void RestoreWindowPlace(QWidget* window, const QString& key) {
  const QByteArray place = QSettings().value(WindowKey(key)).toByteArray();
  if (place.isEmpty()) return;
  const QRect before = window->geometry();
  if (!window->restoreGeometry(place)) return;
  // A place remembered on a screen that is gone: back where it was.
  if (!QGuiApplication::screenAt(window->geometry().center())) window->setGeometry(before);
}

void SaveWindowPlace(QWidget* window, const QString& key) {
  QSettings().setValue(WindowKey(key), window->saveGeometry());
}

void ResetPreferences() {
  QSettings settings;
  settings.clear();
  settings.sync();
}

}  // namespace faldoran
