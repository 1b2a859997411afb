#!/usr/bin/env bash
# The stress inversion through faldoran-cli --faults FILE --invert, end to
# end: Angelier's normal faults of Crete give a near-vertical sigma1 with
# both methods, a seed gives the same result with one or two threads, the
# table's rows follow the faults, and runs that must write nothing do not.
# check_invert.sh CLI DATA
set -eu
cli=$1 data=$2
crete=$data/angelier_data.txt
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
# A value of the JSON in $dir/out by a Python expression on `j`.
json() { python3 -c "import json, sys; j = json.load(open(sys.argv[1])); print($1)" "$dir/out"; }

# --- Crete, both methods: every field, sigma1 near vertical, all 38 faults.
for method in michael angelier; do
  run --faults "$crete" --sense N --invert --method $method --bootstrap 100 --json
  [ $status -eq 0 ] || fail "$method: exit $status: $(cat "$dir/err")"
  [ "$(json "sorted(j)")" = "['dropped', 'inversion', 'rejected']" ] || fail "$method: keys $(cat "$dir/out")"
  [ "$(json "sorted(j['inversion'])")" = "['confidence', 'faults_read', 'faults_rejected', 'faults_used', 'method', 'misfit_max_deg', 'misfit_mean_deg', 'sigma1', 'sigma2', 'sigma3', 'stress_ratio']" ] ||
    fail "$method: inversion keys $(cat "$dir/out")"
  [ "$(json "sorted(j['inversion']['confidence'])")" = "['level', 'resamples', 'resamples_left_out', 'seed', 'sigma1_deg', 'sigma2_deg', 'sigma3_deg', 'stress_ratio_high', 'stress_ratio_low']" ] ||
    fail "$method: confidence keys $(cat "$dir/out")"
  i="j['inversion']"
  [ "$(json "$i['method'], $i['faults_read'], $i['faults_used'], j['dropped'], j['rejected']")" = "$method 38 38 [] []" ] ||
    fail "$method: counts $(cat "$dir/out")"
  [ "$(json "$i['sigma1']['plunge'] > 70 and 0 <= $i['stress_ratio'] <= 1")" = "True" ] || fail "$method: sigma1 $(cat "$dir/out")"
  [ "$(json "$i['confidence']['level'] == 0.95 and $i['confidence']['sigma1_deg'] < 30")" = "True" ] ||
    fail "$method: confidence $(cat "$dir/out")"
  [ "$(json "$i['confidence']['stress_ratio_low'] <= $i['stress_ratio'] <= $i['confidence']['stress_ratio_high']")" = "True" ] ||
    fail "$method: R outside its interval $(cat "$dir/out")"
  # The principal axes are perpendicular.
  [ "$(json "(lambda v: all(abs(sum(a * b for a, b in zip(v[k], v[(k + 1) % 3]))) < 1e-9 for k in range(3)))([(__import__('math').cos(__import__('math').radians(a['trend'])) * __import__('math').cos(__import__('math').radians(a['plunge'])), __import__('math').sin(__import__('math').radians(a['trend'])) * __import__('math').cos(__import__('math').radians(a['plunge'])), __import__('math').sin(__import__('math').radians(a['plunge']))) for a in ($i['sigma1'], $i['sigma2'], $i['sigma3'])])")" = "True" ] ||
    fail "$method: axes not perpendicular"
done
# The header is a comment right above the data ("#Strike	Dip	Rake"), taken as such.
grep -q 'se toma la línea 5, "Strike\\tDip\\tRake", comentada, como cabecera' "$dir/err" ||
  fail "no warning for the commented header: $(cat "$dir/err")"

