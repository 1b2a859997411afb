#include "net/MeasuredStressDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "Language.h"
#include "StressState.h"
#include "controls/UiFonts.h"
#include "Units.h"

namespace faldoran {

namespace {

constexpr long double kPascalsPerPsi = 6894.757293168361L;  // 0.45359237 kg * 9.80665 m/s² / (0.0254 m)²
constexpr long double kMetresPerFoot = 0.3048L;

// The pairs of "AxisPair", in its order.
constexpr std::array<std::array<int, 2>, 3> kAxisPairs = {{{0, 1}, {0, 2}, {1, 2}}};

// The line (trend, plunge; degrees, plunge >= 0) of an axis in
// north-east-down components.
LineAttitude LineOfAxis(const Vector3& v) {
  long double x = v[0], y = v[1], z = v[2];
  if (z < 0) {
    x = -x;
    y = -y;
    z = -z;
  }
  const long double degrees = 180.0L / 3.14159265358979323846264338327950288L;
  long double trend = std::atan2(y, x) * degrees;
  if (trend < 0) trend += 360;
  const long double plunge = std::atan2(z, std::hypot(x, y)) * degrees;
  return {static_cast<double>(trend), static_cast<double>(plunge)};
}

// A field that also takes a value with a unit typed after it ("6500 psi",
// "1.1 psi/ft", "3 km"), converted through analysis/Units into the unit the
// field shows (its label's); a bare number is in that unit, as before. The
// value is then shown in the field's unit, to the field's decimals.
class TUnitSpinBox : public QDoubleSpinBox {
 public:
  TUnitSpinBox(QWidget* parent, std::function<QString()> shownUnit)
      : QDoubleSpinBox(parent), shownUnit_(std::move(shownUnit)) {
    // Taken when the typing ends (Enter, leaving the field), not on each
    // key: "3 km" typed in a stress is not first taken as 3.
    setKeyboardTracking(false);
  }

 protected:
  QValidator::State validate(QString& text, int& pos) const override {
    if (!Typed(text)) return QDoubleSpinBox::validate(text, pos);
    return Converted(text) ? QValidator::Acceptable : QValidator::Intermediate;
  }
  double valueFromText(const QString& text) const override {
    if (!Typed(text)) return QDoubleSpinBox::valueFromText(text);
    return Converted(text).value_or(value());
  }

 private:
  // Whether the text carries a unit (a letter after the number).
  static bool Typed(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
  }
  // The value of "number unit" in the shown unit, within the field's range;
  // nothing for a unit unknown or of another kind, or a number not read.
  std::optional<double> Converted(const QString& text) const {
    const std::string written = text.trimmed().toStdString();
    const ValueText split = SplitValueUnit(written);
    const std::optional<Unit> typed = FindUnit(split.unit);
    const std::string shownName = shownUnit_().toStdString();
    const std::optional<Unit> shown = FindUnit(shownName);
    if (!typed || !shown || typed->dimension != shown->dimension) return std::nullopt;
    bool ok = false;
    const QString number = QString::fromStdString(std::string(split.number));
    double v = locale().toDouble(number, &ok);
    if (!ok) v = QLocale::c().toDouble(number, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    const long double si = ScaledByFactor(static_cast<long double>(v) * std::pow(10.0L, typed->powerOfTen), *typed);
    const double inShown = static_cast<double>(si / (std::pow(10.0L, shown->powerOfTen) * shown->factor));
    if (!(inShown >= minimum() && inShown <= maximum())) return std::nullopt;
    return inShown;
  }
  std::function<QString()> shownUnit_;
};

}  // namespace

double StressAtDepth(double gradient, GradientUnit unit, double depth, DepthUnit depthUnit) {
  const long double metres = depthUnit == DepthUnit::Feet ? depth * kMetresPerFoot : static_cast<long double>(depth);
  if (unit == GradientUnit::MpaPerKm) return static_cast<double>(gradient * (metres / 1000.0L));
  return static_cast<double>(gradient * (metres / kMetresPerFoot) * kPascalsPerPsi / 1e6L);
}

MeasuredStress MeasuredStressOf(const MeasuredStressInput& in) {
  MeasuredStress m;
  if (in.kind == StressInputKind::Principal) {
    if (in.firstAxis == in.secondAxis || in.firstAxis < 0 || in.firstAxis > 2 || in.secondAxis < 0 ||
        in.secondAxis > 2)
      throw EStressInput("los ejes dados deben ser de dos esfuerzos principales distintos");
    std::array<std::optional<LineAttitude>, 3> axes{};
    axes[static_cast<std::size_t>(in.firstAxis)] = in.first;
    axes[static_cast<std::size_t>(in.secondAxis)] = in.second;
    m.stress = StressFromPrincipal(in.s1, in.s2, in.s3, in.pp, axes);
    m.magnitudes = {{"S1", in.s1}, {"S2", in.s2}, {"S3", in.s3}};
    m.shmaxAzimuth = ShmaxAzimuthOf(m.stress);
    return m;
  }
  double sv = in.sv, shmax = in.shmax, shmin = in.shmin, pp = in.pp;
  if (in.kind == StressInputKind::Gradients) {
    if (!(std::isfinite(in.depth) && in.depth > 0))
      throw EStressInput("la profundidad de los gradientes debe ser positiva");
    sv = StressAtDepth(in.sv, in.gradientUnit, in.depth, in.depthUnit);
    shmax = StressAtDepth(in.shmax, in.gradientUnit, in.depth, in.depthUnit);
    shmin = StressAtDepth(in.shmin, in.gradientUnit, in.depth, in.depthUnit);
    pp = StressAtDepth(in.pp, in.gradientUnit, in.depth, in.depthUnit);
  }
  m.stress = StressFromMagnitudes(sv, shmax, shmin, pp, in.shmaxAzimuth);
  m.magnitudes = {{"Sv", sv}, {"SHmax", shmax}, {"Shmin", shmin}};
  m.shmaxAzimuth = in.shmaxAzimuth;
  return m;
}

TMeasuredStressDlg::TMeasuredStressDlg(const std::optional<MeasuredStress>& now, double shmaxAzimuth, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("MeasuredStressDialog"));
  auto* top = new QVBoxLayout(this);
  hint_ = new QLabel(this);
  hint_->setWordWrap(true);
  top->addWidget(hint_);
  kind_ = new QComboBox(this);
  kind_->setObjectName(QStringLiteral("StressKind"));
  kind_->addItems({QString(), QString(), QString()});
  top->addWidget(kind_);
  pages_ = new QStackedWidget(this);
  top->addWidget(pages_);

