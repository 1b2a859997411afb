// The stand-in for the drawing library in faldoran-cli, which links no Qt
// Gui: its main hands every run that draws to faldoran-cli-draw before
// anything is done, so none of these is reached.

#include <stdexcept>

#include "CliDrawing.h"

namespace faldoran::cli {

namespace {

[[noreturn]] void NotBuiltIn() { throw std::logic_error("this program does not draw: faldoran-cli-draw does"); }

}  // namespace

bool DrawingBuiltIn() { return false; }



SweepPicture DrawSweepPicture(const CliOptions&, const NetScene&,
                              const PoleSink&) {
  NotBuiltIn();
}

std::string DrawFigure(const CliOptions&, const NetScene&, const SweepCounts&) {
  NotBuiltIn();
}

std::string DrawMohr(const CliOptions&, const AnalysisParameters&, const std::optional<StressState>&,
                     const std::vector<PlaneValues>&) {
  NotBuiltIn();
}

std::string DrawRose(const CliOptions&, const PlaneSet&) { NotBuiltIn(); }

std::string DrawProbabilityPicture(const CliOptions&, const std::vector<SweepOrientation>&, const std::vector<double>&,
                                   long, std::uint64_t, const AnalysisParameters&) {
  NotBuiltIn();
}

}  // namespace faldoran::cli
