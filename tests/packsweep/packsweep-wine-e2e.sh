#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The pack remover's Windows dialog under Wine and Xvfb: its layout from the resource, the refusal
# while the Windows game runs, an uninstall of two packs with a pack added while the dialog is
# open, the message boxes' exact texts, and the whole exit codes of Escape, Exit and the close box.
# Wine runs in a prefix of this run's own, so that no other test's windows count as the game.
# Usage: packsweep-wine-e2e.sh PACKSWEEP.exe TESSIVA.exe WINDOW_PROBE.exe DIALOG_PROBE.exe WINE_RUN
#          PACK_HELPER X11_HELPER DIST SCREENSHOT_FOLDER
# PACK_HELPER and X11_HELPER are the Linux build's, which write pack files and screenshots.
set -euo pipefail

if [[ -z "${PACKSWEEP_E2E_UNDER_XVFB:-}" ]]; then
  for tool in xvfb-run xdotool wine; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" env PACKSWEEP_E2E_UNDER_XVFB=1 bash "$0" "$@"
fi

packsweep=$1 game=$2 probe=$3 dialog_probe=$4 wine_run=$5 helper=$6 x11=$7 dist=$8 out=$9
source "$(dirname "${BASH_SOURCE[0]}")/../e2e-common/x11-steps.sh"
# To standard error: a step that fails inside $(...) would otherwise say it to the variable.
fail() { fail_showing_screen "$@" >&2; }
work=$(mktemp -d /tmp/packsweep-wine-e2e-XXXXXX)
mkdir -p "$out"
rm -f "$out"/*.png

# The prefix's server goes before the X server does, and its programs with it.
export WINEPREFIX=$work/prefix WINEARCH=win32 WINEDEBUG=-all
at_exit wineserver -k
at_exit rm -rf "$work"
"$(dirname "$wine_run")/wine-prefix.sh" "$WINEPREFIX" || fail "cannot make the Wine prefix"
wineserver -p

ask() { "$wine_run" "$@" | tr -d '\r'; }
windows_path() { echo "Z:${1//\//\\}"; }

# The program folder: four packs and the game. The list view sorts by the system's own collation,
# alpha, Éclair, Mid, Zeta, where the logic's byte order puts Éclair last: the rows must carry
# their packs whatever the order.
program=$work/program
mkdir -p "$program/Puzzles"
cp "$packsweep" "$program/Packsweep.exe"
cp "$game" "$program/Tessiva.exe"
cp -r "$dist/Themes" "$dist/UI" "$program/"
"$helper" write-pack "$program/1.pck" Zeta "1,7"
"$helper" write-pack "$program/2.pck" alpha "2,7"
"$helper" write-pack "$program/3.pck" Mid "3"
"$helper" write-pack "$program/5.pck" Éclair "5"
for id in 1 2 3 5 7; do
  for ext in dat jpg; do echo x > "$program/Puzzles/0000000$id.$ext"; done
done
echo x > "$program/Puzzles/00000003.ogg"
echo x > "$program/Puzzles/00000001.dat.bak"

files() { (cd "$program" && find . -maxdepth 2 -name '*.pck' -o -path './Puzzles/*' | sort | tr '\n' ' '); }
expect_files() {
  local expected
  expected=$(printf '%s\n' "$@" | sort | tr '\n' ' ')
  [[ "$(files)" == "$expected" ]] || fail "files: $(files), expected: $expected"
}
all_files=(./1.pck ./2.pck ./3.pck ./5.pck ./Puzzles/00000005.dat ./Puzzles/00000005.jpg ./Puzzles/00000001.dat ./Puzzles/00000001.jpg
  ./Puzzles/00000001.dat.bak ./Puzzles/00000002.dat ./Puzzles/00000002.jpg ./Puzzles/00000003.dat
  ./Puzzles/00000003.jpg ./Puzzles/00000003.ogg ./Puzzles/00000007.dat ./Puzzles/00000007.jpg)

# The program's visible X windows: Wine names their class after the program's file.
program_windows() { xdotool search --onlyvisible --classname '^packsweep\.exe$' 2>/dev/null; }
# The dialog's window; the game's has the same title.
dialog_window() {
  grep -Fx -f <(program_windows) <(xdotool search --onlyvisible --name '^Tessiva Orlune$' 2>/dev/null) | head -1
}
# Starts the dialog through the window probe, which writes its whole exit code to $work/code;
# sets app (the probe's process) and main (the dialog's X window).
start() {
  in_background "$wine_run" "$probe" run "$(windows_path "$program/Packsweep.exe")" >"$work/code" 2>/dev/null
  app=$!
  main=$(eventually --within 30 dialog_window) || fail "the dialog did not appear"
}
# The program's other windows are its message boxes.
new_window() {
  local window
  for window in $(program_windows); do
    [[ " $* " == *" $window "* ]] || { echo "$window"; return 0; }
  done
  return 1
}
box_gone() { ! grep -qx "$1" <<<"$(program_windows)"; }
# The one message box shown: "CAPTION|TEXT", line breaks as \r\n.
box_text() { ask "$dialog_probe" boxes; }
expect_box() {
  local box
  box=$(message_box "$main")
  [[ "$(box_text)" == "$1" ]] || fail "message box '$(box_text)', expected '$1'"
  echo "$box"
}
# Ends the dialog's probe and reads the dialog's whole exit code.
exit_code() {
  finish
  tr -d '\r\n' <"$work/code"
}
shot() { "$x11" screenshot "$out/$1.png" || fail "screenshot $1"; }

# 1. The dialog as its resource gives it, with the column and extended styles of its start.
start
shot dialog
layout=$(ask "$dialog_probe" layout 281 153)
expected_layout="dialog caption sysmenu minimizebox
1000 SysListView32 7 7 267 121 
1001 Button 7 132 98 14 Uninstall Selected Packs
1004 Button 151 132 69 14 Download Puzzles
1002 Button 224 132 50 14 Exit
list styles report sortascending nocolumnheader nosortheader border tabstop visible
list extended fullrowselect doublebuffer
list column 200
list rows 4"
[[ "$layout" == "$expected_layout" ]] || fail "layout:
$layout"
ok "the dialog is laid out as its resource says"

# Escape is the cancel command: exit code 2, of which a shell would see the same.
keys "$main" Escape
[[ $(exit_code) == 2 ]] || fail "Escape ended it with $(cat "$work/code")"
ok "Escape ends it with 2"

# 2. While the game runs, the selection is refused without a question and nothing changes.
in_background "$wine_run" "$(windows_path "$program/Tessiva.exe")" >/dev/null 2>&1
game_running() { ask "$probe" client Tessiva_MainForm >/dev/null; }
eventually --within 30 game_running || fail "the game did not start"
start
keys "$main" Down Home Down shift+Down shift+Down Tab Return
refusal=$(expect_box "Error|Please close Tessiva Orlune and try again")
shot refusal
answer "$refusal" Return
expect_files "${all_files[@]}"
ask "$probe" close Tessiva_MainForm || fail "cannot close the game"
game_gone() { ! game_running; }
eventually --within 20 game_gone || fail "the game did not end"
ok "refused while the game ran"

# 3. With the game gone the same selection, Éclair, Mid and Zeta, is confirmed in the list's order.
#    A pack added meanwhile keeps puzzle 1 of Zeta, and alpha keeps puzzle 7: puzzles 3 and 5 go.
"$helper" write-pack "$program/4.pck" Late "1"
keys "$main" Return
confirm=$(expect_box 'Confirm Uninstall|Are you sure you want to uninstall the following packs?\r\nÉclair\r\nMid\r\nZeta\r\n')
shot confirmation
answer "$confirm" Return
done_box=$(expect_box "|Selected packs successfully uninstalled. ")
shot success
answer "$done_box" Return
expect_files ./2.pck ./4.pck ./Puzzles/00000001.dat ./Puzzles/00000001.jpg ./Puzzles/00000001.dat.bak \
  ./Puzzles/00000002.dat ./Puzzles/00000002.jpg ./Puzzles/00000007.dat ./Puzzles/00000007.jpg
[[ $(ask "$dialog_probe" layout 281 153 | grep '^list rows') == "list rows 2" ]] || fail "the list was not read anew"
shot refreshed
ok "uninstalled Éclair, Mid and Zeta, kept the puzzles other packs list"

# 4. The close box, whose message only Windows can send here: 2. Exit, the last button (Shift+Tab
#    from the list): 1002, which a shell would see as 234.
ask "$probe" close '#32770' || fail "cannot close the dialog"
[[ $(exit_code) == 2 ]] || fail "the close box ended it with $(cat "$work/code")"
start
keys "$main" shift+Tab Return
[[ $(exit_code) == 1002 ]] || fail "Exit ended it with $(cat "$work/code")"
ok "the close box ends it with 2, Exit with 1002"

echo "packsweep under Wine: all checks passed"
