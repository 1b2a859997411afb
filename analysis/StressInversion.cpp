#include "StressInversion.h"

#include <Eigen/Cholesky>
#include <Eigen/Eigenvalues>
#include <Eigen/Geometry>
#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <exception>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <utility>

#ifdef __SSE2__
#include <immintrin.h>
#endif

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "Quantiles.h"

namespace faldoran {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

using Vector5 = Eigen::Matrix<double, 5, 1>;
using Matrix5 = Eigen::Matrix<double, 5, 5>;

[[noreturn]] void Fail(const std::string& why) { throw EInversionData(why); }

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", x);
  return text;
}

// Faults of weight > 0 whose planes differ by more than kParallelPlanes,
// counted up to `enough` (the count stops there).
int IndependentPlanes(const std::vector<FaultSlip>& faults, const std::vector<double>& weights, int enough) {
  // Two unit normals closer than the limit have a dot product above this cosine. The absolute
  // value below makes a normal and its opposite count as the same plane.
  const double parallel = std::cos(kParallelPlanes * kDegree);
  std::vector<Eigen::Vector3d> kinds;
  // Each fault is compared only with the planes already kept, so the count can depend on the order
  // of the faults when several lie near the limit.
  for (std::size_t i = 0; i < faults.size() && static_cast<int>(kinds.size()) < enough; ++i) {
    if (!(weights[i] > 0)) continue;
    bool seen = false;
    for (const auto& k : kinds)
      if (std::fabs(k.dot(faults[i].normal)) >= parallel) { seen = true; break; }
    if (!seen) kinds.push_back(faults[i].normal);
  }
  return static_cast<int>(kinds.size());
}

// Why a set of faults is under-determined, or nothing.
std::optional<std::string> UnderDetermined(const std::vector<FaultSlip>& faults, const std::vector<double>& weights) {
  std::size_t count = 0;
  for (double w : weights)
    if (w > 0) ++count;
  if (count == 0) return "datos insuficientes: no hay fallas";
  if (count == 1) return "datos insuficientes: una sola falla";
  // Repeated or nearly parallel faults add no new constraint, so distinct planes are counted
  // rather than faults. The count stops at the minimum, which is all the tests below need.
  const int planes = IndependentPlanes(faults, weights, kMinIndependentFaults);
  if (planes == 1) return "datos insuficientes: todas las fallas son paralelas";
  if (planes < kMinIndependentFaults)
    return "datos insuficientes: " + std::to_string(planes) + " planos de falla distintos; hacen falta al menos " +
           std::to_string(kMinIndependentFaults);
  return std::nullopt;
}

// The principal axes (lower-hemisphere ends) and R of a symmetric tensor,
// compression positive; nothing when its principal values are all equal.
std::optional<StressFit> FitOfTensor(const Eigen::Matrix3d& tensor) {
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eigen(tensor);
  const Eigen::Vector3d values = eigen.eigenvalues();  // ascending
  const double spread = values(2) - values(0);
  // The limit is relative for large tensors and absolute for small ones. Equal principal values
  // would leave the axes arbitrary and R as 0 / 0; the negated test rejects NaN as well.
  if (!(spread > 1e-12 * std::max(1.0, values.cwiseAbs().maxCoeff()))) return std::nullopt;
  StressFit fit;
  for (int k = 0; k < 3; ++k) {
    // Eigenvalues come in ascending order, so column 2 - k puts sigma1 first and sigma3 last.
    Eigen::Vector3d a = eigen.eigenvectors().col(2 - k).normalized();
    if (a.z() < 0) a = -a;
    fit.axes[static_cast<std::size_t>(k)] = a;
  }
  // R = (sigma2 - sigma3) / (sigma1 - sigma3): principal values 3, 2, 1 give 0.5. The clamp only
  // absorbs rounding.
  fit.ratio = std::clamp((values(1) - values(0)) / spread, 0.0, 1.0);
  return fit;
}

// Michael's equations of one fault: A x = s with x = (S11, S12, S13, S22,
// S23), S33 = -S11 - S22, and A = (I - n n^T) M(n) for the normal n that
// points into the footwall.
Eigen::Matrix<double, 3, 5> MichaelRows(const FaultSlip& fault) {
  const Eigen::Vector3d n = -fault.normal;
  Eigen::Matrix<double, 3, 5> m;
  // M(n) x is the traction S n written out in the five unknowns; the third row holds -n(2) twice
  // because S33 is replaced by -S11 - S22.
  m << n(0), n(1), n(2), 0, 0,
       0, n(0), 0, n(1), n(2),
       -n(2), 0, n(0), -n(2), n(1);
  // Removes the part of the traction along n, leaving the shear; this holds only for a normal of
  // unit length. The equations therefore ask the shear to match the slip vector in size as well as
  // in direction.
  const Eigen::Matrix3d project = Eigen::Matrix3d::Identity() - n * n.transpose();
  return project * m;
}

// Rebuilds the symmetric tensor from the five unknowns; the last entry makes the trace zero, as
// MichaelRows assumed.
Eigen::Matrix3d DeviatoricOf(const Vector5& x) {
  Eigen::Matrix3d s;
  s << x(0), x(1), x(2),
       x(1), x(3), x(4),
       x(2), x(4), -x(0) - x(3);
  return s;
}

// Whether the planes determine the tensor, from Michael's summed normal
// matrix: singular when a nonzero deviatoric tensor has every fault's
// normal as a principal axis (the planes of one zone, for example). Adding
// such a tensor changes no fault's shear, so neither the equal-shear fit
// nor the angular misfit can tell the tensors apart: both methods refuse
// the set.
bool Determined(const Matrix5& g) {
  const Eigen::SelfAdjointEigenSolver<Matrix5> eigen(g, Eigen::EigenvaluesOnly);
  const double largest = eigen.eigenvalues()(4), smallest = eigen.eigenvalues()(0);
  return largest > 0 && smallest > 1e-10 * largest;
}

// The Michael fit from the summed normal equations; nothing when they leave
// the tensor undetermined.
std::optional<StressFit> MichaelFromNormalEquations(const Matrix5& g, const Vector5& h) {
  if (!Determined(g)) return std::nullopt;
  const Vector5 x = g.ldlt().solve(h);
  return FitOfTensor(DeviatoricOf(x));
}

// Michael's normal equations of the faults of weight > 0, each counted
// `weight` times.
struct NormalEquations {
  Matrix5 g = Matrix5::Zero();
  Vector5 h = Vector5::Zero();
};

NormalEquations SummedNormalEquations(const std::vector<FaultSlip>& faults, const std::vector<double>& weights) {
  NormalEquations e;
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (!(weights[i] > 0)) continue;
    const Eigen::Matrix<double, 3, 5> a = MichaelRows(faults[i]);
    e.g.noalias() += weights[i] * (a.transpose() * a);
    e.h.noalias() += weights[i] * (a.transpose() * faults[i].slip);
  }
  return e;
}

