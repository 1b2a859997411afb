// Speed of the files layer: writing and reading a parameter file, the
// exact digit generation at the ends of the range, and the picture.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cfloat>
#include <limits>

#include "AnnotatedPicture.h"
#include "DefaultState.h"
#include "ParamFile.h"

namespace faldoran {
namespace {

using test::Defaults;

void BM_FormatParamFile(benchmark::State& st) {
  const AnalysisState s = Defaults();
  for (auto _ : st) benchmark::DoNotOptimize(FormatParamFile(s, 1));
}
BENCHMARK(BM_FormatParamFile);

void BM_ReadParamText(benchmark::State& st) {
  const std::string text = FormatParamFile(Defaults(), 1);
  AnalysisState s;
  for (auto _ : st) benchmark::DoNotOptimize(ReadParamText(text, s));
}
BENCHMARK(BM_ReadParamText);

// The slowest values to write: the largest and the smallest magnitudes.
void BM_FormatParamRealExtremes(benchmark::State& st) {
  for (auto _ : st) {
    benchmark::DoNotOptimize(FormatParamReal(LDBL_MAX));
    benchmark::DoNotOptimize(FormatParamReal(std::numeric_limits<Real>::denorm_min()));
  }
}
BENCHMARK(BM_FormatParamRealExtremes)->Unit(benchmark::kMicrosecond);

void BM_BuildAndEncodePicture(benchmark::State& st) {
  QImage surface(421, 421, QImage::Format_RGB32);
  surface.fill(Qt::lightGray);
  const AnalysisState s = Defaults();
  for (auto _ : st) benchmark::DoNotOptimize(EncodeBmp(BuildAnnotatedPicture(surface, s, QStringLiteral("."))));
}
BENCHMARK(BM_BuildAndEncodePicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace faldoran

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
