#include "ParameterDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QWhatsThis>
#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

#include "AnnotatedPicture.h"
#include "ControlRounding.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "FormInstances.h"
#include "Glyphs.h"
#include "HelpContexts.h"
#include "HelpViewer.h"
#include "ParamFile.h"
#include "Sweep.h"
#include "UiFonts.h"
#include "UserLocale.h"

namespace faldoran {

namespace {

constexpr const char* kNoNet = "La red de proyección no está disponible";

// Font sizes of the design, in pixels: group captions and "&Salir"; texts
// inside the groups, the radio group and the spinners; everything else.
constexpr int kCaptionPx = 15;
constexpr int kGroupTextPx = 12;
constexpr int kSmallPx = 11;

QLabel* MakeText(const QString& text, QWidget* parent, int x, int y, const QFont& font,
                 const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setFont(font);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QLabel* MakeWrappedText(const QString& text, QWidget* parent, const QRect& box, const QFont& font,
                        const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setFont(font);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setGeometry(box);
  return l;
}

TSpinEdit* MakeSpinner(int min, int max, int step, int value, QWidget* parent, const QRect& box,
                       const char* name, const char* hint, int help) {
  auto* s = new TSpinEdit(min, max, step, value, parent);
  s->setObjectName(QLatin1String(name));
  s->setFont(UiFont(kGroupTextPx));
  s->setGeometry(box);
  s->setToolTip(QString::fromUtf8(hint));
  SetHelpContext(s, help);
  return s;
}

TTrackBar* MakeTrackBar(Qt::Orientation o, int page, QSlider::TickPosition ticks, int position,
                        QWidget* parent, const QRect& box, const char* name, const char* hint,
                        int help) {
  auto* t = new TTrackBar(o, 10, page, ticks, parent);
  t->setObjectName(QLatin1String(name));
  t->SetPosition(position);
  t->setGeometry(box);
  t->setToolTip(QString::fromUtf8(hint));
  SetHelpContext(t, help);
  return t;
}

QGroupBox* MakeGroup(const QString& caption, QWidget* parent, const QRect& box, int captionPx,
                     const char* name) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(QLatin1String(name));
  g->setFont(UiFont(captionPx));
  g->setGeometry(box);
  return g;
}

QToolButton* MakeSpeedButton(const QIcon& glyph, QWidget* parent, int x, const char* name,
                             const char* hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setIcon(glyph);
  b->setIconSize(QSize(16, 16));
  b->setGeometry(x, 5, 25, 25);
  b->setFocusPolicy(Qt::NoFocus);
  b->setAutoRaise(false);
  b->setToolTip(QString::fromUtf8(hint));
  return b;
}

}  // namespace

TParameterDlg::TParameterDlg(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ParameterDlg"));
  // Fixed dialog frame: system menu with a close box and a help box, no
  // minimise or maximise box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                 Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Parámetros"));
  setWindowIcon(AppIcon());
  setFixedSize(248, 477);
  move(2, 1);
  setFont(UiFont(kSmallPx));
  SetHelpContext(this, 10);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::NoFrame);
  Panel1->setGeometry(0, 0, 248, 477);

  sbOpenFile = MakeSpeedButton(OpenFileGlyph(), Panel1, 5, "sbOpenFile",
                               "Lee un archivo de parámetros Faldoran");
  sbSaveFile = MakeSpeedButton(SaveFileGlyph(), Panel1, 35, "sbSaveFile",
                               "Guarda un archivo de parámetros Faldoran");
  sbSaveImage = MakeSpeedButton(SaveImageGlyph(), Panel1, 65, "sbSaveImage",
                                "Guarda una copia de la red de proyección en formato BMP");

  GroupBox4 = MakeGroup(QStringLiteral("Densidad de muestreo"), Panel1, QRect(95, 0, 146, 36),
                        kSmallPx, "GroupBox4");
  GroupBox4->setToolTip(QStringLiteral("Permite variar la densidad de puntos calculados"));
  SetHelpContext(GroupBox4, 210);
  CheckBox1 = new QCheckBox(QStringLiteral("Alta"), GroupBox4);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setFont(UiFont(kSmallPx));
  CheckBox1->setGeometry(10, 16, 60, 17);
  SetHelpContext(CheckBox1, 210);

