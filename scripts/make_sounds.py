#!/usr/bin/env python3
"""Writes the game's sound-slot clips to assets/sounds/: one short mono 16-bit WAV per slot.

Tones for signals, noise bursts for impacts and surfaces, and one-second clips for the slots
that loop. The output is deterministic, so running it again changes nothing.
"""
import math
import pathlib
import random
import struct
import wave

RATE = 22050

# name, kind, seconds, base frequency (Hz) or noise colour
SLOTS = [
    ("flag", "tone", 0.40, 880),
    ("boostStart", "sweep", 0.35, 300),
    ("boostLoop", "noise", 1.00, 0.6),
    ("buttonDown", "tone", 0.08, 1200),
    ("crashCoins", "tone", 0.25, 1560),
    ("resultPageTick", "tone", 0.05, 1000),
    ("resultPageShow", "sweep", 0.45, 500),
    ("pointsShow", "tone", 0.15, 660),
    ("pointsHide", "tone", 0.15, 440),
    ("skidmarksLoop", "noise", 1.00, 0.9),
    ("engineStart", "sweep", 0.60, 60),
    ("engineLoop", "tone", 1.00, 90),
    ("upgrade", "sweep", 0.30, 700),
    ("buttonSlide", "noise", 0.20, 0.3),
    ("hit1", "noise", 0.18, 0.1),
    ("hit2", "noise", 0.22, 0.2),
    ("hit3", "noise", 0.26, 0.15),
    ("hitHorn", "tone", 0.50, 350),
    ("flyLoop", "noise", 1.00, 0.4),
    ("resultPageTick2", "tone", 0.05, 1250),
    ("buttonInactive", "tone", 0.12, 220),
    ("waterSplash", "noise", 0.50, 0.7),
    ("engineElectricLoop", "tone", 1.00, 180),
    ("szlabanCrack", "noise", 0.30, 0.05),
    ("enginePlaneLoop", "tone", 1.00, 120),
    ("pickupCoin", "tone", 0.20, 1760),
]


def samples(kind, seconds, value, rng):
    count = int(RATE * seconds)
    fade = max(1, int(RATE * 0.005))
    last = 0.0
    for i in range(count):
        t = i / RATE
        if kind == "tone":
            s = math.sin(2 * math.pi * value * t)
        elif kind == "sweep":
            s = math.sin(2 * math.pi * value * t * (1 + t / seconds))
        else:
            # One-pole low-pass over white noise: a higher value is a brighter noise.
            last = last + value * (rng.uniform(-1, 1) - last)
            s = last / max(value, 0.05) * 0.5
        envelope = min(1.0, i / fade, (count - 1 - i) / fade)
        yield max(-1.0, min(1.0, s * envelope * 0.5))


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "sounds"
    out.mkdir(parents=True, exist_ok=True)
    for index, (name, kind, seconds, value) in enumerate(SLOTS):
        rng = random.Random(index)
        frames = b"".join(struct.pack("<h", int(s * 32767)) for s in samples(kind, seconds, value, rng))
        with wave.open(str(out / f"{name}.wav"), "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(frames)


if __name__ == "__main__":
    main()
