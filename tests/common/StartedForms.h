#pragma once
// The forms of a program started by a test, the monkey or a benchmark, by
// the names the program's own wiring gives them. The program itself keeps
// its forms in the TForms its entry owns; these names exist only here, set
// by StartProgram and cleared by StopProgram.

#include <QStringList>

#include "FormInstances.h"

namespace faldoran {

inline TSplashForm* SplashForm = nullptr;
inline TParameterDlg* ParameterDlg = nullptr;
inline TEANetForm* EANetForm = nullptr;
inline TMainForm* MainForm = nullptr;
inline TPlanesTableForm* PlanesTableForm = nullptr;
inline TUncertaintyForm* UncertaintyForm = nullptr;
inline TStudyForm* StudyForm = nullptr;
inline TMohrForm* MohrForm = nullptr;
inline TRoseForm* RoseForm = nullptr;
inline TInversionForm* InversionForm = nullptr;
inline TFaultMapForm* FaultMapForm = nullptr;

/// The forms StartProgram made (all null before and after).
inline TForms& StartedForms() {
  static TForms forms;
  return forms;
}

inline void NameStartedForms() {
  const TForms& f = StartedForms();
  SplashForm = f.SplashForm;
  ParameterDlg = f.ParameterDlg;
  EANetForm = f.EANetForm;
  MainForm = f.MainForm;
  PlanesTableForm = f.PlanesTableForm;
  UncertaintyForm = f.UncertaintyForm;
  StudyForm = f.StudyForm;
  MohrForm = f.MohrForm;
  RoseForm = f.RoseForm;
  InversionForm = f.InversionForm;
  FaultMapForm = f.FaultMapForm;
}

/// The program's start-up (StartUp), its forms named.
inline void StartProgram() {
  StartedForms() = StartUp();
  NameStartedForms();
}

/// The end of the run (DestroyForms); the names go back to null.
inline void StopProgram() {
  DestroyForms(StartedForms());
  NameStartedForms();
}

/// Files dropped on the started program's windows.
inline void OpenDroppedFiles(const QStringList& paths) { OpenDroppedFiles(StartedForms(), paths); }

}  // namespace faldoran
