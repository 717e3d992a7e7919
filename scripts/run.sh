#!/usr/bin/env bash
# Installs dependencies, builds and starts the game with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bash scripts/build.sh >&2
exec build/default/app/cricket "$@"
