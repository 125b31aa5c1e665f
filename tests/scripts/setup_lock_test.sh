#!/usr/bin/env bash
# The set-up's wait for the package manager's lock, against a stand-in holder of a lock file and a stand-in
# package manager that fails as apt does while the lock is held. No package manager runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/setup
source "$here/../../scripts/setup"
set +e

work=$(mktemp -d)
holder=""
trap '[ -z "$holder" ] || kill "$holder" 2>/dev/null; rm -rf "$work"' EXIT
lock="$work/lock"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# What apt-get prints when another program holds its lock, and its status then.
fake_apt() {
  flock -n "$lock" true && { echo "updated"; return 0; }
  echo "E: Could not get lock $lock. It is held by process 1 (apt-get)"
  return 100
}
hold_lock_for() {
  # The sleep itself holds the lock, so that ending it lets go.
  (
    exec 9>"$lock"
    flock 9
    exec sleep "$1"
  ) &
  holder=$!
  sleep 0.2  # the holder has the lock
}

# A holder that lets go within the wait: the install says it waits, once, and goes on.
SETUP_LOCK_WAIT=10 SETUP_LOCK_POLL=1
hold_lock_for 2
out=$(with_lock_wait fake_apt 2>&1); status=$?
[ "$status" -eq 0 ] || fail "released lock: status $status ($out)"
[ "$(grep -c "waiting up to 10 s" <<<"$out")" -eq 1 ] || fail "released lock: no single waiting line: $out"
grep -q "updated" <<<"$out" || fail "released lock: the command did not run once the lock went: $out"
wait "$holder"; holder=""

# A holder that outlasts the wait: the wait ends when it said, and the failure stands.
SETUP_LOCK_WAIT=2 SETUP_LOCK_POLL=1
hold_lock_for 30
start=$SECONDS
out=$(with_lock_wait fake_apt 2>&1); status=$?
[ "$status" -eq 100 ] || fail "held lock: status $status, not apt's 100"
[ $((SECONDS - start)) -le 6 ] || fail "held lock: waited $((SECONDS - start)) s past a 2 s bound"
grep -q "Could not get lock" <<<"$out" || fail "held lock: apt's message was not shown: $out"
kill "$holder"; holder=""

# Another failure is no lock: it stands at once, with no waiting line.
other() { echo "E: Unable to locate package nothing"; return 100; }
out=$(with_lock_wait other 2>&1); status=$?
[ "$status" -eq 100 ] || fail "other failure: status $status"
grep -q "waiting" <<<"$out" && fail "other failure: said it waits: $out"

[ "$failed" -eq 0 ] && echo "setup lock wait: all cases pass"
exit "$failed"
