#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A NOLINT says which check it silences, and that check is one .clang-tidy
# turns on: a NOLINT for a check that never runs hides nothing and only
# tells the reader of a warning that is not there, and one without a name
# would silence every check, also those still to come.
#   nolint_pruefen.sh [DATEI …]   without files: every C++ source of the repository
set -euo pipefail
dateien=()
for datei in "$@"; do
  dateien+=("$(realpath -- "$datei")")
done
cd "$(dirname "$0")/.."
if ((${#dateien[@]} == 0)); then
  mapfile -t dateien < <(git ls-files '*.cpp' '*.h')
fi

# The checks as clang-tidy itself reads .clang-tidy, with its defaults.
mapfile -t eingeschaltet < <(clang-tidy --list-checks --config-file=.clang-tidy | sed -n 's/^ \{4\}\([a-z].*\)$/\1/p')
((${#eingeschaltet[@]} >= 50)) || { echo "FEHLER: clang-tidy nennt nur ${#eingeschaltet[@]} Prüfungen" >&2; exit 1; }
declare -A bekannt=()
for pruefung in "${eingeschaltet[@]}"; do
  bekannt[$pruefung]=1
done

fehler=0
anzahl=0
while IFS=: read -r datei zeile angabe; do
  anzahl=$((anzahl + 1))
  if [[ $angabe != *"("*")" ]]; then
    echo "FEHLER: $datei:$zeile: $angabe nennt keine Prüfung" >&2
    fehler=1
    continue
  fi
  namen=${angabe#*(}
  namen=${namen%)}
  IFS=',' read -r -a liste <<<"$namen"
  for name in "${liste[@]}"; do
    name=${name// /}
    if [[ -z $name || -z ${bekannt[$name]+ja} ]]; then
      echo "FEHLER: $datei:$zeile: $angabe nennt «$name», das .clang-tidy nicht einschaltet" >&2
      fehler=1
    fi
  done
done < <(grep -n -o -H -E 'NOLINT(NEXTLINE|BEGIN|END)?(\([^)]*\))?' -- "${dateien[@]}" || true)
((fehler == 0)) || exit 1
echo "NOLINT: $anzahl Angaben, jede nennt eine eingeschaltete Prüfung"
