#!/usr/bin/env bash
# `pip install --no-build-isolation .` from a copy of the files the
# repository ships, offline, into a fresh venv of Debian's Python (which
# sees Debian's numpy, setuptools and wheel): the module installs, says the
# project's version, gives the CLI's figures and draws the CLI's --figure
# bytes. With "without-qt" pkg-config finds no Qt: the package installs
# with the analysis only, and figure() says why it draws nothing.
#   check_pip_install.sh SOURCE_DIR PYTHON VERSION CLI [without-qt]
set -euo pipefail
source_dir=$1 python=$2 version=$3 cli=$4 mode=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src"
if git -C "$source_dir" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && xargs -0 tar -cf -) | tar -xf - -C "$work/src"
else
  (cd "$source_dir" && tar --exclude='./build*' -cf - .) | tar -xf - -C "$work/src"
fi
"$python" -m venv --system-site-packages "$work/venv"
if [ "$mode" = without-qt ]; then
  mkdir "$work/no-pc"
  export PKG_CONFIG_LIBDIR="$work/no-pc" PKG_CONFIG_PATH=
  # Figures asked for and not to be had: pip fails at once, saying what is
  # missing, and installs nothing.
  if (cd "$work/src" && FALDORAN_FIGURES=on "$work/venv/bin/pip" install --no-build-isolation --no-index . \
        > "$work/pip-on.log" 2>&1); then
    echo "FAIL: FALDORAN_FIGURES=on installed a package without Qt"; exit 1
  fi
  grep -q "the figures need Qt 6 Gui and Svg and zlib through pkg-config" "$work/pip-on.log" ||
    { tail -20 "$work/pip-on.log"; echo "FAIL: FALDORAN_FIGURES=on without Qt does not say why"; exit 1; }
  if "$work/venv/bin/pip" show faldoran > /dev/null 2>&1; then echo "FAIL: a failed install left faldoran"; exit 1; fi
  rm -rf "$work/src/build"
fi
(cd "$work/src" && "$work/venv/bin/pip" install --no-build-isolation --no-index . > "$work/pip.log" 2>&1) ||
  { tail -30 "$work/pip.log"; echo "FAIL: pip install"; exit 1; }
unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH

if [ "$mode" = without-qt ]; then
  (cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c '
import faldoran, pathlib, sys
assert faldoran.__file__.startswith(sys.prefix), faldoran.__file__
assert not list(pathlib.Path(faldoran.__file__).parent.glob("_figure.*.so")), "a figure module was built without Qt"
assert int(faldoran.sweep(step=5)["sampled"]) > 0
for language, words in (("en", "needs Qt 6 Gui and Svg through pkg-config"),
                        ("es", "necesita Qt 6 Gui y Svg con pkg-config")):
    faldoran.set_language(language)
    try:
        faldoran.figure(step=5).to_bytes("svg")
    except RuntimeError as e:
        assert words in str(e), e
    else:
        raise AssertionError("a package without Qt drew a figure")
') || { echo "FAIL: the package built without Qt"; exit 1; }
  echo "pip install without Qt OK"
  exit 0
fi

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

# Figures from the installed package: the bytes of the CLI's --figure for the
# same scene, the default net as SVG and measured planes with their density
# contours as PNG (a picture, the pole density and the PNG encoder).
printf 'dd,dip\n120,60\n300,45\n10,80\n200,30\n15,70\n20,75\n' > "$work/planes.csv"
"$cli" --figure "$work/cli.svg" > /dev/null
"$cli" --planes "$work/planes.csv" --draw both --density exp-kamb --shade slip --width 120 --dpi 150 \
       --figure "$work/cli.png" > /dev/null
(cd "$work" && env -u PYTHONPATH "$work/venv/bin/python" -c '
import faldoran, pathlib
svg = faldoran.figure()._repr_svg_()
assert svg.encode("utf-8") == pathlib.Path("cli.svg").read_bytes(), "the SVG differs from the CLI'"'"'s"
png = faldoran.figure(planes="planes.csv", draw="both", density="exp-kamb", shade="slip", width_mm=120,
                      dpi=150).to_bytes("png")
assert png == pathlib.Path("cli.png").read_bytes(), "the PNG differs from the CLI'"'"'s"
faldoran.figure(step=5).save("saved.pdf")
assert pathlib.Path("saved.pdf").read_bytes().startswith(b"%PDF")
') || { echo "FAIL: the installed package's figures"; exit 1; }
echo "pip install OK"
