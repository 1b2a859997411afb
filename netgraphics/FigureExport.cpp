#include "FigureExport.h"

#include "FigureTexts.h"
#include "ExportText.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "AngleHelpers.h"
#include "Contours.h"
#include "PngBytes.h"
#include "Regime.h"
#include "NetSceneDrawing.h"
#include "SceneStatistics.h"
#include "PlaneSetLooks.h"
#include "PlaneSymbols.h"
#include "SceneDensity.h"
#include "SceneGreatCircles.h"
#include "StressLabels.h"
#include "LabelPlacement.h"
#include "layers/SceneLayers.h"

namespace faldoran {

namespace {

// Layout units: tenths of a millimetre.
constexpr double kUnitsPerMm = 10;

QColor ColourOfRgb(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

QFont FigureFont(double sizeUnits, bool bold = false) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(sizeUnits))));
  f.setBold(bold);
  return f;
}

QString Number(double v, int decimals, const QString& separator) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  QString text = QString::number(v, 'f', decimals);
  if (text.startsWith(QLatin1Char('-')) && QString::number(std::fabs(v), 'f', decimals).toDouble() == 0) text.remove(0, 1);
  text.replace(QLatin1Char('.'), separator);
  return text;
}

// The pole density of each set that asks for it, over the figure's net
// (about a degree per node); none for the others.
using SetDensities = std::vector<std::optional<SceneDensityField>>;

constexpr int kFigureDensityNodes = 181;

SetDensities DensitiesOf(const NetScene& scene, const SceneFrame& frame) {
  return SceneDensitiesOn(scene, frame, kFigureDensityNodes);
}

QString DensityMethodText(DensityMethod method) {
  return method == DensityMethod::ExponentialKamb ? FigureText(QT_TRANSLATE_NOOP("Figures", "Kamb exponencial (Vollmer 1995)"))
                                                  : FigureText(QT_TRANSLATE_NOOP("Figures", "Kamb"));
}

// The caption: the run's lines (stress, frame, SHmax, view, shading,
// counts, contours, planes), after the parameters' lines in full.
QStringList CaptionBlock(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts,
                         const FigureRequest& r, const NetShading& shading, const SetDensities& densities) {
  if (r.caption == CaptionMode::None) return {};
  // The parameters (full caption) fill the first column, the run's lines
  // the second; the shorter is padded with blank lines.
  QStringList parameters;
  if (r.caption == CaptionMode::Full && !scene.measured) parameters = r.captionLines;
  QStringList lines;
  const QString unit = QString::fromUtf8(ShadeQuantityUnit(scene.quantity));
  const QString name = ShadeQuantityText(scene.quantity);
  lines << MeasuredStressLines(scene, r.decimalSeparator);
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Régimen: %1")).arg(RegimeNameText(frame.regime));
  const StressLabelTexts axes = StressLabelsFor(static_cast<int>(frame.regime));
  lines << (frame.frame == NetFrame::Geographic ? FigureText(QT_TRANSLATE_NOOP("Figures", "Marco: geográfico (norte arriba)"))
                                                : FigureText(QT_TRANSLATE_NOOP("Figures", "Marco: de esfuerzos (%1 arriba)")).arg(axes.north));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "SHmax: %1°")).arg(static_cast<long>(std::lrint(frame.shmaxAzimuth)) % 360, 3, 10, QLatin1Char('0'));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Proyección: %1, hemisferio %2"))
               .arg(ProjectionText(scene.projection), HemisphereText(scene.hemisphere));
  if (scene.plain) {
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Sombreado: ninguno"));
  } else {
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Sombreado: %1")).arg(unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')'));
  }
  if (!scene.measured) {
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Paso de muestreo: %1°")).arg(Number(scene.step.Degrees(), scene.step.Degrees() < 1 ? 2 : 0, r.decimalSeparator));
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Reactivadas: %1 de %2 (%3 %)"))
                 .arg(counts.reactivated)
                 .arg(counts.sampled)
                 .arg(GaugePercent(counts.reactivated, std::max(1L, counts.sampled)));
    if (counts.reactivated > 0) lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Dmax: %1 MPa")).arg(Number(counts.dmax, 2, r.decimalSeparator));
  }
  if (!scene.plain && scene.contours.value_or(scene.quantity != ShadeQuantity::Margin)) {
    const std::vector<double> values = DefaultContourLevels(shading);
    QStringList levels;
    for (double v : values) levels << Number(v, 1, r.decimalSeparator);
    const bool even = values.size() >= 3 && std::fabs((values[2] - values[1]) - (values[1] - values[0])) < 1e-9;
    if (even) {
      lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Contornos: de %1 a %2 cada %3"))
                   .arg(levels.front(), levels.back(), Number(values[1] - values[0], 1, r.decimalSeparator));
    } else if (!levels.isEmpty()) {
      lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Contornos: %1")).arg(levels.join(QStringLiteral("; ")));
    }
  }
  std::size_t planes = 0;
  for (const ScenePlaneSet& set : scene.planes) planes += set.poles.size();
  if (planes > 0) lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Planos medidos: %1")).arg(planes);
  for (const ScenePlaneSet& set : scene.planes) {
    if (!set.style.statistics) continue;
    const std::optional<SceneSetStatistics> st = SceneStatisticsOf(frame, set);
    if (!st) continue;
    const OrientationStatistics& o = st->statistics;
    const auto attitude = [&](double trend, double plunge) {
      return QStringLiteral("%1/%2").arg(std::lrint(trend) % 360, 3, 10, QLatin1Char('0')).arg(std::lrint(plunge), 2, 10, QLatin1Char('0'));
    };
    QString mean = std::isfinite(o.meanTrend) ? attitude(o.meanTrend, o.meanPlunge) : QStringLiteral("—");
    if (std::isfinite(o.alpha95)) mean += FigureText(QT_TRANSLATE_NOOP("Figures", ", α95 %1°")).arg(Number(o.alpha95, 1, r.decimalSeparator));
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Polo medio: %1; polo del círculo π: %2"))
                 .arg(mean, attitude(o.girdlePoleTrend, o.girdlePolePlunge));
  }
  // The pole density: its method and levels, per set when there is a legend.
  for (std::size_t k = 0; k < densities.size(); ++k) {
    if (!densities[k]) continue;
    const SceneDensityField& d = *densities[k];
    QStringList levels;
    for (const double v : d.levels) levels << Number(v, v == std::round(v) ? 0 : 1, r.decimalSeparator);
    QString line = levels.isEmpty()
                       ? FigureText(QT_TRANSLATE_NOOP("Figures", "Densidad de polos: %1, ningún nivel (máximo %2 σ)"))
                             .arg(DensityMethodText(d.method), Number(d.highest, 1, r.decimalSeparator))
                       : FigureText(QT_TRANSLATE_NOOP("Figures", "Densidad de polos: %1, niveles %2 σ"))
                             .arg(DensityMethodText(d.method), levels.join(QStringLiteral("; ")));
    if (SceneHasLegend(scene)) line = PlaneSetLegendName(scene, k) + QStringLiteral(": ") + line;
    lines << line;
  }
  // How the densities were counted, once per convention drawn, so that a
  // figure made elsewhere can be matched.
  for (const DensityConvention convention : {DensityConvention::Faldoran, DensityConvention::Mplstereonet}) {
    bool drawn = false;
    for (const auto& d : densities) drawn = drawn || (d && d->convention == convention);
    if (!drawn) continue;
    lines << (convention == DensityConvention::Mplstereonet
                  ? FigureText(QT_TRANSLATE_NOOP("Figures", "Densidad = máx(0, cuenta − %1)/σ, como mplstereonet"))
                        .arg(Number(0.5, 1, r.decimalSeparator))
                  : FigureText(QT_TRANSLATE_NOOP("Figures", "Densidad = cuenta/σ (uniforme: 3σ)")));
  }
  while (!parameters.isEmpty() && parameters.size() < lines.size()) parameters << QString();
  while (!parameters.isEmpty() && lines.size() < parameters.size()) lines << QString();
  QStringList block = parameters + lines;
  for (QString& line : block) line = DrawableText(line);
  return block;
}

