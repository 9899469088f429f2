#!/bin/bash
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
# The display helper under the faults it must survive or report: a window manager that dies at its first
# start (the session still comes up), one that never starts (the script ends saying so), a cleanup of a
# process already gone (the script's status stands), a failing command (named on stderr).
set -uo pipefail
helper=$(cd "$(dirname "$0")/../../scripts" && pwd)/xvfb-session.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "xvfb-session test: $*"; failures=$((failures + 1)); }

# A jwm that dies at its first $1 starts the way jwm does when the display refuses it, then is the real one.
cat >"$scratch/jwm" <<'FAKE'
#!/bin/bash
starts=$(( $(cat "$FAKE_JWM_COUNT" 2>/dev/null || echo 0) + 1 ))
echo $starts >"$FAKE_JWM_COUNT"
if [ "$starts" -le "$FAKE_JWM_DEATHS" ]; then echo "error: could not open display" >&2; exit 1; fi
exec /usr/bin/jwm "$@"
FAKE
chmod +x "$scratch/jwm"

# Runs a script that sources the helper, with the fake jwm first on PATH; sets $out, $err and $status.
session() {
  local deaths=$1 body=$2
  rm -f "$scratch/count"
  printf 'set -euo pipefail\nsource %q\n%s\n' "$helper" "$body" >"$scratch/script.sh"
  status=0
  PATH="$scratch:$PATH" FAKE_JWM_DEATHS=$deaths FAKE_JWM_COUNT="$scratch/count" \
    timeout 60 bash "$scratch/script.sh" >"$scratch/out" 2>"$scratch/err" || status=$?
  out=$(cat "$scratch/out")
  err=$(cat "$scratch/err")
}
up='[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] && kill -0 $JWM_PID && echo up'

session 1 "start_xvfb_session; $up"
[ "$status" -eq 0 ] && [ "$out" = up ] || fail "a window manager that died once: status $status, out '$out', err '$err'"
[[ $err == *"attempt 1"*"status 1: error: could not open display"* ]] || fail "the first death went unreported: '$err'"

session 3 "start_xvfb_session; echo reached"
[ "$status" -ne 0 ] && [ -z "$out" ] || fail "a window manager that never started: status $status, out '$out'"
[[ $err == *"no window manager on :"*"after 3 attempts"* ]] || fail "no reason given for the missing window manager: '$err'"

session 0 "start_xvfb_session; kill \$JWM_PID; wait \$JWM_PID || true; echo done"
[ "$status" -eq 0 ] && [ "$out" = done ] || fail "a cleanup of a window manager already gone changed the status to $status: '$err'"

session 0 "start_xvfb; xprop -root -notype NO_SUCH_ATOM | grep -q never_there; echo reached"
[ "$status" -ne 0 ] && [ -z "$out" ] || fail "a failing command did not end the script: status $status"
[[ $err == *"line 3:"*"grep -q never_there"*"failed with status 1"* ]] || fail "the failing command was not named: '$err'"

session 0 "XVFB_SCREEN=nonsense start_xvfb; echo reached"
[ "$status" -ne 0 ] && [[ $err == *"Xvfb exited at start"* ]] || fail "an Xvfb that could not start: status $status, '$err'"

[ "$failures" -eq 0 ] && echo "xvfb-session test: a dying window manager is restarted, and every failure says why"
exit $((failures > 0))
