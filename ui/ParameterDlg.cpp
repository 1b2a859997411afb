#include "ParameterDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLocale>
#include <sys/stat.h>
#include <QStyle>
#include <QThread>
#include <QWhatsThis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisSidecar.h"
#include "AnnotatedPicture.h"
#include "net/DroppedFiles.h"
#include "Language.h"
#include "LoadedParameters.h"
#include "controls/ErrorBox.h"
#include "controls/Preferences.h"
#include "controls/Glyphs.h"
#include "help/HelpContexts.h"
#include "help/HelpViewer.h"
#include "InOutError.h"
#include "ParamFile.h"
#include "SafeSave.h"
#include "Sweep.h"
#include "controls/UiFonts.h"
#include "controls/UserLocale.h"

namespace faldoran {

namespace {

std::runtime_error NoNet() {
  return std::runtime_error(
      QCoreApplication::translate("faldoran::TParameterDlg", "La red de proyección no está disponible").toStdString());
}

}  // namespace

TParameterDlg::TParameterDlg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ParameterDlg"));
  OpenDialog1.kind = FileDialogKind::Open;
  OpenDialog1.fileName = QStringLiteral("*.fdr");
  SaveDialog1.kind = FileDialogKind::Save;
  SaveDialog1.fileName = QStringLiteral("*.fdr");
  SaveDialog1.overwritePrompt = true;
  SavePictureDialog1.kind = FileDialogKind::SavePicture;
  SavePictureDialog1.fileName = QStringLiteral("*.bmp");
  SavePictureDialog1.overwritePrompt = true;
  SavePictureDialog1.filter = QStringLiteral(
      "All (*.bmp;*.ico;*.emf;*.wmf)|*.bmp;*.ico;*.emf;*.wmf|Bitmaps (*.bmp)|*.bmp|Icons "
      "(*.ico)|*.ico|Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf");
  // Each dialog opens in the folder it last chose from (Preferences.h).
  OpenDialog1.folderKey = QLatin1String(kParamOpenFolder);
  SaveDialog1.folderKey = QLatin1String(kParamSaveFolder);
  SavePictureDialog1.folderKey = QLatin1String(kPictureFolder);
  // Fixed dialog frame: system menu with a close box and a help box, no
  // minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setupUi(this);
  // Hints show whichever window is active.
  setAttribute(Qt::WA_AlwaysShowToolTips);
  setWindowIcon(AppIcon());
  move(2, 1);
  RadioGroup1->SetItems({tr("Normal"), tr("Lateral"), tr("Inverso")});
  RadioGroup1->SetItemIndex(0);
  setAcceptDrops(true);
  ApplyFonts();
  AddGlyphs();
  ShowValuesWhileMoving();
  SetFocusOrder();
  ConnectHandlers();
  // F1 is seen before the focused control can take it.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

RockGroupControls TParameterDlg::IntactRock() const {
  return {GroupBox1, tbFrictionRock, tbPPF1, spCohesion1Spinner, &AnalysisParameters::FrictionRock,
          &AnalysisParameters::PPF1};
}

RockGroupControls TParameterDlg::Fractures() const {
  return {GroupBox2, tbFriction2, tbPPF2, spCohesion2Spinner, &AnalysisParameters::Friction2,
          &AnalysisParameters::PPF2};
}

// The form gives each widget that has a font of its own the font's pixel
// size ("FontPixels") and, for the narrow cut, "FontFace" = "Narrow"; a
// form file can give fonts only in points, which would make the layout
// depend on the screen's dots per inch. Texts marked "AutoSize" then take
// the size of their text in that font.
void TParameterDlg::ApplyFonts() {
  QList<QWidget*> widgets = findChildren<QWidget*>();
  widgets.prepend(this);
  for (QWidget* w : widgets) {
    bool ok = false;
    const int px = w->property("FontPixels").toInt(&ok);
    if (!ok || px <= 0) continue;
    const bool narrow = w->property("FontFace").toString() == QLatin1String("Narrow");
    w->setFont(UiFont(px, narrow ? UiFace::Narrow : UiFace::Sans));
  }
  // The regime items take the regular face of the group's texts.
  for (int i = 0; i < RadioGroup1->Count(); ++i) RadioGroup1->Item(i)->setFont(UiFont(12));
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("AutoSize").toBool()) l->adjustSize();
}

