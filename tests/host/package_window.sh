#!/usr/bin/env bash
# Plays a level package in the real program, with real pointer events, on whatever X display is set,
# and holds the game to answering while its painters work. Usage: package_window.sh PROGRAM CASE,
# run where settings.toml names the package as level 11 and data/ holds progress that reaches it.
#   measuring  the package is dear to measure: the options button answers within 100 ms as it
#              loads; closing the window as it loads, with its painters held still, takes within
#              1000 ms of the time it takes once the package has stopped; the package is stopped
#              with one line
#   repainting the package is dear to paint every frame, and is stopped for it: the options button
#              and the back key answer within 100 ms
#   held       the package's words and sizes change every frame, and its painters are held still
#              as they paint them: the back key and the options button answer within 100 ms
#   orphan     the game is killed during a painter's job: its painters are gone within a second
# Each answer is taken a few times and judged by the median, as a busy machine may be slow once.
set -euo pipefail

program=$1
case=$2
games=()
endAll() { for game in "${games[@]}"; do kill -9 "$game" 2>/dev/null || true; done; }
trap endAll EXIT

read -r width height < <(xwininfo -root | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
# The pixel of the screen under a point of the 1280 x 720 stage.
pixel() { echo "$(($1 * width / 1280)) $(($2 * height / 720))"; }
click() {
  read -r x y < <(pixel "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
}
milliseconds() { echo $((${EPOCHREALTIME/./} / 1000)); }

# Where the colour of the point X Y of the stage lies in a picture from xwd, which is the same for
# every picture of this screen: after the header and the colours, rows of four bytes a pixel.
# Both read only as much of the picture as they need, and so xwd is not heard to end.
offset() {
  local -
  set +o pipefail
  read -r x y < <(pixel "$1" "$2")
  xwd -root -silent 2>/dev/null | od -An -tu4 --endian=big -N 100 | tr -s ' \n' ' ' |
    awk -v x="$x" -v y="$y" '{ print $1 + $20 * 12 + y * $13 + x * 4 }'
}
# The colour of the pixel at that offset, as RRGGBB: its bytes are blue, green, red.
colourAt() {
  local -
  set +o pipefail
  xwd -root -silent 2>/dev/null | od -An -tx1 -j "$1" -N 3 | awk '{ print toupper($3 $2 $1) }'
}

# Waits until the point X Y of the stage has the colour RRGGBB, while the game runs.
await() {
  local at
  at=$(offset "$1" "$2")
  for _ in $(seq 300); do
    [[ $(colourAt "$at") == "$3" ]] && return
    kill -0 "${games[-1]}" 2>/dev/null ||
      { echo "the game ended before ($1, $2) was $3, saying:" >&2; tail -n 3 console >&2; return 1; }
    sleep 0.1
  done
  echo "($1, $2) is $(colourAt "$at"), not $3" >&2
  return 1
}

# The middle one of an odd count of numbers.
median() { printf '%s\n' "$@" | sort -n | awk '{ taken[NR] = $1 } END { print taken[int((NR + 1) / 2)] }'; }

# Does COMMAND, and gives the milliseconds until the first picture that shows the pixel at
# offset AT other than BEFORE began: a picture takes some milliseconds to take. Fails if none does
# within 3000 ms.
latency() {
  local at=$1 before=$2 start began
  start=$(milliseconds)
  "${@:3}"
  while (($(milliseconds) - start < 3000)); do
    began=$(milliseconds)
    [[ $(colourAt "$at") != "$before" ]] && { echo $((began - start)); return; }
  done
  return 1
}

# Does COMMAND and then UNDO, TAKES times, and fails unless the median time until the point X Y
# changes is within LIMIT ms. A loaded machine holds up a picture now and then, but a game that
# waits for its painters answers late each time.
answers() {
  local what=$1 limit=$4 takes=$5 undo=$6 at before time times=()
  at=$(offset "$2" "$3")
  before=$(colourAt "$at")
  for _ in $(seq "$takes"); do
    time=$(latency "$at" "$before" "${@:7}") || { echo "$what did not answer within 3000 ms" >&2; return 1; }
    times+=("$time")
    "$undo"
    await "$2" "$3" "$before"
  done
  echo "$what answered in ${times[*]} ms"
  (($(median "${times[@]}") <= limit)) && return
  echo "$what answered in more than $limit ms, by the median of $takes" >&2
  return 1
}

# Starts the game, and goes from the loading screen to level 11.
startLevel() {
  SDL_AUDIODRIVER=none "$program" --data data --settings settings.toml 2>>console &
  games+=($!)
  await 1020 570 F7C85E   # the play button
  click 1020 570
  await 1141 370 F6EAD0   # the carousel's arrow
  click 150 371           # on to the page of level 11
  sleep 1.5
  click 640 374           # level 11
}

# The painter processes that the game started.
paintersOf() {
  ps -o pid= --ppid "$1" | while read -r id; do
    [[ $(cat "/proc/$id/comm" 2>/dev/null) == pelloran-painte ]] && echo "$id"
  done
  return 0
}

awaitPainters() {
  for _ in $(seq 100); do
    [[ -n $(paintersOf "${games[-1]}") ]] && return
    sleep 0.1
  done
  echo 'no painter started' >&2
  return 1
}

# Holds the latest game's painters still, in the array painters.
holdPainters() {
  mapfile -t painters < <(paintersOf "${games[-1]}")
  kill -STOP "${painters[@]}"
}

# The options panel slides down over 500 ms, easing in: its edge reaches the top of the screen
# after 200 ms, and so the button has answered within 100 ms if it is seen there by 300 ms.
options() { click 50 50; }
panelEdge=(560 3 300)
# It takes 500 ms to slide either way.
closeOptions() {
  await 220 330 53466C   # its body, in place
  sleep 0.2
  click 927 169
  sleep 0.7
}
refuseToLeave() { click 783 473; }   # the no button

# Closes the window, as the system does when it ends a program, and gives the milliseconds until
# the game has ended.
closingTime() {
  local start
  start=$(milliseconds)
  kill -TERM "${games[-1]}"
  for _ in $(seq 3000); do
    kill -0 "${games[-1]}" 2>/dev/null || break
    sleep 0.005
  done
  echo $(($(milliseconds) - start))
}

case $case in
measuring)
  startLevel
  awaitPainters
  answers 'the options button' "${panelEdge[@]}" 3 closeOptions options
  for _ in $(seq 600); do
    grep -q 'level 11' console && break
    sleep 0.1
  done
  sleep 1
  cat console
  if [[ $(grep -c 'level 11' console) != 1 ]] ||
    ! grep -q 'level 11: .*its painters take more than 10000 ms as it loads' console; then
    echo 'the package was not stopped with one line that names the bound' >&2
    exit 1
  fi
  # The game takes a while to end, whatever it plays: here, with nothing left to paint.
  calm=$(closingTime)

  # Held still as it loads, a painter's piece in hand lasts its job's whole bound of 3 s: a game
  # that waited for the piece, or for the rest of the load, would end some 3000 ms late. A busy
  # machine makes a game that waits for nothing some hundreds of milliseconds late, now and then.
  dear=()
  for _ in 1 2 3; do
    startLevel
    awaitPainters
    holdPainters
    dear+=("$(closingTime)")
  done
  echo "closing the window took $calm ms once the package had stopped, and ${dear[*]} ms as it loaded"
  (($(median "${dear[@]}") - calm <= 1000)) ||
    { echo 'closing the window answered more than 1000 ms late, by the median of 3' >&2; exit 1; }
  ;;
repainting)
  startLevel
  await 650 600 3D7A5C    # the package's square, once it is in place
  answers 'the options button' "${panelEdge[@]}" 5 closeOptions options
  answers 'the back key' 430 470 100 5 refuseToLeave xdotool key Escape   # the yes button
  ;;
held)
  startLevel
  await 650 600 3D7A5C
  # Held still, each painter's job lasts its whole bound of 3 s and spends nothing of the budget:
  # a game that waited for one would not answer meanwhile.
  holdPainters
  answers 'the back key' 430 470 100 3 refuseToLeave xdotool key Escape
  answers 'the options button' "${panelEdge[@]}" 3 closeOptions options
  ;;
orphan)
  startLevel
  awaitPainters
  # Held still, a painter's job lasts as long as need be.
  holdPainters
  kill -9 "${games[-1]}"
  wait "${games[-1]}" 2>/dev/null || true
  sleep 1
  for id in "${painters[@]}"; do
    # One that has ended may wait, a zombie, for whoever reaps orphans.
    if [[ -e /proc/$id && $(awk '{ print $3 }' "/proc/$id/stat" 2>/dev/null) != Z ]]; then
      kill -9 "$id"
      echo "the painter $id outlived the game by a second" >&2
      exit 1
    fi
  done
  ;;
esac
