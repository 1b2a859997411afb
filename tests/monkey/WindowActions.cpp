// The monkey's actions on the net window's context menu and on the windows
// and dialogs it opens (planes, table, SHmax, north-up, shadings, exports,
// Mohr diagram, study, uncertainty, immediate mode, language, preferences),
// dropped files, and the checks of what they did.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "studies/BackgroundRun.h"
#include "net/DroppedFiles.h"
#include "net/NetForm.h"
#include "net/MeasuredStressDlg.h"
#include <QMenuBar>
#include "mohr/ExactReadout.h"
#include "StartedForms.h"
#include "Language.h"
#include "MainForm.h"
#include "Monkey.h"
#include "mohr/MohrForm.h"
#include "inversion/InversionForm.h"
#include "ParameterDlg.h"
#include "import/PlaneSetsDlg.h"
#include "import/PlanesImportDlg.h"
#include "import/PlanesTableForm.h"
#include "mohr/RoseForm.h"
#include "studies/StudyForm.h"
#include "Sweep.h"
#include "studies/UncertaintyForm.h"
#include "Watchdog.h"

namespace faldoran::monkey {

namespace {

std::string Str(const QString& s) { return s.toStdString(); }

// Whether `bytes` begin as a file of `format` does.
bool HasFormat(const std::string& bytes, const std::string& format) {
  if (format == "png") return bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
  if (format == "pdf") return bytes.compare(0, 5, "%PDF-") == 0;
  if (format == "svg") return bytes.find("<svg") != std::string::npos;
  if (format == "csv") {
    // A table: every line as many fields as the header.
    std::size_t start = 0;
    long fields = -1;
    while (start < bytes.size()) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      const long n = static_cast<long>(std::count(bytes.begin() + static_cast<long>(start), bytes.begin() + static_cast<long>(end), ','));
      if (fields >= 0 && n != fields) return false;
      fields = n;
      start = end + 1;
    }
    return fields > 0;
  }
  return true;
}

// Closes the menus left open, as a user would with Escape.
void CloseMenus() {
  for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i) {
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
}

// An attitude "ddd/dd" read from a text: dip direction and dip.
std::optional<std::pair<int, int>> Attitude(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("(\\d{3})/(\\d{2})"));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return std::nullopt;
  return std::make_pair(m.captured(1).toInt(), m.captured(2).toInt());
}

// Two attitudes name the same plane up to the read-outs' rounding (the dip
// direction of a nearly horizontal plane means little).
bool SameAttitude(std::pair<int, int> a, std::pair<int, int> b) {
  if (std::abs(a.second - b.second) > 1) return false;
  if (std::min(a.second, b.second) <= 2) return true;
  const int d = std::abs(a.first - b.first) % 360;
  return std::min(d, 360 - d) <= 1;
}

std::string AttitudeText(std::pair<int, int> a) {
  return std::to_string(a.first) + "/" + std::to_string(a.second);
}

// The tooltip's classification: its last line, in the program's language.
std::optional<bool> Reactivated(const QString& text) {
  const QString last = text.split(QLatin1Char('\n')).last().trimmed();
  if (last == QCoreApplication::translate("TExactReadout", "reactivado")) return true;
  if (last == QCoreApplication::translate("TExactReadout", "no reactivado")) return false;
  return std::nullopt;
}

// The classification at the end of the Mohr window's status line (whose
// items are kept whole by no-break spaces).
std::optional<bool> ReactivatedAtEnd(QString text) {
  text.replace(QChar(0x00A0), QLatin1Char(' '));
  const QString no = QCoreApplication::translate("TExactReadout", "no reactivado");
  const QString yes = QCoreApplication::translate("TExactReadout", "reactivado");
  if (text.endsWith(no)) return false;
  if (text.endsWith(yes)) return true;
  return std::nullopt;
}

// How the net is shown, for the read-out's reports.
std::string NetViewText() {
  const TEANetForm& net = *EANetForm;
  std::string text;
  for (QAction* a : net.ShadeActions)
    if (a->isChecked()) text += Str(a->text());
  text += net.EqualAngleAction->isChecked() ? ", equal angle" : ", equal area";
  text += net.UpperHemisphereAction->isChecked() ? ", upper" : ", lower";
  if (net.GeographicAction->isChecked()) text += ", north up";
  return "[" + text + "]";
}


// An export whose dialog's type adds its extension to a name without one
// (every export but the classic picture's) writes "carpeta" as
// "carpeta.svg": either outcome is right for a name that does not end in
// the format.
void SuffixAdded(ExportChoice& c) {
  if (c.answer && !c.format.empty() && c.format != "?") return;
  if (c.answer) c.format = "?";
}
}  // namespace

// --- helpers ------------------------------------------------------------------

std::vector<QWidget*> TMonkey::ExtraWindows() const {
  std::vector<QWidget*> windows;
  for (QWidget* w : {static_cast<QWidget*>(PlanesTableForm), static_cast<QWidget*>(MohrForm),
                     static_cast<QWidget*>(StudyForm), static_cast<QWidget*>(UncertaintyForm),
                     static_cast<QWidget*>(RoseForm), static_cast<QWidget*>(InversionForm)})
    if (w) windows.push_back(w);
  return windows;
}

std::set<QWidget*> TMonkey::ShownWindows() const {
  std::set<QWidget*> shown;
  for (QWidget* w : ExtraWindows())
    if (w->isVisible()) shown.insert(w);
  return shown;
}

bool TMonkey::ImmediateMode() const { return EANetForm && EANetForm->ImmediateAction->isChecked(); }

QStringList TMonkey::PlanesFingerprint() const {
  QStringList texts;
  if (!MainForm) return texts;
  for (std::size_t i = 0; i < MainForm->MeasuredPlanes.Set().planes.size(); ++i)
    texts << MainForm->MeasuredPlanes.ReadoutText(i);
  return texts;
}

void TMonkey::AnswerNextModal(std::function<void(QWidget*)> answer) { modalAnswer_ = std::move(answer); }

// Opens the net window's context menu with a right click on the net and
// clicks `action` (in `submenu`, when given, opened by a click on its
// entry). False when the entry is disabled: the menus are closed again.
bool TMonkey::ChooseFromMenu(QMenu* menu, QAction* action, QMenu* submenu, ActionResult& r) {
  QWidget* net = EANetForm->MathImage1;
  const QPoint at = net->mapTo(EANetForm, QPoint(Pick(0, net->width() - 1), Pick(0, net->height() - 1)));
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, EANetForm->mapToGlobal(at));
  QApplication::sendEvent(EANetForm, &event);
  Settle();
  if (QApplication::activePopupWidget() != menu) {
    Fail("net-menu", "a right click on the net did not open its context menu");
    CloseMenus();
    return false;
  }
  return ChooseInOpenMenu(menu, action, submenu, r);
}

bool TMonkey::ChooseFromMenuBar(QAction* action, QMenu* submenu, ActionResult& r) {
  QMenuBar* bar = EANetForm->MenuBar;
  const QAction* entry = submenu ? submenu->menuAction() : action;
  QMenu* menu = nullptr;
  for (QAction* title : bar->actions())
    if (title->menu() && title->menu()->actions().contains(const_cast<QAction*>(entry))) menu = title->menu();
  if (!menu) {
    Fail("menu-bar", "'" + Str(entry->text()) + "' is in no menu of the menu bar");
    return false;
  }
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
  Settle();
  if (QApplication::activePopupWidget() != menu) {
    Fail("menu-bar", "a click on '" + Str(menu->title()) + "' did not open its menu");
    CloseMenus();
    return false;
  }
  r.description += " (menu bar)";
  return ChooseInOpenMenu(menu, action, submenu, r);
}

