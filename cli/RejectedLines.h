#pragma once
// The rejected lines of a planes or faults file as faldoran-cli says them
// on standard error, for the planes' run and the inversion's alike.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "PlaneFile.h"

namespace faldoran::cli {

/// Says the rejected lines of a planes or faults file on `err`: each line
/// kept in `shown` (the first ones: the CLI keeps kRejectedLinesShown)
/// with its number and why, an azimuth out of
/// range with the option that wraps it, then how many more there were of
/// `count` in all.
void ReportRejectedLines(std::ostream& err, const std::string& file, const std::vector<RejectedLine>& shown,
                         std::size_t count);

}  // namespace faldoran::cli
