#include "import/PoleStatisticsPanel.h"

#include <QEvent>
#include <QFormLayout>
#include <QLocale>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

#include "import/MeasuredPlanes.h"

namespace faldoran {

namespace {

QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

}  // namespace

TPoleStatisticsPanel::TPoleStatisticsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PoleStatisticsPanel"));
  Count = ValueLabel(this, "Count");
  MeanPole = ValueLabel(this, "MeanPole");
  FisherK = ValueLabel(this, "FisherK");
  Alpha95 = ValueLabel(this, "Alpha95");
  const char* const eigenvalueNames[] = {"Eigenvalue1", "Eigenvalue2", "Eigenvalue3"};
  const char* const eigenvectorNames[] = {"Eigenvector1", "Eigenvector2", "Eigenvector3"};
  for (std::size_t i = 0; i < 3; ++i) {
    Eigenvalues[i] = ValueLabel(this, eigenvalueNames[i]);
    Eigenvectors[i] = ValueLabel(this, eigenvectorNames[i]);
  }
  WoodcockK = ValueLabel(this, "WoodcockK");
  WoodcockC = ValueLabel(this, "WoodcockC");
  GirdlePole = ValueLabel(this, "GirdlePole");
  Hint = new QLabel(this);
  Hint->setObjectName(QStringLiteral("StatisticsHint"));
  Hint->setWordWrap(true);

  KindBox = new QComboBox(this);
  KindBox->setObjectName(QStringLiteral("StatisticsKindBox"));
  KindBox->addItems({QString(), QString()});
  KindBox->setEnabled(false);
  connect(KindBox, &QComboBox::currentIndexChanged, this, [this](int i) {
    kind_ = i == 1 ? DataKind::Lines : DataKind::Planes;
    Recompute();
  });

  auto* form = new QFormLayout;
  kindName_ = new QLabel(this);
  form->addRow(kindName_, KindBox);
  QLabel* const values[] = {Count,           MeanPole,        FisherK,         Alpha95,
                            Eigenvalues[0],  Eigenvalues[1],  Eigenvalues[2],  Eigenvectors[0],
                            Eigenvectors[1], Eigenvectors[2], WoodcockK,       WoodcockC};
  for (std::size_t i = 0; i < names_.size(); ++i) {
    names_[i] = new QLabel(this);
    form->addRow(names_[i], values[i]);
  }
  auto* girdleName = new QLabel(this);
  girdleName->setObjectName(QStringLiteral("GirdlePoleName"));
  form->addRow(girdleName, GirdlePole);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(form);
  layout->addWidget(Hint);
  layout->addStretch(1);
  RetranslateUi();
}

// The poles of the planes as CLI's --json takes them: each plane's unit
// normal, lower hemisphere, north-east-down.
void TPoleStatisticsPanel::SetPlanes(const PlaneSet& set) { SetRows(set, set.planes.size()); }

// A line's own unit vector: the same statistics on the lines themselves.
void TPoleStatisticsPanel::SetRows(const PlaneSet& rows, std::size_t firstLine) {
  poles_.clear();
  lines_.clear();
  for (std::size_t i = 0; i < rows.planes.size(); ++i) {
    const MeasuredPlane& row = rows.planes[i];
    if (i < firstLine) {
      const Vector3 p = PoleVector(row.plane);
      poles_.push_back({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])});
    } else {
      const LineAttitude line = LineOfRow(row);
      lines_.push_back(LineVector(line.trend, line.plunge));
    }
  }
  // The planes while there are any; the lines when they are all there is,
  // or when chosen and still loaded.
  DataKind kind = poles_.empty() && !lines_.empty() ? DataKind::Lines : DataKind::Planes;
  if (kind_ == DataKind::Lines && !lines_.empty()) kind = DataKind::Lines;
  {
    const QSignalBlocker block(KindBox);
    KindBox->setCurrentIndex(kind == DataKind::Lines ? 1 : 0);
    KindBox->setEnabled(!poles_.empty() && !lines_.empty());
  }
  kind_ = kind;
  Recompute();
}