bool TMonkey::ChooseInOpenMenu(QMenu* menu, QAction* action, QMenu* submenu, ActionResult& r) {
  QMenu* target = menu;
  if (submenu) {
    if (!submenu->menuAction()->isEnabled()) {
      r.description += " (submenu disabled)";
      CloseMenus();
      return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(submenu->menuAction()).center());
    Settle();
    if (!submenu->isVisible()) {
      // The keyboard way into a submenu.
      menu->setActiveAction(submenu->menuAction());
      QTest::keyClick(menu, Qt::Key_Right);
      Settle();
    }
    if (!submenu->isVisible()) {
      Fail("net-menu", "the submenu '" + Str(submenu->title()) + "' did not open");
      CloseMenus();
      return false;
    }
    target = submenu;
  }
  if (!action->isEnabled()) {
    r.description += " (disabled)";
    CloseMenus();
    return false;
  }
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->actionGeometry(action).center());
  Settle();
  if (QApplication::activePopupWidget()) {
    Fail("net-menu", "the menu stayed open after a click on '" + Str(action->text()) + "'");
    CloseMenus();
  }
  return true;
}

// Waits, as a user watching the progress bar, for a run to end (after
// asking it to stop when `cancel`); a run that does not end is a fault.
void TMonkey::WaitForRun(TBackgroundRun* run, bool cancel, ActionResult& r) {
  QElapsedTimer clock;
  clock.start();
  while (run->Running() && clock.elapsed() < 90000) {
    watchdog_->Beat();
    QTest::qWait(20);
  }
  if (run->Running()) {
    Fail("net-menu", std::string("a run ") + (cancel ? "cancelled " : "") + "did not end in 90 s");
    run->Cancel();
    run->Wait();
  }
  r.description += " (" + std::to_string(clock.elapsed()) + " ms)";
}

// --- the net window's menu ------------------------------------------------------

