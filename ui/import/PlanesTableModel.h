#pragma once
// The table of the measured planes: one row a plane in file order, the
// columns dip direction, dip (degrees), σn' and τ (MPa, effective normal
// stress, compression positive), Ts, Ts norm., Td, ΔPf and the margin
// (MPa), re-activated; then the columns the file passed through (rake,
// site, id, notes, ...: PlaneSet::extraNames), shown as written. Each
// cell's sort role (Qt::UserRole) is its number, so a sort orders by value;
// an undefined value (NaN) sorts first. A passed-through column whose every
// filled cell is a number ("." or "," as the decimal separator) sorts as
// numbers (an empty cell first), any other as text.

#include <QAbstractTableModel>
#include <algorithm>
#include <string>
#include <vector>

#include "PlaneFile.h"
#include "PlaneStress.h"

namespace faldoran {

class TPlanesTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  /// The planes and their values (values[i] for set.planes[i]; a missing
  /// value shows as an empty row).
  void SetPlanes(const PlaneSet& set, const std::vector<PlaneValues>& values);
  /// The same with the rows from `firstLine` on lines: their trend and
  /// plunge (LineOfRow) in the first two columns, no stress values, and
  /// "línea" in the last computed column.
  void SetRows(const PlaneSet& rows, const std::vector<PlaneValues>& values, std::size_t firstLine);
  /// Whether row `row` is a line.
  bool IsLine(int row) const { return row >= 0 && static_cast<std::size_t>(row) >= firstLine_; }
  std::size_t FirstLine() const { return std::min(firstLine_, planes_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  /// The computed columns, before the passed-through ones.
  static constexpr int kColumns = 10;

  /// Cells that can be edited: the attitude's two columns and the
  /// passed-through ones, while `on` (the table has an editor).
  void SetEditable(bool on) { editable_ = on; }
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  /// An edit is not made here: it is announced (CellEdited) and comes
  /// back with the rows the session then shows. Returns false.
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  /// Whether passed-through column `extra` (0-based) sorts as numbers.
  bool ExtraColumnIsNumeric(int extra) const;

  /// The language changed: the views ask again for the headers and the
  /// "Reactivado" column.
  void Retranslate();

 signals:
  /// The user typed `text` into the cell (row, column) of this model.
  void CellEdited(int row, int column, const QString& text);

 private:
  bool editable_ = false;
  QVariant ExtraData(const QModelIndex& index, int role) const;

  std::size_t firstLine_ = static_cast<std::size_t>(-1);
  std::vector<PlaneAttitude> planes_;
  std::vector<PlaneValues> values_;
  std::vector<std::string> extraNames_;
  std::vector<std::vector<std::string>> extras_;  ///< per plane, as read
  std::vector<bool> extraNumeric_;                ///< per passed-through column
};

}  // namespace faldoran
