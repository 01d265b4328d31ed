#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Lesoplan and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh
exec ./build/window/lesoplan
