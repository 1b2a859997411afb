#!/usr/bin/env bash
# Measured planes through faldoran-cli, end to end: the two real data sets,
# values worked by hand, the stress sources, the outputs' checks and the
# planes on the picture.
# check_planes.sh CLI DATA CLIDATA
set -eu
cli=$1 data=$2 clidata=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
header='dip_direction,dip,pole_trend,pole_plunge,sigma_n_mpa,tau_mpa,slip_tendency,slip_tendency_norm,dilation_tendency,critical_dpf_mpa,margin_mpa,reactivated'
# The field of column $2 in the row whose first field is $1 of CSV file $3.
field() { awk -F, -v id="$1" -v col="$2" '$1 == id { print $col }' "$3"; }
# Passes when |a - b| <= tol * max(1, |b|).
near() { awk -v a="$1" -v b="$2" -v t="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; m = b < 0 ? -b : b; if (m < 1) m = 1; exit !(d <= t * m) }' || fail "$4: $1, expected $2"; }

# --- kinematic_data1.txt: no header, the dip first: --columns names them.
run --planes "$data/kinematic_data1.txt" --columns dip,dip_direction --classify "$dir/k.csv" --json
[ $status -eq 0 ] || fail "kinematic: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 199, "planes_rejected": 1, "planes_reactivated": 97[,}]' "$dir/out" || fail "kinematic counts: $(cat "$dir/out")"
grep -q 'kinematic_data1.txt:95: línea rechazada: dirección de buzamiento fuera de rango' "$dir/err" || fail "line 95 not reported: $(cat "$dir/err")"
! grep -q aviso "$dir/err" || fail "kinematic: a notation was assumed although the columns were named"
[ "$(head -1 "$dir/k.csv")" = "$header" ] || fail "kinematic header: $(head -1 "$dir/k.csv")"
[ "$(wc -l < "$dir/k.csv")" -eq 200 ] || fail "kinematic: $(wc -l < "$dir/k.csv") lines"
sed -n 2p "$dir/k.csv" | grep -q '^301,72,121,18,' || fail "kinematic first row: $(sed -n 2p "$dir/k.csv")"

# The dip direction of 364 on line 95 is refused with the option that takes
# it modulo 360; with the option it reads as 4.
grep -q 'kinematic_data1.txt:95: línea rechazada: .*; --wrap-azimuths toma los azimuts módulo 360$' "$dir/err" \
  || fail "line 95 does not say --wrap-azimuths: $(cat "$dir/err")"
run --planes "$data/kinematic_data1.txt" --columns dip,dip_direction --wrap-azimuths --classify "$dir/w.csv" --json
[ $status -eq 0 ] || fail "wrapped: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 200, "planes_rejected": 0,' "$dir/out" || fail "wrapped counts: $(cat "$dir/out")"
[ ! -s "$dir/err" ] || fail "wrapped: $(cat "$dir/err")"
[ "$(sed -n 96p "$dir/w.csv" | cut -d, -f1)" = 4 ] || fail "line 95 not wrapped to 4: $(sed -n 96p "$dir/w.csv")"

# A file of rejected lines: the first 20 said, then how many more; the
# count in the JSON is all of them.
{ echo dd,dip; echo 10,20; for i in $(seq 1 30000); do echo 400,20; done; } > "$dir/bad.csv"
run --planes "$dir/bad.csv" --json
[ $status -eq 0 ] || fail "many rejected: exit $status: $(head -3 "$dir/err")"
[ "$(grep -c 'línea rechazada' "$dir/err")" -eq 20 ] || fail "many rejected: $(grep -c 'línea rechazada' "$dir/err") lines said"
[ "$(wc -l < "$dir/err")" -eq 21 ] || fail "many rejected: $(wc -l < "$dir/err") lines on stderr"
tail -1 "$dir/err" | grep -q 'bad.csv: 29980 líneas rechazadas más (se muestran las 20 primeras de 30000)$' \
  || fail "many rejected, the count: $(tail -1 "$dir/err")"
grep -q '"planes_read": 1, "planes_rejected": 30000,' "$dir/out" || fail "many rejected counts: $(cat "$dir/out")"

# Without the names the first field is taken as the dip direction, and the
# tool says so.
run --planes "$data/kinematic_data1.txt" --json
grep -q 'aviso: .*se supone dirección de buzamiento/buzamiento' "$dir/err" || fail "no warning: $(cat "$dir/err")"

# --- angelier_data.txt: comments, tabs, quadrant letters on the dips.
run --planes "$data/angelier_data.txt" --columns strike,dip,rake --classify "$dir/a.csv" --json
[ $status -eq 0 ] || fail "angelier: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 38, "planes_rejected": 0, "planes_reactivated": 22[,}]' "$dir/out" || fail "angelier counts: $(cat "$dir/out")"
[ "$(head -1 "$dir/a.csv")" = "rake,$header" ] || fail "angelier header: $(head -1 "$dir/a.csv")"
# 045 61S dips south-east; 090 80N dips north.
sed -n 2p "$dir/a.csv" | grep -q '^80E,135,61,315,29,' || fail "angelier row 1: $(sed -n 2p "$dir/a.csv")"
sed -n 4p "$dir/a.csv" | grep -q '^58W,0,80,180,10,' || fail "angelier row 3: $(sed -n 4p "$dir/a.csv")"

# Margin and dPf agree on every plane of both sets (away from a margin of 0).
for f in "$dir/k.csv" "$dir/a.csv"; do
  awk -F, 'NR > 1 { n = NF; dpf = $(n - 2); m = $(n - 1); r = $n;
                    if ((m > 0) != (r == 1)) { print "margin and reactivated differ: " $0; bad = 1 }
                    if ((m > 1e-9 || m < -1e-9) && ((dpf <= 0) != (r == 1))) { print "dPf and margin differ: " $0; bad = 1 } }
           END { exit bad }' "$f" || fail "disagreement in $f"
