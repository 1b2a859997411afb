#pragma once
// The line chart of a one-parameter study: the gauge (%) against the
// parameter on the left axis and, with measured planes, the re-activated
// planes on the right axis, with the current value as a dashed vertical
// line and a legend. Painted with QPainter, the same on screen, in PNG and
// in SVG.

#include <QPainter>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace faldoran {

class TStudyLineChart : public QWidget {
  Q_OBJECT
 public:
  explicit TStudyLineChart(QWidget* parent = nullptr);

  /// `xs` the parameter's values, `gauge` (0..100) at each; `planes` the
  /// re-activated planes at each (empty: none loaded) out of `planeCount`;
  /// `current` the parameter's value now.
  void SetData(const QString& xName, const std::vector<double>& xs, const std::vector<double>& gauge,
               const std::vector<double>& planes, int planeCount, std::optional<double> current);

  const std::vector<double>& Xs() const { return xs_; }
  const std::vector<double>& Gauge() const { return gauge_; }
  const std::vector<double>& Planes() const { return planes_; }

  const QString& XName() const { return xName_; }
  /// The ticks of the planes' axis (whole numbers of planes).
  std::vector<long> PlaneTicks() const;
  /// The gauge's axis title and legend, in the program's language.
  static QString GaugeTitle();

  /// Paints the chart; its titles and legend in the language installed now.
  void Paint(QPainter& painter, const QRectF& area) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString xName_;
  std::vector<double> xs_, gauge_, planes_;
  int planeCount_ = 0;
  std::optional<double> current_;
};

}  // namespace faldoran
