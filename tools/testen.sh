#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Lesoplan and runs every test (the window tests on Qt's offscreen
# platform), in parallel and with a temporary folder that must stay empty.
# In CI, or with --installieren, the Debian package is also installed on
# this machine, tried from PATH and removed again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh
bash tools/ctest_sauber.sh build --timeout 300
if [[ ${CI:-} == true || ${1:-} == --installieren ]]; then
  bash tools/paket_installieren.sh
fi
