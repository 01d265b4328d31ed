#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang, ASan and UBSan into build-fuzz/ and
# runs each for the given number of seconds (default 30). Inputs that break an
# invariant are saved under build-fuzz/tests/fuzz/funde/ and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${1:-30}
bash tools/einrichten.sh clang libclang-rt-14-dev >/dev/null
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLESOPLAN_FUZZ=ON -DLESOPLAN_SANITIZE="address;undefined" \
  -DLESOPLAN_FENSTER=OFF -DLESOPLAN_BENCH=OFF -DLESOPLAN_FUZZ_SEKUNDEN="$sekunden" >/dev/null
cmake --build build-fuzz
ctest --test-dir build-fuzz -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --output-on-failure
cmake --build build-fuzz --target fuzzen 2>&1 | grep -E '^(Done|INFO: Seed)|DONE|ERROR|verletzt|SUMMARY'
if compgen -G 'build-fuzz/tests/fuzz/funde/*' >/dev/null; then
  echo "FEHLER: die Fuzzer haben etwas gefunden:" >&2
  ls build-fuzz/tests/fuzz/funde >&2
  exit 1
fi
