#include "Monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWhatsThis>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>

#include "net/NetForm.h"
#include "controls/FileDialogs.h"
#include "FloatFaults.h"
#include "StartedForms.h"
#include "InOutError.h"
#include "inversion/InversionForm.h"
#include "Language.h"
#include "import/PlanesImportDlg.h"
#include "controls/Question.h"
#include "MainForm.h"
#include "mohr/MohrForm.h"
#include "ParamFile.h"
#include "ParameterRanges.h"
#include "ParameterDlg.h"
#include "SafeSave.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "controls/TrackBar.h"
#include "Watchdog.h"

namespace faldoran::monkey {

namespace {

// The dialog's controls by object name, in a fixed order.
constexpr const char* kBars[] = {"tbFrictionRock", "tbPPF1", "tbFriction2", "tbPPF2", "tbShapeFactorR"};
constexpr const char* kSpinners[] = {"DepthSpinner", "DensitySpinner", "spCohesion1Spinner",
                                     "spCohesion2Spinner"};
constexpr const char* kFileButtons[] = {"sbOpenFile", "sbSaveFile", "sbSaveImage"};
constexpr const char* kWarnings[] = {"Label1", "Label2", "Label6"};

// The analysis field each control shows, with the control's scale: a bar
// shows field * 10 (the shape-factor bar 10 - R * 10), a spinner field * scale.
Real AnalysisState::* const kBarFields[] = {&AnalysisState::FrictionRock, &AnalysisState::PPF1,
                                            &AnalysisState::Friction2, &AnalysisState::PPF2,
                                            &AnalysisState::ShapeFactorR};
Real AnalysisState::* const kSpinnerFields[] = {&AnalysisState::Depth, &AnalysisState::Density,
                                                &AnalysisState::Cohesion1, &AnalysisState::Cohesion2};
constexpr Real kSpinnerScale[] = {0.001L, 1, 1e-6L, 1e-6L};
// The index of each bar's and spinner's field in the parameter file.
constexpr int kBarFileIndex[] = {0, 3, 1, 4, 8};
constexpr int kSpinnerFileIndex[] = {5, 2, 6, 7};

// The parameters of the analysis (the working values aside).
Real AnalysisState::* const kParameters[] = {
    &AnalysisState::FrictionRock, &AnalysisState::Friction2, &AnalysisState::Density,
    &AnalysisState::PPF1,         &AnalysisState::PPF2,      &AnalysisState::Gravity,
    &AnalysisState::Depth,        &AnalysisState::Cohesion1, &AnalysisState::Cohesion2,
    &AnalysisState::ShapeFactorR};

std::string Str(const QString& s) { return s.toStdString(); }

std::string Num(Real v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Lg", v);
  return buf;
}

// The whole number a control shows for a value: round half to even, clamped
// to [lo, hi]; nothing for a value that is not finite.
std::optional<int> Shown(Real value, Real scale, int lo, int hi) {
  if (!std::isfinite(value)) return std::nullopt;
  const Real scaled = std::clamp(value * scale, static_cast<Real>(lo) - 1, static_cast<Real>(hi) + 1);
  return std::clamp(static_cast<int>(std::nearbyint(scaled)), lo, hi);
}

int BarPositionFor(int bar, Real value) {
  const int tenths = Shown(value, 10, 0, 10).value_or(-1);
  return (bar == 4 && tenths >= 0) ? 10 - tenths : tenths;
}

// What the dialog's handler stores for a bar position or a spinner value.
Real BarValue(int bar, int position) { return bar == 4 ? (10 - position) * 0.1L : position * 0.1L; }
Real SpinnerValue(int spinner, int value) {
  switch (spinner) {
    case 0: return static_cast<Real>(value) * 1000;
    case 1: return value;
    case 2: return static_cast<Real>(value) * 1000000;
    default: return static_cast<Real>(value) * 1000000 + 0.0001L;
  }
}

bool SameParameters(const AnalysisState& a, const AnalysisState& b) {
  for (auto f : kParameters)
    if (!(a.*f == b.*f) && !(std::isnan(a.*f) && std::isnan(b.*f))) return false;
  return a.VerticalAxis == b.VerticalAxis;
}

std::string Parameters(const AnalysisState& s) {
  return "FrictionRock=" + Num(s.FrictionRock) + " Friction2=" + Num(s.Friction2) +
         " Density=" + Num(s.Density) + " PPF1=" + Num(s.PPF1) + " PPF2=" + Num(s.PPF2) +
         " Depth=" + Num(s.Depth) + " Cohesion1=" + Num(s.Cohesion1) +
         " Cohesion2=" + Num(s.Cohesion2) + " R=" + Num(s.ShapeFactorR) + " axis=(" +
         Num(s.VerticalAxis[0]) + "," + Num(s.VerticalAxis[1]) + "," + Num(s.VerticalAxis[2]) + ")";
}

QString KeyName(int key) {
  switch (key) {
    case Qt::Key_Left: return QStringLiteral("Left");
    case Qt::Key_Right: return QStringLiteral("Right");
    case Qt::Key_Up: return QStringLiteral("Up");
    case Qt::Key_Down: return QStringLiteral("Down");
    case Qt::Key_PageUp: return QStringLiteral("PgUp");
    case Qt::Key_PageDown: return QStringLiteral("PgDn");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    case Qt::Key_Tab: return QStringLiteral("Tab");
    case Qt::Key_Backtab: return QStringLiteral("Shift+Tab");
    case Qt::Key_Backspace: return QStringLiteral("Backspace");
    case Qt::Key_Delete: return QStringLiteral("Delete");
    case Qt::Key_Space: return QStringLiteral("Space");
    case Qt::Key_Return: return QStringLiteral("Return");
    case Qt::Key_Escape: return QStringLiteral("Escape");
    case Qt::Key_Minus: return QStringLiteral("-");
    case Qt::Key_Period: return QStringLiteral(".");
    default: return QKeySequence(key).toString();
  }
}

std::string WidgetName(const QWidget* w) {
  if (!w) return "(none)";
  const QString name = w->objectName();
  if (!name.isEmpty()) return Str(name);
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return Str(b->text());
  return w->metaObject()->className();
}

QString InOut(int code) { return QString::fromStdString(InOutErrorMessage(code)); }

// Every write fails as on a full disk.
ssize_t DiskFullWrite(int, const void*, size_t) {
  errno = ENOSPC;
  return -1;
}

}  // namespace

// The messages of a sweep that cannot be made, as error boxes begin: the
// floating-point faults, and the stress of parameters that give none (a
// shaded net or a read-out computes it).
QStringList SweepFaultTexts() {
  using K = EFloatingPointFault::Kind;
  QStringList texts;
  for (K k : {K::InvalidOperation, K::DivisionByZero, K::Overflow})
    texts << QString::fromStdString(FloatFaultMessage(k));
  texts << QStringLiteral("Error de coma flotante")
        << QStringLiteral("el coeficiente de fricción de los planos debe ser un número no negativo")
        << QStringLiteral("cohesión de los planos no válida") << QStringLiteral("valor no válido de ")
        << QStringLiteral("los parámetros no dan esfuerzos finitos")
        << QStringLiteral("ningún esfuerzo principal es vertical");
  return texts;
}

// --- what the dialog shows ----------------------------------------------------

struct TMonkey::Controls {
  std::array<int, 5> bars{};
  std::array<QString, 4> spinTexts;
  std::array<int, 4> spinValues{};
  std::array<int, 4> spinMin{};
  std::array<int, 4> spinMax{};
  int regime = -1;
  bool alta = false;
  bool operator==(const Controls& o) const {
    return bars == o.bars && spinTexts == o.spinTexts && regime == o.regime && alta == o.alta;
  }
  std::string Describe() const {
    std::string s = "bars";
    for (int b : bars) s += " " + std::to_string(b);
    s += "; spinners";
    for (const QString& t : spinTexts) s += " '" + Str(t) + "'";
    return s + "; regime " + std::to_string(regime) + (alta ? "; Alta" : "");
  }
};

// --- set-up -------------------------------------------------------------------

TMonkey::TMonkey(const MonkeyOptions& options, TWatchdog* watchdog)
    : options_(options), watchdog_(watchdog), rng_(options.seed) {}

TMonkey::~TMonkey() = default;

int TMonkey::Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

QWidget* TMonkey::Dlg(const char* name) const {
  return ParameterDlg ? ParameterDlg->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

QWidget* TMonkey::Net(const char* name) const {
  return EANetForm ? EANetForm->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

void TMonkey::Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void TMonkey::ActivateDialog() {
  if (!ParameterDlg) return;
  ParameterDlg->raise();
  ParameterDlg->activateWindow();
  QApplication::setActiveWindow(ParameterDlg);
  Settle();
}

void TMonkey::StartProgram() {
  boxes_.clear();
  ::faldoran::StartProgram();
  Settle();
  ActivateDialog();
  // The start-up with the default parameters shows no box at all.
  for (const CapturedBox& b : boxes_)
    Fail("error-box", "a box at start-up: '" + Str(b.title) + "': '" + Str(b.text) + "'");
  boxes_.clear();
}

void TMonkey::StopProgram() {
  CloseHelp();
  ::faldoran::StopProgram();
  Settle();
}

// --- the run ------------------------------------------------------------------

int TMonkey::Run() {
  if (!files_.IsValid()) {
    std::fprintf(stderr, "monkey: no temporary folder\n");
    return 2;
  }
  QLocale::setDefault(QLocale::c());
  previousBoxes_ = SetBoxPresenter([this](BoxKind kind, const QString& title, const QString& text) {
    boxes_.push_back({kind, title, text});
  });
  const FileDialogPresenter previousFiles =
      SetFileDialogPresenter([this](const TFileDialogSettings&, const QImage*) {
        ++fileDialogsShown_;
        return fileAnswer_;
      });
  // "Restablecer preferencias" asks; the import dialog of a planes file is
  // answered through its controls.
  const QuestionPresenter previousQuestions = SetQuestionPresenter([this](const QString&, const QString&) {
    ++questionsAsked_;
    return questionAnswer_;
  });
  const PlanesImportPresenter previousImport = SetPlanesImportPresenter([this](TPlanesImportDlg& dialog) {
    ++importsShown_;
    // The user tries a separator, the header and a notation, then loads
    // when something reads, or cancels.
    if (Pick(0, 2) == 0) dialog.SeparatorBox->setCurrentIndex(Pick(0, dialog.SeparatorBox->count() - 1));
    if (Pick(0, 3) == 0) dialog.HeaderBox->click();
    if (Pick(0, 2) == 0) dialog.NotationBox->setCurrentIndex(Pick(0, dialog.NotationBox->count() - 1));
    // A column's meaning chosen by hand, and the column that groups the sets.
    if (dialog.ColumnCount() > 0 && Pick(0, 2) == 0)
      dialog.SetColumnRole(Pick(0, dialog.ColumnCount() - 1), static_cast<PlaneColumn>(Pick(0, 7)));
    if (Pick(0, 1) == 0) dialog.GroupBox->setCurrentIndex(Pick(0, dialog.GroupBox->count() - 1));
    importPlanes_ = static_cast<int>(dialog.Result().planes.size());
    importLoaded_ = dialog.LoadButton->isEnabled() && Pick(0, 3) != 0;
    if (dialog.LoadButton->isEnabled() != (importPlanes_ > 0))
      Fail("planes", "the import dialog's \"Cargar\" is " +
                         std::string(dialog.LoadButton->isEnabled() ? "enabled" : "disabled") + " with " +
                         std::to_string(importPlanes_) + " plane(s) read");
    return importLoaded_;
  });
  // A fault whose line gives no sense asks for one: the user picks one.
  SenseChoicePresenter previousSense = SetSenseChoicePresenter(
      [this](const QString&) -> std::optional<SlipSense> { return static_cast<SlipSense>(Pick(0, 3)); });
  // The dialogs a command opens modally are answered as soon as they show.
  QTimer answerTimer;
  QObject::connect(&answerTimer, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modalAnswer_) return;
    const std::function<void(QWidget*)> answer = std::move(modalAnswer_);
    modalAnswer_ = nullptr;
    answer(modal);
  });
  answerTimer.start(20);
  // A modal window that nobody answers would stop the run: report and close it.
  QTimer modalGuard;
  QObject::connect(&modalGuard, &QTimer::timeout, [this] {
    if (modalAnswer_) return;  // about to be answered
    if (QWidget* modal = QApplication::activeModalWidget()) {
      Fail("stray-window", std::string("a modal window opened: ") + modal->metaObject()->className() +
                               " '" + Str(modal->windowTitle()) + "'");
      modal->close();
    }
  });
  modalGuard.start(500);

  const auto start = std::chrono::steady_clock::now();
  StartProgram();
  for (done_ = 0; done_ < options_.actions && !stop_; ++done_) {
    const Controls before = ReadControls();
    const AnalysisState stateBefore = MainForm->AnalysisState;
    const QImage netBefore = NetPicture();
    const QStringList planesBefore = PlanesFingerprint();
    const std::set<QWidget*> shownBefore = ShownWindows();
    focusBefore_ = ParameterDlg->focusWidget();
    boxes_.clear();
    watchdog_->ActionStarted();
    const auto actionStart = std::chrono::steady_clock::now();
    const bool immediate = ImmediateMode();
    // A track bar's exact editor refuses what is not a number of its scale
    // with an error box when it closes, by a key or by the focus leaving it.
    const bool exactEditorOpen = focusBefore_ && focusBefore_->objectName().endsWith(QLatin1String("Exact"));
    ActionResult r = RandomAction();
    if (exactEditorOpen) r.errorsAllowed << ExactEditorErrorTexts();
    Settle();
    // In immediate mode every change of a parameter computes.
    if (immediate || ImmediateMode()) r.mayCompute = true;
    r.noMohrDiagram = (r.kind == "Mohr export" || r.kind == "menu Mohr export") && !MohrForm->Note().isEmpty();
    const long long actionMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now() - actionStart)
                                   .count();
    watchdog_->ActionEnded();
    ++actionCounts_[r.kind];
    RunLog().ReplaceLast(done_ + 1, r.description);  // with what the action found on the way
    if (options_.verbose)
      std::printf("#%llu %s (%lld ms) [%s; focus %s; %s]\n", static_cast<unsigned long long>(done_ + 1),
                  r.description.c_str(), actionMs, ButtonStates().c_str(),
                  WidgetName(ParameterDlg ? ParameterDlg->focusWidget() : nullptr).c_str(),
                  ReadControls().Describe().c_str());
    for (const CapturedBox& b : boxes_) {
      ++boxCounts_[Str(b.text)];
      RunLog().Note("box '" + Str(b.text) + "'");
    }
    failingBefore_ = std::move(failingNow_);
    failingNow_.clear();
    CheckAfter(r, before, stateBefore, netBefore, planesBefore, shownBefore);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  StopProgram();
  modalGuard.stop();
  answerTimer.stop();
  SetFileDialogPresenter(previousFiles);
  SetQuestionPresenter(previousQuestions);
  SetPlanesImportPresenter(previousImport);
  SetSenseChoicePresenter(std::move(previousSense));
  SetBoxPresenter(std::move(previousBoxes_));

  std::printf("\nmonkey summary: seed %llu, %llu of %llu actions in %.1f s, %d restart(s) after the dialog closed\n",
              static_cast<unsigned long long>(options_.seed), static_cast<unsigned long long>(done_),
              static_cast<unsigned long long>(options_.actions), seconds, restarts_);
  std::printf("  actions:");
  for (const auto& [k, n] : actionCounts_) std::printf(" %s %d;", k.c_str(), n);
  std::printf("\n  boxes:%s\n", boxCounts_.empty() ? " none" : "");
  for (const auto& [t, n] : boxCounts_) std::printf("    %5d  %s\n", n, t.c_str());
  std::printf("  failed checks:%s\n", faultCounts_.empty() ? " none" : "");
  for (const auto& [c, n] : faultCounts_) std::printf("    %5d  %s\n", n, c.c_str());
  if (!allowedCounts_.empty()) {
    std::printf("  allowed (--allow) checks that failed:\n");
    for (const auto& [c, n] : allowedCounts_) std::printf("    %5d  %s\n", n, c.c_str());
  }
  std::printf("monkey result: %s (replay with --seed %llu)\n", failures_ ? "FAILED" : "passed",
              static_cast<unsigned long long>(options_.seed));
  std::fflush(stdout);
  return failures_ ? 1 : 0;
}

// Logs the action before its events are sent, so that a crash or a hang
// inside it reports it.
void TMonkey::Begin(const ActionResult& r) { RunLog().Add(done_ + 1, r.description); }

void TMonkey::Fail(const std::string& check, const std::string& message) {
  // A broken state that persists is one fault, not one per action.
  failingNow_.insert(message);
  if (failingBefore_.count(message)) return;
  const bool allowed = options_.allowed.count(check) > 0;
  RunLog().Note("FAILED " + check);
  if (allowed) {
    if (allowedCounts_[check]++ == 0)
      std::printf("monkey: allowed check '%s' failed at action #%llu: %s\n", check.c_str(),
                  static_cast<unsigned long long>(done_ + 1), message.c_str());
    return;
  }
  ++failures_;
  ++faultCounts_[check];
  std::printf("\nMONKEY FAULT [%s] at action #%llu: %s\n%s", check.c_str(),
              static_cast<unsigned long long>(done_ + 1), message.c_str(), RunLog().Report().c_str());
  std::fflush(stdout);
  if (!options_.keepGoing) stop_ = true;
}

// --- reading the program ------------------------------------------------------

TMonkey::Controls TMonkey::ReadControls() const {
  Controls c;
  for (int i = 0; i < 5; ++i)
    if (auto* s = qobject_cast<QSlider*>(Dlg(kBars[i]))) c.bars[i] = s->value();
  for (int i = 0; i < 4; ++i) {
    if (auto* s = qobject_cast<TSpinEdit*>(Dlg(kSpinners[i]))) {
      c.spinTexts[i] = s->text();
      c.spinValues[i] = s->Value();
      c.spinMin[i] = s->MinValue();
      c.spinMax[i] = s->MaxValue();
    }
  }
  if (auto* g = qobject_cast<TRadioGroup*>(Dlg("RadioGroup1"))) c.regime = g->ItemIndex();
  if (auto* b = qobject_cast<QCheckBox*>(Dlg("CheckBox1"))) c.alta = b->isChecked();
  return c;
}

QImage TMonkey::NetPicture() const {
  QWidget* w = Net("MathImage1");
  return w ? w->grab().toImage() : QImage();
}

bool TMonkey::Computed() const {
  for (const char* n : kFileButtons)
    if (!Dlg(n) || !Dlg(n)->isEnabled()) return false;
  for (const char* n : kWarnings)
    if (!Net(n) || !Net(n)->isHidden()) return false;
  return Dlg("btnIterateButton") && !Dlg("btnIterateButton")->isEnabled();
}

std::string TMonkey::ButtonStates() const {
  std::string text;
  for (const char* n : kFileButtons) text += std::string(n) + (Dlg(n) && Dlg(n)->isEnabled() ? " on, " : " off, ");
  QWidget* calc = Dlg("btnIterateButton");
  text += std::string("Calcular ") + (calc && calc->isEnabled() ? "on" : "off") + ", warning";
  for (const char* n : kWarnings) text += Net(n) && !Net(n)->isHidden() ? " shown" : " hidden";
  auto* alta = qobject_cast<QCheckBox*>(Dlg("CheckBox1"));
  return text + ", Alta " + (alta && alta->isChecked() ? "on" : "off");
}

bool TMonkey::Modified() const {
  for (const char* n : kFileButtons)
    if (!Dlg(n) || Dlg(n)->isEnabled()) return false;
  for (const char* n : kWarnings)
    if (!Net(n) || Net(n)->isHidden()) return false;
  return Dlg("btnIterateButton") && Dlg("btnIterateButton")->isEnabled();
}

// --- actions ------------------------------------------------------------------

ActionResult TMonkey::RandomAction() {
  struct Weighted {
    int weight;
    ActionResult (TMonkey::*action)();
  };
  static const Weighted table[] = {
      {30, &TMonkey::KeyOnFocus},         {8, &TMonkey::ClickButton},
      {3, &TMonkey::ClickCheckBox},       {4, &TMonkey::ClickRadioItem},
      {6, &TMonkey::ClickSpinnerArrow},   {10, &TMonkey::TypeIntoSpinner},
      {10, &TMonkey::MoveTrackBar},       {8, &TMonkey::MouseOverNet},
      {12, &TMonkey::FileCommand},        {3, &TMonkey::HelpOnControl},
      {2, &TMonkey::WhatsThisClick},      {2, &TMonkey::SwitchWindow},
      {1, &TMonkey::WindowManagerClosesNet}, {2, &TMonkey::Mnemonic},
      {3, &TMonkey::WheelOnControl},      {2, &TMonkey::SpinnerContextMenu},
      {2, &TMonkey::DoubleClick},         {14, &TMonkey::NetMenuCommand},
      {8, &TMonkey::ExtraWindowAction},   {3, &TMonkey::DropFiles},
  };
  int total = 0;
  for (const Weighted& w : table) total += w.weight;
  int roll = Pick(0, total - 1);
  for (const Weighted& w : table) {
    if (roll < w.weight) return (this->*w.action)();
    roll -= w.weight;
  }
  return KeyOnFocus();
}

ActionResult TMonkey::KeyOnFocus() {
  static const int keys[] = {Qt::Key_Left,  Qt::Key_Right,  Qt::Key_Up,        Qt::Key_Down,
                             Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home,    Qt::Key_End,
                             Qt::Key_Tab,   Qt::Key_Backtab, Qt::Key_Backspace, Qt::Key_Delete,
                             Qt::Key_Space, Qt::Key_Return,  Qt::Key_Escape,    Qt::Key_Minus,
                             Qt::Key_Period, Qt::Key_0,      Qt::Key_1,         Qt::Key_2,
                             Qt::Key_5,     Qt::Key_9};
  static const char* clips[] = {"12", "abc", "-5", "1e5", "99999999999", " 7 ", "3,5", ""};
  int key = keys[Pick(0, static_cast<int>(std::size(keys)) - 1)];
  Qt::KeyboardModifiers mods = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
  std::string prefix;
  switch (Pick(0, 11)) {
    case 0: mods |= Qt::ShiftModifier; prefix = "Shift+"; break;
    case 1: mods |= Qt::ControlModifier; prefix = "Ctrl+"; break;
    case 2: {
      // The edit commands, with something on the clipboard.
      static const int edit[] = {Qt::Key_V, Qt::Key_X, Qt::Key_C, Qt::Key_Z, Qt::Key_Y, Qt::Key_A};
      key = edit[Pick(0, 5)];
      mods = Qt::ControlModifier;
      const char* clip = clips[Pick(0, static_cast<int>(std::size(clips)) - 1)];
      QGuiApplication::clipboard()->setText(QString::fromUtf8(clip));
      prefix = std::string("(clipboard '") + clip + "') Ctrl+";
      break;
    }
    default: break;
  }
  // Keys go to the dialog's focus (the other windows have actions of their own).
  QWidget* target = QApplication::focusWidget();
  if (!target || (target->window() != ParameterDlg && target->window() != EANetForm)) target = ParameterDlg->focusWidget();
  if (!target) target = ParameterDlg;
  ActionResult r;
  r.kind = "key";
  r.description = "key " + prefix + Str(KeyName(key)) + " on " + WidgetName(target);
  r.tabbed = key == Qt::Key_Tab || key == Qt::Key_Backtab;
  const std::string name = target->objectName().toStdString();
  r.mayCompute = name == "btnIterateButton" || name == "CheckBox1";
  r.mustCompute = r.mayCompute && key == Qt::Key_Space && target->isEnabled();
  r.help = name == "btnHelpButton";
  // Space on "Salir" ends the program; the run then restarts it and counts it.
  if ((mods & Qt::ControlModifier) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) r.tabbed = true;
  Begin(r);
  QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  if (qobject_cast<QMenuBar*>(target) && QApplication::activePopupWidget()) {
    // The menu bar's keyboard way opens its menus: the user closes it again.
    r.description += " (a menu opened, closed)";
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
      QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
      QCoreApplication::processEvents();
    }
  }
  return r;
}

