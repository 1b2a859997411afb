// Stress inversion from fault-slip data: the rake, striation and sense
// conversions; recovery of known tensors from synthetic faults by both
// methods; refusal of under-determined sets; dropping by misfit; bootstrap
// confidence (shrinking with more faults, the same for any thread count);
// P/T axes and right dihedra; the full tensor of a fit; the Crete data set.
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DefaultState.h"
#include "FaultSlip.h"
#include "PlaneStress.h"
#include "RightDihedra.h"
#include "StressInversion.h"
#include "SyntheticFaults.h"

#include <tbb/task_arena.h>

namespace faldoran {
namespace {

using test::FitOf;
using test::SyntheticFaults;

constexpr double kDegree = std::numbers::pi / 180.0;

// (degrees) Angle between two axes (an axis and its opposite are one).
double AxisAngle(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  return std::acos(std::min(1.0, std::fabs(a.normalized().dot(b.normalized())))) / kDegree;
}

// The message of the exception `f` throws, "" if none.
template <class E, class F>
std::string MessageOf(F f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "";
}

// ---------------------------------------------------------------- conversions

TEST(FaultSlip, RakeQuadrantsAndSensesOnOnePlane) {
  // A plane dipping 60 degrees east: strike north, down-dip east and down.
  const PlaneAttitude plane{90, 60};
  const Eigen::Vector3d strike(1, 0, 0), downDip(0, 0.5, std::sqrt(3.0) / 2);
  enum Outcome { Same, Opposite, Refused };
  const struct {
    double rake;
    Eigen::Vector3d slip;
    Outcome normal, reverse, dextral, sinistral;
  } rows[] = {
      {0, strike, Refused, Refused, Opposite, Same},                             // sinistral
      {180, -strike, Refused, Refused, Same, Opposite},                          // dextral
      {90, -downDip, Opposite, Same, Refused, Refused},                          // reverse
      {-90, downDip, Same, Opposite, Refused, Refused},                          // normal
      {45, (strike - downDip).normalized(), Opposite, Same, Opposite, Same},     // reverse-sinistral
      {135, (-strike - downDip).normalized(), Opposite, Same, Same, Opposite},   // reverse-dextral
      {-45, (strike + downDip).normalized(), Same, Opposite, Opposite, Same},    // normal-sinistral
      {-135, (-strike + downDip).normalized(), Same, Opposite, Same, Opposite},  // normal-dextral
  };
  for (const auto& r : rows) {
    SCOPED_TRACE("rake " + std::to_string(r.rake));
    const FaultSlip fault = FaultFromRake(plane, r.rake);
    EXPECT_NEAR((fault.slip - r.slip).norm(), 0, 1e-12);
    EXPECT_NEAR(fault.slip.dot(fault.normal), 0, 1e-12);
    EXPECT_NEAR(RakeOf(fault), r.rake == 180 ? 180 : r.rake, 1e-9);
    EXPECT_EQ(fault.deviation, 0);
    const LineAttitude line = AxisLine(fault.slip);
    const std::pair<const char*, Outcome> senses[] = {
        {"N", r.normal}, {"I", r.reverse}, {"r", r.reverse}, {"D", r.dextral}, {"s", r.sinistral}};
    for (const auto& [letter, outcome] : senses) {
      SCOPED_TRACE(letter);
      const SlipSense sense = *SlipSenseOfLetter(letter);
      if (outcome == Refused) {
        EXPECT_NE(MessageOf<EFaultSlip>([&] { FaultFromStriation(plane, line, sense); }).find("sentido ambiguo"),
                  std::string::npos);
        continue;
      }
      const FaultSlip s = FaultFromStriation(plane, line, sense);
      EXPECT_NEAR((s.slip - (outcome == Same ? 1 : -1) * r.slip).norm(), 0, 1e-9);
      EXPECT_NEAR(s.deviation, 0, 1e-6);
    }
  }
}

TEST(FaultSlip, HangingWallAndLineConventions) {
  // The normal points into the hanging wall: up, toward the dip direction.
  const FaultSlip f = FaultFromRake({90, 60}, -90);
  EXPECT_NEAR((f.normal - Eigen::Vector3d(0, std::sqrt(3.0) / 2, -0.5)).norm(), 0, 1e-12);
  const LineAttitude down = AxisLine(f.slip);
  EXPECT_NEAR(down.trend, 90, 1e-9);
  EXPECT_NEAR(down.plunge, 60, 1e-9);
  // An axis and its opposite give the same line; horizontal axes take the
  // end of trend below 180.
  const LineAttitude up = AxisLine(-f.slip);
  EXPECT_NEAR(up.trend, 90, 1e-9);
  EXPECT_NEAR(up.plunge, 60, 1e-9);
  EXPECT_NEAR(AxisLine(Eigen::Vector3d(0, -1, 0)).trend, 90, 1e-9);
  EXPECT_NEAR(AxisLine(Eigen::Vector3d(-1, 0, 0)).trend, 0, 1e-9);
  EXPECT_NEAR((LineVector({200, 30}) - Eigen::Vector3d(std::cos(200 * kDegree) * std::cos(30 * kDegree),
                                                         std::sin(200 * kDegree) * std::cos(30 * kDegree), 0.5))
                  .norm(),
              0, 1e-12);
}

TEST(FaultSlip, StriationsOffThePlaneAreProjectedOrRefused) {
  const PlaneAttitude plane{90, 60};
  // Down the dip is trend 90, plunge 60; move the striation off the plane
  // by changing its plunge.
  const FaultSlip near = FaultFromStriation(plane, {90, 55}, SlipSense::Normal);
  EXPECT_NEAR(near.deviation, 5, 1e-9);
  EXPECT_NEAR(near.slip.dot(near.normal), 0, 1e-12);
  EXPECT_NEAR(AxisLine(near.slip).plunge, 60, 1e-9);
  EXPECT_NEAR(FaultFromStriation(plane, {90, 50}, SlipSense::Normal).deviation, 10, 1e-9);
  EXPECT_EQ(MessageOf<EFaultSlip>([&] { FaultFromStriation(plane, {90, 48}, SlipSense::Normal); }),
            "estría a 12.0 grados del plano de falla (más de 10)");
  // A striation across the plane.
  EXPECT_EQ(MessageOf<EFaultSlip>([&] { FaultFromStriation(plane, {270, 30}, SlipSense::Normal); }),
            "estría a 90.0 grados del plano de falla (más de 10)");
}

TEST(FaultSlip, ValuesOutOfRangeAndUnknownLetters) {
  const struct {
    const char* name;
    std::function<void()> f;
    const char* message;
  } rows[] = {
      {"rake above 180", [] { FaultFromRake({10, 20}, 180.5); }, "cabeceo fuera de rango (-180 a 180)"},
      {"rake NaN", [] { FaultFromRake({10, 20}, std::nan("")); }, "cabeceo fuera de rango (-180 a 180)"},
      {"plunge above 90", [] { FaultFromStriation({10, 20}, {0, 91}, SlipSense::Normal); },
       "inmersión de la estría fuera de rango (0 a 90)"},
      {"plunge negative", [] { FaultFromStriation({10, 20}, {0, -1}, SlipSense::Normal); },
       "inmersión de la estría fuera de rango (0 a 90)"},
      {"trend infinite", [] { FaultFromStriation({10, 20}, {INFINITY, 10}, SlipSense::Normal); },
       "dirección de la estría no válida"},
  };
  for (const auto& r : rows) EXPECT_EQ(MessageOf<EFaultSlip>(r.f), r.message) << r.name;
  EXPECT_THROW(FaultFromRake({10, 95}, 0), EPlaneNotation);
  EXPECT_THROW(FaultFromStriation({NAN, 30}, {0, 10}, SlipSense::Dextral), EPlaneNotation);
  for (const char* letter : {"", "X", "NN", "n ", "E"}) EXPECT_FALSE(SlipSenseOfLetter(letter)) << letter;
}

// ---------------------------------------------------------- synthetic faults

// Axes (columns sigma1, sigma2, sigma3) turned by `angle` degrees about `axis`.
Eigen::Matrix3d TurnedAxes(Eigen::Vector3d s1, Eigen::Vector3d s2, const Eigen::Vector3d& axis, double angle) {
  const Eigen::Matrix3d turn = Eigen::AngleAxisd(angle * kDegree, axis.normalized()).toRotationMatrix();
  Eigen::Matrix3d q;
  q.col(0) = turn * s1;
  q.col(1) = turn * s2;
  q.col(2) = q.col(0).cross(q.col(1));
  return q;
}

struct Tensor {
  const char* name;
  Eigen::Matrix3d axes;
};

std::vector<Tensor> Tensors() {
  const Eigen::Vector3d north(1, 0, 0), east(0, 1, 0), down(0, 0, 1);
  return {
      {"normal (sigma1 vertical)", TurnedAxes(down, north, down, 0)},
      {"strike-slip (sigma2 vertical)", TurnedAxes(north, down, down, 30)},
      {"reverse (sigma3 vertical)", TurnedAxes(east, north, down, -20)},
      {"tilted 35 about NE", TurnedAxes(down, north, Eigen::Vector3d(1, 1, 0), 35)},
      {"tilted oblique", TurnedAxes(north, east, Eigen::Vector3d(0.3, -0.5, 0.8), 50)},
  };
}

TEST(StressInversion, RecoversKnownTensorsFromSyntheticFaults) {
  // Tolerances (degrees for the axes, absolute for R): without noise the
  // angular search finds the tensor itself; Michael's least squares assumes
  // equal shear on every fault, which random planes do not have, so it is
  // looser. With a 5 degree rake error both stay near.
  struct Tolerance {
    double axis, ratio;
  };
  const struct {
    InversionMethod method;
    double noise;
    Tolerance few, many;  // 20 faults, 200 faults
  } methods[] = {
      {InversionMethod::Angelier, 0, {0.01, 0.001}, {0.01, 0.001}},
      {InversionMethod::Angelier, 5, {10, 0.1}, {3, 0.03}},
      {InversionMethod::Michael, 0, {12, 0.15}, {5, 0.1}},
      {InversionMethod::Michael, 5, {12, 0.15}, {5, 0.1}},
  };
  std::uint64_t seed = 11;
  for (const auto& m : methods)
    for (const Tensor& tensor : Tensors())
      for (const double ratio : {0.1, 0.3, 0.5, 0.7, 0.9})
        for (const int count : {20, 200}) {
          const StressFit truth = FitOf(tensor.axes, ratio);
          const auto faults = SyntheticFaults(truth, count, m.noise, ++seed);
          InversionOptions options;
          options.method = m.method;
          const InversionResult r = InvertStress(faults, options);
          const Tolerance tol = count == 20 ? m.few : m.many;
          const std::string where = std::string(InversionMethodWord(m.method)) + ", noise " +
                                    std::to_string(m.noise) + ", " + tensor.name + ", R " + std::to_string(ratio) +
                                    ", " + std::to_string(count) + " faults";
          // Near R = 0 sigma2 has nearly the magnitude of sigma3 and near
          // R = 1 that of sigma1, so that pair of axes is weakly determined:
          // there only the axis that stands apart is held to the tolerance.
          double worst = 0;
          for (std::size_t k = 0; k < 3; ++k)
            if ((ratio >= 0.3 && ratio <= 0.7) || k == (ratio < 0.5 ? 0u : 2u))
              worst = std::max(worst, AxisAngle(r.fit.axes[k], truth.axes[k]));
          EXPECT_LE(worst, tol.axis) << where;
          EXPECT_NEAR(r.fit.ratio, ratio, tol.ratio) << where;
        }
}


TEST(StressInversion, UnderDeterminedSetsAreRefused) {
  const StressFit truth = FitOf(Tensors()[3].axes, 0.4);
  const auto good = SyntheticFaults(truth, 12, 0, 5);
  // Faults on one plane with different slips; and on three planes.
  std::vector<FaultSlip> parallel, threePlanes;
  for (const double rake : {-90.0, -60.0, -120.0, 10.0}) parallel.push_back(FaultFromRake({40, 70}, rake));
  parallel.push_back(FaultFromRake({40.5, 70.3}, -80));  // within a degree of the others
  for (const auto& plane : {PlaneAttitude{40, 70}, PlaneAttitude{130, 50}, PlaneAttitude{250, 30}})
    for (const double rake : {-90.0, -30.0}) threePlanes.push_back(FaultFromRake(plane, rake));
  const struct {
    const char* name;
    std::vector<FaultSlip> faults;
    const char* message;
  } rows[] = {
      {"none", {}, "datos insuficientes: no hay fallas"},
      {"one fault", {good[0]}, "datos insuficientes: una sola falla"},
      {"all parallel", parallel, "datos insuficientes: todas las fallas son paralelas"},
      {"three planes", threePlanes, "datos insuficientes: 3 planos de falla distintos; hacen falta al menos 4"},
  };
  for (const auto& r : rows)
    for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
      InversionOptions options;
      options.method = method;
      EXPECT_EQ(MessageOf<EInversionData>([&] { InvertStress(r.faults, options); }), r.message)
          << r.name << ", " << InversionMethodWord(method);
      EXPECT_FALSE(FitStress(r.faults, std::vector<double>(r.faults.size(), 1.0), method)) << r.name;
    }
  // Four planes are enough.
  std::vector<FaultSlip> four(good.begin(), good.begin() + 4);
  EXPECT_NO_THROW(InvertStress(four));
}

// Planes of one zone (normals in one plane) leave the tensor undetermined
// whatever their slips: a tensor with the zone axis as a principal axis and
// the zone's plane as its other principal plane (equal stresses there) adds
// no shear to any of them. Both methods refuse them alike.
TEST(StressInversion, PlanesOfOneZoneAreRefusedByBothMethods) {
  std::vector<FaultSlip> dipSlip, oblique;
  // Zone axis horizontal, north: planes striking north, dip-slip normal.
  for (const PlaneAttitude plane : {PlaneAttitude{90, 30}, PlaneAttitude{90, 55}, PlaneAttitude{90, 80},
                                    PlaneAttitude{270, 40}, PlaneAttitude{270, 65}, PlaneAttitude{270, 85}})
    dipSlip.push_back(FaultFromRake(plane, -90));
  // Zone axis plunging 30 toward 120: planes containing it, oblique slips.
  const Eigen::Vector3d axis = LineVector({120, 30});
  const Eigen::Vector3d across = axis.unitOrthogonal();
  const double rakes[] = {-60, -100, -140, 30, 150, -20, -75};
  for (int i = 0; i < 7; ++i) {
    const double turn = (10 + 25 * i) * kDegree;
    const Eigen::Vector3d normal = std::cos(turn) * across + std::sin(turn) * axis.cross(across);
    const Eigen::Vector3d pole = normal.z() < 0 ? Eigen::Vector3d(-normal) : normal;
    const LineAttitude line = AxisLine(pole);
    oblique.push_back(FaultFromRake({std::fmod(line.trend + 180, 360), 90 - line.plunge}, rakes[i]));
  }
  const struct {
    const char* name;
    const std::vector<FaultSlip>& faults;
  } rows[] = {{"dip-slip on a horizontal zone", dipSlip}, {"oblique slips on a plunging zone", oblique}};
  for (const auto& r : rows)
    for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
      SCOPED_TRACE(std::string(r.name) + ", " + InversionMethodWord(method));
      InversionOptions options;
      options.method = method;
      EXPECT_EQ(MessageOf<EInversionData>([&] { InvertStress(r.faults, options); }),
                "datos insuficientes: las estrías no determinan el tensor de esfuerzos");
      EXPECT_FALSE(FitStress(r.faults, std::vector<double>(r.faults.size(), 1.0), method));
    }
  // One plane off the zone determines the tensor.
  std::vector<FaultSlip> more = dipSlip;
  more.push_back(FaultFromRake({0, 50}, -90));
  InversionOptions angelier;
  angelier.method = InversionMethod::Angelier;
  EXPECT_NO_THROW(InvertStress(more, angelier));
}

