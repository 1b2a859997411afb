#pragma once
// The drawing of a rose diagram, shared by its window and its export: a
// title naming the azimuths (right-hand strikes, axial and mirrored, or dip
// directions), the circle with N, E, S and W and a tick every 30°, the
// equal-area scale rings labelled with their counts, the petals, the mean
// direction as a red line (a diameter for strikes) and a footer with N, the
// petals' width, the mean direction, the mean resultant length and the
// circular standard deviation. Azimuths in degrees clockwise from north;
// numbers in the user's locale, words in the installed language (context
// "Figures"). The geometry is RoseGeometry's; this file only paints it.

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include "RoseDiagram.h"

namespace faldoran {

/// Where DrawRose puts the parts in `target` with the painter's font `base`
/// (its pixel size is set from the target's size): the title's and the
/// footer's boxes, the circle's centre and radius in pixels.
struct RoseFrame {
  QFont font;
  QRectF title;
  QRectF footer;
  QPointF centre;
  double radius = 1;
};
RoseFrame RoseFrameIn(const QRectF& target, const QFont& base);

/// Paints the rose into `target` on a white ground.
void DrawRose(QPainter& painter, const QRectF& target, const RoseDiagram& rose);

/// The title and the footer's lines as DrawRose writes them.
QString RoseTitle(const RoseDiagram& rose);
QStringList RoseFooterLines(const RoseDiagram& rose);

/// The size in pixels of an exported rose.
inline QSize RoseExportSize() { return {800, 880}; }

/// The rose as PNG bytes and as SVG bytes (`size` in pixels), for a file.
QByteArray RosePngBytes(const RoseDiagram& rose, QSize size);
QByteArray RoseSvgBytes(const RoseDiagram& rose, QSize size);

}  // namespace faldoran