ActionResult TMonkey::ClickButton() {
  ActionResult r;
  r.kind = "click button";
  if (Pick(0, 3) == 0) {
    auto* help = qobject_cast<QAbstractButton*>(Dlg("btnHelpButton"));
    r.description = "click '?' (help topic)";
    r.help = true;
    Begin(r);
    QTest::mouseClick(help, Qt::LeftButton);
    return r;
  }
  auto* calc = qobject_cast<QAbstractButton*>(Dlg("btnIterateButton"));
  r.description = std::string("click Calcular") + (calc->isEnabled() ? "" : " (disabled)");
  r.mayCompute = r.mustCompute = calc->isEnabled();
  Begin(r);
  QTest::mouseClick(calc, Qt::LeftButton);
  return r;
}

ActionResult TMonkey::ClickCheckBox() {
  auto* box = qobject_cast<QCheckBox*>(Dlg("CheckBox1"));
  ActionResult r;
  r.kind = "click Alta";
  r.description = std::string("click Alta (was ") + (box->isChecked() ? "on)" : "off)");
  r.mayCompute = r.mustCompute = true;
  Begin(r);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(7, box->height() / 2));
  return r;
}

ActionResult TMonkey::ClickRadioItem() {
  auto* group = qobject_cast<TRadioGroup*>(Dlg("RadioGroup1"));
  const int i = Pick(0, group->Count() - 1);
  QRadioButton* item = group->Item(i);
  ActionResult r;
  r.kind = "click regime";
  r.description = "click regime '" + Str(item->text()) + "'";
  Begin(r);
  QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(7, item->height() / 2));
  return r;
}

