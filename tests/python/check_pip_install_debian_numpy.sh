#!/usr/bin/env bash
# `pip install --no-build-isolation .` into a venv of another CPython 3.11
# (pyenv's), which sees none of its own or Debian's packages, and the
# package's tests run there. PyPI cannot be reached, so the venv borrows
# Debian's builds for Python 3.11 (the same extension ABI): a .pth file names
# a folder of symbolic links to the few distributions needed, each package and
# its metadata, never the whole dist-packages. Skipped (exit 77), saying why,
# where that Python is absent or is not ABI-compatible with Debian's 3.11.
#   check_pip_install_debian_numpy.sh SOURCE_DIR PYTHON DEBIAN_PYTHON CLI
set -euo pipefail
source_dir=$1 python=$2 debian_python=$3 cli=$4
if [ ! -x "$python" ]; then echo "SKIP: $python (pyenv's CPython 3.11) is not installed"; exit 77; fi
abi() { "$1" -c 'import sysconfig; print(sysconfig.get_config_var("SOABI"))'; }
if [ "$(abi "$python")" != "$(abi "$debian_python")" ]; then
  echo "SKIP: $python builds $(abi "$python") extensions, Debian's packages are $(abi "$debian_python")"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What is borrowed, and for what:
distributions=(
  numpy wheel                                   # the package's one dependency; pip's wheel of it (setuptools < 70)
  pandas python-dateutil pytz six               # DataFrames in and out
  matplotlib Pillow contourpy cycler fonttools kiwisolver pyparsing packaging   # faldoran.mpl
  tqdm                                          # progress=True
  mypy mypy_extensions typing_extensions        # the stubs setup.py makes
  pytest pluggy iniconfig attrs                 # the tests
)
mkdir "$work/debian"
"$debian_python" - "$work/debian" "${distributions[@]}" <<'PY' || { echo "FAIL: Debian's packages (scripts/install-deps.sh)"; exit 1; }
import importlib.metadata, pathlib, sys

folder = pathlib.Path(sys.argv[1])
for name in sys.argv[2:]:
    try:
        dist = importlib.metadata.distribution(name)
    except importlib.metadata.PackageNotFoundError:
        sys.exit(f"{name} is not installed for {sys.executable}")
    metadata = pathlib.Path(dist._path)
    site = metadata.parent
    tops = {str(f).split("/")[0] for f in dist.files or []} | set((dist.read_text("top_level.txt") or "").split())
    linked = [metadata]
    for top in tops - {"..", metadata.name}:
        linked += [p for p in [site / top, site / (top + ".py")] + list(site.glob(top + ".cpython-*.so")) if p.exists()]
    if len(linked) == 1:
        sys.exit(f"{name}: no module found in {site}")
    for path in linked:
        link = folder / path.name
        if not link.exists():
            link.symlink_to(path)
PY

"$python" -m venv "$work/venv"
site_packages=$("$work/venv/bin/python" -c 'import sysconfig; print(sysconfig.get_paths()["purelib"])')
echo "$work/debian" > "$site_packages/debian-3.11.pth"

mkdir "$work/src"
git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 tar -cf -) | tar -xf - -C "$work/src"
(cd "$work/src" && "$work/venv/bin/pip" install --no-build-isolation --no-index . > "$work/pip.log" 2>&1) ||
  { tail -30 "$work/pip.log"; echo "FAIL: pip install"; exit 1; }

# The interpreter is pyenv's, the package the venv's, numpy and pandas Debian's.
(cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c '
import os, sys
import faldoran, faldoran._figure, numpy, pandas
assert os.path.realpath(sys.base_prefix) == os.path.realpath(sys.argv[1]), sys.base_prefix
assert faldoran.__file__.startswith(sys.prefix), faldoran.__file__
for module in (numpy, pandas):
    assert os.path.realpath(module.__file__).startswith("/usr/lib/python3/dist-packages/"), module.__file__
print("Python", sys.version.split()[0], "numpy", numpy.__version__, "pandas", pandas.__version__)
' "$("$python" -c 'import sys; print(sys.prefix)')") || { echo "FAIL: the venv's interpreter and packages"; exit 1; }

# The package's tests, but dask's (dask.distributed would borrow most of
# dist-packages).
(cd "$work" && env -u PYTHONPATH FALDORAN_CLI="$cli" "$work/venv/bin/python" -m pytest -q -p no:cacheprovider \
   --ignore="$work/src/tests/python/test_dask.py" --ignore="$work/src/tests/python/test_docs_example.py" \
   "$work/src/tests/python") || { echo "FAIL: the package's tests under $("$python" --version)"; exit 1; }
echo "pip install into $("$python" --version) with Debian's numpy OK"
