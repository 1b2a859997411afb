#pragma once
// The map of a two-parameter study: one cell per combination, shaded by its
// value (the gauge, 0 to 100 %) with the perceptually uniform map of the
// probability net, a colour bar, the axes with their values and the current
// combination marked with a cross. Qt Charts has no heat map (its series
// are lines, areas, bars, pies and scatters), so the map is painted here.

#include <QPainter>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace faldoran {

class TStudyMap : public QWidget {
  Q_OBJECT
 public:
  explicit TStudyMap(QWidget* parent = nullptr);

  /// The grid: `xs` (first parameter) and `ys` (second), `values` row by
  /// row with x outside (values[i * ys.size() + j] at xs[i], ys[j]), each
  /// shown over 0..`top`; `current` the current (x, y) when it is known.
  void SetData(const QString& xName, const std::vector<double>& xs, const QString& yName,
               const std::vector<double>& ys, const std::vector<double>& values, double top,
               const QString& valueName, std::optional<QPointF> current);

  /// Paints the map into `area` (screen, picture or SVG alike).
  void Paint(QPainter& painter, const QRectF& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString xName_, yName_, valueName_;
  std::vector<double> xs_, ys_, values_;
  double top_ = 100;
  std::optional<QPointF> current_;
};

}  // namespace faldoran
