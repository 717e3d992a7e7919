#!/usr/bin/env python3
"""Writes the pictures the store catalogue and the menu name: one per store item (its ImageURL,
under data/resources), one per store category (CategoryImageURL), the seven stadium tiles of the
stadium selection screen (UI Prefabs/Stadiums/Stadium_N), the coin icon and the default player
picture (UI Prefabs/Icons/Coin, Avatar), and the printed faces of the boundary boards
(StadiumData/Textures/Board_N). Flat shapes in the palette of the screens, made up for this game.
Run from the repository root."""
import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from stadiums import GROUNDS as STADIUMS, picture_colours  # noqa: E402

RES = os.path.join("data", "resources")
STORE = os.path.join(RES, "StoreData", "StoreData.json")

CREAM = (244, 243, 230)
DARK = (30, 30, 30)
GREEN = (32, 112, 60)
DEEP = (14, 42, 28)
GOLD = (232, 185, 35)
RED = (192, 57, 43)
MUTED = (138, 143, 140)
WOOD = (226, 196, 140)
WOOD_EDGE = (176, 140, 86)
SKIN = [(241, 204, 168), (198, 146, 104), (141, 92, 60), (224, 172, 128), (110, 70, 44)]
SHIRTS = [(32, 112, 60), (20, 60, 140), (190, 30, 45), (110, 40, 140), (230, 110, 20),
          (40, 150, 200), (30, 30, 30), (0, 120, 110)]


# --- drawing: a picture is a list of (inside(x, y), colour) layers, last on top ----------------

def png(path, w, h, pixels):
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    full = os.path.join(RES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


def render(w, h, layers, ss=3):
    # Each layer may carry a bounding box (x0, y0, x1, y1) so that a pixel tests only its own.
    boxed = []
    for layer in layers:
        fn, col = layer[0], layer[1]
        box = layer[2] if len(layer) > 2 else (0, 0, w, h)
        col = tuple(col) + ((255,) if len(col) == 3 else ())
        boxed.append((fn, col, box))
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            live = [(fn, col) for fn, col, b in boxed if b[0] - 1 <= x <= b[2] + 1 and b[1] - 1 <= y <= b[3] + 1]
            acc = [0.0, 0.0, 0.0, 0.0]
            for i in range(ss):
                for j in range(ss):
                    px, py = x + (i + 0.5) / ss, y + (j + 0.5) / ss
                    c = (0, 0, 0, 0)
                    for fn, col in reversed(live):
                        if fn(px, py):
                            c = col
                            break
                    a = c[3] / 255
                    for k in range(3):
                        acc[k] += c[k] * a
                    acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha <= 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(acc[k] / acc[3]) for k in range(3)) + (int(255 * alpha),))
        rows.append(row)
    return rows


def inside(poly, x, y):
    c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def bbox(poly, pad=0):
    xs, ys = [p[0] for p in poly], [p[1] for p in poly]
    return (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)


def poly(pts, col):
    return (lambda x, y: inside(pts, x, y), col, bbox(pts))


def circle(cx, cy, r, col):
    return (lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, col, (cx - r, cy - r, cx + r, cy + r))


def ring(cx, cy, r0, r1, col):
    return (lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1, col, (cx - r1, cy - r1, cx + r1, cy + r1))


def ellipse(cx, cy, rx, ry, col):
    return (lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, col, (cx - rx, cy - ry, cx + rx, cy + ry))


