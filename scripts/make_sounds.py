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


def tone(frequency, t, harmonics=(1.0,)):
    """A sum of sine partials of `frequency` at time t, the k-th weighted by harmonics[k - 1]."""
    return sum(weight * math.sin(2 * math.pi * frequency * (k + 1) * t) for k, weight in enumerate(harmonics))


class LowPass:
    """A one-pole low-pass filter; `amount` near 0 is dark, near 1 lets everything through."""

    def __init__(self):
        self.value = 0.0

    def step(self, sample, amount):
        self.value += amount * (sample - self.value)
        return self.value


def whoosh(rate, length, rising, seed):
    """Filtered noise whose brightness and level rise (or fall) over `length` seconds: the brush starting or stopping."""
    noise = Noise(seed)
    filt = LowPass()
    out = []
    for i in range(int(length * rate)):
        t = i / rate
        x = t / length if rising else 1.0 - t / length
        level = math.sin(math.pi * 0.5 * x) if rising else x * x
        out.append(0.55 * filt.step(noise.next(), 0.05 + 0.35 * x) * level * 2.2 * fade(t, length, 0.005))
    return out


def sweep_start(rate):
    return whoosh(rate, 0.3, True, 11)


def sweep_end(rate):
    return whoosh(rate, 0.35, False, 13)


def sweep_loop(rate):
    """One second of brushing: noise through a low-pass that breathes four times, so that the file loops."""
    length = 1.0
    noise = Noise(17)
    filt = LowPass()
    out = []
    count = int(length * rate)
    for i in range(count):
        t = i / rate
        wobble = 0.5 + 0.5 * math.sin(2 * math.pi * 4 * t)
        out.append(0.5 * filt.step(noise.next(), 0.12 + 0.1 * wobble) * (0.75 + 0.25 * wobble) * 2.0)
    # Blend the last 20 ms into the first so the seam does not click.
    edge = int(0.02 * rate)
    for i in range(edge):
        k = i / edge
        out[count - edge + i] = out[count - edge + i] * (1 - k) + out[i] * k
    return out


def cash_register(rate):
    """A drawer's clack followed by a bright bell (E6 then A6), 0.6 s."""
    length = 0.6
    noise = Noise(19)
    out = [0.0] * int(length * rate)
    for i in range(int(0.05 * rate)):
        t = i / rate
        out[i] += 0.5 * noise.next() * math.exp(-t * 90.0)
    for midi, start in ((88, 0.05), (93, 0.12)):
        frequency = note_frequency(midi)
        first = int(start * rate)
        for i in range(len(out) - first):
            t = i / rate
            out[first + i] += 0.28 * tone(frequency, t, (1.0, 0.0, 0.3)) * math.exp(-t * 6.0) * fade(t, length - start)
    return out


def diamond(rate):
    """Four quick glassy notes climbing a major chord, each ringing on, 0.6 s."""
    length = 0.6
    out = [0.0] * int(length * rate)
    for index, midi in enumerate((84, 88, 91, 96)):
        start = index * 0.06
        frequency = note_frequency(midi)
        first = int(start * rate)
        for i in range(len(out) - first):
            t = i / rate
            out[first + i] += 0.18 * tone(frequency, t, (1.0, 0.0, 0.0, 0.25)) * math.exp(-t * 7.0) * fade(
                t, length - start, 0.002)
    return out


def crack(rate):
    """A box breaking: a low thump under a burst of dark, crackling noise, 0.4 s."""
    length = 0.4
    noise = Noise(23)
    filt = LowPass()
    out = []
    for i in range(int(length * rate)):
        t = i / rate
        thump = math.sin(2 * math.pi * (90.0 - 80.0 * t) * t) * math.exp(-t * 18.0)
        crackle = filt.step(noise.next(), 0.3) * math.exp(-t * 12.0) * (1.0 if noise.next() > -0.6 else 0.3)
        out.append((0.6 * thump + 0.7 * crackle) * fade(t, length, 0.002))
    return out


