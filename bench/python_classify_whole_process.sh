#!/bin/sh
# Whole-process timings (start to exit) of the classification of 1 000 000
# planes: Python's faldoran.classify of a DataFrame (bench/python_classify.py:
# the interpreter's start, numpy, pandas and faldoran imported, the planes
# loaded from a .npy file, the DataFrame made and classified) against
# faldoran-cli --classify of the same planes from a CSV file, under the same
# measured stress. The two run interleaved, N times each, so that they meet
# the same load; each under /usr/bin/time -f "%U %S %M", the wall time from
# the clock around it in nanoseconds. Printed: the medians of wall (ms), CPU
# = user + system (ms) and the largest resident set (MB), Python's median
# wall over the CLI's, the median of the classify call alone (ms, from
# inside the process) and the machine's load average before and after (on a
# shared machine the CPU time is the steadier figure).
#
#   bench/python_classify_whole_process.sh [-n N] CLI PYTHONPATH_OF_THE_PACKAGE
set -eu
runs=11
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -eq 2 ] || { echo "usage: $0 [-n N] CLI PYTHONPATH_OF_THE_PACKAGE (e.g. build/cli/faldoran-cli build/python)" >&2; exit 2; }
cli=$1 package=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
python=${PYTHON:-/usr/bin/python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$here/make_planes.py" "$work/planes.csv" 1000000
"$python" -c 'import sys, numpy as np; np.save(sys.argv[2], np.loadtxt(sys.argv[1], delimiter=",", skiprows=1))' \
  "$work/planes.csv" "$work/planes.npy"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# time_once LABEL COMMAND...: one run, its figures appended to $work/LABEL;
# its standard error (the Python call's own time) to $work/LABEL.err.
time_once() {
  label=$1; shift
  start=$(date +%s%N)
  /usr/bin/time -f "%U %S %M" -o "$work/t" "$@" >/dev/null 2>"$work/err" || {
    echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 ))e-6 $(tail -1 "$work/t")" >> "$work/$label"
  head -1 "$work/err" >> "$work/$label.err"
}

# median LABEL: "wall_ms cpu_ms rss_mb" medians of the runs of LABEL.
median() {
  awk '{ w[NR] = $1 * 1000; c[NR] = ($2 + $3) * 1000; m[NR] = $4 / 1024 }
       function med(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
                                      return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2 }
       END { printf "%8.1f %8.1f %8.1f", med(w, NR), med(c, NR), med(m, NR) }' "$work/$1"
}

i=0
while [ $i -lt "$runs" ]; do
  time_once python env PYTHONPATH="$package" "$python" "$here/python_classify.py" "$work/planes.npy"
  time_once cli "$cli" --planes "$work/planes.csv" --stress Sv=70,SHmax=60,Shmin=40,Pp=25 --shmax-azimuth 30 \
    --classify "$work/out.csv"
  i=$((i + 1))
done

echo "medians of $runs interleaved runs, 1 000 000 planes     wall ms   cpu ms   max MB"
printf "  Python classify of a DataFrame                      %s\n" "$(median python)"
printf "  faldoran-cli --classify of a CSV                    %s\n" "$(median cli)"
py=$(median python | awk '{ print $1 }') c=$(median cli | awk '{ print $1 }')
printf "  Python / CLI, wall                                  %8.2f x\n" "$(echo "$py $c" | awk '{ print $1 / $2 }')"
printf "  the classify call alone (inside Python)             %8.1f\n" \
  "$(sort -n "$work/python.err" | awk '{ a[NR] = $1 } END { print NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2 }')"
echo "load average before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg) ($(nproc) cores)"
