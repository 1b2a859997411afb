#pragma once

#include <QStringList>
// The program's single instances, reachable by these names from every form,
// and the start-up that creates them in their order.

namespace faldoran {

class TSplashForm;
class TParameterDlg;
class TEANetForm;
class TMainForm;
class TPlanesTableForm;
class TUncertaintyForm;
class TStudyForm;
class TMohrForm;
class TRoseForm;

extern TSplashForm* SplashForm;      ///< during start-up only
extern TParameterDlg* ParameterDlg;  ///< the parameter dialog, the main window
extern TEANetForm* EANetForm;        ///< the net window
extern TMainForm* MainForm;          ///< the hidden frame window
extern TPlanesTableForm* PlanesTableForm;  ///< the measured planes' table, shown on request
extern TUncertaintyForm* UncertaintyForm;  ///< "Incertidumbre", shown on request
extern TStudyForm* StudyForm;              ///< "Estudio de parámetros", shown on request
extern TMohrForm* MohrForm;  ///< the Mohr diagram, shown on request
extern TRoseForm* RoseForm;  ///< the planes' rose diagram, shown from the table window

/// The start-up up to the message loop: the splash window shown and
/// painted; the application title "FaldoranW" (and the point list's
/// messages routed to a message box); the dialog (shown), the net
/// window (its FormCreate, then shown) and the frame window created in that
/// order; the forms' signals connected (direct connections); the frame
/// window's FormCreate run; the splash window destroyed. A failure inside a
/// creation handler is shown in the error box and the start-up goes on.
/// The forms must not exist yet (std::logic_error otherwise).
void StartUp();

/// Destroys the forms in the reverse order of creation (the end of the run).
void DestroyForms();

/// Opens each file as a file dropped on the program's windows: a parameter
/// file as "Abrir" does, anything else as measured planes; a failure shows
/// in the error box and the next file is still tried.
void OpenDroppedFiles(const QStringList& paths);

}  // namespace faldoran
