#!/usr/bin/env bash
# Plays the real program with real pointer events, on whatever X display is set: from the loading
# screen into level 2, to the phone, and out by the back key. Usage: real_window.sh PROGRAM
set -euo pipefail

SDL_AUDIODRIVER=none "$1" --data data &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

click() { xdotool mousemove "$1" "$2" click 1; }
colour() { xwd -root -silent | convert xwd:- -format "%[hex:p{$1,$2}]" -depth 8 info:; }
# Waits until the point X Y has the colour RRGGBB.
await() {
  for _ in $(seq 200); do
    [[ $(colour "$1" "$2") == "$3"* ]] && return
    sleep 0.2
  done
  echo "($1, $2) is $(colour "$1" "$2"), not $3" >&2
  return 1
}

await 1020 570 F7C85E   # the play button
[[ $(xprop -name Pelloran _NET_WM_ICON) == *'Icon (128 x 128)'* ]] || { echo 'no window icon' >&2; exit 1; }
click 1020 570
await 1141 370 F6EAD0   # the carousel's arrow
click 640 260           # level 2
await 1147 300 E0A93F   # the edge of the strip
click 140 396           # the phone's hotspot
await 660 350 1C2946    # its dark screen, from near
xdotool key Escape
await 430 470 F7C85E    # the yes button
click 430 470
wait $game
