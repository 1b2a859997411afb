#pragma once
// A measured data set written back as a table that the readers take again:
// the passed-through columns first, then the attitude, CSV ("," and "."
// always, numbers with 17 significant digits as the classification table
// writes them). Planes (and faults) as dip_direction,dip (degrees); lines as
// line_trend,line_plunge (degrees clockwise from north, and below the
// horizontal; north-east-down axes). No computed values. No Qt.

#include <string>

#include "PlaneFile.h"

namespace faldoran {

/// The column names of a lines table's attitude.
inline constexpr const char* kLineTrendColumn = "line_trend";
inline constexpr const char* kLinePlungeColumn = "line_plunge";

/// The table of `set`, header line first, lines ended by "\n". For `kind`
/// Lines each row's attitude holds the line's trend and plunge.
std::string FormatDataSetCsv(const PlaneSet& set, DataKind kind);

/// Writes FormatDataSetCsv to `path` atomically (ESafeSaveError on
/// failure; an existing file is then left as it was).
void SaveDataSetCsv(const std::string& path, const PlaneSet& set, DataKind kind);

}  // namespace faldoran