  BuildGeneralGroup();
  std::tie(GroupBox1, tbFrictionRock, tbPPF1, StaticText3, StaticText4, StaticText17, StaticText18,
           spCohesion1Spinner, StaticText5) =
      BuildRockGroup(QStringLiteral("Parámetros de roca intacta"), 199, 1, 40);
  std::tie(GroupBox2, tbFriction2, tbPPF2, StaticText6, StaticText7, StaticText12, StaticText13,
           spCohesion2Spinner, StaticText8) =
      BuildRockGroup(QStringLiteral("Parámetros de fracturas"), 316, 2, 0);
  NameRockControls();

  BuildCommands();
  SetFocusOrder();
  ConnectHandlers();
  // F1 is seen before the focused control can take it.
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TParameterDlg::BuildGeneralGroup() {
  GroupBox3 = MakeGroup(QStringLiteral("Parámetros generales"), Panel1, QRect(0, 37, 241, 163),
                        kCaptionPx, "GroupBox3");
  const QFont text = UiFont(kGroupTextPx);

  RadioGroup1 = new TRadioGroup(
      QStringLiteral("Régimen de fallamiento"),
      {QStringLiteral("Normal"), QStringLiteral("Lateral"), QStringLiteral("Inverso")}, GroupBox3);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setFont(UiFont(kGroupTextPx, UiFace::Narrow));
  for (int i = 0; i < RadioGroup1->Count(); ++i) RadioGroup1->Item(i)->setFont(text);
  RadioGroup1->setGeometry(7, 26, 124, 79);
  RadioGroup1->SetItemIndex(0);
  RadioGroup1->setToolTip(QStringLiteral("Seleccione un régimen de fallamiento"));
  SetHelpContext(RadioGroup1, 30);

  tbShapeFactorR = MakeTrackBar(
      Qt::Vertical, 2, QSlider::TicksRight, 5, GroupBox3, QRect(130, 26, 37, 85), "tbShapeFactorR",
      "Fije el factor de forma del elipsoide de esfuerzos con ratón o teclado", 40);
  Label1 = MakeText(QStringLiteral("1.0"), GroupBox3, 169, 26, text, "Label1");
  Label2 = MakeText(QStringLiteral("0.0"), GroupBox3, 169, 98, text, "Label2");
  StaticText16 = MakeWrappedText(QStringLiteral("Factor de forma del elipsoide de esfuerzos"),
                                 GroupBox3, QRect(188, 24, 52, 84),
                                 UiFont(kGroupTextPx, UiFace::Narrow), "StaticText16");
  SetHelpContext(StaticText16, 40);

  DepthSpinner = MakeSpinner(0, 30, 1, 10, GroupBox3, QRect(20, 112, 59, 22), "DepthSpinner",
                             "Fije la profundidad (km) con ratón o teclado", 50);
  StaticText10 = MakeText(QStringLiteral("Profundidad (km)"), GroupBox3, 84, 116, text,
                          "StaticText10");
  SetHelpContext(StaticText10, 50);
  DensitySpinner =
      MakeSpinner(0, 30000, 100, 2650, GroupBox3, QRect(20, 133, 59, 22), "DensitySpinner",
                  "Fije la densidad media de las rocas (kg/m3) con ratón o teclado", 60);
  StaticText11 = MakeText(QStringLiteral("Densidad  (kg/m3)"), GroupBox3, 84, 137, text,
                          "StaticText11");
  SetHelpContext(StaticText11, 61);
}

TParameterDlg::RockGroup TParameterDlg::BuildRockGroup(const QString& caption, int top,
                                                       int frictionPage, int cohesion) {
  QGroupBox* group = MakeGroup(caption, Panel1, QRect(0, top, 241, 118), kCaptionPx, "");
  const QFont text = UiFont(kGroupTextPx);
  return {group,
          MakeTrackBar(Qt::Horizontal, frictionPage, QSlider::TicksBelow, 0, group,
                       QRect(13, 20, 122, 33), "", "", 0),
          MakeTrackBar(Qt::Horizontal, 2, QSlider::TicksAbove, 0, group, QRect(13, 52, 122, 33),
                       "", "", 0),
          MakeWrappedText(QStringLiteral("Coeficiente de fricción"), group,
                          QRect(148, 18, 92, 30), text, ""),
          MakeWrappedText(QStringLiteral("Factor de Presión de Fluido en Poro"), group,
                          QRect(148, 52, 92, 36), UiFont(kGroupTextPx, UiFace::Narrow), ""),
          MakeText(QStringLiteral("0.0"), group, 7, 44, text, ""),
          MakeText(QStringLiteral("1.0"), group, 130, 44, text, ""),
          MakeSpinner(0, 200, 1, cohesion, group, QRect(59, 90, 65, 22), "", "", 0),
          MakeText(QStringLiteral("Cohesión (MPa)"), group, 129, 94, text, "")};
}

void TParameterDlg::NameRockControls() {
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  const struct {
    QWidget* w;
    const char* name;
    const char* hint;
    int help;
  } controls[] = {
      {tbFrictionRock, "tbFrictionRock",
       "Fije el coeficiente de fricción de la roca intacta con ratón o teclado", 70},
      {tbPPF1, "tbPPF1",
       "Fije el Factor de Presión de Fluido en Poros (FFP=Pf/Pl) de la roca intacta", 80},
      {spCohesion1Spinner, "spCohesion1Spinner",
       "Fije la cohesión (MPa) de la roca intacta con ratón o teclado", 90},
      {tbFriction2, "tbFriction2",
       "Fije el coeficiente de fricción en fracturas con ratón o teclado", 100},
      {tbPPF2, "tbPPF2", "Fije el Factor de Fluido en Poros (FFP=Pf/Pl) con ratón o teclado", 110},
      {spCohesion2Spinner, "spCohesion2Spinner",
       "Fije la cohesión de las fracturas (MPa) con ratón o teclado", 120},
  };
  for (const auto& c : controls) {
    c.w->setObjectName(QLatin1String(c.name));
    c.w->setToolTip(QString::fromUtf8(c.hint));
    SetHelpContext(c.w, c.help);
  }
  const struct {
    QLabel* l;
    const char* name;
  } texts[] = {{StaticText3, "StaticText3"},   {StaticText4, "StaticText4"},
               {StaticText17, "StaticText17"}, {StaticText18, "StaticText18"},
               {StaticText5, "StaticText5"},   {StaticText6, "StaticText6"},
               {StaticText7, "StaticText7"},   {StaticText12, "StaticText12"},
               {StaticText13, "StaticText13"}, {StaticText8, "StaticText8"}};
  for (const auto& t : texts) t.l->setObjectName(QLatin1String(t.name));
}

void TParameterDlg::BuildCommands() {
  btnHelpButton = new QPushButton(QStringLiteral(" "), Panel1);
  btnHelpButton->setObjectName(QStringLiteral("btnHelpButton"));
  btnHelpButton->setIcon(HelpGlyph());
  btnHelpButton->setText(QString());
  btnHelpButton->setGeometry(0, 446, 26, 25);
  btnHelpButton->setToolTip(QStringLiteral("Mostrar pantalla de ayuda"));
  SetHelpContext(btnHelpButton, 10);

  btnExitButton = new QPushButton(QStringLiteral("&Salir"), Panel1);
  btnExitButton->setObjectName(QStringLiteral("btnExitButton"));
  btnExitButton->setFont(UiFont(kCaptionPx));
  btnExitButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  btnExitButton->setGeometry(59, 446, 85, 25);
  btnExitButton->setToolTip(QStringLiteral("Salir del programa"));
  SetHelpContext(btnExitButton, 130);

  btnIterateButton = new QPushButton(QStringLiteral("&Calcular"), Panel1);
  btnIterateButton->setObjectName(QStringLiteral("btnIterateButton"));
  btnIterateButton->setFont(UiFont(kSmallPx));
  btnIterateButton->setIcon(RunGlyph());
  btnIterateButton->setGeometry(157, 446, 84, 25);
  btnIterateButton->setToolTip(
      QStringLiteral("Calcular planos de reactivación utilizando los valores vigentes"));
  btnIterateButton->setEnabled(false);
  SetHelpContext(btnIterateButton, 140);
  for (QPushButton* b : {btnHelpButton, btnExitButton, btnIterateButton}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::StrongFocus);
  }
}

