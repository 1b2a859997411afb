#pragma once
// The principal-stress labels sigma1, sigma2, sigma3 written on the net at
// its centre, east and north points, as the stress regime places the axes.
// Shared by the net window and the command line's picture.

#include <QFont>
#include <QString>
#include <cstdint>

#include "MathImage.h"
#include "NetColours.h"

namespace faldoran {

/// The font of the stress labels: a face with Greek letters, 16 pixels,
/// without anti-aliasing (blended edges would read as grey levels in the
/// cursor read-out).
QFont StressLabelFont();

/// The texts at the centre, east and north for a regime index (0 "Normal",
/// 1 "Lateral", 2 "Inverso"); three empty texts for any other index.
struct StressLabelTexts {
  QString centre, east, north;
};
StressLabelTexts StressLabelsFor(int regimeIndex);

/// Sets `font` in green as the surface's canvas font (it stays so) and
/// writes the labels of `regimeIndex`, each placed by its measured width w
/// and height h (w/2, h/2 truncated): centre text at (px(0) - w/2,
/// py(0) - h/2); east text at (px(1) + w/2, py(0) - h/2); north text at
/// (px(0) - w/2, py(1) - h - 3). Each text's cell is filled with the
/// current brush. Nothing is written for an index outside 0..2.
void DrawStressLabels(TMathImage& surface, int regimeIndex, const QFont& font);

}  // namespace faldoran
