#include "controls/Preferences.h"

#include "SceneDensity.h"
#include "SceneGreatCircles.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>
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

QStringList SavedRecentFiles() {
  QStringList list = QSettings().value(QLatin1String(kRecentFilesKey)).toStringList();
  while (list.size() > kMaxRecentFiles) list.removeLast();
  return list;
}

QStringList WithRecentFile(const QStringList& list, const QString& path) {
  const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  QStringList out{clean};
  for (const QString& p : list)
    if (p != clean && out.size() < kMaxRecentFiles) out << p;
  return out;
}

QStringList RememberRecentFile(const QString& path) {
  const QStringList list = WithRecentFile(SavedRecentFiles(), path);
  QSettings().setValue(QLatin1String(kRecentFilesKey), list);
  return list;
}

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

std::optional<TPlanesDrawChoice> SavedPlanesDrawChoice() {
  QSettings settings;
  const QString drawing = settings.value(QLatin1String(kPlaneDrawingKey)).toString();
  const QStringList density = settings.value(QLatin1String(kDensityKey)).toString().split(QLatin1Char(' '));
  if (drawing.isEmpty() || density.isEmpty() || density.size() > 3) return std::nullopt;
  TPlanesDrawChoice choice;
  const std::optional<PlaneDrawing> d = PlaneDrawingOfWord(drawing.toStdString());
  if (!d) return std::nullopt;
  choice.drawing = *d;
  if (density[0] != QLatin1String("none")) {
    choice.density = DensityMethodOfWord(density[0].toStdString());
    if (!choice.density) return std::nullopt;
  }
  // Then "filled" and the convention's word, each when it is not the default.
  int next = 1;
  if (next < density.size() && density[next] == QLatin1String("filled")) {
    choice.densityFilled = true;
    ++next;
  }
  if (next < density.size() && density[next] == QLatin1String(DensityConventionWord(DensityConvention::Mplstereonet))) {
    choice.densityConvention = DensityConvention::Mplstereonet;
    ++next;
  }
  if (next != density.size()) return std::nullopt;
  return choice;
}

void SavePlanesDrawChoice(const TPlanesDrawChoice& choice) {
  QSettings settings;
  settings.setValue(QLatin1String(kPlaneDrawingKey), QString::fromLatin1(PlaneDrawingWord(choice.drawing)));
  QString density = choice.density ? QString::fromLatin1(DensityMethodWord(*choice.density)) : QStringLiteral("none");
  if (choice.densityFilled) density += QStringLiteral(" filled");
  if (choice.densityConvention == DensityConvention::Mplstereonet)
    density += QLatin1Char(' ') + QLatin1String(DensityConventionWord(choice.densityConvention));
  settings.setValue(QLatin1String(kDensityKey), density);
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

QPoint PlaceClear(QSize size, const QRect& available, const std::vector<QRect>& clearOf) {
  // A corner moved so that the frame lies inside `available` where it can.
  const auto inside = [&](QPoint p) {
    const int x = std::max(available.left(), std::min(p.x(), available.right() + 1 - size.width()));
    const int y = std::max(available.top(), std::min(p.y(), available.bottom() + 1 - size.height()));
    return QPoint(x, y);
  };
  std::vector<QPoint> tried;
  for (const QRect& r : clearOf) {
    tried.push_back(inside({r.right() + 1 + kWindowGap, r.top()}));
    tried.push_back(inside({r.left(), r.bottom() + 1 + kWindowGap}));
    tried.push_back(inside({r.left() - kWindowGap - size.width(), r.top()}));
    tried.push_back(inside({r.left(), r.top() - kWindowGap - size.height()}));
  }
  for (const QPoint corner : {available.topLeft(), available.topRight(), available.bottomLeft(), available.bottomRight()})
    tried.push_back(inside(corner));  // a corner moved inside is the frame in that corner
  const auto covered = [&](QPoint p) {
    const QRect frame(p, size);
    long long area = 0;
    for (const QRect& r : clearOf) {
      const QRect common = frame.intersected(r);
      if (!common.isEmpty()) area += static_cast<long long>(common.width()) * common.height();
    }
    return area;
  };
  const auto fits = [&](QPoint p) { return available.contains(QRect(p, size)); };
  for (const QPoint p : tried)
    if (fits(p) && covered(p) == 0) return p;
  QPoint best = tried.front();
  for (const QPoint p : tried)
    if (covered(p) < covered(best)) best = p;
  return best;
}

void PlaceNewWindow(QWidget* window, const std::vector<const QWidget*>& clearOf) {
  if (window->property("faldoranPlaced").toBool()) return;
  window->setProperty("faldoranPlaced", true);
  std::vector<QRect> frames;
  QMargins decoration;  // the window manager's frame, as the shown windows have it
  for (const QWidget* w : clearOf) {
    if (!w || !w->isVisible()) continue;
    frames.push_back(w->frameGeometry());
    const QRect g = w->geometry(), f = w->frameGeometry();
    decoration = QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
  }
  window->ensurePolished();
  if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  const QSize frame = window->size().grownBy(decoration);
  const QScreen* screen = !clearOf.empty() && clearOf.front() ? clearOf.front()->screen() : window->screen();
  if (!screen) return;
  const QPoint corner = PlaceClear(frame, screen->availableGeometry(), frames);
  window->move(corner);  // move() places the frame's corner
}

void ResetPreferences() {
  QSettings settings;
  settings.clear();
  settings.sync();
  // Qt's own file dialog remembers its folders, history and layout in
  // Qt's settings (QtProject.conf), beside ours: forgotten too, so that
  // nothing of the program's use is left.
  QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
  qt.remove(QStringLiteral("FileDialog"));
  qt.sync();
}

}  // namespace faldoran
