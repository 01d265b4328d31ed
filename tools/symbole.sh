#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program icon's PNG sizes for the hicolor theme. The 32 x 32 size
# is the pixel art itself; the larger ones come from the scalable drawing.
# Needs imagemagick and librsvg2-bin; the results are committed.
set -euo pipefail
cd "$(dirname "$0")/../data"
convert ../window/bilder/schuessel.xpm -strip PNG32:icons/lesoplan-32.png
for groesse in 48 64 128 256; do
  rsvg-convert -w "$groesse" -h "$groesse" icons/lesoplan.svg | convert - -strip "icons/lesoplan-$groesse.png"
done
