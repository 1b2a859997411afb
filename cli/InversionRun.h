#pragma once
// faldoran-cli's stress inversion from fault-slip data (--faults, --invert):
// the faults read, the principal axes and stress ratio that best explain
// their slips, the bootstrap confidence, and the per-fault table.
//
// Conventions: north-east-down axes, compression positive, the slip the
// direction in which the hanging wall moves; R = (σ2 − σ3)/(σ1 − σ3).

#include <ostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "JsonWriter.h"
#include "StressInversion.h"

namespace faldoran::cli {

/// The inversion of --faults that the analysis takes (--use-inversion,
/// --spread inversion), and the analysis' failure state turned to it.
struct InversionForAnalysis {
  InversionResult result;
  long faultsRead = 0;
  long faultsUsed = 0;
  /// With --spread inversion: the bootstrap's resampled fits (default
  /// seed), one per Monte Carlo sample in turn; otherwise empty.
  std::optional<BootstrapResult> bootstrap;
  /// The failure state of the analysis parameters turned to the fit
  /// (StressAtRockFailureAlong: MPa, total, compression positive;
  /// north-east-down axes); its `analysis` carries the fit's regime and R.
  StressState stress;
};

/// Reads --faults (its rejected lines and warnings to `err`; --columns and
/// --notation are --planes' when both files are given), inverts it, with
/// --spread inversion resamples it, and turns `state` to the fit. Errors
/// throw as the inversion job's (a FileError for the file, a
/// std::runtime_error for a set that cannot be inverted); parameters without a stress state as
/// std::runtime_error.
InversionForAnalysis InvertForAnalysis(const CliOptions& o, const AnalysisParameters& state, std::ostream& err);

/// The stress the analysis took, as the value of the JSON member
/// "stress_from_inversion" (an object: method, faults, regime, R, the axes'
/// trend and plunge, SHmax azimuth, misfits, resamples).
void WriteStressFromInversionJson(JsonWriter& json, const InversionForAnalysis& v);

/// The same in the program's language, two lines for standard error.
std::string StressFromInversionText(const InversionForAnalysis& v, const CliOptions& o);

}  // namespace faldoran::cli
