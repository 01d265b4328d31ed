#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Qt for 64-bit Windows from Debian's own source of qtbase, once,
# and keeps it outside the clone; prints the folder it is installed in.
#
#   bash tools/windows/qt_bauen.sh [JOBS]
#
# Debian has no Qt for MinGW, but its qtbase source cross-builds with the
# machine's own Qt tools (moc, uic, rcc of the same version). The result
# is kept in $LESOPLAN_ZWISCHENLAGER (default ~/.cache/lesoplan), in a
# folder named after the Qt version, the compiler and this script, so that
# a change of any of them builds anew and an unchanged one takes seconds.
# The source packages are kept there too: a point release of Debian may
# drop that version from the archive.
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
wurzel=$(cd "$hier/../.." && pwd)
jobs=${1:-$(nproc)}
lager=${LESOPLAN_ZWISCHENLAGER:-${XDG_CACHE_HOME:-$HOME/.cache}/lesoplan}
compiler=x86_64-w64-mingw32-g++-posix

command -v "$compiler" >/dev/null || { echo "qt_bauen: $compiler fehlt (bash tools/windows/einrichten.sh)" >&2; exit 1; }
qtversion=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) ||
  { echo "qt_bauen: qt6-base-dev fehlt (bash tools/einrichten.sh)" >&2; exit 1; }
schluessel=$( { echo "$qtversion"; "$compiler" --version | head -1; cat "$0" "$wurzel/cmake/MingwW64.cmake"; } |
  sha256sum | cut -c1-16)
ziel=$lager/qt-windows/$schluessel
if [[ -e $ziel/fertig ]]; then
  echo "$ziel"
  exit 0
fi

quellen=$lager/quellen/qt6-base_$qtversion
arbeit=$(mktemp -d "${TMPDIR:-/tmp}/qt-windows.XXXXXX")
trap 'rm -rf "$arbeit"' EXIT

# The source of the very version the machine's Qt tools are, fetched with
# apt's own lists in a private place, so that the system's stay as they are.
if [[ ! -e $quellen/fertig ]]; then
  apt=$arbeit/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$quellen"
  # The machine's archives, with deb-src for each of their lines.
  for datei in /etc/apt/sources.list.d/*.sources; do
    [[ -e $datei ]] || continue
    sed -n 's/^Types:.*\bdeb\b.*/Types: deb-src/p; /^Types:/!p' "$datei"
    echo
  done > "$apt/quellen.sources"
  if [[ -s /etc/apt/sources.list ]]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > "$apt/quellen.list"
  else
    : > "$apt/quellen.list"
  fi
  privat=(-o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
          -o "Dir::Etc::SourceList=$apt/quellen.list" -o "Dir::Etc::SourceParts=$apt/teile")
  mkdir -p "$apt/teile"
  cp "$apt/quellen.sources" "$apt/teile/"
  apt-get "${privat[@]}" -q update >&2
  (cd "$quellen" && apt-get "${privat[@]}" -q source --download-only "qt6-base=$qtversion" >&2)
  touch "$quellen/fertig"
fi

echo "qt_bauen: Qt $qtversion für Windows wird gebaut ($jobs Aufträge) …" >&2
dsc=$(ls "$quellen"/qt6-base_*.dsc)
dpkg-source --no-check -x "$dsc" "$arbeit/qtbase" >/dev/null
rm -rf "$ziel"
mkdir -p "$(dirname "$ziel")"
# What the game, its tests and the worksheet helper use: Core, Gui,
# Widgets, Test. Debian's tarball has no wintab, so no tablet events;
# Windows' platform plugin does not build without OpenGL, which stays;
# accessibility (UI Automation) stays on.
cmake -S "$arbeit/qtbase" -B "$arbeit/bau" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$wurzel/cmake/MingwW64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF \
  -DFEATURE_printsupport=OFF >"$arbeit/einrichten.log" 2>&1 ||
  { tail -40 "$arbeit/einrichten.log" >&2; exit 1; }
if ! cmake --build "$arbeit/bau" -j "$jobs" >"$arbeit/bau.log" 2>&1; then
  grep -E -A12 '^FAILED|error:' "$arbeit/bau.log" | head -80 >&2
  exit 1
fi
cmake --install "$arbeit/bau" >/dev/null
touch "$ziel/fertig"
echo "$ziel"
