"""The interface pictures (Ui/<Name>.svg): text boxes, name plate, buttons, windows, icons,
cards, overlays, the title picture and the game's icon. Chapter cards and the startup
background are drawn by places.py.

    python3 tools/art/ui.py [RESOURCES_DIR]      (default assets/Data/Resources)

Every picture is drawn at the size the screens place it (view box = size). The output is
byte-identical on every run: coordinates are rounded to one decimal and the only randomness
is a fixed-seed generator of our own.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from palette import (INK, WHITE, CREAM, CORAL, CORAL_DARK, TEAL, TEAL_DARK, MUSTARD,  # noqa: E402
                     NAVY, NAVY_DARK, LILAC, ROSE, SAGE, WOOD, WOOD_DARK, SEA, SEA_DARK,
                     SKY_DAY, SKY_DUSK, SKIN)


# ---------------------------------------------------------------------------------------------
# Derived tones: mixes of palette colours, so every shade stays in the family.

def _rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def mix(a, b, t):
    """Colour a moved a fraction t towards b."""
    ra, rb = _rgb(a), _rgb(b)
    return '#%02x%02x%02x' % tuple(int(round(x + (y - x) * t)) for x, y in zip(ra, rb))


CORAL_LIGHT = mix(CORAL, WHITE, 0.35)
CORAL_DEEP = mix(CORAL_DARK, INK, 0.25)
ROSE_LIGHT = mix(ROSE, WHITE, 0.55)
ROSE_DARK = mix(ROSE, CORAL_DARK, 0.35)
CREAM_LIGHT = mix(CREAM, WHITE, 0.55)
CREAM_DARK = mix(CREAM, WOOD, 0.28)
LILAC_LIGHT = mix(LILAC, WHITE, 0.78)
LILAC_MID = mix(LILAC, WHITE, 0.45)
LILAC_DARK = mix(LILAC, NAVY, 0.35)
LILAC_DEEP = mix(LILAC, SKY_DUSK, 0.5)
GOLD_LIGHT = mix(MUSTARD, WHITE, 0.45)
GOLD_DARK = mix(MUSTARD, WOOD_DARK, 0.4)
TEAL_LIGHT = mix(TEAL, WHITE, 0.4)
NAVY_LIGHT = mix(NAVY, WHITE, 0.25)
SHADOW = NAVY_DARK


# ---------------------------------------------------------------------------------------------
# A small SVG writer with stable number formatting.

def num(v):
    s = '%.1f' % round(float(v), 1)
    if s.endswith('.0'):
        s = s[:-2]
    return '0' if s == '-0' else s


def P(*parts):
    """Path data from commands and numbers: P('M', 1, 2, 'L', 3, 4)."""
    return ' '.join(p if isinstance(p, str) else num(p) for p in parts)


def attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip('_').replace('_', '-')
        if isinstance(v, (int, float)):
            v = num(v)
        out.append('%s="%s"' % (k, v))
    return (' ' + ' '.join(out)) if out else ''


def el(tag, **kw):
    # A lone shape's opacity as fill or stroke opacity: the same look, and librsvg need not
    # paint the shape into a layer of its own first.
    op = kw.get('opacity')
    if op is not None:
        filled = kw.get('fill') not in (None, 'none')
        stroked = kw.get('stroke') not in (None, 'none')
        if filled != stroked:
            del kw['opacity']
            kw['fill_opacity' if filled else 'stroke_opacity'] = op
    return '<%s%s/>' % (tag, attrs(kw))


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.stack = []
        self.count = 0

    def uid(self, stem):
        self.count += 1
        return '%s%d' % (stem, self.count)

    def add(self, s):
        self.body.append(s)

    def open(self, **kw):
        self.body.append('<g%s>' % attrs(kw))

    def close(self):
        self.body.append('</g>')

    # shapes
    def rect(self, x, y, w, h, r=0, **kw):
        self.add(el('rect', x=x, y=y, width=w, height=h, rx=r or None, **kw))

    def circle(self, cx, cy, r, **kw):
        self.add(el('circle', cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def path(self, d, **kw):
        self.add(el('path', d=d, **kw))

    def poly(self, pts, **kw):
        self.add(el('polygon', points=' '.join('%s,%s' % (num(x), num(y)) for x, y in pts), **kw))

    # paint servers and clips
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid('g')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        s = ['<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>'
             % (gid, num(x1), num(y1), num(x2), num(y2), units)]
        s += [_stop(st) for st in stops]
        s.append('</linearGradient>')
        self.defs.append(''.join(s))
        return 'url(#%s)' % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self.uid('g')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        focus = ''
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (num(fx), num(fy))
        s = ['<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>'
             % (gid, num(cx), num(cy), num(r), focus, units)]
        s += [_stop(st) for st in stops]
        s.append('</radialGradient>')
        self.defs.append(''.join(s))
        return 'url(#%s)' % gid

    def clip(self, shapes):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s">%s</clipPath>' % (cid, ''.join(shapes)))
        return 'url(#%s)' % cid

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
               'viewBox="0 0 %d %d">' % (self.w, self.h, self.w, self.h)]
        if self.defs:
            out.append('<defs>')
            out += self.defs
            out.append('</defs>')
        out += self.body
        out.append('</svg>')
        return '\n'.join(out) + '\n'


def _stop(st):
    off, col = st[0], st[1]
    op = st[2] if len(st) > 2 else 1
    extra = '' if op == 1 else ' stop-opacity="%s"' % num2(op)
    return '<stop offset="%s" stop-color="%s"%s/>' % (num2(off), col, extra)


def num2(v):
    """Two decimals, for offsets and opacities."""
    s = '%.2f' % round(float(v), 2)
    s = s.rstrip('0').rstrip('.')
    return s or '0'


class Rng:
    """A tiny linear congruential generator: the same numbers on every Python."""

    def __init__(self, seed):
        self.s = seed & 0xffffffff

    def next(self):
        self.s = (self.s * 1664525 + 1013904223) & 0xffffffff
        return self.s / 4294967296.0

    def uniform(self, a, b):
        return a + (b - a) * self.next()


# ---------------------------------------------------------------------------------------------
# Shape helpers.

def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data (for clips, unions and holes)."""
    r = min(r, w / 2, h / 2)
    return P('M', x + r, y, 'H', x + w - r, 'A', r, r, 0, 0, 1, x + w, y + r,
             'V', y + h - r, 'A', r, r, 0, 0, 1, x + w - r, y + h,
             'H', x + r, 'A', r, r, 0, 0, 1, x, y + h - r,
             'V', y + r, 'A', r, r, 0, 0, 1, x + r, y, 'Z')


def heart_d(cx, cy, s):
    """A heart of width about 2s, its centre at (cx, cy)."""
    top = cy - 0.45 * s
    return P('M', cx, cy + 0.95 * s,
             'C', cx - 0.35 * s, cy + 0.62 * s, cx - 1.05 * s, cy + 0.2 * s,
             cx - 1.0 * s, cy - 0.32 * s,
             'C', cx - 0.96 * s, cy - 0.82 * s, cx - 0.3 * s, cy - 1.02 * s, cx, top,
             'C', cx + 0.3 * s, cy - 1.02 * s, cx + 0.96 * s, cy - 0.82 * s,
             cx + 1.0 * s, cy - 0.32 * s,
             'C', cx + 1.05 * s, cy + 0.2 * s, cx + 0.35 * s, cy + 0.62 * s, cx, cy + 0.95 * s, 'Z')