ActionResult TMonkey::ClickSpinnerArrow() {
  const char* name = kSpinners[Pick(0, 3)];
  auto* spinner = qobject_cast<TSpinEdit*>(Dlg(name));
  const bool up = Pick(0, 1) == 0;
  const int clicks = Pick(1, 4);
  ActionResult r;
  r.kind = "spinner arrow";
  r.description = std::string("click ") + (up ? "up" : "down") + " arrow of " + name + " x" +
                  std::to_string(clicks);
  QToolButton* arrow = up ? spinner->UpButton() : spinner->DownButton();
  Begin(r);
  for (int i = 0; i < clicks; ++i) QTest::mouseClick(arrow, Qt::LeftButton);
  return r;
}

ActionResult TMonkey::TypeIntoSpinner() {
  const char* name = kSpinners[Pick(0, 3)];
  auto* spinner = qobject_cast<TSpinEdit*>(Dlg(name));
  QString text;
  switch (Pick(0, 9)) {
    case 0: text = QString(); break;
    case 1: text = QStringLiteral("-"); break;
    case 2: text = QStringLiteral("99999999999"); break;
    case 3: text = QStringLiteral("1e5"); break;
    case 4: text = QStringLiteral("2147483648"); break;
    case 5: text = QStringLiteral("+3.5"); break;
    case 6: text = QString::number(Pick(spinner->MinValue() - 5, spinner->MaxValue() + 5)); break;
    default: text = QString::number(Pick(spinner->MinValue(), spinner->MaxValue())); break;
  }
  const bool leave = Pick(0, 1) == 0;
  ActionResult r;
  r.kind = "spinner text";
  r.description = std::string("type '") + Str(text) + "' into " + name + (leave ? ", then Tab" : "");
  Begin(r);
  QTest::mouseClick(spinner, Qt::LeftButton, Qt::NoModifier, QPoint(10, spinner->height() / 2));
  QTest::keyClick(spinner, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(spinner, Qt::Key_Backspace);
  if (!text.isEmpty()) QTest::keyClicks(spinner, text);
  if (leave) {
    r.tabbed = true;
    QTest::keyClick(spinner, Qt::Key_Tab);
  }
  return r;
}

ActionResult TMonkey::MoveTrackBar() {
  const char* name = kBars[Pick(0, 4)];
  auto* bar = qobject_cast<QSlider*>(Dlg(name));
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.tickPosition = bar->tickPosition();
  opt.tickInterval = bar->tickInterval();
  opt.upsideDown = bar->orientation() == Qt::Horizontal ? bar->invertedAppearance()
                                                        : !bar->invertedAppearance();
  const QPoint handle =
      bar->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, bar).center();
  const QPoint to(Pick(-10, bar->width() + 10), Pick(0, bar->height() - 1));
  ActionResult r;
  r.kind = "track bar";
  if (Pick(0, 1) == 0) {
    const QPoint at(Pick(0, bar->width() - 1), Pick(0, bar->height() - 1));
    r.description = std::string("click ") + name + " at (" + std::to_string(at.x()) + "," +
                    std::to_string(at.y()) + ")";
    Begin(r);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
  } else {
    r.description = std::string("drag ") + name + " from (" + std::to_string(handle.x()) + "," +
                    std::to_string(handle.y()) + ") to (" + std::to_string(to.x()) + "," +
                    std::to_string(to.y()) + ")";
    Begin(r);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle);
    for (int i = 1; i <= 3; ++i) QTest::mouseMove(bar, handle + (to - handle) * i / 3);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
  }
  return r;
}

