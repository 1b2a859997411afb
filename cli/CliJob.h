#pragma once
// faldoran-cli's jobs. A command line asks for one job (a sweep, a
// parameter study, an uncertainty run, a stress inversion...); each is a
// class that says whether the options ask for it, which files it writes
// and reads, and then runs. RunCli checks the files the chosen job names,
// opens their temporary files and hands it the run.
//
// A new job is one class in a file of its own, with a function that
// returns its one instance (`const CliJob& MyJob()`), and one line
// FALDORAN_CLI_JOB(MyJob) in CliJobList.h, before the sweep (which is
// last: it is what a command line asks for when it asks for nothing else).

#include <ostream>
#include <string_view>
#include <vector>

#include "CliOptions.h"
#include "Message.h"
#include "OutputTargets.h"

namespace faldoran::cli {

/// What a job runs with: its options, its files (checked and opened, in the
/// order of its Outputs), the summary's stream and the warnings' stream.
struct JobContext {
  const CliOptions& options;
  OutputFiles& files;
  std::ostream& out;
  std::ostream& err;
};

class CliJob {
 public:
  virtual ~CliJob() = default;
  /// A word that names the job ("sweep", "inversion"), for tests and
  /// internal errors; never shown to the user.
  virtual std::string_view Name() const = 0;
  /// Whether the command line asks for this job. The jobs are asked in the
  /// order of CliJobList.h; the first that answers yes runs.
  virtual bool Wanted(const CliOptions& options) const = 0;
  /// Adds the files the job writes, each with the option that names it, in
  /// the order they are checked and then put in place.
  virtual void Outputs(const CliOptions& options, std::vector<OutputTarget>& targets) const = 0;
  /// Adds the files the job reads, which no output may replace. By default
  /// those of the analysis: --params (and its analysis file), --planes and
  /// --faults.
  virtual void Inputs(const CliOptions& options, std::vector<InputFile>& inputs) const;
  /// Runs the job: computes, fills its files, writes the summary to `out`
  /// and commits the files. Returns the exit status; errors throw as
  /// RunCli's, before any file is committed.
  virtual int Run(JobContext& context) const = 0;
};

/// Every job, in the order they are asked (CliJobList.h).
const std::vector<const CliJob*>& CliJobs();

/// The job the options ask for: the first of CliJobs() that wants them.
const CliJob& JobFor(const CliOptions& options);

/// Writes the warning `message` on `err`, in the program's language, as
/// one line "faldoran-cli: aviso: ...".
void Warn(std::ostream& err, const Message& message);

/// The inputs of every analysis (CliJob::Inputs' default).
void AnalysisInputs(const CliOptions& options, std::vector<InputFile>& inputs);

// The jobs' instances, declared from the list.
#define FALDORAN_CLI_JOB(name) const CliJob& name();
#include "CliJobList.h"
#undef FALDORAN_CLI_JOB

}  // namespace faldoran::cli
