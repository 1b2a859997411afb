#include "NetForm.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLocale>
#include <cmath>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "BusyCursor.h"
#include "DroppedFiles.h"
#include "ErrorBox.h"
#include "Preferences.h"
#include "MainForm.h"
#include "Glyphs.h"
#include "AngleHelpers.h"
#include "GreyShade.h"
#include "HelpTopics.h"
#include "HelpViewer.h"
#include "GeographicView.h"
#include "StressLabels.h"
#include "NetSceneDrawing.h"
#include "UiFonts.h"
#include "PlaneSetLooks.h"
#include "PlaneSetsDlg.h"
#include <QMouseEvent>

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>

namespace faldoran {

namespace {

constexpr int kStatusBarHeight = 19;
// The smallest window: a net of 300 pixels with its status bar, wide
// enough for the status bar's panels.
constexpr int kMinimumWidth = 300;
constexpr int kMinimumHeight = 300 + kStatusBarHeight;

QLabel* MakeWarningLabel(const QString& text, QWidget* parent, int y, const char* name) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setFont(UiFont(15, UiFace::Narrow));
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, kUiRed);
  l->setPalette(pal);
  l->setAutoFillBackground(false);
  l->move(0, y);
  l->adjustSize();
  l->hide();
  return l;
}

}  // namespace

TEANetForm::TEANetForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("EANetForm"));
  // Tool window; of the title bar's boxes only the help box. It starts at
  // its designed size and can be enlarged: the net is drawn again at the
  // new size (FormResize), never scaled.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowContextHelpButtonHint);
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  setAttribute(Qt::WA_AlwaysShowToolTips);  // the gauge's hint, whichever window is active
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(434, 440);
  move(295, 1);

  MathImage1 = new TMathImageView(352, 339, this);
  MathImage1->setObjectName(QStringLiteral("MathImage1"));
  MathImage1->move(0, 0);
  Surface().SetFont(UiFont(15), 0);
  MathImage1->SetMouseMoveHandler([this](Qt::KeyboardModifiers shift, int x, int y) {
    RunGuarded([&] { MathImage1MouseMove(shift, x, y); });
  });

  Gauge1 = new TGauge(this);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(7, 312, 98, 20);
  Gauge1->setFont(UiFont(11));
  Gauge1->SetColours(kUiGreen, QColor(192, 192, 192), kUiGreen);

  Label1 = MakeWarningLabel(tr("¡Ojo! Han sido"), this, 0, "Label1");
  Label1->resize(92, 20);  // fixed size, no automatic sizing
  Label2 = MakeWarningLabel(tr("modificados los"), this, 20, "Label2");
  Label6 = MakeWarningLabel(tr("parámetros"), this, 39, "Label6");

  dummyLabel3 = new QLabel(QStringLiteral("dummyLabel3"), this);
  dummyLabel3->setObjectName(QStringLiteral("dummyLabel3"));
  dummyLabel3->setGeometry(260, 390, 96, 19);
  dummyLabel3->setFont(StressLabelFont());
  QPalette green = dummyLabel3->palette();
  green.setColor(QPalette::WindowText, kUiGreen);
  dummyLabel3->setPalette(green);
  dummyLabel3->hide();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 440 - kStatusBarHeight, 434, kStatusBarHeight);
  StatusBar1->AddPanel(120, Qt::AlignRight);
  StatusBar1->AddPanel(50, Qt::AlignLeft);
  StatusBar1->AddPanel(100, Qt::AlignRight);
  StatusBar1->AddPanel(50, Qt::AlignLeft);
  StatusBar1->SetSimplePanel(true);

  NetMenu = new QMenu(this);
  NetMenu->setObjectName(QStringLiteral("NetMenu"));
  OpenPlanesAction = NetMenu->addAction(QString());
  ShmaxAction = NetMenu->addAction(QString());
  ClearPlanesAction = NetMenu->addAction(QString());
  ClearPlanesAction->setEnabled(false);
  TableAction = NetMenu->addAction(QString());
  TableAction->setEnabled(false);
  FaultsAction = NetMenu->addAction(QString());
  FaultsAction->setObjectName(QStringLiteral("FaultsAction"));
  NetMenu->addSeparator();
  PlanesHelpAction = NetMenu->addAction(QString());
  // The planes and figure dialogs are this window's; each opens in the
  // folder it last chose from (Preferences.h).
  PlanesDialog.kind = FileDialogKind::Open;
  PlanesDialog.fileMustExist = true;
  PlanesDialog.folderKey = QLatin1String(kPlanesFolder);
  connect(OpenPlanesAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      if (const std::optional<QString> path = AskPlanesFile()) emit OpenPlanesRequested(*path);
    });
  });
  connect(ClearPlanesAction, &QAction::triggered, this, &TEANetForm::ClearPlanesRequested);
  connect(TableAction, &QAction::triggered, this, &TEANetForm::TableRequested);
  connect(FaultsAction, &QAction::triggered, this, &TEANetForm::FaultsRequested);
  MathImage1->SetMousePressHandler([this](Qt::KeyboardModifiers, int x, int y) {
    RunGuarded([&] { MathImage1MousePress(x, y); });
  });
  connect(ShmaxAction, &QAction::triggered, this, [this] { RunGuarded([this] { AskShmaxAzimuth(); }); });
  connect(PlanesHelpAction, &QAction::triggered, this, [] { RunGuarded([] { ShowHelpTopic(kPlanesHelpContext); }); });
  // Parameter studies and uncertainty.
  NetMenu->addSeparator();
  UncertaintyAction = NetMenu->addAction(QString());
  StudyAction = NetMenu->addAction(QString());
  connect(UncertaintyAction, &QAction::triggered, this, &TEANetForm::UncertaintyRequested);
  connect(StudyAction, &QAction::triggered, this, &TEANetForm::StudyRequested);

  // The north-up view.
  NetMenu->addSeparator();
  GeographicAction = NetMenu->addAction(QString());
  GeographicAction->setObjectName(QStringLiteral("GeographicAction"));
  GeographicAction->setCheckable(true);
  GeographicAction->setChecked(false);
  connect(GeographicAction, &QAction::toggled, this, &TEANetForm::GeographicViewChosen);

  // Language and preferences. The submenu's title and its items are the
  // same in both languages, so that either reader finds them.
  NetMenu->addSeparator();
  LanguageMenu = NetMenu->addMenu(QStringLiteral("Idioma / Language"));
  LanguageMenu->setObjectName(QStringLiteral("LanguageMenu"));
  SpanishAction = LanguageMenu->addAction(QStringLiteral("Español"));
  EnglishAction = LanguageMenu->addAction(QStringLiteral("English"));
  auto* languages = new QActionGroup(this);
  for (QAction* a : {SpanishAction, EnglishAction}) {
    a->setCheckable(true);
    languages->addAction(a);
  }
  ResetPreferencesAction = NetMenu->addAction(QString());
  LanguageHelpAction = NetMenu->addAction(QString());
  connect(SpanishAction, &QAction::triggered, this, [this] { emit LanguageChosen(Language::Spanish); });
  connect(EnglishAction, &QAction::triggered, this, [this] { emit LanguageChosen(Language::English); });
  connect(ResetPreferencesAction, &QAction::triggered, this, &TEANetForm::ResetPreferencesRequested);
  connect(LanguageHelpAction, &QAction::triggered, this,
          [] { RunGuarded([] { ShowHelpTopic(kLanguageHelpContext); }); });
  setAcceptDrops(true);
  // Immediate computation.
  ImmediateAction = NetMenu->addAction(QString());
  ImmediateAction->setObjectName(QStringLiteral("ImmediateAction"));
  ImmediateAction->setCheckable(true);
  ImmediateHelpAction = NetMenu->addAction(QString());
  connect(ImmediateAction, &QAction::toggled, this, &TEANetForm::ImmediateModeToggled);
  connect(ImmediateHelpAction, &QAction::triggered, this,
          [] { RunGuarded([] { ShowHelpTopic(kImmediateHelpContext); }); });
  BuildShadeMenus();
  BuildPlanesMenus();

  // The labels, the gauge and the colour bar lie over the surface.
  ColourBar->raise();
  // The Mohr diagram: its window, its export, and the exact read-out held
  // still over the net (a tooltip; the status bar keeps the grey read-out).
  NetMenu->addSeparator();
  MohrAction = NetMenu->addAction(QString());
  MohrAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  MohrAction->setShortcutContext(Qt::WindowShortcut);
  addAction(MohrAction);
  MohrExportAction = NetMenu->addAction(QString());
  connect(MohrAction, &QAction::triggered, this, &TEANetForm::MohrRequested);
  connect(MohrExportAction, &QAction::triggered, this, &TEANetForm::MohrExportRequested);
  MathImage1->installEventFilter(this);
  ArrangeNetMenu();
  Gauge1->raise();
  Label1->raise();
  Label2->raise();
  Label6->raise();
  RetranslateUi();

  RunGuarded([this] { FormCreate(); });
}

