// Fault slip potential: each fault's mechanics against the stress tensor
// written out independently (the field's formula: S = SHmax eH eH' + Shmin
// eh eh' + Sv ez ez'), A-phi against its definition, the Theis
// superposition's limits, and the Monte Carlo's FSP (0 without a pressure
// rise, 1 beyond every sample, monotone for a well that never shuts in,
// the same with any thread count).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "fsp/SlipPotential.h"
#include "fsp/Theis.h"

namespace faldoran::fsp {
namespace {

constexpr double kPsiPerFtDepth = 0.00689475729 * 11000;  // MPa per psi/ft at 11000 ft

// FSP's default stress: Sv 1.1, SHmax 1.22, Shmin 0.693, Pp 0.43 psi/ft at
// 11000 ft, SHmax at N70E.
FieldStress DefaultStress() {
  FieldStress s;
  s.sv = 1.1 * kPsiPerFtDepth;
  s.shmax = 1.22 * kPsiPerFtDepth;
  s.shmin = 0.693 * kPsiPerFtDepth;
  s.pp = 0.43 * kPsiPerFtDepth;
  s.shmaxAzimuth = 70;
  return s;
}

// sigma_n', tau and dPp from the tensor in north-east-down axes.
struct Independent {
  double sn, tau, dpp;
};
Independent Direct(const FieldStress& s, double strike, double dip, double mu) {
  const double a = s.shmaxAzimuth * std::numbers::pi / 180;
  const double eH[3] = {std::cos(a), std::sin(a), 0}, eh[3] = {-std::sin(a), std::cos(a), 0};
  double S[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      S[i][j] = double(s.shmax) * eH[i] * eH[j] + double(s.shmin) * eh[i] * eh[j] + (i == 2 && j == 2 ? double(s.sv) : 0);
  const double dd = (strike + 90) * std::numbers::pi / 180, dp = dip * std::numbers::pi / 180;
  const double n[3] = {-std::sin(dp) * std::cos(dd), -std::sin(dp) * std::sin(dd), std::cos(dp)};
  double t[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i] += S[i][j] * n[j];
  const double sn = t[0] * n[0] + t[1] * n[1] + t[2] * n[2];
  const double tau = std::sqrt(std::max(0.0, t[0] * t[0] + t[1] * t[1] + t[2] * t[2] - sn * sn));
  return {sn - double(s.pp), tau, std::max(0.0, sn - double(s.pp) - tau / mu)};
}

TEST(FaultMechanics, AgreesWithTheTensorWrittenOut) {
  const FieldStress s = DefaultStress();
  const StressState stress = PlacedStress(ResolveMagnitudes(s), s.shmaxAzimuth);
  struct Case {
    double strike, dip, mu;
  };
  for (const Case c : {Case{324.5, 66, 0.6}, Case{0, 90, 0.6}, Case{45, 60, 0.5}, Case{250, 30, 0.7}, Case{100, 75, 0.6},
                       Case{25, 89.9, 0.6}, Case{160, 0, 0.6}}) {
    SCOPED_TRACE(testing::Message() << c.strike << "/" << c.dip);
    const FaultMechanics m = MechanicsOf(stress, c.strike, c.dip, c.mu);
    const Independent d = Direct(s, c.strike, c.dip, c.mu);
    EXPECT_NEAR(m.sigmaN, d.sn, 1e-9);
    EXPECT_NEAR(m.tau, d.tau, 1e-9);
    EXPECT_NEAR(m.dppToSlip, d.dpp, 1e-9);
    EXPECT_NEAR(m.slipTendency, d.tau / d.sn, 1e-12);
    EXPECT_NEAR(m.cff, d.tau - c.mu * d.sn, 1e-9);
    EXPECT_NEAR(m.scu, d.tau / (c.mu * d.sn), 1e-12);
  }
}

TEST(FaultMechanics, AFaultThatSlipsAlreadyNeedsNoRiseAndSaysSo) {
  // Pp close to Shmin: the optimally oriented strike-slip fault (30 degrees
  // from SHmax for mu 0.6) is past its slip line.
  FieldStress s = DefaultStress();
  s.pp = 0.68 * kPsiPerFtDepth;
  const StressState stress = PlacedStress(ResolveMagnitudes(s), s.shmaxAzimuth);
  const FaultMechanics m = MechanicsOf(stress, 70 + 30, 90, 0.6);
  EXPECT_TRUE(m.alreadySlips);
  EXPECT_EQ(m.dppToSlip, 0.0);
  EXPECT_GT(m.cff, 0);
  const FaultMechanics held = MechanicsOf(PlacedStress(ResolveMagnitudes(DefaultStress()), 70), 100, 90, 0.6);
  EXPECT_FALSE(held.alreadySlips);
  EXPECT_GT(held.dppToSlip, 0);
  EXPECT_LT(held.cff, 0);
}

TEST(APhi, GivesBackItsPhiAndRegimeWithAndWithoutShmin) {
  struct Case {
    double aphi;
    bool withShmin;
    double shmin;
  };
  const double sv = 70, pp = 30;
  for (const Case c : {Case{0.4, true, 50}, Case{1.3, true, 50}, Case{2.6, true, 90}, Case{0.4, false, 0},
                       Case{1.3, false, 0}, Case{2.6, false, 0}}) {
    SCOPED_TRACE(testing::Message() << c.aphi << (c.withShmin ? " with Shmin" : " at the frictional limit"));
    FieldStress s;
    s.source = StressSource::APhi;
    s.sv = sv;
    s.pp = pp;
    s.aphi = c.aphi;
    s.aphiWithShmin = c.withShmin;
    s.shmin = c.shmin;
    const StressMagnitudes m = ResolveMagnitudes(s);
    std::array<double, 3> p{double(m.sv), double(m.shmax), double(m.shmin)};
    std::sort(p.begin(), p.end(), std::greater<>());
    const int n = int(std::floor(c.aphi));
    const double phi = (p[1] - p[2]) / (p[0] - p[2]);
    EXPECT_NEAR((n + 0.5) + (n % 2 ? -1 : 1) * (phi - 0.5), c.aphi, 1e-12);
    // Sv is S1, S2, S3 in the normal, strike-slip, reverse regimes.
    EXPECT_DOUBLE_EQ(p[n], sv);
    if (c.withShmin) {
      EXPECT_DOUBLE_EQ(double(m.shmin), c.shmin);
    } else {
      const double q = std::pow(std::sqrt(0.6 * 0.6 + 1) + 0.6, 2);
      EXPECT_NEAR((p[0] - pp) / (p[2] - pp), q, 1e-12);
    }
  }
  FieldStress bad;
  bad.source = StressSource::APhi;
  bad.sv = 70;
  bad.aphi = 3.2;
  EXPECT_THROW(ResolveMagnitudes(bad), EFspInput);
}

InjectionWell ConstantWell(double east, double north, double rate, double start = 0) {
  return InjectionWell{"W", east, north, {{start, rate}}};
}

TEST(Theis, ItsLimitsNearAndFarAndBeforeInjection) {
  const Aquifer aquifer;
  const PressureField field(aquifer, {ConstantWell(0, 0, 0.01, 1000)});
  const Real year = 365.25L * 86400;
  EXPECT_EQ(field.RiseAt(500, 0, 1000), 0);   // at the start: nothing yet
  EXPECT_EQ(field.RiseAt(500, 0, 10), 0);     // before it
  EXPECT_EQ(field.RiseAt(5e7, 0, year), 0);   // far beyond the flow's reach
  const Real atWell = field.RiseAt(0, 0, year);
  EXPECT_TRUE(std::isfinite(atWell));
  EXPECT_EQ(atWell, field.RiseAt(kWellRadius, 0, year));
  EXPECT_GT(atWell, field.RiseAt(1, 0, year));
  // The closed form: rho g Q / (4 pi T) E1(r^2 S / (4 T t)), with E1 of
  // a moderate argument written as its series.
  const Real T = Transmissivity(aquifer), S = Storativity(aquifer);
  const Real r = 2000, t = year - 1000;
  const Real u = r * r * S / (4 * T * t);
  Real series = -0.57721566490153286060651209L - std::log(u), term = 1;
  for (int k = 1; k < 60; ++k) {
    term *= -u / k;
    series -= term / k;
  }
  const Real expected = 1000 * kGravity * 0.01L / (4 * std::numbers::pi_v<Real> * T) * series * 1e-6L;
  EXPECT_NEAR(double(field.RiseAt(r, 0, year) / expected), 1.0, 1e-15);
  EXPECT_THROW(PressureField(aquifer, {InjectionWell{"X", 0, 0, {}}}), EFspInput);
  EXPECT_THROW(PressureField(aquifer, {InjectionWell{"X", 0, 0, {{0, -1}}}}), EFspInput);
  EXPECT_THROW(PressureField(aquifer, {InjectionWell{"X", 0, 0, {{10, 1}, {5, 1}}}}), EFspInput);
}

FspRun SpreadRun() {
  FspRun run;
  run.stress = DefaultStress();
  for (int k = 0; k < 12; ++k)
    run.faults.push_back({"F" + std::to_string(k), Real(k) * 800, Real(k % 3) * 500, Real(30 * k), 60 + Real(k), 0.6L, {}});
  run.samples = 2000;
  run.seed = 7;
  run.spreads[FspInputName::Strike] = {SpreadShape::Uniform, 10};
  run.spreads[FspInputName::Dip] = {SpreadShape::Uniform, 5};
  run.spreads[FspInputName::Friction] = {SpreadShape::Uniform, 0.05L};
  run.spreads[FspInputName::ShmaxAzimuth] = {SpreadShape::Normal, 5};
  run.spreads[FspInputName::Sv] = {SpreadShape::Uniform, 2};
  return run;
}

TEST(SlipPotentialMonteCarlo, TheSameWithOneThreadAndMany) {
  const FspRun run = SpreadRun();
  RunControl one, many;
  one.threads = 1;
  many.threads = 6;
  const DppSamples a = SampleDppToSlip(run, true, one);
  const DppSamples b = SampleDppToSlip(run, true, many);
  EXPECT_EQ(a.sorted, b.sorted);
  EXPECT_EQ(a.bySample, b.bySample);
  // The samples do spread.
  EXPECT_LT(a.Fault(0)[0], a.Fault(0)[run.samples - 1]);
}

TEST(SlipPotentialMonteCarlo, FspIsZeroWithoutARiseOneBeyondEverySampleAndGrowsUnderAWellThatGoesOn) {
  FspRun run = SpreadRun();
  const DppSamples d = SampleDppToSlip(run, false);
  const PressureField field(Aquifer{}, {ConstantWell(3000, 400, 0.02)});
  const Real year = 365.25L * 86400;
  for (std::size_t f = 0; f < run.faults.size(); ++f) {
    SCOPED_TRACE(run.faults[f].id);
    const double* s = d.Fault(f);
    if (s[0] > 0) EXPECT_EQ(ShareAtOrBelow(s, d.samples, 0.0), 0.0);
    EXPECT_EQ(ShareAtOrBelow(s, d.samples, s[d.samples - 1]), 1.0);
    EXPECT_EQ(ShareAtOrBelow(s, d.samples, s[d.samples - 1] + 1), 1.0);
    double previous = 0, previousRise = 0;
    for (int y = 1; y <= 30; ++y) {
      const double rise = double(field.RiseAt(run.faults[f].east, run.faults[f].north, y * year));
      const double fsp = ShareAtOrBelow(s, d.samples, rise);
      EXPECT_GT(rise, previousRise);
      EXPECT_GE(fsp, previous);
      previous = fsp;
      previousRise = rise;
    }
  }
}

TEST(SlipPotentialMonteCarlo, PairedHydrologyIsTheCdfWhenNothingOfItIsSpread) {
  FspRun run = SpreadRun();
  run.samples = 300;
  const DppSamples d = SampleDppToSlip(run, true);
  const std::vector<InjectionWell> wells{ConstantWell(3000, 400, 0.05)};
  const Real year = 365.25L * 86400;
  const std::vector<Real> times{2 * year, 10 * year};
  const PressureField field(Aquifer{}, wells);
  const std::vector<double> paired = PairedSlipPotential(run, d, Aquifer{}, wells, times);
  for (std::size_t f = 0; f < run.faults.size(); ++f)
    for (std::size_t j = 0; j < times.size(); ++j)
      EXPECT_EQ(paired[f * 2 + j], ShareAtOrBelow(d.Fault(f), d.samples,
                                                  double(field.RiseAt(run.faults[f].east, run.faults[f].north, times[j]))));
  // Spread permeability: the same with any thread count.
  run.spreads[FspInputName::Permeability] = {SpreadShape::Uniform, 50 * 9.869233e-16L};
  RunControl one, many;
  one.threads = 1;
  many.threads = 5;
  EXPECT_EQ(PairedSlipPotential(run, d, Aquifer{}, wells, times, one),
            PairedSlipPotential(run, d, Aquifer{}, wells, times, many));
}

TEST(Tornado, EachBarIsTheFaultWithOneInputAtEitherEnd) {
  FspRun run = SpreadRun();
  const std::vector<TornadoBar> bars = Tornado(run, 4);
  ASSERT_EQ(bars.size(), 5u);  // Sv, azimuth, strike, dip, friction
  const MappedFault& f = run.faults[4];
  const StressState base = PlacedStress(ResolveMagnitudes(run.stress), 70);
  for (const TornadoBar& b : bars) {
    SCOPED_TRACE(FspInputText(b.input));
    if (b.input == FspInputName::Friction) {
      EXPECT_DOUBLE_EQ(b.low, MechanicsOf(base, f.strike, f.dip, 0.55L).dppToSlip);
      EXPECT_DOUBLE_EQ(b.high, MechanicsOf(base, f.strike, f.dip, 0.65L).dppToSlip);
      EXPECT_LT(b.low, b.high);
    }
    if (b.input == FspInputName::Strike) {
      EXPECT_DOUBLE_EQ(b.high, MechanicsOf(base, f.strike + 10, f.dip, f.friction).dppToSlip);
    }
  }
}

}  // namespace
}  // namespace faldoran::fsp
