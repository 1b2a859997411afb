// The fault-map charts' legends: fault IDs that differ only at their end
// stay told apart when they are shortened, and each curve's note is
// written whole; a tornado puts its widest swing on top, each end on its
// side of the deterministic value in its own colour.

#include <gtest/gtest.h>

#include <QImage>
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

TEST(FaultMapCharts, TornadoPutsTheWidestSwingOnTopWithEachEndOnItsSide) {
  TornadoFigure t;
  t.title = "Tornado";
  t.xLabel = "dPp (MPa)";
  t.base = 2;
  // Given narrow first: B swings 1 (its high end below the base), A swings 2.
  t.bars = {{"B", 2.5, 1.5}, {"A", 1, 3}};
  t.caption = {"Esfuerzo: Sv 1 MPa"};
  const std::string png = DrawTornadoFigure(t, FigureFormat::Png, 254);  // one pixel a drawing unit
  const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
  ASSERT_FALSE(image.isNull());
  // The axis runs 1 to 3 MPa over x 300 to 1200; rows of 110 from y 90, bars in their middle.
  const auto at = [&](double mpa, int row) { return image.pixel(int(300 + (mpa - 1) / 2 * 900), 145 + 110 * row); };
  const QRgb topLeft = at(1.75, 0), topRight = at(2.25, 0), nextLeft = at(1.75, 1), nextRight = at(2.25, 1);
  EXPECT_NE(topLeft, qRgb(255, 255, 255));
  EXPECT_NE(topLeft, topRight);
  EXPECT_EQ(topLeft, nextRight) << "the low ends share one colour";
  EXPECT_EQ(topRight, nextLeft) << "the high ends share the other";
  EXPECT_EQ(at(2.75, 0), topRight) << "A, on top, reaches 3";
  EXPECT_EQ(at(2.75, 1), qRgb(255, 255, 255)) << "B stops at 2.5";
  const QString svg = QString::fromStdString(DrawTornadoFigure(t, FigureFormat::Svg));
  EXPECT_TRUE(svg.contains("Esfuerzo: Sv 1 MPa"));
}

}  // namespace
}  // namespace faldoran
