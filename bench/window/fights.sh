#!/usr/bin/env bash
# The fights' frames in the window: the road program plays the campaign's fight, an arena duel and a
# world-boss fight in its window on a virtual display (Xvfb), on the real clock, through RoadBench; each
# line gives the replay's longest and mean frame and its longest processor time (the aims: 8 ms and 4 ms),
# and the campaign's the program's share of a processor while home stands on its own (the aim: 2 %).
# With --screens it plays BM_ScreensOpen's round instead (friends, the guild and its members, the album, the
# bag, the inbox and home again, as a player grown to 200 of each list): each screen's time from its tap to
# the frame it stands still in (the aim: 50 ms beyond its slide, 400 ms for a module, 200 ms for a window).
# LATE_MS holds every reply of the game server back that long.
# Measure with the release preset's programs. Nothing here is a test.
#
#   [LATE_MS=300] bench/window/fights.sh [--screens] [BUILD_DIR] [RUNS]   BUILD_DIR: build/release; RUNS: 1
set -euo pipefail
cd "$(dirname "$0")/../.."

SCREENS=0
if [ "${1:-}" = "--screens" ]; then SCREENS=1; shift; fi
BUILD="${1:-build/release}"
RUNS="${2:-1}"
NAME=window_fights CLIENT=
source bench/window/session.sh
command -v Xvfb >/dev/null || { echo "fights: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
start_display
export ROAD_BENCH_LATE_MS="${LATE_MS:-0}"
if [ "$SCREENS" = 1 ]; then
  window_bench 'BM_ScreensOpen' '^(friends|home-from-friends|guild|guild-members|album|bag|inbox|home-from-inbox)Ms='
else
  window_bench 'BM_RoadOnTheRealClock|BM_ArenaDuel|BM_WorldBossFight' '^(replay(Max|Mean|CpuMax)Ms|homeIdleCpuPercent)='
fi
