#include "mohr/MohrForm.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QFile>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "controls/BusyCursor.h"
#include "controls/ErrorBox.h"
#include "controls/FileDialogs.h"
#include "controls/Glyphs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "Language.h"
#include "NetReadout.h"
#include "SafeSave.h"
#include "SystemErrorText.h"
#include "controls/UiFonts.h"

namespace faldoran {

TMohrView::TMohrView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MohrView"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(240, 160);
}

void TMohrView::SetScene(MohrScene scene) {
  scene_ = std::move(scene);
  cloud_ = QImage();
  cloudSize_ = QSize();
  update();
}

void TMohrView::SetHighlight(std::optional<MohrPoint> point, int selectedPlane) {
  scene_.highlight = point;
  scene_.selectedPlane = selectedPlane;
  update();
}

MohrChartLayout TMohrView::Layout() const { return MohrChartLayout(scene_.stress, QSizeF(size()), false); }

void TMohrView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const qreal ratio = devicePixelRatioF();
  if (scene_.sweep && (cloudSize_ != size() || cloudRatio_ != ratio)) {
    cloud_ = RenderMohrCloud(*scene_.sweep, Layout(), ratio);
    cloudSize_ = size();
    cloudRatio_ = ratio;
  }
  DrawMohr(p, QSizeF(size()), scene_, scene_.sweep ? &cloud_ : nullptr);
}

void TMohrView::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event->position());
}

void TMohrView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && onPress) onPress(event->position());
}

void TMohrView::leaveEvent(QEvent*) {
  if (onLeave) onLeave();
}

TMohrForm::TMohrForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MohrForm"));
  setWindowFlags(Qt::Tool);
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  resize(640, 420);

  View = new TMohrView(this);
  StatusLine = new QLabel(this);
  StatusLine->setObjectName(QStringLiteral("MohrStatus"));
  StatusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  StatusLine->setMinimumWidth(1);  // long read-outs never widen the window: they wrap
  StatusLine->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 2);
  layout->setSpacing(2);
  layout->addWidget(View, 1);
  layout->addWidget(StatusLine);

  MohrMenu = new QMenu(this);
  MohrMenu->setObjectName(QStringLiteral("MohrMenu"));
  ExportAction = MohrMenu->addAction(QString());
  connect(ExportAction, &QAction::triggered, this, [this] { RunGuarded([this] { ExportDiagram(); }); });
  MohrMenu->addSeparator();
  HelpAction = MohrMenu->addAction(QString());
  connect(HelpAction, &QAction::triggered, this, [] { RunGuarded([] { ShowHelpTopic(kMohrHelpContext); }); });

  View->onMove = [this](QPointF pixel) { RunGuarded([&] { ViewMouseMove(pixel); }); };
  View->onPress = [this](QPointF pixel) { RunGuarded([&] { ViewMousePress(pixel); }); };
  View->onLeave = [this] {
    ShowNote();
    SetHighlight(std::nullopt);
    emit OrientationsHovered({});
  };
  RetranslateUi();
}

void TMohrForm::RetranslateUi() {
  setWindowTitle(tr("Diagrama de Mohr"));
  ExportAction->setText(tr("Exportar diagrama de Mohr…"));
  HelpAction->setText(tr("Ayuda sobre el diagrama de Mohr"));
  ShowNote();  // a read-out on screen was written in the language before
  View->update();       // the legend and the axes are drawn in the language now chosen
}

void TMohrForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TMohrForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (stale_) RunGuarded([this] { Rebuild(); });
}

void TMohrForm::contextMenuEvent(QContextMenuEvent* event) {
  MohrMenu->popup(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                              : mapToGlobal(View->geometry().center()));
  event->accept();
}

void TMohrForm::ShowSweep(const AnalysisParameters& swept, double step, double dmax) {
  swept_ = swept;
  step_ = step;
  dmax_ = dmax;
  haveSweep_ = true;
  FollowStress();
  stale_ = true;
  if (isVisible()) Rebuild();
}

