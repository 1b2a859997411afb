// The jobs of faldoran-cli, one line each, in the order they are asked
// whether the command line is theirs (CliJob.h). The sweep stays last.
// No include guard: CliJob.h and CliJobs.cpp read it with their own
// FALDORAN_CLI_JOB.
FALDORAN_CLI_JOB(InversionJob)
FALDORAN_CLI_JOB(StudyJob)
FALDORAN_CLI_JOB(MonteCarloJob)
FALDORAN_CLI_JOB(SweepJob)