ActionResult TMonkey::NetMenuCommand() {
  TEANetForm& net = *EANetForm;
  ActionResult r;
  QAction* action = nullptr;
  QMenu* submenu = nullptr;
  const int entry = Pick(0, 32);
  bool barOnly = false;  // an entry of the menu bar alone
  switch (entry) {
    case 0: case 1: case 21: {
      action = entry == 21 ? net.AddPlanesAction : net.OpenPlanesAction;
      r.kind = entry == 21 ? "menu add planes" : "menu planes";
      r.planes = files_.ForPlanes(rng_);
      r.planesAdded = entry == 21;
      r.description = std::string(entry == 21 ? "menu \"Añadir planos medidos…\": " : "menu \"Planos medidos…\": ") +
                      r.planes->what;
      fileAnswer_ = r.planes->answer;
      r.messagesAllowed = true;
      // The planes are classified against the net's parameters, which may give no stress.
      r.errorsAllowed << SweepFaultTexts();
      if (r.planes->answer) r.errorsAllowed << QFileInfo(*r.planes->answer).fileName();
      break;
    }
    case 2:
      action = net.TableAction;
      r.kind = "menu table";
      r.description = "menu \"Tabla de planos medidos…\"";
      r.newWindows = true;
      break;
    case 3:
      action = net.ClearPlanesAction;
      r.kind = "menu clear planes";
      r.description = "menu \"Quitar planos medidos\"";
      r.planesCleared = true;
      break;
    case 4: {
      action = net.ShmaxAction;
      r.kind = "menu SHmax";
      static const char* texts[] = {"0", "30", "45", "75", "90.5", "120", "359.9", "360", "400", "-5", "abc", "", "1e3"};
      const char* text = texts[Pick(0, static_cast<int>(std::size(texts)) - 1)];
      const bool accept = Pick(0, 3) != 0;
      r.description = std::string("menu \"Orientación de SHmax…\": type '") + text + "', " +
                      (accept ? "Return" : "Escape");
      r.mayCompute = true;  // the north-up view redraws the sweep
      shmaxAccepted_.reset();
      // While the inversion's stress is in use its axes place SHmax: a new
      // azimuth is refused with a message, and the analysis keeps its own.
      shmaxBefore_ = static_cast<double>(MainForm->AnalysisState.ShmaxAzimuth);
      if (MainForm->InvertedStress())
        r.errorsAllowed << QStringLiteral("El esfuerzo de la inversión da sus propios ejes")
                        << QStringLiteral("The stress from the inversion gives its own axes");
      AnswerNextModal([this, text, accept](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog || dialog->objectName() != QLatin1String("ShmaxDialog")) {
          Fail("net-menu", std::string("another dialog than SHmax's opened: ") + modal->metaObject()->className());
          modal->close();
          return;
        }
        QObject::connect(dialog, &QInputDialog::doubleValueSelected, dialog,
                         [this](double v) { shmaxAccepted_ = v; });
        if (QLineEdit* edit = dialog->findChild<QLineEdit*>()) {
          QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(edit, Qt::Key_Backspace);
          QTest::keyClicks(edit, QString::fromLatin1(text));
          QTest::keyClick(edit, accept ? Qt::Key_Return : Qt::Key_Escape);
        }
        if (dialog->isVisible()) dialog->reject();  // Return on a value the box refuses
      });
      break;
    }
    case 5: case 20:
      action = net.GeographicAction;
      r.kind = "menu north-up";
      r.description = std::string("menu \"Vista geográfica\" (was ") + (action->isChecked() ? "on)" : "off)");
      r.mayCompute = true;
      break;
    case 6: case 7: {
      submenu = net.ShadeMenu;
      // The grey net half of the time: the north-up view needs it.
      action = net.ShadeActions[Pick(0, 1) ? 0 : Pick(0, static_cast<int>(net.ShadeActions.size()) - 1)];
      r.kind = "menu shading";
      r.description = "menu shading '" + Str(action->text()) + "'";
      // The net is drawn again for the parameters shown, which may give no stress.
      r.errorsAllowed << SweepFaultTexts();
      break;
    }
    case 8:
      submenu = net.ProjectionMenu;
      action = Pick(0, 2) ? net.EqualAreaAction : net.EqualAngleAction;
      r.kind = "menu projection";
      r.description = "menu projection '" + Str(action->text()) + "'";
      // The net is drawn again for the parameters shown, which may give no stress.
      r.errorsAllowed << SweepFaultTexts();
      break;
    case 9:
      submenu = net.HemisphereMenu;
      action = Pick(0, 2) ? net.LowerHemisphereAction : net.UpperHemisphereAction;
      r.kind = "menu hemisphere";
      r.description = "menu hemisphere '" + Str(action->text()) + "'";
      // The net is drawn again for the parameters shown, which may give no stress.
      r.errorsAllowed << SweepFaultTexts();
      break;
    case 10: case 11:
      action = entry == 10 ? net.ExportFigureAction : net.MohrExportAction;
      r.kind = entry == 10 ? "menu figure export" : "menu Mohr export";
      r.exported = entry == 10 ? files_.ForExport(rng_, {"svg", "pdf", "png"}) : files_.ForExport(rng_, {"png", "svg"});
      SuffixAdded(*r.exported);  // the type chosen adds its extension
      r.description = "menu \"" + Str(action->text()) + "\": " + r.exported->what;
      break;
    case 12:
      action = net.MohrAction;
      r.kind = "menu Mohr";
      r.description = "menu \"Diagrama de Mohr…\"";
      r.newWindows = true;
      break;
    case 13:
      action = net.StudyAction;
      r.kind = "menu study";
      r.description = "menu \"Estudio de parámetros…\"";
      r.newWindows = true;
      break;
    case 14:
      action = net.UncertaintyAction;
      r.kind = "menu uncertainty";
      r.description = "menu \"Incertidumbre…\"";
      r.newWindows = true;
      break;
    case 15:
      action = net.ImmediateAction;
      r.kind = "menu immediate";
      r.description = std::string("menu \"Cálculo inmediato\" (was ") + (action->isChecked() ? "on)" : "off)");
      r.mayCompute = true;
      break;
    case 16:
      submenu = net.LanguageMenu;
      action = Pick(0, 2) == 0 ? net.EnglishAction : net.SpanishAction;
      r.kind = "menu language";
      r.description = "menu language '" + Str(action->text()) + "'";
      break;
    case 17:
      action = net.ResetPreferencesAction;
      questionAnswer_ = Pick(0, 1) == 0;
      r.kind = "menu reset preferences";
      r.description = std::string("menu \"Restablecer preferencias\", answer ") + (questionAnswer_ ? "yes" : "no");
      break;
    case 22: {
      action = net.PlaneSetsAction;
      r.kind = "menu plane sets";
      const bool accept = Pick(0, 2) != 0;
      r.description = std::string("menu \"Conjuntos de planos…\", ") + (accept ? "OK" : "cancel");
      r.errorsAllowed << SweepFaultTexts();
      AnswerNextModal([this, accept](QWidget* modal) {
        auto* dialog = qobject_cast<TPlaneSetsDlg*>(modal);
        if (!dialog) {
          Fail("net-menu", std::string("another dialog than the sets' opened: ") + modal->metaObject()->className());
          modal->close();
          return;
        }
        // The looks of one set changed, now and then a set removed.
        if (dialog->SetCount() > 0) {
          const int i = Pick(0, dialog->SetCount() - 1);
          dialog->SymbolBox(i)->setCurrentIndex(Pick(0, dialog->SymbolBox(i)->count() - 1));
          dialog->DrawingBox(i)->setCurrentIndex(Pick(0, dialog->DrawingBox(i)->count() - 1));
          dialog->SizeBox(i)->setValue(Pick(3, 50) / 10.0);
          if (Pick(0, 4) == 0) dialog->RemoveButton(i)->click();
        }
        if (accept) dialog->accept();
        else dialog->reject();
      });
      break;
    }
    case 23: {
      submenu = net.DrawPlanesMenu;
      const int n = static_cast<int>(net.DrawPlanesActions.size());
      const int which = Pick(0, n);
      action = which == n ? net.StatisticsOnNetAction : net.DrawPlanesActions[which];
      r.kind = "menu draw planes";
      r.description = "menu draw planes '" + Str(action->text()) + "'";
      r.errorsAllowed << SweepFaultTexts();
      break;
    }
    case 24: {
      submenu = net.DensityMenu;
      QAction* densities[] = {net.NoDensityAction, net.KambAction, net.ExponentialKambAction, net.FilledDensityAction};
      action = densities[Pick(0, 3)];
      r.kind = "menu density";
      r.description = "menu pole density '" + Str(action->text()) + "'";
      r.errorsAllowed << SweepFaultTexts();
      break;
    }
    case 25: {
      action = net.MeasuredStressAction;
      r.kind = "menu measured stress";
      const bool accept = Pick(0, 3) != 0;
      // One of the dialog's three forms; magnitudes now and then in
      // disorder and axes not perpendicular (refused: the dialog stays
      // open and says why).
      const int form = Pick(0, 2);
      const double sv = Pick(20, 120), shmax = Pick(10, 110), shmin = Pick(0, 100), pp = Pick(0, 40);
      const double azimuth = Pick(0, 3600) / 10.0;
      const double trend = Pick(0, 3600) / 10.0, plunge = Pick(0, 900) / 10.0;
      const double off = Pick(0, 2) == 0 ? Pick(1, 200) / 10.0 : 0;
      const double depth = Pick(0, 5000), gradientUnit = Pick(0, 1), depthUnit = Pick(0, 1);
      r.description = "menu \"Esfuerzo medido…\" form " + std::to_string(form) + ": " + std::to_string(int(sv)) +
                      ", " + std::to_string(int(shmax)) + ", " + std::to_string(int(shmin)) + ", Pp " +
                      std::to_string(int(pp)) + ", azimuth " + std::to_string(azimuth) + ", axis " +
                      std::to_string(trend) + "/" + std::to_string(plunge) + " off " + std::to_string(off) +
                      ", depth " + std::to_string(int(depth)) + (accept ? ", OK" : ", cancel");
      r.mayCompute = true;
      r.errorsAllowed << QString();  // a stress the session refuses in its own words
      AnswerNextModal([=](QWidget* modal) {
        auto* dialog = qobject_cast<TMeasuredStressDlg*>(modal);
        if (!dialog || modal->objectName() != QLatin1String("MeasuredStressDialog")) {
          Fail("net-menu", std::string("another dialog than the measured stress' opened: ") +
                               modal->metaObject()->className());
          modal->close();
          return;
        }
        const auto set = [&](const char* name, double value) {
          if (auto* box = modal->findChild<QDoubleSpinBox*>(QLatin1String(name))) box->setValue(value);
          else Fail("net-menu", std::string("the measured stress has no field ") + name);
        };
        if (auto* kind = modal->findChild<QComboBox*>(QStringLiteral("StressKind"))) kind->setCurrentIndex(form);
        if (form == 0) {
          for (const auto& [name, value] : {std::pair<const char*, double>{"Sv", sv}, {"SHmax", shmax},
                                            {"Shmin", shmin}, {"Pp", pp}, {"Azimuth", azimuth}})
            set(name, value);
        } else if (form == 1) {
          for (const auto& [name, value] : {std::pair<const char*, double>{"S1", sv}, {"S2", shmax}, {"S3", shmin},
                                            {"PrincipalPp", pp}, {"FirstTrend", trend}, {"FirstPlunge", plunge},
                                            {"SecondTrend", std::fmod(trend + 180, 360)},
                                            {"SecondPlunge", std::min(90.0, 90 - plunge + off)}})
            set(name, value);
        } else {
          if (auto* unit = modal->findChild<QComboBox*>(QStringLiteral("GradientUnit"))) unit->setCurrentIndex(int(gradientUnit));
          if (auto* unit = modal->findChild<QComboBox*>(QStringLiteral("DepthUnit"))) unit->setCurrentIndex(int(depthUnit));
          for (const auto& [name, value] :
               {std::pair<const char*, double>{"SvGradient", sv / 4}, {"SHmaxGradient", shmax / 4},
                {"ShminGradient", shmin / 4}, {"PpGradient", pp / 4}, {"Depth", depth}, {"GradientAzimuth", azimuth}})
            set(name, value);
        }
        if (!accept) {
          dialog->reject();
          return;
        }
        dialog->accept();
        if (dialog->isVisible()) {
          // Refused: the dialog says why, keeps what was typed, and is cancelled.
          if (dialog->ErrorText().isEmpty()) Fail("net-menu", "a refused measured stress stayed open without a reason");
          dialog->reject();
        }
      });
      break;
    }
    case 26:
      action = net.ClearMeasuredStressAction;
      r.kind = "menu clear measured stress";
      r.description = "menu \"Quitar esfuerzo medido\"";
      r.mayCompute = true;
      r.errorsAllowed << SweepFaultTexts();
      break;
    case 27: case 28: {
      action = net.FaultsAction;
      r.kind = "menu faults";
      const FaultsChoice c = files_.ForFaults(rng_);
      r.description = "menu \"Fallas con estrías…\": " + c.what;
      fileAnswer_ = c.answer;
      r.newWindows = true;
      r.messagesAllowed = true;  // rejected lines
      if (c.answer) r.errorsAllowed << QFileInfo(*c.answer).fileName();
      faultsLoad_ = c.loads;
      break;
    }
    case 30: {
      // Undo or redo of the session's stack: a measured stress set or
      // cleared comes back, which may be refused (the inversion's axes).
      action = Pick(0, 1) ? net.UndoAction : net.RedoAction;
      barOnly = true;
      r.kind = "menu undo";
      r.description = "menu \"" + Str(action->text()) + "\"";
      r.mayCompute = true;
      r.errorsAllowed << QString();
      break;
    }
    case 31:
      action = net.AboutAction;
      barOnly = true;
      r.kind = "menu about";
      r.description = "menu \"Acerca de Faldoran…\"";
      break;
    case 32:
      action = net.ParametersWindowAction;
      barOnly = true;
      r.kind = "menu parameters window";
      r.description = "menu \"Parámetros\"";
      break;
    default: {
      QAction* helps[] = {net.PlanesHelpAction, net.FiguresHelpAction, net.ImmediateHelpAction, net.LanguageHelpAction};
      action = helps[Pick(0, 3)];
      r.kind = "menu help";
      r.description = "menu \"" + Str(action->text()) + "\"";
      r.help = true;
      break;
    }
  }
  if (r.exported) {
    // A figure and a diagram are drawn from the net's parameters, which may give no stress.
    r.errorsAllowed << SweepFaultTexts();
    fileAnswer_ = r.exported->answer;
    // An export that is refused may say so in any words; a good one none.
    if (r.exported->format.empty() || r.exported->format == "?") r.errorsAllowed << QString();
    if (r.exported->answer && !r.exported->format.empty()) QFile::remove(*r.exported->answer);
  }
  fileDialogsShown_ = 0;
  importsShown_ = 0;
  importLoaded_ = false;
  questionsAsked_ = 0;
  Begin(r);
  // Every entry of the context menu is also in the menu bar: either way.
  const bool chosen =
      barOnly || Pick(0, 1) == 0 ? ChooseFromMenuBar(action, submenu, r) : ChooseFromMenu(net.NetMenu, action, submenu, r);
  if (chosen && entry == 31) {
    auto* about = net.findChild<QDialog*>(QStringLiteral("AboutDialog"));
    if (!about || !about->isVisible()) Fail("menu-bar", "\"Acerca de Faldoran…\" showed no window");
    if (about) about->close();
  }
  if (modalAnswer_) {
    modalAnswer_ = nullptr;
    if (chosen) Fail("net-menu", "\"" + Str(action->text()) + "\" showed no dialog");
  }
  if (!chosen) {
    // Nothing was asked: no file, export or question to check.
    r.planes.reset();
    r.exported.reset();
    r.planesCleared = false;
    return r;
  }
  if (entry == 17 && questionsAsked_ != 1)
    Fail("net-menu", "\"Restablecer preferencias\" asked " + std::to_string(questionsAsked_) + " question(s)");
  if (entry == 4 && shmaxAccepted_) {
    const double az = static_cast<double>(MainForm->AnalysisState.ShmaxAzimuth);
    // While the inversion's stress is in use the azimuth is refused and the
    // analysis keeps the one it had.
    const bool inverted = MainForm->InvertedStress().has_value();
    if (inverted ? az != shmaxBefore_
                 : !(az == *shmaxAccepted_ && az == static_cast<double>(MainForm->SweptState.ShmaxAzimuth)))
      Fail("net-menu", "SHmax at " + std::to_string(*shmaxAccepted_) + " accepted, the analysis holds " +
                           std::to_string(az) + (inverted ? " (the inversion's stress in use)" : ""));
  }
  if (entry == 16 && (action == net.EnglishAction) != (ProgramLanguage() == Language::English))
    Fail("net-menu", "the language chosen is not the program's language");
  if ((entry == 27 || entry == 28) && faultsLoad_ && !InversionForm->isVisible())
    Fail("net-menu", "a faults file that reads did not show the inversion window");
  if (entry == 2 && MainForm->MeasuredPlanes.Loaded() && !PlanesTableForm->isVisible())
    Fail("net-menu", "\"Tabla de planos medidos…\" did not show the table");
  if ((entry == 12 && !MohrForm->isVisible()) || (entry == 13 && !StudyForm->isVisible()) ||
      (entry == 14 && !UncertaintyForm->isVisible()))
    Fail("net-menu", "\"" + Str(action->text()) + "\" did not show its window");
  return r;
}

