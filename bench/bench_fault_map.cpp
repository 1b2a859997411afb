// The fault map window's recolour for a new year: FSP of 500 faults from
// their kept Monte Carlo samples, the map figure of that year (with the
// contours of 200 wells' pressure rise on the kept grid) and its drawing at
// a window's size. Target: 16 ms a year.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <random>

#include "FaultMapFigures.h"
#include "map/FaultMapModel.h"

namespace faldoran {
namespace {

// 500 faults and 200 wells of 120 monthly rates in a 100 km square, from a fixed seed.
const FaultMapResult& Computed() {
  static const FaultMapResult result = [] {
    static QTemporaryDir dir;
    std::mt19937_64 rng(20270103);
    std::uniform_real_distribution<double> u(0, 1);
    QByteArray faults = "FaultID,Easting (km),Northing (km),Strike,Dip,LengthKm\n";
    for (int k = 0; k < 500; ++k)
      faults += QStringLiteral("F%1,%2,%3,%4,%5,%6\n")
                    .arg(k).arg(-60 + 120 * u(rng)).arg(-60 + 120 * u(rng)).arg(360 * u(rng)).arg(30 + 60 * u(rng))
                    .arg(1 + 4 * u(rng)).toUtf8();
    QByteArray wells = "WellID,Easting (km),Northing (km),Year,Month,InjectionVolume(bbl/month)\n";
    for (int w = 0; w < 200; ++w) {
      const double x = -50 + 100 * u(rng), y = -50 + 100 * u(rng), base = 5e3 + 3e5 * u(rng);
      for (int m = 0; m < 120; ++m)
        wells += QStringLiteral("W%1,%2,%3,%4,%5,%6\n").arg(w).arg(x).arg(y).arg(2015 + m / 12).arg(m % 12 + 1)
                     .arg(base * (1 + 0.3 * std::sin(m / 7.0 + w))).toUtf8();
    }
    const auto write = [&](const char* name, const QByteArray& text) {
      QFile f(dir.filePath(QString::fromLatin1(name)));
      if (!f.open(QIODevice::WriteOnly)) std::abort();
      f.write(text);
      return f.fileName().toStdString();
    };
    FaultMapInputs in;
    in.faultsFile = write("faults.csv", faults);
    in.wellsFile = write("wells.csv", wells);
    return ComputeFaultMap(in);
  }();
  return result;
}

void BM_FaultMapRecolourForANewYear(benchmark::State& state) {
  const FaultMapResult& r = Computed();
  std::size_t year = 0;
  for (auto _ : state) {
    year = (year + 1) % r.years.size();
    const std::vector<double> fsp = FaultMapFsp(r, year);
    const MapFigure figure = FaultMapFigureAt(r, year);
    const QImage image = MapFigureImage(figure, 0.5);  // 800 pixels wide, as in the window
    benchmark::DoNotOptimize(fsp.data());
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["faults"] = double(r.map.faults.size());
  state.counters["wells"] = double(r.map.wells.size());
}
BENCHMARK(BM_FaultMapRecolourForANewYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace faldoran

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