TEST(StressInversion, OptionsOutOfRangeAreRefused) {
  const auto faults = SyntheticFaults(FitOf(Tensors()[0].axes, 0.5), 20, 0, 3);
  const struct {
    const char* name;
    InversionOptions options;
    const char* message;
  } rows[] = {
      {"max misfit 0", {InversionMethod::Michael, 0.0, 1.0},
       "el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados"},
      {"max misfit 181", {InversionMethod::Michael, 181.0, 1.0},
       "el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados"},
      {"max misfit NaN", {InversionMethod::Michael, std::nan(""), 1.0},
       "el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados"},
      {"isotropic 0", {InversionMethod::Michael, std::nullopt, 0.0},
       "la parte isótropa del tensor debe ser un número finito positivo"},
      {"isotropic infinite", {InversionMethod::Michael, std::nullopt, INFINITY},
       "la parte isótropa del tensor debe ser un número finito positivo"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(MessageOf<EInversionData>([&] { InvertStress(faults, r.options); }), r.message) << r.name;
  const InversionResult fit = InvertStress(faults);
  for (const long n : {0L, -1L, kMaxBootstrapResamples + 1})
    EXPECT_EQ(MessageOf<EInversionData>([&] { BootstrapStress(faults, fit, {n, 1}); }),
              "el número de remuestreos debe estar entre 1 y 100000")
        << n;
  EXPECT_EQ(InversionMethodOfWord("angelier"), InversionMethod::Angelier);
  EXPECT_EQ(InversionMethodOfWord("michael"), InversionMethod::Michael);
  EXPECT_FALSE(InversionMethodOfWord("Michael"));
}

TEST(StressInversion, MaxMisfitDropsTheFaultsThatDoNotFitAndInvertsAgain) {
  const StressFit truth = FitOf(Tensors()[1].axes, 0.4);
  std::vector<FaultSlip> faults = SyntheticFaults(truth, 30, 3, 21);
  // Three faults with their sense reversed: about 180 degrees off.
  const std::vector<std::size_t> reversed{4, 17, 29};
  for (std::size_t i : reversed) faults[i].slip = -faults[i].slip;
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    SCOPED_TRACE(InversionMethodWord(method));
    InversionOptions options;
    options.method = method;
    const InversionResult all = InvertStress(faults, options);
    EXPECT_TRUE(all.dropped.empty());
    options.maxMisfit = 60;
    const InversionResult kept = InvertStress(faults, options);
    EXPECT_EQ(kept.dropped, reversed);
    ASSERT_EQ(kept.faults.size(), faults.size());
    for (std::size_t i = 0; i < faults.size(); ++i) {
      const bool dropped = std::find(reversed.begin(), reversed.end(), i) != reversed.end();
      EXPECT_EQ(kept.faults[i].dropped, dropped) << i;
      if (dropped) {
        EXPECT_GT(kept.faults[i].misfit, 150) << i;
      }
    }
    EXPECT_LT(kept.maxMisfit, 20);
    EXPECT_LT(kept.meanMisfit, all.meanMisfit);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_LT(AxisAngle(kept.fit.axes[k], truth.axes[k]), 8) << k;
    // The same faults without the reversed ones give the same fit.
    std::vector<FaultSlip> rest;
    for (std::size_t i = 0; i < faults.size(); ++i)
      if (!kept.faults[i].dropped) rest.push_back(faults[i]);
    options.maxMisfit.reset();
    const InversionResult direct = InvertStress(rest, options);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_LT(AxisAngle(direct.fit.axes[k], kept.fit.axes[k]), 1e-6) << k;
  }
  // Dropping may leave too few faults: then the reason says so.
  std::vector<FaultSlip> few(faults.begin(), faults.begin() + 5);
  few[0].slip = -few[0].slip;
  InversionOptions options;
  options.maxMisfit = 30;
  EXPECT_EQ(MessageOf<EInversionData>([&] { InvertStress(few, options); }),
            "datos insuficientes: 3 planos de falla distintos; hacen falta al menos 4 (tras descartar 2 fallas con "
            "desajuste mayor que 30 grados)");
}

TEST(StressInversion, ResultsAndMisfitsFollowTheConventions) {
  // Normal faulting: sigma1 vertical, sigma3 east-west.
  const StressFit truth = FitOf(Tensors()[0].axes, 0.5);
  const auto faults = SyntheticFaults(truth, 40, 0, 8);
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    SCOPED_TRACE(InversionMethodWord(method));
    InversionOptions options;
    options.method = method;
    const InversionResult r = InvertStress(faults, options);
    EXPECT_EQ(r.method, method);
    EXPECT_NEAR(r.axisLines[0].plunge, 90, 6);
    EXPECT_NEAR(r.axisLines[2].plunge, 0, 6);
    EXPECT_NEAR(std::fmod(r.axisLines[2].trend + 180, 180), 90, 6);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(r.fit.axes[k].norm(), 1, 1e-12);
      EXPECT_GE(r.fit.axes[k].z(), 0);
      EXPECT_NEAR(r.fit.axes[k].dot(r.fit.axes[(k + 1) % 3]), 0, 1e-9);
    }
    // Each fault's misfit and slip tendency are those of the reduced tensor.
    const Eigen::Matrix3d tensor = ReducedTensor(r.fit, options.isotropic);
    double sum = 0, largest = 0;
    for (std::size_t i = 0; i < faults.size(); ++i) {
      EXPECT_EQ(r.faults[i].misfit, MisfitAngle(tensor, faults[i]));
      EXPECT_EQ(r.faults[i].slipTendency, SlipTendency(tensor, faults[i].normal));
      sum += r.faults[i].misfit;
      largest = std::max(largest, r.faults[i].misfit);
    }
    EXPECT_DOUBLE_EQ(r.meanMisfit, sum / 40);
    EXPECT_EQ(r.maxMisfit, largest);
  }
  // Slip tendency: a plane at 45 degrees to sigma1 in the sigma1-sigma3
  // plane carries tau = 1/2 and sigma_n = 1/2 + p.
  const Eigen::Vector3d n = (truth.axes[0] + truth.axes[2]).normalized();
  EXPECT_NEAR(SlipTendency(ReducedTensor(truth, 1.0), n), 0.5 / 1.5, 1e-12);
  EXPECT_NEAR(SlipTendency(ReducedTensor(truth, 0.25), n), 0.5 / 0.75, 1e-12);
  // Misfits: the resolved slip itself 0, its opposite 180, a principal plane 90.
  const Eigen::Matrix3d tensor = ReducedTensor(truth, 1.0);
  FaultSlip f = faults[0];
  EXPECT_NEAR(MisfitAngle(tensor, f), 0, 1e-6);
  f.slip = -f.slip;
  EXPECT_NEAR(MisfitAngle(tensor, f), 180, 1e-6);
  const FaultSlip principal = FaultFromRake({0, 0}, 30);
  EXPECT_EQ(MisfitAngle(tensor, principal), 90);
}

