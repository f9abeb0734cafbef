#!/usr/bin/env bash
# make-picture-fixtures.sh: writes the small picture files of tests/fixtures/pictures/ that the
# picture reader tests and the fuzz targets start from. Run by hand; its output is committed, so
# neither the tests nor the build need the tools below.
#
# Needs (Debian packages): imagemagick (JPEG, JPEG 2000, TIFF, ICO and one each of GIF, TGA and
# BMP from a foreign writer), python3 (exact PNG, BMP, TGA, GIF, ICO and CUR files and the broken
# ones), gcc and libjpeg-dev (a few lines of C for CMYK and YCCK JPEG files, which ImageMagick
# cannot write as plain CMYK).
#
# Most pictures show four quadrants, so that flips and mirrors show: top left red, top right green,
# bottom left blue, bottom right white (16 x 12 pixels unless the name says otherwise).
#
# Made by patching: tiff_deflate_old.tif and tiff_ojpeg.tif are tiff_deflate.tif with the value of
# its Compression tag (259) changed to 32946 and to 6; the pixel data is left as it is.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/tests/fixtures/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/*

# --- Exact files, written byte by byte --------------------------------------------------------
python3 - "$out" "$work" <<'PY'
import struct, sys, zlib

out, work = sys.argv[1], sys.argv[2]
W, H = 16, 12
RED, GREEN, BLUE, WHITE = (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)

def quadrant(x, y, w=W, h=H):
    top, left = y < h // 2, x < w // 2
    return (RED if left else GREEN) if top else (BLUE if left else WHITE)

def save(name, data):
    with open(f"{out}/{name}", "wb") as f:
        f.write(data)

# Source pictures for ImageMagick: a PPM of the quadrants, and a PAM with alpha
# (top right alpha 128, bottom left alpha 0).
def alpha_of(x, y, w, h):
    top, left = y < h // 2, x < w // 2
    return (255 if left else 128) if top else (0 if left else 255)

with open(f"{work}/quad.ppm", "wb") as f:
    f.write(b"P6 %d %d 255\n" % (W, H) + bytes(c for y in range(H) for x in range(W) for c in quadrant(x, y)))
with open(f"{work}/quad_grey.pgm", "wb") as f:  # 0, 85, 170, 255 in the four quadrants
    f.write(b"P5 %d %d 255\n" % (W, H) + bytes([0, 85, 170, 255][[RED, GREEN, BLUE, WHITE].index(quadrant(x, y))]
                                                for y in range(H) for x in range(W)))
with open(f"{work}/quad_alpha.pam", "wb") as f:
    f.write(b"P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" % (W, H))
    f.write(bytes(v for y in range(H) for x in range(W) for v in quadrant(x, y) + (alpha_of(x, y, W, H),)))

# ---- PNG
def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

def png(w, h, bit_depth, colour_type, rows, extra=b"", interlace=0, pixel_bits=None):
    if interlace:  # Adam7: seven reduced pictures, one after the other (8-bit samples only here)
        step = pixel_bits // 8
        raw = b""
        for (x0, y0, dx, dy) in ((0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)):
            for y in range(y0, h, dy):
                sub = b"".join(rows[y][x * step:(x + 1) * step] for x in range(x0, w, dx))
                if sub:
                    raw += b"\0" + sub
    else:
        raw = b"".join(b"\0" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, bit_depth, colour_type, 0, 0, interlace))
            + extra + png_chunk(b"IDAT", zlib.compress(raw, 9)) + png_chunk(b"IEND", b""))

def pack_bits(values, bits):
    out_bytes, acc, n = bytearray(), 0, 0
    for v in values:
        acc = (acc << bits) | v
        n += bits
        if n == 8:
            out_bytes.append(acc)
            acc, n = 0, 0
    if n:
        out_bytes.append(acc << (8 - n))
    return bytes(out_bytes)

save("png_rgb.png", png(W, H, 8, 2, [bytes(c for x in range(W) for c in quadrant(x, y)) for y in range(H)]))
S = 32
save("png_rgba32.png", png(S, S, 8, 6, [bytes(v for x in range(S) for v in quadrant(x, y, S, S) + (alpha_of(x, y, S, S),))
                                        for y in range(S)]))
