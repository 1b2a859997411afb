#pragma once
// The warm sweep drawn on the net: DrawSweep's picture and marks, with the
// marks' positions on the net and their pixels on the surface computed once
// per geometry (and per surface mapping) instead of on every sweep.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "SweepDrawing.h"
#include "WarmSweep.h"

namespace faldoran {

/// The marks' places of a sweep geometry's orientations on the equal-area
/// net: each pole's projected position, and the four mirrored pixels of
/// each on the last surface mapping drawn on (remade when the mapping
/// changes). The geometry may be shared with other layouts and threads; a
/// layout itself belongs to one surface and one thread.
class SweepMarkLayout {
 public:
  explicit SweepMarkLayout(std::shared_ptr<const SweepGeometry> geometry);

  const SweepGeometry& Geometry() const { return *geometry_; }
  const std::shared_ptr<const SweepGeometry>& SharedGeometry() const { return geometry_; }
  /// The position of orientation i's mark, as TSymetricAxes places it.
  NetPosition Position(std::size_t i) const { return positions_[i]; }

  /// The pixels (col, row), (-col, row), (col, -row), (-col, -row) of
  /// orientation i's mark on `surface`'s mapping, as TSymetricAxes::Show
  /// finds them; PixelsFor makes them for the mapping first if needed.
  struct MarkPixels {
    std::int16_t col, mirroredCol, row, mirroredRow;
  };
  const std::vector<MarkPixels>& PixelsFor(const TMathImage& surface);

  /// Storage for the poles of each run, kept between runs.
  WarmSweepPoles poles;

 private:
  std::shared_ptr<const SweepGeometry> geometry_;
  std::vector<NetPosition> positions_;
  std::vector<MarkPixels> pixels_;
  std::array<double, 6> pixelsMapping_{};
};

/// DrawSweep through the warm sweep of `layout`'s geometry: the same
/// clearing, marks (TSymetricAxes of size 1, green, carrying DeltaD, placed
/// at the pole's position), shading and redrawing, so the surface's pixels,
/// the net's marks and the result are those DrawSweep gives at the
/// geometry's step. The state's VerticalAxis must be of the geometry's
/// regime (std::invalid_argument before anything is touched). `threads` as
/// RunWarmSweep. A floating-point fault throws as DrawSweep does, the marks
/// of the poles before it left in the net, not shaded and not shown.
SweepDrawingResult DrawWarmSweep(SweepMarkLayout& layout, AnalysisState& state, TProjectionNet& net,
                                 TMathImage& surface, unsigned threads = 1, const PoleSink& onPole = {});

}  // namespace faldoran