// ------------------------------------------------------------------ bootstrap

TEST(StressInversion, BootstrapConeShrinksAsFaultsAreAdded) {
  const StressFit truth = FitOf(Tensors()[3].axes, 0.5);
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    SCOPED_TRACE(InversionMethodWord(method));
    InversionOptions options;
    options.method = method;
    std::array<double, 3> previous{180, 180, 180};
    double previousWidth = 1;
    for (const int count : {20, 60, 200}) {
      SCOPED_TRACE(count);
      const auto faults = SyntheticFaults(truth, count, 5, 100 + static_cast<std::uint64_t>(count));
      const InversionResult fit = InvertStress(faults, options);
      const BootstrapResult b = BootstrapStress(faults, fit, {200, 9});
      EXPECT_EQ(b.resamples, 200);
      EXPECT_EQ(b.underDetermined, 0);
      ASSERT_EQ(b.fits.size(), 200u);
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_LT(b.axisConfidence[k], previous[k]) << k;
        EXPECT_GT(b.axisConfidence[k], 0) << k;
        // The confidence angle holds 95 % of the resampled axes.
        long inside = 0;
        for (const StressFit& s : b.fits)
          if (AxisAngle(s.axes[k], fit.fit.axes[k]) <= b.axisConfidence[k] + 1e-9) ++inside;
        EXPECT_GE(inside, 190) << k;
        EXPECT_LE(inside, 191) << k;
        previous[k] = b.axisConfidence[k];
      }
      EXPECT_LE(b.ratioLow, fit.fit.ratio);
      EXPECT_GE(b.ratioHigh, fit.fit.ratio);
      EXPECT_GE(b.ratioLow, 0);
      EXPECT_LE(b.ratioHigh, 1);
      EXPECT_LT(b.ratioHigh - b.ratioLow, previousWidth);
      previousWidth = b.ratioHigh - b.ratioLow;
    }
    // 200 faults with 5 degree errors pin the axes within a few degrees.
    EXPECT_LT(previous[0], 5);
  }
}

