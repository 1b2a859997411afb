/* The reference for the sweep's speed: the same criteria at the same step
 * as `faldoran-cli --step S --json`, for the default parameters in the normal
 * regime, written as one plain single-threaded C loop in 80-bit long double
 * and printing the same counts. Built with -O2 by bench/CMakeLists.txt and
 * timed beside the CLI by bench/sweep_whole_process.sh.
 *   reference_sweep [STEP]   (degrees, default 0.2) */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

static const long double kPi = 3.141592653589793238462643383279502884L;

static double deg_to_rad(double x) { return (double)((long double)x * kPi * (1.0L / 180.0L)); }
static double rad_to_deg(double x) { return (double)((long double)x * 180.0L * (1.0L / kPi)); }

int main(int argc, char** argv) {
  const double step = argc > 1 ? atof(argv[1]) : 0.2;
  if (!(step > 0)) return 2;
  /* Default parameters (SI units, compression positive), normal regime:
   * sigma1 vertical, so the vertical coefficient is 1. */
  const long double mu1 = 0.6L, mu2 = 0.6L, rho = 2650, g = 9.8L, z = 10000, l1 = 0.4L, l2 = 0.4L;
  const long double c1 = 40000000, c2 = 0.0001L, r = 0.5L, v = 1;
  const long double diff_rock =
      (2.0L * mu1 * rho * g * z * (1.0L - l1) + 2.0L * c1) / (sqrtl(mu1 * mu1 + 1.0L) - mu1 + 2.0L * mu1 * v);
  const long double diff_rock_mpa = diff_rock * 0.000001L;
  const long double numerator = mu2 * rho * g * z * (1.0L - l2) + c2;
  const long double half_step_sine = sinl((long double)deg_to_rad(step * 0.5));
  long sampled = 0, reactivated = 0;
  double dmax = -1000000;
  for (double theta = 0; theta <= 90; theta = (double)((long double)theta + step)) {
    const double c = (double)cosl((long double)deg_to_rad(theta));
    const long double w = sqrtl(1.0L - (long double)c * c);
    double dphi = 0;
    if (theta != 0) {
      const long double q = (long double)(double)(half_step_sine / sinl((long double)deg_to_rad(theta)));
      dphi = rad_to_deg((double)(2.0L * atanl(q / sqrtl(1.0L - q * q))));
    }
    for (double phi = 0; phi <= 90;) {
      const long double p = deg_to_rad(phi);
      const long double l = c, m = (double)(w * cosl(p));
      const long double sn = l * l + r * m * m;
      const long double qq = l * l + 0.0000001L + r * r * m * m - sn * sn;
      const long double diff_plane = numerator / (sqrtl(qq) + mu2 * (v - sn));
      const long double delta = diff_plane < 0 ? -1 : diff_rock_mpa - diff_plane * 0.000001L;
      ++sampled;
      if (delta > 0) {
        ++reactivated;
        if (delta > dmax) dmax = (double)delta;
      }
      phi = theta == 0 ? 100 : (double)((long double)phi + dphi);
    }
  }
  printf("{\"sampled\": %ld, \"reactivated\": %ld, \"dmax\": %.17g}\n", sampled, reactivated, dmax);
  return 0;
}
