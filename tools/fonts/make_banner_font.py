#!/usr/bin/env python3
"""Derives the banner font data/orvlfont.ifo from the 8x8 ROM set.

Each 8x8 glyph becomes 8x16: rows doubled, staircase corners filled so diagonals
and curves come out smooth at the doubled height, and the upper half nudged one
column right for a slight forward slant. The file is a BSAVE image of the glyphs.

Usage: make_banner_font.py [--rom PATH] [--out PATH]
"""

import argparse
import pathlib
import struct

REPO = pathlib.Path(__file__).resolve().parents[2]
GLYPH_COUNT = 256
SOURCE_ROWS = 8
ROWS = 16
# Box drawing and blocks stay upright so they still join up with their neighbours.
UPRIGHT = range(0xB0, 0xE0)


def smooth_doubled(rows):
    """Doubles the rows; where ink steps sideways between rows, each half row takes the
    corner pixel of its own neighbour (a vertical-only Scale2x that never erodes)."""
    out = []
    for i, row in enumerate(rows):
        up = rows[i - 1] if i > 0 else 0
        down = rows[i + 1] if i + 1 < len(rows) else 0
        # Exactly one horizontal neighbour is ink: the pixel sits beside a stroke's end.
        side = ((row >> 1) ^ (row << 1)) & 0xFF
        out.append(row | (up & ~down & side))
        out.append(row | (down & ~up & side))
    return out


def slant(rows):
    upper = rows[: ROWS // 2]
    if any(row & 0x01 for row in upper):
        return rows
    return [row >> 1 for row in upper] + rows[ROWS // 2 :]


def banner_glyphs(rom):
    out = bytearray()
    for code in range(GLYPH_COUNT):
        glyph = smooth_doubled(list(rom[code * SOURCE_ROWS : (code + 1) * SOURCE_ROWS]))
        out += bytes(glyph if code in UPRIGHT else slant(glyph))
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rom", type=pathlib.Path, default=REPO / "data" / "fonts" / "vga8x8.bin")
    parser.add_argument("--out", type=pathlib.Path, default=REPO / "data" / "orvlfont.ifo")
    args = parser.parse_args()

    rom = args.rom.read_bytes()
    if len(rom) != GLYPH_COUNT * SOURCE_ROWS:
        raise SystemExit(f"{args.rom}: {len(rom)} bytes, expected {GLYPH_COUNT * SOURCE_ROWS}")
    glyphs = banner_glyphs(rom)
    # BSAVE header: marker, segment, offset, length (little-endian words).
    header = struct.pack("<BHHH", 0xFD, 0xA000, 0, len(glyphs))
    args.out.write_bytes(header + glyphs)


if __name__ == "__main__":
    main()
