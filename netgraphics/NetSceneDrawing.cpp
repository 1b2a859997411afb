#include "NetSceneDrawing.h"

#include "ExportText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>
#include <QPainterPath>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <optional>

#include "FigureTexts.h"
#include "SceneStatistics.h"
#include "GeographicView.h"
#include "NetColours.h"
#include "PlaneSetLooks.h"
#include "SceneDensity.h"
#include "SceneGreatCircles.h"
#include "RasterCanvas.h"
#include "ShadedNet.h"
#include "StressLabels.h"
#include "LabelPlacement.h"
#include "AngleHelpers.h"
#include "layers/SceneLayers.h"

namespace faldoran {

namespace {

// Joins the two things the shaded net is chosen by: the quantity comes from the scene, the view
// from the resolved frame.
NetShadeChoice ChoiceOf(const NetScene& scene, const SceneFrame& frame) {
  NetShadeChoice choice;
  choice.quantity = scene.quantity;
  choice.view = frame.view;
  return choice;
}

// Shared by DrawNetScene and RedrawNetScene, so a redraw with the same counts takes the same route
// as the first drawing. An analysis frame with unturned axes is shaded straight from the scene's
// parameters; otherwise a NetShading is built first.
void ShadeScene(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts, TProjectionNet& net,
                TMathImage& surface) {
  if (frame.analysis && !scene.turnedAxes) {
    DrawShadedNet(net, surface, scene.parameters, counts, ChoiceOf(scene, frame));
    return;
  }
  // SceneShading repeats the test above, so from here it takes its second form, the one built on
  // the frame's net stress.
  DrawShadedNetWith(net, surface, SceneShading(scene, frame, counts), frame.view);
}

// Where LabelAt puts a text (pixels) in `font`: beside the rim point
// (ux, uy), pushed outward; inside the circle centred on its point.
QRect LabelRectIn(const TMathImage& s, const QFont& font, const QString& text, double ux, double uy) {
  const QFontMetrics metrics(font);
  const int tw = metrics.horizontalAdvance(text);
  const int th = metrics.height();
  const double r = std::hypot(ux, uy);
  if (r < 0.999) return {s.WorldToPixelX(ux) - tw / 2, s.WorldToPixelY(uy) - th / 2, tw, th};
  const int left = s.WorldToPixelX(ux) - tw / 2 + static_cast<int>(std::lrint(ux * 2 * (tw / 2)));
  const int top = s.WorldToPixelY(uy) - th / 2 - static_cast<int>(std::lrint(uy * (th - th / 2 + 3)));
  return {left, top, tw, th};
}

// Where LabelAt puts a text (pixels): beside the rim point (ux, uy),
// pushed outward; inside the circle centred on its point.
QRect LabelRect(TMathImage& s, const QString& text, double ux, double uy) {
  const int tw = s.TextWidth(text);
  const int th = s.TextHeight(text);
  const double r = std::hypot(ux, uy);
  // The limit sits just under 1 so that a rim point whose radius rounding has left slightly short
  // still counts as on the rim and is pushed outward.
  if (r < 0.999) return {s.WorldToPixelX(ux) - tw / 2, s.WorldToPixelY(uy) - th / 2, tw, th};
  // The shift grows with ux from none at the top and bottom of the net to a full text width at the
  // sides. For a text 20 pixels wide, ux = 1 starts it 10 pixels right of the rim point, and ux =
  // -1 ends it 10 pixels left of it.
  const int left = s.WorldToPixelX(ux) - tw / 2 + static_cast<int>(std::lrint(ux * 2 * (tw / 2)));
  // Pixel rows grow downward while uy grows upward, hence the minus. For a text 12 pixels high, uy
  // = 1 gives top = y - 6 - 9 = y - 15, so the text ends 3 pixels above the rim point; uy = -1
  // gives y + 3, the same gap below.
  const int top = s.WorldToPixelY(uy) - th / 2 - static_cast<int>(std::lrint(uy * (th - th / 2 + 3)));
  return {left, top, tw, th};
}

void LabelAt(TMathImage& s, const QString& text, double ux, double uy) {
  const QRect r = LabelRect(s, text, ux, uy);
  s.TextOut(r.left(), r.top(), text);
}

// The stress axes' labels and the net positions LabelRectIn places them
// at: the regime's three at the centre, right and top in the stress frame
// (turned with the net in the geographic frame), or beside the axes
// themselves; a label an SHmax arrow or north's tick would cover moves
// clear of it.
std::vector<std::pair<QString, NetPosition>> AxisLabelPlaces(const SceneFrame& frame) {
  static const char* const kNames[3] = {"σ1", "σ2", "σ3"};
  const std::array<NetPosition, 3> at = PrincipalAxisPositions(frame);
  const std::vector<double> marks = RimMarkAngles(frame);
  std::array<NetPosition, 3> clear = at;
  bool moved = false;
  for (std::size_t i = 0; i < 3; ++i) {
    clear[i] = ClearOfRimMarks(at[i], marks);
    moved = moved || clear[i].x != at[i].x || clear[i].y != at[i].y;
  }
  std::vector<std::pair<QString, NetPosition>> out;
  const int regime = static_cast<int>(frame.regime);
  const bool turned = frame.analysis && frame.netAxes == frame.stressAxes;  // not axes turned to an inversion's
  if (!moved && frame.analysis && (frame.frame == NetFrame::Stress || turned)) {
    const StressLabelTexts texts = StressLabelsFor(regime);
    if (texts.centre.isEmpty()) return out;
    const double turn = frame.frame == NetFrame::Stress ? 0 : frame.view.turn;
    Real sine = 0, cosine = 1;
    SinCosDegrees(turn, sine, cosine);
    const double c = static_cast<double>(cosine), sn = static_cast<double>(sine);
    out.push_back({texts.centre, {0, 0}});
    out.push_back({texts.east, {c, -sn}});
    out.push_back({texts.north, {sn, c}});
    return out;
  }
  for (std::size_t i = 0; i < 3; ++i) out.push_back({QString::fromUtf8(kNames[i]), moved ? clear[i] : at[i]});
  return out;
}


// Where the legend's box and rows lie on a surface, in its font.
struct LegendLayout {
  QFont font;
  // Symbol size before a set's own size factor is applied.
  int half = 0;
  int pad = 3;
  int symbolWidth = 0;
  // Height of one row, shared by all sets whatever the size of their symbols.
  int row = 0;
  QStringList texts;
  QRect box;
};

// Where the window's picture puts what it draws over and around the net,
// from one placement pass (LabelPlacement.h): the stress labels, N and the
// SHmax arrows stay where they have always been; the SHmax label takes the
// first of its places clear of them (beside the lower arrow outside the
// rim, as it always was, then the other side, the other arrow, inside
// along an arrow); the legend the corner clear of all of them that covers
// the fewest poles.
struct RasterRimPlan {
  std::vector<QRect> fixed;  // marks that do not move
  std::vector<std::pair<QString, QRect>> axes;  // the stress axes' labels
  QRect shmaxLabel;          // empty when no SHmax label is drawn
  QRect legend;              // empty without a legend
  bool clear = true;
};

QRect RectOf(const PlacementBox& b) {
  return {static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.width), static_cast<int>(b.height)};
}
PlacementBox BoxOf(const QRect& r) { return {double(r.left()), double(r.top()), double(r.width()), double(r.height())}; }

bool DrawsShmaxArrows(const NetScene& scene, const SceneFrame& frame) {
  return scene.labels && !scene.plain && ShowsRimMarks(frame) && (frame.shmaxAzimuth != 0 || !frame.analysis);
}

LegendLayout LegendLayoutOf(const std::vector<LegendEntry>& entries, const TMathImage& surface, const QFont& font);

RasterRimPlan RasterRimPlanOf(const NetScene& scene, const SceneFrame& frame, const TMathImage& s, const QFont& font) {
  RasterRimPlan plan;
  const QFontMetrics metrics(font);
  if (scene.labels) {
    if (ShowsRimMarks(frame) || scene.plain) {
      if (frame.frame == NetFrame::Geographic) {
        const int x = s.WorldToPixelX(0), top = s.WorldToPixelY(1);
        const int tick = std::max(3, (s.WorldToPixelY(0) - top) / 20);
        const int tw = metrics.horizontalAdvance(QStringLiteral("N")), th = metrics.height();
        plan.fixed.push_back(QRect(x - tw - 3 * tick, top - th - 1, tw, th));
        plan.fixed.push_back(QRect(x, top - 1 - tick, 1, tick + 1));
      } else {
        const NetPosition n = NorthPosition(frame);
        plan.fixed.push_back(LabelRectIn(s, font, QStringLiteral("N"), n.x * 1.06, n.y * 1.06));
        plan.fixed.push_back(QRect(QPoint(s.WorldToPixelX(n.x), s.WorldToPixelY(n.y)),
                                   QPoint(s.WorldToPixelX(n.x * 1.06), s.WorldToPixelY(n.y * 1.06)))
                                 .normalized()
                                 .adjusted(-1, -1, 1, 1));
      }
    }
  }
  if (scene.labels && (scene.projection != EqualArea || scene.hemisphere != Hemisphere::Lower)) {
    QFont small = font;
    small.setPixelSize(std::max(9, font.pixelSize() * 3 / 4));
    const QFontMetrics sm(small);
    const QString text = ProjectionText(scene.projection) + QStringLiteral(", ") + HemisphereText(scene.hemisphere);
    plan.fixed.push_back(QRect(s.Width() - sm.horizontalAdvance(text) - 3, s.Height() - sm.height() - 2,
                               sm.horizontalAdvance(text), sm.height()));
  }
  PlacementProblem problem;
  problem.bounds = {0, 0, double(s.Width()), double(s.Height())};
  for (const QRect& r : plan.fixed) problem.fixed.push_back(BoxOf(r));
  // The stress axes' labels where they have always been, else turned a
  // few degrees along the rim (or moved beside their point inside it) off
  // the rim marks, each other and, inside the net, the poles.
  for (const PlaneSymbolPlace& p : ScenePlaneSymbols(scene, frame, s)) problem.poles.push_back({double(p.col), double(p.row)});
  const std::vector<std::pair<QString, NetPosition>> axisPlaces =
      scene.labels && !scene.plain ? AxisLabelPlaces(frame) : std::vector<std::pair<QString, NetPosition>>{};
  for (const auto& [text, at] : axisPlaces) {
    PlacementItem item;
    item.avoidPoles = true;
    const QRect first = LabelRectIn(s, font, text, at.x, at.y);
    item.candidates.push_back(BoxOf(first));
    const double r = std::hypot(at.x, at.y);
    if (r >= 0.999) {
      const double angle = std::atan2(at.x, at.y);
      for (int k = 1; k <= 8; ++k)
        for (const double side : {1.0, -1.0}) {
          const double t = angle + side * k * 4 * M_PI / 180;
          item.candidates.push_back(BoxOf(LabelRectIn(s, font, text, r * std::sin(t), r * std::cos(t))));
        }
    } else {
      const int dx = first.width() / 2 + 4, dy = first.height() / 2 + 2;
      for (const QPoint d : {QPoint(dx, -dy), QPoint(dx, dy), QPoint(-dx, -dy), QPoint(-dx, dy), QPoint(2 * dx, 0),
                             QPoint(-2 * dx, 0), QPoint(0, -2 * dy), QPoint(0, 2 * dy)})
        item.candidates.push_back(BoxOf(first.translated(d)));
    }
    problem.items.push_back(item);
  }
  const bool arrows = DrawsShmaxArrows(scene, frame);
  if (arrows) {
    const NetPosition a = ShmaxPosition(frame);
    const double scale = s.WorldToPixelX(1) - s.WorldToPixelX(0);
    const int head = static_cast<int>(std::ceil(std::max(4.0, scale * 0.05) * 0.6)) + 1;
    for (const double sign : {1.0, -1.0}) {
      const QPoint tip(s.WorldToPixelX(sign * a.x * 1.01), s.WorldToPixelY(sign * a.y * 1.01));
      const QPoint tail(s.WorldToPixelX(sign * a.x * 1.1), s.WorldToPixelY(sign * a.y * 1.1));
      problem.fixed.push_back(BoxOf(QRect(tip, tail).normalized().adjusted(-head, -head, head, head)));
    }
    const QString label = ShmaxLabel(frame.shmaxAzimuth);
    const bool other = a.y > 0 || (a.y == 0 && a.x > 0);
    const double ax = other ? -a.x : a.x, ay = other ? -a.y : a.y;
    PlacementItem item;
    item.avoidPoles = true;  // inside the net, off the poles
    for (const double end : {1.0, -1.0}) {
      const double ex = end * ax, ey = end * ay;
      for (const double side : {-1.0, 1.0}) {
        const double t = std::atan2(ex, ey) + side * 14 * M_PI / 180;
        item.candidates.push_back(BoxOf(LabelRectIn(s, font, label, std::sin(t) * 1.03, std::cos(t) * 1.03)));
      }
    }
    // The first outside place that fits the picture keeps its rank; inside
    // along an arrow come after all of them.
    for (const double end : {1.0, -1.0})
      for (const double r : {0.72, 0.55, 0.86})
        item.candidates.push_back(BoxOf(LabelRectIn(s, font, label, end * ax * r, end * ay * r)));
    problem.items.push_back(item);
  }
  const bool legend = SceneHasLegend(scene);
  if (legend) {
    const QRect box = LegendLayoutOf(SceneLegendEntries(scene), s, font).box;
    PlacementItem item;
    item.avoidPoles = true;
    const int w = box.width(), h = box.height();
    const int right = s.Width() - 2 - w;
    // Down the left edge from its old place, then down the right; clear of
    // the program's name at the top of a saved picture and of its caption's
    // first line at the bottom (kCaptionRowsAboveBottom).
    constexpr int kCaptionRows = 21;
    for (const int x : {2, right})
      for (int y = box.top(); y + h <= s.Height() - kCaptionRows; y += 4) item.candidates.push_back(BoxOf(QRect(QPoint(x, y), box.size())));
    if (item.candidates.empty()) item.candidates.push_back(BoxOf(box));
    problem.items.push_back(item);
  }
  const Placement placed = PlaceItems(problem);
  std::size_t k = 0;
  for (const auto& place : axisPlaces) plan.axes.push_back({place.first, RectOf(placed.boxes[k++])});
  if (arrows) plan.shmaxLabel = RectOf(placed.boxes[k++]);
  if (legend) plan.legend = RectOf(placed.boxes[k++]);
  plan.clear = placed.clear;
  return plan;
}

void DrawStressAxesLabels(const NetScene& scene, TMathImage& s, const SceneFrame& frame, const QFont& font) {
  const RasterRimPlan plan = RasterRimPlanOf(scene, frame, s, font);
  if (plan.axes.empty()) return;
  s.DrawingCanvas();
  s.SetFont(font, kNetGreen);
  for (const auto& [text, box] : plan.axes) s.TextOut(box.left(), box.top(), text);
}

// North on the rim of a net not drawn north up: a tick and "N" outside.
void DrawNorthTick(TMathImage& s, const SceneFrame& frame, const QFont& font) {
  const NetPosition n = NorthPosition(frame);
  QPainter& p = s.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor::fromRgb(TMathImage::ToQRgb(kNetGreen)), 1));
  const double r0 = 1.0, r1 = 1.06;
  // The tick runs outward from the rim by 6 % of the radius: 6 pixels on a net of radius 100.
  p.drawLine(QPoint(s.WorldToPixelX(n.x * r0), s.WorldToPixelY(n.y * r0)),
             QPoint(s.WorldToPixelX(n.x * r1), s.WorldToPixelY(n.y * r1)));
  p.restore();
  s.SetFont(font, kNetGreen);
  // Radius 1.06 puts the point in the outward branch of LabelRect, so the letter starts clear of
  // the tick's outer end instead of being centred on it.
  LabelAt(s, QStringLiteral("N"), n.x * 1.06, n.y * 1.06);
}

