#!/usr/bin/env bash
# The outputs of faldoran-cli where the target itself matters: standard
# output that fails, targets that are not regular files, links, names that
# are not UTF-8, several outputs of which one cannot be written, the poles
# streamed in bounded memory, the picture's size and layout.
# check_outputs.sh CLI
set -eu
cli=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
# Runs the CLI with a time limit (a hang is a failure); sets $status and $msg.
run() { set +e; msg=$(timeout 20 "$cli" "$@" 2>&1); status=$?; set -e; }

# Standard output that cannot take the summary is an error.
set +e; timeout 20 "$cli" --json > /dev/full 2> "$dir/err"; status=$?; set -e
[ $status -eq 1 ] || fail "--json > /dev/full: exit $status"
grep -q "no se puede escribir en la salida estándar: no queda espacio en el dispositivo" "$dir/err" \
  || fail "unexpected message: $(cat "$dir/err")"

# A target that exists and is not a regular file is refused, before any
# output is written; a pipe must not hang the run.
mkfifo "$dir/tubo"
for option in --save-params --poles --picture; do
  run $option "$dir/tubo"
  [ $status -eq 1 ] || fail "$option into a pipe: exit $status: $msg"
  printf '%s' "$msg" | grep -q "no es un archivo normal" || fail "$option into a pipe: $msg"
done
run --poles /dev/null
[ $status -eq 1 ] || fail "--poles /dev/null: exit $status"
run --save-params "$dir"
printf '%s' "$msg" | grep -q "File access denied (es una carpeta)" || fail "--save-params folder: $msg"

# A symbolic link to a regular file is followed: the file is written, the
# link kept.
printf 'viejo\n' > "$dir/real.fdr"
ln -s real.fdr "$dir/enlace.fdr"
"$cli" --save-params "$dir/enlace.fdr" > /dev/null
[ -L "$dir/enlace.fdr" ] || fail "the link was replaced"
head -1 "$dir/real.fdr" | grep -q '^ 6.00000000000000E-0001' || fail "the linked file was not written"

# Names keep their bytes, also when they are not UTF-8.
name=$(printf 'caf\xe9')
"$cli" --picture "$dir/$name.png" --poles "$dir/$name.csv" --save-params "$dir/$name.fdr" > /dev/null
for ext in png csv fdr; do [ -f "$dir/$name.$ext" ] || fail "no file $name.$ext: $(ls "$dir")"; done
[ "$(ls "$dir" | grep -c 'caf')" -eq 3 ] || fail "names changed: $(ls "$dir")"

# With several outputs, one that cannot be written stops the run before
# any is written.
mkdir "$dir/multi"
run --save-params "$dir/multi/p.fdr" --picture "$dir/multi/n.bmp" --poles "$dir/multi/falta/p.csv"
[ $status -eq 1 ] || fail "missing folder for --poles: exit $status"
printf '%s' "$msg" | grep -q "no se puede escribir .*falta/p.csv (--poles): no existe la carpeta" || fail "message: $msg"
[ -z "$(ls "$dir/multi")" ] || fail "files written before the failure: $(ls "$dir/multi")"
run --save-params "$dir/multi/same" --poles "$dir/multi/same"
[ $status -eq 1 ] && [ -z "$(ls "$dir/multi")" ] || fail "two outputs into one file: $msg"
run --save-params "$dir/multi/falta/p.fdr"
printf '%s' "$msg" | grep -q "p.fdr: Invalid filename (no existe la carpeta" || fail "message: $msg"
run --picture "$dir/multi/falta/n.bmp"
printf '%s' "$msg" | grep -q "Cannot create file .*falta/n.bmp (no existe la carpeta" || fail "message: $msg"

# A full disk: the message names the file and says why in Spanish, and the
# old file stays (only where this process may mount a small tmpfs).
mkdir "$dir/lleno"
if mount -t tmpfs -o size=64k faldoran-cli-test "$dir/lleno" 2> /dev/null; then
  trap 'umount "$dir/lleno" 2> /dev/null || true; rm -rf "$dir"' EXIT
  printf 'viejo\n' > "$dir/lleno/p.csv"
  run --poles "$dir/lleno/p.csv"
  [ $status -eq 1 ] || fail "poles on a full disk: exit $status"
  printf '%s' "$msg" | grep -q "no se puede escribir .*lleno/p.csv (--poles): no queda espacio en el dispositivo" \
    || fail "message: $msg"
  [ "$(cat "$dir/lleno/p.csv")" = viejo ] || fail "the old CSV changed"
  dd if=/dev/zero of="$dir/lleno/relleno" bs=1k count=64 2> /dev/null || true
  run --save-params "$dir/lleno/q.fdr"
  printf '%s' "$msg" | grep -q "q.fdr: Disk full (no queda espacio en el dispositivo)" || fail "message: $msg"
  umount "$dir/lleno"
else
  echo "no tmpfs here: full-disk checks skipped"
fi

# The poles are streamed: a fine sweep's CSV needs no list of poles in
# memory (before: about 250 MB at this step; now it runs within 200 MB of
# address space, Qt included).
# (AddressSanitizer reserves terabytes of address space: no limit there.)
limit=200000
if ldd "$cli" 2> /dev/null | grep -q libasan; then limit=unlimited; fi
( ulimit -v $limit; "$cli" --step 0.05 --poles "$dir/fine.csv" > /dev/null ) || fail "fine poles within 200 MB of address space failed"
[ "$(wc -l < "$dir/fine.csv")" -eq 1046049 ] || fail "fine.csv has $(wc -l < "$dir/fine.csv") lines"
[ "$(ls -a "$dir" | grep -c '\.tmp$')" -eq 0 ] || fail "temporary files left"

# The annotated picture: at the design size the same bytes as ever; at side
# N it is N x (N + 100).
"$cli" --picture "$dir/421.bmp" > /dev/null
[ "$(sha256sum < "$dir/421.bmp" | cut -c1-64)" = d72e726232402933c864be0df791ed9d0bcb63c7a786cd8aa03385554391ce2e ] \
  || fail "the 421 picture changed"
le32() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
"$cli" --picture "$dir/1200.bmp" --size 1200 > /dev/null
[ "$(le32 "$dir/1200.bmp" 18)" = 1200 ] || fail "BMP width $(le32 "$dir/1200.bmp" 18)"
h=$(le32 "$dir/1200.bmp" 22); [ "${h#-}" = 1300 ] || fail "BMP height $h"
echo ok
