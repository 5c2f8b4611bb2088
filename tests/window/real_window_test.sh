#!/usr/bin/env bash
# The real window under a virtual X server takes a real click and survives a resize.
# Usage: real_window_test.sh PATH_TO_window_probe
set -euo pipefail
probe=$1
# Under the leak checker, leaks of the window system's own libraries are not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/leak_suppressions.txt${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

for display in $(seq 90 130); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] || break
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$probe" >"$work/out.txt" 2>"$work/err.txt" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "Sweep Isle" | head -1)
sleep 0.5
xdotool mousemove --window "$window" 135 240 click 1
sleep 0.3
xdotool windowsize "$window" 400 600
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "the probe did not quit"; kill $pid; cat "$work/out.txt" "$work/err.txt"; exit 1
fi
wait $pid || { echo "the probe failed"; cat "$work/out.txt" "$work/err.txt"; exit 1; }
cat "$work/out.txt"
grep -q '^clicked$' "$work/out.txt" || { echo "no click arrived"; exit 1; }
[[ $(grep -c '^view ' "$work/out.txt") -ge 2 ]] || { echo "the view did not follow the resize"; exit 1; }
grep -q '^quit$' "$work/out.txt"
echo "real window: click and resize ok"
