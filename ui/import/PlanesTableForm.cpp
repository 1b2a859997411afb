#include "import/PlanesTableForm.h"

#include <QEvent>
#include <functional>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSplitter>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "controls/ErrorBox.h"
#include "controls/Glyphs.h"
#include "controls/Preferences.h"
#include "controls/UiFonts.h"

namespace faldoran {

namespace {

// One edit of the rows: the row at a place replaced, inserted or removed,
// and its opposite. Made once carried out, so its first redo does nothing.
class TRowCommand : public QUndoCommand {
 public:
  enum class Kind { Replace, Insert, Remove };
  TRowCommand(TPlaneRowsEditor& editor, Kind kind, TRowPlace place, MeasuredPlane before, MeasuredPlane after,
              const QString& text, std::function<void(int)> select)
      : QUndoCommand(text), editor_(editor), kind_(kind), place_(place), before_(std::move(before)),
        after_(std::move(after)), select_(std::move(select)) {}

  void redo() override {
    if (done_) {
      done_ = false;  // carried out before it was pushed
      return;
    }
    RunGuarded([this] {
      switch (kind_) {
        case Kind::Replace: editor_.ReplaceRow(place_, after_); break;
        case Kind::Insert: editor_.InsertRow(place_, after_); break;
        case Kind::Remove: editor_.RemoveRow(place_); break;
      }
      // The row edited is selected again (none for one removed).
      select_(kind_ == Kind::Remove ? -1 : editor_.RowOf(place_));
    });
  }
  void undo() override {
    RunGuarded([this] {
      switch (kind_) {
        case Kind::Replace: editor_.ReplaceRow(place_, before_); break;
        case Kind::Insert: editor_.RemoveRow(place_); break;
        case Kind::Remove: editor_.InsertRow(place_, before_); break;
      }
      select_(kind_ == Kind::Insert ? -1 : editor_.RowOf(place_));
    });
  }

 private:
  TPlaneRowsEditor& editor_;
  Kind kind_;
  TRowPlace place_;
  MeasuredPlane before_, after_;
  std::function<void(int)> select_;
  bool done_ = true;
};

}  // namespace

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

  AddRowButton = new QPushButton(this);
  AddRowButton->setObjectName(QStringLiteral("AddRowButton"));
  DeleteRowButton = new QPushButton(this);
  DeleteRowButton->setObjectName(QStringLiteral("DeleteRowButton"));
  SaveButton = new QPushButton(this);
  SaveButton->setObjectName(QStringLiteral("SaveButton"));
  UseUndoStack(new QUndoStack(this));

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
  buttons->addWidget(AddRowButton);
  buttons->addWidget(DeleteRowButton);
  buttons->addWidget(SaveButton);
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
    UpdateEditButtons();
    if (!selecting_) emit PlaneSelected(SelectedPlane());
  });
  SaveDialog = ExportDialog;
  connect(SaveButton, &QPushButton::clicked, this, [this] {
    RunGuarded([this] {
      const DataKind kind = SaveKind();
      if (const std::optional<QString> path = ExecuteFileDialog(SaveDialog)) emit SaveRequested(*path, kind);
    });
  });
  connect(AddRowButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { AddRow(); }); });
  connect(DeleteRowButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { DeleteRow(); }); });
  connect(Model, &TPlanesTableModel::CellEdited, this,
          [this](int row, int column, const QString& text) { RunGuarded([&] { EditCell(row, column, text); }); });
  UpdateEditButtons();
}

TPlanesTableForm::~TPlanesTableForm() {
  if (isVisible()) SaveWindowPlace(this, QStringLiteral("PlanesTable"));
}

void TPlanesTableForm::RetranslateUi() {
  setWindowTitle(tr("Planos medidos"));
  ExportButton->setText(tr("Exportar CSV…"));
  AddRowButton->setText(tr("Añadir fila"));
  DeleteRowButton->setText(tr("Borrar fila"));
  SaveButton->setText(tr("Guardar CSV…"));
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
  // Other sets than the edits were made on: their places name other rows.
  if (editor_ && editor_->Generation() != generation_) {
    undo_->clear();
    generation_ = editor_->Generation();
  }
  UpdateEditButtons();
}

