#include "PlanesTableForm.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ErrorBox.h"
#include "Glyphs.h"
#include "Preferences.h"
#include "UiFonts.h"

namespace faldoran {

TPlanesTableForm::TPlanesTableForm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PlanesTableForm"));
  setWindowFlags(Qt::Tool);
  setWindowIcon(AppIcon());
  setFont(UiFont(10));
  resize(1040, 380);

  Model = new TPlanesTableModel(this);
  Proxy = new QSortFilterProxyModel(this);
  Proxy->setSourceModel(Model);
  Proxy->setSortRole(Qt::UserRole);
  // Passed-through text columns (site, notes) sort without regard to case.
  Proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("PlanesTable"));
  Table->setModel(Proxy);
  Table->setSortingEnabled(true);
  Table->sortByColumn(-1, Qt::AscendingOrder);  // file order until a header is clicked
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  ExportButton = new QPushButton(this);
  ExportButton->setObjectName(QStringLiteral("ExportButton"));
  ExportButton->setEnabled(false);
  RoseButton = new QPushButton(this);
  RoseButton->setObjectName(QStringLiteral("RoseButton"));

  Statistics = new TPoleStatisticsPanel(this);
  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName(QStringLiteral("PlanesTableSplit"));
  split->addWidget(Table);
  split->addWidget(Statistics);
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 0);
  split->setCollapsible(0, false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(RoseButton);
  buttons->addWidget(ExportButton);
  layout->addLayout(buttons);

  RetranslateUi();

  ExportDialog.kind = FileDialogKind::Save;
  ExportDialog.fileName = QStringLiteral("*.csv");
  ExportDialog.defaultExt = QStringLiteral("csv");
  ExportDialog.overwritePrompt = true;
  ExportDialog.typeDecides = true;
  ExportDialog.folderKey = QLatin1String(kPlanesExportFolder);
  connect(ExportButton, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      if (const std::optional<QString> path = ExecuteFileDialog(ExportDialog)) emit ExportRequested(*path);
    });
  });
  connect(RoseButton, &QPushButton::clicked, this, &TPlanesTableForm::RoseRequested);
  connect(Table->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (!selecting_) emit PlaneSelected(SelectedPlane());
  });
}

TPlanesTableForm::~TPlanesTableForm() {
  if (isVisible()) SaveWindowPlace(this, QStringLiteral("PlanesTable"));
}

void TPlanesTableForm::RetranslateUi() {
  setWindowTitle(tr("Planos medidos"));
  ExportButton->setText(tr("Exportar CSV…"));
  RoseButton->setText(tr("Diagrama de rosas…"));
  Model->Retranslate();
}

void TPlanesTableForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

// The window's place and size are remembered between runs.
void TPlanesTableForm::showEvent(QShowEvent* event) {
  if (!placeRestored_) {
    placeRestored_ = true;
    RestoreWindowPlace(this, QStringLiteral("PlanesTable"));
  }
  QWidget::showEvent(event);
}

void TPlanesTableForm::hideEvent(QHideEvent* event) {
  SaveWindowPlace(this, QStringLiteral("PlanesTable"));
  QWidget::hideEvent(event);
}

int TPlanesTableForm::SelectedPlane() const {
  const QModelIndexList rows = Table->selectionModel()->selectedRows();
  if (rows.isEmpty()) return -1;
  return Proxy->mapToSource(rows.first()).row();
}

void TPlanesTableForm::SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>& values) {
  SetRows(set, values, set.planes.size());
}

void TPlanesTableForm::SetRows(const PlaneSet& rows, const std::vector<PlaneValues>& values, std::size_t firstLine) {
  selecting_ = true;
  Model->SetRows(rows, values, firstLine);
  selecting_ = false;
  Statistics->SetRows(rows, firstLine);
  // The classification table is of planes: lines have none.
  ExportButton->setEnabled(std::min(firstLine, rows.planes.size()) > 0);
}

void TPlanesTableForm::SelectPlane(int index) {
  selecting_ = true;
  if (index < 0 || index >= Model->rowCount()) {
    Table->clearSelection();
  } else {
    const QModelIndex row = Proxy->mapFromSource(Model->index(index, 0));
    Table->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Table->scrollTo(row);
  }
  selecting_ = false;
}

}  // namespace faldoran
