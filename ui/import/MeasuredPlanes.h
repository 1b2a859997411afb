#pragma once
// The measured planes loaded in the program: the file's planes, their
// values under the stress at which intact rock fails for the analysis
// parameters, and their symbols on the net. Stresses in MPa, compression
// positive, effective normal stress (sigma_n - Pp); angles in degrees.

#include "controls/PlanesDrawChoice.h"
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <memory>
#include <optional>
#include <vector>

#include "AnalysisState.h"
#include "MathImage.h"
#include "NetScene.h"
#include "NetView.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "PlaneSymbols.h"
#include "PoleDensity.h"

namespace faldoran {

/// The planes and their values as last classified, shared by the markers
/// of a drawing, which read a plane's text only when the cursor is on it.
struct TPlaneReadouts {
  /// The planes and each one's pole (PoleVector), made once per set and
  /// shared by every classification of it.
  struct Planes {
    PlaneSet set;
    std::vector<Vector3> poles;
    /// Each row's own friction coefficient (PlaneFrictions), used for it in
    /// place of Friction2 where it has one.
    std::vector<std::optional<double>> frictions;
  };
  std::shared_ptr<const Planes> planes = std::make_shared<const Planes>();
  /// The rows from this one on are lines (LineOfRow), not planes.
  std::size_t firstLine = static_cast<std::size_t>(-1);
  std::vector<PlaneValues> values;  ///< empty until classified
  /// The status-bar text of plane `i`: dip direction/dip, ΔPf and Ts.
  QString Text(std::size_t i) const;
};

/// Where a plane's symbol lies on the net surface, and what the status bar
/// says of it when the cursor is over it.
struct TPlaneMarker {
  int col = 0;
  int row = 0;
  int radius = 0;  ///< pixels: the symbol's half-size
  bool reactivated = false;  ///< filled symbol, drawn over the hollow ones
  std::shared_ptr<const TPlaneReadouts> readouts;
  std::size_t plane = 0;  ///< index in readouts->planes->set
  /// "dd/buz.", ΔPf (MPa) and slip tendency, in the language now chosen;
  /// made when asked (a redraw places thousands of markers).
  QString Text() const { return readouts ? readouts->Text(plane) : QString(); }
};

/// The line (trend, plunge; degrees, north-east-down, plunge downward) of a
/// row of a lines set: such a set keeps each line's trend and plunge in
/// its row's attitude, as read and unrounded.
inline LineAttitude LineOfRow(const MeasuredPlane& row) { return {row.plane.dipDirection, row.plane.dip}; }
/// The row of a lines set for the line (trend, plunge).
inline PlaneAttitude RowOfLine(const LineAttitude& line) { return {line.trend, line.plunge}; }

class TMeasuredPlanes {
 public:
  bool Loaded() const { return !readouts_->planes->set.planes.empty(); }
  /// Every row: the planes first, then the lines (from FirstLine() on).
  const PlaneSet& Set() const { return readouts_->planes->set; }
  /// Every row's values; a line's are the default ones, never re-activated.
  const std::vector<PlaneValues>& Values() const { return readouts_->values; }
  /// The index of the first line among the rows (their count when none).
  std::size_t FirstLine() const { return std::min(readouts_->firstLine, Set().planes.size()); }
  /// The planes alone (the rows before FirstLine()) and their values: what
  /// the Mohr diagram, the rose, the studies and the classification take.
  PlaneSet PlanesOnly() const;
  std::vector<PlaneValues> PlaneValuesOnly() const;

