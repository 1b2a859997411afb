#include "InversionRun.h"

#include "StandardOutput.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "RejectedLines.h"
#include "JsonText.h"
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

std::string AxisJson(const LineAttitude& line) {
  return "{\"trend\": " + JsonNumber(line.trend) + ", \"plunge\": " + JsonNumber(line.plunge) + "}";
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
  std::string json = "{\"inversion\": {\"method\": \"" + std::string(InversionMethodWord(r.method)) +
                     "\", \"faults_read\": " + std::to_string(v.set.faults.size()) +
                     ", \"faults_used\": " + std::to_string(v.set.faults.size() - r.dropped.size()) +
                     ", \"faults_rejected\": " + std::to_string(v.set.rejectedCount);
  for (std::size_t k = 0; k < 3; ++k) json += ", \"sigma" + std::to_string(k + 1) + "\": " + AxisJson(r.axisLines[k]);
  json += ", \"stress_ratio\": " + JsonNumber(r.fit.ratio) + ", \"misfit_mean_deg\": " + JsonNumber(r.meanMisfit) +
          ", \"misfit_max_deg\": " + JsonNumber(r.maxMisfit) + ", \"confidence\": ";
  if (v.bootstrap && v.bootstrap->level > 0) {
    const BootstrapResult& b = *v.bootstrap;
    json += "{\"level\": 0.95";  // kConfidenceLevel, the only level given
    for (std::size_t k = 0; k < 3; ++k)
      json += ", \"sigma" + std::to_string(k + 1) + "_deg\": " + JsonNumber(b.axisConfidence[k]);
    json += ", \"stress_ratio_low\": " + JsonNumber(b.ratioLow) + ", \"stress_ratio_high\": " +
            JsonNumber(b.ratioHigh) + ", \"resamples\": " + std::to_string(b.resamples) +
            ", \"resamples_left_out\": " + std::to_string(b.underDetermined) + ", \"seed\": " + std::to_string(v.seed) +
            "}";
  } else {
    json += "null";
  }
  json += "}, \"dropped\": [";
  for (std::size_t i = 0; i < r.dropped.size(); ++i)
    json += (i ? ", " : "") + std::to_string(v.set.faults[r.dropped[i]].line);
  json += "], \"rejected\": [";
  for (std::size_t i = 0; i < v.set.rejected.size(); ++i)
    json += std::string(i ? ", " : "") + "{\"line\": " + std::to_string(v.set.rejected[i].line) +
            ", \"reason\": " + JsonString(v.set.rejected[i].reason) + "}";
  return json + "]}\n";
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

void AddInversionFiles(const CliOptions& o, std::vector<OutputTarget>& targets, std::vector<InputFile>& inputs) {
  if (!o.inversionTableFile.empty()) targets.push_back({"--inversion-table", o.inversionTableFile, OutputKind::Other});
  if (!o.faultsFile.empty()) inputs.push_back({"--faults", o.faultsFile});
}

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
  read.senseSignUp = o.senseSignUp;
  read.planes.wrapAzimuths = o.wrapAzimuths;
  read.planes.skipLines = o.skipLines;
  read.planes.encoding = o.encoding;
  read.planes.rejectedKept = kRejectedLinesShown;  // the others only counted
  FaultSet set;
  try {
    set = ReadFaultFile(o.faultsFile, read);  // only a regular file of a bounded size
  } catch (const EPlaneFile& e) {
    throw FileError(o.faultsFile + ": " + e.what());
  }
  for (const std::string& warning : set.warnings) err << "faldoran-cli: aviso: " << o.faultsFile << ": " << warning << "\n";
  ReportRejectedLines(err, o.faultsFile, set.rejected, set.rejectedCount);
  if (set.faults.empty()) {
    if (set.rejected.empty())
      throw FileError(o.faultsFile + ": ninguna falla aceptada (el archivo no tiene líneas de datos)");
    const RejectedLine& first = set.rejected.front();
    throw FileError(o.faultsFile + ": ninguna falla aceptada (línea " + std::to_string(first.line) + ": " +
                    first.reason + ")");
  }
  return set;
}

