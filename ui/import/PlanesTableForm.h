#pragma once
// The window "Planos medidos": the measured planes (and lines) and their
// values in a table that sorts by any column (a click on its header),
// "Exportar CSV…" to save the classification table, and beside the table
// the statistics of the planes' poles or of the lines (TPoleStatisticsPanel).
// With an editor (SetRowsEditor, the session) the table edits: a value
// typed into an attitude's or a passed-through cell, "Añadir fila" and
// "Borrar fila", "Guardar CSV…" to save the data set itself; each edit is a
// command of UndoStack() ("Deshacer" Ctrl+Z, "Rehacer" Ctrl+Y in this
// window), forgotten when the sets are replaced. It knows no other form: a selected
// row is announced (PlaneSelected, by the plane's index in file order),
// and a plane chosen elsewhere is selected through SelectPlane.

#include "controls/FileDialogs.h"
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QUndoStack>
#include <QAction>
#include <QWidget>
#include <functional>
#include <vector>

#include "import/PlaneRowsEditor.h"
#include "import/PlanesTableModel.h"
#include "import/PoleStatisticsPanel.h"

namespace faldoran {

class TPlanesTableForm : public QWidget {
  Q_OBJECT
 public:
  explicit TPlanesTableForm(QWidget* parent = nullptr);
  /// Remembers the window's place when it is open at the end of the run.
  ~TPlanesTableForm() override;

  QTableView* Table;
  TPlanesTableModel* Model;
  QSortFilterProxyModel* Proxy;
  QPushButton* ExportButton;  ///< "Exportar CSV…", disabled without planes
  /// Writes the planes' table: "*.csv", default extension "csv", asks
  /// before overwriting.
  TFileDialogSettings ExportDialog;
  QPushButton* RoseButton;    ///< "Diagrama de rosas…": asks for the rose window
  TPoleStatisticsPanel* Statistics;  ///< the poles' statistics, beside the table
  QPushButton* AddRowButton;     ///< "Añadir fila": a copy of the selected row's attitude after it
  QPushButton* DeleteRowButton;  ///< "Borrar fila": the selected row
  QPushButton* SaveButton;       ///< "Guardar CSV…": the data of the selected row's kind
  QAction* UndoAction = nullptr;  ///< "Deshacer" (Ctrl+Z in this window)
  QAction* RedoAction = nullptr;  ///< "Rehacer" (Ctrl+Y in this window)
  /// Writes the data set: "*.csv", default extension "csv", asks before
  /// overwriting.
  TFileDialogSettings SaveDialog;

  /// The edits of the table, undone and redone in order.
  QUndoStack* UndoStack() const { return undo_; }
  /// Pushes the edits onto `stack` (the session's, which the net window's
  /// "Deshacer"/"Rehacer" undo) instead of the table's own.
  void UseUndoStack(QUndoStack* stack);
  /// The session that carries out the edits (none: the table only shows).
  void SetRowsEditor(TPlaneRowsEditor* editor);

  /// The edits as the buttons and cells make them (the presenters of the
  /// file dialog aside); each failure throws with its reason and changes
  /// nothing. Rows are the model's (file order).
  void EditCell(int row, int column, const QString& text);
  void AddRow();
  void DeleteRow();
  /// What "Guardar CSV…" saves: the selected row's kind, else the planes
  /// while there are any.
  DataKind SaveKind() const;

  /// The window's texts in the program's language (on every LanguageChange).
  void RetranslateUi();

  /// The plane (index in file order) of the selected row; -1 for none.
  int SelectedPlane() const;

 public slots:
  /// Shows these planes and values (the selection is cleared).
  void SetPlanes(const ::faldoran::PlaneSet& set, const std::vector<::faldoran::PlaneValues>& values);
  /// The same with the rows from `firstLine` on lines (TMainForm::RowsClassified).
  void SetRows(const ::faldoran::PlaneSet& rows, const std::vector<::faldoran::PlaneValues>& values,
               std::size_t firstLine);
  /// Selects the row of plane `index` (file order) and scrolls to it; -1
  /// clears the selection. Announces nothing.
  void SelectPlane(int index);

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 signals:
  /// The user selected the row of plane `index` (file order; -1: none).
  void PlaneSelected(int index);
  /// "Exportar CSV…" chose the file `path` for the table.
  void ExportRequested(const QString& path);
  /// "Diagrama de rosas…" was pressed.
  void RoseRequested();
  /// "Guardar CSV…" chose the file `path` for the rows of `kind`.
  void SaveRequested(const QString& path, ::faldoran::DataKind kind);

 private:
  void UpdateEditButtons();
  // Selects a row after an undo or redo, and says so.
  std::function<void(int)> Selector();
  TPlaneRowsEditor* editor_ = nullptr;
  QUndoStack* undo_ = nullptr;
  std::uint64_t generation_ = 0;
  bool selecting_ = false;
  bool placeRestored_ = false;
};

}  // namespace faldoran