ActionResult TMonkey::WheelOnControl() {
  static const char* controls[] = {"tbFrictionRock", "tbPPF1", "tbFriction2", "tbPPF2",
                                   "tbShapeFactorR", "DepthSpinner", "DensitySpinner",
                                   "spCohesion1Spinner", "spCohesion2Spinner"};
  const char* name = controls[Pick(0, static_cast<int>(std::size(controls)) - 1)];
  QWidget* w = Dlg(name);
  const int notches = Pick(-3, 3);
  ActionResult r;
  r.kind = "wheel";
  r.description = "wheel " + std::to_string(notches) + " notch(es) on " + name;
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  Begin(r);
  QApplication::sendEvent(w, &wheel);
  return r;
}

ActionResult TMonkey::SpinnerContextMenu() {
  const char* name = kSpinners[Pick(0, 3)];
  auto* spinner = qobject_cast<TSpinEdit*>(Dlg(name));
  static const char* clips[] = {"12", "abc", "-5", "1e5", "99999999999", "4.5"};
  const char* clip = clips[Pick(0, static_cast<int>(std::size(clips)) - 1)];
  QGuiApplication::clipboard()->setText(QString::fromUtf8(clip));
  const int downs = Pick(0, 10);
  const bool choose = Pick(0, 3) != 0;
  ActionResult r;
  r.kind = "context menu";
  r.description = std::string("(clipboard '") + clip + "') context menu of " + name + ", " +
                  (choose ? std::to_string(downs) + " x Down, Return" : std::string("Escape"));
  const QPoint at(10, spinner->height() / 2);
  QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, spinner->mapToGlobal(at));
  Begin(r);
  QApplication::sendEvent(spinner, &menuEvent);
  Settle();
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    if (choose) {
      for (int i = 0; i < downs; ++i) QTest::keyClick(menu, Qt::Key_Down);
      QTest::keyClick(menu, Qt::Key_Return);
      Settle();
      // Return on a disabled item leaves the menu open; a user then escapes.
      if (auto* still = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        r.description += " (disabled item), Escape";
        QTest::keyClick(still, Qt::Key_Escape);
      }
    } else {
      QTest::keyClick(menu, Qt::Key_Escape);
    }
  } else {
    r.description += " (no menu)";
  }
  return r;
}