// The bubble beside a moving bar's handle shows the value its handler
// stores: position * 0.1, or (10 - position) * 0.1 for R, with "." as on the
// bars' scale texts.
void TParameterDlg::ShowValuesWhileMoving() {
  const auto tenths = [](int t) { return QStringLiteral("%1.%2").arg(t / 10).arg(t % 10); };
  for (TTrackBar* t : {tbFrictionRock, tbPPF1, tbFriction2, tbPPF2})
    t->SetValueText([tenths](int position) { return tenths(position); });
  tbShapeFactorR->SetValueText([tenths](int position) { return tenths(10 - position); });
  // Every bar takes an exact value from 0 to 1; R's runs from 1 at the top.
  for (TTrackBar* t : {tbFrictionRock, tbPPF1, tbFriction2, tbPPF2}) t->SetValueScale(0, 1);
  tbShapeFactorR->SetValueScale(1, 0);
}

// The glyphs are drawn in code (Glyphs.cpp) and the close glyph is the
// style's, so the form file holds none of them.
void TParameterDlg::AddGlyphs() {
  sbOpenFile->setIcon(OpenFileGlyph());
  sbSaveFile->setIcon(SaveFileGlyph());
  sbSaveImage->setIcon(SaveImageGlyph());
  btnHelpButton->setIcon(HelpGlyph());
  btnExitButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  btnIterateButton->setIcon(RunGlyph());
}

// All three regime buttons sit in the chain between the fracture cohesion and
// the R bar (Tab stops only at the selected one), so the order is set here
// rather than in the form file, which knows no such buttons.
void TParameterDlg::SetFocusOrder() {
  QWidget* order[] = {btnIterateButton,     btnExitButton,        tbFrictionRock,
                      tbPPF1,               spCohesion1Spinner,   tbFriction2,
                      tbPPF2,               spCohesion2Spinner,   RadioGroup1->Item(0),
                      RadioGroup1->Item(1), RadioGroup1->Item(2), tbShapeFactorR,
                      DepthSpinner,         DensitySpinner,       btnHelpButton,
                      CheckBox1};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

template <class Control, class Signal>
void TParameterDlg::Wire(Control* control, Signal signal, void (TParameterDlg::*handler)()) {
  connect(control, signal, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
}

std::vector<std::pair<TTrackBar*, Real AnalysisParameters::*>> TParameterDlg::ExactBars() const {
  return {{tbFrictionRock, &AnalysisParameters::FrictionRock},
          {tbPPF1, &AnalysisParameters::PPF1},
          {tbFriction2, &AnalysisParameters::Friction2},
          {tbPPF2, &AnalysisParameters::PPF2},
          {tbShapeFactorR, &AnalysisParameters::ShapeFactorR}};
}

void TParameterDlg::ConnectHandlers() {
  Wire(tbFrictionRock, &QSlider::valueChanged, &TParameterDlg::tbFrictionRockChange);
  Wire(tbPPF1, &QSlider::valueChanged, &TParameterDlg::tbPPF1Change);
  Wire(tbFriction2, &QSlider::valueChanged, &TParameterDlg::tbFriction2Change);
  Wire(tbPPF2, &QSlider::valueChanged, &TParameterDlg::tbPPF2Change);
  Wire(tbShapeFactorR, &QSlider::valueChanged, &TParameterDlg::tbShapeFactorRChange);
  // An exact value typed on a bar is written as the bar's own handler
  // writes its tick's value.
  for (const auto& [bar, field] : ExactBars()) {
    connect(bar, &TTrackBar::ExactValueEntered, this,
            [this, field = field](Real value) { RunGuarded([&] { Store(field, value); }); });
  }
  Wire(DepthSpinner, &QLineEdit::textChanged, &TParameterDlg::DepthSpinnerChange);
  Wire(DensitySpinner, &QLineEdit::textChanged, &TParameterDlg::DensitySpinnerChange);
  Wire(spCohesion1Spinner, &QLineEdit::textChanged, &TParameterDlg::spCohesion1SpinnerChange);
  Wire(spCohesion2Spinner, &QLineEdit::textChanged, &TParameterDlg::spCohesion2SpinnerChange);
  Wire(RadioGroup1, &TRadioGroup::Click, &TParameterDlg::RadioGroup1Click);
  Wire(CheckBox1, &QCheckBox::clicked, &TParameterDlg::CheckBox1Click);
  Wire(btnIterateButton, &QPushButton::clicked, &TParameterDlg::btnIterateButtonClick);
  Wire(sbOpenFile, &QToolButton::clicked, &TParameterDlg::sbOpenFileClick);
  Wire(sbSaveFile, &QToolButton::clicked, &TParameterDlg::sbSaveFileClick);
  Wire(sbSaveImage, &QToolButton::clicked, &TParameterDlg::sbSaveImageClick);
  connect(btnExitButton, &QPushButton::clicked, this, &QWidget::close);
  connect(btnHelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(10); });
  connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, &TParameterDlg::RegimeChanged);
}

