#pragma once
// The lines a view (NetView.h) shows at the pixels of a picture, as unit
// vectors in the net's frame (north, east, down), in double precision. A
// shaded picture needs them at every pixel; they depend only on the
// pixels' positions and the view, so a table made once serves every
// redraw of the same picture while only the stress changes (a dragged
// control). No Qt.
//
// The inside test is ViewLine's (near the primitive circle, the same turn
// and radius in extended precision); the vectors come from the closed forms of the inverse
// projection (equal-area: down = 1 - r^2, horizontal = r sqrt(2 - r^2);
// equal-angle: down = (1 - r^2) / (1 + r^2), horizontal = 2 r / (1 + r^2)),
// equal to ViewLine's azimuth and plunge turned into a vector to rounding.

#include <cstdint>
#include <memory>
#include <vector>

#include "NetView.h"

namespace faldoran {

class PixelLines {
 public:
  /// The lines at the pixels (col, row) of a picture whose pixel centres
  /// lie at net positions (xs[col], ys[row]).
  PixelLines(std::vector<double> xs, std::vector<double> ys, const NetView& view);

  int Width() const { return static_cast<int>(xs_.size()); }
  int Height() const { return static_cast<int>(ys_.size()); }
  const NetView& View() const { return view_; }
  /// Whether this table was made for these positions and this view.
  bool Matches(const std::vector<double>& xs, const std::vector<double>& ys, const NetView& view) const;

  /// Per row, the first pixel inside the primitive circle and one past the
  /// last (first == end for a row without one).
  struct RowSpan {
    int first = 0;
    int end = 0;
    std::size_t offset = 0;  ///< index of pixel (first, row) in the vectors
  };
  const std::vector<RowSpan>& Rows() const { return rows_; }
  /// For the pixels of the rows' spans, row by row: 1 inside the primitive
  /// circle, 0 outside (then the vectors are 0), and the unit vectors.
  const std::vector<std::uint8_t>& Inside() const { return inside_; }
  const std::vector<double>& North() const { return north_; }
  const std::vector<double>& East() const { return east_; }
  const std::vector<double>& Down() const { return down_; }

 private:
  std::vector<double> xs_, ys_;
  NetView view_;
  std::vector<RowSpan> rows_;
  std::vector<std::uint8_t> inside_;
  std::vector<double> north_, east_, down_;
};

/// The table for these positions and view: the one made before when it
/// matches (the last few are kept), else a new one. Safe from any thread.
std::shared_ptr<const PixelLines> CachedPixelLines(const std::vector<double>& xs, const std::vector<double>& ys,
                                                   const NetView& view);

}  // namespace faldoran
