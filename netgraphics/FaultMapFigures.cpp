#include "FaultMapFigures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>

#include "ColourMaps.h"

namespace faldoran {

namespace {

// Drawing units: tenths of a millimetre; the figure is 1600 wide.
constexpr double kWidth = 1600;
constexpr double kChartHeight = 1150;
constexpr double kLine = 42;

QColor Viridis(double f) {
  const std::uint32_t c = MapColour(ColourMap::Viridis, std::clamp(f, 0.0, 1.0));
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont FigureFont(double size) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(std::max(1, int(std::lround(size))));
  return f;
}

// A nice step (1, 2, 5 x 10^k) giving about `count` intervals over `span`.
double NiceStep(double span, int count) {
  if (!(span > 0)) return 1;
  const double raw = span / count, p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * p) return m * p;
  return 10 * p;
}

QString Number(double v) {
  if (std::fabs(v) < 1e-12) v = 0;
  return QString::number(v, 'g', 6);
}

std::string Render(double height, FigureFormat format, int dpi, const std::function<void(QPainter&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (format == FigureFormat::Svg) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(int(kWidth), int(std::ceil(height))));
    svg.setViewBox(QRectF(0, 0, kWidth, height));
    svg.setResolution(254);  // ten units a millimetre
    QPainter p(&svg);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  } else if (format == FigureFormat::Pdf) {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(254);
    pdf.setPageSize(QPageSize(QSizeF(kWidth / 10, height / 10), QPageSize::Millimeter));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p(&pdf);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
  } else {
    const double scale = dpi / 254.0;
    const int w = int(std::lround(kWidth * scale)), h = int(std::lround(height * scale));
    CheckFigurePixels(w, h);
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(scale, scale);
      draw(p);
    }
    image.save(&buffer, "PNG");
  }
  return bytes.toStdString();
}

// The caption's lines, each broken at blanks to the figure's width.
std::vector<QString> CaptionLines(const std::vector<std::string>& lines) {
  const QFontMetricsF metrics(FigureFont(26));
  std::vector<QString> out;
  for (const std::string& line : lines) {
    QString rest = QString::fromStdString(line);
    while (metrics.horizontalAdvance(rest) > kWidth - 120) {
      qsizetype cut = rest.size();
      while (cut > 0 && (rest[cut - 1] != ' ' || metrics.horizontalAdvance(rest.left(cut - 1)) > kWidth - 120)) --cut;
      if (cut <= 1) break;
      out.push_back(rest.left(cut - 1));
      rest = QStringLiteral("   ") + rest.mid(cut);
    }
    out.push_back(rest);
  }
  return out;
}

void DrawCaption(QPainter& p, double top, const std::vector<QString>& lines) {
  p.setFont(FigureFont(26));
  p.setPen(Qt::black);
  for (std::size_t k = 0; k < lines.size(); ++k) p.drawText(QPointF(60, top + kLine * (k + 1)), lines[k]);
}


// The map square in drawing units.
const QRectF kMapPlot(170, 90, 1000, 1000);

}  // namespace

double MapFigureHeight(const MapFigure& f) { return kChartHeight + 40 + kLine * (CaptionLines(f.caption).size() + 1); }

std::array<double, 2> MapFigureKm(const MapFigure& f, double ux, double uy) {
  const auto extent = MapFigureExtent(f);
  return {extent[0] - extent[2] / 2 + (ux - kMapPlot.left()) / kMapPlot.width() * extent[2],
          extent[1] - extent[2] / 2 + (kMapPlot.bottom() - uy) / kMapPlot.height() * extent[2]};
}

std::string DrawMapFigure(const MapFigure& f, FigureFormat format, int dpi) {
  return Render(MapFigureHeight(f), format, dpi, [&](QPainter& p) { PaintMapFigure(p, f); });
}

QImage MapFigureImage(const MapFigure& f, double pixelsPerUnit) {
  const double height = MapFigureHeight(f);
  const int w = int(std::lround(kWidth * pixelsPerUnit)), h = int(std::lround(height * pixelsPerUnit));
  CheckFigurePixels(w, h);
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(pixelsPerUnit, pixelsPerUnit);
  PaintMapFigure(p, f);
  return image;
}