def box(x0, y0, x1, y1, col, r=0):
    def f(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        if r <= 0:
            return True
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return dx * dx + dy * dy <= r * r
    return (f, col, (x0, y0, x1, y1))


def seg(ax, ay, bx, by, width, col):
    def f(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return (f, col, (min(ax, bx) - width, min(ay, by) - width, max(ax, bx) + width, max(ay, by) + width))


def star_pts(cx, cy, r, inner=0.42):
    pts = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * inner
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def shade(col, f):
    return tuple(max(0, min(255, int(c * f))) for c in col[:3])


# A 5x7 block font for the numbers and words printed on pictures and boards.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11100 10010 10001 10001 10001 10010 11100",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "K": "10001 10010 10100 11000 10100 10010 10001",
    "L": "10000 10000 10000 10000 10000 10000 11111", "M": "10001 11011 10101 10101 10001 10001 10001",
    "N": "10001 10001 11001 10101 10011 10001 10001", "O": "01110 10001 10001 10001 10001 10001 01110",
    "P": "11110 10001 10001 11110 10000 10000 10000", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "!": "00100 00100 00100 00100 00100 00000 00100",
    "+": "00000 00100 00100 11111 00100 00100 00000", "&": "01100 10010 10100 01000 10101 10010 01101",
    " ": "00000 00000 00000 00000 00000 00000 00000",
}


def words(s, cx, cy, cell, col):
    # Centred text of 5x7 cells, one layer per lit cell row run.
    width = len(s) * 6 * cell - cell
    x0, y0 = cx - width / 2, cy - 3.5 * cell
    layers = []
    for n, ch in enumerate(s):
        rows = FONT[ch].split()
        for r, bits in enumerate(rows):
            c = 0
            while c < 5:
                if bits[c] == "1":
                    e = c
                    while e + 1 < 5 and bits[e + 1] == "1":
                        e += 1
                    gx = x0 + (n * 6 + c) * cell
                    layers.append(box(gx, y0 + r * cell, gx + (e - c + 1) * cell, y0 + (r + 1) * cell, col))
                    c = e + 1
                else:
                    c += 1
    return layers


# --- pictures ----------------------------------------------------------------------------------
W, H = 180, 120


def bat(i):
    stickers = [GREEN, (20, 60, 140), RED, (110, 40, 140), (230, 110, 20)]
    grips = [DARK, (20, 60, 140), RED, (30, 30, 30), GOLD]
    s = stickers[i % len(stickers)]
    # The bat lies across the frame, toe bottom-left, handle top-right.
    ax, ay, bx, by = 38, 100, 122, 34
    ux, uy = (bx - ax) / math.hypot(bx - ax, by - ay), (by - ay) / math.hypot(bx - ax, by - ay)
    nx, ny = -uy, ux

    def quad(t0, t1, half0, half1, sx=ax, sy=ay):
        p0 = (sx + ux * t0, sy + uy * t0)
        p1 = (sx + ux * t1, sy + uy * t1)
        return [(p0[0] + nx * half0, p0[1] + ny * half0), (p1[0] + nx * half1, p1[1] + ny * half1),
                (p1[0] - nx * half1, p1[1] - ny * half1), (p0[0] - nx * half0, p0[1] - ny * half0)]
    length = math.hypot(bx - ax, by - ay)
    layers = [poly(quad(-4, length + 2, 17, 17), WOOD_EDGE), poly(quad(-2, length, 15, 15), WOOD),
              poly(quad(length * 0.62, length * 0.84, 15, 15), s),
              poly(quad(length * 0.66, length * 0.8, 9, 9), CREAM),
              poly(quad(length * 0.1, length * 0.22, 15, 15), s)]
    layers += [poly(quad(length, length + 34, 5, 5), grips[i % len(grips)])]
    for k in range(5):
        t = length + 4 + k * 6
        layers.append(poly(quad(t, t + 2, 5.5, 5.5), shade(grips[i % len(grips)], 1.5)))
    return layers


def ball(col, seam):
    cx, cy, r = 90, 60, 44
    layers = [circle(cx + 4, cy + 5, r, (0, 0, 0, 60)), circle(cx, cy, r, col),
              circle(cx - 14, cy - 16, r * 0.35, shade(col, 1.25) + (110,))]
    layers.append((lambda x, y: abs((x - cx) * 0.8 + (y - cy) * 0.6) < 2.2 and (x - cx) ** 2 + (y - cy) ** 2 < (r - 2) ** 2,
                   seam, (cx - r, cy - r, cx + r, cy + r)))
    for k in range(-5, 6):
        px, py = cx + 0.6 * k * 7, cy - 0.8 * k * 7
        layers.append(seg(px - 4 * 0.8, py - 4 * 0.6, px + 4 * 0.8, py + 4 * 0.6, 1.4, seam))
    return layers


def theme(bg, panel, accent):
    layers = [box(20, 8, 160, 112, shade(bg, 0.7), 8), box(24, 12, 156, 108, bg, 6),
              box(24, 12, 156, 30, panel, 0), box(34, 40, 94, 96, CREAM, 4), box(102, 40, 146, 66, panel, 4),
              box(102, 72, 146, 96, accent, 4)]
    layers += [box(40, 48, 88, 54, MUTED), box(40, 60, 76, 64, MUTED), box(30, 17, 70, 25, CREAM)]
    return layers


def bolt(cx, cy, s, col):
    pts = [(0, -1), (-0.45, 0.12), (-0.05, 0.12), (-0.25, 1), (0.45, -0.15), (0.05, -0.15), (0.25, -1)]
    return poly([(cx + x * s * 0.6, cy + y * s) for x, y in pts], col)


def energy(n):
    layers = []
    offsets = {1: [0], 2: [-22, 22], 3: [-40, 0, 40]}[n]
    for dx in offsets:
        layers += [bolt(90 + dx + 3, 63, 46, shade(GOLD, 0.45)), bolt(90 + dx, 60, 46, GOLD)]
    return layers


def coin(cx, cy, r, col=GOLD):
    return [circle(cx, cy + 3, r, shade(col, 0.6)), circle(cx, cy, r, col), ring(cx, cy, r * 0.68, r * 0.8, shade(col, 0.78))]


def coins(n):
    layers = []
    spots = {1: [(90, 62)], 2: [(70, 70), (104, 56)], 3: [(60, 74), (96, 74), (78, 46)]}[n]
    for k, (x, y) in enumerate(spots):
        for h in range(3 + k):
            layers += coin(x, y - h * 6 + 14, 22)
    return layers


def chat(i):
    col = [GREEN, (20, 60, 140)][i % 2]
    tail = [(50, 86), (42, 108), (70, 88)]
    layers = [box(22, 14, 158, 92, col, 14), poly(tail, col)]
    for k, w in enumerate([96, 72, 84]):
        layers.append(box(40, 30 + k * 18, 40 + w, 38 + k * 18, CREAM, 4))
    return layers


def player(i):
    shirt = SHIRTS[i % len(SHIRTS)]
    skin = SKIN[(i * 3) % len(SKIN)]
    hair = [(40, 30, 20), (20, 20, 20), (120, 80, 40), (60, 40, 30)][i % 4]
    helmet = i % 3 == 0
    layers = [box(0, 0, W, H, shade(shirt, 0.35)), ellipse(90, 124, 62, 40, shirt),
              poly([(78, 84), (102, 84), (90, 100)], CREAM), box(82, 70, 98, 88, shade(skin, 0.9)),
              ellipse(90, 54, 22, 26, skin)]
    if helmet:
        layers += [ellipse(90, 44, 25, 20, (20, 40, 90)), box(64, 44, 116, 50, (20, 40, 90)),
                   seg(72, 56, 108, 56, 2.5, MUTED), seg(72, 64, 108, 64, 2.5, MUTED)]
    else:
        layers += [ellipse(90, 36, 22, 12, hair), circle(82, 55, 2.4, DARK), circle(98, 55, 2.4, DARK),
                   seg(84, 68, 96, 68, 2, shade(skin, 0.6))]
    return layers


def trophy():
    return [poly([(56, 18), (124, 18), (116, 58), (100, 72), (80, 72), (64, 58)], GOLD),
            ring(56, 36, 10, 16, GOLD), ring(124, 36, 10, 16, GOLD), box(84, 70, 96, 88, shade(GOLD, 0.85)),
            box(66, 88, 114, 102, shade(GOLD, 0.7), 3), box(60, 100, 120, 110, DEEP, 2),
            poly(star_pts(90, 40, 12), CREAM)]


def heart(plus):
    pts = [(90 + 44 * math.sin(t) ** 3 * 16 / 16, 56 - (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
                                                      - math.cos(4 * t)) * 2.9) for t in [k * math.pi / 40 for k in range(80)]]
    layers = [poly(pts, RED)]
    if plus:
        layers += [box(84, 36, 96, 72, CREAM), box(72, 48, 108, 60, CREAM)]
    else:
        layers += [box(84, 40, 96, 68, CREAM)]
    return layers


def overs(n):
    return [circle(90, 60, 50, DEEP), ring(90, 60, 44, 50, GOLD)] + words(str(n), 90, 54, 6, CREAM) + \
        words("OVERS", 90, 88, 2.4, GOLD)


def stumps_picture():
    layers = [box(0, 92, W, H, (46, 125, 50)), box(50, 96, 130, 104, (200, 176, 122))]
    for x in (70, 88, 106):
        layers.append(box(x - 3, 24, x + 3, 98, CREAM, 2))
    layers += [box(66, 20, 90, 24, CREAM, 1), box(90, 20, 112, 24, CREAM, 1)]
    layers += [circle(138, 72, 14, RED), seg(128, 62, 148, 82, 1.5, CREAM)]
    return layers


def ladder():
    layers = []
    for k in range(5):
        layers.append(box(24 + k * 28, 96 - k * 18, 52 + k * 28, 104, shade(GREEN, 0.8 + k * 0.1), 3))
    layers += [poly(star_pts(150, 20, 14), GOLD)]
    return layers


def shield():
    pts = [(90, 10), (140, 24), (134, 74), (90, 110), (46, 74), (40, 24)]
    inner = [(90, 20), (130, 31), (125, 72), (90, 100), (55, 72), (50, 31)]
    return [poly(pts, GOLD), poly(inner, (20, 60, 140)), seg(60, 40, 120, 86, 10, CREAM),
            circle(90, 60, 12, RED)]


def pass_badge():
    return [circle(90, 60, 50, (110, 40, 140)), ring(90, 60, 42, 48, GOLD), poly(star_pts(90, 60, 32), GOLD)]


def target():
    return [circle(90, 60, 50, CREAM), circle(90, 60, 40, RED), circle(90, 60, 28, CREAM), circle(90, 60, 16, RED),
            seg(90, 60, 150, 12, 4, DARK), poly([(150, 12), (160, 6), (156, 18)], DARK)]


def ground_picture(w, h, sky_top, sky_low, stand, roof, lights=False, night=False):
    # A ground from behind the bowler's arm: sky, a ring of stands, the outfield in stripes.
    horizon = h * 0.45
    layers = [(lambda x, y: True, sky_top, (0, 0, w, h)), box(0, horizon * 0.5, w, horizon, sky_low)]
    layers.append(box(0, horizon - h * 0.18, w, horizon + 2, stand))
    for k in range(8):
        x0 = k * w / 8
        layers.append(box(x0 + 2, horizon - h * 0.18, x0 + w / 8 - 2, horizon - h * 0.15, roof))
    for r in range(3):
        y = horizon - h * 0.12 + r * h * 0.04
        layers.append(box(0, y, w, y + h * 0.01, shade(stand, 0.75)))
    if lights:
        for x in (w * 0.12, w * 0.88):
            layers += [box(x - 1.5, horizon - h * 0.36, x + 1.5, horizon - h * 0.18, MUTED),
                       box(x - 7, horizon - h * 0.42, x + 7, horizon - h * 0.35, (255, 250, 210))]
    green_a, green_b = ((30, 90, 40), (36, 104, 46)) if night else ((46, 125, 50), (56, 142, 60))
    layers.append(box(0, horizon, w, h, green_a))
    for k in range(-6, 7, 2):
        pts = [(w / 2 + k * w * 0.02, horizon), (w / 2 + (k + 1) * w * 0.02, horizon),
               (w / 2 + (k + 1) * w * 0.16, h), (w / 2 + k * w * 0.16, h)]
        layers.append(poly(pts, green_b))
    layers.append(poly([(w / 2 - w * 0.02, horizon + h * 0.06), (w / 2 + w * 0.02, horizon + h * 0.06),
                        (w / 2 + w * 0.07, h), (w / 2 - w * 0.07, h)], (200, 176, 122)))
    layers.append(box(0, horizon + 1, w, horizon + 3, CREAM))
    return layers


# The seven grounds offered by the stadium selection screen, in list order, as stadiums.py builds them.
GROUNDS = [picture_colours(g) for g in STADIUMS]


def category_picture(name):
    kind = {"Bats": lambda: bat(0), "Balls": lambda: ball((178, 34, 34), CREAM), "Themes": lambda: theme(DEEP, GREEN, GOLD),
            "Coins": lambda: coins(3), "Energy": lambda: energy(1), "Players": lambda: player(1),
            "Chat": lambda: chat(0), "Overs": lambda: overs(20), "Power-ups": lambda: heart(True),
            "Modes": stumps_picture}
    return kind[name]()


def item_picture(kind, k, row):
    if kind == "StoreBat":
        return bat(k)
    if kind == "StoreBall":
        return ball([(178, 34, 34), (240, 240, 235), (236, 120, 170)][k % 3], [CREAM, RED, CREAM][k % 3])
    if kind == "StoreTheme":
        return [theme(DEEP, GREEN, GOLD), theme((10, 20, 60), (20, 60, 140), CREAM),
                theme((60, 30, 10), (230, 110, 20), GOLD)][k % 3]
    if kind == "StoreEnergy":
        return energy(k % 3 + 1)
    if kind == "StoreCoin":
        return coins(k % 3 + 1)
    if kind == "StoreChat":
        return chat(k)
    if kind == "StorePlayer":
        return player(k)
    if kind == "StoreStadium":
        return ground_picture(W, H, *GROUNDS[k % len(GROUNDS)])
    if kind == "StoreTournament":
        return trophy()
    if kind == "StoreRevive":
        return heart(k % 2 == 1)
    if kind == "StoreOver":
        return overs([10, 20, 50][k % 3])
    if kind == "StoreGameMode":
        return [stumps_picture(), ladder()][k % 2]
    if kind == "StoreLeagues":
        return shield()
    if kind == "StoreCombo":
        return pass_badge()
    if kind == "StoreChallenge":
        return target()
    return None


def board(k):
    # The boundary boards' printed faces (512x64 textures over the 8.3 m x 0.9 m boards).
    w, h = 256, 32
    faces = [("TORVALE CC", GREEN, CREAM), ("FOUR!", (20, 60, 140), GOLD), ("BAT & BALL", RED, CREAM),
             ("SIX!", DARK, GOLD), ("GO TEAM", (230, 110, 20), DARK), ("CRICKET", CREAM, GREEN)]
    text, bg, fg = faces[k % len(faces)]
    return w, h, [box(0, 0, w, h, bg), box(0, 0, w, 2, shade(bg, 0.6)), box(0, h - 2, w, h, shade(bg, 0.6))] + \
        words(text, w / 2, h / 2, 3.4, fg)


def main():
    store = json.load(open(STORE))
    made = 0
    for cat in store["StoreCategory"]:
        url = cat.get("CategoryImageURL", "")
        if url:
            png(url, W, H, render(W, H, category_picture(cat["Category"])))
            made += 1
    for key, rows in store.items():
        if not key.startswith("Store") or key in ("StoreCategory", "StoreIAPProducts") or not isinstance(rows, list):
            continue
        for k, row in enumerate(rows):
            url = row.get("ImageURL", "")
            layers = item_picture(row.get("SubCategoryType", ""), k, row)
            if url and layers:
                png(url, W, H, render(W, H, layers))
                made += 1
    for n, g in enumerate(GROUNDS):
        png("UI Prefabs/Stadiums/Stadium_%d" % (n + 1), 140, 72, render(140, 72, ground_picture(140, 72, *g)))
    png("UI Prefabs/Icons/Coin", 64, 64, render(64, 64, coin(32, 30, 26) + words("C", 32, 30, 3.2, shade(GOLD, 0.6))))
    avatar = [circle(32, 32, 32, (40, 66, 52)), circle(32, 25, 12, CREAM), ellipse(32, 60, 22, 16, CREAM)]
    png("UI Prefabs/Icons/Avatar", 64, 64, render(64, 64, avatar))
    for k in range(6):
        w, h, layers = board(k)
        png("StadiumData/Textures/Board_%d" % k, w, h, render(w, h, layers, 2))
    print("pictures written:", made + len(GROUNDS) + 2 + 6)


if __name__ == "__main__":
    main()
