# A virtual X display with a window manager, for scripts and end-to-end tests.
# Source it, then call start_virtual_display; stop_virtual_display ends both.

start_virtual_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    VIRTUAL_XVFB_PID=$!
    local i
    for i in $(seq 50); do
      DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 && break
      sleep 0.1
    done
    if DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
      export DISPLAY=":$n"
      # A session of its own: Qt wants a private runtime folder and would
      # otherwise make one in /tmp and leave it there.
      if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        VIRTUAL_RUNTIME_DIR=$(mktemp -d)
        export XDG_RUNTIME_DIR=$VIRTUAL_RUNTIME_DIR
      fi
      openbox >/dev/null 2>&1 &
      VIRTUAL_WM_PID=$!
      sleep 0.5
      return 0
    fi
    kill "$VIRTUAL_XVFB_PID" 2>/dev/null || true
  done
  echo "no free display number for Xvfb" >&2
  return 1
}

stop_virtual_display() {
  [ -n "${VIRTUAL_WM_PID:-}" ] && kill "$VIRTUAL_WM_PID" 2>/dev/null || true
  [ -n "${VIRTUAL_XVFB_PID:-}" ] && kill "$VIRTUAL_XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${VIRTUAL_RUNTIME_DIR:-}" ] && rm -rf "$VIRTUAL_RUNTIME_DIR" || true
}

# Prints the id of the first window whose name is exactly $1, waiting up to 10 s.
wait_for_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
