#!/usr/bin/env bash
# Installs dependencies, checks layers and formatting, builds and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/check-layers.sh
bash scripts/check-format.sh
bash scripts/build.sh
ctest --preset default -j "$(nproc)" --timeout 600