// --- the windows the menu opens -------------------------------------------------

ActionResult TMonkey::ExtraWindowAction() {
  std::vector<QWidget*> shown;
  for (QWidget* w : ExtraWindows())
    if (w->isVisible()) shown.push_back(w);
  if (shown.empty()) return NetMenuCommand();
  QWidget* w = shown[static_cast<std::size_t>(Pick(0, static_cast<int>(shown.size()) - 1))];
  if (Pick(0, 7) == 0) {
    ActionResult r;
    r.kind = "window manager closes a window";
    r.description = "window manager closes " + Str(w->objectName());
    Begin(r);
    w->close();
    return r;
  }
  if (w == PlanesTableForm) return TableAction();
  if (w == MohrForm) return MohrAction();
  if (w == StudyForm) return StudyAction();
  if (w == RoseForm) return RoseAction();
  if (w == InversionForm) return InversionAction();
  return UncertaintyAction();
}

ActionResult TMonkey::TableAction() {
  TPlanesTableForm& form = *PlanesTableForm;
  ActionResult r;
  const int rows = form.Proxy->rowCount();
  switch (Pick(0, 3)) {
    case 3:
      r.kind = "table rose";
      r.description = "click \"Diagrama de rosas…\" of the table";
      r.newWindows = true;
      Begin(r);
      QTest::mouseClick(form.RoseButton, Qt::LeftButton);
      Settle();
      if (form.RoseButton->isEnabled() && !RoseForm->isVisible())
        Fail("net-menu", "\"Diagrama de rosas…\" did not show the rose window");
      return r;
    case 0: {
      r.kind = "table row";
      if (rows == 0) {
        r.description = "click the empty table";
        Begin(r);
        QTest::mouseClick(form.Table->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        return r;
      }
      const int row = Pick(0, rows - 1);
      const QRect cell = form.Table->visualRect(form.Proxy->index(row, 0));
      r.description = "click table row " + std::to_string(row);
      Begin(r);
      QTest::mouseClick(form.Table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
      break;
    }
    case 1: {
      const int columns = form.Proxy->columnCount();
      r.kind = "table sort";
      const int column = columns > 0 ? Pick(0, columns - 1) : 0;
      r.description = "click table header " + std::to_string(column);
      Begin(r);
      QHeaderView* header = form.Table->horizontalHeader();
      if (columns > 0)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(column) + 3, header->height() / 2));
      break;
    }
    default: {
      r.kind = "table export";
      r.commandEnabled = form.ExportButton->isEnabled();
      if (r.commandEnabled) {
        r.exported = files_.ForExport(rng_, {"csv"});
        SuffixAdded(*r.exported);
        fileAnswer_ = r.exported->answer;
        if (r.exported->format.empty() || r.exported->format == "?") r.errorsAllowed << QString();
        if (r.exported->answer && !r.exported->format.empty()) QFile::remove(*r.exported->answer);
      }
      r.description = std::string("click \"Exportar CSV…\" of the table") +
                      (r.commandEnabled ? ": " + r.exported->what : " (disabled)");
      fileDialogsShown_ = 0;
      Begin(r);
      QTest::mouseClick(form.ExportButton, Qt::LeftButton);
      if (!r.commandEnabled && fileDialogsShown_ != 0)
        Fail("disabled-command", "the table's disabled export showed its dialog");
      break;
    }
  }
  // The row selected is the plane ringed everywhere.
  const int selected = form.SelectedPlane();
  if (selected >= 0 && MohrForm->isVisible() && MohrForm->SelectedPlane() != selected)
    Fail("planes", "the table selects plane " + std::to_string(selected) + ", the Mohr diagram plane " +
                       std::to_string(MohrForm->SelectedPlane()));
  return r;
}

