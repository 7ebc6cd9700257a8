#!/usr/bin/env python3
"""Builds the code page 437 ROM glyph sets from Debian console-data fonts.

Writes data/fonts/vga8x{8,14,16}.bin: 256 glyphs, one byte per pixel row,
bit 7 the leftmost pixel, glyph n at offset n * height.

Usage: make_rom_fonts.py [--fonts DIR] [--out DIR] [--show CODE ...]
"""

import argparse
import codecs
import gzip
import pathlib
import re
import struct
import sys

REPO = pathlib.Path(__file__).resolve().parents[2]

# Code page 437 as the adapter draws it: the C0 range and 0x7F are pictures, not controls.
CP437_LOW = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
CP437_HIGH = (
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    "áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0"
)
CP437 = CP437_LOW + "".join(map(chr, range(0x20, 0x7F))) + "⌂" + CP437_HIGH

# NUL, space and no-break space must be empty whatever a source font puts there.
BLANK = {0x00, 0x20, 0xFF}

# Search order per glyph: VGA ROM shapes first; cp865 lacks only ¢, ¥ and ».
SOURCES = ["cp865-8x{h}", "cp850-8x{h}", "cp857-8x{h}"]
HEIGHTS = (8, 14, 16)

PSF1_MAGIC = b"\x36\x04"
PSF2_MAGIC = b"\x72\xb5\x4a\x86"


def code_page_table(name):
    """Unicode for each glyph of a font that carries no table but is laid out as an IBM code page."""
    match = re.match(r"cp(\d+)-", name)
    if not match:
        sys.exit(f"{name}: no Unicode table and no code page in the name")
    high = bytes(range(0x80, 0x100)).decode(f"cp{match.group(1)}")
    # IBM code pages share the pictures in 0x00-0x1F and 0x7F with 437.
    return [[ch] for ch in CP437[:0x80] + high]


def read_psf(path):
    """Returns (height, glyphs, table): table[i] lists the characters glyph i draws."""
    data = gzip.decompress(path.read_bytes()) if path.suffix == ".gz" else path.read_bytes()
    if data[:2] == PSF1_MAGIC:
        mode, height = data[2], data[3]
        count = 512 if mode & 0x01 else 256
        start = 4
        glyphs = [data[start + i * height : start + (i + 1) * height] for i in range(count)]
        table = None
        if mode & 0x06:
            table, pos = [], start + count * height
            for _ in range(count):
                chars, in_sequence = [], False
                while True:
                    (value,) = struct.unpack_from("<H", data, pos)
                    pos += 2
                    if value == 0xFFFF:
                        break
                    if value == 0xFFFE:
                        in_sequence = True
                    elif not in_sequence:
                        chars.append(chr(value))
                table.append(chars)
        return height, glyphs, table
    if data[:4] == PSF2_MAGIC:
        _, header_size, flags, count, size, height, width = struct.unpack_from("<7I", data, 4)
        if width != 8:
            sys.exit(f"{path}: {width} pixels wide, need 8")
        glyphs = [data[header_size + i * size : header_size + (i + 1) * size] for i in range(count)]
        table = None
        if flags & 0x01:
            table, pos = [], header_size + count * size
            for _ in range(count):
                end = data.index(b"\xff", pos)
                entry = data[pos:end].split(b"\xfe")[0]
                table.append(list(entry.decode("utf-8")))
                pos = end + 1
        return height, glyphs, table
    sys.exit(f"{path}: not a PSF font")


def load_font(fonts_dir, name, height):
    """Maps each character to its glyph; the first glyph listing a character wins."""
    font_height, glyphs, table = read_psf(fonts_dir / f"{name}.psf.gz")
    if font_height != height:
        sys.exit(f"{name}: {font_height} rows, expected {height}")
    if table is None:
        table = code_page_table(name)
    by_char = {}
    for glyph, chars in zip(glyphs, table):
        for ch in chars:
            by_char.setdefault(ch, bytes(glyph))
    return by_char


def build_set(fonts_dir, height, log):
    fonts = [(name.format(h=height), load_font(fonts_dir, name.format(h=height), height))
             for name in SOURCES]
    out, unresolved = bytearray(), []
    for code, ch in enumerate(CP437):
        if code in BLANK:
            out += bytes(height)
            continue
        found = next(((name, font[ch]) for name, font in fonts if ch in font), None)
        if found is None:
            unresolved.append(f"0x{code:02X} U+{ord(ch):04X}")
            continue
        name, glyph = found
        if name != fonts[0][0]:
            log(f"8x{height}: 0x{code:02X} {ch} from {name}")
        out += glyph
    if unresolved:
        sys.exit(f"8x{height}: no glyph for " + ", ".join(unresolved))
    return bytes(out)


def show(glyph_set, height, code):
    glyph = glyph_set[code * height : (code + 1) * height]
    print(f"8x{height} 0x{code:02X} {CP437[code]!r}")
    for row in glyph:
        print(f"  {row:08b}".replace("0", ".").replace("1", "#") + f"  {row:02x}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fonts", type=pathlib.Path, default=pathlib.Path("/usr/share/consolefonts"))
    parser.add_argument("--out", type=pathlib.Path, default=REPO / "data" / "fonts")
    parser.add_argument("--show", nargs="*", default=[], metavar="CODE",
                        help="print these glyphs (e.g. 0x41) of every set as ASCII art")
    args = parser.parse_args()

    # Guards the hand-written table against typos; Python's codec has controls where 437 has pictures.
    if len(CP437) != 256 or CP437_HIGH != bytes(range(0x80, 0x100)).decode("cp437"):
        sys.exit("CP437 table is wrong")

    args.out.mkdir(parents=True, exist_ok=True)
    for height in HEIGHTS:
        glyph_set = build_set(args.fonts, height, lambda msg: print(msg, file=sys.stderr))
        (args.out / f"vga8x{height}.bin").write_bytes(glyph_set)
        for code in args.show:
            show(glyph_set, height, int(code, 0))


if __name__ == "__main__":
    main()
