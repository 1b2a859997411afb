#include "FormInstances.h"

#include <QApplication>
#include <stdexcept>

#include "Marks.h"
#include "ErrorBox.h"
#include "FaldoranApplication.h"
#include "MainForm.h"
#include "ParameterDlg.h"
#include "EANetForm.h"
#include "Splash.h"

namespace faldoran {

TSplashForm* SplashForm = nullptr;
TParameterDlg* ParameterDlg = nullptr;
TEANetForm* EANetForm = nullptr;
TMainForm* MainForm = nullptr;

void StartUp() {
  if (SplashForm || ParameterDlg || EANetForm || MainForm)
    throw std::logic_error("StartUp: the forms exist already");

  SplashForm = new TSplashForm();
  SplashForm->show();
  SplashForm->raise();
  SplashForm->repaint();
  // No message loop runs yet: let the window system show the splash now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  TFaldoranApplication::SetTitle(QStringLiteral("FaldoranW"));
  TPointList::SetMessageHook(
      [](const std::string& message) { ShowMessage(QString::fromStdString(message)); });

  ParameterDlg = new TParameterDlg();
  ParameterDlg->show();

  EANetForm = new TEANetForm();  // runs its FormCreate
  EANetForm->show();             // its first layout, before the frame window exists

  // The name refers to the frame window while its creation handler runs.
  MainForm = new TMainForm();
  RunGuarded([] { MainForm->FormCreate(MainForm); });

  SplashForm->hide();
  delete SplashForm;
  SplashForm = nullptr;
}

void DestroyForms() {
  delete SplashForm;
  SplashForm = nullptr;
  delete MainForm;
  MainForm = nullptr;
  delete EANetForm;
  EANetForm = nullptr;
  delete ParameterDlg;
  ParameterDlg = nullptr;
}

}  // namespace faldoran