// The rose window: which azimuths, the petals' width, and its exports.
ActionResult TMonkey::RoseAction() {
  TRoseForm& form = *RoseForm;
  ActionResult r;
  r.kind = "rose";
  if (Pick(0, 2) == 0) {
    QPushButton* button = Pick(0, 1) ? form.PngButton : form.SvgButton;
    r.commandEnabled = button->isEnabled();
    r.description = "rose: click \"" + Str(button->text()) + "\"" + (r.commandEnabled ? "" : " (disabled)");
    if (r.commandEnabled) {
      r.exported = files_.ForExport(rng_, {button == form.PngButton ? "png" : "svg"});
      SuffixAdded(*r.exported);
      fileAnswer_ = r.exported->answer;
      if (r.exported->format.empty() || r.exported->format == "?") r.errorsAllowed << QString();
      if (r.exported->answer && !r.exported->format.empty()) QFile::remove(*r.exported->answer);
      r.description += ": " + r.exported->what;
    }
    fileDialogsShown_ = 0;
    Begin(r);
    QTest::mouseClick(button, Qt::LeftButton);
    if (!r.commandEnabled && fileDialogsShown_ != 0) Fail("disabled-command", "the rose's disabled export showed its dialog");
    return r;
  }
  QComboBox* box = Pick(0, 1) ? form.AzimuthCombo : form.WidthCombo;
  const int index = Pick(0, box->count() - 1);
  r.description = "rose: choose '" + Str(box->itemText(index)) + "'";
  Begin(r);
  box->setCurrentIndex(index);
  return r;
}

// A background run under way: "Cancelar" pressed, and the run waited for.
void TMonkey::CancelRun(TBackgroundRun* run, QPushButton* cancel, ActionResult& r) {
  r.description = r.kind + ": cancel the run";
  Begin(r);
  QTest::mouseClick(cancel, Qt::LeftButton);
  WaitForRun(run, true, r);
}

// The inversion window: its settings, a run of a few resamples (waited for
// or cancelled), the stress used or no longer, the plots and the exports.
ActionResult TMonkey::InversionAction() {
  TInversionForm& form = *InversionForm;
  ActionResult r;
  r.kind = "inversion";
  if (form.Run()->Running()) {
    CancelRun(form.Run(), form.CancelButton, r);
    return r;
  }
  switch (Pick(0, 5)) {
    case 0: case 1: {
      form.MethodBox->setCurrentIndex(Pick(0, form.MethodBox->count() - 1));
      form.MaxMisfitEdit->setValue(Pick(0, 3) == 0 ? Pick(1, 90) : 0);
      form.ResamplesEdit->setValue(Pick(0, 30));
      form.SeedEdit->setText(Pick(0, 9) == 0 ? QStringLiteral("semilla") : QString::number(Pick(1, 9999)));
      const bool cancel = Pick(0, 3) == 0;
      r.description = "inversion: " + Str(form.MethodBox->currentText()) + ", " +
                      std::to_string(form.ResamplesEdit->value()) + " resamples, seed '" + Str(form.SeedEdit->text()) +
                      "'" + (cancel ? ", cancelled" : "") + (form.RunButton->isEnabled() ? "" : " (disabled)");
      Begin(r);
      QTest::mouseClick(form.RunButton, Qt::LeftButton);
      if (!form.Run()->Running()) return r;
      if (cancel) {
        QTest::qWait(Pick(0, 30));
        QTest::mouseClick(form.CancelButton, Qt::LeftButton);
      }
      WaitForRun(form.Run(), cancel, r);
      Settle();
      if (!form.RunButton->isEnabled() || form.CancelButton->isEnabled())
        Fail("net-menu", "after the inversion's run \"Calcular\" is not enabled or \"Cancelar\" not disabled");
      return r;
    }
    case 2: {
      QPushButton* button = Pick(0, 1) ? form.UseButton : form.ClearUseButton;
      r.kind = "inversion use";
      r.description = "inversion: click \"" + Str(button->text()) + "\"" + (button->isEnabled() ? "" : " (disabled)");
      r.mayCompute = true;
      // The inversion's axes are refused while a measured stress gives its own.
      r.errorsAllowed << SweepFaultTexts() << QStringLiteral("un esfuerzo medido no admite ejes girados: ya da los suyos");
      const bool use = button == form.UseButton && button->isEnabled();
      Begin(r);
      QTest::mouseClick(button, Qt::LeftButton);
      Settle();
      if (use && !form.StressInUse() && boxes_.empty())
        Fail("net-menu", "\"Usar este esfuerzo\" left the inversion's stress unused");
      return r;
    }
    case 3: {
      const int index = Pick(0, form.PlotBox->count() - 1);
      r.description = "inversion: plot '" + Str(form.PlotBox->itemText(index)) + "'";
      Begin(r);
      form.PlotBox->setCurrentIndex(index);
      return r;
    }
    default: {
      QPushButton* buttons[] = {form.NetExportButton, form.HistogramExportButton, form.TableExportButton};
      const int which = Pick(0, 2);
      QPushButton* button = buttons[which];
      r.kind = "inversion export";
      r.commandEnabled = button->isEnabled();
      r.description = "inversion: click \"" + Str(button->text()) + "\"" + (r.commandEnabled ? "" : " (disabled)");
      if (r.commandEnabled) {
        r.exported = files_.ForExport(rng_, which == 2 ? std::vector<std::string>{"csv"}
                                                         : std::vector<std::string>{"png", "svg"});
        SuffixAdded(*r.exported);
        fileAnswer_ = r.exported->answer;
        if (r.exported->format.empty() || r.exported->format == "?") r.errorsAllowed << QString();
        if (r.exported->answer && !r.exported->format.empty()) QFile::remove(*r.exported->answer);
        r.description += ": " + r.exported->what;
      }
      fileDialogsShown_ = 0;
      Begin(r);
      QTest::mouseClick(button, Qt::LeftButton);
      if (!r.commandEnabled && fileDialogsShown_ != 0)
        Fail("disabled-command", "the inversion's disabled export showed its dialog");
      return r;
    }
  }
}

ActionResult TMonkey::MohrAction() {
  TMohrForm& form = *MohrForm;
  ActionResult r;
  if (Pick(0, 4) == 0) {
    r.kind = "Mohr export";
    r.exported = files_.ForExport(rng_, {"png", "svg"});
    SuffixAdded(*r.exported);
    fileAnswer_ = r.exported->answer;
    r.errorsAllowed << SweepFaultTexts();
    if (r.exported->format.empty() || r.exported->format == "?") r.errorsAllowed << QString();
    if (r.exported->answer && !r.exported->format.empty()) QFile::remove(*r.exported->answer);
    r.description = "Mohr context menu, \"Exportar diagrama de Mohr…\": " + r.exported->what;
    fileDialogsShown_ = 0;
    Begin(r);
    const QPoint at(form.width() / 2, form.height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, form.mapToGlobal(at));
    QApplication::sendEvent(&form, &event);
    Settle();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu != form.MohrMenu) {
      Fail("net-menu", "a right click on the Mohr diagram did not open its menu");
      CloseMenus();
      r.exported.reset();
      return r;
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(form.ExportAction).center());
    CloseMenus();
    return r;
  }
  r.kind = "mouse over Mohr";
  r.description = "mouse over the Mohr diagram:";
  std::vector<QPoint> points(static_cast<std::size_t>(Pick(1, 4)));
  for (QPoint& p : points) {
    p = QPoint(Pick(0, std::max(0, form.View->width() - 1)), Pick(0, std::max(0, form.View->height() - 1)));
    r.description += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
  }
  const bool click = Pick(0, 3) == 0;
  if (click) r.description += ", click";
  Begin(r);
  for (const QPoint& p : points) QTest::mouseMove(form.View, p);
  if (click) QTest::mouseClick(form.View, Qt::LeftButton, Qt::NoModifier, points.back());
  Settle();
  // What the diagram reads is what the net's crosses mark.
  if (options_.checkReadout) {
    const std::optional<bool> mohrClass = ReactivatedAtEnd(form.StatusLine->text());
    const std::optional<std::pair<int, int>> mohrAttitude = Attitude(form.StatusLine->text());
    for (const auto& p : EANetForm->HighlightedOrientations()) {
      const QString text = EANetForm->ExactText(p[0], p[1]);
      const std::optional<std::pair<int, int>> netAttitude = Attitude(text);
      if (mohrClass && Reactivated(text) && *mohrClass != *Reactivated(text))
        Fail("readout", "the Mohr diagram reads '" + Str(form.StatusLine->text()) +
                            "' but the net's cross it marks reads '" + Str(text).substr(0, 60) + "…'");
      if (mohrAttitude && netAttitude && std::abs(mohrAttitude->second - netAttitude->second) > 1)
        Fail("readout", "the Mohr diagram reads the dip of " + AttitudeText(*mohrAttitude) +
                            ", the net's cross it marks " + AttitudeText(*netAttitude));
    }
  }
  return r;
}

