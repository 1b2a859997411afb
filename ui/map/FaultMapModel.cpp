#include "map/FaultMapModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "AnalysisState.h"

namespace faldoran {

namespace {

using namespace faldoran::fsp;

constexpr Real kMpaPerPsi = 0.006894757293168361L;

std::string Fixed(double v, const char* format) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, v);
  return buffer;
}

// The year of a time (s from 1970): the last whose 1 January is not after it.
int YearOf(Real t) {
  int y = 1970 + int(std::floor(double(t) / (365.2425 * 86400)));
  while (SecondsAtDate(y + 1, 1, 1) <= t) ++y;
  while (SecondsAtDate(y, 1, 1) > t) --y;
  return y;
}

}  // namespace

FaultMapResult ComputeFaultMap(const FaultMapInputs& in, const RunControl& control) {
  FaultMapResult r;
  const auto faultRows = ReadFaultMapFile(in.faultsFile);
  const auto wellRows = in.wellsFile.empty() ? std::vector<WellRow>{} : ReadWellsFile(in.wellsFile);
  const AnalysisParameters defaults = DefaultAnalysisParameters();
  r.map = PlaceOnMap(faultRows, in.faultsFile, wellRows, in.wellsFile, double(defaults.Friction2));

  FspRun run;
  run.faults = r.map.faults;
  run.samples = in.samples;
  run.spreads[FspInputName::Strike] = {SpreadShape::Uniform, 10};
  run.spreads[FspInputName::Dip] = {SpreadShape::Uniform, 5};
  run.spreads[FspInputName::Friction] = {SpreadShape::Uniform, 0.05L};
  StressState base;
  if (in.measured) {
    base = *in.measured;
    run.stressSamples = {base};
    run.stress.sv = run.stress.shmax = base.principal[0];
    run.stress.shmin = base.principal[2];
    run.stress.pp = base.porePressure;
    r.stressText = QCoreApplication::translate("FaultMapForm", "esfuerzo medido de la sesión: σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa")
                       .arg(double(base.principal[0]), 0, 'g', 6)
                       .arg(double(base.principal[1]), 0, 'g', 6)
                       .arg(double(base.principal[2]), 0, 'g', 6)
                       .arg(double(base.porePressure), 0, 'g', 6)
                       .toStdString();
  } else {
    using D = FaultMapDefaultStress;
    const Real psi = D::kDepthFt * kMpaPerPsi;
    run.stress.source = StressSource::Magnitudes;
    run.stress.sv = D::kSv * psi;
    run.stress.shmax = D::kShmax * psi;
    run.stress.shmin = D::kShmin * psi;
    run.stress.pp = D::kPp * psi;
    run.stress.shmaxAzimuth = in.shmaxAzimuth;
    base = PlacedStress(ResolveMagnitudes(run.stress), run.stress.shmaxAzimuth);
    r.stressText =
        QCoreApplication::translate("FaultMapForm",
                                    "gradientes por omisión de FSP a 11000 ft: Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft "
                                    "(Sv %1, SHmax %2, Shmin %3, Pp %4 MPa), SHmax a %5°")
            .arg(double(run.stress.sv), 0, 'f', 2)
            .arg(double(run.stress.shmax), 0, 'f', 2)
            .arg(double(run.stress.shmin), 0, 'f', 2)
            .arg(double(run.stress.pp), 0, 'f', 2)
            .arg(in.shmaxAzimuth, 0, 'g', 6)
            .toStdString();
  }
  CheckFspRun(run);
  const std::size_t nf = run.faults.size();
  r.mechanics.resize(nf);
  for (std::size_t f = 0; f < nf; ++f)
    r.mechanics[f] = MechanicsOf(base, run.faults[f].strike, run.faults[f].dip, run.faults[f].friction);
  r.samples = in.samples;
  r.dpp = SampleDppToSlip(run, false, control);

  // The years: from the first after the first injection to the one after the last step.
  MapFigure shape;
  for (const MappedFault& a : r.map.faults) shape.faults.push_back({a.id, double(a.east) / 1000, double(a.north) / 1000});
  for (const InjectionWell& w : r.map.wells) shape.wells.push_back({double(w.east) / 1000, double(w.north) / 1000});
  r.extent = MapFigureExtent(shape);
  const int n = std::max(2, in.gridNodes);
  r.grid.nx = r.grid.ny = n;
  r.grid.dx = r.grid.dy = r.extent[2] / (n - 1);
  r.grid.x0 = r.extent[0] - r.extent[2] / 2;
  r.grid.y0 = r.extent[1] - r.extent[2] / 2;
  if (r.map.wells.empty()) return r;
  const PressureField field(Aquifer{}, r.map.wells);
  Real last = field.FirstInjection();
  for (const InjectionWell& w : r.map.wells)
    for (const RateStep& s : w.steps) last = std::max(last, s.start);
  for (int y = YearOf(field.FirstInjection()) + 1; y <= YearOf(last) + 1; ++y) r.years.push_back(y);
  std::vector<Real> times;
  for (int y : r.years) times.push_back(SecondsAtDate(y, 1, 1));
  std::vector<std::array<Real, 2>> points;
  for (const MappedFault& a : r.map.faults) points.push_back({a.east, a.north});
  r.pressure = field.RiseAtPoints(points, times, control);
  std::vector<std::array<Real, 2>> nodes;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) nodes.push_back({(r.grid.x0 + i * r.grid.dx) * 1000, (r.grid.y0 + j * r.grid.dy) * 1000});
  const std::vector<double> grid = field.RiseAtPoints(nodes, times, control);
  r.gridPressure.assign(times.size(), std::vector<double>(nodes.size()));
  for (std::size_t p = 0; p < nodes.size(); ++p)
    for (std::size_t j = 0; j < times.size(); ++j) r.gridPressure[j][p] = grid[p * times.size() + j];
  return r;
}

