#include "SymetricAxes.h"

namespace faldoran {

namespace {

// Storage of freed marks, linked through their first bytes. The program has
// one thread, so no lock is needed.
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeMarks = nullptr;

}  // namespace

void* TSymetricAxes::operator new(std::size_t size) {
  if (size == sizeof(TSymetricAxes) && freeMarks) {
    FreeBlock* block = freeMarks;
    freeMarks = block->next;
    return block;
  }
  return ::operator new(size);
}

void TSymetricAxes::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size != sizeof(TSymetricAxes)) {
    ::operator delete(p);
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = freeMarks;
  freeMarks = block;
}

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
