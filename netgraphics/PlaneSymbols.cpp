#include "PlaneSymbols.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"

namespace faldoran {

int PlaneSymbolSize(int side) { return std::max(2, side / 100); }

void DrawPlaneSymbols(TMathImage& surface, const std::vector<PlaneSymbol>& symbols, double turnDegrees) {
  const int size = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  QPainter& painter = surface.DrawingCanvas();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const bool filled : {false, true}) {
    const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    for (const PlaneSymbol& s : symbols) {
      if (s.reactivated != filled) continue;
      Real x = 0, y = 0;
      ProjectXY(EqualArea, s.pole.trend, s.pole.plunge, x, y);
      // Turned clockwise: north toward east.
      const double tx = static_cast<double>(x * cosine + y * sine);
      const double ty = static_cast<double>(y * cosine - x * sine);
      const int col = surface.WorldToPixelX(tx);
      const int row = surface.WorldToPixelY(ty);
      painter.drawEllipse(QRect(col - size, row - size, 2 * size + 1, 2 * size + 1));
    }
  }
  painter.restore();
  surface.ResetPen();
  surface.ResetBrush();
}

}  // namespace faldoran