TEANetForm::~TEANetForm() = default;

void TEANetForm::FormCreate() {
  ReadoutMark = std::make_unique<TAxis>(1, 0.0, 0.0, Square, EqualArea, 0xFFFFFF);
}

void TEANetForm::FormClose() { ReadoutMark.reset(); }

// The window has no close box, and nothing could show it again: whatever
// asks it to close (a window manager's close box or Alt+F4), it stays.
// The forms are destroyed at the end of the run without a close.
void TEANetForm::closeEvent(QCloseEvent* event) { event->ignore(); }

void TEANetForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  StatusBar1->setGeometry(0, height() - kStatusBarHeight, width(), kStatusBarHeight);
  RunGuarded([this] { FormResize(); });
}

void TEANetForm::FormResize() {
  TBusyCursor busy;
  TMathImage& surface = Surface();
  if (wired_) {
    TProjectionNet* net = net_;
    if (net) net->ClearNet(surface);
    const int w = width();
    const int a = height() - StatusBar1->height();
    const int side = a >= w ? w : a;
    // A window more than half as wide again as the net (a maximised one)
    // has the net in the middle; narrower ones, the designed size among
    // them, keep it at the left edge.
    left_ = w - side > side / 2 ? (w - side) / 2 : 0;
    MathImage1->move(left_, 0);
    MathImage1->SetSurfaceSize(side, side);
    surface.RecomputeMapping();
    if (net && sceneShown_ && sweptState_ && !scene_.IsSweepDrawing() && sceneReadout_) {
      RedrawNetScene(scene_, sweptCounts_, *net, surface);
    } else if (net) {
      net->Projection = EqualArea;
      net->Redraw(surface);
    }
    ColourBar->move(left_ + side - ColourBar->width() - 2, 2);
    for (QLabel* l : {Label1, Label2, Label6}) l->move(left_, l->y());
  }
  Gauge1->move(left_ + 7, surface.Height() - 30);
  DrawLabels();
  emit NetRedrawn();
  MathImage1->update();
}

void TEANetForm::contextMenuEvent(QContextMenuEvent* event) {
  NetMenu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                             : mapToGlobal(MathImage1->geometry().center()));
  event->accept();
}

