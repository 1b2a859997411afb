#pragma once
// What the program remembers between runs, and the one home of the keys and
// defaults (QSettings of organisation "Faldoran", application "faldoran":
// ~/.config/Faldoran/faldoran.conf). A value that is missing or unreadable
// gives its default; nothing here ever fails a command.
//
// Keys:
//   Language                  "es" (default) or "en"
//   Folders/<dialog>          last folder of a file dialog: ParamOpen,
//                             ParamSave, Picture, Planes, PlanesExport,
//                             StudyExport
//   Analysis/ShmaxAzimuth     degrees clockwise from north, [0, 360]; default 0
//   Windows/<name>            place and size of an extra window (QWidget::saveGeometry);
//                             the parameter dialog and the net window keep
//                             their designed places and are never saved
//   Figures/Shading           the net's shading (the CLI's --shade word)
//   Figures/Projection        the net's projection and hemisphere (the CLI's
//                             words, e.g. "equal-angle upper")
//   Figures/PlaneDrawing      how measured planes are drawn (the CLI's --draw
//                             word: poles, circles, both)
//   Figures/Density           the poles' density: "none", or the CLI's
//                             --density word (kamb, exp-kamb), followed by
//                             " filled" for filled bands, then
//                             " mplstereonet" for that count's convention

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "controls/PlanesDrawChoice.h"
#include "ShadedNet.h"

#include "Language.h"

class QWidget;

namespace faldoran {

inline constexpr const char* kLanguageKey = "Language";
inline constexpr const char* kShmaxAzimuthKey = "Analysis/ShmaxAzimuth";
inline constexpr const char* kShadingKey = "Figures/Shading";
inline constexpr const char* kProjectionKey = "Figures/Projection";
inline constexpr const char* kPlaneDrawingKey = "Figures/PlaneDrawing";
inline constexpr const char* kDensityKey = "Figures/Density";
inline constexpr const char* kRecentFilesKey = "RecentFiles";

/// Folder keys of the file dialogs (the part after "Folders/").
inline constexpr const char* kParamOpenFolder = "ParamOpen";
inline constexpr const char* kParamSaveFolder = "ParamSave";
inline constexpr const char* kPictureFolder = "Picture";
inline constexpr const char* kPlanesFolder = "Planes";
inline constexpr const char* kPlanesExportFolder = "PlanesExport";
inline constexpr const char* kStudyExportFolder = "StudyExport";
inline constexpr const char* kRoseExportFolder = "RoseExport";
/// The faults files of the stress inversion, and its exports.
inline constexpr const char* kFaultsFolder = "Faults";
inline constexpr const char* kInversionExportFolder = "InversionExport";

/// Sets the organisation and application names the settings are kept
/// under; the application object calls it once.
void SetPreferencesNames();

/// The last folder a file dialog of `key` chose from, if it still exists.
QString LastFolder(const QString& key);
void SetLastFolder(const QString& key, const QString& folder);

/// The remembered language; Spanish when none is remembered.
Language SavedLanguage();
void SaveLanguage(Language language);

/// The remembered azimuth of SHmax (degrees, [0, 360]); nothing when none
/// (or not a number in range) is remembered.
std::optional<double> SavedShmaxAzimuth();
void SaveShmaxAzimuth(double degrees);

/// What the net was last shaded by and how it was projected; nothing when
/// none was chosen or what is stored is not understood (the default net).
std::optional<NetShadeChoice> SavedShadeChoice();
void SaveShadeChoice(const NetShadeChoice& choice);

/// How measured planes were last drawn (poles, great circles, density);
/// nothing when none was chosen or what is stored is not understood.
std::optional<TPlanesDrawChoice> SavedPlanesDrawChoice();
void SavePlanesDrawChoice(const TPlanesDrawChoice& choice);

/// The files opened last (parameters or planes), newest first, at most
/// kMaxRecentFiles; what is stored is kept as it is, missing files too.
QStringList SavedRecentFiles();
/// `list` with `path` first (its absolute, clean form), once, and at most
/// kMaxRecentFiles entries (the oldest go).
QStringList WithRecentFile(const QStringList& list, const QString& path);
/// Puts `path` first in the remembered list; gives the list.
QStringList RememberRecentFile(const QString& path);
inline constexpr int kMaxRecentFiles = 8;

/// Gives `window` the place and size remembered under `key`; nothing
/// happens when none is remembered or the place is off every screen.
void RestoreWindowPlace(QWidget* window, const QString& key);
/// Remembers the place and size of `window` under `key`.
void SaveWindowPlace(QWidget* window, const QString& key);

/// Where a new window goes: the top-left corner of a frame of `size` inside
/// `available` (the screen's work area) that covers none of `clearOf` (the
/// frames of the parameter dialog and the net window). The places tried, in
/// order: right of, below, left of and above each rectangle of `clearOf`
/// (kWindowGap pixels apart, top or left edges aligned, moved inside
/// `available`), then the corners of `available`; the first that fits and
/// covers none wins. When none does (a small screen), the place covering
/// the least of them.
QPoint PlaceClear(QSize size, const QRect& available, const std::vector<QRect>& clearOf);
inline constexpr int kWindowGap = 8;

/// Moves `window`, before its first show, to PlaceClear of its frame on its
/// screen, clear of the frames of `clearOf`; later shows keep the place the
/// user gave it (and a remembered place, restored when shown, wins).
void PlaceNewWindow(QWidget* window, const std::vector<const QWidget*>& clearOf);

/// Forgets everything remembered, Qt's file dialog's history included
/// (its group in Qt's QtProject settings): the next run starts from the
/// defaults.
void ResetPreferences();

}  // namespace faldoran
