#!/usr/bin/env bash
# Names that hold markup, quotes, control characters or bytes that are no
# UTF-8 (a --group-by column, a planes file's name) stay text: every SVG
# the CLI writes from them is one well-formed document (QXmlStreamReader)
# without a script, the PDF and PNG figures are written, and a --picture
# name of an image format the picture is not written as is refused before
# any file is written.
# check_hostile_names.sh CLI SVG_CHECK
set -eu
cli=$1
check=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }

printf 'dd,dip,site\n30,40,</desc><script>alert(1)</script><desc>\n35,45,</desc><script>alert(1)</script><desc>\n200,70,A&B\n205,65,A&B\n100,30,"q""uote\x27s <x a=\x27b\x27>"\n120,35,c\x01tl\x1b[2J\n140,50,bad\xff\xfeutf\n' > "$dir/hostile.csv"
cp "$dir/hostile.csv" "$dir/a&b <c>.csv"
"$cli" --planes "$dir/a&b <c>.csv" --group-by site --density kamb --net-statistics --figure "$dir/sets.svg" > /dev/null
summary=$("$cli" --planes "$dir/hostile.csv" --group-by site)
[ "$(printf '%s' "$summary" | tr -d '\n\t' | LC_ALL=C grep -c '[[:cntrl:]]')" = 0 ] || fail "a control character on the terminal"
echo "$summary" | grep -qF 'Grupo c\x01tl\x1b[2J: 1 planos' || fail "summary: $summary"
# The JSON summary is valid UTF-8 whatever the column holds: a byte that
# is no UTF-8 becomes U+FFFD, a control character an escape.
"$cli" --planes "$dir/hostile.csv" --group-by site --json > "$dir/summary.json"
python3 - "$dir/summary.json" <<'PY' || fail "json: $(cat "$dir/summary.json")"
import json, sys
names = [g["name"] for g in json.loads(open(sys.argv[1], "rb").read().decode("utf-8"))["groups"]]
assert names == ["</desc><script>alert(1)</script><desc>", "A&B", "q\"uote's <x a='b'>", "c\x01tl\x1b[2J",
                 "bad\ufffd\ufffdutf"], names
PY
"$check" "$dir/sets.svg" '</desc><script>alert(1)</script><desc>: ' 'A&B: ' "q\"uote's <x a='b'>: " 'c\x01tl\x1b[2J: ' || fail "figure"
"$cli" --planes "$dir/a&b <c>.csv" --group-by site --draw both --shade slip --figure "$dir/slip.svg" > /dev/null
"$check" "$dir/slip.svg" 'A&B: ' || fail "slip figure"
for f in pdf png; do
  "$cli" --planes "$dir/hostile.csv" --group-by site --density kamb --figure "$dir/sets.$f" > /dev/null
  [ -s "$dir/sets.$f" ] || fail "no $f figure"
done
head -c 5 "$dir/sets.pdf" | grep -q '%PDF-' || fail "pdf"
"$cli" --planes "$dir/a&b <c>.csv" --mohr "$dir/mohr.svg" > /dev/null
"$check" "$dir/mohr.svg" || fail "mohr"
"$cli" --planes "$dir/a&b <c>.csv" --stress Sv=70,SHmax=60,Shmin=40,Pp=25 --mohr "$dir/mohr-stress.svg" > /dev/null
"$check" "$dir/mohr-stress.svg" || fail "mohr of a stress"
"$cli" --planes "$dir/a&b <c>.csv" --rose "$dir/rose.svg" > /dev/null
"$check" "$dir/rose.svg" || fail "rose"

# --picture: BMP bytes under any name but .png (PNG) and the names of the
# formats it does not write, which are refused with nothing written.
for name in p.jpg p.JPEG p.gif p.tif p.tiff p.webp p.svg p.pdf; do
  set +e
  msg=$("$cli" --picture "$dir/$name" --poles "$dir/poles-$name.csv" 2>&1)
  status=$?
  set -e
  [ "$status" = 2 ] || fail "$name: status $status ($msg)"
  echo "$msg" | grep -q "^faldoran-cli: --picture escribe BMP, o PNG si el nombre termina en .png; no escribe [A-Za-z]*: \"$dir/$name\"$" ||
    fail "$name: $msg"
  [ -z "$(ls "$dir" | grep -e '^p\.' -e '^poles-')" ] || fail "$name: a file was written"
done
msg=$("$cli" --lang en --picture "$dir/p.jpg" 2>&1) && fail "english: accepted"
echo "$msg" | grep -q '^faldoran-cli: --picture writes BMP, or PNG when the name ends in .png; it does not write JPEG: ' ||
  fail "english: $msg"
for name in p.bmp p.dat p p.jpg.bmp; do
  "$cli" --picture "$dir/$name" > /dev/null
  head -c 2 "$dir/$name" | grep -q '^BM' || fail "$name: not BMP"
done
"$cli" --picture "$dir/p.PNG" > /dev/null
head -c 4 "$dir/p.PNG" | grep -q 'PNG' || fail "p.PNG: not PNG"
echo ok
