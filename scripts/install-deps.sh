#!/usr/bin/env bash
# Installs the Debian packages Faldoran needs to build, test, benchmark and
# run. Only what is missing is installed; a machine that has everything is left
# alone and nothing is downloaded.
set -euo pipefail

# Besides the compilers and libraries, the tools the tests call: file (CPack's
# scan of the package's libraries), time (/usr/bin/time, the peak memory of a
# run), groff-base (the man pages' check), lintian (the package's check),
# shared-mime-info (the file type's check), poppler-utils (pdftoppm), xvfb,
# imagemagick and openbox (the screenshot), python3 with numpy and pytest.
# Field files: libcsv (RFC 4180 text), freexl (.xlsx), GDAL/OGR (GeoJSON,
# shapefiles), PROJ (map coordinates). Python's tests: pandas, scipy (an
# independent Theis well function), matplotlib, tqdm, dask.distributed,
# nbconvert with an IPython kernel (the notebook), mypy's stubgen (stubs).
# setpriv, timeout, od and sha256sum come with every Debian system.
packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev
  fonts-liberation fonts-dejavu-core
  clang libclang-rt-14-dev
  ccache
  pybind11-dev python3-dev python3-numpy python3-pytest python3-venv python3-setuptools python3-wheel
  desktop-file-utils dpkg-dev file time lintian shared-mime-info groff-base
  xvfb xauth x11-apps x11-utils imagemagick openbox
  qt6-translations-l10n
  qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  libtbb-dev libeigen3-dev poppler-utils zlib1g-dev
  libcsv-dev libfreexl-dev libgdal-dev libproj-dev
  python3-pandas python3-scipy python3-matplotlib python3-tqdm python3-distributed
  python3-nbconvert python3-ipykernel python3-mypy
  libboost-dev  # Boost.Math: the exponential integral E1 of the wells' Theis pressure
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "Faltan paquetes (${missing[*]}) y sudo no está instalado: ejecute este programa como root (su -c 'bash scripts/install-deps.sh') o instale sudo." >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Instalando paquetes que faltan: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
