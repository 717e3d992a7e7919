#!/usr/bin/env bash
# Configures and builds a preset (default: "default").
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-default}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-6G}"
if [ ! -f "build/$PRESET/build.ninja" ]; then
  cmake --preset "$PRESET" >/dev/null
fi
cmake --build --preset "$PRESET" -j "$(nproc)"