// The faults of weight > 0, for the misfit sums: the footwall normals'
// and the slips' north, east and down components, an array each, and the
// weights.
struct WeightedFaults {
  std::array<std::vector<double>, 3> normal;
  std::array<std::vector<double>, 3> slip;
  std::vector<double> weights;
  /// Whether the sums may use the pool's threads (a single fit; a
  /// bootstrap's resamples already run one per thread).
  bool parallel = false;
  std::size_t Count() const { return weights.size(); }
};

WeightedFaults Gather(const std::vector<FaultSlip>& faults, const std::vector<double>& weights) {
  std::size_t count = 0;
  for (double w : weights)
    if (w > 0) ++count;
  WeightedFaults g;
  for (std::size_t c = 0; c < 3; ++c) {
    g.normal[c].reserve(count);
    g.slip[c].reserve(count);
  }
  g.weights.reserve(count);
  for (std::size_t i = 0; i < faults.size(); ++i) {
    if (!(weights[i] > 0)) continue;
    const Eigen::Vector3d n = -faults[i].normal;
    for (std::size_t c = 0; c < 3; ++c) {
      g.normal[c].push_back(n(static_cast<long>(c)));
      g.slip[c].push_back(faults[i].slip(static_cast<long>(c)));
    }
    g.weights.push_back(weights[i]);
  }
  return g;
}

// The cosine of the angle between a slip and the shear traction of the
// reduced tensor diag(1, R, 0), from the first two stress-frame components
// of the footwall normal (n0, n1) and of the slip (s0, s1), scaled down
// where the shear is below kNoShear: (tau . s) / max(|tau|, kNoShear), 0
// without shear and continuous across kNoShear. With t =
// (n0, R n1, 0) and sigma_n = n0^2 + R n1^2, the shear is t - sigma_n n:
// its square length is |t|^2 - sigma_n^2, and its product with the slip is
// t . s, since the slip lies in the plane (n . s = 0).
inline double ShearCosine(double n0, double n1, double s0, double s1, double ratio) {
  const double sigma = n0 * n0 + ratio * n1 * n1;
  const double shear2 = n0 * n0 + ratio * ratio * n1 * n1 - sigma * sigma;
  return (n0 * s0 + ratio * n1 * s1) / std::sqrt(std::max(shear2, kNoShear * kNoShear));
}

// The first two stress-frame components of a vector (x, y, z) under axes q
// (columns sigma1, sigma2, sigma3): the first two rows of q^T times it,
// each sum (q0i x + q1i y) + q2i z, as Eigen's product of the 2 x 3 rows
// and the 3 x N columns adds them.
struct FrameRows {
  double a0, a1, a2;  // sigma1's axis
  double b0, b1, b2;  // sigma2's axis
  explicit FrameRows(const Eigen::Matrix3d& q)
      : a0(q(0, 0)), a1(q(1, 0)), a2(q(2, 0)), b0(q(0, 1)), b1(q(1, 1)), b2(q(2, 1)) {}
  double First(double x, double y, double z) const { return (a0 * x + a1 * y) + a2 * z; }
  double Second(double x, double y, double z) const { return (b0 * x + b1 * y) + b2 * z; }
};

// Faults worked out at a time into buffers of the stack.
constexpr std::size_t kBlock = 256;

