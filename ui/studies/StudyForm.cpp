#include "studies/StudyForm.h"

#include <QBuffer>
#include <QEvent>
#include <algorithm>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <stdexcept>

#include "controls/ErrorBox.h"
#include "controls/FileDialogs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "Language.h"
#include "ParameterRanges.h"
#include "controls/Preferences.h"
#include "SafeSave.h"
#include "studies/StudyInputs.h"
#include "StudyTables.h"
#include "Sweep.h"
#include "SystemErrorText.h"

namespace faldoran {

namespace {

constexpr int kExportWidth = 800;
constexpr int kExportHeight = 560;

void SaveBytes(const QString& path, const QByteArray& bytes) {
  try {
    SaveBytesAtomically(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ESafeSaveError& e) {
    throw std::runtime_error("No se puede guardar " + path.toStdString() + ": " + SystemErrorText(e.error()));
  }
}

}  // namespace

TStudyForm::TStudyForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("StudyForm"));
  state_ = DefaultAnalysisParameters();

  auto* grid = new QGridLayout;
  grid->addWidget(Caption(QT_TR_NOOP("Parámetro")), 0, 1);
  grid->addWidget(Caption(QT_TR_NOOP("Desde")), 0, 2);
  grid->addWidget(Caption(QT_TR_NOOP("Hasta")), 0, 3);
  grid->addWidget(Caption(QT_TR_NOOP("Valores")), 0, 4);
  SecondCheck = new QCheckBox(this);
  SecondCheck->setObjectName(QStringLiteral("SecondCheck"));
  grid->addWidget(Caption(QT_TR_NOOP("Primer parámetro")), 1, 0);
  grid->addWidget(SecondCheck, 2, 0);
  for (int r = 0; r < 2; ++r) {
    ParameterRow& row = Rows[static_cast<std::size_t>(r)];
    row.name = new QComboBox(this);
    row.name->setObjectName(QStringLiteral("Parameter%1").arg(r + 1));
    for (const ShownParameter& p : ShownParameters()) row.name->addItem(ShownLabel(p));
    row.from = new QDoubleSpinBox(this);
    row.from->setObjectName(QStringLiteral("From%1").arg(r + 1));
    row.to = new QDoubleSpinBox(this);
    row.to->setObjectName(QStringLiteral("To%1").arg(r + 1));
    row.count = new QSpinBox(this);
    row.count->setObjectName(QStringLiteral("Count%1").arg(r + 1));
    row.count->setRange(2, 201);
    row.count->setValue(11);
    grid->addWidget(row.name, r + 1, 1);
    grid->addWidget(row.from, r + 1, 2);
    grid->addWidget(row.to, r + 1, 3);
    grid->addWidget(row.count, r + 1, 4);
    connect(row.name, &QComboBox::currentIndexChanged, this, [this, r] { ParameterChosen(r); });
    const auto enable = [this, row] {
      const bool on = SecondCheck->isChecked();
      for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(row.from),
                         static_cast<QWidget*>(row.to), static_cast<QWidget*>(row.count)})
        w->setEnabled(on);
    };
    if (r == 1) {
      connect(SecondCheck, &QCheckBox::toggled, this, enable);
      enable();
    }
  }
  Rows[0].name->setCurrentIndex(1);  // Friction2
  Rows[1].name->setCurrentIndex(4);  // PPF2
  ParameterChosen(0);
  ParameterChosen(1);
  FineCheck = new QCheckBox(this);
  FineCheck->setObjectName(QStringLiteral("FineCheck"));
  grid->addWidget(FineCheck, 3, 1, 1, 2);

  auto* buttons = new QHBoxLayout;
  RunButton = new QPushButton(this);
  RunButton->setObjectName(QStringLiteral("RunButton"));
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setEnabled(false);
  CsvButton = new QPushButton(this);
  PngButton = new QPushButton(this);
  SvgButton = new QPushButton(this);
  HelpButton = new QPushButton(this);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  for (QPushButton* b : {RunButton, CancelButton, CsvButton, PngButton, SvgButton, HelpButton}) buttons->addWidget(b);
  connect(HelpButton, &QPushButton::clicked, this, [] { RunGuarded([] { ShowHelpTopic(kStudyHelpContext); }); });
  for (QPushButton* b : {CsvButton, PngButton, SvgButton}) b->setEnabled(false);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  StatusText = new QLabel(this);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  StatusText->setWordWrap(true);

  Chart = new TStudyLineChart(this);
  Map = new TStudyMap(this);
  Views = new QStackedWidget(this);
  Views->addWidget(Chart);
  Views->addWidget(Map);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  layout->addWidget(Progress);
  layout->addWidget(StatusText);
  layout->addWidget(Views, 1);

  run_ = new TBackgroundRun(this);
  connect(RunButton, &QPushButton::clicked, this, &TStudyForm::Start);
  connect(CancelButton, &QPushButton::clicked, this, &TStudyForm::Cancel);
  connect(run_, &TBackgroundRun::Progress, Progress, &QProgressBar::setValue);
  connect(run_, &TBackgroundRun::Ended, this, &TStudyForm::RunEnded);
  connect(CsvButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Tablas CSV (*.csv)"), QStringLiteral("csv"), &TStudyForm::ExportCsv);
  });
  connect(PngButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Imágenes PNG (*.png)"), QStringLiteral("png"), &TStudyForm::ExportPng);
  });
  connect(SvgButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Dibujos SVG (*.svg)"), QStringLiteral("svg"), &TStudyForm::ExportSvg);
  });
  RetranslateUi();
}

