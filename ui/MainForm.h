#pragma once
// The frame window: never shown, it owns the analysis state, the projection
// net and the settings of the three file dialogs, and runs the sweep. It
// knows no other form: what the other windows do with its results they
// learn from its signals, wired by StartUp.

#include <QObject>
#include <QString>
#include <memory>

#include "AnalysisState.h"
#include "FileDialogs.h"
#include "MathImage.h"
#include "MeasuredPlanes.h"
#include "ProjectionNet.h"
#include "SweepDrawing.h"

namespace faldoran {

/// What one sweep of FaultPlanes hands to the net window.
struct SweepOutcome {
  SweepDrawingResult found;  ///< counts, Dmax (MPa) and the gauge's percentage
  int regime = 0;            ///< regime index of the stress labels (-1: none)
};

class TMainForm : public QObject {
  Q_OBJECT
 public:
  /// Every field zero, no net; FormCreate sets them up.
  explicit TMainForm(QObject* parent = nullptr);
  ~TMainForm() override;

  ::faldoran::AnalysisState AnalysisState{};   ///< the parameters and working values
  std::unique_ptr<TProjectionNet> Net;         ///< the net on the net window's surface
  /// The surface Net is drawn on (the net window's); set by FormCreate.
  TMathImage* NetSurface = nullptr;

  /// Reads parameter files: "*.fdr", no filter list, no default extension,
  /// the file need not exist.
  TFileDialogSettings OpenDialog1;
  /// Writes parameter files: "*.fdr", no filter list, no default extension,
  /// asks before overwriting.
  TFileDialogSettings SaveDialog1;
  /// Saves the annotated picture: "*.bmp", the picture filter list, asks
  /// before overwriting, previews the picture.
  TFileDialogSettings SavePictureDialog1;
  /// Reads measured planes: the filter "*.csv;*.txt;*.tsv", the file must exist.
  TFileDialogSettings PlanesDialog;
  /// Writes the planes' table: "*.csv", default extension "csv", asks
  /// before overwriting.
  TFileDialogSettings PlanesExportDialog;

  /// The measured planes loaded (none at start), classified after every
  /// sweep and drawn over its marks.
  TMeasuredPlanes MeasuredPlanes;

  /// The parameters of the last sweep that succeeded: the ones the net shows.
  /// Planes are classified against them (with the current SHmax azimuth),
  /// never against parameters changed since and not yet computed.
  ::faldoran::AnalysisState SweptState{};
  /// The sampling step (degrees) of the last sweep that succeeded.
  double SweptStep = 1.0;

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
  /// Asks for a planes file (PlanesDialog) and loads it: the notation
  /// assumed and the rejected lines are reported in message boxes; a file
  /// that gives no plane is an error and the planes loaded stay. Then
  /// PlanesChanged.
  void OpenPlanes();
  /// Forgets the measured planes; then PlanesChanged.
  void ClearPlanes();
  /// Sets the azimuth of SHmax (degrees clockwise from north, [0, 360]),
  /// re-classifies the planes and emits PlanesChanged; the sweep's marks
  /// do not depend on it.
  void SetShmaxAzimuth(double degrees);
  /// Draws the planes' symbols on the net surface over what it holds, and
  /// emits PlanesDrawn with their places (none when no planes are loaded).
  void DrawPlanes();
  /// Asks for a file name (PlanesExportDialog) and saves the planes'
  /// classification table there (CSV, "." decimals).
  void ExportPlanes();

 signals:
  /// The measured planes or their values changed: the net is redrawn.
  void PlanesChanged(bool loaded);
  /// The symbols now on the net, with their read-out texts.
  void PlanesDrawn(const std::vector<::faldoran::TPlaneMarker>& markers);
  /// The planes and their values now (both empty when none are loaded).
  void PlanesClassified(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// The azimuth of SHmax (degrees) now in AnalysisState.
  void ShmaxAzimuthChanged(double degrees);
  /// The defaults are in AnalysisState.
  void DefaultsApplied(const ::faldoran::AnalysisState& state);
  /// The start-up wants the net window and the dialog shown, in that order.
  void ShowForms();
  /// A sweep has been drawn: the stress labels and the gauge follow.
  void Swept(const ::faldoran::SweepOutcome& outcome);
  /// A sweep failed: the net holds no marks (the bare grid is drawn); the
  /// labels of `regime` follow and the gauge shows no value.
  void SweepFailed(int regime);
  /// The net exists and holds the first sweep: the net window lays out.
  void NetCreated();
};

}  // namespace faldoran
