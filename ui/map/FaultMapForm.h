#pragma once
// The window "Mapa de fallas": asks for a faults file and an optional
// wells file, computes their slip potential on a worker thread
// (FaultMapModel.h) and shows the map the figures draw (FaultMapFigures.h):
// fault traces coloured by FSP at the year chosen, wells, the pressure
// rise's contours, north arrow and scale bar. The year slider and the play
// button recolour the map at once from the kept samples; hovering a fault
// says its values in the status line; "Exportar figura…" writes the same
// map as SVG, PDF or PNG.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QDoubleSpinBox>
#include <QWidget>
#include <optional>

#include "studies/BackgroundRun.h"
#include "map/FaultMapModel.h"

namespace faldoran {

/// The map's picture; says where the mouse is in the figure's drawing units.
class TFaultMapView : public QWidget {
  Q_OBJECT
 public:
  explicit TFaultMapView(QWidget* parent = nullptr);
  void SetPicture(const QImage& picture, double pixelsPerUnit);
  /// The figure's drawing units at a point of the widget (none off the picture).
  std::optional<QPointF> UnitsAt(const QPoint& at) const;

 signals:
  void Hovered(QPointF units);
  void Left();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QImage picture_;
  double pixelsPerUnit_ = 1;
};

class TFaultMapForm : public QWidget {
  Q_OBJECT
 public:
  explicit TFaultMapForm(QWidget* parent = nullptr);
  ~TFaultMapForm() override;

  QPushButton* FaultsButton;   ///< "Fallas…": the faults file
  QLabel* FaultsName;
  QPushButton* WellsButton;    ///< "Pozos…": the wells file (optional)
  QLabel* WellsName;
  QDoubleSpinBox* AzimuthEdit; ///< SHmax azimuth with FSP's default gradients
  QPushButton* RunButton;      ///< "Calcular"
  QLabel* StressNote;          ///< the stress used, stated
  TFaultMapView* MapView;
  QToolButton* PlayButton;     ///< "Reproducir": steps the years
  QSlider* YearSlider;         ///< an index of the years
  QLabel* YearText;
  QPushButton* ExportButton;   ///< "Exportar figura…"
  QPushButton* HelpButton;     ///< "Ayuda": the window's help topic
  QLabel* StatusLine;          ///< the hovered fault's read-out, or what happened

  /// The files to compute (a faults or wells file loaded elsewhere).
  void SetFiles(const QString& faults, const QString& wells);
  const QString& FaultsFile() const { return faults_; }
  const QString& WellsFile() const { return wells_; }
  /// The session's measured stress (none: FSP's default gradients).
  void SetMeasuredStress(const std::optional<StressState>& stress);
  /// Computes the files set, on the worker thread (after the run under
  /// way, which is cancelled, if any).
  void Start();
  TBackgroundRun* Run() const { return run_; }
  const std::optional<FaultMapResult>& Result() const { return result_; }
  /// The year shown (an index of Result()->years) and its FSP per fault.
  std::size_t YearShown() const { return year_; }
  const std::vector<double>& Fsp() const { return fsp_; }
  const MapFigure& Figure() const { return figure_; }
  /// Shows year `index`: FSP from the kept samples, the map redrawn.
  void ShowYear(int index);
  /// Writes the map shown to `path` (.svg, .pdf or .png), atomically.
  void ExportTo(const QString& path) const;

 signals:
  void Ended();

 private:
  void RunEnded(bool finished, const QString& error);
  void Redraw();
  void StateStressNote();
  void RetranslateUi();
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  TBackgroundRun* run_;
  QTimer play_;
  QString faults_, wells_;
  std::optional<StressState> measured_;
  std::optional<FaultMapResult> result_, pending_;
  std::size_t year_ = 0;
  bool again_ = false;  ///< Start was asked while running
  std::vector<double> fsp_;
  MapFigure figure_;
};

}  // namespace faldoran
