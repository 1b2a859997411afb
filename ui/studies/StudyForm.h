#pragma once
// The window "Estudio de parámetros": one or two parameters varied over a
// range around the analysis the net shows, one sweep per combination on a
// worker thread (progress bar, cancel button). One parameter gives a line
// chart of the gauge (%) and, with measured planes, of the
// re-activated planes; two give a shaded map of the gauge with a colour
// bar. The current value is marked. The study exports as CSV, PNG and SVG.

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "studies/BackgroundRun.h"
#include "ParameterStudy.h"
#include "PlaneFile.h"
#include "PlaneStress.h"
#include "studies/StudyLineChart.h"
#include "studies/StudyMap.h"

namespace faldoran {

class TStudyForm : public QWidget {
  Q_OBJECT
 public:
  explicit TStudyForm(QWidget* parent = nullptr);
  /// Stops a run and waits for it before the results it writes go away.
  ~TStudyForm() override;

  /// One varied parameter's controls: the parameter, from, to (in the unit
  /// shown) and the number of values.
  struct ParameterRow {
    QComboBox* name;
    QDoubleSpinBox* from;
    QDoubleSpinBox* to;
    QSpinBox* count;
  };
  std::array<ParameterRow, 2> Rows{};
  QCheckBox* SecondCheck;     ///< "Segundo parámetro"
  QCheckBox* FineCheck;       ///< "Alta": sampling step 0.2 degrees
  QPushButton* RunButton;     ///< "Calcular"
  QPushButton* CancelButton;  ///< "Cancelar"
  QPushButton* CsvButton;     ///< "Exportar CSV…"
  QPushButton* PngButton;     ///< "Exportar PNG…"
  QPushButton* SvgButton;     ///< "Exportar SVG…"
  QPushButton* HelpButton;    ///< "Ayuda": the window's help topic
  QProgressBar* Progress;
  QLabel* StatusText;
  QStackedWidget* Views;      ///< the chart (one parameter) or the map (two)
  TStudyLineChart* Chart;
  TStudyMap* Map;

  TBackgroundRun* Run() const { return run_; }
  /// The last study computed, its parameters and whether planes were in it.
  /// A cancelled or failed study changes neither: they always describe
  /// the same study.
  const std::vector<StudyRow>& StudyRows() const { return rows_; }
  const std::vector<VariedParameter>& Varied() const { return study_.varied; }

  /// Writes the study's table (CSV) / the view as a picture (PNG, SVG) to
  /// `path`, atomically. Throws std::runtime_error with a Spanish message.
  void ExportCsv(const QString& path) const;
  void ExportPng(const QString& path) const;
  void ExportSvg(const QString& path) const;

 public slots:
  /// The parameters the net shows now (the last sweep's).
  void SetAnalysis(const ::faldoran::AnalysisParameters& state);
  /// The measured planes now loaded (none: empty).
  void SetPlanes(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// Reads the controls and starts the study; a bad input is said in StatusText.
  void Start();
  void Cancel();

 signals:
  /// A study ended: finished, failed or cancelled.
  void Ended();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  /// A caption of the window's grid, set again on a language change.
  QLabel* Caption(const char* text);
  void RetranslateUi();
  std::vector<std::pair<QLabel*, const char*>> captions_;
  void ParameterChosen(int row);
  void RunEnded(bool finished, const QString& error);
  void ShowStudy();
  void AskAndExport(const QString& filter, const QString& suffix, void (TStudyForm::*write)(const QString&) const);
  void RenderView(QPainter& painter, const QRect& target) const;

  /// What a study varied and around which state.
  struct StudyDescription {
    std::vector<VariedParameter> varied;
    std::vector<std::size_t> shown;  ///< ShownParameters index of each varied parameter
    bool withPlanes = false;
    int planeCount = 0;              ///< planes in the study
    AnalysisParameters studied{};         ///< the state the study varied
  };

  AnalysisParameters state_{};
  StudyPlanes planes_;
  std::vector<PlaneAttitude> poleAttitudes_;  // the planes whose poles planes_ holds
  TBackgroundRun* run_;
  StudyDescription study_;          ///< the study of rows_
  std::vector<StudyRow> rows_;
  StudyDescription running_;        ///< the study now running, taken with its rows when it finishes
  std::vector<StudyRow> pending_;   ///< written by the worker
};

}  // namespace faldoran
