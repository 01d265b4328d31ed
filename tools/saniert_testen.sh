#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-san/ and runs the whole test suite there; any finding fails the run.
# The package check is left out: it tests the packaging, not the code.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/einrichten.sh >/dev/null
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLESOPLAN_SANITIZE="address;undefined" -DLESOPLAN_BENCH=OFF
cmake --build build-san
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
bash tools/ctest_sauber.sh build-san --label-exclude paket --timeout 600
