#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Kestrel developers
"""Draws the scene pictures named in data/Scene.csv into data/ScenePicture/.

Each row of Scene.csv gets its own picture: a schematic view of the scene, coarser for lower
resolutions, labelled with the row's encoding and resolution. Only the standard library is used;
the output is byte-for-byte the same on every run.

Usage: scripts/scene-pictures.py [data folder]   (default: the data folder of this checkout)
"""

import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 320, 180

PALETTE = [
    ("black", (24, 26, 30)),
    ("white", (250, 250, 250)),
    ("wall", (226, 220, 204)),
    ("floor", (190, 184, 170)),
    ("sky", (178, 212, 236)),
    ("asphalt", (92, 96, 102)),
    ("kerb", (160, 160, 156)),
    ("grass", (118, 170, 96)),
    ("wood", (168, 124, 82)),
    ("steel", (120, 132, 146)),
    ("glass", (140, 190, 220)),
    ("red", (204, 52, 48)),
    ("blue", (56, 96, 176)),
    ("yellow", (236, 196, 64)),
    ("green", (60, 140, 80)),
    ("orange", (228, 132, 52)),
    ("skin", (226, 180, 140)),
    ("shadow", (60, 64, 72)),
    ("box", (196, 156, 104)),
    ("screen", (40, 60, 90)),
    ("lamp", (255, 236, 160)),
    ("label", (32, 36, 44)),
]
COLOUR = {name: index for index, (name, _) in enumerate(PALETTE)}

# 3 x 5 glyphs for the labels, one string of five rows per character.
GLYPHS = {
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111",
    "3": "111001111001111", "4": "101101111001001", "5": "111100111001111",
    "6": "111100111101111", "7": "111001010010010", "8": "111101111101111",
    "9": "111101111001111", ".": "000000000000010", " ": "000000000000000",
    "A": "010101111101101", "B": "110101110101110", "C": "011100100100011",
    "D": "110101101101110", "E": "111100110100111", "F": "111100110100100",
    "G": "011100101101011", "H": "101101111101101", "I": "111010010010111",
    "J": "001001001101010", "K": "101101110101101", "L": "100100100100111",
    "M": "101111111101101", "N": "110101101101101", "O": "010101101101010",
    "P": "110101110100100", "Q": "010101101110011", "R": "110101110101101",
    "S": "011100010001110", "T": "111010010010010", "U": "101101101101111",
    "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
    "Y": "101101010010010", "Z": "111001010100111", "-": "000000111000000",
}

# Lower resolutions are drawn coarser, so the pictures show what the resolution buys.
BLOCK_SIZE = {"720P": 3, "1080P": 2}


