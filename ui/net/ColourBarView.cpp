#include "net/ColourBarView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <cmath>

#include "controls/UiFonts.h"

namespace faldoran {


namespace {

// The names that ShadeQuantityName and ProjectionName give, listed so that
// lupdate sees them; they are looked up by their Spanish text.
[[maybe_unused]] const char* const kShownNames[] = {
    QT_TRANSLATE_NOOP("ShadeNames", "Margen"),
    QT_TRANSLATE_NOOP("ShadeNames", "Tendencia de deslizamiento"),
    QT_TRANSLATE_NOOP("ShadeNames", "Tendencia de deslizamiento normalizada"),
    QT_TRANSLATE_NOOP("ShadeNames", "Tendencia de dilatación"),
    QT_TRANSLATE_NOOP("ShadeNames", "ΔPf"),
    QT_TRANSLATE_NOOP("ShadeNames", "Igual área"),
    QT_TRANSLATE_NOOP("ShadeNames", "Igual ángulo"),
};

}  // namespace

QString ShadeQuantityTitle(ShadeQuantity quantity) {
  return QCoreApplication::translate("ShadeNames", ShadeQuantityName(quantity));
}

QString ProjectionTitle(ProjectionKind kind) { return QCoreApplication::translate("ShadeNames", ProjectionName(kind)); }

TColourBarView::TColourBarView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ColourBar"));
  setFont(UiFont(10));
  resize(128, 40);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TColourBarView::SetScale(ShadeQuantity quantity, const ShadeScale& scale) {
  quantity_ = quantity;
  scale_ = scale;
  const QString unit = QString::fromUtf8(ShadeQuantityUnit(quantity));
  title_ = ShadeQuantityTitle(quantity) + (unit.isEmpty() ? QString() : QStringLiteral(" (") + unit + QLatin1Char(')'));
  low_ = ShadeValueText(quantity, scale.low);
  high_ = ShadeValueText(quantity, scale.high);
  setToolTip(title_);
  update();
}

void TColourBarView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) SetScale(quantity_, scale_);
  QWidget::changeEvent(event);
}

void TColourBarView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const QRect bar(2, fm.height() + 1, width() - 4, 9);
  QLinearGradient gradient(bar.topLeft(), bar.topRight());
  for (int k = 0; k < kColourMapEntries; k += 5) {
    const double f = static_cast<double>(k) / (kColourMapEntries - 1);
    const std::uint32_t rgb = quantity_ == ShadeQuantity::Margin ? static_cast<std::uint32_t>(255 - k) * 0x010101u
                                                                 : MapEntry(scale_.map, k);
    gradient.setColorAt(f, QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)));
  }
  gradient.setColorAt(1.0, QColor::fromRgb(static_cast<QRgb>(
                               0xFF000000u | (quantity_ == ShadeQuantity::Margin ? 0u : MapEntry(scale_.map, 255)))));
  p.fillRect(bar, gradient);
  p.setPen(Qt::black);
  p.drawRect(bar.adjusted(0, 0, -1, -1));
  p.drawText(QRect(0, 0, width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
             fm.elidedText(title_, Qt::ElideRight, width()));
  const int y = bar.bottom() + 1;
  p.drawText(QRect(2, y, width() / 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, low_);
  p.drawText(QRect(width() / 2, y, width() / 2 - 2, fm.height()), Qt::AlignRight | Qt::AlignTop, high_);
}

}  // namespace faldoran
