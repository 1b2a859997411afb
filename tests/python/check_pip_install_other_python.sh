#!/usr/bin/env bash
# `pip install --no-build-isolation .` into a venv of another Python (pyenv's
# 3.12), which sees none of Debian's packages: numpy, setuptools and wheel
# must come from the machine's registry. Where they cannot be had, the test
# is skipped (exit 77) and says why; otherwise the installed module gives
# the CLI's figures.
#   check_pip_install_other_python.sh SOURCE_DIR PYTHON CLI
set -euo pipefail
source_dir=$1 python=$2 cli=$3
if [ ! -x "$python" ]; then echo "SKIP: $python is not installed"; exit 77; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$python" -m venv "$work/venv"
if ! "$work/venv/bin/pip" download --quiet --only-binary=:all: -d "$work/wheels" numpy setuptools wheel \
     > "$work/download.log" 2>&1; then
  echo "SKIP: numpy, setuptools and wheel for $("$python" --version) cannot be had from this machine's registry"
  tail -2 "$work/download.log"
  exit 77
fi
"$work/venv/bin/pip" install --quiet --no-index --find-links "$work/wheels" numpy setuptools wheel
mkdir "$work/src"
git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 tar -cf -) | tar -xf - -C "$work/src"
(cd "$work/src" && "$work/venv/bin/pip" install --no-build-isolation --no-index . > "$work/pip.log" 2>&1) ||
  { tail -30 "$work/pip.log"; echo "FAIL: pip install"; exit 1; }
out=$(cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c '
import faldoran
r = faldoran.sweep()
print(r["sampled"], r["reactivated"], repr(r["dmax"]))')
expected=$("$cli" --json | /usr/bin/python3 -c 'import json, sys; j = json.load(sys.stdin); print(j["sampled"], j["reactivated"], repr(j["dmax"]))')
[ "$out" = "$expected" ] || { echo "FAIL: the module gives $out, the CLI $expected"; exit 1; }
echo "pip install into $("$python" --version) OK"
