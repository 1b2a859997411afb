#include "MohrDrawing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ChartFiles.h"
#include "ExportText.h"
#include "FigureTexts.h"
#include "GreyShade.h"
#include "MathImage.h"
#include "PlaneSymbols.h"
#include "PlaneStress.h"
#include "Regime.h"

namespace faldoran {

namespace {

constexpr double kLegendWidth = 320;
const QColor kCircleColour(20, 20, 20);
const QColor kRockColour(170, 20, 120);     // magenta: not a grey, not a plane's colour
const QColor kSlipColour(0, 130, 60);
const QColor kLightPoint(190, 210, 240);
const QColor kHighlightColour(255, 140, 0);

QColor PlaneColour(bool reactivated) {
  return QColor::fromRgb(TMathImage::ToQRgb(reactivated ? kPlaneReactivatedColour : kPlaneStableColour));
}

QString Number(double v, int decimals) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(v, 'f', decimals);
}

// Decimals enough to tell ticks `step` apart.
int TickDecimals(const std::vector<double>& ticks) {
  if (ticks.size() < 2) return 0;
  const double step = ticks[1] - ticks[0];
  return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// The segment of the line tau = a + b sigma inside the data box.
std::optional<QLineF> LineInBox(const MohrLine& line, const MohrChartLayout& layout) {
  const MohrExtents& e = layout.scale.extents;
  double x0 = e.xmin, x1 = e.xmax;
  if (line.slope != 0) {
    // Keep tau within [0, ymax].
    const double at0 = -line.intercept / line.slope, atTop = (e.ymax - line.intercept) / line.slope;
    x0 = std::max(x0, std::min(at0, atTop));
    x1 = std::min(x1, std::max(at0, atTop));
  } else if (!(line.intercept >= 0 && line.intercept <= e.ymax)) {
    return std::nullopt;
  }
  if (!(x0 < x1)) return std::nullopt;
  return QLineF(layout.ToPixel(x0, line.TauAt(x0)), layout.ToPixel(x1, line.TauAt(x1)));
}

void DrawAxes(QPainter& p, const MohrChartLayout& layout) {
  const MohrExtents& e = layout.scale.extents;
  const QFontMetricsF fm(p.font());
  p.setPen(QPen(QColor(0, 0, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(layout.plot);
  const int maxX = std::max(2, static_cast<int>(layout.plot.width() / (fm.horizontalAdvance(QStringLiteral("00000")) + 8)));
  const int maxY = std::max(2, static_cast<int>(layout.plot.height() / (fm.height() * 2.2)));
  const std::vector<double> xt = ChartTicks(e.xmin, e.xmax, maxX);
  const std::vector<double> yt = ChartTicks(0, e.ymax, maxY);
  const int xd = TickDecimals(xt), yd = TickDecimals(yt);
  QPen grid(QColor(225, 225, 225), 1);
  for (const double v : xt) {
    const QPointF a = layout.ToPixel(v, 0);
    p.setPen(grid);
    p.drawLine(QPointF(a.x(), layout.plot.top()), QPointF(a.x(), layout.plot.bottom()));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(QPointF(a.x(), layout.plot.bottom()), QPointF(a.x(), layout.plot.bottom() + 5));
    const QString t = Number(v, xd);
    p.drawText(QPointF(a.x() - fm.horizontalAdvance(t) / 2, layout.plot.bottom() + 7 + fm.ascent()), t);
  }
  for (const double v : yt) {
    const QPointF a = layout.ToPixel(e.xmin, v);
    p.setPen(grid);
    p.drawLine(QPointF(layout.plot.left(), a.y()), QPointF(layout.plot.right(), a.y()));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawLine(QPointF(layout.plot.left() - 5, a.y()), QPointF(layout.plot.left(), a.y()));
    const QString t = Number(v, yd);
    p.drawText(QPointF(layout.plot.left() - 7 - fm.horizontalAdvance(t), a.y() + fm.ascent() / 2 - 1), t);
  }
  // The tau axis at sigma_n' = 0 when the box holds it.
  if (e.xmin < 0) {
    p.setPen(QPen(QColor(110, 110, 110), 1));
    const QPointF a = layout.ToPixel(0, 0);
    p.drawLine(QPointF(a.x(), layout.plot.top()), QPointF(a.x(), layout.plot.bottom()));
  }
  p.setPen(QPen(QColor(0, 0, 0), 1));
  const QString xl = FigureText(QT_TRANSLATE_NOOP("Figures", "σn' (MPa)"));
  p.drawText(QPointF(layout.plot.center().x() - fm.horizontalAdvance(xl) / 2,
                     layout.plot.bottom() + 9 + fm.height() + fm.ascent()),
             xl);
  const QString yl = FigureText(QT_TRANSLATE_NOOP("Figures", "τ (MPa)"));
  p.save();
  p.translate(fm.ascent() + 2, layout.plot.center().y() + fm.horizontalAdvance(yl) / 2);
  p.rotate(-90);
  p.drawText(QPointF(0, 0), yl);
  p.restore();
}

void DrawLegend(QPainter& p, const MohrScene& scene, const QRectF& box) {
  const QFontMetricsF fm(p.font());
  const double line = fm.height() + 3;
  double y = box.top() + 4;
  const double x = box.left() + 8;
  const auto sample = [&](const QString& text, auto&& mark) {
    mark(QPointF(x + 12, y + line / 2));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawText(QPointF(x + 30, y + fm.ascent() + 1), text);
    y += line;
  };
  sample(FigureText(QT_TRANSLATE_NOOP("Figures", "Círculos de Mohr")), [&](QPointF c) {
    p.setPen(QPen(kCircleColour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 6, 6);
  });
  if (scene.stress.rockEnvelope)
    sample(FigureText(QT_TRANSLATE_NOOP("Figures", "Envolvente de la roca intacta")), [&](QPointF c) {
      p.setPen(QPen(kRockColour, 2));
      p.drawLine(c - QPointF(10, -4), c + QPointF(10, -4));
    });
  sample(FigureText(QT_TRANSLATE_NOOP("Figures", "Recta de deslizamiento de los planos")), [&](QPointF c) {
    p.setPen(QPen(kSlipColour, 2, Qt::DashLine));
    p.drawLine(c - QPointF(10, -4), c + QPointF(10, -4));
  });
  if (scene.sweep) {
    sample(FigureText(QT_TRANSLATE_NOOP("Figures", "Orientación reactivada (gris: margen)")), [&](QPointF c) {
      p.fillRect(QRectF(c.x() - 9, c.y() - 3, 6, 6), QColor(0, 0, 0));
      p.fillRect(QRectF(c.x() - 3, c.y() - 3, 6, 6), QColor(110, 110, 110));
      p.fillRect(QRectF(c.x() + 3, c.y() - 3, 6, 6), QColor(200, 200, 200));
    });
    sample(FigureText(QT_TRANSLATE_NOOP("Figures", "Orientación no reactivada")), [&](QPointF c) {
      p.fillRect(QRectF(c.x() - 3, c.y() - 3, 6, 6), kLightPoint);
    });
  }
  if (!scene.planes.empty()) {
    for (const bool r : {true, false})
      sample(r ? FigureText(QT_TRANSLATE_NOOP("Figures", "Plano medido reactivado")) : FigureText(QT_TRANSLATE_NOOP("Figures", "Plano medido no reactivado")),
             [&](QPointF c) {
               p.setPen(QPen(PlaneColour(r), 2));
               p.setBrush(r ? QBrush(PlaneColour(r)) : QBrush(Qt::NoBrush));
               p.drawEllipse(c, 4, 4);
             });
  }
  y += line / 2;
  p.setPen(QPen(QColor(0, 0, 0), 1));
  for (const QString& text : scene.parameters) {
    p.drawText(QPointF(x, y + fm.ascent()), DrawableText(text));
    y += fm.height() + 1;
  }
}

}  // namespace

QFont MohrFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  return f;
}

MohrChartLayout::MohrChartLayout(const MohrStress& stress, QSizeF size, bool legend) {
  const QFontMetricsF fm(MohrFont());
  const double left = fm.height() + fm.horizontalAdvance(QStringLiteral("00000")) + 12;
  const double bottom = 2 * fm.height() + 14;
  const double right = legend ? kLegendWidth : 12;
  const double top = 10;
  plot = QRectF(left, top, std::max(1.0, size.width() - left - right), std::max(1.0, size.height() - top - bottom));
  if (legend) legendBox = QRectF(plot.right() + 8, top, kLegendWidth - 12, plot.height());
  scale = FitEqualScale(MohrChartExtents(stress), plot.width(), plot.height());
}

QPointF MohrChartLayout::ToPixel(double sigmaN, double tau) const {
  return {plot.left() + (sigmaN - scale.extents.xmin) * scale.pixelsPerMPa, plot.bottom() - tau * scale.pixelsPerMPa};
}

MohrPoint MohrChartLayout::ToData(QPointF pixel) const {
  return {scale.extents.xmin + (pixel.x() - plot.left()) / scale.pixelsPerMPa,
          (plot.bottom() - pixel.y()) / scale.pixelsPerMPa};
}

QImage RenderMohrCloud(const MohrSweep& sweep, const MohrChartLayout& layout, qreal devicePixelRatio) {
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1;
  const int w = std::max(1, static_cast<int>(std::ceil(layout.plot.width() * dpr)));
  const int h = std::max(1, static_cast<int>(std::ceil(layout.plot.height() * dpr)));
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(dpr);
  // Level per pixel: 256 empty, 255 light or white, lower darker.
  std::vector<std::uint16_t> level(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 256);
  const double k = layout.scale.pixelsPerMPa * dpr;
  const double x0 = layout.scale.extents.xmin;
  const double yTop = layout.scale.extents.ymax;
  const int dot = std::max(2, static_cast<int>(std::lround(2 * dpr)));
  const QRgb light = kLightPoint.rgba();
  for (const MohrSample& s : sweep.samples) {
    // Tested before the conversion, so that NaN or a huge value is skipped.
    const double fx = (s.sigmaN - x0) * k, fy = (yTop - s.tau) * k;
    if (!(fx >= 0 && fy >= 0 && fx < w && fy < h)) continue;
    const int col = static_cast<int>(fx);
    const int row = static_cast<int>(fy);
    const bool re = s.margin > 0 && sweep.dmax > 0;
    // A re-activated point's grey; 256 marks a light point, drawn under any grey.
    const int g = re ? ShadeLevel(s.margin, sweep.dmax) : 256;
    const QRgb colour = re ? qRgb(g, g, g) : light;
    const std::uint16_t mine = static_cast<std::uint16_t>(re ? g : 255);
    for (int dy = 0; dy < dot && row + dy < h; ++dy) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(row + dy));
      std::uint16_t* lv = &level[static_cast<std::size_t>(row + dy) * static_cast<std::size_t>(w)];
      for (int dx = 0; dx < dot && col + dx < w; ++dx) {
        // Darker over lighter; among equals the first stays.
        if (lv[col + dx] == 256 || (re && mine < lv[col + dx]) || (re && lv[col + dx] == 255 && line[col + dx] == light)) {
          lv[col + dx] = mine;
          line[col + dx] = colour;
        }
      }
    }
  }
  return image;
}

void DrawMohr(QPainter& p, QSizeF size, const MohrScene& scene, const QImage* cloud) {
  const MohrChartLayout layout(scene.stress, size, scene.legend);
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setFont(MohrFont());
  p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
  DrawAxes(p, layout);

  p.save();
  p.setClipRect(layout.plot);
  if (scene.sweep) {
    if (cloud) {
      p.drawImage(layout.plot.topLeft(), *cloud);
    } else {
      const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1;
      p.drawImage(layout.plot.topLeft(), RenderMohrCloud(*scene.sweep, layout, dpr));
    }
  }
  // Circles, largest last so that it lies over the small ones' ends.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kCircleColour, 1.5));
  for (int i = 2; i >= 0; --i) {
    const MohrCircle& c = scene.stress.circles[static_cast<std::size_t>(i)];
    const double r = c.radius * layout.scale.pixelsPerMPa;
    p.drawEllipse(layout.ToPixel(c.centre, 0), r, r);
  }
  if (scene.stress.rockEnvelope) {
    if (const auto l = LineInBox(*scene.stress.rockEnvelope, layout)) {
      p.setPen(QPen(kRockColour, 2));
      p.drawLine(*l);
    }
  }
  if (const auto l = LineInBox(scene.stress.slipLine, layout)) {
    p.setPen(QPen(kSlipColour, 2, Qt::DashLine));
    p.drawLine(*l);
  }
  // Measured planes as on the net: hollow ones first, filled ones over them.
  for (const bool filled : {false, true}) {
    p.setPen(QPen(PlaneColour(filled), 2));
    p.setBrush(filled ? QBrush(PlaneColour(filled)) : QBrush(Qt::NoBrush));
    for (const MohrPlanePoint& plane : scene.planes)
      if (plane.reactivated == filled) p.drawEllipse(layout.ToPixel(plane.sigmaN, plane.tau), 4, 4);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kHighlightColour, 2));
  if (scene.selectedPlane >= 0 && static_cast<std::size_t>(scene.selectedPlane) < scene.planes.size()) {
    const MohrPlanePoint& plane = scene.planes[static_cast<std::size_t>(scene.selectedPlane)];
    p.drawEllipse(layout.ToPixel(plane.sigmaN, plane.tau), 8, 8);
  }
  if (scene.highlight) {
    const QPointF c = layout.ToPixel(scene.highlight->sigmaN, scene.highlight->tau);
    p.drawEllipse(c, 6, 6);
    p.drawLine(c - QPointF(10, 0), c - QPointF(6, 0));
    p.drawLine(c + QPointF(6, 0), c + QPointF(10, 0));
    p.drawLine(c - QPointF(0, 10), c - QPointF(0, 6));
    p.drawLine(c + QPointF(0, 6), c + QPointF(0, 10));
  }
  p.restore();

  if (scene.legend) DrawLegend(p, scene, layout.legendBox);
  p.restore();
}

QImage RenderMohrImage(const MohrScene& scene, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DrawMohr(p, QSizeF(size), scene);
  return image;
}

QByteArray MohrPngBytes(const MohrScene& scene, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  RenderMohrImage(scene, size).save(&buffer, "PNG");
  return bytes;
}

QByteArray MohrSvgBytes(const MohrScene& scene, QSize size) {
  return SvgBytes(size, QT_TRANSLATE_NOOP("Figures", "Diagrama de Mohr"), [&](QPainter& p) { DrawMohr(p, QSizeF(size), scene); });
}

QStringList MohrParameterLines(const AnalysisParameters& a, const MohrStress& m) {
  const Real sv = a.Density * a.Gravity * a.Depth * 1e-6L;
  QStringList lines;
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Régimen: %1")).arg(RegimeNameText(RegimeOfVerticalAxis(a.VerticalAxis)));
  lines << QStringLiteral("σ1' = %1 MPa").arg(Number(m.effective[0], 2))
        << QStringLiteral("σ2' = %1 MPa").arg(Number(m.effective[1], 2))
        << QStringLiteral("σ3' = %1 MPa").arg(Number(m.effective[2], 2));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Pp planos = %1 MPa (λ2 = %2)"))
               .arg(Number(static_cast<double>(a.PPF2 * sv), 2), Number(static_cast<double>(a.PPF2), 2));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Pp roca = %1 MPa (λ1 = %2)"))
               .arg(Number(static_cast<double>(a.PPF1 * sv), 2), Number(static_cast<double>(a.PPF1), 2));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Roca: C1 = %1 MPa, μ1 = %2"))
               .arg(Number(static_cast<double>(a.Cohesion1 * 1e-6L), 2), Number(static_cast<double>(a.FrictionRock), 2));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Planos: C2 = %1 MPa, μ2 = %2"))
               .arg(Number(static_cast<double>(a.Cohesion2 * 1e-6L), 2), Number(static_cast<double>(a.Friction2), 2));
  lines << QStringLiteral("z = %1 m, R = %2").arg(Number(static_cast<double>(a.Depth), 0), Number(static_cast<double>(a.ShapeFactorR), 2));
  lines << FigureText(QT_TRANSLATE_NOOP("Figures", "Esfuerzos efectivos, compresión positiva"));
  return lines;
}

MohrScene AnalysisMohrScene(const AnalysisParameters& state, SamplingStep step) {
  const StressState stress = StressAtRockFailure(state);
  MohrScene scene;
  scene.stress = MohrStressOf(stress, PlaneStrengthOf(state));
  if (!MohrChartFinite(scene.stress)) throw EStressInput("los parámetros no dan esfuerzos finitos");
  scene.sweep = std::make_shared<const MohrSweep>(SampleMohrPoints(state, step));
  scene.parameters = MohrParameterLines(state, scene.stress);
  return scene;
}

MohrScene MeasuredMohrScene(const StressState& stress, const AnalysisParameters& state, const QString& title) {
  MohrScene scene;
  scene.stress = MohrStressOf(stress, PlaneStrengthOf(state));
  if (!MohrChartFinite(scene.stress)) throw EStressInput("los esfuerzos medidos no dan un diagrama finito");
  scene.parameters << title;
  for (int i = 0; i < 3; ++i)
    scene.parameters << QStringLiteral("σ%1' = %2 MPa").arg(i + 1).arg(scene.stress.effective[static_cast<std::size_t>(i)], 0, 'f', 2);
  scene.parameters << QStringLiteral("Pp = %1 MPa").arg(static_cast<double>(stress.porePressure), 0, 'f', 2)
                   << FigureText(QT_TRANSLATE_NOOP("Figures", "Planos: C2 = %1 MPa, μ2 = %2"))
                          .arg(static_cast<double>(state.Cohesion2 * 1e-6L), 0, 'f', 2)
                          .arg(static_cast<double>(state.Friction2), 0, 'f', 2)
                   << FigureText(QT_TRANSLATE_NOOP("Figures", "Esfuerzos efectivos, compresión positiva"));
  return scene;
}

}  // namespace faldoran