TEST(StressInversion, BootstrapIsTheSameForOneAndTwoThreads) {
  const auto faults = SyntheticFaults(FitOf(Tensors()[4].axes, 0.3), 25, 5, 77);
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    SCOPED_TRACE(InversionMethodWord(method));
    InversionOptions options;
    options.method = method;
    const InversionResult fit = InvertStress(faults, options);
    RunControl one, two;
    one.threads = 1;
    two.threads = 2;
    const BootstrapResult a = BootstrapStress(faults, fit, {60, 1234}, one);
    const BootstrapResult b = BootstrapStress(faults, fit, {60, 1234}, two);
    ASSERT_EQ(a.fits.size(), b.fits.size());
    for (std::size_t i = 0; i < a.fits.size(); ++i) {
      EXPECT_EQ(a.fits[i].ratio, b.fits[i].ratio) << i;
      for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(a.fits[i].axes[k], b.fits[i].axes[k]) << i;
    }
    EXPECT_EQ(a.axisConfidence, b.axisConfidence);
    EXPECT_EQ(a.ratioLow, b.ratioLow);
    EXPECT_EQ(a.ratioHigh, b.ratioHigh);
    // Another seed draws other resamples.
    const BootstrapResult c = BootstrapStress(faults, fit, {60, 1235}, one);
    EXPECT_NE(a.fits[0].ratio, c.fits[0].ratio);
  }
}

