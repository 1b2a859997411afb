#include "ProbabilityNet.h"

#include "FigureTexts.h"

#include <QFont>
#include <QPainter>
#include <memory>
#include <stdexcept>

#include "ProbabilityColours.h"
#include "SymetricAxes.h"

namespace faldoran {

void DrawProbabilityNet(const std::vector<SweepOrientation>& orientations, const std::vector<double>& probability,
                        TProjectionNet& net, TMathImage& surface) {
  if (orientations.size() != probability.size())
    throw std::invalid_argument("una probabilidad por orientación muestreada");
  const TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  net.ClearNet(surface);
  net.DrawNet(surface);
  for (std::size_t k = 0; k < orientations.size(); ++k) {
    if (!(probability[k] > 0)) continue;
    net.AddMark(std::make_unique<TSymetricAxes>(1, orientations[k].azimuth, orientations[k].plunge, probability[k],
                                                Pixel, EqualArea, ProbabilityMarkColour(probability[k])));
  }
  net.Redraw(surface);
}

QImage ProbabilityPicture(const QImage& netPicture, const QString& caption) {
  const int width = netPicture.width();
  QImage picture(width, netPicture.height() + kProbabilityBarHeight, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, netPicture);
  const int top = netPicture.height();
  const int margin = std::max(8, width / 20);
  const int barLeft = margin, barRight = width - margin, barTop = top + 18, barHeight = 12;
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, top + 2, width, 14), Qt::AlignHCenter | Qt::AlignVCenter,
                   FigureText(QT_TRANSLATE_NOOP("Figures", "Probabilidad de reactivación")));
  for (int x = barLeft; x < barRight; ++x) {
    const double p = barRight - 1 > barLeft ? double(x - barLeft) / double(barRight - 1 - barLeft) : 0.0;
    painter.setPen(ProbabilityColour(p));
    painter.drawLine(x, barTop, x, barTop + barHeight - 1);
  }
  painter.setPen(Qt::black);
  painter.drawRect(barLeft - 1, barTop - 1, barRight - barLeft + 1, barHeight + 1);
  for (int i = 0; i <= 4; ++i) {
    const int x = barLeft + (barRight - 1 - barLeft) * i / 4;
    painter.drawLine(x, barTop + barHeight, x, barTop + barHeight + 3);
    const QString label = QString::number(i * 0.25);
    painter.drawText(QRect(x - 20, barTop + barHeight + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop, label);
  }
  painter.drawText(QRect(0, barTop + barHeight + 18, width, 14), Qt::AlignHCenter | Qt::AlignVCenter, caption);
  return picture;
}

QImage RenderProbabilityPicture(const std::vector<SweepOrientation>& orientations,
                                const std::vector<double>& probability, int side, const QString& caption) {
  TMathImage surface(side, side);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  DrawProbabilityNet(orientations, probability, net, surface);
  return ProbabilityPicture(surface.Picture(), caption);
}

}  // namespace faldoran
