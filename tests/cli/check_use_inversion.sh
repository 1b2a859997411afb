#!/usr/bin/env bash
# The analysis under the stress found by inversion, through faldoran-cli,
# end to end: Crete's normal faults give the regime (sigma1 near vertical)
# and R of --invert, and the measured planes are classified under the
# parameters' failure state turned to those axes (checked here against the
# stress the JSON states); --spread inversion carries the bootstrap's
# spread to the planes: a tight synthetic fault set leaves them nearly
# certain, a loose one spreads them, one or two threads give one result.
# check_use_inversion.sh CLI DATA
set -eu
cli=$1 data=$2
crete=$data/angelier_data.txt
planes=$data/kinematic_data1.txt
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
# A value of the JSON in $dir/out by a Python expression on `j`.
json() { python3 -c "import json, sys; j = json.load(open(sys.argv[1])); print($1)" "$dir/out"; }

# --- The inversion alone, for reference.
run --faults "$crete" --sense N --invert --bootstrap 0 --json
[ $status -eq 0 ] || fail "invert: $(cat "$dir/err")"
cp "$dir/out" "$dir/invert.json"

# --- The analysis turned to it, with the planes classified.
run --faults "$crete" --sense N --use-inversion --planes "$planes" --columns dip,dip_direction \
    --classify "$dir/c.csv" --json
[ $status -eq 0 ] || fail "use-inversion: exit $status: $(cat "$dir/err")"
s="j['stress_from_inversion']"
[ "$(json "sorted($s)")" = "['faults_read', 'faults_used', 'method', 'misfit_max_deg', 'misfit_mean_deg', 'pore_pressure_mpa', 'regime', 'shmax_azimuth', 'sigma1', 'sigma1_mpa', 'sigma2', 'sigma2_mpa', 'sigma3', 'sigma3_mpa', 'stress_ratio']" ] ||
  fail "keys: $(cat "$dir/out")"
[ "$(json "j['regime'], $s['regime'], $s['faults_used'], $s['sigma1']['plunge'] > 70")" = "normal normal 38 True" ] ||
  fail "regime: $(cat "$dir/out")"
# The same axes and R as --invert.
[ "$(python3 -c "
import json, sys
a = json.load(open(sys.argv[1]))['stress_from_inversion']; b = json.load(open(sys.argv[2]))['inversion']
print(a['stress_ratio'] == b['stress_ratio'] and all(a[k] == b[k] for k in ('sigma1', 'sigma2', 'sigma3')))" \
    "$dir/out" "$dir/invert.json")" = True ] || fail "not --invert's fit: $(cat "$dir/out")"
# The magnitudes are the parameters' failure state with the fit's R:
# sigma2 = sigma3 + R (sigma1 - sigma3), sigma1 = rho g z (normal regime; the defaults' 2650 kg/m3, 9.8 m/s2, 10 km).
[ "$(json "abs($s['sigma1_mpa'] - 2650 * 9.8 * 10000e-6) < 1e-9 and abs($s['sigma2_mpa'] - $s['sigma3_mpa'] - $s['stress_ratio'] * ($s['sigma1_mpa'] - $s['sigma3_mpa'])) < 1e-9")" = True ] ||
  fail "magnitudes: $(cat "$dir/out")"
# Every plane's stresses are those of that tensor in geographic axes
# (mu = 0.6, C = 0), the margin is given and re-activated says margin > 0.
python3 - "$dir/out" "$dir/c.csv" <<'EOF' || fail "classification is not under the stated stress"
import csv, json, math, sys
s = json.load(open(sys.argv[1]))['stress_from_inversion']
def line(a):
    t, p = math.radians(a['trend']), math.radians(a['plunge'])
    return (math.cos(t) * math.cos(p), math.sin(t) * math.cos(p), math.sin(p))
axes = [line(s['sigma%d' % k]) for k in (1, 2, 3)]
mags = [s['sigma%d_mpa' % k] for k in (1, 2, 3)]
rows = list(csv.DictReader(open(sys.argv[2])))
assert len(rows) == 199, len(rows)
for r in rows:
    n = line({'trend': float(r['pole_trend']), 'plunge': float(r['pole_plunge'])})
    c = [sum(a[i] * n[i] for i in range(3)) for a in axes]
    sn = sum(m * x * x for m, x in zip(mags, c))
    t = [sum(mags[k] * c[k] * axes[k][i] for k in range(3)) for i in range(3)]
    tau = math.sqrt(max(0.0, sum(x * x for x in t) - sn * sn))
    eff = sn - s['pore_pressure_mpa']
    assert abs(float(r['sigma_n_mpa']) - eff) < 1e-3, (r, eff)
    assert abs(float(r['tau_mpa']) - tau) < 1e-3, (r, tau)
    assert abs(float(r['critical_dpf_mpa']) - (eff - tau / 0.6)) < 1e-3, r
    assert r['margin_mpa'] != '' and (float(r['margin_mpa']) > 0) == (r['reactivated'] == '1'), r
EOF
turned=$(json "j['planes_reactivated']")
[ "$(awk -F, 'NR > 1 && $12 == 1 { n++ } END { print n + 0 }' "$dir/c.csv")" = "$turned" ] || fail "count: $turned"
# The plain analysis classifies otherwise (its R and its axes).
run --planes "$planes" --columns dip,dip_direction --json
[ "$(json "j['planes_reactivated']")" != "$turned" ] || fail "the inversion changes nothing"

