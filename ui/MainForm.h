#pragma once
// The frame window: never shown, it owns the analysis state, the projection
// net and the settings of the three file dialogs, and runs the sweep. It
// knows no other form: what the other windows do with its results they
// learn from its signals, wired by StartUp.

#include <QObject>
#include <QUndoStack>
#include <QString>
#include <map>
#include <memory>
#include <utility>

#include "AnalysisState.h"
#include "net/SweepOutcome.h"
#include "controls/FileDialogs.h"
#include "GeographicView.h"
#include "MathImage.h"
#include "import/MeasuredPlanes.h"
#include "import/PlanesImportDlg.h"
#include "NetScene.h"
#include "import/PlaneRowsEditor.h"
#include "ProjectionNet.h"
#include "ShadedNet.h"
#include "StressInversion.h"
#include "SweepDrawing.h"
#include "WarmSweepDrawing.h"

namespace faldoran {



class TMainForm : public QObject, public TPlaneRowsEditor {
  Q_OBJECT
 public:
  /// Every field zero, no net; FormCreate sets them up.
  explicit TMainForm(QObject* parent = nullptr);
  ~TMainForm() override;

  ::faldoran::AnalysisState AnalysisState{};   ///< the parameters and working values
  std::unique_ptr<TProjectionNet> Net;         ///< the net on the net window's surface
  /// The surface Net is drawn on (the net window's); set by FormCreate.
  TMathImage* NetSurface = nullptr;

  /// The counts of the last sweep that succeeded (a figure's caption and scale).
  SweepCounts SweptCounts{};
  double SweptStep = kCoarseStep;  ///< (degrees) the step of that sweep

  /// The measured planes loaded (none at start), every set's in set order
  /// (CombinedPlaneSet), classified after every sweep and drawn over its
  /// marks. The table, the Mohr diagram, the rose and the studies take them.
  TMeasuredPlanes MeasuredPlanes;
  /// The sets of measured planes, each one set of the scene (its legend
  /// name, looks and density): "Planos medidos…" replaces them, "Añadir
  /// planos medidos…" adds to them.
  const std::vector<TPlaneSetEntry>& PlaneSets() const { return planeSets_; }

  /// The parameters of the last sweep that succeeded: the ones the net shows.
  /// Planes are classified against them (with the current SHmax azimuth),
  /// never against parameters changed since and not yet computed.
  ::faldoran::AnalysisParameters SweptState{};

  /// The north-up view: off (the net in the stress frame) until
  /// SetGeographicView; on, the sweep's marks, the labels and the planes
  /// are turned so that SHmax points to its azimuth (GeographicView.h).
  bool GeographicView = false;
  /// The turn (degrees, clockwise) of what the net shows: 0 when the view
  /// is off, else SHmax's azimuth less its place on the net of the swept regime.
  double ViewTurn() const;

  /// What the net shows: the parameters and step of the last sweep that
  /// succeeded, the measured stress if one is set, the frame, the shading
  /// and view chosen, and the planes loaded. Every drawing, read-out and
  /// export of the net takes it.
  const NetScene& Scene() const { return scene_; }

  /// The creation handler, in this order: the defaults (DefaultsApplied, so
  /// the dialog's track bars show them), both windows shown (ShowForms), the
  /// net created on `surface`, the first sweep at `step` degrees with the
  /// labels of `regime` (Swept), the net window laid out (NetCreated).
  void FormCreate(TMathImage& surface, double step, int regime);

  /// The re-activation sweep on `net`, drawn on `surface` at `step` degrees,
  /// with the hourglass cursor meanwhile; then Swept with the result and
  /// `regime`, so that the net window draws the stress labels and sets the
  /// gauge before this returns. A failure (a floating-point fault of absurd
  /// parameters throws EFloatingPointFault) frees the marks made so far,
  /// emits SweepFailed and is thrown on; the cursor is restored. The
  /// measured planes are classified and drawn after Swept.
  SweepOutcome FaultPlanes(TProjectionNet& net, TMathImage& surface, double step, int regime);

