#!/usr/bin/env bash
# The game's resident memory along the road, played by the road program in its window on a virtual display
# (Xvfb) and headless, both on the real clock against the development server: the road's report gives the
# figure at each step (home, the fight, back home), and the process's VmRSS is read each second for the peak
# and the last figure.
# Measure with the release preset's programs; the aim is 150 MB in the window. Nothing here is a test.
#
#   bench/window/rss.sh [BUILD_DIR] [RUNS]   BUILD_DIR: build/release by default; RUNS: 1 by default
#
# Needs road, devserver and content built in BUILD_DIR, and Xvfb (scripts/setup installs it). Prints one
# line per run and mode, and with --maps the biggest mappings of each run as it ended.
set -euo pipefail
cd "$(dirname "$0")/../.."

MAPS=0
if [ "${1:-}" = "--maps" ]; then MAPS=1; shift; fi
BUILD="${1:-build/release}"
RUNS="${2:-1}"
LIMIT_SECONDS=240      # a road that has not ended by then is stopped
NAME=window_rss CLIENT=
source bench/window/session.sh
command -v Xvfb >/dev/null || { echo "rss: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

# A virtual display for the window runs.
start_display
if command -v xdotool >/dev/null; then
  for _ in $(seq 100); do DISPLAY=":$number" xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done
else
  sleep 2
fi

# One road: prints "mode home= battle= home-again= peak= last= seconds=" in MB.
run_road() {
  local mode="$1" dir="$WORK/$1.$2"
  mkdir -p "$dir/shots"
  cp -r "$TREE" "$dir/install"
  local port http
  port="$(free_port)"
  http="$(free_port)"
  point_install "$dir/install" "$port" "$http"
  "$SERVER" --player content/player/player.json --port "$port" --http-port "$http" --data-dir "$dir/server" \
    >"$dir/server.out" 2>&1 &
  local server=$!
  pids+=("$server")
  for _ in $(seq 100); do grep -q "listening on" "$dir/server.out" 2>/dev/null && break; sleep 0.1; done
  local args=(--install-dir "$dir/install" --data-dir "$dir/data" --road --screenshot-dir "$dir/shots")
  local env=(env -u DISPLAY -u WAYLAND_DISPLAY)
  if [ "$mode" = window ]; then env=(env -u WAYLAND_DISPLAY DISPLAY=":$number"); else args+=(--headless); fi
  "${env[@]}" "$CLIENT" "${args[@]}" >"$dir/client.out" 2>&1 &
  local client=$! start=$SECONDS peak=0 last=0 now
  pids+=("$client")
  while kill -0 "$client" 2>/dev/null && [ $((SECONDS - start)) -lt $LIMIT_SECONDS ]; do
    now="$(rss_kb "$client")"
    [ "${now:-0}" -gt "$peak" ] && peak="$now"
    [ "${now:-0}" -gt 0 ] && last="$now"
    if [ "$MAPS" = 1 ] && [ "${now:-0}" -gt 0 ]; then
      cp "/proc/$client/smaps" "$dir/smaps" 2>/dev/null || true
    fi
    sleep 1
  done
  local seconds=$((SECONDS - start))
  kill "$client" 2>/dev/null || true
  wait "$client" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  # The rssMb field of a step's line in the road's report.
  step() {
    awk -v s="$1" '$1 == "road:" && $2 == s { for (i = 3; i <= NF; ++i) if (sub("^rssMb=", "", $i)) print $i }' \
      "$dir/shots/road.txt" 2>/dev/null | head -1
  }
  printf '%-8s home=%s battle=%s home-again=%s peak=%d last=%d seconds=%d%s\n' "$mode" "$(step home)" \
    "$(step battle)" "$(step home-again)" $((peak / 1024)) $((last / 1024)) "$seconds" \
    "$(grep -q '^road: home-idle' "$dir/shots/road.txt" 2>/dev/null && echo '' || echo ' (the road did not end)')"
  if [ "$MAPS" = 1 ] && [ -e "$dir/smaps" ]; then
    # Resident kB per mapping, biggest first.
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6 ? $6 : "[anon]") } /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) printf "%8d kB  %s\n", rss[n], n }' "$dir/smaps" | sort -rn | head -25
  fi
}

for run in $(seq "$RUNS"); do
  run_road window "$run"
  run_road headless "$run"
done