// The stress-frame components of faults [begin, end) (at most kBlock):
// n0, n1 of the footwall normals, s0, s1 of the slips. Two faults at a time
// in SSE2's registers, each lane by the operations, in the order, of
// FrameRows (IEEE arithmetic rounds a lane as the scalar code rounds); the
// odd one by FrameRows itself.
void FrameComponents(const WeightedFaults& d, const FrameRows& r, std::size_t begin, std::size_t end, double* n0,
                     double* n1, double* s0, double* s1) {
  const double *nx = d.normal[0].data(), *ny = d.normal[1].data(), *nz = d.normal[2].data();
  const double *sx = d.slip[0].data(), *sy = d.slip[1].data(), *sz = d.slip[2].data();
  std::size_t i = begin, k = 0;
#ifdef __SSE2__
  const __m128d a0 = _mm_set1_pd(r.a0), a1 = _mm_set1_pd(r.a1), a2 = _mm_set1_pd(r.a2);
  const __m128d b0 = _mm_set1_pd(r.b0), b1 = _mm_set1_pd(r.b1), b2 = _mm_set1_pd(r.b2);
  const auto first = [&](__m128d x, __m128d y, __m128d z) {
    return _mm_add_pd(_mm_add_pd(_mm_mul_pd(a0, x), _mm_mul_pd(a1, y)), _mm_mul_pd(a2, z));
  };
  const auto second = [&](__m128d x, __m128d y, __m128d z) {
    return _mm_add_pd(_mm_add_pd(_mm_mul_pd(b0, x), _mm_mul_pd(b1, y)), _mm_mul_pd(b2, z));
  };
  for (; i + 2 <= end; i += 2, k += 2) {
    const __m128d x = _mm_loadu_pd(nx + i), y = _mm_loadu_pd(ny + i), z = _mm_loadu_pd(nz + i);
    const __m128d u = _mm_loadu_pd(sx + i), v = _mm_loadu_pd(sy + i), w = _mm_loadu_pd(sz + i);
    _mm_storeu_pd(n0 + k, first(x, y, z));
    _mm_storeu_pd(n1 + k, second(x, y, z));
    _mm_storeu_pd(s0 + k, first(u, v, w));
    _mm_storeu_pd(s1 + k, second(u, v, w));
  }
#endif
  for (; i < end; ++i, ++k) {
    n0[k] = r.First(nx[i], ny[i], nz[i]);
    n1[k] = r.Second(nx[i], ny[i], nz[i]);
    s0[k] = r.First(sx[i], sy[i], sz[i]);
    s1[k] = r.Second(sx[i], sy[i], sz[i]);
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// GCC's own AVX-512 header leaves a register undefined in _mm512_set1_pd.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// CosineTerms four at a time in AVX's registers, where the processor has
// them (the square roots and divisions, most of a sum's time, then go twice
// as fast); the same operations in the same order, so the same bits.
__attribute__((target("avx"))) std::size_t CosineTermsAvx(const double* n0, const double* n1, const double* s0,
                                                           const double* s1, const double* w, std::size_t count,
                                                           double ratio, double* out) {
  const __m256d r = _mm256_set1_pd(ratio), rr = _mm256_set1_pd(ratio * ratio);
  const __m256d least = _mm256_set1_pd(kNoShear * kNoShear), one = _mm256_set1_pd(1.0);
  std::size_t k = 0;
  for (; k + 4 <= count; k += 4) {
    const __m256d x0 = _mm256_loadu_pd(n0 + k), x1 = _mm256_loadu_pd(n1 + k);
    const __m256d y0 = _mm256_loadu_pd(s0 + k), y1 = _mm256_loadu_pd(s1 + k);
    const __m256d square = _mm256_mul_pd(x0, x0);
    const __m256d rx1 = _mm256_mul_pd(r, x1);
    const __m256d sigma = _mm256_add_pd(square, _mm256_mul_pd(rx1, x1));
    const __m256d shear2 =
        _mm256_sub_pd(_mm256_add_pd(square, _mm256_mul_pd(_mm256_mul_pd(rr, x1), x1)), _mm256_mul_pd(sigma, sigma));
    const __m256d along = _mm256_add_pd(_mm256_mul_pd(x0, y0), _mm256_mul_pd(rx1, y1));
    const __m256d cosine = _mm256_div_pd(along, _mm256_sqrt_pd(_mm256_max_pd(least, shear2)));
    _mm256_storeu_pd(out + k, _mm256_mul_pd(_mm256_loadu_pd(w + k), _mm256_sub_pd(one, cosine)));
  }
  return k;
}

// The same eight at a time with AVX-512.
__attribute__((target("avx512f"))) std::size_t CosineTermsAvx512(const double* n0, const double* n1,
                                                                 const double* s0, const double* s1,
                                                                 const double* w, std::size_t count, double ratio,
                                                                 double* out) {
  const __m512d r = _mm512_set1_pd(ratio), rr = _mm512_set1_pd(ratio * ratio);
  const __m512d least = _mm512_set1_pd(kNoShear * kNoShear), one = _mm512_set1_pd(1.0);
  std::size_t k = 0;
  for (; k + 8 <= count; k += 8) {
    const __m512d x0 = _mm512_loadu_pd(n0 + k), x1 = _mm512_loadu_pd(n1 + k);
    const __m512d y0 = _mm512_loadu_pd(s0 + k), y1 = _mm512_loadu_pd(s1 + k);
    const __m512d square = _mm512_mul_pd(x0, x0);
    const __m512d rx1 = _mm512_mul_pd(r, x1);
    const __m512d sigma = _mm512_add_pd(square, _mm512_mul_pd(rx1, x1));
    const __m512d shear2 =
        _mm512_sub_pd(_mm512_add_pd(square, _mm512_mul_pd(_mm512_mul_pd(rr, x1), x1)), _mm512_mul_pd(sigma, sigma));
    const __m512d along = _mm512_add_pd(_mm512_mul_pd(x0, y0), _mm512_mul_pd(rx1, y1));
    const __m512d cosine = _mm512_div_pd(along, _mm512_sqrt_pd(_mm512_max_pd(least, shear2)));
    _mm512_storeu_pd(out + k, _mm512_mul_pd(_mm512_loadu_pd(w + k), _mm512_sub_pd(one, cosine)));
  }
  return k;
}

// The terms w (1 - cos theta) of faults i to i + 7 under the rows and R,
// FrameComponents and CosineTerms together with AVX-512 (the same
// operations in the same order).
__attribute__((target("avx512f"))) inline __m512d TermsAvx512(const WeightedFaults& d, const FrameRows& rows,
                                                              double ratio, std::size_t i) {
  const __m512d a0 = _mm512_set1_pd(rows.a0), a1 = _mm512_set1_pd(rows.a1), a2 = _mm512_set1_pd(rows.a2);
  const __m512d b0 = _mm512_set1_pd(rows.b0), b1 = _mm512_set1_pd(rows.b1), b2 = _mm512_set1_pd(rows.b2);
  const __m512d r = _mm512_set1_pd(ratio), rr = _mm512_set1_pd(ratio * ratio);
  const __m512d least = _mm512_set1_pd(kNoShear * kNoShear), one = _mm512_set1_pd(1.0);
  const __m512d x = _mm512_loadu_pd(d.normal[0].data() + i), y = _mm512_loadu_pd(d.normal[1].data() + i);
  const __m512d z = _mm512_loadu_pd(d.normal[2].data() + i);
  const __m512d u = _mm512_loadu_pd(d.slip[0].data() + i), v = _mm512_loadu_pd(d.slip[1].data() + i);
  const __m512d t = _mm512_loadu_pd(d.slip[2].data() + i);
  const __m512d x0 = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(a0, x), _mm512_mul_pd(a1, y)), _mm512_mul_pd(a2, z));
  const __m512d x1 = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(b0, x), _mm512_mul_pd(b1, y)), _mm512_mul_pd(b2, z));
  const __m512d y0 = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(a0, u), _mm512_mul_pd(a1, v)), _mm512_mul_pd(a2, t));
  const __m512d y1 = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(b0, u), _mm512_mul_pd(b1, v)), _mm512_mul_pd(b2, t));
  const __m512d square = _mm512_mul_pd(x0, x0);
  const __m512d rx1 = _mm512_mul_pd(r, x1);
  const __m512d sigma = _mm512_add_pd(square, _mm512_mul_pd(rx1, x1));
  const __m512d shear2 =
      _mm512_sub_pd(_mm512_add_pd(square, _mm512_mul_pd(_mm512_mul_pd(rr, x1), x1)), _mm512_mul_pd(sigma, sigma));
  const __m512d along = _mm512_add_pd(_mm512_mul_pd(x0, y0), _mm512_mul_pd(rx1, y1));
  const __m512d cosine = _mm512_div_pd(along, _mm512_sqrt_pd(_mm512_max_pd(least, shear2)));
  return _mm512_mul_pd(_mm512_loadu_pd(d.weights.data() + i), _mm512_sub_pd(one, cosine));
}

// The terms of faults [begin, end) into out, eight at a time; returns how
// many it did (a multiple of eight).
__attribute__((target("avx512f"))) std::size_t MisfitTermsAvx512(const WeightedFaults& d, const FrameRows& rows,
                                                                 double ratio, std::size_t begin, std::size_t end,
                                                                 double* out) {
  std::size_t i = begin;
  for (; i + 8 <= end; i += 8) _mm512_storeu_pd(out + (i - begin), TermsAvx512(d, rows, ratio, i));
  return i - begin;
}

// The terms of faults [0, end) added to `sum` as they come, in the faults'
// order (the additions, one after another, overlap the next terms' work);
// returns how many it added (a multiple of eight).
__attribute__((target("avx512f"))) std::size_t MisfitSumAvx512(const WeightedFaults& d, const FrameRows& rows,
                                                               double ratio, std::size_t end, double& sum) {
  std::size_t i = 0;
  double total = sum;
  alignas(64) double terms[8];
  for (; i + 8 <= end; i += 8) {
    _mm512_store_pd(terms, TermsAvx512(d, rows, ratio, i));
    for (const double t : terms) total += t;
  }
  sum = total;
  return i;
}

// Two points' sums in one pass: each point's terms added to its own sum as
// they come, in the faults' order; returns how many faults it added (a
// multiple of eight).
__attribute__((target("avx512f"))) std::size_t MisfitPairSumAvx512(const WeightedFaults& d, const FrameRows& rows0,
                                                                   double ratio0, const FrameRows& rows1,
                                                                   double ratio1, std::size_t end, double* sums) {
  std::size_t i = 0;
  double total0 = sums[0], total1 = sums[1];
  alignas(64) double terms0[8];
  alignas(64) double terms1[8];
  for (; i + 8 <= end; i += 8) {
    _mm512_store_pd(terms0, TermsAvx512(d, rows0, ratio0, i));
    _mm512_store_pd(terms1, TermsAvx512(d, rows1, ratio1, i));
    for (std::size_t j = 0; j < 8; ++j) {
      total0 += terms0[j];
      total1 += terms1[j];
    }
  }
  sums[0] = total0;
  sums[1] = total1;
  return i;
}

#pragma GCC diagnostic pop

