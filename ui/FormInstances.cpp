#include "FormInstances.h"

#include <cmath>
#include <QApplication>
#include <stdexcept>

#include "Marks.h"
#include "controls/ErrorBox.h"
#include "FaldoranApplication.h"
#include "net/ImmediateMode.h"
#include "MainForm.h"
#include "ParameterDlg.h"
#include "import/PlanesTableForm.h"
#include "studies/StudyForm.h"
#include "studies/UncertaintyForm.h"
#include "map/FaultMapForm.h"
#include "net/NetForm.h"
#include "mohr/MohrForm.h"
#include "mohr/RoseForm.h"
#include "inversion/InversionForm.h"
#include "Splash.h"
#include "net/DroppedFiles.h"
#include "controls/Preferences.h"
#include "controls/Question.h"
#include "Sweep.h"

namespace faldoran {


// Files dropped on either window (or named on the command line), each
// opened as its command would: a parameter file as "Abrir", any other as
// measured planes. A failure shows in the error box and leaves what was
// loaded; the next file is still tried. The first planes of a session
// with no analysis asked for yet show on the plain stereonet.
void OpenDroppedFiles(const TForms& forms, const QStringList& paths) {
  for (const QString& path : paths) {
    RunGuarded([&path, &forms] {
      const DroppedFileKind kind = DroppedFileKindOf(path);
      if (kind == DroppedFileKind::Parameters) {
        forms.ParameterDlg->OpenParameterFile(path);
      } else if (kind == DroppedFileKind::MappedFaults || kind == DroppedFileKind::Wells) {
        // Mapped faults or wells: the fault map's window, computing when it has faults.
        TFaultMapForm* map = forms.FaultMapForm;
        if (kind == DroppedFileKind::MappedFaults) map->SetFiles(path, map->WellsFile());
        else map->SetFiles(map->FaultsFile(), path);
        map->show();
        map->raise();
        if (!map->FaultsFile().isEmpty()) map->Start();
      } else {
        const bool fresh = forms.MainForm->FreshSession();
        forms.EANetForm->OpenPlanesFile(path, false);
        if (fresh && forms.MainForm->MeasuredPlanes.Loaded()) {
          // As "Sombrear por -> Nada": the session's scene, then the net drawn.
          NetShadeChoice plain = forms.EANetForm->ShadeChoice();
          plain.plain = true;
          forms.EANetForm->SetShadeChoice(plain);
        }
      }
    });
  }
}

namespace {

// "Restablecer preferencias": asks, then forgets what was remembered. This
// run goes on as it is; the next one starts from the defaults.
void AskResetPreferences() {
  const QString title = QCoreApplication::translate("Preferences", "Restablecer preferencias");
  const QString text = QCoreApplication::translate(
      "Preferences",
      "¿Olvidar las preferencias guardadas: idioma, carpetas de los archivos, "
      "orientación de SHmax y posición de las ventanas? La próxima vez el programa "
      "empezará con los valores por omisión.");
  if (AskQuestion(title, text)) ResetPreferences();
}

// The forms talk through these direct connections only; each runs at once,
// inside the emitting call, so a sweep's labels and gauge come before the
// dialog returns to its computed state.
void ConnectForms(const TForms& forms) {
  TSplashForm* const SplashForm = forms.SplashForm;
  TParameterDlg* const ParameterDlg = forms.ParameterDlg;
  TEANetForm* const EANetForm = forms.EANetForm;
  TMainForm* const MainForm = forms.MainForm;
  TPlanesTableForm* const PlanesTableForm = forms.PlanesTableForm;
  TUncertaintyForm* const UncertaintyForm = forms.UncertaintyForm;
  TStudyForm* const StudyForm = forms.StudyForm;
  TMohrForm* const MohrForm = forms.MohrForm;
  TRoseForm* const RoseForm = forms.RoseForm;
  TInversionForm* const InversionForm = forms.InversionForm;
  (void)SplashForm;

  QObject::connect(MainForm, &TMainForm::DefaultsApplied, ParameterDlg,
                   &TParameterDlg::ShowDefaults, Qt::DirectConnection);
  // The dialog says what the user changed and asks for the sweep; the
  // session holds the parameters and computes; the dialog follows them.
  QObject::connect(ParameterDlg, &TParameterDlg::ParameterChanged, MainForm, &TMainForm::SetParameter,
                   Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::VerticalAxisChosen, MainForm, &TMainForm::SetVerticalAxisIndex,
                   Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::ParametersLoaded, MainForm, &TMainForm::SetParameters,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::ParametersChanged, ParameterDlg, &TParameterDlg::FollowParameters,
                   Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::ComputeRequested, MainForm,
                   [=](double step, int regime) { RunGuarded([=] { MainForm->Compute(step, regime); }); },
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::Swept, ParameterDlg, &TParameterDlg::SweepSucceeded, Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::NetMade, EANetForm, &TEANetForm::SetNet, Qt::DirectConnection);
  EANetForm->SetNet(nullptr);  // a session is wired; its net comes with FormCreate
  ParameterDlg->SetNetSurface(&EANetForm->Surface());
  QObject::connect(
      MainForm, &TMainForm::ShowForms, ParameterDlg,
      [=] {
        for (QWidget* form : {static_cast<QWidget*>(EANetForm), static_cast<QWidget*>(ParameterDlg)}) {
          form->show();
          form->raise();
          form->activateWindow();
        }
      },
      Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::Swept, EANetForm, &TEANetForm::ShowSweep,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::SweepFailed, EANetForm, &TEANetForm::ShowSweepFailed,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::NetCreated, EANetForm, &TEANetForm::FormResize,
                   Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::ModifiedChanged, EANetForm,
                   &TEANetForm::ShowWarning, Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::RegimeChanged, EANetForm,
                   &TEANetForm::SetRegime, Qt::DirectConnection);
  // Measured planes: the net window's menu asks, the frame window loads,
  // classifies and draws them over the net after every redraw.
  QObject::connect(EANetForm, &TEANetForm::PlanesRead, MainForm,
                   [=](const TPlanesFileRead& planes, bool add) { RunGuarded([&] { MainForm->TakePlanes(planes, add); }); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::ClearPlanesRequested, MainForm, &TMainForm::ClearPlanes,
                   Qt::DirectConnection);
  // Sets of planes: drawn as the menus and the sets' editor say.
  QObject::connect(EANetForm, &TEANetForm::PlaneSetsEdited, MainForm,
                   [=](const std::vector<PlaneSetStyle>& styles, const std::vector<std::size_t>& kept) {
                     RunGuarded([&] { MainForm->EditPlaneSets(styles, kept); });
                   },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::PlanesDrawChoiceChanged, MainForm,
                   [=](const TPlanesDrawChoice& choice) { RunGuarded([&] { MainForm->SetPlanesDrawChoice(choice); }); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::ShmaxAzimuthChosen, MainForm,
                   [=](double degrees) { RunGuarded([=] { MainForm->SetShmaxAzimuth(degrees); }); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::NetRedrawn, MainForm, &TMainForm::DrawPlanes,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesChanged, EANetForm, &TEANetForm::PlanesChanged,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesDrawn, EANetForm, &TEANetForm::SetPlaneMarkers,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::RowsClassified, PlanesTableForm, &TPlanesTableForm::SetRows,
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::TableRequested, PlanesTableForm,
                   [=] {
                     PlaceNewWindow(PlanesTableForm, {ParameterDlg, EANetForm});
                     PlanesTableForm->show();
                     PlanesTableForm->raise();
                     PlanesTableForm->activateWindow();
                   },
                   Qt::DirectConnection);
  QObject::connect(PlanesTableForm, &TPlanesTableForm::PlaneSelected, EANetForm, &TEANetForm::HighlightPlane,
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::PlaneClicked, PlanesTableForm, &TPlanesTableForm::SelectPlane,
                   Qt::DirectConnection);
  // The table's edits go through the session, which every view follows.
  PlanesTableForm->SetRowsEditor(MainForm);
  QObject::connect(PlanesTableForm, &TPlanesTableForm::SaveRequested, MainForm,
                   [=](const QString& path, DataKind kind) { RunGuarded([&] { MainForm->SaveRowsCsv(path, kind); }); },
                   Qt::DirectConnection);
  QObject::connect(PlanesTableForm, &TPlanesTableForm::ExportRequested, MainForm,
                   [=](const QString& path) { RunGuarded([&] { MainForm->ExportPlanes(path); }); }, Qt::DirectConnection);
  // The rose diagram follows the planes loaded; the table window shows it.
  QObject::connect(MainForm, &TMainForm::PlanesClassified, RoseForm, &TRoseForm::SetPlanes, Qt::DirectConnection);
  QObject::connect(PlanesTableForm, &TPlanesTableForm::RoseRequested, RoseForm,
                   [=] {
                     PlaceNewWindow(RoseForm, {ParameterDlg, EANetForm, PlanesTableForm});
                     RoseForm->show();
                     RoseForm->raise();
                     RoseForm->activateWindow();
                   },
                   Qt::DirectConnection);
  // Parameter studies and uncertainty: the windows follow the parameters
  // the net shows and the planes loaded; the net window's menu shows them.
  const auto show = [=](QWidget* form) {
    PlaceNewWindow(form, {ParameterDlg, EANetForm});
    form->show();
    form->raise();
    form->activateWindow();
  };
  QObject::connect(EANetForm, &TEANetForm::UncertaintyRequested, UncertaintyForm, [=] { show(UncertaintyForm); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::StudyRequested, StudyForm, [=] { show(StudyForm); },
                   Qt::DirectConnection);
  // The fault map: the net window's menu shows it; it uses the session's measured stress.
  TFaultMapForm* const FaultMapForm = forms.FaultMapForm;
  QObject::connect(EANetForm, &TEANetForm::FaultMapRequested, FaultMapForm, [=] { show(FaultMapForm); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::MapTableOpened, FaultMapForm,
                   [=](const QString& path) { OpenDroppedFiles(forms, {path}); }, Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::SceneChanged, FaultMapForm,
                   [=](const NetScene& scene) {
                     FaultMapForm->SetMeasuredStress(scene.measured ? std::optional<StressState>(scene.measured->stress)
                                                                    : std::nullopt);
                   },
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::AnalysisShown, UncertaintyForm, &TUncertaintyForm::SetAnalysis,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesClassified, UncertaintyForm, &TUncertaintyForm::SetPlanes,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::AnalysisShown, StudyForm, &TStudyForm::SetAnalysis,
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesClassified, StudyForm, &TStudyForm::SetPlanes,
                   Qt::DirectConnection);
  // The north-up view: chosen in the net window's menu, drawn by the frame window.
  QObject::connect(EANetForm, &TEANetForm::GeographicViewChosen, MainForm,
                   [=](bool on) { RunGuarded([=] { MainForm->SetGeographicView(on); }); }, Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::ViewTurned, EANetForm, &TEANetForm::SetViewTurn, Qt::DirectConnection);
  // Immediate computation: the net window's menu turns it on, the dialog's
  // changes ask for it and the dialog computes as "Calcular" does.
  auto* immediate = new TImmediateMode(ParameterDlg);
  QObject::connect(EANetForm, &TEANetForm::ImmediateModeToggled, immediate, &TImmediateMode::SetEnabled,
                   Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::ModifiedChanged, immediate,
                   &TImmediateMode::ParametersModified, Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::ComputingChanged, immediate,
                   &TImmediateMode::ComputationRunning, Qt::DirectConnection);
  QObject::connect(immediate, &TImmediateMode::ComputeRequested, ParameterDlg, &TParameterDlg::ComputeNow,
                   Qt::DirectConnection);
  // Shaded nets and figures: the net window chooses, the frame window
  // draws the planes in its view and writes the figure.
  QObject::connect(EANetForm, &TEANetForm::ShadeChoiceChanged, MainForm, &TMainForm::SetNetView,
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::FigureExportRequested, MainForm,
                   [=](const QString& path) { RunGuarded([&] { MainForm->ExportFigure(path); }); }, Qt::DirectConnection);
  // The scene: the session decides what the net shows, the net window
  // draws its labels and reads it out.
  QObject::connect(MainForm, &TMainForm::SceneChanged, EANetForm, &TEANetForm::SetScene, Qt::DirectConnection);
  // The Mohr diagram shows the scene's stress: a measured one, or the sweep's.
  QObject::connect(MainForm, &TMainForm::SceneChanged, MohrForm,
                   [=](const NetScene& scene) {
                     RunGuarded([&] {
                       MohrForm->SetMeasuredStress(scene.measured ? std::optional<StressState>(scene.measured->stress)
                                                                  : std::nullopt);
                     });
                   },
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::ShmaxRestored, EANetForm, &TEANetForm::ShowShmaxRestored,
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::MeasuredStressChosen, MainForm,
                   [=](const MeasuredStress& m) { RunGuarded([=, &m] { MainForm->ChooseMeasuredStress(m); }); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::MeasuredStressCleared, MainForm,
                   [=] { RunGuarded([=] { MainForm->ChooseMeasuredStress(std::nullopt); }); }, Qt::DirectConnection);
  // The menu bar's file commands are the dialog's; undo and redo the
  // session's stack; recent files open as dropped ones.
  QObject::connect(EANetForm, &TEANetForm::OpenRequested, ParameterDlg,
                   [=] { RunGuarded([=] { ParameterDlg->sbOpenFileClick(); }); }, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::SaveRequested, ParameterDlg,
                   [=] { RunGuarded([=] { ParameterDlg->SaveToCurrentFile(); }); }, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::SaveAsRequested, ParameterDlg,
                   [=] { RunGuarded([=] { ParameterDlg->sbSaveFileClick(); }); }, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::QuitRequested, ParameterDlg, &QWidget::close, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::ParametersWindowRequested, ParameterDlg,
                   [=] {
                     ParameterDlg->show();
                     ParameterDlg->raise();
                     ParameterDlg->activateWindow();
                   },
                   Qt::DirectConnection);
  QUndoStack* undo = MainForm->UndoStack();
  // One history: the table's edits and the measured stress, undone from either window.
  PlanesTableForm->UseUndoStack(undo);
  QObject::connect(EANetForm, &TEANetForm::UndoRequested, undo, [=] { RunGuarded([=] { undo->undo(); }); },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::RedoRequested, undo, [=] { RunGuarded([=] { undo->redo(); }); },
                   Qt::DirectConnection);
  const auto followUndo = [=] { EANetForm->SetUndoAvailable(undo->canUndo(), undo->canRedo()); };
  QObject::connect(undo, &QUndoStack::canUndoChanged, EANetForm, followUndo, Qt::DirectConnection);
  QObject::connect(undo, &QUndoStack::canRedoChanged, EANetForm, followUndo, Qt::DirectConnection);
  const auto remember = [=](const QString& path) { EANetForm->SetRecentFiles(RememberRecentFile(path)); };
  QObject::connect(ParameterDlg, &TParameterDlg::ParameterFileUsed, EANetForm, remember, Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesFileLoaded, EANetForm, remember, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::RecentFileChosen, EANetForm,
                   [=](const QString& path) { OpenDroppedFiles(forms, {path}); }, Qt::DirectConnection);
  EANetForm->SetRecentFiles(SavedRecentFiles());
  // The Mohr diagram: redrawn after every sweep, linked to the net and the
  // table by hovering and by selecting measured planes.
  QObject::connect(MainForm, &TMainForm::Swept, MohrForm,
                   [=](const SweepOutcome& outcome) {
                     EANetForm->SetReadoutState(MainForm->SweptState, outcome.found.counts.dmax);
                     RunGuarded([&] {
                       MohrForm->ShowSweep(MainForm->SweptState, MainForm->SweptStep, outcome.found.counts.dmax);
                     });
                   },
                   Qt::DirectConnection);
  QObject::connect(MainForm, &TMainForm::PlanesClassified, MohrForm, &TMohrForm::SetPlanes, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::MohrRequested, MohrForm,
                   [=] {
                     PlaceNewWindow(MohrForm, {ParameterDlg, EANetForm});
                     MohrForm->show();
                     MohrForm->raise();
                     MohrForm->activateWindow();
                   },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::MohrExportRequested, MohrForm,
                   [=] { RunGuarded([=] { MohrForm->ExportDiagram(); }); }, Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::CursorOnNet, MohrForm, &TMohrForm::HighlightNetPosition,
                   Qt::DirectConnection);
  QObject::connect(MohrForm, &TMohrForm::OrientationsHovered, EANetForm, &TEANetForm::HighlightOrientations,
                   Qt::DirectConnection);
  QObject::connect(MohrForm, &TMohrForm::PlaneClicked, EANetForm, &TEANetForm::HighlightPlane,
                   Qt::DirectConnection);
  QObject::connect(MohrForm, &TMohrForm::PlaneClicked, PlanesTableForm, &TPlanesTableForm::SelectPlane,
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::PlaneClicked, MohrForm, &TMohrForm::SelectPlane,
                   Qt::DirectConnection);
  QObject::connect(PlanesTableForm, &TPlanesTableForm::PlaneSelected, MohrForm, &TMohrForm::SelectPlane,
                   Qt::DirectConnection);
  // The stress inversion: the net window's menu asks for the faults, the
  // inversion window reads them and shows itself; its fit becomes the
  // analysis' stress in the session, and the status bar says so.
  QObject::connect(EANetForm, &TEANetForm::FaultsRequested, InversionForm,
                   [=] { RunGuarded([=] { InversionForm->OpenFaults(); }); }, Qt::DirectConnection);
  QObject::connect(InversionForm, &TInversionForm::FaultsLoaded, InversionForm, [=] { show(InversionForm); },
                   Qt::DirectConnection);
  QObject::connect(InversionForm, &TInversionForm::UseStressChosen, MainForm,
                   [=](const std::optional<StressFit>& fit) {
                     RunGuarded([=] {
                       MainForm->UseInvertedStress(fit);
                       InversionForm->SetStressInUse(fit.has_value());
                       // Said again in the language chosen later, as the window says it.
                       EANetForm->ShowNotice([=] {
                         return InversionForm->StressInUse()
                                    ? InversionForm->StressInUseText()
                                    : TInversionForm::tr("El análisis vuelve al esfuerzo de los parámetros");
                       });
                     });
                   },
                   Qt::DirectConnection);
  // The dialog does not claim the regime and R the sweep does not take.
  QObject::connect(MainForm, &TMainForm::InvertedStressChanged, ParameterDlg,
                   [=](const std::optional<StressFit>& fit) {
                     if (fit)
                       ParameterDlg->ShowInvertedStress(static_cast<int>(RegimeOfFit(*fit)), fit->ratio);
                     else
                       ParameterDlg->ShowInvertedStress(-1, 0);
                   },
                   Qt::DirectConnection);
  // Nor while the net shows a measured stress: its regime (the principal
  // axis nearest the vertical) and R are named instead.
  QObject::connect(MainForm, &TMainForm::SceneChanged, ParameterDlg,
                   [=](const NetScene& scene) {
                     if (!scene.measured) {
                       ParameterDlg->ShowMeasuredStress(-1, 0);
                       return;
                     }
                     const StressState& m = scene.measured->stress;
                     int vertical = 0;
                     for (int k = 1; k < 3; ++k)
                       if (std::fabs(m.axes[static_cast<std::size_t>(k)][2]) >
                           std::fabs(m.axes[static_cast<std::size_t>(vertical)][2]))
                         vertical = k;
                     const Real span = m.principal[0] - m.principal[2];
                     const double ratio = span > 0 ? static_cast<double>((m.principal[1] - m.principal[2]) / span)
                                                   : std::nan("");
                     ParameterDlg->ShowMeasuredStress(vertical, ratio);
                   },
                   Qt::DirectConnection);
  EANetForm->SetRegime(ParameterDlg->RadioGroup1->ItemIndex());
  // Language, preferences and dropped files.
  QObject::connect(
      EANetForm, &TEANetForm::LanguageChosen, EANetForm,
      [=](Language language) {
        RunGuarded([=] {
          TFaldoranApplication::SetLanguage(language);
          SaveLanguage(language);
        });
      },
      Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::ResetPreferencesRequested, EANetForm,
                   [=] {
                     RunGuarded([=] { AskResetPreferences(); });
                     EANetForm->SetRecentFiles(SavedRecentFiles());
                   },
                   Qt::DirectConnection);
  QObject::connect(EANetForm, &TEANetForm::FilesDropped, EANetForm, [=](const QStringList& paths) { OpenDroppedFiles(forms, paths); }, Qt::DirectConnection);
  QObject::connect(ParameterDlg, &TParameterDlg::FilesDropped, ParameterDlg, [=](const QStringList& paths) { OpenDroppedFiles(forms, paths); },
                   Qt::DirectConnection);
}

}  // namespace

TForms StartUp() {
  TForms forms;

  forms.SplashForm = new TSplashForm();
  forms.SplashForm->show();
  forms.SplashForm->raise();
  forms.SplashForm->repaint();
  // No message loop runs yet: let the window system show the splash now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  TFaldoranApplication::SetTitle(QStringLiteral("FaldoranW"));
  TPointList::SetMessageHook(
      [](const std::string& message) { ShowMessage(QString::fromStdString(message)); });

  forms.ParameterDlg = new TParameterDlg();
  forms.ParameterDlg->show();

  forms.EANetForm = new TEANetForm();  // runs its FormCreate
  forms.EANetForm->show();             // its first layout, before the frame window exists
  forms.PlanesTableForm = new TPlanesTableForm();  // shown on request
  forms.UncertaintyForm = new TUncertaintyForm();  // shown on request
  forms.StudyForm = new TStudyForm();              // shown on request
  forms.MohrForm = new TMohrForm();                // shown on request
  forms.RoseForm = new TRoseForm();                // shown from the table window
  forms.InversionForm = new TInversionForm();      // shown with the faults read
  forms.FaultMapForm = new TFaultMapForm();        // shown on request or with its files

  // The frame window comes last: its creation handler runs once every form
  // is wired.
  forms.MainForm = new TMainForm();
  ConnectForms(forms);
  RunGuarded([&forms] {
    forms.MainForm->FormCreate(forms.EANetForm->Surface(), SweepStep(forms.ParameterDlg->CheckBox1->isChecked()),
                         forms.ParameterDlg->RadioGroup1->ItemIndex());
  });
  // The azimuth of SHmax remembered from the last run (after the defaults).
  RunGuarded([&forms] { forms.MainForm->RestoreShmaxAzimuth(); });
  // The shading and projection remembered from the last run, then every new
  // choice remembered.
  RunGuarded([&forms] {
    if (const std::optional<NetShadeChoice> choice = SavedShadeChoice()) forms.EANetForm->SetShadeChoice(*choice);
  });
  QObject::connect(forms.EANetForm, &TEANetForm::ShadeChoiceChanged, forms.EANetForm, &SaveShadeChoice, Qt::DirectConnection);
  // How the planes are drawn, remembered the same way.
  RunGuarded([&forms] {
    if (const std::optional<TPlanesDrawChoice> choice = SavedPlanesDrawChoice())
      forms.EANetForm->SetPlanesDrawChoice(*choice);
  });
  QObject::connect(forms.EANetForm, &TEANetForm::PlanesDrawChoiceChanged, forms.EANetForm, &SavePlanesDrawChoice,
                   Qt::DirectConnection);

  forms.SplashForm->hide();
  delete forms.SplashForm;
  forms.SplashForm = nullptr;
  return forms;
}

void DestroyForms(TForms& forms) {
  delete forms.SplashForm;
  if (forms.PlanesTableForm) forms.PlanesTableForm->SetRowsEditor(nullptr);  // the session goes first
  delete forms.MainForm;
  delete forms.PlanesTableForm;
  delete forms.UncertaintyForm;
  delete forms.StudyForm;
  delete forms.MohrForm;
  delete forms.RoseForm;
  delete forms.InversionForm;
  delete forms.FaultMapForm;
  delete forms.EANetForm;
  delete forms.ParameterDlg;
  forms = TForms{};
}

}  // namespace faldoran
