#include "ChartFiles.h"

#include <QBuffer>
#include <QImage>
#include <QSvgGenerator>

#include "ExportText.h"
#include "FigureTexts.h"
#include "PngBytes.h"

namespace faldoran {

QByteArray SvgBytes(QSize size, const char* title, const std::function<void(QPainter&)>& draw) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(SvgText(FigureText(title)));  // written into the file as given
  svg.setResolution(96);
  {
    QPainter painter(&svg);
    draw(painter);
  }
  return bytes;
}

QByteArray PngOf(QSize size, const std::function<void(QPainter&)>& draw) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    draw(painter);
  }
  return PngBytes(image);
}

}  // namespace faldoran