// What the processor has (its features read first: these are set while
// the program's globals are, perhaps before libgcc reads them itself).
const bool kHasAvx = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") != 0;
}();
const bool kHasAvx512 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx512f") != 0;
}();
#endif

// The terms w (1 - cos theta) of `count` faults from their components and
// weights, cos theta by ShearCosine: several at a time in SSE2's (or AVX's)
// registers by its operations in its order (std::max(shear2, k) is
// maxpd(k, shear2), a NaN kept), the last odd ones by ShearCosine itself.
void CosineTerms(const double* n0, const double* n1, const double* s0, const double* s1, const double* w,
                 std::size_t count, double ratio, double* out) {
  std::size_t k = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (kHasAvx512) k = CosineTermsAvx512(n0, n1, s0, s1, w, count, ratio, out);
  if (kHasAvx) k += CosineTermsAvx(n0 + k, n1 + k, s0 + k, s1 + k, w + k, count - k, ratio, out + k);
#endif
#ifdef __SSE2__
  const __m128d r = _mm_set1_pd(ratio), rr = _mm_set1_pd(ratio * ratio);
  const __m128d least = _mm_set1_pd(kNoShear * kNoShear), one = _mm_set1_pd(1.0);
  for (; k + 2 <= count; k += 2) {
    const __m128d x0 = _mm_loadu_pd(n0 + k), x1 = _mm_loadu_pd(n1 + k);
    const __m128d y0 = _mm_loadu_pd(s0 + k), y1 = _mm_loadu_pd(s1 + k);
    const __m128d square = _mm_mul_pd(x0, x0);
    const __m128d rx1 = _mm_mul_pd(r, x1);
    const __m128d sigma = _mm_add_pd(square, _mm_mul_pd(rx1, x1));
    const __m128d shear2 = _mm_sub_pd(_mm_add_pd(square, _mm_mul_pd(_mm_mul_pd(rr, x1), x1)), _mm_mul_pd(sigma, sigma));
    const __m128d along = _mm_add_pd(_mm_mul_pd(x0, y0), _mm_mul_pd(rx1, y1));
    const __m128d cosine = _mm_div_pd(along, _mm_sqrt_pd(_mm_max_pd(least, shear2)));
    _mm_storeu_pd(out + k, _mm_mul_pd(_mm_loadu_pd(w + k), _mm_sub_pd(one, cosine)));
  }
#endif
  for (; k < count; ++k) out[k] = w[k] * (1.0 - ShearCosine(n0[k], n1[k], s0[k], s1[k], ratio));
}

// The terms w (1 - cos theta) of faults [begin, end) under the rows and R
// (at most kBlock), into out.
void MisfitTerms(const WeightedFaults& d, const FrameRows& rows, double ratio, std::size_t begin, std::size_t end,
                 double* out) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (kHasAvx512) {
    const std::size_t done = MisfitTermsAvx512(d, rows, ratio, begin, end, out);
    begin += done;
    out += done;
  }
#endif
  double n0[kBlock], n1[kBlock], s0[kBlock], s1[kBlock];
  FrameComponents(d, rows, begin, end, n0, n1, s0, s1);
  CosineTerms(n0, n1, s0, s1, d.weights.data() + begin, end - begin, ratio, out);
}

// Faults from which one sum's terms are worked out on the pool's threads,
// then added in the faults' order here (the same sum, bit for bit).
constexpr std::size_t kParallelTerms = 16384;

// sum w (1 - cos theta) for axes q (columns sigma1, sigma2, sigma3) and R,
// the cosines of ShearCosine, added in the faults' order. `terms` (the
// caller's own, one per search under way) holds the terms of a sum worked
// out on the pool's threads.
double AngularMisfit(const WeightedFaults& data, const Eigen::Matrix3d& q, double ratio, std::vector<double>& terms) {
  const FrameRows rows(q);
  const std::size_t count = data.Count();
  double sum = 0;
  if (!data.parallel || count < kParallelTerms) {
    std::size_t first = 0;
#if defined(__x86_64__) && defined(__GNUC__)
    if (kHasAvx512) first = MisfitSumAvx512(data, rows, ratio, count, sum);
#endif
    double block[kBlock];
    for (std::size_t begin = first; begin < count; begin += kBlock) {
      const std::size_t end = std::min(count, begin + kBlock);
      MisfitTerms(data, rows, ratio, begin, end, block);
      for (std::size_t k = 0; k < end - begin; ++k) sum += block[k];
    }
    return sum;
  }
  terms.resize(count);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, 16 * kBlock), [&](const tbb::blocked_range<std::size_t>& r) {
    for (std::size_t begin = r.begin(); begin < r.end(); begin += kBlock)
      MisfitTerms(data, rows, ratio, begin, std::min(r.end(), begin + kBlock), terms.data() + begin);
  });
  for (const double t : terms) sum += t;
  return sum;
}

Eigen::Matrix3d AxesMatrix(const StressFit& fit) {
  Eigen::Matrix3d q;
  q.col(0) = fit.axes[0];
  q.col(1) = fit.axes[1];
  // Taken as a cross product and not from axes[2]: each stored axis was flipped downwards on its
  // own, so the three together may be left-handed.
  q.col(2) = fit.axes[0].cross(fit.axes[1]);
  return q;
}

StressFit FitOfAxes(const Eigen::Matrix3d& q, double ratio) {
  StressFit fit;
  for (int k = 0; k < 3; ++k) {
    Eigen::Vector3d a = q.col(k).normalized();
    // Flipping an axis leaves the stress unchanged, since only a a^T enters the tensor; the lower
    // end is kept as the common form.
    if (a.z() < 0) a = -a;
    fit.axes[static_cast<std::size_t>(k)] = a;
  }
  fit.ratio = std::clamp(ratio, 0.0, 1.0);
  return fit;
}

// The rotation vector's direction is the axis and its length the angle in radians. Multiplying on
// the right makes its components turns about the current sigma1, sigma2 and sigma3 axes.
Eigen::Matrix3d Turned(const Eigen::Matrix3d& q, const Eigen::Vector3d& rotation) {
  const double angle = rotation.norm();
  // Without this return a zero vector would be divided by its zero length; Refine hits this case
  // at its starting point.
  if (angle == 0) return q;
  return q * Eigen::AngleAxisd(angle, rotation / angle).toRotationMatrix();
}

// A point of a local search whose misfit it waits for: axes q (columns
// sigma1, sigma2, sigma3) and R.
struct MisfitPoint {
  Eigen::Matrix3d q;
  double ratio;
};

// A local search as a coroutine: it stops at each point whose misfit it
// needs (Pending) until given it (Give), and ends with its last misfit
// (Result). So several searches on the same faults can have their points'
// sums worked out in one pass over the faults (AngularMisfits), each sum
// as on its own.
class LocalSearch {
 public:
  struct promise_type {
    std::optional<MisfitPoint> pending;
    double value = 0;
    double result = 0;
    std::exception_ptr error;
    LocalSearch get_return_object() { return LocalSearch(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_value(double v) { result = v; }
    void unhandled_exception() { error = std::current_exception(); }
  };

  // co_await Misfit(point): the point's misfit, once given.
  struct Misfit {
    MisfitPoint point;
    promise_type* promise = nullptr;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> h) {
      promise = &h.promise();
      promise->pending = point;
    }
    double await_resume() const { return promise->value; }
  };

