#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures `.ci/run` as CI runs it on a machine of two processors: a fresh
# clone of the last commit in a temporary folder, CI=true, no input, pinned
# to two processors (PROZESSOREN, by default 0,1). Like CI it installs the
# package on this machine and removes it again; run it as root on an
# otherwise quiet machine. Prints each stage's time and the whole; the log
# is kept in LOG (by default ci_messen.log in the current folder).
set -euo pipefail
quelle=$(cd "$(dirname "$0")/.." && pwd)
prozessoren=${PROZESSOREN:-0,1}
log=$(realpath -m "${LOG:-ci_messen.log}")
source "$quelle/tests/dienste.sh"
eigener_ordner
git clone -q "$quelle" "$ordner/lesoplan"
echo "Commit $(git -C "$ordner/lesoplan" rev-parse --short HEAD) auf den Prozessoren $prozessoren, Log: $log"
status=0
CI=true taskset -c "$prozessoren" bash "$ordner/lesoplan/.ci/run" </dev/null >"$log" 2>&1 || status=$?
grep -E '^(Stufe|CI:)' "$log" || true
echo "Ende mit Status $status"
exit "$status"
