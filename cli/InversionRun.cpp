#include "InversionRun.h"

#include "StandardOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "RejectedLines.h"
#include "CliJob.h"
#include "ProgressLine.h"
#include "JsonWriter.h"
#include "Language.h"
#include "FaultFile.h"
#include "StressInversion.h"

namespace faldoran::cli {

namespace {

std::string Number(double v, std::chars_format format, int precision) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, format, precision);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}


// Degrees with one decimal, R with two, for the text summary.
std::string Degrees(double v) { return std::isfinite(v) ? Number(v, std::chars_format::fixed, 1) : "-"; }
std::string Ratio(double v) { return std::isfinite(v) ? Number(v, std::chars_format::fixed, 2) : "-"; }

void WriteAxis(JsonWriter& json, const LineAttitude& line) {
  json.BeginObject().Key("trend").Number(line.trend).Key("plunge").Number(line.plunge).EndObject();
}

void WriteAxes(JsonWriter& json, const InversionResult& r) {
  for (std::size_t k = 0; k < 3; ++k) {
    json.Key("sigma" + std::to_string(k + 1));
    WriteAxis(json, r.axisLines[k]);
  }
}

struct Inversion {
  FaultSet set;
  InversionResult result;
  std::optional<BootstrapResult> bootstrap;
  long resamples = 0;
  std::uint64_t seed = kDefaultBootstrapSeed;
};

std::string InversionJson(const Inversion& v) {
  const InversionResult& r = v.result;
  JsonWriter json;
  json.BeginObject().Key("inversion").BeginObject()
      .Key("method").String(InversionMethodWord(r.method))
      .Key("faults_read").Integer(static_cast<long long>(v.set.faults.size()))
      .Key("faults_used").Integer(static_cast<long long>(v.set.faults.size() - r.dropped.size()))
      .Key("faults_rejected").Integer(static_cast<long long>(v.set.rejectedCount));
  WriteAxes(json, r);
  json.Key("stress_ratio").Number(r.fit.ratio)
      .Key("misfit_mean_deg").Number(r.meanMisfit)
      .Key("misfit_max_deg").Number(r.maxMisfit)
      .Key("confidence");
  if (v.bootstrap && v.bootstrap->level > 0) {
    const BootstrapResult& b = *v.bootstrap;
    json.BeginObject().Key("level").NumberText("0.95");  // kConfidenceLevel, the only level given
    for (std::size_t k = 0; k < 3; ++k) json.Key("sigma" + std::to_string(k + 1) + "_deg").Number(b.axisConfidence[k]);
    json.Key("stress_ratio_low").Number(b.ratioLow)
        .Key("stress_ratio_high").Number(b.ratioHigh)
        .Key("resamples").Integer(b.resamples)
        .Key("resamples_left_out").Integer(b.underDetermined)
        .Key("seed").Unsigned(v.seed)
        .EndObject();
  } else {
    json.Null();
  }
  json.EndObject();
  json.Key("dropped").BeginArray();
  for (const std::size_t i : r.dropped) json.Integer(v.set.faults[i].line);
  json.EndArray();
  json.Key("rejected").BeginArray();
  for (const RejectedLine& line : v.set.rejected)
    json.BeginObject().Key("line").Integer(line.line).Key("reason").String(line.reason).EndObject();
  json.EndArray().EndObject();
  return json.Text() + "\n";
}

std::string InversionText(const Inversion& v, const CliOptions& o) {
  const InversionResult& r = v.result;
  std::string text = "Inversión de esfuerzos (método " + std::string(InversionMethodWord(r.method)) + ")\n";
  text += "Fallas leídas: " + std::to_string(v.set.faults.size()) +
          "; usadas: " + std::to_string(v.set.faults.size() - r.dropped.size()) +
          "; líneas rechazadas: " + std::to_string(v.set.rejectedCount) + "\n";
  static const char* const kNames[] = {"σ1", "σ2", "σ3"};
  for (std::size_t k = 0; k < 3; ++k)
    text += std::string(kNames[k]) + ": azimut " + Degrees(r.axisLines[k].trend) + ", inmersión " +
            Degrees(r.axisLines[k].plunge) + " grados\n";
  text += "R = (σ2 − σ3)/(σ1 − σ3): " + Ratio(r.fit.ratio) + "\n";
  text += "Desajuste: medio " + Degrees(r.meanMisfit) + " grados, máximo " + Degrees(r.maxMisfit) + " grados\n";
  if (!r.dropped.empty()) {
    text += "Fallas descartadas (desajuste mayor que " + Degrees(*o.maxMisfit) + " grados), líneas:";
    for (std::size_t i = 0; i < r.dropped.size(); ++i)
      text += (i ? ", " : " ") + std::to_string(v.set.faults[r.dropped[i]].line);
    text += "\n";
  }
  if (v.bootstrap && v.bootstrap->level > 0) {
    const BootstrapResult& b = *v.bootstrap;
    text += "Confianza del 95 % (" + std::to_string(b.resamples - b.underDetermined) + " remuestreos, semilla " +
            std::to_string(v.seed) + "): σ1 " + Degrees(b.axisConfidence[0]) + ", σ2 " +
            Degrees(b.axisConfidence[1]) + ", σ3 " + Degrees(b.axisConfidence[2]) + " grados; R de " +
            Ratio(b.ratioLow) + " a " + Ratio(b.ratioHigh) + "\n";
  } else if (v.bootstrap) {
    text += "Confianza: remuestreos insuficientes\n";
  } else {
    text += "Confianza: sin remuestreos\n";
  }
  return text;
}

}  // namespace

