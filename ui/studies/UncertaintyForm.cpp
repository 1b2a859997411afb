#include "studies/UncertaintyForm.h"

#include <QEvent>
#include <algorithm>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>
#include <exception>

#include "controls/ErrorBox.h"
#include "FigureTexts.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "Language.h"
#include "ProbabilityNet.h"
#include "studies/StudyInputs.h"
#include "Sweep.h"

namespace faldoran {

TUncertaintyForm::TUncertaintyForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("UncertaintyForm"));
  state_ = DefaultAnalysisParameters();

  auto* inputs = new QVBoxLayout;
  auto* run = new QFormLayout;
  SamplesEdit = new QSpinBox(this);
  SamplesEdit->setObjectName(QStringLiteral("SamplesEdit"));
  SamplesEdit->setRange(1, 100000);
  SamplesEdit->setValue(200);
  run->addRow(new QLabel(this), SamplesEdit);  // its text set by RetranslateUi
  SeedEdit = new QLineEdit(QString::number(kDefaultMonteCarloSeed), this);
  SeedEdit->setObjectName(QStringLiteral("SeedEdit"));
  run->addRow(new QLabel(this), SeedEdit);  // its text set by RetranslateUi
  FineCheck = new QCheckBox(this);
  FineCheck->setObjectName(QStringLiteral("FineCheck"));
  run->addRow(new QLabel(this), FineCheck);  // its text set by RetranslateUi
  runInputs_ = run;
  inputs->addLayout(run);

  auto* spreads = new QGroupBox(this);
  spreads_ = spreads;
  auto* grid = new QGridLayout(spreads);
  const auto& shown = ShownParameters();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int row = static_cast<int>(i);
    SpreadLabels[i] = new QLabel(spreads);  // its text set by RetranslateUi
    grid->addWidget(SpreadLabels[i], row, 0);
    ShapeBoxes[i] = new QComboBox(spreads);
    ShapeBoxes[i]->setObjectName(QStringLiteral("Shape_%1").arg(QString::fromLatin1(shown[i].name)));
    ShapeBoxes[i]->addItems({QString(), QString(), QString()});
    grid->addWidget(ShapeBoxes[i], row, 1);
    WidthEdits[i] = new QDoubleSpinBox(spreads);
    WidthEdits[i]->setObjectName(QStringLiteral("Width_%1").arg(QString::fromLatin1(shown[i].name)));
    WidthEdits[i]->setDecimals(shown[i].decimals);
    WidthEdits[i]->setRange(0, shown[i].decimals == 0 ? 30000 : 200);
    WidthEdits[i]->setSingleStep(shown[i].decimals == 0 ? 100 : 0.01);
    grid->addWidget(WidthEdits[i], row, 2);
  }
  inputs->addWidget(spreads);
  auto* note = new QLabel(this);
  note_ = note;
  note->setWordWrap(true);
  inputs->addWidget(note);

  auto* buttons = new QHBoxLayout;
  RunButton = new QPushButton(this);
  RunButton->setObjectName(QStringLiteral("RunButton"));
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setEnabled(false);
  buttons->addWidget(RunButton);
  buttons->addWidget(CancelButton);
  HelpButton = new QPushButton(this);
  HelpButton->setObjectName(QStringLiteral("HelpButton"));
  buttons->addWidget(HelpButton);
  connect(HelpButton, &QPushButton::clicked, this, [] { RunGuarded([] { ShowHelpTopic(kUncertaintyHelpContext); }); });
  inputs->addLayout(buttons);
  Progress = new QProgressBar(this);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setRange(0, 100);
  Progress->setValue(0);
  inputs->addWidget(Progress);
  StatusText = new QLabel(this);
  StatusText->setObjectName(QStringLiteral("StatusText"));
  StatusText->setWordWrap(true);
  StatusText->setTextInteractionFlags(Qt::TextSelectableByMouse);
  inputs->addWidget(StatusText);
  inputs->addStretch();

  NetPicture = new QLabel(this);
  NetPicture->setObjectName(QStringLiteral("NetPicture"));
  NetPicture->setMinimumSize(421, 421 + kProbabilityBarHeight);
  NetPicture->setAlignment(Qt::AlignCenter);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(inputs);
  layout->addWidget(NetPicture, 1);

  run_ = new TBackgroundRun(this);
  connect(RunButton, &QPushButton::clicked, this, &TUncertaintyForm::Start);
  connect(CancelButton, &QPushButton::clicked, this, &TUncertaintyForm::Cancel);
  connect(run_, &TBackgroundRun::Progress, Progress, &QProgressBar::setValue);
  connect(run_, &TBackgroundRun::Ended, this, &TUncertaintyForm::RunEnded);
  RetranslateUi();
}

