#pragma once
// faldoran-cli's stress inversion from fault-slip data (--faults, --invert):
// the faults read, the principal axes and stress ratio that best explain
// their slips, the bootstrap confidence, and the per-fault table.
//
// Conventions: north-east-down axes, compression positive, the slip the
// direction in which the hanging wall moves; R = (σ2 − σ3)/(σ1 − σ3).

#include <ostream>
#include <vector>

#include "CliOptions.h"
#include "OutputTargets.h"

namespace faldoran::cli {

/// Adds the inversion's output (--inversion-table) to `targets` and its
/// input (--faults) to `inputs`, for CheckOutputTargets.
void AddInversionFiles(const CliOptions& o, std::vector<OutputTarget>& targets, std::vector<InputFile>& inputs);

/// Runs the inversion `o` asks for (o.invert): reads --faults (its rejected
/// lines and warnings to `err`), inverts, resamples, fills and commits the
/// run's `files` and writes the summary (or JSON) to `out`. Returns the exit
/// status; errors throw as RunCli's (FileError for the file, a
/// std::runtime_error for a set that cannot be inverted), before any file
/// is committed.
int RunInversionCli(const CliOptions& o, OutputFiles& files, std::ostream& out, std::ostream& err);

}  // namespace faldoran::cli