# The Spanish summary, with the conventions' R.
run --faults "$crete" --sense N --invert --bootstrap 0
[ $status -eq 0 ] || fail "text: exit $status: $(cat "$dir/err")"
grep -q '^Fallas leídas: 38; usadas: 38; líneas rechazadas: 0$' "$dir/out" || fail "text: $(cat "$dir/out")"
grep -Eq '^σ1: azimut [0-9.]+, inmersión (7|8)[0-9]\.[0-9] grados$' "$dir/out" || fail "text: sigma1 $(cat "$dir/out")"
grep -q '^R = (σ2 − σ3)/(σ1 − σ3): ' "$dir/out" || fail "text: R $(cat "$dir/out")"
grep -q '^Confianza: sin remuestreos$' "$dir/out" || fail "text: --bootstrap 0 $(cat "$dir/out")"

# --- A seed gives the same result with one or two threads; another seed another.
for method in michael angelier; do
  run --faults "$crete" --sense N --invert --method $method --bootstrap 60 --seed 7 --threads 1 --json
  [ $status -eq 0 ] || fail "threads 1: $(cat "$dir/err")"
  cp "$dir/out" "$dir/t1"
  run --faults "$crete" --sense N --invert --method $method --bootstrap 60 --seed 7 --threads 2 --json
  cmp -s "$dir/t1" "$dir/out" || fail "$method: the bootstrap depends on the threads"
  run --faults "$crete" --sense N --invert --method $method --bootstrap 60 --seed 8 --threads 2 --json
  ! cmp -s "$dir/t1" "$dir/out" || fail "$method: the seed changes nothing"
done

# --- Data that cannot say what is asked of them.
# Planes of one zone (all striking north, dip-slip): no method determines the tensor.
printf 'dd,dip,rake\n90,30,-90\n90,55,-90\n90,80,-90\n270,40,-90\n270,65,-90\n270,85,-90\n' > "$dir/zone.csv"
for method in michael angelier; do
  run --faults "$dir/zone.csv" --invert --method $method --inversion-table "$dir/zone-table.csv"
  [ $status -eq 1 ] || fail "zone, $method: exit $status"
  grep -q 'zone.csv: datos insuficientes: las estrías no determinan el tensor de esfuerzos' "$dir/err" ||
    fail "zone, $method: $(cat "$dir/err")"
  [ ! -e "$dir/zone-table.csv" ] || fail "zone, $method: a table was written"
done
# Pure dip-slip normal faults of any strike: sigma1 vertical and R = 0, so
# sigma2 and sigma3 have no axes: said, and their cones are 90 degrees.
printf 'dd,dip,rake\n0,40,-90\n70,50,-90\n140,60,-90\n210,45,-90\n280,70,-90\n330,55,-90\n' > "$dir/axial.csv"
run --faults "$dir/axial.csv" --invert --method angelier --bootstrap 100 --json
[ $status -eq 0 ] || fail "R = 0: exit $status: $(cat "$dir/err")"
grep -q 'aviso: R = 0.00: σ2 y σ3 son iguales' "$dir/err" || fail "R = 0: not said: $(cat "$dir/err")"
c="j['inversion']['confidence']"
[ "$(json "float($c['sigma2_deg']), float($c['sigma3_deg']), $c['sigma1_deg'] < 1")" = "90.0 90.0 True" ] || fail "R = 0: cones $(cat "$dir/out")"
# A 95 % confidence needs at least 40 resamples: fewer asked is a usage
# error; fewer that determine the tensor give none.
run --faults "$crete" --sense N --invert --bootstrap 39
[ $status -eq 2 ] || fail "--bootstrap 39: exit $status"
grep -q -- '--bootstrap: la confianza del 95 % necesita al menos 40 remuestreos (0: ninguno)' "$dir/err" ||
  fail "--bootstrap 39: $(cat "$dir/err")"
