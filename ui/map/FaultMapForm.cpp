#include "map/FaultMapForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "controls/ErrorBox.h"
#include "FigureFormat.h"
#include "controls/FileDialogs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "SafeSave.h"

namespace faldoran {

TFaultMapView::TFaultMapView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(400, 360);
}

void TFaultMapView::SetPicture(const QImage& picture, double pixelsPerUnit) {
  picture_ = picture;
  pixelsPerUnit_ = pixelsPerUnit;
  update();
}

std::optional<QPointF> TFaultMapView::UnitsAt(const QPoint& at) const {
  if (picture_.isNull() || at.x() < 0 || at.y() < 0 || at.x() >= picture_.width() || at.y() >= picture_.height())
    return std::nullopt;
  return QPointF((at.x() + 0.5) / pixelsPerUnit_, (at.y() + 0.5) / pixelsPerUnit_);
}

void TFaultMapView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  if (!picture_.isNull()) p.drawImage(QPoint(0, 0), picture_);
}

void TFaultMapView::mouseMoveEvent(QMouseEvent* event) {
  if (const auto u = UnitsAt(event->position().toPoint())) emit Hovered(*u);
  else emit Left();
}

void TFaultMapView::leaveEvent(QEvent*) { emit Left(); }

TFaultMapForm::TFaultMapForm(QWidget* parent) : QWidget(parent), run_(new TBackgroundRun(this)) {
  setObjectName(QStringLiteral("FaultMapForm"));
  auto* layout = new QVBoxLayout(this);
  auto* files = new QHBoxLayout;
  FaultsButton = new QPushButton(this);
  FaultsName = new QLabel(this);
  WellsButton = new QPushButton(this);
  WellsName = new QLabel(this);
  AzimuthEdit = new QDoubleSpinBox(this);
  AzimuthEdit->setRange(0, 180);
  AzimuthEdit->setDecimals(1);
  AzimuthEdit->setValue(70);
  AzimuthEdit->setSuffix(QStringLiteral("°"));
  RunButton = new QPushButton(this);
  auto* azimuthLabel = new QLabel(this);
  azimuthLabel->setObjectName(QStringLiteral("AzimuthLabel"));
  for (QWidget* w : std::initializer_list<QWidget*>{FaultsButton, FaultsName, WellsButton, WellsName, azimuthLabel, AzimuthEdit, RunButton})
    files->addWidget(w);
  files->addStretch();
  layout->addLayout(files);
  StressNote = new QLabel(this);
  StressNote->setWordWrap(true);
  layout->addWidget(StressNote);
  MapView = new TFaultMapView(this);
  layout->addWidget(MapView, 1);
  auto* time = new QHBoxLayout;
  PlayButton = new QToolButton(this);
  PlayButton->setCheckable(true);
  YearSlider = new QSlider(Qt::Horizontal, this);
  YearSlider->setEnabled(false);
  YearText = new QLabel(this);
  ExportButton = new QPushButton(this);
  ExportButton->setEnabled(false);
  time->addWidget(PlayButton);
  time->addWidget(YearSlider, 1);
  time->addWidget(YearText);
  time->addWidget(ExportButton);
  HelpButton = new QPushButton(this);
  time->addWidget(HelpButton);
  layout->addLayout(time);
  StatusLine = new QLabel(this);
  StatusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // a long read-out never widens the window
  StatusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(StatusLine);
  RetranslateUi();
  resize(900, 820);

  connect(FaultsButton, &QPushButton::clicked, this, [this] {
    RunGuarded([&] {
      TFileDialogSettings s;
      s.title = tr("Archivo de fallas");
      s.filter = tr("Fallas (CSV, GeoJSON, shapefile)|*.csv;*.tsv;*.txt;*.geojson;*.json;*.shp|Todos|*");
      s.fileMustExist = true;
      s.folderKey = QStringLiteral("FaultMap");
      if (const auto name = ExecuteFileDialog(s)) SetFiles(*name, wells_);
    });
  });
  connect(WellsButton, &QPushButton::clicked, this, [this] {
    RunGuarded([&] {
      TFileDialogSettings s;
      s.title = tr("Archivo de pozos (opcional)");
      s.filter = tr("Pozos (CSV)|*.csv;*.tsv;*.txt|Todos|*");
      s.fileMustExist = true;
      s.folderKey = QStringLiteral("FaultMap");
      if (const auto name = ExecuteFileDialog(s)) SetFiles(faults_, *name);
    });
  });
  connect(RunButton, &QPushButton::clicked, this, &TFaultMapForm::Start);
  connect(HelpButton, &QPushButton::clicked, this, [] { RunGuarded([] { ShowHelpTopic(kFaultMapHelpContext); }); });
  connect(AzimuthEdit, &QDoubleSpinBox::valueChanged, this, [this] { StateStressNote(); });
  connect(YearSlider, &QSlider::valueChanged, this, &TFaultMapForm::ShowYear);
  connect(run_, &TBackgroundRun::Ended, this, &TFaultMapForm::RunEnded);
  play_.setInterval(400);
  connect(PlayButton, &QToolButton::toggled, this, [this](bool on) {
    if (on && YearSlider->value() == YearSlider->maximum()) YearSlider->setValue(YearSlider->minimum());
    on ? play_.start() : play_.stop();
  });
  connect(&play_, &QTimer::timeout, this, [this] {
    if (YearSlider->value() >= YearSlider->maximum()) PlayButton->setChecked(false);
    else YearSlider->setValue(YearSlider->value() + 1);
  });
  connect(MapView, &TFaultMapView::Hovered, this, [this](QPointF u) {
    if (!result_) return;
    const auto km = MapFigureKm(figure_, u.x(), u.y());
    StatusLine->setText(FaultMapReadout(*result_, fsp_, year_, km[0], km[1], result_->extent[2] / 100));
  });
  connect(MapView, &TFaultMapView::Left, this, [this] { StatusLine->clear(); });
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    RunGuarded([&] {
      const auto name = AskExportFileName(tr("Exportar figura"), QStringLiteral("mapa_de_fallas.svg"),
                                          tr("Figura SVG|*.svg|Figura PDF|*.pdf|Imagen PNG|*.png"), QStringLiteral("svg"),
                                          "FaultMapFigure");
      if (name) ExportTo(*name);
    });
  });
}

