#!/usr/bin/env bash
# Starts Faldoran on a virtual X display, waits until its windows are up and
# the first net is drawn, saves a PNG of the screen and ends the program.
#   scripts/screenshot.sh [BUILD_DIR] [OUT.png] [PROGRAM OPTIONS...]
# e.g. scripts/screenshot.sh build docs/screenshot-en.png --lang en
set -euo pipefail

build_dir="${1:-build}"
out="${2:-docs/screenshot.png}"
options=("${@:3}")
program="$build_dir/ui/faldoran"
if [ ! -x "$program" ]; then
  echo "No se encuentra $program: compile primero (make build)." >&2
  exit 1
fi
for tool in Xvfb import; do
  if ! command -v "$tool" >/dev/null; then
    echo "Falta $tool (paquetes xvfb e imagemagick: make deps)." >&2
    exit 1
  fi
done

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 740x486x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
unset WAYLAND_DISPLAY
for i in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb "$program" "${options[@]}" >"$work/app.log" 2>&1 &
app_pid=$!

# Wait for the net window; the splash window is gone once the start-up ends.
up=0
for i in $(seq 100); do
  if command -v xwininfo >/dev/null; then
    if xwininfo -root -tree 2>/dev/null | grep -Eq 'Proyecci|Equal-area'; then up=1; break; fi
  elif [ "$i" -ge 30 ]; then
    up=1; break
  fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if [ "$up" -ne 1 ]; then
  echo "El programa no abrió sus ventanas:" >&2
  cat "$work/app.log" >&2
  exit 1
fi
sleep 1.5

mkdir -p "$(dirname "$out")"
import -display ":$display" -window root "$out"
echo "Captura guardada en $out"