QLabel* TStudyForm::Caption(const char* text) {
  auto* label = new QLabel(this);
  captions_.emplace_back(label, text);
  return label;
}

void TStudyForm::RetranslateUi() {
  setWindowTitle(tr("Estudio de parámetros"));
  for (const auto& [label, text] : captions_) label->setText(tr(text));
  SecondCheck->setText(tr("Segundo parámetro"));
  FineCheck->setText(tr("Alta (paso de 0.2 grados)"));
  RunButton->setText(tr("Calcular"));
  CancelButton->setText(tr("Cancelar"));
  CsvButton->setText(tr("Exportar CSV…"));
  PngButton->setText(tr("Exportar PNG…"));
  SvgButton->setText(tr("Exportar SVG…"));
  HelpButton->setText(tr("Ayuda"));
  for (const ParameterRow& row : Rows)
    for (int i = 0; i < row.name->count(); ++i)
      row.name->setItemText(i, ShownLabel(ShownParameters()[static_cast<std::size_t>(i)]));
  if (!rows_.empty()) ShowStudy();  // the chart's parameter names
}

void TStudyForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TStudyForm::ParameterChosen(int r) {
  ParameterRow& row = Rows[static_cast<std::size_t>(r)];
  const ShownParameter& p = ShownParameters()[static_cast<std::size_t>(row.name->currentIndex())];
  const ParameterRange range = *ValidRange(p.field);
  const double lo = static_cast<double>(range.min) / p.toSi, hi = static_cast<double>(range.max) / p.toSi;
  for (QDoubleSpinBox* box : {row.from, row.to}) {
    box->setDecimals(std::max(p.decimals, 2));
    box->setRange(lo, hi);
    box->setSingleStep(p.decimals == 0 ? 100 : 0.05);
  }
  row.from->setValue(lo);
  row.to->setValue(hi);
}

TStudyForm::~TStudyForm() {
  disconnect(run_, nullptr, this, nullptr);
  delete run_;  // cancels the work and joins its thread
}

void TStudyForm::SetAnalysis(const AnalysisParameters& state) { state_ = state; }

void TStudyForm::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>&) {
  KeepStudyPoles(set, planes_, poleAttitudes_);
}

void TStudyForm::Start() {
  if (run_->Running()) return;
  std::vector<VariedParameter> varied;
  std::vector<std::size_t> shown;
  for (int r = 0; r < (SecondCheck->isChecked() ? 2 : 1); ++r) {
    const ParameterRow& row = Rows[static_cast<std::size_t>(r)];
    const std::size_t index = static_cast<std::size_t>(row.name->currentIndex());
    const ShownParameter& p = ShownParameters()[index];
    // The ends as shown, in SI units; an end at the range's limit is the limit.
    const ParameterRange range = *ValidRange(p.field);
    const auto si = [&](const QDoubleSpinBox* box) {
      return ClampToRange(ShownToSi(p, box->value(), box->decimals()), range);
    };
    varied.push_back({p.name, p.field, si(row.from), si(row.to), row.count->value()});
    shown.push_back(index);
  }
  const double step = SweepStep(FineCheck->isChecked());
  try {
    if (varied.size() == 2 && varied[0].field == varied[1].field)
      throw EStudyInput("el parámetro " + varied[0].name + " se varía dos veces");
    for (const VariedParameter& v : varied) CheckVariedParameter(v);
  } catch (const std::exception& e) {
    StatusText->setText(TranslateMessage(QString::fromUtf8(e.what())));
    return;
  }
  running_ = {varied, shown, !planes_.poles.empty(), static_cast<int>(planes_.poles.size()), state_};
  pending_.clear();
  StatusText->setText(tr("Calculando…"));
  RunButton->setEnabled(false);
  CancelButton->setEnabled(true);
  const AnalysisParameters state = state_;
  const StudyPlanes planes = planes_;
  const bool withPlanes = running_.withPlanes;
  run_->Start([this, state, planes, varied, step, withPlanes](const RunControl& control) {
    pending_ = RunParameterStudy(state, step, varied, withPlanes ? &planes : nullptr, control);
  });
}

