#pragma once
// A drawn chart (the Mohr diagram, the rose, the inversion's net and
// histogram) as the bytes of an SVG or PNG file: the one writer each
// chart's export goes through.

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <functional>

namespace faldoran {

/// The SVG of `draw` on a `size` canvas (96 dpi, view box the canvas),
/// titled with the figure text of `title` (an untranslated figure source).
QByteArray SvgBytes(QSize size, const char* title, const std::function<void(QPainter&)>& draw);

/// The PNG (PngBytes) of `draw` on a white `size` picture.
QByteArray PngOf(QSize size, const std::function<void(QPainter&)>& draw);

}  // namespace faldoran