void TPlanesTableForm::UseUndoStack(QUndoStack* stack) {
  if (!stack || stack == undo_) return;
  if (UndoAction) {
    for (QAction* a : {UndoAction, RedoAction}) {
      removeAction(a);
      a->deleteLater();
    }
  }
  if (undo_ && undo_->parent() == this) undo_->deleteLater();
  undo_ = stack;
  UndoAction = undo_->createUndoAction(this, tr("Deshacer"));
  RedoAction = undo_->createRedoAction(this, tr("Rehacer"));
  UndoAction->setObjectName(QStringLiteral("UndoAction"));
  RedoAction->setObjectName(QStringLiteral("RedoAction"));
  UndoAction->setShortcut(QKeySequence::Undo);
  RedoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});
  for (QAction* a : {UndoAction, RedoAction}) {
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  }
}

void TPlanesTableForm::SetRowsEditor(TPlaneRowsEditor* editor) {
  editor_ = editor;
  undo_->clear();
  generation_ = editor ? editor->Generation() : 0;
  Model->SetEditable(editor != nullptr);
  Table->setEditTriggers(editor ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                : QAbstractItemView::NoEditTriggers);
  UpdateEditButtons();
}

void TPlanesTableForm::UpdateEditButtons() {
  const bool rows = Model->rowCount() > 0;
  AddRowButton->setEnabled(editor_ && rows);
  DeleteRowButton->setEnabled(editor_ && SelectedPlane() >= 0);
  SaveButton->setEnabled(editor_ && rows);
}

DataKind TPlanesTableForm::SaveKind() const {
  const int selected = SelectedPlane();
  if (selected >= 0) return Model->IsLine(selected) ? DataKind::Lines : DataKind::Planes;
  return Model->FirstLine() > 0 ? DataKind::Planes : DataKind::Lines;
}

std::function<void(int)> TPlanesTableForm::Selector() {
  return [this](int row) {
    SelectPlane(row);
    emit PlaneSelected(SelectedPlane());  // the net and the Mohr diagram follow
  };
}

void TPlanesTableForm::EditCell(int row, int column, const QString& text) {
  if (!editor_) return;
  const TRowPlace place = editor_->PlaceOf(row);
  MeasuredPlane before = editor_->Row(place);
  MeasuredPlane after = editor_->Edited(place, column, text);
  if (after.plane.dipDirection == before.plane.dipDirection && after.plane.dip == before.plane.dip &&
      after.extra == before.extra)
    return;  // nothing changes: no edit to undo
  editor_->ReplaceRow(place, after);
  undo_->push(new TRowCommand(*editor_, TRowCommand::Kind::Replace, place, std::move(before), std::move(after),
                              tr("Editar la fila %1").arg(row + 1), Selector()));
  SelectPlane(editor_->RowOf(place));
}

void TPlanesTableForm::AddRow() {
  if (!editor_ || Model->rowCount() == 0) return;
  const int selected = SelectedPlane();
  TRowPlace place = editor_->PlaceOf(selected >= 0 ? selected : Model->rowCount() - 1);
  MeasuredPlane row = editor_->Row(place);
  // A new row of the file's set: the attitude of the one it follows, no
  // line of the file, its passed-through values empty.
  row.line = 0;
  for (std::string& value : row.extra) value.clear();
  ++place.row;
  editor_->InsertRow(place, row);
  undo_->push(new TRowCommand(*editor_, TRowCommand::Kind::Insert, place, MeasuredPlane{}, row, tr("Añadir una fila"),
                              Selector()));
  SelectPlane(editor_->RowOf(place));
}

void TPlanesTableForm::DeleteRow() {
  const int selected = SelectedPlane();
  if (!editor_ || selected < 0) return;
  const TRowPlace place = editor_->PlaceOf(selected);
  MeasuredPlane row = editor_->Row(place);
  editor_->RemoveRow(place);
  undo_->push(new TRowCommand(*editor_, TRowCommand::Kind::Remove, place, std::move(row), MeasuredPlane{},
                              tr("Borrar la fila %1").arg(selected + 1), Selector()));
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
