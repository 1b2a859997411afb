#pragma once
// The drawn outputs of faldoran-cli: the net picture, the figure, the Mohr
// diagram and the probability net. They live in their own library, linked
// only into faldoran-cli-draw, so that a run that draws nothing never loads
// Qt Gui; faldoran-cli hands a run that draws over to that program
// (faldoran_cli.cpp) before it does anything.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "CliOptions.h"
#include "NetScene.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "Regime.h"
#include "StressState.h"
#include "Sweep.h"
#include "SweepRun.h"

namespace faldoran::cli {


/// True in the program linked with the drawing library, false in the one
/// linked with the stand-in (NoDrawing.cpp), whose drawing functions throw
/// std::logic_error.
bool DrawingBuiltIn();



/// The --picture of a sweep: its counts and gauge, the file's bytes, and
/// whether the drawing reported the re-activated poles to the sink (a
/// shaded net reports none).
struct SweepPicture {
  SweepCounts counts;
  int gauge = 0;
  std::string bytes;
  bool polesReported = true;
};

/// Sweeps the scene's parameters while drawing its net for --picture (the
/// scene says the stress, frame, shading and planes), then adds the
/// captions of the parameters and encodes it (PNG or BMP by the file's
/// name). `keep` receives the poles of a plain sweep drawing.
SweepPicture DrawSweepPicture(const CliOptions& options, const NetScene& scene, const PoleSink& keep);

/// The bytes of --figure for the scene and the sweep's counts. Throws
/// std::runtime_error "--figure: ..." for a figure that cannot be made.
std::string DrawFigure(const CliOptions& options, const NetScene& scene, const SweepCounts& counts);

/// The bytes of --mohr (MohrOutputBytes).
std::string DrawMohr(const CliOptions& options, const AnalysisParameters& given, const std::optional<StressState>& measured,
                     const std::vector<PlaneValues>& values);

/// The bytes of --rose: the rose of the planes' right-hand strikes (axial,
/// 10° petals), SVG or PNG by the file's name (RoseDrawing).
std::string DrawRose(const CliOptions& options, const PlaneSet& planes);

/// The bytes of the --picture of an uncertainty run: the probability net
/// of side options.pictureSize with the caption "N muestras, semilla S",
/// labelled as the net of `base` (its stress axes, north and SHmax).
std::string DrawProbabilityPicture(const CliOptions& options, const std::vector<SweepOrientation>& orientations,
                                   const std::vector<double>& probability, long samples, std::uint64_t seed,
                                   const AnalysisParameters& base);

}  // namespace faldoran::cli
