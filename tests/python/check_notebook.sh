#!/usr/bin/env bash
# Runs tests/python/field_notebook.ipynb top to bottom with nbconvert (a
# copy, in a folder of its own beside tests/data), and holds it to show
# its figure inline.
#   check_notebook.sh SOURCE_DIR PYTHON
set -euo pipefail
source_dir=$1 python=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/python" "$work/data"
cp "$source_dir/tests/python/field_notebook.ipynb" "$work/python/"
cp "$source_dir/tests/data/kinematic_data1.txt" "$source_dir/tests/data/LICENSE-mplstereonet.txt" "$work/data/"
mkdir -p "$work/data/layouts"
cp "$source_dir/tests/data/layouts/apsg_mele.csv" "$source_dir/tests/data/layouts/apsg_structures.csv" "$work/data/layouts/"
"$python" -m nbconvert --to notebook --execute --ExecutePreprocessor.timeout=300 \
  --output "$work/python/executed.ipynb" "$work/python/field_notebook.ipynb" > "$work/log" 2>&1 ||
  { tail -40 "$work/log"; echo "FAIL: the notebook did not run to its end"; exit 1; }
"$python" - "$work/python/executed.ipynb" <<'PY'
import json, sys
cells = json.load(open(sys.argv[1], encoding="utf-8"))["cells"]
outputs = [o for c in cells if c["cell_type"] == "code" for o in c.get("outputs", [])]
errors = [o for o in outputs if o.get("output_type") == "error"]
assert not errors, errors
last = cells[-1]["outputs"]
assert any("image/svg+xml" in o.get("data", {}) and "image/png" in o.get("data", {}) for o in last), last
print("notebook OK:", len(outputs), "outputs, the figure inline")
PY
