#include "ProbabilityNet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "FigureTexts.h"

#include <QFont>
#include <QPainter>
#include <memory>
#include <stdexcept>

#include "NetSceneDrawing.h"
#include "ProbabilityColours.h"
#include "StressLabels.h"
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
  // Each orientation's place in the first quadrant, in buckets of a grid
  // over it, for the nearest one to every pixel.
  constexpr int kBuckets = 48;
  std::vector<std::vector<std::size_t>> buckets(kBuckets * kBuckets);
  std::vector<std::array<double, 2>> places(orientations.size());
  const auto bucketOf = [](double v) { return std::clamp(static_cast<int>(v * kBuckets), 0, kBuckets - 1); };
  for (std::size_t k = 0; k < orientations.size(); ++k) {
    const TSymetricAxes mark(1, orientations[k].azimuth, orientations[k].plunge, probability[k], Pixel, EqualArea,
                             ProbabilityMarkColour(probability[k]));
    places[k] = {std::fabs(mark.X), std::fabs(mark.Y)};
    buckets[static_cast<std::size_t>(bucketOf(places[k][1]) * kBuckets + bucketOf(places[k][0]))].push_back(k);
    if (!(probability[k] > 0)) continue;
    net.AddMark(std::make_unique<TSymetricAxes>(1, orientations[k].azimuth, orientations[k].plunge, probability[k],
                                                Pixel, EqualArea, ProbabilityMarkColour(probability[k])));
  }
  net.Redraw(surface);
  // The probability shaded smoothly: every pixel inside the net takes the
  // colour of the nearest sampled orientation (mirrored into the four
  // quadrants as the marks are), white where that one never slips.
  if (orientations.empty()) return;
  for (int row = 0; row < surface.Height(); ++row)
    for (int col = 0; col < surface.Width(); ++col) {
      const double x = std::fabs(surface.PixelToWorldX(col)), y = std::fabs(surface.PixelToWorldY(row));
      if (!(x * x + y * y < 1)) continue;
      const std::uint32_t now = surface.Pixel(col, row);
      if (now != 0xFFFFFF) continue;  // the grid, the rim and the marks themselves stay
      const int bx = bucketOf(x), by = bucketOf(y);
      double best = std::numeric_limits<double>::infinity();
      std::size_t nearest = 0;
      for (int reach = 1; reach <= kBuckets && !std::isfinite(best); ++reach)
        for (int j = std::max(0, by - reach); j <= std::min(kBuckets - 1, by + reach); ++j)
          for (int i = std::max(0, bx - reach); i <= std::min(kBuckets - 1, bx + reach); ++i)
            for (const std::size_t k : buckets[static_cast<std::size_t>(j * kBuckets + i)]) {
              const double d = std::hypot(places[k][0] - x, places[k][1] - y);
              if (d < best) {
                best = d;
                nearest = k;
              }
            }
      if (probability[nearest] > 0) surface.SetPixel(col, row, ProbabilityMarkColour(probability[nearest]));
    }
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

QImage RenderProbabilityPicture(const std::vector<SweepOrientation>& orientations,
                                const std::vector<double>& probability, int side, const QString& caption,
                                const NetScene& scene) {
  TMathImage surface(side, side);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  DrawProbabilityNet(orientations, probability, net, surface);
  // The sweep's own net: the stress frame, whatever the scene says.
  NetScene stressFrame = scene;
  stressFrame.frame = NetFrame::Stress;
  stressFrame.planes.clear();
  DrawSceneLabels(stressFrame, ResolveSceneFrame(stressFrame), surface, StressLabelFont());
  return ProbabilityPicture(surface.Picture(), caption);
}

}  // namespace faldoran
