#include "studies/StudyMap.h"

#include <QPaintEvent>
#include <algorithm>

#include "ProbabilityColours.h"

namespace faldoran {

TStudyMap::TStudyMap(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("StudyMap"));
  setMinimumSize(320, 280);
}

void TStudyMap::SetData(const QString& xName, const std::vector<double>& xs, const QString& yName,
                        const std::vector<double>& ys, const std::vector<double>& values, double top,
                        const QString& valueName, std::optional<QPointF> current) {
  xName_ = xName;
  yName_ = yName;
  valueName_ = valueName;
  xs_ = xs;
  ys_ = ys;
  values_ = values;
  top_ = top > 0 ? top : 1;
  current_ = current;
  update();
}

namespace {

// Cell edges of grid values: halfway between neighbours, the ends half a
// step outside.
std::vector<double> Edges(const std::vector<double>& v) {
  std::vector<double> e(v.size() + 1);
  if (v.size() == 1) return {v[0] - 0.5, v[0] + 0.5};
  for (std::size_t i = 1; i < v.size(); ++i) e[i] = (v[i - 1] + v[i]) / 2;
  e.front() = v.front() - (v[1] - v[0]) / 2;
  e.back() = v.back() + (v.back() - v[v.size() - 2]) / 2;
  return e;
}

}  // namespace

void TStudyMap::Paint(QPainter& painter, const QRectF& area) const {
  painter.save();
  painter.fillRect(area, Qt::white);
  if (xs_.empty() || ys_.empty() || values_.size() != xs_.size() * ys_.size()) {
    painter.restore();
    return;
  }
  const QFontMetricsF metrics(painter.font());
  const double line = metrics.height();
  const QRectF plot(area.left() + 5 * line, area.top() + line, area.width() - 11 * line, area.height() - 4.5 * line);
  const std::vector<double> xe = Edges(xs_), ye = Edges(ys_);
  const double x0 = std::min(xe.front(), xe.back()), x1 = std::max(xe.front(), xe.back());
  const double y0 = std::min(ye.front(), ye.back()), y1 = std::max(ye.front(), ye.back());
  const auto px = [&](double x) { return plot.left() + (x - x0) / (x1 - x0) * plot.width(); };
  const auto py = [&](double y) { return plot.bottom() - (y - y0) / (y1 - y0) * plot.height(); };

  for (std::size_t i = 0; i < xs_.size(); ++i)
    for (std::size_t j = 0; j < ys_.size(); ++j) {
      const QRectF cell(QPointF(px(xe[i]), py(ye[j + 1])), QPointF(px(xe[i + 1]), py(ye[j])));
      painter.fillRect(cell.normalized().adjusted(0, 0, 0.5, 0.5),
                       ProbabilityColour(values_[i * ys_.size() + j] / top_));
    }
  painter.setPen(Qt::black);
  painter.drawRect(plot);

  // Axes: the first, middle and last grid values.
  const auto tick = [](double v) { return QString::number(v, 'g', 6); };
  for (const std::size_t i : {std::size_t{0}, xs_.size() / 2, xs_.size() - 1}) {
    const double x = px(xs_[i]);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
    painter.drawText(QRectF(x - 4 * line, plot.bottom() + 4, 8 * line, line), Qt::AlignHCenter, tick(xs_[i]));
  }
  for (const std::size_t j : {std::size_t{0}, ys_.size() / 2, ys_.size() - 1}) {
    const double y = py(ys_[j]);
    painter.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
    painter.drawText(QRectF(area.left(), y - line / 2, plot.left() - area.left() - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, tick(ys_[j]));
  }
  painter.drawText(QRectF(plot.left(), plot.bottom() + 4 + line, plot.width(), line), Qt::AlignHCenter, xName_);
  painter.save();
  painter.translate(area.left() + line / 2, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-plot.height() / 2, -line / 2, plot.height(), line), Qt::AlignHCenter, yName_);
  painter.restore();

  // The current combination: a cross in a colour of no cell.
  if (current_) {
    const QPointF c(px(current_->x()), py(current_->y()));
    if (plot.adjusted(-1, -1, 1, 1).contains(c)) {
      painter.setPen(QPen(Qt::red, 2));
      painter.drawLine(c + QPointF(-6, -6), c + QPointF(6, 6));
      painter.drawLine(c + QPointF(-6, 6), c + QPointF(6, -6));
    }
  }

  // The colour bar, 0 at the bottom.
  const QRectF bar(plot.right() + 1.5 * line, plot.top(), line, plot.height());
  for (int k = 0; k < static_cast<int>(bar.height()); ++k) {
    const double t = 1.0 - k / std::max(1.0, bar.height() - 1);
    painter.fillRect(QRectF(bar.left(), bar.top() + k, bar.width(), 1.5), ProbabilityColour(t));
  }
  painter.setPen(Qt::black);
  painter.drawRect(bar);
  for (int i = 0; i <= 4; ++i) {
    const double y = bar.bottom() - bar.height() * i / 4;
    painter.drawLine(QPointF(bar.right(), y), QPointF(bar.right() + 3, y));
    painter.drawText(QRectF(bar.right() + 5, y - line / 2, 4 * line, line), Qt::AlignLeft | Qt::AlignVCenter,
                     tick(top_ * i / 4));
  }
  painter.drawText(QRectF(area.left(), area.bottom() - line * 1.2, area.width(), line), Qt::AlignRight,
                   valueName_);
  painter.restore();
}

void TStudyMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, rect());
}

}  // namespace faldoran
