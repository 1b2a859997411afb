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
if "$cli" --poles "$dir/keep.csv" --set Depth=1e4000 --set Density=1e4000 > /dev/null 2>&1; then
  fail "absurd parameters did not fail"
fi
[ "$(cat "$dir/keep.csv")" = previous ] || fail "keep.csv changed by a failed run"
[ "$(ls "$dir" | wc -l)" -eq 2 ] || fail "temporary files left: $(ls "$dir")"
echo ok
