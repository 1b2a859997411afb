#pragma once
// A started program for each test: the real start-up on the offscreen
// platform, with the message boxes and help requests captured instead of
// shown, and the forms destroyed afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <vector>

#include "controls/ErrorBox.h"
#include "FaldoranApplication.h"
#include "MainForm.h"
#include "ParameterDlg.h"
#include "net/NetForm.h"
#include "StartedForms.h"
#include "help/HelpViewer.h"
#include "controls/Preferences.h"

namespace faldoran::test {

struct CapturedBox {
  BoxKind kind;
  QString title;
  QString text;
};

class StartedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale::c());
    ResetPreferences();  // every test starts as a first run
    previousBoxes_ = SetBoxPresenter([this](BoxKind kind, const QString& title, const QString& text) {
      boxes.push_back({kind, title, text});
    });
    previousHelp_ = SetHelpPresenter([this](const HelpRequest& r) { help.push_back(r); });
    StartProgram();
    ActivateDialog();
  }

  void TearDown() override {
    StopProgram();
    SetBoxPresenter(std::move(previousBoxes_));
    SetHelpPresenter(std::move(previousHelp_));
    QLocale::setDefault(QLocale::c());
  }

  /// Makes the dialog the active window (help is served only then).
  static void ActivateDialog() {
    ParameterDlg->activateWindow();
    QApplication::setActiveWindow(ParameterDlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ParameterDlg));
  }

  static AnalysisState& State() { return MainForm->AnalysisState; }

  /// The dialog's computed state: file buttons on, "&Calcular" off, warning hidden.
  static bool InComputedState() {
    const TParameterDlg* d = ParameterDlg;
    return d->sbOpenFile->isEnabled() && d->sbSaveFile->isEnabled() &&
           d->sbSaveImage->isEnabled() && !d->btnIterateButton->isEnabled() &&
           EANetForm->Label1->isHidden() && EANetForm->Label2->isHidden() &&
           EANetForm->Label6->isHidden();
  }
  /// The modified state: the opposite in every control.
  static bool InModifiedState() {
    const TParameterDlg* d = ParameterDlg;
    return !d->sbOpenFile->isEnabled() && !d->sbSaveFile->isEnabled() &&
           !d->sbSaveImage->isEnabled() && d->btnIterateButton->isEnabled() &&
           !EANetForm->Label1->isHidden() && !EANetForm->Label2->isHidden() &&
           !EANetForm->Label6->isHidden();
  }

  std::vector<CapturedBox> boxes;
  std::vector<HelpRequest> help;

 private:
  BoxPresenter previousBoxes_;
  HelpPresenter previousHelp_;
};

}  // namespace faldoran::test
