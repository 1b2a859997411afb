#include "LabelPlacement.h"

#include <algorithm>
#include <limits>

namespace faldoran {

double PlacementBox::OverlapArea(const PlacementBox& o) const {
  const double w = std::min(Right(), o.Right()) - std::max(left, o.left);
  const double h = std::min(Bottom(), o.Bottom()) - std::max(top, o.top);
  return w > 0 && h > 0 ? w * h : 0;
}

Placement PlaceItems(const PlacementProblem& problem) {
  Placement out;
  std::vector<PlacementBox> taken = problem.fixed;
  for (const PlacementItem& item : problem.items) {
    std::size_t best = 0;
    bool found = false;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    double leastOverlap = std::numeric_limits<double>::infinity();
    std::size_t leastIndex = 0;
    for (std::size_t c = 0; c < item.candidates.size(); ++c) {
      const PlacementBox& box = item.candidates[c];
      double overlap = 0;
      for (const PlacementBox& t : taken) overlap += box.OverlapArea(t);
      const bool inside = box.Inside(problem.bounds);
      if (!inside) overlap += box.width * box.height - box.OverlapArea(problem.bounds);
      if (overlap < leastOverlap) {
        leastOverlap = overlap;
        leastIndex = c;
      }
      if (overlap > 0 || !inside) continue;
      if (!item.avoidPoles) {
        best = c;
        found = true;
        break;
      }
      std::size_t covered = 0;
      for (const PlacementPoint& p : problem.poles) covered += box.Contains(p.x, p.y);
      if (covered < fewest) {
        fewest = covered;
        best = c;
        found = true;
        if (covered == 0) break;
      }
    }
    if (!found) {
      best = leastIndex;
      out.clear = out.clear && item.candidates.empty();
    }
    out.chosen.push_back(best);
    out.boxes.push_back(item.candidates.empty() ? PlacementBox{} : item.candidates[best]);
    if (!item.candidates.empty()) taken.push_back(item.candidates[best]);
  }
  return out;
}

}  // namespace faldoran
