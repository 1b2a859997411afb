/*
 * Builds a StressState by one of three routes: analysis parameters at rock failure, vertical and
 * horizontal magnitudes, or principal magnitudes with two measured axes. Bad input leaves each
 * builder as an EStressInput thrown through Fail, so no partly filled state is returned. Entry i
 * of principal and entry i of axes describe the same stress, and each route keeps that pairing.
 * NetFrameStress reuses the rock-failure route and replaces only the axes; the two measured routes
 * leave the analysis member empty. QuestionableStress stands apart: it collects warnings about
 * computable values and does not call Fail.
 */
#include "StressState.h"

#include <charconv>
#include <cmath>
#include <string>

#include "AngleHelpers.h"
#include "Criteria.h"

namespace faldoran {

namespace {

constexpr Real kRadian = kPi / 180;

[[noreturn]] void Fail(const std::string& why) { throw EStressInput(why); }

void CheckFinite(double v, const char* name) {
  if (!std::isfinite(v)) Fail(std::string("valor no válido de ") + name);
}

// A horizontal unit vector at `azimuth` degrees.
Vector3 Horizontal(double azimuth) {
  Real s = 0, c = 0;
  SinCosDegrees(azimuth, s, c);
  return {c, s, 0};
}

// Positive plunge points down: trend 90, plunge 30 gives (0, 0.866, 0.5).
Vector3 LineVector(const LineAttitude& line) {
  Real st = 0, ct = 0, sp = 0, cp = 0;
  SinCosDegrees(line.trend, st, ct);
  SinCosDegrees(line.plunge, sp, cp);
  return {ct * cp, st * cp, sp};
}

Real Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// In north-east-down components north x east = down, so the right-hand rule holds without a sign
// change.
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The argument must not be the zero vector, since its length is the divisor.
Vector3 Unit(const Vector3& a) {
  const Real n = std::sqrt(Dot(a, a));
  return {a[0] / n, a[1] / n, a[2] / n};
}

}  // namespace

double NetShmaxAzimuth(Regime regime) { return regime == Regime::Normal ? 0.0 : 90.0; }

StressState StressAtRockFailure(const AnalysisParameters& state) {
  const Real shmaxAzimuth = state.ShmaxAzimuth;
  if (!std::isfinite(shmaxAzimuth)) Fail("valor no válido de la orientación de SHmax");
  const std::optional<Regime> regime = RegimeOfItemIndex(VerticalIndex(state.VerticalAxis));
  if (!regime) Fail("ningún esfuerzo principal es vertical");

  StressState s;
  // 1e-6 turns pascals into MPa: density 2700, gravity 9.81 and depth 1000 give 26.487.
  const Real sv = state.Density * state.Gravity * state.Depth * 1e-6L;
  const Real delta = RockDifferentialStress(state) * 1e-6L;
  // The coefficient decides which principal stress equals sv: 1 makes it sigma1, R makes it sigma2
  // and 0 makes it sigma3.
  const Real s3 = sv - VerticalCoefficient(state) * delta;
  s.principal = {s3 + delta, s3 + state.ShapeFactorR * delta, s3};
  s.porePressure = state.PPF2 * sv;
  // Testing the results catches a NaN or overflow from whichever parameter caused it.
  for (Real v : {s.principal[0], s.principal[1], s.principal[2], s.porePressure})
    if (!std::isfinite(v)) Fail("los parámetros no dan esfuerzos finitos");

  // The net's north and east turned clockwise so that SHmax goes from its
  // place on the net to its azimuth.
  const double turn = static_cast<double>(shmaxAzimuth) - NetShmaxAzimuth(*regime);
  // The members of net are indices into principal and axes. In the lateral regime an azimuth of
  // 120 gives a turn of 30, so the north axis lies at 30 and the east one, SHmax, at 120.
  const NetAxes net = NetAxesFor(*regime);
  s.axes[static_cast<std::size_t>(net.vertical)] = {0, 0, 1};
  s.axes[static_cast<std::size_t>(net.north)] = Horizontal(turn);
  s.axes[static_cast<std::size_t>(net.east)] = Horizontal(turn + 90);
  s.analysis = state;
  return s;
}

StressState NetFrameStress(const AnalysisParameters& state) {
  StressState stress = StressAtRockFailure(state);
  // StressAtRockFailure has already thrown if no principal stress is vertical, so it must run
  // before this lookup. The azimuth must be finite too, although the turned axes are overwritten
  // here.
  const NetAxes net = NetAxesFor(RegimeOfVerticalAxis(state.VerticalAxis));
  stress.axes[static_cast<std::size_t>(net.north)] = {1, 0, 0};
  stress.axes[static_cast<std::size_t>(net.east)] = {0, 1, 0};
  stress.axes[static_cast<std::size_t>(net.vertical)] = {0, 0, 1};
  return stress;
}

StressState StressFromMagnitudes(double sv, double shmax, double shmin, double pp, double shmaxAzimuth) {
  CheckFinite(sv, "Sv");
  CheckFinite(shmax, "SHmax");
  CheckFinite(shmin, "Shmin");
  CheckFinite(pp, "Pp");
  CheckFinite(shmaxAzimuth, "la orientación de SHmax");
  if (!(shmax >= shmin)) Fail("SHmax debe ser mayor o igual que Shmin");
  const Vector3 vertical{0, 0, 1};
  const Vector3 h = Horizontal(shmaxAzimuth);
  const Vector3 hmin = Horizontal(shmaxAzimuth + 90);
  StressState s;
  // Magnitudes and axes are ordered together. Sv 50, SHmax 60, Shmin 30 takes the second branch:
  // principal {60, 50, 30}, with the vertical as the sigma2 axis.
  if (sv >= shmax) {
    s.principal = {sv, shmax, shmin};
    s.axes = {vertical, h, hmin};
  } else if (sv >= shmin) {
    s.principal = {shmax, sv, shmin};
    s.axes = {h, vertical, hmin};
  } else {
    s.principal = {shmax, shmin, sv};
    s.axes = {h, hmin, vertical};
  }
  s.porePressure = pp;
  return s;
}

StressState StressFromPrincipal(double s1, double s2, double s3, double pp,
                                const std::array<std::optional<LineAttitude>, 3>& axes) {
  CheckFinite(s1, "S1");
  CheckFinite(s2, "S2");
  CheckFinite(s3, "S3");
  CheckFinite(pp, "Pp");
  if (!(s1 >= s2 && s2 >= s3)) Fail("los esfuerzos principales deben cumplir S1 >= S2 >= S3");
  int given[2];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const auto& a = axes[static_cast<std::size_t>(i)];
    if (!a) continue;
    // Refusing a third axis before the store below keeps given within its two entries; these end
    // up in ascending order.
    if (count == 2) Fail("indique los ejes de dos esfuerzos principales, no de tres");
    if (!std::isfinite(a->trend)) Fail("dirección no válida del eje de S" + std::to_string(i + 1));
    // The negated form also refuses a NaN plunge.
    if (!(a->plunge >= 0 && a->plunge <= 90))
      Fail("inmersión fuera de rango (0 a 90) del eje de S" + std::to_string(i + 1));
    given[count++] = i;
  }
  if (count != 2) Fail("indique los ejes de dos esfuerzos principales");

