#!/usr/bin/env bash
# The real game in a real window under a bare X server: a real mouse click has an effect that the log
# shows, the same run without the click does not, and closing the window ends the game with status 0.
#
#   real_window.sh GAME CLOSE_TOOL CANVAS_X CANVAS_Y LOG_PATTERN [GAME ARGS...]
set -euo pipefail
game=$1 close_tool=$2 canvas_x=$3 canvas_y=$4 pattern=$5
shift 5

work=$(mktemp -d)
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Runs the game once; clicks when asked; closes the window; prints the log's path.
play() {
  local click=$1 home="$work/home-$1"
  shift
  mkdir -p "$home"
  "$game" --home "$home" "$@" >"$work/out-$click.txt" 2>&1 &
  local pid=$!
  local window
  window=$(timeout 20 xdotool search --sync --name Cindervale | head -n 1) || {
    echo "the game opened no window"; cat "$work/out-$click.txt"; return 1; }
  sleep 2
  if [ "$click" = click ]; then
    local width
    width=$(xdotool getwindowgeometry --shell "$window" | awk -F= '/WIDTH/ {print $2}')
    local x=$((canvas_x * width / 1080)) y=$((canvas_y * width / 1080))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1
  fi
  "$close_tool" Cindervale
  local status=0
  timeout 20 tail --pid="$pid" -f /dev/null || { echo "the game did not end after its window was closed"; kill -9 "$pid"; return 1; }
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then echo "the game ended with status $status"; cat "$work/out-$click.txt"; return 1; fi
  find "$home" -name '*.log' | head -n 1
}

shift_args=("$@")
without=$(play none "${shift_args[@]}")
with=$(play click "${shift_args[@]}")
if grep -q -- "$pattern" "$without"; then echo "'$pattern' is in the log of the run without a click"; exit 1; fi
if ! grep -q -- "$pattern" "$with"; then echo "'$pattern' is missing from the log after the click"; cat "$with"; exit 1; fi
echo "real window: the click was seen and closing the window ended the game"