done

# --- Values worked by hand. Under the default analysis (normal regime,
# SHmax north) the flat plane carries sigma1', the vertical plane facing
# north sigma2' and the one facing east sigma3', each without shear.
run --planes "$clidata/principal_planes.csv" --classify "$dir/p.csv"
[ $status -eq 0 ] || fail "principal planes: exit $status: $(cat "$dir/err")"
s1=$(field flat 6 "$dir/p.csv"); s2=$(field north 6 "$dir/p.csv"); s3=$(field east 6 "$dir/p.csv")
for id in flat north east; do near "$(field $id 7 "$dir/p.csv")" 0 1e-12 "tau of $id"; done
near "$(field flat 10 "$dir/p.csv")" 0 1e-12 "dilation tendency of the plane normal to sigma1"
near "$(field east 10 "$dir/p.csv")" 1 1e-12 "dilation tendency of the plane normal to sigma3"
# The first plane of kinematic_data1 (pole 121/18): sigma_n' and tau from
# the direction cosines with sigma1 down, sigma2 north, sigma3 east.
read -r sn tau ts dil < <(awk -v s1="$s1" -v s2="$s2" -v s3="$s3" 'BEGIN {
  r = atan2(0, -1) / 180; t = 121 * r; p = 18 * r;
  nn = cos(t) * cos(p); ne = sin(t) * cos(p); nd = sin(p);
  sn = s1 * nd * nd + s2 * nn * nn + s3 * ne * ne;
  tau = sqrt(s1 * s1 * nd * nd + s2 * s2 * nn * nn + s3 * s3 * ne * ne - sn * sn);
  printf "%.17g %.17g %.17g %.17g\n", sn, tau, tau / sn, (s1 - sn) / (s1 - s3) }')
row=$(sed -n 2p "$dir/k.csv")
near "$(echo "$row" | cut -d, -f5)" "$sn" 1e-12 "sigma_n' of 301/72"
near "$(echo "$row" | cut -d, -f6)" "$tau" 1e-12 "tau of 301/72"
near "$(echo "$row" | cut -d, -f7)" "$ts" 1e-12 "slip tendency of 301/72"
near "$(echo "$row" | cut -d, -f9)" "$dil" 1e-12 "dilation tendency of 301/72"

# --- Measured magnitudes (MPa): no margin; SHmax turns with its azimuth.
run --planes "$clidata/principal_planes.csv" --stress Sv=60,SHmax=50,Shmin=30,Pp=20 --classify "$dir/m.csv"
[ $status -eq 0 ] || fail "magnitudes: exit $status: $(cat "$dir/err")"
near "$(field flat 6 "$dir/m.csv")" 40 1e-15 "Sv - Pp"
near "$(field north 6 "$dir/m.csv")" 30 1e-15 "SHmax - Pp"
near "$(field east 6 "$dir/m.csv")" 10 1e-15 "Shmin - Pp"
[ -z "$(field north 12 "$dir/m.csv")" ] && [ -n "$(field north 12 "$dir/p.csv")" ] || fail "a margin without the analysis stress"
run --planes "$clidata/principal_planes.csv" --stress "Sv=60MPa,SHmax=50000kPa,Shmin=0.03GPa,Pp=20e6Pa" \
    --shmax-azimuth 90 --classify "$dir/m90.csv"