  explicit LocalSearch(std::coroutine_handle<promise_type> h) : handle_(h) {}
  LocalSearch(LocalSearch&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  LocalSearch& operator=(LocalSearch&&) = delete;
  ~LocalSearch() {
    if (handle_) handle_.destroy();
  }

  /// Runs to the next point it needs (true) or to its end (false).
  bool Next() {
    handle_.promise().pending.reset();
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return !handle_.done();
  }
  const MisfitPoint& Pending() const { return *handle_.promise().pending; }
  void Give(double value) { handle_.promise().value = value; }
  double Result() const { return handle_.promise().result; }

 private:
  std::coroutine_handle<promise_type> handle_;
};

// A local search from axes q and R (both updated; they must outlive the
// search): two Nelder-Mead runs over four parameters (a small rotation of
// the current axes and R), the second restarted from the first's best with
// steps ten times smaller; each stops when its simplex's values agree
// within `tolerance` or after `maxEvaluations`. Ends with the misfit.
LocalSearch Refine(Eigen::Matrix3d& q, double& ratio, double step, double tolerance, int maxEvaluations) {
  double value = 0;
  for (const double scale : {1.0, 0.1}) {
    const Eigen::Matrix3d base = q;
    const auto at = [&base](const Eigen::Vector4d& x) {
      return MisfitPoint{Turned(base, x.head<3>()), std::clamp(x(3), 0.0, 1.0)};
    };
    const Eigen::Vector4d x0(0, 0, 0, ratio);
    const Eigen::Vector4d steps(step * scale, step * scale, step * scale, ratio > 0.5 ? -step * scale : step * scale);
    std::array<Eigen::Vector4d, 5> x;
    std::array<double, 5> y;
    x[0] = x0;
    for (int i = 0; i < 4; ++i) {
      x[static_cast<std::size_t>(i + 1)] = x0;
      x[static_cast<std::size_t>(i + 1)](i) += steps(i);
    }
    for (std::size_t i = 0; i < 5; ++i) y[i] = co_await LocalSearch::Misfit{at(x[i])};
    int evaluations = 5;
    std::array<std::size_t, 5> order{0, 1, 2, 3, 4};
    while (true) {
      std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return y[a] < y[b]; });
      const std::size_t best = order[0], worst = order[4], second = order[3];
      if (y[worst] - y[best] <= tolerance * (1.0 + std::fabs(y[best])) || evaluations >= maxEvaluations) break;
      Eigen::Vector4d centre = Eigen::Vector4d::Zero();
      for (std::size_t k = 0; k < 4; ++k) centre += x[order[k]];
      centre /= 4.0;
      const Eigen::Vector4d reflected = centre + (centre - x[worst]);
      const double yr = co_await LocalSearch::Misfit{at(reflected)};
      ++evaluations;
      if (yr < y[best]) {
        const Eigen::Vector4d expanded = centre + 2.0 * (centre - x[worst]);
        const double ye = co_await LocalSearch::Misfit{at(expanded)};
        ++evaluations;
        if (ye < yr) {
          x[worst] = expanded, y[worst] = ye;
        } else {
          x[worst] = reflected, y[worst] = yr;
        }
      } else if (yr < y[second]) {
        x[worst] = reflected, y[worst] = yr;
      } else {
        const bool outside = yr < y[worst];
        const Eigen::Vector4d contracted =
            outside ? centre + 0.5 * (reflected - centre) : centre + 0.5 * (x[worst] - centre);
        const double yc = co_await LocalSearch::Misfit{at(contracted)};
        ++evaluations;
        if (yc < (outside ? yr : y[worst])) {
          x[worst] = contracted, y[worst] = yc;
        } else {
          for (std::size_t k = 1; k < 5; ++k) {
            const std::size_t i = order[k];
            x[i] = x[best] + 0.5 * (x[i] - x[best]);
            y[i] = co_await LocalSearch::Misfit{at(x[i])};
            ++evaluations;
          }
        }
      }
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < 5; ++i)
      if (y[i] < y[best]) best = i;
    const MisfitPoint last = at(x[best]);
    q = last.q;
    ratio = last.ratio;
    value = co_await LocalSearch::Misfit{last};
  }
  co_return value;
}

// Runs a search on the faults, one sum at a time; returns its misfit.
double RunSearch(const WeightedFaults& data, LocalSearch search) {
  std::vector<double> terms;
  while (search.Next()) search.Give(AngularMisfit(data, search.Pending().q, search.Pending().ratio, terms));
  return search.Result();
}

// The misfits of several points on the same faults: for a single fit's
// large set, every point's terms on the pool's threads; otherwise two at a
// time with AVX-512 in one pass over the faults; each sum taking its terms
// in the faults' order as AngularMisfit does (the sums' additions side by
// side); else one AngularMisfit each.
void AngularMisfits(const WeightedFaults& data, const std::vector<const MisfitPoint*>& points, double* values,
                    std::vector<std::vector<double>>& all) {
  std::vector<double> terms;
  std::size_t p = 0;
  const std::size_t count = data.Count();
  if (data.parallel && count >= kParallelTerms && points.size() > 1) {
    // Every point's terms on the pool's threads (into `all`, the caller's),
    // then each point's sum in the faults' order, the sums side by side (as
    // AngularMisfit's own).
    all.resize(std::max(all.size(), points.size()));
    for (std::size_t k = 0; k < points.size(); ++k) all[k].resize(count);
    std::vector<FrameRows> rows;
    for (const MisfitPoint* point : points) rows.emplace_back(point->q);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, 16 * kBlock),
                      [&](const tbb::blocked_range<std::size_t>& r) {
                        for (std::size_t k = 0; k < points.size(); ++k)
                          for (std::size_t begin = r.begin(); begin < r.end(); begin += kBlock)
                            MisfitTerms(data, rows[k], points[k]->ratio, begin, std::min(r.end(), begin + kBlock),
                                        all[k].data() + begin);
                      });
    std::vector<double> sums(points.size(), 0.0);
    for (std::size_t f = 0; f < count; ++f)
      for (std::size_t k = 0; k < points.size(); ++k) sums[k] += all[k][f];
    std::copy(sums.begin(), sums.end(), values);
    return;
  }
#if defined(__x86_64__) && defined(__GNUC__)
  if (kHasAvx512 && !data.parallel) {
    for (; p + 2 <= points.size(); p += 2) {
      const FrameRows first(points[p]->q), second(points[p + 1]->q);
      double sums[2] = {0, 0};
      const std::size_t done =
          MisfitPairSumAvx512(data, first, points[p]->ratio, second, points[p + 1]->ratio, count, sums);
      // The last faults (fewer than eight) as AngularMisfit adds them.
      for (std::size_t k = 0; k < 2; ++k) {
        const FrameRows& rows = k == 0 ? first : second;
        double block[kBlock];
        if (done < count) {
          MisfitTerms(data, rows, points[p + k]->ratio, done, count, block);
          for (std::size_t j = 0; j < count - done; ++j) sums[k] += block[j];
        }
        values[p + k] = sums[k];
      }
    }
  }
