#pragma once

#include <QStringList>
// The program's forms and the start-up that creates them in their order and
// wires their signals.

namespace faldoran {

class TSplashForm;
class TParameterDlg;
class TEANetForm;
class TMainForm;
class TPlanesTableForm;
class TUncertaintyForm;
class TFaultMapForm;
class TStudyForm;
class TMohrForm;
class TRoseForm;
class TInversionForm;

/// The program's forms, made by StartUp and destroyed by DestroyForms; the
/// program's entry owns them. No form knows another: they are wired here.
struct TForms {
  TSplashForm* SplashForm = nullptr;      ///< during start-up only
  TParameterDlg* ParameterDlg = nullptr;  ///< the parameter dialog, the main window
  TEANetForm* EANetForm = nullptr;        ///< the net window
  TMainForm* MainForm = nullptr;          ///< the hidden session: parameters, net, scene
  TPlanesTableForm* PlanesTableForm = nullptr;  ///< the measured planes' table, shown on request
  TUncertaintyForm* UncertaintyForm = nullptr;  ///< "Incertidumbre", shown on request
  TStudyForm* StudyForm = nullptr;              ///< "Estudio de parámetros", shown on request
  TMohrForm* MohrForm = nullptr;                ///< the Mohr diagram, shown on request
  TRoseForm* RoseForm = nullptr;                ///< the planes' rose diagram, shown from the table window
  TInversionForm* InversionForm = nullptr;      ///< "Inversión de esfuerzos", shown with its faults
  TFaultMapForm* FaultMapForm = nullptr;        ///< "Mapa de fallas", shown on request or with its files
};

/// The start-up up to the message loop: the splash window shown and
/// painted; the application title "FaldoranW" (and the point list's
/// messages routed to a message box); the dialog (shown), the net
/// window (its FormCreate, then shown) and the frame window created in that
/// order; the forms' signals connected (direct connections); the frame
/// window's FormCreate run; the splash window destroyed. A failure inside a
/// creation handler is shown in the error box and the start-up goes on.
TForms StartUp();

/// Destroys the forms in the reverse order of creation (the end of the run).
void DestroyForms(TForms& forms);

/// Opens each file as a file dropped on the program's windows: a parameter
/// file as "Abrir" does, anything else as measured planes; a failure shows
/// in the error box and the next file is still tried.
void OpenDroppedFiles(const TForms& forms, const QStringList& paths);

}  // namespace faldoran
