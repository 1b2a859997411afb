#!/usr/bin/env bash
# Field files through faldoran-cli: a Spanish Excel's Windows-1252 CSV gives
# valid UTF-8 in the table and the JSON; --encoding and --skip; a file of
# lines only refused, a mixed one split; a spreadsheet and a map file read;
# a file of a kind that holds no table refused in one sentence; units of
# --stress and --set.
# check_field_files.sh CLI LAYOUTS
set -eu
cli=$1 layouts=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }
utf8() { iconv -f UTF-8 -t UTF-8 "$1" > /dev/null 2>&1 || fail "$1 is not valid UTF-8: $(od -c "$1" | head -5)"; }

# --- Windows-1252 guessed: the accented names and values as UTF-8.
run --planes "$layouts/excel_cp1252.csv" --classify "$dir/t.csv" --json --group-by Estación
[ $status -eq 0 ] || fail "cp1252: exit $status: $(cat "$dir/err")"
utf8 "$dir/t.csv"; utf8 "$dir/out"
grep -q '^Estación,Observación,dip_direction' "$dir/t.csv" || fail "cp1252 header: $(head -1 "$dir/t.csv")"
grep -q '^Peñón,falla «sur»,120.5,45,' "$dir/t.csv" || fail "cp1252 row: $(sed -n 2p "$dir/t.csv")"
grep -q 'Cañada' "$dir/out" || fail "cp1252 JSON: $(cat "$dir/out")"
grep -q 'aviso: .*excel_cp1252.csv: el texto no es UTF-8: se lee como windows-1252' "$dir/err" || fail "no cp1252 warning: $(cat "$dir/err")"
# Told: Latin-1 reads the same letters (not Windows-1252's "–", 0x96, a
# control in Latin-1); UTF-8 refuses the file, saying where.
run --planes "$layouts/excel_cp1252.csv" --encoding latin-1 --classify "$dir/l.csv"
[ $status -eq 0 ] && [ "$(sed -n 2p "$dir/t.csv")" = "$(sed -n 2p "$dir/l.csv")" ] || fail "latin-1: exit $status: $(cat "$dir/err")"
utf8 "$dir/l.csv"
! grep -q 'windows-1252' "$dir/err" || fail "latin-1 told, yet guessed: $(cat "$dir/err")"
run --planes "$layouts/excel_cp1252.csv" --encoding utf-8 --classify "$dir/u.csv"
[ $status -eq 1 ] && [ ! -e "$dir/u.csv" ] || fail "utf-8 told: exit $status"
grep -q 'no es UTF-8 válido: byte 0xF3 en la línea 1' "$dir/err" || fail "utf-8 told: $(cat "$dir/err")"
run --encoding ebcdic --planes "$layouts/excel_cp1252.csv"
[ $status -eq 2 ] && grep -q 'codificación desconocida: "ebcdic"' "$dir/err" || fail "bad encoding: exit $status: $(cat "$dir/err")"
run --skip 2
[ $status -eq 2 ] && grep -q -- '--skip necesita --planes ARCHIVO o --faults ARCHIVO' "$dir/err" || fail "--skip alone: $(cat "$dir/err")"
run --skip -1 --planes "$layouts/excel_cp1252.csv"
[ $status -eq 2 ] || fail "--skip -1: exit $status"

# --- UTF-16 with its mark.
run --planes "$layouts/utf16le.txt" --classify "$dir/w.csv"
[ $status -eq 0 ] && grep -q '^Málaga,120,45,' "$dir/w.csv" || fail "utf-16: $(cat "$dir/err")"

# --- A title line: skipped by itself with a warning, or by --skip 1 without.
run --planes "$layouts/stereonet_export.txt" --classify "$dir/s1.csv"
[ $status -eq 0 ] && grep -q 'se salta la línea 1' "$dir/err" || fail "title: $(cat "$dir/err")"
run --planes "$layouts/stereonet_export.txt" --skip 1 --classify "$dir/s2.csv"
[ $status -eq 0 ] && [ ! -s "$dir/err" ] || fail "--skip 1: $(cat "$dir/err")"
cmp -s "$dir/s1.csv" "$dir/s2.csv" || fail "the title skipped two ways differs"

# --- Lines: never classified as planes.
printf 'lazi,linc\n120,30\n200,10\n' > "$dir/lines.csv"
run --planes "$dir/lines.csv" --classify "$dir/x.csv"
[ $status -eq 1 ] && [ ! -e "$dir/x.csv" ] || fail "lines only: exit $status"
grep -q 'el archivo solo tiene líneas (2, lineaciones o estrías) y ningún plano' "$dir/err" || fail "lines only: $(cat "$dir/err")"
run --planes "$layouts/apsg_structures.csv" --classify "$dir/m.csv" --json
[ $status -eq 0 ] && grep -q '"planes_read": 2,' "$dir/out" || fail "mixed: $(cat "$dir/out" "$dir/err")"
grep -q 'se dejan aparte 2 líneas' "$dir/err" || fail "mixed: $(cat "$dir/err")"

