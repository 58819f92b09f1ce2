#!/usr/bin/env python3
"""Writes resources/sounds/beep.wav: Velmo's own short beep (a 0.12 s
two-tone chime, 22050 Hz mono 16-bit, with a soft attack and decay)."""
import math
import struct
import sys
import wave

RATE = 22050
SECONDS = 0.12


def sample(i):
    t = i / RATE
    envelope = min(1.0, t / 0.005) * math.exp(-t / 0.04)
    tone = 0.6 * math.sin(2 * math.pi * 1320 * t) + 0.4 * math.sin(2 * math.pi * 880 * t)
    return int(12000 * envelope * tone)


def main(path):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", sample(i)) for i in range(int(RATE * SECONDS)))
        out.writeframes(frames)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/sounds/beep.wav")
