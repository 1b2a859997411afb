#pragma once
// What a net shows, as one value: the stress (the analysis parameters'
// failure state turned to the SHmax azimuth, or a measured stress), the
// frame the net is drawn in, its projection and hemisphere, the quantity
// shaded, contours, measured planes and labels. Every drawing (window,
// saved picture, figure, CLI) and every read-out (tooltip, status bar,
// Mohr link, table) takes the scene, so none can disagree about where
// north is. Geometry only, no Qt.
//
// Conventions: stresses in MPa, compression positive, total (the planes'
// pore pressure apart); geographic vectors in north-east-down components;
// azimuths in degrees clockwise from north; net positions on a net of
// radius 1, x to the right, y up.
//
// Frames:
// - the stress frame: the principal axis of the regime at the centre, the
//   others at the top and right of the net (NetAxesFor); this is the
//   sweep's own net. North lies on the rim where the SHmax azimuth puts it.
// - the geographic frame: north at the top, east at the right, down at the
//   centre.
// With the analysis stress laid as the regime says, the geographic frame is
// the stress frame turned about the centre by GeographicTurn, so the
// sweep's own marks can be drawn turned. A measured stress, and the
// analysis stress turned to an inversion's axes in the geographic frame,
// are shaded directly.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AnalysisState.h"
#include "MohrGeometry.h"
#include "NetView.h"
#include "PlaneNotation.h"
#include "PlaneStress.h"
#include "PoleDensity.h"
#include "Regime.h"
#include "ShadeQuantity.h"
#include "StressState.h"
#include "Sweep.h"

namespace faldoran {

enum class NetFrame : std::uint8_t { Stress, Geographic };

/// The command line's words: "stress", "geographic".
const char* NetFrameWord(NetFrame frame);

/// A stress given by its magnitudes (MPa, total, compression positive),
/// with the names the user gave them, for captions and dialogs.
struct MeasuredStress {
  StressState stress;                      ///< geographic axes
  std::vector<NamedMagnitude> magnitudes;  ///< "Sv", "SHmax", "Shmin" or "S1", "S2", "S3"
  /// (degrees) the SHmax azimuth as given, or ShmaxAzimuthOf(stress)
  double shmaxAzimuth = 0;
};

/// How a set of planes is drawn: each plane's pole, its great circle, or both.
enum class PlaneDrawing : std::uint8_t { Poles, Circles, Both };

/// The shape of a set's pole symbols.
enum class PlaneSymbolShape : std::uint8_t { Circle, Square, Triangle, Diamond };

/// How a set of planes is drawn: what the net window's menus and the sets'
/// editor choose, the CLI's options give and every layer reads, one value
/// passed whole from the session to the scene and back.
struct PlaneSetStyle {
  PlaneDrawing drawing = PlaneDrawing::Poles;
  PlaneSymbolShape symbol = PlaneSymbolShape::Circle;
  std::optional<std::uint32_t> colour;  ///< 0xRRGGBB; the palette's colour of the set's place otherwise
  double size = 1;                      ///< the symbols' size, relative to the default
  /// Contours of the poles' density (Kamb or exponential Kamb, in
  /// multiples of sigma of a uniform spread) over the drawn net; none when unset.
  std::optional<DensityMethod> density;
  std::vector<double> densityLevels;  ///< (multiples of sigma) empty: 2 sigma steps (DensityLevels)
  bool densityFilled = false;         ///< filled bands between the levels, under the lines
  /// Faldoran's count / sigma, or mplstereonet's half a count less (PoleDensity.h).
  DensityConvention densityConvention = DensityConvention::Faldoran;
  /// The set's statistics on the net: the mean pole with its 95 % cone and
  /// the pi-circle with its pole (SceneStatistics.h).
  bool statistics = false;
  bool operator==(const PlaneSetStyle&) const = default;
};

/// One set of measured planes on the net. A single unnamed set with no
/// shape, colour or size of its own is drawn as the program always drew
/// its planes (red filled and blue hollow circles) and has no legend
/// (PlaneSetLooks.h).
struct ScenePlaneSet {
  std::string name;
  std::vector<Vector3> poles;               ///< lower-hemisphere unit normals, north-east-down
  std::vector<std::uint8_t> reactivated;    ///< 1 where the plane is re-activated under the scene's stress
  PlaneSetStyle style;
  /// The set holds lines (lineations, striae, fold axes), not planes: each
  /// point of `poles` is the line itself (its trend and plunge), never
  /// re-activated, and the legend says so.
  bool lines = false;
};

struct NetScene {
  AnalysisParameters parameters{};  ///< the analysis parameters (ShmaxAzimuth included)
  SamplingStep step = kCoarseStep;  ///< the sweep's step
  /// When set, the stress of the scene instead of the parameters' failure
  /// state: shading, symbols, read-outs and captions use it.
  std::optional<MeasuredStress> measured;
  /// When set (and no measured stress), the geographic unit vectors of the
  /// principal axes (sigma1, sigma2, sigma3) of the parameters' failure
  /// state, instead of the regime's axes turned to the SHmax azimuth: a
  /// stress found by inversion, its magnitudes the parameters' (whose
  /// VerticalAxis and ShapeFactorR are its regime and R). The stress frame
  /// puts the regime's centre axis at the centre; the geographic frame
  /// shows the full rotation, shaded per pixel.
  std::optional<std::array<Vector3, 3>> turnedAxes;
  NetFrame frame = NetFrame::Stress;
  ProjectionKind projection = EqualArea;
  Hemisphere hemisphere = Hemisphere::Lower;
  ShadeQuantity quantity = ShadeQuantity::Margin;
  /// Contour lines of the shaded quantity; none by default on screen.
  std::optional<bool> contours;
  std::vector<ScenePlaneSet> planes;
  bool labels = true;  ///< stress labels, north and SHmax marks
  /// A plain stereonet: grid, planes, contours and statistics, with no
  /// stress shading, stress labels, SHmax marks or colour bar (north kept).
  bool plain = false;
  int size = 0;        ///< (pixels) the side of the drawn net; 0: the surface's

