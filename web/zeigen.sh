#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition and serves it on http://127.0.0.1:PORT/ (8642
# unless given) until Ctrl+C; build/web/lesoplan.html opens without it.
#   web/zeigen.sh [PORT]
set -euo pipefail
web=$(cd "$(dirname "$0")" && pwd)
bash "$web/bauen.sh" "$web/../build/web"
exec node "$web/dienst.mjs" "$web/../build/web/seite" "${1:-8642}"
