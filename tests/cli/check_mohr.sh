#!/usr/bin/env bash
# The Mohr diagram through faldoran-cli --mohr: SVG and PNG by the name's
# end, the measured stress of --stress, and names or runs that must write
# nothing.
# check_mohr.sh CLI DATA
set -eu
cli=$1 data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }

# SVG: a whole document with the circles, the axes' labels and the parameters.
run --mohr "$dir/m.svg" --json
[ $status -eq 0 ] || fail "svg: exit $status: $(cat "$dir/err")"
grep -q '"reactivated": 2638' "$dir/out" || fail "svg: summary: $(cat "$dir/out")"
head -c 200 "$dir/m.svg" | grep -q '<?xml' || fail "svg: no XML declaration"
grep -q '<svg' "$dir/m.svg" && grep -q '</svg>' "$dir/m.svg" || fail "svg: not a whole document"
[ "$(grep -c '<ellipse\|<circle' "$dir/m.svg")" -ge 3 ] || fail "svg: fewer than three circles"
for text in "(MPa)" "Círculos de Mohr" "Régimen: Normal" "Envolvente de la roca intacta"; do
  grep -qF "$text" "$dir/m.svg" || fail "svg: no text \"$text\""
done

# PNG, any case of the extension: the signature and the export size.
run --mohr "$dir/m.PNG" --regime inverso --fine
[ $status -eq 0 ] || fail "png: exit $status: $(cat "$dir/err")"
[ "$(head -c 8 "$dir/m.PNG" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "png: no PNG signature"
[ "$(od -An -tu1 -j16 -N8 "$dir/m.PNG" | tr -s ' ' | sed 's/^ //')" = "0 0 4 176 0 0 2 128" ] || fail "png: not 1200 x 640: $(od -An -tu1 -j16 -N8 "$dir/m.PNG")"

# The measured stress of --stress: its circles and the planes, no intact rock.
run --planes "$data/kinematic_data1.txt" --columns dip,dip_direction --stress Sv=100,SHmax=70,Shmin=40,Pp=10 --mohr "$dir/s.svg"
[ $status -eq 0 ] || fail "stress: exit $status: $(cat "$dir/err")"
grep -qF "Esfuerzos medidos" "$dir/s.svg" || fail "stress: no parameter block"
grep -qF "Planos medidos" "$dir/s.svg" || grep -qF "Plano medido" "$dir/s.svg" || fail "stress: no planes in the legend"
! grep -qF "Envolvente de la roca intacta" "$dir/s.svg" || fail "stress: the intact rock has no envelope in a measured stress"

# Another name: a usage error before anything runs or is written.
run --mohr "$dir/m.bmp"
[ $status -eq 2 ] || fail "bmp: exit $status"
grep -q -- '--mohr: el nombre debe terminar en .svg o .png' "$dir/err" || fail "bmp: $(cat "$dir/err")"
[ ! -e "$dir/m.bmp" ] || fail "bmp: a file was written"

# A missing folder: an error, nothing written.
run --mohr "$dir/falta/m.svg"
[ $status -eq 1 ] || fail "missing folder: exit $status"
[ ! -e "$dir/falta" ] || fail "missing folder: created"

# A run that fails keeps an existing diagram as it was.
printf 'anterior' > "$dir/keep.svg"
run --mohr "$dir/keep.svg" --params "$(dirname "$0")/data/friction2_minus7.fdr"
[ $status -ne 0 ] || fail "fault: accepted"
[ "$(cat "$dir/keep.svg")" = "anterior" ] || fail "fault: the existing file was changed"
echo ok