  /// Whether the net is the sweep's own drawing: the analysis stress's
  /// margin on the equal-area lower net (turned in the geographic frame;
  /// axes turned otherwise than about the vertical only in the stress frame).
  bool IsSweepDrawing() const {
    return !plain && !measured && !(turnedAxes && frame == NetFrame::Geographic) && quantity == ShadeQuantity::Margin &&
           projection == EqualArea && hemisphere == Hemisphere::Lower;
  }
};

/// Refuses what a scene cannot show, with a reason: the margin needs the
/// analysis parameters' failure state, not a measured stress. Throws
/// EStressInput.
void CheckScene(const NetScene& scene);

/// The azimuth (degrees, [0, 180)) of the largest horizontal stress of a
/// stress: the larger eigenvector of the tensor's horizontal part. For the
/// analysis stress and a stress of Sv/SHmax/Shmin it is the given azimuth
/// (modulo 180).
double ShmaxAzimuthOf(const StressState& stress);

/// The regime of a stress: the one whose centre axis (sigma1 normal,
/// sigma2 lateral, sigma3 reverse) is the principal axis nearest the vertical.
Regime RegimeOfStress(const StressState& stress);

/// The frame of a scene worked out: the stresses, where the net's axes lie
/// and how the picture is turned.
struct SceneFrame {
  StressState stress;     ///< geographic axes
  StressState netStress;  ///< the same stress with its axes in the net's own frame (before the turn)
  Regime regime = Regime::Normal;  ///< the principal axes' places on the stress frame
  /// Geographic unit vectors of the net frame's north, east and down (the
  /// frame the shading is computed in, before the view's turn).
  std::array<Vector3, 3> netAxes{};
  /// Geographic unit vectors of the stress frame's north, east and down.
  std::array<Vector3, 3> stressAxes{};
  NetView view;             ///< projection, hemisphere and turn (degrees, clockwise)
  double shmaxAzimuth = 0;  ///< (degrees) SHmax, [0, 360) for the analysis stress
  bool analysis = true;     ///< the stress is the analysis parameters' failure state
  NetFrame frame = NetFrame::Stress;
};

/// Works out a scene's frame. Throws EStressInput for parameters without a
/// stress state (as StressAtRockFailure) or a scene CheckScene refuses.
SceneFrame ResolveSceneFrame(const NetScene& scene);

/// The lower-hemisphere line (azimuth, plunge; degrees) of the net's own
/// frame along the geographic vector `g`.
LineAttitude NetLineOf(const SceneFrame& frame, const Vector3& g);
/// The geographic lower-hemisphere unit vector of the net frame's line.
Vector3 GeographicOfNetLine(const SceneFrame& frame, double azimuth, double plunge);
/// Where the picture shows the geographic line `g` (either end).
NetPosition ScenePosition(const SceneFrame& frame, const Vector3& g);

/// The lower-hemisphere line of the stress frame (the sweep's own net) along `g`.
LineAttitude StressFrameLineOf(const SceneFrame& frame, const Vector3& g);
/// The geographic lower-hemisphere unit vector of the stress frame's line.
Vector3 GeographicOfStressFrameLine(const SceneFrame& frame, double azimuth, double plunge);

/// What a position on the drawn net reads.
struct SceneReadout {
  Vector3 pole{};            ///< geographic lower-hemisphere unit normal
  PlaneAttitude plane;       ///< geographic dip direction / dip (degrees)
  PlaneAttitude framePlane;  ///< dip direction / dip as the drawn net's frame reads them
  LineAttitude stressLine;   ///< the pole on the stress frame's net (the sweep's own)
  OrientationReadout readout;  ///< values; its dip direction / dip are the geographic plane's
};

/// The read-out of the drawn net: a position → the orientation whose pole
/// the scene shows there → the classifier's values for the scene's stress.
class NetSceneReadout {
 public:
  /// `dmax` (MPa) is the sweep's largest margin (the margin's percentage).
  /// Throws EStressInput as ResolveSceneFrame.
  NetSceneReadout(const NetScene& scene, double dmax);

