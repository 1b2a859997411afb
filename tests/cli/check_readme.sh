#!/bin/bash
# Every "$ faldoran-cli ..." command of the code blocks of README.md (with
# its "\" continuation lines) runs as written: from the repository's root,
# with the built faldoran-cli first on the PATH, and exits 0. The root is a
# temporary copy of the files the repository ships (those git tracks, or the
# whole tree but its build folders where git cannot tell), so the outputs
# the commands write stay out of the source tree and a command that names a
# file that does not ship fails. A failure names the README line. Every
# option of faldoran-cli --help (Spanish and English) is named in the README.
#
#   check_readme.sh SOURCE_DIR CLI [README]
set -u
src=$1
cli=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
readme=${3:-$src/README.md}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir "$root"

if [ -n "$(git -C "$src" ls-files 2> /dev/null | head -1)" ]; then
  # Tracked files deleted in the working tree are not shipped either.
  (cd "$src" && git ls-files -z | tar --null -T - --ignore-failed-read -cf - 2> /dev/null) | tar -xf - -C "$root"
else
  (cd "$src" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$root"
fi

# The commands, each in its own file (its continuation lines kept, for the
# shell to join) beside the README line it starts on.
awk -v dir="$work" '
  /^```/ { inside = !inside; next }
  !inside { next }
  going { print $0 > file; if ($0 !~ /\\$/) { close(file); going = 0 }; next }
  /^\$ faldoran-cli( |$)/ {
    n++; file = sprintf("%s/command.%04d", dir, n); print FNR > (file ".line"); close(file ".line")
    print substr($0, 3) > file
    if ($0 ~ /\\$/) going = 1; else close(file)
  }' "$readme"

found=0
failed=0
report=$work/report
: > "$report"
for command in "$work"/command.[0-9][0-9][0-9][0-9]; do
  [ -f "$command" ] || continue
  found=1
  line=$(cat "$command.line")
  shown=$(sed -e ':a' -e '/\\$/{N;s/\\\n[[:space:]]*/ /;ba' -e '}' "$command" | tr -s ' ')
  status=0
  echo "README.md:$line: $shown"
  (cd "$root" && PATH="$(dirname "$cli"):$PATH" timeout 300 bash "$command" > "$work/out" 2> "$work/err") ||
    status=$?
  if [ "$status" -ne 0 ]; then
    failed=1
    {
      echo "README.md:$line: exit status $status: $shown"
      sed 's/^/    /' "$work/err" | tail -5
    } >> "$report"
  fi
done

# Every option the help names, in either language, is in the README too, so
# that an option added to the CLI is not left out of the page that
# introduces it.
for lang in es en; do
  "$cli" --lang "$lang" --help > "$work/help.$lang" 2>&1 || {
    failed=1
    echo "faldoran-cli --lang $lang --help failed" >> "$report"
  }
done
for option in $(cat "$work"/help.es "$work"/help.en | grep -o -- '--[a-z][a-z0-9-]*' | sort -u); do
  if ! grep -q -- "$option\([^a-z0-9-]\|\$\)" "$readme"; then
    failed=1
    echo "README.md does not name $option (faldoran-cli --help does)" >> "$report"
  fi
done

[ "$found" -eq 1 ] || { echo "FAIL: no \"\$ faldoran-cli\" command found in the code blocks of $readme"; exit 1; }
if [ "$failed" -ne 0 ]; then
  echo "FAIL: README commands that do not run as written (from a copy of the shipped files):"
  cat "$report"
  exit 1
fi
echo "PASS: every command of the README's code blocks ran as written"
