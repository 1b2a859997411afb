#!/usr/bin/env bash
# Parameter studies and uncertainty runs through faldoran-cli, end to end:
# the study's end rows are the single runs of --set, no spread gives the
# single sweep, a seed gives the same files with one or two threads, and a
# failed run leaves an existing output as it was.
# check_study.sh CLI DATA
set -eu
cli=$1 data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
# "sampled,reactivated,gauge,dmax,planes_reactivated" of a single run's JSON.
single() {
  run "$@" --planes "$data/kinematic_data1.txt" --columns dip,dip_direction --classify "$dir/c.csv" --json
  [ $status -eq 0 ] || fail "single run $*: $(cat "$dir/err")"
  local dpf
  dpf=$(awk -F, 'NR > 1 && $10 <= 0 { n++ } END { print n + 0 }' "$dir/c.csv")
  sed -E 's/.*"sampled": ([0-9]+), "reactivated": ([0-9]+), "gauge": ([0-9]+), "dmax": ([^,]+),.*"planes_reactivated": ([0-9]+)[,}].*/\1,\2,\3,\4,\5/' "$dir/out" |
    tr -d '\n'
  echo ",$dpf"
}

# --- A study of two parameters with measured planes.
run --regime lateral --vary Friction2=0.2:0.8:4 --vary Cohesion2=0:10MPa:3 --study "$dir/s.csv" \
    --planes "$data/kinematic_data1.txt" --columns dip,dip_direction --json
[ $status -eq 0 ] || fail "study: exit $status: $(cat "$dir/err")"
grep -q '"combinations": 12' "$dir/out" || fail "study summary: $(cat "$dir/out")"
[ "$(head -1 "$dir/s.csv")" = "Friction2,Cohesion2,sampled,reactivated,gauge,dmax,planes_reactivated,planes_dpf_le_0" ] ||
  fail "study header: $(head -1 "$dir/s.csv")"
[ "$(wc -l < "$dir/s.csv")" -eq 13 ] || fail "study rows: $(wc -l < "$dir/s.csv")"
# The first parameter outside, the second inside; the ends exact.
[ "$(sed -n 2p "$dir/s.csv" | cut -d, -f1,2)" = "0.2,0" ] || fail "first row: $(sed -n 2p "$dir/s.csv")"
[ "$(sed -n 3p "$dir/s.csv" | cut -d, -f1,2)" = "0.2,5000000" ] || fail "second row: $(sed -n 3p "$dir/s.csv")"
[ "$(sed -n 13p "$dir/s.csv" | cut -d, -f1,2)" = "0.8,10000000" ] || fail "last row: $(sed -n 13p "$dir/s.csv")"
first=$(single --regime lateral --set Friction2=0.2 --set Cohesion2=0)
last=$(single --regime lateral --set Friction2=0.8 --set Cohesion2=10MPa)
[ "$(sed -n 2p "$dir/s.csv" | cut -d, -f3-)" = "$first" ] || fail "first row $(sed -n 2p "$dir/s.csv") is not the single run $first"
[ "$(sed -n 13p "$dir/s.csv" | cut -d, -f3-)" = "$last" ] || fail "last row $(sed -n 13p "$dir/s.csv") is not the single run $last"
[ "$first" != "$last" ] || fail "the ends give the same run"
# A row inside the grid is reproduced by setting the values it shows.
row=$(sed -n 6p "$dir/s.csv")
[ "$(echo "$row" | cut -d, -f1,2)" = "0.4,5000000" ] || fail "fifth row: $row"
inner=$(single --regime lateral --set Friction2=0.4 --set Cohesion2=5000000)
[ "$(echo "$row" | cut -d, -f3-)" = "$inner" ] || fail "row $row is not the single run $inner"

# One parameter, no planes: only the sweep's columns; the same file with 1 or 2 threads.
run --vary PPF2=0:0.9:10 --study "$dir/one.csv" --threads 1
[ $status -eq 0 ] || fail "one-parameter study: $(cat "$dir/err")"
[ "$(head -1 "$dir/one.csv")" = "PPF2,sampled,reactivated,gauge,dmax" ] || fail "header: $(head -1 "$dir/one.csv")"
grep -q "^0.9,5244," "$dir/one.csv" || fail "last value: $(tail -1 "$dir/one.csv")"
run --vary PPF2=0:0.9:10 --study "$dir/two.csv" --threads 2
cmp -s "$dir/one.csv" "$dir/two.csv" || fail "the study depends on the threads"

