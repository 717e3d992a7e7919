#!/usr/bin/env bash
# Installs every Debian package the build, the game and the tests need. Prints one line per
# step; the installer's own output goes to build/deps.log and is shown when a step fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
PACKAGES=(
  cmake ninja-build ccache g++ pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libglm-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libimgui-dev libstb-dev
  libcurl4-openssl-dev libssl-dev libzip-dev libboost-dev zip unzip
  xvfb xauth libgl1-mesa-dri libglx-mesa0 fonts-dejavu-core clang-format
)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
mkdir -p "$root/build"
log="$root/build/deps.log"
: > "$log"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

step() {  # description, command...
  local what="$1"
  shift
  echo "deps: $what"
  echo "==> $what" >> "$log"
  if ! "$@" >> "$log" 2>&1; then
    echo "deps: failed: $what (full output in $log):" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

step "updating the package lists" $SUDO apt-get update
step "installing ${#missing[@]} packages: ${missing[*]}" \
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
echo "deps: done"
