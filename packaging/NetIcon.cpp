// Makes the program's icon from its own net: the default analysis swept and
// drawn by the same code as the net window and faldoran-cli's picture (the
// equal-area polar net with its shaded poles, without labels or captions).
// The net's circle is cut out, the rest made transparent, and the result
// scaled to the icon's size.
//
//   faldoran-net-icon ICON.png SIDE

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "AnalysisState.h"
#include "FloatFaults.h"
#include "MathImage.h"
#include "ProjectionNet.h"
#include "Sweep.h"
#include "SweepDrawing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: %s ICONO.png LADO\n", argv[0]);
    return 2;
  }
  const int side = std::atoi(argv[2]);
  if (side < 16 || side > 1024) {
    std::fprintf(stderr, "%s: el lado debe estar entre 16 y 1024 píxeles\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  faldoran::SetFloatingPointEnvironment();
  try {
    // Drawn at twice the icon's size and scaled down, so that the marks
    // (one pixel each) blend into the shades of the margins.
    faldoran::TMathImage surface(2 * side, 2 * side);
    faldoran::TProjectionNet net(faldoran::EqualArea, faldoran::PolarGrid, true, surface);
    faldoran::AnalysisState state;
    faldoran::DefaultAnalysisState(state);
    faldoran::DrawSweep(state, faldoran::kCoarseStep, net, surface);

    // The primitive circle has radius 1 in world units; its pen is 2 pixels wide.
    const int left = surface.WorldToPixelX(-1) - 2, right = surface.WorldToPixelX(1) + 2;
    const int top = surface.WorldToPixelY(1) - 2, bottom = surface.WorldToPixelY(-1) + 2;
    const QImage netPicture = surface.Picture()
                                  .copy(left, top, right - left + 1, bottom - top + 1)
                                  .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    painter.setClipPath(circle);
    painter.drawImage(0, 0, netPicture);
    painter.end();
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
      std::fprintf(stderr, "%s: no se puede escribir %s\n", argv[0], argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
