#!/usr/bin/env bash
# Plays the real program with real pointer events, on whatever X display is set: from the loading
# screen into level 2, to the phone, and out by the back key. Then it opens the menu on the full
# screens of a 20:9 phone and a 4:3 tablet, each of which must show this one's menu stretched to it.
# Usage: real_window.sh PROGRAM, or real_window.sh PROGRAM menu PICTURE to take the menu alone.
# PROGRAM is an installed one, whose menu entry lies in ../share/applications.
set -euo pipefail

SDL_AUDIODRIVER=none "$1" --data data &
game=$!
trap 'kill $game 2>/dev/null || true' EXIT

read -r width height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
# The pixel of the screen under a point of the 1280 x 720 stage.
pixel() { echo "$(($1 * width / 1280)) $(($2 * height / 720))"; }
click() { xdotool mousemove $(pixel "$1" "$2") click 1; }
shoot() { xwd -root -silent | convert xwd:- "$1"; }
colour() {
  read -r x y < <(pixel "$1" "$2")
  xwd -root -silent | convert xwd:- -format "%[hex:p{$x,$y}]" -depth 8 info:
}
# Waits until the point X Y of the stage has the colour RRGGBB, while the game runs.
await() {
  for _ in $(seq 200); do
    [[ $(colour "$1" "$2") == "$3"* ]] && return
    kill -0 $game 2>/dev/null || { echo "the game ended before ($1, $2) was $3" >&2; return 1; }
    sleep 0.2
  done
  echo "($1, $2) is $(colour "$1" "$2"), not $3" >&2
  return 1
}

await 1020 570 F7C85E   # the play button
if [[ ${2:-} == menu ]]; then
  shoot "$3"
  kill $game
  wait $game || true
  exit
fi
[[ $(xprop -name Pelloran _NET_WM_ICON) == *'Icon (128 x 128)'* ]] || { echo 'no window icon' >&2; exit 1; }
# A task bar puts the window beside the entry whose name, and class, are the window's class.
entry=$(echo "$(dirname "$1")"/../share/applications/*.desktop)
class=$(xprop -name Pelloran WM_CLASS)
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ $class != *" = \"$wanted\", \"$wanted\"" || $(basename "$entry") != "$wanted.desktop" ]]; then
  echo "the window's $class does not match the entry $entry" >&2
  exit 1
fi
pictures=$(mktemp -d)
trap 'kill $game 2>/dev/null || true; rm -rf "$pictures"' EXIT
shoot "$pictures/menu.png"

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

# A word that has moved by a letter's width, or been cut, differs by far more than stretching does.
for shape in 2400x1080 1024x768; do
  "$(dirname "$0")/on_screen.sh" "$shape" "$0" "$1" menu "$pictures/$shape.png"
  convert "$pictures/menu.png" -resize "$shape!" "$pictures/stretched.png"
  difference=$({ compare -metric RMSE "$pictures/$shape.png" "$pictures/stretched.png" null: 2>&1 ||
    true; } | sed 's/.*(\(.*\))/\1/')
  if ! awk "BEGIN { exit !($difference < 0.05) }"; then
    echo "the menu at $shape is not the one at ${width}x$height stretched: $difference apart" >&2
    exit 1
  fi
done