[ $status -eq 0 ] || fail "magnitudes with units: exit $status: $(cat "$dir/err")"
near "$(field north 6 "$dir/m90.csv")" 10 1e-12 "Shmin - Pp with SHmax east"
near "$(field east 6 "$dir/m90.csv")" 30 1e-12 "SHmax - Pp with SHmax east"

# --- Principal magnitudes with sigma1 plunging 30 degrees north: the plane
# whose pole is sigma1 carries S1 - Pp and no shear.
run --planes "$clidata/principal_planes.csv" --stress S1=100,S2=50,S3=20,Pp=5 --axes S1=0/30,S2=90/0 --classify "$dir/t.csv"
[ $status -eq 0 ] || fail "tilted: exit $status: $(cat "$dir/err")"
near "$(field tilted 6 "$dir/t.csv")" 95 1e-12 "S1 - Pp on the plane normal to S1"
near "$(field tilted 7 "$dir/t.csv")" 0 1e-12 "tau on the plane normal to S1"
near "$(field tilted 10 "$dir/t.csv")" 0 1e-12 "dilation tendency on the plane normal to S1"
near "$(field east 6 "$dir/t.csv")" 45 1e-12 "S2 - Pp on the plane normal to S2"

# --- A table with nasty text fields reads back through --planes to the
# same planes and columns: written again, it is the same table.
printf '%s\n' 'site,nota;x,dd,dip,rake' '"B # not comment"," lead",120.5,45,"a,b"' \
  '"q""t","trail ",-0,20,c;d' 'plain,"#",300,89.5,"tab	in"' > "$dir/nasty.csv"
run --planes "$dir/nasty.csv" --classify "$dir/n1.csv" --json
[ $status -eq 0 ] || fail "nasty table: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 3, "planes_rejected": 0' "$dir/out" || fail "nasty table counts: $(cat "$dir/out")"
grep -q '^"B # not comment"," lead",' "$dir/n1.csv" || fail "nasty table not quoted: $(cat "$dir/n1.csv")"
grep -q '^"q""t","trail ","c;d",0,20,180,70,' "$dir/n1.csv" || fail "nasty table row 2: $(cat "$dir/n1.csv")"
run --planes "$dir/n1.csv" --classify "$dir/n2.csv" --json
[ $status -eq 0 ] && [ ! -s "$dir/err" ] || fail "nasty table read back: exit $status: $(cat "$dir/err")"
cmp -s "$dir/n1.csv" "$dir/n2.csv" || fail "nasty table changed on reading back: $(diff "$dir/n1.csv" "$dir/n2.csv")"

# --- Rejected input is shown escaped and cut, never echoed raw.
{ printf 'dd,dip\n\033]0;pwned\007\033[2J,45\n'; head -c 10000000 /dev/zero | tr '\0' 9; printf 'x,45\n10,20\n'; } > "$dir/raw.csv"
run --planes "$dir/raw.csv" --json
[ $status -eq 0 ] || fail "raw bytes: exit $status"
! grep -q "$(printf '\033')" "$dir/err" || fail "a control character reached the terminal"
grep -qF ':2: línea rechazada: dirección de buzamiento: no es un número: "\x1b]0;pwned\x07\x1b[2J"' "$dir/err" \
  || fail "control characters not escaped: $(cat -v "$dir/err")"
grep -q ':3: línea rechazada: .*"9\{60\}…"$' "$dir/err" || fail "a long field not cut: $(head -c 300 "$dir/err")"
[ "$(wc -c < "$dir/err")" -lt 1000 ] || fail "the rejection messages echo the input: $(wc -c < "$dir/err") bytes"

# --- Files as other programs write them: CR line ends, a Spanish
# spreadsheet's semicolons and decimal commas, Spanish names.
printf 'Dirección de buzamiento;Buzamiento;Sitio\r120,5;45,25;A\r10;20;B\r' > "$dir/es.csv"
run --planes "$dir/es.csv" --classify "$dir/es-out.csv" --json
[ $status -eq 0 ] && [ ! -s "$dir/err" ] || fail "Spanish file: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 2, "planes_rejected": 0' "$dir/out" || fail "Spanish file counts: $(cat "$dir/out")"
sed -n 2p "$dir/es-out.csv" | grep -q '^A,120.5,45.25,300.5,44.75,' || fail "Spanish file row: $(sed -n 2p "$dir/es-out.csv")"

