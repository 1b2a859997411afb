#pragma once
// The measured planes loaded in the program: the file's planes, their
// values under the stress at which intact rock fails for the analysis
// parameters, and their symbols on the net. Stresses in MPa, compression
// positive, effective normal stress (sigma_n - Pp); angles in degrees.

#include <QString>
#include <optional>
#include <vector>

#include "AnalysisState.h"
#include "MathImage.h"
#include "NetView.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "PlaneSymbols.h"

namespace faldoran {

/// Where a plane's symbol lies on the net surface, and what the status bar
/// says of it when the cursor is over it.
struct TPlaneMarker {
  int col = 0;
  int row = 0;
  int radius = 0;  ///< pixels: the symbol's half-size
  bool reactivated = false;  ///< filled symbol, drawn over the hollow ones
  QString text;    ///< "dd/buz.", ΔPf (MPa) and slip tendency
};

class TMeasuredPlanes {
 public:
  bool Loaded() const { return !set_.planes.empty(); }
  const PlaneSet& Set() const { return set_; }
  const std::vector<PlaneValues>& Values() const { return values_; }

  /// Keeps the planes of `set` (unclassified until Classify).
  void Assign(PlaneSet set);
  /// Forgets every plane.
  void Clear();
  /// Classifies every plane under the stress at which intact rock fails
  /// for `state` (its regime and SHmax azimuth place the poles on the net).
  /// Throws EStressInput for parameters that give no such stress.
  void Classify(const AnalysisState& state);
  /// Draws the symbols over what the surface holds (nothing when none),
  /// turned by `turnDegrees` clockwise (the north-up view's turn).
  void Draw(TMathImage& surface, double turnDegrees = 0) const;
  /// The symbols' places on `surface` with their read-out texts, in plane
  /// order, turned as Draw turns them.
  std::vector<TPlaneMarker> Markers(const TMathImage& surface, double turnDegrees = 0) const;

  /// The status-bar text of plane `i`: dip direction/dip, ΔPf and Ts.
  QString ReadoutText(std::size_t i) const;

  /// The view the symbols are drawn and found in (the default net's at start).
  void SetView(const NetView& view) { view_ = view; }
  /// The symbols: poles in the net's frame, as a figure draws them.
  const std::vector<PlaneSymbol>& Symbols() const { return symbols_; }

 private:
  PlaneSet set_;
  std::vector<PlaneValues> values_;
  std::vector<PlaneSymbol> symbols_;
  NetView view_;
};

/// The one-box report of the rejected lines of a plane file: their count
/// and the first `shown` lines with their numbers and reasons.
QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected,
                          std::size_t shown = 10);

/// Index of the marker whose symbol covers pixel (col, row): of those, a
/// filled one before a hollow one (as drawn) and then the nearest centre;
/// nothing when no symbol covers it.
std::optional<std::size_t> MarkerAt(const std::vector<TPlaneMarker>& markers, int col, int row);

}  // namespace faldoran
