#include "SweepDrawing.h"

#include <memory>

#include "SymetricAxes.h"

namespace faldoran {

SweepDrawingResult DrawSweep(AnalysisState& state, SamplingStep step, TProjectionNet& net,
                             TMathImage& surface, const PoleSink& onPole) {
  return DrawSweepWith(
      state, step, net, surface,
      [](const ReactivatedPole& pole) {
        return std::make_unique<TSymetricAxes>(1, pole.azimuth, pole.plunge, pole.margin, Pixel,
                                               EqualArea, kNetGreen);
      },
      onPole);
}

SweepDrawingResult DrawSweepWith(AnalysisState& state, SamplingStep step, TProjectionNet& net,
                                 TMathImage& surface, const SweepMarkMaker& makeMark,
                                 const PoleSink& onPole) {
  // A bad step is refused before the net and its marks are touched.
  const TMathImage::HoldChanges hold(surface);
  net.ClearMarks(surface);
  net.ClearNet(surface);
  net.DrawNet(surface);

  SweepDrawingResult result;
  result.counts = SampleOrientations(state, step, [&](const ReactivatedPole& pole) {
    net.AddMark(makeMark(pole));
    if (onPole) onPole(pole);
  });

  // Shading: the largest margin black, small margins light grey to white.
  // The list was emptied above, so it holds only the marks made here.
  const int marks = net.Points.Count();
  for (int i = 1; i <= marks; ++i) {
    auto* mark = static_cast<TSymetricAxes*>(net.Points.GetPoint(i));
    mark->Recolor(GreyColor(ShadeLevel(mark->Value, result.counts.dmax)), surface);
  }
  net.Redraw(surface);
  result.gauge = GaugePercent(result.counts.reactivated, result.counts.sampled);
  return result;
}

SweepPicture RenderSweepPicture(AnalysisState& state, SamplingStep step, int side) {
  TMathImage surface(side, side);
  TProjectionNet net(EqualArea, PolarGrid, true, surface);
  SweepPicture out;
  out.result = DrawSweep(state, step, net, surface);
  out.picture = surface.Picture().copy();
  return out;
}

}  // namespace faldoran