void TEANetForm::RetranslateUi() {
  // The title says the projection the net is drawn in.
  setWindowTitle(shadeChoice_.view.projection == Stereographic
                     ? tr("Proyección equiangular de polos de planos de reactivación")
                     : tr("Proyección equiareal de polos de planos de reactivación"));
  ShowGauge();
  Label1->setText(tr("¡Ojo! Han sido"));
  Label2->setText(tr("modificados los"));
  Label6->setText(tr("parámetros"));
  Label2->adjustSize();  // Label1 keeps its fixed size
  Label6->adjustSize();
  OpenPlanesAction->setText(tr("Planos medidos…"));
  ShmaxAction->setText(tr("Orientación de SHmax…"));
  ClearPlanesAction->setText(tr("Quitar planos medidos"));
  TableAction->setText(tr("Tabla de planos medidos…"));
  AddPlanesAction->setText(tr("Añadir planos medidos…"));
  PlaneSetsAction->setText(tr("Conjuntos de planos…"));
  PlaneSetsHelpAction->setText(tr("Ayuda sobre conjuntos y densidad de polos"));
  DrawPlanesMenu->setTitle(tr("Dibujar planos como"));
  DrawPlanesActions[0]->setText(tr("Polos"));
  DrawPlanesActions[1]->setText(tr("Círculos máximos"));
  DrawPlanesActions[2]->setText(tr("Ambos"));
  DensityMenu->setTitle(tr("Densidad de polos"));
  NoDensityAction->setText(tr("Ninguna"));
  KambAction->setText(tr("Kamb"));
  ExponentialKambAction->setText(tr("Kamb exponencial"));
  FilledDensityAction->setText(tr("Rellena"));
  MplstereonetDensityAction->setText(tr("Como mplstereonet (media cuenta menos)"));
  StatisticsOnNetAction->setText(tr("Polo medio, cono del 95 % y círculo π"));
  FaultsAction->setText(tr("Fallas con estrías…"));
  PlanesHelpAction->setText(tr("Ayuda sobre planos medidos"));
  ResetPreferencesAction->setText(tr("Restablecer preferencias"));
  LanguageHelpAction->setText(tr("Ayuda sobre idioma y preferencias"));
  (ProgramLanguage() == Language::English ? EnglishAction : SpanishAction)->setChecked(true);
  UncertaintyAction->setText(tr("Incertidumbre…"));
  StudyAction->setText(tr("Estudio de parámetros…"));
  GeographicAction->setText(tr("Vista geográfica (norte arriba)"));
  ImmediateAction->setText(tr("Cálculo inmediato"));
  ImmediateHelpAction->setText(tr("Ayuda sobre el cálculo inmediato"));
  ShadeMenu->setTitle(tr("Sombrear por"));
  for (int i = 0; i < ShadeActions.size(); ++i) ShadeActions[i]->setText(ShadeQuantityTitle(static_cast<ShadeQuantity>(i)));
  NoShadeAction->setText(tr("Nada"));
  ProjectionMenu->setTitle(tr("Proyección"));
  EqualAreaAction->setText(ProjectionTitle(EqualArea));
  EqualAngleAction->setText(ProjectionTitle(Stereographic));
  HemisphereMenu->setTitle(tr("Hemisferio"));
  LowerHemisphereAction->setText(tr("Inferior"));
  UpperHemisphereAction->setText(tr("Superior"));
  ExportFigureAction->setText(tr("Exportar figura…"));
  MeasuredStressAction->setText(tr("Esfuerzo medido…"));
  ClearMeasuredStressAction->setText(tr("Quitar esfuerzo medido"));
  FiguresHelpAction->setText(tr("Ayuda sobre sombreado y figuras"));
  MohrAction->setText(tr("Diagrama de Mohr…"));
  MohrExportAction->setText(tr("Exportar diagrama de Mohr…"));
  // A read-out on screen was written in the language before; a notice
  // still shown is said again in the new one.
  ClearReadout();
}

void TEANetForm::ClearReadout() {
  const bool noticeOnScreen = notice_ && StatusBar1->SimplePanel() && StatusBar1->SimpleText() == noticeShown_;
  for (int i = 0; i < 3; ++i) StatusBar1->SetPanelText(i, QString());
  StatusBar1->SetSimpleText(QString());
  StatusBar1->SetSimplePanel(true);
  if (noticeOnScreen) ShowNotice(notice_);
}

void TEANetForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TEANetForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedLocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TEANetForm::dropEvent(QDropEvent* event) {
  const QStringList files = DroppedLocalFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  emit FilesDropped(files);
}

void TEANetForm::AskShmaxAzimuth() {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("ShmaxDialog"));
  dialog.setWindowTitle(tr("Orientación de SHmax"));
  dialog.setLabelText(tr("Azimut de SHmax (grados desde el norte, en sentido horario):"));
  dialog.setInputMode(QInputDialog::DoubleInput);
  dialog.setDoubleRange(0, 360);
  dialog.setDoubleDecimals(1);
  dialog.setDoubleValue(shmaxAzimuth_);
  if (dialog.exec() != QDialog::Accepted) return;
  emit ShmaxAzimuthChosen(dialog.doubleValue());
}

void TEANetForm::PlanesChanged(bool loaded) {
  ClearPlanesAction->setEnabled(loaded);
  PlaneSetsAction->setEnabled(loaded);
  TableAction->setEnabled(loaded);
  if (!loaded) highlighted_ = -1;
  FormResize();
}

void TEANetForm::SetPlaneMarkers(const std::vector<TPlaneMarker>& markers) {
  markers_ = markers;
  HighlightPlane(highlighted_);
}

void TEANetForm::HighlightPlane(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= markers_.size()) {
    highlighted_ = index < 0 ? -1 : highlighted_;
    MathImage1->SetHighlight(QRect());
    return;
  }
  highlighted_ = index;
  const TPlaneMarker& m = markers_[static_cast<std::size_t>(index)];
  const int r = m.radius + 4;
  MathImage1->SetHighlight(QRect(m.col - r, m.row - r, 2 * r + 1, 2 * r + 1));
}

void TEANetForm::MathImage1MousePress(int X, int Y) {
  const std::optional<std::size_t> i = MarkerAt(markers_, X, Y);
  if (!i) return;
  HighlightPlane(static_cast<int>(*i));
  emit PlaneClicked(static_cast<int>(*i));
}

