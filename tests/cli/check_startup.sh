#!/usr/bin/env bash
# A run that draws nothing never loads Qt Gui; a run that draws is handed
# to faldoran-cli-draw and gives the same bytes as that program itself.
# Usage: check_startup.sh CLI PLANES_FILE
set -u
cli=$1
planes=$2
draw="$(dirname "$cli")/faldoran-cli-draw"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

# The program itself links no Qt Gui.
ldd "$cli" > "$dir/ldd" || fail "ldd $cli"
! grep -q 'libQt6Gui' "$dir/ldd" || fail "faldoran-cli links Qt Gui: $(grep libQt6Gui "$dir/ldd")"

# Nor does any run that draws nothing load it, by link or by dlopen.
while IFS= read -r args; do
  [ -z "$args" ] && continue
  rm -f "$dir"/out.*
  # shellcheck disable=SC2086
  LD_DEBUG=files "$cli" $args > "$dir/stdout" 2> "$dir/log" || fail "faldoran-cli $args: exit $?: $(grep -v '^ *[0-9]*:' "$dir/log")"
  ! grep -q 'libQt6Gui' "$dir/log" || fail "faldoran-cli $args loads Qt Gui"
  grep -q 'libQt6Core' "$dir/log" || fail "faldoran-cli $args: no library log (LD_DEBUG not honoured?)"
done <<EOF_CASES
--step 10 --json
--lang en --step 10
--poles $dir/out.poles.csv --save-params $dir/out.fdr --step 5
--planes $planes --classify $dir/out.classify.csv --json
--planes $planes --stress Sv=70,SHmax=60,Shmin=40,Pp=25 --shmax-azimuth 30 --classify $dir/out.classify.csv
--vary Friction2=0.4:0.8:3 --study $dir/out.study.csv --step 5
EOF_CASES

# A drawing run is handed over: the same picture, summary and figure bytes
# as faldoran-cli-draw run directly, and Qt Gui is loaded by that program.
for args in "--picture $dir/P.png --size 64 --step 5" "--figure $dir/P.svg --width 40 --dpi 36 --step 5" \
            "--mohr $dir/P.svg --step 5 --planes $planes"; do
  out=$(echo "$args" | grep -o "$dir/P\.[a-z]*")
  # shellcheck disable=SC2086
  LD_DEBUG=files "$cli" $args > "$dir/stdout" 2> "$dir/log" || fail "faldoran-cli $args: exit $?"
  grep -q 'libQt6Gui' "$dir/log" || fail "faldoran-cli $args: Qt Gui never loaded"
  mv "$out" "$dir/handed"
  # shellcheck disable=SC2086
  "$draw" $args > "$dir/stdout.direct" 2>/dev/null || fail "faldoran-cli-draw $args: exit $?"
  cmp -s "$out" "$dir/handed" || fail "faldoran-cli $args: other bytes than faldoran-cli-draw"
  cmp -s "$dir/stdout" "$dir/stdout.direct" || fail "faldoran-cli $args: other summary than faldoran-cli-draw"
done

# Without the drawing program a drawing run fails clearly, in either
# language, and leaves an existing output as it was.
mkdir "$dir/alone"
cp "$cli" "$dir/alone/faldoran-cli"
echo keep > "$dir/kept.png"
"$dir/alone/faldoran-cli" --picture "$dir/kept.png" > "$dir/stdout" 2> "$dir/err"
code=$?
[ $code -eq 1 ] || fail "no drawing program: exit $code"
grep -q '^faldoran-cli: no se puede ejecutar .*faldoran-cli-draw: ' "$dir/err" || fail "no drawing program: $(cat "$dir/err")"
[ "$(cat "$dir/kept.png")" = keep ] || fail "no drawing program: the existing picture changed"
[ ! -s "$dir/stdout" ] || fail "no drawing program: a summary was written"
"$dir/alone/faldoran-cli" --lang en --mohr "$dir/m.svg" 2> "$dir/err"
grep -q '^faldoran-cli: cannot run .*faldoran-cli-draw: ' "$dir/err" || fail "no drawing program, English: $(cat "$dir/err")"
[ ! -e "$dir/m.svg" ] || fail "no drawing program: a Mohr file was written"
exit $status
