#include "CliRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CliDrawing.h"
#include "JsonText.h"
#include "Criteria.h"
#include "AngleHelpers.h"
#include "FloatFaults.h"
#include "GeneralNumberText.h"
#include "InOutError.h"
#include "InversionRun.h"
#include "Language.h"
#include "LoadedParameters.h"
#include "OutputTargets.h"
#include "RejectedLines.h"
#include "ParallelRuns.h"
#include "ParamFields.h"
#include "ParamFile.h"
#include "AnalysisSidecar.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "FigureFormat.h"
#include "NetPoles.h"
#include "SceneGreatCircles.h"
#include "StandardOutput.h"
#include "StressState.h"
#include "SafeSave.h"
#include "SystemErrorText.h"
#include "StudyPlanes.h"
#include "StudyRun.h"

namespace faldoran::cli {

namespace {

// Appends `value` as printf's "%.<precision>g" (general) or "%.<precision>f"
// (fixed) would in the C locale, into a buffer grown as needed.
void AppendNumber(std::string& out, double value, std::chars_format format, int precision) {
  const std::size_t start = out.size();
  for (std::size_t room = 32;; room *= 2) {
    out.resize(start + room);
    const auto [end, ec] = std::to_chars(out.data() + start, out.data() + out.size(), value, format, precision);
    if (ec == std::errc()) {
      out.resize(static_cast<std::size_t>(end - out.data()));
      return;
    }
  }
}

std::string Num17(double v) {
  std::string s;
  AppendNumber(s, v, std::chars_format::general, 17);
  return s;
}

// A value of the extended type with 17 significant digits, "." always.
std::string NumReal(Real v) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 17);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

std::string Fixed4(double v) {
  std::string s;
  AppendNumber(s, v, std::chars_format::fixed, 4);
  return s;
}

// Says on `err` where the program's controls change what a parameter file
// holds (a spinner shows whole kilometres or megapascals within its range,
// the regime group has three items), so a file's run is never silently
// different from its text.
void ReportLoadAdjustments(std::ostream& err, const std::string& file, const AnalysisParameters& read, int code,
                           const AnalysisParameters& loaded) {
  for (const ParamField& f : kParamFields) {
    const Real before = read.*f.field;
    const Real after = loaded.*f.field;
    if (before == after || (std::isnan(before) && std::isnan(after))) continue;
    err << "faldoran-cli: aviso: " << file << ": " << f.name << " = " << NumReal(before) << " se calcula como "
        << NumReal(after) << ", el valor que muestra el programa\n";
  }
  const Regime regime = RegimeOfVerticalAxis(loaded.VerticalAxis);
  if (code != RegimeFileCode(regime))
    err << "faldoran-cli: aviso: " << file << ": el código de régimen " << code << " se calcula como "
        << RegimeWord(regime) << ", como en el programa\n";
}

// Where each parameter's value came from, for messages that name the
// parameters behind a failure.
class ParamSources {
 public:
  void FromFile(const std::string& file) {
    for (const ParamField& f : kParamFields) sources_[f.name] = "de " + file;
  }
  void FromSetting(const FieldSetting& s) { sources_[s.name] = "--set " + s.name + "=" + s.text; }

  // "Depth (--set Depth=1e4000)", or "Depth = 1.00000000000000E+4000 (de p.fdr)".
  std::string Describe(const ParamField& f, const AnalysisParameters& state) const {
    const auto it = sources_.find(f.name);
    if (it != sources_.end() && it->second.rfind("--set", 0) == 0) return std::string(f.name) + " (" + it->second + ")";
    std::string text = std::string(f.name) + " = " + FormatParamReal(state.*f.field).substr(1);
    if (it != sources_.end()) text += " (" + it->second + ")";
    return text;
  }

