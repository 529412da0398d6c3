#!/usr/bin/env bash
# cli-language.sh TARVEL_CLI TARVEL: the programs' language follows the environment's locale
# (English for English locales, Chinese for C, POSIX and the rest), and --lang wins.
set -uo pipefail
cli="$1"
gui="$2"
failures=0
# run EXPECTED_STATUS EXPECTED_TEXT ENV... -- ARGS...: the status, and the text in stderr or stdout.
run() {
  local status="$1" text="$2"; shift 2
  local envs=()
  while [ "$1" != "--" ]; do envs+=("$1"); shift; done
  shift
  local output actual
  output="$(env -i PATH="$PATH" QT_QPA_PLATFORM=offscreen "${envs[@]}" "$program" "$@" 2>&1)"
  actual=$?
  if [ "$actual" != "$status" ] || [[ "$output" != *"$text"* ]]; then
    echo "FAIL: ${envs[*]} $(basename "$program") $*: status $actual (expected $status), output:" >&2
    echo "$output" | head -3 >&2
    echo "  expected to contain: $text" >&2
    failures=$((failures + 1))
  fi
}
program="$cli"
english="Please choose the player's skins folder first."
chinese="请先定位播放器的皮肤目录！"
run 76 "$english" LANG=en_US.UTF-8 -- build --skins-dir /missing
run 76 "$chinese" LANG=C.UTF-8 -- build --skins-dir /missing
run 76 "$chinese" -- build --skins-dir /missing
run 76 "$chinese" LANG=en_US.UTF-8 LC_ALL=C -- build --skins-dir /missing
run 76 "$chinese" LANG=zh_CN.UTF-8 -- build --skins-dir /missing
run 76 "$english" LANG=de_DE.UTF-8 LANGUAGE=de:en -- build --skins-dir /missing
run 76 "$english" LANG=C.UTF-8 -- --lang en build --skins-dir /missing
run 76 "$chinese" LANG=en_US.UTF-8 -- build --skins-dir /missing --lang=zh
run 0 "Usage:" LANG=en_US.UTF-8 -- --help
run 0 "用法：" LANG=POSIX -- --help
run 2 "unknown option --bogus" LANG=en_US.UTF-8 -- build --bogus
run 2 "未知选项 --bogus" LANG=C -- build --bogus
# The desktop tool's own command line: its usage, and its mistakes, never a window.
program="$gui"
run 0 "Usage: tarvel [--lang zh|en] [PICTURE]" LANG=en_US.UTF-8 -- --help
run 0 "用法：tarvel" LANG=en_US.UTF-8 -- --lang zh --help
run 2 "--lang takes zh or en: xx" LANG=en_US.UTF-8 -- --lang xx
run 2 "未知选项 --bogus" LANG=C.UTF-8 -- --bogus
run 2 "只能给出一张图片" -- a.jpg b.jpg
[ "$failures" = 0 ] || exit 1
echo "cli-language: all cases pass"