// A set large enough that a single Angelier fit works out its grid, its
// three searches and each sum's terms on the pool's threads: the fit and
// the faults' misfits are those of one thread to the last bit.
TEST(StressInversion, AngelierFitOfManyFaultsIsTheSameOnOneThreadAndOnThePool) {
  const auto faults = SyntheticFaults(FitOf(Tensors()[2].axes, 0.6), 20000, 8, 2027);
  InversionOptions options;
  options.method = InversionMethod::Angelier;
  options.maxMisfit = 30;  // a second fit, of weights 0 and 1
  InversionResult one;
  tbb::task_arena(1).execute([&] { one = InvertStress(faults, options); });
  const InversionResult pool = InvertStress(faults, options);
  EXPECT_EQ(one.fit.ratio, pool.fit.ratio);
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(one.fit.axes[k], pool.fit.axes[k]) << k;
  EXPECT_EQ(one.dropped, pool.dropped);
  ASSERT_EQ(one.faults.size(), pool.faults.size());
  for (std::size_t i = 0; i < one.faults.size(); ++i) ASSERT_EQ(one.faults[i].misfit, pool.faults[i].misfit) << i;
  // And the fit is the one the data were drawn from, within the noise.
  EXPECT_NEAR(pool.fit.ratio, 0.6, 0.05);
  EXPECT_GT(std::fabs(pool.fit.axes[0].dot(Tensors()[2].axes.col(0))), std::cos(2 * std::numbers::pi / 180));
}

TEST(StressInversion, BootstrapLeavesOutUnderDeterminedResamples) {
  // Four planes: many resamples draw fewer than four different ones.
  const auto faults = SyntheticFaults(FitOf(Tensors()[0].axes, 0.5), 4, 0, 4);
  const InversionResult fit = InvertStress(faults);
  const BootstrapResult b = BootstrapStress(faults, fit, {100, 2});
  EXPECT_GT(b.underDetermined, 50);
  EXPECT_EQ(static_cast<long>(b.fits.size()) + b.underDetermined, 100);
  // When no resample determines the tensor, the bootstrap says so.
  std::string message;
  for (std::uint64_t seed = 0; seed < 50 && message.empty(); ++seed)
    message = MessageOf<EInversionData>([&] { BootstrapStress(faults, fit, {1, seed}); });
  EXPECT_EQ(message, "datos insuficientes: ningún remuestreo determina el tensor de esfuerzos");
}

// With R = 0 (or 1) two principal stresses are equal: exact faults fix the
// other axis and R, but the equal pair's axes are any two perpendicular
// lines of their plane, and the bootstrap says so (90 degrees) instead of
// the fit's arbitrary pair's 0.
TEST(StressInversion, EqualPrincipalStressesLeaveTheirAxesWithoutConfidence) {
  const struct {
    double ratio;
    std::array<bool, 3> loose;  // sigma1, sigma2, sigma3
  } rows[] = {{0.0, {false, true, true}}, {1.0, {true, true, false}}, {0.5, {false, false, false}}};
  for (const auto& r : rows)
    for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
      SCOPED_TRACE("R " + std::to_string(r.ratio) + ", " + InversionMethodWord(method));
      const StressFit truth = FitOf(Tensors()[3].axes, r.ratio);
      // Michael's equal shears hold on planes of equal shear only: exact
      // faults are exact for Angelier's fit alone.
      const auto faults = SyntheticFaults(truth, 30, 0, 40);
      InversionOptions options;
      options.method = method;
      const InversionResult fit = InvertStress(faults, options);
      const BootstrapResult b = BootstrapStress(faults, fit, {100, 3});
      ASSERT_EQ(b.level, 0.95);
      for (std::size_t k = 0; k < 3; ++k) {
        if (method == InversionMethod::Angelier) EXPECT_EQ(AxisOfEqualStresses(fit.fit, k), r.loose[k]) << k;
        if (r.loose[k] && method == InversionMethod::Angelier) EXPECT_EQ(b.axisConfidence[k], 90) << k;
        if (!r.loose[k]) EXPECT_LT(b.axisConfidence[k], method == InversionMethod::Angelier ? 1e-3 : 30) << k;
      }
      if (method == InversionMethod::Angelier) {
        EXPECT_NEAR(b.ratioLow, r.ratio, 1e-6);
        EXPECT_NEAR(b.ratioHigh, r.ratio, 1e-6);
      }
    }
  // The test on a fit alone: R within kEqualStresses of 0 or 1.
  StressFit fit = FitOf(Tensors()[0].axes, kEqualStresses * 0.99);
  EXPECT_TRUE(AxisOfEqualStresses(fit, 1) && AxisOfEqualStresses(fit, 2) && !AxisOfEqualStresses(fit, 0));
  fit.ratio = kEqualStresses * 1.01;
  EXPECT_FALSE(AxisOfEqualStresses(fit, 1) || AxisOfEqualStresses(fit, 2));
  fit.ratio = 1 - kEqualStresses * 0.99;
  EXPECT_TRUE(AxisOfEqualStresses(fit, 0) && AxisOfEqualStresses(fit, 1) && !AxisOfEqualStresses(fit, 2));
}

// A 95 % cone or interval needs resamples beyond its ends: fewer than
// kMinConfidenceResamples kept give the fits but no confidence.
TEST(StressInversion, BootstrapGivesNoConfidenceFromTooFewResamples) {
  const auto faults = SyntheticFaults(FitOf(Tensors()[2].axes, 0.4), 20, 5, 6);
  const InversionResult fit = InvertStress(faults);
  for (const long n : {1L, 10L, kMinConfidenceResamples - 1, kMinConfidenceResamples}) {
    SCOPED_TRACE(n);
    const BootstrapResult b = BootstrapStress(faults, fit, {n, 5});
    ASSERT_EQ(static_cast<long>(b.fits.size()), n);
    const bool enough = n >= kMinConfidenceResamples;
    EXPECT_EQ(b.level, enough ? 0.95 : 0);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(std::isfinite(b.axisConfidence[k]), enough) << k;
    EXPECT_EQ(std::isfinite(b.ratioLow) && std::isfinite(b.ratioHigh), enough);
  }
  // What counts is the resamples kept: four planes leave most of 100 out.
  const auto four = SyntheticFaults(FitOf(Tensors()[0].axes, 0.5), 4, 0, 4);
  const BootstrapResult b = BootstrapStress(four, InvertStress(four), {100, 2});
  ASSERT_LT(static_cast<long>(b.fits.size()), kMinConfidenceResamples);
  EXPECT_EQ(b.level, 0);
  EXPECT_TRUE(std::isnan(b.axisConfidence[0]));
}

