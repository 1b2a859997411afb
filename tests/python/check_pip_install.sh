#!/usr/bin/env bash
# `pip install --no-build-isolation .` from a copy of the files the
# repository ships, offline, into a fresh venv of Debian's Python (which
# sees Debian's numpy, setuptools and wheel): the module installs, says the
# project's version and gives the CLI's figures.
#   check_pip_install.sh SOURCE_DIR PYTHON VERSION CLI
set -euo pipefail
source_dir=$1 python=$2 version=$3 cli=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
if git -C "$source_dir" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 tar -cf -) | tar -xf - -C "$work/src"
else
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$work/src"
fi
"$python" -m venv --system-site-packages "$work/venv"
(cd "$work/src" && "$work/venv/bin/pip" install --no-build-isolation --no-index . > "$work/pip.log" 2>&1) ||
  { tail -30 "$work/pip.log"; echo "FAIL: pip install"; exit 1; }
# The module imported is the venv's, not the build folder's.
out=$(cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c '
import faldoran, json, sys
assert faldoran.__file__.startswith(sys.prefix), faldoran.__file__
import pathlib
package = pathlib.Path(faldoran.__file__).parent
# The type stubs and the marker that the package is typed, and the English.
for name in ("py.typed", "__init__.pyi", "_faldoran.pyi", "faldoran_en.ts"):
    assert (package / name).is_file(), name
try:
    faldoran.sweep(step=0)
except ValueError as e:
    assert str(e) == "the step must lie between 0.01 and 10 degrees", e
r = faldoran.sweep(step=1.0)
print(json.dumps({"version": faldoran.__version__, "sampled": int(r["sampled"]), "reactivated": int(r["reactivated"])}))')
echo "$out"
expected=$("$cli" --json | "$python" -c 'import json, sys; j = json.load(sys.stdin); print(json.dumps({"version": sys.argv[1], "sampled": int(j["sampled"]), "reactivated": int(j["reactivated"])}))' "$version")
[ "$out" = "$expected" ] || { echo "FAIL: the installed module gives $out, expected $expected"; exit 1; }
echo "pip install OK"
