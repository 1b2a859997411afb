#include "SymetricAxes.h"

// Under AddressSanitizer every mark gets fresh storage and is freed at once,
// so that a mark used after it was freed is reported instead of reading a
// recycled block that the sanitizer believes to be in use.
#if defined(__SANITIZE_ADDRESS__)
#define FALDORAN_MARK_FREE_LIST 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FALDORAN_MARK_FREE_LIST 0
#endif
#endif
#ifndef FALDORAN_MARK_FREE_LIST
#define FALDORAN_MARK_FREE_LIST 1
#endif

namespace faldoran {

namespace {

// Storage of freed marks, linked through their first bytes. The program has
// one thread, so no lock is needed.
struct FreeBlock {
  FreeBlock* next;
};
FreeBlock* freeMarks = nullptr;

}  // namespace

bool TSymetricAxes::RecyclesStorage() { return FALDORAN_MARK_FREE_LIST != 0; }

void* TSymetricAxes::operator new(std::size_t size) {
  if (FALDORAN_MARK_FREE_LIST && size == sizeof(TSymetricAxes) && freeMarks) {
    FreeBlock* block = freeMarks;
    freeMarks = block->next;
    return block;
  }
  return ::operator new(size);
}

void TSymetricAxes::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (!FALDORAN_MARK_FREE_LIST || size != sizeof(TSymetricAxes)) {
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