// Tick values of a scale: multiples of 1, 2, 2.5 or 5 times a power of ten
// inside [low, high], four to eight of them.
std::vector<double> NiceTicks(double low, double high, int& decimals) {
  std::vector<double> ticks;
  decimals = 0;
  const double span = high - low;
  if (!(std::isfinite(span) && span > 0)) return {low};
  const double magnitude = std::pow(10.0, std::floor(std::log10(span)) - 1);
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0, 25.0, 50.0, 100.0}) {
    const double step = factor * magnitude;
    const double first = std::ceil(low / step - 1e-9) * step;
    const int count = static_cast<int>(std::floor((high - first) / step + 1e-9)) + 1;
    if (count > 8) continue;
    for (int k = 0; k < count; ++k) {
      const double v = first + k * step;
      ticks.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    }
    decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)) + (factor == 2.5 || factor == 25.0 ? 1 : 0));
    break;
  }
  return ticks;
}

// The figure's geometry, from its width. The caption runs in two
// columns whose height is at most a fifth of the figure's.
struct Layout {
  double width, height;
  double cx, cy, radius;       // the net
  double barX, barTop, barWidth, barHeight;
  double captionTop, lineHeight, captionSize;
  int captionRows;
  double textSize, smallSize;

  double legendX = 0, legendTop = 0;

  double lineHeightOf(double size) const { return 1.45 * size; }

  Layout(double widthMm, int captionLines, int legendRows = 0) {
    width = widthMm * kUnitsPerMm;
    const double m = 0.04 * width;
    radius = 0.30 * width;
    cx = m + 0.07 * width + radius;
    cy = m + 0.11 * width + radius;
    barWidth = 0.035 * width;
    barX = cx + radius + 0.12 * width;
    barHeight = 1.6 * radius;
    barTop = cy - barHeight / 2;
    textSize = 0.024 * width;
    smallSize = 0.02 * width;
    // The legend under the colour bar, clear of the azimuth ring; the
    // caption moves down when it needs more room.
    legendX = cx + 0.95 * radius;
    legendTop = barTop + barHeight + 0.045 * width;
    const FigureHeights heights = FigureHeightsOf(widthMm, captionLines, legendRows);
    captionRows = heights.rows;
    captionTop = heights.captionTop;
    lineHeight = heights.lineHeight;
    captionSize = lineHeight / 1.45;
    height = heights.height;
  }
  QPointF At(double x, double y) const { return {cx + x * radius, cy - y * radius}; }
};

// Qt's SVG generator writes each image through Qt's own PNG writer, which
// took most of a shaded figure's time. So an SVG figure draws, in each
// image's place, a one-pixel stand-in of a colour of its own (index i in
// its red and green), and once the file is written the stand-in's data
// are replaced by the image's PNG from PngBytes (alpha kept): the same
// <image> element, at the same place and size, showing the same pixels.
QImage SvgStandIn(std::size_t index) {
  QImage standIn(1, 1, QImage::Format_ARGB32);
  standIn.setPixel(0, 0, qRgba(static_cast<int>(index & 0xFF), static_cast<int>((index >> 8) & 0xFF), 0x5A, 0xA7));
  return standIn;
}

// The base64 text the generator writes for an image (its PNG writer's).
QByteArray SvgImageData(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png.toBase64();
}

// Puts each kept image in its stand-in's place in the SVG `bytes`; false,
// changing nothing, where a stand-in is not found exactly once (a
// generator that writes images otherwise).
bool ReplaceSvgStandIns(QByteArray& bytes, const std::vector<QImage>& images) {
  std::vector<qsizetype> at(images.size());
  std::vector<QByteArray> data(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    data[i] = SvgImageData(SvgStandIn(i));
    at[i] = bytes.indexOf(data[i]);
    if (at[i] < 0 || bytes.indexOf(data[i], at[i] + 1) >= 0) return false;
  }
  // From the last place to the first, so that earlier places stay put.
  std::vector<std::size_t> order(images.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return at[a] > at[b]; });
  for (const std::size_t i : order) bytes.replace(at[i], data[i].size(), PngBytes(images[i], PngAlpha::Keep).toBase64());
  return true;
}