// SHmax: a pair of inward arrows outside the rim at its azimuth, labelled.
void DrawShmaxArrows(const NetScene& scene, TMathImage& s, const SceneFrame& frame, const QFont& font) {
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
  s.SetFont(font, kNetGreen);
  const QRect label = RasterRimPlanOf(scene, frame, s, font).shmaxLabel;
  s.TextOut(label.left(), label.top(), ShmaxLabel(frame.shmaxAzimuth));
}

// The layers over the net, the labels among them when asked (DrawSceneOverlay).
std::vector<PlaneSymbolPlace> DrawScenePlaneLayers(const NetScene& scene, const SceneFrame& frame,
                                                   TMathImage& surface, const QFont& font, bool labels);


LegendLayout LegendLayoutOf(const std::vector<LegendEntry>& entries, const TMathImage& surface, const QFont& font) {
  LegendLayout l;
  l.font = font;
  l.font.setPixelSize(std::max(9, font.pixelSize() * 3 / 4));
  // Plain pixels: a smoothed glyph's edge could be a grey the read-out takes for a margin.
  l.font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(l.font);
  l.half = std::max(3, PlaneSymbolSize(std::min(surface.Width(), surface.Height())));
  int biggest = l.half;
  int widest = 0;
  for (const LegendEntry& entry : entries) {
    biggest = std::max(biggest, static_cast<int>(std::lround(l.half * entry.look.size)));
    l.texts << entry.text;
    widest = std::max(widest, metrics.horizontalAdvance(l.texts.back()));
  }
  l.symbolWidth = 2 * (biggest + 2);
  l.row = std::max(metrics.height(), l.symbolWidth);
  // Below the first line of a saved picture, which writes the program's name there.
  const int top = 24;
  l.box = QRect(2, top, 2 * l.pad + l.symbolWidth + l.pad + widest, 2 * l.pad + l.row * static_cast<int>(l.texts.size()));
  return l;
}

}  // namespace

