#include "FigureTexts.h"

#include <QCoreApplication>

namespace faldoran {

namespace {

// The names of the analysis layer, listed so that lupdate sees them. The
// shadings and projections share the context of the net window's menus.
[[maybe_unused]] const char* const kNames[] = {
    QT_TRANSLATE_NOOP("ShadeNames", "superior"), QT_TRANSLATE_NOOP("ShadeNames", "inferior"),
    QT_TRANSLATE_NOOP("Figures", "Normal"),      QT_TRANSLATE_NOOP("Figures", "Lateral"),
    QT_TRANSLATE_NOOP("Figures", "Inverso"),
};

}  // namespace

QString FigureText(const char* spanish) { return QCoreApplication::translate("Figures", spanish); }

QString ShadeQuantityText(ShadeQuantity quantity) {
  return QCoreApplication::translate("ShadeNames", ShadeQuantityName(quantity));
}

QString ProjectionText(ProjectionKind kind) { return QCoreApplication::translate("ShadeNames", ProjectionName(kind)); }

QString HemisphereText(Hemisphere hemisphere) {
  return QCoreApplication::translate("ShadeNames", HemisphereName(hemisphere));
}

QString RegimeNameText(Regime regime) { return QCoreApplication::translate("Figures", RegimeText(regime)); }

}  // namespace faldoran
