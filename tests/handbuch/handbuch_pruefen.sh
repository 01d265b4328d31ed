#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The teacher's handbook names every option the two programs take, as the
# programs' --help gives them. That it names every key of the settings
# file, and that the manual pages name both, test_angabentafel.cpp checks
# against the table of settings and options.
#   handbuch_pruefen.sh HANDBUCH LESOPLAN LESOPLAN-WORTE
set -euo pipefail
handbuch=$1 spiel=$2 worte=$3
fehlt=()

mapfile -t optionen < <({ "$spiel" --help; "$worte" --help; } | grep -oE -- '--[a-z][a-z0-9-]*' | sort -u)
((${#optionen[@]} >= 20)) || { echo "nur ${#optionen[@]} Optionen in den Hilfen gefunden" >&2; exit 1; }
for o in "${optionen[@]}"; do
  grep -qF -- "<code>$o" "$handbuch" || fehlt+=("Option $o")
done

if ((${#fehlt[@]})); then
  printf 'Im Handbuch %s fehlt: %s\n' "$handbuch" "${fehlt[*]}" >&2
  exit 1
fi
echo "Das Handbuch nennt ${#optionen[@]} Optionen."
