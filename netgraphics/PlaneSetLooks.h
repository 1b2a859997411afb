#pragma once
// How each set of measured planes looks on the net and in its legend: the
// symbol's shape, its colours and size, from the set's own choices or, by
// default, a palette taken in the sets' order. Geometry of colours only,
// no Qt: the window, the picture and figures all draw from these values.
//
// Re-activated planes are marked in every colour by a filled symbol with a
// thin dark outline; the others are hollow with a thick outline. The
// palette keeps clear of the ends of both colour maps (viridis' dark
// violet and yellow, the red-blue map's red and blue), and every colour's
// channel sum is not a multiple of 3, so the net window's grey read-out
// never takes a symbol's pixel for a margin's grey.
//
// A scene of one unnamed set without a shape, colour or size of its own
// keeps the program's classic look: red filled and blue hollow circles,
// no legend.

#include <cstddef>
#include <cstdint>
#include <string>

#include "NetScene.h"

namespace faldoran {

/// The thin halo around every symbol: near-white (254, 255, 255).
inline constexpr std::uint32_t kSymbolHaloColour = 0xFEFFFF;
/// The outline of filled symbols and the ring of light colours: (30, 30, 31).
inline constexpr std::uint32_t kSymbolOutlineColour = 0x1E1E1F;

/// The classic look's colours (0xRRGGBB): re-activated red, others blue.
inline constexpr std::uint32_t kClassicReactivatedRgb = 0xDC1414;
inline constexpr std::uint32_t kClassicStableRgb = 0x0046DC;

/// The default palette's size and its colours (0xRRGGBB): Okabe and Ito's
/// colour-blind-safe colours, then Paul Tol's muted ones; PaletteColour(i)
/// cycles, and the sets past it take the next symbol shape (circle,
/// square, triangle, diamond).
inline constexpr std::size_t kPlaneSetPaletteSize = 12;
std::uint32_t PaletteColour(std::size_t index);

/// Whether a colour is drawn as a grey by the read-out (its channel sum a
/// multiple of 3), and the nearest colour that is not (blue one step
/// toward the middle).
bool IsReadoutGrey(std::uint32_t rgb);
std::uint32_t NotReadoutGrey(std::uint32_t rgb);

struct PlaneSetLook {
  PlaneSymbolShape symbol = PlaneSymbolShape::Circle;
  std::uint32_t reactivatedColour = kClassicReactivatedRgb;  ///< fill of re-activated planes' symbols
  std::uint32_t stableColour = kClassicStableRgb;  ///< ring of the others; the set's great circles
  std::uint32_t outline = kClassicReactivatedRgb;  ///< thin outline of the filled symbols
  double size = 1;                                 ///< relative to the default size
  bool classic = false;                            ///< the program's classic red and blue circles
};

/// The colour (0xRRGGBB) of a set's great circles: its ring colour, or for
/// a light one (white on a white net would not show) its outline.
std::uint32_t SetLineColour(const PlaneSetLook& look);

/// Whether the scene's planes keep the classic look (one unnamed set with
/// no shape, colour or size of its own).
bool ClassicPlaneLook(const NetScene& scene);

/// The look of set `index` of the scene.
PlaneSetLook ScenePlaneSetLook(const NetScene& scene, std::size_t index);

/// The colour (0xRRGGBB) of a set's pole-density contours and bands: the
/// look's line colour; the classic look's near-black outline.
std::uint32_t DensityColour(const PlaneSetLook& look);

/// The opacity of density band `band` (1 .. bands): from 0.12 for the
/// lowest band to 0.48 for the highest (0.3 for a single band), so the
/// shading under the bands stays readable.
double DensityBandOpacity(int band, int bands);

/// Whether the scene has a legend: more than one set, or a set with a name.
bool SceneHasLegend(const NetScene& scene);

/// A set's counts for the legend.
struct PlaneSetTally {
  std::size_t count = 0;
  std::size_t reactivated = 0;
};
PlaneSetTally TallyOf(const ScenePlaneSet& set);

}  // namespace faldoran