void TEANetForm::DrawLabels() {
  // The scene's labels once a sweep is shown and its stress known; the
  // regime's three labels otherwise.
  if (sceneReadout_ && regime_ >= 0) {
    DrawSceneLabels(scene_, sceneReadout_->Frame(), Surface(), dummyLabel3->font());
    return;
  }
  if (!geographic_) {
    DrawStressLabels(Surface(), regime_, dummyLabel3->font());
    return;
  }
  DrawTurnedStressLabels(Surface(), regime_, dummyLabel3->font(), viewTurn_);
  DrawNorthMark(Surface(), dummyLabel3->font());
}

void TEANetForm::SetViewTurn(bool geographic, double turnDegrees) {
  geographic_ = geographic;
  viewTurn_ = geographic ? turnDegrees : 0;
}

void TEANetForm::SetRegime(int regime) { regime_ = regime; }

void TEANetForm::ShowSweep(const SweepOutcome& outcome) {
  regime_ = outcome.regime;
  sweptState_ = outcome.state;
  sweptCounts_ = outcome.found.counts;
  // The gauge tells the sweep's own counts; a measured stress has none.
  gaugePercent_ = outcome.found.gauge;
  ShowGauge();
  MakeSceneReadout();
  DrawLabels();
  if (!scene_.IsSweepDrawing() && net_) {
    // A scene that cannot be shaded says why (parameters without a stress).
    if (!sceneReadout_) ResolveSceneFrame(scene_);
    RedrawNetScene(scene_, sweptCounts_, *net_, Surface());
    DrawLabels();
  }
}

int TEANetForm::GreyLevel(std::uint32_t colour) { return ::faldoran::GreyLevel(colour); }

QString TEANetForm::DmaxText(int greyLevel) {
  const std::optional<double> percent = DmaxPercent(greyLevel);
  if (!percent) return tr("%Dmax no definido");
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return QStringLiteral("%Dmax: ") + locale.toString(*percent, 'f', 2);
}

void TEANetForm::MathImage1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (!ReadoutMark) return;  // the window was closed: no read-out any more
  TMathImage& s = Surface();
  const double x = s.PixelToWorldX(X);
  const double y = s.PixelToWorldY(Y);
  if (Hypotenuse(x, y) >= 1) {
    emit CursorOnNet(std::nan(""), std::nan(""));
    setCursor(Qt::ArrowCursor);
    for (int i = 0; i < 3; ++i) StatusBar1->SetPanelText(i, QString());
    StatusBar1->SetSimpleText(QString());
    StatusBar1->SetSimplePanel(true);
    return;
  }
  setCursor(Qt::CrossCursor);
  {
    // Told as the position of the same orientation on the sweep's own net.
    const std::optional<SceneReadout> r = sceneReadout_ ? sceneReadout_->At(x, y) : std::nullopt;
    const NetPosition p = r ? ViewPosition(NetView{}, r->stressLine.trend, r->stressLine.plunge) : NetPosition{x, y};
    emit CursorOnNet(p.x, p.y);
  }
  if (const std::optional<std::size_t> i = MarkerAt(markers_, X, Y)) {
    for (int p = 0; p < 3; ++p) StatusBar1->SetPanelText(p, QString());
    StatusBar1->SetSimplePanel(true);
    StatusBar1->SetSimpleText(markers_[*i].Text());
    return;
  }
  if (ShadedReadout(x, y)) return;
  if (sceneShown_ && scene_.frame == NetFrame::Geographic && sceneReadout_) {
    // The turned grey net: the attitude read in geographic axes, the
    // margin from the pixel's grey.
    const std::optional<SceneReadout> r = sceneReadout_->At(x, y);
    if (!r) return;
    StatusBar1->SetSimpleText(QString());
    StatusBar1->SetSimplePanel(false);
    StatusBar1->SetPanelText(0, tr("Azimut/Inclinación:"));
    StatusBar1->SetPanelText(1, AttitudeText(r->framePlane));
    StatusBar1->SetPanelText(2, DmaxText(GreyLevel(s.Pixel(X, Y))));
    return;
  }
  const QString dmax = DmaxText(GreyLevel(s.Pixel(X, Y)));
  StatusBar1->SetSimpleText(QString());
  StatusBar1->SetSimplePanel(false);
  ReadoutMark->MoveTo(s, x, y);
  StatusBar1->SetPanelText(0, tr("Azimut/Inclinación:"));
  StatusBar1->SetPanelText(
      1, ReadoutMark->AzimuthText() + QLatin1Char('/') + ReadoutMark->InclinationText());
  StatusBar1->SetPanelText(2, dmax);
}

void TEANetForm::SetReadoutState(const AnalysisParameters& swept, double dmax) { readout_.SetState(swept, dmax); }

QString TEANetForm::ExactText(double x, double y) const {
  // The scene's read-out: the plane in geographic axes and its values
  // under the scene's stress, as the status bar and the CLI give them.
  if (!sceneReadout_) return QString();
  const std::optional<SceneReadout> r = sceneReadout_->At(x, y);
  if (!r) return QString();
  // The status bar gives the attitude in the drawn net's frame, the
  // tooltip the geographic one: where the two frames differ (a stress-frame
  // net whose top is not north, by an SHmax azimuth or by a regime whose net
  // has SHmax to the east), the tooltip says so.
  const NetPosition north = NorthPosition(sceneReadout_->Frame());
  const bool turned = scene_.frame == NetFrame::Stress && !(std::fabs(north.x) < 1e-9 && north.y > 0);
  return TExactReadout::Text(r->readout, QStringLiteral("\n"), turned);
}

