#pragma once
// The parameter dialog, the program's main window: every parameter of the
// analysis, the compute, help and exit buttons and the file buttons. Each
// parameter control writes its field of the frame window's AnalysisState at
// once and puts the dialog into the modified state ("&Calcular" enabled,
// file buttons disabled, warning shown on the net window); a sweep returns
// it to the computed state. Closing the dialog ends the program.

#include <QWidget>
#include <utility>
#include <vector>

#include "AnalysisState.h"
#include "controls/FileDialogs.h"
#include "MathImage.h"
#include "ui_ParameterDlg.h"

namespace faldoran {

/// The controls of one group of friction, pore factor and cohesion and the
/// fields of AnalysisState they write.
struct RockGroupControls {
  QGroupBox* group;
  TTrackBar* friction;
  TTrackBar* poreFactor;
  TSpinEdit* cohesion;
  Real AnalysisParameters::*frictionField;
  Real AnalysisParameters::*poreFactorField;
};

// The controls (Panel1, sbOpenFile, ..., btnIterateButton, by their object
// names) come from ParameterDlg.ui through Ui_TParameterDlg.
class TParameterDlg : public QWidget, public Ui_TParameterDlg {
  Q_OBJECT
 public:
  /// Builds the dialog with its controls at their initial values; not shown.
  explicit TParameterDlg(QWidget* parent = nullptr);

  /// The intact-rock group (GroupBox1) and the fracture group (GroupBox2).
  RockGroupControls IntactRock() const;
  RockGroupControls Fractures() const;

  /// Enters the modified state: file buttons disabled, ModifiedChanged(true)
  /// (the net window shows its warning), "&Calcular" enabled.
  void EnableButtons();
  /// Enters the computed state: the opposite of EnableButtons.
  void DisableButtons();

  /// The five track bars and the fields they write (an exact value typed
  /// on a bar is stored in its field as the bar's handler stores a tick's).
  std::vector<std::pair<TTrackBar*, Real AnalysisParameters::*>> ExactBars() const;

  /// Shows the defaults of `state` on the friction and pore-factor track
  /// bars (no handler runs).
  void ShowDefaults(const ::faldoran::AnalysisParameters& state);

  // Parameter handlers: each writes its field of MainForm->AnalysisState
  // from the control's position or value, then calls EnableButtons.
  void tbFrictionRockChange();                 ///< FrictionRock := position * 0.1
  void tbPPF1Change();                         ///< PPF1 := position * 0.1
  void tbFriction2Change();                    ///< Friction2 := position * 0.1
  void tbPPF2Change();                         ///< PPF2 := position * 0.1
  void tbShapeFactorRChange();                 ///< ShapeFactorR := (10 - position) * 0.1
  void DepthSpinnerChange();                   ///< Depth (m) := value (km) * 1000
  void DensitySpinnerChange();                 ///< Density (kg/m3) := value
  void spCohesion1SpinnerChange();                 ///< Cohesion1 (Pa) := value (MPa) * 1e6
  void spCohesion2SpinnerChange();                 ///< Cohesion2 (Pa) := value (MPa) * 1e6 + 1e-4
  void RadioGroup1Click();                     ///< VerticalAxis := unit vector of the index

  // Command handlers.
  void CheckBox1Click();                        ///< sweep at the new density, DisableButtons
  void btnIterateButtonClick();                 ///< sweep, DisableButtons
  void sbOpenFileClick();                       ///< read a parameter file
  void sbSaveFileClick();                       ///< write a parameter file
  /// Writes the parameter file `name` as "Guardar" does once its dialog has
  /// chosen it, with the analysis file of the SHmax azimuth beside it.
  void SaveParameterFile(const QString& name);
  void sbSaveImageClick();                      ///< save the annotated picture
  /// "Guardar" of the menu bar: the parameter file last opened or saved
  /// again, or, before there is one, "Guardar como…" (sbSaveFileClick).
  void SaveToCurrentFile();

  /// Reads the parameter file `name` as "Abrir" does once its dialog has
  /// chosen it (a dropped file): loads, shows and computes; a file that
  /// cannot be read changes nothing (the error is thrown). The SHmax
  /// azimuth comes from the analysis file beside it (AnalysisSidecar.h),
  /// 0 when there is none; a bad one refuses the whole load.
  void OpenParameterFile(const QString& name);

