#pragma once
// The table of the measured planes: one row a plane in file order, the
// columns dip direction, dip (degrees), σn' and τ (MPa, effective normal
// stress, compression positive), Ts, Ts norm., Td, ΔPf and the margin
// (MPa), re-activated. Each cell's sort role is its number, so a sort
// orders by value; an undefined value (NaN) sorts first.

#include <QAbstractTableModel>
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

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  static constexpr int kColumns = 10;

  /// The language changed: the views ask again for the headers and the
  /// "Reactivado" column.
  void Retranslate();

 private:
  std::vector<PlaneAttitude> planes_;
  std::vector<PlaneValues> values_;
};

}  // namespace faldoran
