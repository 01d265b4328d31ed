#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's handbook names every setting the settings file takes and
# every option the two programs take: the keys as the reader of the
# settings knows them, the options as the programs' --help gives them.
#   handbuch_pruefen.sh HANDBUCH EINSTELLUNGEN.cpp LESOPLAN LESOPLAN-WORTE
set -euo pipefail
handbuch=$1 einstellungen=$2 spiel=$3 worte=$4
fehlt=()

# Each key is read as «name == "schluessel"»; the handbook shows it as
# <code>Schluessel=</code>.
mapfile -t schluessel < <(grep -oE 'name == "[a-z]+"' "$einstellungen" | cut -d'"' -f2 | sort -u)
((${#schluessel[@]} >= 10)) || { echo "nur ${#schluessel[@]} Angaben in $einstellungen gefunden" >&2; exit 1; }
for s in "${schluessel[@]}"; do
  grep -qiF "<code>$s=" "$handbuch" || fehlt+=("Angabe $s=")
done

mapfile -t optionen < <({ "$spiel" --help; "$worte" --help; } | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
((${#optionen[@]} >= 20)) || { echo "nur ${#optionen[@]} Optionen in den Hilfen gefunden" >&2; exit 1; }
for o in "${optionen[@]}"; do
  grep -qF -- "<code>$o" "$handbuch" || fehlt+=("Option $o")
done

if ((${#fehlt[@]})); then
  printf 'Im Handbuch %s fehlt: %s\n' "$handbuch" "${fehlt[*]}" >&2
  exit 1
fi
echo "Das Handbuch nennt ${#schluessel[@]} Angaben und ${#optionen[@]} Optionen."
