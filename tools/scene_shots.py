#!/usr/bin/env python3
"""Screenshots of a chapter's scenes as a player sees them, and a contact sheet per chapter.

    python3 tools/scene_shots.py [options] CHAPTER...      (needs build/chapters)

A CHAPTER is N (played from line 0), N:LINE (from LINE, for the second openings: 5:43,
15:301) or "all" (every chapter, both openings of 5 and 15). Each is played in the drive mode
from its first line, so every background and dress line plays as it does for a player (a warp
into the middle of a scene would skip them), answering each choice with the answer --answers
names (1 = the first option, the default). After every background line, the first speech line
that shows a figure is shot once its face has changed and its text is typed out; a scene
without one is shot at its first text line. --extras also shoots the first phone screen,
clock card, wrap-up, break overlay, choice and cross-promotion panel of the chapter; --speakers also
shoots the first line of every other speaker of each scene.

Options:
  --language L      the story's language (English)
  --out DIR         where the PNGs go (/tmp/scene-shots)
  --answers 1,2,..  the answer for each choice in turn; the last repeats (1)
  --kate-dress N    the dress of the story's dress choice, for "Dress;Kate;1000" (5)
  --extras          also the phone, clock, wrap-up, break, choice and cross-promotion shots
  --speakers        also the first line of each speaker of every scene
  --jobs N          chapters played at once (8)
  --no-sheet        no contact sheets

Writes DIR/<lang>-chNN[-LINE]/lLLLL-bgB.png and DIR/<lang>-chNN[-LINE].png, the contact sheet
(the shots at a quarter of their size, each labelled with its line and background number).
Prints, per chapter, the background lines the path did not reach.
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CAST = {'Kate', 'Michael', 'Mark', 'Emma', 'Dad', 'Mom', 'Andrew', 'Sam', 'Sophie', 'Bartender',
        'Caleb'}
FOLDERS = {'English': 'English', 'Portuguese': 'Portuguese', 'French': 'French',
           'Spanish': 'Spanish', 'Italian': 'Italian', 'Turkish': 'Turkish', 'Arabic': 'Arabic',
           'Russia': 'Russia', 'Chinese': 'Chinese', 'Flipino': 'Filipino', 'Polish': 'Polish'}
STAGE = '540 300'  # a tap on the stage, off every button
PANEL = 'Canvas/GamePlayPanel/'
KINDS = {'Options', 'BG', 'Animation', 'EndChapter', 'Item', 'AutoJump', 'Dress', 'Sound'}


def read_script(language, chapter):
    path = os.path.join(REPO, 'assets', 'Data', 'StreamingAssets', FOLDERS[language],
                        'Dialogue%d.txt' % chapter)
    with open(path, encoding='utf-8') as f:
        return [line.rstrip('\n').split(';') for line in f]


class Drive:
    """The game in the drive mode, one command at a time."""

    def __init__(self, chapter, line, language, extras, kate_dress):
        self.data = tempfile.mkdtemp(prefix='fc-scenes-')
        remote = os.path.join(self.data, 'remote.json')
        with open(remote, 'w') as f:
            # With extras every wrap-up runs its sweep and break; otherwise it passes at once.
            f.write('{"AdDelay": %d}' % (0 if extras else 1000000))
        self.proc = subprocess.Popen(
            [os.path.join(REPO, 'build', 'chapters'), 'drive', '--data-dir', self.data,
             '--remote-config', remote, '--warp', '%d:%d' % (chapter, line), '--language',
             language], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True, encoding='utf-8', bufsize=1)
        self.send('set-int SavedBecaDress %d' % kate_dress)

    def send(self, cmd):
        self.proc.stdin.write(cmd + '\n')

    def dump(self):
        self.send('dump')
        line = self.proc.stdout.readline()
        while line and not line.startswith('{'):
            line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError('the game ended early')
        return json.loads(line)

    def shot(self, path):
        self.send('shot ' + path)
        self.dump()  # the shot is written before the dump answers

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        finally:
            shutil.rmtree(self.data, ignore_errors=True)


def play(chapter, start, language, out_dir, answers, extras, kate_dress, speakers=False):
    """Plays one chapter; returns (shots as (line, label, path), background lines missed)."""
    script = read_script(language, chapter)
    bg_lines = {i for i, r in enumerate(script) if r[0] == 'BG'}
    os.makedirs(out_dir, exist_ok=True)
    d = Drive(chapter, start, language, extras, kate_dress)
    shots, reached, seen_extras = [], set(), set()
    scene_bg, scene_line, scene_shot = None, None, True
    scene_speakers = set()
    choice = 0
    last, nxt = None, start  # the line shown at the last look, the line the game plays next
    try:
        d.send('advance 1')
        for _ in range(4000):
            s = d.dump()
            if s['currentState'] != 'GameplayScreen':
                break
            cur = s['lineNum'] - 1
            images = {i['path']: i['sprite'] for i in s['images']}
            shown = lambda name: PANEL + name in images  # noqa: E731

            def extra(kind, wait=0.0):
                if extras and kind not in seen_extras:
                    seen_extras.add(kind)
                    if wait:
                        d.send('advance %.2f' % wait)
                    path = os.path.join(out_dir, 'l%04d-%s.png' % (cur, kind))
                    d.shot(path)
                    shots.append((cur, kind.upper(), path))

            if shown('CrossPromo'):
                extra('crosspromo')
                d.send('click %sCrossPromo/CloseButton' % PANEL)
                d.send('advance 0.5')
                continue
            if shown('BreakOverlay'):
                extra('break', 0.5)
                d.send('advance 0.5')
                continue
            if shown('WrapUpLeft') or shown('WrapUpRight'):
                extra('wrapup', 0.4)
                d.send('advance 0.5')
                continue
            if shown('ClockCard'):
                extra('clock', 0.5)
                d.send('advance 0.5')
                continue
            if s['isAnimationPlaying']:
                d.send('advance 0.5')
                continue
            if shown('Choices/Answer1'):
                extra('choice', 0.5)
                k = answers[min(choice, len(answers) - 1)]
                choice += 1
                if not shown('Choices/Answer%d' % k):
                    k = 1
                d.send('click %sChoices/Answer%d' % (PANEL, k))
                d.send('advance 0.5')
                target = script[cur][k].rpartition(':')[2].split(',') if cur < len(script) else []
                nxt = int(target[1]) if target[0] == 'line' else cur + 1
                last = None
                continue
            if cur != last:
                opened = opened_on_the_way(script, nxt, cur)
                if opened is not None and opened != scene_line:
                    scene_line, scene_shot = opened, False
                    scene_bg = images.get(PANEL + 'Background', '').rpartition('/')[2]
                    if scene_bg != script[opened][1]:  # the game shows another background
                        scene_bg += '-NOT-' + script[opened][1]
                    scene_speakers = set()
                    reached.add(opened)
                last, nxt = cur, cur + 1
            row = script[cur] if 0 <= cur < len(script) else ['']
            if row[0] == 'Item':
                extra('phone', 0.5)
            is_text = row[0] not in KINDS and len(row) >= 5
            figure = is_text and row[0] in CAST and row[3] in ('L', 'R')
            later_figure = is_text and not figure and not scene_has_figure(script, cur)
            new_speaker = speakers and figure and row[0] not in scene_speakers
            if (not scene_shot and (figure or later_figure)) or new_speaker:
                if figure:
                    scene_speakers.add(row[0])
                d.send('advance 0.8')  # the face changes after half a second, the pan ends
                for _ in range(40):  # the text typed out
                    if not d.dump()['isTyping']:
                        break
                    d.send('advance 0.5')
                label = ('BG' + scene_bg) if not scene_shot else row[0]
                path = os.path.join(out_dir, 'l%04d-%s.png' % (cur, label.lower()))
                d.shot(path)
                shots.append((cur, label, path))
                scene_shot = True
                continue
            d.send('tap ' + STAGE)
            d.send('advance 0.25')
    finally:
        d.close()
    return shots, sorted(b for b in bg_lines if b not in reached and b >= start)


def opened_on_the_way(script, nxt, cur):
    """The last background line the game played on its way from line `nxt` to the line `cur`
    it shows (following jumps), or None. When the way is not found, the nearest background
    line above `cur`."""
    found, p = None, nxt
    for _ in range(len(script) + 1):
        if p == cur:
            return found
        if not 0 <= p < len(script):
            break
        row = script[p]
        if row[0] == 'BG':
            found = p
        p = int(row[1]) if row[0] == 'AutoJump' and row[1].strip().isdigit() else p + 1
    for i in range(min(cur, len(script) - 1), -1, -1):
        if script[i][0] == 'BG':
            return i
    return None


def scene_has_figure(script, cur):
    """Whether a later line of the scene of `cur` (before the next BG) shows a figure."""
    for r in script[cur + 1:]:
        if r[0] == 'BG':
            return False
        if r[0] in CAST and len(r) >= 5 and r[3] in ('L', 'R'):
            return True
    return False


# --- PNG in and out (standard library only) -------------------------------------------------

def read_png(path):
    """(width, height, channels, rows) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, 'rb') as f:
        data = f.read()
    pos, idat = 8, []
    while pos < len(data):
        n, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError('%s: not an 8-bit RGB(A) PNG' % path)
        elif kind == b'IDAT':
            idat.append(body)
        pos += 12 + n
    raw = zlib.decompress(b''.join(idat))
    bpp = 4 if colour == 6 else 3
    stride = w * bpp
    low = int.from_bytes(b'\x7f' * stride, 'big')
    high = int.from_bytes(b'\x80' * stride, 'big')
    rows, prev = [], bytes(stride)
    for y in range(h):
        kind = raw[y * (stride + 1)]
        line = raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)]
        if kind == 0:
            row = line
        elif kind == 2:  # up: bytewise sum without carries between bytes
            a, b = int.from_bytes(prev, 'big'), int.from_bytes(line, 'big')
            row = (((a & low) + (b & low)) ^ ((a ^ b) & high)).to_bytes(stride, 'big')
        else:
            r = bytearray(line)
            for i in range(stride):
                left = r[i - bpp] if i >= bpp else 0
                if kind == 1:
                    r[i] = (r[i] + left) & 255
                elif kind == 3:
                    r[i] = (r[i] + ((left + prev[i]) >> 1)) & 255
                else:
                    up, ul = prev[i], prev[i - bpp] if i >= bpp else 0
                    p = left + up - ul
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - ul)
                    pred = left if pa <= pb and pa <= pc else up if pb <= pc else ul
                    r[i] = (r[i] + pred) & 255
            row = bytes(r)
        rows.append(row)
        prev = row
    return w, h, bpp, rows


