#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs ctest in a build folder, in parallel (CTEST_PARALLEL_LEVEL, or one
# test per processor), with a temporary folder of the run's own, and fails
# when the tests leave anything there: a file, or a speech-dispatcher,
# PulseAudio or Xvfb that lives there or in the build folder.
#
#   tools/ctest_sauber.sh BUILDORDNER [CTEST-OPTION …]
set -euo pipefail
build=$(cd "$1" && pwd)
shift
dienste=$(cd "$(dirname "$0")/../tests" && pwd)/dienste.sh
# Other users, as whom some tests run a program, may pass through it, so
# that what the tests make for them lies in it too and is checked here. The
# tests need no such folder: arbeitsblatt_geschlossener_tmpdir runs them in
# one that only its owner may enter.
ablage=$(mktemp -d)
chmod 711 "$ablage"
trap 'bash "$dienste" beenden "$ablage" "$build"; rm -rf "$ablage"' EXIT

TMPDIR=$ablage ctest --test-dir "$build" -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure "$@"

fehler=0
if ! bash "$dienste" pruefen "$ablage" "$build"; then
  fehler=1
fi
reste=$(find "$ablage" -mindepth 1 -maxdepth 1 -printf '  %f\n')
if [[ -n $reste ]]; then
  echo "FEHLER: die Tests haben in \$TMPDIR zurückgelassen:" >&2
  echo "$reste" >&2
  fehler=1
fi
exit $fehler