ActionResult TMonkey::DoubleClick() {
  static const char* controls[] = {"tbFrictionRock", "tbPPF1", "tbFriction2", "tbPPF2",
                                   "tbShapeFactorR", "DepthSpinner", "DensitySpinner",
                                   "spCohesion1Spinner", "spCohesion2Spinner", "MathImage1"};
  const char* name = controls[Pick(0, static_cast<int>(std::size(controls)) - 1)];
  QWidget* w = Dlg(name) ? Dlg(name) : Net(name);
  const QPoint at(Pick(0, w->width() - 1), Pick(0, w->height() - 1));
  ActionResult r;
  r.kind = "double click";
  r.description = std::string("double click ") + name + " at (" + std::to_string(at.x()) + "," +
                  std::to_string(at.y()) + ")";
  // As the window system delivers it: press, release, double click, release
  // (QTest's double click alone leaves the button held down).
  Begin(r);
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
  return r;
}

ActionResult TMonkey::MouseOverNet() {
  QWidget* net = Net("MathImage1");
  std::vector<QPoint> points(static_cast<std::size_t>(Pick(1, 5)));
  ActionResult r;
  r.kind = "mouse over net";
  r.description = "mouse over the net:";
  for (QPoint& at : points) {
    at = QPoint(Pick(-5, net->width() + 5), Pick(-5, net->height() + 5));
    r.description += " (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ")";
  }
  Begin(r);
  for (const QPoint& at : points) QTest::mouseMove(net, at);
  r.cursorOnNet = points.back();
  return r;
}

