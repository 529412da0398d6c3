#!/usr/bin/env bash
# gui-prints-without-display.sh TARVEL VERSION: the desktop tool's --version, --help and a
# wrong command line print and end without connecting to any display (no DISPLAY, no
# WAYLAND_DISPLAY, no QT_QPA_PLATFORM), as a package build or a terminal over ssh runs them.
set -uo pipefail
gui="$1"
version="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
failures=0
# run EXPECTED_STATUS EXPECTED_TEXT ENV... -- ARGS...
run() {
  local status="$1" text="$2"; shift 2
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  local output actual
  output="$(env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" "${envs[@]}" "$gui" "$@" 2>&1)"
  actual=$?
  if [ "$actual" != "$status" ] || [[ "$output" != *"$text"* ]]; then
    echo "FAIL: ${envs[*]} tarvel $*: status $actual (expected $status), output:" >&2
    echo "$output" | head -3 >&2
    echo "  expected to contain: $text" >&2
    failures=$((failures + 1))
  fi
}
run 0 "tarvel $version" -- --version
run 0 "tarvel $version" LANG=en_US.UTF-8 -- --version
run 0 "用法：tarvel" LANG=C.UTF-8 -- --help
run 0 "Usage: tarvel" LANG=en_US.UTF-8 -- -h
run 0 "Usage: tarvel" -- --lang en --help
run 2 "--frobnicate" LANG=en_US.UTF-8 -- --frobnicate
run 2 "zh" -- --lang fr
exit $((failures > 0))
