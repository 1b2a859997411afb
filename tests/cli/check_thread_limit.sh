#!/usr/bin/env bash
# Runs under a limit of processes that refuses most of the threads they
# would start: they finish, with the files and numbers of an unlimited run,
# never abort (oneTBB's workers and Qt's image pool fit what the system
# starts) and never hang. The limit binds only a user other than root, so
# the runs go through `setpriv` as a user of their own (a free uid, so that
# no other process counts against its limit); without root or setpriv the
# case is skipped (exit 77) and the test of the thread-start hook remains
# the guard. The programs are copied to a folder that user can read (with
# the libraries of the build folder, if any), since the build folder may
# be one it cannot.
# check_thread_limit.sh CLI [DATA]
set -eu
cli=$1
data=${2:-}
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv > /dev/null; then
  echo "skipped: needs root and setpriv to run as a user the limit binds"
  exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
chmod 755 "$dir"
fail() { echo "$*"; exit 1; }
# The programs (faldoran-cli hands a run that draws to faldoran-cli-draw
# beside it) and the shared libraries they take from outside the system.
mkdir "$dir/bin" "$dir/work"
chmod 777 "$dir/work"
for program in faldoran-cli faldoran-cli-draw; do
  [ -x "$(dirname "$cli")/$program" ] || { echo "skipped: no $program beside $cli"; exit 77; }
  cp "$(dirname "$cli")/$program" "$dir/bin/"
done
ldd "$cli" "$(dirname "$cli")/faldoran-cli-draw" 2> /dev/null | awk '$3 ~ /^\// {print $3}' | sort -u |
  while read -r lib; do
    case "$lib" in /lib/* | /usr/lib/* | /lib64/* | /usr/lib64/* | /usr/local/lib/*) ;; *) cp "$lib" "$dir/bin/" ;; esac
  done
chmod -R a+rX "$dir/bin"
own=$dir/bin/faldoran-cli
# A uid with no process, so the limit counts only the run's own threads.
uid=
for try in $(seq 0 50); do
  candidate=$((40000 + ($$ + try * 7919) % 20000))
  if ! ps -U "$candidate" > /dev/null 2>&1 && ! getent passwd "$candidate" > /dev/null; then uid=$candidate; break; fi
done
[ -n "$uid" ] || { echo "skipped: no free uid"; exit 77; }
setpriv --reuid="$uid" --regid="$uid" --clear-groups true 2> /dev/null || { echo "skipped: setpriv cannot change user"; exit 77; }
# Runs the copied CLI in the work folder as that user with at most $1
# processes, with a time limit (a hang is a failure); status in $status.
limited() {
  local most=$1
  shift
  set +e
  (cd "$dir/work" && timeout 120 setpriv --reuid="$uid" --regid="$uid" --clear-groups \
    env LD_LIBRARY_PATH="$dir/bin" bash -c 'ulimit -u '"$most"'; exec "$@"' limited "$own" "$@") \
    > "$dir/out" 2> "$dir/err"
  status=$?
  set -e
}
unlimited() { (cd "$dir/work" && LD_LIBRARY_PATH="$dir/bin" "$own" "$@" 2> /dev/null); }

unlimited --vary Friction2=0.4:0.8:50 --study one.csv --threads 1 > /dev/null
limited 8 --vary Friction2=0.4:0.8:50 --study many.csv --threads 64
[ $status -eq 0 ] || fail "study under the limit: exit $status: $(cat "$dir/err")"
cmp -s "$dir/work/one.csv" "$dir/work/many.csv" || fail "the study under the limit differs from one thread's"

unlimited --monte-carlo 40 --spread Friction2=normal:0.05 --threads 1 --json > "$dir/one.json"
limited 8 --monte-carlo 40 --spread Friction2=normal:0.05 --threads 64 --json
[ $status -eq 0 ] || fail "uncertainty run under the limit: exit $status: $(cat "$dir/err")"
cmp -s "$dir/one.json" "$dir/out" || fail "the uncertainty run under the limit differs: $(cat "$dir/out")"

# Ordinary runs whose libraries start threads: reading and classifying many
# planes, the fine sweep, the rose, the inversion, the density figure (which
# once hung in Qt's image pool under 20 processes) and picture.
awk 'BEGIN { srand(11); print "dip_direction,dip"; for (i = 0; i < 100000; i++) printf "%.1f,%.1f\n", rand() * 360, rand() * 90 }' \
  > "$dir/work/planes.csv"
cases=("--planes planes.csv --classify T.csv" "--fine --poles T.csv" "--planes planes.csv --rose T.svg"
       "--planes planes.csv --density kamb --figure T.png" "--planes planes.csv --density kamb --picture T.png")
if [ -n "$data" ] && [ -f "$data/angelier_data.txt" ]; then
  cp "$data/angelier_data.txt" "$dir/work/crete.txt"
  cases+=("--faults crete.txt --sense N --invert --threads 1 --inversion-table T.csv")
fi
for args in "${cases[@]}"; do
  expected=${args//T./expected.}
  # shellcheck disable=SC2086
  unlimited $expected > "$dir/expected.out"
  for most in 12 20; do
    got=${args//T./got.}
    # shellcheck disable=SC2086
    limited "$most" $got
    [ $status -eq 0 ] || fail "$args under $most processes: exit $status: $(tail -3 "$dir/err")"
    cmp -s "$dir/expected.out" "$dir/out" || fail "$args under $most processes: other summary: $(cat "$dir/out")"
    file=$(printf '%s\n' $got | grep '^got\.')
    cmp -s "$dir/work/${file/got./expected.}" "$dir/work/$file" || fail "$args under $most processes: $file differs"
    rm -f "$dir/work/$file"
  done
done
# Pinned to one CPU (as taskset or a container's cpuset does), a run says
# nothing but its own words on standard error: no warning of the thread pool.
if command -v taskset > /dev/null && taskset -c 0 true 2> /dev/null; then
  printf 'dd,dip\n120,45\n300,60\n10,80\n' > "$dir/work/one.csv"
  taskset -c 0 "$cli" --planes "$dir/work/one.csv" --classify "$dir/work/one.out.csv" > /dev/null 2> "$dir/one.err" ||
    fail "classify on one CPU: $(cat "$dir/one.err")"
  [ ! -s "$dir/one.err" ] || fail "classify on one CPU wrote to standard error: $(cat "$dir/one.err")"
  rm -f "$dir/work/one.csv" "$dir/work/one.out.csv"
fi
leftover=$(ls -A "$dir/work" | grep '\.tmp$' || true)
[ -z "$leftover" ] || fail "temporary files left: $leftover"
exit 0
