#include "net/NetForm.h"

#include <QFile>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLocale>
#include <cmath>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QToolTip>

#include "controls/BusyCursor.h"
#include "net/DroppedFiles.h"
#include "controls/ErrorBox.h"
#include "controls/Preferences.h"
#include "net/SweepOutcome.h"
#include "controls/Glyphs.h"
#include "AngleHelpers.h"
#include "GreyShade.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "GeographicView.h"
#include "StressLabels.h"
#include "NetSceneDrawing.h"
#include "NetStatusTexts.h"
#include "controls/UiFonts.h"
#include "PlaneSetLooks.h"
#include "import/PlaneSetsDlg.h"
#include "net/MeasuredStressDlg.h"
#include <QCoreApplication>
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
  move(295, 1);
  // The menu bar over everything else; the net, its labels and the status
  // bar keep their designed places below it.
  MenuBar = new QMenuBar(this);
  MenuBar->setObjectName(QStringLiteral("MenuBar"));
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("NetClient"));

  MathImage1 = new TMathImageView(352, 339, client_);
  MathImage1->setObjectName(QStringLiteral("MathImage1"));
  MathImage1->move(0, 0);
  Surface().SetFont(UiFont(15), 0);
  MathImage1->SetMouseMoveHandler([this](Qt::KeyboardModifiers shift, int x, int y) {
    RunGuarded([&] { MathImage1MouseMove(shift, x, y); });
  });

  Gauge1 = new TGauge(client_);
  Gauge1->setObjectName(QStringLiteral("Gauge1"));
  Gauge1->setGeometry(7, 312, 98, 20);
  Gauge1->setFont(UiFont(11));
  Gauge1->SetColours(kUiGreen, QColor(192, 192, 192), kUiGreen);

  Label1 = MakeWarningLabel(tr("¡Ojo! Han sido"), client_, 0, "Label1");
  Label1->resize(92, 20);  // fixed size, no automatic sizing
  Label2 = MakeWarningLabel(tr("modificados los"), client_, 20, "Label2");
  Label6 = MakeWarningLabel(tr("parámetros"), client_, 39, "Label6");

  dummyLabel3 = new QLabel(QStringLiteral("dummyLabel3"), client_);
  dummyLabel3->setObjectName(QStringLiteral("dummyLabel3"));
  dummyLabel3->setGeometry(260, 390, 96, 19);
  dummyLabel3->setFont(StressLabelFont());
  QPalette green = dummyLabel3->palette();
  green.setColor(QPalette::WindowText, kUiGreen);
  dummyLabel3->setPalette(green);
  dummyLabel3->hide();

  StatusBar1 = new TStatusBar(client_);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 440 - kStatusBarHeight, 434, kStatusBarHeight);
  StatusBar1->AddPanel(120, Qt::AlignRight);
  StatusBar1->AddPanel(50, Qt::AlignLeft);
  StatusBar1->AddPanel(100, Qt::AlignRight);
  StatusBar1->AddPanel(50, Qt::AlignLeft);
  StatusBar1->SetSimplePanel(true);

  // The planes and figure dialogs are this window's; each opens in the
  // folder it last chose from (Preferences.h).
  PlanesDialog.kind = FileDialogKind::Open;
  PlanesDialog.fileMustExist = true;
  PlanesDialog.folderKey = QLatin1String(kPlanesFolder);
  MathImage1->SetMousePressHandler([this](Qt::KeyboardModifiers, int x, int y) {
    RunGuarded([&] { MathImage1MousePress(x, y); });
  });
  setAcceptDrops(true);
  ColourBar = new TColourBarView(client_);
  ColourBar->hide();
  BuildMenus();
  // The labels, the gauge and the colour bar lie over the surface.
  ColourBar->raise();
  MathImage1->installEventFilter(this);
  Gauge1->raise();
  Label1->raise();
  Label2->raise();
  Label6->raise();
  RetranslateUi();
  // The designed size is that of the net and its status bar below the
  // menu bar (of the height its texts take now, kept in every language).
  barHeight_ = MenuBar->sizeHint().height();
  setMinimumSize(kMinimumWidth, kMinimumHeight + barHeight_);
  resize(434, 440 + barHeight_);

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
  MenuBar->setGeometry(0, 0, width(), barHeight_);
  client_->setGeometry(0, barHeight_, width(), std::max(0, height() - barHeight_));
  StatusBar1->setGeometry(0, client_->height() - kStatusBarHeight, width(), kStatusBarHeight);
  RunGuarded([this] { FormResize(); });
}