 public slots:
  /// One parameter the user changed (SI units).
  void SetParameter(::faldoran::ParameterField field, Real value);
  /// The regime item the user chose (-1: none): its vertical axis.
  void SetVerticalAxisIndex(int index);
  /// A whole parameter set (a loaded file).
  void SetParameters(const ::faldoran::AnalysisState& state);
  /// FaultPlanes on the net and surface of FormCreate at `step` degrees
  /// with the labels of `regime`. Throws when there is no net (a start-up
  /// that failed) and as FaultPlanes.
  void Compute(double step, int regime);

  /// Takes the planes of a file (read, and confirmed in the import dialog
  /// where it asked, by the window that asked: AskPlanesOfFile): they
  /// replace the sets loaded, or with `add` join them as new sets; a column
  /// of "Agrupar por" splits them into one set per value. They are
  /// classified under the scene's stress, then PlanesChanged and
  /// PlanesFileLoaded. None (an empty set) or a failure keeps the planes
  /// loaded before.
  void TakePlanes(const ::faldoran::TPlanesFileRead& planes, bool add = false);
  /// The sets' looks as the editor left them, and the sets kept (indices
  /// into PlaneSets(), in order; the others are removed). Sizes must be
  /// finite and positive. The planes are classified again when sets go, and
  /// the net is redrawn.
  void EditPlaneSets(const std::vector<::faldoran::PlaneSetStyle>& styles, const std::vector<std::size_t>& kept);
  /// The azimuth of SHmax remembered from an earlier run (Preferences.h), if
  /// any, into AnalysisState (ShmaxAzimuthChanged). StartUp calls it.
  void RestoreShmaxAzimuth();
  /// Draws every set as `choice` says (poles, great circles or both, and
  /// the poles' density) and remembers it for sets loaded later; the net is
  /// redrawn.
  void SetPlanesDrawChoice(const ::faldoran::TPlanesDrawChoice& choice);
  const TPlanesDrawChoice& PlanesDrawChoice() const { return drawChoice_; }
  /// Forgets the measured planes; then PlanesChanged.
  void ClearPlanes();
  /// Sets the azimuth of SHmax (degrees clockwise from north, [0, 360]),
  /// re-classifies the planes and emits PlanesChanged; the sweep's marks
  /// do not depend on it. The azimuth is remembered for the next run. A
  /// measured stress turns with it (the one azimuth of the session). While
  /// the inversion's stress is used its axes place SHmax, and a new azimuth
  /// is refused (std::invalid_argument); nothing changes.
  void SetShmaxAzimuth(double degrees);
  /// Draws the planes' symbols on the net surface over what it holds, and
  /// emits PlanesDrawn with their places (none when no planes are loaded).
  void DrawPlanes();
  /// Saves the planes' classification table as `path` (CSV, "."
  /// decimals), atomically; nothing without planes.
  void ExportPlanes(const QString& path);
  /// Turns the north-up view on or off and redraws the last sweep that
  /// succeeded (its parameters and step, not pending ones) in that view.
  void SetGeographicView(bool on);

