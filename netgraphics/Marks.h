#pragma once
// Objects plotted on a drawing surface apart from the net itself: a point
// (one pixel), a mark (a glyph of a given half-size), the glyph painters, and
// a list that shows, hides and frees its objects together.
//
// Positions are world coordinates of the net (x east, y north); pixel
// coordinates grow to the right and downward. Colours are 0x00BBGGRR.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MathImage.h"

namespace faldoran {

/// Glyph of a mark (stored as a byte); a value above Pixel draws nothing.
enum GlyphKind : std::uint8_t {
  Cross = 0,          ///< horizontal and vertical line through the centre
  DiagonalCross = 1,  ///< the two diagonals of the box
  Square = 2,         ///< outline of the box
  Diamond = 3,        ///< outline through the midpoints of the box's sides
  TriangleUp = 4,     ///< apex at the top of the screen
  TriangleDown = 5,   ///< apex at the bottom
  Circle = 6,         ///< ellipse inscribed in the box, filled with the brush
  Pixel = 7,          ///< the single centre pixel
};

// Glyph painters. Each draws a figure of half-size `size` (pixels) centred on
// pixel (x, y) with the canvas's pen (its width and mode) in `colour`, and
// leaves the canvas's pen colour and brush as it found them. The box is
// (x - size, y - size) to (x + size, y + size). Lines leave out their last
// pixel, so a closed path covers each corner once.
void PaintCross(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
void PaintDiagonalCross(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
void PaintSquare(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
void PaintDiamond(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
void PaintTriangleUp(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
void PaintTriangleDown(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
/// Outline with the pen, inside filled with the canvas's current brush.
void PaintCircle(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
/// Sets the pixel (x, y) to `colour` whatever the pen mode; `size` plays no part.
void PaintPixel(int x, int y, std::uint32_t colour, int size, TMathImage& canvas);
/// The painter of a glyph value; nothing for a value above Pixel.
void PaintGlyph(std::uint8_t glyph, int x, int y, std::uint32_t colour, int size,
                TMathImage& canvas);

/// A single pixel at a net position. Created not shown.
class TPoint {
 public:
  TPoint(std::uint32_t colour, double x, double y) : X(x), Y(y), Colour(colour) {}
  virtual ~TPoint() = default;
  TPoint(const TPoint&) = delete;
  TPoint& operator=(const TPoint&) = delete;

  double X;             ///< net x (world units, east positive)
  double Y;             ///< net y (world units, north positive)
  bool Shown = false;   ///< true while drawn on a surface
  std::uint32_t Colour; ///< 0x00BBGGRR

  /// Takes the object off the surface (through Hide) and destroys it. Only
  /// for an object created with new that nobody else owns; it no longer
  /// exists after the call.
  virtual void Discard(TMathImage& surface);
  /// Draws the object unless it is shown: its pixel in Colour.
  virtual void Show(TMathImage& surface);
  /// Takes the object off the surface if it is shown: its pixel gets back
  /// the colour it had before Show.
  virtual void Hide(TMathImage& surface);
  /// Moves to the net position (x, y); a shown object is erased and redrawn.
  virtual void MoveTo(TMathImage& surface, double x, double y);
  /// Whether pixel (col, row) is the object's pixel.
  virtual bool HitTest(int col, int row, TMathImage& surface);

  /// Hide, set Colour, Show: on an object that is not shown it draws it.
  void Recolor(std::uint32_t colour, TMathImage& surface);

 protected:
  /// Sets pixel (col, row) to `colour`, remembering what it covered.
  void PlotOwnPixel(TMathImage& surface, int col, int row, std::uint32_t colour);
  /// Gives the pixel written by PlotOwnPixel its former colour back.
  void RestoreOwnPixel(TMathImage& surface);

 private:
  int ownCol_ = 0;
  int ownRow_ = 0;
  std::uint32_t beneath_ = 0xFFFFFFFFu;  // 0xFFFFFFFF: nothing to restore
};

/// A glyph of half-size Size pixels, drawn in not-XOR mode so that Hide
/// restores whatever lay beneath.
class TMark : public TPoint {
 public:
  TMark(int size, double x, double y, std::uint8_t glyph, std::uint32_t colour)
      : TPoint(colour, x, y), Size(size), Glyph(glyph) {}

  std::int32_t Size;   ///< half-size of the glyph, pixels
  std::uint8_t Glyph;  ///< a GlyphKind

  void Show(TMathImage& surface) override;
  void Hide(TMathImage& surface) override;
  /// Whether (col, row) lies in the glyph's box, edges included.
  bool HitTest(int col, int row, TMathImage& surface) override;

 private:
  void DrawGlyph(TMathImage& surface);
};

/// Objects of the TPoint tree, in the order added, counted from 1. The list
/// holds them; FreeAll destroys them.
class TPointList {
 public:
  /// Receives the list's messages (GetPoint out of range).
  using MessageHook = std::function<void(const std::string&)>;

  /// Installs the message hook for every list; an empty hook restores the
  /// default, which writes the message as one line on stderr.
  static void SetMessageHook(MessageHook hook);

  bool Shown = false;  ///< set by ShowAll, cleared by HideAll

  int Count() const { return static_cast<int>(objects_.size()); }
  /// Appends an object (null is ignored).
  void Add(std::unique_ptr<TPoint> object);
  /// The n-th object, 1 <= n <= Count(). Otherwise sends
  /// "Index out of range (<n>)TPointList.GetPoint" to the message hook and
  /// returns nullptr; the list is unchanged.
  TPoint* GetPoint(int n) const;
  /// Unless Shown: Show on every object in order. Then Shown = true.
  void ShowAll(TMathImage& surface);
  /// If Shown: Hide on every object in order. Then Shown = false.
  void HideAll(TMathImage& surface);
  /// HideAll, then destroys the objects in order and empties the list.
  void FreeAll(TMathImage& surface);

 private:
  std::vector<std::unique_ptr<TPoint>> objects_;
};

}  // namespace faldoran