void TEANetForm::HighlightOrientations(const std::vector<std::array<double, 2>>& positions) {
  orientations_.clear();
  std::vector<QPoint> pixels;
  const TMathImage& s = Surface();
  for (const auto& p : positions) {
    // Given on the sweep's own net; marked where the scene shows them.
    const std::optional<LineAttitude> pole = ViewLine(NetView{}, p[0], p[1]);
    const NetPosition at = pole && sceneReadout_ ? sceneReadout_->PositionOfStressLine(pole->trend, pole->plunge)
                                                 : NetPosition{p[0], p[1]};
    orientations_.push_back({at.x, at.y});
    pixels.push_back({s.WorldToPixelX(at.x), s.WorldToPixelY(at.y)});
  }
  MathImage1->SetMarkers(pixels);
}

bool TEANetForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == MathImage1 && event->type() == QEvent::MouseButtonDblClick) {
    // A double click on the legend opens the sets' editor.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && sceneShown_ &&
        SceneLegendBox(scene_, Surface(), dummyLabel3->font()).contains(mouse->position().toPoint())) {
      RunGuarded([this] { EditPlaneSets(); });
      return true;
    }
  }
  if (watched == MathImage1 && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ReadoutMark ? ExactText(Surface().PixelToWorldX(help->pos().x()),
                                                 Surface().PixelToWorldY(help->pos().y()))
                                     : QString();
    if (text.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(help->globalPos(), text, MathImage1);
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TEANetForm::ArrangeNetMenu() {
  // The entries in groups of what they are about: the measured planes and
  // how the net is turned, how it is shaded and exported, the other windows,
  // the program's own settings, then the help topics.
  const std::vector<std::vector<QAction*>> groups = {
      {OpenPlanesAction, AddPlanesAction, TableAction, PlaneSetsAction, ClearPlanesAction, FaultsAction, ShmaxAction,
       MeasuredStressAction, ClearMeasuredStressAction, GeographicAction},
      {ShadeMenu->menuAction(), ProjectionMenu->menuAction(), HemisphereMenu->menuAction(),
       DrawPlanesMenu->menuAction(), DensityMenu->menuAction(), ExportFigureAction},
      {MohrAction, MohrExportAction, StudyAction, UncertaintyAction},
      {ImmediateAction, LanguageMenu->menuAction(), ResetPreferencesAction},
      {PlanesHelpAction, PlaneSetsHelpAction, FiguresHelpAction, ImmediateHelpAction, LanguageHelpAction},
  };
  for (QAction* a : NetMenu->actions()) {
    NetMenu->removeAction(a);
    if (a->isSeparator()) a->deleteLater();
  }
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (g > 0) NetMenu->addSeparator();
    for (QAction* a : groups[g]) NetMenu->addAction(a);
  }
}

void TEANetForm::ShowSweepFailed(int regime) {
  regime_ = regime;
  // The net holds the bare grid: nothing shaded to read out.
  sweptState_.reset();
  shading_.reset();
  sceneReadout_.reset();
  DrawLabels();
  gaugePercent_.reset();
  Gauge1->Clear();
}

void TEANetForm::ShowWarning(bool shown) {
  Label1->setVisible(shown);
  Label2->setVisible(shown);
  Label6->setVisible(shown);
}

// Shaded nets and figures.

void TEANetForm::BuildShadeMenus() {
  NetMenu->addSeparator();
  ShadeMenu = NetMenu->addMenu(QString());
  ShadeMenu->setObjectName(QStringLiteral("ShadeMenu"));
  auto* shadeGroup = new QActionGroup(this);
  for (ShadeQuantity q : {ShadeQuantity::Margin, ShadeQuantity::Slip, ShadeQuantity::SlipNorm, ShadeQuantity::Dilation,
                          ShadeQuantity::Dpf}) {
    QAction* a = ShadeMenu->addAction(QString());
    a->setCheckable(true);
    a->setChecked(q == ShadeQuantity::Margin);
    shadeGroup->addAction(a);
    ShadeActions << a;
    connect(a, &QAction::triggered, this, [this, q] {
      RunGuarded([this, q] {
        NetShadeChoice c = shadeChoice_;
        c.quantity = q;
        c.plain = false;
        SetShadeChoice(c);
      });
    });
  }
  NoShadeAction = ShadeMenu->addAction(QString());
  NoShadeAction->setCheckable(true);
  shadeGroup->addAction(NoShadeAction);
  connect(NoShadeAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      NetShadeChoice c = shadeChoice_;
      c.plain = true;
      SetShadeChoice(c);
    });
  });
  ProjectionMenu = NetMenu->addMenu(QString());
  ProjectionMenu->setObjectName(QStringLiteral("ProjectionMenu"));
  auto* projectionGroup = new QActionGroup(this);
  EqualAreaAction = ProjectionMenu->addAction(QString());
  EqualAngleAction = ProjectionMenu->addAction(QString());
  for (QAction* a : {EqualAreaAction, EqualAngleAction}) {
    a->setCheckable(true);
    projectionGroup->addAction(a);
    const ProjectionKind kind = a == EqualAreaAction ? EqualArea : Stereographic;
    connect(a, &QAction::triggered, this, [this, kind] {
      RunGuarded([this, kind] {
        NetShadeChoice c = shadeChoice_;
        c.view.projection = kind;
        SetShadeChoice(c);
      });
    });
  }
  EqualAreaAction->setChecked(true);
  HemisphereMenu = NetMenu->addMenu(QString());
  HemisphereMenu->setObjectName(QStringLiteral("HemisphereMenu"));
  auto* hemisphereGroup = new QActionGroup(this);
  LowerHemisphereAction = HemisphereMenu->addAction(QString());
  UpperHemisphereAction = HemisphereMenu->addAction(QString());
  for (QAction* a : {LowerHemisphereAction, UpperHemisphereAction}) {
    a->setCheckable(true);
    hemisphereGroup->addAction(a);
    const Hemisphere h = a == LowerHemisphereAction ? Hemisphere::Lower : Hemisphere::Upper;
    connect(a, &QAction::triggered, this, [this, h] {
      RunGuarded([this, h] {
        NetShadeChoice c = shadeChoice_;
        c.view.hemisphere = h;
        SetShadeChoice(c);
      });
    });
  }
  LowerHemisphereAction->setChecked(true);
  ExportFigureAction = NetMenu->addAction(QString());
  connect(ExportFigureAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      FigureDialog.filter = FigureDialogSettings().filter;  // in the language now chosen
      if (const std::optional<QString> path = ExecuteFileDialog(FigureDialog)) emit FigureExportRequested(*path);
    });
  });
  MeasuredStressAction = NetMenu->addAction(QString());
  MeasuredStressAction->setObjectName(QStringLiteral("MeasuredStressAction"));
  connect(MeasuredStressAction, &QAction::triggered, this, [this] { RunGuarded([this] { AskMeasuredStress(); }); });
  ClearMeasuredStressAction = NetMenu->addAction(QString());
  ClearMeasuredStressAction->setEnabled(false);
  connect(ClearMeasuredStressAction, &QAction::triggered, this, &TEANetForm::MeasuredStressCleared);
  FiguresHelpAction = NetMenu->addAction(QString());
  connect(FiguresHelpAction, &QAction::triggered, this, [] { RunGuarded([] { ShowHelpTopic(kFiguresHelpContext); }); });

  ColourBar = new TColourBarView(this);
  ColourBar->hide();
}