QString ShmaxLabel(double azimuth) {
  long a = std::lrint(azimuth);
  a %= 360;
  if (a < 0) a += 360;
  return FigureText(QT_TRANSLATE_NOOP("Figures", "SHmax %1°")).arg(a, 3, 10, QLatin1Char('0'));
}

SceneSweepDrawer PlainSweepDrawer(const PoleSink& onPole) {
  return [onPole](AnalysisState& state, SamplingStep step, TProjectionNet& net, TMathImage& surface, double turn) {
    return turn == 0 ? DrawSweep(state, step, net, surface, onPole) : DrawTurnedSweep(state, step, net, surface, turn);
  };
}

NetShading SceneShading(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts) {
  const double dmax = counts.reactivated > 0 ? counts.dmax : 0;
  if (frame.analysis && !scene.turnedAxes) return NetShading(scene.parameters, scene.quantity, dmax);
  // A plain net draws no shading; with a measured stress, which has no
  // margin, its unused scale is the slip tendency's.
  const ShadeQuantity quantity =
      scene.plain && scene.quantity == ShadeQuantity::Margin ? ShadeQuantity::Slip : scene.quantity;
  return NetShading(frame.netStress, PlaneStrengthOf(scene.parameters), quantity, dmax);
}

SweepDrawingResult DrawNetScene(const NetScene& scene, TProjectionNet& net, TMathImage& surface,
                                const SceneSweepDrawer& drawSweep, AnalysisState* sweepState) {
  AnalysisState copy;
  copy.Parameters() = scene.parameters;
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
  TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  SweepDrawingResult result;
  result.counts = SampleOrientations(state, scene.step, {});
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  // A plain net counts the sweep for its summary and draws none of it.
  if (scene.plain) {
    net.ClearNet(surface);
    net.Projection = scene.projection;
    net.DrawNet(surface);
    return result;
  }
  ShadeScene(scene, frame, result.counts, net, surface);
  return result;
}

