/*
 * Paints small glyphs around a pixel, and keeps plotted objects that can be taken off the surface
 * again. An object is undone in one of two ways: a single pixel saves the colour it covered and
 * writes it back, while a larger glyph is drawn a second time in not-XOR mode, which cancels the
 * first drawing. The second way only works if position, size, glyph and colour are the same both
 * times, so changes go Hide, modify, Show. Each object's Shown flag stops it from being drawn or
 * erased twice in a row, and the list has a flag of its own for the group.
 */
#include "Marks.h"

#include <cstdio>
#include <utility>

namespace faldoran {

namespace {

// Draws a closed path through the given pixel corners with the canvas's pen
// in `colour`, restoring the pen colour afterwards.
template <std::size_t N>
void PaintPath(const int (&corners)[N][2], std::uint32_t colour, TMathImage& canvas) {
  // Only the colour is set here; the pen mode stays the caller's, which lets TMark use the same
  // painters to draw and to erase.
  const std::uint32_t penColour = canvas.PenColor();
  canvas.SetPenColor(colour);
  canvas.MoveToPixel(corners[0][0], corners[0][1]);
  for (std::size_t k = 1; k < N; ++k) canvas.LineToPixel(corners[k][0], corners[k][1]);
  // The closing stroke supplies the last corner, which the stroke before left out. A corner
  // covered twice in not-XOR mode would cancel itself.
  canvas.LineToPixel(corners[0][0], corners[0][1]);
  canvas.SetPenColor(penColour);
}

// Draws separate line segments {x0, y0, x1, y1}, restoring the pen colour.
template <std::size_t N>
void PaintSegments(const int (&segments)[N][4], std::uint32_t colour, TMathImage& canvas) {
  const std::uint32_t penColour = canvas.PenColor();
  canvas.SetPenColor(colour);
  for (const auto& s : segments) {
    canvas.MoveToPixel(s[0], s[1]);
    canvas.LineToPixel(s[2], s[3]);
  }
  canvas.SetPenColor(penColour);
}

void DefaultMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

TPointList::MessageHook& Hook() {
  // One hook serves all lists. It is returned by reference so that SetMessageHook can assign to
  // it, and it is set up on first use.
  static TPointList::MessageHook hook = DefaultMessage;
  return hook;
}

}  // namespace

void PaintCross(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  // As a line omits its last pixel, the arms end one short on the right and at the bottom: x = 10,
  // s = 3 covers columns 7 to 12.
  const int segments[2][4] = {{x - s, y, x + s, y}, {x, y - s, x, y + s}};
  PaintSegments(segments, colour, canvas);
}

void PaintDiagonalCross(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const int segments[2][4] = {{x - s, y - s, x + s, y + s}, {x + s, y - s, x - s, y + s}};
  PaintSegments(segments, colour, canvas);
}

void PaintSquare(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const int corners[4][2] = {{x - s, y - s}, {x + s, y - s}, {x + s, y + s}, {x - s, y + s}};
  PaintPath(corners, colour, canvas);
}

void PaintDiamond(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const int corners[4][2] = {{x - s, y}, {x, y + s}, {x + s, y}, {x, y - s}};
  PaintPath(corners, colour, canvas);
}

void PaintTriangleUp(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const int corners[3][2] = {{x, y - s}, {x + s, y + s}, {x - s, y + s}};
  PaintPath(corners, colour, canvas);
}

void PaintTriangleDown(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const int corners[3][2] = {{x, y + s}, {x + s, y - s}, {x - s, y - s}};
  PaintPath(corners, colour, canvas);
}

void PaintCircle(int x, int y, std::uint32_t colour, int s, TMathImage& canvas) {
  const std::uint32_t penColour = canvas.PenColor();
  canvas.SetPenColor(colour);
  canvas.EllipsePixels(x - s, y - s, x + s, y + s);
  canvas.SetPenColor(penColour);
}

// The unnamed size parameter keeps the signature equal to the other painters', so that this one
// fits the table in PaintGlyph.
void PaintPixel(int x, int y, std::uint32_t colour, int, TMathImage& canvas) {
  canvas.SetPixel(x, y, colour);
}

void PaintGlyph(std::uint8_t glyph, int x, int y, std::uint32_t colour, int size,
                TMathImage& canvas) {
  using Painter = void (*)(int, int, std::uint32_t, int, TMathImage&);
  // Indexed by glyph value, so the order must follow GlyphKind: 4 picks PaintTriangleUp. A new
  // kind needs its entry at the same index.
  static constexpr Painter painters[] = {PaintCross,      PaintDiagonalCross, PaintSquare,
                                         PaintDiamond,    PaintTriangleUp,    PaintTriangleDown,
                                         PaintCircle,     PaintPixel};
  if (glyph < std::size(painters)) painters[glyph](x, y, colour, size, canvas);
}

// --- TPoint ---

void TPoint::Discard(TMathImage& surface) {
  Hide(surface);
  delete this;
}

void TPoint::Show(TMathImage& surface) {
  if (Shown) return;
  Shown = true;
  surface.SetPenMode(PenMode::NotXor);
  surface.SetPenColor(Colour);
  PlotOwnPixel(surface, surface.WorldToPixelX(X), surface.WorldToPixelY(Y), surface.PenColor());
  surface.ResetPen();
}

void TPoint::Hide(TMathImage& surface) {
  if (!Shown) return;
  Shown = false;
  RestoreOwnPixel(surface);
  surface.ResetPen();
}

void TPoint::MoveTo(TMathImage& surface, double x, double y) {
  if (Shown) {
    // Hide must come before the new coordinates: a mark erases itself by redrawing at X, Y, and at
    // the new place that would leave the old glyph standing.
    Hide(surface);
    X = x;
    Y = y;
    Show(surface);
  } else {
    X = x;
    Y = y;
  }
}

bool TPoint::HitTest(int col, int row, TMathImage& surface) {
  return col == surface.WorldToPixelX(X) && row == surface.WorldToPixelY(Y);
}

void TPoint::Recolor(std::uint32_t colour, TMathImage& surface) {
  // Erasing comes first because a mark's second drawing must use the colour of the first to cancel
  // it.
  Hide(surface);
  Colour = colour;
  Show(surface);
}

void TPoint::PlotOwnPixel(TMathImage& surface, int col, int row, std::uint32_t colour) {
  // The pixel is stored rather than worked out again in Hide, so the right one is restored even if
  // X, Y or the world-to-pixel mapping has changed since.
  ownCol_ = col;
  ownRow_ = row;
  beneath_ = surface.Pixel(col, row);
  surface.SetPixel(col, row, colour);
}

void TPoint::RestoreOwnPixel(TMathImage& surface) {
  // Colours are 0x00BBGGRR, so the all-ones value cannot be a real one. Resetting it afterwards
  // makes a second call do nothing.
  if (beneath_ != 0xFFFFFFFFu) surface.SetPixel(ownCol_, ownRow_, beneath_);
  beneath_ = 0xFFFFFFFFu;
}

// --- TMark ---

void TMark::DrawGlyph(TMathImage& surface) {
  surface.SetPenMode(PenMode::NotXor);
  surface.SetPenColor(Colour);
  const int cx = surface.WorldToPixelX(X);
  const int cy = surface.WorldToPixelY(Y);
  // Pixel is left out because Show and Hide handle it by saving and restoring; values above it
  // draw nothing.
  if (Glyph < Pixel) PaintGlyph(Glyph, cx, cy, surface.PenColor(), Size, surface);
  surface.ResetPen();
  surface.ResetBrush();
}

void TMark::Show(TMathImage& surface) {
  if (Shown) return;
  Shown = true;
  // PaintPixel's kind of direct write ignores the pen mode, so drawing it again would not undo it.
  // Glyph must therefore not change while the mark is shown, or Hide would take the wrong branch.
  if (Glyph == Pixel) {
    PlotOwnPixel(surface, surface.WorldToPixelX(X), surface.WorldToPixelY(Y), Colour);
    surface.ResetPen();
    surface.ResetBrush();
  } else {
    DrawGlyph(surface);
  }
}

void TMark::Hide(TMathImage& surface) {
  if (!Shown) return;
  Shown = false;
  if (Glyph == Pixel) {
    RestoreOwnPixel(surface);
    surface.ResetPen();
    surface.ResetBrush();
  } else {
    DrawGlyph(surface);  // the second not-XOR drawing restores the pixels
  }
}

bool TMark::HitTest(int col, int row, TMathImage& surface) {
  // The wider type keeps cx - Size and cx + Size from overflowing for a large Size. With cx = 100
  // and Size = 5, columns 95 to 105 hit.
  const long long cx = surface.WorldToPixelX(X);
  const long long cy = surface.WorldToPixelY(Y);
  return cx - Size <= col && col <= cx + Size && cy - Size <= row && row <= cy + Size;
}

// --- TPointList ---

void TPointList::SetMessageHook(MessageHook hook) {
  Hook() = hook ? std::move(hook) : MessageHook(DefaultMessage);
}

void TPointList::Add(std::unique_ptr<TPoint> object) {
  // Dropping null here lets ShowAll and HideAll dereference the entries without checking.
  if (object) objects_.push_back(std::move(object));
}

TPoint* TPointList::GetPoint(int n) const {
  if (n < 1 || n > Count()) {
    Hook()("Index out of range (" + std::to_string(n) + ")TPointList.GetPoint");
    return nullptr;
  }
  // Numbering starts at 1, so n = 1 is objects_[0]. The list keeps ownership, and the pointer is
  // dead after FreeAll.
  return objects_[static_cast<std::size_t>(n - 1)].get();
}

void TPointList::ShowAll(TMathImage& surface) {
  // While the list counts as shown this loop is skipped, so an object added in the meantime has to
  // be shown by itself.
  if (!Shown)
    for (const auto& object : objects_) object->Show(surface);
  Shown = true;
}

void TPointList::HideAll(TMathImage& surface) {
  if (Shown)
    for (const auto& object : objects_) object->Hide(surface);
  Shown = false;
}

void TPointList::FreeAll(TMathImage& surface) {
  // Hiding has to come first, since erasing needs the living objects.
  HideAll(surface);
  // Resetting one by one fixes the order of destruction to the order added, which clear() alone
  // does not promise.
  for (auto& object : objects_) object.reset();
  objects_.clear();
}

}  // namespace faldoran
