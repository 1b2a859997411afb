#!/bin/sh
# Whole-process timings of faldoran-cli (start to exit): the start-up of a
# run that draws nothing, and --classify of 100 000 planes beside the numpy
# peer doing the same work. Each command runs N times under
# /usr/bin/time -f "%U %S %M", the wall time from the clock around it; the
# medians are printed: wall (ms), CPU
# = user + system (ms) and the largest resident set (MB); a start-up is
# timed 20 at a time and divided. On a machine shared
# with other work the CPU time is the steadier figure.
#
#   bench/cli_whole_process.sh [-n N] CLI [OTHER_CLI]
#
# With OTHER_CLI (for example a build of an earlier commit) both are timed
# in the same run, interleaved, so that they meet the same load. The numpy
# peer is a script kept outside the project, $PEER (default
# /work/shared/peers/numpy_classify.py, the developers' machine); where it is
# missing the CLI alone is timed and the script says so.
set -eu
runs=21
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -ge 1 ] || { echo "usage: $0 [-n N] CLI [OTHER_CLI]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
peer=${PEER:-/work/shared/peers/numpy_classify.py}
if [ ! -f "$peer" ]; then
  echo "the numpy peer $peer is missing (it does not come with Faldoran; PEER=FILE names it): peer not run" >&2
  peer=
fi
# Debian's interpreter, which has numpy (another python3 on the PATH may not).
python=${PYTHON:-/usr/bin/python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$here/make_planes.py" "$work/planes.csv" 100000
stress="--stress Sv=70,SHmax=60,Shmin=40,Pp=25 --shmax-azimuth 30"

# time_once LABEL COMMAND...: one run, its figures appended to $work/LABEL.
# The wall time is read from the clock in nanoseconds around the run (time's
# own %e has only hundredths of a second, as coarse as the runs measured).
time_once() {
  label=$1; shift
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$work/t" "$@" >/dev/null 2>"$work/err" || {
    echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 ))e-6 $(tail -1 "$work/t")" >> "$work/$label"
}

# median LABEL [PER]: "wall_ms cpu_ms rss_mb" medians of the runs of LABEL,
# times divided by PER (the processes one timed run started).
median() {
  awk -v per="${2:-1}" '{ w[NR] = $1 * 1000 / per; c[NR] = ($2 + $3) * 1000 / per; m[NR] = $4 / 1024 }
       function med(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
                                      return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2 }
       END { printf "%8.1f %8.1f %8.1f", med(w, NR), med(c, NR), med(m, NR) }' "$work/$1"
}

clis="$*"
i=0
while [ $i -lt "$runs" ]; do
  k=0
  for cli in $clis; do
    k=$((k + 1))
    # A start-up is shorter than the timer's 10 ms: 20 of them per timed run.
    time_once "start$k" sh -c 'for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do "$0" --step 10 --json; done' "$cli"
    time_once "classify$k" "$cli" --planes "$work/planes.csv" $stress --classify "$work/out$k.csv"
  done
  [ -z "$peer" ] || time_once peer "$python" "$peer" "$work/planes.csv" "$work/peer.csv"
  i=$((i + 1))
done

echo "medians of $runs runs                      wall ms   cpu ms   max MB"
k=0
for cli in $clis; do
  k=$((k + 1))
  echo "CLI $k: $cli"
  printf "  start-up, --step 10 --json            %s\n" "$(median "start$k" 20)"
  printf "  --classify, 100 000 planes            %s\n" "$(median "classify$k")"
done
[ -z "$peer" ] || printf "numpy peer, 100 000 planes              %s\n" "$(median peer)"