// Where the figure's labels go, from one placement pass (LabelPlacement.h):
// each stress axis' label beside its dot (inside the ring near the rim),
// "N" outside the ring where north is, the SHmax label beside its arrow,
// each at its usual place when that is free, else the first place clear
// of the arrows, the axes' dots, the title, the colour bar, the legend,
// the caption, the poles and the labels placed before it. Boxes and
// baselines in layout units.
struct FigureLabelPlan {
  std::vector<std::pair<QString, QPointF>> axes;  // text, baseline
  QPointF north;
  std::optional<QPointF> shmax;
  std::vector<QRectF> boxes;  // every item's and fixed mark's box, for checks
  bool clear = true;
};

QRectF TextBox(const QPointF& baseline, const QString& text, const QFontMetricsF& fm) {
  return {baseline.x(), baseline.y() - fm.ascent(), fm.horizontalAdvance(text), fm.ascent() + fm.descent()};
}
PlacementBox BoxOfF(const QRectF& r) { return {r.left(), r.top(), r.width(), r.height()}; }

FigureLabelPlan PlanFigureLabels(const Layout& l, const NetScene& scene, const SceneFrame& frame, int legendRows) {
  FigureLabelPlan plan;
  PlacementProblem problem;
  problem.bounds = {0, 0, l.width, l.height};
  std::vector<QRectF> fixed;
  const QFont bold = FigureFont(l.textSize, true), small = FigureFont(l.smallSize, true);
  const QFontMetricsF fb(bold), fs(small);
  // The title, the colour bar with its values and title, the legend, the caption.
  const QFontMetricsF ft(FigureFont(l.textSize, true));
  fixed.push_back(QRectF(0.04 * l.width, 0.04 * l.width + l.textSize - ft.ascent(), 0.6 * l.width, ft.height()));
  if (!scene.plain) {
    const QFontMetricsF fbar(FigureFont(l.smallSize));
    fixed.push_back(QRectF(l.barX, l.barTop - fbar.height(), 1.7 * l.barWidth + fbar.horizontalAdvance("00000") + 2 * fbar.height(),
                           l.barHeight + 2 * fbar.height()));
  }
  if (legendRows > 0)
    fixed.push_back(QRectF(l.legendX, l.legendTop, l.width - l.legendX, legendRows * l.lineHeightOf(l.smallSize)));
  fixed.push_back(QRectF(0, l.captionTop, l.width, std::max(0.0, l.height - l.captionTop)));
  const std::array<NetPosition, 3> at = PrincipalAxisPositions(frame);
  const double dot = 0.7 * kUnitsPerMm;
  const NetPosition shmax = ShmaxPosition(frame);
  const double head = 1.6 * kUnitsPerMm;
  if (!scene.plain) {
    for (const NetPosition& a : at) {
      const QPointF c = l.At(a.x, a.y);
      fixed.push_back(QRectF(c.x() - dot, c.y() - dot, 2 * dot, 2 * dot));
    }
    for (const double sign : {1.0, -1.0}) {
      const QPointF tip = l.At(sign * shmax.x * 1.085, sign * shmax.y * 1.085);
      const QPointF tail = l.At(sign * shmax.x * 1.17, sign * shmax.y * 1.17);
      fixed.push_back(QRectF(tip, tail).normalized().adjusted(-head / 2, -head / 2, head / 2, head / 2));
    }
  }
  for (const QRectF& r : fixed) problem.fixed.push_back(BoxOfF(r));
  for (const ScenePlaneSet& set : scene.planes)
    if (DrawsPoles(set.style.drawing))
      for (const Vector3& pole : set.poles) {
        const NetPosition p = ScenePosition(frame, pole);
        const QPointF c = l.At(p.x, p.y);
        problem.poles.push_back({c.x(), c.y()});
      }
  // The stress axes' labels.
  static const char* const kNames[3] = {"σ1", "σ2", "σ3"};
  const double gap = 1.0 * kUnitsPerMm;
  std::vector<QString> axisTexts;
  if (!scene.plain)
    for (std::size_t i = 0; i < 3; ++i) {
      const QString text = QString::fromUtf8(kNames[i]);
      axisTexts.push_back(text);
      const double w = fb.horizontalAdvance(text);
      const double r = std::hypot(at[i].x, at[i].y);
      PlacementItem item;
      item.avoidPoles = true;
      const QPointF c = l.At(at[i].x, at[i].y);
      if (r < 0.75) {
        for (const QPointF d : {QPointF(gap, -gap), QPointF(-gap - w, -gap), QPointF(gap, gap + fb.ascent()),
                                QPointF(-gap - w, gap + fb.ascent())})
          item.candidates.push_back(BoxOfF(TextBox(c + d, text, fb)));
      } else {
        const double angle = std::atan2(at[i].x, at[i].y);
        for (const double rr : {0.86, 0.74})
          for (const double turn : {0.0, 7.0, -7.0, 14.0, -14.0}) {
            const double t = angle + qDegreesToRadians(turn);
            const QPointF in = l.At(rr * std::sin(t), rr * std::cos(t));
            item.candidates.push_back(BoxOfF(TextBox(QPointF(in.x() - w / 2, in.y() + fb.ascent() / 2), text, fb)));
          }
      }
      problem.items.push_back(item);
    }
  // "N", a little counter-clockwise of an SHmax arrow it would meet.
  {
    const NetPosition north = NorthPosition(frame);
    double north0 = std::atan2(north.x, north.y);
    const double arrow = std::atan2(shmax.x, shmax.y);
    if (!scene.plain)
      for (const double end : {arrow, arrow + M_PI}) {
        const double d = std::remainder(north0 - end, 2 * M_PI);
        if (std::fabs(d) < qDegreesToRadians(8.0)) north0 = end - qDegreesToRadians(8.0);
      }
    PlacementItem item;
    const QString n = QStringLiteral("N");
    for (const double turn : {0.0, -8.0, 8.0, -16.0, 16.0, -24.0, 24.0}) {
      const double t = north0 + qDegreesToRadians(turn);
      const QPointF c = l.At(1.13 * std::sin(t), 1.13 * std::cos(t));
      item.candidates.push_back(
          BoxOfF(TextBox(QPointF(c.x() - fb.horizontalAdvance(n) / 2, c.y() + (fb.ascent() - fb.descent()) / 2), n, fb)));
    }
    problem.items.push_back(item);
  }
  // The SHmax label beside an arrow, clockwise of it first.
  if (!scene.plain) {
    const QString text = ShmaxLabel(frame.shmaxAzimuth);
    const double w = fs.horizontalAdvance(text);
    PlacementItem item;
    for (const double end : {0.0, M_PI})
      for (const double side : {9.0, -9.0, 16.0, -16.0}) {
        const double t = std::atan2(shmax.x, shmax.y) + end + qDegreesToRadians(side);
        const QPointF a = l.At(1.16 * std::sin(t), 1.16 * std::cos(t));
        const double x = (side > 0 ? std::sin(t) >= -0.2 : std::sin(t) > 0.2) ? a.x() : a.x() - w;
        const double y = a.y() + (fs.ascent() - fs.descent()) / 2;
        item.candidates.push_back(BoxOfF(TextBox(QPointF(std::clamp(x, 0.0, l.width - w), y), text, fs)));
      }
    problem.items.push_back(item);
  }
  const Placement placed = PlaceItems(problem);
  std::size_t k = 0;
  const auto baseline = [&](const PlacementBox& b, const QFontMetricsF& fm) { return QPointF(b.left, b.top + fm.ascent()); };
  for (const QString& text : axisTexts) plan.axes.push_back({text, baseline(placed.boxes[k++], fb)});
  plan.north = baseline(placed.boxes[k++], fb);
  if (!scene.plain) plan.shmax = baseline(placed.boxes[k++], fs);
  plan.boxes = fixed;
  for (const PlacementBox& b : placed.boxes) plan.boxes.push_back(QRectF(b.left, b.top, b.width, b.height));
  plan.clear = placed.clear;
  return plan;
}

