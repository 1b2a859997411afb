#include "StudyRun.h"

#include "StandardOutput.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "CliDrawing.h"
#include "UsageError.h"
#include "StudyTables.h"

namespace faldoran::cli {

namespace {

void AppendNumber(std::string& out, double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 17);
  out.append(buf, ec == std::errc() ? end : buf);
}

// Six significant digits, for the text summary.
std::string Short(double value) {
  char buf[64];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::string Num(double value) {
  std::string s;
  AppendNumber(s, value);
  return s;
}

std::string QuantileJson(const std::string& prefix, const Quantiles& q) {
  return "\"" + prefix + "_p05\": " + Num(q.p05) + ", \"" + prefix + "_p50\": " + Num(q.p50) + ", \"" + prefix +
         "_p95\": " + Num(q.p95);
}

// JSON has no infinities or NaN: those are written as null.
std::string JsonNumber(double v) { return std::isfinite(v) ? Num(v) : "null"; }

int RunStudy(const CliOptions& o, const AnalysisParameters& base, const StudyPlanes* planes,
             OutputFiles& files, std::ostream& out) {
  RunControl control;
  control.threads = o.threads;
  std::vector<StudyRow> rows;
  try {
    rows = RunParameterStudy(base, o.step, o.vary, planes, control);
  } catch (const EStudyInput& e) {
    throw UsageError(std::string("--vary: ") + e.what());
  }
  const std::string csv = StudyCsv(o.vary, rows, planes != nullptr);
  files.Write(files.IndexOf("--study"), csv);
  if (o.json) {
    out << "{\"regime\": \"" << RegimeWord(RegimeOfVerticalAxis(base.VerticalAxis)) << "\", \"step\": " << Num(o.step)
        << ", \"combinations\": " << rows.size() << "}\n";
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
    result = RunMonteCarlo(base, input, planes, control);
  } catch (const EMonteCarloInput& e) {
    throw UsageError(std::string("--monte-carlo: ") + e.what());
  }
  for (std::size_t k = 0; k < input.spreads.size(); ++k) {
    if (result.clampedDraws[k] == 0) continue;
    const ParameterRange range = *ValidRange(input.spreads[k].field);
    err << "faldoran-cli: aviso: " << result.clampedDraws[k] << " de " << input.samples << " valores sorteados de "
        << input.spreads[k].name << " se recortaron a su intervalo válido, de " << StudyNumber(range.min) << " a "
        << StudyNumber(range.max) << "\n";
  }
  if (result.otherRegime > 0)
    err << "faldoran-cli: aviso: " << result.otherRegime << " de " << input.samples
        << " muestras toman otro régimen que el del ajuste (otro eje es el más cercano a la vertical): la red de "
           "probabilidad las cuenta en los mismos puntos, que para ellas son otros ejes\n";

  const std::vector<SweepOrientation> orientations = SweepOrientations(base.VerticalAxis, o.step);
  std::string pictureBytes;
  if (!o.pictureFile.empty())
    pictureBytes = DrawProbabilityPicture(o, orientations, result.probability, input.samples, input.seed, base);
  if (!o.probabilityFile.empty()) files.Write(files.IndexOf("--probability"), ProbabilityCsv(orientations, result.probability));
  if (!o.pictureFile.empty())
    files.Write(files.IndexOf("--picture"), pictureBytes);

  const Regime regime = RegimeOfVerticalAxis(base.VerticalAxis);
  if (o.json) {
    out << "{\"regime\": \"" << RegimeWord(regime) << "\", \"step\": " << Num(o.step) << ", \"samples\": "
        << input.samples << ", \"seed\": " << input.seed << ", \"gauge_mean\": " << Num(result.gaugeMean) << ", "
        << QuantileJson("gauge", result.gauge);
    if (planes) {
      out << ", \"planes\": [";
      for (std::size_t p = 0; p < result.planes.size(); ++p) {
        const PlaneUncertainty& u = result.planes[p];
        out << (p ? ", " : "") << "{\"probability\": " << Num(u.probability) << ", \"dpf_p05\": "
            << JsonNumber(u.dpf.p05) << ", \"dpf_p50\": " << JsonNumber(u.dpf.p50) << ", \"dpf_p95\": "
            << JsonNumber(u.dpf.p95) << "}";
      }
      out << "]";
    }
    if (inversion) out << ", \"samples_other_regime\": " << result.otherRegime << ", " << StressFromInversionJson(*inversion);
    out << "}\n";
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

}  // namespace

int RunStudyCli(const CliOptions& o, const AnalysisParameters& base, const StudyPlanes* planes,
                const InversionForAnalysis* inversion, OutputFiles& files, std::ostream& out, std::ostream& err) {
  if (!o.vary.empty()) return RunStudy(o, base, planes, files, out);
  return RunUncertainty(o, base, planes, inversion, files, out, err);
}

}  // namespace faldoran::cli
