#include "PlaneSymbols.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"

namespace faldoran {

int PlaneSymbolSize(int side) { return std::max(2, side / 100); }

PlaneSymbolSprite::PlaneSymbolSprite(int size, bool filled) : size_(size), pad_(size + 2) {
  // Drawn as DrawPlaneSymbol draws it: no antialiasing, so every pixel is
  // either the colour or untouched, whatever the position.
  image_ = QImage(2 * pad_ + 1, 2 * pad_ + 1, QImage::Format_ARGB32_Premultiplied);
  image_.fill(Qt::transparent);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
  painter.setPen(QPen(colour, 2));
  painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QRect(pad_ - size, pad_ - size, 2 * size + 1, 2 * size + 1));
  painter.end();
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x)
      if (qAlpha(image_.pixel(x, y)) != 0) offsets_.push_back({x - pad_, y - pad_});
  colour_ = filled ? kPlaneReactivatedColour : kPlaneStableColour;
}

void PlaneSymbolSprite::Draw(TMathImage& surface, int col, int row) const {
  for (const QPoint& o : offsets_) surface.SetPixel(col + o.x(), row + o.y(), colour_);
}

void DrawPlaneSymbolsAt(TMathImage& surface, const std::vector<PlaneSymbolPlace>& places) {
  const int size = PlaneSymbolSize(std::min(surface.Width(), surface.Height()));
  QPainter& painter = surface.DrawingCanvas();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // A stamp of one drawn symbol is the symbol drawn there (no antialiasing,
  // opaque colour) where the canvas paints over; another mode draws each.
  const bool stamps = painter.compositionMode() == QPainter::CompositionMode_SourceOver;
  // One change for the listener, not one per pixel.
  TMathImage::HoldChanges hold(surface);
  for (const bool filled : {false, true}) {
    const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
    painter.setPen(QPen(colour, 2));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    std::optional<PlaneSymbolSprite> sprite;
    if (stamps) sprite.emplace(size, filled);
    for (const PlaneSymbolPlace& p : places) {
      if (p.reactivated != filled) continue;
      if (sprite) {
        sprite->Draw(surface, p.col, p.row);
      } else {
        painter.drawEllipse(QRect(p.col - size, p.row - size, 2 * size + 1, 2 * size + 1));
      }
    }
  }
  painter.restore();
  surface.ResetPen();
  surface.ResetBrush();
}

void DrawPlaneSymbols(TMathImage& surface, const std::vector<PlaneSymbol>& symbols, double turnDegrees) {
  Real sine = 0, cosine = 1;
  SinCosDegrees(turnDegrees, sine, cosine);
  std::vector<PlaneSymbolPlace> places;
  places.reserve(symbols.size());
  for (const PlaneSymbol& s : symbols) {
    Real x = 0, y = 0;
    ProjectXY(EqualArea, s.pole.trend, s.pole.plunge, x, y);
    // Turned clockwise: north toward east.
    const double tx = static_cast<double>(x * cosine + y * sine);
    const double ty = static_cast<double>(y * cosine - x * sine);
    places.push_back({surface.WorldToPixelX(tx), surface.WorldToPixelY(ty), s.reactivated});
  }
  DrawPlaneSymbolsAt(surface, places);
}

}  // namespace faldoran
