#include "inversion/InversionForm.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "controls/BusyCursor.h"
#include "controls/ErrorBox.h"
#include "FigureTexts.h"
#include "controls/FileDialogs.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "Language.h"
#include "import/MeasuredPlanes.h"
#include "import/PlanesImportDlg.h"
#include "controls/Preferences.h"
#include "Regime.h"
#include "SafeSave.h"
#include "SystemErrorText.h"

namespace faldoran {

namespace {

SenseChoicePresenter& SensePresenter() {
  static SenseChoicePresenter presenter;
  return presenter;
}

std::optional<SlipSense> AskSense(const QString& fileName) {
  if (SensePresenter()) return SensePresenter()(fileName);
  const QStringList items = {
      QCoreApplication::translate("faldoran::TInversionForm", "N: normal"),
      QCoreApplication::translate("faldoran::TInversionForm", "I: inversa"),
      QCoreApplication::translate("faldoran::TInversionForm", "D: dextral"),
      QCoreApplication::translate("faldoran::TInversionForm", "S: sinistral"),
  };
  bool ok = false;
  const QString chosen = QInputDialog::getItem(
      QApplication::activeWindow(), QCoreApplication::translate("faldoran::TInversionForm", "Sentido del movimiento"),
      QCoreApplication::translate("faldoran::TInversionForm",
                                  "%1: las líneas no dicen el sentido del movimiento del bloque de techo. "
                                  "Sentido de todas ellas:")
          .arg(fileName),
      items, 0, false, &ok);
  if (!ok) return std::nullopt;
  static constexpr SlipSense kSenses[] = {SlipSense::Normal, SlipSense::Reverse, SlipSense::Dextral,
                                          SlipSense::Sinistral};
  return kSenses[std::max<qsizetype>(0, items.indexOf(chosen))];
}

// The layout chosen in the planes' import dialog, shown through the
// presenter the program (or a test) has set; nothing when cancelled.
std::optional<PlaneReadOptions> AskLayout(const std::string& bytes, const QString& fileName) {
  PlanesImportPresenter presenter = SetPlanesImportPresenter({});
  SetPlanesImportPresenter(presenter);  // only read
  TPlanesImportDlg dialog(bytes, fileName, QApplication::activeWindow());
  const bool loaded = presenter ? presenter(dialog) : dialog.exec() == QDialog::Accepted;
  if (!loaded || dialog.Result().planes.empty()) return std::nullopt;
  return dialog.Options();
}

// The import dialog names the columns of a file without a header "col1",
// "col2"...; the faults reader takes such a file's first column after the
// plane as the rake (as it does reading the file alone), so it is named so.
void TakeFirstUnnamedColumnAsRake(PlaneReadOptions& options) {
  if (options.header == HeaderLine::Present) return;
  ColumnSpec* first = nullptr;
  for (ColumnSpec& c : options.layout) {
    if (c.role != PlaneColumn::Extra) continue;
    const bool unnamed = c.name.size() > 3 && c.name.compare(0, 3, "col") == 0 &&
                         std::all_of(c.name.begin() + 3, c.name.end(), [](char d) { return d >= '0' && d <= '9'; });
    if (!unnamed) return;  // a name the user's file gave
    if (!first) first = &c;
  }
  if (first) first->name = "rake";
}

void SaveBytes(const QString& path, std::string_view bytes) {
  try {
    SaveBytesAtomically(QFile::encodeName(path).toStdString(), bytes);
  } catch (const ESafeSaveError& e) {
    throw std::runtime_error("No se puede guardar " + path.toStdString() + ": " + SystemErrorText(e.error()));
  }
}

void SaveBytes(const QString& path, const QByteArray& bytes) {
  SaveBytes(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// The picture format of a name: true for PNG, false for SVG; others refused.
bool IsPng(const QString& path) {
  if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return true;
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return false;
  throw std::runtime_error(QFileInfo(path).fileName().toStdString() + ": el dibujo se guarda como .png o .svg");
}

// The regime's name in the program's language.
QString RegimeDisplayName(Regime regime) { return FigureText(RegimeText(regime)); }

QString Degrees(double v) { return std::isfinite(v) ? QLocale().toString(v, 'f', 1) : QStringLiteral("-"); }
QString Ratio(double v) { return std::isfinite(v) ? QLocale().toString(v, 'f', 2) : QStringLiteral("-"); }

std::vector<FaultSlip> UsedFaults(const FaultSet& set, const InversionResult& r) {
  std::vector<FaultSlip> used;
  for (std::size_t i = 0; i < set.faults.size() && i < r.faults.size(); ++i)
    if (!r.faults[i].dropped) used.push_back(set.faults[i].fault);
  return used;
}

}  // namespace

SenseChoicePresenter SetSenseChoicePresenter(SenseChoicePresenter presenter) {
  SenseChoicePresenter previous = std::move(SensePresenter());
  SensePresenter() = std::move(presenter);
  return previous;
}

TInversionNetView::TInversionNetView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("InversionNetView"));
  setMinimumSize(380, 420);
}

void TInversionNetView::SetData(std::optional<InversionNetData> data) {
  data_ = std::move(data);
  shading_ = QImage();
  update();
}

void TInversionNetView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!data_) return;
  const QRectF target(rect());
  if (data_->plot == InversionPlot::RightDihedra) {
    const int diameter = std::max(1, static_cast<int>(std::lround(2 * InversionNetFrameIn(target).radius)));
    if (shading_.width() != diameter) shading_ = RightDihedraImage(data_->faults, diameter);
  }
  DrawInversionNet(painter, target, *data_, shading_);
}

