#include "PoleStatisticsPanel.h"

#include <QEvent>
#include <QFormLayout>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>
#include <vector>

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

  auto* form = new QFormLayout;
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
void TPoleStatisticsPanel::SetPlanes(const PlaneSet& set) {
  statistics_.reset();
  if (!set.planes.empty()) {
    std::vector<UnitVector> poles;
    poles.reserve(set.planes.size());
    for (const MeasuredPlane& plane : set.planes) {
      const Vector3 p = PoleVector(plane.plane);
      poles.push_back({static_cast<double>(p[0]), static_cast<double>(p[1]), static_cast<double>(p[2])});
    }
    statistics_ = OrientationStatisticsOfVectors(poles);
  }
  ShowValues();
}

void TPoleStatisticsPanel::RetranslateUi() {
  const QString texts[] = {tr("Polos:"),
                           tr("Polo medio (dir./inm.):"),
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