#endif
  for (; p < points.size(); ++p) values[p] = AngularMisfit(data, points[p]->q, points[p]->ratio, terms);
}

// Runs searches on the same faults side by side: at each round the points
// they wait for are summed in one pass (AngularMisfits). Each search gets
// the misfits it would get on its own, so it takes the same steps.
void RunSearchesTogether(const WeightedFaults& data, std::vector<LocalSearch>& searches) {
  std::vector<bool> running(searches.size());
  for (std::size_t s = 0; s < searches.size(); ++s) running[s] = searches[s].Next();
  std::vector<const MisfitPoint*> points;
  std::vector<std::size_t> owners;
  std::vector<double> values;
  std::vector<std::vector<double>> terms;
  for (;;) {
    points.clear();
    owners.clear();
    for (std::size_t s = 0; s < searches.size(); ++s)
      if (running[s]) {
        points.push_back(&searches[s].Pending());
        owners.push_back(s);
      }
    if (points.empty()) return;
    values.resize(points.size());
    AngularMisfits(data, points, values.data(), terms);
    for (std::size_t p = 0; p < owners.size(); ++p) {
      searches[owners[p]].Give(values[p]);
      running[owners[p]] = searches[owners[p]].Next();
    }
  }
}

// The global grid of the Angelier search, then refinement of its three
// best points.
StressFit AngelierGlobal(const WeightedFaults& data) {
  struct Candidate {
    double value;
    Eigen::Matrix3d q;
    double ratio;
  };
  // sigma1 directions on a Fibonacci spiral over the lower hemisphere,
  // sigma2 every 10 degrees around each, R from 0.05 to 0.95.
  constexpr int kDirections = 200;
  constexpr int kTurns = 18;
  constexpr int kRatios = 10;
  const double golden = std::numbers::pi * (3.0 - std::sqrt(5.0));
  const auto axesAt = [golden](int i, int j) {
    const double z = (i + 0.5) / kDirections;
    const double r = std::sqrt(1.0 - z * z);
    const Eigen::Vector3d s1(r * std::cos(golden * i), r * std::sin(golden * i), z);
    const Eigen::Vector3d e2 = s1.unitOrthogonal();
    const Eigen::Vector3d e3 = s1.cross(e2);
    const double phi = j * 10.0 * kDegree;
    Eigen::Matrix3d q;
    q.col(0) = s1;
    q.col(1) = std::cos(phi) * e2 + std::sin(phi) * e3;
    q.col(2) = s1.cross(q.col(1));
    return q;
  };
  const auto ratioAt = [](int k) { return 0.05 + 0.1 * k; };
  // Every grid point's sum, the orientations over the pool's threads; each
  // sum adds its faults' terms in their order, all ten R at once (the
  // stress-frame components do not depend on R).
  std::vector<std::array<double, kRatios>> sums(static_cast<std::size_t>(kDirections * kTurns));
  const std::size_t count = data.Count();
  const auto sumsAt = [&](int point) {
    const FrameRows rows(axesAt(point / kTurns, point % kTurns));
    std::array<double, kRatios> sum{};
    double n0[kBlock], n1[kBlock], s0[kBlock], s1[kBlock];
    std::array<std::array<double, kBlock>, kRatios> terms;
    for (std::size_t begin = 0; begin < count; begin += kBlock) {
      const std::size_t end = std::min(count, begin + kBlock);
      FrameComponents(data, rows, begin, end, n0, n1, s0, s1);
      for (std::size_t k = 0; k < kRatios; ++k)
        CosineTerms(n0, n1, s0, s1, data.weights.data() + begin, end - begin, ratioAt(static_cast<int>(k)),
                    terms[k].data());
      // Each R's sum takes its terms in the faults' order; the ten sums
      // side by side.
      for (std::size_t f = 0; f < end - begin; ++f)
        for (std::size_t k = 0; k < kRatios; ++k) sum[k] += terms[k][f];
    }
    sums[static_cast<std::size_t>(point)] = sum;
  };
  if (data.parallel) {
    tbb::parallel_for(0, kDirections * kTurns, sumsAt);
  } else {
    for (int point = 0; point < kDirections * kTurns; ++point) sumsAt(point);
  }
  // The three best, taken in the grid's order (ties to the earlier point).
  std::vector<Candidate> best;
  const auto keep = [&](double value, int point, int k) {
    if (best.size() == 3 && value >= best.back().value) return;
    if (best.size() == 3) best.pop_back();
    best.push_back({value, axesAt(point / kTurns, point % kTurns), ratioAt(k)});
    std::sort(best.begin(), best.end(), [](const Candidate& a, const Candidate& b) { return a.value < b.value; });
  };
  for (int point = 0; point < kDirections * kTurns; ++point)
    for (int k = 0; k < kRatios; ++k) keep(sums[static_cast<std::size_t>(point)][static_cast<std::size_t>(k)], point, k);
  // Each refined, the three searches side by side (their points' sums in
  // one pass); the lowest kept, ties to the first.
  std::vector<LocalSearch> searches;
  for (Candidate& c : best) searches.push_back(Refine(c.q, c.ratio, 0.1, 1e-10, 2000));
  RunSearchesTogether(data, searches);
  for (std::size_t c = 0; c < best.size(); ++c) best[c].value = searches[c].Result();
  Candidate chosen{0, Eigen::Matrix3d::Identity(), 0};
  bool first = true;
  for (const Candidate& c : best) {
    if (first || c.value < chosen.value) chosen = c;
    first = false;
  }
  return FitOfAxes(chosen.q, chosen.ratio);
}

std::vector<FaultFit> FaultFits(const std::vector<FaultSlip>& faults, const StressFit& fit, double isotropic) {
  // The isotropic part adds only normal traction, so it leaves the shear direction and hence the
  // misfit angle alone, but it lowers the slip tendency.
  const Eigen::Matrix3d tensor = ReducedTensor(fit, isotropic);
  std::vector<FaultFit> out;
  out.reserve(faults.size());
  for (const FaultSlip& f : faults) out.push_back({MisfitAngle(tensor, f), SlipTendency(tensor, f.normal), false});
  return out;
}

void CheckOptions(const InversionOptions& options) {
  if (options.maxMisfit && !(*options.maxMisfit > 0 && *options.maxMisfit <= 180))
    Fail("el desajuste máximo debe ser mayor que 0 y no mayor que 180 grados");
  // A positive isotropic part makes the smallest principal value positive, so the normal stress
  // that SlipTendency divides by is positive on every plane.
  if (!(std::isfinite(options.isotropic) && options.isotropic > 0))
    Fail("la parte isótropa del tensor debe ser un número finito positivo");
}

// The fit of InvertStress on the faults of weight 1, with its reasons.
StressFit CheckedFit(const std::vector<FaultSlip>& faults, const std::vector<double>& weights, InversionMethod method,
                     const std::string& after) {
  if (const auto why = UnderDetermined(faults, weights)) Fail(*why + after);
  const auto fit = FitStress(faults, weights, method);
  if (!fit) Fail("datos insuficientes: las estrías no determinan el tensor de esfuerzos" + after);
  return *fit;
}

}  // namespace

