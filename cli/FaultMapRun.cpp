#include "FaultMapRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <streambuf>

#include "AnalysisState.h"
#include "Contours.h"
#include "CliOptions.h"
#include "FaultMapDrawing.h"
#include "FigureFormat.h"
#include "FaultMapFiles.h"
#include "FaultMapOptions.h"
#include "InversionRun.h"
#include "JsonWriter.h"
#include "Language.h"
#include "OutputTargets.h"
#include "PlaneFile.h"
#include "fsp/SlipPotential.h"
#include "StandardOutput.h"
#include "StressInversion.h"

namespace faldoran::cli {

namespace {

using namespace faldoran::fsp;

std::string Fixed(double v, const char* format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

std::string Csv(double v) {
  std::string s;
  AppendCsvNumber(s, v);
  return s;
}

int PressureAtPoints(const FaultMapOptions& o, std::ostream& out, std::ostream& err) {
  const auto wells = ReadWellsFile(o.wellsFile);
  const PlacedMap map = PlaceOnMap({}, "", wells, o.wellsFile, 0.6);
  if (map.frame.Geographic())
    err << "puntos de --pressure-at en km este y norte del marco local, centrado en latitud "
        << Fixed(map.frame.CentreLatitude(), "%.6f") << ", longitud " << Fixed(map.frame.CentreLongitude(), "%.6f") << "\n";
  const PressureField field(o.aquifer, map.wells);
  if (!(*o.at > field.FirstInjection()))
    err << "la fecha " << o.atText << " no es posterior a ninguna inyección: la subida de presión es 0\n";
  std::vector<std::array<Real, 2>> points;
  for (const auto& p : o.pressureAt) points.push_back({p[0] * 1000, p[1] * 1000});
  RunControl control;
  control.threads = o.threads;
  const std::vector<double> rise = field.RiseAtPoints(points, {*o.at}, control);
  out << (o.psi ? "x_km,y_km,pressure_psi\n" : "x_km,y_km,pressure_mpa\n");
  for (std::size_t k = 0; k < points.size(); ++k)
    out << Fixed(double(o.pressureAt[k][0]), "%.6f") << "," << Fixed(double(o.pressureAt[k][1]), "%.6f") << ","
        << Fixed(o.psi ? double(rise[k] / kMpaPerPsi) : rise[k], "%.9g") << "\n";
  PublishOutput(out);
  return 0;
}

// The caption's lines: stress, hydrology, time, Monte Carlo.
std::vector<std::string> Caption(const FaultMapOptions& o, const PlacedMap& map, const std::string& stressText,
                                 const std::string& when) {
  std::vector<std::string> lines{"Esfuerzo: " + stressText + " (totales, compresión positiva; σn' efectivo)"};
  // (translated, with every other text of the figures, by Translated below)
  if (map.wells.empty()) {
    lines.push_back("Hidrología: sin pozos (subida de presión 0)");
  } else {
    const Aquifer& a = o.aquifer;
    lines.push_back("Hidrología: Theis, " + std::to_string(map.wells.size()) + " pozos; h " +
                    Fixed(double(a.thickness), "%.4g") + " m, φ " + Fixed(double(a.porosity), "%.3g") + ", k " +
                    Fixed(double(a.permeability / 9.869233e-16L), "%.4g") + " mD, ρ " + Fixed(double(a.density), "%.4g") +
                    " kg/m3, μ " + Fixed(double(a.viscosity), "%.3g") + " Pa·s, β " +
                    Fixed(double(a.fluidCompressibility), "%.3g") + " /Pa, α " + Fixed(double(a.rockCompressibility), "%.3g") +
                    " /Pa");
  }
  lines.push_back("Fecha: " + when);
  if (o.monteCarlo > 0) {
    std::string spread;
    for (int k = 0; k < kFspInputCount; ++k) {
      const Spread& s = o.spreads.of[static_cast<std::size_t>(k)];
      if (s.width > 0)
        spread += std::string(spread.empty() ? "" : ", ") + FspInputText(static_cast<FspInputName>(k)) +
                  (s.shape == SpreadShape::Uniform ? " ±" : " σ ") + Fixed(double(s.width), "%.4g");
    }
    lines.push_back("Monte Carlo: " + std::to_string(o.monteCarlo) + " muestras, semilla " + std::to_string(o.seed) +
                    (spread.empty() ? "" : "; " + spread + " (MPa, grados, SI)"));
  } else {
    lines.push_back("Sin Monte Carlo: ΔPp determinista, FSP 0 o 1");
  }
  return lines;
}

// A chart's texts in the language of --lang (made in Spanish).
void Translate(ChartFigure& c) {
  c.title = TranslateMessage(c.title);
  c.xLabel = TranslateMessage(c.xLabel);
  c.yLabel = TranslateMessage(c.yLabel);
  for (auto& line : c.caption) line = TranslateMessage(line);
}

std::string WhenText(const FaultMapOptions& o, std::size_t shownTime) {
  if (o.at) return o.atText;
  if (o.years) return "1 de enero de " + std::to_string((*o.years)[0] + int(shownTime));
  return "sin pozos";
}

void WriteFigures(const FaultMapOptions& o, const FspRun& run, const PlacedMap& map, const std::string& stressText,
                  const std::vector<Real>& times, const std::vector<std::string>& timeNames, std::size_t shownTime,
                  const std::vector<double>& pressure, const std::vector<double>& fsp,
                  const std::vector<FaultMechanics>& mech, const DppSamples& d, OutputFiles& files) {
  const std::size_t nf = run.faults.size(), nt = times.size(), ft = std::max<std::size_t>(nt, 1);
  const double scale = o.psi ? double(1 / kMpaPerPsi) : 1.0;
  const std::string unit = o.psi ? "psi" : "MPa";
  const std::string when = WhenText(o, shownTime);
  const std::vector<std::string> caption = Caption(o, map, stressText, when);
  // The five faults of highest FSP at the time shown (then of least dPp).
  std::vector<std::size_t> order(nf);
  for (std::size_t f = 0; f < nf; ++f) order[f] = f;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const double fa = fsp[a * ft + shownTime], fb = fsp[b * ft + shownTime];
    return fa != fb ? fa > fb : mech[a].dppToSlip < mech[b].dppToSlip;
  });
  order.resize(std::min<std::size_t>(5, nf));
  if (!o.mapFigureFile.empty()) {
    MapFigure m;
    m.title = "Potencial de deslizamiento (FSP) de las fallas, " + when;
    for (std::size_t f = 0; f < nf; ++f) {
      const MappedFault& a = run.faults[f];
      m.faults.push_back({a.id, double(a.east) / 1000, double(a.north) / 1000, double(a.strike),
                          a.lengthKm ? double(*a.lengthKm) : 0.0, fsp[f * ft + shownTime]});
    }
    const Real t = nt > 0 ? times[shownTime] : 0;
    for (const InjectionWell& w : map.wells) {
      double rate = 0;
      for (const RateStep& s : w.steps)
        if (s.start < t) rate = double(s.rate) * 86400;
      m.wells.push_back({double(w.east) / 1000, double(w.north) / 1000, rate});
    }
    m.caption = caption;
    std::string contourNote;
    if (!map.wells.empty() && nt > 0) {
      // The pressure rise on a grid over the map, contoured at a round step.
      const auto extent = MapFigureExtent(m);
      ContourGrid grid;
      grid.nx = grid.ny = 61;
      grid.dx = grid.dy = extent[2] / 60;
      grid.x0 = extent[0] - extent[2] / 2;
      grid.y0 = extent[1] - extent[2] / 2;
      std::vector<std::array<Real, 2>> nodes;
      for (int j = 0; j < grid.ny; ++j)
        for (int i = 0; i < grid.nx; ++i) nodes.push_back({(grid.x0 + i * grid.dx) * 1000, (grid.y0 + j * grid.dy) * 1000});
      const PressureField field(o.aquifer, map.wells);
      RunControl control;
      control.threads = o.threads;
      grid.values = field.RiseAtPoints(nodes, {t}, control);
      double top = 0;
      for (double& v : grid.values) top = std::max(top, v *= scale);
      if (top > 0) {
        const double raw = top / 6, p10 = std::pow(10.0, std::floor(std::log10(raw)));
        const double step = raw <= p10 ? p10 : raw <= 2 * p10 ? 2 * p10 : raw <= 5 * p10 ? 5 * p10 : 10 * p10;
        for (const ContourLine& line : ContourLines(grid, ContourLevels(step, step, step, top))) {
          MapFigureContour c;
          for (const ContourPoint& q : line.points) c.points.push_back({q.x, q.y});
          if (line.closed && !c.points.empty()) c.points.push_back(c.points.front());
          c.label = Fixed(line.level, "%g");
          m.contours.push_back(std::move(c));
        }
        contourNote = "Contornos grises: subida de presión cada " + Fixed(step, "%g") + " " + unit;
      }
    }
    m.caption.push_back("Trazas de LengthKm a lo largo del rumbo; pozos con área proporcional al caudal en la fecha (gris: parado)");
    if (!contourNote.empty()) m.caption.push_back(contourNote);
    m.title = TranslateMessage(m.title);
    for (auto& line : m.caption) line = TranslateMessage(line);
    files.Write(files.IndexOf("--map-figure"), DrawFaultMap(m, *FigureFormatOfName(o.mapFigureFile)));
  }
  if (!o.cdfFigureFile.empty()) {
    ChartFigure c;
    c.title = "Distribución acumulada de ΔPp para deslizar, " + when;
    c.xLabel = "ΔPp para deslizar (" + unit + ")";
    c.yLabel = "probabilidad acumulada";
    c.steps = true;
    for (std::size_t f : order) {
      FigureSeries s;
      s.label = run.faults[f].id;
      s.note = ": FSP " + Fixed(fsp[f * ft + shownTime], "%.3f");
      s.marker = (nt > 0 ? pressure[f * nt + shownTime] : 0.0) * scale;
      if (d.samples > 0) {
        // At most 1000 steps: the samples at evenly spaced ranks.
        const long n = d.samples, keep = std::min<long>(n, 1000);
        for (long k = 0; k < keep; ++k) {
          const long i = keep == n ? k : (k + 1) * n / keep - 1;
          s.x.push_back(d.Fault(f)[i] * scale);
          s.y.push_back(double(i + 1) / double(n));
        }
      } else {
        s.x.push_back(mech[f].dppToSlip * scale);
        s.y.push_back(1.0);
      }
      c.series.push_back(std::move(s));
    }
    c.caption = caption;
    c.caption.push_back("Línea discontinua: subida de presión de los pozos en la falla; FSP = CDF en ella");
    Translate(c);
    files.Write(files.IndexOf("--cdf-figure"), DrawFaultChart(c, *FigureFormatOfName(o.cdfFigureFile)));
  }
  if (!o.fspFigureFile.empty()) {
    ChartFigure c;
    c.title = "FSP frente al tiempo";
    c.xLabel = "año (1 de enero)";
    c.yLabel = "FSP";
    for (std::size_t f : order) {
      FigureSeries s;
      s.label = run.faults[f].id;
      for (std::size_t j = 0; j < nt; ++j) {
        if (timeNames[j] == "fsp") continue;
        s.x.push_back(std::stod(timeNames[j].substr(4)));
        s.y.push_back(fsp[f * ft + j]);
      }
      c.series.push_back(std::move(s));
    }
    c.caption = caption;
    c.caption[2] = "Fechas: 1 de enero de cada año de --years; las cinco fallas de mayor FSP en " + when;
    Translate(c);
    files.Write(files.IndexOf("--fsp-figure"), DrawFaultChart(c, *FigureFormatOfName(o.fspFigureFile)));
  }
  if (!o.tornadoFigureFile.empty() && !order.empty()) {
    // The tornado of the fault of highest FSP at the time shown.
    const std::size_t f = order.front();
    TornadoFigure t;
    t.title = "Tornado de ΔPp para deslizar de la falla " + run.faults[f].id;
    t.xLabel = "ΔPp para deslizar (" + unit + ")";
    t.base = mech[f].dppToSlip * scale;
    for (const TornadoBar& b : Tornado(run, f)) t.bars.push_back({FspInputText(b.input), b.low * scale, b.high * scale});
    t.caption = caption;
    t.caption.push_back("Barras: ΔPp con cada entrada dispersa sola en su valor − y + su semiancho, las demás en su valor; "
                        "discontinua: ΔPp determinista " + Fixed(t.base, "%.4g") + " " + unit + "; la falla de mayor FSP en " + when);
    t.title = TranslateMessage(t.title);
    t.xLabel = TranslateMessage(t.xLabel);
    for (auto& line : t.caption) line = TranslateMessage(line);
    files.Write(files.IndexOf("--tornado-figure"), DrawFaultTornado(t, *FigureFormatOfName(o.tornadoFigureFile)));
  }
}

// Standard error in the language of --lang: each complete line, made in
// Spanish, is translated (TranslateMessage) as it is written.
class TranslatingLines : public std::streambuf {
 public:
  explicit TranslatingLines(std::ostream& to) : to_(to) {}
  ~TranslatingLines() override {
    if (!line_.empty()) to_ << TranslateMessage(line_);
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (traits_type::to_char_type(c) == '\n') {
      to_ << TranslateMessage(line_) << '\n';
      line_.clear();
    } else {
      line_ += traits_type::to_char_type(c);
    }
    return c;
  }
  int sync() override {
    to_.flush();
    return 0;
  }

