#!/usr/bin/env python3
"""Writes every sound of sounds.txt: short synthesised effects, one character per family,
and simple looping tunes for the music. Each is made as 16-bit mono PCM and encoded to MP3
with the `lame` encoder. The output depends only on the inputs.

usage: make_sounds.py SOUNDS_FILE OUTPUT_FOLDER LAME
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 22050


def tone(freq, seconds, volume=0.5, shape="sine", slide=0.0, decay=6.0):
    """A note of `freq` Hz that slides by `slide` octaves and fades exponentially."""
    out, phase = [], 0.0
    count = int(seconds * RATE)
    for n in range(count):
        t = n / RATE
        f = freq * 2 ** (slide * t / seconds)
        phase += 2 * math.pi * f / RATE
        if shape == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        elif shape == "triangle":
            v = 2 / math.pi * math.asin(math.sin(phase))
        else:
            v = math.sin(phase)
        attack = min(1.0, n / (RATE * 0.004))
        out.append(v * volume * attack * math.exp(-decay * t))
    return out


def noise(seconds, volume, rng, decay=8.0, smooth=0.0):
    out, last = [], 0.0
    for n in range(int(seconds * RATE)):
        last = last * smooth + rng.uniform(-1, 1) * (1 - smooth)
        out.append(last * volume * math.exp(-decay * n / RATE))
    return out


def mix(*parts):
    length = max(len(p) for p in parts)
    return [sum(p[n] for p in parts if n < len(p)) for n in range(length)]


def then(*parts):
    return [v for p in parts for v in p]


NOTES = {"c": 0, "cs": 1, "d": 2, "ds": 3, "e": 4, "f": 5, "fs": 6, "g": 7, "gs": 8, "a": 9,
         "as": 10, "b": 11}


def note_frequency(stem):
    """"cs1" is C sharp of the second octave; octave 0 starts at middle C."""
    name, octave = stem.rstrip("0123456789"), int(stem[len(stem.rstrip("0123456789")):] or 0)
    return 261.63 * 2 ** (octave + NOTES[name] / 12)


def effect(style, path, rng):
    stem = os.path.splitext(os.path.basename(path))[0]
    variant = rng.uniform(0.9, 1.12)
    if style == "click":
        return mix(tone(1800 * variant, 0.05, 0.5, "square", decay=60), noise(0.02, 0.2, rng, 120))
    if style == "tick":
        return tone(2400 * variant, 0.03, 0.35, decay=90)
    if style == "thud":
        return mix(tone(90 * variant, 0.25, 0.8, slide=-1, decay=14), noise(0.12, 0.35, rng, 30, 0.8))
    if style == "rise":
        return tone(300 * variant, 0.22, 0.5, "triangle", slide=1.5, decay=3)
    if style in ("fall", "down"):
        return tone(700 * variant, 0.3 if style == "fall" else 0.18, 0.5, "triangle", slide=-1.5, decay=3)
    if style == "hit":
        return mix(noise(0.15, 0.7, rng, 25), tone(160 * variant, 0.15, 0.5, "square", slide=-1, decay=20))
    if style == "boom":
        return mix(noise(0.7, 0.9, rng, 5, 0.9), tone(60 * variant, 0.6, 0.7, slide=-1, decay=5))
    if style == "coin":
        return then(tone(988 * variant, 0.07, 0.4, "square", decay=10),
                    tone(1319 * variant, 0.25, 0.4, "square", decay=9))
    if style == "chime":
        return mix(tone(880 * variant, 0.6, 0.4, decay=5), tone(1320 * variant, 0.6, 0.2, decay=6))
    if style == "note":
        return mix(tone(note_frequency(stem), 0.5, 0.45, "triangle", decay=4),
                   tone(note_frequency(stem) * 2, 0.5, 0.1, decay=7))
    if style == "buzz":
        return tone(110, 0.35, 0.45, "square", decay=3)
    if style == "jingle":
        steps = [523, 659, 784, 1047]
        return then(*[tone(f * variant, 0.12, 0.4, "square", decay=8) for f in steps[:-1]],
                    tone(steps[-1] * variant, 0.4, 0.4, "square", decay=5))
    if style == "whoosh":
        return [v * math.sin(math.pi * n / (0.4 * RATE)) for n, v in
                enumerate(noise(0.4, 0.6, rng, 0, 0.95))]
    if style == "squeak":
        return tone(1500 * variant, 0.12, 0.4, slide=0.8, decay=8)
    if style == "spring":
        return [v * (1 + 0.5 * math.sin(2 * math.pi * 18 * n / RATE)) for n, v in
                enumerate(tone(400 * variant, 0.35, 0.4, slide=1, decay=5))]
    if style == "hum":
        return [v * 0.6 * (0.6 + 0.4 * math.sin(2 * math.pi * 6 * n / RATE)) for n, v in
                enumerate(tone(140 * variant, 0.8, 0.6, "triangle", decay=1.5))]
    if style == "voice":
        return then(*[tone(rng.uniform(300, 500), 0.06, 0.35, "square", decay=20) for _ in range(4)])
    if style == "music":
        return tune(rng)
    sys.exit("unknown sound style %s for %s" % (style, path))


SCALE = [0, 2, 4, 7, 9, 12, 14, 16]


def tune(rng):
    """Eight bars over a four-chord loop; the end meets the start, so it loops cleanly."""
    root = rng.choice([196.0, 220.0, 246.9, 261.6])
    tempo = rng.uniform(0.16, 0.22)
    chords = rng.sample([0, 5, 7, 9, 3], 4)
    total = int(32 * 4 * tempo * RATE)
    out = [0.0] * total
    for bar in range(8):
        chord = chords[bar % 4]
        bass = root / 2 * 2 ** (chord / 12)
        start = int(bar * 16 * tempo * RATE)
        for beat in range(4):
            at = start + int(beat * 4 * tempo * RATE)
            for k, v in enumerate(tone(bass, 4 * tempo, 0.28, "triangle", decay=3)):
                if at + k < total:
                    out[at + k] += v
        for step in range(16):
            if rng.random() < 0.35:
                continue
            f = root * 2 ** ((chord + rng.choice(SCALE)) / 12)
            at = start + int(step * tempo * RATE)
            for k, v in enumerate(tone(f, tempo * 1.6, 0.18, "square", decay=6)):
                if at + k < total:
                    out[at + k] += v
    return out


def write_wav(samples, path):
    peak = max(1e-6, max(abs(v) for v in samples))
    scale = min(1.0, 0.9 / peak) * 32767
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(v * scale)) for v in samples))


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sounds_file, out_root, lame = sys.argv[1:]
    with tempfile.TemporaryDirectory() as scratch:
        for line in open(sounds_file, encoding="utf-8"):
            if not line.strip() or line.startswith("#"):
                continue
            style, path = line.split()
            rng = random.Random(zlib.crc32(path.encode()))
            pcm = os.path.join(scratch, "sound.wav")
            write_wav(effect(style, path, rng), pcm)
            target = os.path.join(out_root, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            bitrate = "96" if style == "music" else "64"
            subprocess.run([lame, "--quiet", "--noreplaygain", "-m", "m", "-b", bitrate, pcm, target],
                           check=True)


if __name__ == "__main__":
    main()