bool AxisOfEqualStresses(const StressFit& fit, std::size_t axis) {
  return (axis != 0 && fit.ratio < kEqualStresses) || (axis != 2 && fit.ratio > 1 - kEqualStresses);
}

const char* InversionMethodWord(InversionMethod method) {
  return method == InversionMethod::Angelier ? "angelier" : "michael";
}

std::optional<InversionMethod> InversionMethodOfWord(std::string_view word) {
  if (word == "michael") return InversionMethod::Michael;
  if (word == "angelier") return InversionMethod::Angelier;
  return std::nullopt;
}

Eigen::Matrix3d ReducedTensor(const StressFit& fit, double isotropic) {
  // With R = 0.5 and an isotropic part of 1 the principal values are 2, 1.5 and 1.
  const std::array<double, 3> values{1.0 + isotropic, fit.ratio + isotropic, isotropic};
  Eigen::Matrix3d t = Eigen::Matrix3d::Zero();
  for (std::size_t k = 0; k < 3; ++k) t += values[k] * fit.axes[k] * fit.axes[k].transpose();
  return t;
}

double MisfitAngle(const Eigen::Matrix3d& tensor, const FaultSlip& fault) {
  const Eigen::Vector3d n = -fault.normal;
  const Eigen::Vector3d t = tensor * n;
  const Eigen::Vector3d shear = t - t.dot(n) * n;
  const double size = shear.norm();
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> eigen(tensor, Eigen::EigenvaluesOnly);
  const double spread = eigen.eigenvalues()(2) - eigen.eigenvalues()(0);
  if (!(size > 0 && size >= kNoShear * spread)) return 90.0;
  return std::acos(std::clamp(shear.dot(fault.slip) / size, -1.0, 1.0)) / kDegree;
}

// The sign of the normal does not matter, as the traction flips with it. A normal midway between
// principal values 2 and 1 has normal stress 1.5 and shear 0.5, giving 1/3.
double SlipTendency(const Eigen::Matrix3d& tensor, const Eigen::Vector3d& normal) {
  const Eigen::Vector3d t = tensor * normal;
  const double sigma = t.dot(normal);
  return (t - sigma * normal).norm() / sigma;
}

std::optional<StressFit> FitStress(const std::vector<FaultSlip>& faults, const std::vector<double>& weights,
                                   InversionMethod method, const StressFit* start) {
  if (UnderDetermined(faults, weights)) return std::nullopt;
  const NormalEquations equations = SummedNormalEquations(faults, weights);
  if (method == InversionMethod::Michael) return MichaelFromNormalEquations(equations.g, equations.h);
  if (!Determined(equations.g)) return std::nullopt;
  WeightedFaults data = Gather(faults, weights);
  data.parallel = true;
  if (!start) return AngelierGlobal(data);
  Eigen::Matrix3d q = AxesMatrix(*start);
  double ratio = start->ratio;
  RunSearch(data, Refine(q, ratio, 0.05, 1e-8, 1000));
  return FitOfAxes(q, ratio);
}

InversionResult InvertStress(const std::vector<FaultSlip>& faults, const InversionOptions& options) {
  CheckOptions(options);
  std::vector<double> weights(faults.size(), 1.0);
  InversionResult result;
  result.method = options.method;
  result.fit = CheckedFit(faults, weights, options.method, "");
  result.faults = FaultFits(faults, result.fit, options.isotropic);

  // The cut is made once, against the first fit. Misfits are not tested again after the refit, so
  // a kept fault may end above maxMisfit.
  if (options.maxMisfit) {
    for (std::size_t i = 0; i < faults.size(); ++i)
      if (result.faults[i].misfit > *options.maxMisfit) {
        result.dropped.push_back(i);
        weights[i] = 0;
      }
    if (!result.dropped.empty()) {
      const std::string after = " (tras descartar " + std::to_string(result.dropped.size()) +
                                " fallas con desajuste mayor que " + Number(*options.maxMisfit) + " grados)";
      result.fit = CheckedFit(faults, weights, options.method, after);
      result.faults = FaultFits(faults, result.fit, options.isotropic);
      // FaultFits has rebuilt the whole list with every flag false, so the dropped faults are
      // marked again. They still carry their misfit to the new fit.
      for (std::size_t i : result.dropped) result.faults[i].dropped = true;
    }
  }

  for (std::size_t k = 0; k < 3; ++k) result.axisLines[k] = AxisLine(result.fit.axes[k]);
  double sum = 0;
  long kept = 0;
  for (const FaultFit& f : result.faults) {
    if (f.dropped) continue;
    sum += f.misfit;
    result.maxMisfit = std::max(result.maxMisfit, f.misfit);
    ++kept;
  }
  // `kept` is not zero here: CheckedFit has already thrown if too few faults remained.
  result.meanMisfit = sum / static_cast<double>(kept);
  return result;
}

