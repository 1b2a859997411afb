#!/usr/bin/env bash
# Studies and uncertainty runs under a limit of processes that refuses most
# of the threads asked for: they finish, with the files and numbers of one
# thread. The limit binds only a user other than root, so the runs go
# through `setpriv` as nobody; without root or setpriv the case is skipped
# (exit 77) and the test of the thread-start hook remains the guard.
# check_thread_limit.sh CLI
set -eu
cli=$1
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv > /dev/null; then
  echo "skipped: needs root and setpriv to run as a user the limit binds"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 777 "$dir"
fail() { echo "$*"; exit 1; }
# Runs the CLI as nobody with at most 8 processes; status in $status.
limited() {
  set +e
  setpriv --reuid=65534 --regid=65534 --clear-groups bash -c 'ulimit -u 8; exec "$@"' limited "$cli" "$@" \
    > "$dir/out" 2> "$dir/err"
  status=$?
  set -e
}

"$cli" --vary Friction2=0.4:0.8:50 --study "$dir/one.csv" --threads 1 > /dev/null
limited --vary Friction2=0.4:0.8:50 --study "$dir/many.csv" --threads 64
[ $status -eq 0 ] || fail "study under the limit: exit $status: $(cat "$dir/err")"
cmp -s "$dir/one.csv" "$dir/many.csv" || fail "the study under the limit differs from one thread's"

"$cli" --monte-carlo 40 --spread Friction2=normal:0.05 --threads 1 --json > "$dir/one.json"
limited --monte-carlo 40 --spread Friction2=normal:0.05 --threads 64 --json
[ $status -eq 0 ] || fail "uncertainty run under the limit: exit $status: $(cat "$dir/err")"
cmp -s "$dir/one.json" "$dir/out" || fail "the uncertainty run under the limit differs: $(cat "$dir/out")"
exit 0
