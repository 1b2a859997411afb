#pragma once
// faldoran-cli's parameter studies (--vary, --study) and uncertainty runs
// (--monte-carlo, --probability, --picture), once the base analysis and
// the measured planes are read.

#include <ostream>
#include <vector>

#include "CliOptions.h"
#include "InversionRun.h"
#include "OutputTargets.h"
#include "StudyPlanes.h"

namespace faldoran::cli {

/// Runs the study or the uncertainty run `o` asks for on `base`, with
/// `planes` when measured planes were read and `inversion` when the stress
/// is the inversion's (--use-inversion: every sample turned to its fit;
/// --spread inversion: sample i to the bootstrap's fit i mod their number), fills and commits the run's
/// `files` (checked and opened) and writes the summary (or JSON) to `out`;
/// warnings, such as clamped draws, go to `err`. Returns the exit status;
/// errors throw as RunCli's.
int RunStudyCli(const CliOptions& o, const AnalysisParameters& base, const StudyPlanes* planes,
                const InversionForAnalysis* inversion, OutputFiles& files, std::ostream& out, std::ostream& err);

}  // namespace faldoran::cli