ActionResult TMonkey::FileCommand() {
  ActionResult r;
  const int which = Pick(0, 5);
  const char* name = which < 3 ? kFileButtons[0] : which < 5 ? kFileButtons[1] : kFileButtons[2];
  auto* button = qobject_cast<QAbstractButton*>(Dlg(name));
  r.command = which < 3 ? Command::Open : which < 5 ? Command::Save : Command::Picture;
  r.commandEnabled = button->isEnabled();
  r.file = r.command == Command::Open   ? files_.ForOpen(rng_)
           : r.command == Command::Save ? files_.ForSave(rng_)
                                        : files_.ForPicture(rng_);
  r.kind = name;
  r.description = std::string("click ") + name + (r.commandEnabled ? "" : " (disabled)") + ": " + r.file.what;
  if (r.command == Command::Open && r.commandEnabled) {
    r.mayCompute = true;
    r.mustCompute = r.file.outcome == FileOutcome::Loads || r.file.outcome == FileOutcome::Cancelled;
  }
  Begin(r);
  fileAnswer_ = r.file.answer;
  fileDialogsShown_ = 0;
  if (r.file.outcome == FileOutcome::DiskFull) SetSafeSaveWriteForTesting(&DiskFullWrite);
  QTest::mouseClick(button, Qt::LeftButton);
  SetSafeSaveWriteForTesting(nullptr);
  return r;
}

ActionResult TMonkey::HelpOnControl() {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = ParameterDlg;
  ActionResult r;
  r.kind = "F1";
  r.description = "F1 on " + WidgetName(target);
  r.help = true;
  Begin(r);
  QTest::keyClick(target, Qt::Key_F1);
  return r;
}

ActionResult TMonkey::WhatsThisClick() {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = ParameterDlg;
  // Any control but "Salir": in the help mode the click only asks for help,
  // but if the mode were not entered it would end the program.
  static const char* controls[] = {"tbFrictionRock", "tbPPF1", "tbFriction2", "tbPPF2",
                                   "tbShapeFactorR", "DepthSpinner", "DensitySpinner",
                                   "spCohesion1Spinner", "spCohesion2Spinner", "CheckBox1",
                                   "RadioGroup1", "GroupBox1", "GroupBox3", "StaticText16",
                                   "btnIterateButton", "Panel1"};
  const char* name = controls[Pick(0, static_cast<int>(std::size(controls)) - 1)];
  QWidget* clicked = Dlg(name);
  ActionResult r;
  r.kind = "Shift+F1 and click";
  r.description = "Shift+F1 on " + WidgetName(target) + ", then click " + name;
  r.help = true;
  Begin(r);
  QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
  Settle();
  // In the help mode the click only asks for help; a sweep it caused is a fault.
  QTest::mouseClick(clicked, Qt::LeftButton, Qt::NoModifier,
                    QPoint(Pick(1, std::max(1, clicked->width() - 2)), Pick(1, std::max(1, clicked->height() - 2))));
  return r;
}

ActionResult TMonkey::SwitchWindow() {
  std::vector<QWidget*> windows = {EANetForm, ParameterDlg};
  for (QWidget* extra : ExtraWindows())
    if (extra->isVisible()) windows.push_back(extra);
  QWidget* w = windows[static_cast<std::size_t>(Pick(0, static_cast<int>(windows.size()) - 1))];
  ActionResult r;
  r.kind = "activate window";
  r.description = "activate " + WidgetName(w);
  Begin(r);
  w->raise();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  return r;
}

ActionResult TMonkey::WindowManagerClosesNet() {
  ActionResult r;
  r.kind = "window manager closes net";
  r.description = "window manager closes the net window";
  Begin(r);
  EANetForm->close();
  return r;
}

ActionResult TMonkey::Mnemonic() {
  ActionResult r;
  r.kind = "Alt+C";
  QWidget* calc = Dlg("btnIterateButton");
  r.description = std::string("Alt+C") + (calc->isEnabled() ? "" : " (Calcular disabled)");
  r.mayCompute = calc->isEnabled();
  r.mustCompute = calc->isEnabled() && ParameterDlg->isActiveWindow();
  Begin(r);
  QTest::keyClick(ParameterDlg, Qt::Key_C, Qt::AltModifier);
  // A mnemonic presses the button for a moment: the click comes after a timer.
  QTest::qWait(150);
  return r;
}

// Closes what help left open, as a user would: a key press closes a pop-up,
// the help window is closed, the help mode is left; the dialog is active again.
void TMonkey::CloseHelp() {
  for (int i = 0; i < 3 && QApplication::activePopupWidget(); ++i) {
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    Settle();
  }
  if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
  QWhatsThis::hideText();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("HelpWindow") && w->isVisible()) w->close();
  Settle();
  ActivateDialog();
}

// --- checks -------------------------------------------------------------------

