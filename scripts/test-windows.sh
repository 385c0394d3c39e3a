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
cd "$root"
ctest --preset windows "$@"