 private:
  std::ostream& to_;
  std::string line_;
};

int RunFaultMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace

int RunFaultMapCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (ProgramLanguage() == Language::Spanish) return RunFaultMap(args, out, err);
  TranslatingLines lines(err);
  std::ostream translated(&lines);
  return RunFaultMap(args, out, translated);
}

namespace {

int RunFaultMap(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const FaultMapOptions o = ParseFaultMapOptions(args);
  if (o.help) {
    out << CliUsage();
    return 0;
  }
  if (!o.pressureAt.empty()) return PressureAtPoints(o, out, err);

  std::vector<OutputTarget> targets;
  if (!o.faultTableFile.empty()) targets.push_back({"--fault-table", o.faultTableFile});
  if (!o.geojsonFile.empty()) targets.push_back({"--geojson", o.geojsonFile});
  if (!o.mapFigureFile.empty()) targets.push_back({"--map-figure", o.mapFigureFile});
  if (!o.cdfFigureFile.empty()) targets.push_back({"--cdf-figure", o.cdfFigureFile});
  if (!o.fspFigureFile.empty()) targets.push_back({"--fsp-figure", o.fspFigureFile});
  if (!o.tornadoFigureFile.empty()) targets.push_back({"--tornado-figure", o.tornadoFigureFile});
  std::vector<InputFile> inputs{{"--fault-map", o.faultMapFile}};
  if (!o.wellsFile.empty()) inputs.push_back({"--wells", o.wellsFile});
  if (!o.inversionFaultsFile.empty()) inputs.push_back({"--faults", o.inversionFaultsFile});
  CheckOutputTargets(targets, inputs);
  OutputFiles files(targets);

  const auto faultRows = ReadFaultMapFile(o.faultMapFile);
  const auto wellRows = o.wellsFile.empty() ? std::vector<WellRow>{} : ReadWellsFile(o.wellsFile);
  const AnalysisParameters defaults = DefaultAnalysisParameters();
  const PlacedMap map = PlaceOnMap(faultRows, o.faultMapFile, wellRows, o.wellsFile, double(defaults.Friction2));

  FspRun run;
  run.stress = o.stress;
  run.faults = map.faults;
  run.samples = o.monteCarlo;
  run.seed = o.seed;
  run.spreads = o.spreads;
  RunControl control;
  control.threads = o.threads;

  StressState base;
  std::string stressText;
  if (o.stressKind == FaultMapOptions::StressKind::Inversion) {
    CliOptions io;
    io.faultsFile = o.inversionFaultsFile;
    io.sense = o.sense;
    io.useInversion = true;
    io.spreadInversion = o.monteCarlo > 0;
    io.threads = o.threads;
    const InversionForAnalysis v = InvertForAnalysis(io, defaults, err);
    err << StressFromInversionText(v, io);
    base = v.stress;
    if (v.bootstrap)
      for (const StressFit& fit : v.bootstrap->fits) run.stressSamples.push_back(StressAtRockFailureAlong(defaults, fit));
    if (run.stressSamples.empty()) run.stressSamples.push_back(base);
    // The magnitudes for CheckFspRun: the fit's own principal stresses as measured ones.
    run.stress.sv = base.principal[0];
    run.stress.shmax = base.principal[0];
    run.stress.shmin = base.principal[2];
    run.stress.pp = base.porePressure;
    stressText = "esfuerzo de la inversión de " + o.inversionFaultsFile;
  } else {
    try {
      const StressMagnitudes m = ResolveMagnitudes(run.stress);
      if (run.stress.source == StressSource::Magnitudes && m.shmax < m.shmin)
        throw EFspInput("SHmax no puede ser menor que Shmin");
      base = PlacedStress(m, run.stress.shmaxAzimuth);
      std::ostringstream s;
      const double f = o.psi ? double(1 / kMpaPerPsi) : 1.0;
      const char* u = o.psi ? " psi" : " MPa";
      s << "Sv " << Fixed(double(m.sv) * f, "%.6g") << u << ", SHmax " << Fixed(double(m.shmax) * f, "%.6g") << u
        << ", Shmin " << Fixed(double(m.shmin) * f, "%.6g") << u << ", Pp " << Fixed(double(m.pp) * f, "%.6g") << u
        << ", SHmax a " << Fixed(double(run.stress.shmaxAzimuth), "%.6g") << "°";
      stressText = s.str();
    } catch (const EFspInput& e) {
      throw UsageError(std::string("esfuerzo no válido: ") + e.what());
    }
  }
  try {
    CheckFspRun(run);
  } catch (const EFspInput& e) {
    throw std::runtime_error(o.faultMapFile + ": " + e.what());
  }

  // Evaluation times: --at, then 1 January of each year of --years.
  std::vector<Real> times;
  std::vector<std::string> timeNames;
  if (o.at) {
    times.push_back(*o.at);
    timeNames.push_back("fsp");
  }
  if (o.years)
    for (int y = (*o.years)[0]; y <= (*o.years)[1]; ++y) {
      times.push_back(SecondsAtDate(y, 1, 1));
      timeNames.push_back("fsp_" + std::to_string(y));
    }
  const std::size_t nf = run.faults.size(), nt = times.size();
  std::vector<double> pressure(nf * std::max<std::size_t>(nt, 1), 0.0);
  std::optional<PressureField> field;
  if (!map.wells.empty()) {
    field.emplace(o.aquifer, map.wells);
    std::vector<std::array<Real, 2>> points;
    for (const auto& f : run.faults) points.push_back({f.east, f.north});
    pressure = field->RiseAtPoints(points, times, control);
    for (std::size_t j = 0; j < nt; ++j)
      if (!(times[j] > field->FirstInjection())) {
        err << "hay fechas de evaluación no posteriores a ninguna inyección: allí la subida de presión es 0\n";
        break;
      }
  }
  // The pressure column: at --at, else at the last year's 1 January.
  const std::size_t shownTime = o.at ? 0 : (nt > 0 ? nt - 1 : 0);
  const auto pressureAt = [&](std::size_t f, std::size_t j) { return nt == 0 ? 0.0 : pressure[f * nt + j]; };

  std::vector<FaultMechanics> mech(nf);
  for (std::size_t f = 0; f < nf; ++f)
    mech[f] = MechanicsOf(base, run.faults[f].strike, run.faults[f].dip, run.faults[f].friction);
  std::vector<double> fsp(nf * std::max<std::size_t>(nt, 1), 0.0);
  std::vector<Quantiles> q(nf);
  const std::size_t fspTimes = std::max<std::size_t>(nt, 1);
  DppSamples d;
  if (o.monteCarlo > 0) {
    const bool paired = run.spreads.Hydrology();
    d = SampleDppToSlip(run, paired, control);
    for (std::size_t f = 0; f < nf; ++f) {
      q[f] = {SortedQuantile(d.Fault(f), d.samples, 0.05), SortedQuantile(d.Fault(f), d.samples, 0.5),
              SortedQuantile(d.Fault(f), d.samples, 0.95)};
    }
    if (paired && nt > 0) {
      fsp = PairedSlipPotential(run, d, o.aquifer, map.wells, times, control);
    } else {
      for (std::size_t f = 0; f < nf; ++f)
        for (std::size_t j = 0; j < fspTimes; ++j) fsp[f * fspTimes + j] = ShareAtOrBelow(d.Fault(f), d.samples, pressureAt(f, j));
    }
  } else {
    for (std::size_t f = 0; f < nf; ++f)
      for (std::size_t j = 0; j < fspTimes; ++j) fsp[f * fspTimes + j] = mech[f].dppToSlip <= pressureAt(f, j) ? 1.0 : 0.0;
  }

  // The table's columns and values (the GeoJSON's properties).
  const double scale = o.psi ? double(1 / kMpaPerPsi) : 1.0;
  const std::string unit = o.psi ? "_psi" : "_mpa";
  std::vector<std::string> names{"fault_id", "x_km", "y_km", "strike", "dip", "friction", "sigma_n" + unit, "tau" + unit,
                                 "slip_tendency", "dpp_to_slip" + unit};
  if (o.monteCarlo > 0)
    for (const char* p : {"p05", "p50", "p95"}) names.push_back(std::string("dpp_to_slip_") + p + unit);
  names.push_back("pressure" + unit);
  if (nt == 0) names.push_back("fsp");
  for (const auto& n : timeNames) names.push_back(n);
  for (const char* n : {"already_slips"}) names.push_back(n);
  names.push_back("cff" + unit);
  names.push_back("scu");
  std::vector<std::vector<GeoValue>> values(nf);
  for (std::size_t f = 0; f < nf; ++f) {
    const MappedFault& m = run.faults[f];
    auto& v = values[f];
    v = {m.id, double(m.east) / 1000, double(m.north) / 1000, double(m.strike), double(m.dip), double(m.friction),
         mech[f].sigmaN * scale, mech[f].tau * scale, mech[f].slipTendency, mech[f].dppToSlip * scale};
    if (o.monteCarlo > 0) {
      v.push_back(q[f].p05 * scale);
      v.push_back(q[f].p50 * scale);
      v.push_back(q[f].p95 * scale);
    }
    v.push_back(pressureAt(f, shownTime) * scale);
    for (std::size_t j = 0; j < fspTimes; ++j) v.push_back(fsp[f * fspTimes + j]);
    v.push_back(mech[f].alreadySlips ? 1.0 : 0.0);
    v.push_back(mech[f].cff * scale);
    v.push_back(mech[f].scu);
  }
  if (!o.faultTableFile.empty()) {
    std::string csv;
    for (std::size_t k = 0; k < names.size(); ++k) csv += (k ? "," : "") + names[k];
    csv += "\n";
    for (const auto& v : values) {
      for (std::size_t k = 0; k < v.size(); ++k) {
        if (k) csv += ",";
        if (const double* d = std::get_if<double>(&v[k])) AppendCsvNumber(csv, *d);
        else csv += CsvTextField(std::get<std::string>(v[k]));
      }
      csv += "\n";
    }
    files.Write(files.IndexOf("--fault-table"), csv);
  }
  if (!o.geojsonFile.empty()) files.Write(files.IndexOf("--geojson"), FaultsGeoJson(map.frame, run.faults, names, values));

  if (!o.mapFigureFile.empty() || !o.cdfFigureFile.empty() || !o.fspFigureFile.empty() || !o.tornadoFigureFile.empty())
    WriteFigures(o, run, map, stressText, times, timeNames, shownTime, pressure, fsp, mech, d, files);

  long slipping = 0;
  for (const auto& m : mech) slipping += m.alreadySlips;
  if (o.json) {
    out << "{\"faults\": " << nf << ", \"wells\": " << map.wells.size() << ", \"samples\": " << o.monteCarlo
        << ", \"seed\": " << o.seed << ", \"units\": \"" << (o.psi ? "psi" : "MPa") << "\", \"already_slipping\": " << slipping;
    if (map.frame.Geographic())
      out << ", \"frame\": {\"projection\": \"aeqd\", \"latitude\": " << JsonNumber(map.frame.CentreLatitude())
          << ", \"longitude\": " << JsonNumber(map.frame.CentreLongitude()) << "}";
    out << ", \"times\": [";
    for (std::size_t j = 0; j < timeNames.size(); ++j) out << (j ? ", " : "") << JsonString(timeNames[j]);
    out << "], \"fault_results\": [";
    for (std::size_t f = 0; f < nf; ++f) {
      out << (f ? ", " : "") << "{";
      for (std::size_t k = 0; k < names.size(); ++k) {
        out << (k ? ", " : "") << JsonString(names[k]) << ": ";
        if (const double* d = std::get_if<double>(&values[f][k])) out << JsonNumber(*d);
        else out << JsonString(std::get<std::string>(values[f][k]));
      }
      if (o.monteCarlo > 0 && o.stressKind != FaultMapOptions::StressKind::Inversion) {
        // The tornado: dPp to slip with each spread input alone at either end of its range.
        out << ", \"tornado\": [";
        const std::vector<TornadoBar> bars = Tornado(run, f);
        for (std::size_t b = 0; b < bars.size(); ++b)
          out << (b ? ", " : "") << "{\"input\": " << JsonString(FspInputText(bars[b].input)) << ", \"low" << unit
              << "\": " << JsonNumber(bars[b].low * scale) << ", \"high" << unit << "\": " << JsonNumber(bars[b].high * scale)
              << "}";
        out << "]";
      }
      out << "}";
    }
    out << "]}\n";
  } else {
    out << "Potencial de deslizamiento: " << nf << " fallas, " << map.wells.size() << " pozos; " << stressText << "\n";
    if (o.monteCarlo > 0) out << "Monte Carlo: " << o.monteCarlo << " muestras, semilla " << o.seed << "\n";
    out << "Fallas que ya deslizan (ΔPp = 0): " << slipping << "\n";
    for (std::size_t j = 0; j < nt; ++j) {
      double most = 0;
      std::size_t which = 0;
      for (std::size_t f = 0; f < nf; ++f)
        if (fsp[f * nt + j] > most) most = fsp[f * nt + j], which = f;
      out << timeNames[j] << ": FSP máximo " << Fixed(most, "%.4f") << (most > 0 ? " (" + run.faults[which].id + ")" : "")
          << "\n";
    }
  }
  files.CommitAll([&] { PublishOutput(out); });
  return 0;
}

}  // namespace

}  // namespace faldoran::cli
