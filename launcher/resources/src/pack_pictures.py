#!/usr/bin/env python3
"""Turns the pictures that rsvg-convert drew into the files stored in the launcher. Needs
python3-pil. Every output is written without dates or other metadata, so that a run on unchanged
drawings writes the same bytes.

  pack_pictures.py png-alpha IN OUT       PNG, 8 bits per channel with alpha
  pack_pictures.py png-opaque IN OUT      PNG, 8 bits per channel without alpha (any alpha is
                                          laid over white first)
  pack_pictures.py jpeg IN OUT            baseline JPEG, quality 90
  pack_pictures.py ico OUT PNG...         icon file: the 256-pixel image stored as PNG, every
                                          smaller one as a 32-bit bitmap with alpha and mask"""
import io
import struct
import sys

from PIL import Image


def rgba(path):
    with Image.open(path) as image:
        return image.convert("RGBA")


def opaque(path):
    image = rgba(path)
    ground = Image.new("RGBA", image.size, (255, 255, 255, 255))
    return Image.alpha_composite(ground, image).convert("RGB")


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, "PNG", optimize=True)
    return out.getvalue()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def icon_bitmap(image):
    # BITMAPINFOHEADER with twice the height (colour image and mask), then the B, G, R, A rows
    # bottom-up, then the 1-bit mask (set where the pixel is fully transparent), rows padded to
    # 32 bits.
    w, h = image.size
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    px = image.load()
    colour = bytearray()
    mask = bytearray()
    mask_row = (w + 31) // 32 * 4
    for y in reversed(range(h)):
        row = bytearray(mask_row)
        for x in range(w):
            r, g, b, a = px[x, y]
            colour += bytes((b, g, r, a))
            if a == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(colour) + bytes(mask)


def ico(out, paths):
    images = [rgba(p) for p in paths]
    blobs = [png_bytes(i) if i.size[0] >= 256 else icon_bitmap(i) for i in images]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for image, blob in zip(images, blobs):
        w, h = image.size
        data += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    write(out, data + b"".join(blobs))


def main():
    kind = sys.argv[1]
    if kind == "png-alpha":
        write(sys.argv[3], png_bytes(rgba(sys.argv[2])))
    elif kind == "png-opaque":
        write(sys.argv[3], png_bytes(opaque(sys.argv[2])))
    elif kind == "jpeg":
        out = io.BytesIO()
        opaque(sys.argv[2]).save(out, "JPEG", quality=90, optimize=True, progressive=False)
        write(sys.argv[3], out.getvalue())
    elif kind == "ico":
        ico(sys.argv[2], sys.argv[3:])
    else:
        sys.exit("unknown kind: " + kind)


if __name__ == "__main__":
    main()