TFaultMapForm::~TFaultMapForm() { run_->Cancel(); run_->Wait(); }

void TFaultMapForm::RetranslateUi() {
  setWindowTitle(tr("Mapa de fallas"));
  FaultsButton->setText(tr("Fallas…"));
  WellsButton->setText(tr("Pozos…"));
  if (auto* l = findChild<QLabel*>(QStringLiteral("AzimuthLabel"))) l->setText(tr("Azimut de SHmax"));
  RunButton->setText(tr("Calcular"));
  PlayButton->setText(tr("Reproducir"));
  ExportButton->setText(tr("Exportar figura…"));
  HelpButton->setText(tr("Ayuda"));
  FaultsName->setText(faults_.isEmpty() ? tr("(ninguno)") : QFileInfo(faults_).fileName());
  WellsName->setText(wells_.isEmpty() ? tr("(sin pozos)") : QFileInfo(wells_).fileName());
  StateStressNote();
}

void TFaultMapForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TFaultMapForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (result_) Redraw();
}

void TFaultMapForm::StateStressNote() {
  AzimuthEdit->setEnabled(!measured_);
  StressNote->setText(
      measured_ ? tr("Esfuerzo: el medido de la sesión (σ1 %1, σ2 %2, σ3 %3, Pp %4 MPa; totales, compresión positiva).")
                      .arg(double(measured_->principal[0]), 0, 'g', 5)
                      .arg(double(measured_->principal[1]), 0, 'g', 5)
                      .arg(double(measured_->principal[2]), 0, 'g', 5)
                      .arg(double(measured_->porePressure), 0, 'g', 5)
                : tr("Esfuerzo: sin esfuerzo medido en la sesión, los gradientes por omisión de FSP a 11000 ft de "
                     "profundidad (Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft; totales, compresión positiva), "
                     "SHmax a %1°. Monte Carlo de 1000 muestras: Strike ±10°, Dip ±5°, Friction ±0.05.")
                      .arg(AzimuthEdit->value()));
}

void TFaultMapForm::SetFiles(const QString& faults, const QString& wells) {
  faults_ = faults;
  wells_ = wells;
  RetranslateUi();
}

void TFaultMapForm::SetMeasuredStress(const std::optional<StressState>& stress) {
  measured_ = stress;
  StateStressNote();
}

void TFaultMapForm::Start() {
  if (run_->Running()) {
    // New files while computing: the run under way is dropped and these computed after it.
    again_ = true;
    run_->Cancel();
    return;
  }
  if (faults_.isEmpty()) {
    StatusLine->setText(tr("Elija primero el archivo de fallas."));
    return;
  }
  FaultMapInputs in;
  in.faultsFile = faults_.toStdString();
  in.wellsFile = wells_.toStdString();
  in.measured = measured_;
  in.shmaxAzimuth = AzimuthEdit->value();
  RunButton->setEnabled(false);
  StatusLine->setText(tr("Calculando…"));
  run_->Start([this, in](const RunControl& control) { pending_ = ComputeFaultMap(in, control); });
}

void TFaultMapForm::RunEnded(bool finished, const QString& error) {
  RunButton->setEnabled(true);
  if (again_) {
    again_ = false;
    pending_.reset();
    Start();
    return;
  }
  if (finished && pending_) {
    result_ = std::move(pending_);
    pending_.reset();
    const int last = std::max<int>(0, int(result_->years.size()) - 1);
    YearSlider->blockSignals(true);
    YearSlider->setRange(0, last);
    YearSlider->setValue(last);
    YearSlider->blockSignals(false);
    YearSlider->setEnabled(!result_->years.empty());
    PlayButton->setEnabled(!result_->years.empty());
    ExportButton->setEnabled(true);
    StatusLine->setText(tr("%1 fallas, %2 pozos").arg(result_->map.faults.size()).arg(result_->map.wells.size()));
    ShowYear(last);
  } else {
    // A failed or cancelled run leaves what was shown.
    pending_.reset();
    StatusLine->setText(error);
  }
  emit Ended();
}

void TFaultMapForm::ShowYear(int index) {
  if (!result_) return;
  year_ = std::size_t(std::max(0, index));
  fsp_ = FaultMapFsp(*result_, year_);
  figure_ = FaultMapFigureAt(*result_, year_);
  YearText->setText(year_ < result_->years.size() ? QString::number(result_->years[year_]) : tr("sin pozos"));
  Redraw();
}

void TFaultMapForm::Redraw() {
  const double height = MapFigureHeight(figure_);
  const double scale = std::max(0.05, std::min(MapView->width() / 1600.0, MapView->height() / height));
  MapView->SetPicture(MapFigureImage(figure_, scale), scale);
}

void TFaultMapForm::ExportTo(const QString& path) const {
  const auto format = FigureFormatOfName(path.toStdString());
  if (!format) throw std::runtime_error(tr("El nombre debe terminar en .svg, .pdf o .png: %1").arg(path).toStdString());
  const std::string bytes = DrawMapFigure(figure_, *format);
  AtomicFileWriter out(path.toStdString());
  out.Write(bytes);
  out.Commit();
}

}  // namespace faldoran
