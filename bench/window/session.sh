# Sourced by the window benches: checks the programs of BUILD, and makes WORK, a scratch folder that goes with
# every process started into `pids` when the script ends; point_install points a copied installation at the
# run's own servers.
#   NAME=rss; BUILD=build/release; source bench/window/session.sh
# The road program plays the game as a player would (road/main.cpp); CLIENT may name another build's.
CLIENT="${CLIENT:-$BUILD/road/road}"
SERVER="$BUILD/tools/devserver/devserver"
TREE="$BUILD/install-tree"
for f in "$CLIENT" "$SERVER" "$TREE/config/config.xml" "$BUILD/tools/content/contentpack" "$BUILD/content/pack"; do
  [ -e "$f" ] || { echo "$NAME: $f is missing (build road, devserver and content)" >&2; exit 1; }
done

WORK="$(mktemp -d "/tmp/$NAME.XXXXXX")"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# Points a copied installation at this run's servers, so that nothing reaches whatever listens on the
# shipped ports: the game server's port and the notice and update addresses in config.xml, the web host of
# the built-in endpoints (the goods list, the order) in edition_settings.json, and the web addresses of the
# client variables (log and error uploads, guides, activities, receipts), whose table is packed again into
# the installation's data pack.
#   point_install INSTALL PORT HTTP_PORT
point_install() {
  sed -i "s/>3000</>$2</g; s/127.0.0.1:3080\//127.0.0.1:$3\//g" "$1/config/config.xml"
  printf '{"web.host": "http://127.0.0.1:%s"}\n' "$3" >"$1/config/edition_settings.json"
  local stage="$WORK/pack.$3" packer="$PWD/$BUILD/tools/content/contentpack"
  case "$BUILD" in /*) packer="$BUILD/tools/content/contentpack" ;; esac
  cp -r "$BUILD/content/pack" "$stage"
  sed "s/127.0.0.1:3080\//127.0.0.1:$3\//g" content/tables/clientVarsConfig.json >"$WORK/clientVarsConfig.$3.json"
  "$packer" body "$WORK/clientVarsConfig.$3.json" "$stage/config/plan/config/clientVarsConfig.amf"
  rm -f "$1/assets/head.gf" "$1/assets/body.gf"
  # shellcheck disable=SC2046
  "$packer" store "$1/assets/head.gf" "$1/assets/body.gf" "$stage" $(cd "$stage" && find . -type f | sed 's|^\./||' | sort) \
    >"$stage.out" 2>&1 || { echo "$NAME: packing the data pack failed" >&2; tail -5 "$stage.out" >&2; exit 1; }
  rm -rf "$stage"
}

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# Starts a virtual display on the first free number, which Xvfb names once it takes clients (a number of our
# own choosing could be another run's); sets `number`.
start_display() {
  Xvfb -displayfd 3 -screen 0 720x1200x24 -nolisten tcp >"$WORK/xvfb.out" 2>&1 3>"$WORK/display.txt" &
  pids+=($!)
  for _ in $(seq 300); do grep -q . "$WORK/display.txt" 2>/dev/null && break; sleep 0.1; done
  number="$(head -1 "$WORK/display.txt")"
  [ -n "$number" ] || { echo "$NAME: Xvfb did not start: $(cat "$WORK/xvfb.out")" >&2; exit 1; }
}

# Runs the RoadBench benchmarks FILTER in the window on the display started (start_display), RUNS times, and
# prints each one's name with its counters whose "name=" matches FIELDS (an awk pattern), then the load.
#   window_bench FILTER FIELDS
window_bench() {
  [ -x "$BUILD/bench/RoadBench" ] || { echo "$NAME: $BUILD/bench/RoadBench is missing" >&2; exit 1; }
  for _ in $(seq "$RUNS"); do
    ROAD_BENCH_DISPLAY=":$number" "$BUILD/bench/RoadBench" --benchmark_filter="$1" 2>/dev/null |
      awk -v fields="$2" '/^BM_/ { line = $1; for (i = 2; i <= NF; ++i) if ($i ~ fields) line = line " " $i; print line }'
  done
  echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
}