# --- Monte Carlo without spread: each orientation 0 or 1, the 1s exactly
# the single sweep's poles in order.
run --fine --monte-carlo 3 --spread Friction2=normal:0 --spread Depth=uniform:0km --probability "$dir/p.csv" --json
[ $status -eq 0 ] || fail "zero spread: $(cat "$dir/err")"
grep -q '"gauge_mean": 51, "gauge_p05": 51, "gauge_p50": 51, "gauge_p95": 51' "$dir/out" || fail "gauge: $(cat "$dir/out")"
[ "$(head -1 "$dir/p.csv")" = "azimuth,plunge,probability" ] || fail "probability header"
[ "$(wc -l < "$dir/p.csv")" -eq 128913 ] || fail "probability rows: $(wc -l < "$dir/p.csv")"
awk -F, 'NR > 1 && $3 != 0 && $3 != 1 { exit 1 }' "$dir/p.csv" || fail "a probability other than 0 or 1"
run --fine --poles "$dir/poles.csv"
awk -F, 'NR > 1 && $3 == 1 { print $1 "," $2 }' "$dir/p.csv" > "$dir/p1"
awk -F, 'NR > 1 { print $1 "," $2 }' "$dir/poles.csv" > "$dir/poles1"
[ "$(wc -l < "$dir/p1")" -eq 65199 ] || fail "certain orientations: $(wc -l < "$dir/p1")"
cmp -s "$dir/p1" "$dir/poles1" || fail "the certain orientations are not the sweep's poles"

# A seed gives the same files whatever the threads; draws clamped are said.
mc=(--monte-carlo 40 --seed 7 --spread PPF2=uniform:0.7 --spread Cohesion1=normal:10MPa --planes "$data/kinematic_data1.txt"
    --columns dip,dip_direction --json)
run "${mc[@]}" --probability "$dir/m1.csv" --threads 1
[ $status -eq 0 ] || fail "monte carlo: $(cat "$dir/err")"
cp "$dir/out" "$dir/m1.json"
grep -Eq 'aviso: [0-9]+ de 40 valores sorteados de PPF2 se recortaron a su intervalo válido, de 0 a 1' "$dir/err" ||
  fail "clamping not said: $(cat "$dir/err")"
grep -Eq '"planes": \[\{"probability": [0-9.e-]+, "dpf_p05": ' "$dir/m1.json" || fail "planes in JSON: $(cat "$dir/m1.json")"
[ "$(grep -o '"probability"' "$dir/m1.json" | wc -l)" -eq 199 ] || fail "one entry per plane"
run "${mc[@]}" --probability "$dir/m2.csv" --threads 2
cmp -s "$dir/m1.csv" "$dir/m2.csv" || fail "the probabilities depend on the threads"
cmp -s "$dir/m1.json" "$dir/out" || fail "the summary depends on the threads"
awk -F, 'NR > 1 && $3 > 0 && $3 < 1 { n++ } END { exit !(n > 0) }' "$dir/m1.csv" || fail "no uncertain orientation"
run --monte-carlo 40 --seed 8 --spread PPF2=uniform:0.7 --spread Cohesion1=normal:10MPa --probability "$dir/m3.csv"
! cmp -s "$dir/m1.csv" "$dir/m3.csv" || fail "another seed gives the same draws"

# The probability net: the net and its colour bar.
run --monte-carlo 10 --spread Friction2=normal:0.1 --picture "$dir/net.png" --size 200
[ $status -eq 0 ] || fail "picture: $(cat "$dir/err")"
[ "$(head -c 8 "$dir/net.png" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "not a PNG"

# --- A failed run leaves an existing output as it was. Base values that
# are refused (a parameter file out of range) are refused as a plain run
# refuses them, before any row.
echo keep > "$dir/keep.csv"
run --params "$(dirname "$0")/data/friction2_minus7.fdr" --vary PPF2=0.2:0.8:3 --study "$dir/keep.csv"
[ $status -eq 1 ] || fail "a refused base: exit $status"
grep -q 'el valor -7 de Friction2 está fuera de su intervalo válido' "$dir/err" || fail "refusal message: $(cat "$dir/err")"
[ "$(cat "$dir/keep.csv")" = keep ] || fail "the study file was touched"
run --vary Friction2=0.2:1.5:3 --study "$dir/keep.csv"
[ $status -eq 2 ] && [ "$(cat "$dir/keep.csv")" = keep ] || fail "a refused study touched the file"
echo ok