# --- A spreadsheet and a map file; kinds that hold no table.
run --planes "$layouts/planes.xlsx" --classify "$dir/x.csv"
[ $status -eq 0 ] && grep -q '^Peñón,"falla, sur",120.5,45,' "$dir/x.csv" || fail "xlsx: $(cat "$dir/err")"
run --planes "$layouts/stations.geojson" --classify "$dir/g.csv"
[ $status -eq 0 ] && grep -q '^-2.1000000000000001,36.899999999999999,Níjar,300,10,' "$dir/g.csv" || fail "geojson: $(cat "$dir/err")"
printf '%%PDF-1.4\n%s\n' "$(head -c 3000 /dev/zero | tr '\0' x)" > "$dir/a.pdf"
run --planes "$dir/a.pdf"
[ $status -eq 1 ] && [ "$(wc -l < "$dir/err")" -eq 1 ] || fail "pdf: exit $status: $(cat "$dir/err")"
grep -q 'a.pdf: el archivo es un PDF, no una tabla' "$dir/err" || fail "pdf: $(cat "$dir/err")"

# --- apsg's senses: +1 the hanging wall down (normal), -1 up; --sense-sign
# up the other way round.
printf 'fazi,finc,lazi,linc,sense\n90,30,90,30,1\n180,60,180,60,-1\n0,45,0,45,1\n270,70,270,70,-1\n45,50,45,50,1\n' > "$dir/mele.csv"
run --faults "$dir/mele.csv" --invert --inversion-table "$dir/i1.csv"
[ $status -eq 0 ] && [ "$(awk -F, 'NR == 2 { print $9 }' "$dir/i1.csv")" = -90 ] || fail "+1: $(cat "$dir/err" "$dir/i1.csv")"
run --faults "$dir/mele.csv" --invert --sense-sign up --inversion-table "$dir/i2.csv"
[ $status -eq 0 ] && [ "$(awk -F, 'NR == 2 { print $9 }' "$dir/i2.csv")" = 90 ] || fail "+1 up: $(cat "$dir/err" "$dir/i2.csv")"
run --sense-sign up
[ $status -eq 2 ] && grep -q -- '--sense-sign necesita --faults ARCHIVO' "$dir/err" || fail "--sense-sign alone: $(cat "$dir/err")"

# --- Units: a bare number is MPa as before, byte for byte; bar, psi and a
# gradient at the analysis' depth.
planes="$layouts/mplstereonet.csv"
run --planes "$planes" --stress Sv=60,SHmax=50,Shmin=40,Pp=20 --classify "$dir/mpa.csv"
run --planes "$planes" --stress Sv=600bar,SHmax=50MPa,Shmin=40000kPa,Pp=20 --classify "$dir/bar.csv"
cmp -s "$dir/mpa.csv" "$dir/bar.csv" || fail "bar: $(diff "$dir/mpa.csv" "$dir/bar.csv")"
run --planes "$planes" --stress Sv=6MPa/km,SHmax=50,Shmin=40,Pp=20 --set Depth=10km --classify "$dir/grad.csv"
cmp -s "$dir/mpa.csv" "$dir/grad.csv" || fail "gradient: $(cat "$dir/err")"
run --planes "$planes" --stress Sv=3km,SHmax=50,Shmin=40,Pp=20
[ $status -eq 2 ] && grep -q 'valor no válido de Sv en --stress: "3km"' "$dir/err" || fail "a length as a stress: $(cat "$dir/err")"
run --set Depth=32808.39895013123ft --json
grep -q '"reactivated": 2638' "$dir/out" || fail "ft: $(cat "$dir/out" "$dir/err")"
run --set Cohesion1=400bar --set Density=25.97kPa/m --json
[ $status -eq 0 ] || fail "bar and kPa/m: $(cat "$dir/err")"

# --- A plane's own friction column: used for that plane's dPf and
# re-activation (weak 0.2 slips, strong 1.0 holds), Friction2 where empty;
# the JSON's count follows; a row whose coefficient is none is refused by line.
run --planes "$layouts/own_friction.csv" --classify "$dir/f.csv" --json
[ $status -eq 0 ] || fail "own friction: exit $status: $(cat "$dir/err")"
[ "$(cut -d, -f1,14 "$dir/f.csv" | tail -n +2 | tr '\n' ' ')" = "weak,1 strong,0 plain,1 same,0 " ] || fail "own friction: $(cat "$dir/f.csv")"
grep -q '"planes_reactivated": 2' "$dir/out" || fail "own friction JSON: $(cat "$dir/out")"
run --planes "$layouts/own_friction.csv" --set Friction2=0.2 --classify "$dir/f2.csv"
[ "$(cut -d, -f1,14 "$dir/f2.csv" | tail -n +2 | tr '\n' ' ')" = "weak,1 strong,0 plain,1 same,0 " ] || fail "Friction2 changes a plane's own: $(cat "$dir/f2.csv")"
printf 'dd,dip,friction\n90,45,0.6\n90,45,-1\n' > "$dir/bad_friction.csv"
run --planes "$dir/bad_friction.csv" --classify "$dir/fb.csv"
[ $status -eq 0 ] && grep -q 'bad_friction.csv:3: línea rechazada: coeficiente de fricción negativo: "-1"' "$dir/err" || fail "bad friction: $(cat "$dir/err")"
[ "$(wc -l < "$dir/fb.csv")" -eq 2 ] || fail "bad friction table: $(cat "$dir/fb.csv")"
echo ok