void PaintMapFigure(QPainter& p, const MapFigure& f) {
  const std::vector<QString> caption = CaptionLines(f.caption);
  const double height = kChartHeight + 40 + kLine * (caption.size() + 1);
  {
    p.fillRect(QRectF(0, 0, kWidth, height), Qt::white);
    const auto extent = MapFigureExtent(f);
    const double cx = extent[0], cy = extent[1], span = extent[2];
    const QRectF plot = kMapPlot;
    const auto X = [&](double e) { return plot.left() + (e - (cx - span / 2)) / span * plot.width(); };
    const auto Y = [&](double n) { return plot.bottom() - (n - (cy - span / 2)) / span * plot.height(); };
    p.setFont(FigureFont(34));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 20, kWidth, 60), Qt::AlignHCenter, QString::fromStdString(f.title));
    // Frame and ticks (km).
    p.setFont(FigureFont(26));
    const double step = NiceStep(span, 5);
    p.setPen(QPen(QColor(200, 200, 200), 1.5));
    for (double t = std::ceil((cx - span / 2) / step) * step; t <= cx + span / 2; t += step) {
      p.setPen(QPen(QColor(225, 225, 225), 1.5));
      p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
      p.setPen(Qt::black);
      p.drawText(QRectF(X(t) - 80, plot.bottom() + 8, 160, 34), Qt::AlignHCenter, Number(t));
    }
    for (double t = std::ceil((cy - span / 2) / step) * step; t <= cy + span / 2; t += step) {
      p.setPen(QPen(QColor(225, 225, 225), 1.5));
      p.drawLine(QPointF(plot.left(), Y(t)), QPointF(plot.right(), Y(t)));
      p.setPen(Qt::black);
      p.drawText(QRectF(plot.left() - 170, Y(t) - 17, 160, 34), Qt::AlignRight | Qt::AlignVCenter, Number(t));
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), plot.bottom() + 44, plot.width(), 34), Qt::AlignHCenter, QCoreApplication::translate("Figures", "x (km, este)"));
    p.save();
    p.translate(plot.left() - 115, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-300, -36, 600, 34), Qt::AlignHCenter, QCoreApplication::translate("Figures", "y (km, norte)"));
    p.restore();
    p.setClipRect(plot);
    // Contours of the pressure rise, thin grey, labelled at their middle.
    p.setFont(FigureFont(20));
    for (const MapFigureContour& c : f.contours) {
      if (c.points.size() < 2) continue;
      QPainterPath path;
      path.moveTo(X(c.points[0][0]), Y(c.points[0][1]));
      for (std::size_t i = 1; i < c.points.size(); ++i) path.lineTo(X(c.points[i][0]), Y(c.points[i][1]));
      p.setPen(QPen(QColor(120, 120, 120), 2));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      if (c.points.size() >= 8) {
        const auto& m = c.points[c.points.size() / 2];
        p.setPen(QColor(80, 80, 80));
        p.drawText(QPointF(X(m[0]) + 4, Y(m[1]) - 4), QString::fromStdString(c.label));
      }
    }
    // Wells: circles sized by the square root of their rate.
    double most = 0;
    for (const auto& w : f.wells) most = std::max(most, w.rate);
    p.setPen(QPen(Qt::black, 2));
    for (const auto& w : f.wells) {
      const double r = most > 0 ? 6 + 22 * std::sqrt(w.rate / most) : 6;
      p.setBrush(w.rate > 0 ? QColor(255, 255, 255) : QColor(190, 190, 190));
      p.drawEllipse(QPointF(X(w.east), Y(w.north)), r, r);
    }
    // Faults: traces of their length along strike, lowest FSP first.
    std::vector<const MapFigureFault*> order;
    for (const auto& a : f.faults) order.push_back(&a);
    std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->fsp < b->fsp; });
    for (const MapFigureFault* a : order) {
      const QColor c = Viridis(a->fsp);
      if (a->lengthKm > 0) {
        const double s = a->strike * M_PI / 180, h = a->lengthKm / 2;
        p.setPen(QPen(c, 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(X(a->east - h * std::sin(s)), Y(a->north - h * std::cos(s))),
                   QPointF(X(a->east + h * std::sin(s)), Y(a->north + h * std::cos(s))));
      } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(X(a->east), Y(a->north)), 7, 7);
      }
    }
    p.setClipping(false);
    // North arrow and scale bar, on white.
    const double bar = [&] {
      double b = NiceStep(span / 5, 1);
      while (b > span / 4) b /= 2;
      return b;
    }();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawRect(QRectF(plot.left() + 20, plot.top() + 20, 80, 130));
    p.drawRect(QRectF(plot.left() + 20, plot.bottom() - 100, bar / span * plot.width() + 60, 80));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    const QPointF tip(plot.left() + 60, plot.top() + 40);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(-16, 60));
    arrow.lineTo(tip + QPointF(0, 48));
    arrow.lineTo(tip + QPointF(16, 60));
    arrow.closeSubpath();
    p.drawPath(arrow);
    p.setFont(FigureFont(30));
    p.drawText(QRectF(tip.x() - 30, tip.y() + 62, 60, 36), Qt::AlignHCenter, QStringLiteral("N"));
    const double bx = plot.left() + 40, by = plot.bottom() - 40, bw = bar / span * plot.width();
    p.fillRect(QRectF(bx, by - 8, bw, 8), Qt::black);
    p.setFont(FigureFont(26));
    p.drawText(QRectF(bx, by - 48, bw + 100, 34), Qt::AlignLeft, Number(bar) + QStringLiteral(" km"));
    // Colour bar of FSP.
    const QRectF cb(plot.right() + 90, plot.top() + 100, 40, 700);
    for (int k = 0; k < 100; ++k)
      p.fillRect(QRectF(cb.left(), cb.bottom() - (k + 1) * cb.height() / 100, cb.width(), cb.height() / 100 + 0.5),
                 Viridis((k + 0.5) / 100));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(cb);
    for (int k = 0; k <= 5; ++k) {
      const double yv = cb.bottom() - k * cb.height() / 5;
      p.drawLine(QPointF(cb.right(), yv), QPointF(cb.right() + 10, yv));
      p.drawText(QRectF(cb.right() + 16, yv - 17, 120, 34), Qt::AlignLeft | Qt::AlignVCenter, Number(k / 5.0));
    }
    p.setFont(FigureFont(30));
    p.drawText(QRectF(cb.left() - 60, cb.top() - 70, 260, 40), Qt::AlignLeft, QStringLiteral("FSP"));
    // Wells' legend.
    p.setFont(FigureFont(26));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(cb.left() + 20, cb.bottom() + 90), 16, 16);
    p.drawText(QRectF(cb.left() + 50, cb.bottom() + 72, 300, 34), Qt::AlignLeft,
               QCoreApplication::translate("Figures", "pozo (área ∝ caudal)"));
    DrawCaption(p, kChartHeight + 20, caption);
  }
}

