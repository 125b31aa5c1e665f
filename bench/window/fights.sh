#!/usr/bin/env bash
# The fights' frames in the window: the road program plays the campaign's fight, an arena duel and a
# world-boss fight in its window on a virtual display (Xvfb), on the real clock, through RoadBench; each
# line gives the replay's longest and mean frame and its longest processor time (the aims: 8 ms and 4 ms),
# and the campaign's the program's share of a processor while home stands on its own (the aim: 2 %).
# Measure with the release preset's programs. Nothing here is a test.
#
#   bench/window/fights.sh [BUILD_DIR] [RUNS]   BUILD_DIR: build/release by default; RUNS: 1 by default
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD="${1:-build/release}"
RUNS="${2:-1}"
NAME=window_fights CLIENT=
source bench/window/session.sh
command -v Xvfb >/dev/null || { echo "fights: Xvfb is not installed (scripts/setup installs it)" >&2; exit 1; }
start_display
window_bench 'BM_RoadOnTheRealClock|BM_ArenaDuel|BM_WorldBossFight' '^(replay(Max|Mean|CpuMax)Ms|homeIdleCpuPercent)='
