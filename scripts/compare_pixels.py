#!/usr/bin/env python3
"""Compares two PNG pictures pixel by pixel, leaving out given rectangles.

usage: compare_pixels.py A.png B.png [--skip x,y,w,h ...] [--diff OUT.ppm]

Prints "agree N of M (P %)" for the pixels outside the skipped rectangles; exits 0. The
pictures must have the same size (exit 1 otherwise). Reads 8-bit grey, RGB and RGBA PNG
without interlacing, which is what Chromium and Qt write; needs no packages.
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, width = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace or ctype not in (0, 2, 4, 6):
                raise ValueError(f"{path}: unsupported PNG (depth {depth}, type {ctype}, interlace {interlace})")
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[ctype]
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        rows.append(line)
        prev = line

    def pixel(x, y):
        o = x * channels
        r = rows[y]
        if channels <= 2:
            return (r[o], r[o], r[o])
        return (r[o], r[o + 1], r[o + 2])

    return width, height, pixel


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    skips, diff = [], None
    args = argv[3:]
    while args:
        key = args.pop(0)
        if key == "--skip":
            skips.append(tuple(int(v) for v in args.pop(0).split(",")))
        elif key == "--diff":
            diff = args.pop(0)
        else:
            print(f"unknown option {key}", file=sys.stderr)
            return 2
    wa, ha, pa = read_png(argv[1])
    wb, hb, pb = read_png(argv[2])
    if (wa, ha) != (wb, hb):
        print(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
        return 1
    agree = total = 0
    out = bytearray()
    for y in range(ha):
        for x in range(wa):
            skipped = any(sx <= x < sx + sw and sy <= y < sy + sh for sx, sy, sw, sh in skips)
            same = pa(x, y) == pb(x, y)
            if not skipped:
                total += 1
                agree += same
            out += bytes((128, 128, 128) if skipped else ((0, 0, 0) if same else (255, 0, 0)))
    if diff:
        with open(diff, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (wa, ha) + bytes(out))
    print(f"agree {agree} of {total} ({100.0 * agree / total:.2f} %)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
