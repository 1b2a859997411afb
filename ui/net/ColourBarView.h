#pragma once
// The colour bar of a shaded net: a small horizontal bar of the colour map
// with the scale's ends and the quantity with its unit, laid over a corner
// of the net window outside the primitive circle. It is a widget of its
// own, never part of the net's surface, so the surface's read-out never
// sees it.

#include <QString>
#include <QWidget>

#include "NetView.h"
#include "NetStatusTexts.h"  // ShadeValueText
#include "ShadeQuantity.h"

namespace faldoran {

class TColourBarView : public QWidget {
  Q_OBJECT
 public:
  explicit TColourBarView(QWidget* parent = nullptr);

  /// Shows the scale of `quantity` from `low` to `high` along `map` (the
  /// margin: white to black).
  void SetScale(ShadeQuantity quantity, const ShadeScale& scale);

  QString Title() const { return title_; }
  QString LowText() const { return low_; }
  QString HighText() const { return high_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ShadeQuantity quantity_ = ShadeQuantity::Margin;
  ShadeScale scale_;
  QString title_, low_, high_;
};

/// The name of a shaded quantity and of a projection as the windows show
/// them, in the program's language (saved figures keep the Spanish names).
QString ShadeQuantityTitle(ShadeQuantity quantity);
QString ProjectionTitle(ProjectionKind kind);

}  // namespace faldoran
