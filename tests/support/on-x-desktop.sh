#!/bin/sh
# Runs a test program on an X server of its own (Xvfb, at 1024 by 768) with a
# window manager (openbox), as a desktop shows the program: the manager draws
# the windows' frames and tells the program of them when it has.
# Usage: on-x-desktop.sh <test program> [arguments]
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v openbox >/dev/null 2>&1; then
  # Set-up installs both: under CI a missing one is a fault of set-up.
  if [ -n "${CI:-}" ]; then
    echo "CI needs Xvfb and openbox (Debian packages xvfb and openbox)" >&2
    exit 1
  fi
  echo "Xvfb or openbox is not installed: the test runs without a desktop" >&2
  exec "$@"
fi
dir=$(mktemp -d)
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
# Waits until the test on the file holds (test -s or -e), at most ten seconds;
# gives up with the log when the process that was to make it has ended.
waitFor() {
  i=0
  while [ ! "$1" "$2" ]; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$3" 2>/dev/null; then
      cat "$4" >&2
      exit 1
    fi
    sleep 0.05
  done
}
# The server picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xvfb=$!
waitFor -s "$dir/display" "$xvfb" "$dir/xvfb.log"
DISPLAY=":$(head -n 1 "$dir/display")"
export DISPLAY
# Started once the manager has taken the screen.
openbox --startup "touch $dir/managed" >"$dir/openbox.log" 2>&1 &
wm=$!
waitFor -e "$dir/managed" "$wm" "$dir/openbox.log"
# Under the sanitizers, what the X platform's own libraries keep is no leak of the program's.
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$0")/desktop-leaks.supp"
export LSAN_OPTIONS
QT_QPA_PLATFORM=xcb "$@"