def write_png(path, w, h, rgb_rows):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack(
            '>I', zlib.crc32(kind + body) & 0xffffffff)
    raw = b''.join(b'\x00' + bytes(r) for r in rgb_rows)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 6)) + chunk(b'IEND', b''))


# A 3 x 5 font for the labels: digits, a few letters, the dash.
GLYPHS = {
    '0': '111101101101111', '1': '010110010010111', '2': '111001111100111',
    '3': '111001111001111', '4': '101101111001001', '5': '111100111001111',
    '6': '111100111101111', '7': '111001010010010', '8': '111101111101111',
    '9': '111101111001111', 'L': '100100100100111', 'B': '110101110101110',
    'G': '111100101101111', 'C': '111100100100111', 'H': '101101111101101',
    'X': '101101010101101', '-': '000000111000000', ' ': '000000000000000',
    'P': '111101111100100', 'K': '101110100110101', 'R': '110101110101101',
    'A': '010101111101101', 'W': '101101101111101', 'U': '101101101101111',
    'O': '111101101101111', 'E': '111100110100111', 'S': '111100111001111',
    'M': '101111111101101', 'N': '110101101101101', 'T': '111010010010010',
    'I': '111010010010111', 'F': '111100110100100', 'Y': '101101010010010',
    'D': '110101101101110',
}


