#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/wine-on-display.sh PREFIX COMMAND...: runs a command that shows Windows programs'
# windows, under an X server of its own and with the Wine prefix PREFIX (made on first use), and
# ends that prefix's Wine server afterwards. A prefix's Wine server keeps the display its first
# program opened, so windowed tests take turns on one prefix and each starts Wine afresh.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all
shift
"$root/scripts/wine-prefix.sh" "$WINEPREFIX"
# One left by an interrupted run would hold a display that is gone.
wineserver -k 2>/dev/null
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
status=$?
wineserver -k 2>/dev/null
wineserver -w 2>/dev/null
exit $status