 private:
  std::map<std::string, std::string> sources_;
};

// The parameters that bring a failure about: those whose own reset to the
// default makes `fails` false. When no single one does, every parameter
// that differs from its default.
std::vector<const ParamField*> Culprits(const AnalysisParameters& state, const std::function<bool(const AnalysisParameters&)>& fails) {
  const AnalysisParameters defaults = DefaultAnalysisParameters();
  std::vector<const ParamField*> changed, culprits;
  for (const ParamField& f : kParamFields) {
    if (state.*f.field == defaults.*f.field) continue;
    changed.push_back(&f);
    AnalysisParameters trial = state;
    trial.*f.field = defaults.*f.field;
    if (!fails(trial)) culprits.push_back(&f);
  }
  return culprits.empty() ? changed : culprits;
}

std::string NameCulprits(const std::vector<const ParamField*>& culprits, const AnalysisParameters& state,
                         const ParamSources& sources) {
  if (culprits.empty()) return "";
  std::string text = culprits.size() == 1 ? ": revise el parámetro " : ": revise los parámetros ";
  for (std::size_t i = 0; i < culprits.size(); ++i) {
    if (i > 0) text += i + 1 == culprits.size() ? " y " : ", ";
    text += sources.Describe(*culprits[i], state);
  }
  return text;
}

bool FitsDouble(Real v) { return std::isfinite(v) && std::fabs(v) <= DBL_MAX; }

// A sweep that stops at a floating-point fault names the parameters behind
// it. They are looked for on a sweep at a 1 degree step or coarser, which is
// quick; where only a finer step faults, every changed parameter is named.
[[noreturn]] void ReportFault(const EFloatingPointFault& fault, const AnalysisParameters& given, double step,
                              const ParamSources& sources) {
  const auto faults = [step](const AnalysisParameters& s) {
    try {
      SampleOrientations(s, std::max(step, kCoarseStep), {});
      return false;
    } catch (const EFloatingPointFault&) {
      return true;
    }
  };
  throw std::runtime_error(fault.what() + NameCulprits(Culprits(given, faults), given, sources));
}

// The poles CSV, one row per re-activated orientation, written to its
// temporary file as the sweep finds them.
class PolesCsv {
 public:
  explicit PolesCsv(OutputFiles& files) : files_(files), index_(files.IndexOf("--poles")) {
    files_.Write(index_, "azimuth,plunge,dip_direction,dip,margin_mpa,grey_level\n");
  }
  void Add(const ReactivatedPole& p, double dmax) {
    row_.clear();
    for (double v : {p.azimuth, p.plunge, p.dipDirection, p.dip, p.margin}) {
      AppendGeneral17(row_, v);
      row_ += ',';
    }
    row_ += std::to_string(ShadeLevel(p.margin, dmax));
    row_ += '\n';
    files_.Write(index_, row_);
  }

