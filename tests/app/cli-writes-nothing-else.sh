#!/usr/bin/env bash
# cli-writes-nothing-else.sh TARVEL_CLI: without XDG_RUNTIME_DIR, every command leaves the
# temporary folder as it found it (Qt would otherwise make and keep runtime-<user> there).
set -uo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp" "$work/skins"
failures=0
run() {
  env -i PATH="$PATH" HOME="$work" TMPDIR="$work/tmp" LANG=C.UTF-8 "$cli" "$@" >/dev/null 2>&1
  if [ -n "$(ls -A "$work/tmp")" ]; then
    echo "FAIL: tarvel-cli $* left in the temporary folder: $(ls -A "$work/tmp")" >&2
    rm -rf "${work:?}/tmp/"* "$work/tmp/".[!.]* 2>/dev/null
    failures=$((failures + 1))
  fi
}
run --help
run build --skins-dir "$work/skins" --name S --complete
[ -f "$work/skins/S/main.bmp" ] || { echo "FAIL: the build made no skin" >&2; failures=$((failures + 1)); }
run lint "$work/skins/S"
run preview "$work/skins/S" --out "$work/s.png"
[ "$failures" = 0 ] || exit 1
echo "cli-writes-nothing-else: all commands pass"