// Measured planes' sets, great circles and pole density.

void TEANetForm::BuildPlanesMenus() {
  AddPlanesAction = NetMenu->addAction(QString());
  AddPlanesAction->setObjectName(QStringLiteral("AddPlanesAction"));
  connect(AddPlanesAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      if (const std::optional<QString> path = AskPlanesFile()) emit AddPlanesRequested(*path);
    });
  });
  PlaneSetsAction = NetMenu->addAction(QString());
  PlaneSetsAction->setObjectName(QStringLiteral("PlaneSetsAction"));
  PlaneSetsAction->setEnabled(false);
  connect(PlaneSetsAction, &QAction::triggered, this, [this] { RunGuarded([this] { EditPlaneSets(); }); });
  PlaneSetsHelpAction = NetMenu->addAction(QString());
  connect(PlaneSetsHelpAction, &QAction::triggered, this,
          [] { RunGuarded([] { ShowHelpTopic(kPlaneSetsHelpContext); }); });
  DrawPlanesMenu = NetMenu->addMenu(QString());
  DrawPlanesMenu->setObjectName(QStringLiteral("DrawPlanesMenu"));
  auto* drawGroup = new QActionGroup(this);
  for (PlaneDrawing d : {PlaneDrawing::Poles, PlaneDrawing::Circles, PlaneDrawing::Both}) {
    QAction* a = DrawPlanesMenu->addAction(QString());
    a->setCheckable(true);
    a->setChecked(d == PlaneDrawing::Poles);
    drawGroup->addAction(a);
    DrawPlanesActions << a;
    connect(a, &QAction::triggered, this, [this, d] {
      RunGuarded([this, d] {
        TPlanesDrawChoice c = drawChoice_;
        c.drawing = d;
        SetPlanesDrawChoice(c);
      });
    });
  }
  DensityMenu = NetMenu->addMenu(QString());
  DensityMenu->setObjectName(QStringLiteral("DensityMenu"));
  auto* densityGroup = new QActionGroup(this);
  NoDensityAction = DensityMenu->addAction(QString());
  KambAction = DensityMenu->addAction(QString());
  ExponentialKambAction = DensityMenu->addAction(QString());
  for (QAction* a : {NoDensityAction, KambAction, ExponentialKambAction}) {
    a->setCheckable(true);
    densityGroup->addAction(a);
    const std::optional<DensityMethod> method =
        a == NoDensityAction ? std::nullopt
                             : std::optional<DensityMethod>(a == KambAction ? DensityMethod::Kamb
                                                                            : DensityMethod::ExponentialKamb);
    connect(a, &QAction::triggered, this, [this, method] {
      RunGuarded([this, method] {
        TPlanesDrawChoice c = drawChoice_;
        c.density = method;
        SetPlanesDrawChoice(c);
      });
    });
  }
  NoDensityAction->setChecked(true);
  DensityMenu->addSeparator();
  FilledDensityAction = DensityMenu->addAction(QString());
  FilledDensityAction->setCheckable(true);
  FilledDensityAction->setEnabled(false);  // until a density method is chosen
  connect(FilledDensityAction, &QAction::triggered, this, [this](bool on) {
    RunGuarded([this, on] {
      TPlanesDrawChoice c = drawChoice_;
      c.densityFilled = on;
      SetPlanesDrawChoice(c);
    });
  });
  // The count's convention: Faldoran's count / sigma, or mplstereonet's half
  // a count less (clipped at 0), to match a figure made with it.
  MplstereonetDensityAction = DensityMenu->addAction(QString());
  MplstereonetDensityAction->setObjectName(QStringLiteral("MplstereonetDensityAction"));
  MplstereonetDensityAction->setCheckable(true);
  MplstereonetDensityAction->setEnabled(false);  // until a density method is chosen
  connect(MplstereonetDensityAction, &QAction::triggered, this, [this](bool on) {
    RunGuarded([this, on] {
      TPlanesDrawChoice c = drawChoice_;
      c.densityConvention = on ? DensityConvention::Mplstereonet : DensityConvention::Faldoran;
      SetPlanesDrawChoice(c);
    });
  });
  // The sets' orientation statistics on the net, in the same menu.
  StatisticsOnNetAction = DrawPlanesMenu->addAction(QString());
  DrawPlanesMenu->insertSeparator(StatisticsOnNetAction);
  StatisticsOnNetAction->setCheckable(true);
  connect(StatisticsOnNetAction, &QAction::triggered, this, [this](bool on) {
    RunGuarded([this, on] {
      TPlanesDrawChoice c = drawChoice_;
      c.statistics = on;
      SetPlanesDrawChoice(c);
    });
  });
}

