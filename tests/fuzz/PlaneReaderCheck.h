#pragma once
// The properties every input must keep in the planes and faults readers,
// shared by their fuzz targets and the corpus replay test.
//
// Planes: the reader reads the text or refuses its layout with EPlaneFile;
// every line with content after the header is a plane or a rejected line;
// each plane is a valid attitude with one value per passed-through column;
// keeping fewer rejected lines changes nothing but the lines kept; and the
// classification table of what was read reads back to the same planes and
// columns, and writes again to the same table.
//
// Faults: the same count of lines, each fault a valid plane with a unit
// slip in it; and four or more of them invert (Michael's method) or are
// refused as under-determined, with a finite fit and a misfit per fault.

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "FaultFile.h"
#include "PlaneFile.h"
#include "StressInversion.h"

namespace faldoran::testing {

/// The lines with content after the header, as the reader counts them.
template <class Set>
std::size_t DataLineCount(std::string_view bytes, FieldSeparator separator, const Set& set,
                          HeaderLine header = HeaderLine::Auto) {
  const PlaneTextPreview p = PreviewPlaneText(bytes, separator, static_cast<std::size_t>(-1), header);
  return p.lines.size() - (set.header && !p.lines.empty() ? 1 : 0);
}

inline std::string CheckAttitude(const PlaneAttitude& p) {
  if (!(p.dipDirection >= 0 && p.dipDirection < 360)) return "a dip direction outside [0, 360)";
  if (!(p.dip >= 0 && p.dip <= 90)) return "a dip outside [0, 90]";
  return {};
}

/// Empty when what ReadPlaneText made of `bytes` under `options` keeps the
/// planes' properties, else what went wrong.
inline std::string CheckPlaneSet(std::string_view bytes, const PlaneReadOptions& options) {
  PlaneSet set;
  try {
    set = ReadPlaneText(bytes, options);
  } catch (const EPlaneFile&) {
    return {};  // a layout that gives no plane, refused as such
  }
  if (set.planes.size() + set.lines.size() + set.rejectedCount != DataLineCount(bytes, set.separator, set, options.header))
    return "planes and rejected lines do not add up to the lines with content";
  if (set.rejected.size() > set.rejectedCount || set.rejected.size() > options.rejectedKept)
    return "more rejected lines kept than asked";
  for (std::size_t i = 1; i < set.rejected.size(); ++i)
    if (!(set.rejected[i - 1].line < set.rejected[i].line)) return "rejected lines out of order";
  for (std::size_t i = 0; i < set.planes.size(); ++i) {
    if (const std::string bad = CheckAttitude(set.planes[i].plane); !bad.empty()) return bad;
    if (set.planes[i].extra.size() != set.extraNames.size()) return "a plane without a value per extra column";
    if (i && !(set.planes[i - 1].line < set.planes[i].line)) return "planes out of order";
  }

  // Fewer rejected lines kept: the same planes and count, the first lines.
  PlaneReadOptions few = options;
  few.rejectedKept = 2;
  const PlaneSet short_ = ReadPlaneText(bytes, few);
  if (short_.planes.size() != set.planes.size() || short_.rejectedCount != set.rejectedCount)
    return "keeping fewer rejected lines changed what was read";
  for (std::size_t i = 0; i < short_.rejected.size(); ++i)
    if (short_.rejected[i].line != set.rejected[i].line) return "keeping fewer rejected lines kept others";

  // The classification table reads back to the same planes and columns.
  const std::vector<PlaneValues> values(set.planes.size());
  const std::string table = FormatClassificationCsv(set, values);
  PlaneSet back;
  try {
    back = ReadPlaneText(table);
  } catch (const EPlaneFile& e) {
    return std::string("the table is refused: ") + e.what();
  }
  if (!back.rejected.empty()) return "the table rejects line " + std::to_string(back.rejected.front().line) + ": " +
                                     back.rejected.front().reason;
  if (!back.warnings.empty()) return "the table warns: " + back.warnings.front();
  if (back.extraNames != set.extraNames) return "the table's extra columns differ";
  if (back.planes.size() != set.planes.size()) return "the table gives another count of planes";
  for (std::size_t i = 0; i < set.planes.size(); ++i) {
    if (back.planes[i].extra != set.planes[i].extra) return "a plane's extra values differ in the table";
    if (back.planes[i].plane.dipDirection != set.planes[i].plane.dipDirection ||
        back.planes[i].plane.dip != set.planes[i].plane.dip)
      return "a plane's attitude differs in the table";
  }
  if (FormatClassificationCsv(back, values) != table) return "the table read back writes another table";
  return {};
}

/// The planes reader under the options its callers use: none, azimuths
/// wrapped, a notation given, separators given, and a layout.
inline std::string CheckPlaneReader(std::string_view bytes) {
  std::vector<PlaneReadOptions> variants(7);
  variants[5].separator = FieldSeparator::Comma;
  // The import dialog's kind of options: a layout of the columns' meanings.
  variants[6].notation = PlaneNotation::DipDirection;
  variants[6].header = HeaderLine::Present;
  variants[6].layout = {{PlaneColumn::Extra, "site"}, {PlaneColumn::DipDirection, ""}, {PlaneColumn::Dip, ""},
                        {PlaneColumn::Ignored, ""}, {PlaneColumn::Extra, "note"}};
  variants[1].wrapAzimuths = true;
  variants[2].notation = PlaneNotation::Quadrant;
  variants[3].separator = FieldSeparator::Semicolon;
  variants[3].header = HeaderLine::Present;
  variants[4].separator = FieldSeparator::Blanks;
  variants[4].header = HeaderLine::Absent;
  variants[4].notation = PlaneNotation::Pole;
  for (std::size_t v = 0; v < variants.size(); ++v)
    if (std::string problem = CheckPlaneSet(bytes, variants[v]); !problem.empty())
      return "options " + std::to_string(v) + ": " + problem;
  return {};
}

/// Empty when the faults reader and the inversion behave on `bytes`.
inline std::string CheckFaultReader(std::string_view bytes) {
  for (const std::optional<SlipSense> sense : {std::optional<SlipSense>(), std::optional(SlipSense::Dextral)}) {
    FaultReadOptions options;
    options.sense = sense;
    options.planes.rejectedKept = 5;
    FaultSet set;
    try {
      set = ReadFaultText(bytes, options);
    } catch (const EPlaneFile&) {
      continue;
    }
    if (set.faults.size() + set.rejectedCount != DataLineCount(bytes, FieldSeparator::Auto, set))
      return "faults and rejected lines do not add up to the lines with content";
    if (set.rejected.size() > 5) return "more rejected lines kept than asked";
    for (std::size_t i = 1; i < set.rejected.size(); ++i)
      if (!(set.rejected[i - 1].line < set.rejected[i].line)) return "rejected lines out of order";
    for (const MeasuredFault& f : set.faults) {
      if (const std::string bad = CheckAttitude(f.fault.plane); !bad.empty()) return bad;
      if (!(std::fabs(f.fault.slip.norm() - 1) < 1e-9) || !(std::fabs(f.fault.slip.dot(f.fault.normal)) < 1e-9))
        return "a slip that is no unit vector in its plane";
      if (!(f.fault.deviation >= 0 && f.fault.deviation <= kMaxStriationDeviation + 1e-9))
        return "a striation farther off its plane than accepted";
    }
    if (set.faults.size() < static_cast<std::size_t>(kMinIndependentFaults)) continue;
    InversionResult r;
    try {
      r = InvertStress(FaultsOf(set));
    } catch (const EInversionData&) {
      continue;
    }
    if (r.faults.size() != set.faults.size()) return "the inversion gives another count of faults";
    if (!(r.fit.ratio >= 0 && r.fit.ratio <= 1)) return "a stress ratio outside [0, 1]";
    for (const Eigen::Vector3d& axis : r.fit.axes)
      if (!(std::fabs(axis.norm() - 1) < 1e-9)) return "a principal axis that is no unit vector";
    for (const FaultFit& f : r.faults)
      if (!(f.misfit >= 0 && f.misfit <= 180)) return "a misfit outside [0, 180]";
    std::string table;
    WriteInversionCsv(set, r, [&table](std::string_view piece) { table += piece; });
  }
  return {};
}

}  // namespace faldoran::testing
