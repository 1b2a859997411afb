#include "NetSceneDrawing.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "FigureTexts.h"
#include "GeographicView.h"
#include "NetColours.h"
#include "ShadedNet.h"
#include "StressLabels.h"

namespace faldoran {

namespace {

NetShadeChoice ChoiceOf(const NetScene& scene, const SceneFrame& frame) {
  NetShadeChoice choice;
  choice.quantity = scene.quantity;
  choice.view = frame.view;
  return choice;
}

void ShadeScene(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts, TProjectionNet& net,
                TMathImage& surface) {
  if (frame.analysis && !scene.turnedAxes) {
    DrawShadedNet(net, surface, scene.parameters, counts, ChoiceOf(scene, frame));
    return;
  }
  DrawShadedNetWith(net, surface, SceneShading(scene, frame, counts), frame.view);
}

// A text beside the rim point (ux, uy), pushed outward; inside the circle
// a text centred on its point.
void LabelAt(TMathImage& s, const QString& text, double ux, double uy) {
  const int tw = s.TextWidth(text);
  const int th = s.TextHeight(text);
  const double r = std::hypot(ux, uy);
  if (r < 0.999) {
    s.TextOut(s.WorldToPixelX(ux) - tw / 2, s.WorldToPixelY(uy) - th / 2, text);
    return;
  }
  const int left = s.WorldToPixelX(ux) - tw / 2 + static_cast<int>(std::lrint(ux * 2 * (tw / 2)));
  const int top = s.WorldToPixelY(uy) - th / 2 - static_cast<int>(std::lrint(uy * (th - th / 2 + 3)));
  s.TextOut(left, top, text);
}

void DrawStressAxesLabels(TMathImage& s, const SceneFrame& frame, const QFont& font) {
  const int regime = static_cast<int>(frame.regime);
  if (frame.analysis && frame.frame == NetFrame::Stress) {
    DrawStressLabels(s, regime, font);
    return;
  }
  if (frame.analysis && frame.netAxes == frame.stressAxes) {  // not axes turned to an inversion's
    DrawTurnedStressLabels(s, regime, font, frame.view.turn);
    return;
  }
  s.DrawingCanvas();
  s.SetFont(font, kNetGreen);
  static const char* const kNames[3] = {"σ1", "σ2", "σ3"};
  const std::array<NetPosition, 3> at = PrincipalAxisPositions(frame);
  for (std::size_t i = 0; i < 3; ++i) LabelAt(s, QString::fromUtf8(kNames[i]), at[i].x, at[i].y);
}

// North on the rim of a net not drawn north up: a tick and "N" outside.
void DrawNorthTick(TMathImage& s, const SceneFrame& frame, const QFont& font) {
  const NetPosition n = NorthPosition(frame);
  QPainter& p = s.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor::fromRgb(TMathImage::ToQRgb(kNetGreen)), 1));
  const double r0 = 1.0, r1 = 1.06;
  p.drawLine(QPoint(s.WorldToPixelX(n.x * r0), s.WorldToPixelY(n.y * r0)),
             QPoint(s.WorldToPixelX(n.x * r1), s.WorldToPixelY(n.y * r1)));
  p.restore();
  s.SetFont(font, kNetGreen);
  LabelAt(s, QStringLiteral("N"), n.x * 1.06, n.y * 1.06);
}

// SHmax: a pair of inward arrows outside the rim at its azimuth, labelled.
void DrawShmaxArrows(TMathImage& s, const SceneFrame& frame, const QFont& font) {
  const NetPosition a = ShmaxPosition(frame);
  QPainter& p = s.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  const QColor colour = QColor::fromRgb(TMathImage::ToQRgb(kNetGreen));
  p.setPen(QPen(colour, 2));
  p.setBrush(colour);
  const double scale = s.WorldToPixelX(1) - s.WorldToPixelX(0);
  const double head = std::max(4.0, scale * 0.05);
  for (const double sign : {1.0, -1.0}) {
    const double ux = sign * a.x, uy = sign * a.y;
    const QPointF tip(s.WorldToPixelX(ux * 1.01), s.WorldToPixelY(uy * 1.01));
    const QPointF tail(s.WorldToPixelX(ux * 1.1), s.WorldToPixelY(uy * 1.1));
    p.drawLine(tail, tip);
    // The head, pointing inward.
    const double dx = tip.x() - tail.x(), dy = tip.y() - tail.y();
    const double len = std::hypot(dx, dy);
    if (len <= 0) continue;
    const double ex = dx / len, ey = dy / len;
    QPolygonF h;
    h << tip << QPointF(tip.x() - head * ex + head * 0.5 * ey, tip.y() - head * ey - head * 0.5 * ex)
      << QPointF(tip.x() - head * ex - head * 0.5 * ey, tip.y() - head * ey + head * 0.5 * ex);
    p.drawPolygon(h);
  }
  p.restore();
  // The label beside the lower arrow, on its right: clear of a stress
  // label at the same place, of the colour bar at the top right and of
  // the gauge at the bottom left.
  s.SetFont(font, kNetGreen);
  const bool other = a.y > 0 || (a.y == 0 && a.x > 0);
  const double t = std::atan2(other ? -a.x : a.x, other ? -a.y : a.y) - 14 * M_PI / 180;
  LabelAt(s, ShmaxLabel(frame.shmaxAzimuth), std::sin(t) * 1.03, std::cos(t) * 1.03);
}

}  // namespace

