#pragma once
// The fonts of the program's windows: Liberation Sans, and its narrow cut
// for the few texts whose boxes are too tight for the regular one. Sizes are
// given in pixels so that the layout does not depend on the screen's dots
// per inch.

#include <QColor>
#include <QFont>

#include "MathImage.h"
#include "NetColours.h"

namespace faldoran {

enum class UiFace { Sans, Narrow };

/// A font of `pixelSize` pixels (> 0) in the given face.
QFont UiFont(int pixelSize, UiFace face = UiFace::Sans);

/// Colours of the forms' texts.
inline const QColor kUiRed{255, 0, 0};
inline const QColor kUiGreen = QColor::fromRgb(TMathImage::ToQRgb(kNetGreen));

}  // namespace faldoran