void RedrawNetScene(const NetScene& scene, const SweepCounts& counts, TProjectionNet& net, TMathImage& surface) {
  if (scene.plain) {
    // The grid alone; the marks the net holds stay for the way back to the margin.
    net.ClearNet(surface);
    net.Projection = scene.projection;
    net.DrawNet(surface);
    return;
  }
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
  for (std::size_t k = 0; k < scene.planes.size(); ++k) {
    const ScenePlaneSet& set = scene.planes[k];
    if (!DrawsPoles(set.style.drawing)) continue;
    for (std::size_t i = 0; i < set.poles.size(); ++i) {
      const NetPosition p = ScenePosition(frame, set.poles[i]);
      places.push_back({surface.WorldToPixelX(p.x), surface.WorldToPixelY(p.y),
                        i < set.reactivated.size() && set.reactivated[i] != 0, k});
    }
  }
  return places;
}

void DrawSceneLabels(const NetScene& scene, const SceneFrame& frame, TMathImage& surface, const QFont& font) {
  if (!scene.labels) return;
  if (scene.plain) {
    // North alone: a plain net has no stress to label.
    if (frame.frame == NetFrame::Geographic) {
      DrawNorthMark(surface, font);
    } else {
      DrawNorthTick(surface, frame, font);
    }
    return;
  }
  DrawStressAxesLabels(scene, surface, frame, font);
  if (ShowsRimMarks(frame)) {
    if (frame.frame == NetFrame::Geographic) {
      DrawNorthMark(surface, font);
    } else {
      DrawNorthTick(surface, frame, font);
    }
    // SHmax at 0 in the geographic frame is north itself.
    if (frame.shmaxAzimuth != 0 || !frame.analysis) DrawShmaxArrows(scene, surface, frame, font);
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
  return DrawScenePlaneLayers(scene, frame, surface, font, true);
}

// The same layers as DrawSceneOverlay but without the labels, for a surface that should not get
// them here.
std::vector<PlaneSymbolPlace> DrawScenePlanes(const NetScene& scene, const SceneFrame& frame, TMathImage& surface,
                                              const QFont& font) {
  return DrawScenePlaneLayers(scene, frame, surface, font, false);
}

namespace {

std::vector<PlaneSymbolPlace> DrawScenePlaneLayers(const NetScene& scene, const SceneFrame& frame,
                                                   TMathImage& surface, const QFont& font, bool labels) {
  RasterCanvas canvas(scene, frame, surface, font);
  PaintSceneLayers(scene, frame, canvas, [labels](LayerId id) {
    return id != LayerId::Net && id != LayerId::ColourBar && id != LayerId::Caption && (labels || id != LayerId::Labels);
  });
  // Every pole drawn with a symbol, in the scene's order of sets.
  return ScenePlaneSymbols(scene, frame, surface);
}

}  // namespace

QString PlaneSetLegendName(const NetScene& scene, std::size_t index) {
  const ScenePlaneSet& set = scene.planes.at(index);
  // A name from a file's column may hold anything: control characters are
  // shown as escapes in every picture, figure and window that shows it.
  return set.name.empty() ? FigureText(QT_TRANSLATE_NOOP("Figures", "Conjunto %1")).arg(index + 1) : DrawableText(QString::fromStdString(set.name));
}

QString PlaneSetLegendText(const NetScene& scene, std::size_t index) {
  const PlaneSetTally tally = TallyOf(scene.planes.at(index));
  if (scene.planes.at(index).lines)
    return FigureText(QT_TRANSLATE_NOOP("Figures", "%1 (líneas): %2 líneas"))
        .arg(PlaneSetLegendName(scene, index))
        .arg(tally.count);
  return FigureText(QT_TRANSLATE_NOOP("Figures", "%1: %2 planos, %3 reactivados"))
      .arg(PlaneSetLegendName(scene, index))
      .arg(tally.count)
      .arg(tally.reactivated);
}

std::vector<LegendEntry> SceneLegendEntries(const NetScene& scene) {
  std::vector<LegendEntry> entries;
  for (std::size_t k = 0; k < scene.planes.size(); ++k)
    entries.push_back({ScenePlaneSetLook(scene, k), PlaneSetLegendText(scene, k)});
  return entries;
}

SceneOverlayBoxes OverlayBoxesOf(const NetScene& scene, const SceneFrame& frame, const TMathImage& surface,
                                 const QFont& font) {
  const RasterRimPlan plan = RasterRimPlanOf(scene, frame, surface, font);
  SceneOverlayBoxes out;
  out.boxes = plan.fixed;
  for (const auto& axis : plan.axes) out.boxes.push_back(axis.second);
  if (!plan.shmaxLabel.isEmpty()) out.boxes.push_back(plan.shmaxLabel);
  if (!plan.legend.isEmpty()) out.boxes.push_back(plan.legend);
  out.clear = plan.clear;
  return out;
}

QRect SceneLegendBox(const NetScene& scene, const SceneFrame& frame, const TMathImage& surface, const QFont& font) {
  if (!SceneHasLegend(scene)) return {};
  return RasterRimPlanOf(scene, frame, surface, font).legend;
}

QRect SceneLegendBox(const NetScene& scene, const TMathImage& surface, const QFont& font) {
  if (!SceneHasLegend(scene)) return {};
  try {
    return SceneLegendBox(scene, ResolveSceneFrame(scene), surface, font);
  } catch (const EStressInput&) {
    return LegendLayoutOf(SceneLegendEntries(scene), surface, font).box;
  }
}

QRect DrawSceneLegend(const NetScene& scene, TMathImage& surface, const QFont& font) {
  if (scene.planes.empty()) return {};
  const QRect box = SceneLegendBox(scene, surface, font);
  return DrawLegendEntries(SceneLegendEntries(scene), surface, font, box.isEmpty() ? QPoint(2, 24) : box.topLeft());
}

QRect DrawLegendEntries(const std::vector<LegendEntry>& entries, TMathImage& surface, const QFont& font,
                        QPoint topLeft) {
  if (entries.empty()) return {};
  LegendLayout layout = LegendLayoutOf(entries, surface, font);
  layout.box.moveTopLeft(topLeft);
  const QFont& small = layout.font;
  const QFontMetrics metrics(small);
  const int half = layout.half, pad = layout.pad, symbolWidth = layout.symbolWidth, row = layout.row;
  const QStringList& texts = layout.texts;
  const QRect box = layout.box;
  const auto colour = [](std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); };
  TMathImage::HoldChanges hold(surface);
  QPainter& p = surface.DrawingCanvas();
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(colour(kSymbolOutlineColour), 1));
  p.setBrush(colour(kSymbolHaloColour));
  p.drawRect(box.adjusted(0, 0, -1, -1));
  p.setFont(small);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const int top = box.top() + pad + row * static_cast<int>(k);
    const QPointF centre(box.left() + pad + symbolWidth / 2 + 0.5, top + row / 2 + 0.5);
    PlaneSetLook look = entries[k].look;
    const double size = std::max(3.0, std::round(half * look.size));
    if (look.classic) {
      // The classic look marks re-activation by colour: a filled red circle.
      look.outline = look.reactivatedColour;
      PaintPlaneSetSymbol(p, PlaneSymbolPath(look.symbol, centre, size), look, true, 2, 0);
    } else {
      PaintPlaneSetSymbol(p, PlaneSymbolPath(look.symbol, centre, size), look, true, 1, 1);
    }
    p.setPen(colour(kSymbolOutlineColour));
    p.drawText(QPoint(box.left() + 2 * pad + symbolWidth, top + (row - metrics.height()) / 2 + metrics.ascent()),
               texts[static_cast<int>(k)]);
  }
  p.restore();
  surface.ResetPen();
  surface.ResetBrush();
  return box;
}

}  // namespace faldoran
