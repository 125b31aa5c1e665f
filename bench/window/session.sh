# Sourced by the window benches: checks the programs of BUILD, and makes WORK, a scratch folder that goes with
# every process started into `pids` when the script ends.
#   NAME=rss; BUILD=build/release; source bench/window/session.sh
# The road program plays the game as a player would (road/main.cpp); CLIENT may name another build's.
CLIENT="${CLIENT:-$BUILD/road/road}"
SERVER="$BUILD/tools/devserver/devserver"
TREE="$BUILD/install-tree"
for f in "$CLIENT" "$SERVER" "$TREE/config/config.xml"; do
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

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
