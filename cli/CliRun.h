#pragma once
// What faldoran-cli does once its options are read.

#include <ostream>

#include "CliOptions.h"
#include "Sweep.h"

namespace faldoran::cli {

/// Runs the analysis the options describe, writes the summary (or JSON) to
/// `out` and the requested files. Returns the exit status. Errors throw.
int RunCli(const CliOptions& options, std::ostream& out);

/// The summary as one JSON object (reals with 17 significant digits).
std::string SummaryJson(const AnalysisState& state, Regime regime, double step,
                        const SweepCounts& counts, int gauge);

}  // namespace faldoran::cli
