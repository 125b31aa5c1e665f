#!/usr/bin/env bash
# The memory of a long session: the client plays the road home, then opens and leaves every screen of the
# asset list ROUNDS times (client/ScreenTour.h), against the development server, and its report gives the
# resident memory and the heap in use after each round. Headless on the manual clock by default (a round in
# seconds); --window plays it in a window on a virtual display (Xvfb) on the real clock, as a player would.
# The aim: the last round within 20 MB of the first. Measure with the release preset's programs; nothing
# here is a test.
#
#   bench/window/tour_rss.sh [--window] [BUILD_DIR] [ROUNDS]   BUILD_DIR: build/release; ROUNDS: 30
#
# Prints the report's lines, then "first= last= growth=" in MB of resident memory and of the heap.
set -euo pipefail
cd "$(dirname "$0")/../.."

WINDOW=0
if [ "${1:-}" = "--window" ]; then WINDOW=1; shift; fi
BUILD="${1:-build/release}"
ROUNDS="${2:-30}"
NAME=tour_rss CLIENT="${TOUR_CLIENT:-}"
source bench/window/session.sh

mkdir -p "$WORK/shots"
cp -r "$TREE" "$WORK/install"
port="$(free_port)"
http="$(free_port)"
sed -i "s/>3000</>$port</g; s/127.0.0.1:3080\//127.0.0.1:$http\//g" "$WORK/install/config/config.xml"
"$SERVER" --player content/player/player.json --tables content/tables --port "$port" --http-port "$http" \
  --data-dir "$WORK/server" >"$WORK/server.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "listening on" "$WORK/server.out" 2>/dev/null && break; sleep 0.1; done

args=(--install-dir "$WORK/install" --data-dir "$WORK/data" --screenshot-dir "$WORK/shots" --screen-tour "$ROUNDS")
env=(env -u WAYLAND_DISPLAY -u DISPLAY)
if [ "$WINDOW" = 1 ]; then
  command -v Xvfb >/dev/null || { echo "tour_rss: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
  number=$((200 + $$ % 500))
  Xvfb ":$number" -screen 0 720x1200x24 -nolisten tcp >"$WORK/xvfb.out" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
  sleep 1
  env=(env -u WAYLAND_DISPLAY DISPLAY=":$number")
else
  args+=(--headless --manual-clock)
fi
status=0
"${env[@]}" "$CLIENT" "${args[@]}" >"$WORK/client.out" 2>&1 || status=$?
if [ ! -s "$WORK/shots/tour.txt" ]; then
  echo "tour_rss: the tour wrote no report (exit $status)" >&2
  tail -20 "$WORK/client.out" >&2
  exit 1
fi
cat "$WORK/shots/tour.txt"
[ "$status" = 0 ] || echo "tour_rss: the client ended with $status" >&2
if grep -q "\[ErrorLog\]\|error" "$WORK/client.out"; then
  echo "tour_rss: error lines: $(grep -c "\[ErrorLog\]\|error" "$WORK/client.out")" >&2
fi
# Round 1 is the first minutes' figure: every screen has been opened once by its end.
awk '$1 == "tour:" { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
       if (v["round"] == 1) { r1 = v["rssMb"]; h1 = v["heapMb"] } rl = v["rssMb"]; hl = v["heapMb"] }
     END { printf "rss first=%.1f last=%.1f growth=%.1f; heap first=%.1f last=%.1f growth=%.1f\n",
                  r1, rl, rl - r1, h1, hl, hl - h1 }' "$WORK/shots/tour.txt"
