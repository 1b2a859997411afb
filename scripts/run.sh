#!/usr/bin/env bash
# Starts Faldoran from a build folder. Without a display it runs the default
# analysis on the command line instead and writes the net as a picture.
#   scripts/run.sh [BUILD_DIR]
set -euo pipefail

build_dir="${1:-build}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build_dir/ui/faldoran"
fi
echo "No hay pantalla (DISPLAY/WAYLAND_DISPLAY): se ejecuta el análisis por defecto sin ventanas."
"$build_dir/cli/faldoran-cli" --picture faldoran-net.png
echo "Red guardada en $(pwd)/faldoran-net.png"