// --- states ---------------------------------------------------------------

void TParameterDlg::SetFileButtonsEnabled(bool enabled) {
  sbOpenFile->setEnabled(enabled);
  sbSaveFile->setEnabled(enabled);
  sbSaveImage->setEnabled(enabled);
}

void TParameterDlg::EnableButtons() {
  SetFileButtonsEnabled(false);
  emit ModifiedChanged(true);
  btnIterateButton->setEnabled(true);
}

void TParameterDlg::DisableButtons() {
  SetFileButtonsEnabled(true);
  emit ModifiedChanged(false);
  // A disabled widget hands its focus to the next in the chain, which is
  // "&Salir": a Space would then end the program. The focus goes nowhere.
  if (focusWidget() == btnIterateButton) btnIterateButton->clearFocus();
  btnIterateButton->setEnabled(false);
}

void TParameterDlg::ShowDefaults(const AnalysisParameters& state) {
  for (const RockGroupControls& g : {IntactRock(), Fractures()}) {
    g.friction->SetPosition(TTrackBar::TenthsPosition(state.*g.frictionField));
    g.poreFactor->SetPosition(TTrackBar::TenthsPosition(state.*g.poreFactorField));
  }
}

// --- parameter handlers -----------------------------------------------------

void TParameterDlg::Store(Real AnalysisParameters::*field, Real value) {
  parameters_.*field = value;
  emit ParameterChanged(field, value);
  EnableButtons();
}

void TParameterDlg::tbFrictionRockChange() {
  Store(&AnalysisParameters::FrictionRock, tbFrictionRock->Position() * 0.1L);
}

void TParameterDlg::tbPPF1Change() { Store(&AnalysisParameters::PPF1, tbPPF1->Position() * 0.1L); }

void TParameterDlg::tbFriction2Change() {
  Store(&AnalysisParameters::Friction2, tbFriction2->Position() * 0.1L);
}

void TParameterDlg::tbPPF2Change() { Store(&AnalysisParameters::PPF2, tbPPF2->Position() * 0.1L); }

void TParameterDlg::tbShapeFactorRChange() {
  Store(&AnalysisParameters::ShapeFactorR, (10 - tbShapeFactorR->Position()) * 0.1L);
}

// The spinners' products are formed in the extended type: a typed value
// beyond the range (which stands until the focus leaves) cannot overflow.
void TParameterDlg::DepthSpinnerChange() {
  Store(&AnalysisParameters::Depth, static_cast<Real>(DepthSpinner->Value()) * 1000);
}

void TParameterDlg::DensitySpinnerChange() {
  Store(&AnalysisParameters::Density, DensitySpinner->Value());
}

void TParameterDlg::spCohesion1SpinnerChange() {
  Store(&AnalysisParameters::Cohesion1, static_cast<Real>(spCohesion1Spinner->Value()) * 1000000);
}

void TParameterDlg::spCohesion2SpinnerChange() {
  Store(&AnalysisParameters::Cohesion2,
        static_cast<Real>(spCohesion2Spinner->Value()) * 1000000 + 0.0001L);
}

void TParameterDlg::RadioGroup1Click() {
  const int index = RadioGroup1->ItemIndex();
  parameters_.VerticalAxis = VerticalAxisForItemIndex(index);
  emit VerticalAxisChosen(index);
  EnableButtons();
}

// --- commands ---------------------------------------------------------------

