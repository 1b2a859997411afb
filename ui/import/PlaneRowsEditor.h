#pragma once
// What the planes table's edits change: the rows of the session's sets,
// one at a time, through the session (TMainForm), so that every view
// follows at once. The table knows only this interface. A row is named by
// its set and its index in the set (TRowPlace), which stay valid while the
// sets are not replaced (Generation()).

#include <QString>
#include <cstdint>

#include "PlaneFile.h"

namespace faldoran {

struct TRowPlace {
  std::size_t set = 0;  ///< index into the session's sets
  std::size_t row = 0;  ///< index in that set's rows
  bool operator==(const TRowPlace&) const = default;
};

class TPlaneRowsEditor {
 public:
  virtual ~TPlaneRowsEditor() = default;
  /// Changes whenever the sets are replaced otherwise than through this
  /// editor (a file loaded, sets removed, every plane cleared): the places
  /// of edits made before then name other rows.
  virtual std::uint64_t Generation() const = 0;
  /// The set and index of the table's row `row`; std::out_of_range when none.
  virtual TRowPlace PlaceOf(int row) const = 0;
  /// The table's row of a place (-1: none).
  virtual int RowOf(const TRowPlace& place) const = 0;
  /// The row at a place (its attitude and passed-through values).
  virtual MeasuredPlane Row(const TRowPlace& place) const = 0;
  /// The row at `place` with the table's column `column` set to `text`
  /// (the attitude's columns 0 and 1, in degrees; a passed-through column
  /// by its name). Throws std::invalid_argument with the reason for a value
  /// the set cannot take; nothing changes.
  virtual MeasuredPlane Edited(const TRowPlace& place, int column, const QString& text) const = 0;
  /// Replaces, inserts (before the row now at `place`; at its set's end for
  /// the index of its end) or removes one row; the views follow. Throws as
  /// the classification does, and then nothing changes.
  virtual void ReplaceRow(const TRowPlace& place, const MeasuredPlane& row) = 0;
  virtual void InsertRow(const TRowPlace& place, const MeasuredPlane& row) = 0;
  virtual void RemoveRow(const TRowPlace& place) = 0;
};

}  // namespace faldoran
