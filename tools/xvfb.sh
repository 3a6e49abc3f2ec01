# Sourced by tools/test and tools/run: starts one Xvfb when DISPLAY is unset and
# stops it when the calling script ends.
quarnel_start_xvfb() {
  if [ -n "${DISPLAY:-}" ]; then
    return 0
  fi
  local n
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
      break
    fi
  done
  Xvfb ":${n}" -screen 0 1600x1000x24 -nolisten tcp -dpi 96 >/dev/null 2>&1 &
  QUARNEL_XVFB_PID=$!
  trap 'kill "$QUARNEL_XVFB_PID" 2>/dev/null || true' EXIT
  export DISPLAY=":${n}"
  local i
  for i in $(seq 1 100); do
    if xdpyinfo >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.1
  done
  echo "xvfb: the virtual display :${n} did not start" >&2
  return 1
}
