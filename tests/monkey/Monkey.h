#pragma once
// The monkey: a seeded stream of random user actions on the running
// program (started with StartUp on the current platform), with the
// program's invariants checked after every action.
//
// The program is reached only through its widgets' object names, real Qt
// input events, the file-dialog presenter seam (answers from a scratch
// folder), the box presenter seam (every box is collected) and the real help
// viewer (whose pop-ups and window are closed again after each action).
//
// Expected boxes (anything else fails the run): error boxes titled with the
// application title that hold
//  - a floating-point fault message ("Operación de coma flotante no válida",
//    "División por cero en coma flotante", "Desbordamiento de coma
//    flotante", "Error de coma flotante") or of parameters that give no
//    stress ("el coeficiente de fricción de los planos…", "valor no válido
//    de …"), after an action that computes the net (Calcular, the "Alta"
//    check box, Open, any change in immediate mode), loads planes or exports;
//  - after Open, the parameter file's read errors for the file chosen:
//    "Invalid numeric input" (a bad value), "File not found" or "Invalid
//    filename" (a missing file or folder), "File access denied" (a folder);
//  - after the parameter Save, "Invalid filename" or "File access denied"
//    for a missing folder or a folder;
//  - after the picture Save, "Cannot create file <name>".
//  - after a measured-planes file (the net's menu or a drop), message boxes
//    (rejected lines, warnings) and error boxes that name the file;
//  - after an export that cannot be written (figure, Mohr diagram, table),
//    an error box; after "Orientación de SHmax…", none;
//  - after a parameter file (Open or a drop) with values beyond their
//    controls' ranges, one message box that begins with the file's name;
//  - after a track bar's exact editor closes on a text that is not a number
//    of its scale, the editor's refusal;
//  - after "Esfuerzo medido…" any error (magnitudes out of order), after a
//    faults file error boxes that name the file and its rejected lines.
// A box's text need only begin with the expected message, so that a message
// that goes on to name the parameter or the file still counts; the English
// of each message counts as well while the program speaks English.

#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "controls/ErrorBox.h"
#include "ScratchFiles.h"

class QWidget;
class QAbstractButton;
class QMenu;
class QAction;

namespace faldoran {
class TBackgroundRun;
}

namespace faldoran::monkey {

class TWatchdog;

/// The checks a run makes, by the short names used in reports and --allow.
inline const std::set<std::string>& CheckNames() {
  static const std::set<std::string> names = {
      "windows",           // the dialog or the net window is gone or hidden
      "button-state",      // file buttons, "Calcular" and the warning disagree
      "controls-state",    // a bar or spinner does not show its parameter of the analysis
      "regime",            // the regime group and the analysis' vertical axis disagree
      "compute-state",     // after Calcular: not computed; after a fault: not modified
      "failed-load",       // a load that failed changed the state, the controls or the net
      "load-values",       // a file that reads without error loaded other values
      "load-rounding",     // a loaded spinner field is not what the spinner makes of its value
      "saved-file",        // a save wrote the wrong bytes, left a temporary file or harmed the target
      "error-box",         // a box that is not one of the expected ones
      "focus-exit",        // the keyboard focus went to "Salir" by itself
      "stray-window",      // a window, pop-up or modal box left open
      "disabled-command",  // a disabled file button showed a dialog
      "planes",            // measured planes loaded, kept or cleared against what the file and the user said
      "folder-as-planes",  // a folder handed as a planes file is not refused with an error box
      "export",            // an export wrote the wrong format, no file, or left a temporary file
      "gauge",             // a gauge or a finished run disagrees with its counts
      "readout",           // status bar, tooltip and Mohr point name different orientations or classes
      "placement",         // a window opened off-screen or over another window's buttons
      "net-menu",          // the net window's menu or what it opened misbehaved
  };
  return names;
}

/// The messages of a sweep that cannot be made, as error boxes begin (in
/// Spanish): the floating-point faults, and the stress of parameters that
/// give none.
QStringList SweepFaultTexts();
/// The beginnings of the error boxes of a track bar's exact editor that
/// refuses its text (in the program's language).
QStringList ExactEditorErrorTexts();

struct MonkeyOptions {
  std::uint64_t seed = 0;
  std::uint64_t actions = 10000;
  bool keepGoing = false;        ///< report every fault instead of stopping at the first
  bool verbose = false;          ///< print every action
  std::set<std::string> allowed; ///< checks whose faults are reported but do not fail the run
  /// Checks that fail on faults being mended elsewhere: made only when asked.
  bool checkReadout = false;     ///< --check-readout
  bool checkPlacement = false;   ///< --check-placement
};

enum class Command { None, Open, Save, Picture };

/// What an action did, for the checks.
struct ActionResult {
  std::string kind;         ///< for the counts
  /// A Mohr diagram's export while the parameters give no diagram (the
  /// window's note): refused with the note before any file dialog. Set
  /// after the action.
  bool noMohrDiagram = false;
  std::string description;  ///< for the log
  bool mayCompute = false;  ///< the action may run a sweep (fault boxes allowed)
  bool mustCompute = false; ///< the action ran a sweep, unless a box says why not
  bool tabbed = false;      ///< the focus was moved on purpose (Tab, Shift+Tab)
  bool help = false;        ///< help pop-ups or the help window may be open
  Command command = Command::None;
  bool commandEnabled = false;
  bool dropped = false;     ///< the file came by a drop, not through a file dialog
  FileChoice file;
  // The net window's menu and the windows it opens.
  std::optional<PlanesChoice> planes;   ///< a planes file was handed to the program
  std::optional<ExportChoice> exported; ///< an export was asked for
  bool planesCleared = false;           ///< "Quitar planos medidos" was chosen
  bool planesAdded = false;             ///< the planes join those loaded ("Añadir planos medidos…")
  bool messagesAllowed = false;         ///< message boxes (warnings, rejected lines) may appear
  QStringList errorsAllowed;            ///< error boxes beginning with one of these may appear
  bool newWindows = false;              ///< a window may have been opened
  std::optional<QPoint> cursorOnNet;    ///< the cursor rests there on the net's picture
};

struct CapturedBox {
  BoxKind kind;
  QString title;
  QString text;
};

class TMonkey {
 public:
  TMonkey(const MonkeyOptions& options, TWatchdog* watchdog);
  ~TMonkey();