  // The unit of each field that takes a unit typed in: MPa for the
  // magnitudes, the units chosen for the gradients and the depth.
  const auto unitOf = [this](const char* name) -> std::function<QString()> {
    const std::string n = name;
    if (n == "Sv" || n == "SHmax" || n == "Shmin" || n == "Pp" || n == "S1" || n == "S2" || n == "S3" ||
        n == "PrincipalPp")
      return [] { return QStringLiteral("MPa"); };
    if (n.size() > 8 && n.compare(n.size() - 8, 8, "Gradient") == 0)
      return [this] { return gradientUnit_->currentText(); };
    if (n == "Depth") return [this] { return depthUnit_->currentText(); };
    return {};
  };
  const auto box = [&unitOf](QWidget* page, const char* name, double value, double low, double high, int decimals) {
    const std::function<QString()> unit = unitOf(name);
    QDoubleSpinBox* b = unit ? new TUnitSpinBox(page, unit) : new QDoubleSpinBox(page);
    b->setObjectName(QLatin1String(name));
    b->setRange(low, high);
    b->setDecimals(decimals);
    b->setValue(value);
    return b;
  };
  // A row: its caption, the field and its unit beside it.
  const auto row = [this](QFormLayout* form, const char* caption, QWidget* field, const QString& unit) {
    auto* line = new QHBoxLayout;
    line->addWidget(field, 1);
    auto* unitLabel = new QLabel(unit);
    unitLabel->setMinimumWidth(QFontMetrics(unitLabel->font()).horizontalAdvance(QStringLiteral("grados  ")));
    line->addWidget(unitLabel);
    auto* captionLabel = new QLabel;
    captions_.emplace_back(captionLabel, caption);
    form->addRow(captionLabel, line);
    return unitLabel;
  };
  const QString mpa = QStringLiteral("MPa");
  const QString degrees = QStringLiteral("°");

  // Sv, SHmax, Shmin, Pp and the azimuth of SHmax.
  const bool horizontalNow = now && now->magnitudes.size() == 3 && std::string(now->magnitudes[0].name) == "Sv";
  const bool principalNow = now && now->magnitudes.size() == 3 && std::string(now->magnitudes[0].name) == "S1";
  const auto magnitude = [&](bool kind, std::size_t i, double otherwise) {
    return kind ? now->magnitudes[i].value : otherwise;
  };
  const double ppNow = now ? static_cast<double>(now->stress.porePressure) : 25;
  auto* horizontal = new QWidget;
  auto* hForm = new QFormLayout(horizontal);
  sv_ = box(horizontal, "Sv", magnitude(horizontalNow, 0, 70), -1e6, 1e6, 2);
  shmax_ = box(horizontal, "SHmax", magnitude(horizontalNow, 1, 60), -1e6, 1e6, 2);
  shmin_ = box(horizontal, "Shmin", magnitude(horizontalNow, 2, 40), -1e6, 1e6, 2);
  pp_ = box(horizontal, "Pp", ppNow, -1e6, 1e6, 2);
  azimuth_ = box(horizontal, "Azimuth", now ? now->shmaxAzimuth : shmaxAzimuth, 0, 360, 1);
  row(hForm, "Sv", sv_, mpa);
  row(hForm, "SHmax", shmax_, mpa);
  row(hForm, "Shmin", shmin_, mpa);
  row(hForm, "Pp", pp_, mpa);
  row(hForm, QT_TR_NOOP("Azimut de SHmax"), azimuth_, degrees);
  pages_->addWidget(horizontal);