# --- Text: the regime and R on standard error, the summary as always.
run --faults "$crete" --sense N --use-inversion --planes "$planes" --columns dip,dip_direction
[ $status -eq 0 ] || fail "text: $(cat "$dir/err")"
grep -Eq '^faldoran-cli: esfuerzo de la inversión de .*angelier_data.txt \(michael, 38 de 38 fallas\): régimen normal, R = 0\.[0-9]{2}$' "$dir/err" ||
  fail "text: no regime on stderr: $(cat "$dir/err")"
grep -Eq '^faldoran-cli: ejes \(azimut/inmersión, grados\): σ1 [0-9.]+/(7|8)[0-9]\.[0-9], ' "$dir/err" || fail "text: axes $(cat "$dir/err")"
grep -q "^Planos reactivados: $turned$" "$dir/out" || fail "text: $(cat "$dir/out")"

# --- --spread inversion on synthetic faults of a tilted normal-regime
# tensor: 300 faults within 1 degree, or 8 within 30 degrees.
python3 - "$dir" <<'EOF'
import math, random, sys
def unit(v):
    n = math.sqrt(sum(x * x for x in v)); return [x / n for x in v]
def dot(a, b): return sum(x * y for x, y in zip(a, b))
def cross(a, b): return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
s1 = unit([0.2, 0.1, 1]); s3 = unit(cross(s1, [0, 1, 0])); s2 = cross(s3, s1)
mags = [1.0, 0.4, 0.0]
def faults(name, count, noise, seed):
    rnd = random.Random(seed)
    with open(sys.argv[1] + '/' + name, 'w') as f:
        f.write('dip_direction,dip,rake\n')
        while count:
            dd, dip = rnd.uniform(0, 360), math.degrees(math.acos(rnd.random()))
            if not 5 < dip < 85: continue
            a, b = math.radians(dd), math.radians(dip)
            down = [-math.cos(a) * math.sin(b), -math.sin(a) * math.sin(b), math.cos(b)]  # into the footwall
            t = [sum(m * dot(ax, down) * ax[i] for m, ax in zip(mags, (s1, s2, s3))) for i in range(3)]
            shear = [t[i] - dot(t, down) * down[i] for i in range(3)]
            if math.sqrt(dot(shear, shear)) < 0.2: continue
            strike = [math.cos(a - math.pi / 2), math.sin(a - math.pi / 2), 0]
            updip = [-math.cos(a) * math.cos(b), -math.sin(a) * math.cos(b), -math.sin(b)]
            rake = math.degrees(math.atan2(dot(shear, updip), dot(shear, strike))) + rnd.gauss(0, noise)
            rake = (rake + 180) % 360 - 180
            f.write('%.3f,%.3f,%.3f\n' % (dd, dip, rake)); count -= 1
faults('tight.csv', 300, 1, 1)
faults('loose.csv', 8, 30, 2)
EOF
# How far the planes are from certainty: the mean of min(p, 1 - p).
spread() { json "sum(min(p['probability'], 1 - p['probability']) for p in j['planes']) / len(j['planes'])"; }
for set in tight loose; do
  run --faults "$dir/$set.csv" --monte-carlo 200 --spread inversion --bootstrap 200 --planes "$planes" \
      --columns dip,dip_direction --probability "$dir/$set.p.csv" --threads 1 --json
  [ $status -eq 0 ] || fail "$set: exit $status: $(cat "$dir/err")"
  cp "$dir/out" "$dir/$set.1"
  [ "$(json "j['regime'], j['samples'], len(j['planes']), $s['resamples'], $s['regime']")" = "normal 200 199 200 normal" ] ||
    fail "$set: $(cat "$dir/out")"
  declare "spread_$set=$(spread)"
  run --faults "$dir/$set.csv" --monte-carlo 200 --spread inversion --bootstrap 200 --planes "$planes" \
      --columns dip,dip_direction --probability "$dir/$set.p2.csv" --threads 2 --json
  cmp -s "$dir/$set.1" "$dir/out" || fail "$set: the result depends on the threads"
  cmp -s "$dir/$set.p.csv" "$dir/$set.p2.csv" || fail "$set: the probability net depends on the threads"
done
echo "spread of the planes: tight $spread_tight, loose $spread_loose"
python3 -c "import sys; t, l = map(float, sys.argv[1:]); sys.exit(not (t < 0.03 and l > 3 * t))" "$spread_tight" "$spread_loose" ||
  fail "tight $spread_tight, loose $spread_loose: the inversion's spread does not reach the planes"

# The Crete faults' spread beside a parameter's: both apply.
run --faults "$crete" --sense N --monte-carlo 20 --spread inversion --spread Friction2=normal:0.05 --bootstrap 20 \
    --planes "$planes" --columns dip,dip_direction --json
[ $status -eq 0 ] || fail "with a parameter spread: $(cat "$dir/err")"
[ "$(json "$s['resamples'], j['samples']")" = "20 20" ] || fail "with a parameter spread: $(cat "$dir/out")"

# --- Refusals leave an existing output as it was.
printf 'keep\n' > "$dir/keep.csv"
run --faults "$dir/missing.csv" --use-inversion --planes "$planes" --columns dip,dip_direction --classify "$dir/keep.csv"
[ $status -eq 1 ] || fail "missing faults file: exit $status"
[ "$(cat "$dir/keep.csv")" = keep ] || fail "a failed run touched the table"
printf 'dip_direction,dip,rake\n90,60,-90\n270,60,-90\n' > "$dir/two.csv"
run --faults "$dir/two.csv" --use-inversion --planes "$planes" --columns dip,dip_direction --classify "$dir/keep.csv"
[ $status -eq 1 ] && grep -q "datos insuficientes" "$dir/err" || fail "two faults: exit $status $(cat "$dir/err")"
[ "$(cat "$dir/keep.csv")" = keep ] || fail "a failed run touched the table"
echo ok