void TMonkey::CheckAfter(const ActionResult& r, const Controls& before,
                         const AnalysisState& stateBefore, const QImage& netBefore,
                         const QStringList& planesBefore, const std::set<QWidget*>& shownBefore) {
  if (r.help) CloseHelp();

  // The dialog closed: a new run of the program, counted.
  if (!ParameterDlg || !ParameterDlg->isVisible()) {
    ++restarts_;
    RunLog().Note("the dialog closed; program restarted");
    StopProgram();
    StartProgram();
    return;
  }
  if (!EANetForm || !EANetForm->isVisible()) {
    Fail("windows", "the net window is no longer shown");
    if (EANetForm) {
      EANetForm->show();
      Settle();
      ActivateDialog();
    }
  }

  CheckBoxes(r);

  const bool computed = Computed();
  const bool modified = Modified();
  if (computed == modified)
    Fail("button-state", "the file buttons, \"Calcular\" and the warning are neither in the computed nor in the modified state (" +
                             ButtonStates() + ")");

  const QStringList faults = SweepFaultTexts();
  bool faulted = false;
  for (const CapturedBox& b : boxes_)
    for (const QString& f : faults)
      if (b.text.startsWith(f) || b.text.startsWith(TranslateMessage(f))) faulted = true;
  if (faulted && !modified && !r.noMohrDiagram)
    Fail("compute-state", "after a floating-point fault the dialog is not in the modified state (" +
                              ButtonStates() + ")");
  if (r.mustCompute && boxes_.empty() && !computed)
    Fail("compute-state", "after a computation without error the dialog is not in the computed state (" +
                              ButtonStates() + ")");
  // A sweep that failed in immediate mode is not tried again until the next
  // change; until one computes, the dialog stays modified.
  if (faulted) immediateFaulted_ = true;
  if (computed) immediateFaulted_ = false;
  if (ImmediateMode() && !faulted && !computed && !immediateFaulted_)
    Fail("compute-state", "in immediate mode the dialog is left in the modified state (" + ButtonStates() + ")");

  // Every control shows its parameter: the value its handler stored, or
  // the rounding of a loaded value. Right after a failed load a mismatch is
  // that load's fault.
  const bool failedLoad = r.command == Command::Open && r.commandEnabled &&
                          (r.file.outcome == FileOutcome::NumericError ||
                           r.file.outcome == FileOutcome::NotFound ||
                           r.file.outcome == FileOutcome::AccessDenied);
  const std::string controlsCheck = failedLoad ? "failed-load" : "controls-state";
  const Controls now = ReadControls();
  const AnalysisState& s = MainForm->AnalysisState;
  for (int i = 0; i < 5; ++i) {
    const Real v = s.*kBarFields[i];
    if (!(v == BarValue(i, now.bars[i]) || BarPositionFor(i, v) == now.bars[i]))
      Fail(controlsCheck, std::string(kBars[i]) + " shows position " + std::to_string(now.bars[i]) +
                                 " but the analysis uses " + Num(v));
  }
  for (int i = 0; i < 4; ++i) {
    const Real v = s.*kSpinnerFields[i];
    const int shown = now.spinValues[i];
    if (!(v == SpinnerValue(i, shown) || Shown(v, kSpinnerScale[i], now.spinMin[i], now.spinMax[i]) == shown))
      Fail(controlsCheck, std::string(kSpinners[i]) + " shows '" + Str(now.spinTexts[i]) +
                                 "' but the analysis uses " + Num(v));
  }
  const Vector3 axis = s.VerticalAxis;
  const int regimeAxis = axis == Vector3{1, 0, 0} ? 0 : axis == Vector3{0, 1, 0} ? 1 : axis == Vector3{0, 0, 1} ? 2 : -2;
  if (!(regimeAxis == now.regime || (now.regime == -1 && regimeAxis == 0)))
    Fail(failedLoad ? controlsCheck : "regime", "the regime group shows item " + std::to_string(now.regime) +
                               " but the analysis uses the vertical axis (" + Num(axis[0]) + "," +
                               Num(axis[1]) + "," + Num(axis[2]) + ")");

  // The focus never goes to "Salir" by itself.
  QWidget* exit = Dlg("btnExitButton");
  if (!r.tabbed && exit && focusBefore_ != exit && ParameterDlg->focusWidget() == exit)
    Fail("focus-exit", "the keyboard focus moved to \"Salir\" (from " + WidgetName(focusBefore_) +
                           ") without Tab or a click on it: one Space now ends the program");
  CheckFiles(r, stateBefore, before, netBefore);
  CheckPlanes(r, planesBefore);
  CheckExport(r);
  CheckGauges();
  if (options_.checkReadout) CheckReadout(r);
  if (options_.checkPlacement) CheckPlacement(shownBefore);

  // Nothing is left open but the windows of the program (and a tooltip or
  // value bubble).
  const std::vector<QWidget*> extras = ExtraWindows();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w == ParameterDlg || w == EANetForm) continue;
    if (std::find(extras.begin(), extras.end(), w) != extras.end()) continue;
    if (w->windowType() == Qt::ToolTip) continue;
    Fail("stray-window", std::string("a window is left open: ") + w->metaObject()->className() + " '" +
                             Str(w->objectName()) + "' '" + Str(w->windowTitle()) + "'");
    w->close();
  }
  if (QWhatsThis::inWhatsThisMode()) {
    Fail("stray-window", "the help mode (Shift+F1) is still on");
    QWhatsThis::leaveWhatsThisMode();
  }
}

// The message box of a parameter file loaded with values beyond their
// controls' ranges: it begins with the file's name.
bool TMonkey::IsClampMessage(const ActionResult& r, const CapturedBox& b) const {
  return r.command == Command::Open && r.file.outcome == FileOutcome::Loads && r.file.answer &&
         b.kind == BoxKind::Message && b.title == QLatin1String("FaldoranW") &&
         b.text.startsWith(QFileInfo(*r.file.answer).fileName() + QStringLiteral(": "));
}

QStringList ExactEditorErrorTexts() {
  return {TTrackBar::tr("«%1» no es un número").section(QStringLiteral("%1"), 0, 0),
          TTrackBar::tr("El valor %1 está fuera del intervalo de %2 a %3").section(QStringLiteral("%1"), 0, 0)};
}

void TMonkey::CheckBoxes(const ActionResult& r) {
  QStringList expected;
  if (r.mayCompute) expected << SweepFaultTexts();
  if (r.commandEnabled) {
    switch (r.file.outcome) {
      case FileOutcome::NumericError: expected << InOut(106); break;
      case FileOutcome::NotFound: expected << InOut(2) << InOut(3); break;
      case FileOutcome::AccessDenied: expected << InOut(5); break;
      case FileOutcome::CreateFails:
        if (r.command == Command::Picture) expected << QStringLiteral("Cannot create file");
        else expected << InOut(3) << InOut(5);
        break;
      case FileOutcome::DiskFull:
        if (r.command == Command::Picture) expected << QStringLiteral("Stream write error");
        else expected << InOut(101);
        break;
      default: break;
    }
  }
  expected << r.errorsAllowed;
  // While the program speaks English its messages are translated.
  for (const QString& e : QStringList(expected)) expected << TranslateMessage(e);
  for (const CapturedBox& b : boxes_) {
    const bool known = std::any_of(expected.begin(), expected.end(),
                                   [&](const QString& e) { return b.text.startsWith(e); });
    if (b.kind == BoxKind::Message && r.messagesAllowed && b.title == QLatin1String("FaldoranW")) continue;
    if (IsClampMessage(r, b)) continue;  // checked with the load's values (CheckFiles)
    if (b.kind != BoxKind::Error || b.title != QLatin1String("FaldoranW") || !known)
      Fail("error-box", std::string("unexpected ") + (b.kind == BoxKind::Error ? "error" : "message") +
                            " box '" + Str(b.title) + "': '" + Str(b.text) + "'");
  }
  const auto boxCount = std::count_if(boxes_.begin(), boxes_.end(), [&](const CapturedBox& b) { return !IsClampMessage(r, b); });
  if (boxCount > 1 && !r.messagesAllowed) Fail("error-box", std::to_string(boxCount) + " boxes for one action");
  const bool errorDue = r.commandEnabled && r.file.answer &&
                        (r.file.outcome == FileOutcome::NumericError || r.file.outcome == FileOutcome::NotFound ||
                         r.file.outcome == FileOutcome::AccessDenied || r.file.outcome == FileOutcome::CreateFails ||
                         r.file.outcome == FileOutcome::DiskFull);
  if (errorDue && boxes_.empty()) Fail("error-box", "no error box for " + r.file.what);
}

