#!/usr/bin/python3
"""Composes and synthesizes the game's music loops, sound effects and interface sounds.

Needs Debian's python3-numpy (hence /usr/bin/python3, which sees Debian's packages) and, to
encode, oggenc from vorbis-tools: apt-get install python3-numpy vorbis-tools. Neither is
needed to build or run the game; only to regenerate the sounds.

Usage: tools/synth_sounds.py [--out DIR] [--only NAME ...] [--wav DIR] [--roll DIR] [--jobs N]
  --out   where the .ogg files go (default assets/Data/Resources/Sounds)
  --only  render only these sounds (names as in the tables at the end of this file)
  --wav   also keep the 16-bit WAV masters there
  --roll  draw each piece's notes as a piano-roll PNG there (chord tones shaded)

Everything is composed and synthesized here and the output is deterministic: every random
choice comes from a generator seeded by the sound's name, and oggenc gets a fixed stream serial.
A music piece is mixed on a circular buffer: notes and reverb tails ringing past the end sound
again at the start, so the file loops without a click or a gap (SDL2_mixer loops the whole
file). Effects are one-shots, mixed on a linear buffer with silence after them.
"""
import argparse
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib
from concurrent.futures import ProcessPoolExecutor

import numpy as np

SR = 44100
TAU = 2 * np.pi
NYQ = SR / 2

# Loudness targets (approximate LUFS, see loudness()) and sample-peak ceilings (dBFS).
MUSIC_LUFS = -18.0
MUSIC_CEIL = -1.5
EFFECT_LUFS = -19.0
EFFECT_CEIL = -6.0
UI_LUFS = -26.0
UI_CEIL = -9.0
LEAD_IN = int(0.025 * SR)


def seed_of(*parts):
    # Python's hash() is salted per run; crc32 is not.
    return zlib.crc32('/'.join(str(p) for p in parts).encode())


def rng_for(*parts):
    return np.random.default_rng(seed_of(*parts))


def db(x):
    return 10 ** (x / 20)


# ---- pitch ------------------------------------------------------------------------------

PC = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def pc_of(name):
    v = PC[name[0]]
    for ch in name[1:]:
        v += 1 if ch == '#' else -1 if ch == 'b' else 0
    return v % 12


def midi(name):
    """'A4' -> 69, 'Eb5' -> 75, 'F#3' -> 54."""
    m = re.fullmatch(r'([A-G][#b]*)(-?\d)', name)
    if not m:
        raise ValueError('bad note ' + name)
    base = PC[m.group(1)[0]] + sum(1 if c == '#' else -1 for c in m.group(1)[1:])
    return base + 12 * (int(m.group(2)) + 1)


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


CHORD_KINDS = {
    '': (0, 4, 7), 'm': (0, 3, 7), '7': (0, 4, 7, 10), 'maj7': (0, 4, 7, 11),
    'm7': (0, 3, 7, 10), '6': (0, 4, 7, 9), 'm6': (0, 3, 7, 9), 'sus4': (0, 5, 7),
    'sus2': (0, 2, 7), '7sus4': (0, 5, 7, 10), 'add9': (0, 4, 7, 14), 'madd9': (0, 3, 7, 14),
    '9': (0, 4, 7, 10, 14), 'm9': (0, 3, 7, 10, 14), 'maj9': (0, 4, 7, 11, 14),
    'dim': (0, 3, 6), 'dim7': (0, 3, 6, 9), 'm7b5': (0, 3, 6, 10), 'aug': (0, 4, 8),
    '7b9': (0, 4, 7, 10, 13), 'maj7#11': (0, 4, 7, 11, 18), '6/9': (0, 4, 7, 9, 14),
    'm(maj7)': (0, 3, 7, 11), '5': (0, 7),
}


class Chord:
    def __init__(self, symbol, transpose=0):
        m = re.fullmatch(r'([A-G][#b]?)(.*?)(?:/([A-G][#b]?))?', symbol)
        if not m or m.group(2) not in CHORD_KINDS:
            raise ValueError('bad chord ' + symbol)
        self.symbol = symbol
        self.root = (pc_of(m.group(1)) + transpose) % 12
        self.ivs = CHORD_KINDS[m.group(2)]
        self.bass = (pc_of(m.group(3)) + transpose) % 12 if m.group(3) else self.root

    def pcs(self):
        return [(self.root + i) % 12 for i in self.ivs]

    def degree(self, d):
        """Chord-tone degrees as a player names them: 'R', '3', '5', '7', '9' and the same an
        octave up ('8', '10', '12', '14', '16'); a missing seventh is the octave, a missing
        ninth the third. Returns semitones above the root."""
        ivs = self.ivs
        third = next((i for i in ivs if i in (3, 4, 5, 2)), 4)
        fifth = next((i for i in ivs if i in (7, 6, 8)), 7)
        seventh = next((i for i in ivs if i in (10, 11, 9)), 12)
        ninth = next((i for i in ivs if i in (13, 14, 18)), third + 12)
        table = {'R': 0, '3': third, '5': fifth, '7': seventh, '9': ninth, '8': 12,
                 '10': third + 12, '12': fifth + 12, '14': seventh + 12 if seventh < 12 else 24,
                 '16': ninth + 12, '15': 24, '-5': fifth - 12, '-3': third - 12}
        return table[d]


def place(pc, lo):
    """The lowest midi note of pitch class pc at or above lo."""
    return lo + (pc - lo) % 12


def voicing(chord, lo, hi, prev=None, drop_root=False):
    """A close voicing of the chord's tones within [lo, hi], moving least from prev."""
    pcs = chord.pcs()
    if drop_root and len(pcs) >= 4:
        pcs = [p for p in pcs if p != chord.root]
    pcs = list(dict.fromkeys(pcs))
    cands = []
    for rot in range(len(pcs)):
        order = pcs[rot:] + pcs[:rot]
        base = place(order[0], lo)
        while base <= hi:
            notes = [base]
            for p in order[1:]:
                notes.append(place(p, notes[-1] + 1))
            if notes[-1] <= hi:
                cands.append(notes)
            base += 12
    if not cands:
        fifth = (chord.root + 7) % 12
        if fifth in pcs and len(pcs) >= 4:  # a rich chord that does not fit: leave out the fifth
            thin = Chord(chord.symbol)
            thin.root, thin.bass = chord.root, chord.bass
            thin.ivs = tuple(i for i in chord.ivs if i % 12 != 7)
            return voicing(thin, lo, hi, prev, drop_root)
        return voicing(chord, lo, hi + 12, prev, drop_root)
    if prev:
        pc = sum(prev) / len(prev)

        def cost(v):
            return abs(sum(v) / len(v) - pc) + 0.5 * abs(v[-1] - prev[-1])
    else:
        mid = (lo + hi) / 2

        def cost(v):
            return abs(sum(v) / len(v) - mid)
    return min(cands, key=cost)


# ---- envelopes, filters, oscillators ------------------------------------------------------

def ramp_in(n, seconds):
    k = max(1, min(n, int(seconds * SR)))
    e = np.ones(n)
    e[:k] = 0.5 - 0.5 * np.cos(np.pi * np.arange(k) / k)
    return e


def fade_out(x, seconds):
    k = max(1, min(len(x), int(seconds * SR)))
    x = x.copy()
    x[-k:] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(k) / k)
    return x


def adsr(n, gate, a=0.01, d=0.2, s=0.7, r=0.2):
    """Attack (raised cosine), exponential decay toward s, hold until gate seconds, then an
    exponential release; the last 5 ms fade to zero."""
    t = np.arange(n) / SR
    e = s + (1 - s) * np.exp(-np.maximum(t - a, 0) / max(d, 1e-4))
    k = min(n, int(a * SR))
    if k > 0:
        e[:k] = 0.5 - 0.5 * np.cos(np.pi * np.arange(k) / k)
    g = int(gate * SR)
    if g < n:
        level = e[g - 1] if g > 0 else 0.0
        e[g:] = level * np.exp(-(t[g:] - gate) / max(r, 1e-4))
    return fade_out(e, 0.005)


def spectral(x, gain_of_freq):
    """Zero-phase filter by the FFT: gain_of_freq maps an array of Hz to gains. Circular, so
    on a loop it wraps like everything else."""
    X = np.fft.rfft(x, axis=-1)
    f = np.fft.rfftfreq(x.shape[-1], 1 / SR)
    return np.fft.irfft(X * gain_of_freq(f), n=x.shape[-1], axis=-1)


def hp_gain(fc, order=2):
    return lambda f: 1 / np.sqrt(1 + (fc / np.maximum(f, 1e-3)) ** (2 * order))


def lp_gain(fc, order=2):
    return lambda f: 1 / np.sqrt(1 + (f / fc) ** (2 * order))


def bp_gain(lo, hi, order=2):
    return lambda f: hp_gain(lo, order)(f) * lp_gain(hi, order)(f)


def peak_gain(fc, q, g_db):
    """A bell-shaped boost or cut on a log-frequency axis; q is the width in octaves."""
    return lambda f: db(g_db * np.exp(-0.5 * (np.log2(np.maximum(f, 1) / fc) / q) ** 2))


def noise(n, rng):
    return rng.standard_normal(n)


def table_osc(freq, amps, phases=None, tsize=4096):
    """Band-limited wavetable oscillator. freq: Hz, a number or an array per sample; amps: the
    harmonics' amplitudes (k = 1, 2, ...), cut where they would pass the Nyquist limit."""
    freq = np.asarray(freq, dtype=float)
    fmax = float(np.max(freq))
    kmax = max(1, int(NYQ * 0.92 / max(fmax, 1.0)))
    amps = np.asarray(amps[:kmax], dtype=float)
    k = np.arange(1, len(amps) + 1)
    if phases is None:
        phases = np.zeros(len(amps))
    x = np.arange(tsize) / tsize
    table = (amps[:, None] * np.sin(TAU * k[:, None] * x[None, :] + np.asarray(phases)[:len(amps), None])).sum(0)
    return table, kmax


def run_table(table, freq, n, phase0=0.0):
    tsize = len(table)
    freq = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = (phase0 + np.cumsum(freq) / SR) % 1.0
    pos = ph * tsize
    i0 = pos.astype(np.int64) % tsize
    frac = pos - np.floor(pos)
    return table[i0] * (1 - frac) + table[(i0 + 1) % tsize] * frac


def osc(freq, amps, n, phase0=0.0, phases=None):
    table, _ = table_osc(freq, amps, phases)
    return run_table(table, freq, n, phase0)


def vibrato(n, f, rate=5.0, cents=10.0, delay=0.2, rng=None, drift=0.0):
    """A frequency curve: f with a vibrato fading in after delay, and a slow random drift."""
    t = np.arange(n) / SR
    depth = np.clip((t - delay) / 0.35, 0, 1) * cents
    ph = rng.uniform(0, TAU) if rng is not None else 0.0
    c = depth * np.sin(TAU * rate * t + ph)
    if drift and rng is not None:
        c += drift * (np.sin(TAU * 0.37 * t + rng.uniform(0, TAU)) +
                      0.6 * np.sin(TAU * 0.83 * t + rng.uniform(0, TAU)))
    return f * 2 ** (c / 1200)


def saw_amps(f, k, cutoff, slope=2.0):
    """Sawtooth harmonics rounded off above cutoff (Hz): a soft, bowed or blown timbre."""
    kk = np.arange(1, k + 1)
    return (1 / kk) / np.sqrt(1 + (kk * f / cutoff) ** (2 * slope))


def formant_env(freqs, formants):
    """Sum of resonance bumps (centre Hz, width Hz, gain) evaluated at freqs."""
    out = np.zeros_like(np.asarray(freqs, dtype=float)) + 0.02
    for fc, bw, g in formants:
        out += g / (1 + ((freqs - fc) / (bw / 2)) ** 2)
    return out


def pan_lr(x, pan):
    """Constant-power pan of a mono signal; pan in -1 (left) .. 1 (right)."""
    th = (pan + 1) * np.pi / 4
    return np.stack([x * np.cos(th), x * np.sin(th)])


# ---- instruments: f (Hz), dur (s, the key held), vel (0..1), rng -> mono or stereo ---------

def amp_of(vel):
    return vel ** 1.6


def inst_piano(f, dur, vel, rng, bright=1.0, tail=0.6):
    """Additive piano: slightly inharmonic partials, each a pair of detuned strings, a fast and a
    slow decay, a hammer that softens the 7th partial; the damper ends the note at dur."""
    tau1 = float(np.clip(2.6 * (220 / f) ** 0.55, 0.35, 6.0))
    length = min(dur + tail, 5 * tau1 + tail)
    n = int(length * SR)
    t = np.arange(n) / SR
    K = int(min(18, 9000 / f))
    B = 0.00025 + 0.0002 * (f / 1000)
    roll = 0.62 - 0.3 * vel * bright
    out = np.zeros(n)
    for k in range(1, K + 1):
        fk = k * f * math.sqrt(1 + B * k * k)
        if fk > NYQ * 0.9:
            break
        a = math.exp(-(k - 1) * roll) * (0.35 + abs(math.sin(math.pi * k / 7.3)))
        tk = tau1 / (1 + 0.32 * (k - 1) ** 1.15)
        e = 0.55 * np.exp(-t / (0.22 * tk)) + 0.45 * np.exp(-t / tk)
        det = 1 + 0.0004 * rng.uniform(0.6, 1.0)
        p1, p2 = rng.uniform(0, TAU, 2)
        out += a * e * (np.sin(TAU * fk * t + p1) + 0.8 * np.sin(TAU * fk * det * t + p2)) / 1.8
    # hammer felt thump
    m = min(n, int(0.03 * SR))
    h = spectral(noise(m, rng), bp_gain(150, 1500 + 2000 * vel)) * np.exp(-t[:m] / 0.006)
    out[:m] += 0.05 * vel * h / (np.max(np.abs(h)) + 1e-9)
    damp = np.ones(n)
    g = int(dur * SR)
    if g < n:
        damp[g:] = np.exp(-(t[g:] - dur) / (0.09 + 0.1 * (220 / f) ** 0.5))
    out *= damp * ramp_in(n, 0.002)
    return fade_out(out, 0.01) * amp_of(vel) * 0.5


def inst_epiano(f, dur, vel, rng, index=1.4, tail=0.5):
    """Electric piano by FM: a 1:1 pair whose brightness fades, with a soft bell partial."""
    tau = float(np.clip(2.2 * (220 / f) ** 0.5, 0.4, 4.0))
    length = min(dur + tail, 4 * tau + tail)
    n = int(length * SR)
    t = np.arange(n) / SR
    I = index * vel * np.exp(-t / 0.35) + 0.25
    ph = rng.uniform(0, TAU)
    x = np.sin(TAU * f * t + I * np.sin(TAU * f * t + ph))
    x += 0.12 * vel * np.sin(TAU * 4.0 * f * t) * np.exp(-t / 0.12)
    e = np.exp(-t / tau) * ramp_in(n, 0.003)
    g = int(dur * SR)
    if g < n:
        e[g:] *= np.exp(-(t[g:] - dur) / 0.12)
    return fade_out(x * e, 0.01) * amp_of(vel) * 0.45


