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

# The summary is written before the files are put in place: when standard
# output cannot take it, no old file has been replaced and none is left
# half made; a closed standard output says so, in either language.
printf 'viejo\n' > "$dir/stdout.fdr"
set +e; timeout 20 "$cli" --save-params "$dir/stdout.fdr" --json > /dev/full 2> "$dir/err"; status=$?; set -e
[ $status -eq 1 ] || fail "--save-params --json > /dev/full: exit $status"
[ "$(cat "$dir/stdout.fdr")" = viejo ] || fail "the parameter file was replaced although standard output failed"
for lang in es en; do
  set +e; timeout 20 "$cli" --lang $lang --save-params "$dir/stdout.fdr" --poles "$dir/stdout.csv" >&- 2> "$dir/err"
  status=$?; set -e
  [ $status -eq 1 ] || fail "closed standard output ($lang): exit $status"
  expected="la salida estándar está cerrada"; [ $lang = en ] && expected="the standard output is closed"
  [ "$(cat "$dir/err")" = "faldoran-cli: $expected" ] || fail "closed standard output ($lang): $(cat "$dir/err")"
done
[ "$(cat "$dir/stdout.fdr")" = viejo ] && [ ! -e "$dir/stdout.csv" ] || fail "files written with standard output closed"
[ "$(ls -A "$dir" | grep -c '\.tmp$')" -eq 0 ] || fail "temporary files left: $(ls -A "$dir")"
# A closed standard error does not send the warnings into an output file.
printf 'dip_direction,dip\n120,30\nmal,mal\n' > "$dir/nb.csv"
"$cli" --planes "$dir/nb.csv" --classify "$dir/nb_table.csv" 2>&- > /dev/null
[ "$(wc -l < "$dir/nb_table.csv")" -eq 2 ] && head -1 "$dir/nb_table.csv" | grep -q '^dip_direction,dip,' \
  || fail "closed standard error: the table holds $(head -c 300 "$dir/nb_table.csv")"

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

# A dangling link gets the file it points to and stays a link (also when
# what it names lies in another folder); one into a missing folder is refused.
mkdir "$dir/colgados" "$dir/colgados/otro"
ln -s otro/nuevo.csv "$dir/colgados/enlace.csv"
"$cli" --poles "$dir/colgados/enlace.csv" > /dev/null
[ -L "$dir/colgados/enlace.csv" ] || fail "the dangling link was replaced by a file"
[ "$(head -1 "$dir/colgados/otro/nuevo.csv")" = azimuth,plunge,dip_direction,dip,margin_mpa,grey_level ] \
  || fail "the file the dangling link names was not written"
ln -s falta/nuevo.fdr "$dir/colgados/roto.fdr"
run --poles "$dir/colgados/roto.fdr"
[ $status -eq 1 ] || fail "a link into a missing folder: exit $status: $msg"
printf '%s' "$msg" | grep -q "no existe la carpeta .*falta" || fail "a link into a missing folder: $msg"
[ -L "$dir/colgados/roto.fdr" ] || fail "the link into a missing folder was replaced"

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

# No output may replace an input, however either is named: the same name
# written otherwise, a symbolic link, a hard link. The input stays.
mkdir "$dir/io" "$dir/io/sub"
printf 'dip_direction,dip\n120,30\n# nota\nmal,mal\n' > "$dir/io/nb.txt"
cp "$dir/io/nb.txt" "$dir/io/nb.orig"
ln -s nb.txt "$dir/io/enlace.txt"
ln "$dir/io/nb.txt" "$dir/io/duro.txt"
for name in nb.txt ./nb.txt sub/../nb.txt enlace.txt duro.txt; do
  run --planes "$dir/io/nb.txt" --classify "$dir/io/$name"
  [ $status -eq 1 ] || fail "--classify $name over the planes: exit $status: $msg"
  printf '%s' "$msg" | grep -q "no se puede escribir .*$name (--classify): es el archivo que lee --planes" \
    || fail "--classify $name over the planes: $msg"
  cmp -s "$dir/io/nb.txt" "$dir/io/nb.orig" || fail "the planes file was replaced through $name"
done
"$cli" --save-params "$dir/io/p.fdr" > /dev/null
cp "$dir/io/p.fdr" "$dir/io/p.orig"
run --params "$dir/io/p.fdr" --regime inverso --save-params "$dir/io/sub/../p.fdr"
printf '%s' "$msg" | grep -q "p.fdr: Invalid filename (es el archivo que lee --params)" || fail "--save-params over --params: $msg"
run --params "$dir/io/p.fdr" --poles "$dir/io/./p.fdr"
[ $status -eq 1 ] || fail "--poles over --params: exit $status"
cmp -s "$dir/io/p.fdr" "$dir/io/p.orig" || fail "the parameter file was replaced"
[ "$(ls -A "$dir/io" | grep -c '\.tmp$')" -eq 0 ] || fail "temporary files left: $(ls -A "$dir/io")"

# Two outputs may not name one new file either, however written; nothing is
# written then.
mkdir "$dir/new" "$dir/new/sub"
ln -s nada.csv "$dir/new/colgado.csv"
for pair in "--poles same.csv --save-params ./same.csv" "--poles x.csv --save-params sub/../x.csv" \
            "--poles colgado.csv --save-params ./colgado.csv" "--picture s.png --mohr ./s.png"; do
  set -- $pair
  run $1 "$dir/new/$2" $3 "$dir/new/$4"
  [ $status -eq 1 ] || fail "$pair: exit $status: $msg"
  printf '%s' "$msg" | grep -q "ya es la salida de --" || fail "$pair: $msg"
  [ "$(ls -A "$dir/new")" = "$(printf 'colgado.csv\nsub')" ] || fail "$pair wrote: $(ls -A "$dir/new")"