ActionResult TMonkey::StudyAction() {
  TStudyForm& form = *StudyForm;
  ActionResult r;
  r.kind = "study";
  if (form.Run()->Running()) {
    CancelRun(form.Run(), form.CancelButton, r);
    return r;
  }
  if (Pick(0, 5) == 0) {
    // The study's exports, when there is a study.
    QPushButton* buttons[] = {form.CsvButton, form.PngButton, form.SvgButton};
    const char* formats[] = {"csv", "png", "svg"};
    const int which = Pick(0, 2);
    r.kind = "study export";
    r.commandEnabled = buttons[which]->isEnabled();
    r.description = std::string("study: click \"") + Str(buttons[which]->text()) + "\"" +
                    (r.commandEnabled ? "" : " (disabled)");
    if (r.commandEnabled) {
      ExportChoice c;
      c.answer = files_.Root() + QStringLiteral("/estudio%1.%2").arg(Pick(0, 2)).arg(QLatin1String(formats[which]));
      c.format = formats[which];
      c.what = "export to " + Str(*c.answer);
      QFile::remove(*c.answer);
      r.exported = c;
      r.description += ": " + c.what;
      fileAnswer_ = c.answer;
    }
    fileDialogsShown_ = 0;
    Begin(r);
    QTest::mouseClick(buttons[which], Qt::LeftButton);
    return r;
  }
  // A small grid of one or two parameters, then run, and cancel or wait.
  form.Rows[0].name->setCurrentIndex(Pick(0, form.Rows[0].name->count() - 1));
  form.Rows[0].count->setValue(Pick(2, 8));
  const bool second = Pick(0, 2) == 0;
  if (form.SecondCheck->isChecked() != second) QTest::mouseClick(form.SecondCheck, Qt::LeftButton, Qt::NoModifier, QPoint(7, form.SecondCheck->height() / 2));
  if (second) {
    form.Rows[1].name->setCurrentIndex(Pick(0, form.Rows[1].name->count() - 1));
    form.Rows[1].count->setValue(Pick(2, 4));
  }
  form.FineCheck->setChecked(Pick(0, 5) == 0);
  const bool cancel = Pick(0, 2) == 0;
  r.description = "study of " + Str(form.Rows[0].name->currentText()) + " x" +
                  std::to_string(form.Rows[0].count->value()) +
                  (second ? " and " + Str(form.Rows[1].name->currentText()) + " x" +
                                std::to_string(form.Rows[1].count->value())
                          : std::string()) +
                  (form.FineCheck->isChecked() ? ", Alta" : "") + (cancel ? ", cancelled" : "");
  Begin(r);
  QTest::mouseClick(form.RunButton, Qt::LeftButton);
  if (!form.Run()->Running()) {
    r.description += " (refused: " + Str(form.StatusText->text()) + ")";
    return r;
  }
  if (cancel) {
    QTest::qWait(Pick(0, 30));
    QTest::mouseClick(form.CancelButton, Qt::LeftButton);
  }
  WaitForRun(form.Run(), cancel, r);
  Settle();
  if (!form.RunButton->isEnabled() || form.CancelButton->isEnabled())
    Fail("net-menu", "after the study's run \"Calcular\" is not enabled or \"Cancelar\" not disabled");
  if (!cancel && form.StudyRows().empty())
    Fail("gauge", "a study that was not cancelled ended without rows: '" + Str(form.StatusText->text()) + "'");
  return r;
}

ActionResult TMonkey::UncertaintyAction() {
  TUncertaintyForm& form = *UncertaintyForm;
  ActionResult r;
  r.kind = "uncertainty";
  if (form.Running()) {
    CancelRun(form.Run(), form.CancelButton, r);
    return r;
  }
  const int samples = Pick(1, 12);
  form.SamplesEdit->setValue(samples);
  form.SeedEdit->setText(Pick(0, 9) == 0 ? QStringLiteral("semilla") : QString::number(Pick(0, 99999)));
  // Now and then no spread at all: every sample is then the net's own sweep.
  const bool plain = Pick(0, 2) == 0;
  for (std::size_t i = 0; i < form.ShapeBoxes.size(); ++i) form.ShapeBoxes[i]->setCurrentIndex(0);
  if (!plain) {
    const std::size_t i = static_cast<std::size_t>(Pick(0, static_cast<int>(form.ShapeBoxes.size()) - 1));
    form.ShapeBoxes[i]->setCurrentIndex(Pick(1, 2));
    form.WidthEdits[i]->setValue(form.WidthEdits[i]->maximum() * Pick(0, 20) / 100.0);
  }
  form.FineCheck->setChecked(Pick(0, 7) == 0);
  const bool cancel = Pick(0, 2) == 0;
  r.description = "uncertainty of " + std::to_string(samples) + " sample(s), seed '" + Str(form.SeedEdit->text()) +
                  "'" + (plain ? ", no spread" : "") + (form.FineCheck->isChecked() ? ", Alta" : "") +
                  (cancel ? ", cancelled" : "");
  const SweepCounts counts = MainForm->SweptCounts;
  const bool sameStep = SweepStep(form.FineCheck->isChecked()) == MainForm->SweptStep;
  const bool netShown = EANetForm->Gauge1->HasValue();
  Begin(r);
  QTest::mouseClick(form.RunButton, Qt::LeftButton);
  if (!form.Running()) {
    r.description += " (refused: " + Str(form.StatusText->text()) + ")";
    return r;
  }
  if (cancel) {
    QTest::qWait(Pick(0, 30));
    QTest::mouseClick(form.CancelButton, Qt::LeftButton);
  }
  WaitForRun(form.Run(), cancel, r);
  Settle();
  if (!form.RunButton->isEnabled() || form.CancelButton->isEnabled())
    Fail("net-menu", "after the uncertainty run \"Calcular\" is not enabled or \"Cancelar\" not disabled");
  if (cancel || !form.Result()) {
    if (!cancel) Fail("gauge", "an uncertainty run that was not cancelled has no result: '" + Str(form.StatusText->text()) + "'");
    return r;
  }
  const MonteCarloResult& result = *form.Result();
  if (result.samples != samples)
    Fail("gauge", "an uncertainty run of " + std::to_string(samples) + " samples reports " +
                      std::to_string(result.samples));
  // Without a spread every sample is the sweep the net shows.
  if (plain && sameStep && netShown) {
    const double gauge = GaugePercent(counts.reactivated, counts.sampled);
    if (!(result.gaugeMean == gauge && result.gauge.p05 == gauge && result.gauge.p95 == gauge))
      Fail("gauge", "an uncertainty run without spreads gives a gauge of " + std::to_string(result.gaugeMean) +
                        " % (5 %: " + std::to_string(result.gauge.p05) + ", 95 %: " + std::to_string(result.gauge.p95) +
                        "); the net's sweep of the same parameters " + std::to_string(gauge) + " %");
  }
  return r;
}

// --- dropped files ----------------------------------------------------------------