void TEANetForm::SetPlanesDrawChoice(const TPlanesDrawChoice& choice) {
  drawChoice_ = choice;
  DrawPlanesActions[static_cast<int>(choice.drawing)]->setChecked(true);
  (!choice.density                                 ? NoDensityAction
   : *choice.density == DensityMethod::Kamb ? KambAction
                                                   : ExponentialKambAction)
      ->setChecked(true);
  FilledDensityAction->setChecked(choice.densityFilled);
  FilledDensityAction->setEnabled(choice.density.has_value());  // bands of no density are nothing to fill
  MplstereonetDensityAction->setChecked(choice.densityConvention == DensityConvention::Mplstereonet);
  MplstereonetDensityAction->setEnabled(choice.density.has_value());
  StatisticsOnNetAction->setChecked(choice.statistics);
  emit PlanesDrawChoiceChanged(choice);
}

void TEANetForm::EditPlaneSets() {
  if (scene_.planes.empty()) return;
  std::vector<QString> names;
  std::vector<TPlaneSetStyle> styles;
  std::vector<std::uint32_t> colours;
  for (std::size_t k = 0; k < scene_.planes.size(); ++k) {
    const ScenePlaneSet& set = scene_.planes[k];
    names.push_back(PlaneSetLegendName(scene_, k));
    TPlaneSetStyle style;
    style.drawing = set.drawing;
    style.symbol = set.symbol;
    style.colour = set.colour;
    style.size = set.size;
    style.density = set.density;
    style.densityFilled = set.densityFilled;
    style.densityConvention = set.densityConvention;
    style.statistics = set.statistics;
    styles.push_back(style);
    const PlaneSetLook look = ScenePlaneSetLook(scene_, k);
    colours.push_back(look.reactivatedColour);  // the set's own colour: the filled symbols'

  }
  TPlaneSetsDlg dialog(names, styles, colours, this);
  if (!ExecutePlaneSetsDialog(dialog)) return;
  emit PlaneSetsEdited(dialog.Styles(), dialog.Kept());
}

void TEANetForm::SetShadeChoice(const NetShadeChoice& choice) {
  shadeChoice_ = choice;
  (choice.plain ? NoShadeAction : ShadeActions[static_cast<int>(choice.quantity)])->setChecked(true);
  (choice.view.projection == Stereographic ? EqualAngleAction : EqualAreaAction)->setChecked(true);
  (choice.view.hemisphere == Hemisphere::Upper ? UpperHemisphereAction : LowerHemisphereAction)->setChecked(true);
  if (choice.IsSweepDrawing()) shading_.reset();
  ColourBar->setVisible(!choice.plain && choice.quantity != ShadeQuantity::Margin);
  // The read-out of the former mode no longer holds.
  for (int i = 0; i < 3; ++i) StatusBar1->SetPanelText(i, QString());
  StatusBar1->SetSimpleText(QString());
  RetranslateUi();
  emit ShadeChoiceChanged(choice);
  FormResize();
}

void TEANetForm::SetScene(const NetScene& scene) {
  scene_ = scene;
  sceneShown_ = true;
  // The menus show what the scene shows (a measured stress turns the
  // margin into ΔPf).
  shadeChoice_.quantity = scene.quantity;
  shadeChoice_.view.projection = scene.projection;
  shadeChoice_.view.hemisphere = scene.hemisphere;
  shadeChoice_.plain = scene.plain;
  (scene.plain ? NoShadeAction : ShadeActions[static_cast<int>(scene.quantity)])->setChecked(true);
  ShadeActions[static_cast<int>(ShadeQuantity::Margin)]->setEnabled(!scene.measured);
  (scene.projection == Stereographic ? EqualAngleAction : EqualAreaAction)->setChecked(true);
  (scene.hemisphere == Hemisphere::Upper ? UpperHemisphereAction : LowerHemisphereAction)->setChecked(true);
  ColourBar->setVisible(!scene.plain && scene.quantity != ShadeQuantity::Margin);
  ClearMeasuredStressAction->setEnabled(scene.measured.has_value());
  ShowGauge();
  setWindowTitle(scene.projection == Stereographic ? tr("Proyección equiangular de polos de planos de reactivación")
                                                   : tr("Proyección equiareal de polos de planos de reactivación"));
  MakeSceneReadout();
  // A read-out on screen was read under the scene before (another stress,
  // frame or shading): it goes until the cursor reads the new one.
  ClearReadout();
}

void TEANetForm::MakeSceneReadout() {
  sceneReadout_.reset();
  shading_.reset();
  if (!sceneShown_ || !sweptState_) return;
  try {
    sceneReadout_.emplace(scene_, sweptCounts_.reactivated > 0 ? sweptCounts_.dmax : 0);
    if (!scene_.IsSweepDrawing()) {
      shading_ = std::make_unique<NetShading>(SceneShading(scene_, sceneReadout_->Frame(), sweptCounts_));
      ColourBar->SetScale(scene_.quantity, shading_->Scale());
    }
  } catch (const EStressInput&) {
    // Parameters without a stress state: nothing to read out or shade.
    sceneReadout_.reset();
    shading_.reset();
  }
}

void TEANetForm::ShowShmaxRestored(double degrees) {
  ShowNotice([degrees] {
    return tr("SHmax a %1° (de la sesión anterior; menú «Orientación de SHmax…»)")
        .arg(std::lrint(degrees) % 360, 3, 10, QLatin1Char('0'));
  });
}

void TEANetForm::ShowNotice(std::function<QString()> text) {
  notice_ = std::move(text);
  for (int i = 0; i < 3; ++i) StatusBar1->SetPanelText(i, QString());
  StatusBar1->SetSimplePanel(true);
  noticeShown_ = notice_ ? notice_() : QString();
  StatusBar1->SetSimpleText(noticeShown_);
}

