#!/usr/bin/env python3
"""Writes the team flags: one made-up flag per team of data/resources/GameData/GameContent.json,
drawn from the team's colours and a design chosen by its index, in one sheet
(data/resources/Flags/TeamFlags.png) with its frames (TeamFlags.json): "Flag_<short>" at
120x80 and "FlagSmall_<short>" at 60x40. Run from the repository root."""
import colorsys
import json
import math
import os
import struct
import zlib

SRC = os.path.join("data", "resources", "GameData", "GameContent.json")
OUT = os.path.join("data", "resources", "Flags")
W, H = 120, 80
COLS = 8
# Strong field colours for the flags; the team's own jersey colour leads.
FIELD = [(190, 30, 45), (20, 60, 140), (0, 120, 70), (250, 200, 40), (30, 30, 30), (240, 240, 235),
         (110, 40, 140), (230, 110, 20), (40, 150, 200), (120, 20, 30)]


def hex_rgb(h):
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def strong(rgb):
    # Flag dyes: the jersey's hue, made bold enough to read on a small card.
    h, l, s = colorsys.rgb_to_hls(*(c / 255 for c in rgb))
    r, g, b = colorsys.hls_to_rgb(h, min(max(l, 0.3), 0.55), max(s, 0.6))
    return (int(r * 255), int(g * 255), int(b * 255))


def distance(a, b):
    return sum((x - y) ** 2 for x, y in zip(a, b)) ** 0.5


def palette(team):
    first = strong(hex_rgb(team["JerseyMat"]))
    second = strong(hex_rgb(team["PatternColor"]))
    if distance(first, second) < 120:
        second = max(FIELD, key=lambda c: distance(c, first))
    third = max(FIELD, key=lambda c: min(distance(c, first), distance(c, second)))
    return first, second, third


def star(cx, cy, r):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.42
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def inside(poly, x, y):
    c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


# Designs: each maps a point of the 120x80 field (u, v) and the three colours to a colour.
def tricolour_h(u, v, a, b, c):
    return (a, b, c)[min(2, int(v / (H / 3)))]


def tricolour_v(u, v, a, b, c):
    return (a, b, c)[min(2, int(u / (W / 3)))]


def cross(u, v, a, b, c):
    if abs(u - 42) < 9 or abs(v - 40) < 9:
        return c if abs(u - 42) < 4 or abs(v - 40) < 4 else b
    return a


def diagonal(u, v, a, b, c):
    d = (u / W) - (v / H)
    if abs(d) < 0.14:
        return c
    return a if d > 0 else b


def disc(u, v, a, b, c):
    if math.hypot(u - 60, v - 40) < 22:
        return b
    return a if abs(v - 40) > 30 else (c if abs(v - 40) > 26 else a)


STAR_CANTON, STAR_HOIST = star(27, 20, 14), star(18, 40, 10)


def canton(u, v, a, b, c):
    if u < 54 and v < 40:
        return c if inside(STAR_CANTON, u, v) else b
    return c if 56 <= v < 68 else a


def chevron(u, v, a, b, c):
    if u < 50 - abs(v - 40) * 1.25:
        return c if inside(STAR_HOIST, u, v) else b
    return a if v < 40 else tuple(int(x * 0.8) for x in a)


def quartered(u, v, a, b, c):
    if math.hypot(u - 60, v - 40) < 14:
        return c
    return a if (u < 60) != (v < 40) else b


DESIGNS = [tricolour_h, cross, diagonal, disc, tricolour_v, canton, chevron, quartered]


def flag_pixels(team, w, h):
    a, b, c = palette(team)
    design = DESIGNS[team["TeamIndex"] % len(DESIGNS)]
    ss = 3
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            acc = [0, 0, 0]
            for i in range(ss):
                for j in range(ss):
                    col = design((x + (i + 0.5) / ss) * W / w, (y + (j + 0.5) / ss) * H / h, a, b, c)
                    for k in range(3):
                        acc[k] += col[k]
            px = [int(t / (ss * ss)) for t in acc]
            if x == 0 or y == 0 or x == w - 1 or y == h - 1:  # a thin dark edge on light fields
                px = [int(t * 0.7) for t in px]
            row.append(tuple(px) + (255,))
        rows.append(row)
    return rows


def png(path, width, height, pixels):
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *pixels[y][x]) for x in range(width))
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def main():
    teams = json.load(open(SRC))["TeamInfo"]
    # Each cell: the large flag with the small one below it.
    cell_w, cell_h = W, H + H // 2
    sheet_w, sheet_h = COLS * cell_w, ((len(teams) + COLS - 1) // COLS) * cell_h
    sheet = [[(0, 0, 0, 0)] * sheet_w for _ in range(sheet_h)]
    frames = []
    for n, team in enumerate(teams):
        ox, oy = (n % COLS) * cell_w, (n // COLS) * cell_h
        for name, w, h, dy in ((team["FlagName"], W, H, 0), (team["FlagNameSmall"], W // 2, H // 2, H)):
            pixels = flag_pixels(team, w, h)
            for y in range(h):
                sheet[oy + dy + y][ox:ox + w] = pixels[y]
            frames.append({"name": name, "x": ox, "y": oy + dy, "w": w, "h": h})
    os.makedirs(OUT, exist_ok=True)
    png(os.path.join(OUT, "TeamFlags.png"), sheet_w, sheet_h, sheet)
    with open(os.path.join(OUT, "TeamFlags.json"), "w") as f:
        json.dump({"_about": "Frames of the team flag sheet written by scripts/authoring/team_flags.py: "
                             "each team's flag and its small copy.", "sprites": frames}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
