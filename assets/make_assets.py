#!/usr/bin/python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Tervane's pictures, icon and cursor. Deterministic: the same files on every run.

Run with Debian's interpreter (it has python3-pil): /usr/bin/python3 assets/make_assets.py
"""
import io
import math
import os
import random
import struct

from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
SUPERSAMPLE = 4


def vertical_gradient(size, top, bottom):
    width, height = size
    image = Image.new("RGB", size)
    draw = ImageDraw.Draw(image)
    for y in range(height):
        t = y / max(1, height - 1)
        draw.line([(0, y), (width, y)], fill=tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return image


def bokeh(image, rng, count, radius, colour, alpha):
    layer = Image.new("RGBA", image.size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    for _ in range(count):
        r = rng.uniform(*radius)
        x, y = rng.uniform(0, image.width), rng.uniform(0, image.height)
        draw.ellipse([x - r, y - r, x + r, y + r], fill=colour + (rng.randint(*alpha),))
    layer = layer.filter(ImageFilter.GaussianBlur(radius[1] / 3))
    return Image.alpha_composite(image.convert("RGBA"), layer)


def drop(layer, x, y, r, body, rim, squash=1.0):
    """A water drop lit from the top left: dark rim, clear body, bright caustic below, glint above."""
    draw = ImageDraw.Draw(layer)
    ry = r * squash
    draw.ellipse([x - r * 1.08, y - ry * 1.08 + r * 0.12, x + r * 1.08, y + ry * 1.08 + r * 0.12],
                 fill=(0, 10, 30, 70))
    draw.ellipse([x - r, y - ry, x + r, y + ry], fill=rim + (235,))
    inner = 0.82
    draw.ellipse([x - r * inner, y - ry * inner + r * 0.06, x + r * inner, y + ry * inner + r * 0.06],
                 fill=body + (235,))
    draw.ellipse([x - r * 0.55, y + ry * 0.15, x + r * 0.55, y + ry * 0.78], fill=(220, 245, 255, 120))
    draw.ellipse([x - r * 0.55, y - ry * 0.62, x - r * 0.12, y - ry * 0.28], fill=(255, 255, 255, 235))
    draw.ellipse([x + r * 0.2, y - ry * 0.5, x + r * 0.34, y - ry * 0.36], fill=(255, 255, 255, 160))


def drops_picture(size, seed, background, blur, big, small, body, rim, glow):
    rng = random.Random(seed)
    w, h = size[0] * SUPERSAMPLE, size[1] * SUPERSAMPLE
    image = vertical_gradient((w, h), *background)
    image = bokeh(image, rng, 40, (w * 0.02, w * 0.08), glow, (25, 70))
    image = image.filter(ImageFilter.GaussianBlur(blur * SUPERSAMPLE))
    layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    placed = []
    for count, radius in ((big[0], big[1]), (small[0], small[1])):
        for _ in range(count * 12):
            if sum(1 for p in placed if p[3] == radius) >= count:
                break
            r = rng.uniform(*radius) * SUPERSAMPLE
            x, y = rng.uniform(r, w - r), rng.uniform(r, h - r)
            if any(math.hypot(x - px, y - py) < (r + pr) * 1.05 for px, py, pr, _ in placed):
                continue
            placed.append((x, y, r, radius))
            drop(layer, x, y, r, body, rim, rng.uniform(0.85, 1.0))
    image = Image.alpha_composite(image, layer.filter(ImageFilter.GaussianBlur(SUPERSAMPLE * 0.35)))
    return image.convert("RGB").resize(size, Image.LANCZOS)


def save_photograph(image, name):
    # A photograph with the look of a JPEG at quality 88. The main window's, which the program shows at
    # start, is stored losslessly as PNG, which Qt decodes itself: a JPEG would bring in libjpeg then.
    encoded = io.BytesIO()
    image.save(encoded, "JPEG", quality=88, optimize=True)
    if name.endswith(".jpg"):
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(encoded.getvalue())
        return
    encoded.seek(0)
    Image.open(encoded).convert("RGB").save(os.path.join(HERE, name), optimize=True)


def arrow_bitmap():
    size = 26 * SUPERSAMPLE
    image = Image.new("RGB", (size, size), (32, 150, 64))
    draw = ImageDraw.Draw(image)
    s = SUPERSAMPLE
    draw.rectangle([0, 0, size - 1, size - 1], outline=(18, 104, 42), width=s)
    draw.polygon([(5 * s, 10 * s), (13 * s, 10 * s), (13 * s, 5.5 * s), (21.5 * s, 13 * s),
                  (13 * s, 20.5 * s), (13 * s, 16 * s), (5 * s, 16 * s)], fill=(255, 255, 255))
    image.resize((26, 26), Image.LANCZOS).save(os.path.join(HERE, "arrow.bmp"))


def teardrop(cx, top, bottom, half_width):
    points = []
    for i in range(181):
        t = math.radians(i * 2)
        x = math.sin(t) * math.sin(t / 2) ** 1.4
        y = (1 - math.cos(t)) / 2
        points.append((cx + x * half_width * 1.35, top + y * (bottom - top)))
    return points


def icon_svg():
    """The icon as a scalable picture: the same square and drop as the bitmaps."""
    points = " ".join(f"{x / 2:.1f},{y / 2:.1f}" for x, y in teardrop(256, 70, 452, 150))
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="water" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#56aaf0"/>
      <stop offset="1" stop-color="#0c46aa"/>
    </linearGradient>
  </defs>
  <rect x="10.5" y="10.5" width="235" height="235" rx="42" fill="#e4f0fa" stroke="#96b4d2" stroke-width="5"/>
  <polygon points="{points}" fill="url(#water)"/>
  <ellipse cx="102" cy="152.5" rx="14" ry="27.5" fill="#ffffff" fill-opacity="0.82"/>
</svg>
"""


