#!/bin/sh
# Whole-process timings of faldoran-cli's fault slip potential beside the
# numpy peers, in one run: the pressure rise of 200 wells x 120 monthly
# rates at 500 points (--wells --at --pressure-at, peer numpy_theis.py) and
# the FSP of 500 faults x 10 000 Monte Carlo samples x 10 yearly times with
# those wells (--fault-map --years --monte-carlo, peer numpy_fsp.py). The
# CLI runs on core 0, cores 0-1 and every core (taskset); each command runs
# N times under /usr/bin/time -f "%e %U %S %M" and the medians are printed:
# wall (ms), CPU = user + system (ms), the largest resident set (MB), and the
# wall time as a share of the peer's. The outputs are compared: the
# pressure to the peer's within 1e-6 relative, the FSP within the Monte
# Carlo's noise (the generators differ). The load average is printed too.
#
#   bench/fsp_whole_process.sh [-n N] CLI
#
# The peers are scripts kept outside the project, in $PEERS (default
# /work/shared/peers, the developers' machine).
set -eu
runs=5
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
[ $# -eq 1 ] || { echo "usage: $0 [-n N] CLI" >&2; exit 2; }
cli=$1
here=$(cd "$(dirname "$0")" && pwd)
peers=${PEERS:-/work/shared/peers}
python=${PYTHON:-/usr/bin/python3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" "$here/make_fsp_inputs.py" "$work/wells.csv" "$work/points.csv" "$work/faults.csv"
points=$(tail -n +2 "$work/points.csv" | tr '\n' ';' | sed 's/;$//')
all=$(nproc)
gradients="Sv=1.1psi/ft,SHmax=1.22psi/ft,Shmin=0.693psi/ft,Pp=0.43psi/ft,depth=11000ft"
spread="--spread Strike=uniform:10 --spread Dip=uniform:5 --spread Friction=uniform:0.05"

time_once() {
  label=$1; shift
  /usr/bin/time -f "%e %U %S %M" -o "$work/t" "$@" >"$work/$label.out" 2>"$work/err" || {
    echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  tail -1 "$work/t" >> "$work/$label"
}
median() {
  awk '{ w[NR] = $1 * 1000; c[NR] = ($2 + $3) * 1000; m[NR] = $4 / 1024 }
       function med(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
                                      return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2 }
       END { printf "%10.1f %10.1f %8.1f", med(w, NR), med(c, NR), med(m, NR) }' "$work/$1"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg) on $all cores"
i=0
while [ $i -lt "$runs" ]; do
  time_once theis_peer "$python" "$peers/numpy_theis.py" "$work/wells.csv" "$work/points.csv" "$work/peer_p.csv" 2025-01-01
  for cores in 0 0-1 "0-$((all - 1))"; do
    time_once "theis_$cores" taskset -c "$cores" "$cli" --wells "$work/wells.csv" --at 2025-01-01 --pressure-at "$points"
  done
  time_once fsp_peer "$python" "$peers/numpy_fsp.py" "$work/faults.csv" "$work/wells.csv" "$work/peer_f.csv" 2016 2025 10000
  for cores in 0 0-1 "0-$((all - 1))"; do
    time_once "fsp_$cores" taskset -c "$cores" "$cli" --fault-map "$work/faults.csv" --wells "$work/wells.csv" \
      --stress-gradients "$gradients" --shmax-azimuth 70 --years 2016:2025 --monte-carlo 10000 $spread \
      --fault-table "$work/cli_f.csv"
  done
  i=$((i + 1))
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

"$python" - "$work" <<'PY'
import csv, sys
w = sys.argv[1]
peer = [float(r["pressure_mpa"]) for r in csv.DictReader(open(f"{w}/peer_p.csv"))]
ours = [float(r["pressure_mpa"]) for r in csv.DictReader(open(f"{w}/theis_0.out"))]
worst = max(abs(a - b) / max(abs(b), 1e-300) for a, b in zip(ours, peer))
print(f"pressure: {len(ours)} points, largest relative difference from the peer {worst:.2e}")
pf = list(csv.DictReader(open(f"{w}/peer_f.csv")))
of = list(csv.DictReader(open(f"{w}/cli_f.csv")))
cols = [c for c in pf[0] if c.startswith("fsp_")]
diff = max(abs(float(a[c]) - float(b[c])) for a, b in zip(of, pf) for c in cols)
mean = sum(float(a[c]) for a in of for c in cols) / (len(of) * len(cols))
print(f"fsp: {len(of)} faults x {len(cols)} years, mean {mean:.4f}, largest difference from the peer {diff:.4f}")
PY
printf "%-24s %10s %10s %8s %8s\n" "" "wall_ms" "cpu_ms" "rss_mb" "x_peer"
for kind in theis fsp; do
  peer_wall=$(median "${kind}_peer" | awk '{print $1}')
  for label in "${kind}_peer" "${kind}_0" "${kind}_0-1" "${kind}_0-$((all - 1))"; do
    m=$(median "$label")
    printf "%-24s %s %8.3f\n" "$label" "$m" "$(echo "$m" | awk -v p="$peer_wall" '{print $1 / p}')"
  done
done
