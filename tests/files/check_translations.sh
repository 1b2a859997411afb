#!/usr/bin/env bash
# The English translation is complete and lupdate keeps it as it is: lupdate
# run over the sources (as `make translations-update` runs it) on a copy of
# translations/faldoran_en.ts neither adds, removes nor changes an entry,
# so every text marked in the sources has its English and no English is
# lost to a text lupdate cannot see.
#   check_translations.sh LUPDATE TS_FILE LUPDATE_OPTIONS...
set -euo pipefail
lupdate=$1 ts=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/faldoran_en.ts"
"$lupdate" "$@" -ts "$work/faldoran_en.ts" > "$work/log" 2>&1 || { cat "$work/log"; echo "FAIL: lupdate"; exit 1; }
cat "$work/log"
if ! cmp -s "$ts" "$work/faldoran_en.ts"; then
  diff "$ts" "$work/faldoran_en.ts" | head -40
  echo "FAIL: lupdate changes the .ts: texts added (translate them) or lost (mark them where lupdate sees them)"
  exit 1
fi
if grep -q 'type="unfinished"' "$work/faldoran_en.ts"; then
  grep -B4 'type="unfinished"' "$work/faldoran_en.ts" | head -40
  echo "FAIL: texts without their English"
  exit 1
fi
echo "translations complete"
