#!/usr/bin/env python3
"""The time between two wall passes against the wall number, from a traced headless run.

    scripts/pace-curve.py [--quillo build/quillo] [--seed 1] [--walls 300] [--content DIR] [--png FILE] [--label L]

Prints a table (wall, game time of its pass, seconds since the previous pass) and, with --png, draws the curve
with the 0.75 s floor as a small plot. The automatic player takes every form, so the run's pace is the content's.
Uses the standard library only.
"""
import argparse
import re
import subprocess
import sys
import tempfile

from pngio import write_png

FLOOR = 0.75


def passes(quillo, seed, walls, content):
    with tempfile.TemporaryDirectory() as directory:
        command = [quillo, "--headless", "--auto", "--walls", str(walls), "--seed", str(seed), "--trace",
                   "--data-dir", directory]
        if content:
            command += ["--content", content]
        out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        match = re.search(r"([0-9]+\.[0-9]+).*wall-pass ([0-9]+)", line)
        if match:
            found.append((int(match.group(2)), float(match.group(1))))
    return found


def plot(path, series, top):
    """Dots of each series (wall, seconds) on a white field with the floor as a red line; series in grey tones."""
    width, height, margin = 900, 300, 20
    last = max(w for s in series for w, _ in s)
    field = [bytearray(b"\xff\xff\xff" * width) for _ in range(height)]

    def put(x, y, colour):
        if 0 <= x < width and 0 <= y < height:
            field[y][x * 3:x * 3 + 3] = bytes(colour)

    def at(wall, seconds):
        x = margin + int((width - 2 * margin) * wall / last)
        y = height - margin - int((height - 2 * margin) * min(seconds, top) / top)
        return x, y

    for x in range(margin, width - margin):
        put(x, at(0, FLOOR)[1], (220, 40, 40))
        put(x, height - margin, (0, 0, 0))
    for tenth in range(0, int(top * 10) + 1, 5):
        y = at(0, tenth / 10)[1]
        for x in range(margin - 6, margin):
            put(x, y, (0, 0, 0))
    for y in range(margin, height - margin):
        put(margin, y, (0, 0, 0))
    colours = [(40, 90, 200), (150, 150, 150)]
    for index, points in reversed(list(enumerate(series))):
        for wall, seconds in points:
            x, y = at(wall, seconds)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    put(x + dx, y + dy, colours[index % 2])
    write_png(path, width, height, [bytes(r) for r in field])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quillo", default="build/quillo")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--walls", type=int, default=300)
    parser.add_argument("--content", action="append", default=[],
                        help="content folder; give it twice to compare (the first is drawn in blue)")
    parser.add_argument("--png")
    args = parser.parse_args()
    contents = args.content or [None]
    series = []
    for content in contents:
        found = passes(args.quillo, args.seed, args.walls, content)
        gaps = [(wall, time - before) for (_, before), (wall, time) in zip(found, found[1:])]
        series.append(gaps)
        print(f"# content {content or 'shipped'}: seed {args.seed}, {len(found)} passes")
        print("# wall  pass time (s)  since previous (s)")
        for (wall, time), (_, gap) in zip(found[1:], gaps):
            print(f"{wall:6d} {time:14.3f} {gap:19.3f}")
        shortest = min(gaps, key=lambda g: g[1])
        print(f"# shortest: {shortest[1]:.3f} s before wall {shortest[0]}; floor {FLOOR} s")
    if args.png:
        plot(args.png, series, 2.6)
    return 0


if __name__ == "__main__":
    sys.exit(main())