void TPoleStatisticsPanel::Recompute() {
  statistics_.reset();
  const std::vector<UnitVector>& data = kind_ == DataKind::Lines ? lines_ : poles_;
  if (!data.empty()) statistics_ = OrientationStatisticsOfVectors(data);
  RetranslateUi();
}

void TPoleStatisticsPanel::RetranslateUi() {
  const bool lines = kind_ == DataKind::Lines;
  kindName_->setText(tr("Datos:"));
  KindBox->setItemText(0, tr("Polos de los planos"));
  KindBox->setItemText(1, tr("Líneas"));
  const QString texts[] = {lines ? tr("Líneas:") : tr("Polos:"),
                           lines ? tr("Línea media (dir./inm.):") : tr("Polo medio (dir./inm.):"),
                           tr("κ de Fisher:"),
                           tr("α95:"),
                           tr("Autovalor S1:"),
                           tr("Autovalor S2:"),
                           tr("Autovalor S3:"),
                           tr("Autovector e1 (dir./inm.):"),
                           tr("Autovector e2 (dir./inm.):"),
                           tr("Autovector e3 (dir./inm.):"),
                           tr("K de Woodcock:"),
                           tr("C de Woodcock:")};
  for (std::size_t i = 0; i < names_.size(); ++i) names_[i]->setText(texts[i]);
  findChild<QLabel*>(QStringLiteral("GirdlePoleName"))->setText(tr("Polo del círculo π (dir./inm.):"));
  if (lines)
    Hint->setText(tr("Las líneas se tratan como ejes (una línea y su opuesta son la misma orientación): "
                     "hemisferio inferior en ejes norte-este-abajo, dirección en grados desde el norte e "
                     "inmersión en grados bajo la horizontal. K > 1: agrupamiento; K < 1: guirnalda (su polo, "
                     "el del círculo π, es p. ej. el eje de un pliegue)."));
  else
    Hint->setText(tr("Los polos se tratan como ejes (un polo y su opuesto son la misma orientación): líneas del "
                     "hemisferio inferior en ejes norte-este-abajo, dirección en grados desde el norte e "
                     "inmersión en grados bajo la horizontal. K > 1: agrupamiento; K < 1: guirnalda."));
  ShowValues();
}

// A value in the user's locale with `decimals` decimals; infinity as "∞"
// and an undefined value (NaN) as "no definido".
void TPoleStatisticsPanel::ShowValues() {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString none = QStringLiteral("—");
  const auto number = [&](double v, int decimals) {
    if (std::isnan(v)) return tr("no definido");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("∞") : QStringLiteral("−∞");
    return locale.toString(v, 'f', decimals);
  };
  const auto degrees = [&](double v) {
    const QString text = number(v, 1);
    return std::isfinite(v) ? text + QStringLiteral("°") : text;
  };
  const auto line = [&](double trend, double plunge) {
    return degrees(trend) + QStringLiteral(" / ") + degrees(plunge);
  };
  if (!statistics_) {
    Count->setText(locale.toString(0));
    for (QLabel* l : {MeanPole, FisherK, Alpha95, WoodcockK, WoodcockC, GirdlePole}) l->setText(none);
    for (std::size_t i = 0; i < 3; ++i) {
      Eigenvalues[i]->setText(none);
      Eigenvectors[i]->setText(none);
    }
    return;
  }
  const OrientationStatistics& s = *statistics_;
  Count->setText(locale.toString(static_cast<qulonglong>(s.count)));
  MeanPole->setText(line(s.meanTrend, s.meanPlunge));
  FisherK->setText(number(s.fisherK, 1));
  Alpha95->setText(degrees(s.alpha95));
  for (std::size_t i = 0; i < 3; ++i) {
    Eigenvalues[i]->setText(number(s.eigenvalues[i], 4));
    Eigenvectors[i]->setText(line(s.eigenvectors[i].trend, s.eigenvectors[i].plunge));
  }
  WoodcockK->setText(number(s.woodcockK, 2));
  WoodcockC->setText(number(s.woodcockC, 2));
  GirdlePole->setText(line(s.girdlePoleTrend, s.girdlePolePlunge));
}

void TPoleStatisticsPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

}  // namespace faldoran