done

# All or nothing: when a later output cannot be written, no earlier one has
# been replaced. Here the picture (about 660 kB) passes the file size limit
# (EFBIG, the signal ignored) after the parameter file is complete.
mkdir "$dir/todo"
printf 'viejo\n' > "$dir/todo/p.fdr"
set +e
msg=$(ulimit -f 100; trap '' XFSZ; "$cli" --save-params "$dir/todo/p.fdr" --picture "$dir/todo/n.bmp" 2>&1)
status=$?
set -e
[ $status -eq 1 ] || fail "a too large picture: exit $status: $msg"
printf '%s' "$msg" | grep -q "n.bmp: Stream write error" || fail "a too large picture: $msg"
[ "$(cat "$dir/todo/p.fdr")" = viejo ] || fail "the parameter file was replaced although the picture failed"
[ "$(ls -A "$dir/todo")" = p.fdr ] || fail "left behind: $(ls -A "$dir/todo")"
# Without the trap the size limit is the same failed write: SIGXFSZ does not
# end the run with its temporary file left.
set +e
msg=$(ulimit -f 100; "$cli" --save-params "$dir/todo/p.fdr" --picture "$dir/todo/n.bmp" 2>&1)
status=$?
set -e
[ $status -eq 1 ] || fail "a too large picture without the trap: exit $status: $msg"
printf '%s' "$msg" | grep -q "n.bmp: Stream write error (el archivo es demasiado grande)" || fail "file size limit: $msg"
[ "$(ls -A "$dir/todo")" = p.fdr ] || fail "left behind at the size limit: $(ls -A "$dir/todo")"
# A folder that will not take the temporary file is found before the run
# (as root the permission bits stop nothing: the case above stands for it).
if [ "$(id -u)" -ne 0 ]; then
  mkdir "$dir/ro"
  printf 'viejo\n' > "$dir/ro/t.csv"
  chmod 555 "$dir/ro"
  run --save-params "$dir/todo/p.fdr" --poles "$dir/ro/t.csv"
  chmod 755 "$dir/ro"
  [ $status -eq 1 ] || fail "--poles in a read-only folder: exit $status"
  [ "$(cat "$dir/todo/p.fdr")" = viejo ] || fail "the parameter file was replaced"
fi

# An interrupted run removes its temporary files and ends by the signal.
# (Job control on, so that the background run does not ignore SIGINT.)
for sig in INT TERM HUP QUIT PIPE ALRM USR1; do
  mkdir "$dir/sig$sig"
  set -m
  "$cli" --step 0.02 --poles "$dir/sig$sig/poles.csv" > /dev/null 2>&1 &
  pid=$!
  set +m
  for i in $(seq 200); do ls -A "$dir/sig$sig" | grep -q '\.tmp$' && break; sleep 0.05; done
  ls -A "$dir/sig$sig" | grep -q '\.tmp$' || fail "SIG$sig: no temporary file while running"
  kill -s $sig $pid
  set +e; wait $pid; status=$?; set -e
  [ $status -eq $((128 + $(kill -l $sig))) ] || fail "SIG$sig: exit status $status"
  [ -z "$(ls -A "$dir/sig$sig")" ] || fail "SIG$sig left: $(ls -A "$dir/sig$sig")"
done

# A run killed outright (SIGKILL) cannot clean up; the next run that writes
# the same file removes what it left, and nothing else in the folder.
mkdir "$dir/kill"
printf 'ajeno\n' > "$dir/kill/.otro.csv.1.2.3.tmp"
"$cli" --step 0.02 --poles "$dir/kill/poles.csv" > /dev/null 2>&1 &
pid=$!
for i in $(seq 200); do ls -A "$dir/kill" | grep -q '^\.poles\.csv\..*\.tmp$' && break; sleep 0.05; done
kill -s KILL $pid
set +e; wait $pid; set -e
ls -A "$dir/kill" | grep -q '^\.poles\.csv\..*\.tmp$' || fail "SIGKILL left no temporary file to clean"
sleep 1.1  # the next run starts after the stale file was last written
"$cli" --poles "$dir/kill/poles.csv" > /dev/null
[ "$(ls -A "$dir/kill")" = "$(printf '.otro.csv.1.2.3.tmp\npoles.csv')" ] || fail "after SIGKILL: $(ls -A "$dir/kill")"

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
# memory (before: about 250 MB at this step; now about 20 MB at any step,
# the rings swept in blocks that hand their poles on in order). The bound is on the memory the
# run really uses (peak resident set, from /usr/bin/time), not on address
# space: glibc reserves address space for each thread's malloc arena and
# stack, so an address-space limit would depend on the machine's core count.
# (AddressSanitizer's shadow memory is resident too: no bound there.)
/usr/bin/time -f '%M' -o "$dir/peak_kb" "$cli" --step 0.05 --poles "$dir/fine.csv" > /dev/null \
  || fail "fine poles failed"
if ! ldd "$cli" 2> /dev/null | grep -q libasan; then
  [ "$(cat "$dir/peak_kb")" -le 65536 ] || fail "fine poles used $(cat "$dir/peak_kb") kB, over 64 MB"
fi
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
