#!/usr/bin/env bash
# Runs a command on a virtual screen of its own: on_screen.sh WIDTHxHEIGHT COMMAND [ARGUMENT...].
# The server picks a free display itself, so that tests run side by side never share one, as two
# servers that each looked for a free number and found the same one would.
set -euo pipefail

numbers=$(mktemp -u)
mkfifo "$numbers"
# A server that resets when its last client leaves drops every connection still being made, as the
# game's is when a short query by the test ends beside it. No desktop is ever left without clients.
Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$numbers" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
read -r number <"$numbers"
rm "$numbers"
shift
# The server names its display once it listens there, so that a client may connect at once.
DISPLAY=:$number "$@"
