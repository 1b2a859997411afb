#include "PlaneSymbols.h"
#include "NetSceneDrawing.h"
#include "StressLabels.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>

#include "GreyShade.h"
#include "NetTestSupport.h"
#include "ProjectionNet.h"
#include "StressState.h"

namespace faldoran {
namespace {

AnalysisState StateOf(Regime regime, double shmaxAzimuth) {
  AnalysisState s;
  DefaultAnalysisState(s);
  s.VerticalAxis = VerticalAxisFor(regime);
  s.ShmaxAzimuth = shmaxAzimuth;
  return s;
}

// The symbols' colours are never read as a grey level, however they meet a
// pixel.
TEST(PlaneSymbols, ColoursAreNotGrey) {
  EXPECT_EQ(GreyLevel(kPlaneReactivatedColour), -1);
  EXPECT_EQ(GreyLevel(kPlaneStableColour), -1);
  EXPECT_NE(kPlaneReactivatedColour, kPlaneStableColour);
}

// A pole along each principal axis lands where the regime shows that axis:
// centre (plunge 90), north (azimuth 0 or 180, plunge 0) or east (90 or
// 270, plunge 0). The stress is turned away from the net's own frame, so
// the pole is placed by its direction relative to the stress, not by its
// geographic trend.
TEST(PlaneSymbols, PolesAlongPrincipalAxesLandWhereTheRegimeShowsThem) {
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    for (const double azimuth : {0.0, 37.0, 90.0, 200.0}) {
      SCOPED_TRACE(testing::Message() << RegimeWord(regime) << " SHmax " << azimuth);
      const StressState stress = StressAtRockFailure(StateOf(regime, azimuth));
      const NetAxes net = NetAxesFor(regime);
      const LineAttitude centre = NetPoleOf(stress.axes[static_cast<std::size_t>(net.vertical)], stress, regime);
      EXPECT_NEAR(centre.plunge, 90, 1e-9);
      const LineAttitude north = NetPoleOf(stress.axes[static_cast<std::size_t>(net.north)], stress, regime);
      EXPECT_NEAR(north.plunge, 0, 1e-9);
      EXPECT_NEAR(std::fabs(std::cos(north.trend * M_PI / 180)), 1, 1e-12);
      const LineAttitude east = NetPoleOf(stress.axes[static_cast<std::size_t>(net.east)], stress, regime);
      EXPECT_NEAR(east.plunge, 0, 1e-9);
      EXPECT_NEAR(std::fabs(std::sin(east.trend * M_PI / 180)), 1, 1e-12);
    }
  }
}

// With SHmax where the net puts it, the net is the geographic net: a pole
// keeps its own trend and plunge. Turning SHmax by 90 degrees turns the
// pole by -90 degrees on the net (the net follows the stress), and turning
// the drawing by the geographic turn brings it back.
TEST(PlaneSymbols, PoleMovesWithTheStressFrame) {
  const PlaneAttitude plane{30, 40};  // pole trend 210, plunge 50
  const Vector3 pole = PoleVector(plane);
  for (const Regime regime : {Regime::Normal, Regime::Lateral, Regime::Inverso}) {
    SCOPED_TRACE(RegimeWord(regime));
    const double netAzimuth = NetShmaxAzimuth(regime);
    const StressState same = StressAtRockFailure(StateOf(regime, netAzimuth));
    const LineAttitude a = NetPoleOf(pole, same, regime, 0);
    EXPECT_NEAR(a.trend, 210, 1e-9);
    EXPECT_NEAR(a.plunge, 50, 1e-9);
    const double turn = 90;
    const StressState turned = StressAtRockFailure(StateOf(regime, netAzimuth + turn));
    const LineAttitude b = NetPoleOf(pole, turned, regime, turn);
    EXPECT_NEAR(b.trend, 120, 1e-9);
    EXPECT_NEAR(b.plunge, 50, 1e-9);
  }
}

class PlaneSymbolDrawing : public ::testing::Test {
 protected:
  PlaneSymbolDrawing() : surface(201, 201), net(EqualArea, PolarGrid, false, surface) { net.DrawNet(surface); }
  std::uint32_t At(double x, double y) const {
    return surface.Pixel(surface.WorldToPixelX(x), surface.WorldToPixelY(y));
  }
  TMathImage surface;
  TProjectionNet net;
};

// Filled for re-activated planes, hollow for the others; the pen and brush
// are the control's own afterwards.
TEST_F(PlaneSymbolDrawing, FilledForReactivatedHollowOtherwise) {
  // The scene of the normal regime at SHmax 0: its stress frame is the
  // geographic one, so a pole lies on the net at its own trend and plunge.
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.labels = false;
  scene.planes = {{"", {PoleVector(PlaneFromPole(0, 90)), PoleVector(PlaneFromPole(90, 30))}, {1, 0}}};
  DrawSceneOverlay(scene, ResolveSceneFrame(scene), surface, StressLabelFont());
  EXPECT_EQ(At(0, 0), kPlaneReactivatedColour);
  const double x = static_cast<double>(ProjectX(EqualArea, 90, 30));
  const double y = static_cast<double>(ProjectY(EqualArea, 90, 30));
  EXPECT_EQ(At(x, y), 0xFFFFFFu);  // the hollow symbol's inside keeps the background
  const int col = surface.WorldToPixelX(x), row = surface.WorldToPixelY(y);
  const int size = PlaneSymbolSize(201);
  EXPECT_EQ(surface.Pixel(col, row - size), kPlaneStableColour);
  EXPECT_EQ(surface.Pixel(col, row + size), kPlaneStableColour);
  EXPECT_EQ(surface.PenColor(), 0u);
  EXPECT_EQ(surface.BrushColor(), 0xFFFFFFu);
}

// The frame places a symbol: a horizontal pole toward north lies at the
// top of the geographic net and, with SHmax at 90 in the normal regime
// (sigma2 east), at the stress frame's west point (sigma3's end).
TEST_F(PlaneSymbolDrawing, TheFramePlacesTheSymbols) {
  NetScene scene;
  scene.parameters = DefaultAnalysisParameters();
  scene.parameters.ShmaxAzimuth = 90;
  scene.labels = false;
  scene.planes = {{"", {Vector3{1, 0, 0}}, {1}}};
  scene.frame = NetFrame::Geographic;
  DrawSceneOverlay(scene, ResolveSceneFrame(scene), surface, StressLabelFont());
  EXPECT_EQ(At(0, 0.99), kPlaneReactivatedColour);
  EXPECT_NE(At(0.99, 0), kPlaneReactivatedColour);
  surface.ClearSurface();
  scene.frame = NetFrame::Stress;
  DrawSceneOverlay(scene, ResolveSceneFrame(scene), surface, StressLabelFont());
  EXPECT_TRUE(At(-0.99, 0) == kPlaneReactivatedColour || At(0.99, 0) == kPlaneReactivatedColour);
  EXPECT_NE(At(0, 0.99), kPlaneReactivatedColour);
}

// A stamped symbol is the symbol drawn there, pixel for pixel: hollow and
// filled, of several sizes, overlapping, and cut by every edge of the
// surface.
TEST(PlaneSymbolStamps, AreTheDrawnSymbolsPixelForPixel) {
  for (const int side : {101, 201, 421, 850}) {
    TMathImage stamped(side, side), drawn(side, side);
    std::vector<PlaneSymbolPlace> places;
    for (int k = 0; k < 60; ++k) places.push_back({(k * 37) % side, (k * 53) % side, k % 3 == 0});
    for (const PlaneSymbolPlace p : {PlaneSymbolPlace{0, 0, true}, PlaneSymbolPlace{side - 1, side / 2, false},
                                     PlaneSymbolPlace{side / 2, side - 1, true}, PlaneSymbolPlace{-2, 5, false},
                                     PlaneSymbolPlace{side + 1, side + 1, true}, PlaneSymbolPlace{5, 6, false}})
      places.push_back(p);
    DrawPlaneSymbolsAt(stamped, places);
    // The symbols drawn one by one, as they were before stamps.
    const int size = PlaneSymbolSize(side);
    QPainter& painter = drawn.DrawingCanvas();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const bool filled : {false, true}) {
      const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(filled ? kPlaneReactivatedColour : kPlaneStableColour));
      painter.setPen(QPen(colour, 2));
      painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
      for (const PlaneSymbolPlace& p : places)
        if (p.reactivated == filled) painter.drawEllipse(QRect(p.col - size, p.row - size, 2 * size + 1, 2 * size + 1));
    }
    drawn.ResetPen();
    drawn.ResetBrush();
    EXPECT_EQ(stamped.Picture(), drawn.Picture()) << side;
    EXPECT_EQ(stamped.PenColor(), 0u);
    EXPECT_EQ(stamped.BrushColor(), 0xFFFFFFu);
  }
}

}  // namespace
}  // namespace faldoran
