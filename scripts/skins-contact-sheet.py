#!/usr/bin/env python3
"""Composes docs/skins.png: one wall per skin, cut from offscreen screenshots of a run at the last level.

Usage: scripts/skins-contact-sheet.py BUILD_DIR OUT.png
Each skin gets its own data directory (a save at the last level, the Original palette, PICKED_WALL_SKIN set to
the skin), one `quillo --screenshot --auto` at 540x960, and the wall ahead is cut out and laid on a 4-column grid in
skin order (Default, Bricks, Stars, Cage / Plaid, Camo, Fragments, Glitch / Waves, Wood, Metal).
"""
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pngio import read_png, write_png  # noqa: E402

SKINS = ["Default", "Bricks", "Stars", "Cage", "Plaid", "Camo", "Fragments", "Glitch", "Waves", "Wood", "Metal"]
LAST_LEVEL = 48
ORIGINAL_PALETTE = 13
CROP = (120, 250, 300, 300)  # x, y, width, height of the wall ahead at 540x960
COLUMNS = 4
GAP = 8


def read_pixels(path):
    """The PNG's rows of (r, g, b) pixels."""
    _, _, rows = read_png(path)
    return [[tuple(row[i:i + 3]) for i in range(0, len(row), 3)] for row in rows]


def write_pixels(path, rows):
    write_png(path, len(rows[0]), len(rows), [bytes(c for pixel in row for c in pixel) for row in rows])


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
    return [row[x:x + w] for row in read_pixels(shot)[y:y + h]]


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
    write_pixels(out, sheet)


if __name__ == "__main__":
    main()
