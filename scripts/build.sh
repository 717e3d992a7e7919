#!/usr/bin/env bash
# Configures and builds a preset (default: "default"): every target, or the targets given.
#   bash scripts/build.sh [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
PRESET="${PRESET:-default}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-6G}"
if [ ! -f "build/$PRESET/build.ninja" ]; then
  cmake --preset "$PRESET" >/dev/null
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build --preset "$PRESET" -j "$(nproc)" "${targets[@]}"