// ------------------------------------------------- P/T axes and right dihedra

TEST(RightDihedra, KinematicAxesOfTheThreeKindsOfFault) {
  const struct {
    const char* name;
    double rake;
    LineAttitude p, t;
  } rows[] = {
      // A plane dipping 60 east (strike north). Normal: P steep on the
      // footwall side; sinistral: P north-west, dextral: P north-east.
      {"normal", -90, {270, 75}, {90, 15}},
      {"reverse", 90, {90, 15}, {270, 75}},
      {"sinistral", 0, {319.1066, 20.7048}, {220.8934, 20.7048}},
      {"dextral", 180, {220.8934, 20.7048}, {319.1066, 20.7048}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const FaultSlip f = FaultFromRake({90, 60}, r.rake);
    const KinematicAxes axes = KinematicAxesOf(f);
    EXPECT_NEAR(AxisLine(axes.p).trend, r.p.trend, 1e-4);
    EXPECT_NEAR(AxisLine(axes.p).plunge, r.p.plunge, 1e-4);
    EXPECT_NEAR(AxisLine(axes.t).trend, r.t.trend, 1e-4);
    EXPECT_NEAR(AxisLine(axes.t).plunge, r.t.plunge, 1e-4);
    EXPECT_NEAR(AxisAngle(axes.p, f.normal), 45, 1e-9);
    EXPECT_NEAR(AxisAngle(axes.t, f.normal), 45, 1e-9);
    EXPECT_NEAR(axes.p.dot(axes.t), 0, 1e-12);
    const RightDihedra one({f});
    EXPECT_EQ(one.PercentAt(axes.p), 100);
    EXPECT_EQ(one.PercentAt(-axes.p), 100);
    EXPECT_EQ(one.PercentAt(axes.t), 0);
    EXPECT_EQ(one.PercentAt(f.normal), 0);  // on the fault plane's pole: on a nodal plane
  }
}

TEST(RightDihedra, SyntheticFaultsPutSigma1InTheCompressionalDihedra) {
  const StressFit truth = FitOf(Tensors()[3].axes, 0.5);
  const auto faults = SyntheticFaults(truth, 100, 0, 31);
  const RightDihedra dihedra(faults);
  // Every fault slipping under the tensor holds sigma1 in its compressional
  // dihedra and sigma3 in its extensional ones.
  EXPECT_EQ(dihedra.PercentAt(truth.axes[0]), 100);
  EXPECT_EQ(dihedra.PercentAt(truth.axes[2]), 0);
  EXPECT_EQ(dihedra.PercentAt(3.0 * truth.axes[0]), 100);  // any length
  EXPECT_EQ(RightDihedra({}).PercentAt(truth.axes[0]), 0);

  const RightDihedraGrid grid = RightDihedraOnGrid(faults, 5);
  EXPECT_EQ(grid.trends, 72);
  EXPECT_EQ(grid.plunges, 19);
  ASSERT_EQ(grid.percent.size(), 72u * 19u);
  for (const auto& [i, j] : {std::pair{0, 0}, std::pair{13, 7}, std::pair{71, 18}, std::pair{36, 9}})
    EXPECT_EQ(grid.At(i, j), dihedra.PercentAt(LineVector({i * 5.0, j * 5.0}))) << i << ", " << j;
  for (const double bad : {0.0, 7.0, 0.05, 91.0, std::nan("")})
    EXPECT_THROW(RightDihedraOnGrid(faults, bad), EFaultSlip) << bad;
}

// ------------------------------------------------------- the full stress tensor

TEST(StressInversion, FullTensorOfAFitInGeographicAxes) {
  const StressFit fit = FitOf(Tensors()[4].axes, 0.3);
  const StressState s = StressOfFit(fit, 120, 40, 30);
  EXPECT_DOUBLE_EQ(static_cast<double>(s.principal[0]), 120);
  EXPECT_DOUBLE_EQ(static_cast<double>(s.principal[1]), 64);
  EXPECT_DOUBLE_EQ(static_cast<double>(s.principal[2]), 40);
  EXPECT_EQ(s.porePressure, 30);
  const std::array<Vector3, 3> t = StressTensor(s);
  // The tensor maps each principal axis onto itself times its stress, and
  // is the reduced tensor scaled by sigma1 - sigma3 with p = sigma3 / (sigma1 - sigma3).
  const Eigen::Matrix3d reduced = 80.0 * ReducedTensor(fit, 0.5);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_NEAR(static_cast<double>(t[i][j]), reduced(static_cast<long>(i), static_cast<long>(j)), 1e-9);
      EXPECT_EQ(t[i][j], t[j][i]);
    }
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LT(AxisAngle(Eigen::Vector3d(static_cast<double>(s.axes[k][0]), static_cast<double>(s.axes[k][1]),
                                        static_cast<double>(s.axes[k][2])),
                        fit.axes[k]),
              1e-6)
        << k;
  }
  EXPECT_THROW(StressOfFit(fit, 40, 120, 0), EStressInput);
  EXPECT_THROW(StressOfFit(fit, std::nan(""), 10, 0), EStressInput);
  StressFit bad = fit;
  bad.ratio = 1.5;
  EXPECT_EQ(MessageOf<EStressInput>([&] { StressOfFit(bad, 100, 10, 0); }),
            "el cociente de esfuerzos R debe estar entre 0 y 1");
}

// ------------------------------------------- the analysis turned to a fit

