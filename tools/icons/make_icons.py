#!/usr/bin/env python3
"""Draws vant's icon, the menu's main screen in miniature, as an SVG and as PNGs.

The picture is a 16 x 16 grid of VGA palette colours: the light blue frame, the cyan time bar,
the black panel of numbered grey lines with their red numbers. Every size is a whole multiple
of the grid, so the PNGs stay as sharp as the screen they come from.

Usage: tools/icons/make_icons.py OUTPUT_DIR   (writes OUTPUT_DIR/vant.svg and OUTPUT_DIR/NxN.png)
"""
import pathlib
import struct
import sys
import zlib

GRID = 16
SIZES = (16, 32, 48, 64, 128, 256)

LIGHT_BLUE = (85, 85, 255)
BLUE = (0, 0, 170)
LIGHT_CYAN = (85, 255, 255)
BLACK = (0, 0, 0)
GREY = (170, 170, 170)
RED = (170, 0, 0)

# x, y, width, height, colour: later ones paint over earlier ones.
RECTS = [
    (0, 0, 16, 16, LIGHT_BLUE),
    (1, 1, 14, 14, BLUE),
    (2, 2, 12, 1, LIGHT_CYAN),
    (2, 4, 12, 9, BLACK),
    *[(3, y, 1, 1, RED) for y in (5, 7, 9, 11)],
    *[(4, y, 9, 1, GREY) for y in (5, 7, 9, 11)],
    (2, 13, 12, 1, LIGHT_CYAN),
]


def grid():
    cells = [[BLACK] * GRID for _ in range(GRID)]
    for x, y, w, h, colour in RECTS:
        for row in range(y, y + h):
            for column in range(x, x + w):
                cells[row][column] = colour
    return cells


def png(size):
    scale = size // GRID
    cells = grid()
    rows = []
    for row in cells:
        line = b"".join(bytes(colour) * scale for colour in row)
        rows.extend([b"\0" + line] * scale)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg():
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{GRID * 16}" height="{GRID * 16}"'
             f' viewBox="0 0 {GRID} {GRID}" shape-rendering="crispEdges">']
    for x, y, w, h, (r, g, b) in RECTS:
        lines.append(f'  <rect x="{x}" y="{y}" width="{w}" height="{h}"'
                     f' fill="#{r:02x}{g:02x}{b:02x}"/>')
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def main():
    out = pathlib.Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "vant.svg").write_text(svg())
    for size in SIZES:
        (out / f"{size}x{size}.png").write_bytes(png(size))


if __name__ == "__main__":
    main()