printf 'dd,dip,rake\n90,60,-80\n0,45,-100\n180,50,-70\n270,70,-95\n' > "$dir/four.csv"
run --faults "$dir/four.csv" --invert --bootstrap 100 --json
[ $status -eq 0 ] || fail "four planes: exit $status: $(cat "$dir/err")"
[ "$(json "j['inversion']['confidence']")" = None ] || fail "four planes: confidence $(cat "$dir/out")"
grep -q 'four.csv: solo [0-9]* remuestreos determinan el tensor; la confianza del 95 % necesita al menos 40: sin intervalos de confianza' "$dir/err" ||
  fail "four planes: $(cat "$dir/err")"
run --faults "$dir/four.csv" --invert --bootstrap 100
grep -q '^Confianza: remuestreos insuficientes$' "$dir/out" || fail "four planes, text: $(cat "$dir/out")"

# --- The table: the input's columns and one row per fault; a largest misfit
# drops faults, marked unused, and lists them by line.
run --faults "$crete" --sense N --invert --max-misfit 20 --bootstrap 0 --columns strike,dip,rake \
    --inversion-table "$dir/t.csv" --json
[ $status -eq 0 ] || fail "table: exit $status: $(cat "$dir/err")"
[ "$(head -1 "$dir/t.csv")" = "line,rake,dip_direction,dip,slip_trend,slip_plunge,slip_rake,deviation_deg,misfit_deg,slip_tendency,used" ] ||
  fail "table header: $(head -1 "$dir/t.csv")"
[ "$(wc -l < "$dir/t.csv")" -eq 39 ] || fail "table rows: $(wc -l < "$dir/t.csv")"
[ "$(sed -n 2p "$dir/t.csv" | cut -d, -f1-4)" = "6,80E,135,61" ] || fail "first row: $(sed -n 2p "$dir/t.csv")"
dropped=$(json "','.join(map(str, j['dropped']))")
[ -n "$dropped" ] || fail "nothing dropped above 20 degrees: $(cat "$dir/out")"
[ "$(awk -F, 'NR > 1 && $11 == 0 { printf "%s%s", n++ ? "," : "", $1 }' "$dir/t.csv")" = "$dropped" ] ||
  fail "unused rows are not the dropped lines $dropped"
[ "$(json "j['inversion']['faults_used'] + len(j['dropped'])")" = 38 ] || fail "used and dropped: $(cat "$dir/out")"
# The summary's misfits are those of the faults used.
[ "$(awk -F, 'NR > 1 && $11 == 1 && $9 > m { m = $9 } END { printf "%.9f", m }' "$dir/t.csv")" = \
  "$(json "'%.9f' % j['inversion']['misfit_max_deg']")" ] || fail "largest misfit is not the used faults'"

# --- Rejected lines are listed with their reasons (valid JSON, quotes escaped).
printf 'dd,dip,rake,sense\n90,60,-90,"x"\n0,45,-90,\n180,50,-80,\n270,70,-100,\n45,60,-60,\n90,60,-90,"q""r"\n' > "$dir/f.csv"
run --faults "$dir/f.csv" --invert --bootstrap 0 --json
[ $status -eq 0 ] || fail "rejected: exit $status: $(cat "$dir/err")"
[ "$(json "[(r['line'], r['reason']) for r in j['rejected']]")" = "[(2, 'sentido desconocido: \"x\" (N, I, R, T, D, S, +1, -1, o normal, inversa, reverse, thrust, dextral, sinistral)'), (7, 'sentido desconocido: \"q\"r\" (N, I, R, T, D, S, +1, -1, o normal, inversa, reverse, thrust, dextral, sinistral)')]" ] ||
  fail "rejected lines: $(cat "$dir/out")"
grep -q 'f.csv:2: línea rechazada: sentido desconocido' "$dir/err" || fail "rejected line not said: $(cat "$dir/err")"

# --- Runs that must write nothing.
echo keep > "$dir/old.csv"
# Under-determined: three planes.
printf 'dd,dip,rake\n90,60,-90\n0,45,-90\n180,50,-80\n' > "$dir/three.csv"
run --faults "$dir/three.csv" --invert --inversion-table "$dir/old.csv" --json
[ $status -eq 1 ] || fail "three faults: exit $status"
grep -q 'three.csv: datos insuficientes: 3 planos de falla distintos; hacen falta al menos 4' "$dir/err" ||
  fail "three faults: $(cat "$dir/err")"
