// The fault-map charts' legends: fault IDs that differ only at their end
// stay told apart when they are shortened, and each curve's note is
// written whole.

#include <gtest/gtest.h>

#include <QString>

#include "FaultMapFigures.h"
#include "FigureFormat.h"

namespace faldoran {
namespace {

TEST(FaultMapCharts, LongIdsKeepTheirEndsAndTheirNotesInTheLegend) {
  ChartFigure chart;
  chart.title = "CDF";
  chart.xLabel = "dPp (MPa)";
  chart.yLabel = "p";
  chart.steps = true;
  for (const char* id : {"DEMO_TX_REEVES_NW_ALPHA_SEG_013", "DEMO_TX_REEVES_NW_ALPHA_SEG_020"}) {
    FigureSeries s;
    s.label = id;
    s.note = ": FSP 0.250";
    s.x = {1, 2, 3};
    s.y = {0.2, 0.5, 1};
    s.marker = 2;
    chart.series.push_back(s);
  }
  const QString svg = QString::fromStdString(DrawChartFigure(chart, FigureFormat::Svg));
  for (const char* end : {"_013: FSP 0.250", "_020: FSP 0.250"}) EXPECT_TRUE(svg.contains(end)) << end;
}

}  // namespace
}  // namespace faldoran
