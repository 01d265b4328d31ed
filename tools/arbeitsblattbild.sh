#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the picture of a worksheet's first page for the README (default
# docs/arbeitsblatt.png): 20 tasks of 3 to 7 digits in the standard spelling,
# at 100 dots per inch.
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/arbeitsblatt.png}
bash tools/einrichten.sh >/dev/null
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
./build/cli/lesoplan-worte --arbeitsblatt 20 --duden --stellen 3-7 --seed 5 --ausgabe "$ordner/blatt.pdf"
pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$ordner/blatt.pdf" "$ordner/seite"
mv "$ordner/seite.png" "$ziel"
echo "$ziel"
