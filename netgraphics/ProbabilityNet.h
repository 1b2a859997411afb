#pragma once
// The net shaded by the probability of re-activation of an uncertainty
// run: every sampled orientation, mirrored into the four octants as the
// sweep draws its marks, in the colour of its probability, with a colour
// bar from 0 to 1 under the net.

#include <QImage>
#include <QString>
#include <vector>

#include "MathImage.h"
#include "ProjectionNet.h"
#include "NetScene.h"
#include "SweepRun.h"

namespace faldoran {

/// Clears `net` and `surface`, draws the net and adds one pixel mark per
/// orientation whose probability is above 0, coloured by
/// ProbabilityMarkColour, then redraws. `probability` has one value per
/// orientation (std::invalid_argument otherwise).
void DrawProbabilityNet(const std::vector<SweepOrientation>& orientations, const std::vector<double>& probability,
                        TProjectionNet& net, TMathImage& surface);

/// Height (pixels) of the colour bar strip added under the net.
inline constexpr int kProbabilityBarHeight = 64;

/// `netPicture` with a white strip under it holding the colour bar from 0
/// to 1, ticks at 0, 0.25, 0.5, 0.75, 1, the title "Probabilidad de
/// reactivación" and `caption` (say, the samples and the seed). Needs a
/// QGuiApplication for the fonts.
QImage ProbabilityPicture(const QImage& netPicture, const QString& caption);

/// DrawProbabilityNet on a new side x side surface, then ProbabilityPicture.
QImage RenderProbabilityPicture(const std::vector<SweepOrientation>& orientations,
                                const std::vector<double>& probability, int side, const QString& caption);

/// The same with the net's labels of `scene` (its parameters' regime and
/// SHmax azimuth, in the stress frame the sweep is drawn in): the stress
/// axes, north and SHmax where the frame puts them (DrawSceneLabels).
QImage RenderProbabilityPicture(const std::vector<SweepOrientation>& orientations,
                                const std::vector<double>& probability, int side, const QString& caption,
                                const NetScene& scene);

}  // namespace faldoran