  /// Keeps the rows of `set` (unclassified until Classify): planes, then
  /// from `firstLine` on lines.
  void Assign(PlaneSet set, std::size_t firstLine = static_cast<std::size_t>(-1));
  /// Forgets every plane.
  void Clear();
  /// Classifies every plane under the scene's stress (the analysis
  /// parameters' failure state, or a measured stress). Throws EStressInput
  /// for parameters that give no such stress.
  void Classify(const NetScene& scene);
  /// The planes as the scene carries them: poles and re-activation.
  ScenePlaneSet OnNet() const;
  /// Draws the symbols over what the surface holds (nothing when none),
  /// where the scene's frame and view show them.
  void Draw(TMathImage& surface, const SceneFrame& frame) const;
  /// The symbols' places on `surface` with their read-out texts, in plane
  /// order, as Draw places them.
  /// `radii` gives each plane's symbol half-size in pixels (a set of its
  /// own size); empty: the surface's symbol size for all.
  std::vector<TPlaneMarker> Markers(const TMathImage& surface, const SceneFrame& frame,
                                    const std::vector<int>& radii = {}) const;

  /// The status-bar text of plane `i`: dip direction/dip, ΔPf and Ts.
  QString ReadoutText(std::size_t i) const { return readouts_->Text(i); }

 private:
  // Replaced whole (never changed) on Assign and Classify: markers made
  // before keep reading the planes they were drawn for.
  std::shared_ptr<const TPlaneReadouts> readouts_ = std::make_shared<const TPlaneReadouts>();
  // The symbols' pixels on `surface`, where the frame shows the poles.
  std::vector<PlaneSymbolPlace> Places(const TMathImage& surface, const SceneFrame& frame) const;
};

/// One set of measured planes of the session: its name (the file's name,
/// or the value of the column the file was grouped by), its planes as read
/// and how it is drawn.
struct TPlaneSetEntry {
  std::string name;
  bool grouped = false;  ///< split from a file by a column: named even when alone
  /// What the set holds. A lines set's rows keep each line's trend and
  /// plunge in their attitude (LineOfRow); a faults set is drawn and
  /// classified as its planes.
  DataKind kind = DataKind::Planes;
  PlaneSet planes;
  PlaneSetStyle style;
};

/// Whether the sets carry their names on the net (legend) and in the
/// table: more than one set, or a set split by a column. A single file
/// loaded alone shows as the program always showed its planes.
bool NamedPlaneSets(const std::vector<TPlaneSetEntry>& sets);

/// The planes of every set as one set, in set order. When the sets are
/// named, a first passed-through column `setColumn` holds each plane's set
/// name; the other passed-through columns are the union of the sets', by
/// name in order of first appearance (empty where a set lacks one). One
/// unnamed set is given back as it is.
/// The sets of lines come after every set of planes (their rows from
/// CombinedFirstLine on), so that the planes keep their indices in the
/// views that take planes only.
PlaneSet CombinedPlaneSet(const std::vector<TPlaneSetEntry>& sets, const std::string& setColumn);
/// The index of the first line among CombinedPlaneSet's rows.
std::size_t CombinedFirstLine(const std::vector<TPlaneSetEntry>& sets);
/// Where the rows of set `k` begin among CombinedPlaneSet's rows.
std::size_t CombinedOffset(const std::vector<TPlaneSetEntry>& sets, std::size_t k);

/// Splits `set` by its passed-through column `column`: one set per value,
/// in the order the values first appear, named by the value (an empty
/// value is a set of its own, named by `emptyName`). Rejected lines and
/// warnings stay with the first set.
std::vector<TPlaneSetEntry> SplitPlaneSet(PlaneSet set, std::size_t column, const std::string& emptyName);

/// The one-box report of the rejected lines of a plane file: their count
/// and the first `shown` lines with their numbers and reasons.
QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected,
                          std::size_t shown = 10);
/// The same when `rejected` holds only the first of `count` rejected lines
/// (PlaneReadOptions::rejectedKept).
QString RejectedLinesText(const QString& fileName, const std::vector<RejectedLine>& rejected, std::size_t count,
                          std::size_t shown);

/// Index of the marker whose symbol covers pixel (col, row): of those, a
/// filled one before a hollow one (as drawn) and then the nearest centre;
/// nothing when no symbol covers it.
std::optional<std::size_t> MarkerAt(const std::vector<TPlaneMarker>& markers, int col, int row);

}  // namespace faldoran