QString ShmaxLabel(double azimuth) {
  long a = std::lrint(azimuth);
  a %= 360;
  if (a < 0) a += 360;
  return FigureText("SHmax %1°").arg(a, 3, 10, QLatin1Char('0'));
}

SceneSweepDrawer PlainSweepDrawer(const PoleSink& onPole) {
  return [onPole](AnalysisState& state, double step, TProjectionNet& net, TMathImage& surface, double turn) {
    return turn == 0 ? DrawSweep(state, step, net, surface, onPole) : DrawTurnedSweep(state, step, net, surface, turn);
  };
}

NetShading SceneShading(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts) {
  const double dmax = counts.reactivated > 0 ? counts.dmax : 0;
  if (frame.analysis && !scene.turnedAxes) return NetShading(scene.parameters, scene.quantity, dmax);
  return NetShading(frame.netStress, PlaneStrengthOf(scene.parameters), scene.quantity, dmax);
}

SweepDrawingResult DrawNetScene(const NetScene& scene, TProjectionNet& net, TMathImage& surface,
                                const SceneSweepDrawer& drawSweep, AnalysisState* sweepState) {
  AnalysisState copy = scene.parameters;
  AnalysisState& state = sweepState ? *sweepState : copy;
  const SceneSweepDrawer& draw = drawSweep ? drawSweep : PlainSweepDrawer();
  // The sweep's own net needs no stress state (a regime vector of no
  // regime still sweeps).
  if (scene.IsSweepDrawing() && scene.frame == NetFrame::Stress) {
    net.Projection = EqualArea;
    return draw(state, scene.step, net, surface, 0);
  }
  const SceneFrame frame = ResolveSceneFrame(scene);
  if (scene.IsSweepDrawing()) {
    net.Projection = EqualArea;
    return draw(state, scene.step, net, surface, frame.view.turn);
  }
  CheckSweepStep(scene.step);
  TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  SweepDrawingResult result;
  result.counts = SampleOrientations(state, scene.step, {});
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  ShadeScene(scene, frame, result.counts, net, surface);
  return result;
}

void RedrawNetScene(const NetScene& scene, const SweepCounts& counts, TProjectionNet& net, TMathImage& surface) {
  if (scene.IsSweepDrawing()) {
    net.Projection = EqualArea;
    net.Redraw(surface);
    return;
  }
  ShadeScene(scene, ResolveSceneFrame(scene), counts, net, surface);
}

std::vector<PlaneSymbolPlace> ScenePlaneSymbols(const NetScene& scene, const SceneFrame& frame,
                                                const TMathImage& surface) {
  std::vector<PlaneSymbolPlace> places;
  for (const ScenePlaneSet& set : scene.planes) {
    for (std::size_t i = 0; i < set.poles.size(); ++i) {
      const NetPosition p = ScenePosition(frame, set.poles[i]);
      places.push_back({surface.WorldToPixelX(p.x), surface.WorldToPixelY(p.y),
                        i < set.reactivated.size() && set.reactivated[i] != 0});
    }
  }
  return places;
}

void DrawSceneLabels(const NetScene& scene, const SceneFrame& frame, TMathImage& surface, const QFont& font) {
  if (!scene.labels) return;
  DrawStressAxesLabels(surface, frame, font);
  if (ShowsRimMarks(frame)) {
    if (frame.frame == NetFrame::Geographic) {
      DrawNorthMark(surface, font);
    } else {
      DrawNorthTick(surface, frame, font);
    }
    // SHmax at 0 in the geographic frame is north itself.
    if (frame.shmaxAzimuth != 0 || !frame.analysis) DrawShmaxArrows(surface, frame, font);
  }
  if (scene.projection != EqualArea || scene.hemisphere != Hemisphere::Lower) {
    QFont small = font;
    small.setPixelSize(std::max(9, font.pixelSize() * 3 / 4));
    surface.SetFont(small, kNetGreen);
    const QString text = ProjectionText(scene.projection) + QStringLiteral(", ") + HemisphereText(scene.hemisphere);
    surface.TextOut(surface.Width() - surface.TextWidth(text) - 3, surface.Height() - surface.TextHeight(text) - 2,
                    text);
    surface.SetFont(font, kNetGreen);
  }
}

std::vector<PlaneSymbolPlace> DrawSceneOverlay(const NetScene& scene, const SceneFrame& frame, TMathImage& surface,
                                               const QFont& font) {
  DrawSceneLabels(scene, frame, surface, font);
  std::vector<PlaneSymbolPlace> places = ScenePlaneSymbols(scene, frame, surface);
  if (!places.empty()) DrawPlaneSymbolsAt(surface, places);
  return places;
}

}  // namespace faldoran