  /// The dialog's texts in the program's language (the form's own, the
  /// regime items), on every LanguageChange.
  void RetranslateUi();
  /// What "&Calcular" does, asked from code (immediate computation): the
  /// sweep, then the computed state; an error goes to the error box and
  /// leaves the dialog modified.
  void ComputeNow();

  /// Follows the parameters the session holds (the ones files and pictures
  /// are saved with).
  void FollowParameters(const ::faldoran::AnalysisParameters& state) { parameters_ = state; }
  /// The computation asked for by ComputeRequested succeeded.
  void SweepSucceeded() { swept_ = true; }
  /// The stress inversion's fit is the analysis' stress ("Usar este
  /// esfuerzo") with regime item `regime` and stress ratio `ratio`; -1: it
  /// is not ("Quitar"). While it is, the regime items and the R bar, which
  /// the sweep does not take, are greyed and say what is in force instead,
  /// and so does the window's title; the layout stays as it is.
  void ShowInvertedStress(int regime, double ratio);
  /// The net shows a measured stress ("Esfuerzo medido…") of regime item
  /// `regime` (its principal axis nearest the vertical) and stress ratio
  /// `ratio`; -1: it does not ("Quitar esfuerzo medido"). While it does, the
  /// regime items and the R bar are greyed and say so, as for the
  /// inversion's stress, and the measured stress is named in the title.
  void ShowMeasuredStress(int regime, double ratio);
  /// The net's surface, whose picture "Guardar imagen" saves (handed at
  /// start-up; null until then).
  void SetNetSurface(const TMathImage* surface) { netSurface_ = surface; }

  /// Reads parameter files: "*.fdr", no filter list, no default extension,
  /// the file need not exist.
  TFileDialogSettings OpenDialog1;
  /// Writes parameter files: "*.fdr", no filter list, no default extension,
  /// asks before overwriting.
  TFileDialogSettings SaveDialog1;
  /// Saves the annotated picture: "*.bmp", the picture filter list, asks
  /// before overwriting, previews the picture.
  TFileDialogSettings SavePictureDialog1;

  /// Help on the widget `w` as the dialog serves it: the context of `w` or
  /// of the nearest enclosing widget that has one (the dialog's own is 10),
  /// shown as a pop-up at that widget's top-left corner. Nothing happens
  /// while the dialog is not the active window.
  void HelpPopupFor(QWidget* w);

 signals:
  /// The dialog entered the modified (true) or the computed (false) state.
  void ModifiedChanged(bool modified);
  /// A computation of the parameters shown starts (true) or has ended,
  /// with or without error (false). Whatever asked for it, it is the one
  /// computation of the changes made so far.
  void ComputingChanged(bool computing);
  /// The regime group's item index changed (-1: none selected), by the user
  /// or from code.
  void RegimeChanged(int index);
  /// The user changed one parameter (SI units, as the state holds it).
  void ParameterChanged(::faldoran::ParameterField field, Real value);
  /// The user chose the regime item `index` (-1: none): its vertical axis.
  void VerticalAxisChosen(int index);
  /// A parameter file was loaded: the state it gives.
  void ParametersLoaded(const ::faldoran::AnalysisState& state);
  /// "Calcular" (or a load, or the density box): the sweep at `step`
  /// degrees with the labels of regime item `regime`. Whoever computes
  /// answers with SweepSucceeded, or not at all when it failed.
  void ComputeRequested(double step, int regime);
  /// Local files were dropped on the dialog, in the order given.
  void FilesDropped(const QStringList& paths);
  /// The parameter file `path` was opened or saved.
  void ParameterFileUsed(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  QString currentFile_;  // the parameter file last opened or saved; none yet
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ApplyFonts();
  void AddGlyphs();
  void ShowValuesWhileMoving();
  void ConnectHandlers();
  void SetFocusOrder();
  void RunSweep();
  /// Emits one parameter the user changed, then EnableButtons.
  void Store(Real AnalysisParameters::*field, Real value);
  ::faldoran::AnalysisParameters parameters_{};
  bool swept_ = false;
  int invertedRegime_ = -1;  // the inversion's regime item in force, -1 none
  double invertedRatio_ = 0;
  int measuredRegime_ = -1;  // the measured stress's regime item shown, -1 none
  double measuredRatio_ = 0;
  void MarkInvertedStress();
  const TMathImage* netSurface_ = nullptr;
  void SetFileButtonsEnabled(bool enabled);
  template <class Control, class Signal>
  void Wire(Control* control, Signal signal, void (TParameterDlg::*handler)());
};

}  // namespace faldoran