def inst_pluck(f, dur, vel, rng, pos=0.18, tau=2.0, bright=1.0, body=True, tail=0.25,
               mute=1.0):
    """Plucked string by additive synthesis: the pluck position shapes the partials, higher
    partials die sooner; optional guitar body bumps. mute < 1 shortens it (palm-muted)."""
    tau1 = float(np.clip(tau * (196 / f) ** 0.45, 0.25, 6.0)) * mute
    length = min(dur + tail, 5 * tau1)
    n = max(1, int(length * SR))
    t = np.arange(n) / SR
    K = int(min(24, 9000 / f))
    out = np.zeros(n)
    for k in range(1, K + 1):
        fk = k * f * (1 + 0.00004 * k * k)
        if fk > NYQ * 0.9:
            break
        a = abs(math.sin(math.pi * k * pos)) / k ** (1.35 - 0.35 * vel * bright)
        if body:
            a *= 1 + 0.8 / (1 + ((fk - 110) / 40) ** 2) + 0.6 / (1 + ((fk - 220) / 70) ** 2) \
                + 0.3 / (1 + ((fk - 450) / 150) ** 2)
        a *= 1 / (1 + (fk / (3500 + 3000 * vel * bright)) ** 2)
        tk = tau1 / (1 + 0.18 * (k - 1) ** 1.4)
        out += a * np.exp(-t / tk) * np.sin(TAU * fk * t + rng.uniform(0, TAU))
    m = min(n, int(0.01 * SR))
    tick = spectral(noise(m, rng), bp_gain(1500, 6000)) * np.exp(-t[:m] / 0.0015)
    out[:m] += 0.03 * vel * bright * tick / (np.max(np.abs(tick)) + 1e-9)
    g = int(dur * SR)
    if g < n:
        out[g:] *= np.exp(-(t[g:] - dur) / 0.06)
    return fade_out(out * ramp_in(n, 0.0015), 0.01) * amp_of(vel) * 0.5


def inst_upright(f, dur, vel, rng, tail=0.15):
    """Plucked double bass: round, few partials, a soft finger thump."""
    x = inst_pluck(f, dur, vel, rng, pos=0.22, tau=1.6, bright=0.45, body=False, tail=tail)
    n = len(x)
    t = np.arange(n) / SR
    thump = np.sin(TAU * f * t) * np.exp(-t / 0.05) * 0.25 * amp_of(vel)
    x = x + thump * ramp_in(n, 0.002)
    return spectral(x, lp_gain(1400))


def inst_softbass(f, dur, vel, rng, tail=0.2):
    """A sustained round bass: sine with a little second and third harmonic."""
    n = int((dur + tail) * SR)
    t = np.arange(n) / SR
    x = np.sin(TAU * f * t) + 0.22 * np.sin(TAU * 2 * f * t) + 0.07 * np.sin(TAU * 3 * f * t)
    return x * adsr(n, dur, a=0.02, d=0.8, s=0.55, r=0.12) * amp_of(vel) * 0.45


def inst_strings(f, dur, vel, rng, attack=0.35, release=0.6, voices=3, cutoff=2200,
                 spread=0.5, vib=9.0):
    """A string section: detuned, gently vibrating sawtooth voices rounded off above cutoff,
    with body resonances; stereo, voices spread."""
    n = int((dur + release * 2.5) * SR)
    cut = cutoff * (0.6 + 0.5 * vel)
    amps = saw_amps(f, 40, cut, 2.0)
    kk = np.arange(1, len(amps) + 1) * f
    amps = amps * formant_env(kk, [(480, 500, 0.6), (1300, 900, 0.5), (2900, 1600, 0.35)])
    out = np.zeros((2, n))
    dets = np.linspace(-7, 7, voices) if voices > 1 else [0.0]
    for i, c in enumerate(dets):
        fr = vibrato(n, f * 2 ** (c / 1200), rate=rng.uniform(4.6, 5.6), cents=vib,
                     delay=0.15, rng=rng, drift=3.0)
        v = osc(fr, amps, n, rng.uniform(0, 1), phases=rng.uniform(0, TAU, len(amps)))
        p = (i / (voices - 1) * 2 - 1) * spread if voices > 1 else 0.0
        out += pan_lr(v, p)
    env = adsr(n, dur, a=attack, d=1.0, s=0.9, r=release)
    return out * env * amp_of(vel) * 0.35 / math.sqrt(voices)


def inst_bowed(f, dur, vel, rng, kind='violin', attack=0.06, release=0.18, vib=None):
    """A solo bowed string: sawtooth through the body's resonances, vibrato that grows on
    long notes, a breath of bow noise."""
    n = int((dur + release * 3) * SR)
    if kind == 'cello':
        forms = [(230, 150, 1.0), (600, 400, 0.6), (1500, 900, 0.4), (3000, 2000, 0.15)]
        cut, rate, cents = 2600, 5.0, 14.0
    elif kind == 'fiddle':
        forms = [(300, 200, 0.7), (520, 300, 0.6), (1200, 700, 0.35), (2600, 1200, 0.55)]
        cut, rate, cents = 4200, 5.8, 9.0
    else:
        forms = [(290, 200, 0.8), (500, 300, 0.6), (1100, 700, 0.35), (2800, 1500, 0.5)]
        cut, rate, cents = 4000, 5.6, 16.0
    if vib is not None:
        cents = vib
    cents *= min(1.0, max(0.0, (dur - 0.25) / 0.5))
    amps = saw_amps(f, 60, cut * (0.7 + 0.4 * vel), 1.8)
    kk = np.arange(1, len(amps) + 1) * f
    amps = amps * formant_env(kk, forms)
    fr = vibrato(n, f, rate=rate, cents=cents, delay=0.18, rng=rng, drift=2.0)
    x = osc(fr, amps, n, rng.uniform(0, 1))
    bow = spectral(noise(n, rng), bp_gain(1500, 5000)) * 0.008
    env = adsr(n, dur, a=attack, d=0.5, s=0.85, r=release)
    x = (x + bow) * env
    return x * amp_of(vel) * 0.5


def inst_flute(f, dur, vel, rng, kind='flute', attack=0.05, release=0.12):
    """Flute or tin whistle: nearly a sine, a breathy edge, a little chiff, vibrato."""
    n = int((dur + release * 3) * SR)
    if kind == 'whistle':
        amps, breath, cents, rate = [1, 0.28, 0.1, 0.05, 0.02], 0.05, 7.0, 5.6
    elif kind == 'calliope':
        amps, breath, cents, rate = [1, 0.5, 0.3, 0.15, 0.08, 0.04], 0.04, 22.0, 6.4
    else:
        amps, breath, cents, rate = [1, 0.35, 0.12, 0.06, 0.025], 0.06, 11.0, 5.0
    cents *= min(1.0, max(0.0, (dur - 0.2) / 0.4)) if kind != 'calliope' else 1.0
    fr = vibrato(n, f, rate=rate, cents=cents, delay=0.12, rng=rng, drift=1.5)
    x = osc(fr, amps, n, rng.uniform(0, 1))
    if kind == 'calliope':
        x = x + 0.35 * osc(fr * 2, [1, 0.3, 0.1], n, rng.uniform(0, 1))
    air = spectral(noise(n, rng), bp_gain(f * 0.9, f * 3 + 1500, 2)) * breath * 1.2
    env = adsr(n, dur, a=attack, d=0.4, s=0.85, r=release)
    chiff = np.exp(-np.arange(n) / SR / 0.02) * 0.06
    x = (x + air * (0.5 + env)) * env + spectral(noise(n, rng), bp_gain(2000, 6000)) * chiff
    return x * amp_of(vel) * 0.5


def inst_reed(f, dur, vel, rng, kind='clarinet', attack=0.04, release=0.12):
    """Clarinet (odd partials) or oboe (a nasal peak), softly rounded."""
    n = int((dur + release * 3) * SR)
    kk = np.arange(1, 30)
    if kind == 'oboe':
        amps = formant_env(kk * f, [(1100, 700, 1.0), (2800, 1500, 0.4)]) / kk ** 0.6
        cents = 10.0
    else:
        amps = np.where(kk % 2 == 1, 1.0, 0.12) / kk ** 0.9
        amps = amps / np.sqrt(1 + (kk * f / 1800) ** 4)
        cents = 4.0
    cents *= min(1.0, max(0.0, (dur - 0.25) / 0.5))
    fr = vibrato(n, f, rate=5.0, cents=cents, delay=0.2, rng=rng, drift=1.5)
    x = osc(fr, amps, n, rng.uniform(0, 1))
    air = spectral(noise(n, rng), bp_gain(1200, 5000)) * 0.015
    env = adsr(n, dur, a=attack, d=0.5, s=0.88, r=release)
    return (x + air) * env * amp_of(vel) * 0.4


def inst_horn(f, dur, vel, rng, attack=0.07, release=0.2):
    """French horn: dark partials that brighten with the attack and the dynamic."""
    n = int((dur + release * 3) * SR)
    kk = np.arange(1, 30)
    dark = 1 / kk ** 2.4
    bright = 1 / kk ** (1.6 - 0.3 * vel)
    bright = bright / np.sqrt(1 + (kk * f / 2500) ** 4)
    fr = vibrato(n, f, rate=4.8, cents=5.0, delay=0.3, rng=rng, drift=1.5)
    ph = rng.uniform(0, 1)
    xd = osc(fr, dark, n, ph)
    xb = osc(fr, bright, n, ph)
    t = np.arange(n) / SR
    mixb = (0.25 + 0.55 * vel) * (0.6 + 0.4 * np.exp(-t / 0.25))
    env = adsr(n, dur, a=attack, d=0.6, s=0.85, r=release)
    return ((1 - mixb) * xd + mixb * xb) * env * amp_of(vel) * 0.45


def inst_accordion(f, dur, vel, rng, attack=0.03, release=0.08, musette=9.0):
    """Accordion: two reeds a few cents apart (the musette beat), rounded reedy partials."""
    n = int((dur + release * 3) * SR)
    kk = np.arange(1, 40)
    amps = 1 / kk ** 1.05
    amps = amps / np.sqrt(1 + (kk * f / 2400) ** 4) * formant_env(kk * f, [(900, 800, 0.6), (2000, 1200, 0.4)])
    out = np.zeros(n)
    for c in (-musette / 2, musette / 2):
        fr = vibrato(n, f * 2 ** (c / 1200), rate=0.0, cents=0.0, rng=rng, drift=1.0)
        out += osc(fr, amps, n, rng.uniform(0, 1))
    env = adsr(n, dur, a=attack, d=0.4, s=0.85, r=release)
    return out * env * amp_of(vel) * 0.3


def inst_choir(f, dur, vel, rng, vowel='a', attack=0.4, release=0.6, voices=3):
    """A soft choir 'ah' or 'oo': harmonics shaped by vowel formants, several voices."""
    forms = {'a': [(750, 150, 1.0), (1150, 200, 0.6), (2600, 300, 0.25)],
             'o': [(480, 120, 1.0), (850, 180, 0.5), (2500, 300, 0.12)],
             'u': [(340, 100, 1.0), (750, 150, 0.25), (2400, 300, 0.08)]}[vowel]
    n = int((dur + release * 2.5) * SR)
    kk = np.arange(1, 50)
    amps = formant_env(kk * f, forms) / kk ** 0.5
    out = np.zeros((2, n))
    for i, c in enumerate(np.linspace(-9, 9, voices)):
        fr = vibrato(n, f * 2 ** (c / 1200), rate=rng.uniform(4.8, 5.6), cents=12, delay=0.3,
                     rng=rng, drift=4)
        v = osc(fr, amps, n, rng.uniform(0, 1), phases=rng.uniform(0, TAU, len(amps)))
        out += pan_lr(v, (i / max(1, voices - 1) * 2 - 1) * 0.6)
    breath = spectral(noise(n, rng), bp_gain(forms[0][0], forms[1][0] * 2)) * 0.02
    env = adsr(n, dur, a=attack, d=1.0, s=0.9, r=release)
    return (out + breath) * env * amp_of(vel) * 0.3 / math.sqrt(voices)


def bar_partials(f, dur, vel, rng, ratios, taus, amps, tail=0.0, damp=None, trem=0.0):
    """Struck bars and bells: inharmonic partials with their own decays."""
    length = max(taus) * 5 + tail
    if damp is not None:
        length = min(length, dur + damp * 5)
    n = int(length * SR)
    t = np.arange(n) / SR
    out = np.zeros(n)
    for r, tk, a in zip(ratios, taus, amps):
        fk = f * r
        if fk > NYQ * 0.9:
            continue
        out += a * np.exp(-t / tk) * np.sin(TAU * fk * t + rng.uniform(0, TAU))
    if trem:
        out *= 1 - trem * (0.5 - 0.5 * np.cos(TAU * 5.2 * t))
    if damp is not None:
        g = int(dur * SR)
        if g < n:
            out[g:] *= np.exp(-(t[g:] - dur) / damp)
    return fade_out(out * ramp_in(n, 0.0015), 0.01)


def inst_celesta(f, dur, vel, rng):
    s = float(np.clip((880 / f) ** 0.4, 0.5, 1.6))
    x = bar_partials(f, dur, vel, rng, [1, 2.0, 3.0, 4.1], [1.1 * s, 0.35 * s, 0.12, 0.05],
                     [1, 0.18 * vel, 0.06, 0.03])
    return x * amp_of(vel) * 0.5


def inst_glock(f, dur, vel, rng):
    x = bar_partials(f, dur, vel, rng, [1, 2.76, 5.4, 8.93], [1.4, 0.35, 0.12, 0.05],
                     [1, 0.3, 0.12, 0.05])
    return x * amp_of(vel) * 0.4


def inst_musicbox(f, dur, vel, rng):
    x = bar_partials(f, dur, vel, rng, [1, 3.9, 9.2], [1.0, 0.18, 0.05], [1, 0.25, 0.08])
    return x * amp_of(vel) * 0.45


def inst_marimba(f, dur, vel, rng):
    s = float(np.clip((440 / f) ** 0.5, 0.4, 2.0))
    x = bar_partials(f, dur, vel, rng, [1, 3.93, 9.9], [0.45 * s, 0.09 * s, 0.025],
                     [1, 0.22 * vel, 0.06 * vel])
    n = len(x)
    t = np.arange(n) / SR
    x += 0.05 * vel * spectral(noise(n, rng), bp_gain(200, 1500)) * np.exp(-t / 0.004)
    return x * amp_of(vel) * 0.55


def inst_vibes(f, dur, vel, rng):
    x = bar_partials(f, dur, vel, rng, [1, 3.98, 9.1], [2.4, 0.25, 0.06], [1, 0.15, 0.04],
                     damp=0.25, trem=0.35)
    return x * amp_of(vel) * 0.45


def inst_harp(f, dur, vel, rng):
    return inst_pluck(f, max(dur, 1.5), vel, rng, pos=0.33, tau=3.0, bright=0.7, body=False,
                      tail=1.0)


def inst_pizz(f, dur, vel, rng):
    return inst_pluck(f, dur, vel, rng, pos=0.25, tau=0.5, bright=0.6, body=True, tail=0.3)


def inst_nylon(f, dur, vel, rng):
    return inst_pluck(f, dur, vel, rng, pos=0.2, tau=2.2, bright=0.75, body=True, tail=0.3)


def inst_steel(f, dur, vel, rng):
    return inst_pluck(f, dur, vel, rng, pos=0.12, tau=2.6, bright=1.0, body=True, tail=0.3)


def inst_muted(f, dur, vel, rng):
    return inst_pluck(f, dur, vel, rng, pos=0.2, tau=1.0, bright=0.5, body=True, tail=0.1,
                      mute=0.18)


# ---- percussion: vel, rng -> mono --------------------------------------------------------

def dec(n, tau):
    return np.exp(-np.arange(n) / SR / tau)


def perc_kick(vel, rng, soft=True):
    n = int(0.5 * SR)
    t = np.arange(n) / SR
    f = 48 + 70 * np.exp(-t / 0.035)
    ph = TAU * np.cumsum(f) / SR
    x = np.sin(ph) * dec(n, 0.16) + 0.25 * np.sin(2 * ph) * dec(n, 0.05)
    x += 0.08 * spectral(noise(n, rng), bp_gain(800, 4000)) * dec(n, 0.003)
    return fade_out(x, 0.05) * amp_of(vel) * (0.7 if soft else 1.0)


