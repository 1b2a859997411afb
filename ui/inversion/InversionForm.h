#pragma once
// The window "Inversión de esfuerzos": fault-slip data read from a file
// (OpenFaults, from the net window's menu), inverted for the principal
// stress axes and R (Michael or Angelier) with the bootstrap's 95 %
// confidence on a worker thread (TBackgroundRun: the window stays
// responsive, and any thread count gives the same result), the results as
// text, a histogram of the misfit angles and a net (equal-area, lower
// hemisphere, north up) with the Angelier plot, the P and T axes or the
// right-dihedra shading, and always the fit's axes over the resampled
// ones. "Usar este esfuerzo" asks the session to make the fit the
// analysis' stress (UseStressChosen), "Quitar" to go back.
//
// Conventions as in FaultSlip.h: north-east-down axes, the slip is the
// hanging wall's motion, compression positive (sigma1 the most
// compressive); R = (sigma2 - sigma3) / (sigma1 - sigma3); angles in
// degrees (trend clockwise from north, plunge down from the horizontal).

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "studies/BackgroundRun.h"
#include "FaultFile.h"
#include "InversionDrawing.h"
#include "MisfitHistogram.h"
#include "StressInversion.h"

namespace faldoran {

/// Asks the sense of slip for a faults file whose lines do not say it
/// (N, I, D or S, as the command line's --sense); nothing when cancelled.
using SenseChoicePresenter = std::function<std::optional<SlipSense>(const QString& fileName)>;
/// Replaces the presenter; an empty function restores the default (a
/// small modal choice). Returns the previous one.
SenseChoicePresenter SetSenseChoicePresenter(SenseChoicePresenter presenter);

/// Paints the inversion's net; the right-dihedra shading kept for its size.
class TInversionNetView : public QWidget {
  Q_OBJECT
 public:
  explicit TInversionNetView(QWidget* parent = nullptr);
  void SetData(std::optional<InversionNetData> data);
  const std::optional<InversionNetData>& Data() const { return data_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<InversionNetData> data_;
  QImage shading_;  // RightDihedraImage of data_ at the drawn diameter
};

/// Paints the misfit histogram.
class TMisfitHistogramView : public QWidget {
  Q_OBJECT
 public:
  explicit TMisfitHistogramView(QWidget* parent = nullptr);
  void SetHistogram(std::optional<MisfitHistogram> histogram);
  const std::optional<MisfitHistogram>& Histogram() const { return histogram_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<MisfitHistogram> histogram_;
};

class TInversionForm : public QWidget {
  Q_OBJECT
 public:
  explicit TInversionForm(QWidget* parent = nullptr);
  /// Stops a run and waits for it before the results it writes go away.
  ~TInversionForm() override;

  QLabel* FileLabel;             ///< the file and its faults read
  QComboBox* MethodBox;          ///< "Michael", "Angelier" (InversionMethod's order)
  QDoubleSpinBox* MaxMisfitEdit; ///< (degrees) 0 is "sin límite"; else 1 to 180
  QSpinBox* ResamplesEdit;       ///< 0 (none) to kMaxBootstrapResamples; 500 at first
  QLineEdit* SeedEdit;           ///< a whole number; 1 at first
  QPushButton* RunButton;        ///< "Calcular", enabled with faults loaded and no run
  QPushButton* CancelButton;     ///< "Cancelar", enabled while running
  QPushButton* UseButton;        ///< "Usar este esfuerzo", enabled with a result
  QPushButton* ClearUseButton;   ///< "Quitar", enabled while the session uses a fit
  QPushButton* HelpButton;       ///< "Ayuda"
  QPushButton* NetExportButton;        ///< "Exportar red…" (PNG or SVG)
  QPushButton* HistogramExportButton;  ///< "Exportar histograma…" (PNG or SVG)
  QPushButton* TableExportButton;      ///< "Exportar tabla CSV…"
  QProgressBar* Progress;
  QLabel* ResultText;   ///< the axes, R, the cones, the misfits and the counts
  QLabel* StatusText;   ///< what happened: an error, "Cálculo cancelado", the stress used
  QComboBox* PlotBox;   ///< "Diagrama de Angelier", "Ejes P y T", "Diedros rectos"
  TInversionNetView* NetView;
  TMisfitHistogramView* HistogramView;

  /// The faults loaded (none at first) and the last result on them.
  const std::optional<FaultSet>& Faults() const { return faults_; }
  struct Outcome {
    InversionResult result;
    std::optional<BootstrapResult> bootstrap;  ///< none with 0 resamples or every resample under-determined
    std::uint64_t seed = kDefaultBootstrapSeed;
  };
  const std::optional<Outcome>& Result() const { return outcome_; }
  /// The run in the background (tests wait on it).
  TBackgroundRun* Run() const { return run_; }
  /// Whether the session uses this window's fit (after UseStress, until ClearStress).
  bool StressInUse() const { return inUse_; }
  /// What the status bar says of the stress in use: regime and R.
  QString StressInUseText() const;

  /// Asks for a faults file and loads it (LoadFaultsFile).
  void OpenFaults();
  /// Reads the faults file `path`: through the import dialog when its
  /// header does not tell the columns, and asking for a sense when lines
  /// need one. Rejected lines are reported in a message box. A file that
  /// gives no fault throws; cancelling, or any failure, keeps the faults
  /// and the result shown. Loaded, the result goes and the window shows.
  void LoadFaultsFile(const QString& path);
  /// Takes faults already read (the file's name for the label); then FaultsLoaded.
  void SetFaults(FaultSet set, const QString& fileName);

  /// Writes the net as shown, the histogram, the per-fault table (as the
  /// command line's --inversion-table), atomically. Throws without a result
  /// or when the file cannot be written; the format of a picture by its
  /// name's extension (.png or .svg, else refused).
  void ExportNet(const QString& path) const;
  void ExportHistogram(const QString& path) const;
  void ExportTable(const QString& path) const;

 public slots:
  /// Reads the inputs and starts a run; a bad input is said in StatusText.
  void Start();
  void Cancel();
  /// "Usar este esfuerzo": UseStressChosen with the fit.
  void UseStress();
  /// "Quitar": UseStressChosen with nothing.
  void ClearStress();
  /// The session took (true) or left (false) the fit; the window says so.
  void SetStressInUse(bool used);

 signals:
  /// A run ended: finished, failed or cancelled.
  void Ended();
  /// Faults were loaded (SetFaults): the window is to be shown.
  void FaultsLoaded();
  /// The fit the analysis should take; nothing: back to the parameters.
  void UseStressChosen(const std::optional<::faldoran::StressFit>& fit);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void RunEnded(bool finished, const QString& error);
  void ShowResult();
  void ShowPlot();
  void UpdateButtons();
  void AskAndExport(const QString& title, const QString& name, const QString& filter, const QString& ext,
                    void (TInversionForm::*write)(const QString&) const);
  InversionNetData NetData() const;

  std::optional<FaultSet> faults_;
  QString fileName_;
  std::optional<Outcome> outcome_;
  std::optional<Outcome> pending_;  ///< written by the worker
  TBackgroundRun* run_;
  bool inUse_ = false;
  QLabel* methodLabel_ = nullptr;
  QLabel* misfitLabel_ = nullptr;
  QLabel* resamplesLabel_ = nullptr;
  QLabel* seedLabel_ = nullptr;
  QLabel* plotLabel_ = nullptr;
};

}  // namespace faldoran
