#!/usr/bin/env python3
"""Makes the game's music loops and sound effects from code, as mono 16-bit 22050 Hz WAV.

Usage: tools/synth_sounds.py [out_dir]   (default: assets/Data/Resources/Sounds)

Everything here is composed and synthesized in this file; the output is deterministic.
Music loops are mixed on a circular buffer, so the notes ringing past the end of a loop sound
again at its start and the loop joins without a click.
"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi

NOTE = {n: i for i, n in enumerate(['C', 'C#', 'D', 'D#', 'E', 'F', 'F#', 'G', 'G#', 'A', 'A#', 'B'])}


def hz(name):
    """'A4' -> 440.0, 'F#3' -> ..."""
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2 ** ((NOTE[pitch] + 12 * (octave + 1) - 69) / 12)


class Track:
    def __init__(self, seconds, loop=True):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n
        self.loop = loop

    def add(self, start, samples, gain=1.0):
        i0 = int(start * RATE)
        for k, v in enumerate(samples):
            i = i0 + k
            if self.loop:
                i %= self.n
            elif i >= self.n:
                break
            self.buf[i] += v * gain

    def normalized(self, peak):
        top = max(abs(v) for v in self.buf) or 1.0
        return [v * peak / top for v in self.buf]


def envelope(i, n, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def epiano(freq, seconds, decay=1.6):
    """Soft electric piano: a sine with a little second and third harmonic, bell-like decay."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        d = math.exp(-t / decay)
        v = (math.sin(TAU * freq * t) + 0.25 * math.sin(TAU * 2 * freq * t) * math.exp(-t * 3)
             + 0.08 * math.sin(TAU * 3 * freq * t) * math.exp(-t * 6))
        out.append(v * d * envelope(i, n, 0.004, 0.08))
    return out


