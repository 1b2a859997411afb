// oneTBB before any Qt header: Qt's emit macro would break its profiling header.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include "CliRun.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CliDrawing.h"
#include "CliJob.h"
#include "FaultedInVector.h"
#include "JsonWriter.h"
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
    Warn(err, MakeMessage(MessageId::ParamComputedAs, file, f.name, NumReal(before), NumReal(after)));
  }
  const Regime regime = RegimeOfVerticalAxis(loaded.VerticalAxis);
  if (code != RegimeFileCode(regime))
    Warn(err, MakeMessage(MessageId::RegimeCodeComputedAs, file, code, SpanishMessage(RegimeWord(regime))));
}

}  // namespace

void ParamSources::FromFile(const std::string& file) {
  for (const ParamField& f : kParamFields) sources_[f.name] = {false, file};
}

void ParamSources::FromSetting(const FieldSetting& s) { sources_[s.name] = {true, "--set " + s.name + "=" + s.text}; }

Message ParamSources::Describe(const ParamField& f, const AnalysisParameters& state) const {
  const auto it = sources_.find(f.name);
  if (it != sources_.end() && it->second.setting) return MakeMessage(MessageId::ParameterFrom, f.name, it->second.text);
  const std::string text = std::string(f.name) + " = " + FormatParamReal(state.*f.field).substr(1);
  if (it == sources_.end()) return MakeMessage(MessageId::Alone, text);
  return MakeMessage(MessageId::ParameterFrom, text, MakeMessage(MessageId::FromFile, it->second.text));
}

namespace {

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

// `failure` with the parameters it names.
Message NameCulprits(Message failure, const std::vector<const ParamField*>& culprits,
                     const AnalysisParameters& state, const ParamSources& sources) {
  if (culprits.empty()) return failure;
  if (culprits.size() == 1)
    return MakeMessage(MessageId::CheckParameter, std::move(failure), sources.Describe(*culprits[0], state));
  Message list = sources.Describe(*culprits[0], state);
  for (std::size_t i = 1; i + 1 < culprits.size(); ++i)
    list = MakeMessage(MessageId::ListOfTwo, std::move(list), sources.Describe(*culprits[i], state));
  return MakeMessage(MessageId::CheckParameters, std::move(failure), std::move(list),
                     sources.Describe(*culprits.back(), state));
}

bool FitsDouble(Real v) { return std::isfinite(v) && std::fabs(v) <= DBL_MAX; }

}  // namespace

// A sweep that stops at a floating-point fault names the parameters behind
// it. They are looked for on a sweep at a 1 degree step or coarser, which is
// quick; where only a finer step faults, every changed parameter is named.
void ReportFault(const EFloatingPointFault& fault, const AnalysisParameters& given, SamplingStep step,
                              const ParamSources& sources) {
  const auto faults = [step](const AnalysisParameters& s) {
    try {
      SampleOrientations(s, std::max(step.Degrees(), kCoarseStep), {});
      return false;
    } catch (const EFloatingPointFault&) {
      return true;
    }
  };
  throw EMessage(NameCulprits(MakeMessage(MessageId::Alone, SpanishMessage(fault.what())), Culprits(given, faults), given, sources));
}

namespace {

// The check of the analysis parameters that every run makes, whatever it
// then does with them: the intact rock's differential stress must be
// computed without a floating-point fault and fit the double that every
// output writes.
void CheckBaseParameters(const AnalysisParameters& given, SamplingStep step, const ParamSources& sources) {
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
    throw EMessage(NameCulprits(MakeMessage(MessageId::RockStressTooLarge), Culprits(given, tooLarge), given, sources));
  }
}

Message InOutReason(int code) {
  switch (code) {
    case 2: return MakeMessage(MessageId::NoSuchFile);
    case 3: return MakeMessage(MessageId::NoSuchFolder);
    case 4: return MakeMessage(MessageId::TooManyOpenFiles);
    case 5: return MakeMessage(MessageId::NotARegularFile);
    case 106: return MakeMessage(MessageId::NotANumberOrTooLarge);
    default:
      return code > kInOutOtherBase ? MakeMessage(MessageId::Alone, SpanishMessage(SystemErrorText(code - kInOutOtherBase)))
                                    : MakeMessage(MessageId::ReadError);
  }
}

