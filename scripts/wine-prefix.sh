#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/wine-prefix.sh PREFIX: makes PREFIX a 32-bit Wine prefix in which the Windows build
# runs as on a player's machine, once; later calls find it ready. Concurrent callers wait for
# the first one.
set -euo pipefail
prefix=${1:?usage: wine-prefix.sh PREFIX}
export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[[ -f $prefix/.tessiva-ready ]] && exit 0

rm -rf "$prefix"
wineboot --init >/dev/null 2>&1
# Debian's Wine does not find the fonts of fonts-wine; GDI+ finds a family only by its exact
# name and Wine has no "Arial", so Liberation Sans (the same metrics) stands in for it.
fonts=$prefix/drive_c/windows/Fonts
mkdir -p "$fonts"
cp /usr/share/wine/fonts/* "$fonts"/
cp /usr/share/fonts/truetype/liberation/*.ttf "$fonts"/
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null
# Without a window manager each top-level window's destruction waits 2 s unless Wine manages
# the frames itself; no audio driver keeps ALSA quiet, and a sound then fails fast.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null
wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /t REG_SZ /d '' /f >/dev/null
wineserver -w
touch "$prefix/.tessiva-ready"
