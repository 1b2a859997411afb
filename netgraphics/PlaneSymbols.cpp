#include "PlaneSymbols.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "AngleHelpers.h"
#include "ProjectionFormulas.h"

namespace faldoran {

namespace {

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double AzimuthOf(Real north, Real east) {
  if (north == 0 && east == 0) return 0;
  const double a = RadToDeg(std::atan2(static_cast<double>(east), static_cast<double>(north)));
  return a < 0 ? a + 360 : (a >= 360 ? a - 360 : a);
}

}  // namespace

LineAttitude NetPoleOf(const Vector3& pole, const StressState& stress, Regime regime, double northAzimuth) {
  const NetAxes net = NetAxesFor(regime);
  Vector3 v = stress.axes[static_cast<std::size_t>(net.vertical)];
  Vector3 n = stress.axes[static_cast<std::size_t>(net.north)];
  if (v[2] < 0) v = {-v[0], -v[1], -v[2]};
  Real s = 0, c = 1;
  SinCosDegrees(northAzimuth, s, c);
  if (n[0] * c + n[1] * s < 0) n = {-n[0], -n[1], -n[2]};
  // down x north = east in a right-handed north-east-down frame.
  const Vector3 e{v[1] * n[2] - v[2] * n[1], v[2] * n[0] - v[0] * n[2], v[0] * n[1] - v[1] * n[0]};
  Real north = Dot(pole, n), east = Dot(pole, e), down = Dot(pole, v);
  if (down < 0) {
    north = -north;
    east = -east;
    down = -down;
  }
  LineAttitude line{AzimuthOf(north, east), 0};
  line.plunge = RadToDeg(std::atan2(static_cast<double>(down), std::hypot(static_cast<double>(north), static_cast<double>(east))));
  return line;
}

double NetNorthAzimuth(const StressState& stress, Regime regime) {
  const Vector3& n = stress.axes[static_cast<std::size_t>(NetAxesFor(regime).north)];
  return AzimuthOf(n[0], n[1]);
}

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