# --- The table is an output like the others: checked before anything is
# written, and an existing file is left as it was when the run fails.
printf 'viejo\n' > "$dir/old.csv"
run --planes "$data/no-existe.txt" --classify "$dir/old.csv" --save-params "$dir/p.fdr"
[ $status -eq 1 ] || fail "missing planes file: exit $status"
[ "$(cat "$dir/old.csv")" = viejo ] || fail "the old table was touched"
[ ! -e "$dir/p.fdr" ] || fail "another output was written before the failure"
run --planes "$clidata/principal_planes.csv" --classify "$dir"
[ $status -eq 1 ] && grep -q "es una carpeta" "$dir/err" || fail "--classify into a folder: $status $(cat "$dir/err")"
run --planes "$clidata/principal_planes.csv" --classify "$dir/same.csv" --poles "$dir/same.csv"
[ $status -eq 1 ] || fail "--classify and --poles on one file: exit $status"
[ ! -e "$dir/same.csv" ] || fail "written although refused"

# --- Questionable measured stresses are computed, with a warning a geologist
# reads; a plane held open by its pore pressure (sigma_n' <= 0) has an empty
# slip tendency, said once. Sv = S1 vertical, SHmax north, Shmin east:
# horizontal plane sigma_n' 20 without shear, the plane facing east
# sigma_n' -10, the one dipping 45 north sigma_n' 15, tau 5.
printf 'dip_direction,dip\n0,0\n90,90\n0,45\n' > "$dir/open.csv"
run --planes "$dir/open.csv" --stress Sv=60,SHmax=50,Shmin=30,Pp=40 --classify "$dir/o.csv"
[ $status -eq 0 ] || fail "open planes: exit $status: $(cat "$dir/err")"
grep -q 'aviso: --stress: la presión de poro Pp = 40 MPa supera a Shmin = 30 MPa' "$dir/err" || fail "Pp above Shmin: $(cat "$dir/err")"
[ "$(grep -c 'tendencia al deslizamiento vacía en 1 de 3 planos' "$dir/err")" -eq 1 ] || fail "open planes note: $(cat "$dir/err")"
[ "$(sed -n 3p "$dir/o.csv" | cut -d, -f5,7,8,9)" = "-10,,,1" ] || fail "open plane's row: $(sed -n 3p "$dir/o.csv")"
[ "$(sed -n 2p "$dir/o.csv" | cut -d, -f7)" = 0 ] || fail "horizontal plane's slip tendency: $(sed -n 2p "$dir/o.csv")"
near "$(sed -n 4p "$dir/o.csv" | cut -d, -f7)" 0.33333333333333331 1e-12 "plane dipping 45"
run --planes "$dir/open.csv" --stress Sv=60,SHmax=0,Shmin=-5,Pp=-10 --json
[ $status -eq 0 ] || fail "negative magnitudes: exit $status: $(cat "$dir/err")"
for said in 'SHmax = 0 MPa no es una compresión' 'Shmin = -5 MPa no es una compresión' 'Pp = -10 MPa es negativa' \
            'Pp = -10 MPa supera'; do
  case $said in *supera) ! grep -q "$said" "$dir/err" || fail "Pp below Shmin called above: $(cat "$dir/err")" ;;
                *) grep -q "$said" "$dir/err" || fail "not said: $said: $(cat "$dir/err")" ;; esac
done
run --planes "$dir/open.csv" --stress Sv=60,SHmax=50,Shmin=30,Pp=20 --json
! grep -q aviso "$dir/err" || fail "a usual stress was warned about: $(cat "$dir/err")"
run --lang en --planes "$dir/open.csv" --stress Sv=60,SHmax=50,Shmin=-5,Pp=40 --json
grep -q 'warning: --stress: Shmin = -5 MPa is not a compression' "$dir/err" || fail "English warning: $(cat "$dir/err")"
grep -q 'slip tendency empty for 1 of 3 planes' "$dir/err" || fail "English note: $(cat "$dir/err")"