  // S1, S2, S3, Pp and two axes.
  auto* principal = new QWidget;
  auto* pForm = new QFormLayout(principal);
  s1_ = box(principal, "S1", magnitude(principalNow, 0, 70), -1e6, 1e6, 2);
  s2_ = box(principal, "S2", magnitude(principalNow, 1, 60), -1e6, 1e6, 2);
  s3_ = box(principal, "S3", magnitude(principalNow, 2, 40), -1e6, 1e6, 2);
  principalPp_ = box(principal, "PrincipalPp", ppNow, -1e6, 1e6, 2);
  axisPair_ = new QComboBox(principal);
  axisPair_->setObjectName(QStringLiteral("AxisPair"));
  axisPair_->addItems({QStringLiteral("S1, S2"), QStringLiteral("S1, S3"), QStringLiteral("S2, S3")});
  const LineAttitude a1 = principalNow ? LineOfAxis(now->stress.axes[0]) : LineAttitude{0, 90};
  const LineAttitude a2 = principalNow ? LineOfAxis(now->stress.axes[1]) : LineAttitude{shmaxAzimuth, 0};
  firstTrend_ = box(principal, "FirstTrend", a1.trend, 0, 360, 1);
  firstPlunge_ = box(principal, "FirstPlunge", a1.plunge, 0, 90, 1);
  secondTrend_ = box(principal, "SecondTrend", a2.trend, 0, 360, 1);
  secondPlunge_ = box(principal, "SecondPlunge", a2.plunge, 0, 90, 1);
  row(pForm, "S1", s1_, mpa);
  row(pForm, "S2", s2_, mpa);
  row(pForm, "S3", s3_, mpa);
  row(pForm, "Pp", principalPp_, mpa);
  pForm->addRow(new QLabel, axisPair_);
  captions_.emplace_back(qobject_cast<QLabel*>(pForm->labelForField(axisPair_)), QT_TR_NOOP("Ejes dados"));
  row(pForm, QT_TR_NOOP("Primer eje: azimut"), firstTrend_, degrees);
  row(pForm, QT_TR_NOOP("Primer eje: inmersión"), firstPlunge_, degrees);
  row(pForm, QT_TR_NOOP("Segundo eje: azimut"), secondTrend_, degrees);
  row(pForm, QT_TR_NOOP("Segundo eje: inmersión"), secondPlunge_, degrees);
  pages_->addWidget(principal);

