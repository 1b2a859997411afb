#pragma once
// Command-line options of faldoran-cli and their parsing (CLI11). Parsing
// only reads the words; it opens no file.

#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "FigureFormat.h"
#include "NetScene.h"
#include "NetView.h"
#include "ShadeQuantity.h"
#include "Language.h"
#include "PlaneNotation.h"
#include "PlaneFile.h"
#include "FaultSlip.h"
#include "StressInversion.h"
#include "MonteCarlo.h"
#include "ParameterStudy.h"
#include "ParamFields.h"
#include "UsageError.h"

namespace faldoran::cli {


/// One `--set Name=value`: the field's name, its value in SI units and the
/// value's text as given (for messages).
struct FieldSetting {
  std::string name;
  Real value;
  std::string text;
};

/// The stress of --stress (MPa, total, compression positive): either the
/// vertical and horizontal magnitudes Sv, SHmax, Shmin (with --shmax-azimuth)
/// or the principal magnitudes S1, S2, S3 whose axes --axes gives; Pp the
/// planes' pore pressure in both.
struct StressOption {
  bool principal = false;  ///< S1, S2, S3 (else Sv, SHmax, Shmin)
  double a = 0, b = 0, c = 0;  ///< Sv, SHmax, Shmin or S1, S2, S3 (MPa)
  double pp = 0;               ///< (MPa)
  /// Values given as a gradient ("1.1psi/ft", "22.6MPa/km"): a, b, c, pp
  /// then hold MPa per metre, multiplied by the analysis' Depth (m) when
  /// the stress is made (ResolvedAtDepth).
  std::array<bool, 4> gradient{};
  /// The magnitudes in MPa at `depth` (m): the gradients times it.
  StressOption ResolvedAtDepth(double depth) const {
    StressOption r = *this;
    double* v[4] = {&r.a, &r.b, &r.c, &r.pp};
    for (int i = 0; i < 4; ++i)
      if (gradient[static_cast<std::size_t>(i)]) *v[i] *= depth;
    r.gradient = {};
    return r;
  }
};

struct CliOptions {
  bool help = false;
  bool version = false;  ///< --version: the program's name and version, nothing else
  std::optional<Regime> regime;        ///< --regime; the default state's own otherwise
  SamplingStep step = kCoarseStep;     ///< --fine is 0.2 degrees, --step S any in [0.01, 10]
  std::vector<FieldSetting> settings;  ///< --set, in the order given
  bool json = false;
  std::string polesFile;               ///< --poles FILE (the bytes as given)
  std::string pictureFile;             ///< --picture FILE
  int pictureSize = 421;               ///< --size N (pixels)
  std::string paramsFile;              ///< --params FILE
  std::string saveParamsFile;          ///< --save-params FILE
  std::string planesFile;              ///< --planes FILE: measured planes
  std::optional<PlaneNotation> notation;  ///< --notation
  std::vector<std::string> columns;    ///< --columns NAME,... (file without a header)
  bool wrapAzimuths = false;           ///< --wrap-azimuths: azimuths of --planes/--faults modulo 360
  std::size_t skipLines = 0;           ///< --skip N: lines of --planes/--faults left out at the top
  TextEncoding encoding = TextEncoding::Auto;  ///< --encoding NAME of --planes/--faults
  bool encodingGiven = false;          ///< --encoding was given
  std::optional<double> shmaxAzimuth;  ///< (degrees clockwise from north) --shmax-azimuth
  std::optional<StressOption> stress;  ///< --stress; the stress at rock failure otherwise
  /// --axes: trend/plunge (degrees) of the axes of S1, S2, S3 (two given).
  std::array<std::optional<LineAttitude>, 3> axes{};
  std::string classifyFile;            ///< --classify FILE: the planes' table
  bool geographic = false;             ///< --geographic: the picture north up
  // Figures: what the net shades, how it is seen, and the figure file.
  std::optional<ShadeQuantity> shade;          ///< --shade; the margin otherwise
  bool plainNet = false;                       ///< --shade none: a plain stereonet
  std::optional<ProjectionKind> projection;    ///< --projection; equal-area otherwise
  std::optional<Hemisphere> hemisphere;        ///< --hemisphere; lower otherwise
  std::string figureFile;                      ///< --figure FILE.svg|pdf|png
  std::optional<int> figureDpi;                ///< --dpi N (dots per inch; 300 otherwise)
  std::optional<double> figureWidthMm;         ///< --width MM (160 otherwise)
  std::optional<CaptionMode> caption;          ///< --caption none|short|full (full otherwise)
  std::optional<PlaneDrawing> draw;            ///< --draw poles|circles|both (poles otherwise)
  bool netStatistics = false;                  ///< --net-statistics: mean pole, its cone and the pi-circle drawn
  std::string groupBy;                         ///< --group-by COLUMN: one set of planes per value of the column
  std::optional<DensityMethod> density;        ///< --density kamb|exp-kamb: pole-density contours of each set
  std::vector<double> densityLevels;           ///< --density-levels 2,4,6 (multiples of sigma; 2 sigma steps otherwise)
  bool densityFill = false;                    ///< --density-fill: filled bands between the levels
  std::optional<DensityConvention> densityConvention;  ///< --density-convention faldoran|mplstereonet

