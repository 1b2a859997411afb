#include "studies/StudyLineChart.h"

#include <QEvent>
#include <QPainterPath>
#include <algorithm>

#include "ChartTicks.h"
#include "ProbabilityColours.h"

namespace faldoran {

namespace {

const QColor kGaugeColour(48, 60, 160);
const QColor kPlanesColour(220, 110, 20);

}  // namespace

TStudyLineChart::TStudyLineChart(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StudyLineChart"));
  setMinimumSize(480, 320);
}

void TStudyLineChart::SetData(const QString& xName, const std::vector<double>& xs, const std::vector<double>& gauge,
                              const std::vector<double>& planes, int planeCount, std::optional<double> current) {
  xName_ = xName;
  xs_ = xs;
  gauge_ = gauge;
  planes_ = planes;
  planeCount_ = std::max(planeCount, 1);
  current_ = current;
  update();
}

void TStudyLineChart::Paint(QPainter& painter, const QRectF& area) const {
  painter.save();
  painter.fillRect(area, Qt::white);
  if (xs_.size() < 2 || gauge_.size() != xs_.size()) {
    painter.restore();
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetricsF metrics(painter.font());
  const double line = metrics.height();
  const bool withPlanes = planes_.size() == xs_.size();
  const QRectF plot(area.left() + 4.5 * line, area.top() + 2.5 * line,
                    area.width() - (withPlanes ? 9 : 6) * line, area.height() - 5.5 * line);
  double x0 = *std::min_element(xs_.begin(), xs_.end()), x1 = *std::max_element(xs_.begin(), xs_.end());
  if (current_) {
    x0 = std::min(x0, *current_);
    x1 = std::max(x1, *current_);
  }
  if (!(x1 > x0)) x1 = x0 + 1;
  const auto px = [&](double x) { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); };
  const auto py = [&](double v, double top) { return plot.bottom() - v / top * plot.height(); };
  const auto tick = [](double v) { return QString::number(v, 'g', 6); };

  // Grid and axes.
  painter.setPen(QPen(QColor(220, 220, 220), 0));
  for (int i = 0; i <= 4; ++i) {
    const double y = plot.bottom() - plot.height() * i / 4;
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
  }
  painter.setPen(Qt::black);
  painter.drawRect(plot);
  for (int i = 0; i <= 4; ++i) {
    const double y = plot.bottom() - plot.height() * i / 4;
    painter.drawText(QRectF(area.left(), y - line / 2, plot.left() - area.left() - 5, line),
                     Qt::AlignRight | Qt::AlignVCenter, tick(25.0 * i));
    const double xv = x0 + (x1 - x0) * i / 4;
    const double x = px(xv);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    painter.drawText(QRectF(x - 3 * line, plot.bottom() + 5, 6 * line, line), Qt::AlignHCenter, tick(xv));
  }
  // The planes' axis counts whole planes.
  if (withPlanes) {
    for (const long count : CountTicks(planeCount_)) {
      const double y = py(static_cast<double>(count), planeCount_);
      painter.drawLine(QPointF(plot.right(), y), QPointF(plot.right() + 3, y));
      painter.drawText(QRectF(plot.right() + 5, y - line / 2, 3 * line, line), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(count));
    }
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 5 + line, plot.width(), line), Qt::AlignHCenter, xName_);
  painter.save();
  painter.translate(area.left() + line / 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignHCenter,
                   GaugeTitle());
  painter.restore();
  if (withPlanes) {
    painter.save();
    painter.translate(area.right() - line / 2, plot.center().y());
    painter.rotate(90);
    painter.setPen(kPlanesColour);
    painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignHCenter,
                     tr("Planos medidos reactivados"));
    painter.restore();
  }

  // The series.
  const auto drawSeries = [&](const std::vector<double>& values, double top, const QColor& colour) {
    QPainterPath path;
    for (std::size_t i = 0; i < xs_.size(); ++i) {
      const QPointF p(px(xs_[i]), py(values[i], top));
      if (i == 0) path.moveTo(p); else path.lineTo(p);
    }
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setBrush(colour);
    for (std::size_t i = 0; i < xs_.size(); ++i) painter.drawEllipse(QPointF(px(xs_[i]), py(values[i], top)), 2.5, 2.5);
    painter.setBrush(Qt::NoBrush);
  };
  drawSeries(gauge_, 100, kGaugeColour);
  if (withPlanes) drawSeries(planes_, planeCount_, kPlanesColour);
  if (current_) {
    painter.setPen(QPen(Qt::red, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(px(*current_), plot.top()), QPointF(px(*current_), plot.bottom()));
  }

  // Legend, above the plot.
  double lx = plot.left();
  const auto legend = [&](const QColor& colour, Qt::PenStyle style, const QString& text) {
    const double y = area.top() + line;
    painter.setPen(QPen(colour, 2, style));
    painter.drawLine(QPointF(lx, y), QPointF(lx + 1.5 * line, y));
    painter.setPen(Qt::black);
    painter.drawText(QPointF(lx + 2 * line, y + metrics.ascent() / 2 - 1), text);
    lx += 2.5 * line + metrics.horizontalAdvance(text);
  };
  legend(kGaugeColour, Qt::SolidLine, GaugeTitle());
  if (withPlanes) legend(kPlanesColour, Qt::SolidLine, tr("Planos medidos reactivados"));
  if (current_) legend(Qt::red, Qt::DashLine, tr("Valor actual"));
  painter.restore();
}

QString TStudyLineChart::GaugeTitle() { return tr("Índice de reactivación (%)"); }

std::vector<long> TStudyLineChart::PlaneTicks() const { return CountTicks(planeCount_); }

void TStudyLineChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, rect());
}

void TStudyLineChart::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) update();
  QWidget::changeEvent(event);
}

}  // namespace faldoran