TMisfitHistogramView::TMisfitHistogramView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("MisfitHistogramView"));
  setMinimumSize(300, 180);
}

void TMisfitHistogramView::SetHistogram(std::optional<MisfitHistogram> histogram) {
  histogram_ = std::move(histogram);
  update();
}

void TMisfitHistogramView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (histogram_) DrawMisfitHistogram(painter, QRectF(rect()), *histogram_);
}

TInversionForm::TInversionForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("InversionForm"));

  auto* inputs = new QVBoxLayout;
  FileLabel = new QLabel(this);
  FileLabel->setObjectName(QStringLiteral("FileLabel"));
  FileLabel->setWordWrap(true);
  FileLabel->setTextFormat(Qt::PlainText);  // it names the user's file
  inputs->addWidget(FileLabel);
  auto* form = new QFormLayout;
  MethodBox = new QComboBox(this);
  MethodBox->setObjectName(QStringLiteral("MethodBox"));
  MethodBox->addItems({QStringLiteral("Michael (1984)"), QStringLiteral("Angelier (1990)")});
  methodLabel_ = new QLabel(this);
  form->addRow(methodLabel_, MethodBox);
  MaxMisfitEdit = new QDoubleSpinBox(this);
  MaxMisfitEdit->setObjectName(QStringLiteral("MaxMisfitEdit"));
  MaxMisfitEdit->setRange(0, 180);
  MaxMisfitEdit->setDecimals(1);
  MaxMisfitEdit->setSingleStep(5);
  MaxMisfitEdit->setValue(0);
  misfitLabel_ = new QLabel(this);
  form->addRow(misfitLabel_, MaxMisfitEdit);
  ResamplesEdit = new QSpinBox(this);
  ResamplesEdit->setObjectName(QStringLiteral("ResamplesEdit"));
  ResamplesEdit->setRange(0, static_cast<int>(kMaxBootstrapResamples));
  ResamplesEdit->setValue(static_cast<int>(kDefaultBootstrapResamples));
  resamplesLabel_ = new QLabel(this);
  form->addRow(resamplesLabel_, ResamplesEdit);
  SeedEdit = new QLineEdit(QString::number(kDefaultBootstrapSeed), this);
  SeedEdit->setObjectName(QStringLiteral("SeedEdit"));
  seedLabel_ = new QLabel(this);
  form->addRow(seedLabel_, SeedEdit);
  inputs->addLayout(form);

  auto* buttons = new QGridLayout;
  const auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    return b;
  };
  RunButton = button("RunButton");
  CancelButton = button("CancelButton");
  HelpButton = button("HelpButton");
  UseButton = button("UseButton");
  ClearUseButton = button("ClearUseButton");
  NetExportButton = button("NetExportButton");
  HistogramExportButton = button("HistogramExportButton");
  TableExportButton = button("TableExportButton");
  buttons->addWidget(RunButton, 0, 0);
  buttons->addWidget(CancelButton, 0, 1);
  buttons->addWidget(HelpButton, 0, 2);
  buttons->addWidget(UseButton, 1, 0, 1, 2);
  buttons->addWidget(ClearUseButton, 1, 2);
  buttons->addWidget(NetExportButton, 2, 0);
  buttons->addWidget(HistogramExportButton, 2, 1);
  buttons->addWidget(TableExportButton, 2, 2);
  inputs->addLayout(buttons);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  Progress->setValue(0);
  inputs->addWidget(Progress);
  ResultText = new QLabel(this);
  ResultText->setObjectName(QStringLiteral("ResultText"));
  ResultText->setWordWrap(true);
  ResultText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  inputs->addWidget(ResultText);
  StatusText = new QLabel(this);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  StatusText->setWordWrap(true);
  StatusText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  inputs->addWidget(StatusText);
  HistogramView = new TMisfitHistogramView(this);
  inputs->addWidget(HistogramView, 1);

  auto* plots = new QVBoxLayout;
  auto* plotRow = new QHBoxLayout;
  plotLabel_ = new QLabel(this);
  PlotBox = new QComboBox(this);
  PlotBox->setObjectName(QStringLiteral("PlotBox"));
  PlotBox->addItems({QString(), QString(), QString()});
  plotRow->addWidget(plotLabel_);
  plotRow->addWidget(PlotBox, 1);
  plots->addLayout(plotRow);
  NetView = new TInversionNetView(this);
  plots->addWidget(NetView, 1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(inputs, 1);
  layout->addLayout(plots, 1);
  resize(980, 640);

  run_ = new TBackgroundRun(this);
  connect(RunButton, &QPushButton::clicked, this, &TInversionForm::Start);
  connect(CancelButton, &QPushButton::clicked, this, &TInversionForm::Cancel);
  connect(UseButton, &QPushButton::clicked, this, &TInversionForm::UseStress);
  connect(ClearUseButton, &QPushButton::clicked, this, &TInversionForm::ClearStress);
  connect(HelpButton, &QPushButton::clicked, this, [] { RunGuarded([] { ShowHelpTopic(kInversionHelpContext); }); });
  connect(PlotBox, &QComboBox::currentIndexChanged, this, [this] { ShowPlot(); });
  connect(NetExportButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar la red de la inversión"), QStringLiteral("inversion.png"),
                 tr("Imágenes PNG (*.png)|*.png|Dibujos SVG (*.svg)|*.svg"), QStringLiteral("png"),
                 &TInversionForm::ExportNet);
  });
  connect(HistogramExportButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar el histograma del desajuste"), QStringLiteral("desajuste.png"),
                 tr("Imágenes PNG (*.png)|*.png|Dibujos SVG (*.svg)|*.svg"), QStringLiteral("png"),
                 &TInversionForm::ExportHistogram);
  });
  connect(TableExportButton, &QPushButton::clicked, this, [this] {
    AskAndExport(tr("Exportar la tabla de las fallas"), QStringLiteral("inversion.csv"),
                 tr("Tablas CSV (*.csv)|*.csv"), QStringLiteral("csv"), &TInversionForm::ExportTable);
  });
  connect(run_, &TBackgroundRun::Progress, Progress, &QProgressBar::setValue);
  connect(run_, &TBackgroundRun::Ended, this, &TInversionForm::RunEnded);
  RetranslateUi();
  UpdateButtons();
}

