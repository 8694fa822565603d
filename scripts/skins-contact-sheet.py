#!/usr/bin/env python3
"""Composes docs/skins.png: one wall per skin, cut from offscreen screenshots of a run at the last level.

Usage: scripts/skins-contact-sheet.py BUILD_DIR OUT.png
Each skin gets its own data directory (a save at the last level, the Original palette, PICKED_WALL_SKIN set to
the skin), one `quillo --screenshot --auto` at 540x960, and the wall ahead is cut out and laid on a 4-column grid in
skin order (Default, Bricks, Stars, Cage / Plaid, Camo, Fragments, Glitch / Waves, Wood, Metal).
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SKINS = ["Default", "Bricks", "Stars", "Cage", "Plaid", "Camo", "Fragments", "Glitch", "Waves", "Wood", "Metal"]
LAST_LEVEL = 48
ORIGINAL_PALETTE = 13
CROP = (120, 250, 300, 300)  # x, y, width, height of the wall ahead at 540x960
COLUMNS = 4
GAP = 8


def read_png(path):
    data = open(path, "rb").read()
    pos, chunks, width, height = 8, [], 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, color = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and color in (2, 6), "8-bit RGB or RGBA only"
            channels = 4 if color == 6 else 3
        elif kind == b"IDAT":
            chunks.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append([tuple(line[i:i + 3]) for i in range(0, stride, channels)])
        previous = line
    return rows


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shoot(build, skin, directory):
    os.makedirs(directory)
    # A fresh save at the last level: every skin is open.
    with open(os.path.join(directory, "data.dat"), "w") as save:
        json.dump({"Level": LAST_LEVEL, "Experience": 0, "RecordPoints": 0, "DailyMissionModels": []}, save)
    with open(os.path.join(directory, "preferences.json"), "w") as prefs:
        json.dump({"PICKED_COLOR_PALLETE": ORIGINAL_PALETTE, "PICKED_WALL_SKIN": SKINS.index(skin)}, prefs)
    shot = os.path.join(directory, "shot.png")
    subprocess.run([os.path.join(build, "quillo"), "--data-dir", directory, "--screenshot", shot, "--frames", "150",
                    "--size", "540x960", "--auto"], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, SDL_VIDEODRIVER="offscreen"))
    x, y, w, h = CROP
    return [row[x:x + w] for row in read_png(shot)[y:y + h]]


def main():
    build, out = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as temp:
        cells = [shoot(build, skin, os.path.join(temp, skin)) for skin in SKINS]
    w, h = CROP[2], CROP[3]
    lines = (len(cells) + COLUMNS - 1) // COLUMNS
    sheet = [[(24, 22, 40)] * (COLUMNS * w + (COLUMNS + 1) * GAP) for _ in range(lines * h + (lines + 1) * GAP)]
    for i, cell in enumerate(cells):
        left = GAP + (i % COLUMNS) * (w + GAP)
        top = GAP + (i // COLUMNS) * (h + GAP)
        for dy, row in enumerate(cell):
            sheet[top + dy][left:left + w] = row
    write_png(out, sheet)


if __name__ == "__main__":
    main()
