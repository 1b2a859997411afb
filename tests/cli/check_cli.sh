#!/usr/bin/env bash
# Runs one faldoran-cli case: check_cli.sh ok|fail|usage|error PATTERN CLI [ARGS...]
# Passes when the exit status is as expected (0 for "ok", non-zero for
# "fail", 2 for "usage", 1 for "error") and the output (stdout and stderr
# together) matches the extended regex PATTERN.
set -u
expect=$1 pattern=$2
shift 2
out=$("$@" 2>&1)
status=$?
if [ "$expect" = ok ] && [ $status -ne 0 ]; then
  echo "exit status $status, expected 0"; echo "$out"; exit 1
fi
if [ "$expect" = fail ] && [ $status -eq 0 ]; then
  echo "exit status 0, expected a failure"; echo "$out"; exit 1
fi
if { [ "$expect" = usage ] && [ $status -ne 2 ]; } || { [ "$expect" = error ] && [ $status -ne 1 ]; }; then
  echo "exit status $status, expected $expect"; echo "$out"; exit 1
fi
if ! printf '%s\n' "$out" | grep -Eq -- "$pattern"; then
  echo "output does not match: $pattern"; echo "$out"; exit 1
fi
exit 0
