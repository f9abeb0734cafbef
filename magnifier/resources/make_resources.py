#!/usr/bin/env python3
"""Writes the magnifier's pictures: the pointer bitmaps mouse.bmp and mousemask.bmp and the program
icon mainicon.ico, all 4 bits per pixel with the standard 16-colour palette. Run by hand from any
folder; the files are written beside this script and committed, so the build needs no Python."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the standard palette, in their usual order, as (red, green, blue).
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, SILVER, GREY, YELLOW, WHITE = 0, 7, 8, 11, 15

# The pointer, 12 x 20, tip at the top-left pixel: O is the black outline, Y the yellow body,
# a dot lies outside the arrow.
ARROW = [
    "O...........",
    "OO..........",
    "OYO.........",
    "OYYO........",
    "OYYYO.......",
    "OYYYYO......",
    "OYYYYYO.....",
    "OYYYYYYO....",
    "OYYYYYYYO...",
    "OYYYYYYYYO..",
    "OYYYYYYYYYO.",
    "OYYYYYYOOOO.",
    "OYYYOYYO....",
    "OYYOOYYO....",
    "OYO..OYYO...",
    "OO...OYYO...",
    "......OYYO..",
    "......OYYO..",
    ".......OO...",
    "............",
]


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def rows_4bit(pixels):
    """Bottom-up rows of 4-bit indexes, each padded to a multiple of 4 bytes."""
    out = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for i in range(0, len(row), 2):
            high = row[i]
            low = row[i + 1] if i + 1 < len(row) else 0
            line.append(high << 4 | low)
        while len(line) % 4:
            line.append(0)
        out += line
    return bytes(out)


def rows_1bit(bits):
    """Bottom-up rows of 1-bit values, each padded to a multiple of 4 bytes."""
    out = bytearray()
    for row in reversed(bits):
        line = bytearray()
        for i in range(0, len(row), 8):
            byte = 0
            for j, bit in enumerate(row[i:i + 8]):
                byte |= bit << (7 - j)
            line.append(byte)
        while len(line) % 4:
            line.append(0)
        out += line
    return bytes(out)


def info_header(width, height, image_size):
    # BITMAPINFOHEADER: 4 bits per pixel, uncompressed, all 16 colours used.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size, 0, 0, 16, 16)


def bitmap_file(pixels):
    width, height = len(pixels[0]), len(pixels)
    data = rows_4bit(pixels)
    header = info_header(width, height, len(data)) + palette_bytes()
    offset = 14 + len(header)
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + header + data


def pointer_bitmaps():
    image = [[YELLOW if c == "Y" else BLACK for c in row] for row in ARROW]
    mask = [[WHITE if c == "." else BLACK for c in row] for row in ARROW]
    return image, mask


# --- The icon: black binoculars with grey highlights, drawn in a unit square ----------------------

def in_rect(u, v, left, top, right, bottom):
    return left <= u < right and top <= v < bottom


def in_circle(u, v, cu, cv, r):
    return (u - cu) ** 2 + (v - cv) ** 2 < r * r


def binoculars(u, v):
    """The colour at (u, v) of the unit square, or None where the icon is transparent."""
    side = min(u, 1 - u)  # both halves are mirror images
    lens = in_circle(side, v, 0.25, 0.74, 0.125)
    glint = in_circle(side, v, 0.215, 0.705, 0.045)
    stripe = in_rect(side, v, 0.10, 0.36, 0.155, 0.62)
    cap = in_rect(side, v, 0.15, 0.07, 0.35, 0.115)
    body = (in_rect(side, v, 0.05, 0.30, 0.45, 0.75) or in_circle(side, v, 0.25, 0.74, 0.20)
            or in_rect(side, v, 0.12, 0.06, 0.38, 0.32))
    bridge = in_rect(u, v, 0.40, 0.24, 0.60, 0.50)
    hinge = in_circle(u, v, 0.5, 0.30, 0.055)
    if hinge or glint:
        return SILVER
    if lens or stripe or cap:
        return GREY
    if body or bridge:
        return BLACK
    return None


def icon_image(size):
    colours = [[binoculars((x + 0.5) / size, (y + 0.5) / size) for x in range(size)] for y in range(size)]
    xor = [[BLACK if c is None else c for c in row] for row in colours]
    and_mask = [[1 if c is None else 0 for c in row] for row in colours]
    data = rows_4bit(xor) + rows_1bit(and_mask)
    # In an icon the header's height counts the colour rows and the mask rows.
    return info_header(size, 2 * size, 0) + palette_bytes() + data


def icon_file(sizes):
    images = [icon_image(s) for s in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        out += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return out + b"".join(images)


def main():
    image, mask = pointer_bitmaps()
    files = {
        "mouse.bmp": bitmap_file(image),
        "mousemask.bmp": bitmap_file(mask),
        "mainicon.ico": icon_file([32, 16]),
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
