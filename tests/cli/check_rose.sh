#!/usr/bin/env bash
# The rose diagram through faldoran-cli --rose: the strikes of --planes in
# SVG and PNG by the name's end, and names or runs that must write nothing.
# check_rose.sh CLI DATA
set -eu
cli=$1 data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
run() { set +e; "$cli" "$@" > "$dir/out" 2> "$dir/err"; status=$?; set -e; }

# Four planes: dip directions 10, 12, 15 and 100, so strikes 280, 282, 285
# and 10.
printf 'dip_direction,dip\n10,30\n12,40\n15,50\n100,60\n' > "$dir/p.csv"

# SVG: a whole document with the title, the count and the petals.
run --planes "$dir/p.csv" --rose "$dir/r.svg" --json
[ $status -eq 0 ] || fail "svg: exit $status: $(cat "$dir/err")"
grep -q '"planes_read": 4' "$dir/out" || fail "svg: summary: $(cat "$dir/out")"
head -c 200 "$dir/r.svg" | grep -q '<?xml' || fail "svg: no XML declaration"
grep -q '</svg>' "$dir/r.svg" || fail "svg: not a whole document"
for text in "Rumbos (regla de la mano derecha), axiales" "N = 4 planos; pétalos de 10°"; do
  grep -qF "$text" "$dir/r.svg" || fail "svg: no text \"$text\""
done

# PNG, any case of the extension: the signature and the export size, 800 x 880.
run --planes "$dir/p.csv" --rose "$dir/r.PNG"
[ $status -eq 0 ] || fail "png: exit $status: $(cat "$dir/err")"
[ "$(head -c 8 "$dir/r.PNG" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "png: no PNG signature"
[ "$(od -An -tu1 -j16 -N8 "$dir/r.PNG" | tr -s ' ' | sed 's/^ //')" = "0 0 3 32 0 0 3 112" ] || fail "png: not 800 x 880: $(od -An -tu1 -j16 -N8 "$dir/r.PNG")"

# English words with --lang en.
run --lang en --planes "$dir/p.csv" --rose "$dir/en.svg"
[ $status -eq 0 ] || fail "english: exit $status: $(cat "$dir/err")"
grep -qF "Right-hand-rule strikes, axial" "$dir/en.svg" || fail "english: no English title"

# Another name, or no planes: a usage error before anything is written.
run --planes "$dir/p.csv" --rose "$dir/r.bmp"
[ $status -eq 2 ] || fail "bmp: exit $status"
grep -q -- '--rose: el nombre debe terminar en .svg o .png' "$dir/err" || fail "bmp: $(cat "$dir/err")"
[ ! -e "$dir/r.bmp" ] || fail "bmp: a file was written"
run --rose "$dir/alone.svg"
[ $status -eq 2 ] || fail "no planes: exit $status"
grep -q -- '--rose necesita --planes ARCHIVO' "$dir/err" || fail "no planes: $(cat "$dir/err")"
[ ! -e "$dir/alone.svg" ] || fail "no planes: a file was written"

# A planes file with no plane: an error, and an existing rose kept as it was.
printf 'anterior' > "$dir/keep.svg"
printf 'dip_direction,dip\n' > "$dir/empty.csv"
run --planes "$dir/empty.csv" --rose "$dir/keep.svg"
[ $status -eq 1 ] || fail "empty: exit $status: $(cat "$dir/err")"
[ "$(cat "$dir/keep.svg")" = "anterior" ] || fail "empty: the existing file was changed"
echo ok
