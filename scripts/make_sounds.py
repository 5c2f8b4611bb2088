#!/usr/bin/env python3
"""Synthesises the game's sounds into content/sounds/ as 16-bit mono WAV files.

Usage: scripts/make_sounds.py [output folder]

Only the standard library is used, and the output is the same on every run: noise comes from a fixed linear
congruential generator and every sample is computed from its index, so the files change only when this script does.
"""

import math
import os
import struct
import sys
import wave

FULL_SCALE = 32767


def write_wav(path, rate, samples):
    """Writes float samples in -1..1 as 16-bit mono PCM, rounding to the nearest step and clipping."""
    frames = bytearray()
    for value in samples:
        frames += struct.pack("<h", max(-FULL_SCALE, min(FULL_SCALE, round(value * FULL_SCALE))))
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(bytes(frames))


class Noise:
    """White noise in -1..1 from a 32-bit linear congruential generator."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def fade(t, length, edge=0.004):
    """A gain that rises over `edge` seconds at the start and falls over `edge` seconds before `length`."""
    if t < 0 or t >= length:
        return 0.0
    return min(1.0, t / edge, (length - t) / edge)


def note_frequency(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def click(rate):
    """A short, dry tick: a falling sine chirp over a breath of noise, 40 ms."""
    length = 0.04
    noise = Noise(7)
    out = []
    phase = 0.0
    for i in range(int(length * rate)):
        t = i / rate
        phase += 2 * math.pi * (2600.0 - 18000.0 * t) / rate
        body = math.sin(phase) * math.exp(-t * 140.0)
        grit = noise.next() * math.exp(-t * 400.0) * 0.25
        out.append(0.7 * (body + grit) * fade(t, length, 0.001))
    return out


def coin(rate):
    """Two bright notes a fourth apart (B5 then E6), each a soft square with a ringing tail, 0.45 s."""
    notes = [(83, 0.0, 0.09), (88, 0.07, 0.38)]
    length = 0.45
    out = [0.0] * int(length * rate)
    for midi, start, duration in notes:
        frequency = note_frequency(midi)
        first = int(start * rate)
        for i in range(int(duration * rate)):
            t = i / rate
            wave_value = sum(math.sin(2 * math.pi * frequency * k * t) / k for k in (1, 3, 5))
            envelope = math.exp(-t * (9.0 if midi == 88 else 2.0)) * fade(t, duration, 0.002)
            out[first + i] += 0.35 * wave_value * envelope
    return out


def music_loop(rate):
    """Four chords (C, G, A minor, F) of one second each: a plucked arpeggio in eighths over a round bass.

    Every note ends inside its own slot, so the last sample leads into the first without a click and the file loops.
    """
    chords = [(48, [60, 64, 67, 72]), (43, [59, 62, 67, 71]), (45, [57, 60, 64, 69]), (41, [57, 60, 65, 69])]
    chord_length = 1.0
    step = chord_length / 8
    out = [0.0] * int(len(chords) * chord_length * rate)

    def add(midi, start, duration, gain, decay, brightness):
        frequency = note_frequency(midi)
        first = int(round(start * rate))
        for i in range(int(duration * rate)):
            t = i / rate
            tone = math.sin(2 * math.pi * frequency * t) + brightness * math.sin(4 * math.pi * frequency * t)
            out[first + i] += gain * tone * math.exp(-t * decay) * fade(t, duration, 0.006)

    for index, (bass, arpeggio) in enumerate(chords):
        start = index * chord_length
        add(bass, start, chord_length * 0.96, 0.30, 1.5, 0.15)
        for eighth in range(8):
            pitch = arpeggio[[0, 1, 2, 3, 2, 1, 2, 3][eighth]]
            add(pitch, start + eighth * step, step * 0.95, 0.14, 7.0, 0.35)
    return out


SOUNDS = [
    ("Click.wav", 44100, click),
    ("Coin.wav", 44100, coin),
    ("MusicLoop.wav", 22050, music_loop),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, rate, make in SOUNDS:
        write_wav(os.path.join(folder, name), rate, make(rate))


if __name__ == "__main__":
    main()
