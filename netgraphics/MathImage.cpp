/*
 * Draws on an RGB32 bitmap that is made only when first needed, and maps a world rectangle onto
 * its pixels. Wide lines, ellipses and text go through a QPainter, while single pixels, thin lines
 * and clearing write straight to memory through bits_. BeginPainting sets up both routes together,
 * and they stay open until the picture is replaced, resized or destroyed. Pen, brush and font
 * setters only record a value and mark the canvas stale; DrawingCanvas applies them before handing
 * out the painter. World coordinates use map_, which takes over world_ in RecomputeMapping or on a
 * change of size.
 */
#include "MathImage.h"

#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "Real.h"

namespace faldoran {

namespace {

// Column or row from a mapped coordinate: clamped to the pixel limit (NaN
// lands on the lower limit), otherwise rounded halves to even.
int ClampToPixel(Real v) {
  constexpr Real limit = TMathImage::kPixelLimit;
  // Written as a negated comparison so that NaN, which fails every comparison, is caught here and
  // never reaches lrint. In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  if (!(v > -limit)) return -TMathImage::kPixelLimit;
  if (v >= limit) return TMathImage::kPixelLimit;
  return static_cast<int>(std::lrint(v));
}

// Reversed bounds pass, which mirrors the axis; equal ones are refused because the mapping divides
// by their difference.
bool DistinctFiniteBounds(double a, double b) {
  return std::isfinite(a) && std::isfinite(b) && (a < b || a > b);
}

}  // namespace

void TMathImage::CheckSize(int v) {
  if (v < 1) throw std::invalid_argument("Tamaño de imagen no válido: " + std::to_string(v));
}

TMathImage::TMathImage(int width, int height) : width_(width), height_(height) {
  CheckSize(width);
  CheckSize(height);
  // map_ starts with size 0 by 0, so the size is filled in here to make the conversions usable
  // before any RecomputeMapping.
  map_.w = width_;
  map_.h = height_;
}

TMathImage::~TMathImage() {
  if (painter_) painter_->end();
}

void TMathImage::SetWidth(int w) {
  CheckSize(w);
  Resize(w, height_);
}

void TMathImage::SetHeight(int h) {
  CheckSize(h);
  Resize(width_, h);
}

// Also puts world_ in force, so a rectangle stored by SetWorld2D takes effect on a change of size
// even without RecomputeMapping.
void TMathImage::Resize(int w, int h) {
  width_ = w;
  height_ = h;
  map_ = world_;
  map_.w = w;
  map_.h = h;
  // Compared with the picture's own size, not the former control size, since SetPicture may have
  // brought one of other dimensions. Without a usable bitmap only the numbers change.
  if (!bits_ || (image_.width() == w && image_.height() == h)) return;
  // The overlapping part keeps its pixels; the rest is white.
  QImage resized(w, h, QImage::Format_RGB32);
  if (resized.isNull()) throw std::bad_alloc();
  resized.fill(Qt::white);
  const int cw = std::min(w, image_.width());
  const int ch = std::min(h, image_.height());
  // Copied row by row because each image has its own line stride; an RGB32 pixel takes 4 bytes.
  for (int row = 0; row < ch; ++row)
    std::copy_n(image_.constScanLine(row), cw * 4, resized.scanLine(row));
  // The painter must let go of image_ before the image is replaced, and bits_ would point into the
  // old pixels. BeginPainting sets them again for the new image.
  painter_->end();
  painter_.reset();
  bits_ = nullptr;
  bitsWidth_ = bitsHeight_ = 0;
  image_ = resized;
  BeginPainting();
  Changed();
}

void TMathImage::SetPicture(const QImage& picture) {
  if (painter_) painter_->end();
  painter_.reset();
  bits_ = nullptr;
  bitsWidth_ = bitsHeight_ = 0;
  image_ = picture;
  // Other formats leave bits_ null, which EnsureBitmap later turns into the exception. The control
  // size and the mapping stay as they were.
  if (!image_.isNull() && image_.format() == QImage::Format_RGB32) BeginPainting();
  Changed();
}

// A non-null bits_ is the sign that painter and pixel fields are ready; the direct writers depend
// on it.
void TMathImage::EnsureBitmap() {
  if (bits_) return;
  if (image_.isNull()) {
    QImage fresh(width_, height_, QImage::Format_RGB32);
    if (fresh.isNull()) throw std::bad_alloc();
    fresh.fill(Qt::white);
    image_ = fresh;
  } else if (image_.format() != QImage::Format_RGB32) {
    throw EInvalidOperation("Image needs Bitmap for Drawing");
  }
  BeginPainting();
}

void TMathImage::BeginPainting() {
  painter_ = std::make_unique<QPainter>();
  // On failure painter_ is dropped, so that painter_ and bits_ are either both set or both null.
  if (!painter_->begin(&image_)) {
    painter_.reset();
    throw EInvalidOperation("Image needs Bitmap for Drawing");
  }
  // Copies of a picture being painted are deep, so these pixels stay ours.
  bits_ = image_.bits();
  bytesPerLine_ = image_.bytesPerLine();
  bitsWidth_ = image_.width();
  bitsHeight_ = image_.height();
  // A new QPainter starts with default pen, brush and font, so the recorded ones have to be
  // applied again.
  canvasStale_ = true;
}

void TMathImage::ApplyCanvasState() {
  if (!canvasStale_) return;
  // Flat caps leave out a line's last pixel: a closed path of lines then
  // covers each corner once, which not-XOR drawing needs.
  QPen pen(QColor::fromRgb(ToQRgb(penColour_)), penWidth_, Qt::SolidLine, Qt::FlatCap,
           Qt::MiterJoin);
  painter_->setPen(pen);
  painter_->setBrush(QColor::fromRgb(ToQRgb(brushColour_)));
  // Must agree with the formula in DrawPenPixel, which draws thin lines. The mode also governs
  // ellipse fills: with a white brush, not-XOR leaves the inside unchanged.
  painter_->setCompositionMode(penMode_ == PenMode::NotXor
                                   ? QPainter::RasterOp_NotSourceXorDestination
                                   : QPainter::CompositionMode_SourceOver);
  painter_->setFont(font_);
  canvasStale_ = false;
}

QPainter& TMathImage::DrawingCanvas() {
  EnsureBitmap();
  ApplyCanvasState();
  // The notification goes out before the caller has drawn with the returned painter.
  Changed();
  return *painter_;
}

void TMathImage::SetPenWidth(int w) {
  penWidth_ = std::max(1, w);
  canvasStale_ = true;
}

void TMathImage::SetPenMode(PenMode m) {
  penMode_ = m;
  canvasStale_ = true;
}

void TMathImage::SetBrushColor(std::uint32_t c) {
  brushColour_ = c;
  canvasStale_ = true;
}

void TMathImage::SetWorld2D(double x1, double y1, double x2, double y2) {
  if (!DistinctFiniteBounds(x1, x2) || !DistinctFiniteBounds(y1, y2))
    throw EMathImageError("Invalid D2-world bounds");
  world_ = {x1, y1, x2, y2, 0, 0};
}

void TMathImage::RecomputeMapping() {
  map_ = world_;
  map_.w = width_;
  map_.h = height_;
  EnsureBitmap();
}

int TMathImage::WorldToPixelX(double x) const {
  // With bounds -1 and 1 and a width of 101, x = 0 gives 1 * 100 / 2 = column 50.
  return ClampToPixel((static_cast<Real>(x) - map_.x1) * (map_.w - 1) /
                     (static_cast<Real>(map_.x2) - map_.x1));
}

int TMathImage::WorldToPixelY(double y) const {
  // Measured down from y2 because rows grow downwards: with bounds -1 and 1 and a height of 101, y
  // = 1 is row 0 and y = -1 is row 100.
  return ClampToPixel((static_cast<Real>(map_.y2) - y) * (map_.h - 1) /
                     (static_cast<Real>(map_.y2) - map_.y1));
}

double TMathImage::PixelToWorldX(int col) const {
  if (map_.w == 1) throw EMathImageError("Can't convert to world-x");
  return static_cast<double>(map_.x1 + static_cast<Real>(col) *
                                           (static_cast<Real>(map_.x2) - map_.x1) / (map_.w - 1));
}

double TMathImage::PixelToWorldY(int row) const {
  if (map_.h == 1) throw EMathImageError("Can't convert to world-y");
  return static_cast<double>(map_.y2 - static_cast<Real>(row) *
                                           (static_cast<Real>(map_.y2) - map_.y1) / (map_.h - 1));
}

void TMathImage::ClearSurface() {
  EnsureBitmap();
  const QRgb fill = ToQRgb(brushColour_);
  // The picture may differ in size from the control; pixels beyond the control area are left
  // alone.
  const int cw = std::min(width_, image_.width());
  const int ch = std::min(height_, image_.height());
  for (int row = 0; row < ch; ++row) {
    QRgb* line = reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(row) * bytesPerLine_);
    std::fill_n(line, cw, fill);
  }
  Changed();
}

