#include "CliJob.h"

#include "StandardOutput.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "CliDrawing.h"
#include "CliJob.h"
#include "CliRun.h"
#include "ProgressLine.h"
#include "JsonWriter.h"
#include "UsageError.h"
#include "StudyTables.h"

namespace faldoran::cli {

namespace {

// Six significant digits, for the text summary.
std::string Short(double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  return std::string(buf, ec == std::errc() ? end : buf);
}

void WriteQuantiles(JsonWriter& json, const std::string& prefix, const Quantiles& q) {
  json.Key(prefix + "_p05").Number(q.p05).Key(prefix + "_p50").Number(q.p50).Key(prefix + "_p95").Number(q.p95);
}

int RunStudy(const CliOptions& o, const AnalysisParameters& base, const StudyPlanes* planes,
             OutputFiles& files, std::ostream& out) {
  RunControl control;
  control.threads = o.threads;
  std::vector<StudyRow> rows;
  try {
    rows = WithProgress(MessageId::ProgressCombinations, control,
                        [&] { return RunParameterStudy(base, o.step, o.vary, planes, control); });
  } catch (const EStudyInput& e) {
    throw UsageError(std::string("--vary: ") + e.what());
  }
  const std::string csv = StudyCsv(o.vary, rows, planes != nullptr);
  files.Write(files.IndexOf("--study"), csv);
  if (o.json) {
    JsonWriter json;
    json.BeginObject()
        .Key("regime").String(RegimeWord(RegimeOfVerticalAxis(base.VerticalAxis)))
        .Key("step").Number(o.step.Degrees())
        .Key("combinations").Integer(static_cast<long long>(rows.size()))
        .EndObject();
    out << json.Text() << "\n";
  } else {
    out << "Estudio de parámetros: " << rows.size() << " combinaciones escritas en " << o.studyFile << "\n";
  }
  // The summary goes out before the file is put in place.
  files.CommitAll([&] { PublishOutput(out); });
  return 0;
}

int RunUncertainty(const CliOptions& o, const AnalysisParameters& base, const StudyPlanes* planes,
                   const InversionForAnalysis* inversion, OutputFiles& files, std::ostream& out, std::ostream& err) {
  MonteCarloInput input;
  input.samples = o.monteCarlo;
  input.seed = o.seed.value_or(kDefaultMonteCarloSeed);
  input.spreads = o.spreads;
  input.step = o.step;
  if (inversion) {
    if (inversion->bootstrap) {
      input.stressFits = inversion->bootstrap->fits;
    } else {
      input.stressFits = {inversion->result.fit};
    }
  }
  RunControl control;
  control.threads = o.threads;
  MonteCarloResult result;
  try {
    result = WithProgress(MessageId::ProgressSamples, control, [&] { return RunMonteCarlo(base, input, planes, control); });
  } catch (const EMonteCarloInput& e) {
    throw UsageError(std::string("--monte-carlo: ") + e.what());
  }
  for (std::size_t k = 0; k < input.spreads.size(); ++k) {
    if (result.clampedDraws[k] == 0) continue;
    const ParameterRange range = *ValidRange(input.spreads[k].field);
    Warn(err, MakeMessage(MessageId::DrawsClamped, result.clampedDraws[k], input.samples, input.spreads[k].name,
                          StudyNumber(range.min), StudyNumber(range.max)));
  }
  if (result.otherRegime > 0)
    Warn(err, MakeMessage(MessageId::SamplesOtherRegime, result.otherRegime, input.samples));

  const std::vector<SweepOrientation> orientations = SweepOrientations(base.VerticalAxis, o.step);
  std::string pictureBytes;
  if (!o.pictureFile.empty())
    pictureBytes = DrawProbabilityPicture(o, orientations, result.probability, input.samples, input.seed, base);
  if (!o.probabilityFile.empty()) files.Write(files.IndexOf("--probability"), ProbabilityCsv(orientations, result.probability));
  if (!o.pictureFile.empty())
    files.Write(files.IndexOf("--picture"), pictureBytes);

  const Regime regime = RegimeOfVerticalAxis(base.VerticalAxis);
  if (o.json) {
    JsonWriter json;
    json.BeginObject()
        .Key("regime").String(RegimeWord(regime))
        .Key("step").Number(o.step.Degrees())
        .Key("samples").Integer(input.samples)
        .Key("seed").Unsigned(input.seed)
        .Key("gauge_mean").Number(result.gaugeMean);
    WriteQuantiles(json, "gauge", result.gauge);
    if (planes) {
      json.Key("planes").BeginArray();
      for (const PlaneUncertainty& u : result.planes)
        json.BeginObject()
            .Key("probability").Number(u.probability)
            .Key("dpf_p05").Number(u.dpf.p05)
            .Key("dpf_p50").Number(u.dpf.p50)
            .Key("dpf_p95").Number(u.dpf.p95)
            .EndObject();
      json.EndArray();
    }
    if (inversion) {
      json.Key("samples_other_regime").Integer(result.otherRegime).Key("stress_from_inversion");
      WriteStressFromInversionJson(json, *inversion);
    }
    json.EndObject();
    out << json.Text() << "\n";
  } else {
    out << "Régimen: " << RegimeWord(regime) << "\n"
        << "Muestras: " << input.samples << " (semilla " << input.seed << ")\n"
        << "Índice de reactivación (%): media " << Short(result.gaugeMean) << "; 5 %: " << Short(result.gauge.p05)
        << "; 50 %: " << Short(result.gauge.p50) << "; 95 %: " << Short(result.gauge.p95) << "\n";
    if (planes) {
      out << "Planos medidos (probabilidad de reactivación; ΔPf en MPa, 5 %, 50 %, 95 %):\n";
      for (std::size_t p = 0; p < result.planes.size(); ++p) {
        const PlaneUncertainty& u = result.planes[p];
        out << "  " << p + 1 << ": " << Short(u.probability) << "; " << Short(u.dpf.p05) << ", " << Short(u.dpf.p50)
            << ", " << Short(u.dpf.p95) << "\n";
      }
    }
  }
  // The summary goes out before the files are put in place.
  files.CommitAll([&] { PublishOutput(out); });
  return 0;
}

// --vary, --study: a parameter study.
class Study final : public CliJob {
 public:
  std::string_view Name() const override { return "study"; }
  bool Wanted(const CliOptions& o) const override { return !o.vary.empty(); }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    targets.push_back({"--study", o.studyFile, OutputKind::Other});
  }
  int Run(JobContext& c) const override {
    const PreparedAnalysis a = PrepareAnalysis(c.options, c.err);
    return RunStudy(c.options, a.given, a.planes ? &a.planes->study : nullptr, c.files, c.out);
  }
};

// --monte-carlo, --spread: an uncertainty run, with its probability net
// (--picture) and table (--probability).
class MonteCarlo final : public CliJob {
 public:
  std::string_view Name() const override { return "monte-carlo"; }
  bool Wanted(const CliOptions& o) const override { return o.monteCarlo > 0; }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    if (!o.pictureFile.empty()) targets.push_back({"--picture", o.pictureFile, OutputKind::Picture});
    if (!o.probabilityFile.empty()) targets.push_back({"--probability", o.probabilityFile, OutputKind::Other});
  }
  int Run(JobContext& c) const override {
    const PreparedAnalysis a = PrepareAnalysis(c.options, c.err);
    return RunUncertainty(c.options, a.given, a.planes ? &a.planes->study : nullptr,
                          a.inversion ? &*a.inversion : nullptr, c.files, c.out, c.err);
  }
};

}  // namespace

const CliJob& StudyJob() {
  static const Study job;
  return job;
}

const CliJob& MonteCarloJob() {
  static const MonteCarlo job;
  return job;
}

}  // namespace faldoran::cli