 private:
  OutputFiles& files_;
  std::size_t index_;
  std::string row_;
};

// The check of the analysis parameters that every run makes, whatever it
// then does with them: the intact rock's differential stress must be
// computed without a floating-point fault and fit the double that every
// output writes.
void CheckBaseParameters(const AnalysisParameters& given, double step, const ParamSources& sources) {
  Real diffRock = 0;
  try {
    ClearFloatFaults();
    diffRock = RockDifferentialStress(given);
    ThrowOnFloatFault();
  } catch (const EFloatingPointFault& fault) {
    ReportFault(fault, given, step, sources);
  }
  if (!FitsDouble(diffRock)) {
    const auto tooLarge = [](const AnalysisParameters& s) { return !FitsDouble(RockDifferentialStress(s)); };
    throw std::runtime_error("el esfuerzo diferencial de rotura de la roca intacta no cabe en un número doble" +
                             NameCulprits(Culprits(given, tooLarge), given, sources));
  }
}

std::string InOutReason(int code) {
  switch (code) {
    case 2: return "no existe el archivo";
    case 3: return "no existe la carpeta o el nombre no es válido";
    case 4: return "demasiados archivos abiertos";
    case 5: return "permiso denegado, o no es un archivo normal";
    case 106: return "un valor no es un número (el separador decimal es el punto) o el archivo pasa de 1 MiB";
    default: return code > kInOutOtherBase ? SystemErrorText(code - kInOutOtherBase) : "error de lectura";
  }
}

// The measured planes of a run, classified, and what the net draws of them.
struct MeasuredPlanes {
  PlaneSet set;
  std::vector<PlaneValues> values;
  /// The poles and their re-activation, for the net: one set, or one per
  /// value of the --group-by column in the order the values first appear.
  std::vector<ScenePlaneSet> onNet;
  PlaneCounts counts;
  StudyPlanes study;  ///< the poles and a given stress, for studies and uncertainty runs
  StressState stress;  ///< the stress the planes were classified in
};

// Whether anything (a file, a folder, a link) has the name `path`.
bool PathExists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// The stress of --stress (with --axes or --shmax-azimuth), with its
// questionable values said on `err`; none without --stress.
std::optional<MeasuredStress> MeasuredStressOf(const CliOptions& o, double shmaxAzimuth, std::ostream& err) {
  if (!o.stress) return std::nullopt;
  MeasuredStress m;
  try {
    if (o.stress->principal) {
      m.stress = StressFromPrincipal(o.stress->a, o.stress->b, o.stress->c, o.stress->pp, o.axes);
      m.magnitudes = {{"S1", o.stress->a}, {"S2", o.stress->b}, {"S3", o.stress->c}};
      m.shmaxAzimuth = ShmaxAzimuthOf(m.stress);
    } else {
      m.shmaxAzimuth = shmaxAzimuth;  // the analysis' one azimuth: --shmax-azimuth, or the --params file's
      m.stress = StressFromMagnitudes(o.stress->a, o.stress->b, o.stress->c, o.stress->pp, m.shmaxAzimuth);
      m.magnitudes = {{"Sv", o.stress->a}, {"SHmax", o.stress->b}, {"Shmin", o.stress->c}};
    }
  } catch (const EStressInput& e) {
    throw UsageError(std::string(o.stress->principal ? "--stress/--axes: " : "--stress: ") + e.what());
  }
  for (const std::string& warning : QuestionableStress(m.magnitudes, o.stress->pp))
    err << "faldoran-cli: aviso: --stress: " << warning << "\n";
  return m;
}

// The most sets of planes (values of the --group-by column) a drawn net
// shows: each is a colour and a row of the legend, and its density grid
// and symbols are held while the net is drawn, so a column of distinct
// values (an id per plane) is refused before the work instead of eating
// the machine's memory.
constexpr std::size_t kMaxNetPlaneSets = 100;

// The passed-through column of --group-by in the planes file; none
// without the option. A column the file does not have is refused, naming
// the ones it has.
std::optional<std::size_t> GroupColumn(const CliOptions& o, const PlaneSet& set) {
  if (o.groupBy.empty()) return std::nullopt;
  for (std::size_t i = 0; i < set.extraNames.size(); ++i)
    if (set.extraNames[i] == o.groupBy) return i;
  std::string names;
  for (const std::string& n : set.extraNames) names += (names.empty() ? "" : ", ") + n;
  if (names.empty())
    throw FileError(o.planesFile + ": --group-by: el archivo no tiene la columna \"" + o.groupBy +
                    "\" (no tiene más columnas que las del plano)");
  throw FileError(o.planesFile + ": --group-by: el archivo no tiene la columna \"" + o.groupBy +
                  "\" (columnas: " + names + ")");
}

}  // namespace

