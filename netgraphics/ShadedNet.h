#pragma once
// The net shaded by a chosen quantity (ShadeQuantity.h) in a chosen view
// (NetView.h). The default, the margin on the equal-area lower-hemisphere
// net, is the sweep's own drawing (DrawSweep) unchanged. Every other
// choice is shaded per pixel: each pixel inside the primitive circle is
// taken back through the inverse projection to its orientation and the
// quantity is computed there, in double precision (FastShade.h), from a
// table of the pixels' lines kept between redraws (PixelLines.h). That
// gives the value at every pixel, with no gaps between sampled marks and no
// moiré, and the value the read-out computes under the cursor (in extended
// precision) to rounding. Grid lines and the primitive circle stay drawn
// over the shading.

#include <QImage>
#include <functional>
#include <optional>
#include <vector>

#include "NetView.h"
#include "PixelLines.h"
#include "PlaneSymbols.h"
#include "ProjectionNet.h"
#include "ShadeQuantity.h"
#include "SweepDrawing.h"

namespace faldoran {

/// What a net shows: the quantity and the view.
struct NetShadeChoice {
  ShadeQuantity quantity = ShadeQuantity::Margin;
  NetView view;
  bool plain = false;  ///< "Sombrear por -> Nada": a plain stereonet (NetScene::plain)

  /// Whether the net is the sweep's own drawing: margin, equal-area, lower
  /// (a turn for the geographic view allowed).
  bool IsSweepDrawing() const {
    return !plain && quantity == ShadeQuantity::Margin && view.projection == EqualArea && view.hemisphere == Hemisphere::Lower;
  }
};

/// Converts a 0xRRGGBB colour to the surface's 0x00BBGGRR.
inline std::uint32_t SurfaceColourOf(std::uint32_t rgb) {
  return ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}


/// Draws the net of the view's projection on `surface` (after ClearNet and
/// clearing the surface: marks stay in the net, hidden) and paints every
/// white pixel inside the primitive circle with the colour of the quantity
/// for `state`'s parameters, the margin's greys relative to counts.dmax.
/// The net's Projection becomes the view's. Throws EStressInput for
/// parameters without a stress state.
void DrawShadedNet(TProjectionNet& net, TMathImage& surface, const AnalysisParameters& state, const SweepCounts& counts,
                   const NetShadeChoice& choice);

/// DrawShadedNet with a shading made by the caller (a measured stress),
/// in `view`.
void DrawShadedNetWith(TProjectionNet& net, TMathImage& surface, const NetShading& shading, const NetView& view);

/// The shading alone as a side x side ARGB32 image of the square around the
/// primitive circle (pixel centres at x = -1 + (col + 0.5) 2 / side, y
/// likewise from the top), transparent outside the circle.
QImage ShadingImage(const NetShading& shading, const NetView& view, int side);

/// The net positions of the pixel centres of ShadingImage's columns (and,
/// negated in reverse order, of its rows): -1 + (col + 0.5) 2 / side.
std::vector<double> ShadingImagePositions(int side);

/// Hands `paint` the colour (0xRRGGBB) of every pixel of `lines` inside the
/// primitive circle, row by row: the shading's colour of its value in
/// double precision (NetShading::FastValueAt). DrawShadedNet and
/// ShadingImage paint through it.
void ForEachShadedPixel(const NetShading& shading, const PixelLines& lines,
                        const std::function<void(int col, int row, std::uint32_t rgb)>& paint);

/// The value of the shaded quantity at the net position (x, y); none
/// outside the primitive circle.
std::optional<double> ShadedValueAt(const NetShading& shading, const NetView& view, double x, double y);

/// The contour lines of the quantity over the view (world coordinates of
/// the net, radius 1), sampled on an n x n grid over the primitive
/// circle's square; values that are not finite end the lines.
struct ContourLine;
std::vector<ContourLine> ShadingContours(const NetShading& shading, const NetView& view, int n,
                                         const std::vector<double>& levels);

/// The levels a figure contours by default: 0.2, 0.4, ... up to the scale's
/// top for the tendencies; 0 for dPf; none for the margin.
std::vector<double> DefaultContourLevels(const NetShading& shading);


}  // namespace faldoran