# --- The picture: unchanged without planes; the planes add only their
# colours; the geographic view with the frames coinciding adds only its N.
"$cli" --picture "$dir/plain.bmp" > /dev/null
"$cli" --picture "$dir/geo0.bmp" --geographic > /dev/null
! cmp -s "$dir/plain.bmp" "$dir/geo0.bmp" || fail "the geographic view does not mark north"
# A file of which no line is accepted is an error, and the outputs stay as
# they were.
cp "$dir/p.csv" "$dir/p.orig"
run --picture "$dir/none.bmp" --classify "$dir/p.csv" --planes "$clidata/two_values.fdr" --columns dip,dip_direction
[ $status -eq 1 ] || fail "no accepted plane: exit $status"
grep -q "two_values.fdr: ningún plano aceptado (línea 1: " "$dir/err" || fail "no accepted plane: $(cat "$dir/err")"
[ ! -e "$dir/none.bmp" ] && cmp -s "$dir/p.csv" "$dir/p.orig" || fail "outputs written without an accepted plane"
"$cli" --picture "$dir/geo90.bmp" --geographic --shmax-azimuth 90 > /dev/null
! cmp -s "$dir/plain.bmp" "$dir/geo90.bmp" || fail "the geographic view did not turn"
"$cli" --picture "$dir/planes.bmp" --planes "$data/angelier_data.txt" > /dev/null
[ "$(stat -c %s "$dir/planes.bmp")" -eq "$(stat -c %s "$dir/plain.bmp")" ] || fail "picture size changed"
changed=$(cmp -l "$dir/plain.bmp" "$dir/planes.bmp" | wc -l)
[ "$changed" -gt 100 ] || fail "the planes were not drawn ($changed bytes differ)"
# Every changed byte is a channel of the two symbol colours: 0, 20, 70, 220
# (octal 0, 24, 106, 334).
cmp -l "$dir/plain.bmp" "$dir/planes.bmp" | awk '$3 != "0" && $3 != "24" && $3 != "106" && $3 != "334" { bad = 1 } END { exit bad }' \
  || fail "the planes changed pixels to other colours"

# --group-by: one set per value of a passed-through column, in the order
# the values first appear; JSON "groups" with each one's counts and
# statistics, the top-level ones unchanged; a grouped picture has a legend.
printf 'dip_direction,dip,site\n30,60,B\n200,15,A\n95,80,B\n210,20,A\n40,65,B\n' > "$dir/sites.csv"
run --planes "$dir/sites.csv" --json
[ $status -eq 0 ] || fail "ungrouped: exit $status: $(cat "$dir/err")"
! grep -q '"groups"' "$dir/out" || fail "groups without --group-by: $(cat "$dir/out")"
cp "$dir/out" "$dir/ungrouped.json"
run --planes "$dir/sites.csv" --group-by site --json
[ $status -eq 0 ] || fail "grouped: exit $status: $(cat "$dir/err")"
/usr/bin/python3 - "$dir/out" "$dir/ungrouped.json" <<'PY' || fail "groups: $(cat "$dir/out")"
import json, sys
g = json.load(open(sys.argv[1]))
u = json.load(open(sys.argv[2]))
assert [x['name'] for x in g['groups']] == ['B', 'A'], g['groups']
assert [x['count'] for x in g['groups']] == [3, 2]
assert sum(x['reactivated'] for x in g['groups']) == g['planes_reactivated']
assert [x['statistics']['count'] for x in g['groups']] == [3, 2]
# The two sites' poles: B's mean near the mean of its three poles, A's of its two.
assert abs(g['groups'][1]['statistics']['mean_plunge'] - 72.5) < 1, g['groups'][1]['statistics']
del g['groups']
assert g == u, (g, u)
PY
run --planes "$dir/sites.csv" --group-by sitio --json
[ $status -eq 1 ] || fail "unknown group column: exit $status"
grep -q 'sites.csv: --group-by: el archivo no tiene la columna "sitio" (columnas: site)' "$dir/err" || fail "unknown group column: $(cat "$dir/err")"
"$cli" --picture "$dir/grouped.bmp" --planes "$dir/sites.csv" --group-by site > /dev/null
"$cli" --picture "$dir/ungrouped.bmp" --planes "$dir/sites.csv" > /dev/null
changed=$(cmp -l "$dir/ungrouped.bmp" "$dir/grouped.bmp" | wc -l)
[ "$changed" -gt 1000 ] || fail "the grouped picture has no legend ($changed bytes differ)"
exit 0
