#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whole-process figures of one game, for the Linux build or the Windows build under Wine, on the
# same machine and the same picture (run by hand, never by the tests):
#   - milliseconds from the process start to the gallery's thumbnail on the screen;
#   - milliseconds from the click on Start to the scattered board on the screen, at 25 pieces
#     along the longer side (475 pieces for the sample picture 00000003);
#   - the game process's peak resident memory;
#   - the CPU time that dragging one piece across the board costs (the game's process, and
#     Wine's server under Wine).
# Usage: game-timings.sh linux   BUILD_DIR            (e.g. build)
#        game-timings.sh windows BUILD_DIR WINDOWS_BUILD_DIR   (e.g. build build-windows)
# It starts its own Xvfb of 1280 x 1024.
set -u
mode=$1 build=$(realpath "$2")
windows_build=$(realpath "${3:-build-windows}")
root=$(cd "$(dirname "$0")/../.." && pwd)
x11=$build/tests/e2e-game/x11_helper helper=$build/tests/e2e-play/play_e2e_helper pack=$build/dist/tessiva-pack
source "$root/tests/e2e-common/x11-steps.sh"
work=$(mktemp -d /tmp/game-timings-XXXXXX)
at_exit rm -rf "$work"
fail() { echo "FAILED: $*"; "$x11" screenshot "$work/failure.png"; cp "$work/failure.png" /tmp/game-timings-failure.png; exit 1; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }
# Nanoseconds on a CPU of all the process's threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {print sum}'; }

display=:$((100 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
at_exit kill "$xvfb"
export DISPLAY=$display
sleep 1

program=$work/program
mkdir -p "$program"
cp -r "$build/dist/Themes" "$build/dist/UI" "$program/"
"$pack" add-category "$program" 1 "Timing" >/dev/null &&
    "$pack" add-pack "$program" --id 1 --name "Timing" --category 1 "$build/dist/Puzzles/00000003.jpg" >/dev/null ||
    fail "cannot make the library"
cd "$program"
if [ "$mode" = windows ]; then
    cp "$windows_build/dist/Tessiva.exe" .
    export WINEPREFIX=$windows_build/wine-prefix WINEDEBUG=-all WINEARCH=win32
    "$root/scripts/wine-prefix.sh" "$WINEPREFIX"
    wineserver -p
    at_exit wineserver -k
    # Wine's server for this prefix works in a folder named after the prefix's device and inode.
    server_folder=$(printf 'server-%x-%x' $(stat -c '%d %i' "$WINEPREFIX"))
    wine_server() {
        local p
        for p in $(pgrep wineserver); do
            [[ $(readlink "/proc/$p/cwd") == */"$server_folder" ]] && echo "$p"
        done
    }
    probe() { wine "$windows_build/tests/windows/window_probe.exe" "$@" | tr -d '\r'; }
    start_ms=$(now_ms)
    in_background wine Tessiva.exe
    game_pid() { pgrep -nx Tessiva.exe; }
    client() { probe client Tessiva_MainForm | grep -v '^0 0 0 0$'; }
else
    cp "$build/dist/Tessiva" .
    start_ms=$(now_ms)
    in_background ./Tessiva
    game_pid() { echo "$game"; }
    game=$!
    client() { echo "0 0 1280 1024"; }
fi
area=$(eventually --within 30 client) || fail "no main window"
read -r ox oy client_w client_h <<<"$area"
read_gallery "$helper" "$program" "$client_w" "$client_h" || fail "no gallery layout"
read -r tx ty <<<"$(point_in "${cells[0]}" 50 50)"
read -r gx gy <<<"$(point_in "${cells[0]}" 150 150)"
pixel_at() { "$x11" pixel $(($1 + ox)) $(($2 + oy)); }
shows_at() { [ "$(pixel_at "$1" "$2")" != "$3" ]; }
# The gallery is on the screen when its grid shows its colour beside the first cell and the cell
# shows something else: the thumbnail.
gallery_shown() {
    [ "$(pixel_at "$gx" "$gy")" = 675885 ] && shows_at "$tx" "$ty" 675885 && shows_at "$tx" "$ty" 000000
}
eventually --within 60 gallery_shown || fail "no thumbnail"
gallery_ms=$(($(now_ms) - start_ms))
pid=$(game_pid)

window=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
xdotool mousemove $((tx + ox)) $((ty + oy)) click 1
read -r _ button_h <<<"$("$helper" size Themes/Default/Jig-Middle-80.png)"
read -r track_w track_h <<<"$("$helper" size UI/TrackBar_Track.png)"
read -r _ thumb_h <<<"$("$helper" size UI/TrackBar_Bar.png)"
slider_h=$((track_h > thumb_h ? track_h : thumb_h))
slider_y=$((client_h - button_h - 15 - slider_h / 2))
sleep 2
# The slider to its right end (25), then Start.
drag $((client_w / 2 - track_w / 2 + 40 + 2 + ox)) $((slider_y + oy)) 2000 0
preview_x=$((client_w - 1 - 100)) preview_y=$((client_h - 1 - 75))
before=$("$x11" pixel $((preview_x + ox)) $((preview_y + oy)))
clicked=$(now_ms)
xdotool mousemove $((client_w / 2 + 80 + ox)) $((client_h - 5 - button_h / 2 + oy)) click 1
eventually --within 60 shows_at "$preview_x" "$preview_y" "$before" || fail "the board did not appear"
board_ms=$(($(now_ms) - clicked))
sleep 1
"$x11" screenshot /tmp/game-timings-$mode.png "$ox" "$oy" "$client_w" "$client_h"

# One piece across the board: a point in the left band of pieces that is not the board's own
# colour (the middle of the board is empty after a scatter), dragged far to the right.
board=$(pixel_at $((client_w / 2)) $((client_h / 2)))
y=$((client_h / 3))
for ((x = 20; x < client_w / 4; x += 7)); do
    shows_at "$x" "$y" "$board" && break
done
cpu_before=$(cpu_ns "$pid")
server_before=0
[ "$mode" = windows ] && server_before=$(cpu_ns "$(wine_server)")
xdotool mousemove $((x + ox)) $((y + oy)) mousedown 1
for k in $(seq 1 40); do
    xdotool mousemove $((x + ox + k * 15)) $((y + oy + k * 5))
    sleep 0.02
done
xdotool mouseup 1
sleep 1
"$x11" screenshot /tmp/game-timings-$mode-dragged.png "$ox" "$oy" "$client_w" "$client_h"
drag_game_ms=$((($(cpu_ns "$pid") - cpu_before) / 1000000))
drag_server_ms=0
[ "$mode" = windows ] && drag_server_ms=$((($(cpu_ns "$(wine_server)") - server_before) / 1000000))
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")

echo "$mode: gallery on screen after ${gallery_ms} ms; board of 475 pieces ${board_ms} ms after Start;" \
    "peak memory ${peak_kb} kB; a 40-step drag cost ${drag_game_ms} ms CPU in the game" \
    "$([ "$mode" = windows ] && echo "and ${drag_server_ms} ms in Wine's server")"
