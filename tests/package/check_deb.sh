#!/usr/bin/env bash
# The Debian package: built with CPack from the build tree into a temporary
# folder, its file list read with dpkg-deb -c, its dependencies (the Qt
# runtime packages, no -dev one), and the faldoran-cli it holds, unpacked
# with dpkg -x, run for the default figures.
#   check_deb.sh BUILD_DIR EXPECTED_LIST PYTHON_MODULE(0|1)
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"
build=$1 expected=$2 python=$3
for tool in cpack dpkg-deb dpkg; do
  command -v "$tool" >/dev/null || fail "$tool is needed to build and read the package"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/faldoran_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single faldoran .deb"
deb=${debs[0]}
echo "package: $(basename "$deb")"

# dpkg-deb -c lists directories too; only files and links are compared.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed -E 's/\.cpython-[^/]*\.so$/.PYTHON-TAG.so/' | sort >"$work/actual"
expected_files "$expected" "$python" >"$work/expected"
compare_lists "$work/actual" "$work/expected"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation fonts-dejavu-core; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
if grep -q -- "-dev" <<<"$depends"; then fail "Depends names a -dev package"; fi
# GDAL and PROJ are opened with dlopen, where dpkg-shlibdeps cannot see
# them: the packages that hold the libraries this system links are named.
for library in gdal proj; do
  # (awk reads every line: an early exit would end ldconfig with SIGPIPE.)
  file=$(ldconfig -p | awk -v name="lib$library.so." 'index($1, name) == 1 && !found {found = $NF} END {print found}')
  [ -n "$file" ] || fail "no lib$library.so.N on this system"
  owner=$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | sed -E -n '1s/^([^:]+)(:[a-z0-9]+)?: .*/\1/p')
  [ -n "$owner" ] || fail "no package holds $(readlink -f "$file")"
  grep -Eq "(^|, )$owner( |,|$)" <<<"$depends" || fail "Depends lacks $owner (lib$library, opened with dlopen)"
done
# With the Python module: only beside the Python it was built for.
if [ "$python" = 1 ]; then
  version=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % sys.version_info[:2])')
  next=$(/usr/bin/python3 -c 'import sys; print("%d.%d" % (sys.version_info[0], sys.version_info[1] + 1))')
  grep -Fq "python3 (>= $version), python3 (<< $next)" <<<"$depends" || fail "Depends does not bind python3 to $version"
fi
[ "$(dpkg-deb -f "$deb" Package)" = faldoran ] || fail "the package is not called faldoran"

# Debian's own checks: no error (warnings and notes are printed).
if command -v lintian >/dev/null; then
  lintian --allow-root "$deb" >"$work/lintian" 2>&1 || true
  cat "$work/lintian"
  if grep -q '^E: ' "$work/lintian"; then fail "lintian reports errors"; fi
fi

dpkg -x "$deb" "$work/root"
check_data_files "$work/root"
check_copyright "$work/root"
check_cli_runs "$work/root"
echo "package OK"