void TParameterDlg::RunSweep() {
  emit ComputingChanged(true);
  struct Ended {
    TParameterDlg* dialog;
    ~Ended() { emit dialog->ComputingChanged(false); }
  } ended{this};
  // The session computes and says so; a failure has shown its error box.
  swept_ = false;
  emit ComputeRequested(SweepStep(CheckBox1->isChecked()), RadioGroup1->ItemIndex());
  if (!swept_) {
    // The net does not show the parameters: they stay to be computed.
    EnableButtons();
    return;
  }
  DisableButtons();
}

void TParameterDlg::CheckBox1Click() { RunSweep(); }

void TParameterDlg::btnIterateButtonClick() { RunSweep(); }

void TParameterDlg::ComputeNow() {
  RunGuarded([this] { RunSweep(); });
}

// --- files ------------------------------------------------------------------

namespace {

// The name as the system's file calls take it.
std::string LocalFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Puts a loaded parameter set into the dialog's controls, in this order. The
// track bars run no handler; the radio group and the spinners run theirs
// when their index or text changes, writing what LoadedParameters wrote. A
// bar whose loaded value is not its tick's value holds it as its exact
// value (0.65 shows as 0.65), until the user moves it.
void ShowLoadedParameters(TParameterDlg& d, const LoadedParameterSet& loaded) {
  const ParameterControls& c = loaded.controls;
  d.tbFrictionRock->SetPosition(c.frictionRock);
  d.tbPPF1->SetPosition(c.ppf1);
  d.tbShapeFactorR->SetPosition(c.shapeFactorR);
  d.tbFriction2->SetPosition(c.friction2);
  d.tbPPF2->SetPosition(c.ppf2);
  for (const auto& [bar, field] : d.ExactBars()) {
    const Real value = loaded.state.*field;
    const Real tick = bar == d.tbShapeFactorR ? (10 - bar->Position()) * 0.1L : bar->Position() * 0.1L;
    // A value beyond the bar's scale (or NaN) stays the state's alone: the
    // bar at its end cannot stand for it.
    if (value != tick && value >= 0 && value <= 1) bar->SetExactValue(value);
  }
  d.RadioGroup1->SetItemIndex(c.regimeIndex);
  d.DepthSpinner->SetValue(c.depthKm);
  d.DensitySpinner->SetValue(c.density);
  d.spCohesion1Spinner->SetValue(c.cohesion1MPa);
  d.spCohesion2Spinner->SetValue(c.cohesion2MPa);
}

// What a load changed: one line per value outside its control's range,
// "Densidad: -5 → 0", in the units of the file (SI).
QString ClampedParametersText(const QString& file, const std::vector<ClampedParameter>& clamped) {
  const QString separator = UserDecimalSeparator();
  const auto number = [separator](Real v) {
    return QString::number(static_cast<double>(v), 'g', 15).replace(QLatin1Char('.'), separator);
  };
  QString text = TParameterDlg::tr("%1: valores fuera del intervalo de sus controles, cargados como los muestran:")
                     .arg(file);
  for (const ClampedParameter& c : clamped)
    text += QStringLiteral("\n") + TParameterDlg::tr("%1: %2 → %3")
                                       .arg(TranslateMessage(QString::fromUtf8(c.field->displayName)),
                                            number(c.read), number(c.loaded));
  return text;
}

// The net's current picture; white at the surface's size before any drawing.
QImage SurfacePicture(const TMathImage& surface) {
  if (!surface.Picture().isNull()) return surface.Picture();
  QImage blank(surface.Width(), surface.Height(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

}  // namespace

// Loads a parameter set. The file is read into a copy of the state, so a
// load that fails leaves the state, the controls and the net exactly as
// they were (the error box says why) and computes nothing. A load that
// succeeds puts the set through LoadedParameters, shows it on the controls
// and computes; so does an Open dialog that is cancelled.
void TParameterDlg::sbOpenFileClick() {
  TFileDialogSettings& dialog = OpenDialog1;
  dialog.fileName = QStringLiteral("*.fdr");
  if (const std::optional<QString> name = ExecuteFileDialog(dialog)) {
    OpenParameterFile(*name);
    return;
  }
  RunSweep();
}

void TParameterDlg::OpenParameterFile(const QString& name) {
  AnalysisState read;
  read.Parameters() = parameters_;
  const int regime = LoadParamFile(LocalFileName(name), read);
  // A parameter file alone is an analysis at the default azimuth.
  const std::optional<AnalysisSidecar> sidecar = LoadAnalysisSidecar(LocalFileName(name));
  read.ShmaxAzimuth = sidecar ? sidecar->shmaxAzimuth : 0;
  const LoadedParameterSet loaded = LoadedParameters(read, regime);
  parameters_ = loaded.state;
  emit ParametersLoaded(loaded.state);
  ShowLoadedParameters(*this, loaded);
  currentFile_ = name;
  emit ParameterFileUsed(name);
  RunSweep();
  if (!loaded.clamped.empty()) ShowMessage(ClampedParametersText(QFileInfo(name).fileName(), loaded.clamped));
}

// Saves the computed parameter set under the name as chosen (no extension
// is added); the regime is the radio group's, 0 when none is selected.
void TParameterDlg::sbSaveFileClick() {
  TFileDialogSettings& dialog = SaveDialog1;
  dialog.fileName = QStringLiteral("*.fdr");
  if (const std::optional<QString> name = ExecuteFileDialog(dialog)) SaveParameterFile(*name);
}

// The SHmax azimuth goes beside the file when it is not the default 0, or
// when an analysis file is there already (so that it never says another
// azimuth). That file is complete on the disk before the parameter file is
// written, and put in place only once it is: a failure of either leaves
// both as they were.
void TParameterDlg::SaveParameterFile(const QString& name) {
  const std::string path = LocalFileName(name);
  const std::string sidecarPath = AnalysisSidecarPath(path);
  struct stat info {};
  std::optional<AtomicFileWriter> sidecar;
  // Its failures read as the parameter file's ("Invalid filename" for a
  // missing folder), the one save the user asked for.
  try {
    if (parameters_.ShmaxAzimuth != 0 || ::lstat(sidecarPath.c_str(), &info) == 0) {
      AnalysisSidecar values;
      values.shmaxAzimuth = static_cast<double>(parameters_.ShmaxAzimuth);
      sidecar.emplace(sidecarPath);
      sidecar->Write(FormatAnalysisSidecar(values));
      sidecar->Finish();
    }
  } catch (const ESafeSaveError& e) {
    throw EInOutError(InOutCodeFromErrno(e.error(), FileAccess::Write));
  }
  SaveParamFile(path, parameters_, FileCodeOfItemIndex(RadioGroup1->ItemIndex()));
  try {
    if (sidecar) sidecar->Commit();
  } catch (const ESafeSaveError& e) {
    throw EInOutError(InOutCodeFromErrno(e.error(), FileAccess::Write));
  }
  currentFile_ = name;
  emit ParameterFileUsed(name);
}

void TParameterDlg::SaveToCurrentFile() {
  if (currentFile_.isEmpty()) {
    sbSaveFileClick();
    return;
  }
  SaveParameterFile(currentFile_);
}

// Saves the net with the parameters written on it: a PNG file for a name
// ending in ".png", a BMP file for any other. The picture lives only in this
// handler.
void TParameterDlg::sbSaveImageClick() {
  if (!netSurface_) throw NoNet();
  const QImage picture = BuildAnnotatedPicture(SurfacePicture(*netSurface_), parameters_, UserDecimalSeparator());
  TFileDialogSettings& dialog = SavePictureDialog1;
  dialog.fileName = QStringLiteral("*.bmp");
  if (const std::optional<QString> name = ExecuteFileDialog(dialog, &picture)) {
    SaveAnnotatedPicture(*name, picture);
  }
}

// --- help and closing -------------------------------------------------------

void TParameterDlg::HelpPopupFor(QWidget* w) {
  if (!isActiveWindow()) return;
  const ResolvedHelp help = ResolveHelpContext(w ? w : this);
  if (help.context == 0) return;
  ShowHelpPopup(help.context, help.supplier->mapToGlobal(QPoint(0, 0)));
}

bool TParameterDlg::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // The buttons and "Alta" stand alone: the arrow keys have no neighbour to
  // move to there, so they do nothing (Qt would walk the focus on to the
  // next control, which may be "Salir", where one Space ends the program).
  // The regime group's items keep their arrows.
  const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                     key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
  if (arrow && qobject_cast<QAbstractButton*>(watched) && !qobject_cast<QRadioButton*>(watched))
    return true;
  if (key->key() != Qt::Key_F1) return QWidget::eventFilter(watched, event);
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  if (type == QEvent::KeyPress) {
    if (shift) QWhatsThis::enterWhatsThisMode();
  } else if (!shift && !key->isAutoRepeat()) {
    // The pop-up closes at the next key event, so it opens once F1 is up.
    RunGuarded([this] { HelpPopupFor(QApplication::focusWidget()); });
  }
  return true;  // F1 belongs to the help, whichever control has the focus
}

bool TParameterDlg::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::QueryWhatsThis:
      event->accept();
      return true;
    case QEvent::WhatsThis: {
      // Reaches the dialog from the clicked control, which has no text of
      // its own; the position is in the dialog's coordinates.
      auto* help = static_cast<QHelpEvent*>(event);
      QWidget* target = childAt(help->pos());
      if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
      RunGuarded([&] { HelpPopupFor(target ? target : this); });
      event->accept();
      return true;
    }
    default:
      return QWidget::event(event);
  }
}

