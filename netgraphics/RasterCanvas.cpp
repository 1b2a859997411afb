#include "RasterCanvas.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

#include "NetSceneDrawing.h"
#include "ShadedNet.h"

namespace faldoran {

namespace {

QColor QColourOf(Colour c) { return QColor(c.r, c.g, c.b, c.a); }

QPolygon PixelPolygon(const TMathImage& s, const NetPolyline& line) {
  QPolygon poly;
  poly.reserve(static_cast<int>(line.size()));
  for (const NetPosition& at : line) poly << QPoint(s.WorldToPixelX(at.x), s.WorldToPixelY(at.y));
  return poly;
}

bool ClippedToNet(LineRole role) { return role == LineRole::DensityLine || role == LineRole::TopDensityLine; }

// A role's pen in pixels: great circles 1 pixel wide, 2 re-activated, with
// round ends; density lines 1, 2 for the highest level (one more each on a
// net of 300 pixels or more, to stand out of many circles); statistics 2,
// the pi-circle dashed.
QPen PenOf(const TMathImage& s, const NetLine& line) {
  const QColor colour = QColourOf(line.colour);
  switch (line.role) {
    case LineRole::GreatCircle:
    case LineRole::ReactivatedGreatCircle:
      return QPen(colour, line.role == LineRole::ReactivatedGreatCircle ? 2 : 1, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
    case LineRole::DensityLine:
    case LineRole::TopDensityLine: {
      const int wide = std::min(s.Width(), s.Height()) >= 300 ? 1 : 0;
      return QPen(colour, (line.role == LineRole::TopDensityLine ? 2 : 1) + wide, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
    }
    case LineRole::StatisticsCone:
      return QPen(colour, 2, Qt::SolidLine);
    case LineRole::StatisticsPiCircle:
      return QPen(colour, 2, Qt::DashLine);
  }
  return QPen(colour, 1);
}

}  // namespace

int RasterCanvas::DensityNodes() const { return std::clamp(std::min(s_.Width(), s_.Height()) / 3, 41, 181); }

void RasterCanvas::Lines(const std::vector<NetLine>& lines) {
  TMathImage::HoldChanges hold(s_);
  QPainter& p = s_.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setBrush(Qt::NoBrush);
  bool clipped = false;
  for (const NetLine& line : lines) {
    if (ClippedToNet(line.role) != clipped) {
      clipped = !clipped;
      if (clipped) {
        const int left = s_.WorldToPixelX(-1), top = s_.WorldToPixelY(1);
        p.setClipRegion(
            QRegion(left, top, s_.WorldToPixelX(1) - left + 1, s_.WorldToPixelY(-1) - top + 1, QRegion::Ellipse));
      } else {
        p.setClipping(false);
      }
    }
    p.setPen(PenOf(s_, line));
    const QPolygon poly = PixelPolygon(s_, line.points);
    if (line.closed) {
      p.drawPolygon(poly);
    } else {
      p.drawPolyline(poly);
    }
  }
  p.restore();
  s_.ResetPen();
  s_.ResetBrush();
}

// Blended into the net's pixels inside the primitive circle; each blended
// pixel is moved off the read-out's greys (NotReadoutGrey on the surface's
// packed value, as the read-out reads it).
void RasterCanvas::Tint(const std::function<std::optional<NetTint>(double x, double y)>& at) {
  TMathImage::HoldChanges hold(s_);
  for (int row = 0; row < s_.Height(); ++row)
    for (int col = 0; col < s_.Width(); ++col) {
      const double x = s_.PixelToWorldX(col), y = s_.PixelToWorldY(row);
      if (!(x * x + y * y < 1)) continue;
      const std::optional<NetTint> tint = at(x, y);
      if (!tint) continue;
      const std::uint32_t colour = tint->colour.SurfaceValue();
      const double a = tint->opacity;
      const std::uint32_t old = s_.Pixel(col, row);
      std::uint32_t mixed = 0;
      for (const int shift : {0, 8, 16}) {
        const double c = (1 - a) * ((old >> shift) & 0xFF) + a * ((colour >> shift) & 0xFF);
        mixed |= static_cast<std::uint32_t>(std::lround(c)) << shift;
      }
      s_.SetPixel(col, row, NotReadoutGrey(mixed));
    }
}

void RasterCanvas::Symbols(const std::vector<SetSymbols>& sets, bool classic) {
  std::vector<PlaneSymbolPlace> all;
  for (const SetSymbols& set : sets) {
    std::vector<PlaneSymbolPlace> own;
    for (std::size_t i = 0; i < set.at.size(); ++i)
      own.push_back({s_.WorldToPixelX(set.at[i].x), s_.WorldToPixelY(set.at[i].y), set.reactivated[i], set.set});
    if (!classic && !own.empty()) DrawSetSymbolsAt(s_, own, set.look);
    all.insert(all.end(), own.begin(), own.end());
  }
  // The classic circles are stamps, the hollow ones of every set first.
  if (classic && !all.empty()) DrawPlaneSymbolsAt(s_, all);
  places_.insert(places_.end(), all.begin(), all.end());
}

// The mean pole a filled diamond, the pi-circle's pole a hollow square, a
// little larger than the plane symbols, 2 pixels wide.
void RasterCanvas::Mark(NetPosition at, MarkShape shape, Colour colour) {
  TMathImage::HoldChanges hold(s_);
  QPainter& p = s_.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor c = QColourOf(colour);
  const int r = std::max(3, PlaneSymbolSize(std::min(s_.Width(), s_.Height())) + 2);
  const QPoint centre(s_.WorldToPixelX(at.x), s_.WorldToPixelY(at.y));
  p.setPen(QPen(c, 2));
  if (shape == MarkShape::PiPole) {
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
  } else {
    p.setBrush(c);
    p.drawPolygon(QPolygon({QPoint(centre.x(), centre.y() - r - 1), QPoint(centre.x() + r + 1, centre.y()),
                            QPoint(centre.x(), centre.y() + r + 1), QPoint(centre.x() - r - 1, centre.y())}));
  }
  p.restore();
  s_.ResetPen();
  s_.ResetBrush();
}

void RasterCanvas::Labels() { DrawSceneLabels(scene_, frame_, s_, font_); }

void RasterCanvas::Legend(const std::vector<LegendEntry>& entries) {
  const QRect box = SceneLegendBox(scene_, frame_, s_, font_);
  DrawLegendEntries(entries, s_, font_, box.isEmpty() ? QPoint(2, 24) : box.topLeft());
}

}  // namespace faldoran
