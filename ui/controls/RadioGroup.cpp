#include "controls/RadioGroup.h"

#include <QSignalBlocker>
#include <algorithm>

namespace faldoran {

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : TRadioGroup(parent) {
  setTitle(caption);
  SetItems(items);
}

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {
  group_.setExclusive(true);
  connect(&group_, &QButtonGroup::idToggled, this, &TRadioGroup::ButtonToggled);
}

void TRadioGroup::SetItems(const QStringList& items) {
  for (QRadioButton* b : buttons_) {
    group_.removeButton(b);
    delete b;
  }
  buttons_.clear();
  index_ = -1;
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new QRadioButton(items[i], this);
    group_.addButton(b, i);
    buttons_.append(b);
  }
  LayOutItems();
}


void TRadioGroup::ButtonToggled(int id, bool checked) {
  if (!checked || id == index_) return;
  index_ = id;
  emit ItemIndexChanged(index_);
  emit Click();
}

void TRadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, Count() - 1);
  if (index == index_) return;
  if (index < 0) {
    // An exclusive group cannot uncheck its last button: lift the rule meanwhile.
    const QSignalBlocker quiet(&group_);
    group_.setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_.setExclusive(true);
    index_ = -1;
      emit ItemIndexChanged(-1);
    return;
  }
  buttons_[index]->setChecked(true);  // ButtonToggled records it and emits Click
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  LayOutItems();
}

void TRadioGroup::LayOutItems() {
  // The items share the height below the caption evenly, one under the other.
  const int top = 16;
  const int n = std::max(1, Count());
  const int each = std::max(1, (height() - top - 4) / n);
  for (int i = 0; i < Count(); ++i) buttons_[i]->setGeometry(8, top + i * each, width() - 12, each);
}

}  // namespace faldoran
