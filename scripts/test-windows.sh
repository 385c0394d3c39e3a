#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/test-windows.sh [CTEST ARGUMENTS...]: runs the Windows build's tests under Wine, with
# one Wine server kept for the whole run (a start of each program then costs a fraction of a
# second) and ended afterwards whatever happens.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=$root/build-windows/wine-prefix WINEARCH=win32 WINEDEBUG=-all
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p
# The prefix's own services start with the first program and live as long as the server; started
# here, they hold no test's output open (CTest would wait for its end for ever).
wine cmd.exe /c exit </dev/null >/dev/null 2>&1
cd "$root"
ctest --preset windows "$@"