// Says on `err` when the fit's R makes two principal stresses equal, so
// that their axes are any two perpendicular lines of their plane.
void WarnOfEqualStresses(const StressFit& fit, std::ostream& err) {
  if (AxisOfEqualStresses(fit, 2))
    err << "faldoran-cli: aviso: R = " << Ratio(fit.ratio)
        << ": σ2 y σ3 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ1 y entre sí\n";
  else if (AxisOfEqualStresses(fit, 0))
    err << "faldoran-cli: aviso: R = " << Ratio(fit.ratio)
        << ": σ1 y σ2 son iguales; sus ejes son cualquier par de rectas perpendiculares a σ3 y entre sí\n";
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

int RunInversionCli(const CliOptions& o, OutputFiles& files, std::ostream& out, std::ostream& err) {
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
      v.bootstrap = BootstrapStress(faults, v.result, bootstrap, control);
      if (v.bootstrap->underDetermined > 0)
        err << "faldoran-cli: aviso: " << v.bootstrap->underDetermined << " de " << v.bootstrap->resamples
            << " remuestreos no determinan el tensor y se dejan fuera de la confianza\n";
      if (!(v.bootstrap->level > 0))
        err << "faldoran-cli: aviso: " << o.faultsFile << ": solo "
            << v.bootstrap->resamples - v.bootstrap->underDetermined
            << " remuestreos determinan el tensor; la confianza del 95 % necesita al menos "
            << kMinConfidenceResamples << ": sin intervalos de confianza\n";
    } catch (const EInversionData& e) {
      // Every resample under-determined: the fit stands, without confidence.
      err << "faldoran-cli: aviso: " << o.faultsFile << ": " << e.what() << ": sin intervalos de confianza\n";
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
      v.bootstrap = BootstrapStress(faults, v.result, bootstrap, control);
    } catch (const EInversionData& e) {
      throw std::runtime_error(o.faultsFile + ": " + e.what());
    }
    if (v.bootstrap->underDetermined > 0)
      err << "faldoran-cli: aviso: " << v.bootstrap->underDetermined << " de " << v.bootstrap->resamples
          << " remuestreos no determinan el tensor y se dejan fuera de la confianza\n";
  }
  try {
    v.stress = StressAtRockFailureAlong(state, v.result.fit);
  } catch (const EStressInput& e) {
    throw std::runtime_error(e.what());
  }
  return v;
}

std::string StressFromInversionJson(const InversionForAnalysis& v) {
  const InversionResult& r = v.result;
  const AnalysisParameters& a = *v.stress.analysis;
  std::string json = "\"stress_from_inversion\": {\"method\": \"" + std::string(InversionMethodWord(r.method)) +
                     "\", \"faults_read\": " + std::to_string(v.faultsRead) +
                     ", \"faults_used\": " + std::to_string(v.faultsUsed) + ", \"regime\": \"" +
                     RegimeWord(RegimeOfVerticalAxis(a.VerticalAxis)) +
                     "\", \"stress_ratio\": " + JsonNumber(r.fit.ratio);
  for (std::size_t k = 0; k < 3; ++k) json += ", \"sigma" + std::to_string(k + 1) + "\": " + AxisJson(r.axisLines[k]);
  json += ", \"shmax_azimuth\": " + JsonNumber(static_cast<double>(a.ShmaxAzimuth));
  for (std::size_t k = 0; k < 3; ++k)
    json += ", \"sigma" + std::to_string(k + 1) + "_mpa\": " + JsonNumber(static_cast<double>(v.stress.principal[k]));
  json += ", \"pore_pressure_mpa\": " + JsonNumber(static_cast<double>(v.stress.porePressure)) +
          ", \"misfit_mean_deg\": " + JsonNumber(r.meanMisfit) + ", \"misfit_max_deg\": " + JsonNumber(r.maxMisfit);
  if (v.bootstrap)
    json += ", \"resamples\": " + std::to_string(v.bootstrap->resamples) +
            ", \"resamples_left_out\": " + std::to_string(v.bootstrap->underDetermined) +
            ", \"seed\": " + std::to_string(kDefaultBootstrapSeed);
  return json + "}";
}

std::string StressFromInversionText(const InversionForAnalysis& v, const CliOptions& o) {
  const InversionResult& r = v.result;
  const Regime regime = RegimeOfVerticalAxis(v.stress.analysis->VerticalAxis);
  std::string text = "faldoran-cli: esfuerzo de la inversión de " + o.faultsFile + " (" +
                     InversionMethodWord(r.method) + ", " + std::to_string(v.faultsUsed) + " de " +
                     std::to_string(v.faultsRead) + " fallas): régimen " + RegimeWord(regime) + ", R = " +
                     Ratio(r.fit.ratio) + "\n";
  text += "faldoran-cli: ejes (azimut/inmersión, grados): σ1 " + Degrees(r.axisLines[0].trend) + "/" +
          Degrees(r.axisLines[0].plunge) + ", σ2 " + Degrees(r.axisLines[1].trend) + "/" +
          Degrees(r.axisLines[1].plunge) + ", σ3 " + Degrees(r.axisLines[2].trend) + "/" +
          Degrees(r.axisLines[2].plunge) + "\n";
  return text;
}

}  // namespace faldoran::cli