void TStudyForm::Cancel() { run_->Cancel(); }

void TStudyForm::RunEnded(bool finished, const QString& error) {
  RunButton->setEnabled(true);
  CancelButton->setEnabled(false);
  if (finished) {
    rows_ = std::move(pending_);
    study_ = running_;
    ShowStudy();
    StatusText->setText(tr("%1 combinaciones calculadas.").arg(rows_.size()));
  } else {
    StatusText->setText(error);
  }
  for (QPushButton* b : {CsvButton, PngButton, SvgButton}) b->setEnabled(!rows_.empty());
  emit Ended();
}

void TStudyForm::ShowStudy() {
  const auto shownValue = [this](std::size_t k, Real v) {
    return static_cast<double>(v) / ShownParameters()[study_.shown[k]].toSi;
  };
  const auto current = [&](std::size_t k) { return shownValue(k, study_.studied.*(study_.varied[k].field)); };
  const QString gaugeName = TStudyLineChart::GaugeTitle();
  if (study_.varied.size() == 1) {
    std::vector<double> xs, gauge, planes;
    for (const StudyRow& row : rows_) {
      xs.push_back(shownValue(0, row.values[0]));
      gauge.push_back(row.gauge);
      if (study_.withPlanes) planes.push_back(static_cast<double>(row.planesReactivated));
    }
    Chart->SetData(ShownLabel(ShownParameters()[study_.shown[0]]), xs, gauge, planes,
                   study_.planeCount, current(0));
    Views->setCurrentWidget(Chart);
  } else {
    std::vector<double> xs, ys, values;
    const std::size_t inner = static_cast<std::size_t>(study_.varied[1].count);
    for (std::size_t i = 0; i < rows_.size(); i += inner) xs.push_back(shownValue(0, rows_[i].values[0]));
    for (std::size_t j = 0; j < inner; ++j) ys.push_back(shownValue(1, rows_[j].values[1]));
    for (const StudyRow& row : rows_) values.push_back(row.gauge);
    Map->SetData(ShownLabel(ShownParameters()[study_.shown[0]]), xs, ShownLabel(ShownParameters()[study_.shown[1]]), ys, values,
                 100, gaugeName, QPointF(current(0), current(1)));
    Views->setCurrentWidget(Map);
  }
}

void TStudyForm::RenderView(QPainter& painter, const QRect& target) const {
  if (study_.varied.size() == 1) {
    Chart->Paint(painter, QRectF(target));
  } else {
    Map->Paint(painter, QRectF(target));
  }
}

void TStudyForm::ExportCsv(const QString& path) const {
  if (rows_.empty()) throw std::runtime_error("No hay ningún estudio calculado");
  const std::string csv = StudyCsv(study_.varied, rows_, study_.withPlanes);
  SaveBytes(path, QByteArray::fromStdString(csv));
}

void TStudyForm::ExportPng(const QString& path) const {
  if (rows_.empty()) throw std::runtime_error("No hay ningún estudio calculado");
  QImage image(kExportWidth, kExportHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    RenderView(painter, image.rect());
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("No se puede codificar la imagen PNG");
  SaveBytes(path, bytes);
}

void TStudyForm::ExportSvg(const QString& path) const {
  if (rows_.empty()) throw std::runtime_error("No hay ningún estudio calculado");
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(kExportWidth, kExportHeight));
  svg.setViewBox(QRect(0, 0, kExportWidth, kExportHeight));
  svg.setTitle(tr("Estudio de parámetros"));
  {
    QPainter painter(&svg);
    RenderView(painter, QRect(0, 0, kExportWidth, kExportHeight));
  }
  SaveBytes(path, bytes);
}

void TStudyForm::AskAndExport(const QString& filter, const QString& suffix,
                              void (TStudyForm::*write)(const QString&) const) {
  const std::optional<QString> path = AskExportFileName(tr("Exportar el estudio"), QString(),
                                                       filter + QStringLiteral("|*.") + suffix, suffix,
                                                       kStudyExportFolder);
  if (!path) return;
  RunGuarded([&] { (this->*write)(*path); });
}

}  // namespace faldoran