// A tilted fit's stress is the Andersonian failure state of the same
// regime and R turned with the fit: every plane turned with it carries the
// same stresses and the same margin (the analysis' own, only turned).
TEST(StressInversion, AnalysisStressAlongATiltedFitIsTheAndersonianOneTurned) {
  const Eigen::Vector3d north(1, 0, 0), east(0, 1, 0), down(0, 0, 1);
  const struct {
    Regime regime;
    Eigen::Vector3d s1, s2;  // the Andersonian axes of the regime (SHmax north)
    Eigen::Vector3d turnAxis;
    double angle;
  } cases[] = {
      {Regime::Normal, down, north, Eigen::Vector3d(1, 1, 0), 35},
      {Regime::Normal, down, north, Eigen::Vector3d(0.3, -0.5, 0.8), 40},
      {Regime::Lateral, north, down, Eigen::Vector3d(0, 1, 0.2), -30},
      {Regime::Inverso, north, east, Eigen::Vector3d(1, -2, 0.5), 25},
  };
  for (const auto& c : cases)
    for (const double ratio : {0.0, 0.35, 1.0}) {
      SCOPED_TRACE(std::string(RegimeWord(c.regime)) + " R " + std::to_string(ratio));
      AnalysisState state = test::Defaults(c.regime);
      state.ShapeFactorR = ratio;
      state.ShmaxAzimuth = 0;
      const StressState andersonian = StressAtRockFailure(state);
      const Eigen::Matrix3d q = Eigen::AngleAxisd(c.angle * kDegree, c.turnAxis.normalized()).toRotationMatrix();
      StressFit fit;
      for (std::size_t k = 0; k < 3; ++k) {
        const Eigen::Vector3d a(static_cast<double>(andersonian.axes[k][0]), static_cast<double>(andersonian.axes[k][1]),
                                static_cast<double>(andersonian.axes[k][2]));
        fit.axes[k] = q * a;
        if (fit.axes[k].z() < 0) fit.axes[k] = -fit.axes[k];  // the fit gives lower-hemisphere ends
      }
      fit.ratio = ratio;
      // The analysis' regime and R are the fit's, whatever the state said.
      AnalysisState other = state;
      other.ShapeFactorR = 0.8;
      other.VerticalAxis = VerticalAxisFor(c.regime == Regime::Normal ? Regime::Inverso : Regime::Normal);
      const StressState turned = StressAtRockFailureAlong(other, fit);
      EXPECT_EQ(RegimeOfFit(fit), c.regime);
      ASSERT_TRUE(turned.analysis);
      EXPECT_EQ(RegimeOfVerticalAxis(turned.analysis->VerticalAxis), c.regime);
      EXPECT_EQ(turned.analysis->ShapeFactorR, static_cast<Real>(ratio));
      for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(turned.principal[k], andersonian.principal[k]) << k;
      EXPECT_EQ(turned.porePressure, andersonian.porePressure);

      const PlaneClassifier plain(andersonian, PlaneStrengthOf(state));
      const PlaneClassifier along(turned, PlaneStrengthOf(state));
      int reactivated = 0;
      for (int dip = 0; dip <= 90; dip += 9)
        for (int dd = 0; dd < 360; dd += 15) {
          const Vector3 p = PoleVector(PlaneAttitude{static_cast<double>(dd), static_cast<double>(dip)});
          const Eigen::Vector3d t = q * Eigen::Vector3d(static_cast<double>(p[0]), static_cast<double>(p[1]),
                                                         static_cast<double>(p[2]));
          const Eigen::Vector3d lower = t.z() < 0 ? Eigen::Vector3d(-t) : t;
          const PlaneValues a = plain.ClassifyPole(p);
          const PlaneValues b = along.ClassifyPole({lower.x(), lower.y(), lower.z()});
          EXPECT_NEAR(a.sigmaN, b.sigmaN, 1e-9) << dd << "/" << dip;
          EXPECT_NEAR(a.tau, b.tau, 1e-9) << dd << "/" << dip;
          EXPECT_NEAR(a.criticalDpf, b.criticalDpf, 1e-8) << dd << "/" << dip;
          ASSERT_TRUE(a.margin && b.margin);
          // Relative: near sigma1's pole the margin is large and ill-conditioned.
          EXPECT_NEAR(*a.margin, *b.margin, 1e-8 * std::max(1.0, std::fabs(*a.margin))) << dd << "/" << dip;
          if (std::fabs(*a.margin) > 1e-6) EXPECT_EQ(a.reactivated, b.reactivated) << dd << "/" << dip;
          reactivated += b.reactivated;
        }
      EXPECT_GT(reactivated, 0);  // the fixture reaches both sides of the margin
      EXPECT_LT(reactivated, 11 * 24);
    }
}

TEST(StressInversion, AnalysisStressAlongAFitRefusesBadFits) {
  const AnalysisState state = test::Defaults();
  StressFit fit;
  fit.axes = {Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d(0, 1, 0)};
  fit.ratio = 0.5;
  EXPECT_NO_THROW(StressAtRockFailureAlong(state, fit));
  StressFit bad = fit;
  bad.ratio = std::nan("");
  EXPECT_EQ(MessageOf<EStressInput>([&] { StressAtRockFailureAlong(state, bad); }),
            "el cociente de esfuerzos R debe estar entre 0 y 1");
  bad = fit;
  bad.axes[1] = Eigen::Vector3d(std::nan(""), 0, 0);
  EXPECT_EQ(MessageOf<EStressInput>([&] { StressAtRockFailureAlong(state, bad); }),
            "ejes principales de la inversión no válidos");
  AnalysisState noStress = state;
  noStress.ShmaxAzimuth = std::nan("");
  EXPECT_THROW(StressAtRockFailureAlong(noStress, fit), EStressInput);
  // A tie between two axes at 45 degrees goes to the first.
  const double h = std::sqrt(0.5);
  StressFit tie;
  tie.axes = {Eigen::Vector3d(h, 0, h), Eigen::Vector3d(-h, 0, h), Eigen::Vector3d(0, 1, 0)};
  EXPECT_EQ(RegimeOfFit(tie), Regime::Normal);
}

// --------------------------------------------------------- the Crete data set

// tests/data/angelier_data.txt: strike, dip with its quadrant letter, and
// either a rake measured from the end of the strike its letter names, or
// (no letter) the azimuth of the slickenline; all normal faults.
// With `outlier`, the line 110 88N 59W (dip direction 20) reads 112 88S 59W
// (dip direction 202): a fault slipping against every fit of the others, on
// a steep plane that carries little shear under all of them.
std::vector<FaultSlip> CreteFaults(bool outlier = false) {
  std::ifstream in(FALDORAN_TEST_DATA "/angelier_data.txt");
  std::vector<FaultSlip> faults;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (outlier && line == "110\t88N\t59W") line = "112\t88S\t59W";
    std::istringstream fields(line);
    std::string strike, dip, third;
    fields >> strike >> dip >> third;
    const PlaneAttitude plane = PlaneFromQuadrant(strike, dip);
    const Eigen::Vector3d n = HangingWallNormal(plane);
    Eigen::Vector3d striation;
    if (std::isalpha(static_cast<unsigned char>(third.back()))) {
      const double rake = std::stod(third.substr(0, third.size() - 1));
      const double letter = std::string("NESW").find(third.back()) * 90.0;
      double end = StrikeOf(plane);
      if (std::cos((end - letter) * kDegree) < 0) end += 180;
      const Eigen::Vector3d along = LineVector({end, 0});
      const Eigen::Vector3d downDip = LineVector({plane.dipDirection, plane.dip});
      striation = std::cos(rake * kDegree) * along + std::sin(rake * kDegree) * downDip;
    } else {
      // The line of the plane whose trend is the azimuth (or its opposite).
      const Eigen::Vector3d h = LineVector({std::stod(third), 0});
      striation = h - (h.dot(n) / n.z()) * Eigen::Vector3d(0, 0, 1);
    }
    faults.push_back(FaultFromStriation(plane, AxisLine(striation), SlipSense::Normal));
  }
  return faults;
}

