#!/usr/bin/env python3
"""Shoots one offscreen run screenshot per colour palette and lays them out on one contact sheet.

    scripts/palette-sheet.py [--quillo build/quillo] [--out docs/palettes.png] [--size 270x480] [--frames 200]

Every palette is opened by a save at a high level, picked through the preference store, and shot from the
same seed at the same frame, so the shots differ only in colour. Only the standard library is used (zlib).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

from pngio import read_png, write_png

# In the order of the palette enumeration.
PALETTES = ["Destiny", "Venom", "EmeraldRuby", "Thorn", "Synthwave", "Duality", "Fluorescent", "Rarity",
            "Midnight", "Freeze", "Sprunk", "Vintage", "RoyalViolet", "Original"]


def leveled_data_dir(quillo, directory):
    """A data directory whose save sits at a level that opens every palette."""
    subprocess.run([quillo, "--headless", "--auto", "--walls", "3", "--runs", "1", "--seed", "7", "--data-dir",
                    directory], check=True, stdout=subprocess.DEVNULL)
    save = os.path.join(directory, "data.dat")
    with open(save) as f:
        document = json.load(f)
    key = next(k for k in document if k.lower() == "level")
    document[key] = 40
    with open(save, "w") as f:
        json.dump(document, f)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quillo", default="build/quillo")
    parser.add_argument("--out", default="docs/palettes.png")
    parser.add_argument("--size", default="270x480")
    parser.add_argument("--frames", type=int, default=200)
    parser.add_argument("--columns", type=int, default=7)
    args = parser.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen")
    shots = []
    with tempfile.TemporaryDirectory() as directory:
        leveled_data_dir(args.quillo, directory)
        for value, name in enumerate(PALETTES):
            with open(os.path.join(directory, "preferences.json"), "w") as f:
                json.dump({"PICKED_COLOR_PALLETE": value}, f)
            shot = os.path.join(directory, name + ".png")
            subprocess.run([args.quillo, "--auto", "--seed", "1", "--screenshot", shot, "--frames", str(args.frames),
                            "--size", args.size, "--data-dir", directory], check=True, env=env,
                           stdout=subprocess.DEVNULL)
            shots.append(read_png(shot))
    width, height = shots[0][0], shots[0][1]
    gap = 6
    columns = args.columns
    lines = (len(shots) + columns - 1) // columns
    sheet_width = columns * width + (columns + 1) * gap
    sheet_height = lines * height + (lines + 1) * gap
    background = bytes((24, 24, 28))
    rows = [bytearray(background * sheet_width) for _ in range(sheet_height)]
    for index, (_, _, picture) in enumerate(shots):
        left = gap + (index % columns) * (width + gap)
        top = gap + (index // columns) * (height + gap)
        for y, row in enumerate(picture):
            rows[top + y][left * 3:(left + width) * 3] = row
    write_png(args.out, sheet_width, sheet_height, [bytes(r) for r in rows])
    print(f"{args.out}: {len(shots)} palettes, {sheet_width} x {sheet_height}; in order: {', '.join(PALETTES)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