void TEANetForm::FormResize() {
  TBusyCursor busy;
  TMathImage& surface = Surface();
  if (wired_) {
    TProjectionNet* net = net_;
    if (net) net->ClearNet(surface);
    const int w = client_->width();
    const int a = client_->height() - StatusBar1->height();
    const int side = a >= w ? w : a;
    // A window more than half as wide again as the net (a maximised one)
    // has the net in the middle; narrower ones, the designed size among
    // them, keep it at the left edge.
    left_ = w - side > side / 2 ? (w - side) / 2 : 0;
    MathImage1->move(left_, 0);
    MathImage1->SetSurfaceSize(side, side);
    surface.RecomputeMapping();
    if (net && sceneShown_ && swept_ && !scene_.IsSweepDrawing() && sceneReadout_) {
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
                                                             : MathImage1->mapToGlobal(MathImage1->rect().center()));
  event->accept();
}

void TEANetForm::RetranslateUi() {
  // The title says the projection the net is drawn in.
  setWindowTitle(scene_.projection == Stereographic
                     ? tr("Proyección equiangular de polos de planos de reactivación")
                     : tr("Proyección equiareal de polos de planos de reactivación"));
  ShowGauge();
  Label1->setText(tr("¡Ojo! Han sido"));
  Label2->setText(tr("modificados los"));
  Label6->setText(tr("parámetros"));
  Label2->adjustSize();  // Label1 keeps its fixed size
  Label6->adjustSize();
  for (const NetMenuEntry& e : MenuTable()) {
    QAction* a = EntryAction(e.name);
    if (!a || e.fixedText) continue;
    a->setText(e.title ? e.title() : QCoreApplication::translate("faldoran::TEANetForm", e.text));
  }
  for (auto [menu, text] : {std::pair<QMenu*, const char*>{FileMenu, QT_TR_NOOP("&Archivo")},
                            {ViewMenu, QT_TR_NOOP("&Ver")},
                            {DataMenu, QT_TR_NOOP("&Datos")},
                            {AnalysisMenu, QT_TR_NOOP("A&nálisis")},
                            {WindowMenu, QT_TR_NOOP("Ve&ntana")},
                            {HelpMenu, QT_TR_NOOP("A&yuda")}})
    menu->setTitle(tr(text));
  FillRecentFilesMenu();
  UpdateMenus();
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

void TEANetForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    HelpAction->trigger();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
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
  dialog.setDoubleValue(static_cast<double>(scene_.parameters.ShmaxAzimuth));
  if (dialog.exec() != QDialog::Accepted) return;
  emit ShmaxAzimuthChosen(dialog.doubleValue());
}

void TEANetForm::PlanesChanged(bool loaded) {
  if (!loaded) highlighted_ = -1;
  UpdateMenus();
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
  swept_ = true;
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

QString TEANetForm::DmaxText(int greyLevel) { return DmaxStatusText(greyLevel); }

void TEANetForm::MathImage1MouseMove(Qt::KeyboardModifiers, int X, int Y) {
  if (!ReadoutMark) return;  // the window was closed: no read-out any more
  TMathImage& s = Surface();
  NetCursor at;
  at.x = s.PixelToWorldX(X);
  at.y = s.PixelToWorldY(Y);
  const bool onNet = Hypotenuse(at.x, at.y) < 1;
  if (!onNet) {
    emit CursorOnNet(std::nan(""), std::nan(""));
    setCursor(Qt::ArrowCursor);
  } else {
    setCursor(Qt::CrossCursor);
    // Told as the position of the same orientation on the sweep's own net.
    const std::optional<SceneReadout> r = sceneReadout_ ? sceneReadout_->At(at.x, at.y) : std::nullopt;
    const NetPosition p = r ? ViewPosition(NetView{}, r->stressLine.trend, r->stressLine.plunge) : NetPosition{at.x, at.y};
    emit CursorOnNet(p.x, p.y);
    if (const std::optional<std::size_t> i = MarkerAt(markers_, X, Y)) at.marker = markers_[*i].Text();
    at.greyLevel = GreyLevel(s.Pixel(X, Y));
    ReadoutMark->MoveTo(s, at.x, at.y);
    at.classicAttitude = ReadoutMark->AzimuthText() + QLatin1Char('/') + ReadoutMark->InclinationText();
  }
  const std::optional<NetStatusTexts> texts =
      NetStatusAt(sceneShown_ ? &scene_ : nullptr, sceneReadout_ ? &*sceneReadout_ : nullptr, shading_ != nullptr, at);
  if (!texts) return;  // no orientation read there: the status bar keeps what it says
  for (int i = 0; i < 3; ++i) StatusBar1->SetPanelText(i, texts->panel[static_cast<std::size_t>(i)]);
  StatusBar1->SetSimpleText(texts->simple);
  StatusBar1->SetSimplePanel(!texts->panels);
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

void TEANetForm::ShowSweepFailed(int regime) {
  regime_ = regime;
  // The net holds the bare grid: nothing shaded to read out.
  swept_ = false;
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

void TEANetForm::SetPlanesDrawChoice(const TPlanesDrawChoice& choice) {
  drawChoice_ = choice;
  UpdateMenus();
  emit PlanesDrawChoiceChanged(choice);
}

void TEANetForm::OpenPlanesFile(const QString& path, bool add, bool import) {
  // Mapped faults or wells go to the fault map.
  if (!add && !import) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && MapTableKindOf(file.read(4096)) != DroppedFileKind::Planes) {
      emit MapTableOpened(path);
      return;
    }
  }
  if (const std::optional<TPlanesFileRead> read = AskPlanesOfFile(path, import)) emit PlanesRead(*read, add);
}

void TEANetForm::EditPlaneSets() {
  if (scene_.planes.empty()) return;
  std::vector<QString> names;
  std::vector<PlaneSetStyle> styles;
  std::vector<std::uint32_t> colours;
  for (std::size_t k = 0; k < scene_.planes.size(); ++k) {
    const ScenePlaneSet& set = scene_.planes[k];
    names.push_back(PlaneSetLegendName(scene_, k));
    styles.push_back(set.style);
    const PlaneSetLook look = ScenePlaneSetLook(scene_, k);
    colours.push_back(look.reactivatedColour);  // the set's own colour: the filled symbols'

  }
  TPlaneSetsDlg dialog(names, styles, colours, this);
  if (!ExecutePlaneSetsDialog(dialog)) return;
  emit PlaneSetsEdited(dialog.Styles(), dialog.Kept());
}

NetShadeChoice TEANetForm::ShadeChoice() const {
  NetShadeChoice c;
  c.quantity = scene_.quantity;
  c.view.projection = scene_.projection;
  c.view.hemisphere = scene_.hemisphere;
  c.plain = scene_.plain;
  return c;
}

void TEANetForm::SetShadeChoice(const NetShadeChoice& choice) {
  // The session answers with its scene (SetScene: the menus, the colour
  // bar and the read-out follow it); the net is then drawn once.
  emit ShadeChoiceChanged(choice);
  FormResize();
}

void TEANetForm::SetScene(const NetScene& scene) {
  scene_ = scene;
  sceneShown_ = true;
  // The menus show what the scene shows (a measured stress turns the
  // margin into ΔPf).
  UpdateMenus();
  ColourBar->setVisible(!scene.plain && scene.quantity != ShadeQuantity::Margin);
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
  if (!sceneShown_ || !swept_) return;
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
  TMeasuredStressDlg dialog(scene_.measured, static_cast<double>(scene_.parameters.ShmaxAzimuth), this);
  if (dialog.exec() != QDialog::Accepted) return;
  emit MeasuredStressChosen(dialog.Chosen());
}



std::optional<QString> TEANetForm::AskPlanesFile() {
  PlanesDialog.filter = tr("Planos medidos (*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp)|*.csv;*.txt;*.tsv;*.xlsx;*.ods;*.xls;*.geojson;*.shp|Todos (*.*)|*");  // in the language now chosen
  return ExecuteFileDialog(PlanesDialog);
}

}  // namespace faldoran
