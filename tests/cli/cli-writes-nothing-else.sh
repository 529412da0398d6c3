#!/usr/bin/env bash
# cli-writes-nothing-else.sh TARVEL_CLI: without XDG_RUNTIME_DIR, every command leaves the
# temporary folder as it found it (Qt would otherwise make and keep runtime-<user> there), and
# a library's warnings about a picture that still decodes do not reach standard error, and
# what a library says about one that fails is the reason of the one line we print.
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
# A PNG whose colour profile chunk is too short: libpng warns and decodes it.
# The same with its image data's check sum broken: libpng prints its error itself.
python3 - "$work/iccp.png" "$work/broken.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data, flip=0):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', (zlib.crc32(kind + data) ^ flip) & 0xffffffff)
w, h = 320, 360
rows = b''.join(b'\x00' + bytes((x * 7) % 256 for x in range(w * 3)) for _ in range(h))
for name, flip in ((sys.argv[1], 0), (sys.argv[2], 1)):
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
           chunk(b'iCCP', b'bad\x00\x00' + zlib.compress(b'x')) + chunk(b'IDAT', zlib.compress(rows), flip) +
           chunk(b'IEND', b''))
    open(name, 'wb').write(png)
PY
errors="$(env -i PATH="$PATH" HOME="$work" LANG=C.UTF-8 "$cli" build --skins-dir "$work/skins" --name P \
  --picture "$work/iccp.png" 2>&1 >/dev/null)"
if [ -n "$errors" ] || [ ! -f "$work/skins/P/main.bmp" ]; then
  echo "FAIL: a picture libpng warns about: $errors" >&2
  failures=$((failures + 1))
fi
errors="$(env -i PATH="$PATH" HOME="$work" LANG=C.UTF-8 "$cli" build --skins-dir "$work/skins" --name Q \
  --picture "$work/broken.png" 2>&1 >/dev/null)"
if [ "$(printf '%s\n' "$errors" | wc -l)" != 1 ] || [[ "$errors" != *"broken.png"*"IDAT: CRC error"* ]]; then
  echo "FAIL: a picture libpng refuses gives, instead of one line with the reason: $errors" >&2
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] || exit 1
echo "cli-writes-nothing-else: all commands pass"
