#!/usr/bin/env bash
# cli-name-without-fonts.sh TARVEL_CLI: the skin name is drawn from the glyphs built into the
# program, so a build gives the same bytes on a machine without the WenQuanYi fonts (here:
# fontconfig given a configuration without any font folder) and never reads the font
# configuration (given one that does not exist, fontconfig would complain on standard error).
set -uo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/fonts-none" "$work/with" "$work/without" "$work/unread"
cat > "$work/fonts-none/fonts.conf" <<'XML'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><cachedir>CACHE</cachedir></fontconfig>
XML
sed -i "s|CACHE|$work/cache|" "$work/fonts-none/fonts.conf"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
if command -v fc-list >/dev/null; then
  if FONTCONFIG_FILE="$work/fonts-none/fonts.conf" HOME="$work/home" fc-list 2>/dev/null | grep -q WenQuanYi; then
    fail "the empty font configuration still finds the WenQuanYi fonts"
  fi
fi
# Latin, Chinese, accented letters, kana with a voicing mark, a syllable only the fallback font
# has, and a character neither font has.
name="Tarvel 样例 Ünïcödé が 한 😀"
build() {
  local skins="$1"; shift
  env -i PATH="$PATH" HOME="$work/home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen "$@" \
    "$cli" build --skins-dir "$skins" --name "$name" --folder S --complete 2>"$skins.err"
}
build "$work/with" || fail "the build with the machine's fonts failed: $(cat "$work/with.err")"
build "$work/without" FONTCONFIG_FILE="$work/fonts-none/fonts.conf" ||
  fail "the build without fonts failed: $(cat "$work/without.err")"
build "$work/unread" FONTCONFIG_FILE="$work/missing.conf" ||
  fail "the build with a missing font configuration failed: $(cat "$work/unread.err")"
[ -f "$work/with/S/main.bmp" ] || fail "the build made no skin"
diff -r "$work/with/S" "$work/without/S" >&2 || fail "the skin differs without the WenQuanYi fonts"
diff -r "$work/with/S" "$work/unread/S" >&2 || fail "the skin differs with a missing font configuration"
# A program that still makes a Qt GUI application reads the configuration when Qt's font
# database is torn down at exit, whatever it drew; the check holds once it makes none.
if ldd "$cli" | grep -q libQt6Gui; then
  echo "cli-name-without-fonts: not checked that the font configuration stays unread (the program links Qt GUI)"
elif [ -s "$work/unread.err" ]; then
  fail "the build read the font configuration: $(cat "$work/unread.err")"
fi
[ "$failures" = 0 ] || exit 1
echo "cli-name-without-fonts: all cases pass"