TInversionForm::~TInversionForm() {
  disconnect(run_, nullptr, this, nullptr);
  delete run_;  // cancels the work and joins its thread
}

void TInversionForm::RetranslateUi() {
  setWindowTitle(tr("Inversión de esfuerzos"));
  methodLabel_->setText(tr("Método"));
  misfitLabel_->setText(tr("Desajuste máximo (grados)"));
  MaxMisfitEdit->setSpecialValueText(tr("sin límite"));
  MaxMisfitEdit->setToolTip(tr("Las fallas con más desajuste se dejan fuera y se invierte de nuevo"));
  resamplesLabel_->setText(tr("Remuestreos"));
  ResamplesEdit->setToolTip(tr("Remuestreos de las fallas para la confianza del 95 % (0: ninguno)"));
  seedLabel_->setText(tr("Semilla"));
  RunButton->setText(tr("Calcular"));
  CancelButton->setText(tr("Cancelar"));
  HelpButton->setText(tr("Ayuda"));
  UseButton->setText(tr("Usar este esfuerzo"));
  UseButton->setToolTip(tr("El análisis toma los ejes, R y el régimen de la inversión, con las magnitudes "
                           "del estado de rotura de los parámetros"));
  ClearUseButton->setText(tr("Quitar"));
  NetExportButton->setText(tr("Exportar red…"));
  HistogramExportButton->setText(tr("Exportar histograma…"));
  TableExportButton->setText(tr("Exportar tabla CSV…"));
  plotLabel_->setText(tr("Gráfico"));
  PlotBox->setItemText(0, tr("Diagrama de Angelier"));
  PlotBox->setItemText(1, tr("Ejes P y T"));
  PlotBox->setItemText(2, tr("Diedros rectos"));
  if (faults_)
    FileLabel->setText(tr("%1: %2 fallas leídas, %3 líneas rechazadas")
                           .arg(fileName_)
                           .arg(faults_->faults.size())
                           .arg(faults_->rejected.size()));
  else
    FileLabel->setText(tr("Sin fallas: «Fallas con estrías…» en el menú de la red."));
  if (outcome_) ShowResult();
  if (inUse_) StatusText->setText(StressInUseText());
  NetView->update();
  HistogramView->update();
}

void TInversionForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TInversionForm::UpdateButtons() {
  const bool running = run_->Running();
  RunButton->setEnabled(faults_.has_value() && !running);
  CancelButton->setEnabled(running);
  UseButton->setEnabled(outcome_.has_value() && !running);
  ClearUseButton->setEnabled(inUse_);
  NetExportButton->setEnabled(outcome_.has_value());
  HistogramExportButton->setEnabled(outcome_.has_value());
  TableExportButton->setEnabled(outcome_.has_value());
}

void TInversionForm::OpenFaults() {
  TFileDialogSettings settings;
  settings.kind = FileDialogKind::Open;
  settings.title = tr("Fallas con estrías");
  settings.filter = tr("Fallas (*.csv;*.txt;*.tsv)|*.csv;*.txt;*.tsv|Todos (*.*)|*");
  settings.fileMustExist = true;
  settings.folderKey = QLatin1String(kFaultsFolder);
  const std::optional<QString> chosen = ExecuteFileDialog(settings);
  if (!chosen) return;
  LoadFaultsFile(*chosen);
}

void TInversionForm::LoadFaultsFile(const QString& path) {
  const QString shortName = QFileInfo(path).fileName();
  std::string bytes;
  FaultReadOptions options;
  bool needsImport = false;
  {
    TBusyCursor busy;
    bytes = ReadPlanesFileText(path, PlaneFileKind::Faults);
    // The columns as the planes are told: by the header, or in the import dialog.
    try {
      needsImport = NeedsPlanesImport(ReadPlaneText(bytes));
    } catch (const EPlaneFile&) {
      needsImport = true;
    }
  }
  if (needsImport) {
    std::optional<PlaneReadOptions> layout = AskLayout(bytes, shortName);
    if (!layout) return;  // cancelled: the faults loaded stay
    options.planes = std::move(*layout);
    // Every rejected line kept: a missing sense among them asks for one.
    options.planes.rejectedKept = PlaneReadOptions{}.rejectedKept;
    TakeFirstUnnamedColumnAsRake(options.planes);
  }
  const auto read = [&] {
    try {
      return ReadFaultText(bytes, options);
    } catch (const EPlaneFile& e) {
      throw std::runtime_error(shortName.toStdString() + ": " + TranslateMessage(std::string(e.what())));
    }
  };
  FaultSet set = read();
  const bool senseMissing = std::any_of(set.rejected.begin(), set.rejected.end(),
                                       [](const RejectedLine& r) { return r.reasonId == MessageId::SenseMissing; });
  if (senseMissing) {
    options.sense = AskSense(shortName);
    if (!options.sense) return;  // cancelled
    set = read();
  }
  for (const std::string& warning : set.warnings)
    ShowMessage(shortName + QStringLiteral(": ") + TranslateMessage(QString::fromStdString(warning)));
  if (set.rejectedCount > 0) ShowMessage(RejectedLinesText(shortName, set.rejected, set.rejectedCount, 10));
  if (set.faults.empty())
    throw std::runtime_error(tr("%1: el archivo no da ninguna falla").arg(shortName).toStdString());
  SetFaults(std::move(set), shortName);
}