void TMathImage::PlotPixel(double x, double y) {
  SetPixel(WorldToPixelX(x), WorldToPixelY(y), penColour_);
}

void TMathImage::MoveToWorld(double x, double y) {
  penPos_ = QPoint(WorldToPixelX(x), WorldToPixelY(y));
}

void TMathImage::LineToWorld(double x, double y) {
  LineToPixel(WorldToPixelX(x), WorldToPixelY(y));
}

void TMathImage::LineToPixel(int col, int row) {
  const QPoint from = penPos_;
  penPos_ = QPoint(col, row);
  if (penWidth_ > 1) {
    DrawingCanvas().drawLine(from, penPos_);
    return;
  }
  EnsureBitmap();
  // Thin lines are traced here rather than by QPainter, which leaves out the
  // right or lower end whatever the direction: the last point is the one
  // left out, so a closed path of lines covers every corner exactly once.
  const int dx = std::abs(col - from.x());
  const int dy = -std::abs(row - from.y());
  const int sx = from.x() < col ? 1 : -1;
  const int sy = from.y() < row ? 1 : -1;
  int x = from.x();
  int y = from.y();
  // Bresenham's error term, valid in all directions. From (0,0) to (3,1) it starts at 3 - 1 = 2
  // and draws (0,0), (1,0) and (2,1), then stops on the end point. A line of no length draws
  // nothing.
  int err = dx + dy;
  while (x != col || y != row) {
    DrawPenPixel(x, y);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  Changed();
}

void TMathImage::DrawPenPixel(int col, int row) {
  // As unsigned, a negative coordinate becomes a huge number, so one comparison per axis checks
  // both ends.
  if (static_cast<unsigned>(col) >= static_cast<unsigned>(bitsWidth_) ||
      static_cast<unsigned>(row) >= static_cast<unsigned>(bitsHeight_))
    return;
  QRgb& pixel =
      reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(row) * bytesPerLine_)[col];
  const QRgb pen = ToQRgb(penColour_);
  // Black on white gives ~(0 ^ FFFFFF) = 000000, and a second pass gives FFFFFF again. The alpha
  // byte is forced to opaque.
  pixel = penMode_ == PenMode::NotXor ? (~(pen ^ pixel) | 0xFF000000u) : pen;
}

