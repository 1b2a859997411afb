#pragma once
// The drawings of a stress inversion, shared by its window and its exports:
// the net (equal-area, lower hemisphere, north up) with one of the plots
// and always the fit's principal axes over the clouds of the bootstrap's
// resampled axes; and the histogram of the misfit angles. Where everything
// falls is InversionPlots' (no Qt) and the histogram's bins and ticks are
// MisfitHistogram's; this file only paints them.
//
// Conventions as in FaultSlip.h: north-east-down axes, the slip is the
// hanging wall's motion; sigma1 the most compressive stress (compression
// positive). Words in the installed language (context "Figures").

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <vector>

#include "FaultSlip.h"
#include "MisfitHistogram.h"
#include "StressInversion.h"

namespace faldoran {

/// The plot on the inversion's net.
enum class InversionPlot { Angelier, KinematicAxes, RightDihedra };

/// What the net shows.
struct InversionNetData {
  std::vector<FaultSlip> faults;    ///< the faults used by the fit
  StressFit fit;                    ///< the fit's axes
  std::vector<StressFit> resampled; ///< the bootstrap's fits (may be empty)
  InversionPlot plot = InversionPlot::Angelier;
};

/// The right-dihedra shading of `data` for a net of `diameter` pixels, as
/// a transparent picture of that side (colours of the viridis map from 0 to
/// 100 %). DrawInversionNet takes it ready, so that a window computes it
/// once per size.
QImage RightDihedraImage(const std::vector<FaultSlip>& faults, int diameter);

/// Where the net's circle lies in `target` (the colour bar below it takes
/// the rest): centre and radius in pixels.
struct InversionNetFrame {
  QPointF centre;
  double radius = 1;
  QRectF bar;  ///< the colour bar of the right-dihedra plot
};
InversionNetFrame InversionNetFrameIn(const QRectF& target);

/// Paints the net into `target` on a white ground. `shading` is
/// RightDihedraImage for the frame's diameter (only the right-dihedra plot
/// uses it; a null image is computed here).
void DrawInversionNet(QPainter& painter, const QRectF& target, const InversionNetData& data,
                      const QImage& shading = QImage());

/// Paints the histogram of the misfits into `target` on a white ground.
void DrawMisfitHistogram(QPainter& painter, const QRectF& target, const MisfitHistogram& histogram);

/// The sizes in pixels of the exported net and histogram.
inline QSize InversionNetExportSize() { return {800, 900}; }
inline QSize MisfitHistogramExportSize() { return {800, 500}; }

/// The drawings as PNG or SVG bytes, for a file.
QByteArray InversionNetPngBytes(const InversionNetData& data, QSize size);
QByteArray InversionNetSvgBytes(const InversionNetData& data, QSize size);
QByteArray MisfitHistogramPngBytes(const MisfitHistogram& histogram, QSize size);
QByteArray MisfitHistogramSvgBytes(const MisfitHistogram& histogram, QSize size);

}  // namespace faldoran
