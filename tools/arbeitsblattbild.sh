#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the pictures of worksheets' first pages for the README, at 100 dots
# per inch: 20 tasks of 3 to 7 digits in the standard spelling (default
# docs/arbeitsblatt.png), and 10 tasks of two digits with the line system
# of year 2, --lineatur 2 (default docs/lineatur.png).
set -euo pipefail
cd "$(dirname "$0")/.."
ziel=${1:-docs/arbeitsblatt.png}
lineatur=${2:-docs/lineatur.png}
bash tools/einrichten.sh >/dev/null
source tests/dienste.sh
eigener_ordner
seite() {
  local bild=$1
  shift
  ./build/cli/lesoplan-worte "$@" --ausgabe "$ordner/blatt.pdf"
  pdftoppm -png -r 100 -f 1 -l 1 -singlefile "$ordner/blatt.pdf" "$ordner/seite"
  mv "$ordner/seite.png" "$bild"
  echo "$bild"
}
seite "$ziel" --arbeitsblatt 20 --duden --stellen 3-7 --seed 5
seite "$lineatur" --arbeitsblatt 10 --duden --stellen 2 --lineatur 2 --seed 5
