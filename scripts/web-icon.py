#!/usr/bin/env python3
"""Draws the page's home-screen icons from the game's Original palette: the sky's gradient, a wall with a
figure-shaped hole and the figure in front of it. Writes web/icon-192.png and web/icon-512.png."""
import json
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def colour(text):
    return tuple(int(text[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def figure(u, v, grow):
    """Whether (u, v), in 0..1 across the icon, lies in the figure: a round head over a body with raised arms."""
    head = (u - 0.5) ** 2 + (v - 0.33) ** 2 < (0.085 + grow) ** 2
    body = abs(u - 0.5) < 0.075 + grow and 0.40 - grow < v < 0.66 + grow
    arms = abs(v - 0.44 - (abs(u - 0.5) - 0.1) * 0.9) < 0.04 + grow and abs(u - 0.5) < 0.25 + grow
    legs = abs(abs(u - 0.5) - 0.06 - (v - 0.62) * 0.35) < 0.04 + grow and 0.6 < v < 0.8 + grow
    return head or body or arms or legs


def icon(size, palette):
    sky_top, sky_bottom = colour(palette["skyTop"]), colour(palette["skyBottom"])
    wall, wall_edge = colour(palette["wallSkinFirst"]), colour(palette["wallSkinSecond"])
    body, outline = colour(palette["figure"]), colour(palette["outline"])
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            u, v = (x + 0.5) / size, (y + 0.5) / size
            pixel = mix(sky_top, sky_bottom, v)
            in_wall = 0.12 < u < 0.88 and 0.18 < v < 0.9
            if in_wall and not figure(u, v, 0.03):
                pixel = wall_edge if (u < 0.14 or u > 0.86 or v < 0.2 or v > 0.88) else wall
            if figure(u, v, 0.012):
                pixel = outline
            if figure(u, v, 0.0):
                pixel = body
            row += bytes(pixel)
        rows.append(bytes(row))
    raw = zlib.compress(b"".join(rows), 9)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def main():
    palette = json.loads((ROOT / "content" / "palettes.json").read_text())["startPalettes"][0]
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "web"
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(icon(size, palette))
        print(f"wrote {out / f'icon-{size}.png'}")


if __name__ == "__main__":
    main()