  /// Starts the program, runs the actions, destroys the forms. Returns the
  /// process exit code: 0 when no check failed (allowed ones aside).
  int Run();

 private:
  struct Controls;       // what the dialog's controls show

  void StartProgram();
  void StopProgram();
  void Settle();
  void ActivateDialog();

  // One random action; returns what it did for the checks.
  ActionResult RandomAction();
  ActionResult KeyOnFocus();
  ActionResult ClickButton();
  ActionResult ClickCheckBox();
  ActionResult ClickRadioItem();
  ActionResult ClickSpinnerArrow();
  ActionResult TypeIntoSpinner();
  ActionResult MoveTrackBar();
  ActionResult WheelOnControl();
  ActionResult SpinnerContextMenu();
  ActionResult DoubleClick();
  ActionResult MouseOverNet();
  ActionResult FileCommand();
  ActionResult HelpOnControl();
  ActionResult WhatsThisClick();
  ActionResult SwitchWindow();
  ActionResult WindowManagerClosesNet();
  ActionResult Mnemonic();
  // The net window's context menu and the windows and dialogs it opens
  // (WindowActions.cpp).
  ActionResult NetMenuCommand();
  ActionResult ExtraWindowAction();
  ActionResult DropFiles();
  ActionResult TableAction();
  ActionResult MohrAction();
  ActionResult RoseAction();
  ActionResult InversionAction();
  ActionResult StudyAction();
  ActionResult UncertaintyAction();
  bool ChooseFromMenu(QMenu* menu, QAction* action, QMenu* submenu, ActionResult& r);
  // The same entry through the net window's menu bar: a click on the title
  // of the menu that holds it, then as in the context menu.
  bool ChooseFromMenuBar(QAction* action, QMenu* submenu, ActionResult& r);
  // The entry of `menu`, open already (in `submenu` of it when given).
  bool ChooseInOpenMenu(QMenu* menu, QAction* action, QMenu* submenu, ActionResult& r);
  void AnswerNextModal(std::function<void(QWidget*)> answer);
  void WaitForRun(TBackgroundRun* run, bool cancel, ActionResult& r);
  void CancelRun(TBackgroundRun* run, QPushButton* cancel, ActionResult& r);
  bool ImmediateMode() const;
  std::vector<QWidget*> ExtraWindows() const;

  // The checks of those windows (WindowActions.cpp).
  void CheckPlanes(const ActionResult& r, const QStringList& planesBefore);
  void CheckExport(const ActionResult& r);
  void CheckGauges();
  void CheckReadout(const ActionResult& r);
  void CheckPlacement(const std::set<QWidget*>& shownBefore);
  QStringList PlanesFingerprint() const;
  std::set<QWidget*> ShownWindows() const;

  void Begin(const ActionResult& r);
  void CloseHelp();
  void CheckAfter(const ActionResult& r, const Controls& before, const AnalysisState& stateBefore,
                  const QImage& netBefore, const QStringList& planesBefore,
                  const std::set<QWidget*>& shownBefore);
  void CheckBoxes(const ActionResult& r);
  bool IsClampMessage(const ActionResult& r, const CapturedBox& b) const;
  void CheckFiles(const ActionResult& r, const AnalysisState& stateBefore, const Controls& before,
                  const QImage& netBefore);
  void Fail(const std::string& check, const std::string& message);

  Controls ReadControls() const;
  QImage NetPicture() const;
  bool Computed() const;
  bool Modified() const;
  std::string ButtonStates() const;
  QWidget* Dlg(const char* name) const;
  QWidget* Net(const char* name) const;
  std::vector<QWidget*> Focusable() const;

  int Pick(int lo, int hi);

  MonkeyOptions options_;
  TWatchdog* watchdog_;
  std::mt19937_64 rng_;
  TScratchFiles files_;
  std::vector<CapturedBox> boxes_;
  std::optional<QString> fileAnswer_;
  int fileDialogsShown_ = 0;
  BoxPresenter previousBoxes_;
  QPointer<QWidget> focusBefore_;
  // Answers of the dialogs the menu's commands open.
  std::function<void(QWidget*)> modalAnswer_;
  int questionsAsked_ = 0;
  bool questionAnswer_ = false;
  int importsShown_ = 0;
  bool importLoaded_ = false;
  int importPlanes_ = 0;
  bool faultsLoad_ = false;  ///< the faults file handed to "Fallas con estrías…" gives faults
  std::optional<double> shmaxAccepted_;
  double shmaxBefore_ = 0;  // the analysis' SHmax azimuth before the dialog
  bool immediateFaulted_ = false;  ///< the last sweep failed: immediate mode waits for a change

  // The run's summary.
  std::uint64_t done_ = 0;
  int restarts_ = 0;
  int failures_ = 0;
  std::map<std::string, int> actionCounts_;
  std::map<std::string, int> boxCounts_;
  std::map<std::string, int> faultCounts_;
  std::map<std::string, int> allowedCounts_;
  bool stop_ = false;
  std::set<std::string> failingBefore_;  ///< the failures' messages after the previous action
  std::set<std::string> failingNow_;
};

}  // namespace faldoran::monkey
