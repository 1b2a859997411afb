#include "EANetForm.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLocale>
#include <QResizeEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <cmath>

#include "BusyCursor.h"
#include "ErrorBox.h"
#include "MainForm.h"
#include "FormInstances.h"
#include "Glyphs.h"
#include "AngleHelpers.h"
#include "GreyShade.h"
#include "HelpTopics.h"
#include "HelpViewer.h"
#include "StressLabels.h"
#include "UiFonts.h"

namespace faldoran {

namespace {

constexpr int kStatusBarHeight = 19;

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
  // Tool window of fixed size; of the title bar's boxes only the help box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowContextHelpButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(QStringLiteral("Proyección equiareal de polos de planos de reactivación"));
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  setAttribute(Qt::WA_AlwaysShowToolTips);  // the gauge's hint, whichever window is active
  setFixedSize(434, 440);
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
  Gauge1->setToolTip(QStringLiteral("% de área ocupada por planos de reactivación"));

  Label1 = MakeWarningLabel(QStringLiteral("¡Ojo! Han sido"), this, 0, "Label1");
  Label1->resize(92, 20);  // fixed size, no automatic sizing
  Label2 = MakeWarningLabel(QStringLiteral("modificados los"), this, 20, "Label2");
  Label6 = MakeWarningLabel(QStringLiteral("parámetros"), this, 39, "Label6");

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
  OpenPlanesAction = NetMenu->addAction(QStringLiteral("Planos medidos…"));
  ShmaxAction = NetMenu->addAction(QStringLiteral("Orientación de SHmax…"));
  ClearPlanesAction = NetMenu->addAction(QStringLiteral("Quitar planos medidos"));
  ClearPlanesAction->setEnabled(false);
  TableAction = NetMenu->addAction(QStringLiteral("Tabla de planos medidos…"));
  TableAction->setEnabled(false);
  NetMenu->addSeparator();
  PlanesHelpAction = NetMenu->addAction(QStringLiteral("Ayuda sobre planos medidos"));
  connect(OpenPlanesAction, &QAction::triggered, this, &TEANetForm::OpenPlanesRequested);
  connect(ClearPlanesAction, &QAction::triggered, this, &TEANetForm::ClearPlanesRequested);
  connect(TableAction, &QAction::triggered, this, &TEANetForm::TableRequested);
  MathImage1->SetMousePressHandler([this](Qt::KeyboardModifiers, int x, int y) {
    RunGuarded([&] { MathImage1MousePress(x, y); });
  });
  connect(ShmaxAction, &QAction::triggered, this, [this] { RunGuarded([this] { AskShmaxAzimuth(); }); });
  connect(PlanesHelpAction, &QAction::triggered, this, [] { RunGuarded([] { ShowHelpTopic(kPlanesHelpContext); }); });

  // The Mohr diagram: its window, its export, and the exact read-out held
  // still over the net (a tooltip; the status bar keeps the grey read-out).
  NetMenu->addSeparator();
  MohrAction = NetMenu->addAction(QStringLiteral("Diagrama de Mohr…"));
  MohrAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  MohrAction->setShortcutContext(Qt::WindowShortcut);
  addAction(MohrAction);
  MohrExportAction = NetMenu->addAction(QStringLiteral("Exportar diagrama de Mohr…"));
  connect(MohrAction, &QAction::triggered, this, &TEANetForm::MohrRequested);
  connect(MohrExportAction, &QAction::triggered, this, &TEANetForm::MohrExportRequested);
  MathImage1->installEventFilter(this);

