#pragma once
// The window "Incertidumbre": draws the parameters around the values the
// net shows (a spread per parameter, normal or uniform), runs one sweep per
// sample on a worker thread with a progress bar and a cancel button, and
// shows the net shaded by the probability of re-activation, with the
// gauge's mean and quantiles and, when planes are loaded, how many are
// likely to slip. The window stays responsive while it computes.

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "studies/BackgroundRun.h"
#include "MonteCarlo.h"
#include "NetScene.h"
#include "PlaneFile.h"
#include "PlaneStress.h"

namespace faldoran {

class TUncertaintyForm : public QWidget {
  Q_OBJECT
 public:
  explicit TUncertaintyForm(QWidget* parent = nullptr);
  /// Stops a run and waits for it before the results it writes go away.
  ~TUncertaintyForm() override;

  QSpinBox* SamplesEdit;   ///< "Muestras", 1 to 100000
  QLineEdit* SeedEdit;     ///< "Semilla", a whole number
  QCheckBox* FineCheck;    ///< "Alta": sampling step 0.2 degrees, else 1
  std::array<QLabel*, 9> SpreadLabels{};  ///< the parameters' names, in ShownParameters' order
  /// Per parameter (ShownParameters order): "ninguna", "normal",
  /// "uniforme", and the standard deviation or half width in the unit shown.
  std::array<QComboBox*, 9> ShapeBoxes{};
  std::array<QDoubleSpinBox*, 9> WidthEdits{};
  QPushButton* RunButton;     ///< "Calcular"
  QPushButton* CancelButton;  ///< "Cancelar", enabled while running
  QPushButton* HelpButton;    ///< "Ayuda": the window's help topic
  QProgressBar* Progress;
  QLabel* StatusText;         ///< what happened: the summary, an error or "Cálculo cancelado"
  QLabel* NetPicture;         ///< the probability net with its colour bar

  bool Running() const { return run_->Running(); }
  /// The run in the background (tests wait on it).
  TBackgroundRun* Run() const { return run_; }
  const std::optional<MonteCarloResult>& Result() const { return result_; }
  const QImage& Picture() const { return picture_; }

 public slots:
  /// The parameters the net shows now (the last sweep's).
  void SetAnalysis(const ::faldoran::AnalysisParameters& state);
  /// The measured planes now loaded (none: empty).
  void SetPlanes(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// Reads the inputs and starts a run; a bad input is said in StatusText.
  void Start();
  /// Asks the run to stop after the samples under way.
  void Cancel();

 signals:
  /// A run ended: finished, failed or cancelled.
  void Ended();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  QFormLayout* runInputs_ = nullptr;
  QGroupBox* spreads_ = nullptr;
  QLabel* note_ = nullptr;
  void RunEnded(bool finished, const QString& error);
  void ShowResult();

  AnalysisParameters state_{};
  StudyPlanes planes_;
  std::vector<PlaneAttitude> poleAttitudes_;  // the planes whose poles planes_ holds
  TBackgroundRun* run_;
  std::uint64_t seed_ = 0;
  std::vector<std::size_t> spreadParameters_;  ///< the run's spread parameters (ShownParameters' index), in its order
  double step_ = 1;
  /// The run's net: its parameters (regime, SHmax azimuth) and step, for
  /// the sampled orientations and the labels (stress axes, N, SHmax).
  NetScene runScene_;
  std::optional<MonteCarloResult> result_;
  std::optional<MonteCarloResult> pending_;  ///< written by the worker
  QImage picture_;
};

}  // namespace faldoran