void TParameterDlg::SetFocusOrder() {
  QWidget* order[] = {btnIterateButton, btnExitButton,  tbFrictionRock, tbPPF1,
                      spCohesion1Spinner, tbFriction2,  tbPPF2,         spCohesion2Spinner,
                      RadioGroup1->Item(0), tbShapeFactorR, DepthSpinner, DensitySpinner,
                      btnHelpButton,    CheckBox1};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

template <class Control, class Signal>
void TParameterDlg::Wire(Control* control, Signal signal, void (TParameterDlg::*handler)()) {
  connect(control, signal, this, [this, handler] { RunGuarded([&] { (this->*handler)(); }); });
}

void TParameterDlg::ConnectHandlers() {
  Wire(tbFrictionRock, &QSlider::valueChanged, &TParameterDlg::tbFrictionRockChange);
  Wire(tbPPF1, &QSlider::valueChanged, &TParameterDlg::tbPPF1Change);
  Wire(tbFriction2, &QSlider::valueChanged, &TParameterDlg::tbFriction2Change);
  Wire(tbPPF2, &QSlider::valueChanged, &TParameterDlg::tbPPF2Change);
  Wire(tbShapeFactorR, &QSlider::valueChanged, &TParameterDlg::tbShapeFactorRChange);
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
  btnIterateButton->setEnabled(false);
}

void TParameterDlg::ShowDefaults(const AnalysisState& state) {
  tbFrictionRock->SetPosition(TTrackBar::TenthsPosition(state.FrictionRock));
  tbPPF1->SetPosition(TTrackBar::TenthsPosition(state.PPF1));
  tbFriction2->SetPosition(TTrackBar::TenthsPosition(state.Friction2));
  tbPPF2->SetPosition(TTrackBar::TenthsPosition(state.PPF2));
}

// --- parameter handlers -----------------------------------------------------

void TParameterDlg::Store(Real AnalysisState::*field, Real value) {
  MainForm->AnalysisState.*field = value;
  EnableButtons();
}

void TParameterDlg::tbFrictionRockChange() {
  Store(&AnalysisState::FrictionRock, tbFrictionRock->Position() * 0.1L);
}

void TParameterDlg::tbPPF1Change() { Store(&AnalysisState::PPF1, tbPPF1->Position() * 0.1L); }

void TParameterDlg::tbFriction2Change() {
  Store(&AnalysisState::Friction2, tbFriction2->Position() * 0.1L);
}

void TParameterDlg::tbPPF2Change() { Store(&AnalysisState::PPF2, tbPPF2->Position() * 0.1L); }

void TParameterDlg::tbShapeFactorRChange() {
  Store(&AnalysisState::ShapeFactorR, (10 - tbShapeFactorR->Position()) * 0.1L);
}

// The spinners' products are formed in the extended type: a typed value
// beyond the range (which stands until the focus leaves) cannot overflow.
void TParameterDlg::DepthSpinnerChange() {
  Store(&AnalysisState::Depth, static_cast<Real>(DepthSpinner->Value()) * 1000);
}

void TParameterDlg::DensitySpinnerChange() {
  Store(&AnalysisState::Density, DensitySpinner->Value());
}

void TParameterDlg::spCohesion1SpinnerChange() {
  Store(&AnalysisState::Cohesion1, static_cast<Real>(spCohesion1Spinner->Value()) * 1000000);
}

void TParameterDlg::spCohesion2SpinnerChange() {
  Store(&AnalysisState::Cohesion2,
        static_cast<Real>(spCohesion2Spinner->Value()) * 1000000 + 0.0001L);
}

void TParameterDlg::RadioGroup1Click() {
  const int index = RadioGroup1->ItemIndex();
  for (int i = 0; i < 3; ++i) MainForm->AnalysisState.VerticalAxis[i] = (i == index) ? 1 : 0;
  EnableButtons();
}

// --- commands ---------------------------------------------------------------

void TParameterDlg::RunSweep() {
  // Only a start-up that failed before the net was made leaves it missing;
  // the error box then says so instead of the program stopping.
  if (!MainForm || !MainForm->Net || !MainForm->NetSurface) throw std::runtime_error(kNoNet);
  MainForm->FaultPlanes(*MainForm->Net, *MainForm->NetSurface, SweepStep(CheckBox1->isChecked()),
                        RadioGroup1->ItemIndex());
  DisableButtons();
}

void TParameterDlg::CheckBox1Click() { RunSweep(); }

void TParameterDlg::btnIterateButtonClick() { RunSweep(); }

// --- files ------------------------------------------------------------------

namespace {

// The name as the system's file calls take it.
std::string LocalFileName(const QString& name) { return QFile::encodeName(name).toStdString(); }

// Puts a loaded parameter set into the dialog's controls, in this order. The
// track bars run no handler, so their fields keep the loaded values; the
// radio group and the spinners run theirs when their index or text changes.
void ShowLoadedParameters(TParameterDlg& d, const AnalysisState& s, int regime) {
  d.tbFrictionRock->SetPosition(RoundScaled(s.FrictionRock, 10));
  d.tbPPF1->SetPosition(RoundScaled(s.PPF1, 10));
  d.tbShapeFactorR->SetPosition(10 - RoundScaled(s.ShapeFactorR, 10));
  d.tbFriction2->SetPosition(RoundScaled(s.Friction2, 10));
  d.tbPPF2->SetPosition(RoundScaled(s.PPF2, 10));
  // regime - 1, clamped to the group's -1..2 without overflowing.
  d.RadioGroup1->SetItemIndex(std::clamp(regime, 0, 3) - 1);
  d.DepthSpinner->SetValue(RoundScaled(s.Depth, 0.001L));
  d.DensitySpinner->SetValue(RoundScaled(s.Density, 1));
  d.spCohesion1Spinner->SetValue(RoundScaled(s.Cohesion1, 1e-6L));
  d.spCohesion2Spinner->SetValue(RoundScaled(s.Cohesion2, 1e-6L));
}

// The net's current picture; white at the surface's size before any drawing.
QImage SurfacePicture(const TMathImage& surface) {
  if (!surface.Picture().isNull()) return surface.Picture();
  QImage blank(surface.Width(), surface.Height(), QImage::Format_RGB32);
  blank.fill(Qt::white);
  return blank;
}

}  // namespace

// Loads a parameter set: every field is stored as its line is read, so a
// failing line leaves the earlier fields loaded and everything else (the
// later fields, the regime, the controls, the state, the net) untouched.
// Whether a file was chosen or not, the net is computed again.
void TParameterDlg::sbOpenFileClick() {
  TFileDialogSettings& dialog = MainForm->OpenDialog1;
  dialog.fileName = QStringLiteral("*.fdr");
  if (const std::optional<QString> name = ExecuteFileDialog(dialog)) {
    AnalysisState& state = MainForm->AnalysisState;
    const int regime = LoadParamFile(LocalFileName(*name), state);
    ApplyLoadedRegime(state, regime);
    ShowLoadedParameters(*this, state, regime);
  }
  RunSweep();
}

// Saves the computed parameter set under the name as chosen (no extension
// is added); the regime is the radio group's, 0 when none is selected.
void TParameterDlg::sbSaveFileClick() {
  TFileDialogSettings& dialog = MainForm->SaveDialog1;
  dialog.fileName = QStringLiteral("*.fdr");
  if (const std::optional<QString> name = ExecuteFileDialog(dialog)) {
    SaveParamFile(LocalFileName(*name), MainForm->AnalysisState, RadioGroup1->ItemIndex() + 1);
  }
}

// Saves the net with the parameters written on it as a BMP file, whatever
// the extension of the chosen name. The picture lives only in this handler.
void TParameterDlg::sbSaveImageClick() {
  if (!MainForm || !MainForm->NetSurface) throw std::runtime_error(kNoNet);
  const QImage picture = BuildAnnotatedPicture(SurfacePicture(*MainForm->NetSurface),
                                               MainForm->AnalysisState, UserDecimalSeparator());
  TFileDialogSettings& dialog = MainForm->SavePictureDialog1;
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

void TParameterDlg::closeEvent(QCloseEvent* event) {
  // The main window: closing it in any way ends the program, without a question.
  event->accept();
  QCoreApplication::quit();
}

}  // namespace faldoran