palette = [RED, GREEN, BLUE, WHITE]
plte = png_chunk(b"PLTE", bytes(c for col in palette for c in col))
index_rows = [bytes(palette.index(quadrant(x, y)) for x in range(W)) for y in range(H)]
save("png_palette8.png", png(W, H, 8, 3, index_rows, plte))
# tRNS: green half transparent, blue fully transparent.
save("png_palette8_trns.png", png(W, H, 8, 3, index_rows, plte + png_chunk(b"tRNS", bytes([255, 128, 0, 255]))))
save("png_palette2.png", png(W, H, 2, 3, [pack_bits(list(r), 2) for r in index_rows], plte))
def grey_of(x, y):  # 0 top left, 85 top right, 170 bottom left, 255 bottom right
    return {RED: 0, GREEN: 85, BLUE: 170, WHITE: 255}[quadrant(x, y)]
save("png_grey16.png", png(W, H, 16, 0, [b"".join(struct.pack(">H", grey_of(x, y) * 257) for x in range(W)) for y in range(H)]))
save("png_grey_alpha.png", png(W, H, 8, 4, [bytes(v for x in range(W) for v in (grey_of(x, y), alpha_of(x, y, W, H)))
                                            for y in range(H)]))
save("png_grey1.png", png(W, H, 1, 0, [pack_bits([1 if grey_of(x, y) in (85, 170) else 0 for x in range(W)], 1) for y in range(H)]))
# 2-bit grey with grey level 1 (85) transparent.
save("png_grey2_trns.png", png(W, H, 2, 0, [pack_bits([grey_of(x, y) // 85 for x in range(W)], 2) for y in range(H)],
                              png_chunk(b"tRNS", struct.pack(">H", 1))))
save("png_rgb_interlaced.png", png(W, H, 8, 2, [bytes(c for x in range(W) for c in quadrant(x, y)) for y in range(H)],
                                   interlace=1, pixel_bits=24))
save("png_rgb16_trns.png", png(W, H, 16, 2, [b"".join(struct.pack(">HHH", *(c * 257 for c in quadrant(x, y))) for x in range(W))
                                             for y in range(H)], png_chunk(b"tRNS", struct.pack(">HHH", 0, 65535, 0))))
# Broken PNGs: a header claiming 100000 x 100000 (and 20000 x 20000, within 16 bits but past the
# pixel limit), both followed by a little compressed data; and a good file cut inside IDAT.
bomb_rows = zlib.compress(b"\0" * 4096, 9)
save("bad_png_bomb.png", b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 100000, 100000, 8, 2, 0, 0, 0))
     + png_chunk(b"IDAT", bomb_rows) + png_chunk(b"IEND", b""))
save("bad_png_20000.png", b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 20000, 20000, 8, 0, 0, 0, 0))
     + png_chunk(b"IDAT", bomb_rows) + png_chunk(b"IEND", b""))
good = open(f"{out}/png_rgb.png", "rb").read()
save("bad_png_truncated.png", good[: len(good) - 30])

# ---- BMP (BITMAPINFOHEADER; rows bottom-up unless the name says top-down)
def bmp(w, h, bits, rows_top_down, palette=None, compression=0, masks=None, top_down=False, pixel_data=None):
    if pixel_data is None:
        stride = (w * bits + 31) // 32 * 4
        rows = rows_top_down if top_down else list(reversed(rows_top_down))
        pixel_data = b"".join(r + b"\0" * (stride - len(r)) for r in rows)
    pal = b"".join(bytes((b, g, r, 0)) for (r, g, b) in (palette or []))
    extra = b"".join(struct.pack("<I", m) for m in masks) if masks else b""
    offset = 14 + 40 + len(extra) + len(pal)
    info = struct.pack("<IiiHHIIiiII", 40, w, -h if top_down else h, 1, bits, compression, len(pixel_data), 2835, 2835,
                       len(palette or []), 0)
    return b"BM" + struct.pack("<IHHI", offset + len(pixel_data), 0, 0, offset) + info + extra + pal + pixel_data

