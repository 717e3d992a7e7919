#!/usr/bin/env python3
"""Writes the series pictures of the downloaded daily content (data/bundles/DailyContent): a
pitch strip across mown stripes under an evening sky, as PNG."""
import os
import struct
import zlib

OUT = os.path.join("data", "bundles", "DailyContent", "LiveChallenges")
W, H = 320, 128


def png(path, pixel):
    rows = b"".join(b"\x00" + b"".join(struct.pack("4B", *pixel(x, y)) for x in range(W)) for y in range(H))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, path), "wb") as f:
        f.write(data)


def weekend(x, y):
    horizon = 48
    if y < horizon:  # sky: gold low down, deep blue above
        t = y / horizon
        return (int(40 + 192 * t), int(60 + 125 * t), int(120 - 85 * t), 255)
    # the pitch strip narrowing towards the horizon, on two greens in stripes
    depth = (y - horizon) / (H - horizon)
    half = 8 + 40 * depth
    if abs(x - W / 2) < half:
        return (200, 176, 122, 255)
    stripe = int((x - W / 2) / (24 + 40 * depth)) % 2
    return (46, 125, 50, 255) if stripe else (56, 142, 60, 255)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    png("WeekendChase.png", weekend)
