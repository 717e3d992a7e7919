#!/usr/bin/env python3
"""Writes the small white icons of the challenge screens (tinted by their images):
stars, boss crowns, lock, play and replay, as 64x64 PNGs under data/resources/UI Prefabs/Icons."""
import math
import os
import struct
import zlib

OUT = os.path.join("data", "resources", "UI Prefabs", "Icons")
N = 64


def png(path, alpha):
    rows = b"".join(b"\x00" + b"".join(struct.pack("4B", 255, 255, 255, a) for a in row) for row in alpha)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, path), "wb") as f:
        f.write(data)


def inside(poly, x, y):
    c = False
    for i in range(len(poly)):
        (x1, y1), (x2, y2) = poly[i], poly[i - 1]
        if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
            c = not c
    return c


def seg_dist(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    dx, dy = bx - ax, by - ay
    t = max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def raster(fn, ss=4):
    out = []
    for y in range(N):
        row = []
        for x in range(N):
            hits = sum(fn(x + (i + 0.5) / ss, y + (j + 0.5) / ss) for i in range(ss) for j in range(ss))
            row.append(int(255 * hits / (ss * ss)))
        out.append(row)
    return out


def star_poly(r_out=30, r_in=12.5):
    pts = []
    for k in range(10):
        r = r_out if k % 2 == 0 else r_in
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((32 + r * math.cos(a), 33 + r * math.sin(a)))
    return pts


def outline(poly, width):
    return lambda x, y: any(seg_dist(x, y, poly[i], poly[i - 1]) < width for i in range(len(poly)))


def main():
    os.makedirs(OUT, exist_ok=True)
    star = star_poly()
    png("StarFull.png", raster(lambda x, y: inside(star, x, y)))
    png("StarEmpty.png", raster(outline(star, 3.0)))
    crown = [(6, 50), (6, 16), (20, 32), (32, 10), (44, 32), (58, 16), (58, 50)]
    png("BossActive.png", raster(lambda x, y: inside(crown, x, y)))
    png("BossInactive.png", raster(outline(crown, 3.0)))
    png("Play.png", raster(lambda x, y: inside([(18, 10), (54, 32), (18, 54)], x, y)))
    png("Lock.png", raster(lambda x, y: (12 <= x <= 52 and 28 <= y <= 56) or
                           (y < 30 and 9 <= math.hypot(x - 32, y - 28) <= 16)))

    def replay(x, y):
        d = math.hypot(x - 32, y - 32)
        a = math.degrees(math.atan2(y - 32, x - 32)) % 360
        ring = 17 <= d <= 25 and not (300 <= a <= 350)
        head = inside([(46, 4), (60, 20), (40, 24)], x, y)
        return ring or head
    png("Replay.png", raster(replay))

    # Player roles: a bat, a ball with its seam, and both for an all-rounder.
    blade = [(24, 58), (14, 48), (40, 22), (50, 32)]
    handle = [(44, 20), (52, 12), (56, 16), (48, 24)]
    png("RoleBat.png", raster(lambda x, y: inside(blade, x, y) or inside(handle, x, y)))

    def ball(x, y, cx=32, cy=32, r=22):
        d = math.hypot(x - cx, y - cy)
        seam = abs((x - cx) - (y - cy)) < 2.0 and d < r - 4
        return d <= r and not seam
    png("RoleBall.png", raster(ball))
    small_blade = [(12, 56), (4, 48), (24, 28), (32, 36)]
    png("RoleAllRounder.png", raster(lambda x, y: ball(x, y, 42, 22, 16) or inside(small_blade, x, y)))

    # The games service: a game pad with its cross and two buttons cut out.
    def pad(x, y):
        body = (abs(x - 32) <= 20 and 20 <= y <= 44) or math.hypot(x - 12, y - 36) <= 10 or \
            math.hypot(x - 52, y - 36) <= 10
        cross = (abs(x - 18) <= 2 and abs(y - 32) <= 7) or (abs(y - 32) <= 2 and abs(x - 18) <= 7)
        keys = math.hypot(x - 44, y - 28) <= 3 or math.hypot(x - 50, y - 36) <= 3
        return body and not cross and not keys
    png("GamesService.png", raster(pad))


if __name__ == "__main__":
    main()