namespace {

// Reads --planes, reports its rejected lines and warnings on `err` and
// classifies every plane under `measured` (--stress), or the stress at
// which intact rock fails under `state`, turned to the inversion's axes
// when `turned` is given (--use-inversion).
MeasuredPlanes ClassifyPlanes(const CliOptions& o, const AnalysisParameters& state,
                              const std::optional<MeasuredStress>& measured, const StressState* turned,
                              std::ostream& err) {
  MeasuredPlanes m;
  PlaneReadOptions read;
  read.notation = o.notation;
  read.columns = o.columns;
  read.wrapAzimuths = o.wrapAzimuths;
  read.rejectedKept = kRejectedLinesShown;  // the others only counted
  try {
    m.set = ReadPlaneFile(o.planesFile, read);  // only a regular file of a bounded size
  } catch (const EPlaneFile& e) {
    throw FileError(o.planesFile + ": " + e.what());
  }
  for (const std::string& warning : m.set.warnings) err << "faldoran-cli: aviso: " << o.planesFile << ": " << warning << "\n";
  ReportRejectedLines(err, o.planesFile, m.set.rejected, m.set.rejectedCount);
  // A table or a count of no plane would pass for a result.
  if (m.set.planes.empty()) {
    if (m.set.rejected.empty())
      throw FileError(o.planesFile + ": ningún plano aceptado (el archivo no tiene líneas de datos)");
    const RejectedLine& first = m.set.rejected.front();
    throw FileError(o.planesFile + ": ningún plano aceptado (línea " + std::to_string(first.line) + ": " + first.reason + ")");
  }

  StressState stress;
  try {
    stress = measured ? measured->stress : turned ? *turned : StressAtRockFailure(state);
  } catch (const EStressInput& e) {
    throw std::runtime_error(e.what());
  }
  m.stress = stress;
  const PlaneClassifier classifier(stress, PlaneStrengthOf(state));
  // The symbols place the poles on a drawn net only.
  const bool drawn = NeedsDrawing(o);
  const bool studied = !o.vary.empty() || o.monteCarlo > 0;  // the poles of a study
  const std::optional<std::size_t> groupColumn = GroupColumn(o, m.set);
  std::map<std::string, std::size_t> groupOf;
  if (!groupColumn) m.onNet.emplace_back();
  std::vector<std::vector<UnitVector>> groupPoles(groupColumn ? 0 : 1);
  long open = 0;  // planes whose slip tendency is empty (sigma_n' <= 0)
  // Every plane's pole and values, in blocks over the threads (each plane's
  // slots are its own, so the results do not depend on the threads).
  const std::size_t count = m.set.planes.size();
  std::vector<Vector3> poleOf(count);
  m.values.resize(count);
  constexpr std::size_t kBlock = 8192;
  RunControl control;
  control.threads = o.threads;
  ParallelRuns(static_cast<long>((count + kBlock - 1) / kBlock), control, [&](long block, int) {
    const std::size_t first = static_cast<std::size_t>(block) * kBlock;
    for (std::size_t i = first; i < std::min(count, first + kBlock); ++i) {
      poleOf[i] = PoleVector(m.set.planes[i].plane);
      m.values[i] = classifier.ClassifyPole(poleOf[i]);
    }
  });
  for (std::size_t i = 0; i < count; ++i) {
    const MeasuredPlane& plane = m.set.planes[i];
    const Vector3& pole = poleOf[i];
    const PlaneValues& v = m.values[i];
    std::size_t group = 0;
    if (groupColumn) {
      const std::string& value = plane.extra.at(*groupColumn);
      const auto [at, added] = groupOf.emplace(value, m.onNet.size());
      if (added) {
        m.onNet.emplace_back();
        m.onNet.back().name = value;
        groupPoles.emplace_back();
        m.counts.groups.push_back({value, 0, 0, std::nullopt});
      }
      group = at->second;
      ++m.counts.groups[group].count;
      if (v.reactivated) ++m.counts.groups[group].reactivated;
    }
    groupPoles[group].push_back({static_cast<double>(pole[0]), static_cast<double>(pole[1]), static_cast<double>(pole[2])});
    if (drawn) {
      m.onNet[group].poles.push_back(pole);
      m.onNet[group].reactivated.push_back(v.reactivated ? 1 : 0);
    }
    if (v.reactivated) ++m.counts.reactivated;
    if (v.sigmaN <= 0) ++open;
    if (studied) m.study.poles.push_back(pole);
  }
  if (groupColumn && (!o.pictureFile.empty() || !o.figureFile.empty()) && m.onNet.size() > kMaxNetPlaneSets)
    throw FileError(o.planesFile + ": --group-by " + o.groupBy + ": " + std::to_string(m.onNet.size()) +
                    " grupos, y una red dibuja a lo sumo " + std::to_string(kMaxNetPlaneSets) + " conjuntos de planos");
  if (open > 0)
    err << "faldoran-cli: aviso: " << EmptySlipTendencyNote(open, static_cast<long>(m.set.planes.size())) << "\n";
  if (o.stress) m.study.fixedStress = stress;
  // Every plane's pole, in file order, as computed above.
  std::vector<UnitVector> poles;
  poles.reserve(count);
  for (const Vector3& p : poleOf)
    poles.push_back({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])});
  if (!poles.empty()) m.counts.statistics = OrientationStatisticsOfVectors(poles);
  for (std::size_t g = 0; g < m.counts.groups.size(); ++g)
    m.counts.groups[g].statistics = OrientationStatisticsOfVectors(groupPoles[g]);
  m.counts.read = static_cast<long>(m.set.planes.size());
  m.counts.rejected = static_cast<long>(m.set.rejectedCount);
  return m;
}

}  // namespace