ActionResult TMonkey::DropFiles() {
  ActionResult r;
  r.kind = "drop";
  QWidget* target = Pick(0, 1) ? static_cast<QWidget*>(EANetForm) : static_cast<QWidget*>(ParameterDlg);
  auto mime = std::make_unique<QMimeData>();
  std::string what;
  if (Pick(0, 1) == 0) {
    FileChoice c = files_.ForOpen(rng_);
    if (c.answer && c.outcome != FileOutcome::AccessDenied &&
        DroppedFileKindOf(*c.answer) == DroppedFileKind::Parameters) {
      r.command = Command::Open;
      r.commandEnabled = true;
      r.dropped = true;
      r.mayCompute = true;
      r.mustCompute = c.outcome == FileOutcome::Loads;
      r.file = c;
      mime->setUrls({QUrl::fromLocalFile(*c.answer)});
      what = "parameter " + c.what;
    }
  }
  if (!r.dropped) {
    PlanesChoice c = files_.ForPlanes(rng_);
    if (c.answer) {
      mime->setUrls({QUrl::fromLocalFile(*c.answer)});
      r.planes = c;
      r.messagesAllowed = true;
      r.errorsAllowed << SweepFaultTexts() << QFileInfo(*c.answer).fileName();
      what = c.what;
    } else {
      mime->setText(QStringLiteral("120,45"));
      what = "text, no file";
    }
  }
  importsShown_ = 0;
  importLoaded_ = false;
  r.description = "drop " + what + " on " + Str(target->objectName());
  Begin(r);
  const QPoint at(target->width() / 2, target->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(at), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  return r;
}

// --- checks ---------------------------------------------------------------------

void TMonkey::CheckPlanes(const ActionResult& r, const QStringList& planesBefore) {
  const TMeasuredPlanes& planes = MainForm->MeasuredPlanes;
  const QStringList now = PlanesFingerprint();
  if (EANetForm->ClearPlanesAction->isEnabled() != planes.Loaded() ||
      EANetForm->TableAction->isEnabled() != planes.Loaded())
    Fail("planes", std::string("\"Quitar planos medidos\" and the table's entry are ") +
                       (EANetForm->ClearPlanesAction->isEnabled() ? "on" : "off") + "/" +
                       (EANetForm->TableAction->isEnabled() ? "on" : "off") + " with " +
                       std::to_string(now.size()) + " plane(s) loaded");
  if (PlanesTableForm->Model->rowCount() != now.size())
    Fail("planes", "the table shows " + std::to_string(PlanesTableForm->Model->rowCount()) + " rows for " +
                       std::to_string(now.size()) + " plane(s) loaded");
  if (r.planesCleared && planes.Loaded()) Fail("planes", "\"Quitar planos medidos\" left planes loaded");
  // The statistics panel beside the table counts the poles of the planes loaded.
  const auto& statistics = PlanesTableForm->Statistics->Statistics();
  const long counted = statistics ? static_cast<long>(statistics->count) : 0;
  if (counted != now.size())
    Fail("planes", "the statistics panel counts " + std::to_string(counted) + " poles for " +
                       std::to_string(now.size()) + " plane(s) loaded");
  if (!r.planes) return;
  const PlanesChoice& c = *r.planes;
  bool errorBox = false, messageBox = false, noStress = false;
  for (const CapturedBox& b : boxes_) {
    (b.kind == BoxKind::Error ? errorBox : messageBox) = true;
    for (const QString& f : SweepFaultTexts())
      noStress |= b.text.startsWith(f) || b.text.startsWith(TranslateMessage(f));
  }
  const bool keeps = errorBox || c.outcome == PlanesOutcome::Refused || c.outcome == PlanesOutcome::Cancelled ||
                     (c.outcome == PlanesOutcome::Imports && !importLoaded_);
  if (keeps && now != planesBefore)
    Fail("planes", c.what + ": the planes loaded changed from " + std::to_string(planesBefore.size()) + " to " +
                       std::to_string(now.size()) + (errorBox ? " despite an error box" : ""));
  // A folder read as planes is a fault of its own (filed), so that the
  // test suite's short run can allow it alone.
  const std::string refusal = c.answer && c.answer->endsWith(QLatin1String("carpeta")) ? "folder-as-planes" : "planes";
  if (c.outcome == PlanesOutcome::Refused && !errorBox) Fail(refusal, c.what + ": no error box");
  if ((c.outcome == PlanesOutcome::Imports) != (importsShown_ == 1) || importsShown_ > 1)
    Fail(refusal, c.what + ": the import dialog was shown " + std::to_string(importsShown_) + " time(s)");
  if (c.outcome == PlanesOutcome::Loads) {
    // Parameters that give no stress cannot classify planes: refused, and
    // the planes loaded before are kept (checked above).
    if (errorBox) {
      if (!noStress) Fail("planes", c.what + ": an error box");
    } else if (static_cast<int>(now.size()) != c.planes + (r.planesAdded ? static_cast<int>(planesBefore.size()) : 0))
      Fail("planes", c.what + ": " + std::to_string(now.size()) + " plane(s) loaded" +
                         (r.planesAdded ? " after " + std::to_string(planesBefore.size()) : std::string()));
    if (c.rejectedLines != messageBox) Fail("planes", c.what + (messageBox ? ": a message" : ": no message of the rejected lines"));
  }
  if (c.outcome == PlanesOutcome::Imports && importLoaded_ && !errorBox &&
      static_cast<int>(now.size()) != importPlanes_ + (r.planesAdded ? static_cast<int>(planesBefore.size()) : 0))
    Fail("planes", c.what + ": the import dialog read " + std::to_string(importPlanes_) + " plane(s), " +
                       std::to_string(now.size()) + " loaded");
}

void TMonkey::CheckExport(const ActionResult& r) {
  if (!r.exported) return;
  const ExportChoice& c = *r.exported;
  const QStringList temporaries = files_.LeftoverTemporaries();
  if (!temporaries.isEmpty())
    Fail("export", "temporary files left after " + c.what + ": " + Str(temporaries.join(' ')));
  if (!c.answer) return;
  if (r.noMohrDiagram) {
    const QString note = TranslateMessage(MohrForm->Note());
    if (fileDialogsShown_ != 0) Fail("export", c.what + ": a file dialog for a diagram that cannot be drawn");
    if (boxes_.size() != 1 || !boxes_[0].text.startsWith(note))
      Fail("export", c.what + ": the refusal does not say '" + Str(note) + "'");
    return;
  }
  if (fileDialogsShown_ != 1) {
    Fail("export", std::to_string(fileDialogsShown_) + " file dialogs shown for " + c.what);
    return;
  }
  bool errorBox = false, noStress = false;
  for (const CapturedBox& b : boxes_) {
    errorBox |= b.kind == BoxKind::Error;
    for (const QString& f : SweepFaultTexts())
      noStress |= b.text.startsWith(f) || b.text.startsWith(TranslateMessage(f));
  }
  if (c.answer->endsWith(QLatin1String("carpeta")) && !QFileInfo(*c.answer).isDir())
    Fail("export", c.what + ": the folder was replaced");
  if (c.format.empty()) {
    if (!errorBox) Fail("export", c.what + ": no error box");
    return;
  }
  if (c.format == "?") return;
  if (noStress) {
    // Refused for parameters that give no stress: nothing is written.
    if (QFileInfo::exists(*c.answer)) Fail("export", c.what + ": a file written despite the error box");
    return;
  }
  if (errorBox) {
    Fail("export", c.what + ": an error box");
    return;
  }
  const std::optional<std::string> bytes = ReadWholeFile(*c.answer);
  if (!bytes) Fail("export", c.what + ": no file written");
  else if (!HasFormat(*bytes, c.format))
    Fail("export", c.what + ": the file is not " + c.format +
                       (c.format == "csv" ? " (a line with another number of fields than the header)" : ""));
}

void TMonkey::CheckGauges() {
  const TGauge& gauge = *EANetForm->Gauge1;
  const SweepCounts& counts = MainForm->SweptCounts;
  if (gauge.HasValue() && gauge.Progress() != GaugePercent(counts.reactivated, counts.sampled))
    Fail("gauge", "the net's gauge shows " + std::to_string(gauge.Progress()) + " % for " +
                      std::to_string(counts.reactivated) + " of " + std::to_string(counts.sampled) +
                      " orientations re-activated");
  if (!StudyForm->Run()->Running() && !StudyForm->StudyRows().empty()) {
    std::size_t combinations = 1;
    for (const VariedParameter& v : StudyForm->Varied()) combinations *= static_cast<std::size_t>(v.count);
    if (StudyForm->StudyRows().size() != combinations)
      Fail("gauge", "the study's result holds " + std::to_string(StudyForm->StudyRows().size()) +
                        " rows, its parameters make " + std::to_string(combinations) + " combinations");
    for (const StudyRow& row : StudyForm->StudyRows())
      if (row.gauge != GaugePercent(row.counts.reactivated, row.counts.sampled)) {
        Fail("gauge", "a study row's gauge is " + std::to_string(row.gauge) + " % for " +
                          std::to_string(row.counts.reactivated) + " of " + std::to_string(row.counts.sampled));
        break;
      }
  }
  if (!UncertaintyForm->Running() && UncertaintyForm->Result()) {
    const MonteCarloResult& m = *UncertaintyForm->Result();
    const auto inRange = [](double v) { return v >= 0 && v <= 100; };
    if (!(inRange(m.gaugeMean) && inRange(m.gauge.p05) && inRange(m.gauge.p95) && m.gauge.p05 <= m.gauge.p50 &&
          m.gauge.p50 <= m.gauge.p95 && !m.probability.empty()))
      Fail("gauge", "the uncertainty's gauge: mean " + std::to_string(m.gaugeMean) + ", quantiles " +
                        std::to_string(m.gauge.p05) + " " + std::to_string(m.gauge.p50) + " " +
                        std::to_string(m.gauge.p95));
  }
}

void TMonkey::CheckReadout(const ActionResult& r) {
  if (!r.cursorOnNet || !EANetForm->Gauge1->HasValue() || !EANetForm->ReadoutMark) return;
  const QPoint at = *r.cursorOnNet;
  TMathImage& surface = EANetForm->Surface();
  const double x = surface.PixelToWorldX(at.x());
  const double y = surface.PixelToWorldY(at.y());
  if (!(std::hypot(x, y) < 0.97)) return;
  const TStatusBar& status = *EANetForm->StatusBar1;
  if (status.SimplePanel()) return;  // a measured plane's symbol is read
  const std::optional<std::pair<int, int>> shownAttitude = Attitude(status.PanelText(1));
  // The tooltip, as the user sees it when the cursor rests.
  QHelpEvent help(QEvent::ToolTip, at, EANetForm->MathImage1->mapToGlobal(at));
  QApplication::sendEvent(EANetForm->MathImage1, &help);
  const QString tip = QToolTip::text();
  QToolTip::hideText();
  if (tip.isEmpty()) {
    // Parameters that give no stress have no exact read-out.
    if (EANetForm->ExactText(x, y).isEmpty()) return;
    Fail("readout", "no tooltip at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ") on the net");
    return;
  }
  const std::optional<std::pair<int, int>> tipAttitude = Attitude(tip);
  const std::optional<bool> tipReactivated = Reactivated(tip);
  const std::string where = "at (" + std::to_string(at.x()) + "," + std::to_string(at.y()) + ") " + NetViewText();
  // A tooltip that names its plane geographic, where the net's frame is
  // not, says why it reads another attitude than the status bar.
  const QString firstLine = tip.section(QLatin1Char('\n'), 0, 0);
  const bool saysGeographic =
      firstLine.endsWith(QStringLiteral("(geográfico)")) || firstLine.endsWith(QStringLiteral("(geographic)"));
  if (shownAttitude && tipAttitude && !saysGeographic && !SameAttitude(*shownAttitude, *tipAttitude))
    Fail("readout", where + " the status bar reads " + AttitudeText(*shownAttitude) + ", the tooltip " +
                        AttitudeText(*tipAttitude));
  // The Mohr diagram highlights the same orientation.
  if (MohrForm->isVisible() && MohrForm->HighlightedPoint() && tipAttitude && tipReactivated) {
    const std::optional<OrientationReadout> m = MohrForm->Readout().AtMohr(*MohrForm->HighlightedPoint());
    if (m && (std::abs(std::lrint(m->dip) - tipAttitude->second) > 1 || m->values.reactivated != *tipReactivated))
      Fail("readout", where + " the tooltip reads " + AttitudeText(*tipAttitude) +
                          (*tipReactivated ? " re-activated" : " not re-activated") +
                          ", the Mohr diagram's point a dip of " + std::to_string(std::lrint(m->dip)) +
                          (m->values.reactivated ? " re-activated" : " not re-activated"));
  }
  // The grey net shows the class the tooltip names: grey around the cursor
  // (a fifth of the pixels at least: the north-up view's turned marks leave
  // gaps) is re-activated, all white is not, up to a margin within a few per
  // cent of Dmax, which the sampling and the white of the smallest margins
  // blur.
  if (!EANetForm->ShadeChoice().IsSweepDrawing() || !tipReactivated) return;
  int grey = 0, white = 0, n = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx, ++n) {
      const int level = TEANetForm::GreyLevel(surface.Pixel(at.x() + dx, at.y() + dy));
      if (level >= 0 && level < 255) ++grey;
      else if (level == 255) ++white;
    }
  TExactReadout exact;
  exact.SetState(MainForm->SweptState, MainForm->SweptCounts.dmax);
  const std::optional<OrientationReadout> o = exact.AtNet(x, y);
  // The margin as a percentage of Dmax, negative for planes that do not slip.
  const double dmax = MainForm->SweptCounts.dmax;
  const double percent = o && o->values.margin && dmax > 0 ? *o->values.margin / dmax * 100 : 0;
  if (grey * 5 >= n && !*tipReactivated && percent < -5)
    Fail("readout", where + " the net is grey around the cursor, the tooltip says '" +
                        Str(tip.split(QLatin1Char('\n')).last()) + "' (" + AttitudeText(tipAttitude.value_or(std::make_pair(0, 0))) + ")");
  if (white == n && *tipReactivated && percent > 5)
    Fail("readout", where + " the net is white around the cursor, the tooltip says '" +
                        Str(tip.split(QLatin1Char('\n')).last()) + "' (" + AttitudeText(tipAttitude.value_or(std::make_pair(0, 0))) + ")");
}

void TMonkey::CheckPlacement(const std::set<QWidget*>& shownBefore) {
  std::vector<QWidget*> windows = {ParameterDlg, EANetForm};
  for (QWidget* w : ExtraWindows())
    if (w->isVisible()) windows.push_back(w);
  for (QWidget* w : ExtraWindows()) {
    if (!w->isVisible() || shownBefore.count(w)) continue;
    const QRect frame = w->frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen || !screen->availableGeometry().contains(frame))
      Fail("placement", Str(w->objectName()) + " opened at (" + std::to_string(frame.x()) + "," +
                            std::to_string(frame.y()) + ") " + std::to_string(frame.width()) + "x" +
                            std::to_string(frame.height()) + ", not inside the screen");
    for (QWidget* other : windows) {
      if (other == w) continue;
      for (QAbstractButton* b : other->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->window() != other) continue;
        const QRect rect(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (frame.intersects(rect)) {
          Fail("placement", Str(w->objectName()) + " opened over the button '" + Str(b->text()) + "' (" +
                                Str(b->objectName()) + ") of " + Str(other->objectName()));
          break;
        }
      }
    }
  }
}

}  // namespace faldoran::monkey
