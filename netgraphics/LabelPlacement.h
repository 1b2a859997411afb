#pragma once
// One placement pass for everything drawn over and around a net: labels,
// arrows' texts, the legend. Each item has a box and candidate places in
// order of preference (the first is where it has always been drawn); the
// pass puts each, in order, at the first candidate that lies inside the
// picture and overlaps no fixed mark (rim arrows, ticks) and no item
// placed before it. An item that avoids poles (the legend, a label over the
// net) takes, among its free candidates, the one that covers the fewest.
// When no candidate is free the item takes the one that overlaps least,
// and the placement says so. Pure geometry, no Qt: boxes in the picture's
// units (pixels or tenths of a millimetre), y down.

#include <cstddef>
#include <vector>

namespace faldoran {

struct PlacementBox {
  double left = 0, top = 0, width = 0, height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool Empty() const { return !(width > 0 && height > 0); }
  /// Whether the two boxes share an area (touching edges do not).
  bool Overlaps(const PlacementBox& o) const {
    return !Empty() && !o.Empty() && left < o.Right() && o.left < Right() && top < o.Bottom() && o.top < Bottom();
  }
  double OverlapArea(const PlacementBox& o) const;
  bool Inside(const PlacementBox& bounds) const {
    return left >= bounds.left && top >= bounds.top && Right() <= bounds.Right() && Bottom() <= bounds.Bottom();
  }
  bool Contains(double x, double y) const { return x >= left && x < Right() && y >= top && y < Bottom(); }
};

struct PlacementItem {
  std::vector<PlacementBox> candidates;  ///< in order of preference
  bool avoidPoles = false;               ///< of the free candidates, the one covering the fewest poles
};

struct PlacementPoint {
  double x = 0, y = 0;
};

struct PlacementProblem {
  PlacementBox bounds;                 ///< the picture
  std::vector<PlacementBox> fixed;     ///< marks nothing may cover
  std::vector<PlacementPoint> poles;   ///< measured poles' centres
  std::vector<PlacementItem> items;    ///< placed in this order
};

struct Placement {
  std::vector<std::size_t> chosen;  ///< per item, its candidate's index
  std::vector<PlacementBox> boxes;  ///< per item, where it goes
  bool clear = true;                ///< every item free of every other and inside the picture
};

Placement PlaceItems(const PlacementProblem& problem);

}  // namespace faldoran