  // The labels and the gauge lie over the surface.
  Gauge1->raise();
  Label1->raise();
  Label2->raise();
  Label6->raise();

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
  if (MainForm) {
    TProjectionNet* net = MainForm->Net.get();
    if (net) net->ClearNet(surface);
    const int w = width();
    const int a = height() - StatusBar1->height();
    const int side = a >= w ? w : a;
    MathImage1->SetSurfaceSize(side, side);
    surface.RecomputeMapping();
    if (net) net->Redraw(surface);
  }
  Gauge1->move(7, surface.Height() - 30);
  DrawLabels();
  emit NetRedrawn();
  MathImage1->update();
}

void TEANetForm::contextMenuEvent(QContextMenuEvent* event) {
  NetMenu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                             : mapToGlobal(MathImage1->geometry().center()));
  event->accept();
}

void TEANetForm::AskShmaxAzimuth() {
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("ShmaxDialog"));
  dialog.setWindowTitle(QStringLiteral("Orientación de SHmax"));
  dialog.setLabelText(QStringLiteral("Azimut de SHmax (grados desde el norte, en sentido horario):"));
  dialog.setInputMode(QInputDialog::DoubleInput);
  dialog.setDoubleRange(0, 360);
  dialog.setDoubleDecimals(1);
  dialog.setDoubleValue(shmaxAzimuth_);
  if (dialog.exec() != QDialog::Accepted) return;
  emit ShmaxAzimuthChosen(dialog.doubleValue());
}

void TEANetForm::PlanesChanged(bool loaded) {
  ClearPlanesAction->setEnabled(loaded);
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

void TEANetForm::DrawLabels() { DrawStressLabels(Surface(), regime_, dummyLabel3->font()); }

void TEANetForm::SetRegime(int regime) { regime_ = regime; }

void TEANetForm::ShowSweep(const SweepOutcome& outcome) {
  regime_ = outcome.regime;
  DrawLabels();
  Gauge1->SetProgress(outcome.found.gauge);
}

int TEANetForm::GreyLevel(std::uint32_t colour) { return ::faldoran::GreyLevel(colour); }

QString TEANetForm::DmaxText(int greyLevel) {
  const std::optional<double> percent = DmaxPercent(greyLevel);
  if (!percent) return QStringLiteral("%Dmax no definido");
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
  emit CursorOnNet(x, y);
  if (const std::optional<std::size_t> i = MarkerAt(markers_, X, Y)) {
    for (int p = 0; p < 3; ++p) StatusBar1->SetPanelText(p, QString());
    StatusBar1->SetSimplePanel(true);
    StatusBar1->SetSimpleText(markers_[*i].text);
    return;
  }
  const QString dmax = DmaxText(GreyLevel(s.Pixel(X, Y)));
  StatusBar1->SetSimpleText(QString());
  StatusBar1->SetSimplePanel(false);
  ReadoutMark->MoveTo(s, x, y);
  StatusBar1->SetPanelText(0, QStringLiteral("Azimut/Inclinación:"));
  StatusBar1->SetPanelText(
      1, ReadoutMark->AzimuthText() + QLatin1Char('/') + ReadoutMark->InclinationText());
  StatusBar1->SetPanelText(2, dmax);
}

void TEANetForm::SetReadoutState(const AnalysisState& swept, double dmax) { readout_.SetState(swept, dmax); }

QString TEANetForm::ExactText(double x, double y) const {
  const std::optional<OrientationReadout> r = readout_.AtNet(x, y);
  return r ? TExactReadout::Text(*r, QStringLiteral("\n")) : QString();
}

void TEANetForm::HighlightOrientations(const std::vector<std::array<double, 2>>& positions) {
  orientations_ = positions;
  std::vector<QPoint> pixels;
  const TMathImage& s = Surface();
  for (const auto& p : positions) pixels.push_back({s.WorldToPixelX(p[0]), s.WorldToPixelY(p[1])});
  MathImage1->SetMarkers(pixels);
}

bool TEANetForm::eventFilter(QObject* watched, QEvent* event) {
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
  DrawLabels();
  Gauge1->Clear();
}

void TEANetForm::ShowWarning(bool shown) {
  Label1->setVisible(shown);
  Label2->setVisible(shown);
  Label6->setVisible(shown);
}

}  // namespace faldoran
