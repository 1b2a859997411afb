#pragma once
// The frame window: never shown, it owns the analysis state, the projection
// net and the settings of the three file dialogs, and runs the sweep.

#include <QObject>
#include <QString>
#include <memory>

#include "AnalysisState.h"
#include "FileDialogs.h"
#include "ProjectionNet.h"

namespace faldoran {

class TMainForm : public QObject {
  Q_OBJECT
 public:
  /// Every field zero, no net; FormCreate sets them up.
  explicit TMainForm(QObject* parent = nullptr);
  ~TMainForm() override;

  ::faldoran::AnalysisState AnalysisState{};   ///< the parameters and working values
  std::unique_ptr<TProjectionNet> Net;         ///< the net on the net window's surface

  /// Reads parameter files: "*.fdr", no filter list, no default extension,
  /// the file need not exist.
  TFileDialogSettings OpenDialog1;
  /// Writes parameter files: "*.fdr", no filter list, no default extension,
  /// asks before overwriting.
  TFileDialogSettings SaveDialog1;
  /// Saves the annotated picture: "*.bmp", the picture filter list, asks
  /// before overwriting, previews the picture.
  TFileDialogSettings SavePictureDialog1;

  /// The creation handler: defaults, the dialog's track bars from them, both
  /// windows shown, the net created, the first sweep, the net window laid out.
  void FormCreate(QObject* Sender);

  /// The re-activation sweep on `net`, drawn on the net window's surface at
  /// the step chosen by the dialog's "Alta" (0.2 degrees ticked, else 1.0),
  /// with the hourglass cursor meanwhile; then the stress labels and the
  /// gauge. Floating-point faults of absurd parameters throw
  /// EFloatingPointFault (the cursor is restored).
  void FaultPlanes(TProjectionNet& net);

  /// Dip direction and dip (degrees) of the plane whose pole has the state's
  /// current Cosines, for its VerticalAxis.
  void Dip_DipDir(double& dipDirection, double& dip) const;
};

}  // namespace faldoran
