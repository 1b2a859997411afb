#pragma once
// What faldoran-cli does once its options are read.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "OrientationStatistics.h"
#include "PlaneFile.h"
#include "Sweep.h"

namespace faldoran::cli {

/// Runs the analysis the options describe: checks every output file first,
/// loads --params, applies --regime and --set, sweeps, then writes the
/// files (each atomically) and finally the summary (or JSON) to `out`.
/// Warnings go to `err`. Returns the exit status. Errors throw: UsageError
/// for the command line, std::runtime_error (FileError for files) otherwise.
int RunCli(const CliOptions& options, std::ostream& out, std::ostream& err);

/// The planes of one value of the --group-by column.
struct PlaneGroupCounts {
  std::string name;  ///< the column's value
  long count = 0;
  long reactivated = 0;
  std::optional<OrientationStatistics> statistics;
};

/// The counts of the measured planes of --planes: accepted, rejected lines
/// and re-activated among the accepted.
struct PlaneCounts {
  long read = 0;
  long rejected = 0;
  long reactivated = 0;
  /// The orientation statistics of the accepted planes' poles.
  std::optional<OrientationStatistics> statistics;
  /// With --group-by, each group in the order its value first appears.
  std::vector<PlaneGroupCounts> groups;
};

/// The summary as one JSON object (reals with 17 significant digits; the
/// differential stress of intact rock in Pa, Dmax in MPa); with planes also
/// planes_read, planes_rejected, planes_reactivated and the poles'
/// statistics (null where a statistic is undefined or unbounded); with
/// groups also "groups": [{name, count, reactivated, statistics}, ...].
std::string SummaryJson(const AnalysisParameters& state, Regime regime, double step,
                        const SweepCounts& counts, int gauge, const std::optional<PlaneCounts>& planes = {});

/// The summary as text lines (Dmax and the differential stress in MPa).
std::string SummaryText(const AnalysisParameters& state, Regime regime, double step,
                        const SweepCounts& counts, int gauge, const std::optional<PlaneCounts>& planes = {});

}  // namespace faldoran::cli