def star_pts(cx, cy, ro, ri, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def sparkle_d(cx, cy, r, waist=0.22):
    """A four-pointed twinkle."""
    w = r * waist
    return P('M', cx, cy - r, 'Q', cx + w, cy - w, cx + r, cy, 'Q', cx + w, cy + w, cx, cy + r,
             'Q', cx - w, cy + w, cx - r, cy, 'Q', cx - w, cy - w, cx, cy - r, 'Z')


def soft_shadow(svg, x, y, w, h, r, dy=10, spread=14, steps=4, opacity=0.16, color=SHADOW):
    """A shadow without filters: nested rounded rectangles, each a little fainter."""
    for i in range(steps):
        g = spread * (steps - i) / steps
        svg.rect(x - g / 2, y + dy - g / 3, w + g, h + g, r + g / 2, fill=color,
                 opacity=num2(opacity / steps))


def pill(svg, x, y, w, h, face, edge, light=None, depth=10, r=None, shadow=True,
         glow=0.5):
    """A tappable pill: a darker bottom edge under the face and a soft highlight on top."""
    r = h / 2 if r is None else r
    if shadow:
        soft_shadow(svg, x, y + depth, w, h, r, dy=6, spread=12, opacity=0.18)
    svg.rect(x, y + depth, w, h, r, fill=edge)
    svg.rect(x, y, w, h, r, fill=face)
    if light:
        hh = h * 0.42
        svg.rect(x + r * 0.35, y + h * 0.09, w - r * 0.7, hh, hh / 2, fill=light,
                 opacity=num2(glow))


# ---------------------------------------------------------------------------------------------
# Text boxes and name plate (the gameplay screen's dialogue box, 1040 x 440, at (20, 1440);
# the name plate at (50, 1390) straddles the box's top edge).

BOX_W, BOX_H = 1040, 440
PANEL = (12, 30, 1016, 384)          # x, y, w, h of the text panel inside a box picture


def speech_box(left=False):
    """The speech look; its tail points up towards the speaker, on the right by default (the
    left variant is for a speaker standing on the left)."""
    s = Svg(BOX_W, BOX_H)
    x, y, w, h = PANEL
    r = 46
    tail = P('M', 790, y + 10, 'C', 826, y - 2, 850, y - 18, 860, y - 30,
             'C', 868, y - 14, 880, y - 2, 900, y + 10, 'Z')
    if left:  # the same tail mirrored about the picture's middle
        tail = P('M', BOX_W - 790, y + 10, 'C', BOX_W - 826, y - 2, BOX_W - 850, y - 18,
                 BOX_W - 860, y - 30, 'C', BOX_W - 868, y - 14, BOX_W - 880, y - 2,
                 BOX_W - 900, y + 10, 'Z')
    soft_shadow(s, x, y, w, h, r, dy=14, spread=18, opacity=0.22)
    s.rect(x, y + 10, w, h, r, fill=CREAM_DARK)
    s.path(tail, fill=WHITE)
    s.rect(x, y, w, h, r, fill=WHITE)
    s.rect(x + 14, y + 14, w - 28, h - 28, r - 12, fill='none', stroke=ROSE, stroke_width=3,
           opacity=0.55)
    # a small flourish of hearts in the bottom right corner
    s.path(heart_d(x + w - 58, y + h - 52, 11), fill=CORAL, opacity=0.85)
    s.path(heart_d(x + w - 86, y + h - 44, 6), fill=ROSE)
    return s.text()


def _cloud_d(x, y, w, h, bump, seed):
    """The outline of a cloud: a rounded body with scallops along its edges. All parts turn
    the same way, so the nonzero fill unites them."""
    rng = Rng(seed)
    parts = [rrect_d(x, y, w, h, bump)]
    n = int(w // (bump * 1.6))
    for i in range(n + 1):
        cx = x + bump * 0.6 + (w - bump * 1.2) * i / n
        parts.append(_circle_d(cx, y + rng.uniform(0, 5), bump * rng.uniform(0.9, 1.1)))
        parts.append(_circle_d(cx + bump * 0.5 * (1 if i < n else -1), y + h - rng.uniform(0, 5),
                               bump * rng.uniform(0.9, 1.1)))
    m = max(2, int(h // (bump * 1.6)))
    for j in range(1, m):
        cy = y + bump * 0.4 + (h - bump * 0.8) * j / m
        parts.append(_circle_d(x + rng.uniform(0, 4), cy, bump * rng.uniform(0.85, 1.0)))
        parts.append(_circle_d(x + w - rng.uniform(0, 4), cy, bump * rng.uniform(0.85, 1.0)))
    return ' '.join(parts)


def _circle_d(cx, cy, r):
    """A circle as path data, turning clockwise like rrect_d."""
    return P('M', cx - r, cy, 'A', r, r, 0, 1, 1, cx + r, cy, 'A', r, r, 0, 1, 1, cx - r, cy, 'Z')


def thinking_box():
    s = Svg(BOX_W, BOX_H)
    x, y, w, h = 50, 64, 940, 322
    outer = _cloud_d(x, y, w, h, 36, 7)
    inner = _cloud_d(x + 13, y + 13, w - 26, h - 26, 25, 7)
    soft_shadow(s, x - 24, y - 20, w + 48, h + 44, 70, dy=12, spread=16, opacity=0.16)
    s.path(outer, fill=LILAC_DARK, opacity=0.6, transform='translate(0 9)')
    s.path(outer, fill=LILAC_MID)
    fill = s.linear([(0, mix(WHITE, LILAC_LIGHT, 0.5)), (1, mix(LILAC_LIGHT, LILAC, 0.18))],
                    0, y, 0, y + h, user=True)
    s.path(inner, fill=fill)
    # little thought bubbles rising to the upper right
    for cx, cy, r in ((930, 28, 16), (968, 12, 10), (996, 6, 6)):
        s.circle(cx, cy + 4, r, fill=LILAC_DARK, opacity=0.55)
        s.circle(cx, cy, r, fill=LILAC_MID)
        s.circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=WHITE, opacity=0.85)
    for cx, cy, r in ((x + 44, y + h - 30, 10), (x + w - 64, y + 40, 12), (x + w - 36, y + 72, 7)):
        s.path(sparkle_d(cx, cy, r), fill=LILAC, opacity=0.9)
    return s.text()


def story_box():
    s = Svg(BOX_W, BOX_H)
    x, y, w, h = PANEL
    r = 40
    soft_shadow(s, x, y, w, h, r, dy=12, spread=16, opacity=0.24)
    glass = s.linear([(0, NAVY, 0.92), (1, NAVY_DARK, 0.94)])
    s.rect(x, y, w, h, r, fill=glass)
    s.rect(x + 16, y + 16, w - 32, h - 32, r - 14, fill='none', stroke=MUSTARD,
           stroke_width=3, opacity=0.85)
    # a faint sheen across the top, like glass
    s.rect(x + 30, y + 4, w - 60, 8, 4, fill=WHITE, opacity=0.07)
    # small gold diamonds in the middle of the top and bottom lines
    for cy in (y + 16, y + h - 16):
        cx = x + w / 2
        s.poly([(cx, cy - 13), (cx + 18, cy), (cx, cy + 13), (cx - 18, cy)], fill=NAVY_DARK)
        s.poly([(cx, cy - 9), (cx + 12, cy), (cx, cy + 9), (cx - 12, cy)], fill=MUSTARD)
        for side in (-1, 1):
            s.circle(cx + side * 30, cy, 3.5, fill=MUSTARD)
    return s.text()


def name_box():
    s = Svg(440, 100)
    x, y, w, h = 8, 6, 424, 80
    pill(s, x, y, w, h, CORAL, CORAL_DARK, CORAL_LIGHT, depth=8, glow=0.45)
    s.rect(x + 8, y + 8, w - 16, h - 16, (h - 16) / 2, fill='none', stroke=WHITE,
           stroke_width=2.5, opacity=0.45)
    return s.text()


def _puffs_d(cx, cy, spread, size, count, rng):
    """A cloud of overlapping round puffs as one path (one opacity for the whole cloud)."""
    parts = []
    for i in range(count):
        a = rng.uniform(0, math.pi * 2)
        d = rng.uniform(0, spread)
        parts.append(_circle_d(cx + math.cos(a) * d, cy + math.sin(a) * d * 0.6,
                               size * rng.uniform(0.55, 1.0)))
    return ' '.join(parts)


def thinking_layer():
    s = Svg(1080, 1920)
    rng = Rng(11)
    veil = s.radial([(0, LILAC, 0), (0.5, LILAC, 0), (0.74, LILAC, 0.3),
                     (0.9, LILAC, 0.52), (1, LILAC_DEEP, 0.64)], cx=0.5, cy=0.42, r=0.64)
    s.rect(0, 0, 1080, 1920, fill=veil)
    # soft clouds drifting in from the corners and the sides
    for cx, cy, spread, size in ((40, 40, 260, 150), (1060, 70, 240, 140), (-40, 900, 160, 110),
                                 (1120, 1100, 160, 110), (60, 1860, 260, 160),
                                 (1040, 1880, 260, 160)):
        s.path(_puffs_d(cx, cy, spread, size, 9, rng), fill=mix(WHITE, LILAC, 0.2), opacity=0.42)
        s.path(_puffs_d(cx, cy - size * 0.2, spread * 0.6, size * 0.6, 6, rng), fill=WHITE,
               opacity=0.35)
    # bokeh and twinkles along the edges, none in the middle of the stage
    for i in range(40):
        side = i % 4
        t = rng.next()
        edge = rng.uniform(14, 150)
        if side == 0:
            px, py = t * 1080, edge
        elif side == 1:
            px, py = 1080 - edge, t * 1920
        elif side == 2:
            px, py = t * 1080, 1920 - edge
        else:
            px, py = edge, t * 1920
        if i % 3 == 0:
            s.path(sparkle_d(px, py, rng.uniform(10, 22)), fill=WHITE,
                   opacity=num2(rng.uniform(0.55, 0.9)))
        else:
            s.circle(px, py, rng.uniform(5, 20), fill=WHITE if i % 2 else ROSE_LIGHT,
                     opacity=num2(rng.uniform(0.2, 0.45)))
    return s.text()


# ---------------------------------------------------------------------------------------------
# Buttons and panels.

def choice_button():
    s = Svg(900, 160)
    x, y, w, h = 10, 8, 880, 134
    edge = mix(ROSE, CORAL, 0.45)
    soft_shadow(s, x, y + 10, w, h, h / 2, dy=6, spread=12, opacity=0.2)
    s.rect(x, y + 10, w, h, h / 2, fill=edge)
    face = s.linear([(0, WHITE), (1, mix(WHITE, ROSE_LIGHT, 0.6))])
    s.rect(x, y, w, h, h / 2, fill=face)
    s.rect(x + 8, y + 8, w - 16, h - 16, (h - 16) / 2, fill='none', stroke=ROSE,
           stroke_width=3, opacity=0.9)
    s.rect(x + 70, y + 14, w - 140, 22, 11, fill=WHITE, opacity=0.9)
    for cx in (x + 52, x + w - 52):
        s.path(heart_d(cx, y + h / 2 + 1, 13), fill=CORAL)
        s.path(heart_d(cx - 4, y + h / 2 - 4, 4), fill=WHITE, opacity=0.6)
    return s.text()


def choice_panel():
    s = Svg(960, 976)
    x, y, w, h, r = 16, 12, 928, 940, 60
    soft_shadow(s, x, y, w, h, r, dy=10, spread=16, opacity=0.22)
    glass = s.linear([(0, NAVY, 0.7), (1, NAVY_DARK, 0.78)])
    s.rect(x, y, w, h, r, fill=glass)
    s.rect(x + 18, y + 18, w - 36, h - 36, r - 14, fill='none', stroke=MUSTARD, stroke_width=3,
           opacity=0.8)
    s.rect(x + 30, y + 5, w - 60, 7, 3.5, fill=WHITE, opacity=0.08)
    return s.text()


def button():
    s = Svg(520, 150)
    pill(s, 12, 10, 496, 118, CORAL, CORAL_DARK, CORAL_LIGHT, depth=12, glow=0.55)
    s.circle(60, 36, 7, fill=WHITE, opacity=0.55)
    return s.text()


def button_secondary():
    s = Svg(520, 150)
    x, y, w, h = 12, 10, 496, 118
    soft_shadow(s, x, y + 12, w, h, h / 2, dy=6, spread=12, opacity=0.18)
    s.rect(x, y + 12, w, h, h / 2, fill=CORAL_DARK)
    s.rect(x, y, w, h, h / 2, fill=CORAL)
    face = s.linear([(0, WHITE), (1, CREAM_LIGHT)])
    s.rect(x + 7, y + 7, w - 14, h - 14, (h - 14) / 2, fill=face)
    s.rect(x + 50, y + 16, w - 100, 20, 10, fill=WHITE, opacity=0.9)
    return s.text()


def _window(s, x, y, w, h, r, band):
    """A white window: soft shadow, a cream bottom edge, a warm header tint down to y = band
    with a gentle wave, and a thin rose inner line."""
    soft_shadow(s, x, y, w, h, r, dy=18, spread=26, opacity=0.3)
    s.rect(x, y + 14, w, h, r, fill=CREAM_DARK)
    s.rect(x, y, w, h, r, fill=WHITE)
    body = s.clip([el('path', d=rrect_d(x, y, w, h, r))])
    tint = s.linear([(0, mix(CREAM, ROSE_LIGHT, 0.5)), (1, CREAM_LIGHT)])
    wave = P('M', x, y, 'H', x + w, 'V', band,
             'C', x + w * 0.75, band + 26, x + w * 0.62, band - 24, x + w * 0.5, band,
             'C', x + w * 0.38, band + 24, x + w * 0.25, band - 26, x, band, 'Z')
    s.path(wave, fill=tint, clip_path=body)
    s.rect(x + 18, y + 18, w - 36, h - 36, r - 14, fill='none', stroke=ROSE, stroke_width=3,
           opacity=0.7)


def _bow(s, cx, cy, sc=1.0):
    """A coral ribbon bow with a heart knot."""
    def T(px, py):
        return cx + px * sc, cy + py * sc
    for side in (-1, 1):
        tail = [T(side * 8, 4), T(side * 40, 44), T(side * 30, 44), T(side * 24, 56),
                T(side * -2, 10)]
        s.poly(tail, fill=CORAL_DARK)
        loop = P('M', *T(0, 0), 'C', *T(side * 30, -40), *T(side * 84, -34), *T(side * 80, 0),
                 'C', *T(side * 78, 28), *T(side * 36, 30), *T(0, 0), 'Z')
        s.path(loop, fill=CORAL)
        inner = P('M', *T(side * 8, -2), 'C', *T(side * 30, -24), *T(side * 64, -20),
                  *T(side * 64, -2), 'C', *T(side * 50, -8), *T(side * 30, -8), *T(side * 8, -2),
                  'Z')
        s.path(inner, fill=CORAL_DARK, opacity=0.55)
        s.path(P('M', *T(side * 30, -22), 'C', *T(side * 46, -28), *T(side * 62, -24),
                 *T(side * 70, -14)), fill='none', stroke=CORAL_LIGHT, stroke_width=5 * sc,
               stroke_linecap='round', opacity=0.8)
    s.path(heart_d(cx, cy + 2 * sc, 20 * sc), fill=CORAL_DARK)
    s.path(heart_d(cx, cy - 1 * sc, 17 * sc), fill=CORAL)
    s.circle(cx - 7 * sc, cy - 6 * sc, 4 * sc, fill=WHITE, opacity=0.6)


def popup():
    s = Svg(900, 1100)
    _window(s, 24, 52, 852, 1020, 60, 250)
    _bow(s, 450, 46, 1.3)
    return s.text()


def pause_window():
    s = Svg(800, 900)
    _window(s, 24, 72, 752, 800, 56, 240)
    cx, cy = 400, 70
    s.circle(cx, cy + 8, 62, fill=CORAL_DARK)
    s.circle(cx, cy, 62, fill=CORAL)
    s.circle(cx, cy, 50, fill='none', stroke=WHITE, stroke_width=3, opacity=0.5)
    s.ellipse(cx, cy - 30, 34, 14, fill=CORAL_LIGHT, opacity=0.5)
    for bx in (cx - 20, cx + 8):
        s.rect(bx, cy - 24, 13, 48, 6.5, fill=WHITE)
    return s.text()


# ---------------------------------------------------------------------------------------------
# Round icon buttons, 120 x 120: a coral disc with a thick edge and a white drawn icon.

ICON_C = (60, 55)


def _icon_home(s, col, **kw):
    cx, cy = ICON_C
    house = P('M', cx, cy - 27, 'L', cx + 29, cy - 1, 'H', cx + 21, 'V', cy + 24, 'H', cx + 7,
              'V', cy + 8, 'H', cx - 7, 'V', cy + 24, 'H', cx - 21, 'V', cy - 1, 'H', cx - 29, 'Z')
    s.path(house, fill=col, stroke=col, stroke_width=6, stroke_linejoin='round', **kw)


def _icon_close(s, col, **kw):
    cx, cy = ICON_C
    d = 19
    s.path(P('M', cx - d, cy - d, 'L', cx + d, cy + d, 'M', cx + d, cy - d, 'L', cx - d, cy + d),
           fill='none', stroke=col, stroke_width=12, stroke_linecap='round', **kw)


def _icon_play(s, col, **kw):
    cx, cy = ICON_C
    s.poly([(cx - 13, cy - 23), (cx + 24, cy), (cx - 13, cy + 23)], fill=col, stroke=col,
           stroke_width=9, stroke_linejoin='round', **kw)


def _icon_restart(s, col, **kw):
    cx, cy = ICON_C
    r = 22
    a0, a1 = math.radians(-40), math.radians(-140)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s.path(P('M', x0, y0, 'A', r, r, 0, 1, 1, x1, y1), fill='none', stroke=col, stroke_width=9,
           stroke_linecap='round', **kw)
    # the arrow head at the end of the arc, pointing on round it (clockwise)
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    s.poly([(x1 + tx * 14, y1 + ty * 14), (x1 - tx * 6 + nx * 13, y1 - ty * 6 + ny * 13),
            (x1 - tx * 6 - nx * 13, y1 - ty * 6 - ny * 13)], fill=col, stroke=col,
           stroke_width=4, stroke_linejoin='round', **kw)


def _speaker(s, col, cx, cy, **kw):
    s.poly([(cx - 27, cy - 10), (cx - 15, cy - 10), (cx + 1, cy - 24), (cx + 1, cy + 24),
            (cx - 15, cy + 10), (cx - 27, cy + 10)], fill=col, stroke=col, stroke_width=6,
           stroke_linejoin='round', **kw)


def _icon_sound_on(s, col, **kw):
    cx, cy = ICON_C
    _speaker(s, col, cx - 4, cy, **kw)
    for r in (12, 24):
        a = math.radians(45)
        x0, y0 = cx + 2 + r * math.cos(-a), cy + r * math.sin(-a)
        x1, y1 = cx + 2 + r * math.cos(a), cy + r * math.sin(a)
        s.path(P('M', x0, y0, 'A', r, r, 0, 0, 1, x1, y1), fill='none', stroke=col,
               stroke_width=7, stroke_linecap='round', **kw)


def _icon_sound_off(s, col, **kw):
    cx, cy = ICON_C
    _speaker(s, col, cx - 8, cy, **kw)
    x0, d = cx + 19, 10
    s.path(P('M', x0 - d, cy - d, 'L', x0 + d, cy + d, 'M', x0 + d, cy - d, 'L', x0 - d, cy + d),
           fill='none', stroke=col, stroke_width=7, stroke_linecap='round', **kw)


def _icon_rename(s, col, **kw):
    cx, cy = ICON_C
    s.open(transform='rotate(45 %s %s)' % (num(cx), num(cy)), **kw)
    s.rect(cx - 9, cy - 30, 18, 10, 4, fill=col)
    s.rect(cx - 9, cy - 17, 18, 34, 2, fill=col)
    s.poly([(cx - 9, cy + 20), (cx + 9, cy + 20), (cx, cy + 34)], fill=col, stroke=col,
           stroke_width=3, stroke_linejoin='round')
    s.close()
    s.path(P('M', cx - 28, cy + 28, 'H', cx - 8), fill='none', stroke=col, stroke_width=6,
           stroke_linecap='round', **kw)


def _icon_tutorial(s, col, **kw):
    cx, cy = ICON_C
    q = P('M', cx - 14, cy - 12, 'C', cx - 14, cy - 30, cx + 15, cy - 31, cx + 15, cy - 12,
          'C', cx + 15, cy - 1, cx, cy - 1, cx, cy + 11)
    s.path(q, fill='none', stroke=col, stroke_width=10, stroke_linecap='round',
           stroke_linejoin='round', **kw)
    s.circle(cx, cy + 25, 6.5, fill=col, **kw)


def _icon_language(s, col, **kw):
    cx, cy = ICON_C
    r = 26
    s.open(fill='none', stroke=col, stroke_width=5.5, stroke_linecap='round', **kw)
    s.circle(cx, cy, r, stroke_width=6)
    s.ellipse(cx, cy, 11, r)
    s.path(P('M', cx - r, cy, 'H', cx + r))
    s.path(P('M', cx - 21, cy - 14, 'Q', cx, cy - 9, cx + 21, cy - 14))
    s.path(P('M', cx - 21, cy + 14, 'Q', cx, cy + 9, cx + 21, cy + 14))
    s.close()


def _icon_privacy(s, col, cut, **kw):
    cx, cy = ICON_C
    shield = P('M', cx, cy - 29, 'C', cx + 10, cy - 22, cx + 18, cy - 21, cx + 26, cy - 21,
               'C', cx + 26, cy + 4, cx + 18, cy + 20, cx, cy + 30,
               'C', cx - 18, cy + 20, cx - 26, cy + 4, cx - 26, cy - 21,
               'C', cx - 18, cy - 21, cx - 10, cy - 22, cx, cy - 29, 'Z')
    s.path(shield, fill=col, stroke=col, stroke_width=4, stroke_linejoin='round', **kw)
    if cut:
        s.path(P('M', cx - 11, cy + 1, 'L', cx - 2, cy + 10, 'L', cx + 13, cy - 8), fill='none',
               stroke=cut, stroke_width=7, stroke_linecap='round', stroke_linejoin='round')


def _icon_pause(s, col, **kw):
    cx, cy = ICON_C
    for bx in (cx - 18, cx + 5):
        s.rect(bx, cy - 24, 13, 48, 6.5, fill=col, **kw)


def round_button(draw):
    s = Svg(120, 120)
    cx, cy = ICON_C
    r = 53
    s.ellipse(cx, cy + 12, r + 2, r - 4, fill=SHADOW, opacity=0.16)
    s.circle(cx, cy + 7, r, fill=CORAL_DARK)
    face = s.linear([(0, mix(CORAL, CORAL_LIGHT, 0.3)), (1, CORAL)])
    s.circle(cx, cy, r, fill=face)
    s.circle(cx, cy, r - 6, fill='none', stroke=WHITE, stroke_width=2.5, opacity=0.35)
    s.path(P('M', cx - 36, cy - 22, 'A', 42, 42, 0, 0, 1, cx + 10, cy - 44), fill='none',
           stroke=WHITE, stroke_width=6, stroke_linecap='round', opacity=0.35)
    # the icon, with its own darker drop so it sits on the disc
    s.open(transform='translate(0 3)', opacity=0.9)
    draw(s, CORAL_DEEP)
    s.close()
    draw(s, WHITE)
    return s.text()


ROUND_BUTTONS = {
    'Home': _icon_home,
    'Close': _icon_close,
    'Play': _icon_play,
    'Restart': _icon_restart,
    'SoundOn': _icon_sound_on,
    'SoundOff': _icon_sound_off,
    'Rename': _icon_rename,
    'Tutorial': _icon_tutorial,
    'Language': _icon_language,
    'Privacy': lambda s, c: _icon_privacy(s, c, CORAL if c == WHITE else None),
    'PauseButton': _icon_pause,
}


# ---------------------------------------------------------------------------------------------
# Small pieces: lock, gem, gem pill, stars, check marks, language buttons.

def lock():
    s = Svg(110, 130)
    steel = mix(NAVY, WHITE, 0.55)
    steel_dark = mix(NAVY, WHITE, 0.3)
    s.ellipse(55, 124, 42, 5, fill=SHADOW, opacity=0.2)
    s.path(P('M', 30, 66, 'V', 42, 'A', 25, 25, 0, 0, 1, 80, 42, 'V', 66), fill='none',
           stroke=steel_dark, stroke_width=15)
    s.path(P('M', 30, 66, 'V', 42, 'A', 25, 25, 0, 0, 1, 80, 42, 'V', 66), fill='none',
           stroke=steel, stroke_width=10)
    s.path(P('M', 26, 44, 'A', 29, 29, 0, 0, 1, 44, 17), fill='none', stroke=WHITE,
           stroke_width=3.5, stroke_linecap='round', opacity=0.7)
    s.rect(12, 60, 86, 62, 16, fill=GOLD_DARK)
    s.rect(12, 54, 86, 62, 16, fill=MUSTARD)
    s.rect(20, 60, 70, 14, 7, fill=GOLD_LIGHT, opacity=0.7)
    key = mix(GOLD_DARK, INK, 0.45)
    s.circle(55, 83, 9, fill=key)
    s.poly([(50, 86), (60, 86), (63, 103), (47, 103)], fill=key)
    return s.text()


def gem():
    s = Svg(80, 80)
    base = mix(CORAL, ROSE, 0.25)
    A, B, C, D, E = (8, 30), (23, 14), (57, 14), (72, 30), (40, 72)
    M1, M2 = (29, 30), (51, 30)
    s.ellipse(40, 75, 22, 3.5, fill=SHADOW, opacity=0.18)
    s.poly([B, C, M2, M1], fill=ROSE_LIGHT)
    s.poly([A, B, M1], fill=ROSE)
    s.poly([C, D, M2], fill=base)
    s.poly([A, M1, E], fill=base)
    s.poly([M1, M2, E], fill=CORAL)
    s.poly([M2, D, E], fill=CORAL_DARK)
    s.poly([(29, 30), (35, 30), (40, 64)], fill=WHITE, opacity=0.35)
    s.path(sparkle_d(27, 20, 8), fill=WHITE)
    return s.text()


def gem_panel():
    s = Svg(260, 100)
    s.rect(26, 24, 226, 60, 30, fill=SHADOW, opacity=0.2)
    s.rect(24, 18, 226, 60, 30, fill=NAVY_DARK, opacity=0.82)
    s.rect(24, 18, 226, 60, 30, fill='none', stroke=MUSTARD, stroke_width=2.5, opacity=0.55)
    s.rect(30, 24, 214, 48, 24, fill='none', stroke=WHITE, stroke_width=1.5, opacity=0.15)
    s.circle(48, 48, 40, fill=NAVY)
    s.circle(48, 48, 40, fill='none', stroke=MUSTARD, stroke_width=4)
    s.circle(48, 48, 33, fill=NAVY_LIGHT, opacity=0.45)
    return s.text()


def star(filled):
    s = Svg(130, 130)
    cx, cy = 65, 68
    pts = star_pts(cx, cy, 56, 25)
    if filled:
        face, dark, light = MUSTARD, GOLD_DARK, GOLD_LIGHT
    else:
        face, dark, light = mix(CREAM, NAVY, 0.12), mix(CREAM, NAVY, 0.25), CREAM_LIGHT
    s.poly([(x, y + 5) for x, y in pts], fill=dark, stroke=dark, stroke_width=10,
           stroke_linejoin='round')
    s.poly(pts, fill=face, stroke=face, stroke_width=10, stroke_linejoin='round')
    # the lower right half in the shadow tone: clip the star to the half plane
    half = s.clip([el('polygon', points='65,68 130,0 130,130 0,130')])
    s.poly(pts, fill=dark, opacity=0.35, clip_path=half)
    inner = star_pts(cx, cy - 2, 30, 13)
    s.poly(inner, fill=light, opacity=0.5 if filled else 0.8)
    s.path(sparkle_d(42, 42, 9), fill=WHITE, opacity=0.85 if filled else 0.6)
    return s.text()


def check(on):
    s = Svg(90, 90)
    x, y, w, h, r = 10, 8, 70, 70, 18
    if on:
        s.rect(x, y + 6, w, h, r, fill=CORAL_DARK)
        s.rect(x, y, w, h, r, fill=CORAL)
        s.rect(x + 10, y + 6, w - 20, 16, 8, fill=CORAL_LIGHT, opacity=0.5)
        s.path(P('M', 27, 45, 'L', 40, 58, 'L', 64, 30), fill='none', stroke=CORAL_DEEP,
               stroke_width=10, stroke_linecap='round', stroke_linejoin='round', opacity=0.6,
               transform='translate(0 3)')
        s.path(P('M', 27, 45, 'L', 40, 58, 'L', 64, 30), fill='none', stroke=WHITE,
               stroke_width=10, stroke_linecap='round', stroke_linejoin='round')
    else:
        s.rect(x, y + 6, w, h, r, fill=CREAM_DARK)
        s.rect(x, y, w, h, r, fill=ROSE)
        s.rect(x + 6, y + 6, w - 12, h - 12, r - 5, fill=WHITE)
    return s.text()


def language_button(on):
    s = Svg(420, 110)
    x, y, w, h = 8, 8, 404, 84
    if on:
        pill(s, x, y, w, h, CORAL, CORAL_DARK, CORAL_LIGHT, depth=8, glow=0.45)
        cx, cy = x + w - 44, y + h / 2
        s.circle(cx, cy, 22, fill=WHITE)
        s.path(P('M', cx - 10, cy + 1, 'L', cx - 3, cy + 8, 'L', cx + 11, cy - 8), fill='none',
               stroke=CORAL, stroke_width=6, stroke_linecap='round', stroke_linejoin='round')
    else:
        soft_shadow(s, x, y + 8, w, h, h / 2, dy=4, spread=10, opacity=0.14)
        s.rect(x, y + 8, w, h, h / 2, fill=CREAM_DARK)
        s.rect(x, y, w, h, h / 2, fill=ROSE_LIGHT)
        s.rect(x + 4, y + 4, w - 8, h - 8, (h - 8) / 2, fill=WHITE)
        cx, cy = x + w - 44, y + h / 2
        s.circle(cx, cy, 20, fill='none', stroke=ROSE, stroke_width=4)
    return s.text()



# ---------------------------------------------------------------------------------------------
# Cards and full-screen pieces.

def clock_card():
    s = Svg(700, 500)
    x, y, w, h, r = 40, 24, 620, 440, 52
    soft_shadow(s, x, y, w, h, r, dy=16, spread=22, opacity=0.26)
    s.rect(x, y + 12, w, h, r, fill=CREAM_DARK)
    face = s.linear([(0, WHITE), (1, CREAM_LIGHT)])
    s.rect(x, y, w, h, r, fill=face)
    s.rect(x + 16, y + 16, w - 32, h - 32, r - 14, fill='none', stroke=ROSE, stroke_width=3,
           opacity=0.6)
    cx, cy, R = 350, 176, 112
    # an alarm clock: two bells and little feet behind the rim
    for side in (-1, 1):
        ang = side * 42
        ra = math.radians(ang)
        bx, by = cx + math.sin(ra) * (R + 4), cy - math.cos(ra) * (R + 4)
        tr = 'translate(%s %s) rotate(%d)' % (num(bx), num(by), ang)
        s.path(P('M', -46, 6, 'A', 46, 46, 0, 0, 1, 46, 6, 'Z'), fill=CORAL_DARK, transform=tr)
        s.path(P('M', -46, 0, 'A', 46, 46, 0, 0, 1, 46, 0, 'Z'), fill=CORAL, transform=tr)
        s.path(P('M', -30, -16, 'A', 34, 34, 0, 0, 1, -6, -34), fill='none', stroke=CORAL_LIGHT,
               stroke_width=6, stroke_linecap='round', transform=tr)
        s.circle(0, -50, 9, fill=CORAL_DARK, transform=tr)
        s.path(P('M', cx + side * 60, cy + 96, 'L', cx + side * 84, cy + 124), fill='none',
               stroke=CORAL_DARK, stroke_width=14, stroke_linecap='round')
    s.rect(cx - 8, cy - R - 26, 16, 22, 6, fill=GOLD_DARK)
    s.circle(cx, cy + 8, R + 8, fill=GOLD_DARK)
    s.circle(cx, cy, R + 8, fill=MUSTARD)
    s.circle(cx, cy, R - 6, fill=WHITE)
    s.path(P('M', cx - R + 16, cy - 30, 'A', R - 10, R - 10, 0, 0, 1, cx - 20, cy - R + 12),
           fill='none', stroke=GOLD_LIGHT, stroke_width=6, stroke_linecap='round', opacity=0.9)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = R - 22 if i % 3 else R - 32
        s.path(P('M', cx + math.sin(a) * r0, cy - math.cos(a) * r0,
                 'L', cx + math.sin(a) * (R - 16), cy - math.cos(a) * (R - 16)), fill='none',
               stroke=NAVY if i % 3 == 0 else NAVY_LIGHT, stroke_width=8 if i % 3 == 0 else 5,
               stroke_linecap='round')
    s.path(P('M', cx, cy, 'L', cx - 40, cy - 30), fill='none', stroke=NAVY, stroke_width=12,
           stroke_linecap='round')
    s.path(P('M', cx, cy, 'L', cx + 30, cy - 72), fill='none', stroke=NAVY, stroke_width=8,
           stroke_linecap='round')
    s.circle(cx, cy, 11, fill=CORAL)
    s.circle(cx, cy, 4, fill=WHITE)
    # swishes of passing time on either side
    for side in (-1, 1):
        for k, (rr, op) in enumerate(((R + 36, 0.9), (R + 58, 0.5))):
            a0, a1 = math.radians(-28), math.radians(12)
            if side < 0:
                a0, a1 = math.radians(168), math.radians(208)
            s.path(P('M', cx + rr * math.cos(a0), cy + rr * math.sin(a0),
                     'A', rr, rr, 0, 0, 1, cx + rr * math.cos(a1), cy + rr * math.sin(a1)),
                   fill='none', stroke=TEAL, stroke_width=7 - 2 * k, stroke_linecap='round',
                   opacity=op)
    # the band for the words: a ribbon with notched tails folded behind it
    by, bh, x0 = 334, 106, 58
    for side in (-1, 1):
        def X(v):
            return 350 + side * (350 - v)
        s.poly([(X(x0 + 46), by + 24), (X(4), by + 24), (X(30), by + 24 + bh / 2),
                (X(4), by + 24 + bh), (X(x0 + 46), by + 24 + bh)], fill=CORAL_DARK)
        s.poly([(X(x0), by + bh), (X(x0 + 46), by + bh), (X(x0 + 46), by + bh + 24)],
               fill=CORAL_DEEP)
    s.rect(x0, by, 700 - 2 * x0, bh, 0, fill=CORAL)
    s.rect(x0, by + bh - 10, 700 - 2 * x0, 10, 0, fill=CORAL_DARK, opacity=0.55)
    for ly in (by + 9, by + bh - 19):
        s.rect(x0, ly, 700 - 2 * x0, 3, 0, fill=WHITE, opacity=0.45)
    return s.text()


def _edge_d(dx, bend, right=1200):
    """A curtain whose leading (left) edge is a long S-curve dx to the right of the screen's
    left side; it reaches past the right side."""
    return P('M', 110 + dx, -10,
             'C', 10 + dx - bend, 520, 190 + dx + bend, 1280, 50 + dx, 1930,
             'H', right, 'V', -10, 'Z')


def wrap_up(left):
    s = Svg(1080, 1920)
    rng = Rng(23)
    s.open(transform=None if left else 'translate(1080 0) scale(-1 1)')
    back = s.linear([(0, ROSE_LIGHT), (1, ROSE)])
    s.rect(0, 0, 1080, 1920, fill=back)
    s.path(_edge_d(-40, 0), fill=ROSE_DARK)
    s.path(_edge_d(0, 10), fill=MUSTARD)
    s.path(_edge_d(34, 20), fill=CORAL_LIGHT)
    main = s.linear([(0, CORAL), (0.5, mix(CORAL, CORAL_DARK, 0.35)), (1, CORAL_DARK)],
                    0, 0, 1, 1)
    s.path(_edge_d(70, 30), fill=main)
    # big soft rounds for depth, then the motion lines that follow the edge
    for cx, cy, r in ((760, 300, 260), (520, 980, 330), (880, 1560, 280)):
        s.circle(cx, cy, r, fill=CORAL_LIGHT, opacity=0.1)
    for k, (dx, w, op) in enumerate(((190, 7, 0.45), (240, 4, 0.35), (420, 5, 0.2))):
        d = P('M', 110 + dx, -10, 'C', 10 + dx - 30, 520, 190 + dx + 30, 1280, 50 + dx, 1930)
        s.path(d, fill='none', stroke=WHITE, stroke_width=w, opacity=op)
    hearts, twinkles, taken = [], [], []
    for i in range(26):
        # keep each mark clear of the others
        while True:
            x, y = rng.uniform(300, 1040), rng.uniform(40, 1880)
            if all(math.hypot(x - a, y - b) > 110 for a, b in taken):
                break
        taken.append((x, y))
        if i % 3 == 0:
            twinkles.append(sparkle_d(x, y, rng.uniform(12, 24)))
        else:
            hearts.append(heart_d(x, y, rng.uniform(12, 30)))
    s.path(' '.join(hearts), fill=WHITE, opacity=0.3)
    s.path(' '.join(twinkles), fill=GOLD_LIGHT, opacity=0.7)
    s.close()
    return s.text()


def break_overlay():
    s = Svg(1080, 1920)
    bg = s.linear([(0, mix(CREAM, ROSE_LIGHT, 0.4)), (0.5, CREAM_LIGHT),
                   (1, mix(CREAM, ROSE_LIGHT, 0.7))])
    s.rect(0, 0, 1080, 1920, fill=bg)
    # a soft pattern of little hearts and dots in staggered rows
    hearts, dots = [], []
    for row in range(17):
        for col in range(8):
            x = 70 + col * 140 + (70 if row % 2 else 0)
            y = 60 + row * 120
            if (row + col) % 2:
                hearts.append(heart_d(x, y, 13))
            else:
                dots.append(_circle_d(x, y, 6))
    s.path(' '.join(hearts), fill=ROSE, opacity=0.45)
    s.path(' '.join(dots), fill=MUSTARD, opacity=0.35)
    cx, cy = 540, 1000
    glow = s.radial([(0, WHITE, 1), (0.6, WHITE, 0.85), (1, WHITE, 0)])
    s.circle(cx, cy - 40, 420, fill=glow)
    # steam
    for i, dx in enumerate((-70, 0, 70)):
        top = cy - 440 + (40 if i != 1 else 0)
        d = P('M', cx + dx, cy - 150, 'C', cx + dx - 45, cy - 205, cx + dx + 45, cy - 255,
              cx + dx, cy - 310, 'S', cx + dx + 40, top + 30, cx + dx + 8, top)
        s.path(d, fill='none', stroke=ROSE, stroke_width=22, stroke_linecap='round', opacity=0.35)
        s.path(d, fill='none', stroke=WHITE, stroke_width=14, stroke_linecap='round')
    s.path(heart_d(cx + 6, cy - 470, 26), fill=CORAL, opacity=0.9)
    # saucer
    s.ellipse(cx, cy + 178, 270, 44, fill=SHADOW, opacity=0.12)
    s.ellipse(cx, cy + 160, 260, 50, fill=CREAM_DARK)
    s.ellipse(cx, cy + 148, 260, 48, fill=WHITE)
    s.ellipse(cx, cy + 148, 170, 26, fill=CREAM, opacity=0.8)
    # the cup: a rounded bowl with a handle
    s.path(P('M', cx + 150, cy - 60, 'C', cx + 270, cy - 70, cx + 280, cy + 80, cx + 130, cy + 86),
           fill='none', stroke=CORAL_DARK, stroke_width=34, stroke_linecap='round')
    s.path(P('M', cx + 150, cy - 68, 'C', cx + 262, cy - 78, cx + 272, cy + 70, cx + 130, cy + 76),
           fill='none', stroke=CORAL, stroke_width=26, stroke_linecap='round')
    bowl = P('M', cx - 190, cy - 120, 'H', cx + 190,
             'C', cx + 190, cy + 40, cx + 120, cy + 140, cx, cy + 146,
             'C', cx - 120, cy + 140, cx - 190, cy + 40, cx - 190, cy - 120, 'Z')
    s.path(bowl, fill=CORAL)
    shade = s.clip([el('path', d=bowl)])
    s.path(P('M', cx + 60, cy - 130, 'C', cx + 120, cy - 20, cx + 110, cy + 80, cx + 10, cy + 160,
             'H', cx + 240, 'V', cy - 130, 'Z'), fill=CORAL_DARK, opacity=0.55, clip_path=shade)
    s.path(P('M', cx - 150, cy - 80, 'C', cx - 150, cy - 10, cx - 120, cy + 50, cx - 80, cy + 90),
           fill='none', stroke=CORAL_LIGHT, stroke_width=14, stroke_linecap='round', opacity=0.8)
    s.path(heart_d(cx - 10, cy + 10, 40), fill=WHITE, opacity=0.9)
    s.ellipse(cx, cy - 120, 190, 34, fill=CORAL_DARK)
    s.ellipse(cx, cy - 118, 170, 26, fill=WOOD)
    s.ellipse(cx - 30, cy - 124, 80, 9, fill=mix(WOOD, WHITE, 0.35), opacity=0.8)
    # a biscuit on the saucer
    s.ellipse(cx - 206, cy + 140, 58, 26, fill=WOOD_DARK)
    s.ellipse(cx - 206, cy + 132, 58, 26, fill=mix(WOOD, MUSTARD, 0.5))
    s.ellipse(cx - 214, cy + 126, 30, 9, fill=GOLD_LIGHT, opacity=0.5)
    for dx, dy in ((-22, 0), (2, 8), (22, -4), (-4, -10)):
        s.circle(cx - 206 + dx, cy + 132 + dy, 4.5, fill=WOOD_DARK)
    return s.text()



# ---------------------------------------------------------------------------------------------
# The promoted app: "Pip", a cheerful jigsaw piece who hops among falling blocks. Four frames
# of one hop, shown one after another on the chapter hub and in the promotion panel.

PROMO_SLOT = (150, 200)        # where a 600 x 600 frame sits in CrossPromoPanel

BLOCKS = (CORAL, ROSE, SAGE, SEA, LILAC, WHITE)

# per frame: scale x, scale y, lift, hands (left, right) as (dx, dy) from the body's side,
# eyes ('open', 'happy', 'wink'), mouth ('smile', 'grin', 'open')
PIP_FRAMES = (
    (1.0, 1.0, 0, ((0, -110), (0, -110)), 'open', 'smile'),
    (1.12, 0.86, 0, ((-10, -70), (10, -70)), 'happy', 'grin'),
    (0.94, 1.08, -96, ((-16, -236), (16, -236)), 'open', 'open'),
    (1.0, 1.0, -42, ((-6, -120), (20, -232)), 'wink', 'grin'),
)


def _block(s, x, y, size, col):
    s.rect(x, y + size * 0.12, size, size, size * 0.24, fill=mix(col, INK, 0.25))
    s.rect(x, y, size, size, size * 0.24, fill=col)
    s.rect(x + size * 0.16, y + size * 0.12, size * 0.42, size * 0.18, size * 0.09, fill=WHITE,
           opacity=0.55)


def _pip(s, frame):
    sx, sy, lift, hands, eyes, mouth = PIP_FRAMES[frame]
    body_col, shade = MUSTARD, GOLD_DARK
    ground = 520
    s.ellipse(300, ground + 6, 146 * (1 - abs(lift) / 400.0) * sx, 18, fill=SHADOW,
              opacity=0.22)
    k = 1.12
    s.open(transform='translate(300 %s) scale(%s %s)' % (num(ground + lift), num2(sx * k),
                                                         num2(sy * k)))
    # feet
    for fx in (-52, 52):
        s.ellipse(fx, -14, 34, 18, fill=mix(body_col, WOOD_DARK, 0.5))
    # hands: the piece's side knobs
    for (dx, dy), side in zip(hands, (-1, 1)):
        s.circle(side * 124 + dx, dy + 6, 34, fill=shade)
        s.circle(side * 124 + dx, dy, 34, fill=body_col)
        s.circle(side * 124 + dx - 10, dy - 12, 9, fill=WHITE, opacity=0.5)
    body = rrect_d(-122, -236, 244, 214, 56)
    top_knob = _circle_d(0, -246, 44)
    shape = body + ' ' + top_knob
    s.path(shape, fill=body_col)
    right = s.clip([el('path', d=shape)])
    s.path(P('M', 60, -300, 'C', 110, -200, 120, -100, 70, 0, 'H', 200, 'V', -300, 'Z'),
           fill=shade, opacity=0.6, clip_path=right)
    s.path(P('M', -98, -200, 'C', -100, -150, -96, -110, -84, -80), fill='none', stroke=WHITE,
           stroke_width=12, stroke_linecap='round', opacity=0.45)
    s.circle(-14, -262, 12, fill=WHITE, opacity=0.5)
    # face
    for ex in (-78, 78):
        s.ellipse(ex, -98, 20, 12, fill=ROSE, opacity=0.9)
    for i, ex in enumerate((-46, 46)):
        shut = eyes == 'happy' or (eyes == 'wink' and i == 1)
        if shut:
            s.path(P('M', ex - 20, -144, 'Q', ex, -168, ex + 20, -144), fill='none', stroke=INK,
                   stroke_width=9, stroke_linecap='round')
        else:
            s.ellipse(ex, -148, 20, 27, fill=INK)
            s.circle(ex + 6, -158, 8, fill=WHITE)
            s.circle(ex - 7, -138, 4, fill=WHITE)
    if mouth == 'smile':
        s.path(P('M', -28, -104, 'Q', 0, -76, 28, -104), fill='none', stroke=INK, stroke_width=9,
               stroke_linecap='round')
    else:
        h = 36 if mouth == 'grin' else 46
        w = 36 if mouth == 'grin' else 26
        m = P('M', -w, -110, 'Q', 0, -102, w, -110, 'Q', w, -110 + h, 0, -110 + h,
              'Q', -w, -110 + h, -w, -110, 'Z')
        s.path(m, fill=mix(CORAL_DARK, INK, 0.3))
        s.ellipse(0, -110 + h * 0.72, w * 0.55, h * 0.22, fill=CORAL)
    s.close()


def cross_promo(frame):
    s = Svg(600, 600)
    tile = rrect_d(0, 0, 600, 600, 120)
    bg = s.linear([(0, TEAL_LIGHT), (0.6, TEAL), (1, SEA_DARK)])
    s.path(tile, fill=bg)
    inside = s.clip([el('path', d=tile)])
    s.open(clip_path=inside)
    # the board: faint tiles in a checker
    cells = []
    for r in range(8):
        for c in range(8):
            if (r + c) % 2 == 0:
                cells.append(rrect_d(c * 76 - 4, r * 76 - 4, 64, 64, 14))
    s.path(' '.join(cells), fill=WHITE, opacity=0.08)
    s.circle(300, 330, 250, fill=WHITE, opacity=0.12)
    # falling blocks, a quarter of their spacing further down in each frame, so the loop joins
    step = 60 * frame
    for i, (x, y0, size) in enumerate(((40, -40, 70), (480, 60, 80), (90, 200, 56),
                                      (500, 330, 60), (30, 420, 64), (430, -130, 58))):
        y = (y0 + step + 140) % 720 - 140
        _block(s, x, y, size, BLOCKS[i % len(BLOCKS)])
    s.rect(0, 536, 600, 64, 0, fill=SEA_DARK, opacity=0.35)
    _pip(s, frame)
    if frame == 2:
        for cx, cy, r in ((150, 150, 20), (462, 196, 16), (420, 110, 11)):
            s.path(sparkle_d(cx, cy, r), fill=WHITE)
    if frame == 3:
        s.path(P('M', 470, 200, 'q', 16, -16, 0, -34), fill='none', stroke=WHITE,
               stroke_width=7, stroke_linecap='round', opacity=0.9)
        s.path(P('M', 494, 214, 'q', 24, -24, 0, -52), fill='none', stroke=WHITE,
               stroke_width=7, stroke_linecap='round', opacity=0.6)
    s.close()
    s.path(tile, fill='none', stroke=WHITE, stroke_width=6, opacity=0.35)
    return s.text()


def cross_promo_panel():
    s = Svg(900, 1200)
    x, y, w, h, r = 24, 40, 852, 1128, 60
    soft_shadow(s, x, y, w, h, r, dy=18, spread=26, opacity=0.3)
    s.rect(x, y + 14, w, h, r, fill=mix(TEAL, WHITE, 0.55))
    s.rect(x, y, w, h, r, fill=WHITE)
    body = s.clip([el('path', d=rrect_d(x, y, w, h, r))])
    band = 470
    head = s.linear([(0, TEAL_LIGHT), (1, TEAL)])
    s.path(P('M', x, y, 'H', x + w, 'V', band, 'C', x + w * 0.7, band + 40, x + w * 0.3,
             band - 40, x, band, 'Z'), fill=head, clip_path=body)
    # a few blocks in the margins beside the picture: clear of the title line above it and of
    # the close button at its top right corner
    for i, (bx, by, size) in enumerate(((54, 236, 50), (78, 346, 36), (44, 420, 30),
                                        (792, 282, 44), (812, 384, 32))):
        _block(s, bx, by, size, (ROSE, SEA, CORAL, SAGE, LILAC)[i])
    s.rect(x + 18, y + 18, w - 36, h - 36, r - 14, fill='none', stroke=TEAL_LIGHT, stroke_width=3,
           opacity=0.8)
    # the frame round the animated picture
    px, py = PROMO_SLOT
    s.rect(px - 16, py - 6, 632, 632, 132, fill=TEAL_DARK)
    s.rect(px - 16, py - 16, 632, 632, 132, fill=WHITE)
    s.rect(px - 4, py - 4, 608, 608, 124, fill=mix(TEAL, WHITE, 0.7))
    return s.text()



# ---------------------------------------------------------------------------------------------
# Lettering: an italic written with a broad nib. Each letter is a few pen strokes through
# given points (a Catmull-Rom curve); sweeping a nib of fixed angle along a stroke gives the
# thick downstrokes and hairline joins of a pen, and is drawn as one polygon per stretch.

NIB_ANGLE = math.radians(-38)     # the nib's edge, rising to the right


def _catmull(pts, steps=10):
    """Points along a Catmull-Rom curve through pts (ends doubled)."""
    if len(pts) < 3:
        (x0, y0), (x1, y1) = pts
        return [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(steps + 1)]
    ext = [pts[0]] + list(pts) + [pts[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(steps):
            u = k / float(steps)
            u2, u3 = u * u, u * u * u
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * u
                                    + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * u2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * u3)
                             for j in (0, 1)))
    out.append(tuple(pts[-1]))
    return out


def _area(poly):
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2.0


def _simplify(pts, tol=0.35):
    """Drops points that lie within tol of the line through their neighbours (Douglas-Peucker)."""
    if len(pts) < 3:
        return list(pts)
    (x0, y0), (x1, y1) = pts[0], pts[-1]
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1e-9
    far, at = -1.0, 0
    for i in range(1, len(pts) - 1):
        d = abs((pts[i][0] - x0) * dy - (pts[i][1] - y0) * dx) / ln
        if d > far:
            far, at = d, i
    if far <= tol:
        return [pts[0], pts[-1]]
    return _simplify(pts[:at + 1], tol)[:-1] + _simplify(pts[at:], tol)


def _poly_d(pts, closed):
    """Path data in relative steps of rounded points: short and exact to the rounding."""
    r = [(round(x, 1), round(y, 1)) for x, y in pts]
    out = ['M', num(r[0][0]), num(r[0][1]), 'l']
    for (ax, ay), (bx, by) in zip(r, r[1:]):
        out += [num(bx - ax), num(by - ay)]
    if closed:
        out.append('Z')
    return ' '.join(out)


def _nib_d(pts, half, tol=0.35):
    """The area a nib of half-width `half` sweeps along pts, as path data. The sweep is cut
    where the stroke runs along the nib, and each piece turns clockwise, so overlapping pieces
    unite under the nonzero fill."""
    nx, ny = math.cos(NIB_ANGLE) * half, math.sin(NIB_ANGLE) * half
    runs, cur, last = [], [pts[0]], 0
    for a, b in zip(pts, pts[1:]):
        side = (b[0] - a[0]) * ny - (b[1] - a[1]) * nx
        sgn = (side > 0) - (side < 0)
        if sgn and last and sgn != last:
            runs.append(cur)
            cur = [a]
        if sgn:
            last = sgn
        cur.append(b)
    runs.append(cur)
    parts = []
    for run in runs:
        if len(run) < 2:
            continue
        poly = [(x + nx, y + ny) for x, y in run] + [(x - nx, y - ny) for x, y in reversed(run)]
        if _area(poly) < 0:
            poly.reverse()
        # a closed ring: simplify its two halves, split at the point farthest from the start
        k = max(range(len(poly)), key=lambda i: math.hypot(poly[i][0] - poly[0][0],
                                                           poly[i][1] - poly[0][1]))
        ring = _simplify(poly[:k + 1], tol) + _simplify(poly[k:] + [poly[0]], tol)[1:-1]
        parts.append(_poly_d(ring, True))
    return ' '.join(parts)


# Letters in x-height units: y up from the baseline. Each entry: advance, strokes; a stroke is
# a list of points, or ('heart', x, y, size) for the dot of an i.
GLYPHS = {
    'F': (1.02, [[(0.55, 1.5), (0.42, 0.8), (0.3, 0.2), (0.18, 0.0), (0.02, 0.02), (-0.06, 0.14)],
                 [(-0.05, 1.36), (0.2, 1.5), (0.55, 1.55), (1.0, 1.6), (1.15, 1.7)],
                 [(0.22, 0.78), (0.5, 0.82), (0.78, 0.86)]]),
    'i': (0.42, [[(0.08, 0.88), (0.17, 1.0), (0.12, 0.5), (0.08, 0.12), (0.2, 0.0), (0.34, 0.1)],
                 ('heart', 0.24, 1.42, 0.15)]),
    'f': (0.46, [[(0.62, 1.58), (0.5, 1.72), (0.34, 1.62), (0.26, 1.2), (0.16, 0.5), (0.06, 0.0),
                  (-0.06, -0.06)],
                 [(-0.02, 0.96), (0.24, 0.98), (0.48, 1.0)]]),
    't': (0.5, [[(0.26, 1.42), (0.18, 0.7), (0.12, 0.15), (0.24, 0.0), (0.44, 0.12)],
                [(-0.02, 0.96), (0.22, 0.98), (0.46, 1.0)]]),
    'e': (0.6, [[(0.06, 0.42), (0.34, 0.58), (0.52, 0.84), (0.38, 1.0), (0.14, 0.84),
                 (0.02, 0.4), (0.12, 0.06), (0.32, 0.0), (0.54, 0.16)]]),
    'n': (0.7, [[(0.06, 0.88), (0.16, 1.0), (0.1, 0.5), (0.04, 0.0)],
                [(0.08, 0.5), (0.24, 0.88), (0.42, 1.0), (0.56, 0.86), (0.52, 0.4), (0.48, 0.1),
                 (0.58, 0.0), (0.7, 0.1)]]),
    'C': (1.08, [[(1.02, 1.28), (0.96, 1.5), (0.7, 1.58), (0.36, 1.42), (0.1, 1.02), (0.02, 0.5),
                  (0.18, 0.1), (0.46, -0.02), (0.78, 0.06), (0.98, 0.26)]]),
    'h': (0.72, [[(0.2, 1.58), (0.32, 1.72), (0.24, 1.2), (0.12, 0.5), (0.04, 0.0)],
                 [(0.09, 0.5), (0.26, 0.88), (0.44, 1.0), (0.58, 0.86), (0.54, 0.4),
                  (0.5, 0.1), (0.6, 0.0), (0.72, 0.1)]]),
    'a': (0.72, [[(0.56, 0.86), (0.36, 1.0), (0.12, 0.82), (0.0, 0.38), (0.1, 0.04), (0.26, 0.04),
                  (0.44, 0.36), (0.56, 0.9)],
                 [(0.58, 1.0), (0.52, 0.5), (0.48, 0.1), (0.58, 0.0), (0.7, 0.1)]]),
    'p': (0.72, [[(0.04, 0.88), (0.16, 1.0), (0.1, 0.4), (0.02, -0.3), (-0.04, -0.66)],
                 [(0.1, 0.56), (0.3, 0.92), (0.5, 1.0), (0.62, 0.78), (0.56, 0.3), (0.38, 0.02),
                  (0.18, 0.04), (0.08, 0.2)]]),
    'r': (0.56, [[(0.04, 0.88), (0.15, 1.0), (0.1, 0.5), (0.04, 0.0)],
                 [(0.09, 0.5), (0.26, 0.88), (0.44, 1.0), (0.58, 0.9)]]),
    's': (0.56, [[(0.52, 0.9), (0.36, 1.0), (0.16, 0.92), (0.14, 0.7), (0.3, 0.52), (0.44, 0.32),
                  (0.4, 0.08), (0.2, 0.0), (0.0, 0.1)]]),
    ' ': (0.5, []),
}


def _word(text, ox, base, xh, slant=0.2, half=None, kern=None, tol=0.35):
    """Path data and hearts for a word: returns (nib parts, hairlines, hearts, right edge)."""
    half = xh * 0.1 if half is None else half
    nibs, hairs, hearts = [], [], []
    x = ox
    for i, ch in enumerate(text):
        adv, strokes = GLYPHS[ch]

        def T(px, py):
            return x + (px + slant * py) * xh, base - py * xh
        for st in strokes:
            if isinstance(st, tuple):
                _, hx, hy, hs = st
                hearts.append(T(hx, hy) + (hs * xh,))
                continue
            pts = _catmull([T(px, py) for px, py in st], 14)
            nibs.append(_nib_d(pts, half, tol))
            hairs.append(_poly_d(_simplify(pts), False))
        x += adv * xh + (kern or {}).get(i, 0) * xh
    return nibs, hairs, hearts, x



# Outlines for the halo and its shadow: they lie under 8 pixels of halo, so a pixel's
# deviation never shows, and the fewer nodes are a third of the stroking work.
HALO_TOL = 1.5


def _lettering(s, words, fill, halo=WHITE, halo_w=16, hair=3.0, shadow_dy=7, swashes=(),
               hearts=()):
    """Draws words [(text, x, baseline, x-height)] as pen lettering with a halo and a soft
    shadow; swashes [(points, half)] are flourishes drawn with the letters' nib, hearts
    [(x, y, size)] more hearts. Returns the hearts' path data.

    The halo is one stroke round the letters' outline and the hearts: no fill (the letters
    cover it) and no separate halo for the hairlines, which lie inside the nib's strokes. The
    shadow is that stroke again, moved down: its inside is hidden under the halo, and a single
    path keeps one even opacity without a layer of its own."""
    def outlines(tol):
        nibs, hairs, dots = [], [], list(hearts)
        for text, ox, base, xh in words:
            n, h, hs, _ = _word(text, ox, base, xh, tol=tol)
            nibs += n
            hairs += h
            dots += hs
        for pts, half in swashes:
            c = _catmull(pts, 14)
            nibs.append(_nib_d(c, half, tol))
            hairs.append(_poly_d(_simplify(c, tol), False))
        return ' '.join(nibs), ' '.join(hairs), dots
    nib_d, hair_d, dots = outlines(0.35)
    heart_ds = ' '.join(heart_d(x, y, r) for x, y, r in dots)
    coarse = outlines(HALO_TOL)[0] + ' ' + heart_ds
    s.path(coarse, fill='none', stroke=SHADOW, stroke_width=halo_w, stroke_opacity=0.22,
           stroke_linejoin='round', transform='translate(0 %d)' % shadow_dy)
    s.path(coarse, fill='none', stroke=halo, stroke_width=halo_w, stroke_linejoin='round')
    s.path(nib_d, fill=fill)
    s.path(hair_d, fill='none', stroke=fill, stroke_width=hair, stroke_linejoin='round')
    return heart_ds


def logo():
    s = Svg(900, 400)
    ink = s.linear([(0, CORAL), (0.55, CORAL_DARK), (1, mix(CORAL_DARK, NAVY, 0.25))], 0, 30, 0,
                   390, user=True)
    w1 = ('Fifteen', 128, 150, 76)
    w2 = ('Chapters', 300, 322, 96)
    # a flourish from the end of "Fifteen" up to a heart, and one under "Chapters"
    f1 = ([(448, 144), (530, 150), (618, 128), (672, 88), (688, 58)], 5)
    f2 = ([(210, 346), (250, 362), (420, 374), (620, 366), (780, 342), (842, 318), (836, 302)], 3.5)
    hearts = _lettering(s, [w1, w2], ink, swashes=[f1, f2], hearts=[(704, 56, 22)])
    s.path(hearts, fill=CORAL)
    for cx, cy, r in ((742, 28, 12), (150, 300, 11), (186, 334, 7), (862, 250, 9)):
        s.path(sparkle_d(cx, cy, r), fill=MUSTARD)
    return s.text()



def icon():
    """The game's icon: an open book with a heart rising from its pages, on coral. Big simple
    shapes, so it still reads at 48 pixels."""
    s = Svg(512, 512)
    tile = rrect_d(0, 0, 512, 512, 112)
    bg = s.radial([(0, mix(CORAL, CORAL_LIGHT, 0.6)), (0.7, CORAL), (1, CORAL_DARK)],
                  cx=0.5, cy=0.36, r=0.72)
    s.path(tile, fill=bg)
    inside = s.clip([el('path', d=tile)])
    s.open(clip_path=inside)
    s.circle(256, 226, 190, fill=WHITE, opacity=0.12)
    # the heart
    s.path(heart_d(256, 206, 112), fill=CORAL_DEEP, opacity=0.35, transform='translate(0 10)')
    s.path(heart_d(256, 206, 112), fill=WHITE)
    half = s.clip([el('polygon', points='256,60 420,60 420,330 256,330')])
    s.path(heart_d(256, 206, 112), fill=ROSE_LIGHT, clip_path=half)
    # the book: a navy cover under two cream pages
    by = 330
    cover = P('M', 64, by - 8, 'Q', 160, by - 36, 256, by + 8, 'Q', 352, by - 36, 448, by - 8,
              'L', 448, by + 96, 'Q', 352, by + 70, 256, by + 112, 'Q', 160, by + 70, 64, by + 96,
              'Z')
    s.path(cover, fill=TEAL_DARK, transform='translate(0 14)')
    s.path(cover, fill=TEAL)
    for side in (-1, 1):
        def X(v):
            return 256 + side * v
        page = P('M', X(0), by - 4, 'Q', X(84), by - 58, X(178), by - 26, 'L', X(178), by + 70,
                 'Q', X(84), by + 40, X(0), by + 92, 'Z')
        s.path(page, fill=WHITE if side < 0 else CREAM)
        for k in range(3):
            yy = by + 6 + k * 22
            s.path(P('M', X(32), yy, 'Q', X(92), yy - 26, X(150), yy - 12), fill='none',
                   stroke=CREAM_DARK, stroke_width=7, stroke_linecap='round', opacity=0.8)
    s.path(P('M', 256, by - 2, 'V', by + 90), fill='none', stroke=CREAM_DARK, stroke_width=6,
           stroke_linecap='round')
    for cx, cy, r in ((112, 122, 22), (404, 104, 16), (420, 214, 11)):
        s.path(sparkle_d(cx, cy, r), fill=MUSTARD)
    s.close()
    return s.text()



# ---------------------------------------------------------------------------------------------
# Tutorial and phone pieces.

HAND_TIP = (60, 34)            # the pointing fingertip in Hand.svg


def hand():
    s = Svg(160, 160)
    skin, skin_dark = SKIN['Kate']
    edge = mix(skin_dark, WOOD, 0.35)
    tx, ty = HAND_TIP
    # tap marks round the fingertip
    for a in (-150, -112, -68, -30):
        ra = math.radians(a)
        d = P('M', tx + math.cos(ra) * 20, ty + math.sin(ra) * 20,
              'L', tx + math.cos(ra) * 31, ty + math.sin(ra) * 31)
        s.path(d, fill='none', stroke=WHITE, stroke_width=7, stroke_linecap='round')
        s.path(d, fill='none', stroke=CORAL, stroke_width=3.5, stroke_linecap='round')
    s.open(transform='rotate(-14 %s %s) translate(%s %s) scale(0.88) translate(%s %s)'
           % (num(tx), num(ty), num(tx), num(ty), num(-tx), num(-ty)))
    line = dict(stroke=edge, stroke_width=3.5)
    # sleeve
    s.rect(70, 146, 76, 34, 12, fill=CORAL_DARK)
    s.rect(70, 140, 76, 28, 12, fill=CORAL)
    # fist and folded fingers
    s.rect(40, 78, 86, 72, 28, fill=skin, **line)
    for y in (80, 102, 124):
        s.rect(86, y, 40, 24, 12, fill=skin, **line)
    # the pointing finger
    s.rect(tx - 14, ty - 2, 28, 100, 14, fill=skin, **line)
    s.rect(tx - 8, ty + 3, 17, 18, 8, fill=mix(skin, WHITE, 0.55))
    s.rect(tx + 4, ty + 32, 5, 50, 2.5, fill=skin_dark, opacity=0.6)
    # thumb laid across the front of the fist
    s.rect(36, 106, 62, 26, 13, fill=skin, transform='rotate(-18 67 119)', **line)
    s.path(P('M', 48, 142, 'C', 64, 150, 92, 150, 112, 144), fill='none', stroke=skin_dark,
           stroke_width=6, stroke_linecap='round', opacity=0.7)
    s.close()
    return s.text()


PHONE_SCREEN = (40, 70, 600, 1100)     # the transparent hole in PhoneFrame.svg


def phone_frame():
    s = Svg(680, 1240)
    skin, skin_dark = SKIN['Kate']
    line = dict(stroke=mix(skin_dark, WOOD, 0.35), stroke_width=3, stroke_linejoin='round')
    sx, sy, sw, sh = PHONE_SCREEN
    body = rrect_d(16, 6, 648, 1228, 86)
    hole = rrect_d(sx, sy, sw, sh, 44)
    # the palm behind the phone shows past its bottom corners (never through the screen)
    outside = s.clip([el('path', d=P('M', 0, 0, 'H', 680, 'V', 1240, 'H', 0, 'Z') + ' ' + hole,
                         clip_rule='evenodd')])
    s.path(P('M', -10, 1000, 'C', 40, 1060, 90, 1140, 120, 1250, 'H', -10, 'Z') + ' '
           + P('M', 690, 960, 'C', 640, 1050, 600, 1150, 560, 1250, 'H', 690, 'Z'),
           fill=skin_dark, clip_path=outside)
    # side buttons
    for x, y, h in ((8, 260, 70), (8, 350, 110), (664, 300, 130)):
        s.rect(x, y, 10, h, 4, fill=NAVY)
    s.path(body + ' ' + hole, fill=NAVY_DARK, fill_rule='evenodd')
    s.path(rrect_d(24, 14, 632, 1212, 78) + ' ' + rrect_d(sx - 6, sy - 6, sw + 12, sh + 12, 50),
           fill=NAVY, fill_rule='evenodd', opacity=0.55)
    s.path(rrect_d(sx - 3, sy - 3, sw + 6, sh + 6, 47) + ' ' + hole, fill=INK,
           fill_rule='evenodd', opacity=0.6)
    # speaker, camera and a sheen on the frame
    s.rect(280, 32, 120, 12, 6, fill=INK, opacity=0.8)
    s.circle(430, 38, 9, fill=INK)
    s.circle(432, 36, 3, fill=SEA, opacity=0.9)
    s.rect(290, 1196, 100, 10, 5, fill=NAVY_LIGHT, opacity=0.5)
    s.path(P('M', 40, 150, 'C', 40, 70, 70, 34, 150, 30), fill='none', stroke=WHITE,
           stroke_width=6, stroke_linecap='round', opacity=0.18)
    # fingertips curled round the right edge, over the frame only
    for k, (y, hgt) in enumerate(((660, 70), (742, 76), (828, 76), (912, 66))):
        s.rect(644, y, 90, hgt, hgt / 2, fill=skin, **line)
        s.rect(650, y + hgt - 20, 18, 5, 2.5, fill=skin_dark, opacity=0.8)
    # the thumb along the left edge, its base filling the bottom corner
    s.path(P('M', -12, 1240, 'V', 900, 'C', -12, 850, 38, 846, 38, 896, 'V', 1120,
             'C', 38, 1170, 70, 1210, 130, 1240, 'Z'), fill=skin, **line)
    s.rect(8, 868, 22, 30, 10, fill=mix(skin, WHITE, 0.5))
    s.path(P('M', 6, 1010, 'Q', 20, 1020, 32, 1012), fill='none', stroke=skin_dark,
           stroke_width=4, stroke_linecap='round')
    return s.text()


def heroine_card():
    """The tutorial's portrait card: a framed backdrop; the heroine is drawn over it."""
    s = Svg(700, 1300)
    x, y, w, h, r = 20, 16, 660, 1260, 64
    soft_shadow(s, x, y, w, h, r, dy=14, spread=20, opacity=0.28)
    s.rect(x, y + 12, w, h, r, fill=CORAL_DARK)
    frame = s.linear([(0, CORAL_LIGHT), (1, CORAL)])
    s.rect(x, y, w, h, r, fill=frame)
    ix, iy, iw, ih, ir = x + 22, y + 22, w - 44, h - 44, r - 18
    s.rect(ix - 6, iy - 6, iw + 12, ih + 12, ir + 6, fill=WHITE)
    sky = s.linear([(0, SKY_DAY), (0.55, mix(SKY_DAY, ROSE_LIGHT, 0.7)), (1, ROSE_LIGHT)])
    s.rect(ix, iy, iw, ih, ir, fill=sky)
    inside = s.clip([el('path', d=rrect_d(ix, iy, iw, ih, ir))])
    s.open(clip_path=inside)
    glow = s.radial([(0, WHITE, 0.9), (0.6, WHITE, 0.35), (1, WHITE, 0)])
    s.circle(350, 520, 420, fill=glow)
    rng = Rng(31)
    hearts = []
    for i in range(12):
        hx = rng.uniform(ix + 30, ix + iw - 30)
        hy = rng.uniform(iy + 40, iy + ih * 0.7)
        if 180 < hx < 520:
            hx = 120 if hx < 350 else 580
        hearts.append(heart_d(hx, hy, rng.uniform(10, 22)))
    s.path(' '.join(hearts), fill=WHITE, opacity=0.55)
    for cx, cy, rr in ((110, 200, 16), (590, 320, 12), (560, 140, 9), (130, 640, 10)):
        s.path(sparkle_d(cx, cy, rr), fill=WHITE)
    s.ellipse(350, iy + ih + 40, 420, 150, fill=mix(ROSE, CORAL, 0.25), opacity=0.55)
    s.ellipse(350, iy + ih + 50, 300, 100, fill=ROSE, opacity=0.5)
    s.close()
    # hearts on the frame's corners
    for cx, cy in ((x + 30, y + 30), (x + w - 30, y + 30), (x + 30, y + h - 30),
                   (x + w - 30, y + h - 30)):
        s.circle(cx, cy, 20, fill=CORAL_DARK)
        s.path(heart_d(cx, cy + 1, 11), fill=WHITE)
    return s.text()


# ---------------------------------------------------------------------------------------------
# The chapter hub: its backdrop, the frame over each chapter card and the smaller popup window.

def popup_small():
    """The popup window for a question and two answers: Popup's look, 900 x 760."""
    s = Svg(900, 760)
    _window(s, 24, 52, 852, 680, 56, 210)
    _bow(s, 450, 46, 1.2)
    return s.text()


def hub_background():
    """The chapter hub's backdrop: a warm blush fading to cream, a glow behind the title and a
    scatter of faint hearts and twinkles."""
    s = Svg(1080, 1920)
    sky = s.linear([(0, mix(ROSE, WHITE, 0.35)), (0.28, ROSE_LIGHT), (0.7, CREAM_LIGHT),
                    (1, mix(CREAM, ROSE_LIGHT, 0.5))])
    s.rect(0, 0, 1080, 1920, fill=sky)
    glow = s.radial([(0, WHITE, 0.85), (0.55, WHITE, 0.3), (1, WHITE, 0)])
    s.ellipse(540, 200, 620, 300, fill=glow)
    # soft waves across the middle and near the foot
    for y0, col, op in ((760, ROSE, 0.18), (1380, CORAL_LIGHT, 0.12), (1640, ROSE, 0.16)):
        s.path(P('M', 0, y0, 'C', 270, y0 - 70, 540, y0 + 70, 810, y0, 'C', 920, y0 - 30, 1010,
                 y0 - 40, 1080, y0 - 20, 'V', 1920, 'H', 0, 'Z'), fill=col, opacity=op)
    rng = Rng(1507)
    hearts = []
    for i in range(26):
        hx = rng.uniform(30, 1050)
        hy = rng.uniform(40, 1880)
        hearts.append(heart_d(hx, hy, rng.uniform(10, 26)))
    s.path(' '.join(hearts), fill=WHITE, opacity=0.45)
    twinkles = []
    for i in range(14):
        twinkles.append(sparkle_d(rng.uniform(40, 1040), rng.uniform(60, 1860),
                                  rng.uniform(8, 16)))
    s.path(' '.join(twinkles), fill=WHITE, opacity=0.7)
    return s.text()


CARD_W, CARD_H = 1000, 460
CARD_WINDOW = (20, 20, 960, 420)     # where the chapter picture (960 x 420) shows through


def chapter_frame():
    """Drawn over a chapter picture: a white mat with a rounded window, a soft shadow under
    it, and a navy shade over the window's lower part for the chapter's title."""
    s = Svg(CARD_W, CARD_H)
    wx, wy, ww, wh = CARD_WINDOW
    ox, oy, ow, oh, orad = 6, 6, CARD_W - 12, CARD_H - 22, 40
    window = rrect_d(wx, wy, ww, wh, 28)
    # Shadow and bottom edge as rings round the window: the picture shows through untouched.
    steps, spread = 4, 16
    for i in range(steps):
        g = spread * (steps - i) / steps
        s.path(rrect_d(ox - g / 2, oy + 12 - g / 3, ow + g, oh + g, orad + g / 2) + ' ' + window,
               fill=SHADOW, fill_rule='evenodd', opacity=num2(0.22 / steps))
    s.path(rrect_d(ox, oy + 8, ow, oh, orad) + ' ' + window, fill=CREAM_DARK,
           fill_rule='evenodd')
    s.path(rrect_d(ox, oy, ow, oh, orad) + ' ' + window, fill=WHITE, fill_rule='evenodd')
    inside = s.clip([el('path', d=window)])
    shade = s.linear([(0, NAVY_DARK, 0), (0.45, NAVY_DARK, 0.55), (1, NAVY_DARK, 0.9)])
    s.rect(wx, wy + wh - 230, ww, 230, fill=shade, clip_path=inside)
    s.path(window, fill='none', stroke=ROSE, stroke_width=3, opacity=0.6)
    # a little heart on the mat's top edge
    s.path(heart_d(CARD_W / 2, oy + 8, 9), fill=CORAL, opacity=0.85)
    return s.text()


# ---------------------------------------------------------------------------------------------

def pictures():
    """Name -> SVG text of every interface picture this module draws."""
    out = {
        'SpeechBox': speech_box(),
        'SpeechBoxLeft': speech_box(left=True),
        'ThinkingBox': thinking_box(),
        'StoryBox': story_box(),
        'NameBox': name_box(),
        'ThinkingLayer': thinking_layer(),
        'ChoiceButton': choice_button(),
        'ChoicePanel': choice_panel(),
        'Button': button(),
        'ButtonSecondary': button_secondary(),
        'Popup': popup(),
        'PauseWindow': pause_window(),
        'Lock': lock(),
        'Gem': gem(),
        'GemPanel': gem_panel(),
        'Star': star(True),
        'StarEmpty': star(False),
        'Check': check(True),
        'CheckEmpty': check(False),
        'LanguageOn': language_button(True),
        'LanguageOff': language_button(False),
        'ClockCard': clock_card(),
        'WrapUpLeft': wrap_up(True),
        'WrapUpRight': wrap_up(False),
        'BreakOverlay': break_overlay(),
        'CrossPromoPanel': cross_promo_panel(),
        'Logo': logo(),
        'Icon': icon(),
        'Hand': hand(),
        'PhoneFrame': phone_frame(),
        'HeroineCard': heroine_card(),
        'PopupSmall': popup_small(),
        'HubBackground': hub_background(),
        'ChapterFrame': chapter_frame(),
    }
    for i in range(4):
        out['CrossPromo%d' % (i + 1)] = cross_promo(i)
    for name, draw in ROUND_BUTTONS.items():
        out[name] = round_button(draw)
    return out


def build(resources_dir):
    ui = os.path.join(resources_dir, 'Ui')
    os.makedirs(ui, exist_ok=True)
    pics = pictures()
    for name in sorted(pics):
        with open(os.path.join(ui, name + '.svg'), 'w', encoding='utf-8', newline='\n') as f:
            f.write(pics[name])
    return sorted(pics)


if __name__ == '__main__':
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'Data', 'Resources')
    names = build(root)
    print('%d interface pictures in %s' % (len(names), os.path.join(root, 'Ui')))
