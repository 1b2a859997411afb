#!/usr/bin/env bash
# File outputs of faldoran-cli, checked in a scratch folder.
# check_files.sh CLI
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }

# The default sweep's CSV: a header and one row per re-activated orientation.
"$cli" --poles "$dir/poles.csv" > /dev/null
[ "$(wc -l < "$dir/poles.csv")" -eq 2639 ] || fail "poles.csv has $(wc -l < "$dir/poles.csv") lines"
head -1 "$dir/poles.csv" | grep -qx 'azimuth,plunge,dip_direction,dip,margin_mpa,grey_level' || fail "bad header"
# The largest margin is black (grey level 0), and every level lies in 0..255.
awk -F, 'NR > 1 && ($6 < 0 || $6 > 255) { bad = 1 } NR > 1 && $6 == 0 { black = 1 }
         END { exit (bad || !black) }' "$dir/poles.csv" || fail "grey levels out of range or no black mark"

# A file that cannot be written: error, non-zero exit, nothing left behind.
if "$cli" --poles "$dir/missing/poles.csv" > /dev/null 2>&1; then fail "write into a missing folder succeeded"; fi
[ ! -e "$dir/missing" ] || fail "missing folder was created"

# An existing file is replaced whole, never left partial, when a later step fails.
printf 'previous\n' > "$dir/keep.csv"
if "$cli" --poles "$dir/keep.csv" --params "$(dirname "$0")/data/friction2_minus7.fdr" > /dev/null 2>&1; then
  fail "a parameter file out of range did not fail"
fi
[ "$(cat "$dir/keep.csv")" = previous ] || fail "keep.csv changed by a failed run"
[ "$(ls "$dir" | wc -l)" -eq 2 ] || fail "temporary files left: $(ls "$dir")"
# Parameter files: the default set byte for byte, a round trip through
# --params, and a broken file refused with the file's name.
"$cli" --save-params "$dir/p.fdr" > /dev/null
printf ' 6.00000000000000E-0001\r\n 6.00000000000000E-0001\r\n 2.65000000000000E+0003\r\n 4.00000000000000E-0001\r\n 4.00000000000000E-0001\r\n 1.00000000000000E+0004\r\n 4.00000000000000E+0007\r\n 1.00000000000000E-0004\r\n 5.00000000000000E-0001\r\n1\r\n' > "$dir/expected.fdr"
cmp "$dir/p.fdr" "$dir/expected.fdr" || fail "default parameter file differs"
"$cli" --regime inverso --set Cohesion2=5000000.0001 --save-params "$dir/q.fdr" > /dev/null
grep -q '^ 5.00000000010000E+0006' "$dir/q.fdr" || fail "cohesion line wrong"
"$cli" --params "$dir/q.fdr" --json | grep -q '"regime": "inverso"' || fail "regime not loaded"
[ "$("$cli" --params "$dir/q.fdr" --json)" = "$("$cli" --regime inverso --set Cohesion2=5000000.0001 --json)" ] \
  || fail "loaded set computes differently"
printf '0,6\r\n' > "$dir/bad.fdr"
msg=$("$cli" --params "$dir/bad.fdr" 2>&1) && fail "decimal comma accepted"
printf '%s' "$msg" | grep -q "bad.fdr: Invalid numeric input" || fail "unexpected message: $msg"
msg=$("$cli" --params "$dir/none.fdr" 2>&1) && fail "missing file accepted"
printf '%s' "$msg" | grep -q "none.fdr: File not found" || fail "unexpected message: $msg"
# Pictures: BMP whatever the extension, PNG for ".png"; 421 x 521 at the
# design size; a folder that does not exist is an error and leaves nothing.
"$cli" --picture "$dir/net.wmf" > /dev/null
[ "$(head -c 2 "$dir/net.wmf")" = BM ] || fail "net.wmf is not a BMP"
le32() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
[ "$(le32 "$dir/net.wmf" 18)" = 421 ] || fail "BMP width $(le32 "$dir/net.wmf" 18)"
h=$(le32 "$dir/net.wmf" 22); [ "${h#-}" = 521 ] || fail "BMP height $h"
"$cli" --picture "$dir/big.png" --size 1000 --regime inverso > /dev/null
[ "$(head -c 4 "$dir/big.png" | tail -c 3)" = PNG ] || fail "big.png is not a PNG"
if "$cli" --picture "$dir/nowhere/net.bmp" > /dev/null 2>&1; then fail "picture into a missing folder succeeded"; fi
msg=$("$cli" --picture "$dir/nowhere/net.bmp" 2>&1) || true
printf '%s' "$msg" | grep -q "Cannot create file" || fail "unexpected message: $msg"
[ ! -e "$dir/nowhere" ] || fail "missing folder was created"
# With a picture, the poles CSV is the same as without one.
"$cli" --picture "$dir/n.bmp" --poles "$dir/p2.csv" > /dev/null
cmp "$dir/poles.csv" "$dir/p2.csv" || fail "poles differ when a picture is drawn"
# The SHmax azimuth travels in the analysis file beside the parameter file:
# --save-params writes it (the .fdr stays the classic ten lines), --params
# reads it back, so the saved pair classifies the planes as the run that
# saved it; --shmax-azimuth still wins; a bad one is refused by name. At
# the default azimuth 0 nothing is written beside a new parameter file, but
# an analysis file already there is brought up to date.
planes=$(dirname "$0")/data/principal_planes.csv
[ ! -e "$dir/p.fdr.json" ] || fail "an analysis file beside a default run's parameter file"
"$cli" --planes "$planes" --shmax-azimuth 60 --save-params "$dir/s.fdr" > /dev/null
cmp "$dir/s.fdr" "$dir/expected.fdr" || fail "the azimuth changed the parameter file"
grep -q '"shmax_azimuth_deg": 60' "$dir/s.fdr.json" || fail "azimuth not saved: $(cat "$dir/s.fdr.json")"
saved=$("$cli" --params "$dir/s.fdr" --planes "$planes" --json)
printf '%s' "$saved" | grep -q '"planes_reactivated": 2,' || fail "azimuth not read back: $saved"
[ "$saved" = "$("$cli" --planes "$planes" --shmax-azimuth 60 --json)" ] || fail "saved pair computes differently"
"$cli" --params "$dir/s.fdr" --planes "$planes" --shmax-azimuth 0 --json | grep -q '"planes_reactivated": 0,' \
  || fail "--shmax-azimuth does not override the file's"
"$cli" --planes "$planes" --shmax-azimuth 60 --save-params "$dir/t.fdr" > /dev/null
"$cli" --save-params "$dir/t.fdr" > /dev/null
grep -q '"shmax_azimuth_deg": 0' "$dir/t.fdr.json" || fail "a stale azimuth stayed: $(cat "$dir/t.fdr.json")"
"$cli" --params "$dir/s.fdr" --save-params "$dir/u.fdr" > /dev/null
grep -q '"shmax_azimuth_deg": 60' "$dir/u.fdr.json" || fail "the read azimuth was not saved again"
printf '{"format": "faldoran-analysis", "version": 1, "shmax_azimuth_deg": 400}' > "$dir/s.fdr.json"
msg=$("$cli" --params "$dir/s.fdr" --planes "$planes" 2>&1) && fail "azimuth 400 accepted"
printf '%s' "$msg" | grep -q "s.fdr.json: el archivo de análisis no da shmax_azimuth_deg como un número de 0 a 360" \
  || fail "unexpected message: $msg"
msg=$("$cli" --params "$dir/s.fdr" --save-params "$dir/s.fdr.json" 2>&1) && fail "saved over the analysis file read"
echo ok
