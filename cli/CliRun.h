#pragma once
// What faldoran-cli does once its options are read: RunCli picks the job
// the options ask for (CliJob.h); the analysis jobs (the sweep, studies,
// uncertainty runs) start from the one analysis PrepareAnalysis reads.

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "InversionRun.h"
#include "JsonWriter.h"
#include "OrientationStatistics.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "NetScene.h"
#include "StudyPlanes.h"
#include "Sweep.h"

namespace faldoran::cli {

/// Runs the job the options describe (JobFor): checks every output file
/// first and opens its temporary file, then runs the job, which writes the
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

/// The summary's members, into the open object of `json` (reals with 17
/// significant digits; the differential stress of intact rock in Pa, Dmax
/// in MPa); with planes also planes_read, planes_rejected,
/// planes_reactivated and the poles' statistics (null where a statistic is
/// undefined or unbounded); with groups also "groups": [{name, count,
/// reactivated, statistics}, ...].
void WriteSummaryJson(JsonWriter& json, const AnalysisParameters& state, Regime regime, SamplingStep step,
                      const SweepCounts& counts, int gauge, const std::optional<PlaneCounts>& planes = {});

/// The summary as text lines (Dmax and the differential stress in MPa).
std::string SummaryText(const AnalysisParameters& state, Regime regime, SamplingStep step,
                        const SweepCounts& counts, int gauge, const std::optional<PlaneCounts>& planes = {});

/// Where each parameter's value came from, for messages that name the
/// parameters behind a failure.
class ParamSources {
 public:
  void FromFile(const std::string& file);
  void FromSetting(const FieldSetting& s);
  /// "Depth (--set Depth=1e4000)", or "Depth = 1.00000000000000E+4000 (de p.fdr)".
  Message Describe(const ParamField& f, const AnalysisParameters& state) const;

 private:
  struct Source {
    bool setting = false;  ///< a --set (else a file)
    std::string text;      ///< "--set Depth=1e4000", or the file's name
  };
  std::map<std::string, Source> sources_;
};

/// The measured planes of a run, classified, and what the net draws of them.
struct MeasuredPlanes {
  PlaneSet set;
  std::vector<PlaneValues> values;
  /// The poles and their re-activation, for the net: one set, or one per
  /// value of the --group-by column in the order the values first appear.
  std::vector<ScenePlaneSet> onNet;
  PlaneCounts counts;
  StudyPlanes study;  ///< the poles and a given stress, for studies and uncertainty runs
  StressState stress;  ///< the stress the planes were classified in
};

/// The analysis of a run, read and checked before any work: the parameters
/// (--params, --regime, --set, --shmax-azimuth), the stress of the
/// inversion the analysis takes, the measured stress and the measured
/// planes, classified.
struct PreparedAnalysis {
  AnalysisState state;         ///< the parameters as --save-params writes them
  AnalysisParameters given;    ///< the parameters the analysis computes with
  Regime regime = Regime::Normal;
  ParamSources sources;
  std::optional<InversionForAnalysis> inversion;
  std::optional<MeasuredStress> measured;
  std::optional<MeasuredPlanes> planes;
};

/// Reads and checks the analysis of `options`; warnings go to `err`.
PreparedAnalysis PrepareAnalysis(const CliOptions& options, std::ostream& err);

/// A sweep that stopped at a floating-point fault, as an error that names
/// the parameters behind it.
[[noreturn]] void ReportFault(const EFloatingPointFault& fault, const AnalysisParameters& given, SamplingStep step,
                              const ParamSources& sources);

}  // namespace faldoran::cli