def perc_brush(vel, rng):
    n = int(0.3 * SR)
    x = spectral(noise(n, rng), bp_gain(1500, 7000)) * dec(n, 0.07) * ramp_in(n, 0.004)
    t = np.arange(n) / SR
    x += 0.25 * np.sin(TAU * 190 * t) * dec(n, 0.04)
    return fade_out(x, 0.03) * amp_of(vel) * 0.5


def perc_swish(vel, rng, length=0.45):
    """A brush swept round the snare: a soft noise swell."""
    n = int(length * SR)
    x = spectral(noise(n, rng), bp_gain(2000, 8000))
    e = np.sin(np.pi * np.arange(n) / n) ** 1.5
    return x * e * amp_of(vel) * 0.12


def perc_snare(vel, rng):
    n = int(0.45 * SR)
    t = np.arange(n) / SR
    x = spectral(noise(n, rng), bp_gain(200, 9000)) * dec(n, 0.12) * 0.7
    x += (np.sin(TAU * 185 * t) + 0.5 * np.sin(TAU * 330 * t)) * dec(n, 0.06) * 0.6
    return fade_out(x * ramp_in(n, 0.001), 0.05) * amp_of(vel) * 0.5


def perc_hat(vel, rng, tau=0.035):
    n = int((tau * 6) * SR)
    x = spectral(noise(n, rng), bp_gain(7000, 14000)) * dec(n, tau)
    return fade_out(x * ramp_in(n, 0.0008), 0.01) * amp_of(vel) * 0.35


def perc_shaker(vel, rng):
    n = int(0.12 * SR)
    x = spectral(noise(n, rng), bp_gain(4500, 11000)) * dec(n, 0.03) * ramp_in(n, 0.012)
    return fade_out(x, 0.02) * amp_of(vel) * 0.3