BootstrapResult BootstrapStress(const std::vector<FaultSlip>& faults, const InversionResult& result,
                                const BootstrapOptions& options, const RunControl& control) {
  if (options.resamples < 1 || options.resamples > kMaxBootstrapResamples)
    Fail("el número de remuestreos debe estar entre 1 y " + std::to_string(kMaxBootstrapResamples));
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < faults.size(); ++i)
    if (i >= result.faults.size() || !result.faults[i].dropped) kept.push_back(i);
  if (kept.empty()) Fail("datos insuficientes: no hay fallas");

  // Michael's normal equations of each fault, summed per resample: the
  // Michael fit, and for both methods whether the planes determine the
  // tensor.
  std::vector<Matrix5> g;
  std::vector<Vector5> h;
  for (std::size_t i : kept) {
    const Eigen::Matrix<double, 3, 5> a = MichaelRows(faults[i]);
    g.push_back(a.transpose() * a);
    h.push_back(a.transpose() * faults[i].slip);
  }

  const auto n = static_cast<std::size_t>(options.resamples);
  std::vector<std::optional<StressFit>> fits(n);
  ParallelRuns(options.resamples, control, [&](long index, int) {
    const auto seed = options.seed;
    const auto i = static_cast<std::uint64_t>(index);
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i >> 32)};
    std::mt19937_64 generator(sequence);
    std::uniform_int_distribution<std::size_t> pick(0, kept.size() - 1);
    std::vector<double> weights(faults.size(), 0.0);
    std::vector<int> counts(kept.size(), 0);
    for (std::size_t k = 0; k < kept.size(); ++k) ++counts[pick(generator)];
    for (std::size_t k = 0; k < kept.size(); ++k) weights[kept[k]] = counts[k];
    std::optional<StressFit>& slot = fits[static_cast<std::size_t>(index)];
    if (UnderDetermined(faults, weights)) return;
    Matrix5 gs = Matrix5::Zero();
    Vector5 hs = Vector5::Zero();
    for (std::size_t k = 0; k < kept.size(); ++k) {
      if (counts[k] == 0) continue;
      gs.noalias() += counts[k] * g[k];
      hs.noalias() += counts[k] * h[k];
    }
    const std::optional<StressFit> michael = MichaelFromNormalEquations(gs, hs);
    if (result.method == InversionMethod::Michael || !Determined(gs)) {
      slot = michael;
      return;
    }
    const WeightedFaults data = Gather(faults, weights);
    if (options.globalSearch) {
      slot = AngelierGlobal(data);
      return;
    }
    // A resample's optimum may lie far from the fit where the data leave
    // an axis loose: local searches from the fit and from the resample's
    // own Michael solution, the lower misfit kept (ties to the first). The
    // two searches run side by side, their sums in one pass.
    std::array<Eigen::Matrix3d, 2> q;
    std::array<double, 2> ratio{};
    std::vector<LocalSearch> searches;
    std::size_t started = 0;
    for (const StressFit* start : {&result.fit, michael ? &*michael : nullptr}) {
      if (!start) continue;
      q[started] = AxesMatrix(*start);
      ratio[started] = start->ratio;
      searches.push_back(Refine(q[started], ratio[started], 0.05, 1e-8, 1000));
      ++started;
    }
    RunSearchesTogether(data, searches);
    std::optional<double> lowest;
    for (std::size_t k = 0; k < started; ++k) {
      const double value = searches[k].Result();
      if (!lowest || value < *lowest) {
        lowest = value;
        slot = FitOfAxes(q[k], ratio[k]);
      }
    }
  });

  BootstrapResult out;
  out.resamples = options.resamples;
  std::array<std::vector<double>, 3> angles;
  std::vector<double> ratios;
  for (const auto& fit : fits) {
    if (!fit) {
      ++out.underDetermined;
      continue;
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const double c = std::min(1.0, std::fabs(fit->axes[k].dot(result.fit.axes[k])));
      const bool loose = AxisOfEqualStresses(*fit, k) || AxisOfEqualStresses(result.fit, k);
      angles[k].push_back(loose ? 90.0 : std::acos(c) / kDegree);
    }
    ratios.push_back(fit->ratio);
    out.fits.push_back(*fit);
  }
  if (out.fits.empty()) Fail("datos insuficientes: ningún remuestreo determina el tensor de esfuerzos");
  if (static_cast<long>(out.fits.size()) < kMinConfidenceResamples) {
    out.axisConfidence.fill(std::nan(""));
    out.ratioLow = out.ratioHigh = std::nan("");
    return out;
  }
  out.level = kConfidenceLevel;
  for (std::size_t k = 0; k < 3; ++k) out.axisConfidence[k] = Quantile(angles[k], kConfidenceLevel);
  out.ratioLow = Quantile(ratios, (1 - kConfidenceLevel) / 2);
  out.ratioHigh = Quantile(ratios, (1 + kConfidenceLevel) / 2);
  return out;
}

StressState StressOfFit(const StressFit& fit, double sigma1, double sigma3, double porePressure) {
  if (!(fit.ratio >= 0 && fit.ratio <= 1)) throw EStressInput("el cociente de esfuerzos R debe estar entre 0 y 1");
  // With sigma1 = 100, sigma3 = 40 and R = 0.5 the middle stress is 40 + 0.5 * 60 = 70.
  const double sigma2 = sigma3 + fit.ratio * (sigma1 - sigma3);
  // The middle value rounded between the two is kept within them.
  const double middle = std::isfinite(sigma2) ? std::clamp(sigma2, std::min(sigma1, sigma3), std::max(sigma1, sigma3))
                                              : sigma2;
  return StressFromPrincipal(sigma1, middle, sigma3, porePressure,
                             {AxisLine(fit.axes[0]), AxisLine(fit.axes[1]), std::nullopt});
}

Regime RegimeOfFit(const StressFit& fit) {
  std::size_t nearest = 0;
  for (std::size_t k = 1; k < 3; ++k)
    if (std::fabs(fit.axes[k].z()) > std::fabs(fit.axes[nearest].z())) nearest = k;
  for (Regime r : {Regime::Normal, Regime::Lateral, Regime::Inverso})
    if (static_cast<std::size_t>(NetAxesFor(r).vertical) == nearest) return r;
  return Regime::Normal;
}

namespace {

// The azimuth (degrees, [0, 180)) of the largest horizontal stress: the
// larger eigenvector of the tensor's horizontal part.
double LargestHorizontalAzimuth(const StressState& stress) {
  long double nn = 0, ne = 0, ee = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const Real s = stress.principal[i], n = stress.axes[i][0], e = stress.axes[i][1];
    // Sums the north-east block of the tensor, each principal stress times the products of its
    // axis components.
    nn += s * n * n;
    ne += s * n * e;
    ee += s * e * e;
  }
  // Equal horizontal stress in all directions has no largest one, and 0 is returned by convention.
  if (ne == 0 && nn == ee) return 0;
  // Half-angle formula for the larger eigenvector: nn = 1, ee = 3, ne = 0 gives atan2(0, -2) = 180
  // degrees, halved to 90, which is east.
  double a = static_cast<double>(0.5L * std::atan2(2 * ne, nn - ee)) / kDegree;
  if (a < 0) a += 180;
  // A tiny negative angle can round to exactly 180 after the addition; it becomes 0 to stay in the
  // half-open range.
  return a >= 180 ? a - 180 : a;
}

}  // namespace

StressState StressAtRockFailureAlong(const AnalysisParameters& state, const StressFit& fit) {
  if (!(fit.ratio >= 0 && fit.ratio <= 1)) throw EStressInput("el cociente de esfuerzos R debe estar entre 0 y 1");
  for (const Eigen::Vector3d& a : fit.axes)
    if (!a.allFinite() || !(a.norm() > 0.5)) throw EStressInput("ejes principales de la inversión no válidos");
  AnalysisParameters turned = state;
  turned.ShapeFactorR = fit.ratio;
  turned.VerticalAxis = VerticalAxisFor(RegimeOfFit(fit));
  // The magnitudes come from the failure calculation with the fit's R and nearest regime; only
  // afterwards are its axes replaced by the fitted ones, which may be tilted.
  StressState stress = StressAtRockFailure(turned);
  for (std::size_t k = 0; k < 3; ++k) {
    const Eigen::Vector3d u = fit.axes[k].normalized();
    stress.axes[k] = {u.x(), u.y(), u.z()};
  }
  // Has to follow the loop above, as the azimuth is read from the new axes. The updated parameters
  // are then stored with the stress, so its analysis agrees with its axes and R.
  turned.ShmaxAzimuth = LargestHorizontalAzimuth(stress);
  stress.analysis = turned;
  return stress;
}

std::array<Vector3, 3> StressTensor(const StressState& stress) {
  std::array<Vector3, 3> t{};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i; j < 3; ++j) {
      Real sum = 0;
      // Entry (i, j) is the sum over k of sigma_k a_k[i] a_k[j]; only the upper triangle is
      // computed.
      for (std::size_t k = 0; k < 3; ++k) sum += stress.principal[k] * (stress.axes[k][i] * stress.axes[k][j]);
      t[i][j] = sum;
      t[j][i] = sum;  // symmetric to the last bit
    }
  return t;
}

}  // namespace faldoran
