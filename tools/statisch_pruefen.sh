#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Static checks of our own sources, all of which must be clean: every file
# names its licence (reuse lint), the layout
# of .clang-format, every NOLINT naming a check that .clang-tidy turns on,
# the system's calls only in logic/plattform/,
# clang-tidy with .clang-tidy, and cppcheck. Uses the compile commands of
# build/, which tools/einrichten.sh makes, or of the build folder given
# (clang is not told about GCC's link-time optimisation flags).
#   statisch_pruefen.sh [BAUORDNER]
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
bash tools/einrichten.sh clang-format clang-tidy cppcheck reuse >/dev/null
mapfile -t quellen < <(git ls-files '*.cpp' '*.h')
# The browser's binding (web/kern/) builds only with Emscripten's headers,
# in a build of its own; the first build's commands cannot check it. The
# Windows implementation compiles only with MinGW's headers: it is checked
# against build-windows/ (tools/windows/testen.sh) below.
mapfile -t einheiten < <(git ls-files '*.cpp' ':!web/' ':!:logic/plattform/windows/*')
mapfile -t windows_einheiten < <(git ls-files 'logic/plattform/windows/*.cpp')

echo "reuse: Lizenz und Urheber jeder Datei"
reuse lint --quiet

echo "clang-format: ${#quellen[@]} Dateien"
clang-format --dry-run -Werror "${quellen[@]}"

bash tools/nolint_pruefen.sh
bash tools/plattform_pruefen.sh

echo "clang-tidy: ${#einheiten[@]} Übersetzungseinheiten"
printf '%s\n' "${einheiten[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p "$bau" --quiet --extra-arg=-Wno-ignored-optimization-argument 2>/dev/null
if [[ -e build-windows/compile_commands.json ]]; then
  # clang's own builtin headers, MinGW's C++ library and Windows' headers.
  gcc_mingw=/usr/lib/gcc/x86_64-w64-mingw32/12-posix
  mingw=()
  for ordner in "$gcc_mingw/include/c++" "$gcc_mingw/include/c++/x86_64-w64-mingw32" "$gcc_mingw/include/c++/backward" \
    "$(clang -print-resource-dir)/include" /usr/share/mingw-w64/include; do
    mingw+=("--extra-arg-before=-isystem$ordner")
  done
  echo "clang-tidy: ${#windows_einheiten[@]} Übersetzungseinheiten für Windows"
  printf '%s\n' "${windows_einheiten[@]}" | xargs -P "$(nproc)" -n 1 clang-tidy -p build-windows --quiet \
    --extra-arg-before=-nostdinc "${mingw[@]}" --extra-arg=-Wno-ignored-optimization-argument 2>/dev/null
else
  echo "clang-tidy: ohne build-windows/ (tools/windows/testen.sh) bleibt logic/plattform/windows/ ungeprüft"
fi

# The generated moc files check on their own that Qt is included, which
# cppcheck cannot see; test case structs are read through GoogleTest's
# parameters, which it cannot see either, and some of GoogleTest's macros
# it cannot parse at all. A plain loop often says more than the algorithm
# it could be, and a local name may be the name of a member function on
# purpose («text»): those two style rules are not ours.
echo "cppcheck"
cppcheck --project="$bau/compile_commands.json" -i"$bau" --library=qt --inline-suppr \
  --enable=warning,performance,portability,style --error-exitcode=1 --quiet -j "$(nproc)" \
  --suppress=missingIncludeSystem \
  --suppress='preprocessorErrorDirective:*_autogen/*' \
  --suppress='unusedStructMember:tests/*' \
  --suppress=useStlAlgorithm --suppress=shadowFunction --suppress='syntaxError:tests/*' \
  --template='{file}:{line}: {severity}: {message} [{id}]'
echo "alles sauber"