class Canvas:
    def __init__(self, fill):
        self.pixels = bytearray([COLOUR[fill]]) * (WIDTH * HEIGHT)

    def point(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.pixels[y * WIDTH + x] = COLOUR[colour]

    def rect(self, x, y, w, h, colour):
        for row in range(max(y, 0), min(y + h, HEIGHT)):
            start = row * WIDTH
            left, right = max(x, 0), min(x + w, WIDTH)
            if left < right:
                self.pixels[start + left:start + right] = bytes([COLOUR[colour]]) * (right - left)

    def frame(self, x, y, w, h, colour):
        self.rect(x, y, w, 1, colour)
        self.rect(x, y + h - 1, w, 1, colour)
        self.rect(x, y, 1, h, colour)
        self.rect(x + w - 1, y, 1, h, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.point(x, y, colour)

    def polygon(self, points, colour):
        """Fills a polygon with the even-odd rule, sampling pixel centres."""
        for y in range(HEIGHT):
            yc = y + 0.5
            crossings = []
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= yc < y1) or (y1 <= yc < y0):
                    crossings.append(x0 + (yc - y0) * (x1 - x0) / (y1 - y0))
            crossings.sort()
            for left, right in zip(crossings[::2], crossings[1::2]):
                for x in range(int(round(left)), int(round(right))):
                    self.point(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.point(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def text(self, x, y, text, colour, scale=2):
        for char in text.upper():
            glyph = GLYPHS[char]
            for row in range(5):
                for col in range(3):
                    if glyph[row * 3 + col] == "1":
                        self.rect(x + col * scale, y + row * scale, scale, scale, colour)
            x += 4 * scale

    def coarsen(self, block):
        for by in range(0, HEIGHT, block):
            for bx in range(0, WIDTH, block):
                value = self.pixels[by * WIDTH + bx]
                for y in range(by, min(by + block, HEIGHT)):
                    for x in range(bx, min(bx + block, WIDTH)):
                        self.pixels[y * WIDTH + x] = value

    def png(self):
        raw = b"".join(b"\x00" + bytes(self.pixels[y * WIDTH:(y + 1) * WIDTH])
                       for y in range(HEIGHT))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        palette = b"".join(bytes(rgb) for _, rgb in PALETTE)
        return (b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 3, 0, 0, 0))
                + chunk(b"PLTE", palette)
                + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def person(c, x, y, shirt, size=1.0):
    """A standing figure whose feet are at (x, y)."""
    h = int(34 * size)
    c.rect(x - int(5 * size), y - int(14 * size), int(4 * size), int(14 * size), "shadow")
    c.rect(x + int(1 * size), y - int(14 * size), int(4 * size), int(14 * size), "shadow")
    c.rect(x - int(6 * size), y - h + int(8 * size), int(12 * size), int(14 * size), shirt)
    c.ellipse(x, y - h + int(3 * size), max(int(4 * size), 2), max(int(4 * size), 2), "skin")


def room(c, wall="wall", floor="floor"):
    """A room seen from a corner camera: back wall, two side walls and the floor."""
    c.rect(0, 0, WIDTH, HEIGHT, wall)
    c.polygon([(0, HEIGHT), (70, 110), (250, 110), (WIDTH, HEIGHT)], floor)
    c.line(70, 0, 70, 110, "kerb")
    c.line(250, 0, 250, 110, "kerb")
    c.line(0, HEIGHT - 1, 70, 110, "kerb")
    c.line(WIDTH - 1, HEIGHT - 1, 250, 110, "kerb")
    c.line(70, 110, 250, 110, "kerb")


def draw_hospital(c):
    room(c, "white", "floor")
    for x in (90, 170):
        c.rect(x, 50, 34, 60, "glass")
        c.frame(x, 50, 34, 60, "steel")
    c.rect(140, 20, 20, 20, "white")
    c.rect(147, 23, 6, 14, "red")
    c.rect(143, 27, 14, 6, "red")
    c.rect(30, 120, 90, 14, "white")
    c.frame(30, 120, 90, 14, "steel")
    c.rect(30, 134, 4, 20, "steel")
    c.rect(116, 134, 4, 20, "steel")
    c.rect(34, 114, 20, 8, "glass")
    person(c, 200, 150, "green")
    person(c, 235, 140, "white", 0.9)
    c.rect(255, 120, 6, 30, "steel")
    c.ellipse(258, 116, 6, 6, "glass")


def draw_office(c):
    room(c, "wall", "floor")
    c.rect(100, 20, 120, 55, "glass")
    c.frame(100, 20, 120, 55, "steel")
    c.line(160, 20, 160, 74, "steel")
    for x, y in ((40, 118), (170, 118), (105, 145)):
        c.rect(x, y, 70, 10, "wood")
        c.rect(x + 4, y + 10, 4, 18, "shadow")
        c.rect(x + 62, y + 10, 4, 18, "shadow")
        c.rect(x + 25, y - 18, 22, 15, "screen")
        c.rect(x + 34, y - 3, 4, 3, "steel")
    person(c, 80, 135, "blue", 0.8)
    person(c, 215, 135, "orange", 0.8)
    c.rect(275, 110, 14, 20, "wood")
    c.ellipse(282, 100, 12, 14, "green")


def draw_parking_lot(c):
    c.rect(0, 0, WIDTH, 40, "sky")
    c.rect(0, 32, WIDTH, 10, "grass")
    c.polygon([(0, HEIGHT), (40, 42), (280, 42), (WIDTH, HEIGHT)], "asphalt")
    for i in range(8):
        top = 40 + i * 30
        bottom = i * 45 - 20
        c.line(top, 42, bottom, HEIGHT - 1, "white")
    cars = [(55, 70, "red"), (120, 62, "blue"), (178, 75, "white"), (226, 66, "yellow")]
    for x, y, colour in cars:
        c.rect(x, y, 30, 40, colour)
        c.rect(x + 4, y + 6, 22, 8, "glass")
        c.rect(x + 4, y + 28, 22, 6, "glass")
    c.rect(150, 120, 34, 46, "green")
    c.rect(155, 126, 24, 10, "glass")
    c.rect(20, 10, 4, 120, "steel")
    c.rect(14, 8, 16, 5, "lamp")
    c.rect(296, 10, 4, 120, "steel")
    c.rect(290, 8, 16, 5, "lamp")
    person(c, 110, 150, "orange")


def draw_warehouse(c):
    room(c, "steel", "floor")
    for x in (10, 250):
        c.rect(x, 20, 60, 130, "orange")
        for y in (20, 60, 100, 140):
            c.rect(x, y, 60, 5, "yellow")
        for y in (30, 70, 110):
            for bx in range(x + 4, x + 56, 16):
                c.rect(bx, y, 13, 30, "box")
                c.frame(bx, y, 13, 30, "wood")
    c.rect(100, 40, 120, 70, "shadow")
    c.rect(130, 50, 60, 60, "kerb")
    for y in range(55, 110, 8):
        c.line(130, y, 189, y, "steel")
    c.rect(120, 120, 50, 24, "yellow")
    c.rect(160, 100, 4, 44, "shadow")
    c.rect(170, 136, 26, 4, "shadow")
    c.ellipse(130, 146, 7, 7, "black")
    c.ellipse(160, 146, 7, 7, "black")
    c.rect(178, 122, 20, 14, "box")
    person(c, 215, 160, "yellow")


def draw_street(c):
    c.rect(0, 0, WIDTH, HEIGHT, "sky")
    for x, w, h, colour in ((0, 60, 90, "wall"), (60, 50, 70, "box"), (210, 55, 85, "kerb"),
                            (265, 55, 95, "wall")):
        c.rect(x, 100 - h, w, h, colour)
        for wy in range(100 - h + 8, 92, 16):
            for wx in range(x + 6, x + w - 8, 14):
                c.rect(wx, wy, 8, 10, "glass")
    c.polygon([(0, HEIGHT), (0, 100), (WIDTH, 100), (WIDTH, HEIGHT)], "kerb")
    c.polygon([(30, HEIGHT), (140, 100), (180, 100), (290, HEIGHT)], "asphalt")
    for i in range(5):
        y0 = 105 + i * 16
        c.polygon([(158, y0), (162, y0), (163 + i, y0 + 9), (157 - i, y0 + 9)], "white")
    for x, y, w, colour in ((120, 110, 24, "red"), (172, 125, 36, "blue"), (70, 145, 50, "white")):
        c.rect(x, y, w, w // 2, colour)
        c.rect(x + 3, y + 2, w - 6, w // 6 + 1, "glass")
        c.ellipse(x + 5, y + w // 2, 3, 3, "black")
        c.ellipse(x + w - 5, y + w // 2, 3, 3, "black")
    person(c, 15, 150, "green", 0.9)
    person(c, 300, 165, "orange")
    person(c, 282, 140, "blue", 0.7)
    c.rect(250, 60, 3, 60, "steel")
    c.rect(246, 56, 12, 4, "lamp")


def draw_shop(c):
    room(c, "wall", "floor")
    c.rect(90, 30, 140, 16, "red")
    c.text(124, 33, "SHOP", "white")
    c.rect(120, 60, 40, 50, "glass")
    c.frame(120, 60, 40, 50, "steel")
    for x in (10, 255):
        c.rect(x, 40, 55, 110, "wood")
        for y in (50, 80, 110):
            c.rect(x + 3, y, 49, 4, "shadow")
            colours = ("red", "blue", "yellow", "green", "orange")
            for i, bx in enumerate(range(x + 5, x + 50, 9)):
                c.rect(bx, y - 14, 7, 14, colours[(i + y) % len(colours)])
    c.rect(170, 118, 70, 26, "wood")
    c.rect(200, 108, 16, 10, "screen")
    person(c, 225, 118, "blue", 0.8)
    person(c, 110, 160, "green")
    person(c, 150, 150, "orange", 0.9)


SCENES = {
    "Hospital": draw_hospital,
    "Office": draw_office,
    "Parking Lot": draw_parking_lot,
    "Warehouse": draw_warehouse,
    "Street": draw_street,
    "Shop": draw_shop,
}


def picture(scene, encoding, resolution):
    canvas = Canvas("white")
    SCENES[scene](canvas)
    block = BLOCK_SIZE.get(resolution, 1)
    if block > 1:
        canvas.coarsen(block)
    caption = f"{encoding} {resolution}"
    canvas.rect(4, HEIGHT - 18, len(caption) * 8 + 6, 14, "label")
    canvas.text(8, HEIGHT - 15, caption, "white")
    return canvas.png()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "data")
    folder = os.path.join(data, "ScenePicture")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(data, "Scene.csv"), encoding="utf-8") as scene_file:
        rows = [line.rstrip("\r\n").split(",") for line in scene_file][1:]
    for row in rows:
        if len(row) < 5:
            continue
        scene, encoding, resolution, _, path = row[:5]
        if scene not in SCENES:
            sys.exit(f"no drawing for the scene {scene!r}")
        name = path.replace("\\", "/").rsplit("/", 1)[-1]
        with open(os.path.join(folder, name), "wb") as out:
            out.write(picture(scene, encoding, resolution))
    print(f"{len(rows)} pictures in {os.path.normpath(folder)}")


if __name__ == "__main__":
    main()
