#pragma once
// A radio group: a captioned box of radio buttons in one column with an item
// index (-1 when no item is selected). Click is emitted once whenever the
// index changes to an item, by the user or from code; clicking the selected
// item, or clearing the selection from code, emits no Click.
// ItemIndexChanged follows every change of the index, -1 included.
// Qt lets only the selected item of the group take the focus by Tab; the
// arrow keys move between the items.

#include <QButtonGroup>
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QStringList>

namespace faldoran {

class TRadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
  /// A group without caption or items, as a form file creates it.
  explicit TRadioGroup(QWidget* parent);
  /// Replaces the items (none selected afterwards; emits nothing).
  void SetItems(const QStringList& items);

  int ItemIndex() const { return index_; }
  /// Selects item `index`, clamped to -1 .. count - 1 (-1 selects none).
  /// Emits Click only when the index changes to an item.
  void SetItemIndex(int index);
  int Count() const { return static_cast<int>(buttons_.size()); }
  QRadioButton* Item(int i) const { return buttons_.at(i); }

 signals:
  void Click();
  /// The item index changed, to an item or to -1, by the user or from code.
  void ItemIndexChanged(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ButtonToggled(int id, bool checked);
  void LayOutItems();

  QButtonGroup group_;
  QList<QRadioButton*> buttons_;
  int index_ = -1;
};

}  // namespace faldoran
