#pragma once
// The words drawn into figures, diagrams and pictures (captions, axes,
// legends, colour-bar titles) in the language of the translator installed
// in the application: the desktop program's, or the CLI's after --lang.
// The texts are Spanish in the sources (context "Figures"); the names that
// the analysis layer gives (shadings, projections, hemispheres, regimes)
// are looked up by their Spanish text.

#include <QString>

#include "NetView.h"
#include "Regime.h"
#include "ShadeQuantity.h"

namespace faldoran {

/// The figure text `spanish` (UTF-8, context "Figures") in the installed
/// language; the text itself without a translation.
QString FigureText(const char* spanish);

/// ShadeQuantityName, ProjectionName, HemisphereName and RegimeText in the
/// installed language.
QString ShadeQuantityText(ShadeQuantity quantity);
QString ProjectionText(ProjectionKind kind);
QString HemisphereText(Hemisphere hemisphere);
QString RegimeNameText(Regime regime);

}  // namespace faldoran
