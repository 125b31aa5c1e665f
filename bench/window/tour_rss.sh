#!/usr/bin/env bash
# The memory of a long session: the road program plays the road home, then opens and leaves every screen of
# the asset list ROUNDS times (road/ScreenTour.h), against the development server, and its report gives the
# resident memory and the heap in use after each round. Headless on the manual clock by default (a round in
# seconds); --window plays it in a window on a virtual display (Xvfb) on the real clock, as a player would.
# With --taps, a player who taps anywhere instead: ROUNDS thousand taps at random points of the stage, RATE
# a second (12 by default: a thousand take some 80 s on the real clock; road/RandomTaps.h), SEED picking
# the points, a report line after each thousand.
# The aim: the last round within 20 MB of the first. Measure with the release preset's programs; nothing
# here is a test.
#
#   bench/window/tour_rss.sh [--window] [--taps [--seed SEED] [--rate RATE]] [BUILD_DIR] [ROUNDS]
#   BUILD_DIR: build/release; ROUNDS: 30
#
# Prints the report's lines, then "first= last= growth=" in MB of resident memory and of the heap.
set -euo pipefail
cd "$(dirname "$0")/../.."

WINDOW=0 TAPS=0 SEED=1 RATE=12
if [ "${1:-}" = "--window" ]; then WINDOW=1; shift; fi
if [ "${1:-}" = "--taps" ]; then TAPS=1; shift; fi
if [ "${1:-}" = "--seed" ]; then SEED="$2"; shift 2; fi
if [ "${1:-}" = "--rate" ]; then RATE="$2"; shift 2; fi
BUILD="${1:-build/release}"
ROUNDS="${2:-30}"
NAME=tour_rss CLIENT="${TOUR_CLIENT:-}"
source bench/window/session.sh

mkdir -p "$WORK/shots"
cp -r "$TREE" "$WORK/install"
port="$(free_port)"
http="$(free_port)"
point_install "$WORK/install" "$port" "$http"
"$SERVER" --player content/player/player.json --tables content/tables --port "$port" --http-port "$http" \
  --data-dir "$WORK/server" >"$WORK/server.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do grep -q "listening on" "$WORK/server.out" 2>/dev/null && break; sleep 0.1; done

args=(--install-dir "$WORK/install" --data-dir "$WORK/data" --screenshot-dir "$WORK/shots")
report="$WORK/shots/tour.txt" prefix=tour: first=1
if [ "$TAPS" = 1 ]; then
  args+=(--random-taps "$((ROUNDS * 1000)),$SEED,$RATE")
  report="$WORK/shots/taps.txt" prefix=taps: first=1000
else
  args+=(--screen-tour "$ROUNDS")
fi
env=(env -u WAYLAND_DISPLAY -u DISPLAY)
if [ "$WINDOW" = 1 ]; then
  command -v Xvfb >/dev/null || { echo "tour_rss: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
  start_display
  env=(env -u WAYLAND_DISPLAY DISPLAY=":$number")
else
  args+=(--headless --manual-clock)
fi
status=0
"${env[@]}" "$CLIENT" "${args[@]}" >"$WORK/client.out" 2>&1 || status=$?
if [ ! -s "$report" ]; then
  echo "tour_rss: the tour wrote no report (exit $status)" >&2
  tail -20 "$WORK/client.out" >&2
  exit 1
fi
cat "$report"
[ "$status" = 0 ] || echo "tour_rss: the client ended with $status" >&2
if grep -q "\[ErrorLog\]\|error" "$WORK/client.out"; then
  echo "tour_rss: error lines: $(grep -c "\[ErrorLog\]\|error" "$WORK/client.out")" >&2
fi
# Round 1 (the first thousand taps) is the first minutes' figure: every screen of the tour has been opened
# once by its end.
awk -v prefix="$prefix" -v first="$first" '$1 == prefix { for (i = 2; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
       n = (prefix == "tour:" ? v["round"] : v["taps"])
       if (n == first) { r1 = v["rssMb"]; h1 = v["heapMb"] } rl = v["rssMb"]; hl = v["heapMb"] }
     END { printf "rss first=%.1f last=%.1f growth=%.1f; heap first=%.1f last=%.1f growth=%.1f\n",
                  r1, rl, rl - r1, h1, hl, hl - h1 }' "$report"
