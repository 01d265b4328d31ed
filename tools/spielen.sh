#!/usr/bin/env bash
# Builds Lesoplan and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh
exec ./build/window/lesoplan