  const SceneFrame& Frame() const { return frame_; }
  const PlaneClassifier& Classifier() const { return classifier_; }

  /// None outside the primitive circle or for a position not finite.
  std::optional<SceneReadout> At(double x, double y) const;
  /// The values of the geographic pole `pole`.
  SceneReadout OfPole(const Vector3& pole) const;
  /// Where the picture shows the pole.
  NetPosition PositionOf(const Vector3& pole) const { return ScenePosition(frame_, pole); }
  /// Where the picture shows the stress frame's line (azimuth, plunge).
  NetPosition PositionOfStressLine(double azimuth, double plunge) const;
  /// The picture positions of the orientations with squared cosines
  /// `squares` with sigma1, sigma2, sigma3 (their four mirror poles).
  std::vector<std::array<double, 2>> PositionsOfSquares(const Vector3& squares) const;

 private:
  SceneFrame frame_;
  PlaneClassifier classifier_;
  double dmax_;
};

/// Where the picture puts each principal axis (sigma1, sigma2, sigma3):
/// the lower-hemisphere end, or for a horizontal axis the end the stress
/// frame shows at its top or right.
std::array<NetPosition, 3> PrincipalAxisPositions(const SceneFrame& frame);

/// Where geographic north lies on the rim of the picture.
NetPosition NorthPosition(const SceneFrame& frame);

/// Where the SHmax azimuth meets the rim (the other end is its negative).
NetPosition ShmaxPosition(const SceneFrame& frame);

/// Whether the window's net shows the geographic marks on its rim (N and
/// SHmax): always in the geographic frame and for a measured stress; for
/// the analysis stress in the stress frame when the SHmax azimuth is not
/// 0, so the sweep's own net at azimuth 0 stays as it always was. Figures
/// always show them.
bool ShowsRimMarks(const SceneFrame& frame);

/// The rim angles (radians, clockwise from the top of the picture) of the
/// marks the window's net draws on its rim over its axes' labels: both ends
/// of the SHmax arrows and, off the geographic frame, north's tick. Empty
/// when no rim mark is drawn.
std::vector<double> RimMarkAngles(const SceneFrame& frame);

/// Where a principal axis's label goes: `at` itself, or for a point on the
/// rim within kRimLabelClearance of a rim mark, that far clockwise of the
/// mark (the SHmax label sits counter-clockwise of its arrow), so that no
/// label lies under an arrow or a tick.
inline constexpr double kRimLabelClearance = 0.1745329251994330;  // 10 degrees
NetPosition ClearOfRimMarks(NetPosition at, const std::vector<double>& marks);

}  // namespace faldoran
