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
                     SKY_DAY, SKIN)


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

    def line(self, pts, **kw):
        self.add(el('polyline', points=' '.join('%s,%s' % (num(x), num(y)) for x, y in pts),
                    fill='none', **kw))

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
             'C', cx - 0.35 * s, cy + 0.62 * s, cx - 1.05 * s, cy + 0.2 * s, cx - 1.0 * s, cy - 0.32 * s,
             'C', cx - 0.96 * s, cy - 0.82 * s, cx - 0.3 * s, cy - 1.02 * s, cx, top,
             'C', cx + 0.3 * s, cy - 1.02 * s, cx + 0.96 * s, cy - 0.82 * s, cx + 1.0 * s, cy - 0.32 * s,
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


def speech_box():
    s = Svg(BOX_W, BOX_H)
    x, y, w, h = PANEL
    r = 46
    tail = P('M', 820, y + 6, 'C', 842, y - 4, 858, y - 18, 866, y - 26,
             'C', 868, y - 14, 872, y - 2, 884, y + 6, 'Z')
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


def _cloud_d(x, y, w, h, bump, rng):
    """The outline of a cloud: a rounded body with scallops along its edges."""
    parts = [rrect_d(x, y, w, h, bump)]
    n = int(w // (bump * 1.55))
    for i in range(n + 1):
        cx = x + bump * 0.8 + (w - bump * 1.6) * i / n
        parts.append(_circle_d(cx, y + rng.uniform(-2, 4), bump * rng.uniform(0.92, 1.08)))
        parts.append(_circle_d(cx + bump * 0.4, y + h - rng.uniform(-2, 4),
                               bump * rng.uniform(0.92, 1.08)))
    m = int(h // (bump * 1.5))
    for j in range(1, m):
        cy = y + h * j / m
        parts.append(_circle_d(x + rng.uniform(0, 4), cy, bump * 0.9))
        parts.append(_circle_d(x + w - rng.uniform(0, 4), cy, bump * 0.9))
    return ' '.join(parts)


def _circle_d(cx, cy, r):
    return P('M', cx - r, cy, 'A', r, r, 0, 1, 0, cx + r, cy, 'A', r, r, 0, 1, 0, cx - r, cy, 'Z')


def thinking_box():
    s = Svg(BOX_W, BOX_H)
    rng = Rng(7)
    x, y, w, h = 46, 62, 948, 326
    cloud = _cloud_d(x, y, w, h, 34, rng)
    soft_shadow(s, x - 20, y - 20, w + 40, h + 40, 60, dy=14, spread=16, opacity=0.16)
    s.path(cloud, fill=LILAC_DARK, opacity=0.55, transform='translate(0 10)')
    s.path(cloud, fill=LILAC_MID)
    inner = s.linear([(0, WHITE), (1, LILAC_LIGHT)])
    s.rect(x + 4, y + 6, w - 8, h - 12, 40, fill=inner)
    # little thought bubbles rising to the upper right
    for cx, cy, r in ((936, 30, 15), (972, 14, 9), (998, 6, 5)):
        s.circle(cx, cy + 4, r, fill=LILAC_DARK, opacity=0.5)
        s.circle(cx, cy, r, fill=LILAC_MID)
        s.circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, fill=WHITE, opacity=0.8)
    for cx, cy, r in ((x + 40, y + h - 26, 9), (x + w - 60, y + 30, 11), (x + w - 30, y + 64, 6)):
        s.path(sparkle_d(cx, cy, r), fill=LILAC, opacity=0.8)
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


def thinking_layer():
    s = Svg(1080, 1920)
    rng = Rng(11)
    veil = s.radial([(0, LILAC, 0), (0.55, LILAC, 0), (0.78, LILAC, 0.28),
                     (0.92, LILAC_DARK, 0.5), (1, LILAC_DARK, 0.68)], cx=0.5, cy=0.45, r=0.72)
    s.rect(0, 0, 1080, 1920, fill=veil)
    # soft clouds in the corners
    for cx, cy, sc in ((0, 0, 1.0), (1080, 0, 0.9), (0, 1920, 0.9), (1080, 1920, 1.0)):
        for i in range(6):
            a = rng.uniform(0, math.pi * 2)
            d = rng.uniform(60, 240) * sc
            s.circle(cx + math.cos(a) * d, cy + math.sin(a) * d, rng.uniform(90, 170) * sc,
                     fill=WHITE, opacity=num2(rng.uniform(0.10, 0.2)))
    # bokeh and twinkles along the edges, none in the middle of the stage
    for i in range(34):
        side = i % 4
        t = rng.next()
        edge = rng.uniform(10, 170)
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
                   opacity=num2(rng.uniform(0.5, 0.85)))
        else:
            s.circle(px, py, rng.uniform(6, 26), fill=WHITE if i % 2 else ROSE_LIGHT,
                     opacity=num2(rng.uniform(0.18, 0.4)))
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
    for i, op in enumerate((0.10, 0.14, 0.18, 0.26)):
        g = i * 9
        s.rect(g, g, 960 - 2 * g, 976 - 2 * g, 70 - g, fill=NAVY_DARK, opacity=num2(op))
    s.rect(40, 40, 880, 896, 44, fill='none', stroke=WHITE, stroke_width=2, opacity=0.22)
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
        tail = [T(side * 10, 4), T(side * 46, 62), T(side * 34, 60), T(side * 30, 74),
                T(side * -2, 12)]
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
    _bow(s, 450, 52, 1.0)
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
    a0, a1 = math.radians(-70), math.radians(215)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    s.path(P('M', x0, y0, 'A', r, r, 0, 1, 1, x1, y1), fill='none', stroke=col, stroke_width=9,
           stroke_linecap='round', **kw)
    # arrow head at the start of the arc, pointing along it (clockwise: to the right)
    hx, hy = x0 + 2, y0
    s.poly([(hx + 13, hy), (hx - 7, hy - 13), (hx - 7, hy + 13)], fill=col, stroke=col,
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


def _icon_rename(s, col, gap, **kw):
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
    'Rename': lambda s, c: _icon_rename(s, c, None),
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
    s.rect(28, 22, 218, 52, 26, fill='none', stroke=WHITE, stroke_width=2, opacity=0.2)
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

def pictures():
    """Name -> SVG text of every interface picture this module draws."""
    out = {
        'SpeechBox': speech_box(),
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
    }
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
