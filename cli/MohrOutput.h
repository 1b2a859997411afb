#pragma once
// The Mohr diagram written by faldoran-cli --mohr: the same drawing as the
// program's export, with legend and parameters. Stresses in MPa,
// compression positive, sigma_n' effective (the planes' pore pressure).

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "PlaneStress.h"
#include "SamplingStep.h"
#include "StressState.h"

namespace faldoran::cli {

enum class MohrFileKind { Svg, Png };

/// The kind a file name asks for by its end (".svg" or ".png", any case);
/// none for another name.
std::optional<MohrFileKind> MohrFileKindOf(const std::string& path);

/// The image format that the extension of a --picture name stands for
/// when it is one the picture is never written as ("JPEG" for ".jpg", any
/// case; also GIF, TIFF, WebP, SVG, PDF and the like); null for any other
/// name, which gets BMP bytes (PNG for ".png") as the program's picture does.
const char* PictureFormatNotWritten(const std::string& path);

/// The diagram's bytes. Without `measured` it is the stress at which intact
/// rock fails for `state`, with the orientations sampled at `step`;
/// with it (--stress), that stress's circles and the planes' slip line, with
/// no sampled orientations (the sweep belongs to the other stress). The
/// planes' `values` (may be empty) are drawn as the net's symbols. Throws
/// std::runtime_error for parameters without a finite stress.
QByteArray MohrOutputBytes(MohrFileKind kind, const AnalysisParameters& state, SamplingStep step,
                           const std::optional<StressState>& measured, const std::vector<PlaneValues>& values);

}  // namespace faldoran::cli