// The vector canvas: a scene's layers laid out in tenths of a millimetre
// (SVG, PDF, PNG figures). Lines are vectors with a thin white halo where
// they cross shading; symbols and marks too.
class FigurePainter final : public NetCanvas {
 public:
  FigurePainter(QPainter& p, const Layout& l, const NetScene& scene, const SceneFrame& frame,
                const SweepCounts& counts, const FigureRequest& r, const SetDensities& densities,
                std::vector<QImage>* standIns = nullptr)
      : p_(p), l_(l), scene_(scene), frame_(frame), counts_(counts), r_(r), densities_(densities),
        shading_(SceneShading(scene, frame, counts)), standIns_(standIns) {}

  // The labels' places, worked out once.
  const FigureLabelPlan& Plan() {
    if (!plan_) plan_ = PlanFigureLabels(l_, scene_, frame_, SceneHasLegend(scene_) ? static_cast<int>(scene_.planes.size()) : 0);
    return *plan_;
  }

  void Paint() {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.fillRect(QRectF(0, 0, l_.width, l_.height), Qt::white);
    PaintSceneLayers(scene_, frame_, *this);
  }

  int DensityNodes() const override { return kFigureDensityNodes; }

  void NetAndShading() override {
    if (scene_.plain) {
      Grid();
      return;
    }
    Shading();
    Grid();
    if (scene_.contours.value_or(scene_.quantity != ShadeQuantity::Margin)) Contours();
  }

  void Labels() override {
    // A plain net keeps the azimuth ring and north, no stress.
    if (!scene_.plain) StressAxes();
    AzimuthRing();
    if (!scene_.plain) ShmaxArrows();
  }

  void Caption() override {
    Title();
    CaptionBlockText();
  }

  // A role's pen in layout units: great circles thin (0.13 mm, 0.25 mm
  // re-activated) without a halo (a few hundred of them would hide the
  // net); density lines 0.3 mm, 0.45 mm for the highest level, and the
  // statistics 0.35 mm, over a white halo 0.4 mm wider; the pi-circle dashed.
  static double WidthOf(LineRole role) {
    switch (role) {
      case LineRole::GreatCircle: return 0.13 * kUnitsPerMm;
      case LineRole::ReactivatedGreatCircle: return 0.25 * kUnitsPerMm;
      case LineRole::DensityLine: return 0.3 * kUnitsPerMm;
      case LineRole::TopDensityLine: return 0.45 * kUnitsPerMm;
      case LineRole::StatisticsCone:
      case LineRole::StatisticsPiCircle: return 0.35 * kUnitsPerMm;
    }
    return 0.2 * kUnitsPerMm;
  }
  static bool HasHalo(LineRole role) { return role != LineRole::GreatCircle && role != LineRole::ReactivatedGreatCircle; }
  static bool ClippedToNet(LineRole role) { return role == LineRole::DensityLine || role == LineRole::TopDensityLine; }