namespace {

// Reads --faults, its warnings and rejected lines said on `err`; a file
// without one accepted fault is an error. The columns and notation given
// are the planes' when --planes is read too.
FaultSet ReadFaults(const CliOptions& o, std::ostream& err) {
  FaultReadOptions read;
  if (o.planesFile.empty()) {
    read.planes.notation = o.notation;
    read.planes.columns = o.columns;
  }
  read.sense = o.sense;
  read.planes.wrapAzimuths = o.wrapAzimuths;
  read.planes.rejectedKept = kRejectedLinesShown;  // the others only counted
  FaultSet set;
  try {
    set = ReadFaultFile(o.faultsFile, read);  // only a regular file of a bounded size
  } catch (const EPlaneFile& e) {
    throw FileError(MakeMessage(MessageId::AboutFile, o.faultsFile, SpanishMessage(e.what())));
  }
  for (const std::string& warning : set.warnings)
    Warn(err, MakeMessage(MessageId::AboutFile, o.faultsFile, SpanishMessage(warning)));
  ReportRejectedLines(err, o.faultsFile, set.rejected, set.rejectedCount);
  if (set.faults.empty()) {
    if (set.rejected.empty())
      throw FileError(MakeMessage(MessageId::NoFaultInFile, o.faultsFile));
    const RejectedLine& first = set.rejected.front();
    throw FileError(MakeMessage(MessageId::NoFaultAccepted, o.faultsFile, first.line, SpanishMessage(first.reason)));
  }
  return set;
}

// Says on `err` when the fit's R makes two principal stresses equal, so
// that their axes are any two perpendicular lines of their plane.
void WarnOfEqualStresses(const StressFit& fit, std::ostream& err) {
  if (AxisOfEqualStresses(fit, 2))
    Warn(err, MakeMessage(MessageId::EqualMinorStresses, Ratio(fit.ratio)));
  else if (AxisOfEqualStresses(fit, 0))
    Warn(err, MakeMessage(MessageId::EqualMajorStresses, Ratio(fit.ratio)));
}

InversionResult Invert(const CliOptions& o, const std::vector<FaultSlip>& faults) {
  InversionOptions options;
  options.method = o.method.value_or(InversionMethod::Michael);
  options.maxMisfit = o.maxMisfit;
  try {
    return InvertStress(faults, options);
  } catch (const EInversionData& e) {
    throw std::runtime_error(o.faultsFile + ": " + e.what());
  }
}

}  // namespace

namespace {

// --faults, --invert: the stress inversion of fault-slip data, with its
// bootstrap confidence and its table (--inversion-table).
class InversionRun final : public CliJob {
 public:
  std::string_view Name() const override { return "inversion"; }
  bool Wanted(const CliOptions& o) const override { return o.invert; }
  void Outputs(const CliOptions& o, std::vector<OutputTarget>& targets) const override {
    if (!o.inversionTableFile.empty()) targets.push_back({"--inversion-table", o.inversionTableFile, OutputKind::Other});
  }
  int Run(JobContext& c) const override { return RunInversion(c.options, c.files, c.out, c.err); }

