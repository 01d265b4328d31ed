#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs those of the Debian packages named that are missing, and only
# those; as root, else it names them and the command that installs them
# and ends with status 2.
#
#   bash tools/pakete.sh PAKET …
set -euo pipefail
fehlend=()
for paket in "$@"; do
  dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'ok installed' || fehlend+=("$paket")
done
((${#fehlend[@]})) || exit 0
if (($(id -u) != 0)); then
  echo "Es fehlen ${fehlend[*]}; als root: apt-get install --no-install-recommends ${fehlend[*]}" >&2
  exit 2
fi
echo "Installiere: ${fehlend[*]}"
# Another apt run (an unattended upgrade, a second set-up) holds the lock
# for a while; wait for it rather than fail.
apt-get -o DPkg::Lock::Timeout=600 update -q
DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${fehlend[@]}"