// The stress of --stress (with --axes or --shmax-azimuth), with its
// questionable values said on `err`; none without --stress.
std::optional<MeasuredStress> MeasuredStressOf(const CliOptions& options, double shmaxAzimuth, double depth,
                                               std::ostream& err) {
  if (!options.stress) return std::nullopt;
  // Gradients ("1.1psi/ft") are the stress at the analysis' depth (m).
  CliOptions o = options;
  o.stress = options.stress->ResolvedAtDepth(depth);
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
    Warn(err, MakeMessage(MessageId::AboutFile, "--stress", SpanishMessage(warning)));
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
    throw FileError(MakeMessage(MessageId::NoGroupColumnAtAll, o.planesFile, o.groupBy));
  throw FileError(MakeMessage(MessageId::NoGroupColumn, o.planesFile, o.groupBy, names));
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
  read.skipLines = o.skipLines;
  read.encoding = o.encoding;
  read.rejectedKept = kRejectedLinesShown;  // the others only counted
  try {
    m.set = ReadPlaneFile(o.planesFile, read);  // only a regular file of a bounded size
  } catch (const EPlaneFile& e) {
    throw FileError(MakeMessage(MessageId::AboutFile, o.planesFile, SpanishMessage(e.what())));
  }
  for (const std::string& warning : m.set.warnings)
    Warn(err, MakeMessage(MessageId::AboutFile, o.planesFile, SpanishMessage(warning)));
  ReportRejectedLines(err, o.planesFile, m.set.rejected, m.set.rejectedCount);
  // Lines are never classified as planes: a file of lines only is refused,
  // and the lines of a file of both are left aside.
  if (m.set.planes.empty() && !m.set.lines.empty())
    throw FileError(o.planesFile + ": el archivo solo tiene líneas (" + std::to_string(m.set.lines.size()) +
                    ", lineaciones o estrías) y ningún plano: solo se clasifican planos");
  if (!m.set.lines.empty())
    err << "faldoran-cli: aviso: " << o.planesFile << ": se dejan aparte " << m.set.lines.size()
        << " líneas (lineaciones o estrías): solo se clasifican planos\n";
  // A table or a count of no plane would pass for a result.
  if (m.set.planes.empty()) {
    if (m.set.rejected.empty())
      throw FileError(MakeMessage(MessageId::NoPlaneInFile, o.planesFile));
    const RejectedLine& first = m.set.rejected.front();
    throw FileError(MakeMessage(MessageId::NoPlaneAccepted, o.planesFile, first.line, SpanishMessage(first.reason)));
  }

  StressState stress;
  try {
    stress = measured ? measured->stress : turned ? *turned : StressAtRockFailure(state);
  } catch (const EStressInput& e) {
    throw std::runtime_error(e.what());
  }
  m.stress = stress;
  const PlaneClassifier classifier(stress, PlaneStrengthOf(state));
  // A plane's own friction (a friction column) in place of Friction2.
  std::vector<std::optional<double>> frictions;
  try {
    frictions = PlaneFrictions(m.set);
  } catch (const EPlaneFile& e) {
    throw FileError(MakeMessage(MessageId::AboutFile, o.planesFile, SpanishMessage(e.what())));
  }
  // The symbols place the poles on a drawn net only.
  const bool drawn = NeedsDrawing(o);
  const bool studied = !o.vary.empty() || o.monteCarlo > 0;  // the poles of a study
  const std::optional<std::size_t> groupColumn = GroupColumn(o, m.set);
  std::map<std::string, std::size_t> groupOf;
  if (!groupColumn) m.onNet.emplace_back();
  // One list of poles per group (with --group-by), for each group's statistics.
  std::vector<std::vector<UnitVector>> groupPoles;
  long open = 0;  // planes whose slip tendency is empty (sigma_n' <= 0)
  // Every plane's pole and values, in blocks over the threads (each plane's
  // slots are its own, so the results do not depend on the threads). The
  // extended pole is kept only where the net or a study takes it.
  const std::size_t count = m.set.planes.size();
  const bool keepPoles = drawn || studied;
  std::vector<Vector3> poleOf;
  if (keepPoles) ResizeFaultedIn(poleOf, count);
  std::vector<UnitVector> poles;  // every plane's pole, in file order
  ResizeFaultedIn(poles, count);
  ResizeFaultedIn(m.values, count);
  // Blocks of 1024 planes on oneTBB's pool (started once per process, where
  // a set of runs starts threads of its own each time), each in the caller's
  // floating-point environment, on as many threads as --threads allows.
  constexpr std::size_t kBlock = 1024;
  std::fenv_t env;
  std::fegetenv(&env);
  // No more threads than oneTBB may run here (a CPU affinity of one core
  // gives it none to spare, and a larger arena only draws its warning).
  tbb::task_arena arena(std::min(ThreadCount(o.threads), tbb::this_task_arena::max_concurrency()));
  arena.execute([&] {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, kBlock),
                      [&](const tbb::blocked_range<std::size_t>& r) {
      std::fenv_t own;
      std::fegetenv(&own);
      std::fesetenv(&env);
      for (std::size_t i = r.begin(); i < r.end(); ++i) {
        const Vector3 pole = PoleVector(m.set.planes[i].plane);
        if (keepPoles) poleOf[i] = pole;
        poles[i] = {static_cast<double>(pole[0]), static_cast<double>(pole[1]), static_cast<double>(pole[2])};
        m.values[i] = classifier.ClassifyPole(pole, frictions[i]);
      }
      std::fesetenv(&own);
    });
  });
  for (std::size_t i = 0; i < count; ++i) {
    const MeasuredPlane& plane = m.set.planes[i];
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
      groupPoles[group].push_back(poles[i]);
    }
    if (drawn) {
      m.onNet[group].poles.push_back(poleOf[i]);
      m.onNet[group].reactivated.push_back(v.reactivated ? 1 : 0);
    }
    if (v.reactivated) ++m.counts.reactivated;
    if (v.sigmaN <= 0) ++open;
    if (studied) m.study.poles.push_back(poleOf[i]);
  }
  if (groupColumn && (!o.pictureFile.empty() || !o.figureFile.empty()) && m.onNet.size() > kMaxNetPlaneSets)
    throw FileError(MakeMessage(MessageId::TooManyGroups, o.planesFile, o.groupBy, m.onNet.size(), kMaxNetPlaneSets));
  if (open > 0)
    Warn(err, MakeMessage(MessageId::Alone, SpanishMessage(EmptySlipTendencyNote(open, static_cast<long>(m.set.planes.size())))));
  if (o.stress) m.study.fixedStress = stress;
  // On a thread of its own, or here when none can be started.
  m.statistics = std::async(std::launch::async | std::launch::deferred,
                            [poles = std::move(poles), groupPoles = std::move(groupPoles)] {
                              std::pair<std::optional<OrientationStatistics>, std::vector<OrientationStatistics>> out;
                              if (!poles.empty()) out.first = OrientationStatisticsOfVectors(poles);
                              for (const std::vector<UnitVector>& group : groupPoles)
                                out.second.push_back(OrientationStatisticsOfVectors(group));
                              return out;
                            });
  m.counts.read = static_cast<long>(m.set.planes.size());
  m.counts.rejected = static_cast<long>(m.set.rejectedCount);
  return m;
}

}  // namespace

