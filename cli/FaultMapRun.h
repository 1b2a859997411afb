#pragma once
// faldoran-cli's fault slip potential run: mapped faults (--fault-map),
// their stress, the wells' pressure rise through time (--wells) and each
// fault's probability of slip (FSP), written as the fault table, a GeoJSON
// and a summary; or the wells' pressure rise at points (--pressure-at).

#include <ostream>
#include <string>
#include <vector>

namespace faldoran::cli {

/// Parses `args` (FaultMapOptions.h) and runs it; the summary (or JSON) to
/// `out`, warnings to `err`; the outputs all or nothing. Returns the exit
/// status; a wrong command line throws UsageError, a bad file
/// EFaultMapFile or FileError (std::runtime_error).
int RunFaultMapCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace faldoran::cli
