#pragma once
// The planes table window's statistics of the loaded planes' poles
// (OrientationStatisticsOf): the count, the Fisher mean pole with κ and α95,
// the orientation tensor's eigenvalues and eigenvectors, Woodcock's K and C
// and the pole of the best-fit great circle (π-circle). The poles are taken
// as axes (a pole and its antipode are one orientation); lines are given
// lower-hemisphere, as trend (degrees clockwise from north) and plunge
// (degrees below the horizontal), in north-east-down axes. Numbers in the
// user's locale; a value the statistics leave undefined says so.

#include <QComboBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "OrientationStatistics.h"
#include "PlaneFile.h"

namespace faldoran {

class TPoleStatisticsPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TPoleStatisticsPanel(QWidget* parent = nullptr);

  /// Shows the statistics of the planes' poles; a set without planes shows
  /// no values.
  void SetPlanes(const PlaneSet& set);
  /// The rows before `firstLine` are planes (taken by their poles), the
  /// others lines (LineOfRow, taken as themselves). KindBox chooses which
  /// of the two the statistics are of; the planes while there are any.
  void SetRows(const PlaneSet& rows, std::size_t firstLine);
  /// What the statistics shown are of.
  DataKind Kind() const { return kind_; }

  /// "Datos:": "Polos de los planos", "Líneas"; enabled when both are loaded.
  QComboBox* KindBox;
  /// The statistics shown; none without planes.
  const std::optional<OrientationStatistics>& Statistics() const { return statistics_; }

  /// The texts in the program's language (on every LanguageChange).
  void RetranslateUi();

  // The value labels, in the order shown (their object names: "Count",
  // "MeanPole", "FisherK", "Alpha95", "Eigenvalue1".."3",
  // "Eigenvector1".."3", "WoodcockK", "WoodcockC", "GirdlePole").
  QLabel* Count;
  QLabel* MeanPole;
  QLabel* FisherK;
  QLabel* Alpha95;
  std::array<QLabel*, 3> Eigenvalues;
  std::array<QLabel*, 3> Eigenvectors;
  QLabel* WoodcockK;
  QLabel* WoodcockC;
  QLabel* GirdlePole;
  QLabel* Hint;  ///< how the poles are taken and the axes

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void ShowValues();
  void Recompute();

  std::optional<OrientationStatistics> statistics_;
  std::vector<UnitVector> poles_, lines_;
  DataKind kind_ = DataKind::Planes;
  QLabel* kindName_ = nullptr;
  std::array<QLabel*, 12> names_{};
};

}  // namespace faldoran
