#!/usr/bin/env bash
# Builds the game, writes the sample install folder and starts the game in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build-game.sh
./build/release/tools/datakit/datakit sample build/release/sample
# Without a display the game runs on SDL's offscreen driver and a silent sound device.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
    export ALSOFT_DRIVERS="${ALSOFT_DRIVERS:-null}"
fi
exec ./build/release/sample/kovbex "$@"
