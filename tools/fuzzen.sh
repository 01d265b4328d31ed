#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang, ASan and UBSan into build-fuzz/,
# replays their saved corpus and runs each for the given number of seconds
# (default 30), one a processor side by side. Inputs that break an invariant
# are saved under build-fuzz/tests/fuzz/funde/ and fail the run. The other
# tests are not built here: tools/saniert_testen.sh runs them all under the
# same sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-30}
bash tools/einrichten.sh clang libclang-rt-14-dev >/dev/null
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLESOPLAN_FUZZ=ON -DLESOPLAN_SANITIZE="address;undefined" \
  -DLESOPLAN_FENSTER=OFF -DLESOPLAN_BENCH=OFF -DLESOPLAN_FUZZ_SEKUNDEN="$sekunden" >/dev/null
jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
cmake --build build-fuzz --target fuzzprogramme
ctest --test-dir build-fuzz -R '^korpus_' -j "$jobs" --output-on-failure
cmake --build build-fuzz --target fuzzen -j "$jobs" 2>&1 | grep -E '^(Done|INFO: Seed)|DONE|ERROR|verletzt|SUMMARY'
if compgen -G 'build-fuzz/tests/fuzz/funde/*' >/dev/null; then
  echo "FEHLER: die Fuzzer haben etwas gefunden:" >&2
  ls build-fuzz/tests/fuzz/funde >&2
  exit 1
fi
