/*
 * Draws pole symbols at given pixels in one of two ways. DrawPlaneSymbolsAt makes the red and blue
 * circles, normally by stamping a PlaneSymbolSprite; DrawSetSymbolsAt paints a set's own shape and
 * colours, with PlaneSymbolPath giving the outline and PaintPlaneSetSymbol the strokes. Both take
 * their size from PlaneSymbolSize, and both draw hollow symbols before filled ones, so a
 * re-activated plane stays on top where symbols overlap. Both also put the canvas state back
 * afterwards.
 */
#include "PlaneSymbols.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"

namespace faldoran {

// Whole-number division: a side of 640 gives 6, and 150 gives 1, raised to 2.
int PlaneSymbolSize(int side) { return std::max(2, side / 100); }

// The two extra pixels leave room for the pen, which reaches beyond the circle's rectangle. For
// size 6, pad_ is 8 and the image 17 by 17, with the centre at (8, 8).
PlaneSymbolSprite::PlaneSymbolSprite(int size, bool filled) : size_(size), pad_(size + 2) {
  // Drawn as DrawPlaneSymbol draws it: no antialiasing, so every pixel is
  // either the colour or untouched, whatever the position.
  image_ = QImage(2 * pad_ + 1, 2 * pad_ + 1, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels; without this the alpha scan below could take them for
  // painted ones.
  image_.fill(Qt::transparent);
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  // These constants keep red in the low byte (0x1414DC is red 220), unlike the 0xRRGGBB of
  // PlaneSetLook, so they need converting before Qt uses them.
  const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
  painter.setPen(QPen(colour, 2));
  painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
  painter.drawEllipse(QRect(pad_ - size, pad_ - size, 2 * size + 1, 2 * size + 1));
  // Painting must be finished before the image's pixels are read.
  painter.end();
  for (int y = 0; y < image_.height(); ++y)
    for (int x = 0; x < image_.width(); ++x)
      if (qAlpha(image_.pixel(x, y)) != 0) offsets_.push_back({x - pad_, y - pad_});
  colour_ = filled ? kPlaneReactivatedColour : kPlaneStableColour;
}

void PlaneSymbolSprite::Draw(TMathImage& surface, int col, int row) const {
  // No bounds are checked here, so clipping at the edges rests on SetPixel.
  for (const QPoint& o : offsets_) surface.SetPixel(col + o.x(), row + o.y(), colour_);
}

void DrawPlaneSymbolsAt(TMathImage& surface, const std::vector<PlaneSymbolPlace>& places) {
  // The shorter side counts: an 800 by 600 surface gives size 6.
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
    // One sprite serves a whole pass, since fill and size are the same for all its symbols.
    if (stamps) sprite.emplace(size, filled);
    for (const PlaneSymbolPlace& p : places) {
      if (p.reactivated != filled) continue;
      if (sprite) {
        sprite->Draw(surface, p.col, p.row);
      } else {
        // The odd width centres the circle on its pixel: size 6 at column 100 covers columns 94 to
        // 106.
        painter.drawEllipse(QRect(p.col - size, p.row - size, 2 * size + 1, 2 * size + 1));
      }
    }
  }
  painter.restore();
  surface.ResetPen();
  surface.ResetBrush();
}

QPainterPath PlaneSymbolPath(PlaneSymbolShape shape, const QPointF& centre, double half) {
  QPainterPath path;
  const double x = centre.x(), y = centre.y();
  switch (shape) {
    case PlaneSymbolShape::Circle:
      path.addEllipse(centre, half, half);
      break;
    case PlaneSymbolShape::Square: {
      // Half the square's side. The side is 1.78 half, which gives an area of 3.17 half^2 against
      // the circle's 3.14.
      const double h = 0.89 * half;
      path.addRect(QRectF(x - h, y - h, 2 * h, 2 * h));
      break;
    }
    case PlaneSymbolShape::Triangle: {
      // Pointing up, its centroid on the centre.
      const double h = 1.35 * half;
      // The three corners lie at distance h from the centre (0.866^2 + 0.5^2 = 1), and y grows
      // downward, so y - h is the top.
      path.addPolygon(QPolygonF({QPointF(x, y - h), QPointF(x + 0.866 * h, y + 0.5 * h),
                                 QPointF(x - 0.866 * h, y + 0.5 * h), QPointF(x, y - h)}));
      path.closeSubpath();
      break;
    }
    case PlaneSymbolShape::Diamond: {
      // The area is 2 h^2, or 3.125 half^2, close to the circle's.
      const double h = 1.25 * half;
      path.addPolygon(QPolygonF({QPointF(x, y - h), QPointF(x + h, y), QPointF(x, y + h), QPointF(x - h, y),
                                 QPointF(x, y - h)}));
      path.closeSubpath();
      break;
    }
  }
  return path;
}

void PaintPlaneSetSymbol(QPainter& painter, const QPainterPath& path, const PlaneSetLook& look, bool reactivated,
                         double line, double halo) {
  const auto colour = [](std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); };
  const double ring = reactivated ? line : 2 * line;
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path, so the halo's width is added once for each side. With line and
  // halo both 1, a hollow symbol gets a halo pen of 4 under a ring of 2, which leaves 1 pixel
  // showing on either side. The halo must come first, or it would cover the ring.
  painter.setPen(QPen(colour(kSymbolHaloColour), ring + 2 * halo, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPath(path);
  if (reactivated) {
    painter.setBrush(colour(look.reactivatedColour));
    painter.setPen(QPen(colour(look.outline), line, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  } else {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour(look.stableColour), ring, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  }
  painter.drawPath(path);
}

void DrawSetSymbolsAt(TMathImage& surface, const std::vector<PlaneSymbolPlace>& places, const PlaneSetLook& look) {
  // A side of 600 and a look size of 1.5 give 9; a side of 200 at size 1 gives 2, raised to 3.
  const double half = std::max(3.0, std::round(PlaneSymbolSize(std::min(surface.Width(), surface.Height())) * look.size));
  QPainter& painter = surface.DrawingCanvas();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // The symbols are painted over the net whatever mode the canvas was in; restore() brings that
  // mode back.
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  TMathImage::HoldChanges hold(surface);
  for (const bool filled : {false, true})
    for (const PlaneSymbolPlace& p : places) {
      if (p.reactivated != filled) continue;
      // Adding 0.5 puts the centre in the middle of the pixel rather than at its corner. A place's
      // set is not looked at, so the caller must pass places that share this look.
      PaintPlaneSetSymbol(painter, PlaneSymbolPath(look.symbol, QPointF(p.col + 0.5, p.row + 0.5), half), look,
                          filled, 1, 1);
    }
  painter.restore();
  surface.ResetPen();
  surface.ResetBrush();
}


}  // namespace faldoran