def icon_image(size):
    big = 512
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle([16, 16, big - 17, big - 17], radius=84, fill=(228, 240, 250, 255),
                           outline=(150, 180, 210, 255), width=10)
    shape = Image.new("L", (big, big), 0)
    ImageDraw.Draw(shape).polygon(teardrop(big / 2, 70, 452, 150), fill=255)
    shade = vertical_gradient((big, big), (86, 170, 240), (12, 70, 170)).convert("RGBA")
    image.paste(shade, (0, 0), shape)
    draw.ellipse([176, 250, 232, 360], fill=(255, 255, 255, 210))
    image = image.resize((size, size), Image.LANCZOS)
    return image


def dib(image, bits):
    """An ICO/CUR image: BITMAPINFOHEADER, colours, bottom-up pixels and the transparency mask."""
    w, h = image.size
    alpha = image.getchannel("A")
    mask_row = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in reversed(range(h)):
        row = bytearray(mask_row)
        for x in range(w):
            if alpha.getpixel((x, y)) < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    if bits == 32:
        palette, pixels = b"", bytearray()
        for y in reversed(range(h)):
            for x in range(w):
                r, g, b, a = image.getpixel((x, y))
                pixels += bytes((b, g, r, a))
    else:
        colours = 256 if bits == 8 else 2
        quantised = image.convert("RGB").quantize(colours, dither=Image.Dither.NONE) if bits == 8 else image
        raw = quantised.getpalette()[: colours * 3] if bits == 8 else [0, 0, 0, 255, 255, 255]
        raw += [0] * (colours * 3 - len(raw))
        palette = b"".join(bytes((raw[i + 2], raw[i + 1], raw[i], 0)) for i in range(0, colours * 3, 3))
        stride = ((w * bits + 31) // 32) * 4
        pixels = bytearray()
        for y in reversed(range(h)):
            row = bytearray(stride)
            for x in range(w):
                if bits == 8:
                    row[x] = quantised.getpixel((x, y))
                elif image.getpixel((x, y))[0] > 127 and alpha.getpixel((x, y)) >= 128:
                    row[x // 8] |= 0x80 >> (x % 8)
            pixels += row
    header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, bits, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    return header + palette + bytes(pixels) + bytes(mask)


def icon_file(path, entries, kind, hotspot=(0, 0)):
    """entries: (image, bits) pairs; kind 1 writes an icon, 2 a cursor with its hot spot."""
    blobs = [dib(image, bits) for image, bits in entries]
    offset = 6 + 16 * len(entries)
    out = struct.pack("<HHH", 0, kind, len(entries))
    for (image, bits), blob in zip(entries, blobs):
        w, h = image.size
        colours = 0 if bits >= 8 else 2
        planes, count = (1, bits) if kind == 1 else hotspot
        out += struct.pack("<BBBBHHII", w % 256, h % 256, colours, 0, planes, count, len(blob), offset)
        offset += len(blob)
    with open(path, "wb") as f:
        f.write(out + b"".join(blobs))


def hand_cursor():
    """A white pointing hand with a black outline; the tip of the index finger is at (10, 10)."""
    fill = Image.new("L", (32, 32), 0)
    draw = ImageDraw.Draw(fill)
    draw.rectangle([8, 12, 12, 22], fill=255)
    draw.ellipse([8, 10, 12, 14], fill=255)
    for left in (13, 16, 19):
        draw.rectangle([left, 17, left + 2, 23], fill=255)
        draw.ellipse([left, 16, left + 2, 18], fill=255)
    draw.rectangle([8, 21, 21, 28], fill=255)
    draw.polygon([(8, 22), (4, 18), (3, 19), (7, 25), (8, 27)], fill=255)
    grown = fill.filter(ImageFilter.MaxFilter(3))
    outline = ImageChops.subtract(grown, fill)
    image = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    image.paste((0, 0, 0, 255), (0, 0), outline)
    image.paste((255, 255, 255, 255), (0, 0), fill)
    return image


def main():
    save_photograph(drops_picture((188, 214), 11, ((40, 110, 190), (10, 40, 110)), 1.2, (9, (9, 17)), (40, (2, 5)),
                            (70, 150, 225), (20, 60, 140), (160, 210, 255)), "water_drops.png")
    save_photograph(drops_picture((350, 262), 23, ((175, 215, 250), (40, 110, 215)), 1.5, (10, (10, 20)), (60, (2, 6)),
                            (120, 185, 245), (40, 100, 190), (235, 245, 255)), "blue_light_droplets.jpg")
    save_photograph(drops_picture((500, 375), 37, ((150, 175, 185), (70, 100, 120)), 2.5, (30, (6, 14)), (260, (1.5, 4)),
                            (170, 200, 210), (60, 85, 100), (230, 240, 245)), "condensation.jpg")
    arrow_bitmap()
    images = {size: icon_image(size) for size in (16, 32, 48, 64, 128, 256)}
    for size, image in images.items():
        image.save(os.path.join(HERE, f"tervane-{size}.png"))
    icon_file(os.path.join(HERE, "tervane.ico"),
              [(images[s], bits) for s in (48, 32, 16) for bits in (8, 32)], kind=1)
    with open(os.path.join(HERE, "tervane.svg"), "w") as f:
        f.write(icon_svg())
    hand = hand_cursor()
    hand.save(os.path.join(HERE, "hand.png"))
    icon_file(os.path.join(HERE, "hand.cur"), [(hand, 1)], kind=2, hotspot=(10, 10))


if __name__ == "__main__":
    main()
