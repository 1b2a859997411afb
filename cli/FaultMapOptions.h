#pragma once
// The options of faldoran-cli's fault slip potential run (--fault-map,
// --wells, --pressure-at, ...): mapped faults, injection wells and time.
// Parsing only reads the words; it opens no file. Every value is kept in
// the analysis' units: stresses in MPa (total, compression positive, at the
// faults' depth: a gradient is multiplied by the depth given), angles in
// degrees, the aquifer in SI (m, m2, kg/m3, Pa s, 1/Pa).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FaultSlip.h"
#include "fsp/SlipPotential.h"
#include "fsp/Theis.h"
#include "UsageError.h"

namespace faldoran::cli {

struct FaultMapOptions {
  std::string faultMapFile;   ///< --fault-map FILE
  std::string wellsFile;      ///< --wells FILE
  /// How the stress was given: --stress-gradients, --stress, --aphi, --use-inversion.
  enum class StressKind { None, Gradients, Absolute, APhi, Inversion } stressKind = StressKind::None;
  fsp::FieldStress stress;              ///< (MPa, total) at the depth
  std::optional<Real> depth;            ///< (m) of the gradients
  std::string inversionFaultsFile;      ///< --faults FILE with --use-inversion
  std::optional<SlipSense> sense;       ///< --sense N|I|D|S for the faults whose line gives none
  std::optional<Real> shmaxAzimuth;     ///< (degrees) --shmax-azimuth
  fsp::Aquifer aquifer;                 ///< --aquifer, FSP's defaults for the keys left out
  std::optional<long double> at;        ///< (s from 1970) --at
  std::string atText;                   ///< --at as given
  std::optional<std::array<int, 2>> years;  ///< --years FIRST:LAST
  long monteCarlo = 0;                  ///< --monte-carlo N
  std::uint64_t seed = kDefaultMonteCarloSeed;
  fsp::FspSpreads spreads;              ///< --spread, in the units above
  std::string faultTableFile;           ///< --fault-table FILE
  std::string geojsonFile;              ///< --geojson FILE
  std::string mapFigureFile;            ///< --map-figure FILE.svg|pdf|png
  std::string cdfFigureFile;            ///< --cdf-figure FILE.svg|pdf|png
  std::string fspFigureFile;            ///< --fsp-figure FILE.svg|pdf|png
  std::string tornadoFigureFile;        ///< --tornado-figure FILE.svg|pdf|png
  bool json = false;                    ///< --json
  bool psi = false;                     ///< --units psi (else MPa)
  std::vector<std::array<Real, 2>> pressureAt;  ///< (km) --pressure-at
  int threads = 0;                      ///< --threads
  bool help = false;
};

/// Whether the command line is a fault slip potential run: it names
/// --fault-map, --wells or --pressure-at.
bool IsFaultMapCommand(const std::vector<std::string>& args);

/// Whether such a run asks for a figure (--map-figure, --cdf-figure,
/// --fsp-figure, --tornado-figure), which faldoran-cli-draw draws.
bool FaultMapNeedsDrawing(const std::vector<std::string>& args);

/// Parses argv[1..] of such a run (--lang is read elsewhere and skipped
/// here). Throws UsageError with a Spanish message.
FaultMapOptions ParseFaultMapOptions(const std::vector<std::string>& args);

/// Adds the templates of these runs' messages (FaultMapMessages.cpp) to
/// those TranslateMessage uses; ParseFaultMapOptions calls it.
void AddFaultMapMessageTemplates();

/// The help of these options (Spanish, or English with --lang en), for --help.
std::string FaultMapUsage();

/// (MPa) a pressure of psi.
inline constexpr Real kMpaPerPsi = 0.006894757293168361L;

}  // namespace faldoran::cli
