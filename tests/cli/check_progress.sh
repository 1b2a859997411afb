#!/usr/bin/env bash
# The progress line of long runs: on a terminal (a pseudo-terminal here)
# standard error shows one line, rewritten with a carriage return and
# erased at the end; with standard error a file nothing at all is written
# there; the summary on standard output is the same either way.
# FALDORAN_PROGRESS_DELAY_MS=0 shows the line from the start, so that
# these short runs show it.
# check_progress.sh CLI DATA
set -eu
cli=$1 data=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "$*"; exit 1; }
export FALDORAN_PROGRESS_DELAY_MS=0

# Runs the CLI with standard error on a pseudo-terminal: its bytes go to
# $dir/tty, standard output to $dir/out.
on_terminal() {
  python3 - "$dir" "$@" <<'PY'
import os, pty, subprocess, sys
folder, args = sys.argv[1], sys.argv[2:]
master, slave = pty.openpty()
with open(os.path.join(folder, "out"), "wb") as out:
    p = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=out, stderr=slave)
os.close(slave)
data = b""
while True:
    try:
        chunk = os.read(master, 65536)
    except OSError:  # the terminal's other end closed
        break
    if not chunk:
        break
    data += chunk
open(os.path.join(folder, "tty"), "wb").write(data)
sys.exit(p.wait())
PY
}

# The runs and the words of their line, Spanish and English. Their other
# lines on standard error (warnings) are the same on a terminal and in a
# file.
while IFS='|' read -r words args; do
  # shellcheck disable=SC2086
  "$cli" $args > "$dir/out-file" 2> "$dir/err" || fail "$args: status $? to a file"
  grep -q $'\r' "$dir/err" && fail "$args: a progress line in a file: $(od -c "$dir/err" | head -3)"
  # shellcheck disable=SC2086
  on_terminal "$cli" $args || fail "$args: status $?"
  cmp -s "$dir/out" "$dir/out-file" || fail "$args: the summary differs on a terminal"
  python3 - "$dir/tty" "$dir/err" "$words" <<'PY' || fail "$args: $(od -c "$dir/tty" | head -8)"
import re, sys
tty = open(sys.argv[1], "rb").read().decode("utf-8")
err = open(sys.argv[2], "rb").read().decode("utf-8")
line = r"\rfaldoran-cli: " + re.escape(sys.argv[3]) + r": (\d+) (?:de|of) (\d+) \((\d+) %\)\x1b\[K"
shown = re.findall(line, tty)
assert shown, "no progress line"
done, total, percent = map(int, shown[-1])
assert done == total and percent == 100, shown[-1]
assert all(0 <= int(d) <= int(t) for d, t, _ in shown), shown
# Erased at the end, and nothing else besides the other lines (a run of
# several steps shows a line for each, one after the other).
assert re.search(line + r"\r\x1b\[K", tty), "the line is not erased"
any_line = r"\rfaldoran-cli: [^\r\n:]+: \d+ (?:de|of) \d+ \(\d+ %\)\x1b\[K"
rest = re.sub(r"(?:" + any_line + r")+\r\x1b\[K", "", tty).replace("\r\n", "\n")
assert rest == err, (rest, err)
PY
done <<EOF2
muestras|--monte-carlo 300 --spread Friction2=normal:0.05 --json
samples|--lang en --monte-carlo 300 --spread Friction2=normal:0.05 --json
combinaciones|--vary Friction2=0.4:0.8:5 --study $dir/study.csv --json
remuestreos|--faults $data/angelier_data.txt --sense N --invert --bootstrap 100 --json
resamples|--lang en --faults $data/angelier_data.txt --sense N --use-inversion --monte-carlo 20 --spread inversion --bootstrap 50 --json
EOF2
echo ok