def contact_sheet(path, shots, title, scale=4, columns=5):
    label_h, pad = 34, 10
    thumbs = []
    for line, bg, png in sorted(shots):
        w, h, bpp, rows = read_png(png)
        tw, th = w // scale, h // scale
        step = bpp * scale
        thumb = []
        for y in range(th):
            src = rows[y * scale]
            out = bytearray(tw * 3)
            out[0::3] = src[0::step][:tw]
            out[1::3] = src[1::step][:tw]
            out[2::3] = src[2::step][:tw]
            thumb.append(out)
        name = 'L%d %s' % (line, bg)
        thumbs.append((tw, th, thumb, name))
    if not thumbs:
        return
    tw, th = thumbs[0][0], thumbs[0][1]
    cols = min(columns, len(thumbs))
    rows_n = (len(thumbs) + cols - 1) // cols
    W = pad + cols * (tw + pad)
    H = label_h + pad + rows_n * (th + label_h + pad)
    canvas = [bytearray(b'\x20\x22\x2a' * W) for _ in range(H)]

    def text(x, y, s, size=4):
        for ch in s.upper():
            g = GLYPHS.get(ch, GLYPHS[' '])
            for gy in range(5):
                for gx in range(3):
                    if g[gy * 3 + gx] == '1':
                        for yy in range(size):
                            row = canvas[y + gy * size + yy]
                            x0 = (x + gx * size) * 3
                            row[x0:x0 + size * 3] = b'\xf0\xea\xde' * size
            x += 4 * size

    text(pad, 7, title)
    for n, (w, h, thumb, name) in enumerate(thumbs):
        x = pad + (n % cols) * (tw + pad)
        y = label_h + pad + (n // cols) * (th + label_h + pad)
        text(x, y + 5, name)
        for yy in range(h):
            canvas[y + label_h + yy][x * 3:(x + w) * 3] = thumb[yy]
    write_png(path, W, H, canvas)


def one(job):
    (n, start), a, answers = job
    name = '%s-ch%02d%s' % (a.language, n, '-%d' % start if start else '')
    folder = os.path.join(a.out, name)
    shutil.rmtree(folder, ignore_errors=True)
    shots, missed = play(n, start, a.language, folder, answers, a.extras, a.kate_dress,
                         a.speakers)
    sheet = os.path.join(a.out, name + '.png')
    if not a.no_sheet:
        contact_sheet(sheet, shots, 'CH %d%s' % (n, ' L%d' % start if start else ''))
    return name, shots, missed, sheet


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('chapters', nargs='+')
    ap.add_argument('--language', default='English', choices=sorted(FOLDERS))
    ap.add_argument('--out', default='/tmp/scene-shots')
    ap.add_argument('--answers', default='1')
    ap.add_argument('--kate-dress', type=int, default=5)
    ap.add_argument('--extras', action='store_true')
    ap.add_argument('--speakers', action='store_true')
    ap.add_argument('--jobs', type=int, default=8)
    ap.add_argument('--no-sheet', action='store_true')
    a = ap.parse_args()
    if not os.path.exists(os.path.join(REPO, 'build', 'chapters')):
        sys.exit('scene_shots: build/chapters is missing: build the game first')
    answers = [int(x) for x in a.answers.split(',')]
    runs = []
    for c in a.chapters:
        if c == 'all':
            runs += [(n, 0) for n in range(1, 16)] + [(5, 43), (15, 301)]
        else:
            n, _, line = c.partition(':')
            runs.append((int(n), int(line or 0)))

    # Processes, not threads: the contact sheet's PNG decoding is pure Python.
    with concurrent.futures.ProcessPoolExecutor(max_workers=a.jobs) as pool:
        for name, shots, missed, sheet in pool.map(one, [(r, a, answers) for r in runs]):
            # A scene whose shown picture is not the one its line names, said aloud too.
            wrong = ['line %d shows %s' % (line, label[2:].replace('-NOT-', ' instead of '))
                     for line, label, _ in shots if '-NOT-' in label]
            print('%s: %d shots%s%s%s' % (
                name, len(shots), '' if a.no_sheet else ', sheet ' + sheet,
                '; background lines not on this path: %s' % ', '.join(map(str, missed))
                if missed else '', '; WRONG BACKGROUND: %s' % ', '.join(wrong) if wrong else ''))


if __name__ == '__main__':
    main()