namespace {

void WriteStatisticsJson(JsonWriter& json, const OrientationStatistics& s) {
  json.BeginObject()
      .Key("count").Integer(s.count)
      .Key("mean_trend").Number(s.meanTrend)
      .Key("mean_plunge").Number(s.meanPlunge)
      .Key("fisher_k").Number(s.fisherK)
      .Key("alpha95").Number(s.alpha95);
  json.Key("eigenvalues").BeginArray();
  for (std::size_t i = 0; i < 3; ++i) json.Number(s.eigenvalues[i]);
  json.EndArray();
  json.Key("eigenvectors").BeginArray();
  for (std::size_t i = 0; i < 3; ++i)
    json.BeginObject().Key("trend").Number(s.eigenvectors[i].trend).Key("plunge").Number(s.eigenvectors[i].plunge).EndObject();
  json.EndArray();
  json.Key("woodcock_k").Number(s.woodcockK)
      .Key("woodcock_c").Number(s.woodcockC)
      .Key("girdle_pole_trend").Number(s.girdlePoleTrend)
      .Key("girdle_pole_plunge").Number(s.girdlePolePlunge)
      .EndObject();
}

}  // namespace

void WriteSummaryJson(JsonWriter& json, const AnalysisParameters& state, Regime regime, SamplingStep step,
                      const SweepCounts& counts, int gauge, const std::optional<PlaneCounts>& planes) {
  const double dmax = counts.reactivated > 0 ? counts.dmax : 0.0;
  json.Key("regime").String(RegimeWord(regime))
      .Key("step").Number(step.Degrees())
      .Key("sampled").Integer(counts.sampled)
      .Key("reactivated").Integer(counts.reactivated)
      .Key("gauge").Integer(gauge)
      .Key("dmax").Number(dmax)
      .Key("diff_rock_pa").Number(static_cast<double>(RockDifferentialStress(state)));
  if (!planes) return;
  json.Key("planes_read").Integer(planes->read)
      .Key("planes_rejected").Integer(planes->rejected)
      .Key("planes_reactivated").Integer(planes->reactivated);
  if (planes->statistics) {
    json.Key("statistics");
    WriteStatisticsJson(json, *planes->statistics);
  }
  if (planes->groups.empty()) return;
  json.Key("groups").BeginArray();
  for (const PlaneGroupCounts& group : planes->groups) {
    json.BeginObject().Key("name").String(group.name).Key("count").Integer(group.count)
        .Key("reactivated").Integer(group.reactivated).Key("statistics");
    if (group.statistics) WriteStatisticsJson(json, *group.statistics);
    else json.Null();
    json.EndObject();
  }
  json.EndArray();
}

