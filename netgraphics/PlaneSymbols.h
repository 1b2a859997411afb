#pragma once
// Measured planes drawn on the net: each plane's pole as a coloured circle
// over the shaded sweep, filled when the plane is re-activated and hollow
// otherwise. The colours are not greys (their channel sums are not
// multiples of 3), so the grey read-out of the margins never takes a
// symbol for a margin.
//
// Where a symbol goes is the scene's to say (NetScene.h: ScenePosition,
// through the frame, projection and hemisphere); this file draws symbols
// at given pixels, the one way every picture of the program draws them.

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdint>
#include <vector>

#include "MathImage.h"
#include "NetPoles.h"
#include "PlaneSetLooks.h"

namespace faldoran {

/// Re-activated planes: a red (220, 20, 20), channel sum 260.
inline constexpr std::uint32_t kPlaneReactivatedColour = 0x1414DC;
/// The other planes: a blue (0, 70, 220), channel sum 290.
inline constexpr std::uint32_t kPlaneStableColour = 0xDC4600;

/// Half-size in pixels of the symbols on a net surface of side `side`:
/// side / 100, at least 2.
int PlaneSymbolSize(int side);


/// A symbol placed on a surface: its centre pixel.
struct PlaneSymbolPlace {
  int col = 0;
  int row = 0;
  bool reactivated = false;
  std::size_t set = 0;  ///< the scene's set the plane belongs to
};

/// The outline of a symbol of `shape` centred on `centre` with half-size
/// `half` (the circle's radius; the other shapes of about the same area).
QPainterPath PlaneSymbolPath(PlaneSymbolShape shape, const QPointF& centre, double half);

/// Paints one symbol of a set's look: a halo `halo` wide around it in
/// kSymbolHaloColour, then filled with a thin outline `line` wide
/// (re-activated) or hollow with an outline twice as wide. The painter's
/// pen and brush are left changed.
void PaintPlaneSetSymbol(QPainter& painter, const QPainterPath& path, const PlaneSetLook& look, bool reactivated,
                         double line, double halo);

/// Draws the symbols of one set's look on a surface, of the surface's
/// symbol size times the look's (at least 3 pixels, so the shapes differ), the hollow ones first, without
/// antialiasing (every pixel one of the look's colours or the halo's).
void DrawSetSymbolsAt(TMathImage& surface, const std::vector<PlaneSymbolPlace>& places, const PlaneSetLook& look);

/// Draws symbols of the surface's size centred on the given pixels, the
/// hollow ones first. Each is
/// a stamp of one symbol drawn once (PlaneSymbolSprite), pixel for pixel
/// the symbol drawn there, at a fraction of the cost of drawing it.
void DrawPlaneSymbolsAt(TMathImage& surface, const std::vector<PlaneSymbolPlace>& places);

/// One symbol of half-size `size` drawn once into a small transparent
/// image, to be stamped wherever a symbol goes: its painted pixels are
/// written in its colour.
class PlaneSymbolSprite {
 public:
  PlaneSymbolSprite(int size, bool filled);
  /// Stamps the symbol centred on pixel (col, row); clipped at the edges.
  void Draw(TMathImage& surface, int col, int row) const;
  const QImage& Image() const { return image_; }

 private:
  int size_;
  int pad_;
  QImage image_;
  std::vector<QPoint> offsets_;  // painted pixels from the centre
  std::uint32_t colour_ = 0;
};

}  // namespace faldoran