void TInversionForm::SetFaults(FaultSet set, const QString& fileName) {
  if (run_->Running()) {
    run_->Cancel();
    run_->Wait();
  }
  faults_ = std::move(set);
  fileName_ = fileName;
  outcome_.reset();
  ResultText->clear();
  StatusText->setText(inUse_ ? StressInUseText() : QString());
  NetView->SetData(std::nullopt);
  HistogramView->SetHistogram(std::nullopt);
  Progress->setValue(0);
  RetranslateUi();
  UpdateButtons();
  emit FaultsLoaded();
}

void TInversionForm::Start() {
  if (run_->Running() || !faults_) return;
  InversionOptions options;
  options.method = MethodBox->currentIndex() == 1 ? InversionMethod::Angelier : InversionMethod::Michael;
  if (MaxMisfitEdit->value() > 0) options.maxMisfit = MaxMisfitEdit->value();
  bool ok = false;
  const std::uint64_t seed = SeedEdit->text().trimmed().toULongLong(&ok);
  if (!ok) {
    StatusText->setText(tr("La semilla debe ser un número entero de 0 a 18446744073709551615."));
    return;
  }
  const long resamples = ResamplesEdit->value();
  pending_.reset();
  StatusText->setText(tr("Calculando…"));
  const std::vector<FaultSlip> faults = FaultsOf(*faults_);
  run_->Start([this, faults, options, resamples, seed](const RunControl& control) {
    Outcome o;
    o.seed = seed;
    o.result = InvertStress(faults, options);
    if (resamples > 0) {
      BootstrapOptions bootstrap;
      bootstrap.resamples = resamples;
      bootstrap.seed = seed;
      try {
        o.bootstrap = BootstrapStress(faults, o.result, bootstrap, control);
      } catch (const EInversionData&) {
        // Every resample under-determined: the fit stands, without confidence.
      }
    }
    pending_ = std::move(o);
  });
  UpdateButtons();
}

void TInversionForm::Cancel() { run_->Cancel(); }

void TInversionForm::RunEnded(bool finished, const QString& error) {
  if (finished && pending_) {
    outcome_ = std::move(pending_);
    pending_.reset();
    StatusText->setText(inUse_ ? StressInUseText() : QString());
    ShowResult();
  } else {
    StatusText->setText(TranslateMessage(error));
  }
  UpdateButtons();
  emit Ended();
}

void TInversionForm::ShowResult() {
  const InversionResult& r = outcome_->result;
  static const char* const kNames[] = {"σ1", "σ2", "σ3"};
  const bool confidence = outcome_->bootstrap && outcome_->bootstrap->level > 0;
  const long read = static_cast<long>(faults_->faults.size());
  const long used = read - static_cast<long>(r.dropped.size());
  QString text = tr("Método: %1").arg(MethodBox->itemText(r.method == InversionMethod::Angelier ? 1 : 0));
  for (std::size_t k = 0; k < 3; ++k) {
    text += QStringLiteral("\n") + tr("%1: azimut %2°, inmersión %3°")
                                       .arg(QString::fromUtf8(kNames[k]), Degrees(r.axisLines[k].trend),
                                            Degrees(r.axisLines[k].plunge));
    if (confidence) text += tr("; cono del 95 %: %1°").arg(Degrees(outcome_->bootstrap->axisConfidence[k]));
  }
  text += QStringLiteral("\n") + tr("R = (σ2 − σ3)/(σ1 − σ3): %1").arg(Ratio(r.fit.ratio));
  if (confidence)
    text += tr(" (95 %: de %1 a %2)").arg(Ratio(outcome_->bootstrap->ratioLow), Ratio(outcome_->bootstrap->ratioHigh));
  text += QStringLiteral("\n") + tr("Desajuste: medio %1°, máximo %2°").arg(Degrees(r.meanMisfit), Degrees(r.maxMisfit));
  text += QStringLiteral("\n") + tr("Fallas: %1 leídas, %2 usadas, %3 descartadas").arg(read).arg(used).arg(r.dropped.size());
  if (outcome_->bootstrap) {
    const BootstrapResult& b = *outcome_->bootstrap;
    text += QStringLiteral("\n") + tr("Remuestreos: %1 (semilla %2), %3 sin tensor determinado")
                                       .arg(b.resamples)
                                       .arg(outcome_->seed)
                                       .arg(b.underDetermined);
    if (!confidence)
      text += QStringLiteral("\n") + tr("Sin intervalos de confianza: la del 95 % necesita al menos %1 remuestreos "
                                         "que determinen el tensor")
                                          .arg(kMinConfidenceResamples);
  } else {
    text += QStringLiteral("\n") + tr("Sin remuestreos: sin intervalos de confianza");
  }
  text += QStringLiteral("\n") + tr("Régimen del eje más cercano a la vertical: %1")
                                     .arg(RegimeDisplayName(RegimeOfFit(r.fit)));
  ResultText->setText(text);
  std::vector<double> misfits;
  for (const FaultFit& f : r.faults)
    if (!f.dropped) misfits.push_back(f.misfit);
  HistogramView->SetHistogram(MisfitHistogramOf(misfits));
  ShowPlot();
}