def perc_tamb(vel, rng):
    n = int(0.3 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for j in range(3):  # the jingles hit a few ms apart
        o = int(rng.uniform(0, 0.012) * SR)
        part = sum(np.sin(TAU * rng.uniform(5500, 9500) * t[:n - o] + rng.uniform(0, TAU))
                   for _ in range(4))
        x[o:] += part * dec(n - o, 0.07) * 0.15
    x += spectral(noise(n, rng), bp_gain(6000, 14000)) * dec(n, 0.06) * 0.5
    return fade_out(x * ramp_in(n, 0.001), 0.03) * amp_of(vel) * 0.25


def perc_bodhran(vel, rng, pitch=1.0):
    n = int(0.5 * SR)
    t = np.arange(n) / SR
    f = (72 + 45 * np.exp(-t / 0.02)) * pitch
    x = np.sin(TAU * np.cumsum(f) / SR) * dec(n, 0.18)
    x += 0.35 * spectral(noise(n, rng), bp_gain(120, 900)) * dec(n, 0.025)
    return fade_out(x * ramp_in(n, 0.001), 0.05) * amp_of(vel) * 0.6


def perc_timpani(vel, rng, f=65.4):
    n = int(2.5 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for r, tk, a in ((1, 1.1, 1), (1.504, 0.8, 0.5), (1.742, 0.6, 0.35), (2.0, 0.5, 0.25),
                     (2.245, 0.4, 0.15)):
        x += a * np.sin(TAU * f * r * t + rng.uniform(0, TAU)) * dec(n, tk)
    x += 0.3 * spectral(noise(n, rng), bp_gain(80, 1200)) * dec(n, 0.02)
    return fade_out(x * ramp_in(n, 0.002), 0.2) * amp_of(vel) * 0.5


def perc_taiko(vel, rng):
    n = int(0.9 * SR)
    t = np.arange(n) / SR
    f = 55 + 50 * np.exp(-t / 0.03)
    x = np.sin(TAU * np.cumsum(f) / SR) * dec(n, 0.28)
    x += 0.4 * spectral(noise(n, rng), bp_gain(60, 700)) * dec(n, 0.06)
    return fade_out(x * ramp_in(n, 0.001), 0.1) * amp_of(vel) * 0.65


def perc_tom(vel, rng, f=110):
    n = int(0.6 * SR)
    t = np.arange(n) / SR
    fr = f * (1 + 0.4 * np.exp(-t / 0.03))
    x = np.sin(TAU * np.cumsum(fr) / SR) * dec(n, 0.2)
    x += 0.2 * spectral(noise(n, rng), bp_gain(100, 3000)) * dec(n, 0.02)
    return fade_out(x * ramp_in(n, 0.001), 0.05) * amp_of(vel) * 0.5


def perc_triangle(vel, rng):
    n = int(2.2 * SR)
    t = np.arange(n) / SR
    x = sum(a * np.sin(TAU * 1250 * r * t + rng.uniform(0, TAU)) * dec(n, tk)
            for r, a, tk in ((1, 1, 0.9), (2.9, 0.6, 0.7), (4.7, 0.4, 0.5), (6.3, 0.3, 0.35)))
    return fade_out(x * ramp_in(n, 0.0008), 0.1) * amp_of(vel) * 0.12


def perc_woodblock(vel, rng, f=820):
    n = int(0.15 * SR)
    t = np.arange(n) / SR
    x = np.sin(TAU * f * t) * dec(n, 0.025) + 0.3 * np.sin(TAU * f * 2.7 * t) * dec(n, 0.01)
    return fade_out(x * ramp_in(n, 0.0008), 0.01) * amp_of(vel) * 0.3


def perc_jingle(vel, rng):
    """Sleigh bells: a cluster of small bells struck together."""
    n = int(0.5 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for _ in range(7):
        o = int(rng.uniform(0, 0.025) * SR)
        f = rng.uniform(3000, 5200)
        x[o:] += (np.sin(TAU * f * t[:n - o]) + 0.4 * np.sin(TAU * f * 2.4 * t[:n - o])) * \
            dec(n - o, rng.uniform(0.05, 0.12))
    x += 0.3 * spectral(noise(n, rng), bp_gain(6000, 13000)) * dec(n, 0.04)
    return fade_out(x * ramp_in(n, 0.001), 0.05) * amp_of(vel) * 0.06


def perc_cymbal_swell(vel, rng, length=2.0):
    """A suspended cymbal rolled with soft mallets: swells over length, then rings away."""
    n = int((length + 2.0) * SR)
    t = np.arange(n) / SR
    x = spectral(noise(n, rng), bp_gain(2500, 12000, 1))
    e = np.where(t < length, (t / length) ** 2.5, np.exp(-(t - length) / 0.6))
    return fade_out(x * e, 0.1) * amp_of(vel) * 0.12


def perc_rim(vel, rng):
    n = int(0.08 * SR)
    t = np.arange(n) / SR
    x = np.sin(TAU * 1700 * t) * dec(n, 0.008) + 0.3 * spectral(noise(n, rng), bp_gain(2000, 8000)) * dec(n, 0.005)
    return fade_out(x, 0.01) * amp_of(vel) * 0.25


INSTRUMENTS = {
    'piano': inst_piano, 'epiano': inst_epiano, 'pluck': inst_pluck, 'upright': inst_upright,
    'softbass': inst_softbass, 'strings': inst_strings, 'bowed': inst_bowed,
    'flute': inst_flute, 'reed': inst_reed, 'horn': inst_horn, 'accordion': inst_accordion,
    'choir': inst_choir, 'celesta': inst_celesta, 'glock': inst_glock, 'musicbox': inst_musicbox,
    'marimba': inst_marimba, 'vibes': inst_vibes, 'harp': inst_harp, 'pizz': inst_pizz,
    'nylon': inst_nylon, 'steel': inst_steel, 'muted': inst_muted,
}

DRUMS = {
    'kick': perc_kick, 'brush': perc_brush, 'swish': perc_swish, 'snare': perc_snare,
    'hat': perc_hat, 'shaker': perc_shaker, 'tamb': perc_tamb, 'bodhran': perc_bodhran,
    'timpani': perc_timpani, 'taiko': perc_taiko, 'tom': perc_tom, 'triangle': perc_triangle,
    'woodblock': perc_woodblock, 'jingle': perc_jingle, 'swell': perc_cymbal_swell,
    'rim': perc_rim,
}


# ---- reverb --------------------------------------------------------------------------------

_IR_CACHE = {}


def fdn_ir(t60=2.0, size=1.0, damping=0.5, predelay=0.015, seconds=None, seed=1):
    """The impulse response of a small feedback delay network: eight delay lines through a
    Householder matrix, each loop losing a little treble; left and right read different lines.
    Rendered once and then applied by (circular) FFT convolution."""
    key = (t60, size, damping, predelay, seconds, seed)
    if key in _IR_CACHE:
        return _IR_CACHE[key]
    seconds = seconds or min(6.0, t60 * 1.2 + 0.2)
    n = int(seconds * SR)
    delays_ms = np.array([29.7, 37.1, 41.1, 43.7, 53.1, 59.3, 67.7, 73.1]) * size
    d = (delays_ms * SR / 1000).astype(int)
    L = len(d)
    g = 10 ** (-3 * d / (SR * t60))
    h = np.array([damping * 0.25, 1 - damping * 0.5, damping * 0.25])  # treble loss per pass
    rng = np.random.default_rng(seed)
    b = rng.choice([-1.0, 1.0], L)
    cl = np.array([1, -1, 1, -1, 1, -1, 1, -1], float)
    cr = np.array([1, 1, -1, -1, 1, 1, -1, -1], float)
    w = np.zeros((L, n + 4))  # line inputs, offset by 2 for the FIR history
    x = np.zeros(n)
    x[0] = 1.0
    B = int(d.min()) - 3
    out = np.zeros((2, n))
    for s in range(0, n, B):
        e = min(n, s + B)
        o = np.zeros((L, e - s))
        f = np.zeros((L, e - s))
        for j in range(L):
            idx = np.arange(s, e) - d[j]
            ok = idx >= 0
            seg = np.zeros(e - s)
            segf = np.zeros(e - s)
            ii = idx[ok]
            seg[ok] = w[j, ii + 2]
            segf[ok] = h[0] * w[j, ii + 2] + h[1] * w[j, ii + 1] + h[2] * w[j, ii]
            o[j] = seg
            f[j] = g[j] * segf
        fb = f - (2.0 / L) * f.sum(0)[None, :]
        w[:, s + 2:e + 2] = b[:, None] * x[None, s:e] + fb
        out[0, s:e] = cl @ o
        out[1, s:e] = cr @ o
    # The network's first echoes are few and discrete (a grainy flutter on short notes):
    # smear each through 30 ms of decaying noise, different on the left and the right.
    m = int(0.03 * SR)
    burst = rng.standard_normal((2, m)) * np.exp(-np.arange(m) / SR / 0.008)[None, :]
    burst /= np.sqrt((burst ** 2).sum(1, keepdims=True))
    out = np.fft.irfft(np.fft.rfft(out, n + m, axis=1) * np.fft.rfft(burst, n + m, axis=1),
                       n + m, axis=1)[:, :n]
    pre = int(predelay * SR)
    out = np.concatenate([np.zeros((2, pre)), out[:, :n - pre]], axis=1)
    out = spectral(out, hp_gain(120, 1))
    out *= ramp_in(n, 0.02)[None, :]
    out = np.stack([fade_out(out[0], 0.3), fade_out(out[1], 0.3)])
    out /= np.sqrt(np.sum(out ** 2) / 2)
    _IR_CACHE[key] = out
    return out


def convolve(x, ir, circular):
    """x: (2, n) or (n,) dry send; ir: (2, m). Circular keeps the length and wraps the tail."""
    if x.ndim == 2:
        x = x.mean(0)
    n = len(x) if circular else len(x) + ir.shape[1]
    X = np.fft.rfft(x, n)
    H = np.fft.rfft(ir, n, axis=1)
    y = np.fft.irfft(X[None, :] * H, n, axis=1)
    return y if circular else y[:, :len(x) + ir.shape[1]]


# ---- loudness --------------------------------------------------------------------------

def k_weight(f):
    """The two stages of the broadcast loudness weighting, as magnitudes: a treble shelf of
    about +4 dB and a low cut near 38 Hz."""
    shelf = np.sqrt((1 + (f / 1500) ** 2 * db(4) ** 2) / (1 + (f / 1500) ** 2))
    return shelf * hp_gain(38, 2)(f)


def loudness(x):
    """Integrated loudness (LUFS, gated) of (2, n) or (n,) samples, in the manner of BS.1770
    with an FFT-magnitude approximation of its weighting filter."""
    x = np.atleast_2d(x)
    y = spectral(x, k_weight)
    blk, hop = int(0.4 * SR), int(0.1 * SR)
    if y.shape[1] < blk:
        y = np.concatenate([y, np.zeros((y.shape[0], blk - y.shape[1]))], axis=1)
    p = np.cumsum(np.concatenate([np.zeros(1), (y ** 2).sum(0)]))
    starts = np.arange(0, y.shape[1] - blk + 1, hop)
    ms = (p[starts + blk] - p[starts]) / blk
    lk = -0.691 + 10 * np.log10(np.maximum(ms, 1e-12))
    ms = ms[lk > -70]
    if len(ms) == 0:
        return -70.0
    rel = -0.691 + 10 * np.log10(ms.mean()) - 10
    ms2 = ms[-0.691 + 10 * np.log10(ms) > rel]
    return float(-0.691 + 10 * np.log10(ms2.mean()))


def limit(x, ceiling, circular):
    """A gentle look-ahead peak limiter: the gain needed for each 5 ms block, held over its
    neighbours and smoothed, so transients above the ceiling are turned down, not clipped."""
    c = db(ceiling)
    a = np.max(np.abs(np.atleast_2d(x)), axis=0)
    if a.max() <= c:
        return x
    blk = int(0.005 * SR)
    nb = -(-len(a) // blk)
    pad = np.zeros(nb * blk)
    pad[:len(a)] = a
    need = np.minimum(1.0, c / np.maximum(pad.reshape(nb, blk).max(1), 1e-9))
    if circular:
        held = np.minimum.reduce([np.roll(need, k) for k in range(-3, 4)])
    else:
        ext = np.concatenate([np.ones(3), need, np.ones(3)])
        held = np.minimum.reduce([ext[3 + k:3 + k + nb] for k in range(-3, 4)])
    g = np.repeat(held, blk)[:len(a)]
    w = 4 * blk
    if circular:
        G = np.fft.rfft(g)
        kern = np.zeros(len(g))
        kern[:w] = 1 / w
        kern = np.roll(kern, -w // 2)
        g = np.fft.irfft(G * np.fft.rfft(kern), len(g))
    else:
        g = np.convolve(np.concatenate([np.ones(w), g, np.ones(w)]), np.ones(w) / w, 'same')[w:-w]
    g = np.minimum(g, 1.0)
    y = x * g
    m = np.max(np.abs(y))
    return y * min(1.0, c / m)


def master(x, lufs, ceiling, circular):
    """High-pass below the music, no DC, then loudness to target under the peak ceiling. A
    loop is limited if it must be (its peaks are rare); a one-shot takes the gain that meets
    the first of the two, so a knock or a click keeps its attack."""
    x = spectral(x, hp_gain(32, 2))
    if x.ndim == 2:
        x = x - x.mean(axis=1, keepdims=True)
    else:
        x = x - x.mean()
    g = db(lufs - loudness(x))
    if circular:
        return limit(x * g, ceiling, circular)
    return x * min(g, db(ceiling) / np.max(np.abs(x)))


# ---- the score -----------------------------------------------------------------------------

class Track:
    """level: the track's loudness while it plays, in dB against the lead's (0); the mix sets
    the gain that gets it there."""

    def __init__(self, name, inst, level=0.0, pan=0.0, send=0.2, hp=None, lp=None, eq=None,
                 params=None, width=0.0):
        self.name, self.inst, self.level, self.pan, self.send = name, inst, level, pan, send
        self.hp, self.lp, self.eq, self.params, self.width = hp, lp, eq, params or {}, width


class Piece:
    """A loop: tempo, metre, chord timeline, tracks and their note events (times in beats)."""

    def __init__(self, name, title, mood, key, bpm, meter, swing=0.5, transpose=0,
                 reverb=None, seed=None):
        self.name, self.title, self.mood, self.key = name, title, mood, key
        self.bpm, self.meter, self.swing, self.transpose = bpm, meter, swing, transpose
        self.reverb = reverb or dict(t60=1.8, size=1.0, damping=0.5)
        self.tracks = {}
        self.events = []  # (beat, dur, midi or drum name, vel, track)
        self.chords = []  # (beat, dur, Chord)
        self.rng = rng_for(name, 'score')
        self.beats = 0
        self.stats = {}  # track -> loudness in the mix, before the master gain

    @property
    def beat_s(self):
        return 60.0 / self.bpm

    def seconds(self):
        return self.beats * self.beat_s

    def track(self, name, inst, **kw):
        self.tracks[name] = Track(name, inst, **kw)

    def harmony(self, text, start=0.0):
        """'Eb | Bb/D | Cm7 Fm7:1 Bb7:1 |' - chords split a bar evenly unless given beats."""
        beat = start
        for bar in text.split('|'):
            toks = bar.split()
            if not toks:
                continue
            fixed = sum(float(t.split(':')[1]) for t in toks if ':' in t)
            free = [t for t in toks if ':' not in t]
            each = (self.meter - fixed) / len(free) if free else 0
            for tok in toks:
                sym, _, d = tok.partition(':')
                d = float(d) if d else each
                self.chords.append((beat, d, Chord(sym, self.transpose)))
                beat += d
        self.beats = max(self.beats, beat)
        return beat

    def chord_at(self, beat):
        for b, d, c in self.chords:
            if b <= beat + 1e-6 < b + d:
                return c
        return self.chords[-1][2]

    def line(self, track, text, start=0.0, vel=0.8, octave=0, legato=0.95, check=True):
        """'G4:1.5 C5:.5 Eb5:2 | ...': notes with beats; 'r' rests; a note without a length
        keeps the last one; '!' accents, '?' softens. Each bar must fill the metre."""
        beat = start
        dur = 1.0
        for bar in text.split('|'):
            toks = bar.split()
            if not toks:
                continue
            bar_start = beat
            for tok in toks:
                acc = 1.0
                while tok[-1] in '!?':
                    acc *= 1.15 if tok[-1] == '!' else 0.75
                    tok = tok[:-1]
                name, _, d = tok.partition(':')
                if d:
                    dur = float(d)
                if name != 'r':
                    m = midi(name) + 12 * octave + self.transpose
                    self.events.append((beat, dur * legato, m, min(1.0, vel * acc), track))
                beat += dur
            if check and abs(beat - bar_start - self.meter) > 1e-6:
                raise ValueError('%s: bar "%s" has %g beats' % (self.name, bar.strip(), beat - bar_start))
        self.beats = max(self.beats, beat)
        return beat

    def note(self, track, beat, dur, m, vel):
        self.events.append((beat, dur, m, vel, track))

    def hit(self, track, beat, drum, vel):
        self.events.append((beat, 0.0, drum, vel, track))

    def each_chord(self, start=0.0, end=None):
        end = self.beats if end is None else end
        for b, d, c in self.chords:
            if b >= start - 1e-6 and b < end - 1e-6:
                yield b, d, c

    def pad(self, track, lo, hi, vel=0.5, start=0.0, end=None, drop_root=True, overlap=0.1,
            every=None):
        """Sustained chords, voiced close and led smoothly. every: restrike each n beats."""
        prev = None
        for b, d, c in self.each_chord(start, end):
            v = voicing(c, lo, hi, prev, drop_root)
            prev = v
            steps = [(b, d)] if not every else [(b + k, min(every, d - k)) for k in
                                                np.arange(0, d - 1e-6, every)]
            for sb, sd in steps:
                for m in v:
                    self.note(track, sb, sd + overlap, m, vel)

    def bass(self, track, lo, pattern=('R',), step=None, vel=0.8, start=0.0, end=None,
             legato=0.9, approach=False):
        """A bass line over the chords: pattern of chord degrees ('R' is the bass note of a
        slash chord; '-' rests); step beats per note (default: the chord split by the pattern).
        approach: the chord's last note leads by a semitone into the next chord's bass."""
        spans = list(self.each_chord(start, end))
        for i, (b, d, c) in enumerate(spans):
            root = place(c.bass, lo)
            st = step or d / len(pattern)
            k = 0
            t = b
            while t < b + d - 1e-6:
                deg = pattern[k % len(pattern)]
                if deg != '-':
                    m = root if deg == 'R' else place(c.root, lo) + c.degree(deg)
                    if approach and len(pattern) > 1 and t + st >= b + d - 1e-6:
                        nxt = spans[(i + 1) % len(spans)][2]
                        nr = place(nxt.bass, lo)
                        m = nr - 1 if nr - 1 >= lo else nr + 1
                    self.note(track, t, st * legato, m, vel * (1.0 if k == 0 else 0.85))
                t += st
                k += 1

    def arp(self, track, pattern, step, lo, vel=0.6, start=0.0, end=None, hold=1.0,
            accent=None):
        """Broken chords: pattern of degrees over a bass placed at or above lo (a slash chord's
        'R' is its bass note), one note per step beats, each held hold * step beats (pedal)."""
        for b, d, c in self.each_chord(start, end):
            bass = place(c.bass, lo)
            root = place(c.root, bass)
            n = int(round(d / step))
            for k in range(n):
                deg = pattern[k % len(pattern)]
                if deg == '-':
                    continue
                m = bass if deg == 'R' else root + c.degree(deg)
                v = vel * (accent[k % len(accent)] if accent else 1.0)
                self.note(track, b + k * step, step * hold, m, v)

    def comp(self, track, hits, lo, hi, vel=0.5, start=0.0, end=None, drop_root=True):
        """Block chords at (offset in the chord, length) hits, voiced and led smoothly."""
        prev = None
        for b, d, c in self.each_chord(start, end):
            v = voicing(c, lo, hi, prev, drop_root)
            prev = v
            for off, ln in hits:
                if off < d - 1e-6:
                    for m in v:
                        self.note(track, b + off, ln, m, vel * (1 - 0.03 * (m - v[0]) / 12))

    def strum(self, track, rhythm, lo=40, top=67, vel=0.6, start=0.0, end=None, hold=None):
        """Guitar strums: rhythm is (offset in the chord, 'D' or 'U', length) hits; a down strum
        sounds the strings low to high a few ms apart, an up strum the top four, high to low."""
        for b, d, c in self.each_chord(start, end):
            shape = [place(c.bass, lo)]
            pcs = c.pcs()
            while True:
                gap = 5 if shape[-1] < 52 else 3
                nxt = min(place(pc, shape[-1] + gap) for pc in pcs)
                if nxt > top:
                    break
                shape.append(nxt)
            for off, way, ln in rhythm:
                if off >= d - 1e-6:
                    continue
                notes = shape if way == 'D' else list(reversed(shape[-4:]))
                for i, m in enumerate(notes):
                    dt = i * 0.011 / self.beat_s
                    self.note(track, b + off + dt, hold or ln, m,
                              vel * (1.0 if way == 'D' else 0.7) * (1 - 0.04 * i))

    def drums(self, track, bars, patterns, start=0.0, sub=4):
        """patterns: {'drum': 'x.o.x...'} per bar, sub steps per beat; x = full, o = medium,
        - = ghost."""
        levels = {'x': 1.0, 'o': 0.65, '-': 0.35}
        for bar in range(bars):
            b0 = start + bar * self.meter
            for drum, pat in patterns.items():
                for i, ch in enumerate(pat.replace(' ', '')):
                    if ch in levels:
                        self.hit(track, b0 + i / sub, drum, levels[ch])

    # -- rendering --

    def time_of(self, beat):
        """Beat to seconds, with swing: off-beat eighths land at swing of the beat."""
        whole = math.floor(beat + 1e-9)
        frac = beat - whole
        s = self.swing
        if s != 0.5:
            frac = frac * 2 * s if frac < 0.5 else s + (frac - 0.5) * 2 * (1 - s)
        return (whole + frac) * self.beat_s


def render_note(track, ev, rng, cache):
    beat_s, beat, dur_s, m, vel = ev
    if track.inst in DRUMS:
        variant = int(rng.integers(0, 4))
        key = (track.name, m, round(vel, 2), variant)
        if key not in cache:
            cache[key] = DRUMS[m](vel, rng_for(*key), **track.params.get(m, {}))
        return cache[key]
    vq = round(vel * 20) / 20
    dq = round(dur_s, 2)
    key = (track.name, m, dq, vq)
    if key not in cache:
        cache[key] = INSTRUMENTS[track.inst](hz(m), dq, vq, rng_for(*key), **track.params)
    return cache[key]


def mix_into(buf, start, sig, circular):
    n = buf.shape[1]
    if sig.ndim == 1:
        sig = sig[None, :]
    L = sig.shape[1]
    if not circular:
        end = min(n, start + L)
        if start < n:
            buf[:, start:end] += sig[:, :end - start]
        return
    pos = start % n
    o = 0
    while o < L:
        k = min(n - pos, L - o)
        buf[:, pos:pos + k] += sig[:, o:o + k]
        o += k
        pos = 0


def render_piece(p):
    n = int(round(p.seconds() * SR))
    rng = rng_for(p.name, 'humanize')
    cache = {}
    dry = np.zeros((2, n))
    send = np.zeros(n)
    by_track = {}
    for ev in p.events:
        by_track.setdefault(ev[4], []).append(ev)
    for name, evs in by_track.items():
        tr = p.tracks[name]
        buf = np.zeros((2, n))
        for beat, dur, m, vel, _ in sorted(evs, key=lambda e: (e[0], str(e[2]))):
            t0 = p.time_of(beat)
            t1 = p.time_of(beat + dur)
            jitter = rng.normal(0, 0.004) if tr.inst not in DRUMS else rng.normal(0, 0.003)
            v = float(np.clip(vel * (1 + rng.normal(0, 0.05)), 0.05, 1.0))
            sig = render_note(tr, (p.beat_s, beat, max(0.03, t1 - t0), m, v), rng, cache)
            if sig.ndim == 1:
                pan = tr.pan
                if tr.width:
                    pan = float(np.clip(tr.pan + tr.width * ((m if isinstance(m, int) else 60) - 66) / 24, -1, 1))
                sig = pan_lr(sig, pan)
            elif tr.pan:
                sig = np.stack([sig[0] * (1 - max(0, tr.pan)), sig[1] * (1 + min(0, tr.pan))])
            mix_into(buf, int(round((t0 + jitter) * SR)), sig, True)
        if tr.hp:
            buf = spectral(buf, hp_gain(tr.hp, 2))
        if tr.lp:
            buf = spectral(buf, lp_gain(tr.lp, 2))
        if tr.eq:
            for fc, q, g in tr.eq:
                buf = spectral(buf, peak_gain(fc, q, g))
        buf *= db(-20 + tr.level - loudness(buf))
        p.stats[name] = loudness(buf)
        dry += buf
        send += buf.mean(0) * tr.send
    rv = p.reverb
    ir = fdn_ir(rv.get('t60', 1.8), rv.get('size', 1.0), rv.get('damping', 0.5),
                rv.get('predelay', 0.015), seed=seed_of(p.name, 'room'))
    wet = convolve(send, ir, circular=True)
    wet = spectral(wet, lp_gain(rv.get('lp', 7000), 1))
    out = dry + wet * rv.get('wet', 1.0)
    out = master(out, MUSIC_LUFS, MUSIC_CEIL, circular=True)
    # The file starts a moment before the downbeat: the encoder codes the file's edges less
    # well, so they should not fall on an attack. The loop itself is unchanged.
    return np.roll(out, LEAD_IN, axis=1)


# ---- the music -----------------------------------------------------------------------------

# The signature melody, in E flat: a rising sixth that falls back by steps ("Fifteen
# Chapters"); the menu plays it whole, the endings quote it.
THEME_HARMONY_A = 'Eb | Bb/D | Cm7 | Ab | Eb/G | Ab | Fm7 | Bb7sus4 Bb7'
THEME_A = '''Bb4:1 G5:2 F5:.5 Eb5:.5 | D5:1 Eb5:1 F5:2 | C5:1 Ab5:2 G5:.5 F5:.5 |
    Eb5:1.5 C5:.5 Eb5:1 Ab5:1 | G5:2 F5:1 Eb5:1 | C5:1 Eb5:1 Ab5:1 G5:1 | F5:2 Eb5:1 C5:1 |
    Eb5:2 D5:1 F5:.5 G5:.5'''
THEME_HARMONY_B = 'Ab | Bb | Gm7 | Cm | Fm7 | Bb/Ab | Eb/G Ab | Bb7sus4 Bb7'
THEME_B = '''C6:1.5 Bb5:.5 Ab5:1 Eb5:1 | D6:1.5 C6:.5 Bb5:1 F5:1 | Bb5:2 G5:1 Bb5:1 | C6:3 G5:1 |
    Ab5:1.5 G5:.5 F5:1 C5:1 | D5:1.5 Eb5:.5 F5:1 Ab5:1 | G5:1.5 F5:.5 Eb5:1 C5:1 |
    F5:2 D5:1.5 C5:.5'''

ROMANTIC_LH = ['R', '5', '8', '10', '12', '10', '8', '5']


def swell_before(p, track, beat, seconds, vel=0.6):
    """A cymbal swell that peaks on beat."""
    p.tracks[track].params.setdefault('swell', {})['length'] = seconds
    p.hit(track, beat - seconds / p.beat_s, 'swell', vel)


def menu_theme():
    p = Piece('MenuTheme', 'Fifteen Chapters', 'romantic, hopeful (the menu theme)', 'E flat major',
              76, 4, reverb=dict(t60=2.6, size=1.2, damping=0.45, wet=1.0))
    p.track('melody', 'piano', level=0, pan=0.05, send=0.35, params=dict(bright=1.1))
    p.track('violin', 'bowed', level=0, pan=0.15, send=0.5, hp=180, params=dict(attack=0.09))
    p.track('lh', 'piano', level=-6, pan=-0.1, send=0.35, width=0.3, hp=60)
    p.track('strings', 'strings', level=-11, send=0.6, hp=150, params=dict(attack=0.8, release=1.0))
    p.track('cello', 'bowed', level=-9, pan=-0.3, send=0.5, hp=55,
            params=dict(kind='cello', attack=0.15, release=0.4))
    p.track('harp', 'harp', level=-9, pan=0.3, send=0.5, width=0.4)
    p.track('fx', 'swell', level=-14, send=0.8)
    p.harmony(THEME_HARMONY_A)
    p.harmony(THEME_HARMONY_B, 32)
    p.line('melody', THEME_A, vel=0.72)
    p.line('melody', THEME_B, 32, vel=0.62, octave=-1)
    p.line('violin', THEME_B, 32, vel=0.78)
    p.arp('lh', ROMANTIC_LH, 0.5, 39, vel=0.5, hold=3.0, accent=[1, .8, .85, .8, .9, .8, .85, .8])
    p.pad('strings', 55, 72, vel=0.35, end=32)
    p.pad('strings', 55, 74, vel=0.55, start=32)
    p.bass('cello', 36, ('R',), vel=0.6, start=32, legato=1.0)
    # a harp glissando up the B flat seventh leads into the second half
    for k, m in enumerate([58, 62, 65, 68, 70, 74, 77, 80, 82, 86]):
        p.note('harp', 30 + k * 0.2, 1.0, m, 0.45 + 0.03 * k)
    swell_before(p, 'fx', 32, 2.4, 0.55)
    return p


def homecoming():
    p = Piece('Homecoming', 'Homecoming', 'gentle acoustic morning, hopeful', 'G major', 96, 4,
              reverb=dict(t60=1.5, size=0.9, damping=0.5))
    p.track('flute', 'flute', level=0, pan=0.1, send=0.3, hp=200)
    p.track('guitar', 'nylon', level=-4, pan=-0.15, send=0.2, width=0.4, hp=70)
    p.track('bass', 'upright', level=-10, send=0.1, hp=40)
    p.track('strings', 'strings', level=-14, send=0.5, hp=180, params=dict(attack=0.9, release=1.0))
    p.track('glock', 'glock', level=-12, pan=0.35, send=0.4)
    p.track('perc', 'shaker', level=-17, pan=0.3, send=0.15, lp=10000)
    p.harmony('G | D/F# | Em7 | Cadd9 | G/B | C | Am7 | D7sus4 D7 |'
              'Em | C | G | D | Em | C | Am7 | D7sus4 D7')
    p.line('flute', '''D5:1.5 B4:.5 D5:1 G5:1 | F#5:2 E5:1 D5:1 | E5:1.5 G5:.5 B5:1 A5:1 |
        G5:2 D5:2 | B4:1 D5:1 G5:1 F#5:.5 E5:.5 | E5:2 C5:1 E5:1 | D5:1 C5:1 B4:1 A4:1 |
        G4:2 A4:2 |
        B4:1 E5:1 G5:1.5 F#5:.5 | E5:1 D5:.5 E5:.5 G5:2 | D5:1.5 B4:.5 G4:1 B4:1 |
        A4:1 D5:1 F#5:2 | G5:1.5 F#5:.5 E5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | A5:1.5 G5:.5 E5:1 C5:1 |
        D5:2 F#4:1 A4:1''', vel=0.7)
    p.line('glock', '''G5:1.5 F#5:.5 E5:1 B4:1 | C5:1 E5:1 G5:1 E5:1 | A5:1.5 G5:.5 E5:1 C5:1 |
        D5:2 F#4:1 A4:1''', 48, vel=0.5, octave=1)
    # Travis picking: the thumb on the bass, the fingers between
    p.arp('guitar', ['R', '10', '5', '8', 'R', '12', '5', '10'], 0.5, 43, vel=0.55, hold=2.0,
          accent=[1, .7, .85, .7, .95, .7, .85, .7])
    p.bass('bass', 31, ('R', '5'), vel=0.6, legato=0.8)
    p.pad('strings', 55, 71, vel=0.35, start=32)
    p.drums('perc', 8, {'shaker': '-o-x-o-x-o-x-o-x'}, start=32)
    return p


def blue_kettle():
    p = Piece('BlueKettle', 'The Blue Kettle', 'light, bouncy cafe tune', 'F major', 120, 4,
              swing=0.62, reverb=dict(t60=1.1, size=0.8, damping=0.55))
    p.track('vibes', 'vibes', level=0, pan=0.15, send=0.3)
    p.track('clarinet', 'reed', level=0, pan=0.1, send=0.3, hp=150)
    p.track('keys', 'epiano', level=-7, pan=-0.25, send=0.2, hp=120)
    p.track('bass', 'upright', level=-6, send=0.08, hp=40)
    p.track('kit', 'brush', level=-13, send=0.15, lp=9000,
            params={'hat': dict(tau=0.11)})
    a = 'F6 | Dm7 | Gm7 | C7 | F6 | Dm7 | Gm7 C7 | F6 C7'
    p.harmony(a)
    p.harmony(a, 32)
    p.harmony('Bbmaj7 | Bbm6 | Am7 | D7 | Gm7 | C7 | F6 D7 | Gm7 C7', 64)
    head = '''C5:.5 D5:.5 F5:1 A5:.5 G5:.5 F5:1 | D5:.5 F5:.5 A5:1 C6:1 A5:1 |
        Bb5:.5 A5:.5 G5:.5 F5:.5 G5:1 D5:1 | E5:1 G5:.5 E5:.5 C5:2 |
        C5:.5 D5:.5 F5:1 A5:.5 G5:.5 F5:1 | D5:.5 F5:.5 A5:1 D6:1.5 C6:.5 |'''
    p.line('vibes', head + 'Bb5:1 A5:.5 G5:.5 E5:1 G5:1 | F5:2 r:1 C5:1', vel=0.72)
    p.line('vibes', head + 'Bb5:.5 A5:.5 G5:.5 Bb5:.5 A5:1 G5:1 | F5:2 r:.5 A5:.5 C6:1', 32,
           vel=0.68)
    p.line('clarinet', '''D6:1.5 C6:.5 A5:1 F5:1 | Db6:1.5 Bb5:.5 G5:1 Db5:1 |
        C6:1 A5:.5 G5:.5 E5:1 C5:1 | F#5:1 A5:1 C6:1 A5:1 | Bb5:.5 A5:.5 G5:.5 F5:.5 D5:1 F5:1 |
        E5:1 G5:.5 Bb5:.5 C6:1 Bb5:1 | A5:1 F5:1 F#5:1 A5:1 | G5:1 F5:.5 E5:.5 D5:1 E5:1''', 64,
           vel=0.7, octave=-1)
    p.comp('keys', [(0, 0.9), (1.5, 0.4)], 57, 72, vel=0.45, end=64)
    p.comp('keys', [(0, 0.4), (1.5, 0.4), (3, 0.9)], 50, 65, vel=0.5, start=64)
    p.bass('bass', 29, ('R', '3', '5', 'R'), step=1, vel=0.7, approach=True, legato=0.8)
    p.drums('kit', 24, {'swish': 'x.......x.......', 'brush': '....o.......o...',
                        'hat': 'x...x.o.x...x.o.', 'kick': '-.......-.......'}, sub=4)
    return p


def harbour_evening():
    # written in D, sounding in D flat
    p = Piece('HarbourEvening', 'Harbour Evening', 'warm, slow, nostalgic', 'D flat major', 66, 4,
              transpose=-1, reverb=dict(t60=2.2, size=1.1, damping=0.55))
    p.track('clarinet', 'reed', level=0, pan=0.1, send=0.4, hp=150)
    p.track('keys', 'epiano', level=-6, pan=-0.15, send=0.35, width=0.5, hp=70)
    p.track('strings', 'strings', level=-13, send=0.6, hp=160, params=dict(attack=1.0, release=1.2))
    p.track('bass', 'upright', level=-10, send=0.1, hp=40)
    p.track('cello', 'bowed', level=-5, pan=-0.3, send=0.5, hp=80,
            params=dict(kind='cello', attack=0.2, release=0.5))
    p.track('kit', 'brush', level=-20, send=0.2)
    p.harmony('Dmaj7 | F#m7 | Gmaj7 | Gm6 | Dmaj7/A | Bm7 | Em7 | A7sus4 A7 |'
              'Gmaj7 | F#m7 Bm7 | Em7 | Gm6 A7')
    p.line('clarinet', '''A4:1.5 F#4:.5 A4:1 C#5:1 | E5:2 C#5:1 A4:1 | B4:1.5 D5:.5 F#5:2 |
        E5:2 Bb4:1 D5:1 | F#5:1.5 E5:.5 D5:1 A4:1 | D5:1 C#5:1 B4:1 F#4:1 | G4:1 B4:1 D5:1 E5:1 |
        D5:2 C#5:2 | B4:1 D5:1 F#5:1.5 E5:.5 | E5:1 C#5:1 D5:1 F#5:1 | G5:2 F#5:1 E5:1 |
        D5:1 Bb4:1 C#5:1 E5:1''', vel=0.72)
    # a cello answers in the second half
    p.line('cello', '''r:2 D4:2 | C#4:2 F#3:2 | B3:3 A3:1 | G3:2 A3:2''', 32, vel=0.55)
    p.arp('keys', ['R', '5', '7', '10', '12', '10', '7', '5'], 0.5, 38, vel=0.42, hold=2.5)
    p.pad('strings', 57, 74, vel=0.32)
    p.bass('bass', 26, ('R', '5'), vel=0.6, legato=0.9)
    p.drums('kit', 8, {'swish': '....x.......x...'}, start=16)
    return p


def night_at_the_anchor():
    # a jig: six eighths a bar, the beat is an eighth
    p = Piece('NightAtTheAnchor', 'Night at the Anchor', 'lively pub folk', 'D major', 330, 6,
              reverb=dict(t60=1.0, size=0.8, damping=0.6))
    p.track('fiddle', 'bowed', level=0, pan=0.15, send=0.25, hp=180,
            params=dict(kind='fiddle', attack=0.02, release=0.06))
    p.track('whistle', 'flute', level=-5, pan=-0.25, send=0.3, hp=300,
            params=dict(kind='whistle', attack=0.02, release=0.05))
    p.track('guitar', 'steel', level=-6, pan=-0.35, send=0.2, hp=90)
    p.track('accordion', 'accordion', level=-12, pan=0.35, send=0.3, hp=150)
    p.track('bass', 'upright', level=-8, send=0.08, hp=40)
    p.track('drum', 'bodhran', level=-9, pan=-0.1, send=0.15, hp=45)
    p.track('tamb', 'tamb', level=-17, pan=0.4, send=0.2)
    a = 'D | D | G | A | D | D | G:3 A:3 | D'
    b = 'Bm | G | D | A | Bm | G | D:3 A:3 | D'
    for k, h in enumerate((a, a, b, b)):
        p.harmony(h, k * 48)
    a_tune = '''F#5:1 E5:1 D5:1 A4:1 D5:1 F#5:1 | A5:2 F#5:1 E5:1 D5:1 E5:1 |
        G5:1 F#5:1 E5:1 B4:1 E5:1 G5:1 | E5:2 C#5:1 A4:1 B4:1 C#5:1 |
        D5:1 F#5:1 A5:1 B5:1 A5:1 F#5:1 | A5:1 F#5:1 D5:1 E5:1 F#5:1 D5:1 |
        B4:1 D5:1 G5:1 E5:1 C#5:1 A4:1 |'''
    b_tune = '''B5:2 A5:1 F#5:1 A5:1 B5:1 | D6:1 B5:1 G5:1 B5:1 A5:1 G5:1 |
        F#5:2 D5:1 A5:2 F#5:1 | E5:1 F#5:1 G5:1 A5:1 G5:1 E5:1 |
        F#5:1 B5:1 A5:1 B5:1 D6:1 B5:1 | A5:1 G5:1 E5:1 D5:1 B4:1 G4:1 |
        A4:1 D5:1 F#5:1 E5:1 C#5:1 E5:1 |'''
    tunes = [a_tune + 'D5:2 F#5:1 D5:2 A4:1', a_tune + 'D5:3 F#5:1 G5:1 A5:1',
             b_tune + 'D5:3 F#5:1 G5:1 A5:1', b_tune + 'D5:3 A5:1 G5:1 E5:1']
    for k, t in enumerate(tunes):
        p.line('fiddle', t, k * 48, vel=0.75, legato=0.9)
        if k in (1, 3):
            p.line('whistle', t, k * 48, vel=0.6, legato=0.85)
    p.strum('guitar', [(0, 'D', 1.6), (2, 'U', 0.8), (3, 'D', 1.6), (5, 'U', 0.8)], vel=0.5)
    p.bass('bass', 26, ('R', '5'), step=3, vel=0.7, legato=0.7)
    p.pad('accordion', 57, 71, vel=0.4, start=96, every=3, overlap=-0.4)
    p.drums('drum', 32, {'bodhran': 'x-ox-o'}, sub=1)
    p.drums('tamb', 16, {'tamb': '..x..x'}, start=96, sub=1)
    return p


def tender():
    p = Piece('Tender', 'Tender', 'soft romantic piano', 'A flat major', 70, 4,
              reverb=dict(t60=2.4, size=1.15, damping=0.5))
    p.track('rh', 'piano', level=0, pan=0.1, send=0.35)
    p.track('lh', 'piano', level=-6, pan=-0.1, send=0.35, width=0.3, hp=55)
    p.track('strings', 'strings', level=-14, send=0.6, hp=170, params=dict(attack=1.2, release=1.4))
    p.harmony('Abmaj7 | Fm7 | Dbmaj7 | Eb7sus4 Eb7 | Cm7 | Fm7 | Bbm7 | Eb7 |'
              'Dbmaj7 | Cm7 | Bbm7 | Eb7sus4 Eb7')
    p.line('rh', '''C5:1.5 Eb5:.5 Ab5:2 | G5:1 F5:1 Eb5:1 C5:1 | F5:1.5 Eb5:.5 Db5:2 |
        Bb4:3 Eb5:1 | Eb5:1.5 G5:.5 Bb5:2 | Ab5:1 G5:1 F5:1 C5:1 | Db5:1 F5:1 Ab5:1 F5:1 |
        G5:2 F5:1 Eb5:1 | F5:1.5 Ab5:.5 C6:2 | Bb5:1 G5:1 Eb5:1 G5:1 | F5:1.5 Db5:.5 Ab5:1 F5:1 |
        Eb5:2 Db5:1 Bb4:1''', vel=0.6, legato=1.1)
    p.arp('lh', ['R', '5', '10', '5', '12', '5', '10', '5'], 0.5, 37, vel=0.42, hold=3.5,
          accent=[1, .75, .85, .75, .9, .75, .85, .75])
    p.pad('strings', 56, 72, vel=0.3, start=16)
    return p


def worry():
    p = Piece('Worry', 'Worry', 'tense, minor', 'F minor', 84, 4,
              reverb=dict(t60=1.9, size=1.0, damping=0.55))
    p.track('clarinet', 'reed', level=0, pan=0.1, send=0.35, hp=140)
    p.track('violins', 'strings', level=-6, pan=0.2, send=0.5, hp=250,
            params=dict(attack=0.25, release=0.5, voices=3))
    p.track('pizz', 'pizz', level=-7, pan=-0.2, send=0.25, hp=60)
    p.track('strings', 'strings', level=-12, send=0.55, hp=140, params=dict(attack=1.2, release=0.9, vib=5))
    p.track('bass', 'softbass', level=-12, send=0.1, hp=35)
    p.track('pulse', 'kick', level=-12, send=0.15, hp=40)
    p.track('fx', 'swell', level=-16, send=0.8)
    p.harmony('Fm | Fm/Eb | Db | C7 | Fm | Dbmaj7 | Bbm6 | C7b9 |'
              'Db | Bbm | Gb | C7 | Fm | Db | Bbm6 | Csus4 C')
    tune = '''C5:2 Db5:1 C5:1 | Ab4:3 G4:1 | F4:1 Ab4:1 Db5:1.5 C5:.5 | Bb4:2 G4:1 E4:1 |
        F4:1 G4:1 Ab4:1 C5:1 | F5:2 Eb5:1 C5:1 | Db5:1.5 Bb4:.5 G4:2 | E4:2 Db5:1 C5:1 |
        F5:2 Ab5:1 F5:1 | Eb5:1 Db5:1 Bb4:2 | Bb4:1 Db5:1 Gb5:2 | E5:2 Db5:1 Bb4:1 |
        C5:3 Ab4:1 | Bb4:1 Ab4:1 F4:2 | G4:1 Bb4:1 Db5:1 Bb4:1 | F4:2 E4:2'''
    p.line('clarinet', tune, vel=0.7)
    p.line('violins', '''F5:2 Ab5:1 F5:1 | Eb5:1 Db5:1 Bb4:2 | Bb4:1 Db5:1 Gb5:2 | E5:2 Db5:1 Bb4:1 |
        C5:3 Ab4:1 | Bb4:1 Ab4:1 F4:2 | G4:1 Bb4:1 Db5:1 Bb4:1 | F4:2 E4:2''', 32, vel=0.55,
           octave=1)
    p.arp('pizz', ['R', '5', '8', '5', '3', '5', '8', '5'], 0.5, 41, vel=0.5, hold=0.5,
          accent=[1, .6, .8, .6, .9, .6, .8, .6])
    p.pad('strings', 53, 70, vel=0.32, drop_root=False)
    p.bass('bass', 29, ('R',), vel=0.55, legato=1.0)
    p.drums('pulse', 8, {'kick': 'x.-.............'}, start=32)
    swell_before(p, 'fx', 32, 2.5, 0.5)
    swell_before(p, 'fx', 64, 2.5, 0.5)
    return p


def funfair_lights():
    p = Piece('FunfairLights', 'Funfair Lights', 'playful waltz', 'C major', 168, 3,
              reverb=dict(t60=1.4, size=0.9, damping=0.5))
    p.track('calliope', 'flute', level=0, pan=0.0, send=0.3, hp=200,
            params=dict(kind='calliope', attack=0.03, release=0.08))
    p.track('glock', 'glock', level=-9, pan=0.3, send=0.35)
    p.track('oom', 'softbass', level=-7, send=0.1, hp=40)
    p.track('pah', 'accordion', level=-9, pan=-0.25, send=0.25, hp=150)
    p.track('kit', 'kick', level=-14, send=0.15)
    p.track('tri', 'triangle', level=-18, pan=0.4, send=0.4)
    p.harmony('C | C | Dm | G7 | G7 | G7 | C | C | C7 | C7 | F | Fm | C/G | A7 | Dm7 | G7 |'
              'F | F | C/E | C | Dm | G7 | C | G7 | C | C | Dm | G7 | F | G7 | C | G7')
    a1 = '''G4:1 C5:1 E5:1 | G5:2 E5:1 | F5:1 E5:1 D5:1 | B4:2 G4:1 | F4:1 B4:1 D5:1 |
        F5:2 D5:1 | E5:1 D#5:1 E5:1 | G5:2 r:1'''
    a2 = '''G4:1 C5:1 E5:1 | Bb5:2 G5:1 | A5:1 G5:1 F5:1 | Ab5:2 F5:1 | E5:1 G5:1 C6:1 |
        C#6:1.5 A5:.5 G5:1 | F5:1 E5:1 D5:1 | B4:1 D5:1 G5:1'''
    b = '''A5:1 C6:1 A5:1 | F5:2 C5:1 | G5:1 E5:1 C5:1 | E5:2 G4:1 | F5:1 A5:1 F5:1 |
        D5:2 B4:1 | E5:1 G5:1 E5:1 | D5:2 G4:1'''
    a3 = '''G4:1 C5:1 E5:1 | G5:2 E5:1 | F5:1 E5:1 D5:1 | B4:2 G4:1 | A4:1 C5:1 F5:1 |
        D5:1 F5:1 B5:1 | C6:1 G5:1 E5:1 | F5:1 D5:1 B4:1'''
    for k, t in enumerate((a1, a2, b, a3)):
        p.line('calliope', t, k * 24, vel=0.7, legato=0.85)
    p.line('glock', b, 48, vel=0.5, octave=1)
    p.line('glock', a3, 72, vel=0.45, octave=1)
    # oom-pah-pah: the bass on one, root and fifth in turn; chords on two and three
    for bar in range(32):
        b0 = bar * 3
        c = p.chord_at(b0)
        root = place(c.bass, 33)
        m = root if bar % 2 == 0 else place(c.root, 33) + c.degree('5') - 12
        if m < 28:
            m += 12
        p.note('oom', b0, 0.9, m, 0.75)
    p.comp('pah', [(1, 0.5), (2, 0.5)], 55, 70, vel=0.45)
    p.drums('kit', 32, {'kick': 'x..'}, sub=1)
    for bar in range(0, 32, 4):
        p.hit('tri', bar * 3, 'triangle', 0.7)
    return p


def storm():
    p = Piece('Storm', 'Storm', 'dramatic, driving', 'C minor', 132, 4,
              reverb=dict(t60=2.0, size=1.2, damping=0.5))
    p.track('horn', 'horn', level=0, pan=-0.1, send=0.45, hp=90)
    p.track('violins', 'strings', level=-1, pan=0.15, send=0.45, hp=200,
            params=dict(attack=0.08, release=0.3, voices=4, cutoff=3200))
    p.track('ostinato', 'bowed', level=-6, pan=-0.15, send=0.25, hp=60,
            params=dict(kind='cello', attack=0.015, release=0.06, vib=0.0))
    p.track('pad', 'strings', level=-12, send=0.5, hp=150, params=dict(attack=0.4, release=0.5))
    p.track('low', 'softbass', level=-14, send=0.1, hp=35)
    p.track('drums', 'taiko', level=-7, send=0.3, hp=40, params={'tom': dict(f=98)})
    p.track('timp', 'timpani', level=-8, send=0.4, hp=40)
    p.track('fx', 'swell', level=-14, send=0.8)
    a = 'Cm | Cm | Ab | Ab | Fm | Fm | G7sus4 | G7'
    p.harmony(a)
    p.harmony(a, 32)
    p.harmony('Ab | Bb | Gm | Cm | Ab | Fm | Dm7b5 | G7', 64)
    tune = '''G4:1.5 C5:.5 Eb5:2 | D5:1 C5:1 G4:2 | Ab4:1.5 C5:.5 Eb5:1 F5:1 | Eb5:2 C5:2 |
        C5:1.5 F5:.5 Ab5:2 | G5:1 F5:1 C5:2 | C5:1 D5:1 F5:2 | D5:2 B4:2'''
    p.line('horn', tune, vel=0.8, octave=-1)
    p.line('violins', tune, 32, vel=0.75)
    p.line('horn', tune, 32, vel=0.55, octave=-1)
    p.line('violins', '''C6:1.5 Bb5:.5 Ab5:1 Eb5:1 | D6:1.5 C6:.5 Bb5:1 F5:1 | G5:1 Bb5:1 D6:2 |
        Eb6:2 D6:1 C6:1 | Ab5:1 C6:1 Eb6:2 | C6:1 Ab5:1 F5:2 | Ab5:1.5 F5:.5 D5:2 |
        G5:2 F5:1 D5:1''', 64, vel=0.8)
    p.arp('ostinato', ['R', 'R', '8', 'R', 'R', '8', 'R', '5'], 0.5, 36, vel=0.7, hold=0.55,
          accent=[1, .6, .8, 1, .6, .8, .9, .7])
    p.pad('pad', 55, 72, vel=0.45, start=32)
    p.bass('low', 36, ('R',), vel=0.5, legato=1.0)
    p.drums('drums', 24, {'taiko': 'x.....o...x.....', 'tom': '........o.......'}, sub=4)
    p.drums('drums', 16, {'snare': '....x.......x...', 'hat': 'o.-.o.-.o.-.o.-.'}, start=32)
    for bar in (7, 15, 23):  # tom fills into the next phrase
        for k, f in enumerate((146, 130, 110, 98)):
            p.tracks['drums'].params['tom'] = dict(f=98)
            p.hit('drums', bar * 4 + 3 + k * 0.25, 'tom', 0.6 + 0.1 * k)
    for bar in (0, 4, 8, 12, 16, 20):
        p.hit('timp', bar * 4, 'timpani', 0.9)
    for b in (32, 64, 96):
        swell_before(p, 'fx', b, 1.8, 0.55)
    return p


def sunday():
    # six-eight, the beat is an eighth
    p = Piece('Sunday', 'Sunday', 'calm, pastoral', 'B flat major', 168, 6,
              reverb=dict(t60=1.9, size=1.1, damping=0.5))
    p.track('oboe', 'reed', level=0, pan=-0.1, send=0.35, hp=200, params=dict(kind='oboe'))
    p.track('flute', 'flute', level=0, pan=0.15, send=0.35, hp=200)
    p.track('harp', 'harp', level=-5, pan=0.2, send=0.35, width=0.5, hp=70)
    p.track('horns', 'horn', level=-12, pan=-0.2, send=0.5, hp=120, params=dict(attack=0.4, release=0.6))
    p.track('bass', 'pizz', level=-11, send=0.2, hp=40)
    p.harmony('Bb | Eb/Bb | Bb | F/A | Gm | Eb | F | F7 | Bb | Dm | Eb | Bb/D | Cm7 | F | Bb |'
              'F7sus4 F7')
    p.line('oboe', '''F5:3 D5:2 Eb5:1 | G5:3 F5:2 Eb5:1 | D5:2 F5:1 Bb5:3 | A5:3 G5:2 F5:1 |
        D5:2 G5:1 Bb5:2 A5:1 | G5:3 Eb5:3 | F5:2 C5:1 A4:2 C5:1 | Eb5:3 D5:2 C5:1''', vel=0.65,
           legato=1.0)
    p.line('flute', '''D5:3 F5:2 Bb5:1 | A5:3 F5:2 D5:1 | G5:2 Bb5:1 G5:2 Eb5:1 | F5:3 D5:3 |
        Eb5:2 G5:1 Bb5:2 G5:1 | A5:3 F5:2 C5:1 | D5:2 Eb5:1 F5:2 D5:1 | C5:3 A4:3''', 48,
           vel=0.65, legato=1.0)
    p.arp('harp', ['R', '5', '8', '10', '8', '5'], 1, 46, vel=0.45, hold=3.0)
    p.pad('horns', 53, 67, vel=0.4, overlap=0.3)
    p.bass('bass', 34, ('R', '5'), step=3, vel=0.55)
    return p


def heartache():
    p = Piece('Heartache', 'Heartache', 'slow and sad', 'E minor', 58, 4,
              reverb=dict(t60=2.6, size=1.2, damping=0.5))
    p.track('cello', 'bowed', level=0, pan=-0.05, send=0.4, hp=90,
            params=dict(kind='cello', attack=0.18, release=0.45))
    p.track('violin', 'bowed', level=-6, pan=0.25, send=0.5, hp=200, params=dict(attack=0.2, release=0.5))
    p.track('piano', 'piano', level=-8, pan=0.1, send=0.4, width=0.3, hp=55)
    p.track('strings', 'strings', level=-14, send=0.6, hp=170, params=dict(attack=1.4, release=1.5))
    p.harmony('Em | Cmaj7 | Am7 | B7sus4 B7 | Em/G | Cmaj7 | Am7 D | Gmaj7 | Cmaj7 | Am7 |'
              'F#m7b5 | B7sus4 B7')
    tune = '''B4:3 A4:.5 G4:.5 | E4:1 G4:1 B4:2 | C5:2 B4:1 A4:1 | F#4:2 D#4:2 |
        E4:1 G4:1 B4:1.5 C5:.5 | E5:2 D5:1 B4:1 | C5:1 A4:1 D5:1 C5:1 | B4:3 r:1 |
        G4:1 B4:1 E5:2 | E5:1 D5:1 C5:1 A4:1 | A4:1.5 C5:.5 E5:1 C5:1 | B4:2 A4:1 F#4:1'''
    p.line('cello', tune, vel=0.7, legato=1.0)
    p.line('violin', '''G4:1 B4:1 E5:2 | E5:1 D5:1 C5:1 A4:1 | A4:1.5 C5:.5 E5:1 C5:1 |
        B4:2 A4:1 F#4:1''', 32, vel=0.5, octave=1, legato=1.0)
    p.arp('piano', ['R', '5', '10', '5'], 1, 40, vel=0.4, hold=2.5, accent=[1, .7, .85, .7])
    p.pad('strings', 55, 71, vel=0.3)
    return p


def crossroads():
    p = Piece('Crossroads', 'Crossroads', 'suspense, a decision', 'D minor', 90, 4,
              reverb=dict(t60=2.3, size=1.2, damping=0.5))
    p.track('piano', 'piano', level=0, pan=0.1, send=0.45)
    p.track('pulse', 'marimba', level=-9, pan=-0.3, send=0.3, hp=200)
    p.track('strings', 'strings', level=-11, send=0.6, hp=120, params=dict(attack=1.2, release=1.0, vib=5))
    p.track('choir', 'choir', level=-14, pan=0.1, send=0.7, hp=200, params=dict(vowel='u', attack=1.0))
    p.track('drone', 'softbass', level=-12, send=0.1, hp=35)
    p.track('drum', 'taiko', level=-10, send=0.3, hp=40)
    p.track('timp', 'timpani', level=-9, send=0.4, hp=40, params={'timpani': dict(f=110.0)})
    p.harmony('Dm | Bbmaj7 | Gm/D | A7sus4 | Dm | Bb | Gm6 | Asus4 A | F | C/E | Dm | Bb | Gm |'
              'Eb | Asus4 | A')
    p.line('piano', '''A4:1 D5:1 E5:2 | F5:2 E5:1 D5:1 | D5:3 Bb4:1 | A4:2 G4:1 E4:1 |
        F4:1 A4:1 D5:1 F5:1 | F5:2 D5:1 Bb4:1 | E5:2 D5:1 Bb4:1 | D5:2 C#5:2 |
        C5:1 F5:1 A5:2 | G5:2 E5:1 C5:1 | D5:1 F5:1 A5:1.5 G5:.5 | F5:2 D5:2 |
        G5:1 F5:1 D5:1 Bb4:1 | G5:2 Eb5:1 Bb4:1 | D5:4 | C#5:2 E5:2''', vel=0.62, legato=1.2)
    p.arp('pulse', ['5', '8', '5', '8', '5', '8', '5', '8'], 0.5, 57, vel=0.45, hold=0.5,
          accent=[1, .6, .8, .6, .9, .6, .8, .6])
    p.pad('strings', 50, 67, vel=0.35, drop_root=False)
    p.pad('choir', 60, 72, vel=0.4, start=32)
    p.bass('drone', 26, ('R',), vel=0.5, legato=1.0)
    p.drums('drum', 16, {'taiko': 'x...........o...'}, sub=4)
    for k in range(24):  # a timpani roll grows into the decision
        p.hit('timp', 58 + k * 0.25, 'timpani', 0.2 + 0.5 * k / 23)
    return p


def lanterns():
    # written in C, sounding in B
    p = Piece('Lanterns', 'Lanterns', 'festive, magical', 'B major', 104, 4, transpose=-1,
              reverb=dict(t60=2.4, size=1.2, damping=0.4))
    p.track('celesta', 'celesta', level=0, pan=0.1, send=0.45)
    p.track('glock', 'glock', level=-11, pan=0.3, send=0.5)
    p.track('harp', 'harp', level=-7, pan=-0.2, send=0.45, width=0.5, hp=80)
    p.track('pizz', 'pizz', level=-9, send=0.3, hp=45)
    p.track('strings', 'strings', level=-14, send=0.6, hp=170, params=dict(attack=0.7, release=0.9))
    p.track('choir', 'choir', level=-15, send=0.7, hp=200, params=dict(vowel='a', attack=0.8))
    p.track('bells', 'jingle', level=-15, pan=0.35, send=0.3)
    p.track('kit', 'kick', level=-17, send=0.15)
    p.track('tri', 'triangle', level=-19, pan=-0.4, send=0.4)
    p.harmony('C | Am | F | G | C/E | F | Dm7 | G7 | Am | Em | F | C | Dm7 | G/B | F/G | G7')
    tune = '''G5:.5 C6:.5 E6:1 D6:.5 C6:.5 G5:1 | A5:.5 C6:.5 E6:1.5 D6:.5 C6:1 |
        C6:.5 A5:.5 F5:1 A5:.5 C6:.5 F6:1 | E6:1 D6:1 B5:1 G5:1 | G5:.5 C6:.5 E6:1 G6:1 E6:1 |
        F6:1.5 E6:.5 D6:1 C6:1 | D6:.5 C6:.5 A5:1 F5:1 A5:1 | G5:2 B5:1 D6:1 |
        C6:1.5 B5:.5 A5:1 E5:1 | G5:1 B5:1 E6:2 | F6:.5 E6:.5 C6:1 A5:1 C6:1 | E6:2 G5:2 |
        F5:.5 A5:.5 C6:1 D6:1 F6:1 | D6:1.5 B5:.5 G5:2 | A5:1 C6:1 F6:1 C6:1 | D6:1 F6:1 D6:1 B5:1'''
    p.line('celesta', tune, vel=0.72)
    p.line('glock', tune.split('|', 8)[8], 32, vel=0.45)
    p.arp('harp', ['R', '5', '8', '10', '12', '10', '8', '5'], 0.5, 43, vel=0.4, hold=2.0)
    p.bass('pizz', 31, ('R', '5'), vel=0.6)
    p.pad('strings', 55, 71, vel=0.32)
    p.pad('choir', 60, 74, vel=0.4, start=32)
    p.drums('bells', 16, {'jingle': '-.o.-.x.-.o.-.x.'}, sub=4)
    p.drums('kit', 16, {'kick': 'x.......o.......'}, sub=4)
    for bar in range(0, 16, 4):
        p.hit('tri', bar * 4, 'triangle', 0.6)
    return p


def sea_song():
    p = Piece('SeaSong', 'Sea Song', "warm folk, triumphant (Mark's ending)", 'A major', 96, 4,
              reverb=dict(t60=1.5, size=1.0, damping=0.55))
    p.track('fiddle', 'bowed', level=0, pan=0.15, send=0.3, hp=180,
            params=dict(kind='fiddle', attack=0.04, release=0.12))
    p.track('whistle', 'flute', level=-6, pan=-0.25, send=0.35, hp=300,
            params=dict(kind='whistle', attack=0.03, release=0.08))
    p.track('guitar', 'steel', level=-5, pan=-0.3, send=0.2, hp=90)
    p.track('accordion', 'accordion', level=-12, pan=0.3, send=0.35, hp=150)
    p.track('horns', 'horn', level=-10, pan=-0.1, send=0.5, hp=110, params=dict(attack=0.15))
    p.track('bass', 'upright', level=-8, send=0.08, hp=40)
    p.track('drum', 'bodhran', level=-8, send=0.2, hp=45)
    p.track('tamb', 'tamb', level=-16, pan=0.4, send=0.2)
    p.harmony('A | E/G# | F#m | D | A/C# | D | Bm7 | E | D | A | F#m | E | D | A/C# | Bm7 E |'
              'A:3 E7:1')
    a = '''E4:1 C#5:2 B4:.5 A4:.5 | G#4:1 B4:1 E5:2 | C#5:1.5 E5:.5 F#5:1 E5:1 | D5:2 A4:1 F#4:1 |
        E4:1 A4:1 C#5:1 E5:1 | F#5:2 E5:1 D5:1 | B4:1.5 C#5:.5 D5:1 F#5:1 | E5:3 r:1'''
    b = '''A5:2 F#5:1 D5:1 | E5:1.5 C#5:.5 A4:1 C#5:1 | C#5:1 F#5:1 A5:1.5 G#5:.5 | B5:2 G#5:1 E5:1 |
        A5:1.5 F#5:.5 D5:1 F#5:1 | E5:2 C#5:1 A4:1 | B4:1 D5:1 G#4:1 B4:1 | A4:3 G#4:1'''
    p.line('fiddle', a, vel=0.75)
    p.line('fiddle', b, 32, vel=0.8)
    p.line('whistle', b, 32, vel=0.6)
    p.strum('guitar', [(0, 'D', 1), (1, 'D', 0.5), (1.5, 'U', 1), (2.5, 'U', 0.5), (3, 'D', 0.5),
                       (3.5, 'U', 0.5)], vel=0.5)
    p.pad('accordion', 57, 72, vel=0.4, every=2, overlap=-0.2)
    p.pad('horns', 53, 67, vel=0.5, start=32, overlap=0.2)
    p.bass('bass', 28, ('R', '5'), vel=0.7, legato=0.8)
    p.drums('drum', 16, {'bodhran': 'x...o.-.x...o.-.'}, sub=4)
    p.drums('tamb', 8, {'tamb': '....x.......x...'}, start=32, sub=4)
    return p


def lighthouse():
    # the theme again, written in E flat, sounding in E, with a second half of its own
    p = Piece('Lighthouse', 'Lighthouse', "elegant piano and strings (Michael's ending)",
              'E major', 72, 4, transpose=1, reverb=dict(t60=2.6, size=1.25, damping=0.45))
    p.track('piano', 'piano', level=0, pan=0.05, send=0.35)
    p.track('lh', 'piano', level=-7, pan=-0.1, send=0.35, width=0.3, hp=60)
    p.track('violins', 'strings', level=0, pan=0.15, send=0.5, hp=200,
            params=dict(attack=0.18, release=0.6, voices=4, cutoff=2800, vib=11))
    p.track('strings', 'strings', level=-12, send=0.6, hp=150, params=dict(attack=0.9, release=1.1))
    p.track('cello', 'bowed', level=-9, pan=-0.3, send=0.5, hp=50,
            params=dict(kind='cello', attack=0.15, release=0.45))
    p.harmony('Eb | Bb/D | Cm7 | Abmaj7 | Eb/G | Ab6 | Fm7 | Bb7sus4 Bb7')
    p.harmony('Cm | Gm | Ab | Eb/G | Fm7 | Bb/Ab | Abmaj7 | Bb7sus4 Bb7', 32)
    p.line('piano', THEME_A, vel=0.66)
    second = '''Eb5:1.5 G5:.5 C6:2 | Bb5:1 G5:1 D5:2 | C6:1.5 Bb5:.5 Ab5:1 Eb5:1 | Bb5:2 G5:1 Eb5:1 |
        Ab5:1 C6:1 Eb6:2 | D6:1.5 C6:.5 Bb5:1 F5:1 | C6:1.5 Bb5:.5 Ab5:1 G5:1 | F5:2 D5:1.5 C5:.5'''
    p.line('violins', second, 32, vel=0.72, legato=1.0)
    p.arp('lh', ['R', '5', '8', '10', '12', '10', '8', '5', '8', '10', '8', '5'], 1 / 3, 39,
          vel=0.42, hold=3.0, accent=[1, .7, .8, .7, .85, .7, .8, .7, .9, .7, .8, .7])
    p.pad('strings', 55, 72, vel=0.32, end=32)
    p.pad('strings', 52, 67, vel=0.35, start=32)
    p.bass('cello', 36, ('R', '5'), vel=0.55, legato=1.0)
    return p


PIECES = [
    # (file name, maker, music number or None, clip fields)
    ('MenuTheme', menu_theme, ['mainBgm']),
    ('Homecoming', homecoming, ['level1BGM', 'level1_1BGM']),
    ('BlueKettle', blue_kettle, ['level1_2BGM', 'level2BGM']),
    ('HarbourEvening', harbour_evening, ['level1_3BGM', 'level3BGM']),
    ('NightAtTheAnchor', night_at_the_anchor, ['level11_1BGM', 'level6BGM']),
    ('Tender', tender, ['level11_2BGM', 'level7BGM']),
    ('Worry', worry, ['level11_3BGM', 'level8BGM']),
    ('FunfairLights', funfair_lights, ['level12_1BGM', 'level9BGM']),
    ('Storm', storm, ['level12_2BGM', 'level10BGM']),
    ('Sunday', sunday, ['level13_1BGM']),
    ('Heartache', heartache, ['level13_2BGM']),
    ('Crossroads', crossroads, ['level14_1BGM']),
    ('Lanterns', lanterns, ['level14_2BGM']),
    ('SeaSong', sea_song, ['level15_1BGM']),
    ('Lighthouse', lighthouse, ['level15_2BGM']),
]


# ---- effects ---------------------------------------------------------------------------------

def buffer(seconds):
    return np.zeros(int(seconds * SR))


def add_at(buf, t, sig):
    i = int(t * SR)
    k = min(len(buf) - i, len(sig))
    if k > 0:
        buf[i:i + k] += sig[:k]


def room(x, t60=0.5, size=0.5, wet=0.25, seed=7, damping=0.6):
    """Places a dry mono effect in a small room; returns stereo, the tail kept."""
    ir = fdn_ir(t60, size, damping, 0.008, seed=seed)
    w = convolve(x, ir, circular=False)
    d = np.zeros_like(w)
    d[:, :len(x)] = x
    return d + wet * w


def stft_noise(seconds, rng, shape):
    """Noise shaped frame by frame: shape(t, freqs) -> gains. For whooshes and rumbles."""
    n = int(seconds * SR)
    size, hop = 2048, 512
    x = noise(n + size, rng)
    out = np.zeros(n + size)
    norm = np.zeros(n + size)
    win = np.hanning(size)
    f = np.fft.rfftfreq(size, 1 / SR)
    for s in range(0, n, hop):
        seg = x[s:s + size] * win
        spec = np.fft.rfft(seg) * shape(s / SR, f)
        out[s:s + size] += np.fft.irfft(spec, size) * win
        norm[s:s + size] += win ** 2
    return out[:n] / np.maximum(norm[:n], 1e-3)


def fx_phone_buzz():
    """A phone vibrating on a wooden table: two short buzzes of the motor (about 160 Hz) and
    the rattle of the case against the wood."""
    rng = rng_for('PhoneBuzz')
    out = buffer(1.0)
    for start, length in ((0.02, 0.32), (0.47, 0.32)):
        n = int(length * SR)
        t = np.arange(n) / SR
        f = 158 + 10 * (1 - np.exp(-t / 0.03)) + 1.5 * np.sin(TAU * 3 * t)
        ph = TAU * np.cumsum(f) / SR
        kk = np.arange(1, 16)
        motor = sum(np.sin(k * ph + rng.uniform(0, TAU)) / k ** 1.3 for k in kk)
        rattle = spectral(noise(n, rng), bp_gain(900, 4000)) * (0.5 + 0.5 * np.sin(ph)) ** 4
        x = 0.8 * motor + 0.5 * rattle
        x *= ramp_in(n, 0.02) * adsr(n, length - 0.04, a=0.02, d=1, s=1, r=0.02)
        add_at(out, start, x)
    out = spectral(out, lp_gain(5000, 2))
    return room(out, 0.3, 0.4, 0.1)


def fx_phone_ring():
    """A call: a bright marimba ringtone phrase, played twice."""
    out = buffer(3.6)
    phrase = [(0.0, 'E6'), (0.13, 'B5'), (0.26, 'E6'), (0.39, 'G#6'), (0.52, 'F#6'), (0.65, 'E6'),
              (0.78, 'B5'), (0.91, 'C#6'), (1.04, 'E6')]
    rng = rng_for('PhoneRing')
    for rep in (0.0, 1.7):
        for t, n in phrase:
            v = 0.85 if n != 'E6' or t == 0 else 0.75
            add_at(out, rep + t, inst_marimba(hz(midi(n)), 0.3, v, rng))
            add_at(out, rep + t, 0.15 * inst_glock(hz(midi(n)), 0.3, v, rng))
    return room(out, 0.4, 0.4, 0.15)


def small_bell(f, vel, rng):
    n = int(2.2 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for r, tk, a in ((1, 0.9, 1), (2.32, 0.45, 0.5), (4.25, 0.22, 0.3), (6.63, 0.12, 0.15)):
        for split in (-1.2, 1.2):  # a bell is never quite round: each mode beats slowly
            x += a * np.sin(TAU * (f * r + split) * t + rng.uniform(0, TAU)) * dec(n, tk)
    return x * ramp_in(n, 0.0008) * amp_of(vel)


def fx_door_bell():
    """The bell on a spring above the café's door: the clapper strikes it a few times."""
    rng = rng_for('DoorBell')
    out = buffer(2.6)
    strikes = [(0.0, 1.0), (0.085, 0.7), (0.19, 0.8), (0.27, 0.5), (0.4, 0.55), (0.56, 0.35),
               (0.77, 0.25), (1.0, 0.15)]
    for t, v in strikes:
        add_at(out, t, small_bell(2093, v, rng))
        add_at(out, t + 0.006, 0.6 * small_bell(2637 * rng.uniform(0.998, 1.002), v * 0.8, rng))
    out = spectral(out, lp_gain(9000, 2))
    return room(fade_out(out, 0.3), 0.6, 0.5, 0.2)


def knock(vel, rng):
    n = int(0.25 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for f, tk, a in ((95, 0.05, 1.0), (170, 0.04, 0.8), (260, 0.03, 0.6), (410, 0.02, 0.4),
                     (640, 0.012, 0.3)):
        x += a * np.sin(TAU * f * rng.uniform(0.97, 1.03) * t) * dec(n, tk)
    x += 0.5 * spectral(noise(n, rng), bp_gain(400, 2500)) * dec(n, 0.006)
    return x * ramp_in(n, 0.0006) * amp_of(vel)


def fx_door_knock():
    """Three knocks on a wooden door."""
    rng = rng_for('DoorKnock')
    out = buffer(1.0)
    for t, v in ((0.0, 0.95), (0.19, 0.85), (0.37, 1.0)):
        add_at(out, t + 0.01, knock(v, rng))
    return room(out, 0.5, 0.5, 0.25)


def glass(f, vel, rng):
    n = int(2.0 * SR)
    t = np.arange(n) / SR
    x = np.zeros(n)
    for r, tk, a in ((1, 0.9, 1.0), (2.76, 0.4, 0.45), (5.1, 0.18, 0.25), (8.2, 0.08, 0.12)):
        x += a * np.sin(TAU * f * r * t + rng.uniform(0, TAU)) * dec(n, tk)
    return x * amp_of(vel)


def fx_glasses_clink():
    """A toast: two glasses touch, then a third."""
    rng = rng_for('GlassesClink')
    out = buffer(2.2)
    for t, (fa, fb), v in ((0.0, (1480, 1563), 1.0), (0.21, (1480, 1395), 0.7)):
        tick = spectral(noise(int(0.01 * SR), rng), bp_gain(3000, 12000)) * dec(int(0.01 * SR), 0.0012)
        add_at(out, t, 0.6 * v * tick)
        add_at(out, t, glass(fa, v, rng) + glass(fb, v * 0.9, rng))
    out = spectral(out, lp_gain(11000, 2))
    return room(fade_out(out, 0.3), 0.7, 0.6, 0.2)


def thump(f0, vel, rng, length=0.2):
    n = int(length * SR)
    t = np.arange(n) / SR
    f = f0 * (1 + 0.5 * np.exp(-t / 0.015))
    ph = TAU * np.cumsum(f) / SR
    x = (np.sin(ph) + 0.45 * np.sin(2 * ph) + 0.2 * np.sin(3 * ph)) * dec(n, 0.045)
    x += 0.3 * spectral(noise(n, rng), bp_gain(60, 400)) * dec(n, 0.02)
    return fade_out(x * ramp_in(n, 0.004), 0.03) * amp_of(vel)


def fx_heartbeat():
    """A heartbeat, heard close: three beats of lub-dub at 72 a minute."""
    rng = rng_for('Heartbeat')
    out = buffer(2.8)
    for k in range(3):
        t = 0.02 + k * 60 / 72
        add_at(out, t, thump(52, 1.0, rng))
        add_at(out, t + 0.27, thump(64, 0.75, rng, 0.16))
    return room(out, 0.3, 0.4, 0.08)


def fx_thunder():
    """Thunder not far off: a crack, then the rumble rolling away."""
    rng = rng_for('Thunder')
    length = 6.0
    crack = stft_noise(0.8, rng, lambda t, f: hp_gain(200, 1)(f) * lp_gain(2500 * np.exp(-t / 0.25) + 400, 1)(f))
    crack *= np.exp(-np.arange(len(crack)) / SR / 0.18) * ramp_in(len(crack), 0.004)
    # the rumble: low noise whose loudness rolls in bursts
    n = int(length * SR)
    t = np.arange(n) / SR
    rumble = stft_noise(length, rng, lambda tt, f: lp_gain(180 + 250 * np.exp(-tt / 1.5), 2)(f) * hp_gain(28, 2)(f))
    rolls = np.zeros(n)
    for at, a, w in ((0.05, 1.0, 0.5), (0.6, 0.8, 0.7), (1.4, 0.9, 0.9), (2.3, 0.55, 1.0),
                     (3.3, 0.35, 1.2)):
        rolls += a * np.exp(-0.5 * ((t - at - w / 2) / (w / 2)) ** 2)
    rumble *= (rolls + 0.05) * np.exp(-t / 2.2)
    out = np.zeros(n)
    out += 1.2 * rumble / (np.max(np.abs(rumble)) + 1e-9)
    add_at(out, 0.02, 0.8 * crack / (np.max(np.abs(crack)) + 1e-9))
    out = fade_out(out * ramp_in(n, 0.003), 1.5)
    return room(out, 2.5, 1.3, 0.35, damping=0.7)


def voice(f0, vowels, dur, rng):
    """One cheering voice: a glide through vowels on a rising-falling pitch."""
    forms = {'a': [(750, 130, 1.0), (1200, 160, 0.55), (2600, 250, 0.2)],
             'e': [(500, 110, 1.0), (1850, 200, 0.45), (2600, 250, 0.25)],
             'o': [(480, 110, 1.0), (880, 150, 0.45), (2500, 250, 0.1)],
             'u': [(350, 90, 1.0), (780, 130, 0.25), (2400, 250, 0.08)]}
    n = int(dur * SR)
    t = np.arange(n) / SR
    shape = np.sin(np.pi * np.clip(t / dur, 0, 1)) ** 0.6
    f = f0 * (1 + 0.25 * np.sin(np.pi * t / dur) + 0.015 * np.sin(TAU * 6 * t + rng.uniform(0, TAU)))
    f *= 1 + 0.01 * np.cumsum(rng.standard_normal(n)) / np.sqrt(SR)  # a rough, shouting voice
    ph = TAU * np.cumsum(f) / SR
    a = forms[vowels[0]]
    b = forms[vowels[-1]]
    mixv = np.clip(t / dur * 1.5, 0, 1)
    out = np.zeros(n)
    for k in range(1, int(5000 / f0)):
        fk = k * f
        ga = formant_env(fk, a)
        gb = formant_env(fk, b)
        out += ((1 - mixv) * ga + mixv * gb) * np.sin(k * ph) / k ** 0.3
    breath = spectral(noise(n, rng), bp_gain(500, 3000)) * 0.3
    return (out / 6 + breath) * shape


def fx_crowd_cheer():
    """A crowd cheering: a few dozen voices and hands, swelling and settling."""
    rng = rng_for('CrowdCheer')
    length = 4.2
    n = int(length * SR)
    out = np.zeros((2, n))
    calls = [('ae', 1.0), ('oo', 1.2), ('ea', 0.9), ('uo', 1.1), ('aa', 0.8), ('eo', 1.0)]
    for i in range(36):
        f0 = rng.choice([rng.uniform(170, 260), rng.uniform(260, 400)])
        vw, d = calls[i % len(calls)]
        d = d * rng.uniform(0.8, 1.5)
        start = rng.uniform(0.0, 0.6) + (rng.uniform(0.8, 2.2) if i % 3 == 0 else 0)
        v = voice(f0, vw, d, rng) * rng.uniform(0.4, 1.0)
        seg = pan_lr(v, rng.uniform(-0.8, 0.8))
        i0 = int(start * SR)
        k = min(n - i0, seg.shape[1])
        out[:, i0:i0 + k] += seg[:, :k]
    # applause: many short claps, densest at the peak
    t_rate = np.linspace(0, length, 200)
    for _ in range(380):
        t = rng.uniform(0, length * 0.95) ** 1.15 / length ** 0.15
        m = int(0.012 * SR)
        c = spectral(noise(m, rng), bp_gain(rng.uniform(700, 1300), rng.uniform(2500, 4500))) * dec(m, 0.003)
        c *= rng.uniform(0.12, 0.4)
        i0 = int(t * SR)
        k = min(n - i0, m)
        p = rng.uniform(-0.9, 0.9)
        out[:, i0:i0 + k] += pan_lr(c[:k], p)
    env = np.minimum(1, np.arange(n) / SR / 0.25) * np.exp(-np.maximum(np.arange(n) / SR - 1.6, 0) / 1.1)
    out *= env[None, :]
    out = spectral(out, bp_gain(120, 7000))
    out = np.stack([fade_out(out[0], 0.6), fade_out(out[1], 0.6)])
    ir = fdn_ir(1.2, 1.0, 0.6, 0.01, seed=11)
    w = convolve(out, ir, circular=False)
    d = np.zeros_like(w)
    d[:, :n] = out
    return d + 0.3 * w


def fx_camera_shutter():
    """A camera shutter: the mirror and the curtain, click-clack."""
    rng = rng_for('CameraShutter')
    out = buffer(0.4)

    def click(v, f_ring, lowbody):
        m = int(0.06 * SR)
        t = np.arange(m) / SR
        x = spectral(noise(m, rng), bp_gain(1500, 9000)) * dec(m, 0.0025) * 1.2
        for r, a in ((1, 1), (1.48, 0.6), (2.21, 0.35)):
            x += a * 0.4 * np.sin(TAU * f_ring * r * t) * dec(m, 0.012)
        x += 0.5 * np.sin(TAU * lowbody * t) * dec(m, 0.015)
        return x * ramp_in(m, 0.0004) * amp_of(v)

    add_at(out, 0.005, click(0.85, 3100, 320))
    whirr = spectral(noise(int(0.05 * SR), rng), bp_gain(800, 3000)) * 0.05
    add_at(out, 0.02, whirr * np.hanning(len(whirr)))
    add_at(out, 0.085, click(1.0, 2600, 260))
    return room(out, 0.25, 0.3, 0.1)


def ui_tap():
    """A soft tap for buttons: a small wooden-ish pop."""
    rng = rng_for('Tap')
    n = int(0.09 * SR)
    t = np.arange(n) / SR
    f = 720 + 300 * np.exp(-t / 0.008)
    x = np.sin(TAU * np.cumsum(f) / SR) * dec(n, 0.018)
    x += 0.12 * spectral(noise(n, rng), bp_gain(1500, 6000)) * dec(n, 0.002)
    return room(fade_out(x * ramp_in(n, 0.0008), 0.02), 0.2, 0.3, 0.06)


def ui_sparkle():
    """Picking a dress: a quick rising twinkle of bells over a shimmer."""
    rng = rng_for('Sparkle')
    out = buffer(1.2)
    for k, m in enumerate((84, 88, 91, 96, 100)):
        add_at(out, k * 0.045, inst_celesta(hz(m), 0.3, 0.75 - 0.05 * k, rng))
    for _ in range(14):
        t = rng.uniform(0.05, 0.5)
        f = rng.uniform(4000, 8000)
        m = int(0.12 * SR)
        add_at(out, t, 0.08 * np.sin(TAU * f * np.arange(m) / SR) * dec(m, 0.03))
    out = spectral(out, lp_gain(10000, 2))
    return room(fade_out(out, 0.3), 1.2, 0.8, 0.3, damping=0.4)


def ui_page_turn():
    """A page turning: a short whoosh of air with the paper's crackle."""
    rng = rng_for('PageTurn')
    length = 0.42
    w = stft_noise(length, rng, lambda t, f: np.exp(-0.5 * (np.log2(np.maximum(f, 1) / (700 + 4000 * t / length)) / 0.8) ** 2))
    n = len(w)
    t = np.arange(n) / SR
    w *= np.sin(np.pi * t / length) ** 1.5
    crackle = np.zeros(n)
    for _ in range(18):
        i = int(rng.uniform(0.05, 0.9) * n)
        m = int(0.004 * SR)
        k = min(n - i, m)
        crackle[i:i + k] += rng.uniform(0.1, 0.35) * noise(k, rng) * dec(k, 0.0008)
    crackle = spectral(crackle, bp_gain(2000, 8000))
    x = w / (np.max(np.abs(w)) + 1e-9) + crackle
    return room(fade_out(x, 0.05), 0.3, 0.3, 0.08)


# In the order of the sound lines' numbers: effect n is entry n - 1.
EFFECTS = [
    ('PhoneBuzz', fx_phone_buzz, 'phone buzz (a message)'),
    ('PhoneRing', fx_phone_ring, 'phone ringing (a call)'),
    ('DoorBell', fx_door_bell, "the cafe's door bell"),
    ('DoorKnock', fx_door_knock, 'knock on a door'),
    ('GlassesClink', fx_glasses_clink, 'glasses clinking'),
    ('Heartbeat', fx_heartbeat, 'heartbeat'),
    ('Thunder', fx_thunder, 'thunder'),
    ('CrowdCheer', fx_crowd_cheer, 'crowd cheering'),
    ('CameraShutter', fx_camera_shutter, 'camera shutter'),
]

INTERFACE = [
    ('Tap', ui_tap, 'soft tap for buttons'),
    ('Sparkle', ui_sparkle, 'a dress picked'),
    ('PageTurn', ui_page_turn, 'a page turning'),
]


# ---- output ----------------------------------------------------------------------------------

def write_wav(path, x, seed):
    """16-bit WAV with triangular dither (seeded, so the file is the same every time)."""
    x = np.atleast_2d(x)
    rng = np.random.default_rng(seed)
    d = (rng.uniform(-0.5, 0.5, x.shape) + rng.uniform(-0.5, 0.5, x.shape))
    q = np.clip(np.round(x * 32767 + d), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(x.shape[0])
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(q.T.tobytes())


def encode(wav, ogg, quality, title, seed):
    subprocess.run(['oggenc', '-Q', '-q', str(quality), '-s', str(seed % 2 ** 31),
                    '-t', title, '-a', 'Fifteen Chapters', '-o', ogg, wav], check=True)


def piano_roll(p, path):
    """Notes as bars on a grid, one colour per track; bar lines; the current chord's tones
    shaded in every octave, so a melody note off the harmony shows at a glance."""
    px_beat = max(6, int(1600 / p.beats))
    pitches = [e[2] for e in p.events if isinstance(e[2], int)]
    lo, hi = min(pitches) - 2, max(pitches) + 2
    row = 6
    drums = sorted({e[2] for e in p.events if not isinstance(e[2], int)})
    dh = 8 * len(drums)
    W = int(p.beats * px_beat) + 1
    H = (hi - lo + 1) * row + dh + 4
    img = np.full((H, W, 3), 250, np.uint8)
    for b, d, c in p.chords:
        x0, x1 = int(b * px_beat), int((b + d) * px_beat)
        for m in range(lo, hi + 1):
            if m % 12 in c.pcs():
                y = (hi - m) * row
                img[y:y + row, x0:x1] = (228, 236, 250) if m % 12 != c.root else (205, 220, 248)
    for m in range(lo, hi + 1):
        if m % 12 == 0:
            img[(hi - m) * row + row - 1, :] = (200, 200, 200)
    for beat in range(int(p.beats) + 1):
        x = min(W - 1, beat * px_beat)
        img[:, x] = (150, 150, 150) if beat % p.meter == 0 else (235, 235, 235)
    palette = [(200, 40, 40), (30, 110, 200), (30, 150, 60), (220, 130, 0), (140, 60, 170),
               (0, 150, 150), (120, 90, 40), (220, 60, 150), (90, 90, 90), (60, 60, 200)]
    names = list(p.tracks)
    for beat, dur, m, vel, tr in p.events:
        col = palette[names.index(tr) % len(palette)]
        x0 = int(beat * px_beat)
        if isinstance(m, int):
            x1 = max(x0 + 2, int((beat + dur) * px_beat) - 1)
            y = (hi - m) * row
            img[y + 1:y + row - 1, x0:min(W, x1)] = col
        else:
            y = (hi - lo + 1) * row + 4 + 8 * drums.index(m)
            img[y:y + 6, x0:min(W, x0 + 3)] = col
    raw = b''.join(b'\x00' + img[y].tobytes() for y in range(H))

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


MUSIC_QUALITY = 3
EFFECT_QUALITY = 4


def make(job):
    kind, name, out_dir, wav_dir, roll_dir = job
    if kind == 'music':
        maker = next(m for n, m, _ in PIECES if n == name)
        p = maker()
        x = render_piece(p)
        title, quality = p.title, MUSIC_QUALITY
        if roll_dir:
            piano_roll(p, os.path.join(roll_dir, name + '.png'))
    else:
        maker = next(m for n, m, _ in EFFECTS + INTERFACE if n == name)
        x = maker()
        if kind == 'ui':
            x = master(x, UI_LUFS, UI_CEIL, circular=False)
        else:
            x = master(x, EFFECT_LUFS, EFFECT_CEIL, circular=False)
        title, quality = name, EFFECT_QUALITY
        # trim the silence the room left after the sound
        a = np.max(np.abs(np.atleast_2d(x)), axis=0)
        last = int(np.nonzero(a > db(-70))[0][-1]) + int(0.02 * SR)
        x = np.atleast_2d(x)[:, :last]
        x = np.stack([fade_out(c, 0.02) for c in x])
    tmp = tempfile.mkdtemp()
    try:
        wav = os.path.join(wav_dir or tmp, name + '.wav')
        write_wav(wav, x, seed_of(name, 'dither'))
        encode(wav, os.path.join(out_dir, name + '.ogg'), quality, title, seed_of(name))
    finally:
        shutil.rmtree(tmp)
    return name, x.shape[-1] / SR


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', default=os.path.join(root, 'assets/Data/Resources/Sounds'))
    ap.add_argument('--only', nargs='*')
    ap.add_argument('--wav')
    ap.add_argument('--roll')
    ap.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    a = ap.parse_args()
    if shutil.which('oggenc') is None:
        sys.exit('oggenc not found: apt-get install vorbis-tools')
    for d in (a.out, a.wav, a.roll):
        if d:
            os.makedirs(d, exist_ok=True)
    jobs = [('music', n, a.out, a.wav, a.roll) for n, _, _ in PIECES]
    jobs += [('effect', n, a.out, a.wav, a.roll) for n, _, _ in EFFECTS]
    jobs += [('ui', n, a.out, a.wav, a.roll) for n, _, _ in INTERFACE]
    if a.only:
        jobs = [j for j in jobs if j[1] in a.only]
    jobs.sort(key=lambda j: j[0] != 'music')  # the long ones first
    with ProcessPoolExecutor(a.jobs) as pool:
        for name, seconds in pool.map(make, jobs):
            print('%-18s %6.2f s' % (name, seconds))


if __name__ == '__main__':
    main()