void TUncertaintyForm::RetranslateUi() {
  setWindowTitle(tr("Incertidumbre"));
  const auto rowLabel = [this](QWidget* field, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(runInputs_->labelForField(field))) label->setText(text);
  };
  rowLabel(SamplesEdit, tr("Muestras"));
  rowLabel(SeedEdit, tr("Semilla"));
  rowLabel(FineCheck, tr("Muestreo"));
  FineCheck->setText(tr("Alta (paso de 0.2 grados)"));
  spreads_->setTitle(tr("Dispersión (desviación típica o semiancho)"));
  for (QComboBox* box : ShapeBoxes) {
    box->setItemText(0, tr("ninguna"));
    box->setItemText(1, tr("normal"));
    box->setItemText(2, tr("uniforme"));
  }
  for (std::size_t i = 0; i < SpreadLabels.size(); ++i) SpreadLabels[i]->setText(ShownLabel(ShownParameters()[i]));
  note_->setText(tr("Los valores sorteados fuera de su intervalo válido se recortan a él."));
  RunButton->setText(tr("Calcular"));
  CancelButton->setText(tr("Cancelar"));
  HelpButton->setText(tr("Ayuda"));
  if (result_) ShowResult();  // the picture's and the summary's words
}

void TUncertaintyForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

TUncertaintyForm::~TUncertaintyForm() {
  disconnect(run_, nullptr, this, nullptr);
  delete run_;  // cancels the work and joins its thread
}

void TUncertaintyForm::SetAnalysis(const AnalysisParameters& state) { state_ = state; }

void TUncertaintyForm::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>&) {
  KeepStudyPoles(set, planes_, poleAttitudes_);
}

void TUncertaintyForm::Start() {
  if (run_->Running()) return;
  MonteCarloInput input;
  input.samples = SamplesEdit->value();
  bool ok = false;
  input.seed = SeedEdit->text().trimmed().toULongLong(&ok);
  if (!ok) {
    StatusText->setText(tr("La semilla debe ser un número entero de 0 a 18446744073709551615."));
    return;
  }
  input.step = SweepStep(FineCheck->isChecked());
  const auto& shown = ShownParameters();
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const int shape = ShapeBoxes[i]->currentIndex();
    if (shape == 0) continue;
    input.spreads.push_back({shown[i].name, shown[i].field, shape == 1 ? SpreadShape::Normal : SpreadShape::Uniform,
                             ShownToSi(shown[i], WidthEdits[i]->value(), WidthEdits[i]->decimals())});
  }
  try {
    CheckMonteCarloInput(state_, input);
  } catch (const std::exception& e) {
    StatusText->setText(TranslateMessage(QString::fromUtf8(e.what())));
    return;
  }
  spreadParameters_.clear();
  for (std::size_t i = 0; i < shown.size(); ++i)
    if (ShapeBoxes[i]->currentIndex() != 0) spreadParameters_.push_back(i);
  seed_ = input.seed;
  step_ = input.step.Degrees();
  runScene_ = NetScene{};
  runScene_.parameters = state_;
  runScene_.step = input.step;
  result_.reset();
  pending_.reset();
  StatusText->setText(tr("Calculando…"));
  RunButton->setEnabled(false);
  CancelButton->setEnabled(true);
  const AnalysisParameters state = state_;
  const StudyPlanes planes = planes_;
  run_->Start([this, state, planes, input](const RunControl& control) {
    pending_ = RunMonteCarlo(state, input, planes.poles.empty() ? nullptr : &planes, control);
  });
}

void TUncertaintyForm::Cancel() { run_->Cancel(); }

void TUncertaintyForm::RunEnded(bool finished, const QString& error) {
  RunButton->setEnabled(true);
  CancelButton->setEnabled(false);
  if (finished) {
    result_ = std::move(pending_);
    ShowResult();
  } else {
    StatusText->setText(error);
  }
  emit Ended();
}

void TUncertaintyForm::ShowResult() {
  const MonteCarloResult& r = *result_;
  const QString caption = FigureText(QT_TRANSLATE_NOOP("Figures", "%1 muestras, semilla %2")).arg(r.samples).arg(seed_);
  // Labelled as the CLI's picture: the stress axes, N and SHmax of the run's stress.
  picture_ = RenderProbabilityPicture(SweepOrientations(runScene_.parameters.VerticalAxis, step_), r.probability, 421,
                                      caption, runScene_);
  NetPicture->setPixmap(QPixmap::fromImage(picture_));
  const QLocale locale;
  QString text = tr("Índice de reactivación (%): media %1; 5 %: %2; 50 %: %3; 95 %: %4.")
                     .arg(locale.toString(r.gaugeMean, 'f', 2), locale.toString(r.gauge.p05, 'f', 1),
                          locale.toString(r.gauge.p50, 'f', 1), locale.toString(r.gauge.p95, 'f', 1));
  if (!r.planes.empty()) {
    int likely = 0;
    for (const PlaneUncertainty& p : r.planes) likely += p.probability >= 0.5;
    text += tr("\nPlanos medidos con probabilidad de reactivación de 0.5 o más: %1 de %2.")
                .arg(likely)
                .arg(r.planes.size());
  }
  for (std::size_t k = 0; k < spreadParameters_.size() && k < r.clampedDraws.size(); ++k)
    if (r.clampedDraws[k] > 0)
      text += tr("\n%1 de %2 valores de %3 se recortaron a su intervalo válido.")
                  .arg(r.clampedDraws[k])
                  .arg(r.samples)
                  .arg(ShownLabel(ShownParameters()[spreadParameters_[k]]));
  StatusText->setText(text);
}

}  // namespace faldoran
