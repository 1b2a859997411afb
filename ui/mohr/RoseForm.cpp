#include "mohr/RoseForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>
#include <stdexcept>
#include <string_view>

#include "controls/ErrorBox.h"
#include "controls/FileDialogs.h"
#include "controls/Glyphs.h"
#include "controls/Preferences.h"
#include "RoseDrawing.h"
#include "SafeSave.h"
#include "SystemErrorText.h"
#include "controls/UiFonts.h"

namespace faldoran {

namespace {

constexpr double kWidths[] = {5, 10, 15, 30};
constexpr int kDefaultWidthItem = 1;  // 10°

void SaveBytes(const QString& path, const QByteArray& bytes) {
  try {
    SaveBytesAtomically(path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  } catch (const ESafeSaveError& e) {
    throw std::runtime_error("No se puede guardar " + path.toStdString() + ": " + SystemErrorText(e.error()));
  }
}

void RequireRose(const std::optional<RoseDiagram>& rose) {
  if (!rose) throw std::runtime_error("No hay planos medidos cargados");
}

}  // namespace

TRoseView::TRoseView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RoseView"));
  setMinimumSize(240, 260);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRoseView::SetRose(std::optional<RoseDiagram> rose) {
  rose_ = std::move(rose);
  update();
}

void TRoseView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (rose_) {
    DrawRose(painter, QRectF(rect()), *rose_);
    return;
  }
  painter.fillRect(rect(), Qt::white);
  painter.setPen(Qt::darkGray);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   tr("No hay planos medidos cargados: cárguelos desde la red para ver su diagrama de rosas."));
}

TRoseForm::TRoseForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RoseForm"));
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  resize(520, 600);

  AzimuthCombo = new QComboBox(this);
  AzimuthCombo->setObjectName(QStringLiteral("RoseAzimuth"));
  AzimuthCombo->addItem(QString());
  AzimuthCombo->addItem(QString());
  WidthCombo = new QComboBox(this);
  WidthCombo->setObjectName(QStringLiteral("RoseWidth"));
  for (const double w : kWidths) WidthCombo->addItem(QStringLiteral("%1°").arg(w), w);
  WidthCombo->setCurrentIndex(kDefaultWidthItem);
  PngButton = new QPushButton(this);
  PngButton->setObjectName(QStringLiteral("RosePng"));
  SvgButton = new QPushButton(this);
  SvgButton->setObjectName(QStringLiteral("RoseSvg"));
  View = new TRoseView(this);

  auto* controls = new QHBoxLayout;
  controls->addWidget(AzimuthCombo);
  controls->addWidget(WidthCombo);
  controls->addStretch(1);
  controls->addWidget(PngButton);
  controls->addWidget(SvgButton);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(View, 1);

  connect(AzimuthCombo, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { Rebuild(); }); });
  connect(WidthCombo, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { Rebuild(); }); });
  connect(PngButton, &QPushButton::clicked, this,
          [this] { AskAndExport(tr("Imágenes PNG (*.png)"), QStringLiteral("png"), &TRoseForm::ExportPng); });
  connect(SvgButton, &QPushButton::clicked, this,
          [this] { AskAndExport(tr("Dibujos SVG (*.svg)"), QStringLiteral("svg"), &TRoseForm::ExportSvg); });
  RetranslateUi();
  Rebuild();
}

TRoseForm::~TRoseForm() {
  if (isVisible()) SaveWindowPlace(this, QStringLiteral("Rose"));
}

void TRoseForm::RetranslateUi() {
  setWindowTitle(tr("Diagrama de rosas"));
  AzimuthCombo->setItemText(0, tr("Rumbos (axiales)"));
  AzimuthCombo->setItemText(1, tr("Direcciones de buzamiento"));
  AzimuthCombo->setToolTip(tr("Rumbos por la regla de la mano derecha, cada uno con su opuesto (pétalos "
                              "simétricos), o direcciones de buzamiento; en grados desde el norte"));
  WidthCombo->setToolTip(tr("Anchura de los pétalos"));
  PngButton->setText(tr("Exportar PNG…"));
  SvgButton->setText(tr("Exportar SVG…"));
  View->update();  // the drawing's words are in the language now chosen
}

void TRoseForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TRoseForm::showEvent(QShowEvent* event) {
  if (!placeRestored_) {
    placeRestored_ = true;
    RestoreWindowPlace(this, QStringLiteral("Rose"));
  }
  QWidget::showEvent(event);
}

void TRoseForm::hideEvent(QHideEvent* event) {
  SaveWindowPlace(this, QStringLiteral("Rose"));
  QWidget::hideEvent(event);
}

RoseAzimuth TRoseForm::Azimuth() const {
  return AzimuthCombo->currentIndex() == 1 ? RoseAzimuth::DipDirection : RoseAzimuth::Strike;
}

double TRoseForm::BinWidth() const {
  const int i = WidthCombo->currentIndex();
  return i >= 0 && i < static_cast<int>(std::size(kWidths)) ? kWidths[i] : kWidths[kDefaultWidthItem];
}

void TRoseForm::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>&) {
  dipDirections_.clear();
  dipDirections_.reserve(set.planes.size());
  for (const MeasuredPlane& p : set.planes) dipDirections_.push_back(p.plane.dipDirection);
  RunGuarded([this] { Rebuild(); });
}

// Without planes the window shows no rose and exports nothing. The rose
// cannot fail otherwise: the widths offered divide 180° and 360°, and the
// reader gives finite dip directions only.
void TRoseForm::Rebuild() {
  std::optional<RoseDiagram> rose;
  if (!dipDirections_.empty()) rose = RoseDiagramOf(dipDirections_, Azimuth(), BinWidth());
  for (QPushButton* b : {PngButton, SvgButton}) b->setEnabled(rose.has_value());
  View->SetRose(std::move(rose));
}

void TRoseForm::ExportPng(const QString& path) const {
  RequireRose(Rose());
  SaveBytes(path, RosePngBytes(*Rose(), RoseExportSize()));
}

void TRoseForm::ExportSvg(const QString& path) const {
  RequireRose(Rose());
  SaveBytes(path, RoseSvgBytes(*Rose(), RoseExportSize()));
}

void TRoseForm::AskAndExport(const QString& filter, const QString& suffix,
                             void (TRoseForm::*write)(const QString&) const) {
  const std::optional<QString> path =
      AskExportFileName(tr("Exportar el diagrama de rosas"), QStringLiteral("rosas.") + suffix,
                        filter + QStringLiteral("|*.") + suffix, suffix, kRoseExportFolder);
  if (!path) return;
  RunGuarded([&] { (this->*write)(*path); });
}

}  // namespace faldoran