std::string DrawChartFigure(const ChartFigure& f, FigureFormat format, int dpi) {
  const std::vector<QString> caption = CaptionLines(f.caption);
  const double height = kChartHeight + 40 + kLine * (caption.size() + 1);
  return Render(height, format, dpi, [&](QPainter& p) {
    p.fillRect(QRectF(0, 0, kWidth, height), Qt::white);
    double x0 = 1e300, x1 = -1e300;
    for (const auto& s : f.series) {
      for (double v : s.x) { x0 = std::min(x0, v); x1 = std::max(x1, v); }
      if (f.steps) { x0 = std::min(x0, s.marker); x1 = std::max(x1, s.marker); }
    }
    if (!(x0 <= x1)) { x0 = 0; x1 = 1; }
    if (f.steps) x0 = std::min(x0, 0.0);
    if (x1 - x0 < 1e-9) x1 = x0 + 1;
    const double xstep = NiceStep(x1 - x0, 6);
    x0 = std::floor(x0 / xstep) * xstep;
    x1 = std::ceil(x1 / xstep) * xstep;
    const QRectF plot(190, 90, 1000, 900);
    const auto X = [&](double v) { return plot.left() + (v - x0) / (x1 - x0) * plot.width(); };
    const auto Y = [&](double v) { return plot.bottom() - v * plot.height(); };
    p.setPen(Qt::black);
    p.setFont(FigureFont(34));
    p.drawText(QRectF(0, 20, kWidth, 60), Qt::AlignHCenter, QString::fromStdString(f.title));
    p.setFont(FigureFont(26));
    for (double t = x0; t <= x1 + xstep / 2; t += xstep) {
      p.setPen(QPen(QColor(225, 225, 225), 1.5));
      p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
      p.setPen(Qt::black);
      p.drawText(QRectF(X(t) - 80, plot.bottom() + 8, 160, 34), Qt::AlignHCenter, Number(t));
    }
    for (int k = 0; k <= 5; ++k) {
      const double v = k / 5.0;
      p.setPen(QPen(QColor(225, 225, 225), 1.5));
      p.drawLine(QPointF(plot.left(), Y(v)), QPointF(plot.right(), Y(v)));
      p.setPen(Qt::black);
      p.drawText(QRectF(plot.left() - 120, Y(v) - 17, 110, 34), Qt::AlignRight | Qt::AlignVCenter, Number(v));
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), plot.bottom() + 44, plot.width(), 34), Qt::AlignHCenter, QString::fromStdString(f.xLabel));
    p.save();
    p.translate(plot.left() - 130, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-400, -36, 800, 34), Qt::AlignHCenter, QString::fromStdString(f.yLabel));
    p.restore();
    p.setClipRect(plot.adjusted(-10, -10, 10, 10));
    const std::size_t n = f.series.size();
    for (std::size_t k = 0; k < n; ++k) {
      const FigureSeries& s = f.series[k];
      const QColor c = n > 1 ? Viridis(0.9 * double(k) / double(n - 1)) : Viridis(0.3);
      QPainterPath path;
      if (f.steps) {
        // The empirical CDF: up by 1/n at each sample.
        path.moveTo(X(x0), Y(0));
        double level = 0;
        for (std::size_t i = 0; i < s.x.size(); ++i) {
          path.lineTo(X(s.x[i]), Y(level));
          level = s.y[i];
          path.lineTo(X(s.x[i]), Y(level));
        }
        path.lineTo(X(x1), Y(level));
      } else {
        for (std::size_t i = 0; i < s.x.size(); ++i)
          if (i == 0) path.moveTo(X(s.x[i]), Y(s.y[i]));
          else path.lineTo(X(s.x[i]), Y(s.y[i]));
      }
      p.setPen(QPen(c, 5));
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      if (f.steps) {
        p.setPen(QPen(c, 3, Qt::DashLine));
        p.drawLine(QPointF(X(s.marker), plot.top()), QPointF(X(s.marker), plot.bottom()));
      } else {
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        for (std::size_t i = 0; i < s.x.size(); ++i) p.drawEllipse(QPointF(X(s.x[i]), Y(s.y[i])), 8, 8);
      }
    }
    p.setClipping(false);
    // Legend, right of the chart.
    p.setFont(FigureFont(24));
    for (std::size_t k = 0; k < n; ++k) {
      const QColor c = n > 1 ? Viridis(0.9 * double(k) / double(n - 1)) : Viridis(0.3);
      const double yv = plot.top() + 20 + k * 44;
      p.setPen(QPen(c, 6));
      p.drawLine(QPointF(plot.right() + 20, yv + 17), QPointF(plot.right() + 70, yv + 17));
      p.setPen(Qt::black);
      p.drawText(QRectF(plot.right() + 80, yv, 330, 34), Qt::AlignLeft | Qt::AlignVCenter,
                 [&] {
                   const QFontMetricsF metrics(FigureFont(24));
                   const QString note = QString::fromStdString(f.series[k].note);
                   return metrics.elidedText(QString::fromStdString(f.series[k].label), Qt::ElideMiddle,
                                             std::max(80.0, 320 - metrics.horizontalAdvance(note))) +
                          note;
                 }());
    }
    DrawCaption(p, kChartHeight + 20, caption);
  });
}