namespace {


std::string StatisticsJson(const OrientationStatistics& s) {
  std::string json = "{\"count\": " + std::to_string(s.count) + ", \"mean_trend\": " + JsonNumber(s.meanTrend) +
                     ", \"mean_plunge\": " + JsonNumber(s.meanPlunge) + ", \"fisher_k\": " + JsonNumber(s.fisherK) +
                     ", \"alpha95\": " + JsonNumber(s.alpha95) + ", \"eigenvalues\": [";
  for (std::size_t i = 0; i < 3; ++i) json += (i ? ", " : "") + JsonNumber(s.eigenvalues[i]);
  json += "], \"eigenvectors\": [";
  for (std::size_t i = 0; i < 3; ++i)
    json += std::string(i ? ", " : "") + "{\"trend\": " + JsonNumber(s.eigenvectors[i].trend) +
            ", \"plunge\": " + JsonNumber(s.eigenvectors[i].plunge) + "}";
  json += "], \"woodcock_k\": " + JsonNumber(s.woodcockK) + ", \"woodcock_c\": " + JsonNumber(s.woodcockC) +
          ", \"girdle_pole_trend\": " + JsonNumber(s.girdlePoleTrend) +
          ", \"girdle_pole_plunge\": " + JsonNumber(s.girdlePolePlunge) + "}";
  return json;
}

}  // namespace

std::string SummaryJson(const AnalysisParameters& state, Regime regime, double step, const SweepCounts& counts, int gauge,
                        const std::optional<PlaneCounts>& planes) {
  const double dmax = counts.reactivated > 0 ? counts.dmax : 0.0;
  std::string planeFields;
  if (planes) {
    planeFields = ", \"planes_read\": " + std::to_string(planes->read) + ", \"planes_rejected\": " +
                  std::to_string(planes->rejected) + ", \"planes_reactivated\": " + std::to_string(planes->reactivated);
    if (planes->statistics) planeFields += ", \"statistics\": " + StatisticsJson(*planes->statistics);
    if (!planes->groups.empty()) {
      planeFields += ", \"groups\": [";
      for (std::size_t g = 0; g < planes->groups.size(); ++g) {
        const PlaneGroupCounts& group = planes->groups[g];
        planeFields += std::string(g ? ", " : "") + "{\"name\": " + JsonString(group.name) +
                       ", \"count\": " + std::to_string(group.count) +
                       ", \"reactivated\": " + std::to_string(group.reactivated) + ", \"statistics\": " +
                       (group.statistics ? StatisticsJson(*group.statistics) : std::string("null")) + "}";
      }
      planeFields += "]";
    }
  }
  return std::string("{") + "\"regime\": \"" + RegimeWord(regime) + "\", " + "\"step\": " + Num17(step) + ", " +
         "\"sampled\": " + std::to_string(counts.sampled) + ", " + "\"reactivated\": " +
         std::to_string(counts.reactivated) + ", " + "\"gauge\": " + std::to_string(gauge) + ", " +
         "\"dmax\": " + Num17(dmax) + ", " + "\"diff_rock_pa\": " + Num17(static_cast<double>(RockDifferentialStress(state))) + planeFields +
         "}\n";
}

std::string SummaryText(const AnalysisParameters& state, Regime regime, double step, const SweepCounts& counts, int gauge,
                        const std::optional<PlaneCounts>& planes) {
  std::string text = "Régimen: " + std::string(RegimeWord(regime)) + "\n";
  std::string shortStep;
  AppendNumber(shortStep, step, std::chars_format::general, 6);
  text += "Paso de muestreo: " + shortStep + (step == 1 ? " grado\n" : " grados\n");
  text += "Orientaciones muestreadas: " + std::to_string(counts.sampled) + "\n";
  text += "Orientaciones reactivadas: " + std::to_string(counts.reactivated) + " (" + std::to_string(gauge) + " %)\n";
  if (counts.reactivated > 0) {
    text += "Dmax: " + Fixed4(counts.dmax) + " MPa\n";
  } else {
    text += "Dmax: sin planos reactivados\n";
  }
  text += "Esfuerzo diferencial de rotura de la roca intacta: " + Fixed4(static_cast<double>(RockDifferentialStress(state)) * 1e-6) +
          " MPa\n";
  if (planes) {
    text += "Planos medidos leídos: " + std::to_string(planes->read) + "\n";
    text += "Líneas rechazadas: " + std::to_string(planes->rejected) + "\n";
    text += "Planos reactivados: " + std::to_string(planes->reactivated) + "\n";
    for (const PlaneGroupCounts& group : planes->groups) {
      // A name from the file's column, its control characters shown as
      // escapes (as in the messages), so that it cannot drive the terminal.
      const std::string quoted = QuotedExcerpt(group.name, std::string::npos);
      text += "Grupo " + quoted.substr(1, quoted.size() - 2) + ": " + std::to_string(group.count) + " planos, " +
              std::to_string(group.reactivated) + " reactivados\n";
    }
  }
  return text;
}