  // Gradients at a depth.
  auto* gradients = new QWidget;
  auto* gForm = new QFormLayout(gradients);
  gradientUnit_ = new QComboBox(gradients);
  gradientUnit_->setObjectName(QStringLiteral("GradientUnit"));
  gradientUnit_->addItems({QStringLiteral("MPa/km"), QStringLiteral("psi/ft")});
  depthUnit_ = new QComboBox(gradients);
  depthUnit_->setObjectName(QStringLiteral("DepthUnit"));
  depthUnit_->addItems({QStringLiteral("m"), QStringLiteral("ft")});
  svGradient_ = box(gradients, "SvGradient", 25, -1e4, 1e4, 3);
  shmaxGradient_ = box(gradients, "SHmaxGradient", 20, -1e4, 1e4, 3);
  shminGradient_ = box(gradients, "ShminGradient", 15, -1e4, 1e4, 3);
  ppGradient_ = box(gradients, "PpGradient", 10, -1e4, 1e4, 3);
  depth_ = box(gradients, "Depth", 3000, 0, 1e6, 1);
  gradientAzimuth_ = box(gradients, "GradientAzimuth", now ? now->shmaxAzimuth : shmaxAzimuth, 0, 360, 1);
  gForm->addRow(new QLabel, gradientUnit_);
  captions_.emplace_back(qobject_cast<QLabel*>(gForm->labelForField(gradientUnit_)), QT_TR_NOOP("Unidad de los gradientes"));
  for (auto [caption, field] : {std::pair<const char*, QDoubleSpinBox*>{"Sv", svGradient_},
                                {"SHmax", shmaxGradient_}, {"Shmin", shminGradient_}, {"Pp", ppGradient_}})
    gradientUnitLabels_.push_back(row(gForm, caption, field, QString()));
  gForm->addRow(new QLabel, depthUnit_);
  captions_.emplace_back(qobject_cast<QLabel*>(gForm->labelForField(depthUnit_)), QT_TR_NOOP("Unidad de la profundidad"));
  depthUnitLabel_ = row(gForm, QT_TR_NOOP("Profundidad"), depth_, QString());
  row(gForm, QT_TR_NOOP("Azimut de SHmax"), gradientAzimuth_, degrees);
  pages_->addWidget(gradients);

  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("StressError"));
  error_->setWordWrap(true);
  QPalette red = error_->palette();
  red.setColor(QPalette::WindowText, kUiRed);
  error_->setPalette(red);
  error_->hide();
  top->addWidget(error_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TMeasuredStressDlg::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(kind_, &QComboBox::currentIndexChanged, pages_, &QStackedWidget::setCurrentIndex);
  connect(kind_, &QComboBox::currentIndexChanged, error_, &QWidget::hide);
  connect(gradientUnit_, &QComboBox::currentIndexChanged, this, [this] { FollowUnits(); });
  connect(depthUnit_, &QComboBox::currentIndexChanged, this, [this] { FollowUnits(); });
  kind_->setCurrentIndex(principalNow ? 1 : 0);
  pages_->setCurrentIndex(kind_->currentIndex());
  RetranslateUi();
  FollowUnits();
}

void TMeasuredStressDlg::FollowUnits() {
  for (QLabel* l : gradientUnitLabels_) l->setText(gradientUnit_->currentText());
  depthUnitLabel_->setText(depthUnit_->currentText());
}

void TMeasuredStressDlg::RetranslateUi() {
  setWindowTitle(tr("Esfuerzo medido"));
  hint_->setText(tr("Esfuerzos totales, compresión positiva; Sv vertical, SHmax y Shmin horizontales; Pp presión "
                    "de poros de los planos. Azimut en grados desde el norte en sentido horario, inmersión hacia "
                    "abajo desde la horizontal."));
  kind_->setItemText(0, tr("Sv, SHmax, Shmin y azimut de SHmax"));
  kind_->setItemText(1, tr("S1, S2, S3 y los ejes de dos de ellos"));
  kind_->setItemText(2, tr("Gradientes a una profundidad"));
  for (const auto& [label, text] : captions_) label->setText(tr(text));
}

void TMeasuredStressDlg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

MeasuredStressInput TMeasuredStressDlg::Input() const {
  MeasuredStressInput in;
  in.kind = static_cast<StressInputKind>(kind_->currentIndex());
  switch (in.kind) {
    case StressInputKind::Horizontal:
      in.sv = sv_->value();
      in.shmax = shmax_->value();
      in.shmin = shmin_->value();
      in.pp = pp_->value();
      in.shmaxAzimuth = azimuth_->value();
      break;
    case StressInputKind::Principal: {
      in.s1 = s1_->value();
      in.s2 = s2_->value();
      in.s3 = s3_->value();
      in.pp = principalPp_->value();
      const auto pair = kAxisPairs[static_cast<std::size_t>(std::max(0, axisPair_->currentIndex()))];
      in.firstAxis = pair[0];
      in.secondAxis = pair[1];
      in.first = {firstTrend_->value(), firstPlunge_->value()};
      in.second = {secondTrend_->value(), secondPlunge_->value()};
      break;
    }
    case StressInputKind::Gradients:
      in.sv = svGradient_->value();
      in.shmax = shmaxGradient_->value();
      in.shmin = shminGradient_->value();
      in.pp = ppGradient_->value();
      in.gradientUnit = static_cast<GradientUnit>(gradientUnit_->currentIndex());
      in.depth = depth_->value();
      in.depthUnit = static_cast<DepthUnit>(depthUnit_->currentIndex());
      in.shmaxAzimuth = gradientAzimuth_->value();
      break;
  }
  return in;
}

QString TMeasuredStressDlg::ErrorText() const { return error_->isHidden() ? QString() : error_->text(); }

void TMeasuredStressDlg::accept() {
  try {
    chosen_ = MeasuredStressOf(Input());
  } catch (const EStressInput& e) {
    // Refused: the dialog stays with every value as typed, and says why.
    error_->setText(tr("No se puede usar este esfuerzo: %1").arg(TranslateMessage(QString::fromStdString(e.what()))));
    error_->show();
    return;
  }
  error_->hide();
  error_->clear();
  QDialog::accept();
}

}  // namespace faldoran