InversionNetData TInversionForm::NetData() const {
  InversionNetData data;
  data.faults = UsedFaults(*faults_, outcome_->result);
  data.fit = outcome_->result.fit;
  if (outcome_->bootstrap) data.resampled = outcome_->bootstrap->fits;
  data.plot = static_cast<InversionPlot>(std::clamp(PlotBox->currentIndex(), 0, 2));
  return data;
}

void TInversionForm::ShowPlot() {
  if (!outcome_) return;
  NetView->SetData(NetData());
}

QString TInversionForm::StressInUseText() const {
  if (!outcome_) return tr("El análisis usa el esfuerzo de la inversión");
  const StressFit& fit = outcome_->result.fit;
  return tr("El análisis usa el esfuerzo de la inversión: régimen %1, R = %2 (la R del diálogo no se usa "
            "mientras tanto)")
      .arg(RegimeDisplayName(RegimeOfFit(fit)), Ratio(fit.ratio));
}

void TInversionForm::UseStress() {
  if (!outcome_) return;
  emit UseStressChosen(outcome_->result.fit);
}

void TInversionForm::ClearStress() { emit UseStressChosen(std::nullopt); }

void TInversionForm::SetStressInUse(bool used) {
  inUse_ = used;
  StatusText->setText(used ? StressInUseText() : tr("El análisis vuelve al esfuerzo de los parámetros"));
  UpdateButtons();
}

void TInversionForm::ExportNet(const QString& path) const {
  if (!outcome_) throw std::runtime_error("No hay resultado de la inversión");
  const bool png = IsPng(path);
  TBusyCursor busy;
  const InversionNetData data = NetData();
  SaveBytes(path, png ? InversionNetPngBytes(data, InversionNetExportSize())
                      : InversionNetSvgBytes(data, InversionNetExportSize()));
}

void TInversionForm::ExportHistogram(const QString& path) const {
  if (!outcome_ || !HistogramView->Histogram()) throw std::runtime_error("No hay resultado de la inversión");
  const bool png = IsPng(path);
  const MisfitHistogram& h = *HistogramView->Histogram();
  SaveBytes(path, png ? MisfitHistogramPngBytes(h, MisfitHistogramExportSize())
                      : MisfitHistogramSvgBytes(h, MisfitHistogramExportSize()));
}

void TInversionForm::ExportTable(const QString& path) const {
  if (!outcome_) throw std::runtime_error("No hay resultado de la inversión");
  std::string csv;
  WriteInversionCsv(*faults_, outcome_->result, [&](std::string_view piece) { csv += piece; });
  SaveBytes(path, std::string_view(csv));
}

void TInversionForm::AskAndExport(const QString& title, const QString& name, const QString& filter,
                                  const QString& ext, void (TInversionForm::*write)(const QString&) const) {
  const std::optional<QString> chosen =
      AskExportFileName(title, name, filter, ext, kInversionExportFolder);
  if (!chosen) return;
  RunGuarded([&] { (this->*write)(*chosen); });
}

}  // namespace faldoran
