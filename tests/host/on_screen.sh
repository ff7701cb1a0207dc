#!/usr/bin/env bash
# Runs a command on a virtual screen of its own: on_screen.sh WIDTHxHEIGHT COMMAND [ARGUMENT...].
# The server picks a free display itself, so that tests run side by side never share one, as two
# servers that each looked for a free number and found the same one would.
set -euo pipefail

numbers=$(mktemp -u)
mkfifo "$numbers"
Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
read -r number <"$numbers"
rm "$numbers"
shift
export DISPLAY=:$number
# A loaded machine may keep a new server from answering for a while after it has named itself.
for _ in $(seq 100); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
"$@"