std::string SummaryText(const AnalysisParameters& state, Regime regime, SamplingStep step, const SweepCounts& counts, int gauge,
                        const std::optional<PlaneCounts>& planes) {
  std::string text = "Régimen: " + std::string(RegimeWord(regime)) + "\n";
  std::string shortStep;
  AppendNumber(shortStep, step.Degrees(), std::chars_format::general, 6);
  text += "Paso de muestreo: " + shortStep + (step.Degrees() == 1 ? " grado\n" : " grados\n");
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

PreparedAnalysis PrepareAnalysis(const CliOptions& o, std::ostream& err) {
  PreparedAnalysis a;
  AnalysisState& state = a.state;
  ParamSources& sources = a.sources;
  DefaultAnalysisState(state);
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
        if (const auto refused = OutOfRangeMessage(f, read.*f.field))
          throw FileError(MakeMessage(MessageId::AboutFile, o.paramsFile, SpanishMessage(*refused)));
      state = LoadedParameters(read, code).state;
      ReportLoadAdjustments(err, o.paramsFile, read, code, state);
    } catch (const EInOutError& e) {
      throw FileError(MakeMessage(MessageId::FileReadFailed, o.paramsFile, SpanishMessage(e.what()), InOutReason(e.code())));
    }
    try {
      if (const std::optional<AnalysisSidecar> sidecar = LoadAnalysisSidecar(o.paramsFile))
        state.ShmaxAzimuth = sidecar->shmaxAzimuth;
    } catch (const EAnalysisSidecar& e) {
      throw FileError(e.what());
    }
    sources.FromFile(o.paramsFile);
    if (found < 10)
      Warn(err, found == 9 ? MakeMessage(MessageId::OneValueMissing, o.paramsFile, found)
                           : MakeMessage(MessageId::ValuesMissing, o.paramsFile, found, 10 - found));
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
  std::optional<InversionForAnalysis>& inversion = a.inversion;
  if (o.useInversion || o.spreadInversion) {
    inversion = InvertForAnalysis(o, state, err);
    state.Parameters() = *inversion->stress.analysis;
    if (!o.json) err << StressFromInversionText(*inversion, o);
  }
  a.regime = RegimeOfVerticalAxis(state.VerticalAxis);
  a.given = state;
  const AnalysisParameters& given = a.given;
  if (inversion) CheckBaseParameters(given, o.step, sources);

  // The measured planes are read and classified before the sweep, so that a
  // bad file or stress is reported at once.
  a.measured = MeasuredStressOf(o, static_cast<double>(given.ShmaxAzimuth), static_cast<double>(given.Depth), err);
  if (!o.planesFile.empty()) a.planes = ClassifyPlanes(o, given, a.measured, inversion ? &inversion->stress : nullptr, err);
  return a;
}


int RunCli(const CliOptions& o, std::ostream& out, std::ostream& err) {
  const CliJob& job = JobFor(o);
  // Every output is checked before anything is computed or written.
  std::vector<OutputTarget> targets;
  job.Outputs(o, targets);
  std::vector<InputFile> inputs;
  job.Inputs(o, inputs);
  CheckOutputTargets(targets, inputs);
  // The temporary files are made now: a folder that will not take one
  // stops the run before any work, and none is replaced before all are done.
  OutputFiles files(targets);
  JobContext context{o, files, out, err};
  return job.Run(context);
}

}  // namespace faldoran::cli