  // Parameter studies and uncertainty runs.
  std::vector<VariedParameter> vary;   ///< --vary Name=FROM:TO:N (one or two)
  std::string studyFile;               ///< --study FILE: the study's CSV
  long monteCarlo = 0;                 ///< --monte-carlo N samples (0: none)
  std::optional<std::uint64_t> seed;   ///< --seed S
  std::vector<ParameterSpread> spreads;  ///< --spread Name=normal:SD|uniform:HALFWIDTH
  std::string probabilityFile;         ///< --probability FILE: per orientation
  int threads = 0;                     ///< --threads N (0: one per core)
  /// --lang: the language of --help and of the messages (the summary, the
  /// files and their columns stay as they are). main applies it before
  /// parsing, through LanguageOfArguments, so that the help is made in it.
  std::optional<Language> language;
  std::string mohrFile;                ///< --mohr FILE: the Mohr diagram, SVG or PNG by the name's end

  // Stress inversion from fault-slip data (north-east-down axes, compression
  // positive, the slip the hanging wall's).
  std::string faultsFile;              ///< --faults FILE: fault planes with their slip
  std::optional<SlipSense> sense;      ///< --sense N|I|D|S: for faults whose line gives none
  bool senseSignUp = false;            ///< --sense-sign up: a sense +1 is the hanging wall up (apsg's: down)
  bool invert = false;                 ///< --invert
  std::optional<InversionMethod> method;  ///< --method michael|angelier (michael when not given)
  std::optional<double> maxMisfit;     ///< (degrees) --max-misfit: faults above it dropped, then inverted again
  std::optional<long> bootstrap;       ///< --bootstrap N resamples (0: no confidence; 500 when not given)
  std::string inversionTableFile;      ///< --inversion-table FILE: per fault misfit, slip tendency, used
  std::string roseFile;                ///< --rose FILE: the planes' rose of strikes, SVG or PNG by the name's end
  /// --use-inversion: the analysis' stress turned to the inversion of
  /// --faults (its axes, its R, the regime of its axis nearest the
  /// vertical; the magnitudes the parameters' failure state).
  bool useInversion = false;
  /// --spread inversion: each Monte Carlo sample takes a bootstrap fit of
  /// --faults (axes and R together); implies --use-inversion.
  bool spreadInversion = false;
};

/// The language a command line asks for with "--lang X" or "--lang=X"
/// (the last one given); nothing when none is given or the word is unknown
/// (the parser then reports it).
std::optional<Language> LanguageOfArguments(const std::vector<std::string>& args);

/// The language the environment asks for, as gettext reads it: the locale
/// of messages (LC_ALL, else LC_MESSAGES, else LANG); none for "C", "POSIX"
/// or none set; otherwise the first of LANGUAGE's entries (a colon list)
/// that is Spanish or English, else the locale's own. `get` reads a
/// variable (std::getenv; tests give their own).
std::optional<Language> LanguageOfEnvironment(const std::function<const char*(const char*)>& get);

/// "faldoran-cli VERSION": what --version prints.
std::string CliVersion();

/// Adds the templates of the CLI's own messages (CliMessages.cpp) to those
/// TranslateMessage uses.
void AddCliMessageTemplates();

/// Parses argv[1..]. Throws UsageError with a Spanish message.
CliOptions ParseCliOptions(const std::vector<std::string>& args);

/// Writes the setting's value into the user parameter it names (one of the
/// nine field names). Throws UsageError for another name.
void ApplyFieldSetting(AnalysisParameters& parameters, const FieldSetting& setting);

/// Why `value` (SI units) cannot be the user parameter `field`: the value
/// outside the range of its control in the program (ParameterRanges, the
/// ranges the help lists), in Spanish ("el valor -3 de FrictionRock está
/// fuera de su intervalo válido, de 0 a 1"); nothing when it is inside.
/// --set and --params refuse such a value.
std::optional<std::string> OutOfRangeMessage(const ParamField& field, Real value);

/// The help text (generated from the option definitions).
std::string CliUsage();

/// The smallest and largest picture side accepted by --size.
inline constexpr int kMinPictureSize = 16;
inline constexpr int kMaxPictureSize = 8000;

/// Whether the options ask for anything drawn: --picture, --figure, --mohr,
/// --rose.
bool NeedsDrawing(const CliOptions& options);

}  // namespace faldoran::cli