std::vector<double> FaultMapFsp(const FaultMapResult& r, std::size_t year) {
  const std::size_t nf = r.map.faults.size(), ny = r.years.size();
  std::vector<double> fsp(nf);
  for (std::size_t f = 0; f < nf; ++f) {
    const double p = year < ny ? r.pressure[f * ny + year] : 0.0;
    fsp[f] = r.dpp.samples > 0 ? ShareAtOrBelow(r.dpp.Fault(f), r.dpp.samples, p) : (r.mechanics[f].dppToSlip <= p ? 1 : 0);
  }
  return fsp;
}

MapFigure FaultMapFigureAt(const FaultMapResult& r, std::size_t year) {
  MapFigure m;
  const std::vector<double> fsp = FaultMapFsp(r, year);
  const bool timed = year < r.years.size();
  const QString when = timed ? QCoreApplication::translate("FaultMapForm", "1 de enero de %1").arg(r.years[year])
                             : QCoreApplication::translate("FaultMapForm", "sin pozos");
  m.title = QCoreApplication::translate("FaultMapForm", "Potencial de deslizamiento (FSP) de las fallas, %1").arg(when).toStdString();
  for (std::size_t f = 0; f < r.map.faults.size(); ++f) {
    const MappedFault& a = r.map.faults[f];
    m.faults.push_back({a.id, double(a.east) / 1000, double(a.north) / 1000, double(a.strike),
                        a.lengthKm ? double(*a.lengthKm) : 0.0, fsp[f]});
  }
  const Real t = timed ? SecondsAtDate(r.years[year], 1, 1) : 0;
  for (const InjectionWell& w : r.map.wells) {
    double rate = 0;
    for (const RateStep& s : w.steps)
      if (s.start < t) rate = double(s.rate) * 86400;
    m.wells.push_back({double(w.east) / 1000, double(w.north) / 1000, rate});
  }
  m.caption.push_back(QCoreApplication::translate("FaultMapForm", "Esfuerzo: %1 (totales, compresión positiva; σn' efectivo)")
                          .arg(QString::fromStdString(r.stressText))
                          .toStdString());
  m.caption.push_back(r.map.wells.empty()
                          ? QCoreApplication::translate("FaultMapForm", "Hidrología: sin pozos (subida de presión 0)").toStdString()
                          : QCoreApplication::translate("FaultMapForm",
                                                        "Hidrología: Theis, %1 pozos, acuífero por omisión de FSP (h 100 ft, "
                                                        "φ 0.10, k 200 mD)")
                                .arg(r.map.wells.size())
                                .toStdString());
  m.caption.push_back(QCoreApplication::translate("FaultMapForm", "Fecha: %1").arg(when).toStdString());
  m.caption.push_back(QCoreApplication::translate("FaultMapForm",
                                                  "Monte Carlo: %1 muestras; Strike ±10°, Dip ±5°, Friction ±0.05 (uniformes)")
                          .arg(r.samples)
                          .toStdString());
  if (timed) {
    ContourGrid grid = r.grid;
    grid.values = r.gridPressure[year];
    double top = 0;
    for (double v : grid.values) top = std::max(top, v);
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
      m.caption.push_back(QCoreApplication::translate("FaultMapForm", "Contornos grises: subida de presión cada %1 MPa")
                              .arg(step, 0, 'g', 6)
                              .toStdString());
    }
  }
  return m;
}

QString FaultMapReadout(const FaultMapResult& r, const std::vector<double>& fsp, std::size_t year, double east,
                        double north, double toleranceKm) {
  std::size_t best = r.map.faults.size();
  double bestDistance = toleranceKm;
  for (std::size_t f = 0; f < r.map.faults.size(); ++f) {
    const MappedFault& a = r.map.faults[f];
    const double cx = double(a.east) / 1000, cy = double(a.north) / 1000;
    const double h = a.lengthKm ? double(*a.lengthKm) / 2 : 0.0, s = double(a.strike) * M_PI / 180;
    const double ux = std::sin(s), uy = std::cos(s);  // along strike, east and north
    const double along = std::clamp((east - cx) * ux + (north - cy) * uy, -h, h);
    const double d = std::hypot(east - (cx + along * ux), north - (cy + along * uy));
    if (d <= bestDistance) bestDistance = d, best = f;
  }
  if (best == r.map.faults.size()) return {};
  const MappedFault& a = r.map.faults[best];
  const std::size_t ny = r.years.size();
  const double p = year < ny ? r.pressure[best * ny + year] : 0.0;
  return QCoreApplication::translate("FaultMapForm",
                                     "Falla %1: rumbo/buzamiento %2/%3, ΔPp para deslizar %4 MPa, subida de presión %5 MPa, FSP %6")
      .arg(QString::fromStdString(a.id))
      .arg(double(a.strike), 0, 'f', 0)
      .arg(double(a.dip), 0, 'f', 0)
      .arg(r.mechanics[best].dppToSlip, 0, 'f', 3)
      .arg(p, 0, 'f', 3)
      .arg(best < fsp.size() ? fsp[best] : 0.0, 0, 'f', 3);
}

}  // namespace faldoran
