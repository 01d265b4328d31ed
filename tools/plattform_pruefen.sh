#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Die Lesoplan-Entwickler
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every call into the operating system is in logic/plattform/, whose headers
# are the same on every system: a second system is then a second folder of
# implementations there, not a search through the whole tree. Fails naming
# each line of the programs' sources elsewhere (logic/, window/, cli/,
# arbeitsblatt/) that includes a header of POSIX or Linux, or uses one of the
# POSIX functions the programs need, which come without such a header. The
# tests and benchmarks may set up what they check with the system's calls.
#   plattform_pruefen.sh [QUELLORDNER]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# The headers: POSIX's own, the system's folders, and Linux's.
kopf='^[[:space:]]*#[[:space:]]*include[[:space:]]*<((aio|arpa/[^>]*|cpio|dirent|dlfcn|fcntl|fmtmsg|fnmatch|ftw|glob|grp|iconv|langinfo|libgen|monetary|mqueue|ndbm|net/[^>]*|netdb|netinet/[^>]*|nl_types|poll|pthread|pwd|regex|sched|search|semaphore|spawn|strings|stropts|syslog|tar|termios|trace|ulimit|unistd|utime|utmpx|wordexp|signal|sys/[^>]*|linux/[^>]*|asm/[^>]*|bits/[^>]*)\.h|(sys|linux|asm|bits)/[^>]*)>'
# Calls and names of POSIX that a standard header of C or C++ lets through.
aufruf='(^|[^[:alnum:]_.>:])(::)?(localtime_r|gmtime_r|environ|getpid|getuid|geteuid|isatty|fileno|fdopen|popen|sigaction|sigprocmask|SIGXFSZ|SIGHUP|SIGALRM|SIGKILL|SIGPIPE|sigabbrev_np|setitimer|mkstemp|realpath|strerror_r)([^[:alnum:]_]|$)|tm_gmtoff|/proc/self|/dev/null'
# A call of the system's own functions by their global name, as ::open(.
global='(^|[^[:alnum:]_>])::(open|openat|close|read|write|pread|pwrite|stat|lstat|fstat|fstatat|access|faccessat|unlink|unlinkat|rename|mkdir|rmdir|readlink|dup|dup2|pipe|fork|kill|waitpid|fcntl|ftruncate|fsync|fdatasync|socket|connect|getpwuid|posix_spawn)[[:space:]]*\('

mapfile -t quellen < <(find logic window cli arbeitsblatt -path logic/plattform -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print | LC_ALL=C sort)
if ((${#quellen[@]} == 0)); then
  echo "plattform_pruefen: keine Quellen gefunden" >&2
  exit 2
fi
# grep fails with 2 on a file it cannot read, which must not pass for clean.
status=0
funde=$(grep -nE -e "$kopf" -e "$aufruf" -e "$global" -- "${quellen[@]}") || status=$?
if ((status > 1)); then
  exit "$status"
fi
# Lines of comments may name them.
funde=$(grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' <<<"$funde" || true)
if [[ -n $funde ]]; then
  printf '%s\n' "$funde"
  echo "plattform_pruefen: Aufrufe des Betriebssystems gehören nach logic/plattform/" >&2
  exit 1
fi
echo "plattform_pruefen: ${#quellen[@]} Dateien rufen das Betriebssystem nur über logic/plattform/ auf"