 private:
  static int RunInversion(const CliOptions& o, OutputFiles& files, std::ostream& out, std::ostream& err);
};

int InversionRun::RunInversion(const CliOptions& o, OutputFiles& files, std::ostream& out, std::ostream& err) {
  Inversion v;
  v.set = ReadFaults(o, err);
  const std::vector<FaultSlip> faults = FaultsOf(v.set);
  v.result = Invert(o, faults);
  WarnOfEqualStresses(v.result.fit, err);

  v.resamples = o.bootstrap.value_or(kDefaultBootstrapResamples);
  v.seed = o.seed.value_or(kDefaultBootstrapSeed);
  if (v.resamples > 0) {
    BootstrapOptions bootstrap;
    bootstrap.resamples = v.resamples;
    bootstrap.seed = v.seed;
    RunControl control;
    control.threads = o.threads;
    try {
      v.bootstrap = WithProgress(MessageId::ProgressResamples, control,
                                 [&] { return BootstrapStress(faults, v.result, bootstrap, control); });
      if (v.bootstrap->underDetermined > 0)
        Warn(err, MakeMessage(MessageId::ResamplesLeftOut, v.bootstrap->underDetermined, v.bootstrap->resamples));
      if (!(v.bootstrap->level > 0))
        Warn(err, MakeMessage(MessageId::TooFewResamples, o.faultsFile,
                              v.bootstrap->resamples - v.bootstrap->underDetermined, kMinConfidenceResamples));
    } catch (const EInversionData& e) {
      // Every resample under-determined: the fit stands, without confidence.
      Warn(err, MakeMessage(MessageId::NoConfidence, o.faultsFile, SpanishMessage(e.what())));
    }
  }

  if (!o.inversionTableFile.empty()) {
    const std::size_t index = files.IndexOf("--inversion-table");
    WriteInversionCsv(v.set, v.result, [&](std::string_view bytes) { files.Write(index, bytes); });
  }
  out << (o.json ? InversionJson(v) : InversionText(v, o));
  // The summary goes out before the table is put in place.
  files.CommitAll([&] { PublishOutput(out); });
  return 0;
}

}  // namespace

const CliJob& InversionJob() {
  static const InversionRun job;
  return job;
}

InversionForAnalysis InvertForAnalysis(const CliOptions& o, const AnalysisParameters& state, std::ostream& err) {
  const FaultSet set = ReadFaults(o, err);
  const std::vector<FaultSlip> faults = FaultsOf(set);
  InversionForAnalysis v;
  v.result = Invert(o, faults);
  v.faultsRead = static_cast<long>(set.faults.size());
  v.faultsUsed = static_cast<long>(set.faults.size() - v.result.dropped.size());
  if (o.spreadInversion) {
    BootstrapOptions bootstrap;
    bootstrap.resamples = o.bootstrap.value_or(kDefaultBootstrapResamples);
    RunControl control;
    control.threads = o.threads;
    try {
      v.bootstrap = WithProgress(MessageId::ProgressResamples, control,
                                 [&] { return BootstrapStress(faults, v.result, bootstrap, control); });
    } catch (const EInversionData& e) {
      throw std::runtime_error(o.faultsFile + ": " + e.what());
    }
    if (v.bootstrap->underDetermined > 0)
      Warn(err, MakeMessage(MessageId::ResamplesLeftOut, v.bootstrap->underDetermined, v.bootstrap->resamples));
  }
  try {
    v.stress = StressAtRockFailureAlong(state, v.result.fit);
  } catch (const EStressInput& e) {
    throw std::runtime_error(e.what());
  }
  return v;
}

void WriteStressFromInversionJson(JsonWriter& json, const InversionForAnalysis& v) {
  const InversionResult& r = v.result;
  const AnalysisParameters& a = *v.stress.analysis;
  json.BeginObject()
      .Key("method").String(InversionMethodWord(r.method))
      .Key("faults_read").Integer(v.faultsRead)
      .Key("faults_used").Integer(v.faultsUsed)
      .Key("regime").String(RegimeWord(RegimeOfVerticalAxis(a.VerticalAxis)))
      .Key("stress_ratio").Number(r.fit.ratio);
  WriteAxes(json, r);
  json.Key("shmax_azimuth").Number(static_cast<double>(a.ShmaxAzimuth));
  for (std::size_t k = 0; k < 3; ++k)
    json.Key("sigma" + std::to_string(k + 1) + "_mpa").Number(static_cast<double>(v.stress.principal[k]));
  json.Key("pore_pressure_mpa").Number(static_cast<double>(v.stress.porePressure))
      .Key("misfit_mean_deg").Number(r.meanMisfit)
      .Key("misfit_max_deg").Number(r.maxMisfit);
  if (v.bootstrap)
    json.Key("resamples").Integer(v.bootstrap->resamples)
        .Key("resamples_left_out").Integer(v.bootstrap->underDetermined)
        .Key("seed").Unsigned(kDefaultBootstrapSeed);
  json.EndObject();
}

std::string StressFromInversionText(const InversionForAnalysis& v, const CliOptions& o) {
  const InversionResult& r = v.result;
  const Regime regime = RegimeOfVerticalAxis(v.stress.analysis->VerticalAxis);
  const auto axis = [&r](std::size_t k) { return Degrees(r.axisLines[k].trend) + "/" + Degrees(r.axisLines[k].plunge); };
  return ShownText(MakeMessage(MessageId::StressFromInversion, o.faultsFile, InversionMethodWord(r.method), v.faultsUsed,
                               v.faultsRead, SpanishMessage(RegimeWord(regime)), Ratio(r.fit.ratio))) +
         "\n" + ShownText(MakeMessage(MessageId::InversionAxes, axis(0), axis(1), axis(2))) + "\n";
}

}  // namespace faldoran::cli
