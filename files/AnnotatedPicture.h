#pragma once
// The annotated picture: the net's surface picture, 100 rows taller, with
// "Faldoran!" and the nine parameter captions written on it, saved as a
// Windows bitmap. No widgets: the surface comes in as a QImage.

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "AnalysisState.h"
#include "StreamErrors.h"

namespace faldoran {

/// Rows added below the surface picture.
inline constexpr int kPictureExtraRows = 100;
/// The first caption line starts this many rows above the surface's bottom
/// edge, just below the primitive circle.
inline constexpr int kCaptionRowsAboveBottom = 21;
/// Top row of the first caption line at the net window's design size (421).
inline constexpr int kCaptionTop = 421 - kCaptionRowsAboveBottom;

/// Top row of the first caption line on a surface `surfaceHeight` rows
/// high: surfaceHeight - 21 (400 at 421), and never above the picture's top.
/// The nine lines then always end inside the 100 rows added below.
inline int CaptionTop(int surfaceHeight) {
  return surfaceHeight > kCaptionRowsAboveBottom ? surfaceHeight - kCaptionRowsAboveBottom : 0;
}
/// Left column of the caption lines.
inline constexpr int kCaptionLeft = 10;

/// A caption value: fixed-point with 2 decimals, rounded half up on the
/// exact value at 10 significant digits or at the second decimal, whichever
/// comes first; "-" before a negative value (a value that rounds to zero
/// prints without it); `decimalSeparator` between the parts; no grouping.
/// With more than 10 digits before the point the value is written in
/// exponent notation instead: its 10 significant digits without trailing
/// zeros, "E", the exponent with at least 2 digits (1.5e12 gives "1.5E12").
/// NaN and infinities print as "NAN", "INF" and "-INF".
QString FormatCaptionValue(Real value, const QString& decimalSeparator);

/// The nine caption lines for `state` (label followed by the value):
/// frictions, density (kg/m3), pore factors, depth (m), cohesions (MPa), R.
QStringList CaptionLines(const AnalysisParameters& state, const QString& decimalSeparator);

/// CaptionLines with the labels in the language of the translator installed
/// in the application (context "Figures"), for the exported figures. The
/// annotated picture keeps the Spanish labels in every language.
QStringList TranslatedCaptionLines(const AnalysisParameters& state, const QString& decimalSeparator);

/// The captions' font: Liberation Sans at 11 pixels (8 points at 96 dpi),
/// black, no antialiasing. Its text cell is 12 pixels high, so on the 421
/// surface the nine lines take rows 400 to 507.
QFont CaptionFont();

/// Builds the picture: surface width x (surface height + 100), white; the
/// surface drawn at (0,0); "Faldoran!" at (5,5); the caption lines from
/// row CaptionTop(surface height) down (400 for the 421 surface), one text
/// height (QFontMetrics::height of the caption font) apart, black on white
/// cells. `surface` must not be null (std::invalid_argument).
QImage BuildAnnotatedPicture(const QImage& surface, const AnalysisParameters& state,
                             const QString& decimalSeparator = QLocale::system().decimalPoint());

/// The same picture with `lines` as its captions (at most nine fit), for a
/// net that the parameters did not make (a measured stress).
QImage BuildAnnotatedPicture(const QImage& surface, const QStringList& lines);

/// The picture as the bytes of a Windows bitmap (BMP) file.
QByteArray EncodeBmp(const QImage& picture);

/// The picture as the bytes of a PNG file (PngBytes: the project's fast
/// encoder, the same pixels as any writer's).
QByteArray EncodePng(const QImage& picture);

/// Writes encoded picture bytes to `path` atomically: a failure leaves an
/// existing file as it was and no temporary file. Throws EFCreateError
/// ("Cannot create file <path>") when the file cannot be created or put in
/// place, EWriteError ("Stream write error") when writing fails part-way.
void SaveEncodedPicture(const QString& path, const QByteArray& bytes);

/// True when `path` ends in ".png" (any case): the one name the picture is
/// written as PNG for; every other name gets a BMP.
bool NamesPngPicture(const QString& path);

/// The picture encoded for `path`: PNG when NamesPngPicture, else BMP.
QByteArray EncodePictureForName(const QString& path, const QImage& picture);

/// Saves the picture under `path`: a PNG file for a name ending in ".png",
/// a BMP file for any other name (".bmp", ".wmf", ".ico" and none
/// included). Errors as SaveEncodedPicture.
void SaveAnnotatedPicture(const QString& path, const QImage& picture);

}  // namespace faldoran
