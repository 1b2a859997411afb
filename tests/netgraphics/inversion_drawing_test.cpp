// The inversion's net: the P and T axes plot says which symbol is which.
#include <gtest/gtest.h>

#include <QImage>

#include "FaultSlip.h"
#include "InversionDrawing.h"

namespace faldoran {
namespace {

InversionNetData KinematicNet(InversionPlot plot) {
  InversionNetData data;
  data.faults = {FaultFromRake({90, 45}, -90), FaultFromRake({200, 60}, 30)};
  data.fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  data.fit.ratio = 0.5;
  data.plot = plot;
  return data;
}

// Dark pixels in the band under the net, where the legend goes.
int DarkPixelsUnderTheNet(const QImage& image, const InversionNetFrame& f) {
  int dark = 0;
  const int top = static_cast<int>(f.centre.y() + f.radius + 4);
  for (int y = top; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++dark;
  return dark;
}

TEST(InversionDrawing, ThePAndTAxesPlotHasALegendUnderTheNet) {
  const QSize size = InversionNetExportSize();
  const InversionNetFrame frame = InversionNetFrameIn(QRectF(QPointF(0, 0), QSizeF(size)));
  const QImage kinematic = QImage::fromData(InversionNetPngBytes(KinematicNet(InversionPlot::KinematicAxes), size));
  const QImage angelier = QImage::fromData(InversionNetPngBytes(KinematicNet(InversionPlot::Angelier), size));
  ASSERT_FALSE(kinematic.isNull());
  EXPECT_EQ(DarkPixelsUnderTheNet(angelier, frame), 0);  // nothing there for the other plots
  EXPECT_GT(DarkPixelsUnderTheNet(kinematic, frame), 50);
  const QByteArray svg = InversionNetSvgBytes(KinematicNet(InversionPlot::KinematicAxes), size);
  EXPECT_TRUE(svg.contains(QByteArray("Eje P (acortamiento)"))) << svg.left(2000).toStdString();
  EXPECT_TRUE(svg.contains(QByteArray("Eje T (alargamiento)")));
  EXPECT_FALSE(InversionNetSvgBytes(KinematicNet(InversionPlot::Angelier), size).contains(QByteArray("Eje P")));
}

// Every text of the net (N, the colour bar's "0 %", "50 %" and "100 %",
// its title, the axes' names) lies whole inside the picture at any size:
// drawn into a larger white image around the target, nothing is painted
// outside the target.
TEST(InversionDrawing, NothingIsCutAtThePicturesEdge) {
  for (const InversionPlot plot : {InversionPlot::RightDihedra, InversionPlot::KinematicAxes, InversionPlot::Angelier})
    for (const QSize size : {InversionNetExportSize(), QSize(300, 300), QSize(240, 400), QSize(900, 700), QSize(160, 180)}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(plot) << " " << size.width() << "x" << size.height());
      constexpr int pad = 80;
      QImage image(size + QSize(2 * pad, 2 * pad), QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        DrawInversionNet(painter, QRectF(QPointF(pad, pad), QSizeF(size)), KinematicNet(plot), QImage());
      }
      int outside = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const bool in = x >= pad && x < pad + size.width() && y >= pad && y < pad + size.height();
          if (!in && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++outside;
        }
      EXPECT_EQ(outside, 0);
    }
}

}  // namespace
}  // namespace faldoran