  const Vector3 a = Unit(LineVector(*axes[static_cast<std::size_t>(given[0])]));
  Vector3 b = Unit(LineVector(*axes[static_cast<std::size_t>(given[1])]));
  const Real cosine = Dot(a, b);
  // sin 0.5° is about 0.0087, so angles from 89.5 to 90.5 degrees pass. fabs makes the sense of
  // either line irrelevant.
  if (!(std::fabs(cosine) <= std::sin(0.5L * kRadian)))
    Fail("los ejes de S" + std::to_string(given[0] + 1) + " y S" + std::to_string(given[1] + 1) +
         " no son perpendiculares (tolerancia 0.5 grados)");
  // Removes from b its component along a, so a stays as given and b takes the whole correction.
  // The tolerance above keeps the remainder far from zero length.
  b = Unit({b[0] - cosine * a[0], b[1] - cosine * a[1], b[2] - cosine * a[2]});

  StressState s;
  s.principal = {s1, s2, s3};
  s.porePressure = pp;
  s.axes[static_cast<std::size_t>(given[0])] = a;
  s.axes[static_cast<std::size_t>(given[1])] = b;
  // The third: S3 = S1 x S2, S1 = S2 x S3, S2 = S3 x S1.
  const int third = 3 - given[0] - given[1];
  // Cyclic indices give the right order of factors: with S1 and S3 given, third is 1, next is S3
  // and after is S1. The product may point upwards: S1 east and S2 north give S3 = (0, 0, -1).
  const Vector3& next = s.axes[static_cast<std::size_t>((third + 1) % 3)];
  const Vector3& after = s.axes[static_cast<std::size_t>((third + 2) % 3)];
  s.axes[static_cast<std::size_t>(third)] = Unit(Cross(next, after));
  return s;
}

namespace {

// A magnitude in MPa as written in a message: the shortest text that reads back.
std::string Mpa(double value) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

}  // namespace

std::vector<std::string> QuestionableStress(const std::vector<NamedMagnitude>& magnitudes, double porePressure) {
  std::vector<std::string> warnings;
  const NamedMagnitude* least = nullptr;
  for (const NamedMagnitude& m : magnitudes) {
    // Zero warns as well as negative values. The inner parentheses form a std::string first,
    // because two character pointers cannot be added.
    if (!(m.value > 0))
      warnings.push_back(m.name + (" = " + Mpa(m.value)) +
                         " MPa no es una compresión: en profundidad los esfuerzos principales son compresivos "
                         "(positivos con este convenio)");
    // The strict comparison keeps the first of equal magnitudes as the one named in the message.
    if (!least || m.value < least->value) least = &m;
  }
  if (porePressure < 0)
    warnings.push_back("la presión de poro Pp = " + Mpa(porePressure) +
                       " MPa es negativa: en profundidad la presión de fluido es positiva");
  // An empty list leaves least null and skips this test. With Sv 50, SHmax 60, Shmin 30 and Pp 35
  // the warning names Shmin.
  if (least && porePressure > least->value)
    warnings.push_back("la presión de poro Pp = " + Mpa(porePressure) + " MPa supera a " + least->name + " = " +
                       Mpa(least->value) +
                       " MPa: el esfuerzo efectivo mínimo es de tracción, los planos que la presión de fluido "
                       "mantiene abiertos (σn' ≤ 0) no tienen tendencia al deslizamiento");
  return warnings;
}

}  // namespace faldoran