// The gauge counts the re-activated share of the parameters' sweep: under a
// measured stress, which re-activates nothing by that count, it shows no
// percentage and says so, rather than a share the net does not show.
void TEANetForm::ShowGauge() {
  if (sceneShown_ && scene_.measured) {
    Gauge1->Clear();
    Gauge1->SetNote(tr("no aplica"));
    Gauge1->setToolTip(tr("El % de área de planos de reactivación es el del barrido de los parámetros; con un "
                          "esfuerzo medido no se calcula («Quitar esfuerzo medido» lo vuelve a mostrar)"));
    return;
  }
  Gauge1->SetNote(QString());
  Gauge1->setToolTip(tr("% de área ocupada por planos de reactivación"));
  if (gaugePercent_) Gauge1->SetProgress(*gaugePercent_);
}

void TEANetForm::AskMeasuredStress() {
  // Sv, SHmax, Shmin and Pp (MPa, total, compression positive) and the
  // azimuth of SHmax, each in a spin box of the user's notation.
  QDialog dialog(this);
  dialog.setObjectName(QStringLiteral("MeasuredStressDialog"));
  dialog.setWindowTitle(tr("Esfuerzo medido"));
  auto* form = new QFormLayout(&dialog);
  auto* hint = new QLabel(tr("Esfuerzos totales en MPa, compresión positiva; Sv vertical, SHmax y Shmin "
                             "horizontales; Pp presión de poros de los planos."),
                          &dialog);
  hint->setWordWrap(true);
  form->addRow(hint);
  const auto box = [&](const char* name, double value, double low, double high, int decimals) {
    auto* b = new QDoubleSpinBox(&dialog);
    b->setObjectName(QLatin1String(name));
    b->setRange(low, high);
    b->setDecimals(decimals);
    b->setValue(value);
    return b;
  };
  const std::optional<MeasuredStress>& now = scene_.measured;
  const auto magnitude = [&](std::size_t i, double otherwise) {
    return now && now->magnitudes.size() == 3 && std::string(now->magnitudes[0].name) == "Sv"
               ? now->magnitudes[i].value
               : otherwise;
  };
  QDoubleSpinBox* sv = box("Sv", magnitude(0, 70), -1e6, 1e6, 2);
  QDoubleSpinBox* shmax = box("SHmax", magnitude(1, 60), -1e6, 1e6, 2);
  QDoubleSpinBox* shmin = box("Shmin", magnitude(2, 40), -1e6, 1e6, 2);
  QDoubleSpinBox* pp = box("Pp", now ? static_cast<double>(now->stress.porePressure) : 25, -1e6, 1e6, 2);
  QDoubleSpinBox* azimuth = box("Azimuth", now ? now->shmaxAzimuth : shmaxAzimuth_, 0, 360, 1);
  form->addRow(QStringLiteral("Sv (MPa)"), sv);
  form->addRow(QStringLiteral("SHmax (MPa)"), shmax);
  form->addRow(QStringLiteral("Shmin (MPa)"), shmin);
  form->addRow(QStringLiteral("Pp (MPa)"), pp);
  form->addRow(tr("Azimut de SHmax (grados)"), azimuth);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  MeasuredStress m;
  m.stress = StressFromMagnitudes(sv->value(), shmax->value(), shmin->value(), pp->value(), azimuth->value());
  m.magnitudes = {{"Sv", sv->value()}, {"SHmax", shmax->value()}, {"Shmin", shmin->value()}};
  m.shmaxAzimuth = azimuth->value();
  emit MeasuredStressChosen(m);
}

// "ddd/dd" of a plane's dip direction and dip, as the status bar writes them.
QString TEANetForm::AttitudeText(const PlaneAttitude& plane) {
  long dipDirection = std::lrint(plane.dipDirection);
  if (dipDirection >= 360) dipDirection -= 360;
  const long dip = std::lrint(plane.dip);
  return QStringLiteral("%1/%2").arg(dipDirection, 3, 10, QLatin1Char('0')).arg(dip, 2, 10, QLatin1Char('0'));
}

// The read-out of a shaded net at world (x, y) inside the circle: the
// attitude of the plane whose pole the scene shows there, in the frame the
// net is drawn in, and, in the colour modes, the exact value of the
// quantity for that orientation (the margin keeps its grey's %Dmax). False
// for the sweep's own net.
bool TEANetForm::ShadedReadout(double x, double y) {
  if (scene_.IsSweepDrawing() || !shading_ || !sceneReadout_) return false;
  const std::optional<SceneReadout> r = sceneReadout_->At(x, y);
  if (!r) return false;
  StatusBar1->SetSimpleText(QString());
  StatusBar1->SetSimplePanel(false);
  StatusBar1->SetPanelText(0, tr("Azimut/Inclinación:"));
  StatusBar1->SetPanelText(1, AttitudeText(r->framePlane));
  if (scene_.quantity == ShadeQuantity::Margin) {
    TMathImage& s = Surface();
    StatusBar1->SetPanelText(2, DmaxText(GreyLevel(s.Pixel(s.WorldToPixelX(x), s.WorldToPixelY(y)))));
    return true;
  }
  const double value = ShadeValueOf(scene_.quantity, r->readout.values);
  const QString unit = QString::fromUtf8(ShadeQuantityUnit(scene_.quantity));
  const QString symbol = scene_.quantity == ShadeQuantity::Slip       ? QStringLiteral("Ts")
                         : scene_.quantity == ShadeQuantity::SlipNorm ? QStringLiteral("Ts/Tsmax")
                         : scene_.quantity == ShadeQuantity::Dilation ? QStringLiteral("Td")
                                                                      : QStringLiteral("ΔPf");
  StatusBar1->SetPanelText(2, symbol + QStringLiteral(": ") + ShadeValueText(scene_.quantity, value) +
                                  (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit));
  return true;
}

std::optional<QString> TEANetForm::AskPlanesFile() {
  PlanesDialog.filter = tr("Planos medidos (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*");  // in the language now chosen
  return ExecuteFileDialog(PlanesDialog);
}

}  // namespace faldoran
