#!/usr/bin/python3
"""Measures the game's sounds as the player gets them: decodes each .ogg (oggdec, from
vorbis-tools) and prints its length, sample peak, RMS, loudness, DC offset, clipped samples,
the balance of its spectrum, and for a music loop how well its end joins its start.

Usage: tools/check_sounds.py [--masters WAVDIR] [--spectrogram PNGDIR] [DIR or FILE ...]
(default assets/Data/Resources/Sounds). Exits non-zero when a file clips, carries a DC offset,
or (music) steps at its loop point.

The seam of a loop, read across the join from the last sample to the first:
- step: the sample-to-sample change across the join, over the 99.9th percentile of those
  changes in the rest of the file (a click would stand above the loudest attacks: > 1);
- tail, head: the level of the last and the first 50 ms against the whole file, in dB (a
  loop that dies away before its end, or starts from silence, leaves a gap: below -30);
- codec: with --masters (the WAVs synth_sounds.py keeps with --wav), the coding error in
  the 10 ms around the join over the 99th percentile of that error in 10 ms windows
  elsewhere, which are the attacks (the encoder treats the file's ends as edges; above 1
  would make the join the worst-coded moment of the piece).
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from synth_sounds import SR, k_weight, loudness, spectral  # noqa: E402

MUSIC = {'MenuTheme', 'Homecoming', 'BlueKettle', 'HarbourEvening', 'NightAtTheAnchor', 'Tender',
         'Worry', 'FunfairLights', 'Storm', 'Sunday', 'Heartache', 'Crossroads', 'Lanterns',
         'SeaSong', 'Lighthouse'}
BANDS = [(20, 120), (120, 350), (350, 2000), (2000, 6000), (6000, 20000)]


def decode(path):
    with tempfile.TemporaryDirectory() as d:
        wav = os.path.join(d, 'x.wav')
        subprocess.run(['oggdec', '-Q', '-o', wav, path], check=True)
        with wave.open(wav) as w:
            ch, rate, n = w.getnchannels(), w.getframerate(), w.getnframes()
            data = np.frombuffer(w.readframes(n), '<i2').astype(float) / 32768
    return data.reshape(-1, ch).T, rate


def seam(x):
    """(step across the join relative to the file's steps, tail and head levels in dB)."""
    m = x.mean(0)
    step = np.abs(np.diff(np.concatenate([m[-1:], m])))  # step[0] is the join
    ref = np.percentile(step[1:], 99.9)
    w = int(0.05 * SR)
    whole = np.sqrt(np.mean(m ** 2))

    def level(seg):
        return 20 * np.log10(max(np.sqrt(np.mean(seg ** 2)), 1e-9) / whole)
    return step[0] / max(ref, 1e-9), level(m[-w:]), level(m[:w])


def codec_error_at_seam(x, master):
    """Coding error energy in the 10 ms around the join over its median elsewhere."""
    n = min(x.shape[1], master.shape[1])
    e = (x[:, :n] - master[:, :n]).mean(0)
    w = int(0.01 * SR)
    e = np.roll(e, w // 2) ** 2
    k = len(e) // w
    blocks = e[:k * w].reshape(k, w).mean(1)
    return blocks[0] / max(np.percentile(blocks[1:], 99), 1e-15)


def read_wav(path):
    with wave.open(path) as w:
        ch, n = w.getnchannels(), w.getnframes()
        data = np.frombuffer(w.readframes(n), '<i2').astype(float) / 32768
    return data.reshape(-1, ch).T


def spectrogram(x, path):
    """Log-frequency spectrogram (40 Hz to 16 kHz, 90 dB range) as a PNG."""
    m = x.mean(0)
    size, hop = 4096, 1024
    frames = max(1, (len(m) - size) // hop)
    width = min(1600, frames)
    step = frames / width
    win = np.hanning(size)
    f = np.fft.rfftfreq(size, 1 / SR)
    rows = 300
    edges = np.geomspace(40, 16000, rows + 1)
    img = np.zeros((rows, width))
    for c in range(width):
        s = int(c * step) * hop
        X = np.abs(np.fft.rfft(m[s:s + size] * win)) ** 2
        idx = np.clip(np.searchsorted(f, edges), 1, len(f) - 1)
        for r in range(rows):
            a, b = idx[r], max(idx[r] + 1, idx[r + 1])
            img[rows - 1 - r, c] = X[a:b].mean()
    d = 10 * np.log10(img + 1e-12)
    d = np.clip((d - (d.max() - 90)) / 90, 0, 1)
    rgb = np.stack([np.clip(3 * d - 1.5, 0, 1), np.clip(3 * d - 0.5, 0, 1) * (d < 0.9) + (d >= 0.9),
                    np.clip(1.5 * d, 0, 1) * (d < 0.6) + np.clip(2.5 - 2.5 * d, 0, 1) * (d >= 0.6)], -1)
    rgb = (rgb * 255).astype(np.uint8)
    for hzline in (100, 1000, 10000):
        r = rows - 1 - int(np.searchsorted(edges, hzline)) + 1
        rgb[max(0, r), :] = (128, 128, 128)
    write_png(path, rgb)


def write_png(path, img):
    import struct
    import zlib
    H, W, _ = img.shape
    raw = b''.join(b'\x00' + img[y].tobytes() for y in range(H))

    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', W, H, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def short_term_max(x):
    """The loudest 3 s of the file (LUFS, the sliding short-term loudness); for a file under
    3 s, its whole loudness."""
    y = spectral(np.atleast_2d(x), k_weight)
    w = min(y.shape[1], 3 * SR)
    p = np.cumsum(np.concatenate([np.zeros(1), (y ** 2).sum(0)]))
    hop = int(0.1 * SR)
    starts = np.arange(0, y.shape[1] - w + 1, hop)
    ms = (p[starts + w] - p[starts]) / w
    return float(-0.691 + 10 * np.log10(ms.max() + 1e-12))


def bands(x):
    m = x.mean(0)
    X = np.abs(np.fft.rfft(m)) ** 2
    f = np.fft.rfftfreq(len(m), 1 / SR)
    tot = X.sum()
    return [10 * np.log10(max(X[(f >= a) & (f < b)].sum() / tot, 1e-12)) for a, b in BANDS]


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    import argparse
    ap = argparse.ArgumentParser()
    ap.add_argument('--masters')
    ap.add_argument('--spectrogram')
    ap.add_argument('paths', nargs='*')
    opt = ap.parse_args()
    args = opt.paths or [os.path.join(root, 'assets/Data/Resources/Sounds')]
    if opt.spectrogram:
        os.makedirs(opt.spectrogram, exist_ok=True)
    files = []
    for a in args:
        if os.path.isdir(a):
            files += sorted(os.path.join(a, f) for f in os.listdir(a) if f.endswith('.ogg'))
        else:
            files.append(a)
    bad = 0
    total = 0
    print('%-17s %6s %5s %6s %6s %6s %6s %7s %5s | %s | %s' % (
        'file', 'kB', 's', 'peak', 'rms', 'LUFS', 'maxST', 'dc', 'clip',
        ' '.join('%6s' % ('%d-' % a if b < 20000 else '>%d' % a) for a, b in BANDS),
        'seam: step, tail, head, codec'))
    for path in files:
        name = os.path.splitext(os.path.basename(path))[0]
        x, rate = decode(path)
        size = os.path.getsize(path)
        total += size
        peak = 20 * np.log10(np.max(np.abs(x)) + 1e-12)
        rms = 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)
        dc = float(np.max(np.abs(x.mean(1))))
        clip = int(np.sum(np.abs(x) >= 0.999))
        line = '%-17s %6.0f %5.1f %6.1f %6.1f %6.1f %6.1f %7.5f %5d | %s |' % (
            name, size / 1024, x.shape[1] / rate, peak, rms, loudness(x), short_term_max(x), dc,
            clip,
            ' '.join('%6.1f' % b for b in bands(x)))
        problems = []
        if rate != SR:
            problems.append('rate %d' % rate)
        if clip:
            problems.append('clips')
        if dc > 0.002:
            problems.append('DC')
        if name in MUSIC:
            s, tail, head = seam(x)
            line += ' %5.2f %5.1f %5.1f' % (s, tail, head)
            if s > 1.0 or min(tail, head) < -30:
                problems.append('seam')
            wav = opt.masters and os.path.join(opt.masters, name + '.wav')
            if wav and os.path.exists(wav):
                c = codec_error_at_seam(x, read_wav(wav))
                line += ' %5.2f' % c
                if c > 1:
                    problems.append('codec seam')
        if opt.spectrogram:
            spectrogram(x, os.path.join(opt.spectrogram, name + '.png'))
        if problems:
            bad += 1
            line += '  <- ' + ', '.join(problems)
        print(line)
    print('total %.2f MB in %d files' % (total / 2 ** 20, len(files)))
    sys.exit(1 if bad else 0)


if __name__ == '__main__':
    main()