[ "$(cat "$dir/old.csv")" = keep ] || fail "three faults: the table was replaced"
[ ! -s "$dir/out" ] || fail "three faults: output $(cat "$dir/out")"
run --faults "$dir/three.csv" --invert --inversion-table "$dir/new.csv"
[ $status -eq 1 ] && [ ! -e "$dir/new.csv" ] || fail "three faults: a new table was written"
# No fault accepted: Crete without a sense.
run --faults "$crete" --invert --inversion-table "$dir/new.csv"
[ $status -eq 1 ] || fail "no sense: exit $status"
grep -q 'ninguna falla aceptada (línea 6: falta el sentido del movimiento' "$dir/err" || fail "no sense: $(cat "$dir/err")"
[ ! -e "$dir/new.csv" ] || fail "no sense: a table was written"
# No slip column.
printf 'dd,dip,site\n90,60,A\n' > "$dir/noslip.csv"
run --faults "$dir/noslip.csv" --invert
[ $status -eq 1 ] && grep -q 'no hay columna de deslizamiento' "$dir/err" || fail "no slip column: $status $(cat "$dir/err")"
# The table over the faults file is refused, the file kept.
cp "$crete" "$dir/crete.txt"
run --faults "$dir/crete.txt" --sense N --invert --inversion-table "$dir/crete.txt"
[ $status -eq 1 ] || fail "output over input: exit $status"
grep -q 'es el archivo que lee --faults' "$dir/err" || fail "output over input: $(cat "$dir/err")"
cmp -s "$crete" "$dir/crete.txt" || fail "output over input: the faults file changed"
ln -s crete.txt "$dir/link.txt"
run --faults "$dir/crete.txt" --sense N --invert --inversion-table "$dir/link.txt"
[ $status -eq 1 ] && cmp -s "$crete" "$dir/crete.txt" || fail "output over input through a link: $status"

# --- The command line: options that need others, values out of range.
usage() {
  run "$@"
  [ $status -eq 2 ] || fail "$*: exit $status, not 2"
}
usage --faults "$crete" --sense X --invert
grep -q 'sentido desconocido en --sense: "X" (N, I, D o S)' "$dir/err" || fail "bad sense: $(cat "$dir/err")"
usage --faults "$crete" --invert --method bott
grep -q 'método desconocido: "bott" (michael o angelier)' "$dir/err" || fail "bad method: $(cat "$dir/err")"
usage --faults "$crete" --invert --max-misfit 0
grep -q 'mayor que 0 y no mayor que 180' "$dir/err" || fail "max misfit: $(cat "$dir/err")"
usage --faults "$crete" --invert --bootstrap 2.5
grep -q -- '--bootstrap: el número de remuestreos debe ser un entero entre 0 y 100000' "$dir/err" || fail "bootstrap: $(cat "$dir/err")"
usage --invert
grep -q -- '--invert necesita --faults ARCHIVO' "$dir/err" || fail "invert alone: $(cat "$dir/err")"
for option in "--faults $crete" "--sense N" "--method angelier" "--bootstrap 10" "--max-misfit 30" "--inversion-table x.csv"; do
  # shellcheck disable=SC2086
  usage $option
  grep -q -- "${option%% *} necesita --invert" "$dir/err" || fail "$option alone: $(cat "$dir/err")"
done
for option in "--planes $crete" "--set Depth=1km" "--fine" "--poles p.csv" "--picture p.png" "--regime lateral"; do
  # shellcheck disable=SC2086
  usage --faults "$crete" --invert $option
  grep -q -- "no se combina con --invert" "$dir/err" || fail "$option with --invert: $(cat "$dir/err")"
done
echo ok
