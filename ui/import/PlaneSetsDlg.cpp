#include "import/PlaneSetsDlg.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "controls/ErrorBox.h"
#include "help/HelpTopics.h"
#include "help/HelpViewer.h"
#include "PlaneSetLooks.h"
#include "controls/UiFonts.h"

namespace faldoran {

namespace {

PlaneSetsPresenter& Presenter() {
  static PlaneSetsPresenter presenter;
  return presenter;
}

ColourPicker& Picker() {
  static ColourPicker picker;
  return picker;
}

QColor ColourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

}  // namespace

TPlaneSetsDlg::TPlaneSetsDlg(const std::vector<QString>& names, const std::vector<PlaneSetStyle>& styles,
                             const std::vector<std::uint32_t>& shownColours, QWidget* parent)
    : QDialog(parent), styles_(styles), shown_(shownColours), removed_(styles.size(), false) {
  setObjectName(QStringLiteral("PlaneSetsDlg"));
  setWindowTitle(tr("Conjuntos de planos"));
  setFont(UiFont(10));
  shown_.resize(styles_.size(), kClassicStableRgb);
  auto* grid = new QGridLayout;
  const QStringList heads = {tr("Conjunto"), tr("Símbolo"), tr("Color"), tr("Tamaño"), tr("Dibujar como"), QString()};
  for (int c = 0; c < heads.size(); ++c) grid->addWidget(new QLabel(heads[c], this), 0, c);
  for (std::size_t i = 0; i < styles_.size(); ++i) {
    Row row;
    const int r = static_cast<int>(i) + 1;
    row.name = new QLabel(i < names.size() ? names[i] : QString(), this);
    row.name->setTextFormat(Qt::PlainText);  // a name from the file's column, shown as it is
    row.symbol = new QComboBox(this);
    row.symbol->addItems({tr("Círculo"), tr("Cuadrado"), tr("Triángulo"), tr("Rombo")});
    row.symbol->setCurrentIndex(static_cast<int>(styles_[i].symbol));
    row.colour = new QPushButton(this);
    row.colour->setObjectName(QStringLiteral("ColourButton%1").arg(i));
    row.size = new QDoubleSpinBox(this);
    row.size->setRange(0.3, 5);
    row.size->setSingleStep(0.1);
    row.size->setDecimals(1);
    row.size->setValue(styles_[i].size);
    row.drawing = new QComboBox(this);
    row.drawing->addItems({tr("Polos"), tr("Círculos máximos"), tr("Ambos")});
    row.drawing->setCurrentIndex(static_cast<int>(styles_[i].drawing));
    row.remove = new QPushButton(tr("Quitar"), this);
    row.remove->setCheckable(true);
    row.remove->setAutoDefault(false);
    row.colour->setAutoDefault(false);
    grid->addWidget(row.name, r, 0);
    grid->addWidget(row.symbol, r, 1);
    grid->addWidget(row.colour, r, 2);
    grid->addWidget(row.size, r, 3);
    grid->addWidget(row.drawing, r, 4);
    grid->addWidget(row.remove, r, 5);
    rows_.push_back(row);
    ShowColour(i, styles_[i].colour.value_or(shown_[i]));
    connect(row.colour, &QPushButton::clicked, this, [this, i] { RunGuarded([this, i] { ChooseColour(i); }); });
    // A set marked to go is greyed out until the dialog is accepted.
    connect(row.remove, &QPushButton::toggled, this, [this, i](bool on) {
      removed_[i] = on;
      const Row& w = rows_[i];
      for (QWidget* c : {static_cast<QWidget*>(w.name), static_cast<QWidget*>(w.symbol),
                         static_cast<QWidget*>(w.colour), static_cast<QWidget*>(w.size),
                         static_cast<QWidget*>(w.drawing)})
        c->setEnabled(!on);
    });
  }
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  Buttons->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
  Buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
  Buttons->button(QDialogButtonBox::Help)->setText(tr("Ayuda"));
  connect(Buttons, &QDialogButtonBox::helpRequested, this,
          [] { RunGuarded([] { ShowHelpTopic(kPlaneSetsHelpContext); }); });
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(Buttons);
}

void TPlaneSetsDlg::ShowColour(std::size_t i, std::uint32_t rgb) {
  QPixmap swatch(28, 14);
  swatch.fill(ColourOf(rgb));
  rows_[i].colour->setIcon(QIcon(swatch));
  rows_[i].colour->setText(QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper());
}

void TPlaneSetsDlg::ChooseColour(std::size_t i) {
  const QColor initial = ColourOf(styles_[i].colour.value_or(shown_[i]));
  std::optional<QColor> chosen;
  if (Picker()) {
    chosen = Picker()(initial, this);
  } else {
    const QColor c = QColorDialog::getColor(initial, this, tr("Color del conjunto"));
    if (c.isValid()) chosen = c;
  }
  if (!chosen || !chosen->isValid()) return;
  // Never a colour the net's grey read-out would take for a margin.
  const std::uint32_t rgb = NotReadoutGrey(static_cast<std::uint32_t>(chosen->rgb()) & 0xFFFFFFu);
  styles_[i].colour = rgb;
  ShowColour(i, rgb);
}

std::vector<PlaneSetStyle> TPlaneSetsDlg::Styles() const {
  std::vector<PlaneSetStyle> out = styles_;
  for (std::size_t i = 0; i < out.size(); ++i) {
    out[i].symbol = static_cast<PlaneSymbolShape>(rows_[i].symbol->currentIndex());
    out[i].size = rows_[i].size->value();
    out[i].drawing = static_cast<PlaneDrawing>(rows_[i].drawing->currentIndex());
  }
  return out;
}

std::vector<std::size_t> TPlaneSetsDlg::Kept() const {
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < removed_.size(); ++i)
    if (!removed_[i]) kept.push_back(i);
  return kept;
}

PlaneSetsPresenter SetPlaneSetsPresenter(PlaneSetsPresenter presenter) {
  PlaneSetsPresenter previous = std::move(Presenter());
  Presenter() = std::move(presenter);
  return previous;
}

bool ExecutePlaneSetsDialog(TPlaneSetsDlg& dialog) {
  return Presenter() ? Presenter()(dialog) : dialog.exec() == QDialog::Accepted;
}

ColourPicker SetColourPicker(ColourPicker picker) {
  ColourPicker previous = std::move(Picker());
  Picker() = std::move(picker);
  return previous;
}

}  // namespace faldoran