idx = [[palette.index(quadrant(x, y)) for x in range(W)] for y in range(H)]
save("bmp_24.bmp", bmp(W, H, 24, [bytes(c for x in range(W) for c in reversed(quadrant(x, y))) for y in range(H)]))
save("bmp_24_topdown.bmp", bmp(W, H, 24, [bytes(c for x in range(W) for c in reversed(quadrant(x, y))) for y in range(H)],
                               top_down=True))
save("bmp_32.bmp", bmp(W, H, 32, [bytes(c for x in range(W) for c in tuple(reversed(quadrant(x, y))) + (0,)) for y in range(H)]))
save("bmp_8.bmp", bmp(W, H, 8, [bytes(r) for r in idx], palette))
save("bmp_4.bmp", bmp(W, H, 4, [pack_bits(r, 4) for r in idx], palette))
bw = [BLUE, WHITE]  # 1 bit: blue on the left half, white on the right
save("bmp_1.bmp", bmp(W, H, 1, [pack_bits([0 if x < W // 2 else 1 for x in range(W)], 1) for y in range(H)], bw))
def rgb555(c):
    r, g, b = c
    return (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3)
def rgb565(c):
    r, g, b = c
    return (r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)
save("bmp_16.bmp", bmp(W, H, 16, [b"".join(struct.pack("<H", rgb555(quadrant(x, y))) for x in range(W)) for y in range(H)]))
save("bmp_16_565.bmp", bmp(W, H, 16, [b"".join(struct.pack("<H", rgb565(quadrant(x, y))) for x in range(W)) for y in range(H)],
                           compression=3, masks=(0xF800, 0x07E0, 0x001F)))
def rle8(rows_bottom_up):
    data = bytearray()
    for r in rows_bottom_up:
        x = 0
        while x < len(r):
            run = 1
            while x + run < len(r) and r[x + run] == r[x] and run < 255:
                run += 1
            data += bytes((run, r[x]))
            x += run
        data += b"\0\0"
    return bytes(data + b"\0\1")
save("bmp_rle8.bmp", bmp(W, H, 8, None, palette, compression=1, pixel_data=rle8(list(reversed(idx)))))
def rle4(rows_bottom_up):
    data = bytearray()
    for r in rows_bottom_up:
        x = 0
        while x < len(r):
            run = 1
            while x + run < len(r) and r[x + run] == r[x] and run < 255:
                run += 1
            data += bytes((run, r[x] << 4 | r[x]))
            x += run
        data += b"\0\0"
    return bytes(data + b"\0\1")
save("bmp_rle4.bmp", bmp(W, H, 4, None, palette, compression=2, pixel_data=rle4(list(reversed(idx)))))
# Broken BMPs: absurd size fields; a file cut in its pixel rows; an RLE8 stream whose runs, jumps
# and absolute stretches point far past the picture.
absurd = bytearray(bmp(W, H, 24, [bytes(c for x in range(W) for c in reversed(quadrant(x, y))) for y in range(H)]))
struct.pack_into("<ii", absurd, 18, 0x7FFFFFFF, 0x7FFFFFFF)
save("bad_bmp_absurd.bmp", bytes(absurd))
struct.pack_into("<ii", absurd, 18, 60000, -60000)
save("bad_bmp_huge.bmp", bytes(absurd))
good = open(f"{out}/bmp_24.bmp", "rb").read()
save("bad_bmp_truncated.bmp", good[: len(good) - 100])
wild = bytes((255, 1, 255, 2, 0, 2, 250, 250, 255, 3, 0, 200) + tuple(range(200)) + (0, 0, 255, 1, 0, 1))
save("bad_bmp_rle_overrun.bmp", bmp(W, H, 8, None, palette, compression=1, pixel_data=wild))

# ---- TGA (type 2 and 10; byte 17 bit 5: top-down, bit 4: right to left)
def tga(w, h, bits, pixels_file_order, rle=False, descriptor=0, image_id=b"", colour_map=None):
    bpp = bits // 8
    if colour_map:
        cmap_type, cmap_len, cmap_bits, cmap_data = 1, len(colour_map) // 3, 24, colour_map
    else:
        cmap_type, cmap_len, cmap_bits, cmap_data = 0, 0, 0, b""
    header = struct.pack("<BBBHHBHHHHBB", len(image_id), cmap_type, 10 if rle else 2, 0, cmap_len, cmap_bits, 0, 0, w, h,
                         bits, descriptor | (8 if bits == 32 else 0))
    if not rle:
        body = b"".join(pixels_file_order)
    else:
        body = bytearray()
        i, px = 0, pixels_file_order
        while i < len(px):
            run = 1
            while i + run < len(px) and px[i + run] == px[i] and run < 128:
                run += 1
            if run > 1:
                body += bytes((0x80 | (run - 1),)) + px[i]
                i += run
            else:
                j = i
                while j < len(px) and j - i < 128 and (j + 1 >= len(px) or px[j + 1] != px[j]):
                    j += 1
                j = max(j, i + 1)
                body += bytes((j - i - 1,)) + b"".join(px[i:j])
                i = j
        body = bytes(body)
    return header + image_id + cmap_data + body

def tga_pixel(c, bits, alpha=255):
    r, g, b = c
    if bits == 16:
        return struct.pack("<H", (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))
    return bytes((b, g, r)) + (bytes((alpha,)) if bits == 32 else b"")

def file_order(bits, top_down=False, right_to_left=False, alpha=False):
    rows = range(H) if top_down else range(H - 1, -1, -1)
    cols = range(W - 1, -1, -1) if right_to_left else range(W)
    return [tga_pixel(quadrant(x, y), bits, alpha_of(x, y, W, H) if alpha else 255) for y in rows for x in cols]

for bits in (16, 24, 32):
    save(f"tga_{bits}.tga", tga(W, H, bits, file_order(bits, alpha=bits == 32), descriptor=0))
    save(f"tga_{bits}_rle.tga", tga(W, H, bits, file_order(bits, alpha=bits == 32), rle=True))
    save(f"tga_{bits}_topdown.tga", tga(W, H, bits, file_order(bits, top_down=True, alpha=bits == 32), descriptor=0x20))
save("tga_24_rle_topdown.tga", tga(W, H, 24, file_order(24, top_down=True), rle=True, descriptor=0x20))
save("tga_24_right_to_left.tga", tga(W, H, 24, file_order(24, right_to_left=True), descriptor=0x10))
save("tga_24_id_cmap.tga", tga(W, H, 24, file_order(24), image_id=b"QOR test", colour_map=bytes(range(30))))
# Broken TGAs: a run that goes on past the last pixel; a file cut short; an RLE header claiming
# 65535 x 65535 (past the pixel limit).
overrun = bytearray(tga(W, H, 24, file_order(24)[: W * H - 3], rle=True))
overrun += bytes((0xFF, 1, 2, 3)) * 4  # runs of 128 where 3 pixels are left
save("bad_tga_rle_overrun.tga", bytes(overrun))
good = open(f"{out}/tga_24.tga", "rb").read()
save("bad_tga_truncated.tga", good[: 18 + 3 * W * 2 + 5])
huge = bytearray(good[:18] + bytes((0xFF, 0, 0, 255)))
struct.pack_into("<HH", huge, 12, 65535, 65535)
huge[2] = 10
save("bad_tga_huge.tga", bytes(huge))

# ---- GIF: LZW without compression (a clear code before the code width would grow)
def lzw(indices, min_code=8):
    clear, end = 1 << min_code, (1 << min_code) + 1
    width, acc, nbits, data, since_clear = min_code + 1, 0, 0, bytearray(), 0
    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += width
        while nbits >= 8:
            data.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8
    emit(clear)
    for i in indices:
        if since_clear == 250:  # well before the table would need 10-bit codes
            emit(clear)
            since_clear = 0
        emit(i)
        since_clear += 1
    emit(end)
    if nbits:
        data.append(acc & 0xFF)
    blocks = b"".join(bytes((len(data[k:k + 255]),)) + data[k:k + 255] for k in range(0, len(data), 255))
    return bytes((min_code,)) + blocks + b"\0"

def gif(w, h, colours, frames, loop=False):
    table = b"".join(bytes(c) for c in colours) + b"\0" * (3 * (256 - len(colours)))
    data = b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0) + table
    if loop:
        data += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\0\0\0"
    for (left, top, fw, fh, indices, disposal, delay, transparent) in frames:
        flags = disposal << 2 | (1 if transparent is not None else 0)
        data += b"\x21\xF9\x04" + struct.pack("<BHB", flags, delay, transparent or 0) + b"\0"
        data += b"\x2C" + struct.pack("<HHHHB", left, top, fw, fh, 0) + lzw(indices)
    return data + b"\x3B"

gif_colours = [RED, GREEN, BLUE, WHITE, (0, 0, 0)]
save("gif_transparent.gif", gif(W, H, gif_colours, [(0, 0, W, H, [palette.index(quadrant(x, y)) for y in range(H) for x in range(W)],
                                                      1, 0, 2)]))  # blue (index 2) transparent
# Four frames on an 8 x 8 canvas: 1 all blue (keep); 2 red 4 x 4 at 0,0 (restore to background);
# 3 green 4 x 4 at 4,4 whose first pixel is transparent (restore to previous); 4 white 2 x 2 at 6,0.
# Delays 10, 20, 30 and 40 hundredths.
anim = [(0, 0, 8, 8, [2] * 64, 1, 10, None), (0, 0, 4, 4, [0] * 16, 2, 20, None),
        (4, 4, 4, 4, [4] + [1] * 15, 3, 30, 4), (6, 0, 2, 2, [3] * 4, 1, 40, None)]
save("gif_disposal.gif", gif(8, 8, gif_colours, anim, loop=True))
good = open(f"{out}/gif_disposal.gif", "rb").read()
two_frames = len(gif(8, 8, gif_colours, anim[:2], loop=True)) - 1  # without the trailer
save("bad_gif_truncated_frame3.gif", good[: two_frames + 8 + 10 + 4])  # cut inside the third image's data
save("bad_gif_truncated_header.gif", good[:40])

# ---- ICO / CUR with a PNG image and a cursor
rgba = open(f"{out}/png_rgba32.png", "rb").read()
def icon_dir(kind, entries):
    data = struct.pack("<HHH", 0, kind, len(entries))
    offset = 6 + 16 * len(entries)
    body = b""
    for (w, h, planes_or_x, bits_or_y, image) in entries:
        data += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, planes_or_x, bits_or_y, len(image), offset + len(body))
        body += image
    return data + body
save("ico_png.ico", icon_dir(1, [(32, 32, 1, 32, rgba)]))
def dib_icon(w, h):  # 32-bit colour rows bottom-up, then the AND mask, all zero (opaque)
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(bytes(tuple(reversed(quadrant(x, y, w, h))) + (255,)) for y in range(h - 1, -1, -1) for x in range(w))
    return header + colour + b"\0" * ((w + 31) // 32 * 4 * h)
save("cur_24x24.cur", icon_dir(2, [(24, 24, 5, 7, dib_icon(24, 24))]))
bad = bytearray(icon_dir(1, [(32, 32, 1, 32, rgba)]))
struct.pack_into("<I", bad, 6 + 8, 0x7FFFFFF0)  # image size far past the file
save("bad_ico_size.ico", bytes(bad))
PY

# --- Files from ImageMagick -------------------------------------------------------------------
cd "$work"
im() { convert "$@"; }
im quad.ppm -quality 95 -sampling-factor 1x1 "$out/jpeg_rgb.jpg"
cp "$out/jpeg_rgb.jpg" "$out/jpeg_named.png"
im quad_grey.pgm -quality 95 "$out/jpeg_grey.jpg"
im quad.ppm -quality 90 -interlace JPEG "$out/jpeg_progressive.jpg"
head -c $(( $(stat -c %s "$out/jpeg_rgb.jpg") - 40 )) "$out/jpeg_rgb.jpg" > "$out/bad_jpeg_truncated.jpg"  # inside the scan
head -c 4 "$out/jpeg_rgb.jpg" > "$out/bad_jpeg_header_only.jpg"

im quad.ppm "$out/jp2_rgb.jp2"
im quad_alpha.pam "$out/jp2_rgba.jp2"
im quad.ppm "$out/j2k_rgb.j2k"
im quad_alpha.pam "$out/j2k_rgba.j2k"
im quad_grey.pgm "$out/jp2_grey.jp2"
im quad.ppm -depth 16 "$out/jp2_rgb16.jp2"
head -c 200 "$out/jp2_rgb.jp2" > "$out/bad_jp2_truncated.jp2"

im quad.ppm -compress none "$out/tiff_rgb_strips.tif"
im quad.ppm -compress lzw -define tiff:tile-geometry=16x16 "$out/tiff_rgb_tiles.tif"
im quad_alpha.pam -compress lzw "$out/tiff_rgba.tif"
im quad_alpha.pam -define tiff:alpha=associated -compress lzw "$out/tiff_rgba_associated.tif"
im quad_alpha.pam -interlace plane -compress none "$out/tiff_rgba_planar.tif"
im quad_grey.pgm -compress none "$out/tiff_grey.tif"
im quad.ppm -depth 16 -compress none "$out/tiff_rgb16.tif"
im quad.ppm -flip -orient bottom-left -compress none "$out/tiff_bottom_left.tif"
im quad.ppm -compress zip "$out/tiff_deflate.tif"
head -c 100 "$out/tiff_rgb_strips.tif" > "$out/bad_tiff_truncated.tif"

im quad.ppm "$out/gif_imagemagick.gif"
# ImageMagick writes its rows top first; -orient TopLeft makes its header say so.
im quad.ppm -orient TopLeft "$out/tga_imagemagick.tga"
im quad.ppm -orient TopLeft -compress RLE "$out/tga_imagemagick_rle.tga"
im quad.ppm BMP3:"$out/bmp_imagemagick.bmp"
im quad.ppm -define icon:auto-resize=32,16 "$out/ico_imagemagick.ico"

# --- Patched TIFF compressions ----------------------------------------------------------------
python3 - "$out" <<'PY'
import struct, sys
out = sys.argv[1]
data = bytearray(open(f"{out}/tiff_deflate.tif", "rb").read())
assert data[:4] == b"II*\0"
ifd = struct.unpack_from("<I", data, 4)[0]
count = struct.unpack_from("<H", data, ifd)[0]
for i in range(count):
    at = ifd + 2 + 12 * i
    tag, kind = struct.unpack_from("<HH", data, at)
    if tag == 259:
        for name, value in (("tiff_deflate_old.tif", 32946), ("tiff_ojpeg.tif", 6)):
            struct.pack_into("<H", data, at + 8, value)
            open(f"{out}/{name}", "wb").write(data)
        break
else:
    raise SystemExit("no Compression tag")
PY

# --- CMYK and YCCK JPEG (libjpeg): stored values as Adobe writes them, inverted: a colour's
# value is C = R, M = G, Y = B for full black K = 255; the bottom right quadrant has K = 128.
cat > cmyk.c <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <jpeglib.h>
int main(int argc, char** argv) {
  struct jpeg_compress_struct c;
  struct jpeg_error_mgr e;
  FILE* f = fopen(argv[1], "wb");
  c.err = jpeg_std_error(&e);
  jpeg_create_compress(&c);
  jpeg_stdio_dest(&c, f);
  c.image_width = 16;
  c.image_height = 12;
  c.input_components = 4;
  c.in_color_space = JCS_CMYK;
  jpeg_set_defaults(&c);
  jpeg_set_colorspace(&c, atoi(argv[2]) ? JCS_YCCK : JCS_CMYK);
  jpeg_set_quality(&c, 95, TRUE);
  for (int i = 0; i < c.num_components; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  unsigned char row[16 * 4];
  while (c.next_scanline < 12) {
    int y = (int)c.next_scanline;
    for (int x = 0; x < 16; ++x) {
      unsigned char* p = row + x * 4;
      int top = y < 6, left = x < 8;
      unsigned char r = top ? (left ? 255 : 0) : (left ? 0 : 255), g = top ? (left ? 0 : 255) : (left ? 0 : 255),
                    b = top ? 0 : 255;
      p[0] = r; p[1] = g; p[2] = b; p[3] = (!top && !left) ? 128 : 255;
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  fclose(f);
  return 0;
}
C
cc -O1 -o cmyk cmyk.c -ljpeg
./cmyk "$out/jpeg_cmyk.jpg" 0
./cmyk "$out/jpeg_ycck.jpg" 1

ls -l "$out"
