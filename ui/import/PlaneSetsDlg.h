#pragma once
// The editor of the sets of measured planes on the net (the legend's
// sets): one row a set with its name, the symbol's shape, its colour (a
// colour dialog), its size relative to the default, how its planes are
// drawn (poles, great circles or both) and "Quitar", which removes the set
// when the dialog is accepted. Nothing changes until then.

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "import/MeasuredPlanes.h"

namespace faldoran {

class TPlaneSetsDlg : public QDialog {
  Q_OBJECT
 public:
  /// One row per set: `names[i]` as the legend writes it, `styles[i]` its
  /// looks, `shownColours[i]` (0xRRGGBB) the colour it is drawn in now
  /// (the palette's when the set has none of its own).
  TPlaneSetsDlg(const std::vector<QString>& names, const std::vector<PlaneSetStyle>& styles,
                const std::vector<std::uint32_t>& shownColours, QWidget* parent = nullptr);

  int SetCount() const { return static_cast<int>(styles_.size()); }
  QLabel* NameLabel(int i) const { return rows_.at(static_cast<std::size_t>(i)).name; }
  QComboBox* SymbolBox(int i) const { return rows_.at(static_cast<std::size_t>(i)).symbol; }   ///< PlaneSymbolShape order
  QPushButton* ColourButton(int i) const { return rows_.at(static_cast<std::size_t>(i)).colour; }
  QDoubleSpinBox* SizeBox(int i) const { return rows_.at(static_cast<std::size_t>(i)).size; }  ///< 0.3 to 5
  QComboBox* DrawingBox(int i) const { return rows_.at(static_cast<std::size_t>(i)).drawing; }  ///< PlaneDrawing order
  QPushButton* RemoveButton(int i) const { return rows_.at(static_cast<std::size_t>(i)).remove; }
  QDialogButtonBox* Buttons;

  /// Each set's looks as chosen (a removed set's too).
  std::vector<PlaneSetStyle> Styles() const;
  /// The sets not removed, in order.
  std::vector<std::size_t> Kept() const;

 private:
  struct Row {
    QLabel* name = nullptr;
    QComboBox* symbol = nullptr;
    QPushButton* colour = nullptr;
    QDoubleSpinBox* size = nullptr;
    QComboBox* drawing = nullptr;
    QPushButton* remove = nullptr;
  };
  void ChooseColour(std::size_t i);
  void ShowColour(std::size_t i, std::uint32_t rgb);
  std::vector<PlaneSetStyle> styles_;
  std::vector<std::uint32_t> shown_;
  std::vector<bool> removed_;
  std::vector<Row> rows_;
};

/// Shows the editor and returns whether it was accepted. Tests replace it
/// to answer through the dialog's controls.
using PlaneSetsPresenter = std::function<bool(TPlaneSetsDlg& dialog)>;
/// Replaces the presenter; an empty function restores the modal exec.
/// Returns the previous one.
PlaneSetsPresenter SetPlaneSetsPresenter(PlaneSetsPresenter presenter);
/// Shows `dialog` through the current presenter.
bool ExecutePlaneSetsDialog(TPlaneSetsDlg& dialog);

/// Asks for a colour starting from `initial`: nothing when cancelled.
/// Tests replace it; an empty function restores QColorDialog.
using ColourPicker = std::function<std::optional<QColor>(const QColor& initial, QWidget* parent)>;
ColourPicker SetColourPicker(ColourPicker picker);

}  // namespace faldoran