void TParameterDlg::ShowInvertedStress(int regime, double ratio) {
  invertedRegime_ = regime;
  invertedRatio_ = ratio;
  MarkInvertedStress();
}

void TParameterDlg::ShowMeasuredStress(int regime, double ratio) {
  measuredRegime_ = regime;
  measuredRatio_ = ratio;
  MarkInvertedStress();
}

void TParameterDlg::MarkInvertedStress() {
  // A measured stress on the net comes before the inversion's: it is what
  // the net, its read-outs and the Mohr diagram show.
  const bool measured = measuredRegime_ >= 0;
  const bool inverted = invertedRegime_ >= 0;
  RadioGroup1->setEnabled(!measured && !inverted);
  tbShapeFactorR->setEnabled(!measured && !inverted);
  if (!measured && !inverted) {
    RetranslateUi();  // the form's own title and hints
    return;
  }
  const QString items[] = {tr("Normal"), tr("Lateral"), tr("Inverso")};
  const int item = measured ? measuredRegime_ : invertedRegime_;
  const double r = measured ? measuredRatio_ : invertedRatio_;
  const QString regime = item < 3 ? items[item] : QString();
  const QString ratio = std::isfinite(r) ? QLocale().toString(r, 'f', 2) : QStringLiteral("-");
  QString inUse;
  if (measured) {
    setWindowTitle(tr("Parámetros: esfuerzo medido (%1, R = %2)").arg(regime, ratio));
    inUse = tr("No se usan mientras la red muestra el esfuerzo medido: régimen %1, R = %2 "
               "(«Quitar esfuerzo medido» en la red vuelve a ellos)")
                .arg(regime, ratio);
  } else {
    setWindowTitle(tr("Parámetros: esfuerzo de la inversión (%1, R = %2)").arg(regime, ratio));
    inUse = tr("No se usan mientras el análisis toma el esfuerzo de la inversión: régimen %1, R = %2 "
               "(«Quitar» en la ventana de la inversión vuelve a ellos)")
                .arg(regime, ratio);
  }
  RadioGroup1->setToolTip(inUse);
  tbShapeFactorR->setToolTip(inUse);
}

void TParameterDlg::RetranslateUi() {
  retranslateUi(this);
  if (invertedRegime_ >= 0 || measuredRegime_ >= 0) MarkInvertedStress();
  const QString items[] = {tr("Normal"), tr("Lateral"), tr("Inverso")};
  for (int i = 0; i < RadioGroup1->Count() && i < 3; ++i) RadioGroup1->Item(i)->setText(items[i]);
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("AutoSize").toBool()) l->adjustSize();
}

void TParameterDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TParameterDlg::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedLocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TParameterDlg::dropEvent(QDropEvent* event) {
  const QStringList files = DroppedLocalFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  emit FilesDropped(files);
}

void TParameterDlg::closeEvent(QCloseEvent* event) {
  // The main window: closing it in any way ends the program, without a
  // question. exit() rather than quit(): quit() would first ask every window
  // to close, and the net window refuses. Only a running message loop is
  // ended: an exit asked for while none runs (the forms driven from a test)
  // would stay pending and end every later modal dialog at once.
  event->accept();
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace faldoran
