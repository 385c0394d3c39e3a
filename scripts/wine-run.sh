#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/wine-run.sh PROGRAM.exe [ARGUMENTS...]: runs a program of the Windows build under
# Wine, in the prefix of build-windows/ (or WINEPREFIX when set), which is made on first use.
# CTest runs the Windows test programs through this.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=${WINEPREFIX:-$root/build-windows/wine-prefix}
export WINEARCH=win32 WINEDEBUG=-all
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
exec wine "$@"
