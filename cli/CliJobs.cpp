#include "CliJob.h"

#include <stdexcept>

#include "AnalysisSidecar.h"
#include "Language.h"

namespace faldoran::cli {

void AnalysisInputs(const CliOptions& o, std::vector<InputFile>& inputs) {
  if (!o.paramsFile.empty()) {
    inputs.push_back({"--params", o.paramsFile});
    inputs.push_back({"--params", AnalysisSidecarPath(o.paramsFile)});
  }
  if (!o.planesFile.empty()) inputs.push_back({"--planes", o.planesFile});
  if (!o.faultsFile.empty()) inputs.push_back({"--faults", o.faultsFile});
}

void Warn(std::ostream& err, const Message& message) {
  err << ShownText(MakeMessage(MessageId::CliWarning, message)) << "\n";
}

void CliJob::Inputs(const CliOptions& options, std::vector<InputFile>& inputs) const {
  AnalysisInputs(options, inputs);
}

const std::vector<const CliJob*>& CliJobs() {
  static const std::vector<const CliJob*> jobs = {
#define FALDORAN_CLI_JOB(name) &name(),
#include "CliJobList.h"
#undef FALDORAN_CLI_JOB
  };
  return jobs;
}

const CliJob& JobFor(const CliOptions& options) {
  for (const CliJob* job : CliJobs())
    if (job->Wanted(options)) return *job;
  throw std::logic_error("no faldoran-cli job takes these options");
}

}  // namespace faldoran::cli