  /// The net shows another quantity, projection or hemisphere: the planes'
  /// symbols are drawn and found in its view.
  void SetNetView(const ::faldoran::NetShadeChoice& choice);
  /// Whether no analysis was asked for yet (only the start-up's sweep ran,
  /// with no measured or inverted stress) and no planes are loaded: a file
  /// of planes opened now is shown on the plain stereonet.
  bool FreshSession() const;
  /// Writes the figure of the scene (the net as shown) as `path`, 160 mm
  /// wide at 300 dpi: SVG, PDF or PNG by the name's extension (another
  /// extension is refused). The file is replaced atomically.
  void ExportFigure(const QString& path);
  /// Makes a measured stress the net's stress (shading, symbols, read-outs,
  /// captions); the margin, which it has not, gives way to ΔPf. Its SHmax
  /// azimuth becomes the session's (ShmaxAzimuthChanged). The net is
  /// redrawn.
  void SetMeasuredStress(const ::faldoran::MeasuredStress& stress);
  /// Goes back to the stress at rock failure of the parameters.
  void ClearMeasuredStress();
  /// SetMeasuredStress (`stress`) or ClearMeasuredStress (none) as the
  /// user's change: done, then pushed on UndoStack() so that "Deshacer"
  /// brings back the stress before. A change refused pushes nothing.
  void ChooseMeasuredStress(const std::optional<::faldoran::MeasuredStress>& stress);
  /// Makes a stress inversion's fit the analysis' stress ("Usar este
  /// esfuerzo"): the parameters' failure-state magnitudes with the fit's
  /// axes, R and regime (StressAtRockFailureAlong), for this and every later
  /// sweep, the parameters themselves unchanged; nothing goes back to them
  /// ("Quitar"). The net is recomputed. Parameters without a stress state
  /// are refused (EStressInput) and nothing changes.
  void UseInvertedStress(const std::optional<::faldoran::StressFit>& fit);
  /// The inversion's fit the analysis takes ("Usar este esfuerzo"); none
  /// while the parameters' own regime and R are in force.
  const std::optional<StressFit>& InvertedStress() const { return inverted_; }

  /// The planes table's edits (TPlaneRowsEditor): one row of a set
  /// replaced, inserted or removed, then classified and shown as a load
  /// is. The table's rows are CombinedPlaneSet's: the planes' sets, then
  /// the lines'.
  std::uint64_t Generation() const override { return setsGeneration_; }
  TRowPlace PlaceOf(int row) const override;
  int RowOf(const TRowPlace& place) const override;
  MeasuredPlane Row(const TRowPlace& place) const override;
  MeasuredPlane Edited(const TRowPlace& place, int column, const QString& text) const override;
  void ReplaceRow(const TRowPlace& place, const MeasuredPlane& row) override;
  void InsertRow(const TRowPlace& place, const MeasuredPlane& row) override;
  void RemoveRow(const TRowPlace& place) override;
  /// Saves the rows of every set of `kind` (planes and faults, or lines)
  /// as a table the readers take again (FormatDataSetCsv; with their sets'
  /// names in a first column when the sets are named), atomically.
  void SaveRowsCsv(const QString& path, ::faldoran::DataKind kind);
  /// The session's one undo stack: every change that can be undone is
  /// pushed here (a measured stress set or cleared; the planes table's
  /// edits), and the net window's "Deshacer"/"Rehacer" (Ctrl+Z, Ctrl+Y)
  /// undo and redo it.
  QUndoStack* UndoStack() { return &undoStack_; }

 private:

