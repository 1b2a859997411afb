#!/bin/sh
# Whole-process timings of the sweep beside its reference: `faldoran-cli
# --step S --json` against bench/reference_sweep.c, the same criteria at the
# same step as one plain single-threaded C loop (built here with cc -O2),
# which prints the same counts (checked before timing). Also the peak memory
# of a poles file at fine steps, which must not grow with the poles.
# Each command runs N times, interleaved, under /usr/bin/time; the medians
# are printed: wall (ms), CPU = user + system (ms), the largest resident set
# (MB), and the wall ratio CLI / reference.
#
#   bench/sweep_whole_process.sh [-n N] CLI [STEP ...]   (steps: 0.2 0.05)
set -eu
runs=21
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n N] CLI [STEP ...]" >&2; exit 2; }
cli=$1; shift
steps=${*:-0.2 0.05}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 -o "$work/reference" "$here/reference_sweep.c" -lm

# The same counts, or the comparison means nothing.
for step in $steps; do
  ref=$("$work/reference" "$step" | sed 's/[{}]//g')
  mine=$("$cli" --step "$step" --json | sed -E 's/.*("sampled": [0-9]+, "reactivated": [0-9]+).*("dmax": [^,]+),.*/\1, \2/')
  [ "$ref" = "$mine" ] || { echo "step $step: the CLI gives $mine, the reference $ref" >&2; exit 1; }
done

# time_once LABEL PER COMMAND...: PER runs of COMMAND timed together (the
# timer counts in 10 ms), their figures appended to $work/LABEL.
time_once() {
  label=$1 per=$2; shift 2
  /usr/bin/time -f "%e %U %S %M $per" -o "$work/t" sh -c 'n=$0; while [ $n -gt 0 ]; do "$@" || exit 1; n=$((n - 1)); done' \
    "$per" "$@" >/dev/null 2>"$work/err" || { echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  tail -1 "$work/t" >> "$work/$label"
}
# median LABEL: "wall_ms cpu_ms rss_mb" medians of the runs of LABEL, per run.
median() {
  awk '{ w[NR] = $1 * 1000 / $5; c[NR] = ($2 + $3) * 1000 / $5; m[NR] = $4 / 1024 }
       function med(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
                                      return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2 }
       END { printf "%8.1f %8.1f %8.1f", med(w, NR), med(c, NR), med(m, NR) }' "$work/$1"
}

i=0
while [ $i -lt "$runs" ]; do
  for step in $steps; do
    per=$(awk -v s="$step" 'BEGIN { print (s >= 0.1 ? 20 : 1) }')
    time_once "cli$step" "$per" "$cli" --step "$step" --json
    time_once "ref$step" "$per" "$work/reference" "$step"
  done
  i=$((i + 1))
done
for step in 0.05 0.02; do
  time_once "poles$step" 1 "$cli" --step "$step" --poles "$work/poles.csv"
done

echo "medians of $runs runs ($(nproc) cores)          wall ms   cpu ms   max MB"
for step in $steps; do
  printf '%-38s %s\n' "faldoran-cli --step $step --json" "$(median "cli$step")"
  printf '%-38s %s\n' "reference loop, step $step" "$(median "ref$step")"
  printf '%-38s %8.2f\n' "wall ratio CLI / reference" \
    "$(paste "$work/cli$step" "$work/ref$step" | awk '{ r[NR] = ($1 / $5) / ($6 / $10) }
       END { n = NR; for (i = 2; i <= n; i++) for (j = i; j > 1 && r[j-1] > r[j]; j--) { t = r[j]; r[j] = r[j-1]; r[j-1] = t }
             print n % 2 ? r[(n+1)/2] : (r[n/2] + r[n/2+1]) / 2 }')"
done
for step in 0.05 0.02; do
  printf '%-38s %s\n' "--step $step --poles (one run)" "$(median "poles$step")"
done