def arpeggio(rate, notes, step, ring, gain, harmonics):
    length = step * (len(notes) - 1) + ring
    out = [0.0] * int(length * rate)
    for index, midi in enumerate(notes):
        first = int(index * step * rate)
        frequency = note_frequency(midi)
        for i in range(int(ring * rate)):
            t = i / rate
            out[first + i] += gain * tone(frequency, t, harmonics) * math.exp(-t * 4.0) * fade(t, ring, 0.003)
    return out


def level_up(rate):
    """A rising fanfare over a major triad and its octave (C5 E5 G5 C6), 0.75 s."""
    return arpeggio(rate, (72, 76, 79, 84), 0.09, 0.48, 0.22, (1.0, 0.4, 0.2))


def unlock(rate):
    """A latch click and an opening two-note chime (G5 then D6), 0.6 s."""
    out = arpeggio(rate, (79, 86), 0.1, 0.5, 0.25, (1.0, 0.0, 0.35))
    noise = Noise(29)
    for i in range(int(0.02 * rate)):
        out[i] += 0.4 * noise.next() * math.exp(-i / rate * 200.0)
    return out


def super_item(rate):
    """A shimmering chord (A4 C#5 E5 A5) with a light vibrato swelling and fading, 0.8 s."""
    length = 0.8
    out = []
    for i in range(int(length * rate)):
        t = i / rate
        vibrato = 1.0 + 0.006 * math.sin(2 * math.pi * 6 * t)
        chord = sum(math.sin(2 * math.pi * note_frequency(m) * vibrato * t) for m in (69, 73, 76, 81))
        out.append(0.13 * chord * math.sin(math.pi * t / length) * fade(t, length))
    return out


def crusher(rate):
    """One second of the crusher: a low motor hum with a grinding rasp eight times a second, so that it loops."""
    length = 1.0
    noise = Noise(31)
    filt = LowPass()
    out = []
    for i in range(int(length * rate)):
        t = i / rate
        hum = tone(55.0, t, (1.0, 0.5, 0.25))
        grind = filt.step(noise.next(), 0.25) * (0.5 + 0.5 * math.sin(2 * math.pi * 8 * t)) ** 2
        out.append(0.25 * hum + 0.6 * grind)
    return out


SOUNDS = [
    ("Click.wav", 44100, click),
    ("Coin.wav", 44100, coin),
    ("CashRegister.wav", 22050, cash_register),
    ("Diamond.wav", 22050, diamond),
    ("SweepStart.wav", 22050, sweep_start),
    ("SweepLoop.wav", 22050, sweep_loop),
    ("SweepEnd.wav", 22050, sweep_end),
    ("Break.wav", 22050, crack),
    ("LevelUp.wav", 22050, level_up),
    ("SuperItem.wav", 22050, super_item),
    ("Unlock.wav", 22050, unlock),
    ("Crusher.wav", 22050, crusher),
    ("MusicLoop.wav", 22050, music_loop),
]


# The peak of each file. Many sounds play at once (a flight of coins over the music and the brush), and the mix adds
# them up, so each sits well below full scale: effects at -12 dBFS, the brush that runs all the time lower still, and
# the coin, the click and the music, heard most often on their own, a little higher. With the mixer's rule that one
# clip does not pile up on itself, a busy moment stays below full scale.
EFFECT_PEAK = 0.25
PEAKS = {"MusicLoop.wav": 0.31, "SweepLoop.wav": 0.16, "Click.wav": 0.31, "Coin.wav": 0.31}


def leveled(samples, peak):
    """The samples scaled so that their largest magnitude is `peak`."""
    loudest = max((abs(value) for value in samples), default=0.0)
    if loudest == 0:
        return samples
    return [value * peak / loudest for value in samples]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, rate, make in SOUNDS:
        write_wav(os.path.join(folder, name), rate, leveled(make(rate), PEAKS.get(name, EFFECT_PEAK)))


if __name__ == "__main__":
    main()
