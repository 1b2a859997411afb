#pragma once
// A plotting surface without a window: a bitmap (an RGB32 QImage) with a 2-D
// world rectangle mapped onto its pixels, and the pen, brush and font of its
// drawing canvas. Colours cross this interface as std::uint32_t with red in
// the lowest byte (0x00BBGGRR); ToQRgb and FromQRgb are the only place where
// they meet Qt's 0xAARRGGBB.

#include <QFont>
#include <QImage>
#include <array>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace faldoran {

/// Failures of the world mapping: "Invalid D2-world bounds",
/// "Can't convert to world-x", "Can't convert to world-y".
class EMathImageError : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Drawing on a picture that is not a bitmap: "Image needs Bitmap for Drawing".
class EInvalidOperation : public std::runtime_error {
  using runtime_error::runtime_error;
};

/// Pen modes: Copy replaces the pixel with the pen colour; NotXor makes it
/// the complement of (pen XOR pixel), so drawing a figure twice restores it.
enum class PenMode { Copy, NotXor };

class TMathImage {
 public:
  /// Pixel coordinates are clamped to +-kPixelLimit.
  static constexpr int kPixelLimit = 16000;

  /// A surface of the given control size (pixels, each >= 1; otherwise
  /// std::invalid_argument). No bitmap exists until the first drawing use or
  /// RecomputeMapping. The world rectangle starts as (-1, -1)-(1, 1).
  TMathImage(int width, int height);
  ~TMathImage();
  TMathImage(const TMathImage&) = delete;
  TMathImage& operator=(const TMathImage&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Control size (>= 1, else std::invalid_argument). A bitmap that exists is
  /// resized: the overlapping part keeps its pixels, new parts are white,
  /// nothing is redrawn. The mapping is recomputed for the new size.
  void SetWidth(int w);
  void SetHeight(int h);

  /// The bitmap; a null QImage before any is made.
  const QImage& Picture() const { return image_; }
  /// Replaces the held picture (kept at its own size). A null picture means
  /// "no bitmap yet"; a picture that is not RGB32 makes every drawing
  /// operation fail with EInvalidOperation "Image needs Bitmap for Drawing".
  void SetPicture(const QImage& picture);

  /// The canvas of the bitmap, with the current pen, brush and font applied.
  /// Creates the bitmap (white, at the control size) on first use. Code that
  /// changes the painter's pen or brush directly must restore them.
  /// Counts as a change of the bitmap for the change listener.
  QPainter& DrawingCanvas();

  // Pen and brush of the canvas. The control's own pen is black, width 1,
  // copy mode; its own brush is solid white.
  void ResetPen() {
    penColour_ = 0;
    penWidth_ = 1;
    penMode_ = PenMode::Copy;
    canvasStale_ = true;
  }
  void ResetBrush() {
    brushColour_ = 0xFFFFFF;
    canvasStale_ = true;
  }
  void SetPenColor(std::uint32_t c) {
    penColour_ = c;
    canvasStale_ = true;
  }
  std::uint32_t PenColor() const { return penColour_; }
  /// Pen width in pixels (values below 1 draw as 1).
  void SetPenWidth(int w);
  int PenWidth() const { return penWidth_; }
  void SetPenMode(PenMode m);
  PenMode GetPenMode() const { return penMode_; }
  void SetBrushColor(std::uint32_t c);
  std::uint32_t BrushColor() const { return brushColour_; }

  /// Stores the world rectangle: x from x1 (left) to x2 (right), y from y1
  /// (bottom) to y2 (top). Bounds must be finite with x1 != x2 and y1 != y2;
  /// otherwise EMathImageError "Invalid D2-world bounds", keeping the previous
  /// rectangle and mapping. Takes effect with RecomputeMapping.
  void SetWorld2D(double x1, double y1, double x2, double y2);
  /// Maps the stored rectangle onto the current size; creates the bitmap if
  /// there is none.
  void RecomputeMapping();

  /// Column of world x: (x - x1) (W - 1) / (x2 - x1), clamped to +-16000 and
  /// rounded halves to even. NaN gives -16000 (off the surface).
  int WorldToPixelX(double x) const;
  /// Row of world y: (y2 - y) (H - 1) / (y2 - y1), clamped and rounded alike.
  int WorldToPixelY(double y) const;
  /// What WorldToPixelX and WorldToPixelY depend on: the world rectangle
  /// and size of the last RecomputeMapping. Equal keys map alike.
  std::array<double, 6> MappingKey() const {
    return {map_.x1, map_.y1, map_.x2, map_.y2, static_cast<double>(map_.w), static_cast<double>(map_.h)};
  }
  /// x1 + col (x2 - x1) / (W - 1); EMathImageError "Can't convert to world-x"
  /// when W = 1.
  double PixelToWorldX(int col) const;
  /// y2 - row (y2 - y1) / (H - 1); EMathImageError "Can't convert to world-y"
  /// when H = 1.
  double PixelToWorldY(int row) const;

  /// Fills the control area with the brush colour (the pen mode plays no part).
  void ClearSurface();
  /// Sets the pixel of (x, y) to the pen colour, whatever the pen mode.
  void PlotPixel(double x, double y);
  /// Moves the pen position to the pixel of (x, y).
  void MoveToWorld(double x, double y);
  /// Line with the pen, in its mode, from the pen position to the pixel of
  /// (x, y), which becomes the pen position; the end pixel is not drawn.
  void LineToWorld(double x, double y);
  /// Line in pixel coordinates, the end pixel not drawn (the glyph painters).
  void LineToPixel(int col, int row);
  void MoveToPixel(int col, int row) { penPos_ = QPoint(col, row); }
  /// Ellipse inscribed in the pixel box from (px(x1), py(y2)) to
  /// (px(x2), py(y1)), corners inclusive: outline with the pen (a wide pen
  /// stays inside the box), inside filled with the brush.
  void EllipseWorld(double x1, double y1, double x2, double y2);
  /// Ellipse inscribed in a pixel box, as EllipseWorld.
  void EllipsePixels(int left, int top, int right, int bottom);

  /// Writes one pixel (the pen mode plays no part); outside the bitmap it
  /// writes nothing. Creates the bitmap if needed.
  void SetPixel(int col, int row, std::uint32_t c) {
    if (!bits_) EnsureBitmap();
    if (static_cast<unsigned>(col) < static_cast<unsigned>(bitsWidth_) &&
        static_cast<unsigned>(row) < static_cast<unsigned>(bitsHeight_))
      reinterpret_cast<QRgb*>(bits_ + static_cast<std::ptrdiff_t>(row) * bytesPerLine_)[col] =
          ToQRgb(c);
    Changed();
  }
  /// Reads one pixel; 0xFFFFFFFF outside the bitmap or when there is none.
  std::uint32_t Pixel(int col, int row) const;

  /// The canvas font and the colour of its text; kept afterwards.
  void SetFont(const QFont& f, std::uint32_t colour);
  /// Width and height in pixels of a text in the canvas font (the height is
  /// the font's line height, whatever the text).
  int TextWidth(const QString& s);
  int TextHeight(const QString& s);
  /// Text with its top-left corner at (x, y); the text's cell is first filled
  /// with the brush colour.
  void TextOut(int x, int y, const QString& s);

  /// Called after operations that change the bitmap (none by default); the
  /// listener must not throw.
  void SetChangeListener(std::function<void()> f) { listener_ = std::move(f); }

  /// While an object of this class lives, change notifications are held back;
  /// the last one to end sends a single notification if anything changed.
  class HoldChanges {
   public:
    explicit HoldChanges(TMathImage& surface);
    ~HoldChanges();
    HoldChanges(const HoldChanges&) = delete;
    HoldChanges& operator=(const HoldChanges&) = delete;

   private:
    TMathImage& surface_;
  };

  /// 0x00BBGGRR -> opaque QRgb (the high byte is ignored).
  static QRgb ToQRgb(std::uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  }
  /// QRgb -> 0x00BBGGRR (alpha dropped).
  static std::uint32_t FromQRgb(QRgb q) {
    return ((q & 0xFFu) << 16) | (q & 0xFF00u) | ((q >> 16) & 0xFFu);
  }

 private:
  struct Mapping {
    double x1, y1, x2, y2;
    int w, h;
  };

  void EnsureBitmap();
  void BeginPainting();
  void Resize(int w, int h);
  void DrawPenPixel(int col, int row);
  void ApplyCanvasState();
  void Changed() {
    if (holdDepth_ > 0) {
      changedWhileHeld_ = true;
    } else if (listener_) {
      listener_();
    }
  }
  static void CheckSize(int v);

  int width_;
  int height_;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  uchar* bits_ = nullptr;  // pixels of image_ while it is a usable bitmap
  qsizetype bytesPerLine_ = 0;
  int bitsWidth_ = 0;  // size of image_ while bits_ is set
  int bitsHeight_ = 0;

  std::uint32_t penColour_ = 0;
  int penWidth_ = 1;
  PenMode penMode_ = PenMode::Copy;
  std::uint32_t brushColour_ = 0xFFFFFF;
  QFont font_;
  std::uint32_t fontColour_ = 0;
  bool canvasStale_ = true;
  QPoint penPos_{0, 0};

  Mapping world_{-1, -1, 1, 1, 0, 0};  // stored rectangle (w, h unused)
  Mapping map_{-1, -1, 1, 1, 0, 0};    // rectangle and size in force

  std::function<void()> listener_;
  int holdDepth_ = 0;
  bool changedWhileHeld_ = false;
};

}  // namespace faldoran
