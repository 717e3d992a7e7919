#!/usr/bin/env bash
# Installs dependencies, builds and runs the whole test suite in parallel.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh
ctest --preset default -j "$(nproc)" --timeout 300
