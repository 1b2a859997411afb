#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR under the prefix /usr: the file
# list, the data files, and the installed faldoran-cli's default figures.
#   check_install_tree.sh BUILD_DIR EXPECTED_LIST PYTHON_MODULE(0|1)
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"
build=$1 expected=$2 python=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install failed"
list_files "$root" >"$root.actual"
expected_files "$expected" "$python" >"$root.expected"
compare_lists "$root.actual" "$root.expected"
rm -f "$root.actual" "$root.expected"
check_data_files "$root"
check_copyright "$root"
check_libraries "$root"
check_gui_starts "$root"
check_cli_runs "$root"
echo "install tree OK"