int RunCli(const CliOptions& o, std::ostream& out, std::ostream& err) {
  // Every output is checked before anything is computed or written.
  std::vector<OutputTarget> targets;
  if (!o.saveParamsFile.empty()) {
    targets.push_back({"--save-params", o.saveParamsFile, OutputKind::ParamFile});
    // The SHmax azimuth goes beside it, in the analysis file the program
    // reads with it: when it is not the default 0 (it may come from the
    // --params file's), or when the file is there already, so that it never
    // says another azimuth. A run at 0 leaves the classic file alone.
    const bool azimuthGiven = o.shmaxAzimuth ? *o.shmaxAzimuth != 0 : !o.paramsFile.empty() && PathExists(AnalysisSidecarPath(o.paramsFile));
    if (azimuthGiven || PathExists(AnalysisSidecarPath(o.saveParamsFile)))
      targets.push_back({"--save-params", AnalysisSidecarPath(o.saveParamsFile), OutputKind::ParamSidecar});
  }
  if (!o.polesFile.empty()) targets.push_back({"--poles", o.polesFile, OutputKind::Other});
  if (!o.pictureFile.empty()) targets.push_back({"--picture", o.pictureFile, OutputKind::Picture});
  if (!o.classifyFile.empty()) targets.push_back({"--classify", o.classifyFile, OutputKind::Other});
  if (!o.figureFile.empty()) targets.push_back({"--figure", o.figureFile, OutputKind::Other});
  // Parameter studies and uncertainty runs.
  if (!o.studyFile.empty()) targets.push_back({"--study", o.studyFile, OutputKind::Other});
  if (!o.probabilityFile.empty()) targets.push_back({"--probability", o.probabilityFile, OutputKind::Other});
  if (!o.mohrFile.empty()) targets.push_back({"--mohr", o.mohrFile, OutputKind::Other});
  if (!o.roseFile.empty()) targets.push_back({"--rose", o.roseFile, OutputKind::Other});
  std::vector<InputFile> inputs;
  if (!o.paramsFile.empty()) {
    inputs.push_back({"--params", o.paramsFile});
    inputs.push_back({"--params", AnalysisSidecarPath(o.paramsFile)});
  }
  if (!o.planesFile.empty()) inputs.push_back({"--planes", o.planesFile});
  AddInversionFiles(o, targets, inputs);
  CheckOutputTargets(targets, inputs);
  // The temporary files are made now: a folder that will not take one
  // stops the run before any work, and none is replaced before all are done.
  OutputFiles files(targets);
  if (o.invert) return RunInversionCli(o, files, out, err);

  AnalysisState state;
  DefaultAnalysisState(state);
  ParamSources sources;
  if (!o.paramsFile.empty()) {
    // The file's values as the program would compute with them right after
    // start-up: the same rule the dialog applies through its controls.
    int found = 0;
    try {
      const int code = LoadParamFile(o.paramsFile, state, &found);
      const AnalysisState read = state;
      // A value outside its control's range is refused here, where the
      // program would clamp it on loading.
      for (const ParamField& f : kParamFields)
        if (const auto refused = OutOfRangeMessage(f, read.*f.field)) throw FileError(o.paramsFile + ": " + *refused);
      state = LoadedParameters(read, code).state;
      ReportLoadAdjustments(err, o.paramsFile, read, code, state);
    } catch (const EInOutError& e) {
      throw FileError(o.paramsFile + ": " + e.what() + " (" + InOutReason(e.code()) + ")");
    }
    try {
      if (const std::optional<AnalysisSidecar> sidecar = LoadAnalysisSidecar(o.paramsFile))
        state.ShmaxAzimuth = sidecar->shmaxAzimuth;
    } catch (const EAnalysisSidecar& e) {
      throw FileError(e.what());
    }
    sources.FromFile(o.paramsFile);
    if (found < 10)
      err << "faldoran-cli: aviso: " << o.paramsFile << " tiene " << found << " de los 10 valores, y "
          << (found == 9 ? std::string("el que falta se toma") : "los " + std::to_string(10 - found) + " que faltan se toman")
          << " como 0\n";
  }
  if (o.regime) state.VerticalAxis = VerticalAxisFor(*o.regime);
  for (const auto& setting : o.settings) {
    ApplyFieldSetting(state, setting);
    sources.FromSetting(setting);
  }
  if (o.shmaxAzimuth) state.ShmaxAzimuth = *o.shmaxAzimuth;
  CheckBaseParameters(state, o.step, sources);
  // The stress found by inversion: the parameters' failure state takes its
  // regime and R, and its axes.
  std::optional<InversionForAnalysis> inversion;
  if (o.useInversion || o.spreadInversion) {
    inversion = InvertForAnalysis(o, state, err);
    state.Parameters() = *inversion->stress.analysis;
    if (!o.json) err << StressFromInversionText(*inversion, o);
  }
  const Regime regime = RegimeOfVerticalAxis(state.VerticalAxis);
  const AnalysisParameters given = state;
  if (inversion) CheckBaseParameters(given, o.step, sources);

  // The measured planes are read and classified before the sweep, so that a
  // bad file or stress is reported at once.
  std::optional<MeasuredPlanes> planes;
  const std::optional<MeasuredStress> measured = MeasuredStressOf(o, static_cast<double>(given.ShmaxAzimuth), err);
  if (!o.planesFile.empty()) planes = ClassifyPlanes(o, given, measured, inversion ? &inversion->stress : nullptr, err);

  // A parameter study or an uncertainty run writes its own outputs.
  if (!o.vary.empty() || o.monteCarlo > 0)
    return RunStudyCli(o, given, planes ? &planes->study : nullptr, inversion ? &*inversion : nullptr, files, out,
                       err);

  SweepCounts counts;
  int gauge = 0;
  std::string pictureBytes;
  std::string figureBytes;
  // The poles of a step of 0.1 degree or coarser (at most about half a
  // million) are kept from the sweep for the poles file; finer steps (and
  // the turned picture, whose marks are made otherwise) sweep again for it
  // rather than hold millions.
  bool keepPoles = !o.polesFile.empty() && o.step >= 0.1 && !(o.geographic && !o.pictureFile.empty());
  std::vector<ReactivatedPole> keptPoles;
  const PoleSink keep = keepPoles ? PoleSink([&](const ReactivatedPole& p) { keptPoles.push_back(p); }) : PoleSink();
  // What the picture and the figure show: one scene.
  NetScene scene;
  scene.parameters = given;
  scene.step = o.step;
  scene.measured = measured;
  if (inversion) scene.turnedAxes = inversion->stress.axes;
  scene.frame = o.geographic ? NetFrame::Geographic : NetFrame::Stress;
  scene.quantity = o.shade.value_or(ShadeQuantity::Margin);
  scene.plain = o.plainNet;
  scene.projection = o.projection.value_or(EqualArea);
  scene.hemisphere = o.hemisphere.value_or(Hemisphere::Lower);
  if (planes) {
    scene.planes = planes->onNet;
    for (ScenePlaneSet& set : scene.planes) {
      set.drawing = o.draw.value_or(PlaneDrawing::Poles);
      set.density = o.density;
      set.densityLevels = o.densityLevels;
      set.densityFilled = o.densityFill;
      set.densityConvention = o.densityConvention.value_or(DensityConvention::Faldoran);
      set.statistics = o.netStatistics;
    }
    if (!o.figureFile.empty()) {
      // The figure's size with its legend, before the work it would waste.
      try {
        CheckFigureSize(o.figureWidthMm.value_or(160), o.figureDpi.value_or(300),
                        o.groupBy.empty() ? 0 : static_cast<int>(scene.planes.size()));
      } catch (const EFigureInput& e) {
        throw std::runtime_error(std::string("--figure: ") + e.what());
      }
      const std::optional<FigureFormat> format = FigureFormatOfName(o.figureFile);
      std::size_t circles = 0;
      for (const ScenePlaneSet& set : scene.planes)
        if (DrawsCircles(set.drawing)) circles += set.poles.size();
      if (format && *format != FigureFormat::Png && circles > kMaxVectorGreatCircles)
        err << "faldoran-cli: aviso: --figure: " << circles << " círculos máximos pasan de " << kMaxVectorGreatCircles
            << ": se dibujan como una imagen a la resolución de la figura\n";
    }
  }
  try {
    if (o.pictureFile.empty()) {
      counts = SampleOrientations(state, o.step, keep);
      gauge = GaugePercent(counts.reactivated, counts.sampled);
    } else {
      SweepPicture drawn = DrawSweepPicture(o, scene, keep);
      counts = drawn.counts;
      gauge = drawn.gauge;
      if (!drawn.polesReported) keepPoles = false;
      pictureBytes = std::move(drawn.bytes);
    }
    if (!o.figureFile.empty()) figureBytes = DrawFigure(o, scene, counts);
  } catch (const EFloatingPointFault& fault) {
    ReportFault(fault, given, o.step, sources);
  }

  // The Mohr diagram: the analysis stress with the sampled orientations, or
  // the measured stress of --stress; the planes over it.
  std::string mohrBytes;
  if (!o.mohrFile.empty()) {
    std::optional<StressState> measuredStress;
    if (measured) measuredStress = measured->stress;
    mohrBytes = DrawMohr(o, given, measuredStress, planes ? planes->values : std::vector<PlaneValues>{});
  }

  // The poles go to their temporary file now that Dmax (and so each grey
  // level) is known: those kept from the sweep, or those a second sweep
  // finds again.
  if (!o.polesFile.empty()) {
    PolesCsv poles(files);
    const double dmax = counts.dmax;
    if (keepPoles) {
      for (const ReactivatedPole& p : keptPoles) poles.Add(p, dmax);
    } else {
      const SweepCounts second =
          SampleOrientations(given, o.step, [&](const ReactivatedPole& p) { poles.Add(p, dmax); }).counts;
      if (second.reactivated != counts.reactivated || second.dmax != counts.dmax)
        throw std::logic_error("the second sweep found other poles");
    }
  }

  // Everything is ready: the other files get their bytes, then all are put
  // in place together.
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const OutputTarget& target = targets[i];
    if (target.kind == OutputKind::ParamFile) {
      files.Write(i, FormatParamFile(state, RegimeFileCode(regime)));
    } else if (target.kind == OutputKind::ParamSidecar) {
      AnalysisSidecar sidecar;
      sidecar.shmaxAzimuth = static_cast<double>(given.ShmaxAzimuth);
      files.Write(i, FormatAnalysisSidecar(sidecar));
    } else if (target.kind == OutputKind::Picture) {
      files.Write(i, pictureBytes);
    } else if (target.option == "--figure") {
      files.Write(i, figureBytes);
    } else if (target.option == "--classify") {
      WriteClassificationCsv(planes->set, planes->values, [&](std::string_view bytes) { files.Write(i, bytes); });
    } else if (target.option == "--mohr") {
      files.Write(i, mohrBytes);
    } else if (target.option == "--rose") {
      files.Write(i, DrawRose(o, planes->set));
    }
  }
  std::optional<PlaneCounts> planeCounts;
  if (planes) planeCounts = planes->counts;
  if (o.json) {
    std::string json = SummaryJson(state, regime, o.step, counts, gauge, planeCounts);
    if (inversion) json = json.substr(0, json.rfind('}')) + ", " + StressFromInversionJson(*inversion) + "}\n";
    out << json;
  } else {
    out << SummaryText(state, regime, o.step, counts, gauge, planeCounts);
  }
  // The summary goes out once every file is complete and before any is put
  // in place: a standard output that cannot take it leaves the old files.
  files.CommitAll([&] { PublishOutput(out); });
  return 0;
}

}  // namespace faldoran::cli
