#!/usr/bin/env python3
"""Writes the game's generated sound clips (tones and filtered noise) and the two play lists
under data/resources/Audio (run from the repository root)."""
import json
import math
import os
import random
import struct
import wave

RES = os.path.join("data", "resources", "Audio")
RATE = 22050


def write_wav(name, samples, rate=RATE):
    path = os.path.join(RES, "Clips", name + ".wav")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))
    return "Audio/Clips/" + name


def envelope(i, n, attack=0.01, release=0.2):
    t = i / n
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (1 - t) / release) if release > 0 else 1.0
    return a * r


def tones(freqs, note_len, volume=0.4, rate=RATE):
    out = []
    n = int(note_len * rate)
    for f in freqs:
        for i in range(n):
            v = 0.0 if f == 0 else math.sin(2 * math.pi * f * i / rate) + 0.3 * math.sin(4 * math.pi * f * i / rate)
            out.append(volume * v / 1.3 * envelope(i, n, 0.02, 0.3))
    return out


def noise(seconds, volume, smooth, seed, swell=False, rate=11025):
    rnd = random.Random(seed)
    n = int(seconds * rate)
    out, y = [], 0.0
    for i in range(n):
        y += smooth * (rnd.uniform(-1, 1) - y)
        shape = math.sin(math.pi * i / n) if swell else envelope(i, n, 0.05, 0.1)
        out.append(volume * y * shape * 3)
    return out


def click():
    n = int(0.04 * RATE)
    return [0.5 * math.sin(2 * math.pi * 1800 * i / RATE) * (1 - i / n) ** 3 for i in range(n)]


def thock(freq, seconds=0.12):
    n = int(seconds * RATE)
    return [0.8 * math.sin(2 * math.pi * freq * i / RATE * (1 - 0.4 * i / n)) * math.exp(-30 * i / n) for i in range(n)]


# Notes (Hz) of a light, looping menu tune.
C, D, E, G, A, HC = 262, 294, 330, 392, 440, 523
menu = {
    "sfx": [write_wav("ButtonClick", click())],
    "bg": [write_wav("MenuTheme", tones([C, E, G, E, D, G, A, G, E, C, D, E, C, 0, G, HC], 0.25, 0.25)),
           write_wav("MenuThemeShort", tones([G, E, C, 0], 0.3, 0.25))],
}

ingame_sfx = [write_wav("ButtonClickMatch", click()), write_wav("BatHit", thock(900)),
              write_wav("BowlerRunComplete", thock(300, 0.2)), write_wav("WicketHit", thock(1400, 0.25)),
              write_wav("DanceSong", tones([G, A, G, E, G, A, HC, A], 0.15, 0.3))]
ingame_crowd = [write_wav("CrowdNoiseBG", noise(3.0, 0.15, 0.08, 1), 11025),
                write_wav("CrowdCheerBoundary", noise(2.0, 0.45, 0.3, 2, True), 11025),
                write_wav("CrowdClap", noise(1.0, 0.35, 0.6, 3, True), 11025),
                write_wav("WicketTaken", noise(1.5, 0.45, 0.25, 4, True), 11025),
                write_wav("CrowdNoiseBowlingRun", noise(2.0, 0.25, 0.15, 5, True), 11025),
                write_wav("TeamIntroCheer", noise(2.5, 0.45, 0.3, 6, True), 11025)]

# Commentary lines stand in as short tone phrases, one or two takes each.
lines = ["BallMiss", "BatsmanIntro", "Bowled", "Catch", "Defence", "DotBall", "Fielding", "Four", "FreeHit",
         "Hattrik", "Idle", "Intro", "LBW", "OneRun", "RunOut", "Six", "ThreeRun", "TwoRun", "Wide"]
commentary = []
for k, line in enumerate(lines):
    base = 200 + 20 * k
    takes = [write_wav("Commentary_%s_0" % line, tones([base, base * 1.25, base * 1.5], 0.12, 0.3))]
    if line in ("OneRun", "DotBall", "Four", "Six", "Idle"):
        takes.append(write_wav("Commentary_%s_1" % line, tones([base * 1.5, base * 1.25, base], 0.12, 0.3)))
    commentary.append({"ElementName": line, "clips": takes})


def write_list(name, doc):
    path = os.path.join(RES, "AudioPlayLists", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


write_list("MenuAudioPlayList", {
    "_type": "PlayList",
    "_about": "Menu sounds: BGM 0 BackgroundMusic, 1 Tempbg; SFX 0 ButtonClick. Generated tones.",
    "commonClips": [], "bgClips": menu["bg"], "sfxClips": menu["sfx"], "commentaryClips": [],
    "crowdNoiseClips": []})
write_list("InGameAudioPlayList", {
    "_type": "PlayList",
    "_about": "Match sounds, indexed by the match's sound enumerations (SFX, crowd, commentary). Generated "
              "tones and filtered noise; commentary lines are tone phrases with one or two takes.",
    "commonClips": [], "bgClips": [], "sfxClips": ingame_sfx, "commentaryClips": commentary,
    "crowdNoiseClips": ingame_crowd})
