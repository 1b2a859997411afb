#include "SymetricAxes.h"

namespace faldoran {

void TSymetricAxes::Show(TMathImage& surface) {
  if (Shown) return;
  Shown = true;
  const int col = surface.WorldToPixelX(X);
  const int mirroredCol = surface.WorldToPixelX(-X);
  const int row = surface.WorldToPixelY(Y);
  const int mirroredRow = surface.WorldToPixelY(-Y);
  const int positions[4][2] = {
      {col, row}, {mirroredCol, row}, {col, mirroredRow}, {mirroredCol, mirroredRow}};
  surface.SetPenColor(Colour);
  if (Glyph == Pixel) {
    // The sweep's tens of thousands of poles: straight pixel writes.
    for (const auto& p : positions) surface.SetPixel(p[0], p[1], Colour);
  } else {
    for (const auto& p : positions) PaintGlyph(Glyph, p[0], p[1], Colour, Size, surface);
  }
  surface.ResetPen();
  surface.ResetBrush();
}

void TSymetricAxes::Hide(TMathImage&) { Shown = false; }

}  // namespace faldoran