std::string DrawTornadoFigure(const TornadoFigure& f, FigureFormat format, int dpi) {
  const std::vector<QString> caption = CaptionLines(f.caption);
  const double height = kChartHeight + 40 + kLine * (caption.size() + 1);
  // The widest swing on top; bars of equal swing keep their order.
  std::vector<const TornadoFigureBar*> bars;
  for (const auto& b : f.bars) bars.push_back(&b);
  std::stable_sort(bars.begin(), bars.end(), [](auto* a, auto* b) {
    return std::fabs(a->high - a->low) > std::fabs(b->high - b->low);
  });
  return Render(height, format, dpi, [&](QPainter& p) {
    p.fillRect(QRectF(0, 0, kWidth, height), Qt::white);
    double x0 = f.base, x1 = f.base;
    for (const auto* b : bars) x0 = std::min({x0, b->low, b->high}), x1 = std::max({x1, b->low, b->high});
    if (x1 - x0 < 1e-9) { x0 -= 0.5; x1 += 0.5; }
    const double xstep = NiceStep(x1 - x0, 6);
    x0 = std::floor(x0 / xstep) * xstep;
    x1 = std::ceil(x1 / xstep) * xstep;
    const QRectF plot(300, 90, 900, 900);
    const auto X = [&](double v) { return plot.left() + (v - x0) / (x1 - x0) * plot.width(); };
    p.setPen(Qt::black);
    p.setFont(FigureFont(34));
    p.drawText(QRectF(0, 20, kWidth, 60), Qt::AlignHCenter, QString::fromStdString(f.title));
    p.setFont(FigureFont(26));
    for (double t = x0; t <= x1 + xstep / 2; t += xstep) {
      p.setPen(QPen(QColor(225, 225, 225), 1.5));
      p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
      p.setPen(Qt::black);
      p.drawText(QRectF(X(t) - 80, plot.bottom() + 8, 160, 34), Qt::AlignHCenter, Number(t));
    }
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.drawText(QRectF(plot.left(), plot.bottom() + 44, plot.width(), 34), Qt::AlignHCenter, QString::fromStdString(f.xLabel));
    // Each bar: from the base to the low end in one colour, to the high end in the other.
    const QColor lowColour = Viridis(0.15), highColour = Viridis(0.75);
    const double row = bars.empty() ? plot.height() : std::min(110.0, plot.height() / double(bars.size()));
    for (std::size_t k = 0; k < bars.size(); ++k) {
      const TornadoFigureBar& b = *bars[k];
      const double top = plot.top() + k * row + row * 0.2, h = row * 0.6;
      // The end farther from the base first, so that a nearer end on the same side stays seen.
      const bool lowFirst = std::fabs(b.low - f.base) >= std::fabs(b.high - f.base);
      const std::pair<double, QColor> ends[2] = {{lowFirst ? b.low : b.high, lowFirst ? lowColour : highColour},
                                                 {lowFirst ? b.high : b.low, lowFirst ? highColour : lowColour}};
      for (const auto& [end, colour] : ends) {
        const double a = X(std::min(end, f.base)), z = X(std::max(end, f.base));
        p.fillRect(QRectF(a, top, std::max(z - a, 2.0), h), colour);
      }
      p.setPen(Qt::black);
      p.drawText(QRectF(20, top, plot.left() - 40, h), Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(b.label));
    }
    if (bars.empty()) {
      p.setPen(Qt::black);
      p.drawText(plot, Qt::AlignCenter, QCoreApplication::translate("Figures", "sin entradas dispersas de la mecánica"));
    }
    p.setPen(QPen(Qt::black, 3, Qt::DashLine));
    p.drawLine(QPointF(X(f.base), plot.top()), QPointF(X(f.base), plot.bottom()));
    // Legend, right of the chart.
    p.setFont(FigureFont(24));
    const std::array<std::pair<QColor, QString>, 3> legend{{
        {lowColour, QCoreApplication::translate("Figures", "entrada − semiancho")},
        {highColour, QCoreApplication::translate("Figures", "entrada + semiancho")},
        {Qt::black, QCoreApplication::translate("Figures", "determinista")},
    }};
    for (std::size_t k = 0; k < legend.size(); ++k) {
      const double yv = plot.top() + 20 + k * 44;
      if (k < 2) p.fillRect(QRectF(plot.right() + 20, yv + 5, 50, 24), legend[k].first);
      else {
        p.setPen(QPen(Qt::black, 3, Qt::DashLine));
        p.drawLine(QPointF(plot.right() + 45, yv), QPointF(plot.right() + 45, yv + 34));
      }
      p.setPen(Qt::black);
      p.drawText(QRectF(plot.right() + 80, yv, 310, 34), Qt::AlignLeft | Qt::AlignVCenter, legend[k].second);
    }
    DrawCaption(p, kChartHeight + 20, caption);
  });
}

}  // namespace faldoran