void TMonkey::CheckFiles(const ActionResult& r, const AnalysisState& stateBefore, const Controls& before,
                         const QImage& netBefore) {
  if (r.command == Command::None) return;
  if (!r.commandEnabled) {
    if (fileDialogsShown_ != 0) Fail("disabled-command", "a disabled file button showed its dialog");
    return;
  }
  if (!r.dropped && fileDialogsShown_ != 1) Fail("saved-file", std::to_string(fileDialogsShown_) + " file dialogs shown for one click");
  const AnalysisState& s = MainForm->AnalysisState;
  const Controls now = ReadControls();
  const FileOutcome o = r.file.outcome;

  if (r.command == Command::Open) {
    const bool loadFailed = o == FileOutcome::NumericError || o == FileOutcome::NotFound || o == FileOutcome::AccessDenied;
    if (loadFailed) {
      if (!SameParameters(s, stateBefore))
        Fail("failed-load", "a failed load (" + r.file.what + ") changed the analysis: before " +
                                Parameters(stateBefore) + "; after " + Parameters(s));
      if (!(now == before))
        Fail("failed-load", "a failed load (" + r.file.what + ") changed the controls: before " +
                                before.Describe() + "; after " + now.Describe());
      if (NetPicture() != netBefore) Fail("failed-load", "a failed load (" + r.file.what + ") changed the net");
    }
    if (o == FileOutcome::Loads && r.file.values) {
      const FileValues& v = *r.file.values;
      // A value beyond its control's range is loaded as the control shows
      // it, and one message box names each such value on a line of its own.
      int outOfRange = 0;
      for (std::size_t k = 0; k < v.reals.size(); ++k)
        outOfRange += !ValidRange(kParamFileFields[k])->Contains(v.reals[k]);
      const auto said = std::count_if(boxes_.begin(), boxes_.end(), [&](const CapturedBox& b) {
        return IsClampMessage(r, b) && b.text.count(QLatin1Char('\n')) == outOfRange;
      });
      if (said != (outOfRange > 0 ? 1 : 0))
        Fail("load-values", "loading " + r.file.what + ": " + std::to_string(outOfRange) +
                                " values beyond their ranges, " + std::to_string(said) + " messages naming them");
      for (int i = 0; i < 5; ++i) {
        const Real fileValue = v.reals[static_cast<std::size_t>(kBarFileIndex[i])];
        const Real stored = s.*kBarFields[i];
        const ParameterRange range = *ValidRange(kParamFileFields[static_cast<std::size_t>(kBarFileIndex[i])]);
        if (now.bars[i] != BarPositionFor(i, fileValue) ||
            !(range.Contains(fileValue) ? stored == fileValue || stored == BarValue(i, now.bars[i])
                                        : stored == ClampToRange(fileValue, range)))
          Fail("load-values", "loading " + r.file.what + ": " + kBars[i] + " at " +
                                  std::to_string(now.bars[i]) + ", analysis " + Num(stored) +
                                  ", the file holds " + Num(fileValue));
      }
      for (int i = 0; i < 4; ++i) {
        const Real fileValue = v.reals[static_cast<std::size_t>(kSpinnerFileIndex[i])];
        if (Shown(fileValue, kSpinnerScale[i], now.spinMin[i], now.spinMax[i]) != now.spinValues[i])
          Fail("load-values", "loading " + r.file.what + ": " + kSpinners[i] + " shows '" +
                                  Str(now.spinTexts[i]) + "', the file holds " + Num(fileValue));
        // A loaded spinner value is what the spinner makes of it, whatever
        // the spinner showed before: the same file gives the same analysis.
        else if (!(s.*kSpinnerFields[i] == SpinnerValue(i, now.spinValues[i])))
          Fail("load-rounding", "loading " + r.file.what + ": " + kSpinners[i] + " shows '" +
                                  Str(now.spinTexts[i]) + "' but the analysis uses " +
                                  Num(s.*kSpinnerFields[i]) + " (the spinner's text did not change)");
      }
      const int regime = std::clamp(v.regime, 0, 3) - 1;
      if (now.regime != regime)
        Fail("load-values", "loading " + r.file.what + ": regime item " + std::to_string(now.regime) +
                                ", the file holds regime code " + std::to_string(v.regime));
    }
    return;
  }

  const QStringList temporaries = files_.LeftoverTemporaries();
  if (!temporaries.isEmpty())
    Fail("saved-file", "temporary files left after " + r.file.what + ": " + Str(temporaries.join(' ')));
  if (o == FileOutcome::CreateFails && r.file.answer &&
      r.file.answer->endsWith(QLatin1String("carpeta")) && !QFileInfo(*r.file.answer).isDir())
    Fail("saved-file", "a failed save replaced the folder " + Str(*r.file.answer));
  if (o == FileOutcome::DiskFull && ReadWholeFile(*r.file.answer) != r.file.oldBytes)
    Fail("saved-file", r.file.what + ": the old file was changed");
  if (o != FileOutcome::Writes || !boxes_.empty()) return;
  const std::optional<std::string> bytes = ReadWholeFile(*r.file.answer);
  if (!bytes) {
    Fail("saved-file", r.file.what + ": no file written");
  } else if (r.command == Command::Save) {
    if (*bytes != FormatParamFile(s, now.regime + 1))
      Fail("saved-file", r.file.what + ": the file does not hold the analysis' parameters");
  } else if (bytes->size() < 54 || bytes->compare(0, 2, "BM") != 0) {
    Fail("saved-file", r.file.what + ": not a BMP file");
  }
}

}  // namespace faldoran::monkey