  void StrokeLines(QPainter& p, const std::vector<NetLine>& lines, bool halo) const {
    for (const NetLine& line : lines) {
      if (halo && !HasHalo(line.role)) continue;
      const double width = WidthOf(line.role);
      const QColor colour = halo ? QColor(Qt::white) : QColor(line.colour.r, line.colour.g, line.colour.b, line.colour.a);
      const bool dashed = !halo && line.role == LineRole::StatisticsPiCircle;
      p.setPen(QPen(colour, halo ? width + (line.role == LineRole::StatisticsCone || line.role == LineRole::StatisticsPiCircle ? 0.35 : 0.4) * kUnitsPerMm : width,
                    dashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPolygonF poly;
      for (const NetPosition& at : line.points) poly << l_.At(at.x, at.y);
      if (line.closed) {
        p.drawPolygon(poly);
      } else {
        p.drawPolyline(poly);
      }
    }
  }

  // Lines as vectors, the halos of a call's lines under them. In a vector
  // figure more than kMaxVectorGreatCircles great circles are drawn into
  // one image of the net at the figure's resolution, so the file and its
  // memory follow the figure's size, not the number of planes.
  void Lines(const std::vector<NetLine>& lines) override {
    p_.save();
    p_.setBrush(Qt::NoBrush);
    if (!lines.empty() && ClippedToNet(lines.front().role)) {
      QPainterPath disc;
      disc.addEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
      p_.setClipPath(disc);
    }
    const bool circles = !lines.empty() && !HasHalo(lines.front().role);
    if (circles && CircleCount() > kMaxVectorGreatCircles && p_.device()->devType() != QInternal::Image) {
      const double perUnit = r_.dpi / 25.4 / kUnitsPerMm;  // pixels per layout unit
      const int side = std::max(16, static_cast<int>(std::lround(2 * l_.radius * perUnit)));
      QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
      if (image.isNull()) throw std::bad_alloc();
      image.fill(Qt::transparent);
      {
        QPainter raster(&image);
        raster.setRenderHint(QPainter::Antialiasing, true);
        raster.scale(side / (2 * l_.radius), side / (2 * l_.radius));
        raster.translate(-(l_.cx - l_.radius), -(l_.cy - l_.radius));
        raster.setBrush(Qt::NoBrush);
        StrokeLines(raster, lines, false);
      }
      DrawImage(QRectF(l_.cx - l_.radius, l_.cy - l_.radius, 2 * l_.radius, 2 * l_.radius), image);
    } else {
      StrokeLines(p_, lines, true);
      StrokeLines(p_, lines, false);
    }
    p_.restore();
  }

  std::size_t CircleCount() const {
    std::size_t circles = 0;
    for (const ScenePlaneSet& set : scene_.planes)
      if (DrawsCircles(set.style.drawing)) circles += set.poles.size();
    return circles;
  }

  // A tint as one image of the net at the figure's resolution, clipped to it.
  void Tint(const std::function<std::optional<NetTint>(double x, double y)>& tint) override {
    const double mm = 2 * l_.radius / kUnitsPerMm;
    const int side = std::max(16, static_cast<int>(std::lround(mm / 25.4 * r_.dpi)));
    QImage image(side, side, QImage::Format_ARGB32);
    if (image.isNull()) throw std::bad_alloc();
    image.fill(Qt::transparent);
    const std::vector<double> at = ShadingImagePositions(side);
    for (int row = 0; row < side; ++row)
      for (int col = 0; col < side; ++col) {
        const std::optional<NetTint> t =
            tint(at[static_cast<std::size_t>(col)], at[static_cast<std::size_t>(side - 1 - row)]);
        if (!t) continue;
        QColor c(t->colour.r, t->colour.g, t->colour.b);
        c.setAlphaF(static_cast<float>(t->opacity));
        image.setPixelColor(col, row, c);
      }
    p_.save();
    QPainterPath disc;
    disc.addEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
    p_.setClipPath(disc);
    DrawImage(QRectF(l_.cx - l_.radius, l_.cy - l_.radius, 2 * l_.radius, 2 * l_.radius), image);
    p_.restore();
  }

  // The mean pole a filled diamond, the pi-circle's pole a hollow square,
  // with a white halo.
  void Mark(NetPosition at, MarkShape shape, Colour colour) override {
    const QColor c(colour.r, colour.g, colour.b, colour.a);
    const double r = 1.1 * kUnitsPerMm;
    const QPointF centre = l_.At(at.x, at.y);
    p_.save();
    if (shape == MarkShape::PiPole) {
      p_.setBrush(Qt::NoBrush);
      for (const bool halo : {true, false}) {
        p_.setPen(QPen(halo ? QColor(Qt::white) : c, (halo ? 0.7 : 0.3) * kUnitsPerMm));
        p_.drawRect(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
      }
    } else {
      const QPolygonF diamond({QPointF(centre.x(), centre.y() - 1.3 * r), QPointF(centre.x() + 1.3 * r, centre.y()),
                               QPointF(centre.x(), centre.y() + 1.3 * r), QPointF(centre.x() - 1.3 * r, centre.y())});
      p_.setPen(QPen(Qt::white, 0.4 * kUnitsPerMm));
      p_.setBrush(c);
      p_.drawPolygon(diamond);
    }
    p_.restore();
  }

  // Each set in its look, the hollow symbols of every set first; the
  // classic look's red and blue circles on a thin white halo, visible on
  // any shading.
  void Symbols(const std::vector<SetSymbols>& sets, bool classic) override {
    const double size = 0.8 * kUnitsPerMm;
    p_.save();
    for (const bool filled : {false, true})
      for (const SetSymbols& set : sets)
        for (std::size_t i = 0; i < set.at.size(); ++i) {
          if (set.reactivated[i] != filled) continue;
          const QPointF at = l_.At(set.at[i].x, set.at[i].y);
          if (!classic) {
            PaintPlaneSetSymbol(p_, PlaneSymbolPath(set.look.symbol, at, size * set.look.size), set.look, filled,
                                0.2 * kUnitsPerMm, 0.25 * kUnitsPerMm);
            continue;
          }
          const QColor colour = ColourOfRgb(filled ? kClassicReactivatedRgb : kClassicStableRgb);
          p_.setPen(QPen(Qt::white, 0.6 * kUnitsPerMm));
          p_.setBrush(Qt::NoBrush);
          p_.drawEllipse(at, size + 0.2 * kUnitsPerMm, size + 0.2 * kUnitsPerMm);
          p_.setPen(QPen(colour, 0.25 * kUnitsPerMm));
          p_.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
          p_.drawEllipse(at, size, size);
        }
    p_.restore();
  }

 private:
  // Every text the figure holds goes through DrawableText: a user's name
  // cannot put a control character into the SVG, where no XML reader
  // would take it (Qt's generator escapes only the markup characters).
  void DrawText(const QPointF& at, const QString& text) { p_.drawText(at, DrawableText(text)); }

  // Every image the figure holds goes through here. For an SVG
  // (`standIns_`) it draws the image's stand-in (SvgStandIn) and keeps the
  // image, which RenderFigure puts in the stand-in's place once the file
  // is written.
  void DrawImage(const QRectF& at, const QImage& image) {
    if (!standIns_) {
      p_.drawImage(at, image);
      return;
    }
    p_.drawImage(at, SvgStandIn(standIns_->size()));
    standIns_->push_back(image);
  }

  void Title() {
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(FigureFont(l_.textSize, true));
    DrawText(QPointF(0.04 * l_.width, 0.04 * l_.width + l_.textSize), QuantityTitle());
    p_.restore();
  }

  QString QuantityTitle() const {
    if (scene_.plain) return FigureText(QT_TRANSLATE_NOOP("Figures", "Red sin sombreado"));
    const QString unit = QString::fromUtf8(ShadeQuantityUnit(scene_.quantity));
    const QString name = ShadeQuantityText(scene_.quantity);
    return unit.isEmpty() ? name : name + QStringLiteral(" (") + unit + QLatin1Char(')');
  }

  void Shading() {
    const double mm = 2 * l_.radius / kUnitsPerMm;
    const int side = std::max(16, static_cast<int>(std::lround(mm / 25.4 * r_.dpi)));
    const QImage image = ShadingImage(shading_, frame_.view, side);
    p_.save();
    QPainterPath disc;
    disc.addEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
    p_.setClipPath(disc);
    DrawImage(QRectF(l_.cx - l_.radius, l_.cy - l_.radius, 2 * l_.radius, 2 * l_.radius), image);
    p_.restore();
  }

  void Grid() {
    const ProjectionKind kind = frame_.view.projection;
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(QColor(90, 90, 90, 160), 0.12 * kUnitsPerMm));
    for (int i = 1; i <= 8; ++i) {
      const double rr = TProjectionNet::PolarCircleRadius(kind, i) * l_.radius;
      p_.drawEllipse(QPointF(l_.cx, l_.cy), rr, rr);
    }
    for (int j = 0; j <= 17; ++j) {
      const double a = qDegreesToRadians(10.0 * j);
      p_.drawLine(l_.At(std::cos(a), std::sin(a)), l_.At(-std::cos(a), -std::sin(a)));
    }
    p_.setPen(QPen(Qt::black, 0.35 * kUnitsPerMm));
    p_.drawEllipse(QPointF(l_.cx, l_.cy), l_.radius, l_.radius);
    p_.restore();
  }

  void Contours() {
    const std::vector<double> levels = DefaultContourLevels(shading_);
    if (levels.empty()) return;
    const std::vector<ContourLine> lines = ShadingContours(shading_, frame_.view, 241, levels);
    p_.save();
    p_.setBrush(Qt::NoBrush);
    for (const ContourLine& line : lines) {
      if (line.points.size() < 2) continue;
      p_.setPen(QPen(Qt::black, (line.level == 0 ? 0.35 : 0.2) * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPolygonF poly;
      for (const ContourPoint& pt : line.points) poly << l_.At(pt.x, pt.y);
      if (line.closed) {
        p_.drawPolygon(poly);
      } else {
        p_.drawPolyline(poly);
      }
    }
    p_.restore();
  }

  // A label with a thin white halo, readable over any shading.
  void HaloText(const QPointF& at, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(at, font, DrawableText(text));
    p_.save();
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(Qt::white, 0.5 * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
    p_.restore();
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(font);
    DrawText(at, text);
    p_.restore();
  }

  void StressAxes() {
    const std::array<NetPosition, 3> at = PrincipalAxisPositions(frame_);
    const QFont font = FigureFont(l_.textSize, true);
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    p_.setBrush(Qt::black);
    const double dot = 0.7 * kUnitsPerMm;
    for (const NetPosition& a : at) p_.drawEllipse(l_.At(a.x, a.y), dot, dot);
    p_.restore();
    for (const auto& [text, at] : Plan().axes) HaloText(at, text, font);
  }

  // A text centred on the direction (ux, uy) just outside the ring.
  void RimText(double ux, double uy, const QString& text, const QFont& font) {
    const QFontMetricsF fm(font);
    const double r = 1.13;
    const QPointF c = l_.At(ux * r, uy * r);
    DrawText(QPointF(c.x() - fm.horizontalAdvance(text) / 2, c.y() + (fm.ascent() - fm.descent()) / 2), text);
  }

  // The ring: a tick every 10 degrees of geographic azimuth, longer at the
  // cardinal points, and "N" where north is.
  void AzimuthRing() {
    const NetPosition north = NorthPosition(frame_);
    const double north0 = std::atan2(north.x, north.y);  // clockwise from the top
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    for (int a = 0; a < 360; a += 10) {
      const double rad = north0 + qDegreesToRadians(static_cast<double>(a));
      const double outer = 1 + (a % 90 == 0 ? 0.07 : a % 30 == 0 ? 0.05 : 0.03);
      p_.drawLine(l_.At(std::sin(rad), std::cos(rad)), l_.At(outer * std::sin(rad), outer * std::cos(rad)));
    }
    const QFont font = FigureFont(l_.textSize, true);
    p_.setFont(font);
    // A rim text at an SHmax arrow moves a little counter-clockwise of it
    // (the arrow's own label sits clockwise).
    const NetPosition shmax = ShmaxPosition(frame_);
    const double arrow = std::atan2(shmax.x, shmax.y);
    const auto rimText = [&](double angle, const QString& text) {
      for (const double end : {arrow, arrow + M_PI}) {
        const double d = std::remainder(angle - end, 2 * M_PI);
        if (std::fabs(d) < qDegreesToRadians(8.0)) angle = end - qDegreesToRadians(8.0);
      }
      RimText(std::sin(angle), std::cos(angle), text, font);
    };
    (void)rimText;
    DrawText(Plan().north, QStringLiteral("N"));
    // The axis at the top is named once, by its own label beside its dot
    // (StressAxes), not again outside the ring.
    p_.restore();
  }

  // SHmax: a pair of inward arrows outside the ring, one labelled.
  void ShmaxArrows() {
    const NetPosition a = ShmaxPosition(frame_);
    const QColor colour(20, 20, 20);
    p_.save();
    p_.setPen(QPen(colour, 0.35 * kUnitsPerMm, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(colour);
    const double head = 1.6 * kUnitsPerMm;
    for (const double sign : {1.0, -1.0}) {
      const QPointF tip = l_.At(sign * a.x * 1.085, sign * a.y * 1.085);
      const QPointF tail = l_.At(sign * a.x * 1.17, sign * a.y * 1.17);
      const double dx = tip.x() - tail.x(), dy = tip.y() - tail.y();
      const double len = std::hypot(dx, dy);
      const double ex = dx / len, ey = dy / len;
      p_.drawLine(tail, tip - QPointF(ex * head * 0.8, ey * head * 0.8));
      QPolygonF h;
      h << tip << QPointF(tip.x() - head * ex + head * 0.45 * ey, tip.y() - head * ey - head * 0.45 * ex)
        << QPointF(tip.x() - head * ex - head * 0.45 * ey, tip.y() - head * ey + head * 0.45 * ex);
      p_.drawPolygon(h);
    }
    const QFont font = FigureFont(l_.smallSize, true);
    const QFontMetricsF fm(font);
    p_.setFont(font);
    const QString text = ShmaxLabel(frame_.shmaxAzimuth);
    if (Plan().shmax) DrawText(*Plan().shmax, text);
    p_.restore();
  }

  void ColourBar() override {
    if (scene_.plain) return;
    const ShadeScale& scale = shading_.Scale();
    const bool margin = scene_.quantity == ShadeQuantity::Margin;
    // One vertical gradient through the map's entries: smooth, and a vector
    // element in SVG and PDF.
    QLinearGradient gradient(QPointF(0, l_.barTop + l_.barHeight), QPointF(0, l_.barTop));
    for (int k = 0; k < kColourMapEntries; ++k) {
      const double f = static_cast<double>(k) / (kColourMapEntries - 1);
      const std::uint32_t rgb = margin ? static_cast<std::uint32_t>(255 - k) * 0x010101u : MapEntry(scale.map, k);
      gradient.setColorAt(f, ColourOfRgb(rgb));
    }
    p_.save();
    p_.setPen(QPen(Qt::black, 0.2 * kUnitsPerMm));
    p_.setBrush(QBrush(gradient));
    p_.drawRect(QRectF(l_.barX, l_.barTop, l_.barWidth, l_.barHeight));
    const QFont font = FigureFont(l_.smallSize);
    const QFontMetricsF fm(font);
    p_.setFont(font);
    int decimals = 0;
    double widest = 0;
    for (double value : NiceTicks(scale.low, scale.high, decimals)) {
      const double y = l_.barTop + l_.barHeight * (1 - shading_.Fraction(value));
      p_.drawLine(QPointF(l_.barX + l_.barWidth, y), QPointF(l_.barX + 1.3 * l_.barWidth, y));
      const QString text = Number(value, decimals, r_.decimalSeparator);
      widest = std::max(widest, fm.horizontalAdvance(text));
      DrawText(QPointF(l_.barX + 1.5 * l_.barWidth, y + fm.ascent() / 2.5), text);
    }
    // The quantity and its unit along the bar.
    p_.translate(l_.barX + 1.7 * l_.barWidth + widest + fm.height(), l_.barTop + l_.barHeight / 2);
    p_.rotate(-90);
    const QString title = QuantityTitle();
    DrawText(QPointF(-fm.horizontalAdvance(title) / 2, 0), title);
    p_.restore();
  }

  // The sets of planes under the colour bar: each set's symbol
  // (re-activated, filled), name, count and re-activated count; a line
  // wider than the room is drawn smaller.
  void Legend(const std::vector<LegendEntry>& entries) override {
    const double size = 0.8 * kUnitsPerMm;
    double textSize = l_.smallSize;
    QStringList texts;
    double widest = 0;
    for (const LegendEntry& entry : entries) {
      texts << entry.text;
      widest = std::max(widest, QFontMetricsF(FigureFont(textSize)).horizontalAdvance(texts.back()));
    }
    const double symbolRoom = 3 * size;
    const double room = l_.width - 0.03 * l_.width - l_.legendX - symbolRoom;
    if (widest > room && widest > 0) textSize *= room / widest;
    const QFont font = FigureFont(textSize);
    const QFontMetricsF fm(font);
    p_.save();
    for (std::size_t k = 0; k < entries.size(); ++k) {
      const double y = l_.legendTop + (static_cast<double>(k) + 0.5) * l_.lineHeightOf(l_.smallSize);
      PlaneSetLook look = entries[k].look;
      const QPointF centre(l_.legendX + symbolRoom / 2, y);
      if (look.classic) {
        look.outline = look.reactivatedColour;
      }
      PaintPlaneSetSymbol(p_, PlaneSymbolPath(look.symbol, centre, size * std::min(look.size, 1.5)), look, true,
                          0.2 * kUnitsPerMm, 0.25 * kUnitsPerMm);
      p_.setPen(Qt::black);
      p_.setFont(font);
      DrawText(QPointF(l_.legendX + symbolRoom, y + (fm.ascent() - fm.descent()) / 2), texts[static_cast<int>(k)]);
    }
    p_.restore();
  }

  void CaptionBlockText() {
    const QStringList lines = CaptionBlock(scene_, frame_, counts_, r_, shading_, densities_);
    const int rows = std::max(1, l_.captionRows);
    // Two columns, the second after the first's widest line; a caption
    // wider than the figure is drawn smaller.
    double size = l_.captionSize;
    double widths[2] = {0, 0};
    {
      const QFontMetricsF fm(FigureFont(size));
      for (int i = 0; i < lines.size(); ++i) widths[i / rows] = std::max(widths[i / rows], fm.horizontalAdvance(lines[i]));
    }
    const double margin = 0.04 * l_.width, gap = 0.04 * l_.width;
    const double room = l_.width - 2 * margin - gap;
    if (widths[0] + widths[1] > room) {
      const double f = room / (widths[0] + widths[1]);
      size *= f;
      widths[0] *= f;
    }
    const QFont font = FigureFont(size);
    const double secondX = margin + std::max(widths[0] + gap, 0.0);
    p_.save();
    p_.setPen(Qt::black);
    p_.setFont(font);
    for (int i = 0; i < lines.size(); ++i) {
      const int column = i / rows, row = i % rows;
      DrawText(QPointF(column == 0 ? margin : secondX, l_.captionTop + (row + 1) * l_.lineHeight), lines[i]);
    }
    p_.restore();
  }

  QPainter& p_;
  const Layout& l_;
  const NetScene& scene_;
  const SceneFrame& frame_;
  const SweepCounts& counts_;
  const FigureRequest& r_;
  const SetDensities& densities_;
  std::vector<QImage>* standIns_;
  NetShading shading_;
  std::optional<FigureLabelPlan> plan_;
};

}  // namespace

namespace {

QSize PixelSizeOf(const Layout& l, double widthMm, int dpi) {
  return {FigurePixelWidth(widthMm, dpi), FigurePixelWidth(l.height / kUnitsPerMm, dpi)};
}

void CheckPixels(const QSize& size) { CheckFigurePixels(size.width(), size.height()); }

Layout LayoutOf(const NetScene& scene, const SceneFrame& frame, const SweepCounts& counts,
                const FigureRequest& request, const NetShading& shading, const SetDensities& densities) {
  return Layout(request.widthMm,
                static_cast<int>(CaptionBlock(scene, frame, counts, request, shading, densities).size()),
                SceneHasLegend(scene) ? static_cast<int>(scene.planes.size()) : 0);
}

}  // namespace

QStringList MeasuredStressLines(const NetScene& scene, const QString& separator) {
  if (!scene.measured) return {};
  QStringList parts;
  for (const NamedMagnitude& m : scene.measured->magnitudes)
    parts << QStringLiteral("%1 %2").arg(QString::fromUtf8(m.name), Number(m.value, 2, separator));
  parts << QStringLiteral("Pp %1").arg(Number(static_cast<double>(scene.measured->stress.porePressure), 2, separator));
  QStringList lines{FigureText(QT_TRANSLATE_NOOP("Figures", "Esfuerzo medido (MPa, total):")), parts.join(QStringLiteral(", "))};
  if (scene.quantity == ShadeQuantity::Dpf)
    lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Planos: C2 = %1 MPa, μ2 = %2"))
                 .arg(Number(static_cast<double>(scene.parameters.Cohesion2 * 1e-6L), 2, separator),
                      Number(static_cast<double>(scene.parameters.Friction2), 2, separator));
  return lines;
}

QStringList FigureCaptionLines(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request) {
  const SceneFrame frame = ResolveSceneFrame(scene);
  return CaptionBlock(scene, frame, counts, request, SceneShading(scene, frame, counts), DensitiesOf(scene, frame));
}

FigureOverlayBoxes FigureLabelBoxes(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request) {
  const SceneFrame frame = ResolveSceneFrame(scene);
  const NetShading shading = SceneShading(scene, frame, counts);
  const Layout layout = LayoutOf(scene, frame, counts, request, shading, DensitiesOf(scene, frame));
  const FigureLabelPlan plan =
      PlanFigureLabels(layout, scene, frame, SceneHasLegend(scene) ? static_cast<int>(scene.planes.size()) : 0);
  FigureOverlayBoxes out;
  out.width = layout.width;
  out.height = layout.height;
  out.boxes = plan.boxes;
  out.clear = plan.clear;
  return out;
}

QSize FigurePixelSize(const NetScene& scene, const SweepCounts& counts, const FigureRequest& request) {
  const SceneFrame frame = ResolveSceneFrame(scene);
  const NetShading shading = SceneShading(scene, frame, counts);
  return PixelSizeOf(LayoutOf(scene, frame, counts, request, shading, DensitiesOf(scene, frame)), request.widthMm,
                     request.dpi);
}

QByteArray RenderFigure(FigureFormat format, const NetScene& scene, const SweepCounts& counts,
                        const FigureRequest& request) {
  CheckFigureSize(request.widthMm, request.dpi);
  const SceneFrame frame = ResolveSceneFrame(scene);
  const NetShading shading = SceneShading(scene, frame, counts);
  const SetDensities densities = DensitiesOf(scene, frame);
  const Layout layout = LayoutOf(scene, frame, counts, request, shading, densities);
  const QSize pixels = PixelSizeOf(layout, request.widthMm, request.dpi);
  CheckPixels(pixels);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const double heightMm = layout.height / kUnitsPerMm;
  const QString title = QStringLiteral("Faldoran: ") + ShadeQuantityText(scene.quantity);
  switch (format) {
    case FigureFormat::Svg: {
      const auto write = [&](std::vector<QImage>* standIns) {
        bytes.clear();
        QBuffer file(&bytes);
        file.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(pixels);
        svg.setViewBox(QRectF(0, 0, layout.width, layout.height));
        svg.setResolution(request.dpi);
        // Qt writes the title and the description into the file as given.
        svg.setTitle(SvgText(title));
        svg.setDescription(
            SvgText(CaptionBlock(scene, frame, counts, request, shading, densities).join(QLatin1Char('\n')), true));
        QPainter painter(&svg);
        FigurePainter(painter, layout, scene, frame, counts, request, densities, standIns).Paint();
      };
      std::vector<QImage> images;
      write(&images);
      if (!ReplaceSvgStandIns(bytes, images)) write(nullptr);
      break;
    }
    case FigureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      pdf.setCreator(PdfInfoText(QStringLiteral("Faldoran")));
      pdf.setTitle(PdfInfoText(title));
      pdf.setResolution(request.dpi);
      pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(request.widthMm, heightMm), QPageSize::Millimeter),
                                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
      QPainter painter(&pdf);
      painter.scale(request.dpi / 25.4 / kUnitsPerMm, request.dpi / 25.4 / kUnitsPerMm);
      FigurePainter(painter, layout, scene, frame, counts, request, densities).Paint();
      break;
    }
    case FigureFormat::Png: {
      QImage image(pixels, QImage::Format_RGB32);
      if (image.isNull()) throw std::bad_alloc();
      image.fill(Qt::white);
      const int dotsPerMetre = static_cast<int>(std::lround(request.dpi / 0.0254));
      image.setDotsPerMeterX(dotsPerMetre);
      image.setDotsPerMeterY(dotsPerMetre);
      {
        QPainter painter(&image);
        painter.scale(image.width() / layout.width, image.height() / layout.height);
        FigurePainter(painter, layout, scene, frame, counts, request, densities).Paint();
      }
      buffer.write(PngBytes(image));
      break;
    }
  }
  return bytes;
}

}  // namespace faldoran
