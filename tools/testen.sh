#!/usr/bin/env bash
# Builds Lesoplan and runs every test (the window tests on Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh
ctest --test-dir build --output-on-failure --timeout 300
