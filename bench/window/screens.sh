#!/usr/bin/env bash
# The screens a player opens most, in the window: the road program plays BM_ScreensOpen's round (friends, the
# guild and its members, the album, the bag, the inbox and home again, as a player grown to 200 of each list)
# in its window on a virtual display (Xvfb), on the real clock; each line gives each screen's time from its
# tap to the frame it stands still in (the aim: 50 ms beyond its slide, 400 ms for a module, 200 ms for a
# window). LATE_MS holds every reply of the game server back that long.
# Measure with the release preset's programs. Nothing here is a test.
#
#   [LATE_MS=300] bench/window/screens.sh [BUILD_DIR] [RUNS]   BUILD_DIR: build/release by default; RUNS: 1
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD="${1:-build/release}"
RUNS="${2:-1}"
NAME=window_screens CLIENT=
source bench/window/session.sh
command -v Xvfb >/dev/null || { echo "screens: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
start_display
ROAD_BENCH_LATE_MS="${LATE_MS:-0}" window_bench 'BM_ScreensOpen' '^(friends|home-from-friends|guild|guild-members|album|bag|inbox|home-from-inbox)Ms='