void TMohrForm::FollowStress() {
  if (measured_) {
    readout_.SetStress(*measured_, PlaneStrengthOf(swept_));
  } else {
    readout_.SetState(swept_, dmax_);
  }
}

void TMohrForm::SetMeasuredStress(const std::optional<StressState>& stress) {
  const bool same = stress.has_value() == measured_.has_value() &&
                    (!stress || (stress->principal == measured_->principal && stress->axes == measured_->axes &&
                                 stress->porePressure == measured_->porePressure));
  if (same) return;
  measured_ = stress;
  if (!haveSweep_) return;
  FollowStress();
  stale_ = true;
  if (isVisible()) Rebuild();
}

void TMohrForm::ShowNote() { StatusLine->setText(note_.isEmpty() ? QString() : TranslateMessage(note_)); }

void TMohrForm::Rebuild() {
  stale_ = false;
  const bool hadNote = !note_.isEmpty();
  note_.clear();
  if (hadNote) ShowNote();
  if (!haveSweep_ || !readout_.Valid()) {
    View->SetScene(MohrScene{});
    return;
  }
  TBusyCursor busy;
  MohrScene scene;
  try {
    scene = measured_ ? MeasuredMohrScene(*measured_, swept_, tr("Esfuerzo medido"))
                      : AnalysisMohrScene(swept_, step_);
  } catch (const EStressInput& e) {
    // Nothing to draw: an empty chart, and why in the status line.
    note_ = QString::fromUtf8(e.what());
    View->SetScene(MohrScene{});
    ShowNote();
    return;
  }
  scene.planes = planes_;
  scene.selectedPlane = View->Scene().selectedPlane < static_cast<int>(planes_.size()) ? View->Scene().selectedPlane : -1;
  View->SetScene(std::move(scene));
}

void TMohrForm::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  // Other planes than before (a new file, sets removed): the plane selected
  // is none of them. The same planes with new values keep it.
  std::vector<std::array<double, 3>> identity;
  identity.reserve(set.planes.size());
  for (const MeasuredPlane& p : set.planes) identity.push_back({static_cast<double>(p.line), p.plane.dipDirection, p.plane.dip});
  if (identity != planeIdentity_) {
    planeIdentity_ = std::move(identity);
    View->SetHighlight(View->Scene().highlight, -1);
  }
  planes_.clear();
  planes_.reserve(values.size());
  for (const PlaneValues& v : values) planes_.push_back({v.sigmaN, v.tau, v.reactivated});
  if (stale_ || !haveSweep_) {
    stale_ = haveSweep_;
    if (isVisible() && stale_) Rebuild();
    return;
  }
  if (!note_.isEmpty()) return;  // no diagram to put them on
  MohrScene scene = View->Scene();
  scene.planes = planes_;  // the selection is kept for the same planes (cleared above for others)
  View->SetScene(std::move(scene));
}

void TMohrForm::SelectPlane(int index) {
  View->SetHighlight(View->Scene().highlight, index >= 0 && static_cast<std::size_t>(index) < planes_.size() ? index : -1);
}

void TMohrForm::SetHighlight(std::optional<MohrPoint> point) { View->SetHighlight(point, View->Scene().selectedPlane); }

void TMohrForm::HighlightNetPosition(double x, double y) {
  const std::optional<OrientationReadout> r = note_.isEmpty() ? readout_.AtNet(x, y) : std::nullopt;
  if (!r) {
    SetHighlight(std::nullopt);
    return;
  }
  SetHighlight(MohrPoint{r->values.sigmaN, r->values.tau});
}

