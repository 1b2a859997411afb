#pragma once
// The frame window: never shown, it owns the analysis state, the projection
// net and the settings of the three file dialogs, and runs the sweep.

#include <QObject>
#include <QString>
#include <memory>

#include "AnalysisState.h"
#include "ProjectionNets2.h"

namespace faldoran {

/// How a file dialog of the frame window is set up.
struct TFileDialogSettings {
  QString fileName;               ///< proposed in the file-name box
  QString filter;                 ///< "Description|pattern|..." pairs; empty: no filter list
  bool overwritePrompt = false;   ///< ask before overwriting an existing file
  bool hideReadOnly = true;       ///< no read-only check box
  bool fileMustExist = false;     ///< refuse names of files that do not exist
};

class TMainForm : public QObject {
  Q_OBJECT
 public:
  /// Every field zero, no net; FormCreate sets them up.
  explicit TMainForm(QObject* parent = nullptr);
  ~TMainForm() override;

  ::faldoran::AnalysisState AnalysisState{};   ///< the parameters and working values
  std::unique_ptr<TProjectionNet> Net;         ///< the net on the net window's surface

  TFileDialogSettings OpenDialog1;         ///< reads parameter files
  TFileDialogSettings SaveDialog1;         ///< writes parameter files
  TFileDialogSettings SavePictureDialog1;  ///< saves the annotated picture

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