TEST(StressInversion, NormalFaultsOfCentralCreteGiveAVerticalSigma1) {
  const auto faults = CreteFaults();
  ASSERT_EQ(faults.size(), 38u);
  for (const FaultSlip& f : faults) {
    EXPECT_LT(f.deviation, 1e-6);
    EXPECT_LT(RakeOf(f), 0);  // normal slip
  }
  for (const InversionMethod method : {InversionMethod::Michael, InversionMethod::Angelier}) {
    InversionOptions options;
    options.method = method;
    const InversionResult r = InvertStress(faults, options);
    const BootstrapResult b = BootstrapStress(faults, r);
    std::printf("%-8s s1 %05.1f/%04.1f  s2 %05.1f/%04.1f  s3 %05.1f/%04.1f  R %.2f [%.2f, %.2f]  misfit mean %.1f max %.1f"
                "  cones %.1f %.1f %.1f\n",
                InversionMethodWord(method), r.axisLines[0].trend, r.axisLines[0].plunge, r.axisLines[1].trend,
                r.axisLines[1].plunge, r.axisLines[2].trend, r.axisLines[2].plunge, r.fit.ratio, b.ratioLow,
                b.ratioHigh, r.meanMisfit, r.maxMisfit, b.axisConfidence[0], b.axisConfidence[1],
                b.axisConfidence[2]);
    EXPECT_GT(r.axisLines[0].plunge, 70) << InversionMethodWord(method);
  }
}

}  // namespace
}  // namespace faldoran

namespace faldoran {
namespace {

// (fraction of sigma1 - sigma3) The shear a fit's reduced tensor resolves
// on a fault.
double ResolvedShear(const StressFit& fit, const FaultSlip& fault) {
  const Eigen::Vector3d n = -fault.normal;
  const Eigen::Vector3d t = ReducedTensor(fit, 0) * n;
  return (t - t.dot(n) * n).norm();
}

// The outlier's slip direction under the fits the other faults allow swings
// through every angle near the plane's principal-plane points, where it is
// that of rounding errors: the fit must not rest there, and the misfit it
// reports is the angle to a shear that exists.
TEST(StressInversion, AFitDoesNotRestOnAPlaneThatCarriesNoShear) {
  const auto faults = CreteFaults(true);
  const auto outlier = std::find_if(faults.begin(), faults.end(),
                                    [](const FaultSlip& f) { return std::fabs(f.plane.dipDirection - 202) < 1e-9; });
  ASSERT_NE(outlier, faults.end());
  const std::size_t i = static_cast<std::size_t>(outlier - faults.begin());
  InversionOptions options;
  options.method = InversionMethod::Angelier;
  const InversionResult r = InvertStress(faults, options);
  const double shear = ResolvedShear(r.fit, faults[i]);
  EXPECT_GE(shear, kNoShear * (1 - 1e-6));
  // The misfit reported is the angle between the slip and that shear.
  const Eigen::Vector3d n = -faults[i].normal;
  const Eigen::Vector3d t = ReducedTensor(r.fit, 0) * n;
  const Eigen::Vector3d tau = t - t.dot(n) * n;
  EXPECT_NEAR(r.faults[i].misfit, std::acos(tau.normalized().dot(faults[i].slip)) / kDegree, 1e-6);
  // Axes turned so that the plane carries a thousandth of the threshold's
  // shear: no direction, 90 degrees, whatever rounding makes of it.
  for (const double off : {0.0, 1e-6, 1e-4}) {
    SCOPED_TRACE(off);
    StressFit onPole = r.fit;
    const Eigen::Vector3d pole = faults[i].normal;
    const Eigen::Vector3d s1 = (r.fit.axes[0] - r.fit.axes[0].dot(pole) * pole).normalized();
    onPole.axes = {s1, (pole + off * s1.cross(pole)).normalized(), Eigen::Vector3d::Zero()};
    onPole.axes[2] = onPole.axes[0].cross(onPole.axes[1]).normalized();
    onPole.axes[1] = onPole.axes[2].cross(onPole.axes[0]);
    ASSERT_LT(ResolvedShear(onPole, faults[i]), kNoShear);
    EXPECT_EQ(MisfitAngle(ReducedTensor(onPole, 1), faults[i]), 90);
  }
}

// Where the data leave sigma2 and sigma3 loose (R near 0 on Crete), a
// resample's optimum may lie far from the fit: the bootstrap's local
// searches from the fit and from each resample's Michael solution give the
// cones and R interval of a global search of every resample.
TEST(StressInversion, AngelierBootstrapAgreesWithAGlobalSearchOfEveryResample) {
  for (const bool outlier : {false, true}) {
    SCOPED_TRACE(outlier ? "with the outlier" : "Crete");
    const auto faults = CreteFaults(outlier);
    InversionOptions options;
    options.method = InversionMethod::Angelier;
    const InversionResult r = InvertStress(faults, options);
    BootstrapOptions local{500, 1};
    BootstrapOptions global = local;
    global.globalSearch = true;
    const BootstrapResult a = BootstrapStress(faults, r, local);
    const BootstrapResult b = BootstrapStress(faults, r, global);
    std::printf("local cones %.1f %.1f %.1f R [%.3f, %.3f]; global %.1f %.1f %.1f R [%.3f, %.3f]\n",
                a.axisConfidence[0], a.axisConfidence[1], a.axisConfidence[2], a.ratioLow, a.ratioHigh,
                b.axisConfidence[0], b.axisConfidence[1], b.axisConfidence[2], b.ratioLow, b.ratioHigh);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(a.axisConfidence[k], b.axisConfidence[k], 3) << k;
    EXPECT_NEAR(a.ratioLow, b.ratioLow, 0.02);
    EXPECT_NEAR(a.ratioHigh, b.ratioHigh, 0.02);
    // sigma2 and sigma3 are loose indeed: cones of tens of degrees.
    EXPECT_GT(a.axisConfidence[1], 40);
  }
}

}  // namespace
}  // namespace faldoran
