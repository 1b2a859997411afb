#include "controls/UiFonts.h"

namespace faldoran {

QFont UiFont(int pixelSize, UiFace face) {
  QFont f(face == UiFace::Narrow ? QStringLiteral("Liberation Sans Narrow")
                                 : QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  return f;
}

}  // namespace faldoran