void TMohrForm::ViewMouseMove(QPointF pixel) {
  if (!note_.isEmpty()) {
    ShowNote();
    return;
  }
  const MohrChartLayout layout = View->Layout();
  const MohrPoint at = layout.ToData(pixel);
  const std::optional<OrientationReadout> r = layout.plot.contains(pixel) ? readout_.AtMohr(at) : std::nullopt;
  if (!r) {
    StatusLine->setText(layout.plot.contains(pixel) && readout_.Valid()
                            ? tr("σn': %1 MPa  τ: %2 MPa  (ninguna orientación)")
                                  .arg(QLocale().toString(at.sigmaN, 'f', 2), QLocale().toString(at.tau, 'f', 2))
                            : QString());
    SetHighlight(std::nullopt);
    emit OrientationsHovered({});
    return;
  }
  // Items joined by two blanks; each kept whole where the line wraps.
  QStringList items = TExactReadout::Text(*r).split(QStringLiteral("  "));
  for (QString& item : items) item.replace(QLatin1Char(' '), QChar(0x00A0));
  StatusLine->setText(items.join(QStringLiteral("  ")));
  SetHighlight(MohrPoint{r->values.sigmaN, r->values.tau});
  const std::optional<Vector3> squares = SquaredCosinesAt(readout_.Mohr(), at);
  emit OrientationsHovered(squares ? NetPositionsOfSquares(readout_.NetRegime(), *squares)
                                   : std::vector<std::array<double, 2>>{});
}

void TMohrForm::ViewMousePress(QPointF pixel) {
  const MohrChartLayout layout = View->Layout();
  int best = -1;
  double bestDistance = 7;  // pixels: the symbol and a little round it
  for (std::size_t i = 0; i < planes_.size(); ++i) {
    const QPointF c = layout.ToPixel(planes_[i].sigmaN, planes_[i].tau);
    const double d = std::hypot(c.x() - pixel.x(), c.y() - pixel.y());
    if (d < bestDistance || (d == bestDistance && best >= 0 && planes_[i].reactivated)) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return;
  SelectPlane(best);
  emit PlaneClicked(best);
}

void TMohrForm::WriteDiagram(const MohrScene& scene, const QString& fileName, QSize size) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  QByteArray bytes;
  if (suffix == QLatin1String("png")) {
    bytes = MohrPngBytes(scene, size);
  } else if (suffix == QLatin1String("svg")) {
    bytes = MohrSvgBytes(scene, size);
  } else {
    throw std::runtime_error(QStringLiteral("%1: el diagrama de Mohr se exporta a archivos .png o .svg")
                                 .arg(QFileInfo(fileName).fileName())
                                 .toStdString());
  }
  if (bytes.isEmpty()) throw std::runtime_error("No se pudo dibujar el diagrama de Mohr");
  try {
    SaveBytesAtomically(QFile::encodeName(fileName).toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ESafeSaveError& e) {
    throw std::runtime_error(QStringLiteral("No se puede escribir %1: ").arg(QFileInfo(fileName).fileName()).toStdString() +
                             SystemErrorText(e.error()));
  }
}

void TMohrForm::ExportDiagram() {
  if (stale_) Rebuild();
  if (!note_.isEmpty()) throw std::runtime_error(note_.toStdString());
  TFileDialogSettings settings;
  settings.kind = FileDialogKind::Save;
  settings.fileName = QStringLiteral("mohr.png");
  settings.filter = tr("Imagen PNG (*.png)|*.png|Gráfico SVG (*.svg)|*.svg");
  settings.defaultExt = QStringLiteral("png");
  settings.overwritePrompt = true;
  settings.typeDecides = true;
  const std::optional<QString> chosen = ExecuteFileDialog(settings);
  if (!chosen) return;
  TBusyCursor busy;
  MohrScene scene = View->Scene();
  scene.highlight.reset();
  scene.legend = true;
  // The caption states what made the diagram: a measured stress's own
  // lines, or the parameters of the sweep.
  if (haveSweep_ && readout_.Valid())
    scene.parameters = measured_ ? MeasuredMohrScene(*measured_, swept_, tr("Esfuerzo medido")).parameters
                                 : MohrParameterLines(swept_, scene.stress);
  WriteDiagram(scene, *chosen, ExportSize());
}

}  // namespace faldoran