def pad(freqs, seconds):
    """Warm pad: slightly detuned sines with a slow swell."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for f in freqs:
            v += math.sin(TAU * f * 0.997 * t) + math.sin(TAU * f * 1.003 * t + 1.0)
        out.append(v / (2 * len(freqs)) * envelope(i, n, seconds * 0.35, seconds * 0.35))
    return out


def music_box(freq, seconds):
    """Music box tine: a high sine with an inharmonic partial, fast decay."""
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        v = math.sin(TAU * freq * t) * math.exp(-t * 2.2) + 0.3 * math.sin(
            TAU * freq * 4.2 * t) * math.exp(-t * 9)
        out.append(v * envelope(i, n, 0.002, 0.05))
    return out


def pluck(freq, seconds, rng, brightness=0.5):
    """Karplus-Strong string: a harp or nylon guitar note."""
    period = max(2, int(RATE / freq))
    line = [rng.uniform(-1, 1) for _ in range(period)]
    # A softer pick: smooth the initial noise.
    for _ in range(2):
        line = [(line[k] + line[k - 1]) / 2 for k in range(period)]
    mean = sum(line) / period  # no offset: a loop would carry it as a constant hum of DC
    line = [v - mean for v in line]
    out = []
    n = int(seconds * RATE)
    idx = 0
    damp = 0.996
    for i in range(n):
        cur = line[idx]
        nxt = line[(idx + 1) % period]
        line[idx] = damp * (brightness * cur + (1 - brightness) * (cur + nxt) / 2)
        out.append(cur * envelope(i, n, 0.001, 0.05))
        idx = (idx + 1) % period
    return out


def write(path, samples):
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, v)) * 32767))
                               for v in samples))


# ---- music ---------------------------------------------------------------------------

def menu_theme():
    """A slow waltz in F: Fmaj7 - Dm7 - Bbmaj7 - C7sus, arpeggiated piano over a pad,
    with a short music-box line on top. 4 bars of 3/4 at 90 bpm: 8 s."""
    beat = 60 / 90
    bars = [['F3', 'A3', 'C4', 'E4'], ['D3', 'F3', 'A3', 'C4'],
            ['A#2', 'D3', 'F3', 'A3'], ['C3', 'F3', 'G3', 'A#3']]
    tr = Track(12 * beat)
    for b, chord in enumerate(bars):
        t0 = b * 3 * beat
        tr.add(t0, pad([hz(n) for n in chord[1:]], 3 * beat * 1.3), 0.22)
        tr.add(t0, epiano(hz(chord[0]) / 2, 3 * beat * 1.2, 2.0), 0.35)
        pattern = [1, 2, 3, 2, 3, 2]  # eighth notes over the bar
        for k, ci in enumerate(pattern):
            tr.add(t0 + k * beat / 2, epiano(hz(chord[ci]) * 2, 1.4, 1.0), 0.16)
    melody = [('A5', 0, 1.5), ('G5', 1.5, 0.5), ('F5', 2, 1), ('A5', 3, 2), ('C6', 5, 1),
              ('A#5', 6, 1.5), ('A5', 7.5, 0.5), ('F5', 8, 1), ('G5', 9, 3)]
    for note, at, _length in melody:
        tr.add(at * beat, music_box(hz(note), 1.8), 0.16)
    return tr.normalized(0.55)


def chapter_morning():
    """A bright morning in C: harp arpeggios C - Am - F - G, 4/4 at 120 bpm: 8 s."""
    rng = random.Random(7)
    beat = 0.5
    bars = [['C3', 'G3', 'C4', 'E4'], ['A2', 'E3', 'A3', 'C4'],
            ['F2', 'C3', 'F3', 'A3'], ['G2', 'D3', 'G3', 'B3']]
    tr = Track(16 * beat)
    for b, chord in enumerate(bars):
        t0 = b * 4 * beat
        tr.add(t0, pluck(hz(chord[0]), 2.2, rng, 0.3), 0.5)
        pattern = [1, 2, 3, 2, 1, 2, 3, 2]
        for k, ci in enumerate(pattern):
            tr.add(t0 + k * beat / 2, pluck(hz(chord[ci]) * 2, 1.2, rng, 0.45), 0.3)
        tr.add(t0, pad([hz(n) * 2 for n in chord[1:]], 4 * beat * 1.2), 0.1)
    for note, at in [('E5', 0), ('G5', 1.5), ('A5', 4), ('C6', 5.5), ('A5', 8), ('F5', 9.5),
                     ('G5', 12), ('D5', 13.5)]:
        tr.add(at * beat, epiano(hz(note), 1.5, 0.8), 0.18)
    return tr.normalized(0.55)


def chapter_evening():
    """A tender evening in A minor: Am9 - Fmaj7 - Cmaj7 - E7sus4/E7, 3/4 at 72 bpm: 10 s."""
    beat = 60 / 72
    bars = [['A2', 'C4', 'E4', 'B4'], ['F2', 'A3', 'C4', 'E4'],
            ['C3', 'E3', 'G3', 'B3'], ['E2', 'A3', 'B3', 'D4']]
    tr = Track(12 * beat)
    for b, chord in enumerate(bars):
        t0 = b * 3 * beat
        tr.add(t0, pad([hz(n) for n in chord[1:]], 3 * beat * 1.35), 0.3)
        tr.add(t0, epiano(hz(chord[0]), 3 * beat * 1.2, 2.5), 0.4)
        for k, ci in enumerate([1, 2, 3]):
            tr.add(t0 + k * beat, epiano(hz(chord[ci]), 1.8, 1.2), 0.14)
    # E7: the sus4 resolves on the last beat.
    tr.add(11 * beat, epiano(hz('G#3'), 1.6, 1.2), 0.14)
    for note, at in [('E5', 0), ('C5', 1.5), ('A4', 2), ('C5', 3), ('E5', 4.5), ('G5', 5),
                     ('E5', 6), ('D5', 8), ('B4', 9), ('G#4', 11)]:
        tr.add(at * beat, music_box(hz(note), 2.0), 0.13)
    return tr.normalized(0.5)


# ---- effects -------------------------------------------------------------------------

def tap():
    """A soft button tap: a tiny noise tick and a short high blip."""
    rng = random.Random(1)
    tr = Track(0.09, loop=False)
    n = tr.n
    for i in range(n):
        t = i / RATE
        tick = rng.uniform(-1, 1) * math.exp(-t * 400)
        blip = math.sin(TAU * 1250 * t) * math.exp(-t * 60)
        tr.buf[i] = 0.5 * tick + 0.7 * blip
    return tr.normalized(0.6)


def phone_buzz():
    """A phone vibrating on a table: two buzzes of a rough 170 Hz hum."""
    tr = Track(0.95, loop=False)
    for start in (0.0, 0.5):
        length = 0.36
        n = int(length * RATE)
        samples = []
        for i in range(n):
            t = i / RATE
            base = math.sin(TAU * 170 * t)
            rough = 1.0 if base > 0 else -1.0  # the rattle of the case on the table
            wobble = 0.75 + 0.25 * math.sin(TAU * 31 * t)
            samples.append((0.55 * base + 0.3 * rough) * wobble * envelope(i, n, 0.015, 0.03))
        tr.add(start, samples)
    return tr.normalized(0.6)


def door():
    """A door closing: a low wooden thump, a brush of air, then the latch."""
    rng = random.Random(3)
    tr = Track(0.7, loop=False)
    n = tr.n
    low = 0.0
    for i in range(n):
        t = i / RATE
        f = 70 + 60 * math.exp(-t * 25)
        thump = math.sin(TAU * f * t) * math.exp(-t * 12)
        noise = rng.uniform(-1, 1)
        low += 0.08 * (noise - low)  # a dull, wooden noise
        body = low * math.exp(-t * 18) * 2.5
        tr.buf[i] = 0.8 * thump + 0.5 * body
    latch = []
    for i in range(int(0.05 * RATE)):
        t = i / RATE
        latch.append((rng.uniform(-1, 1) * 0.6 + math.sin(TAU * 2300 * t)) * math.exp(-t * 120))
    tr.add(0.21, latch, 0.35)
    return tr.normalized(0.7)


def chime():
    """A message chime: two bell notes, E6 then A6, with bell partials."""
    tr = Track(1.6, loop=False)
    for start, note in ((0.0, 'E6'), (0.14, 'A6')):
        f = hz(note)
        n = int(1.4 * RATE)
        samples = []
        for i in range(n):
            t = i / RATE
            v = (math.sin(TAU * f * t) * math.exp(-t * 3.0)
                 + 0.4 * math.sin(TAU * f * 2.76 * t) * math.exp(-t * 7)
                 + 0.2 * math.sin(TAU * f * 5.4 * t) * math.exp(-t * 14))
            samples.append(v * envelope(i, n, 0.002, 0.1))
        tr.add(start, samples)
    return tr.normalized(0.55)


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'assets/Data/Resources/Sounds')
    os.makedirs(out, exist_ok=True)
    made = {
        'MenuTheme': menu_theme,
        'ChapterMorning': chapter_morning,
        'ChapterEvening': chapter_evening,
        'Tap': tap,
        'PhoneBuzz': phone_buzz,
        'Door': door,
        'Chime': chime,
    }
    for name, make in made.items():
        path = os.path.join(out, name + '.wav')
        write(path, make())
        print(path)


if __name__ == '__main__':
    main()
