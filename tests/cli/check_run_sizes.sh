#!/usr/bin/env bash
# Runs whose size follows their data are checked before the work and held
# to the size of their output: a --group-by column of too many values is
# refused for a drawn net (naming the column and its count), a vector
# figure of many great circles draws them as one image, and a run that
# runs out of memory says so and leaves no temporary file.
# check_run_sizes.sh CLI
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
sites() { awk -v n="$1" 'BEGIN { print "dip_direction,dip,site"; for (i = 0; i < 3 * n; i++) printf "%d,%d,s%d\n", (i * 37) % 360, (i * 11) % 90, i % n }'; }

# A drawn net shows at most 100 sets; more are refused before any work,
# and nothing is written. Without a drawing the groups are only counted.
sites 101 > "$dir/s101.csv"
sites 100 > "$dir/s100.csv"
for output in "--picture $dir/n.png" "--figure $dir/n.svg"; do
  # shellcheck disable=SC2086
  run --planes "$dir/s101.csv" --group-by site --density kamb $output
  [ $status -eq 1 ] || fail "101 groups with $output: exit $status"
  grep -q "s101.csv: --group-by site: 101 grupos, y una red dibuja a lo sumo 100 conjuntos de planos" "$dir/err" ||
    fail "101 groups with $output: $(cat "$dir/err")"
  [ -z "$(ls -A "$dir" | grep -v '^s10[01]\.csv$\|^out$\|^err$')" ] || fail "written with 101 groups: $(ls -A "$dir")"
done
run --planes "$dir/s100.csv" --group-by site --picture "$dir/n.png"
[ $status -eq 0 ] && [ -s "$dir/n.png" ] || fail "100 groups: exit $status: $(cat "$dir/err")"
run --planes "$dir/s101.csv" --group-by site --json
[ $status -eq 0 ] || fail "101 groups without a net: exit $status: $(cat "$dir/err")"
python3 -c "import json, sys; assert len(json.load(open(sys.argv[1]))['groups']) == 101" "$dir/out" || fail "groups: $(head -c 300 "$dir/out")"

# Great circles: up to 10000 are vectors; more are one image at the
# figure's resolution, said on standard error, and the file stays small
# (as vectors they took some kilobytes each).
awk 'BEGIN { print "dip_direction,dip"; for (i = 0; i < 10001; i++) printf "%.1f,%.1f\n", (i * 7.3) % 360, 5 + (i * 3.1) % 85 }' \
  > "$dir/c10001.csv"
head -10001 "$dir/c10001.csv" > "$dir/c10000.csv"
images() { python3 -c "import sys; print(open(sys.argv[1]).read().count('<image'))" "$1"; }
run --planes "$dir/c10000.csv" --draw circles --figure "$dir/c10000.svg" --width 40 --dpi 36
[ $status -eq 0 ] && ! grep -q "círculos máximos" "$dir/err" || fail "10000 circles: $status $(cat "$dir/err")"
[ "$(images "$dir/c10000.svg")" -eq 1 ] || fail "10000 circles: not vectors"
for format in svg pdf; do
  run --planes "$dir/c10001.csv" --draw circles --figure "$dir/c10001.$format" --width 40 --dpi 36
  [ $status -eq 0 ] || fail "10001 circles ($format): exit $status: $(cat "$dir/err")"
  grep -q "aviso: --figure: 10001 círculos máximos pasan de 10000: se dibujan como una imagen" "$dir/err" ||
    fail "10001 circles ($format): $(cat "$dir/err")"
  [ "$(stat -c %s "$dir/c10001.$format")" -lt 1000000 ] || fail "10001 circles ($format): $(stat -c %s "$dir/c10001.$format") bytes"
done
[ "$(images "$dir/c10001.svg")" -eq 2 ] || fail "10001 circles: no image of the circles"
[ "$(stat -c %s "$dir/c10000.svg")" -gt 10000000 ] || fail "10000 circles as vectors: $(stat -c %s "$dir/c10000.svg") bytes"

# Out of memory (a limit of address space): a message in words, status 1,
# no file and no temporary file. (AddressSanitizer needs more address space
# than any such limit leaves.)
if ! ldd "$cli" 2> /dev/null | grep -q libasan; then
  awk 'BEGIN { print "dip_direction,dip"; for (i = 0; i < 400000; i++) printf "%.1f,%.1f\n", (i * 7.3) % 360, (i * 3.1) % 90 }' \
    > "$dir/many.csv"
  set +e
  (ulimit -v 120000; exec "$cli" --planes "$dir/many.csv" --classify "$dir/many_table.csv" > /dev/null 2> "$dir/err")
  status=$?
  set -e
  [ $status -eq 1 ] || fail "out of memory: exit $status: $(cat "$dir/err")"
  grep -q "sin memoria suficiente" "$dir/err" || fail "out of memory: $(cat "$dir/err")"
  [ -z "$(ls -A "$dir" | grep 'many_table\|\.tmp$')" ] || fail "out of memory left: $(ls -A "$dir")"
fi
echo ok
