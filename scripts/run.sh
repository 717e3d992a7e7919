#!/usr/bin/env bash
# Installs dependencies, builds the game and the local servers (not the tests or benchmarks:
# scripts/test.sh builds everything) and starts the game with the given arguments. Relative
# paths among them (--data-dir, --log-file, --screenshot, --resources) are taken from the folder
# the script was run from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh"
(cd "$root" && bash scripts/build.sh cricket cricket-game-server cricket-content-server >&2)
exec "$root/build/default/app/cricket" "$@"
