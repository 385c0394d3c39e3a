#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's downloads under Wine, in a fresh prefix of this test's own: the zip unpacks to the
# program folder; the setup installs silently into Program Files with its Start menu shortcuts
# and its entry among the installed programs; the game started from its shortcut's target shows
# the gallery and ends with exit code 1; a second setup refuses while the game runs; the silent
# uninstall, started as Windows starts it, removes all it installed and leaves the pack a player
# added. Run inside xvfb-run (1280x1024, no window manager): even a silent setup needs a display.
# Usage: installer-e2e.sh SETUP.exe ZIP DIST VERSION WINDOW_PROBE.exe X11_HELPER PLAY_HELPER OUTPUT_FOLDER
set -u
setup=$1 zip=$2 dist=$3 version=$4 probe=$5 x11=$6 helper=$7 out=$8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The game runs in its own folder, so every path given must hold from anywhere.
setup=$(realpath "$setup") zip=$(realpath "$zip") dist=$(realpath "$dist") probe=$(realpath "$probe")
x11=$(realpath "$x11") helper=$(realpath "$helper") out=$(realpath -m "$out")
grid_colour=675885

source "$here/../e2e-common/x11-steps.sh"
mkdir -p "$out"
rm -f "$out"/*.png
fail() { fail_showing_screen "$@"; }
for file in "$setup" "$zip"; do
    [ -f "$file" ] || fail "no $file: make windows-package builds it"
done

work=$(mktemp -d /tmp/tessiva-installer-XXXXXX)
export WINEPREFIX=$work/prefix WINEARCH=win32 WINEDEBUG=-all
# Wine would otherwise copy each shortcut into the host user's own application menu.
export WINEDLLOVERRIDES=winemenubuilder.exe=d
# This prefix's server goes before its folder and before the X server does.
at_exit wineserver -k
at_exit rm -rf "$work"

# 1. The zip: one top folder named after the version, holding the program folder byte for byte.
python3 -m zipfile -e "$zip" "$work/zip" || fail "cannot unpack $zip"
top=$(ls -A "$work/zip")
[ "$top" = "Tessiva-$version" ] || fail "the zip's top level is '$top', not Tessiva-$version"
diff -r "$dist" "$work/zip/$top" >"$out/zip-diff.txt" ||
    fail "the zip differs from the program folder (make windows-package): $(head -5 "$out/zip-diff.txt")"
ok "the zip holds the program folder under Tessiva-$version/"

"$here/../../scripts/wine-prefix.sh" "$WINEPREFIX" || fail "cannot make a Wine prefix"
ask_windows() { wine "$probe" "$@" | tr -d '\r'; }
# run PROGRAM [ARGUMENTS...]: runs a Windows program to its end; prints its whole exit code.
run() { ask_windows run "$@"; }
# shortcut LINK: sets target and folder to what the shortcut starts, and where, as Windows reads it.
shortcut() {
    local lines
    mapfile -t lines < <(ask_windows shortcut "$(winepath -w "$1")")
    target=${lines[0]-} folder=${lines[1]-}
}
installed=$WINEPREFIX/drive_c/Program\ Files/Tessiva
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Tessiva
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tessiva'

# 2. The silent install: the program folder exactly, and the uninstaller beside it.
code=$(run "$(winepath -w "$setup")" /S)
[ "$code" = 0 ] || fail "the silent setup ended with '$code'"
[ -f "$installed/Uninstall.exe" ] || fail "no Uninstall.exe in Program Files\\Tessiva"
diff -r -x Uninstall.exe "$dist" "$installed" >"$out/installed-diff.txt" ||
    fail "Program Files\\Tessiva differs from the program folder (make windows-package): $(head -5 "$out/installed-diff.txt")"
ok "the setup installs the program folder into Program Files\\Tessiva"

# 3. The Start menu: each shortcut starts its program in the program folder.
for program in Tessiva Packsweep; do
    link=$menu/$program.lnk
    [ -f "$link" ] || fail "no Start menu shortcut $program.lnk"
    shortcut "$link"
    [ "$target" = "C:\\Program Files\\Tessiva\\$program.exe" ] ||
        fail "$program.lnk starts '$target'"
    [ "$folder" = 'C:\Program Files\Tessiva' ] || fail "$program.lnk starts in '$folder'"
done
ok "the Start menu has Tessiva and Packsweep"

# 4. The entry among the installed programs.
wine reg query "$key" | tr -d '\r' >"$out/uninstall-key.txt"
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" "$out/uninstall-key.txt"; }
[ "$(value DisplayName)" = "Tessiva Orlune" ] || fail "DisplayName is '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(value DisplayVersion)'"
[ -n "$(value Publisher)" ] || fail "no Publisher"
[ "$(value InstallLocation)" = 'C:\Program Files\Tessiva' ] ||
    fail "InstallLocation is '$(value InstallLocation)'"
[ "$(value DisplayIcon)" = 'C:\Program Files\Tessiva\Tessiva.exe,0' ] ||
    fail "DisplayIcon is '$(value DisplayIcon)'"
[ "$(value UninstallString)" = '"C:\Program Files\Tessiva\Uninstall.exe"' ] ||
    fail "UninstallString is '$(value UninstallString)'"
[ "$(value QuietUninstallString)" = '"C:\Program Files\Tessiva\Uninstall.exe" /S' ] ||
    fail "QuietUninstallString is '$(value QuietUninstallString)'"
[ "$(value NoModify)" = 0x1 ] && [ "$(value NoRepair)" = 0x1 ] || fail "NoModify or NoRepair is not 1"
# The size in KiB of what was installed, give or take the uninstaller.
kib=$(($(value EstimatedSize)))
bytes=$(find "$dist" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
((kib * 1024 >= bytes && kib * 1024 < bytes + 1024 * 1024)) ||
    fail "EstimatedSize is $kib KiB for $bytes bytes"
ok "the installed programs list Tessiva Orlune $version"

# 5. The game from its shortcut's target, in its working folder, as the Start menu starts it.
shortcut "$menu/Tessiva.lnk"
cd "$(winepath -u "$folder")" || fail "no folder $folder"
in_background ask_windows run "$target" >"$out/game.txt" 2>&1
game=$!
wait_for_window --within 30 --name '^Tessiva Orlune$' >/dev/null || fail "the game's window did not appear"
client_area() { ask_windows client Tessiva_MainForm | grep -v '^0 0 0 0$'; }
area=$(eventually --within 10 client_area) || fail "Windows knows no main window"
read -r origin_x origin_y client_w client_h <<<"$area"
read_gallery "$helper" "$installed" "$client_w" "$client_h" || fail "cannot lay the gallery out"
((${#cells[@]} > 0)) || fail "the sample library's first category has no puzzles"
pixel() { "$x11" pixel $(($1 + origin_x)) $(($2 + origin_y)); }
# A thumbnail: over the middle of its cell the picture shows, not one plain colour.
thumbnail_shows() {
    local colours=() px py x y colour
    for px in 30 40 50 60 70; do
        for py in 30 40 50 60 70; do
            read -r x y <<<"$(point_in "$1" "$px" "$py")"
            colour=$(pixel "$x" "$y") || return 1
            near "$colour" "$grid_colour" || colours+=("$colour")
        done
    done
    (($(printf '%s\n' "${colours[@]}" | sort -u | wc -l) >= 3))
}
read -r grid_x grid_y _ <<<"$grid"
grid_shows() { near "$(pixel $((grid_x + 4)) $((grid_y + 4)))" "$grid_colour"; }
eventually --within 10 grid_shows || fail "the gallery's grid is not shown"
for cell in "${cells[@]}"; do
    eventually --within 10 thumbnail_shows "$cell" || fail "the cell at $cell shows no thumbnail"
done
"$x11" screenshot "$out/gallery.png" "$origin_x" "$origin_y" "$client_w" "$client_h"
ok "the installed game shows the gallery with ${#cells[@]} thumbnails"

# 6. A second setup while the game runs stops before it touches anything.
code=$(run "$(winepath -w "$setup")" /S)
[ "$code" = 2 ] || fail "a setup while the game runs ended with '$code', not 2"
diff -r -x Uninstall.exe "$dist" "$installed" >/dev/null || fail "that setup changed the installed folder"
ok "the setup refuses while the game runs"

ask_windows close Tessiva_MainForm || fail "cannot close the main window"
wait_for_exit "$game" 20 || fail "the game did not end"
code=$(cat "$out/game.txt")
[ "$code" = 1 ] || fail "the game ended with '$code', not 1"
ok "closing the window ends the installed game with exit code 1"
cd "$work" || fail "no work folder"

# 7. A pack the player added, with its puzzle.
cp "$installed/1.pck" "$installed/99.pck"
cp "$installed/Puzzles/00000001.dat" "$installed/Puzzles/00000099.dat"
cp "$installed/Puzzles/00000001.jpg" "$installed/Puzzles/00000099.jpg"

# 8. The silent uninstall as the installed programs list starts it. The uninstaller runs from a
# copy of itself and returns at once: the prefix's server ends when that copy has.
quiet=$(value QuietUninstallString)
uninstaller=${quiet#\"}
uninstaller=${uninstaller%%\"*}
code=$(run "$uninstaller" /S)
[ "$code" = 0 ] || fail "the uninstaller ended with '$code'"
timeout 60 wineserver -w || fail "the uninstall did not end"
left=$(cd "$installed" 2>/dev/null && find . | sort | tr '\n' ' ')
[ "$left" = ". ./99.pck ./Puzzles ./Puzzles/00000099.dat ./Puzzles/00000099.jpg " ] ||
    fail "after the uninstall Program Files\\Tessiva holds: $left"
[ ! -e "$menu" ] || fail "the Start menu folder stayed: $(ls "$menu")"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | tr -d '\r' >"$out/uninstall-keys.txt" ||
    fail "cannot read the installed programs"
! grep -q '\\Uninstall\\Tessiva$' "$out/uninstall-keys.txt" || fail "the installed programs still list Tessiva"
ok "the uninstall removes what the setup installed and leaves the player's pack"
echo "installer end-to-end: all checks passed"
