"""Counts the pixels of a screenshot (binary PPM) that differ from a headless snap (4-bit
indexed PNG) scaled up as vant draws it in a window at X Y of size W x H: by the largest whole
factor that fits, centred. The header's clock (x 104-199, y 22-41 of the screen) is left out,
and so is the mouse pointer, which only the window draws: differences that all fit in one
pointer's box (16 x 16 screen pixels) count as none.
Usage: window-picture.py SHOT.ppm SNAP.png X Y W H"""
import struct
import sys
import zlib


def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM"
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def read_indexed_png(path):
    data = open(path, "rb").read()
    pos, idat, palette = 8, b"", []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 4 and colour == 3, "not a 4-bit indexed PNG"
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), (width + 1) // 2
    rows, prior = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 1] if i else 0
            up, corner = prior[i], prior[i - 1] if i else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(b"".join(palette[(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15]
                             for x in range(width)))
        prior = line
    return width, height, rows


shot_w, shot_h, shot = read_ppm(sys.argv[1])
snap_w, snap_h, snap = read_indexed_png(sys.argv[2])
x0, y0, w, h = (int(v) for v in sys.argv[3:7])
scale = max(1, min(w // snap_w, h // snap_h))
left, top = x0 + max(0, (w - snap_w * scale) // 2), y0 + max(0, (h - snap_h * scale) // 2)
if left + snap_w * scale > shot_w or top + snap_h * scale > shot_h:
    print(-1)
    sys.exit(0)
CLOCK_X, CLOCK_Y = range(104, 200), range(22, 42)
differ, rows = 0, []
for y in range(snap_h * scale):
    row = bytearray(snap[y // scale])
    start = ((top + y) * shot_w + left) * 3
    window = bytearray(shot[start:start + snap_w * scale * 3])
    if y // scale in CLOCK_Y:
        row[CLOCK_X.start * 3:CLOCK_X.stop * 3] = bytes(len(CLOCK_X) * 3)
        window[CLOCK_X.start * scale * 3:CLOCK_X.stop * scale * 3] = bytes(len(CLOCK_X) * scale * 3)
    wanted = b"".join(row[x * 3:x * 3 + 3] * scale for x in range(snap_w))
    if window != wanted:
        columns = [i // 3 for i in range(0, len(wanted), 3) if window[i:i + 3] != wanted[i:i + 3]]
        differ += len(columns)
        rows.append((y, min(columns), max(columns)))
if rows:
    x_from, x_to = min(r[1] for r in rows), max(r[2] for r in rows)
    if rows[-1][0] - rows[0][0] < 16 * scale and x_to - x_from < 16 * scale:
        differ = 0
print(differ)