 signals:
  /// The view of the net is about to be drawn: stress-frame (`geographic`
  /// false, turn 0) or north-up turned by `turnDegrees` clockwise.
  void ViewTurned(bool geographic, double turnDegrees);
  /// The measured planes or their values changed: the net is redrawn.
  void PlanesChanged(bool loaded);
  /// The symbols now on the net, with their read-out texts.
  void PlanesDrawn(const std::vector<::faldoran::TPlaneMarker>& markers);
  /// The planes and their values now (both empty when none are loaded);
  /// lines are left out.
  void PlanesClassified(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// Every row now, planes and then lines from `firstLine` on, with their
  /// values (a line's the default ones): what the table shows.
  void RowsClassified(const ::faldoran::PlaneSet& rows, const std::vector<::faldoran::PlaneValues>& values,
                      std::size_t firstLine);
  /// The azimuth of SHmax (degrees) now in AnalysisState.
  void ShmaxAzimuthChanged(double degrees);
  /// The defaults are in AnalysisState.
  void DefaultsApplied(const ::faldoran::AnalysisParameters& state);
  /// The parameters (inputs) now in AnalysisState, after every change.
  void ParametersChanged(const ::faldoran::AnalysisParameters& state);
  /// The net exists (before its first sweep): drawn on the net window's surface.
  void NetMade(::faldoran::TProjectionNet* net);
  /// The start-up wants the net window and the dialog shown, in that order.
  void ShowForms();
  /// A sweep has been drawn: the stress labels and the gauge follow.
  void Swept(const ::faldoran::SweepOutcome& outcome);
  /// A sweep failed: the net holds no marks (the bare grid is drawn); the
  /// labels of `regime` follow and the gauge shows no value.
  void SweepFailed(int regime);
  /// The net exists and holds the first sweep: the net window lays out.
  void NetCreated();
  /// The parameters the net now shows (SweptState, with the SHmax azimuth),
  /// after every sweep that succeeded and every change of the azimuth.
  void AnalysisShown(const ::faldoran::AnalysisParameters& state);
  /// The scene the net now shows (before the net window draws its labels).
  void SceneChanged(const ::faldoran::NetScene& scene);
  /// The inversion's fit the analysis now takes, or none ("Quitar").
  void InvertedStressChanged(const std::optional<::faldoran::StressFit>& fit);
  /// The planes file `path` was loaded (its planes replace or join those loaded).
  void PlanesFileLoaded(const QString& path);
  /// A start-up restored an azimuth of SHmax other than 0 (degrees).
  void ShmaxRestored(double degrees);

 private:
  // Redraws the last sweep that succeeded, as FaultPlanes drew it, in the
  // view now chosen.
  void RedrawSweptNet();

  NetScene scene_;
  NetShadeChoice choice_;
  bool computeAsked_ = false;  // a sweep was asked for after the start-up's
  QUndoStack undoStack_;
  std::vector<TPlaneSetEntry> planeSets_;
  TPlanesDrawChoice drawChoice_;
  // The sets as the scene carries them: each set's poles and re-activation
  // from MeasuredPlanes, named when NamedPlaneSets, with its looks.
  std::vector<ScenePlaneSet> ScenePlanes() const;
  // Makes `sets` the sets loaded: combined, classified under the scene's
  // stress (a failure keeps the sets before), then the table, scene and net follow.
  void AssignPlaneSets(std::vector<TPlaneSetEntry> sets);
  // PlanesClassified with the planes, RowsClassified with every row.
  void EmitClassified();
  // The sets after an edit of the table's rows: assigned as a load is,
  // without a new generation.
  void AssignEditedSets(std::vector<TPlaneSetEntry> sets);
  std::uint64_t setsGeneration_ = 0;
  bool editing_ = false;
  std::optional<MeasuredStress> measured_;
  // The measured stress with SHmax at `degrees` (the same one when it is
  // there already or none is set); one given by its own axes is refused.
  std::optional<MeasuredStress> MeasuredAt(double degrees) const;
  std::optional<StressFit> inverted_;     // the inversion's fit the analysis takes
  ::faldoran::AnalysisParameters sweptGiven_{};  // SweptState before the inversion's turn
  // The scene of `parameters` at `step` as now chosen, without planes.
  NetScene SceneFor(const ::faldoran::AnalysisParameters& parameters, double step) const;
  double sweptStep_ = 0;
  int sweptRegime_ = 0;
  bool swept_ = false;  // the last sweep succeeded
  /// The sweep of FaultPlanes drawn through the warm sweep, with the marks'
  /// layout of its step and regime made on first use and kept; a regime
  /// vector of no regime takes the cold sweep.
  SweepDrawingResult DrawCurrentSweep(TProjectionNet& net, TMathImage& surface, SamplingStep step);
  std::map<std::pair<double, int>, std::unique_ptr<SweepMarkLayout>> warmLayouts_;
  /// The same in the north-up view, turned by `turn` degrees: the layout's
  /// marks with their turned pixels, kept for the last mapping and turn.
  SweepDrawingResult DrawCurrentTurnedSweep(TProjectionNet& net, TMathImage& surface, SamplingStep step, double turn);
  TurnedMarkPixels turnedPixels_;
  /// The kept layout of a step and regime, made on first use.
  SweepMarkLayout& WarmLayout(SamplingStep step, int vertical);
};

}  // namespace faldoran
