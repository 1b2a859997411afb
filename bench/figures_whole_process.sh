#!/bin/sh
# Whole-process cost of a figure: faldoran-cli making the default figure
# (160 mm at 300 dpi) of the slip tendency as SVG, of dPf as PDF and of the
# margin as PNG, run N times each; the medians of CPU time (user + sys),
# wall time and peak memory. Beside them, when matplotlib is installed, the
# peer script making its slip-tendency figure in the same three formats.
# The machine may be shared: compare CPU times, not wall times.
#
# figures_whole_process.sh CLI [N] [OTHER_CLI]
#   CLI        path of faldoran-cli (e.g. build/cli/faldoran-cli)
#   N          runs per figure (default 9)
#   OTHER_CLI  another faldoran-cli (e.g. one built at an earlier commit),
#              measured in the same run, figure by figure beside CLI
# The peer script is $PEER (default
# /work/shared/peers/matplotlib_tendency_figure.py, on the developers'
# machine: it does not come with Faldoran); without it, or without
# matplotlib, only faldoran-cli is measured and the script says so.
set -eu
cli=${1:?usage: figures_whole_process.sh CLI [N] [OTHER_CLI]}
runs=${2:-9}
other=${3:-}
peer=${PEER:-/work/shared/peers/matplotlib_tendency_figure.py}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT INT TERM
export QT_QPA_PLATFORM=offscreen

# Runs "$@" N times under /usr/bin/time; prints the medians.
measure() {
  label=$1
  shift
  : > "$dir/times"
  i=0
  while [ "$i" -lt "$runs" ]; do
    /usr/bin/time -o "$dir/one" -f "%U %S %e %M" "$@" > /dev/null 2>&1
    cat "$dir/one" >> "$dir/times"
    i=$((i + 1))
  done
  # One line per run: user sys wall peak-KB; the median of each column.
  awk -v label="$label" '
    { cpu[NR] = $1 + $2; wall[NR] = $3; mem[NR] = $4 }
    function median(a, n,   i, j, t) {
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { printf "%-28s cpu %6.2f s   wall %6.2f s   %8.0f KB\n", label, median(cpu, NR), median(wall, NR), median(mem, NR) }
  ' "$dir/times"
}

echo "median of $runs runs (cpu = user + sys)"
for figure in "slip svg" "dpf pdf" "margin png"; do
  set -- $figure
  measure "faldoran $1 $2" "$cli" --shade "$1" --figure "$dir/$1.$2"
  [ -z "$other" ] || measure "  other $1 $2" "$other" --shade "$1" --figure "$dir/other-$1.$2"
done

# The first Python with matplotlib: the one on the PATH, else Debian's.
python=
for p in python3 /usr/bin/python3; do
  if "$p" -c "import matplotlib" 2> /dev/null; then
    python=$p
    break
  fi
done
if [ -n "$python" ] && [ -f "$peer" ]; then
  for ext in svg pdf png; do
    measure "matplotlib peer slip $ext" "$python" "$peer" "$dir/peer.$ext"
  done
elif [ ! -f "$peer" ]; then
  echo "the peer script $peer is missing (it does not come with Faldoran; PEER=FILE names it): peer not run"
else
  echo "matplotlib is missing: peer not run"
fi