void TMathImage::EllipseWorld(double x1, double y1, double x2, double y2) {
  // y2 supplies the top because rows grow downwards; EllipsePixels sorts the edges if the world is
  // reversed.
  EllipsePixels(WorldToPixelX(x1), WorldToPixelY(y2), WorldToPixelX(x2), WorldToPixelY(y1));
}

void TMathImage::EllipsePixels(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  QPainter& canvas = DrawingCanvas();
  if (penWidth_ == 1) {
    // The thin outline covers the box's corner columns and rows inclusive.
    canvas.drawEllipse(QRectF(left, top, right - left, bottom - top));
  } else {
    // A wide outline is drawn inside the box, centred on pixel centres so
    // that a circle stays symmetric about its centre pixel.
    const double inset = 0.5 + (penWidth_ - 1) / 2.0;
    canvas.drawEllipse(QRectF(left + inset, top + inset, right - left - 2 * inset + 1,
                              bottom - top - 2 * inset + 1));
  }
}

std::uint32_t TMathImage::Pixel(int col, int row) const {
  if (image_.isNull() || image_.format() != QImage::Format_RGB32 || col < 0 || row < 0 ||
      col >= image_.width() || row >= image_.height())
    return 0xFFFFFFFFu;
  // FromQRgb leaves the high byte zero, so no real colour equals the 0xFFFFFFFF returned above.
  return FromQRgb(reinterpret_cast<const QRgb*>(image_.constScanLine(row))[col]);
}

void TMathImage::SetFont(const QFont& f, std::uint32_t colour) {
  font_ = f;
  fontColour_ = colour;
  canvasStale_ = true;
}

// Measured from font_ itself, so no bitmap is needed or created.
int TMathImage::TextWidth(const QString& s) { return QFontMetrics(font_).horizontalAdvance(s); }

int TMathImage::TextHeight(const QString&) { return QFontMetrics(font_).height(); }

void TMathImage::TextOut(int x, int y, const QString& s) {
  QPainter& canvas = DrawingCanvas();
  const QFontMetrics metrics(font_);
  const QRect cell(x, y, metrics.horizontalAdvance(s), metrics.height());
  // Text ignores the pen mode: the cell is filled, then the text is drawn over it.
  canvas.setCompositionMode(QPainter::CompositionMode_SourceOver);
  canvas.fillRect(cell, QColor::fromRgb(ToQRgb(brushColour_)));
  canvas.setPen(QColor::fromRgb(ToQRgb(fontColour_)));
  // drawText expects the baseline, hence the ascent added to the top edge.
  canvas.drawText(QPoint(x, y + metrics.ascent()), s);
  canvasStale_ = true;  // pen and mode were changed for the text
  Changed();
}

// Holds nest through a counter on the surface, which must outlive them.
TMathImage::HoldChanges::HoldChanges(TMathImage& surface) : surface_(surface) {
  ++surface_.holdDepth_;
}

TMathImage::HoldChanges::~HoldChanges() {
  if (--surface_.holdDepth_ == 0 && surface_.changedWhileHeld_) {
    // Cleared before the call, so that a hold opened inside the listener does not send a second
    // notification for the same change.
    surface_.changedWhileHeld_ = false;
    if (surface_.listener_) surface_.listener_();
  }
}

}  // namespace faldoran
