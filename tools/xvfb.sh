# Sourced by the scripts in tools/: virtual X displays (Xvfb).
#   quarnel_start_own_xvfb [Xvfb arguments...]   a new display for the caller, always
#   quarnel_start_xvfb                           one only when DISPLAY is unset (tools/test, tools/run)
# Both set DISPLAY and QUARNEL_XVFB_PID and stop the server when the calling shell ends.

# The screen every test display has, unless a caller asks for another.
QUARNEL_XVFB_SCREEN=(-screen 0 1600x1000x24 -dpi 96)

# Starts an Xvfb and points DISPLAY at it. The server picks a free display number itself and
# says which once it accepts connections (-displayfd), so callers started side by side never
# race for a number. It is stopped when the calling shell exits, and killed should that shell
# die without saying so (a test's time-out), so no server outlives its caller. -noreset: a
# server that starts over when its last client leaves cuts off a client connecting just then
# (a program that starts itself again as a child, a probe followed by the test).
quarnel_start_own_xvfb() {
  local args=("$@")
  [ ${#args[@]} -gt 0 ] || args=("${QUARNEL_XVFB_SCREEN[@]}")
  local number_file
  number_file=$(mktemp "${TMPDIR:-/tmp}/quarnel-xvfb.XXXXXX") || return 1
  local guard=()
  command -v setpriv >/dev/null && guard=(setpriv --pdeathsig KILL)
  "${guard[@]}" Xvfb -displayfd 3 -nolisten tcp -noreset "${args[@]}" 3>"$number_file" >/dev/null 2>&1 &
  QUARNEL_XVFB_PID=$!
  trap 'kill "$QUARNEL_XVFB_PID" 2>/dev/null || true' EXIT
  local i n=""
  for i in $(seq 1 600); do
    n=$(head -n 1 "$number_file" 2>/dev/null || true)
    [ -n "$n" ] && break
    if ! kill -0 "$QUARNEL_XVFB_PID" 2>/dev/null; then break; fi
    sleep 0.05
  done
  rm -f "$number_file"
  if [ -z "$n" ]; then
    echo "xvfb: the virtual display did not start" >&2
    return 1
  fi
  export DISPLAY=":$n"
}

# One display for the calling script when it has none.
quarnel_start_xvfb() {
  if [ -n "${DISPLAY:-}" ]; then
    return 0
  fi
  quarnel_start_own_xvfb
}
