#!/usr/bin/env python3
"""The places: the twenty backgrounds, the fifteen chapter card pictures and the startup
background.

    python3 tools/art/places.py [RESOURCES_DIR]      (default assets/Data/Resources)

A background is 2160 x 1920, twice the screen's width: the game shows its left or right half
with a figure standing in the middle of it and the text box over the bottom 500 pixels, so
every half is composed on its own, with the interest at its sides and above the heads, and
nothing important sits on the middle line. Interiors share one eye level: the back wall meets
the floor at y 1330 and floor lines run to a vanishing point on the middle line at y 900;
outside, the horizon lies near y 1000.

Everything is drawn from a kit of parts (windows, shelves, lamps, plants, houses, boats, waves,
clouds, lanterns...) placed by hand, with small variations from a seeded generator of our own,
so the output is byte-identical on every run and every Python. Same-coloured shapes of a part
are merged into one path to keep the files small and quick to rasterize. Night rooms are the
day rooms passed through a colour tone (deep blues), with their lights drawn untoned.
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette as P  # noqa: E402

W, H = 2160, 1920
HALF = 1080
FLOOR = 1330          # where a back wall meets the floor
VP = (1080, 900)      # vanishing point of floor lines
HORIZON = 1000        # sea line outside


# ---------------------------------------------------------------------------------------------
# Numbers and colours

def n(v):
    """A coordinate: one decimal, no trailing zero, never '-0'."""
    r = round(v + 0.0, 1)
    if r == 0:
        return '0'
    s = '%.1f' % r
    return s[:-2] if s.endswith('.0') else s


def op(v):
    """An opacity: two decimals."""
    s = '%.2f' % max(0.0, min(1.0, v))
    return s.rstrip('0').rstrip('.') if '.' in s else s


def _rgb(h):
    h = h.lstrip('#')
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(c):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = _rgb(a), _rgb(b)
    return _hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


SHADE_TO = '#3a2a4e'   # shadows lean to a cool plum, as the figures' do
LIGHT_TO = '#fffaf3'


def dark(c, t=0.2):
    return mix(c, SHADE_TO, t)


def light(c, t=0.3):
    return mix(c, LIGHT_TO, t)


WHITE, INK = P.WHITE, P.INK

# Derived tones of the shared palette
GREEN = mix(P.SAGE, P.TEAL_DARK, 0.35)
GREEN_DARK = dark(GREEN, 0.3)
LEAF = mix(P.SAGE, '#5f9e6e', 0.5)
SLATE = mix(P.NAVY, '#7d8aa3', 0.45)
STONE = mix(P.CREAM, '#a8a4a8', 0.45)
SAND = mix(P.CREAM, P.MUSTARD, 0.28)
BRICK = mix(P.CORAL_DARK, P.WOOD_DARK, 0.45)
WARM_LIGHT = '#ffd98a'
MUSTARD_LIGHT = light(P.MUSTARD, 0.3)
SHADOW = '#2a1e3a'
WOOD_LIGHT = light(P.WOOD, 0.35)
GLOW = '#ffe7b0'
WINDOW_LIT = '#ffd27a'
HOUSE_COLOURS = [light(P.CORAL, 0.35), light(P.MUSTARD, 0.35), light(P.TEAL, 0.45), P.ROSE,
                 light(P.SAGE, 0.2), P.CREAM, light(P.SKY_DAY, 0.1), light(P.LILAC, 0.25),
                 light(P.SEA, 0.45)]


def multiply(a, b):
    ca, cb = _rgb(a), _rgb(b)
    return _hex([ca[i] * cb[i] / 255.0 for i in range(3)])


def pub_tone(c):
    """A room lit by warm lamps at night: dimmer and warmer than by day."""
    return multiply(c, '#c9ab96')


def shed_night_tone(c):
    """A plank shed at night under its two lamps: darker than the pub's deep woods need."""
    return multiply(c, '#a88e80')


def late_tone(c):
    """A room after midnight under one lamp: dim and a little cool, so the lamp's pool shows."""
    return multiply(c, '#b8b0c0')


def evening_tone(c):
    """A cosy room by lamplight at dusk."""
    return multiply(c, '#e3c8b4')


def night_tone(c):
    """Day colours as they look by night: deep blues that keep their differences."""
    return mix(multiply(c, '#6478bc'), '#1d2b58', 0.22)


def dusk_tone(c):
    return mix(c, '#5b4a7e', 0.3)


def dawn_tone(c):
    """A room before sunrise with its lamps still off: dim, cool and grey."""
    return mix(multiply(c, '#9ea7bb'), '#2c3650', 0.12)


class Rng:
    """xorshift32: the same numbers on every Python, unlike the random module's promises."""

    def __init__(self, seed):
        self.s = (seed * 2654435761 + 0x9E3779B9) & 0xffffffff or 1
        for _ in range(4):
            self.u()

    def u(self):
        x = self.s
        x ^= (x << 13) & 0xffffffff
        x ^= x >> 17
        x ^= (x << 5) & 0xffffffff
        self.s = x
        return x / 4294967296.0

    def r(self, a, b):
        return a + (b - a) * self.u()

    def i(self, a, b):
        return min(b, a + int(self.u() * (b - a + 1)))

    def pick(self, seq):
        return seq[min(len(seq) - 1, int(self.u() * len(seq)))]


# ---------------------------------------------------------------------------------------------
# Path data. Every closed shape winds clockwise, so shapes merged into one path add up under
# the non-zero rule instead of punching holes in each other.

def d(*tokens):
    return ' '.join(n(t) if isinstance(t, (int, float)) else t for t in tokens)


def R(x, y, w, h):
    return d('M', x, y, 'h', w, 'v', h, 'h', -w, 'z')


def RR(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return d('M', x + r, y, 'h', w - 2 * r, 'a', r, r, 0, 0, 1, r, r, 'v', h - 2 * r,
             'a', r, r, 0, 0, 1, -r, r, 'h', -(w - 2 * r), 'a', r, r, 0, 0, 1, -r, -r,
             'v', -(h - 2 * r), 'a', r, r, 0, 0, 1, r, -r, 'z')


def C(cx, cy, r):
    return d('M', cx - r, cy, 'a', r, r, 0, 1, 1, 2 * r, 0, 'a', r, r, 0, 1, 1, -2 * r, 0, 'z')


def E(cx, cy, rx, ry):
    return d('M', cx - rx, cy, 'a', rx, ry, 0, 1, 1, 2 * rx, 0, 'a', rx, ry, 0, 1, 1, -2 * rx, 0,
             'z')


def PG(pts):
    """A polygon, turned clockwise if it was given the other way."""
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
               for i in range(len(pts)))
    if area < 0:
        pts = pts[::-1]
    out = ['M', pts[0][0], pts[0][1]]
    for p in pts[1:]:
        out += ['L', p[0], p[1]]
    return d(*out, 'z')


def TOPROUND(x, y, w, h):
    """A shape with a round top (arched window, dome)."""
    r = w / 2
    return d('M', x, y + h, 'v', -(h - r), 'a', r, r, 0, 0, 1, w, 0, 'v', h - r, 'z')


def cloud_d(cx, cy, s, rng):
    """A flat-bottomed cumulus: a row of circles on a rounded base."""
    parts = [RR(cx - 1.1 * s, cy - 0.32 * s, 2.2 * s, 0.64 * s, 0.32 * s)]
    k = rng.i(3, 4)
    for j in range(k):
        t = (j + 0.5) / k
        r = s * (0.34 + 0.3 * math.sin(math.pi * t)) * rng.r(0.85, 1.1)
        x = cx - 0.8 * s + 1.6 * s * t
        parts.append(C(x, cy + 0.3 * s - r * 1.0 - 0.02 * s, r))
    return ' '.join(parts)


def leaf_d(x, y, length, width, ang):
    """A pointed leaf from (x, y) towards angle ang (degrees, 0 = up)."""
    a = math.radians(ang)
    ux, uy = math.sin(a), -math.cos(a)
    px, py = -uy, ux
    tx, ty = x + ux * length, y + uy * length
    mx, my = x + ux * length * 0.45, y + uy * length * 0.45
    p1 = (mx + px * width, my + py * width)
    p2 = (mx - px * width, my - py * width)
    return d('M', x, y, 'Q', p2[0], p2[1], tx, ty, 'Q', p1[0], p1[1], x, y, 'z')


def quad_pt(p0, p1, p2, t):
    return ((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
            (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])


# ---------------------------------------------------------------------------------------------
# The document

class Svg:
    def __init__(self, w, h, tone=None):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.keys = {}
        self.tone = tone
        self.raw = 0

    # colours pass through the tone unless they are lights
    def c(self, col):
        if col is None or col == 'none' or col.startswith('url('):
            return col or 'none'
        if self.tone and not self.raw:
            return self.tone(col)
        return col

    class _Lit:
        def __init__(self, svg):
            self.svg = svg

        def __enter__(self):
            self.svg.raw += 1

        def __exit__(self, *a):
            self.svg.raw -= 1

    def lit(self):
        return Svg._Lit(self)

    def _def(self, key, make):
        if key not in self.keys:
            gid = 'g%d' % (len(self.keys) + 1)
            self.keys[key] = gid
            self.defs.append(make(gid))
        return 'url(#%s)' % self.keys[key]

    def _stops(self, stops):
        out = []
        for s in stops:
            o, col = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' % (
                op(o), self.c(col), '' if a >= 1 else ' stop-opacity="%s"' % op(a)))
        return ''.join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        st = self._stops(stops)
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        fmt = n if user else op
        key = ('l', st, x1, y1, x2, y2, user)
        return self._def(key, lambda gid: '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' % (
            gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), units, st))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        st = self._stops(stops)
        key = ('r', st, cx, cy, r)
        return self._def(key, lambda gid: '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, op(cx), op(cy), op(r), st))

    def clip(self, dd):
        key = ('c', dd)
        ref = self._def(key, lambda gid: '<clipPath id="%s"><path d="%s"/></clipPath>' % (gid, dd))
        return ref

    # elements
    def path(self, dd, fill, opacity=1.0, extra=''):
        if not dd:
            return
        o = '' if opacity >= 1 else ' fill-opacity="%s"' % op(opacity)
        self.body.append('<path d="%s" fill="%s"%s%s/>' % (dd, self.c(fill), o, extra))

    def stroke(self, dd, col, width, opacity=1.0, cap='round'):
        if not dd:
            return
        o = '' if opacity >= 1 else ' stroke-opacity="%s"' % op(opacity)
        self.body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>' % (
            dd, self.c(col), n(width), cap, o))

    def rect(self, x, y, w, h, fill, opacity=1.0):
        self.path(R(x, y, w, h), fill, opacity)

    def open(self, clip=None, opacity=1.0, transform=None):
        a = ''
        if clip:
            a += ' clip-path="%s"' % clip
        if opacity < 1:
            a += ' fill-opacity="%s"' % op(opacity)
        if transform:
            a += ' transform="%s"' % transform
        self.body.append('<g%s>' % a)

    def close(self):
        self.body.append('</g>')

    def batch(self):
        return Batch(self)

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (
            self.w, self.h, self.w, self.h)
        defs = '<defs>\n' + '\n'.join(self.defs) + '\n</defs>\n' if self.defs else ''
        return head + defs + '\n'.join(self.body) + '\n</svg>\n'


class Batch:
    """Same-coloured shapes, written as one path per colour: by layer, then in first-use order.
    Lights (lit=True) are written untoned."""

    def __init__(self, svg):
        self.svg = svg
        self.order = []
        self.parts = {}

    def add(self, fill, dd, opacity=1.0, layer=0, lit=False):
        key = (layer, fill, opacity, lit)
        if key not in self.parts:
            self.parts[key] = []
            self.order.append(key)
        self.parts[key].append(dd)
        return self

    def flush(self):
        for key in sorted(self.order, key=lambda k: (k[0], self.order.index(k))):
            if key[3]:
                with self.svg.lit():
                    self.svg.path(' '.join(self.parts[key]), key[1], key[2])
            else:
                self.svg.path(' '.join(self.parts[key]), key[1], key[2])
        self.order, self.parts = [], {}


def glow(svg, cx, cy, rx, ry, col=GLOW, strength=0.6):
    """Soft light: an ellipse fading out from its middle. Never toned. Drawn as the ellipse's
    bounding box: the gradient is clear past the ellipse anyway, and a plain rectangle spares
    the rasterizer a mask (a third of the cost of the widest backgrounds' glows)."""
    stops = [(0, col, strength), (0.45, col, strength * 0.45), (1, col, 0)]
    with svg.lit():
        if rx <= 1.5 * ry:
            svg.path(R(cx - rx, cy - ry, 2 * rx, 2 * ry), svg.rad(stops))
            return
        # A long glow: a band with the same fall-off up and down (a vertical gradient is
        # cheap) between two round ends.
        reach = rx - ry
        band = [(0.5 - t / 2, c, a) for t, c, a in reversed(stops)] + [(0.5 + t / 2, c, a) for t, c, a in stops[1:]]
        svg.rect(cx - reach, cy - ry, 2 * reach, 2 * ry, svg.lin(band))
        end = svg.rad(stops)
        svg.open(clip=svg.clip(R(cx - rx, cy - ry, ry, 2 * ry)))
        svg.path(R(cx - rx, cy - ry, 2 * ry, 2 * ry), end)
        svg.close()
        svg.open(clip=svg.clip(R(cx + reach, cy - ry, ry, 2 * ry)))
        svg.path(R(cx + reach - ry, cy - ry, 2 * ry, 2 * ry), end)
        svg.close()


def glow_band(svg, y, h, col=GLOW, strength=0.6, x0=0, x1=W):
    """Soft light along a line (a row of lit windows on the ground): a band fading up and down.
    A vertical gradient costs the rasterizer a tenth of a radial one of the same size."""
    with svg.lit():
        g = svg.lin([(0, col, 0), (0.5, col, strength), (1, col, 0)])
        svg.rect(x0, y - h / 2, x1 - x0, h, g)


# ---------------------------------------------------------------------------------------------
# Skies, sea, land

SKIES = {
    'morning': [(0, '#8ccbe6'), (0.55, '#c9e6ef'), (1, '#fbe3c6')],
    'day': [(0, '#6fbde0'), (0.6, P.SKY_DAY), (1, '#d8eff3')],
    'golden': [(0, '#7fa9d4'), (0.45, '#e9c6a8'), (0.8, P.SKY_SUNSET_LOW), (1, '#f8c98a')],
    'sunset': [(0, '#5d5a96'), (0.35, '#b9739a'), (0.65, P.SKY_SUNSET_TOP), (1, P.SKY_SUNSET_LOW)],
    'dusk': [(0, '#2f3a6e'), (0.4, P.SKY_DUSK), (0.75, '#d98f93'), (1, '#f4c08e')],
    'night': [(0, '#121c38'), (0.5, P.SKY_NIGHT), (1, '#3b5a8c')],
    'storm': [(0, '#17202f'), (0.5, '#2c3b52'), (1, '#4c6178')],
    'dawn': [(0, '#29365a'), (0.55, '#5a6a88'), (1, '#a7aab6')],
    'city': [(0, '#7db6dc'), (0.7, '#bfe0ee'), (1, '#e8f3f4')],
}

SEAS = {
    'morning': ('#7cc3d6', P.SEA, '#ffffff'),
    'day': ('#5fb6cf', P.SEA_DARK, '#ffffff'),
    'golden': ('#e8b98f', '#4f86a6', '#fff1cf'),
    'sunset': ('#e9a08a', '#5a5f98', '#ffe0b0'),
    'dusk': ('#b68aa2', '#3a4f80', '#ffd9c4'),
    'night': ('#2f4d7e', '#16233f', '#8fb3e0'),
    'storm': ('#3d566c', '#1c2a3a', '#cfe1ea'),
    'dawn': ('#6f7f96', '#33425e', '#c9d2de'),
}


def sky(svg, tod, x=0, y=0, w=W, h=HORIZON):
    with svg.lit():   # skies are drawn in their own time of day already
        svg.rect(x, y, w, h, svg.lin(SKIES[tod]))
    svg.last_sky = (SKIES[tod], y, h)


def sky_at(svg, y):
    """The colour of the last sky drawn at height y, or None before any sky."""
    info = getattr(svg, 'last_sky', None)
    if not info:
        return None
    stops, y0, h = info
    t = min(max((y - y0) / h, 0.0), 1.0)
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 0)
    return stops[-1][1]


def sun(svg, cx, cy, r, tod):
    if tod in ('sunset', 'golden', 'dusk'):
        glow(svg, cx, cy, r * 4.2, r * 3.2, '#ffe2a6', 0.7)
        with svg.lit():
            svg.path(C(cx, cy, r), '#fff0c8')
    elif tod == 'night':
        glow(svg, cx, cy, r * 3, r * 3, '#dbe6ff', 0.35)
        with svg.lit():
            svg.path(C(cx, cy, r), '#f6f1de')
            svg.path(C(cx - r * 0.3, cy - r * 0.2, r * 0.18) + ' ' + C(cx + r * 0.35, cy + r * 0.3, r * 0.12),
                     '#e2dcc4')
    else:
        glow(svg, cx, cy, r * 3.5, r * 3.5, '#fff6d8', 0.55)
        svg.path(C(cx, cy, r), '#fff7df')


def moon_crescent(svg, cx, cy, r):
    glow(svg, cx, cy, r * 3.2, r * 3.2, '#dbe6ff', 0.3)
    with svg.lit():
        svg.path(d('M', cx, cy - r, 'A', r, r, 0, 1, 0, cx, cy + r,
                   'A', r * 0.78, r, 0, 1, 1, cx, cy - r, 'z'), '#f6f1de')


def clouds(svg, rng, spots, tod, opacity=0.9):
    """spots: (cx, cy, size). Clouds get a soft underside in the sky's warm or cool tone."""
    col, under = {
        'morning': ('#ffffff', '#f3dcd0'), 'day': ('#ffffff', '#d7ebf3'),
        'golden': ('#fff1dc', '#f0bf9c'), 'sunset': ('#fbd2b8', '#c98aa0'),
        'dusk': ('#c8a6c6', '#8a6f9e'), 'night': ('#3f5684', '#2f4270'),
        'storm': ('#46586f', '#2b394c'), 'dawn': ('#8b93a6', '#687188'), 'city': ('#ffffff', '#dbeaf2'),
    }[tod]
    # Opaque, in the colour the translucent cloud would show over the sky behind it: a large
    # translucent shape costs the rasterizer about five times an opaque one.
    # The top lies almost wholly over the underside, so its colour is mixed over that.
    b = svg.batch()
    for cx, cy, s in spots:
        sub = Rng(int(cx * 7 + cy * 13 + s))
        low = cloud_d(cx + s * 0.06, cy + s * 0.08, s, sub)
        sub = Rng(int(cx * 7 + cy * 13 + s))
        top = cloud_d(cx, cy, s * 0.96, sub)
        behind = sky_at(svg, cy)
        if behind is None:
            b.add(under, low, opacity, layer=0)
            b.add(col, top, opacity, layer=1)
        else:
            shade = mix(behind, svg.c(under), opacity)
            b.add(shade, low, layer=0, lit=True)
            b.add(mix(shade, svg.c(col), opacity), top, layer=1, lit=True)
    b.flush()


def stars(svg, rng, n_, x0, y0, x1, y1, avoid=None):
    b = svg.batch()
    for _ in range(n_):
        x, y = rng.r(x0, x1), rng.r(y0, y1)
        r = rng.pick([2.2, 2.8, 3.4, 4.2])
        if rng.u() < 0.12:
            s = r * 2.6   # a twinkle: four-pointed
            b.add('#fff6dc', d('M', x, y - s, 'Q', x, y, x + s, y, 'Q', x, y, x, y + s, 'Q', x, y, x - s, y,
                               'Q', x, y, x, y - s, 'z'))
        else:
            b.add('#f2f4ff', C(x, y, r), rng.pick([0.55, 0.75, 0.95]))
    with svg.lit():
        b.flush()


def sea(svg, tod, y0=HORIZON, y1=H, x0=0, x1=W, seed=1, calm=True, sunx=None):
    top, deep, crest = SEAS[tod]
    with svg.lit():
        svg.rect(x0, y0, x1 - x0, y1 - y0, svg.lin([(0, top), (1, deep)]))
    rng = Rng(seed)
    b = svg.batch()
    y = y0 + 14 if tod != 'storm' else y1
    row = 0
    while y < y1:
        t = (y - y0) / max(1.0, (y1 - y0))
        ln = 30 + 150 * t
        hh = 2.5 + 6 * t
        x = x0 + rng.r(-ln, 0)
        while x < x1:
            if rng.u() < 0.55:
                b.add(crest, RR(x, y, ln * rng.r(0.5, 1.0), hh, hh / 2), 0.22 + 0.18 * t)
            x += ln * rng.r(1.3, 2.4)
        y += 16 + 46 * t
        row += 1
    with svg.lit():
        b.flush()
    if sunx is not None:   # the sun's path on the water
        gl = svg.batch()
        y = y0 + 8
        while y < min(y1, y0 + 520):
            t = (y - y0) / 520
            w_ = (40 + 260 * t) * rng.r(0.5, 1.0)
            gl.add('#fff0c8', RR(sunx - w_ / 2 + rng.r(-30, 30) * t, y, w_, 5 + 8 * t, 4), 0.75 - 0.5 * t)
            y += 14 + 30 * t
        with svg.lit():
            gl.flush()


def hills(svg, y, amp, col, seed, x0=0, x1=W, bottom=None, step=360):
    rng = Rng(seed)
    pts = []
    x = x0
    while x <= x1 + step:
        pts.append((x, y - rng.r(0, amp)))
        x += step * rng.r(0.7, 1.2)
    out = ['M', x0, bottom or y + 400, 'L', pts[0][0], pts[0][1]]
    for i in range(1, len(pts)):
        mx = (pts[i - 1][0] + pts[i][0]) / 2
        my = (pts[i - 1][1] + pts[i][1]) / 2
        out += ['Q', pts[i - 1][0], pts[i - 1][1], mx, my]
    out += ['L', pts[-1][0], pts[-1][1], 'L', pts[-1][0], bottom or y + 400, 'z']
    svg.path(d(*out), col)


def headland(svg, x0, x1, top, base, col, side='right'):
    """A cliff falling to the sea: high at one end."""
    if side == 'right':
        dd = d('M', x0, base, 'Q', x0 + (x1 - x0) * 0.25, base - 10, x0 + (x1 - x0) * 0.4, top + 60,
               'Q', x0 + (x1 - x0) * 0.55, top, x1, top - 20, 'L', x1, base, 'z')
    else:
        dd = d('M', x1, base, 'Q', x1 - (x1 - x0) * 0.25, base - 10, x1 - (x1 - x0) * 0.4, top + 60,
               'Q', x1 - (x1 - x0) * 0.55, top, x0, top - 20, 'L', x0, base, 'z')
    svg.path(dd, col)


def gulls(svg, spots, col=P.INK, opacity=0.6):
    dd = []
    for x, y, s in spots:
        dd.append(d('M', x - s, y, 'Q', x - s * 0.5, y - s * 0.55, x, y, 'Q', x + s * 0.5, y - s * 0.55, x + s, y))
    svg.stroke(' '.join(dd), col, max(2.5, spots[0][2] * 0.12), opacity)


def rain(svg, rng, n_, x0, y0, x1, y1, col='#cfe1ea', opacity=0.35, slant=0.28):
    # Streaks as thin filled quads: the rasterizer fills them in two thirds of the time it
    # takes to stroke the same lines.
    dd = []
    for _ in range(n_):
        x, y = rng.r(x0, x1), rng.r(y0, y1)
        ln = rng.r(80, 180)
        dd.append(d('M', x - 1.5, y, 'h', 3, 'l', -ln * slant, ln, 'h', -3, 'z'))
    svg.path(' '.join(dd), col, opacity)


# ---------------------------------------------------------------------------------------------
# Town parts

def house(b, x, base, w, h, col, rng, roof=None, night=False, kind=None, door=None, shop=None,
          lit_share=0.6, layer=0):
    """A painted terraced house of the seafront: facade, roof, sash windows, a door."""
    roof = roof or rng.pick([SLATE, dark(P.CORAL_DARK, 0.15), mix(SLATE, P.LILAC, 0.3)])
    kind = kind or rng.pick(['gable', 'flat', 'gable', 'step'])
    top = base - h
    L = layer
    b.add(col, R(x, top, w, h), layer=L)
    b.add(dark(col, 0.13), R(x + w * 0.9, top, w * 0.1, h), layer=L + 1)
    if kind == 'gable':
        rh = w * 0.36
        b.add(roof, PG([(x - w * 0.03, top + 2), (x + w / 2, top - rh), (x + w * 1.03, top + 2)]), layer=L + 1)
        b.add(dark(roof, 0.25), PG([(x + w / 2, top - rh), (x + w * 1.03, top + 2), (x + w * 0.75, top + 2)]),
              layer=L + 2)
        cx = x + w * rng.pick([0.2, 0.72])
        b.add(dark(col, 0.2), R(cx, top - rh * 0.85, w * 0.1, rh * 0.6), layer=L)
        b.add(dark(P.CORAL_DARK, 0.1), R(cx - w * 0.01, top - rh * 0.9, w * 0.12, w * 0.04), layer=L + 1)
    elif kind == 'step':
        rh = w * 0.22
        b.add(col, PG([(x, top + 1), (x + w * 0.2, top + 1), (x + w * 0.2, top - rh * 0.5), (x + w * 0.35, top - rh * 0.5),
                       (x + w * 0.35, top - rh), (x + w * 0.65, top - rh), (x + w * 0.65, top - rh * 0.5),
                       (x + w * 0.8, top - rh * 0.5), (x + w * 0.8, top + 1), (x + w, top + 1)]), layer=L)
        b.add(light(col, 0.5), R(x - w * 0.02, top - w * 0.02, w * 1.04, w * 0.035), layer=L + 1)
    else:
        b.add(light(col, 0.55), R(x - w * 0.03, top - w * 0.06, w * 1.06, w * 0.07), layer=L + 1)
        b.add(dark(col, 0.2), R(x, top + w * 0.01, w, w * 0.025), layer=L + 1)
    # windows
    cols = 2 if w < 240 else 3
    floors = max(1, int((h - w * 0.42) / (w * 0.42)))
    ww = w * (0.2 if cols == 3 else 0.26)
    wh = ww * 1.45
    gap = (w - cols * ww) / (cols + 1)
    frame = light(col, 0.65)
    for f in range(floors):
        wy = top + w * 0.14 + f * (wh + w * 0.16)
        if shop and f == floors - 1:
            break
        for cidx in range(cols):
            wx = x + gap + cidx * (ww + gap)
            b.add(frame, R(wx - ww * 0.08, wy - ww * 0.08, ww * 1.16, wh + ww * 0.16), layer=L + 3)
            b.add(dark(col, 0.2), R(wx - ww * 0.14, wy + wh + ww * 0.08, ww * 1.28, ww * 0.1), layer=L + 3)
            if night:
                if rng.u() < lit_share:
                    b.add(rng.pick([WINDOW_LIT, '#ffc36b', '#ffe3a0']), R(wx, wy, ww, wh), layer=L + 4, lit=True)
                else:
                    b.add('#2b3d66', R(wx, wy, ww, wh), layer=L + 4, lit=True)
            else:
                b.add('#8fc4d8', R(wx, wy, ww, wh), layer=L + 4)
                b.add('#c8e6ef', PG([(wx, wy), (wx + ww * 0.55, wy), (wx, wy + wh * 0.5)]), layer=L + 5)
            b.add(frame, R(wx, wy + wh * 0.48, ww, ww * 0.07), layer=L + 6)
            b.add(frame, R(wx + ww * 0.465, wy, ww * 0.07, wh), layer=L + 6)
    # ground floor: a door, or a shop front with an awning
    dw = w * 0.22
    dh = min(h * 0.3, dw * 2.1)
    if shop:
        sy = base - h * 0.36
        sx, sw = x + w * 0.08, w * 0.56
        b.add(frame, R(sx - 6, sy - 6, sw + 12, base - sy + 6), layer=L + 3)
        if night:
            b.add(WINDOW_LIT, R(sx, sy, sw, base - sy - 18), layer=L + 4, lit=True)
        else:
            b.add('#8fc4d8', R(sx, sy, sw, base - sy - 18), layer=L + 4)
            b.add('#c8e6ef', PG([(sx, sy), (sx + sw * 0.4, sy), (sx, sy + (base - sy) * 0.6)]), layer=L + 5)
        aw = shop
        ay = sy - w * 0.2
        stripes = 6
        for k in range(stripes):
            b.add(aw if k % 2 == 0 else WHITE, PG([(x + w * 0.02 + k * w * 0.96 / stripes, ay),
                                                 (x + w * 0.02 + (k + 1) * w * 0.96 / stripes, ay),
                                                 (x + (k + 1) * w / stripes, ay + w * 0.14),
                                                 (x + k * w / stripes, ay + w * 0.14)]), layer=L + 7)
        for k in range(stripes):
            b.add(aw if k % 2 == 0 else WHITE, C(x + (k + 0.5) * w / stripes, ay + w * 0.14, w / stripes / 2),
                  layer=L + 7)
        dx = x + w * 0.7
    else:
        dx = x + w * rng.pick([0.14, 0.62])
    dcol = door or rng.pick([P.NAVY, P.CORAL_DARK, P.TEAL_DARK, P.MUSTARD, P.WOOD_DARK])
    b.add(frame, TOPROUND(dx - 6, base - dh - 6, dw + 12, dh + 6), layer=L + 3)
    b.add(dcol, TOPROUND(dx, base - dh, dw, dh), layer=L + 4)
    b.add(dark(dcol, 0.2), R(dx + dw * 0.15, base - dh * 0.55, dw * 0.7, dh * 0.08), layer=L + 5)
    b.add(MUSTARD_LIGHT if night else P.MUSTARD, C(dx + dw * 0.8, base - dh * 0.45, dw * 0.05), layer=L + 5, lit=night)
    b.add(STONE, R(dx - 10, base - 12, dw + 20, 12), layer=L + 5)


def house_row(svg, x0, x1, base, rng, hmin, hmax, wmin, wmax, night=False, shops=(), kinds=None,
              colours=None, lit_share=0.6):
    b = svg.batch()
    x = x0
    i = 0
    while x < x1:
        w = rng.r(wmin, wmax)
        h = rng.r(hmin, hmax)
        col = (colours or HOUSE_COLOURS)[(i * 4 + rng.i(0, 2)) % len(colours or HOUSE_COLOURS)]
        shop = shops[i] if i < len(shops) else None
        house(b, x, base, w, h, col, rng, night=night, shop=shop,
              kind=kinds[i % len(kinds)] if kinds else None, lit_share=lit_share)
        x += w
        i += 1
    b.flush()


def far_town(svg, x0, x1, base, rng, hmin, hmax, col_shift, night=False, wmin=50, wmax=90):
    """Houses across the water: facades, roofs, window dots."""
    b = svg.batch()
    x = x0
    while x < x1:
        w = rng.r(wmin, wmax)
        h = rng.r(hmin, hmax)
        col = mix(rng.pick(HOUSE_COLOURS), col_shift[0], col_shift[1])
        top = base - h
        b.add(col, R(x, top, w, h + 4))
        if rng.u() < 0.6:
            b.add(mix(SLATE, col_shift[0], col_shift[1]), PG([(x - 2, top + 1), (x + w / 2, top - w * 0.35), (x + w + 2, top + 1)]), layer=1)
        for f in range(int(h / (w * 0.5))):
            for k in range(2):
                wx = x + w * (0.22 + 0.38 * k)
                wy = top + w * 0.18 + f * w * 0.5
                if wy + w * 0.2 > base - 4:
                    continue
                if night:
                    if rng.u() < 0.55:
                        b.add(WINDOW_LIT, R(wx, wy, w * 0.18, w * 0.24), layer=2, lit=True)
                else:
                    b.add(mix('#5a7f99', col_shift[0], col_shift[1] * 0.6), R(wx, wy, w * 0.18, w * 0.24), layer=2)
        x += w + rng.r(0, 6)
    b.flush()


def lighthouse(svg, x, base, h, lit=False, beam_dir=-1, beam_len=900):
    bw, tw = h * 0.27, h * 0.17
    ty = base - h * 0.74
    b = svg.batch()
    bands = 5
    for k in range(bands):
        y0 = base - (base - ty) * k / bands
        y1 = base - (base - ty) * (k + 1) / bands
        w0 = bw + (tw - bw) * k / bands
        w1 = bw + (tw - bw) * (k + 1) / bands
        col = WHITE if k % 2 == 0 else P.CORAL
        b.add(col, PG([(x - w0 / 2, y0), (x + w0 / 2, y0), (x + w1 / 2, y1), (x - w1 / 2, y1)]))
        b.add(dark(col, 0.18), PG([(x + w0 * 0.18, y0), (x + w0 / 2, y0), (x + w1 / 2, y1), (x + w1 * 0.18, y1)]), layer=1)
    gy = ty
    b.add(P.NAVY, RR(x - tw * 0.72, gy - h * 0.03, tw * 1.44, h * 0.035, 3), layer=2)
    b.add(P.NAVY, R(x - tw * 0.42, gy - h * 0.13, tw * 0.84, h * 0.1), layer=2)
    glass = WINDOW_LIT if lit else '#bfe3ee'
    b.add(glass, R(x - tw * 0.32, gy - h * 0.12, tw * 0.64, h * 0.08), layer=3, lit=lit)
    b.add(P.NAVY, R(x - tw * 0.03, gy - h * 0.12, tw * 0.06, h * 0.08), layer=4)
    b.add(P.CORAL_DARK, TOPROUND(x - tw * 0.46, gy - h * 0.2, tw * 0.92, h * 0.075), layer=2)
    b.add(P.NAVY, R(x - tw * 0.03, gy - h * 0.25, tw * 0.06, h * 0.06), layer=2)
    b.add(P.NAVY, TOPROUND(x - bw * 0.09, base - h * 0.1, bw * 0.18, h * 0.1), layer=3)
    for k in (0.35, 0.58):
        yy = base - h * k
        b.add(P.NAVY, TOPROUND(x - bw * 0.05, yy, bw * 0.1, h * 0.045), layer=3)
    b.flush()
    if lit:
        cx, cy = x, gy - h * 0.08
        glow(svg, cx, cy, h * 0.22, h * 0.22, '#fff0b8', 0.8)
        with svg.lit():
            g = svg.lin([(0, '#fff3c4', 0.55), (1, '#fff3c4', 0)], cx, cy, cx + beam_dir * beam_len, cy, user=True)
            ex = cx + beam_dir * beam_len
            svg.path(PG([(cx, cy - h * 0.02), (ex, cy - beam_len * 0.16), (ex, cy + beam_len * 0.1), (cx, cy + h * 0.02)]), g)


def boat(b, x, wl, L, col, rng, kind='sail', flip=False, layer=0, night=False):
    """A small harbour boat floating at waterline wl, bow to the right unless flipped."""
    s = -1 if flip else 1
    deck = wl - L * 0.16
    bx = x + s * L / 2      # bow
    sx = x - s * L / 2      # stern
    pts = ('M', sx, deck - L * 0.02, 'L', bx, deck - L * 0.07, 'Q', x + s * L * 0.42, wl, x + s * L * 0.28, wl,
           'L', x - s * L * 0.4, wl, 'Q', sx, wl - L * 0.03, sx, deck - L * 0.02, 'z')
    hull = d(*pts)
    if flip:   # keep the winding clockwise
        hull = d('M', sx, deck - L * 0.02, 'Q', sx, wl - L * 0.03, x - s * L * 0.4, wl, 'L', x + s * L * 0.28, wl,
                 'Q', x + s * L * 0.42, wl, bx, deck - L * 0.07, 'z')
    stripe = WHITE if col not in (WHITE, P.CREAM) else P.NAVY
    b.add(col, hull, layer=layer + 1)
    b.add(dark(col, 0.25), d('M', sx, wl - L * 0.05, 'L', x + s * L * 0.34, wl - L * 0.05,
                             'Q', x + s * L * 0.31, wl, x + s * L * 0.28, wl, 'L', x - s * L * 0.4, wl,
                             'Q', sx + s * L * 0.02, wl - L * 0.02, sx, wl - L * 0.05, 'z') if not flip else
          d('M', sx, wl - L * 0.05, 'Q', sx + s * L * 0.02, wl - L * 0.02, x - s * L * 0.4, wl,
            'L', x + s * L * 0.28, wl, 'Q', x + s * L * 0.31, wl, x + s * L * 0.34, wl - L * 0.05, 'z'), layer=layer + 2)
    b.add(stripe, PG([(sx, deck - L * 0.02), (bx, deck - L * 0.07), (bx - s * L * 0.02, deck - L * 0.035),
                      (sx + s * L * 0.005, deck + L * 0.015)]), layer=layer + 2)
    # reflection
    b.add(dark(col, 0.35), d('M', x - L * 0.42, wl, 'L', x + L * 0.42, wl, 'L', x + L * 0.3, wl + L * 0.12,
                             'L', x - L * 0.3, wl + L * 0.12, 'z'), 0.35, layer=layer)
    if kind == 'sail':
        mx = x - s * L * 0.05
        mt = deck - L * 1.05
        b.add(P.WOOD_DARK, R(mx - L * 0.012, mt, L * 0.024, deck - mt), layer=layer + 1)
        sail = rng.pick([WHITE, P.CREAM, light(P.CORAL, 0.5)])
        b.add(sail, PG([(mx + s * L * 0.02, mt + L * 0.05), (mx + s * L * 0.02, deck - L * 0.1),
                        (mx - s * L * 0.38, deck - L * 0.1)]), layer=layer + 1)
        b.add(dark(sail, 0.12), PG([(mx + s * L * 0.05, mt + L * 0.12), (mx + s * L * 0.05, deck - L * 0.12),
                                    (mx + s * L * 0.36, deck - L * 0.12)]), layer=layer + 1)
    elif kind == 'fish':
        cw = L * 0.3
        cx = x - s * L * 0.12
        b.add(WHITE, RR(cx - cw / 2, deck - L * 0.2, cw, L * 0.2, L * 0.025), layer=layer)
        b.add(WINDOW_LIT if night else '#8fc4d8', R(cx - cw * 0.35, deck - L * 0.16, cw * 0.7, L * 0.07),
              layer=layer + 1, lit=night)
        b.add(P.CORAL_DARK, R(cx - cw * 0.55, deck - L * 0.23, cw * 1.1, L * 0.035), layer=layer + 1)
        b.add(P.NAVY, R(cx - s * cw * 0.1 - L * 0.008, deck - L * 0.5, L * 0.016, L * 0.3), layer=layer)
        b.add(P.CORAL, R(cx - s * cw * 0.1 - L * 0.03, deck - L * 0.5, L * 0.05, L * 0.03), layer=layer)


def railing(svg, x0, x1, y, h, col=WHITE, step=120, opacity=1.0):
    b = svg.batch()
    b.add(col, RR(x0, y - h, x1 - x0, h * 0.1, h * 0.05), opacity)
    b.add(col, R(x0, y - h * 0.5, x1 - x0, h * 0.06), opacity)
    x = x0 + step / 2
    while x < x1:
        b.add(col, R(x - 5, y - h, 10, h), opacity)
        x += step
    b.add(dark(col, 0.2), R(x0, y - h * 0.9, x1 - x0, h * 0.03), opacity, layer=1)
    b.flush()


def lamp_post(svg, x, base, h, lit=False, col=P.NAVY, reach=2.6):
    b = svg.batch()
    b.add(col, R(x - h * 0.018, base - h, h * 0.036, h))
    b.add(col, RR(x - h * 0.05, base - h * 0.1, h * 0.1, h * 0.1, 6))
    b.add(col, R(x - h * 0.035, base - h * 0.55, h * 0.07, h * 0.02))
    lw = h * 0.11
    ly = base - h - lw * 1.25
    b.add(col, PG([(x - lw * 0.62, ly), (x + lw * 0.62, ly), (x + lw * 0.45, ly - lw * 0.25), (x - lw * 0.45, ly - lw * 0.25)]))
    b.add(WINDOW_LIT if lit else '#d9eef3', PG([(x - lw * 0.5, ly + 2), (x + lw * 0.5, ly + 2), (x + lw * 0.35, ly + lw * 1.2),
                                              (x - lw * 0.35, ly + lw * 1.2)]), layer=1, lit=lit)
    b.add(col, R(x - lw * 0.45, ly + lw * 1.2, lw * 0.9, lw * 0.1), layer=2)
    b.add(col, C(x, ly - lw * 0.32, lw * 0.12), layer=2)
    b.flush()
    if lit:
        glow(svg, x, ly + lw * 0.6, lw * reach, lw * reach, '#ffe3a0', 0.78)


def catenary(p0, p1, sag, n_):
    mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + sag * 2)
    return [quad_pt(p0, mid, p1, (k + 0.5) / n_) for k in range(n_)], mid


def bunting(svg, p0, p1, sag, n_, colours=None, size=40):
    colours = colours or [P.CORAL, P.MUSTARD, P.TEAL, WHITE, P.ROSE]
    pts, mid = catenary(p0, p1, sag, n_)
    svg.stroke(d('M', p0[0], p0[1], 'Q', mid[0], mid[1], p1[0], p1[1]), P.INK, 3, 0.6)
    b = svg.batch()
    for k, (x, y) in enumerate(pts):
        b.add(colours[k % len(colours)], PG([(x - size * 0.5, y - 2), (x + size * 0.5, y - 2), (x, y + size * 1.1)]))
    b.flush()


def string_lights(svg, p0, p1, sag, n_, night=True, colours=(WARM_LIGHT, '#ffc98a', '#fff1c4'), r=7):
    pts, mid = catenary(p0, p1, sag, n_)
    svg.stroke(d('M', p0[0], p0[1], 'Q', mid[0], mid[1], p1[0], p1[1]), '#3b3340', 2.5, 0.7)
    b = svg.batch()
    for k, (x, y) in enumerate(pts):
        if night:
            b.add(colours[k % len(colours)], C(x, y + r, r * 3), 0.08, lit=True)
            b.add(colours[k % len(colours)], C(x, y + r, r * 1.9), 0.14, lit=True)
        b.add(colours[k % len(colours)], C(x, y + r, r), layer=1, lit=night)
    b.flush()


def paper_lantern(b, x, y, r, col, night=True):
    """A round paper lantern hanging from a string point (x, y)."""
    cy = y + r * 1.15
    if night:
        b.add(col, C(x, cy, r * 2.1), 0.18, layer=0, lit=True)
        b.add(light(col, 0.15), E(x, cy, r, r * 0.92), layer=1, lit=True)
        b.add(light(col, 0.55), E(x, cy, r * 0.55, r * 0.8), layer=2, lit=True)
        b.add(light(col, 0.85), E(x, cy, r * 0.22, r * 0.5), layer=3, lit=True)
    else:
        b.add(col, E(x, cy, r, r * 0.92), layer=1)
        b.add(dark(col, 0.15), E(x + r * 0.35, cy, r * 0.45, r * 0.85), layer=2)
        b.add(light(col, 0.25), E(x - r * 0.4, cy, r * 0.2, r * 0.6), layer=2)
    b.add('#3b3340', R(x - r * 0.35, cy - r * 1.05, r * 0.7, r * 0.18), layer=4)
    b.add('#3b3340', R(x - r * 0.3, cy + r * 0.88, r * 0.6, r * 0.16), layer=4)


def lantern_string(svg, p0, p1, sag, n_, night=True, r=30, colours=None, seed=3):
    colours = colours or [P.CORAL, P.MUSTARD, '#f39a6b', P.ROSE, '#ffcf6b']
    pts, mid = catenary(p0, p1, sag, n_)
    svg.stroke(d('M', p0[0], p0[1], 'Q', mid[0], mid[1], p1[0], p1[1]), '#3b3340', 2.5, 0.75)
    b = svg.batch()
    rng = Rng(seed)
    for k, (x, y) in enumerate(pts):
        paper_lantern(b, x, y, r * rng.r(0.85, 1.15), colours[k % len(colours)], night)
    b.flush()


def tree(b, x, base, s, col=LEAF, trunk=P.WOOD_DARK, layer=0, rng=None):
    rng = rng or Rng(int(x))
    b.add(trunk, PG([(x - s * 0.07, base), (x + s * 0.07, base), (x + s * 0.04, base - s * 1.1), (x - s * 0.04, base - s * 1.1)]),
          layer=layer)
    blobs = [(0, -1.45, 0.62), (-0.45, -1.15, 0.45), (0.45, -1.18, 0.48), (0.05, -1.9, 0.45), (-0.25, -1.7, 0.4)]
    for bx, by, br in blobs:
        b.add(dark(col, 0.2), C(x + bx * s + s * 0.06, base + by * s + s * 0.06, br * s * rng.r(0.95, 1.08)), layer=layer + 1)
    for bx, by, br in blobs:
        b.add(col, C(x + bx * s, base + by * s, br * s * rng.r(0.92, 1.0)), layer=layer + 2)
    b.add(light(col, 0.25), C(x - s * 0.2, base - s * 1.85, s * 0.22), layer=layer + 3)


def bench(b, x, base, w, col=P.TEAL_DARK, layer=0):
    b.add(dark(col, 0.25), R(x + w * 0.06, base - w * 0.22, w * 0.05, w * 0.22), layer=layer)
    b.add(dark(col, 0.25), R(x + w * 0.89, base - w * 0.22, w * 0.05, w * 0.22), layer=layer)
    b.add(col, RR(x, base - w * 0.26, w, w * 0.06, 4), layer=layer + 1)
    b.add(col, RR(x + w * 0.02, base - w * 0.5, w * 0.96, w * 0.06, 4), layer=layer + 1)
    b.add(col, RR(x + w * 0.02, base - w * 0.4, w * 0.96, w * 0.06, 4), layer=layer + 1)
    b.add(dark(col, 0.25), R(x + w * 0.08, base - w * 0.5, w * 0.04, w * 0.26), layer=layer)
    b.add(dark(col, 0.25), R(x + w * 0.88, base - w * 0.5, w * 0.04, w * 0.26), layer=layer)


def flowers_d(rng, x0, x1, y0, y1, n_, r):
    out = []
    for _ in range(n_):
        out.append(C(rng.r(x0, x1), rng.r(y0, y1), r * rng.r(0.7, 1.2)))
    return ' '.join(out)


def bush(b, x, base, w, col=LEAF, flowers=None, rng=None, layer=0):
    rng = rng or Rng(int(x * 3))
    k = max(3, int(w / 60))
    for i in range(k):
        cx = x + w * (i + 0.5) / k
        r = w / k * rng.r(0.7, 0.95)
        b.add(dark(col, 0.18), C(cx + 6, base - r * 0.8 + 6, r), layer=layer)
    for i in range(k):
        cx = x + w * (i + 0.5) / k
        r = w / k * rng.r(0.65, 0.9)
        b.add(col, C(cx, base - r * 0.9, r), layer=layer + 1)
    if flowers:
        b.add(flowers, flowers_d(rng, x + w * 0.1, x + w * 0.9, base - w / k * 1.4, base - w / k * 0.4, k * 3, w / k * 0.12),
              layer=layer + 2)


# ---------------------------------------------------------------------------------------------
# Room parts

def wall(svg, col, y1=FLOOR, stripes=None, wainscot=None, x0=0, x1=W, ceiling=None):
    """Back wall; optional wallpaper stripes, a panelled lower part and a ceiling band."""
    svg.rect(x0, 0, x1 - x0, y1, col)
    if stripes:
        b = svg.batch()
        x = x0
        while x < x1:
            b.add(stripes[0], R(x, 0, stripes[1], y1))
            x += stripes[2]
        b.flush()
    if wainscot:
        wc, wy = wainscot
        b = svg.batch()
        b.add(wc, R(x0, wy, x1 - x0, y1 - wy))
        b.add(light(wc, 0.35), R(x0, wy - 14, x1 - x0, 18), layer=1)
        b.add(dark(wc, 0.2), R(x0, wy + 4, x1 - x0, 6), layer=1)
        x = x0 + 40
        while x + 200 < x1:
            b.add(dark(wc, 0.1), RR(x, wy + 50, 200, y1 - wy - 110, 6), layer=1)
            b.add(light(wc, 0.12), RR(x + 8, wy + 58, 184, y1 - wy - 126, 4), layer=2)
            x += 240
        b.flush()
    if ceiling:
        svg.rect(x0, 0, x1 - x0, ceiling[1], ceiling[0])
        svg.rect(x0, ceiling[1], x1 - x0, 14, dark(ceiling[0], 0.12))


def floor(svg, col, kind='planks', y0=FLOOR, seam=None, skirting=WHITE):
    svg.rect(0, y0, W, H - y0, col)
    seam = seam or dark(col, 0.14)
    b = svg.batch()
    vx, vy = VP
    if kind == 'planks':
        xb = -2400
        while xb < W + 2400:
            xt = vx + (xb - vx) * (y0 - vy) / (H - vy)
            b.add(seam, PG([(xt - 1, y0), (xt + 1, y0), (xb + 3, H), (xb - 3, H)]))
            xb += 150
        y = y0 + 40
        k = 0
        while y < H:   # staggered board ends
            step = 150 * (y - vy) / (H - vy)
            x = vx + ((k * 0.37) % 1) * step * 2.3
            while x < W:
                b.add(seam, R(x, y, 3, 14 + (y - y0) * 0.05))
                x += step * 3.7
            x = vx - step * 1.6 - ((k * 0.37) % 1) * step
            while x > 0:
                b.add(seam, R(x, y, 3, 14 + (y - y0) * 0.05))
                x -= step * 3.7
            y += 60 + (y - y0) * 0.35
            k += 1
    elif kind == 'tiles':
        alt = light(col, 0.18)
        ys = [y0]
        y = y0
        while y < H:
            y += 40 + (y - y0) * 0.42
            ys.append(min(H, y))
        for j in range(len(ys) - 1):
            ya, yb = ys[j], ys[j + 1]
            xb = -2400 + (j % 2) * 0
            i = 0
            while xb < W + 2400:
                def at(x_, y_):
                    return vx + (x_ - vx) * (y_ - vy) / (H - vy)
                if (i + j) % 2 == 0:
                    b.add(alt, PG([(at(xb, ya), ya), (at(xb + 220, ya), ya), (at(xb + 220, yb), yb), (at(xb, yb), yb)]))
                xb += 220
                i += 1
    elif kind == 'lino':
        for j, yy in enumerate([y0 + 60, y0 + 160, y0 + 320]):
            b.add(light(col, 0.2), R(0, yy, W, 6 + j * 3), 0.6)
    b.flush()
    svg.rect(0, y0 - 34, W, 34, skirting)
    svg.rect(0, y0 - 4, W, 8, dark(skirting, 0.18))
    svg.rect(0, y0 + 4, W, 26, dark(col, 0.3), 0.35)


def window(svg, x, y, w, h, view, frame=WHITE, cols=2, rows=2, sill=True, arch=False, depth=22):
    """A window onto a view; view(svg, x, y, w, h) draws what is outside, clipped."""
    shape = TOPROUND(x, y, w, h) if arch else R(x, y, w, h)
    svg.path(TOPROUND(x - depth, y - depth, w + 2 * depth, h + 2 * depth) if arch else
             R(x - depth, y - depth, w + 2 * depth, h + 2 * depth), frame)
    svg.path(TOPROUND(x - depth * 0.35, y - depth * 0.35, w + depth * 0.7, h + depth * 0.7) if arch else
             R(x - depth * 0.35, y - depth * 0.35, w + depth * 0.7, h + depth * 0.7), dark(frame, 0.15))
    svg.open(clip=svg.clip(shape))
    view(svg, x, y, w, h)
    with svg.lit():
        svg.path(PG([(x + w * 0.1, y + h), (x + w * 0.45, y), (x + w * 0.62, y), (x + w * 0.27, y + h)]), '#ffffff', 0.12)
        svg.path(PG([(x + w * 0.55, y + h), (x + w * 0.9, y), (x + w * 0.96, y), (x + w * 0.61, y + h)]), '#ffffff', 0.1)
    svg.close()
    b = svg.batch()
    t = max(8, depth * 0.45)
    for k in range(1, cols):
        b.add(frame, R(x + w * k / cols - t / 2, y, t, h))
    for k in range(1, rows):
        b.add(frame, R(x, y + h * k / rows - t / 2, w, t))
    if sill:
        b.add(frame, RR(x - depth * 1.6, y + h + depth * 0.6, w + depth * 3.2, depth * 1.2, 5))
        b.add(dark(frame, 0.22), R(x - depth * 1.4, y + h + depth * 1.8, w + depth * 2.8, depth * 0.5))
    b.flush()


def curtains(svg, x, y, w, h, col, rod=P.WOOD_DARK, tied=True, width=None):
    """Drapes each side of a window (x..x+w), hanging from a rod at y."""
    cw = width or w * 0.3
    b = svg.batch()
    b.add(rod, RR(x - cw * 0.9, y - 14, w + cw * 1.8, 14, 7), layer=3)
    b.add(rod, C(x - cw * 0.9, y - 7, 14) + ' ' + C(x + w + cw * 0.9, y - 7, 14), layer=3)
    for side in (0, 1):
        if side == 0:
            x0, x1 = x - cw * 0.75, x + cw * 0.45
            waist = x - cw * 0.45
            pts = d('M', x0, y, 'L', x1, y, 'Q', x1 - cw * 0.1, y + h * 0.45, waist + cw * 0.25, y + h * 0.6,
                    'Q', waist + cw * 0.15, y + h * 0.8, x1 - cw * 0.15, y + h + 30, 'L', x0, y + h + 30, 'z')
            fold_x = (x0 + x1) / 2 - cw * 0.15
        else:
            x0, x1 = x + w - cw * 0.45, x + w + cw * 0.75
            waist = x + w + cw * 0.45
            pts = d('M', x0, y, 'L', x1, y, 'L', x1, y + h + 30, 'L', x0 + cw * 0.15, y + h + 30,
                    'Q', waist - cw * 0.15, y + h * 0.8, waist - cw * 0.25, y + h * 0.6,
                    'Q', x0 + cw * 0.1, y + h * 0.45, x0, y, 'z')
            fold_x = (x0 + x1) / 2 + cw * 0.1
        b.add(col, pts, layer=1)
        b.add(dark(col, 0.16), d('M', fold_x - cw * 0.06, y, 'L', fold_x + cw * 0.06, y, 'Q', fold_x + cw * 0.02, y + h * 0.55,
                                  fold_x + (cw * 0.06 if side == 0 else -cw * 0.02), y + h + 30,
                                  'L', fold_x - cw * 0.08, y + h + 30, 'Q', fold_x - cw * 0.08, y + h * 0.55, fold_x - cw * 0.06, y, 'z'),
              layer=2)
        b.add(dark(col, 0.1), R(x0, y, x1 - x0, 26), layer=2)
        if tied:
            b.add(light(col, 0.3), RR(waist - cw * 0.32, y + h * 0.58, cw * 0.64, 20, 10), layer=3)
    b.flush()


BOOK_COLOURS = [P.CORAL, P.TEAL, P.MUSTARD, P.NAVY, P.ROSE, P.SAGE, P.CREAM, P.LILAC, P.CORAL_DARK, P.TEAL_DARK]


def shelf(svg, x, y, w, rng, items='books', wood=P.WOOD, brackets=True, plank=18):
    """A wall shelf at y (its top) with things standing on it."""
    b = svg.batch()
    b.add(wood, R(x, y, w, plank), layer=5)
    b.add(dark(wood, 0.25), R(x, y + plank, w, 6), layer=5)
    b.add(SHADOW, R(x + 6, y + plank + 6, w - 12, 14), 0.18, layer=0)
    if brackets:
        for bx in (x + w * 0.12, x + w * 0.88):
            b.add(dark(wood, 0.3), PG([(bx - 6, y + plank), (bx + 6, y + plank), (bx + 6, y + plank + 50), (bx - 6, y + plank + 14)]),
                  layer=4)
    cx = x + 12
    while cx < x + w - 30:
        kind = items if items != 'mixed' else rng.pick(['books', 'books', 'jar', 'plant', 'mug', 'frame'])
        if kind == 'books':
            k = rng.i(3, 7)
            lean = rng.u() < 0.25
            for _ in range(k):
                bw = rng.r(18, 32)
                bh = rng.r(90, 140)
                if cx + bw > x + w - 10:
                    break
                col = rng.pick(BOOK_COLOURS)
                if lean and _ == k - 1:
                    b.add(col, PG([(cx, y), (cx + bh * 0.2 + bw, y - 6), (cx + bh * 0.45 + bw * 0.7, y - bh * 0.9 + 20),
                                   (cx + bh * 0.3, y - bh * 0.92 + 10)]), layer=2)
                    cx += bh * 0.45 + bw
                else:
                    b.add(col, R(cx, y - bh, bw, bh), layer=2)
                    b.add(dark(col, 0.22), R(cx + bw * 0.7, y - bh, bw * 0.3, bh), layer=3)
                    b.add(light(col, 0.45), R(cx + 3, y - bh * 0.8, bw - 6, 6), layer=3)
                    cx += bw + 1
            cx += rng.r(14, 40)
        elif kind == 'jar':
            jw, jh = rng.r(44, 64), rng.r(60, 95)
            col = rng.pick(['#cfe7e6', '#e8dcc4', '#f4d5c8'])
            fill = rng.pick([P.MUSTARD, P.CORAL, WOOD_LIGHT, P.SAGE])
            b.add(col, RR(cx, y - jh, jw, jh, 10), 0.95, layer=2)
            b.add(fill, RR(cx + 5, y - jh * 0.62, jw - 10, jh * 0.58, 6), layer=3)
            b.add(P.WOOD_DARK, RR(cx - 2, y - jh - 14, jw + 4, 16, 5), layer=3)
            b.add('#ffffff', R(cx + 7, y - jh + 10, 6, jh * 0.5), 0.5, layer=4)
            cx += jw + rng.r(10, 26)
        elif kind == 'plant':
            pw = rng.r(50, 70)
            pot = rng.pick([P.CORAL, P.CREAM, P.TEAL, P.MUSTARD])
            plant(b, cx + pw / 2, y, pw, pot, rng, layer=2)
            cx += pw + rng.r(20, 40)
        elif kind == 'mug':
            mw = rng.r(40, 50)
            col = rng.pick([P.CORAL, P.TEAL, P.MUSTARD, WHITE, P.NAVY, P.ROSE])
            b.add(col, RR(cx, y - mw * 1.05, mw, mw * 1.05, 8), layer=2)
            b.add(col, RR(cx + mw - 4, y - mw * 0.85, mw * 0.38, mw * 0.55, mw * 0.18), layer=1)
            b.add(dark(col, 0.2), R(cx + mw * 0.7, y - mw * 1.05 + 8, mw * 0.3, mw * 1.05 - 16), layer=3)
            cx += mw + rng.r(16, 26)
        elif kind == 'frame':
            fw, fh = rng.r(70, 90), rng.r(90, 110)
            b.add(P.WOOD_DARK, PG([(cx, y), (cx + fw, y), (cx + fw + 8, y - fh), (cx + 8, y - fh)]), layer=2)
            b.add(rng.pick([light(P.SEA, 0.4), P.ROSE, light(P.SAGE, 0.3)]),
                  PG([(cx + 8, y - 8), (cx + fw - 8, y - 8), (cx + fw, y - fh + 8), (cx + 16, y - fh + 8)]), layer=3)
            cx += fw + rng.r(18, 30)
        elif kind == 'bottles':
            for _ in range(rng.i(3, 6)):
                bw = rng.r(26, 36)
                bh = rng.r(90, 130)
                if cx + bw > x + w - 10:
                    break
                col = rng.pick(['#6f9e6a', '#a36a3f', '#d7b25c', '#7a9bb8', '#b7543f', '#e8d7a8'])
                b.add(col, RR(cx, y - bh * 0.72, bw, bh * 0.72, 8), layer=2)
                b.add(col, RR(cx + bw * 0.32, y - bh, bw * 0.36, bh * 0.34, 4), layer=2)
                b.add(light(col, 0.6), R(cx + 4, y - bh * 0.6, 5, bh * 0.4), 0.8, layer=3)
                b.add(WHITE, R(cx + 2, y - bh * 0.45, bw - 4, bh * 0.16), 0.85, layer=3)
                cx += bw + rng.r(6, 14)
            cx += rng.r(10, 30)
        elif kind == 'plates':
            for _ in range(rng.i(3, 5)):
                pr = rng.r(38, 46)
                if cx + pr * 2 > x + w - 10:
                    break
                col = rng.pick([WHITE, light(P.TEAL, 0.5), light(P.CORAL, 0.5), P.CREAM])
                b.add(col, C(cx + pr, y - pr - 4, pr), layer=2)
                b.add(dark(col, 0.1), C(cx + pr, y - pr - 4, pr * 0.62), layer=3)
                cx += pr * 2 + 8
            cx += rng.r(10, 30)
        else:
            cx += 40
    b.flush()


def plant(b, x, base, w, pot, rng, layer=0, kind=None, tall=1.0):
    """A potted plant standing at (x, base); w is the pot's width."""
    kind = kind or rng.pick(['leafy', 'tall', 'trail'])
    ph = w * 0.85
    b.add(pot, PG([(x - w / 2, base - ph), (x + w / 2, base - ph), (x + w * 0.38, base), (x - w * 0.38, base)]), layer=layer + 2)
    b.add(dark(pot, 0.18), PG([(x + w * 0.12, base - ph), (x + w / 2, base - ph), (x + w * 0.38, base), (x + w * 0.08, base)]),
          layer=layer + 3)
    b.add(light(pot, 0.2), R(x - w * 0.55, base - ph - w * 0.08, w * 1.1, w * 0.14), layer=layer + 3)
    top = base - ph
    if kind == 'tall':
        for k in range(7):
            ang = -40 + k * 13 + rng.r(-4, 4)
            col = LEAF if k % 2 == 0 else GREEN
            b.add(col, leaf_d(x + (k - 3) * w * 0.05, top, w * rng.r(1.6, 2.3) * tall, w * 0.2, ang), layer=layer + 1)
    elif kind == 'trail':
        for k in range(6):
            ang = -75 + k * 30
            col = LEAF if k % 2 else GREEN
            b.add(col, leaf_d(x, top + w * 0.05, w * rng.r(0.8, 1.1), w * 0.3, ang), layer=layer + 1)
        for side in (-1, 1):
            for j in range(3):
                b.add(GREEN if j % 2 else LEAF, leaf_d(x + side * w * 0.5, top + w * (0.3 + j * 0.45), w * 0.4, w * 0.16,
                                                      180 + side * 30), layer=layer + 4)
    else:
        for k in range(9):
            ang = -80 + k * 20 + rng.r(-5, 5)
            col = LEAF if k % 2 == 0 else GREEN
            b.add(col, leaf_d(x, top + w * 0.05, w * rng.r(0.9, 1.3) * tall, w * 0.28, ang), layer=layer + 1)


def big_plant(svg, x, base, w, pot, seed, kind='tall', tall=1.0):
    b = svg.batch()
    plant(b, x, base, w, pot, Rng(seed), kind=kind, tall=tall)
    b.add(SHADOW, E(x, base, w * 0.6, w * 0.1), 0.2, layer=-1)
    b.flush()


def pendant(svg, x, y_top, length, col, lit=True, kind='dome', w=150):
    b = svg.batch()
    b.add('#3b3340', R(x - 2, y_top, 4, length), layer=0)
    y = y_top + length
    if kind == 'dome':
        b.add(col, d('M', x - w / 2, y + w * 0.42, 'A', w / 2, w * 0.45, 0, 0, 1, x + w / 2, y + w * 0.42, 'z'), layer=1)
        b.add(dark(col, 0.2), d('M', x + w * 0.1, y + w * 0.02, 'A', w / 2, w * 0.45, 0, 0, 1, x + w / 2, y + w * 0.42,
                                'L', x + w * 0.2, y + w * 0.42, 'z'), layer=2)
        b.add(WARM_LIGHT if lit else light(col, 0.5), E(x, y + w * 0.42, w * 0.36, w * 0.06), layer=3, lit=lit)
        by = y + w * 0.45
    elif kind == 'cone':
        b.add(col, PG([(x - w * 0.14, y), (x + w * 0.14, y), (x + w / 2, y + w * 0.55), (x - w / 2, y + w * 0.55)]), layer=1)
        b.add(dark(col, 0.2), PG([(x + w * 0.05, y), (x + w * 0.14, y), (x + w / 2, y + w * 0.55), (x + w * 0.22, y + w * 0.55)]),
              layer=2)
        b.add(WARM_LIGHT if lit else light(col, 0.5), E(x, y + w * 0.55, w * 0.42, w * 0.06), layer=3, lit=lit)
        by = y + w * 0.58
    else:   # a bare bulb
        b.add('#3b3340', R(x - 8, y, 16, 16), layer=1)
        b.add(WARM_LIGHT if lit else '#fff6e0', C(x, y + 32, 20), layer=2, lit=lit)
        by = y + 32
    b.flush()
    if lit:
        glow(svg, x, by, w * 1.6, w * 1.3, GLOW, 0.55)


def frame_pic(b, x, y, w, h, col=P.WOOD_DARK, pic='sea', layer=0, mat=WHITE):
    """A framed picture: a little seascape, a flower, abstract blocks or a photo of two."""
    b.add(SHADOW, R(x + 8, y + 10, w, h), 0.15, layer=layer)
    b.add(col, R(x, y, w, h), layer=layer + 1)
    m = w * 0.08
    b.add(mat, R(x + m, y + m, w - 2 * m, h - 2 * m), layer=layer + 2)
    ix, iy, iw, ih = x + m * 1.8, y + m * 1.8, w - m * 3.6, h - m * 3.6
    if pic == 'sea':
        b.add(light(P.SKY_DAY, 0.2), R(ix, iy, iw, ih * 0.55), layer=layer + 3)
        b.add(P.SEA, R(ix, iy + ih * 0.55, iw, ih * 0.45), layer=layer + 3)
        b.add(P.MUSTARD, C(ix + iw * 0.7, iy + ih * 0.3, iw * 0.1), layer=layer + 4)
        b.add(WHITE, PG([(ix + iw * 0.3, iy + ih * 0.58), (ix + iw * 0.3, iy + ih * 0.2), (ix + iw * 0.12, iy + ih * 0.58)]),
              layer=layer + 4)
    elif pic == 'boat':
        b.add(P.CREAM, R(ix, iy, iw, ih), layer=layer + 3)
        b.add(P.SEA_DARK, R(ix, iy + ih * 0.7, iw, ih * 0.3), layer=layer + 4)
        b.add(P.CORAL, PG([(ix + iw * 0.15, iy + ih * 0.62), (ix + iw * 0.85, iy + ih * 0.62), (ix + iw * 0.72, iy + ih * 0.78),
                           (ix + iw * 0.28, iy + ih * 0.78)]), layer=layer + 4)
        b.add(WHITE, PG([(ix + iw * 0.5, iy + ih * 0.12), (ix + iw * 0.5, iy + ih * 0.58), (ix + iw * 0.2, iy + ih * 0.58)]),
              layer=layer + 4)
    elif pic == 'flower':
        b.add(light(P.ROSE, 0.4), R(ix, iy, iw, ih), layer=layer + 3)
        b.add(GREEN, R(ix + iw * 0.48, iy + ih * 0.4, iw * 0.04, ih * 0.6), layer=layer + 4)
        for k in range(5):
            a = k * 2 * math.pi / 5
            b.add(P.CORAL, C(ix + iw / 2 + math.cos(a) * iw * 0.13, iy + ih * 0.35 + math.sin(a) * iw * 0.13, iw * 0.11),
                  layer=layer + 4)
        b.add(P.MUSTARD, C(ix + iw / 2, iy + ih * 0.35, iw * 0.08), layer=layer + 5)
    elif pic == 'people':
        b.add(light(P.SKY_DAY, 0.3), R(ix, iy, iw, ih), layer=layer + 3)
        b.add(P.SEA, R(ix, iy + ih * 0.6, iw, ih * 0.4), layer=layer + 3)
        for k, (hc, bc) in enumerate([(P.CORAL_DARK, P.TEAL), (P.WOOD_DARK, P.MUSTARD)]):
            px = ix + iw * (0.35 + 0.3 * k)
            b.add(bc, TOPROUND(px - iw * 0.14, iy + ih * 0.55, iw * 0.28, ih * 0.45), layer=layer + 4)
            b.add(P.SKIN['Kate'][0], C(px, iy + ih * 0.42, iw * 0.1), layer=layer + 4)
            b.add(hc, TOPROUND(px - iw * 0.11, iy + ih * 0.3, iw * 0.22, ih * 0.12), layer=layer + 5)
    elif pic == 'map':   # a child's treasure map
        b.add(light(P.MUSTARD, 0.55), R(ix, iy, iw, ih), layer=layer + 3)
        b.add(light(P.SEA, 0.35), d('M', ix + iw * 0.15, iy + ih * 0.3, 'Q', ix + iw * 0.5, iy + ih * 0.05, ix + iw * 0.85, iy + ih * 0.35,
                                     'Q', ix + iw * 0.9, iy + ih * 0.8, ix + iw * 0.5, iy + ih * 0.85, 'Q', ix + iw * 0.1, iy + ih * 0.8, ix + iw * 0.15, iy + ih * 0.3, 'z'),
              layer=layer + 4)
        b.add(P.SAGE, d('M', ix + iw * 0.3, iy + ih * 0.4, 'Q', ix + iw * 0.55, iy + ih * 0.25, ix + iw * 0.7, iy + ih * 0.45,
                        'Q', ix + iw * 0.65, iy + ih * 0.7, ix + iw * 0.4, iy + ih * 0.68, 'Q', ix + iw * 0.25, iy + ih * 0.6, ix + iw * 0.3, iy + ih * 0.4, 'z'),
              layer=layer + 5)
        for k in range(4):
            b.add(P.CORAL_DARK, C(ix + iw * (0.34 + k * 0.07), iy + ih * (0.5 - k * 0.02), iw * 0.018), layer=layer + 6)
        b.add(P.CORAL_DARK, PG([(ix + iw * 0.6, iy + ih * 0.4), (ix + iw * 0.64, iy + ih * 0.4), (ix + iw * 0.66, iy + ih * 0.5), (ix + iw * 0.62, iy + ih * 0.5)]) + ' ' +
              PG([(ix + iw * 0.66, iy + ih * 0.4), (ix + iw * 0.62, iy + ih * 0.5), (ix + iw * 0.58, iy + ih * 0.5), (ix + iw * 0.62, iy + ih * 0.4)]), layer=layer + 6)
    else:   # abstract blocks
        b.add(P.CREAM, R(ix, iy, iw, ih), layer=layer + 3)
        b.add(P.CORAL, C(ix + iw * 0.35, iy + ih * 0.4, iw * 0.22), layer=layer + 4)
        b.add(P.TEAL, R(ix + iw * 0.45, iy + ih * 0.45, iw * 0.4, ih * 0.4), layer=layer + 4)
        b.add(P.MUSTARD, R(ix + iw * 0.1, iy + ih * 0.75, iw * 0.5, ih * 0.1), layer=layer + 4)


def rug(svg, cx, y, w, h, col, band):
    svg.path(E(cx, y, w / 2, h / 2), col)
    svg.path(E(cx, y, w / 2 * 0.82, h / 2 * 0.72), band)
    svg.path(E(cx, y, w / 2 * 0.7, h / 2 * 0.58), col)


def sunbeam(svg, pts, opacity=0.18, col='#fff4d6'):
    with svg.lit():
        svg.path(PG(pts), col, opacity)


# ---------------------------------------------------------------------------------------------
# Views through windows

def view_town(tod, seed=5, sea_at=0.62, roofs=True, sun_at=None):
    def draw(svg, x, y, w, h):
        sky(svg, tod, x, y, w, h)
        night = tod in ('night', 'storm')
        if tod in ('night',):
            with svg.lit():
                stars(svg, Rng(seed), int(w * h / 9000), x, y, x + w, y + h * 0.5)
        if sun_at:
            sun(svg, x + w * sun_at[0], y + h * sun_at[1], w * 0.07, tod)
        if tod not in ('night', 'storm'):
            clouds(svg, Rng(seed), [(x + w * 0.3, y + h * 0.2, w * 0.12), (x + w * 0.8, y + h * 0.32, w * 0.09)], tod)
        sy = y + h * sea_at
        with svg.lit():
            sea(svg, tod, sy, y + h, x, x + w, seed=seed)
        if roofs:
            tone = {'night': ('#22335e', 0.5), 'dusk': ('#6a5a8e', 0.25), 'storm': ('#22335e', 0.5),
                    'dawn': ('#3e4a68', 0.55)}.get(tod, ('#bcd8e6', 0.25))
            with svg.lit():
                far_town(svg, x - 20, x + w + 20, y + h + 10, Rng(seed + 1), h * 0.18, h * 0.34, tone, night=night,
                         wmin=w * 0.12, wmax=w * 0.2)
    return draw


# ---------------------------------------------------------------------------------------------
# The places

def bedroom(svg, night):
    """1 and 18: Kate's old bedroom at her parents' house, morning and night."""
    rng = Rng(18 if night else 1)
    paper = mix(P.CREAM, P.ROSE, 0.35)
    wall(svg, paper, stripes=(mix(paper, P.ROSE, 0.35), 26, 96))
    # a picture rail and a garland above the heads
    svg.rect(0, 200, W, 14, light(paper, 0.5))
    svg.rect(0, 214, W, 6, dark(paper, 0.15))
    floor(svg, mix(P.WOOD, P.CREAM, 0.25), 'planks')
    rug(svg, 1700, 1520, 900, 200, light(P.TEAL, 0.3), P.CREAM)
    rug(svg, 560, 1560, 700, 170, P.ROSE, light(P.CORAL, 0.3))
    # left half: the window
    tod = 'night' if night else 'morning'
    window(svg, 120, 300, 360, 560, view_town(tod, seed=11, sun_at=None if night else (0.7, 0.25)), cols=2, rows=3)
    curtains(svg, 120, 262, 360, 640, light(P.TEAL, 0.15))
    b = svg.batch()
    plant(b, 210, 906, 64, P.CORAL, rng, kind='leafy', layer=2)
    plant(b, 400, 906, 54, P.CREAM, rng, kind='trail', layer=2)
    b.flush()
    if not night:
        sunbeam(svg, [(140, 880), (480, 880), (1160, 1920), (580, 1920)], 0.16)
        sunbeam(svg, [(480, 300), (480, 880), (760, 1330), (900, 820)], 0.1)
    # left half, right side: desk under a pinboard, a lamp
    b = svg.batch()
    desk = P.WOOD
    b.add(desk, RR(700, 940, 360, 30, 6), layer=2)
    b.add(dark(desk, 0.25), R(710, 970, 340, 14), layer=2)
    b.add(dark(desk, 0.1), R(720, 984, 26, 346), layer=1)
    b.add(dark(desk, 0.1), R(1014, 984, 26, 346), layer=1)
    b.add(desk, R(860, 984, 180, 140), layer=1)
    b.add(dark(desk, 0.2), R(870, 1050, 160, 6), layer=3)
    b.add(P.MUSTARD, C(950, 1020, 8) + ' ' + C(950, 1090, 8), layer=3)
    # pinboard with photos and notes
    b.add(P.WOOD_DARK, RR(730, 420, 300, 230, 10), layer=1)
    b.add(mix(P.WOOD, P.CREAM, 0.4), R(744, 434, 272, 202), layer=2)
    for k, (px, py, pw, ph, col) in enumerate([(760, 450, 80, 96, WHITE), (858, 462, 74, 60, P.MUSTARD), (948, 446, 54, 54, P.ROSE),
                                                (770, 562, 64, 56, light(P.TEAL, 0.4)), (850, 540, 90, 80, WHITE),
                                                (956, 520, 50, 90, light(P.CORAL, 0.3))]):
        b.add(col, R(px, py, pw, ph), layer=3)
        b.add(P.CORAL_DARK, C(px + pw / 2, py + 8, 5), layer=5)
    b.add(light(P.SKY_DAY, 0.2), R(768, 458, 64, 50), layer=4)
    b.add(P.SEA, R(768, 508, 64, 18), layer=4)
    b.add(light(P.SKY_DAY, 0.2), R(858, 548, 74, 44), layer=4)
    b.add(P.CORAL, C(880, 568, 10) + ' ' + C(908, 572, 10), layer=4)
    # books and a mug on the desk
    for k, (bx, bw, bh, col) in enumerate([(735, 26, 100, P.TEAL), (762, 22, 86, P.CORAL), (785, 30, 110, P.NAVY)]):
        b.add(col, R(bx, 940 - bh, bw, bh), layer=3)
        b.add(dark(col, 0.2), R(bx + bw * 0.7, 940 - bh, bw * 0.3, bh), layer=4)
    b.add(WHITE, RR(960, 890, 44, 50, 8), layer=3)
    b.add(WHITE, RR(998, 900, 18, 26, 8), layer=2)
    # a chair pushed in, seen from its back
    b.add(P.CREAM, RR(838, 880, 164, 110, 18), layer=4)
    b.add(dark(P.CREAM, 0.12), RR(856, 900, 128, 70, 12), layer=5)
    b.add(P.CREAM, R(846, 990, 16, 340) + ' ' + R(978, 990, 16, 340), layer=4)
    b.add(P.CREAM, RR(826, 1070, 188, 24, 8), layer=4)
    b.add(dark(P.CREAM, 0.15), R(862, 1180, 116, 12), layer=4)
    b.flush()
    # desk lamp
    b = svg.batch()
    b.add(P.NAVY, E(880, 936, 40, 9), layer=1)
    b.add(P.NAVY, PG([(874, 934), (884, 934), (836, 820), (828, 824)]), layer=1)
    b.add(P.NAVY, PG([(830, 820), (838, 826), (890, 770), (884, 764)]), layer=1)
    b.add(P.CORAL, PG([(862, 752), (924, 754), (946, 820), (870, 822)]), layer=2)
    b.add(WARM_LIGHT if night else light(P.CORAL, 0.5), E(908, 821, 38, 8), layer=3, lit=night)
    b.flush()
    if night:
        glow(svg, 905, 860, 260, 200, GLOW, 0.65)
    # right half: bedside table and lamp, the bed, pictures and a shelf
    b = svg.batch()
    frame_pic(b, 1170, 440, 150, 190, P.WOOD_DARK, 'people', layer=0)
    frame_pic(b, 1200, 660, 90, 110, WHITE, 'flower', layer=0, mat=P.CREAM)
    b.add(WHITE, RR(1150, 1040, 200, 26, 6), layer=5)
    b.add(dark(WHITE, 0.12), R(1162, 1066, 176, 264), layer=4)
    b.add(WHITE, R(1170, 1080, 160, 100), layer=5)
    b.add(WHITE, R(1170, 1196, 160, 100), layer=5)
    b.add(P.MUSTARD, C(1250, 1130, 8) + ' ' + C(1250, 1246, 8), layer=6)
    b.add(P.CREAM, PG([(1210, 1040), (1290, 1040), (1276, 1000), (1224, 1000)]), layer=6)
    b.add(P.CREAM, R(1244, 940, 12, 60), layer=6)
    b.add(P.MUSTARD if not night else WARM_LIGHT, PG([(1196, 948), (1304, 948), (1280, 860), (1220, 860)]), layer=7, lit=night)
    b.flush()
    if night:
        glow(svg, 1250, 930, 300, 240, GLOW, 0.7)
    b = svg.batch()
    quilt = light(P.CORAL, 0.25)
    b.add(P.WOOD, RR(1370, 780, 56, 560, 20), layer=1)
    b.add(dark(P.WOOD, 0.2), R(1408, 800, 18, 530), layer=2)
    b.add(WHITE, RR(1420, 1070, 680, 110, 30), layer=1)
    b.add(WHITE, RR(1430, 960, 200, 120, 50), layer=2)
    b.add(dark(WHITE, 0.08), RR(1450, 1010, 190, 90, 40), layer=1)
    b.add(quilt, d('M', 1560, 1030, 'Q', 1800, 1000, 2090, 1040, 'L', 2110, 1250, 'Q', 1800, 1270, 1540, 1250, 'z'), layer=3)
    b.add(dark(quilt, 0.18), d('M', 1560, 1230, 'Q', 1800, 1250, 2104, 1228, 'L', 2110, 1250, 'Q', 1800, 1270, 1540, 1250, 'z'), layer=4)
    for k in range(5):
        b.add(light(quilt, 0.4), R(1600 + k * 100, 1050, 40, 190), 0.6, layer=4)
    b.add(P.WOOD, RR(2080, 990, 44, 350, 16), layer=5)
    b.add(dark(P.WOOD, 0.1), RR(1420, 1236, 680, 34, 8), layer=5)
    b.add(P.TEAL, RR(1600, 1180, 360, 60, 20), layer=5)
    b.add(dark(P.WOOD, 0.2), R(1440, 1240, 20, 90), layer=0)
    b.add(dark(P.WOOD, 0.2), R(2060, 1240, 20, 90), layer=0)
    b.flush()
    shelf(svg, 1830, 560, 300, rng, items='mixed')
    b = svg.batch()
    frame_pic(b, 1860, 300, 120, 150, WHITE, 'sea', layer=0, mat=P.CREAM)
    frame_pic(b, 1995, 320, 130, 110, P.WOOD_DARK, 'map', layer=0)
    frame_pic(b, 1900, 680, 170, 130, P.WOOD_DARK, 'boat', layer=0)
    b.flush()
    # the glow-in-the-dark stars stuck above the bed since she was ten
    b = svg.batch()
    for sx, sy, r in ((1440, 70, 16), (1560, 120, 12), (1700, 60, 18), (1820, 140, 12), (1960, 90, 16), (2080, 150, 11),
                      (1280, 130, 13), (1640, 172, 10)):
        pts = []
        for j in range(10):
            a = -math.pi / 2 + j * math.pi / 5
            rr = r if j % 2 == 0 else r * 0.45
            pts.append((sx + math.cos(a) * rr, sy + math.sin(a) * rr))
        b.add('#e9f7b8' if night else '#f3f0c8', PG(pts), lit=night)
    b.flush()
    # garland of lights over the picture rail, both halves
    for (a, bb) in [((40, 230), (620, 230)), ((620, 230), (1040, 230)), ((1120, 230), (1600, 230)), ((1600, 230), (2130, 230))]:
        string_lights(svg, a, bb, 40, 9 if bb[0] - a[0] > 450 else 6, night=night)


def tiles(svg, x, y, w, h, col, grout, size=60):
    svg.rect(x, y, w, h, col)
    b = svg.batch()
    k = size
    while k < w:
        b.add(grout, R(x + k - 2, y, 4, h))
        k += size
    k = size
    while k < h:
        b.add(grout, R(x, y + k - 2, w, 4))
        k += size
    b.flush()


def cabinets(b, x, y, w, h, col, doors, knob=P.MUSTARD, layer=0, top=None):
    b.add(col, R(x, y, w, h), layer=layer)
    dw = w / doors
    for k in range(doors):
        dx = x + k * dw
        b.add(dark(col, 0.1), RR(dx + 10, y + 12, dw - 20, h - 24, 6), layer=layer + 1)
        b.add(light(col, 0.12), RR(dx + 22, y + 24, dw - 44, h - 48, 4), layer=layer + 2)
        kx = dx + (dw - 34 if k % 2 == 0 else 34)
        b.add(knob, C(kx, y + (h * 0.2 if y > FLOOR - 600 else h * 0.8), 9), layer=layer + 3)
    b.add(dark(col, 0.3), R(x, y + h - 8, w, 8), layer=layer + 1)
    if top:
        b.add(top, RR(x - 14, y - 26, w + 28, 30, 6), layer=layer + 2)
        b.add(dark(top, 0.25), R(x - 10, y + 2, w + 20, 8), layer=layer + 2)


def kettle(b, x, base, s, col, layer=0):
    b.add(col, d('M', x - s * 0.5, base, 'Q', x - s * 0.62, base - s * 0.6, x - s * 0.3, base - s * 0.78, 'L', x + s * 0.3, base - s * 0.78,
                 'Q', x + s * 0.62, base - s * 0.6, x + s * 0.5, base, 'z'), layer=layer + 1)
    b.add(dark(col, 0.2), d('M', x + s * 0.1, base - s * 0.78, 'L', x + s * 0.3, base - s * 0.78, 'Q', x + s * 0.62, base - s * 0.6,
                            x + s * 0.5, base, 'L', x + s * 0.2, base, 'z'), layer=layer + 2)
    b.add(col, PG([(x - s * 0.45, base - s * 0.45), (x - s * 0.55, base - s * 0.35), (x - s * 0.85, base - s * 0.75), (x - s * 0.78, base - s * 0.8)]),
          layer=layer)
    b.add(dark(col, 0.3), d('M', x - s * 0.3, base - s * 0.78, 'Q', x, base - s * 1.25, x + s * 0.3, base - s * 0.78,
                            'L', x + s * 0.2, base - s * 0.78, 'Q', x, base - s * 1.1, x - s * 0.2, base - s * 0.78, 'z'), layer=layer)
    b.add(dark(col, 0.3), C(x, base - s * 0.84, s * 0.07), layer=layer + 2)


def kitchen(svg, night=False, tod=None):
    """2, 23 and 28: the parents' kitchen by day, late at night and at supper time: a window
    over the sink, cupboards, the old fridge; by night the one lamp over the table is on, in
    the evening both lamps and the table laid for supper."""
    rng = Rng(2)
    tod = tod or ('night' if night else 'day')
    evening = tod == 'evening'
    paper = light(P.SAGE, 0.55)
    wall(svg, paper)
    tiles(svg, 0, 600, 1100, 300, WHITE, light(P.TEAL, 0.55), 56)
    tiles(svg, 1100, 600, 620, 300, WHITE, light(P.TEAL, 0.55), 56)
    floor(svg, light(P.TEAL, 0.62), 'tiles')
    window(svg, 90, 300, 330, 420, view_town({'evening': 'sunset'}.get(tod, tod), seed=21, sea_at=0.55), cols=2,
           rows=2, sill=False)
    b = svg.batch()
    # a cafe curtain and herbs on the sill
    b.add(light(P.CORAL, 0.45), R(70, 520, 370, 210), layer=1)
    for k in range(8):
        b.add(light(P.CORAL, 0.15), R(70 + k * 48, 520, 22, 210), layer=2)
    b.add(P.WOOD_DARK, RR(60, 506, 390, 16, 8), layer=3)
    b.add(WHITE, RR(60, 720, 390, 30, 6), layer=3)
    for k, pot in enumerate([P.CORAL, P.MUSTARD, P.TEAL]):
        plant(b, 130 + k * 120, 722, 56, pot, rng, kind='leafy', layer=4)
    b.flush()
    # worktop and lower cupboards across the left half and into the right
    b = svg.batch()
    cabinets(b, 0, 900, 1720, 430 - 34, light(P.TEAL, 0.2), 12, top=P.WOOD)
    # sink and tap under the window
    b.add(STONE, RR(140, 860, 260, 24, 8), layer=5)
    b.add(light(STONE, 0.3), PG([(250, 860), (266, 860), (266, 780), (250, 780)]), layer=5)
    b.add(light(STONE, 0.3), RR(250, 770, 80, 16, 8), layer=5)
    b.add(light(STONE, 0.3), R(316, 770, 14, 34), layer=5)
    b.flush()
    # upper cupboards, a pan rail, things on the worktop
    b = svg.batch()
    cabinets(b, 520, 150, 560, 330, light(P.TEAL, 0.2), 4)
    b.add(light(P.TEAL, 0.35), R(506, 136, 588, 18), layer=4)
    b.add(dark(light(P.TEAL, 0.2), 0.2), R(520, 480, 560, 14), layer=4)
    b.add(STONE, RR(560, 640, 480, 12, 6), layer=5)
    for k, (px, col, r) in enumerate([(620, P.CORAL, 46), (760, P.TEAL_DARK, 40), (900, P.MUSTARD, 52), (1000, STONE, 30)]):
        b.add(dark(STONE, 0.3), R(px - 3, 646, 6, 40), layer=5)
        b.add(col, C(px, 686 + r, r), layer=6)
        b.add(dark(col, 0.2), C(px + r * 0.15, 686 + r * 1.1, r * 0.7), layer=7)
    kettle(b, 760, 876, 120, P.CORAL, layer=6)
    b.add(WOOD_LIGHT, RR(860, 800, 120, 80, 14), layer=6)
    b.add(P.WOOD, RR(880, 780, 80, 30, 12), layer=7)
    b.add(WHITE, RR(1010, 800, 60, 76, 10), layer=6)
    for k in range(3):
        b.add(P.WOOD_DARK, R(1022 + k * 16, 730, 6, 80), layer=5)
    b.add(P.MUSTARD, d('M', 500, 876, 'Q', 560, 800, 640, 876, 'z'), layer=6)
    b.add(P.CORAL, C(540, 840, 22) + ' ' + C(580, 836, 22), layer=7)
    b.add(LEAF, C(560, 820, 18), layer=8)
    b.flush()
    # right half: open shelves of crockery, a clock, the fridge, the table
    shelf(svg, 1140, 430, 360, rng, items='plates', brackets=True)
    shelf(svg, 1140, 610, 360, Rng(22), items='mug', brackets=True)
    b = svg.batch()
    b.add(WHITE, C(1320, 230, 74), layer=0)
    b.add(P.CORAL, C(1320, 230, 64), layer=1)
    b.add(WHITE, C(1320, 230, 54), layer=2)
    if evening:   # seven o'clock: supper time
        hour = PG([(1323, 229), (1306, 258), (1300, 255), (1317, 226)])
    else:
        hour = PG([(1320, 227), (1350, 246), (1346, 252), (1317, 233)])
    b.add(INK, R(1317, 190, 6, 44) + ' ' + hour, layer=3)
    for k in range(12):
        a = k * math.pi / 6
        b.add(P.INK, C(1320 + math.sin(a) * 44, 230 - math.cos(a) * 44, 3.5), layer=3)
    fc = P.CREAM
    b.add(fc, RR(1860, 360, 270, 970, 40), layer=1)
    b.add(dark(fc, 0.15), RR(2060, 380, 60, 930, 30), layer=2)
    b.add(dark(fc, 0.25), R(1866, 700, 258, 8), layer=2)
    b.add(STONE, RR(1890, 560, 18, 110, 9) + ' ' + RR(1890, 740, 18, 160, 9), layer=3)
    b.add(WHITE, R(1960, 430, 100, 120), layer=3)
    b.add(P.MUSTARD, C(2000, 470, 18), layer=4)
    b.add(P.TEAL, PG([(1970, 540), (2010, 500), (2050, 540)]), layer=4)
    for k, col in enumerate([P.CORAL, P.TEAL, P.MUSTARD]):
        b.add(col, C(1950 + k * 50, 800 + (k % 2) * 40, 14), layer=4)
    b.add(light(P.ROSE, 0.3), R(1960, 880, 80, 100), layer=4)
    b.flush()
    big_plant(svg, 1790, FLOOR, 110, P.CORAL_DARK, 23, kind='tall', tall=1.4)
    pendant(svg, 1620, 0, 220, P.MUSTARD, lit=tod != 'day', kind='dome', w=180)
    pendant(svg, 400, 0, 120, P.TEAL, lit=evening, kind='cone', w=120)
    b = svg.batch()
    # the kitchen table in front, with a jug of flowers
    tc = P.WOOD
    b.add(tc, RR(1240, 1120, 720, 36, 10), layer=2)
    b.add(dark(tc, 0.25), R(1250, 1156, 700, 16), layer=2)
    b.add(dark(tc, 0.15), R(1280, 1170, 26, 360) + ' ' + R(1894, 1170, 26, 360), layer=1)
    b.add(P.TEAL, RR(1300, 1040, 60, 80, 20), layer=3)
    for k in range(6):
        b.add(LEAF, leaf_d(1330, 1044, 70, 12, -50 + k * 20), layer=2)
    b.add(P.CORAL + '', flowers_d(Rng(24), 1290, 1370, 960, 1010, 5, 14), layer=4)
    b.add(P.MUSTARD, flowers_d(Rng(25), 1290, 1370, 960, 1010, 3, 10), layer=5)
    b.add(WHITE, RR(1830, 1090, 60, 30, 10), layer=3)
    b.add(P.CORAL, E(1760, 1116, 60, 8), layer=3)
    chair_side(b, 1170, 1520, 1.0, P.CREAM, 1, layer=3)
    chair_side(b, 2030, 1520, 1.0, P.CREAM, -1, layer=3)
    if evening:   # Sunday supper: the fish pie in its dish and the good plates
        b.add(WHITE, E(1430, 1114, 70, 10) + ' ' + E(1600, 1114, 70, 10), layer=3)
        b.add(light(P.TEAL, 0.5), E(1430, 1112, 46, 6) + ' ' + E(1600, 1112, 46, 6), layer=4)
        b.add(P.CORAL_DARK, RR(1670, 1068, 130, 50, 14), layer=3)
        b.add(MUSTARD_LIGHT, E(1735, 1070, 62, 14), layer=4)
        b.add(dark(MUSTARD_LIGHT, 0.2), E(1716, 1068, 16, 5) + ' ' + E(1758, 1072, 14, 4), layer=5)
    b.flush()
    if tod == 'day':
        sunbeam(svg, [(90, 720), (420, 720), (1000, 1920), (300, 1920)], 0.14)


def chair_side(b, x, base, s, col, facing=1, layer=0):
    """A kitchen chair seen from the side; its back at x, its seat towards facing."""
    f = facing
    seat = base - 330 * s
    b.add(col, RR(x - 15 * s, base - 600 * s, 30 * s, 600 * s, 12 * s), layer=layer)
    b.add(col, RR(min(x, x + f * 170 * s) - 5 * s, seat, 180 * s, 30 * s, 10 * s), layer=layer)
    b.add(col, R(x + f * 150 * s - 12 * s, seat + 20 * s, 24 * s, 310 * s), layer=layer)
    b.add(dark(col, 0.15), RR(min(x, x + f * 40 * s) - 5 * s, base - 560 * s, 50 * s, 26 * s, 8 * s) + ' ' +
          RR(min(x, x + f * 40 * s) - 5 * s, base - 470 * s, 50 * s, 26 * s, 8 * s), layer=layer + 1)
    b.add(dark(col, 0.2), R(min(x, x + f * 150 * s), base - 130 * s, 150 * s, 14 * s), layer=layer)


def cake(b, x, base, w, h, col, layer=0, slice_=False):
    cream = WHITE
    b.add(col, RR(x, base - h, w, h, 10), layer=layer)
    b.add(cream, RR(x - 4, base - h - 10, w + 8, 24, 12), layer=layer + 1)
    b.add(cream, R(x, base - h * 0.5, w, 10), layer=layer + 1)
    b.add(dark(col, 0.18), R(x + w * 0.75, base - h + 12, w * 0.25, h - 12), layer=layer + 1)
    for k in range(3):
        b.add(P.CORAL_DARK, C(x + w * (0.2 + 0.3 * k), base - h - 14, 8), layer=layer + 2)


def cafe(svg, night=False, tod=None):
    """3, 24 and 29: the Blue Kettle, inside, by day, after closing and before dawn: the front
    window on the harbour (by night its blind is down; before opening it is up on a grey
    harbour, the lamps still off), the counter of cakes."""
    rng = Rng(3)
    tod = tod or ('night' if night else 'day')
    blue = light(P.SEA, 0.5)
    wall(svg, blue, wainscot=(P.CREAM, 860))
    floor(svg, mix(P.WOOD, P.CREAM, 0.2), 'planks')
    # the front window with the kettle painted on the glass
    window(svg, 60, 250, 520, 640, view_town(tod, seed=31, sea_at=0.5), cols=3, rows=1,
           frame=WHITE, depth=26)
    b = svg.batch()
    kx, ky = 320, 520
    b.add(WHITE, d('M', kx - 70, ky + 60, 'Q', kx - 90, ky - 20, kx - 40, ky - 40, 'L', kx + 40, ky - 40, 'Q', kx + 90, ky - 20, kx + 70, ky + 60, 'z'), 0.8)
    b.add(WHITE, PG([(kx - 64, ky), (kx - 76, ky + 14), (kx - 120, ky - 40), (kx - 110, ky - 48)]), 0.8)
    b.add(WHITE, d('M', kx - 40, ky - 40, 'Q', kx, ky - 100, kx + 40, ky - 40, 'L', kx + 28, ky - 40, 'Q', kx, ky - 84, kx - 28, ky - 40, 'z'), 0.8)
    for k in range(3):
        b.add(WHITE, RR(kx - 50 + k * 40, ky + 90, 24, 8, 4), 0.8)
    b.flush()
    # striped awning edge seen through the top of the window
    b = svg.batch()
    for k in range(8):
        b.add(P.CORAL if k % 2 == 0 else WHITE, R(60 + k * 65, 250, 65, 60), layer=0)
        b.add(P.CORAL if k % 2 == 0 else WHITE, C(92.5 + k * 65, 310, 32.5), layer=0)
    b.flush()
    if night:   # closed: the roller blind down to the last pane's foot, its cord and ring
        b = svg.batch()
        linen = mix(P.CREAM, P.MUSTARD, 0.12)
        b.add(linen, R(86, 276, 468, 500), layer=0)
        for k in range(1, 6):
            b.add(dark(linen, 0.06), R(86, 276 + k * 84, 468, 6), layer=1)
        b.add(P.WOOD, RR(78, 770, 484, 18, 6), layer=2)
        b.add(dark(P.WOOD, 0.2), R(424, 788, 3, 60), layer=2)
        b.add(dark(P.WOOD, 0.2), C(425.5, 856, 9), layer=2)
        b.add(P.WOOD, RR(70, 262, 500, 22, 8), layer=3)
        b.flush()
    # bench under the window, a small table
    b = svg.batch()
    b.add(P.WOOD, RR(40, 1040, 560, 40, 8), layer=1)
    b.add(dark(P.WOOD, 0.2), R(60, 1080, 520, 250), layer=0)
    for k, col in enumerate([P.MUSTARD, P.CORAL, P.TEAL]):
        b.add(col, RR(70 + k * 170, 950, 150, 100, 30), layer=2)
        b.add(dark(col, 0.15), RR(160 + k * 170, 960, 50, 86, 20), layer=2)
    b.add(WHITE, E(330, 1140, 150, 18), layer=4)
    b.add(P.NAVY, R(322, 1150, 16, 180) + ' ' + RR(270, 1316, 120, 14, 6), layer=3)
    b.add(WHITE, RR(280, 1100, 44, 40, 8) + ' ' + RR(360, 1104, 40, 36, 8), layer=5)
    b.add(P.WOOD_DARK, E(302, 1102, 18, 4), layer=6)
    b.flush()
    # chalkboard menu: no words, only chalk scribbles and a cup
    b = svg.batch()
    b.add(P.WOOD_DARK, RR(740, 300, 300, 400, 14), layer=0)
    b.add('#34423f', R(758, 318, 264, 364), layer=1)
    b.flush()
    dd = []
    for k in range(6):
        y = 420 + k * 42
        w_ = rng.r(120, 190)
        dd.append(d('M', 780, y, 'q', 10, -10, 20, 0, 't', 20, 0, 't', 20, 0, 't', 20, 0, 'M', 780 + w_ - 30, y, 'h', 30))
    svg.stroke(' '.join(dd), '#e9efe6', 5, 0.8)
    svg.stroke(d('M', 850, 350, 'h', 80, 'M', 840, 375, 'h', 100), light(P.MUSTARD, 0.3), 7, 0.9)
    # pendant lamps
    for x, col, kind in [(330, P.MUSTARD, 'dome'), (860, P.TEAL, 'cone'), (1300, P.CORAL, 'dome'), (1920, P.MUSTARD, 'cone')]:
        pendant(svg, x, 0, 150 if kind == 'dome' else 200, col, lit=tod != 'dawn', kind=kind, w=150)
    # right half: shelves behind the counter
    shelf(svg, 1140, 420, 480, rng, items='jar')
    shelf(svg, 1140, 600, 480, Rng(33), items='mug')
    shelf(svg, 1720, 420, 420, Rng(34), items='plates')
    shelf(svg, 1720, 600, 420, Rng(35), items='mixed')
    b = svg.batch()
    # the counter
    ct = P.WOOD
    b.add(ct, RR(1120, 900, 1060, 40, 8), layer=3)
    b.add(P.TEAL, R(1136, 940, 1024, 356), layer=1)
    for k in range(14):
        b.add(P.TEAL_DARK, R(1150 + k * 74, 960, 6, 320), layer=2)
    b.add(dark(P.TEAL, 0.3), R(1136, 1276, 1024, 20), layer=2)
    # glass cake case with cakes
    b.add(light(P.SKY_DAY, 0.5), RR(1170, 700, 380, 200, 14), 0.6, layer=4)
    b.add(WHITE, R(1170, 800, 380, 8), layer=5)
    cake(b, 1200, 800, 90, 64, P.ROSE, layer=6)
    cake(b, 1320, 800, 80, 58, WOOD_LIGHT, layer=6)
    cake(b, 1430, 800, 90, 70, P.MUSTARD, layer=6)
    for k, col in enumerate([P.CORAL, P.TEAL, WOOD_LIGHT, P.ROSE]):
        b.add(col, RR(1200 + k * 84, 850, 60, 40, 18), layer=6)
        b.add(WHITE, E(1230 + k * 84, 852, 30, 8), layer=7)
    b.add(WHITE, PG([(1190, 890), (1230, 708), (1260, 708), (1220, 890)]), 0.35, layer=8)
    # the espresso machine
    b.add(STONE, RR(1860, 720, 240, 180, 16), layer=4)
    b.add(light(STONE, 0.35), RR(1876, 736, 208, 60, 10), layer=5)
    b.add(P.CORAL, R(1860, 800, 240, 30), layer=5)
    b.add(dark(STONE, 0.3), R(1900, 830, 24, 34) + ' ' + R(2036, 830, 24, 34), layer=5)
    b.add(WHITE, RR(1896, 864, 32, 30, 6) + ' ' + RR(2032, 864, 32, 30, 6), layer=6)
    for k in range(4):
        b.add(WHITE, RR(1880 + k * 0, 690 - k * 26, 60, 24, 6), layer=4)
        b.add(light(P.TEAL, 0.3), RR(2020, 690 - k * 26, 60, 24, 6), layer=4)
    b.add(P.MUSTARD, RR(1640, 820, 130, 80, 20), layer=4)
    b.add(WHITE, RR(1650, 800, 110, 30, 10), layer=5)
    b.flush()
    big_plant(svg, 1020, FLOOR, 90, P.CREAM, 36, kind='tall', tall=1.5)
    # the old water stain, shaped like Florida
    svg.path(d('M', 1480, 200, 'L', 1600, 196, 'Q', 1640, 200, 1660, 214, 'L', 1610, 220, 'Q', 1630, 260, 1652, 300, 'Q', 1664, 340, 1640, 350,
               'Q', 1616, 330, 1604, 290, 'Q', 1590, 250, 1560, 224, 'L', 1482, 222, 'z'), dark(blue, 0.12), 0.6)
    # bunting along the top of the wall
    bunting(svg, (0, 120), (1040, 120), 30, 12, size=38)
    bunting(svg, (1120, 120), (2160, 120), 30, 12, size=38)


def town_ground(svg, y0, col, kind='paving'):
    svg.rect(0, y0, W, H - y0, col)
    b = svg.batch()
    vx, vy = VP[0], y0 - 420
    seam = dark(col, 0.12)
    y = y0 + 30
    while y < H:
        b.add(seam, R(0, y, W, 4 + (y - y0) * 0.01))
        y += 40 + (y - y0) * 0.38
    xb = -2000
    while xb < W + 2000:
        xt = vx + (xb - vx) * (y0 - vy) / (H - vy)
        b.add(seam, PG([(xt - 1, y0), (xt + 1, y0), (xb + 3, H), (xb - 3, H)]))
        xb += 240
    b.flush()


def kiosk(b, x, base, w, col, layer=0, night=False):
    """A seaside kiosk with a striped awning (ice cream, tickets)."""
    h = w * 1.25
    b.add(WHITE, R(x, base - h, w, h), layer=layer)
    b.add(dark(WHITE, 0.12), R(x + w * 0.85, base - h, w * 0.15, h), layer=layer + 1)
    b.add(col, R(x, base - h * 0.45, w, h * 0.45), layer=layer + 1)
    b.add(WINDOW_LIT if night else '#8fc4d8', R(x + w * 0.1, base - h * 0.85, w * 0.8, h * 0.32), layer=layer + 1, lit=night)
    b.add(WHITE, R(x + w * 0.05, base - h * 0.52, w * 0.9, h * 0.06), layer=layer + 2)
    for k in range(6):
        sx = x - w * 0.08 + k * w * 1.16 / 6
        b.add(col if k % 2 == 0 else WHITE, PG([(sx, base - h - w * 0.28), (sx + w * 1.16 / 6, base - h - w * 0.28),
                                               (sx + w * 1.16 / 6, base - h * 0.9), (sx, base - h * 0.9)]), layer=layer + 3)
        b.add(col if k % 2 == 0 else WHITE, C(sx + w * 1.16 / 12, base - h * 0.9, w * 1.16 / 12), layer=layer + 3)
    b.add(dark(col, 0.2), PG([(x - w * 0.08, base - h - w * 0.28), (x + w * 0.5, base - h - w * 0.5), (x + w * 1.08, base - h - w * 0.28)]),
          layer=layer + 3)
    # a giant cone on the roof
    cx = x + w * 0.5
    cy = base - h - w * 0.5
    b.add(WOOD_LIGHT, PG([(cx - w * 0.12, cy - w * 0.05), (cx + w * 0.12, cy - w * 0.05), (cx, cy + w * 0.2)]), layer=layer + 4)
    b.add(P.ROSE, C(cx, cy - w * 0.1, w * 0.13), layer=layer + 4)


def promenade(svg):
    """4: the harbour promenade, day: the town across the bay, the lighthouse on its headland."""
    tod = 'day'
    sky(svg, tod, h=HORIZON + 10)
    sun(svg, 1760, 230, 60, tod)
    clouds(svg, Rng(4), [(260, 230, 120), (760, 140, 80), (1240, 300, 110), (2000, 420, 90), (1500, 120, 70)], tod)
    # the town climbing the hill across the bay, the headland with the lighthouse
    hills(svg, 820, 60, mix(LEAF, '#bcd8e6', 0.45), 41, x0=0, x1=1300, bottom=1010, step=300)
    far_town(svg, 0, 1160, 1004, Rng(42), 70, 140, ('#bcd8e6', 0.2), wmin=60, wmax=96)
    headland(svg, 1500, 2160, 760, 1010, mix(LEAF, '#bcd8e6', 0.35), side='right')
    lighthouse(svg, 1960, 790, 300)
    sea(svg, tod, 1000, 1290, seed=43)
    b = svg.batch()
    boat(b, 1380, 1090, 140, P.CORAL, Rng(44), kind='sail')
    boat(b, 1660, 1060, 90, WHITE, Rng(45), kind='sail', flip=True)
    boat(b, 700, 1080, 120, P.NAVY, Rng(46), kind='fish', flip=True)
    b.flush()
    gulls(svg, [(1180, 520, 28), (1260, 470, 20), (560, 640, 22)])
    # the promenade: wall top, railing, paving, lamps with bunting, a kiosk and benches
    svg.rect(0, 1270, W, 40, STONE)
    svg.rect(0, 1306, W, 14, dark(STONE, 0.2))
    town_ground(svg, 1320, light(STONE, 0.35))
    railing(svg, 0, W, 1272, 120, WHITE, step=110)
    for x in (880, 1280):
        lamp_post(svg, x, 1330, 620)
    lamp_post(svg, 60, 1330, 620)
    lamp_post(svg, 2100, 1330, 620)
    bunting(svg, (60, 640), (880, 640), 50, 14)
    bunting(svg, (880, 640), (1280, 640), 30, 7)
    bunting(svg, (1280, 640), (2100, 640), 50, 14)
    b = svg.batch()
    kiosk(b, 150, 1340, 280, P.TEAL)
    bench(b, 1820, 1350, 260, P.TEAL_DARK)
    bush(b, 1500, 1350, 220, LEAF, P.CORAL)
    b.add(P.CORAL_DARK, RR(1490, 1340, 240, 40, 8))
    b.flush()


def quay(svg, y, col=STONE, night=False, seed=7):
    """The quay's edge in the foreground: stone blocks, bollards, ropes, pots and crates."""
    rng = Rng(seed)
    svg.rect(0, y, W, H - y, col)
    b = svg.batch()
    b.add(light(col, 0.25), R(0, y, W, 26))
    b.add(dark(col, 0.25), R(0, y + 26, W, 10))
    x = -rng.r(0, 200)
    while x < W:
        w = rng.r(180, 260)
        b.add(dark(col, 0.12), R(x, y + 36, 4, 120), layer=1)
        x += w
    b.add(dark(col, 0.12), R(0, y + 150, W, 4), layer=1)
    b.flush()
    return rng


def bollard(b, x, base, s, col=P.NAVY, layer=0):
    b.add(col, RR(x - s * 0.4, base - s * 0.9, s * 0.8, s * 0.9, s * 0.12), layer=layer)
    b.add(col, RR(x - s * 0.55, base - s * 1.05, s * 1.1, s * 0.25, s * 0.12), layer=layer + 1)
    b.add(dark(col, 0.25), R(x + s * 0.15, base - s * 0.8, s * 0.25, s * 0.8), layer=layer + 1)


def lobster_pot(b, x, base, s, col=P.TEAL_DARK, layer=0):
    b.add(col, TOPROUND(x - s * 0.6, base - s * 0.8, s * 1.2, s * 0.8), 0.9, layer=layer)
    b.add(dark(col, 0.3), R(x - s * 0.6, base - s * 0.1, s * 1.2, s * 0.1), layer=layer + 1)
    for k in range(4):
        b.add(light(col, 0.4), R(x - s * 0.45 + k * s * 0.3, base - s * 0.62, s * 0.04, s * 0.52), layer=layer + 1)


def crate(b, x, base, w, h, col=P.WOOD, layer=0):
    b.add(col, R(x, base - h, w, h), layer=layer)
    for k in range(3):
        b.add(dark(col, 0.2), R(x, base - h + k * h / 3, w, 5), layer=layer + 1)
    b.add(dark(col, 0.3), R(x + w - w * 0.12, base - h, w * 0.12, h), layer=layer + 1)


def rope_coil(b, x, base, s, col=MUSTARD_LIGHT, layer=0):
    for k in range(3):
        b.add(dark(col, 0.12 * k), E(x, base - s * 0.18 - k * s * 0.14, s * (0.6 - k * 0.08), s * 0.18), layer=layer + k)
    b.add(dark(col, 0.35), E(x, base - s * 0.48, s * 0.2, s * 0.06), layer=layer + 3)


def rough_sea(svg, y0, y1, rng):
    """Rows of steep waves with foam on their crests, bigger towards the viewer."""
    rows = 5
    for j in range(rows):
        t = j / (rows - 1)
        y = y0 + (y1 - y0) * t
        amp = 18 + 40 * t
        wl = 160 + 220 * t
        col = mix('#4a7390', '#2a4660', t)
        x = -rng.r(0, wl)
        out = ['M', x, y + amp * 2]
        crest = []
        while x < W + wl:
            k = rng.r(0.8, 1.2)
            out += ['Q', x + wl * 0.35, y - amp * 0.2 * k, x + wl * 0.55, y - amp * k, 'Q', x + wl * 0.6, y + amp * 0.6,
                    x + wl, y + amp * 0.4]
            if rng.u() < 0.8:
                crest.append(d('M', x + wl * 0.3, y - amp * 0.35 * k, 'Q', x + wl * 0.5, y - amp * 1.25 * k, x + wl * 0.62,
                               y - amp * 0.1, 'Q', x + wl * 0.5, y - amp * 0.75 * k, x + wl * 0.3, y - amp * 0.35 * k, 'z'))
            x += wl
        out += ['L', x, y1 + 40, 'L', -wl, y1 + 40, 'z']
        with svg.lit():
            svg.path(d(*out), col, 0.92)
            svg.path(' '.join(crest), '#dfeaf0', 0.7)


def harbour(svg, tod):
    """5 and 19, and the start screen's and cards' harbour: the town across the water, boats at
    their moorings, the breakwater out to the lighthouse. tod: 'sunset', 'storm' or 'golden'."""
    storm = tod == 'storm'
    night = storm
    rng = Rng(5)
    sky(svg, tod, h=HORIZON + 20)
    if tod in ('sunset', 'golden'):
        sun(svg, 1290, 880, 80, tod)
        clouds(svg, Rng(51), [(300, 300, 130), (850, 200, 90), (1700, 260, 120), (2050, 520, 80), (560, 560, 70)], tod, 0.85)
    else:
        clouds(svg, Rng(52), [(200, 180, 220), (700, 320, 260), (1200, 150, 240), (1700, 300, 280), (2150, 160, 220),
                              (450, 560, 180), (1500, 580, 200), (1950, 640, 160)], 'storm', 0.95)
        # The lightning strikes between the heads of a figure on the left and the middle.
        glow(svg, 730, 330, 185, 235, '#c9d8ff', 0.5)
        with svg.lit():
            svg.path(PG([(x + 330, y) for x, y in [
                (452, 40), (478, 44), (436, 190), (486, 200), (420, 360), (462, 366), (352, 640),
                (392, 410), (350, 404), (404, 232), (356, 224)]]), '#f4f6ff')
    # headland and lighthouse at the harbour mouth
    land = {'sunset': mix(P.SKY_DUSK, '#7a5a8e', 0.3), 'golden': mix(LEAF, '#e9b99a', 0.45),
            'storm': '#243246'}[tod]
    headland(svg, 1580, 2160, 820, 1010, land, side='right')
    lighthouse(svg, 1985, 838, 280, lit=tod != 'golden' or True, beam_dir=-1, beam_len=700 if storm else 500)
    # the town across the water
    shift = {'sunset': ('#e9a08a', 0.25), 'golden': ('#f3c99a', 0.22), 'storm': ('#22335e', 0.55)}[tod]
    hills(svg, 880, 70, mix(land, shift[0], 0.2), 53, x0=0, x1=W, bottom=1010, step=280)
    far_town(svg, 0, 1470, 1006, Rng(54), 80, 170, shift, night=tod != 'golden', wmin=70, wmax=110)
    if not storm:
        string_lights(svg, (0, 900), (740, 905), 18, 16, night=True, r=5)
        string_lights(svg, (740, 905), (1460, 900), 18, 16, night=True, r=5)
    sea(svg, tod, 1000, 1360, seed=55, sunx=1290 if not storm else None)
    if storm:
        rough_sea(svg, 1030, 1350, Rng(56))
    # breakwater to the lighthouse
    svg.path(PG([(1560, 1012), (2160, 1000), (2160, 1040), (1560, 1030)]), dark(land, 0.25))
    b = svg.batch()
    boats = [(300, 1200, 230, P.CORAL, 'fish', False), (760, 1150, 180, WHITE, 'sail', True),
             (1560, 1170, 210, P.TEAL, 'sail', False), (1960, 1230, 260, P.NAVY, 'fish', True),
             (1180, 1100, 120, P.MUSTARD, 'sail', False)]
    for x, wl, L, col, kind, flip in boats:
        boat(b, x, wl, L, col, Rng(int(x)), kind=kind, flip=flip, night=night)
    if storm:   # every boat rolls its own way
        for k, (x, wl, L, col, kind, flip) in enumerate(boats):
            bb = svg.batch()
            boat(bb, x, wl, L, col, Rng(int(x)), kind=kind, flip=flip, night=night)
            svg.open(transform='rotate(%d %s %s)' % ((-7, 5, -5, 6, -8)[k], n(x), n(wl)))
            bb.flush()
            svg.close()
    else:
        b.flush()
    if storm:
        # Fewer, bolder streaks: each costs the rasterizer by its length.
        rain(svg, Rng(57), 115, 0, 0, W + 300, 1500, opacity=0.36)
    # the quay in front
    qcol = {'sunset': mix(STONE, '#c98f86', 0.35), 'golden': mix(STONE, P.SKY_SUNSET_LOW, 0.3), 'storm': '#4a5670'}[tod]
    quay(svg, 1340, qcol)
    b = svg.batch()
    bollard(b, 170, 1370, 80)
    bollard(b, 1940, 1370, 80)
    rope_coil(b, 420, 1400, 120)
    lobster_pot(b, 720, 1390, 110)
    lobster_pot(b, 840, 1380, 90, P.CORAL_DARK)
    crate(b, 1230, 1400, 150, 110)
    lobster_pot(b, 2080, 1390, 100)
    b.flush()
    svg.stroke(d('M', 170, 1300, 'Q', 260, 1260, 330, 1205) + ' ' + d('M', 1940, 1300, 'Q', 1960, 1260, 1990, 1225), '#d9c7a0', 6, 0.9)
    lit = True
    for x in (40, 1000, 2120):
        lamp_post(svg, x, 1350, 640, lit=lit, reach=2.2 if storm else 2.6)   # rain dims the halo
    if storm:
        for x in (40, 1000, 2120):   # lamps on the wet stones
            glow(svg, x, 1400, 70, 150, '#ffd98a', 0.35)
        rain(svg, Rng(58), 45, 0, 800, W + 300, 1450, opacity=0.4)   # the text box hides the rest
    else:
        bunting(svg, (40, 640), (1000, 640), 60, 16)
        bunting(svg, (1000, 640), (2120, 640), 60, 18)


def station(svg):
    """6: the railway station platform, morning: the canopy, the clock, the train in."""
    tod = 'morning'
    rng = Rng(6)
    sky(svg, tod, h=1100)
    sun(svg, 300, 420, 50, tod)
    clouds(svg, Rng(61), [(620, 330, 90), (1100, 420, 70), (1800, 360, 100)], tod)
    hills(svg, 900, 80, mix(LEAF, '#c9e6ef', 0.45), 62, bottom=1120, step=320)
    svg.rect(0, 960, 1150, 120, light(P.SEA, 0.3))
    far_town(svg, 0, 1100, 1040, Rng(63), 60, 120, ('#c9e6ef', 0.3), wmin=50, wmax=80)
    hills(svg, 1050, 30, mix(LEAF, P.SAGE, 0.4), 64, bottom=1140, step=200)
    b = svg.batch()
    for k in range(8):
        bush(b, k * 300 - 60, 1130, 300, mix(LEAF, GREEN, (k % 2) * 0.5), flowers=None, rng=Rng(65 + k))
    b.flush()
    # the far fence and the tracks
    svg.rect(0, 1120, W, 90, mix(STONE, P.WOOD, 0.3))
    b = svg.batch()
    b.add(dark(STONE, 0.35), R(0, 1150, W, 10) + ' ' + R(0, 1190, W, 10))
    x = 0
    while x < W:
        b.add(dark(P.WOOD, 0.3), R(x, 1140, 24, 70), layer=-1)
        x += 60
    b.flush()
    # the train along the far side of the platform, in the right half
    b = svg.batch()
    tx = 1150
    b.add(light(P.TEAL, 0.1), RR(tx, 620, 1100, 560, 40), layer=0)
    b.add(light(P.TEAL, 0.1), d('M', tx + 160, 620, 'L', tx + 60, 620, 'Q', tx - 40, 640, tx - 60, 900, 'L', tx - 60, 1180,
                                'L', tx + 160, 1180, 'z'), layer=0)
    b.add(dark(P.NAVY, 0.1), d('M', tx + 40, 690, 'L', tx + 2, 690, 'Q', tx - 30, 720, tx - 40, 860, 'L', tx + 40, 860, 'z'), layer=2)
    b.add(WARM_LIGHT, C(tx - 10, 1000, 22), layer=3)
    b.add(P.CREAM, R(tx, 660, 1100, 250), layer=1)
    b.add(P.NAVY, R(tx, 1050, 1100, 30), layer=1)
    b.add(dark(P.TEAL, 0.3), R(tx, 1150, 1100, 40), layer=1)
    for k in range(5):
        wx = tx + 60 + k * 190
        b.add(dark(P.NAVY, 0.1), RR(wx, 690, 150, 170, 22), layer=2)
        b.add(light(P.SKY_DAY, 0.35), RR(wx + 10, 700, 130, 150, 16), layer=3)
        b.add(WHITE, PG([(wx + 20, 840), (wx + 80, 710), (wx + 110, 710), (wx + 50, 840)]), 0.35, layer=4)
    b.add(dark(P.TEAL, 0.15), RR(tx + 1010, 700, 70, 380, 12), layer=2)
    b.add(P.MUSTARD, R(tx, 930, 1100, 18), layer=2)
    b.add(dark(P.TEAL, 0.3), R(tx, 620, 1100, 24), layer=2)
    b.flush()
    # the platform
    plat = light(STONE, 0.35)
    svg.rect(0, 1200, W, H - 1200, plat)
    svg.rect(0, 1200, W, 30, P.MUSTARD)
    svg.rect(0, 1230, W, 10, dark(plat, 0.2))
    town_ground(svg, 1240, plat)
    svg.rect(0, 1200, W, 30, P.MUSTARD)
    # the canopy: iron columns, roof, a scalloped valance
    cc = P.TEAL_DARK
    b = svg.batch()
    for x in (150, 880, 1280, 2010):
        b.add(cc, R(x - 14, 200, 28, 1130), layer=0)
        b.add(cc, RR(x - 30, 1300, 60, 40, 6), layer=0)
        b.add(cc, PG([(x - 14, 300), (x - 120, 200), (x - 90, 200), (x - 14, 270)]) + ' ' +
              PG([(x + 14, 300), (x + 120, 200), (x + 90, 200), (x + 14, 270)]), layer=0)
    b.add(light(P.CREAM, 0.2), R(0, 0, W, 170), layer=1)
    b.add(dark(P.CREAM, 0.1), R(0, 150, W, 30), layer=2)
    for k in range(0, W, 60):
        b.add(WHITE, TOPROUND(k, 176, 60, 0) + ' ' + d('M', k, 180, 'h', 60, 'v', 20, 'a', 30, 30, 0, 0, 1, -60, 0, 'z'), layer=2)
    b.add(cc, R(0, 170, W, 12), layer=3)
    for x in range(0, W, 180):   # roof trusses
        b.add(dark(P.CREAM, 0.18), PG([(x, 150), (x + 10, 150), (x + 100, 20), (x + 90, 20)]) + ' ' + R(x + 85, 0, 12, 150), layer=2)
    b.add(dark(P.CREAM, 0.18), R(0, 20, W, 10), layer=2)
    b.flush()
    # the clock hanging from the canopy, left half
    b = svg.batch()
    cx, cy = 700, 380
    b.add(cc, R(cx - 6, 182, 12, 100) + ' ' + RR(cx - 50, 270, 100, 20, 6), layer=0)
    b.add(cc, C(cx, cy, 92), layer=1)
    b.add(WHITE, C(cx, cy, 78), layer=2)
    for k in range(12):
        a = k * math.pi / 6
        b.add(INK, C(cx + math.sin(a) * 62, cy - math.cos(a) * 62, 5 if k % 3 == 0 else 3), layer=3)
    b.add(INK, PG([(cx - 4, cy), (cx + 4, cy), (cx + 3, cy - 58), (cx - 3, cy - 58)]), layer=3)
    b.add(INK, PG([(cx, cy - 4), (cx, cy + 4), (cx + 40, cy + 18), (cx + 42, cy + 12)]), layer=3)
    b.add(P.CORAL, C(cx, cy, 7), layer=4)
    # the station sign: a lighthouse emblem, no words
    b.add(P.NAVY, RR(90, 560, 300, 110, 16), layer=0)
    b.add(WHITE, RR(100, 570, 280, 90, 10), layer=1)
    b.add(P.NAVY, RR(108, 578, 264, 74, 8), layer=2)
    b.add(WHITE, PG([(140, 640), (160, 640), (156, 592), (144, 592)]), layer=3)
    b.add(P.CORAL, R(141, 608, 18, 10) + ' ' + R(142, 626, 16, 8), layer=4)
    b.add(WHITE, RR(190, 600, 150, 12, 6) + ' ' + RR(190, 624, 100, 12, 6), 0.7, layer=3)
    b.add(cc, R(150, 182, 10, 380) + ' ' + R(320, 182, 10, 380), layer=-1)
    # hanging baskets
    for x in (420, 1480, 1810):
        b.add(cc, R(x - 2, 182, 4, 120), layer=0)
        b.add(P.WOOD_DARK, d('M', x - 60, 300, 'h', 120, 'a', 60, 50, 0, 0, 1, -120, 0, 'z'), layer=2)
        b.add(LEAF, C(x - 40, 300, 32) + ' ' + C(x + 40, 300, 32) + ' ' + C(x, 290, 38), layer=1)
        b.add(P.CORAL, flowers_d(Rng(x), x - 70, x + 70, 270, 320, 6, 11), layer=3)
        b.add(P.ROSE, flowers_d(Rng(x + 1), x - 70, x + 70, 270, 320, 4, 10), layer=3)
    b.flush()
    # benches, tubs of flowers, a suitcase
    b = svg.batch()
    bench(b, 40, 1360, 300, P.TEAL_DARK)
    b.add(P.CORAL_DARK, RR(330, 1240, 120, 110, 14), layer=2)
    b.add(dark(P.CORAL_DARK, 0.2), R(420, 1250, 30, 100), layer=3)
    b.add(P.WOOD_DARK, RR(360, 1220, 60, 26, 10), layer=3)
    b.add(P.MUSTARD, R(330, 1280, 120, 10), layer=3)
    for x in (1100 - 140, 2080):
        b.add(P.WOOD, RR(x - 70, 1230, 140, 120, 10), layer=2)
        bush(b, x - 80, 1240, 160, LEAF, P.MUSTARD, rng=Rng(x), layer=3)
    b.flush()


def pub(svg):
    """7: the Anchor, the harbour pub, inside, night: warm lamps, the bar, a window on the dark
    harbour."""
    rng = Rng(7)
    green = '#2f5a55'
    wall(svg, green, wainscot=(P.WOOD_DARK, 820), ceiling=(dark(P.WOOD_DARK, 0.3), 110))
    floor(svg, dark(P.WOOD, 0.25), 'planks', skirting=dark(P.WOOD_DARK, 0.2))
    b = svg.batch()
    for x in range(60, W, 520):   # ceiling beams
        b.add(dark(P.WOOD_DARK, 0.45), PG([(x, 0), (x + 90, 0), (x + 90, 124), (x, 124)]))
    b.flush()
    # left half: a small-paned window on the harbour at night, a booth under it
    window(svg, 90, 300, 380, 440, view_town('night', seed=71, sea_at=0.55), frame=dark(P.WOOD_DARK, 0.2), cols=3, rows=3, depth=24)
    b = svg.batch()
    b.add(dark(P.CORAL_DARK, 0.25), RR(40, 880, 500, 170, 30), layer=0)
    for k in range(4):
        b.add(dark(P.CORAL_DARK, 0.4), R(80 + k * 120, 890, 8, 150), layer=1)
    b.add(P.WOOD_DARK, R(40, 1040, 500, 290), layer=0)
    b.add(dark(P.CORAL_DARK, 0.15), RR(30, 1010, 520, 50, 14), layer=1)
    b.add(P.WOOD, RR(180, 1090, 320, 26, 6), layer=2)
    b.add(dark(P.WOOD, 0.3), R(330, 1116, 22, 214), layer=2)
    for x in (230, 300, 420):
        b.add(light(P.MUSTARD, 0.1), RR(x, 1016, 40, 74, 6), layer=3)
        b.add(WHITE, RR(x - 2, 1006, 44, 18, 6), layer=4)
    b.flush()
    # the ship's wheel and a lifebuoy on the panelled wall
    b = svg.batch()
    wx, wy = 860, 480
    for k in range(8):
        a = k * math.pi / 4
        b.add(P.WOOD, PG([(wx + math.cos(a) * 10 - math.sin(a) * 8, wy + math.sin(a) * 10 + math.cos(a) * 8),
                          (wx + math.cos(a) * 150 - math.sin(a) * 8, wy + math.sin(a) * 150 + math.cos(a) * 8),
                          (wx + math.cos(a) * 150 + math.sin(a) * 8, wy + math.sin(a) * 150 - math.cos(a) * 8),
                          (wx + math.cos(a) * 10 + math.sin(a) * 8, wy + math.sin(a) * 10 - math.cos(a) * 8)]), layer=0)
        b.add(P.WOOD, C(wx + math.cos(a) * 160, wy + math.sin(a) * 160, 16), layer=1)
    b.add(P.WOOD, d('M', wx - 120, wy, 'a', 120, 120, 0, 1, 1, 240, 0, 'a', 120, 120, 0, 1, 1, -240, 0, 'z',
                    'M', wx - 96, wy, 'a', 96, 96, 0, 1, 0, 192, 0, 'a', 96, 96, 0, 1, 0, -192, 0, 'z'), layer=1)
    b.add(P.WOOD_DARK, C(wx, wy, 30), layer=2)
    b.flush()
    b = svg.batch()
    frame_pic(b, 640, 250, 120, 150, P.MUSTARD, 'boat', layer=0, mat=P.CREAM)
    frame_pic(b, 980, 680, 80, 100, P.MUSTARD, 'sea', layer=0, mat=P.CREAM)
    b.flush()
    b = svg.batch()
    b.add(P.WOOD_DARK, R(560, 120, 14, 60) + ' ' + RR(520, 170, 94, 16, 6), layer=0)
    b.add(P.MUSTARD, d('M', 530, 300, 'Q', 540, 200, 567, 196, 'Q', 594, 200, 604, 300, 'z'), layer=1)
    b.add(dark(P.MUSTARD, 0.2), d('M', 570, 200, 'Q', 594, 204, 604, 300, 'L', 580, 300, 'z') + ' ' + R(522, 296, 90, 12), layer=2)
    b.add(P.WOOD_DARK, C(567, 318, 10), layer=2)
    dx, dy = 700, 640
    b.add(P.INK, C(dx, dy, 72), layer=0)
    for k in range(20):
        a0 = k * math.pi / 10
        a1 = a0 + math.pi / 10
        col = P.CREAM if k % 2 else '#2a2226'
        b.add(col, PG([(dx, dy), (dx + math.cos(a0) * 60, dy + math.sin(a0) * 60), (dx + math.cos(a1) * 60, dy + math.sin(a1) * 60)]), layer=1)
    b.add(P.CORAL_DARK, C(dx, dy, 36), 0.5, layer=2)
    b.add(GREEN, C(dx, dy, 12), layer=3)
    b.add(P.CORAL, C(dx, dy, 5), layer=4)
    b.flush()
    # right half: the bar
    shelf(svg, 1150, 420, 560, rng, items='bottles', wood=P.WOOD)
    shelf(svg, 1150, 600, 560, Rng(72), items='bottles', wood=P.WOOD)
    shelf(svg, 1820, 420, 320, Rng(73), items='bottles', wood=P.WOOD)
    b = svg.batch()
    b.add(dark(P.WOOD_DARK, 0.1), RR(1830, 460, 300, 300, 20), layer=0)
    b.add('#6f8ea0', RR(1846, 476, 268, 268, 14), layer=1)
    b.add(light('#6f8ea0', 0.25), PG([(1860, 720), (1960, 490), (2000, 490), (1900, 720)]), layer=2)
    # the counter
    b.add(P.WOOD, RR(1120, 880, 1060, 44, 8), layer=3)
    b.add(P.WOOD_DARK, R(1136, 924, 1024, 372), layer=1)
    for k in range(7):
        b.add(dark(P.WOOD_DARK, 0.2), RR(1160 + k * 146, 960, 120, 300, 10), layer=2)
        b.add(light(P.WOOD_DARK, 0.08), RR(1172 + k * 146, 972, 96, 276, 8), layer=2)
    b.add(MUSTARD_LIGHT, R(1136, 1260, 1024, 12), layer=2)
    # beer taps and pints
    for k in range(4):
        tx = 1260 + k * 70
        b.add(STONE, R(tx - 8, 780, 16, 100), layer=4)
        b.add(rng.pick([P.CORAL, P.MUSTARD, P.TEAL, WHITE]), RR(tx - 14, 720, 28, 70, 10), layer=5)
    b.add(STONE, RR(1230, 760, 250, 22, 8), layer=5)
    for x in (1560, 1640, 2000):
        b.add(light(P.MUSTARD, 0.05), PG([(x, 790), (x + 54, 790), (x + 48, 880), (x + 6, 880)]), layer=4)
        b.add(WHITE, RR(x - 2, 776, 58, 22, 8), layer=5)
    # glasses hanging over the bar
    b.add(dark(P.WOOD_DARK, 0.3), R(1140, 160, 1000, 24), layer=0)
    for k in range(16):
        gx = 1170 + k * 60
        b.add(light('#9fc0cc', 0.3), PG([(gx, 186), (gx + 30, 186), (gx + 22, 240), (gx + 8, 240)]), 0.7, layer=1)
    b.flush()
    # stools
    b = svg.batch()
    for x in (1190, 1990):
        b.add(P.CORAL_DARK, RR(x - 70, 1080, 140, 36, 14), layer=1)
        b.add(dark(P.WOOD_DARK, 0.3), R(x - 8, 1116, 16, 214) + ' ' + RR(x - 50, 1230, 100, 12, 6), layer=0)
    b.flush()
    # warm lamps
    for x in (300, 930, 1480, 1940):
        pendant(svg, x, 110, 120, P.MUSTARD if x % 2 else P.CORAL_DARK, lit=True, kind='dome', w=130)
    string_lights(svg, (1140, 300), (1640, 300), 30, 10, night=True)
    string_lights(svg, (1640, 300), (2160, 300), 30, 10, night=True)
    glow(svg, 1600, 820, 700, 220, GLOW, 0.25)


def clinic(svg, night=False, lights=True):
    """8, 25 and 27: the town clinic, Michael's consulting room, by day, by night with every
    light on, and by night with the power out (the storm)."""
    rng = Rng(8)
    mint = light(P.SAGE, 0.62)
    wall(svg, mint)
    svg.rect(0, 880, W, FLOOR - 880, light(P.SAGE, 0.35))
    svg.rect(0, 870, W, 18, WHITE)
    floor(svg, light('#a9bcc6', 0.3), 'lino')
    # ceiling lights
    for x in (520, 1640):
        svg.path(RR(x - 220, 0, 440, 40, 10), WHITE)
        if not lights:
            svg.path(RR(x - 200, 10, 400, 22, 8), light(STONE, 0.4))
            continue
        with svg.lit():
            svg.path(RR(x - 200, 10, 400, 22, 8), '#fffbe9')
        glow(svg, x, 40, 500, 160, '#fffbe9', 0.5)
    # left half: window with a half-raised blind, a tall plant
    def view(svg_, x, y, w, h):
        view_town('night' if night else 'day', seed=81, sea_at=0.6)(svg_, x, y, w, h)
        bb = svg_.batch()
        for k in range(13):
            bb.add(WHITE, R(x, y + k * 20, w, 15), 0.92)
        bb.add(light(STONE, 0.3), R(x, y + 262, w, 14))
        bb.flush()
    window(svg, 90, 270, 360, 520, view, cols=1, rows=1, depth=22)
    big_plant(svg, 80, FLOOR, 120, P.TEAL, 82, kind='tall', tall=1.7)
    # certificates over the desk
    b = svg.batch()
    frame_pic(b, 820, 400, 130, 160, P.WOOD_DARK, 'people', layer=0, mat=WHITE)
    b.add(INK, C(740, 420, 4) + ' ' + C(990, 440, 4), 0.5, layer=0)   # nails waiting for the diplomas
    # the diplomas, still leaning on the desk against the wall
    for fx, fy, lean in ((930, 770, 16), (960, 800, 10)):
        b.add(P.WOOD_DARK, PG([(fx, fy + 180), (fx + 120, fy + 180), (fx + 120 + lean, fy), (fx + lean, fy)]), layer=3)
        b.add(P.CREAM, PG([(fx + 10, fy + 170), (fx + 110, fy + 170), (fx + 110 + lean, fy + 10), (fx + 10 + lean, fy + 10)]), layer=3)
        for k in range(3):
            b.add(dark(P.CREAM, 0.25), R(fx + 30 + lean * 0.7, fy + 40 + k * 22, 64 - (k % 2) * 24, 6), layer=3)
        b.add(P.MUSTARD, C(fx + 84, fy + 140, 14), layer=3)
    # desk, monitor, lamp, files
    desk = light(P.WOOD, 0.15)
    b.add(desk, RR(680, 950, 400, 30, 6), layer=3)
    b.add(dark(desk, 0.3), R(690, 980, 380, 12), layer=3)
    b.add(WHITE, R(700, 992, 170, 338), layer=2)
    b.add(dark(WHITE, 0.1), R(700, 1090, 170, 6) + ' ' + R(700, 1200, 170, 6), layer=3)
    b.add(STONE, C(785, 1040, 7) + ' ' + C(785, 1148, 7) + ' ' + C(785, 1260, 7), layer=3)
    b.add(dark(desk, 0.2), R(1040, 992, 24, 338), layer=2)
    b.add(P.NAVY, RR(760, 720, 260, 170, 12), layer=4)
    b.add(light(P.SKY_DAY, 0.35), R(774, 734, 232, 140), layer=5)
    b.add(WHITE, R(790, 760, 120, 12) + ' ' + R(790, 786, 160, 10) + ' ' + R(790, 808, 90, 10), 0.8, layer=6)
    b.add(P.TEAL, R(930, 830, 60, 30), layer=6)
    b.add(P.NAVY, R(880, 890, 20, 46) + ' ' + RR(840, 930, 100, 14, 6), layer=4)
    b.add(STONE, RR(760, 930, 70, 16, 6), layer=4)
    for k, col in enumerate([P.MUSTARD, P.CORAL, light(P.TEAL, 0.3)]):
        b.add(col, R(990, 930 - k * 14, 80, 14), layer=4)
    b.add(P.TEAL_DARK, RR(700, 880, 40, 66, 8), layer=4)
    for k in range(3):
        b.add((P.CORAL, P.NAVY, P.MUSTARD)[k], R(706 + k * 11, 850 - k * 8, 6, 40), layer=3)
    b.flush()
    # right half: eye chart, couch, the pressure gauge, a glass cabinet
    b = svg.batch()
    b.add(SHADOW, R(1188, 372, 170, 400), 0.12, layer=0)
    b.add(WHITE, R(1180, 360, 170, 400), layer=1)
    size = [46, 34, 26, 20, 15, 12, 9]
    yy = 390
    for k, sz in enumerate(size):
        count = k + 1
        total = count * sz * 1.5
        for j in range(count):
            xx = 1265 - total / 2 + j * sz * 1.5
            b.add(INK, RR(xx, yy, sz, sz, sz * 0.2) if (j + k) % 3 else PG([(xx, yy + sz), (xx + sz / 2, yy), (xx + sz, yy + sz)]), layer=2)
        yy += sz + 16
    b.add(P.CORAL, R(1190, yy + 4, 150, 4), layer=2)
    # couch
    b.add(STONE, R(1440, 1080, 14, 250) + ' ' + R(1940, 1080, 14, 250), layer=1)
    b.add(STONE, R(1440, 1200, 514, 10), layer=1)
    b.add(P.TEAL, RR(1410, 1010, 580, 80, 20), layer=2)
    b.add(dark(P.TEAL, 0.2), R(1420, 1066, 560, 20), layer=3)
    b.add(P.TEAL, d('M', 1410, 1030, 'L', 1420, 940, 'Q', 1430, 920, 1460, 922, 'L', 1560, 1010, 'z'), layer=2)
    b.add(WHITE, R(1560, 1006, 380, 12), 0.9, layer=4)
    b.add(WHITE, RR(1430, 930, 110, 60, 24), layer=4)
    b.add(STONE, RR(1980, 1200, 120, 24, 6) + ' ' + R(1990, 1224, 10, 106) + ' ' + R(2080, 1224, 10, 106), layer=2)
    # gauge
    b.add(STONE, C(1780, 620, 54), layer=1)
    b.add(WHITE, C(1780, 620, 44), layer=2)
    b.add(INK, PG([(1778, 622), (1782, 618), (1808, 594), (1804, 590)]), layer=3)
    b.add(P.CORAL, C(1780, 620, 6), layer=3)
    b.flush()
    svg.stroke(d('M', 1780, 674, 'Q', 1790, 760, 1740, 820, 'Q', 1700, 870, 1760, 900), P.NAVY, 8)
    b = svg.batch()
    b.add(WHITE, RR(1860, 320, 260, 420, 10), layer=0)
    b.add(light(P.SKY_DAY, 0.55), R(1876, 336, 110, 388) + ' ' + R(1994, 336, 110, 388), layer=1)
    b.add(WHITE, R(1876, 460, 228, 8) + ' ' + R(1876, 590, 228, 8), layer=2)
    r2 = Rng(83)
    for row, yb in enumerate((460, 590, 724)):
        x = 1890
        while x < 2080:
            w_ = r2.r(26, 40)
            col = r2.pick([WHITE, P.MUSTARD, light(P.TEAL, 0.3), light(P.CORAL, 0.4), P.CREAM])
            b.add(col, RR(x, yb - r2.r(50, 90), w_, 100, 6), layer=1)
            x += w_ + 10
    b.add(WHITE, PG([(1890, 720), (1940, 340), (1964, 340), (1914, 720)]), 0.4, layer=3)
    b.flush()
    # a privacy curtain drawn back at the right edge
    b = svg.batch()
    b.add(STONE, R(1980, 100, 180, 10), layer=0)
    cur = light(P.SEA, 0.55)
    b.add(cur, d('M', 2040, 110, 'L', 2160, 110, 'L', 2160, 1230, 'L', 2080, 1230, 'Q', 2040, 700, 2040, 110, 'z'), layer=1)
    for k in range(3):
        b.add(dark(cur, 0.12), R(2070 + k * 30, 110, 10, 1110), layer=2)
    b.flush()


def bicycle(svg, x, base, s, col):
    r = s * 0.32
    w1, w2 = (x - s * 0.5, base - r), (x + s * 0.5, base - r)
    dd = d('M', w1[0] - r, w1[1], 'a', r, r, 0, 1, 1, 2 * r, 0, 'a', r, r, 0, 1, 1, -2 * r, 0,
           'M', w2[0] - r, w2[1], 'a', r, r, 0, 1, 1, 2 * r, 0, 'a', r, r, 0, 1, 1, -2 * r, 0)
    svg.stroke(dd, P.INK, s * 0.04, 0.85)
    fr = d('M', w1[0], w1[1], 'L', x - s * 0.05, base - r, 'L', x + s * 0.3, base - r * 2.1, 'L', x - s * 0.2, base - r * 2.1, 'z',
           'M', x + s * 0.3, base - r * 2.1, 'L', w2[0], w2[1], 'M', x - s * 0.2, base - r * 2.1, 'L', x - s * 0.26, base - r * 2.5,
           'M', x + s * 0.3, base - r * 2.1, 'L', x + s * 0.28, base - r * 2.6, 'l', s * 0.12, 0)
    svg.stroke(fr, col, s * 0.05)
    svg.path(RR(x - s * 0.36, base - r * 2.6, s * 0.2, s * 0.06, s * 0.03), P.INK)


def school(svg):
    """9: Wrenhaven High School, the courtyard, day: brick, tall windows, trees, bikes."""
    rng = Rng(9)
    sky(svg, 'day', h=700)
    clouds(svg, Rng(91), [(300, 150, 90), (1300, 110, 80), (2000, 180, 100)], 'day')
    brick = mix(BRICK, P.CORAL, 0.25)
    svg.rect(0, 200, W, 1060, brick)
    b = svg.batch()
    y = 230
    k = 0
    while y < 1250:   # a hint of brick courses
        x = (k % 2) * 60
        while x < W:
            b.add(dark(brick, 0.1), R(x, y, 90, 8), 0.6)
            x += 260 + (k * 37) % 120
        y += 56
        k += 1
    b.add(P.CREAM, R(0, 180, W, 40), layer=1)
    b.add(dark(P.CREAM, 0.2), R(0, 220, W, 10), layer=1)
    b.add(P.CREAM, R(0, 700, W, 24), layer=1)
    b.flush()
    # a pediment with the clock, right half
    svg.path(PG([(1700, 180), (2000, 30), (2300, 180)]), P.CREAM)
    svg.path(PG([(1760, 170), (2000, 56), (2240, 170)]), brick)
    b = svg.batch()
    cx, cy = 1990, 300
    b.add(P.CREAM, C(cx, cy, 78), layer=0)
    b.add(WHITE, C(cx, cy, 64), layer=1)
    for k in range(12):
        a = k * math.pi / 6
        b.add(INK, C(cx + math.sin(a) * 52, cy - math.cos(a) * 52, 4), layer=2)
    b.add(INK, PG([(cx - 3, cy), (cx + 3, cy), (cx + 2, cy - 46), (cx - 2, cy - 46)]) + ' ' + PG([(cx, cy - 3), (cx, cy + 3), (cx - 32, cy + 14), (cx - 33, cy + 9)]),
          layer=2)
    b.flush()
    # two floors of tall windows
    b = svg.batch()
    for floor_y, hgt in ((300, 340), (780, 380)):
        for k in range(9):
            wx = 40 + k * 240
            if floor_y == 300 and 1850 < wx < 2130:
                continue
            if floor_y == 780 and 60 < wx < 400:
                continue
            b.add(P.CREAM, R(wx - 14, floor_y - 14, 168, hgt + 28), layer=0)
            b.add('#8fc4d8', R(wx, floor_y, 140, hgt), layer=1)
            b.add('#c8e6ef', PG([(wx, floor_y), (wx + 80, floor_y), (wx, floor_y + hgt * 0.5)]), layer=2)
            b.add(WHITE, R(wx + 66, floor_y, 8, hgt) + ' ' + R(wx, floor_y + hgt * 0.33, 140, 8) + ' ' + R(wx, floor_y + hgt * 0.66, 140, 8), layer=3)
            b.add(light(P.CREAM, 0.3), R(wx - 22, floor_y + hgt + 10, 184, 18), layer=3)
    # the entrance, left half
    b.add(P.CREAM, R(70, 720, 340, 540), layer=4)
    b.add(P.TEAL_DARK, TOPROUND(110, 800, 260, 460), layer=5)
    b.add(dark(P.TEAL_DARK, 0.2), R(238, 840, 6, 420), layer=6)
    b.add('#a9d6e5', TOPROUND(140, 830, 200, 170), layer=6)
    b.add(P.TEAL_DARK, R(236, 830, 8, 170), layer=7)
    b.add(P.NAVY, RR(40, 700, 400, 40, 8), layer=7)
    b.add(STONE, R(40, 1250, 400, 30) + ' ' + R(20, 1280, 440, 30), layer=7)
    b.flush()
    # the courtyard
    town_ground(svg, 1260, light(STONE, 0.3))
    b = svg.batch()
    # planters with trees, benches, a board
    for tx in (760, 1380):
        b.add(STONE, RR(tx - 110, 1200, 220, 110, 12), layer=0)
        tree(b, tx, 1210, 200, LEAF, layer=1, rng=Rng(tx))
    bench(b, 560, 1330, 180, P.WOOD)
    bench(b, 1450, 1330, 180, P.WOOD)
    # the notice board on its posts
    b.add(P.WOOD_DARK, R(1190, 1000, 12, 300) + ' ' + R(1318, 1000, 12, 300), layer=0)
    b.add(P.WOOD_DARK, RR(1170, 860, 180, 160, 8), layer=1)
    b.add(mix(P.WOOD, P.CREAM, 0.4), R(1182, 872, 156, 136), layer=2)
    for k, (px, py, col) in enumerate(((1192, 884, WHITE), (1262, 892, P.MUSTARD), (1200, 950, light(P.TEAL, 0.4)), (1270, 944, P.ROSE))):
        b.add(col, R(px, py, 58, 50), layer=3)
        b.add(P.CORAL_DARK, C(px + 29, py + 6, 4), layer=4)
    b.flush()
    b = svg.batch()
    for k in range(4):
        b.add((P.CORAL, P.MUSTARD, P.TEAL, P.ROSE)[k], R(1540 + k * 60, 1290 + (k % 2) * 10, 50, 10), layer=0)
    b.flush()
    for k, col in enumerate((P.CORAL, P.TEAL, P.MUSTARD)):
        bicycle(svg, 1860 + k * 110, 1320, 200, col)
    svg.rect(1780, 1240, 360, 10, STONE)
    bunting(svg, (0, 720), (1060, 730), 40, 16)
    bunting(svg, (1100, 730), (2160, 720), 40, 16)


def ferris_wheel(svg, cx, cy, r, base, night=True):
    rng = Rng(101)
    legs = P.NAVY if not night else '#2a3d6e'
    with svg.lit():
        svg.path(PG([(cx - 12, cy), (cx + 12, cy), (cx - r * 0.5 + 20, base), (cx - r * 0.5 - 20, base)]) + ' ' +
                 PG([(cx - 12, cy), (cx + 12, cy), (cx + r * 0.5 + 20, base), (cx + r * 0.5 - 20, base)]), legs)
        spokes = []
        for k in range(16):
            a = k * math.pi / 8
            spokes.append(d('M', cx, cy, 'L', cx + math.cos(a) * r, cy + math.sin(a) * r))
        svg.stroke(' '.join(spokes), '#6f86b8', 5)
        svg.stroke(d('M', cx - r, cy, 'a', r, r, 0, 1, 1, 2 * r, 0, 'a', r, r, 0, 1, 1, -2 * r, 0), '#f2e9f7', 12)
        svg.stroke(d('M', cx - r * 0.9, cy, 'a', r * 0.9, r * 0.9, 0, 1, 1, 1.8 * r, 0, 'a', r * 0.9, r * 0.9, 0, 1, 1, -1.8 * r, 0),
                   '#b99ad9', 6)
    b = svg.batch()
    for k in range(48):
        a = k * math.pi / 24
        b.add(WARM_LIGHT if k % 2 else '#ff9fb0', C(cx + math.cos(a) * r, cy + math.sin(a) * r, 7), lit=True, layer=3)
        b.add(WARM_LIGHT, C(cx + math.cos(a) * r, cy + math.sin(a) * r, 18), 0.15, lit=True, layer=2)
    cols = [P.CORAL, P.MUSTARD, P.TEAL, P.ROSE, P.LILAC, light(P.SEA, 0.2)]
    for k in range(12):
        a = k * math.pi / 6 + 0.13
        gx, gy = cx + math.cos(a) * r, cy + math.sin(a) * r
        col = cols[k % len(cols)]
        b.add(col, d('M', gx - 40, gy + 26, 'L', gx + 40, gy + 26, 'Q', gx + 44, gy + 88, gx, gy + 90, 'Q', gx - 44, gy + 88, gx - 40, gy + 26, 'z'),
              layer=4, lit=True)
        b.add(dark(col, 0.3), d('M', gx - 36, gy + 26, 'Q', gx, gy - 8, gx + 36, gy + 26, 'z'), layer=4, lit=True)
        b.add(WINDOW_LIT, R(gx - 28, gy + 36, 56, 18), layer=5, lit=True)
        b.add('#2a3d6e', R(gx - 3, gy, 6, 14), layer=4, lit=True)
    b.add('#f2e9f7', C(cx, cy, 40), layer=5, lit=True)
    b.add(P.CORAL, C(cx, cy, 22), layer=6, lit=True)
    b.flush()


def stall(b, x, base, w, col, night=True, layer=0):
    h = w * 0.9
    b.add(light(P.CREAM, 0.1), R(x, base - h, w, h), layer=layer)
    b.add(WINDOW_LIT if night else light(P.CREAM, 0.4), R(x + w * 0.08, base - h * 0.85, w * 0.84, h * 0.45), layer=layer + 1, lit=night)
    b.add(col, R(x, base - h * 0.35, w, h * 0.35), layer=layer + 1)
    b.add(light(col, 0.4), R(x, base - h * 0.36, w, h * 0.05), layer=layer + 2)
    n_ = 5
    for k in range(n_):
        sx = x - w * 0.05 + k * w * 1.1 / n_
        c2 = col if k % 2 == 0 else WHITE
        b.add(c2, PG([(sx, base - h - w * 0.3), (sx + w * 1.1 / n_, base - h - w * 0.3), (sx + w * 1.1 / n_, base - h * 0.9), (sx, base - h * 0.9)]),
              layer=layer + 3)
        b.add(c2, C(sx + w * 0.55 / n_, base - h * 0.9, w * 0.55 / n_), layer=layer + 3)
    b.add(col, PG([(x - w * 0.05, base - h - w * 0.3), (x + w * 0.5, base - h - w * 0.55), (x + w * 1.05, base - h - w * 0.3)]), layer=layer + 3)
    for k in range(5):   # prizes: little teddies and balloons
        px = x + w * (0.18 + k * 0.16)
        b.add((P.CORAL, P.MUSTARD, P.TEAL, P.ROSE, P.LILAC)[k], C(px, base - h * 0.62, w * 0.05), layer=layer + 2, lit=night)


def carousel(svg, x, base, w, night=True):
    b = svg.batch()
    h = w * 0.95
    top = base - h
    b.add(light(P.CREAM, 0.2), RR(x - w * 0.5, base - w * 0.12, w, w * 0.12, 8), layer=0)
    for k in range(5):
        px = x - w * 0.4 + k * w * 0.2
        b.add('#e9d8a6', R(px - 5, top + w * 0.28, 10, h - w * 0.38), layer=1, lit=night)
        hy = base - w * (0.35 + 0.08 * (k % 2))
        col = (WHITE, P.ROSE, P.MUSTARD, light(P.SEA, 0.3), WHITE)[k]
        b.add(col, RR(px - w * 0.07, hy, w * 0.14, w * 0.07, w * 0.03), layer=2, lit=night)
        b.add(col, RR(px + w * 0.04, hy - w * 0.06, w * 0.04, w * 0.08, w * 0.02), layer=2, lit=night)
        b.add(col, R(px - w * 0.05, hy + w * 0.06, w * 0.015, w * 0.06) + ' ' + R(px + w * 0.035, hy + w * 0.06, w * 0.015, w * 0.06),
              layer=2, lit=night)
    b.add(WINDOW_LIT, R(x - w * 0.5, top + w * 0.28, w, w * 0.1), 0.25, layer=0, lit=night)
    n_ = 8
    for k in range(n_):
        c2 = P.CORAL if k % 2 == 0 else P.CREAM
        x0 = x - w * 0.55 + k * w * 1.1 / n_
        b.add(c2, PG([(x, top), (x0, top + w * 0.25), (x0 + w * 1.1 / n_, top + w * 0.25)]), layer=3, lit=night)
        b.add(c2, d('M', x0, top + w * 0.25, 'h', w * 1.1 / n_, 'a', w * 0.55 / n_, w * 0.55 / n_ * 0.8, 0, 0, 1, -w * 1.1 / n_, 0, 'z'),
              layer=3, lit=night)
    b.add(P.MUSTARD, C(x, top - 10, 16) + ' ' + R(x - 4, top - 50, 8, 40), layer=4, lit=night)
    b.add(P.CORAL, PG([(x + 4, top - 50), (x + 40, top - 40), (x + 4, top - 30)]), layer=4, lit=night)
    for k in range(13):
        bx = x - w * 0.55 + k * w * 1.1 / 12
        b.add(WARM_LIGHT, C(bx, top + w * 0.25, 6), layer=5, lit=True)
    b.flush()
    glow(svg, x, base - h * 0.4, w * 0.8, h * 0.6, GLOW, 0.35)


def funfair(svg):
    """10: the funfair on the pier at night: the Ferris wheel, a carousel, stalls, lights."""
    sky(svg, 'night', h=1100)
    with svg.lit():
        stars(svg, Rng(100), 90, 0, 0, W, 800)
    moon_crescent(svg, 420, 200, 56)
    sea(svg, 'night', 1040, 1300, seed=102)
    # far shore lights
    with svg.lit():
        far_town(svg, 0, 900, 1046, Rng(103), 30, 60, ('#22335e', 0.45), night=True, wmin=40, wmax=70)
    ferris_wheel(svg, 1780, 720, 540, 1300)
    b = svg.batch()
    stall(b, 40, 1300, 300, P.CORAL)
    stall(b, 660, 1300, 260, P.TEAL)
    stall(b, 2040, 1300, 240, P.MUSTARD)
    b.flush()
    carousel(svg, 1090 - 560 + 40, 1300, 380)
    # the pier deck and its railing of lights
    svg.rect(0, 1290, W, H - 1290, '#3a3f63')
    b = svg.batch()
    y = 1300
    while y < H:
        b.add('#2d3152', R(0, y, W, 4))
        y += 40 + (y - 1290) * 0.3
    b.flush()
    for a, bb in (((0, 1140), (540, 1140)), ((540, 1140), (1060, 1140)), ((1100, 1140), (1620, 1140)), ((1620, 1140), (2160, 1140))):
        string_lights(svg, a, bb, 10, 10, night=True, r=6)
    string_lights(svg, (0, 560), (1040, 620), 60, 18, night=True, colours=(WARM_LIGHT, '#ff9fb0', '#9fe3ff'), r=8)
    string_lights(svg, (1100, 620), (2160, 560), 60, 18, night=True, colours=(WARM_LIGHT, '#ff9fb0', '#9fe3ff'), r=8)
    glow(svg, 1080, 1290, 1300, 120, '#ffcf80', 0.3)


def plank_wall(svg, col, y1=FLOOR, step=90):
    svg.rect(0, 0, W, y1, col)
    b = svg.batch()
    x = 0
    while x < W:
        b.add(dark(col, 0.14), R(x, 0, 5, y1))
        x += step
    b.flush()


def tool_wall(svg, x, y, w, h):
    b = svg.batch()
    b.add(light(P.WOOD, 0.45), R(x, y, w, h), layer=0)
    b.add(dark(P.WOOD, 0.2), R(x, y + h, w, 10), layer=0)
    for i in range(int(w / 30)):
        for j in range(int(h / 30)):
            b.add(dark(light(P.WOOD, 0.45), 0.2), C(x + 15 + i * 30, y + 15 + j * 30, 3), layer=1)
    ink = '#4a4f5c'
    # saw, hammer, wrench, clamp, chisels
    b.add(STONE, PG([(x + 30, y + 60), (x + 190, y + 60), (x + 190, y + 90), (x + 30, y + 120)]), layer=2)
    b.add(P.CORAL_DARK, RR(x + 180, y + 50, 60, 50, 14), layer=2)
    b.add(P.WOOD_DARK, R(x + 40, y + 160, 16, 150), layer=2)
    b.add(ink, RR(x + 20, y + 150, 60, 30, 6), layer=2)
    b.add(ink, R(x + 110, y + 150, 14, 150) + ' ' + C(x + 117, y + 150, 20) + ' ' + C(x + 117, y + 300, 16), layer=2)
    b.add(P.MUSTARD, R(x + 160, y + 160, 20, 120) + ' ' + R(x + 160, y + 160, 70, 20) + ' ' + R(x + 160, y + 260, 70, 20), layer=2)
    for k in range(4):
        b.add(P.WOOD, RR(x + 40 + k * 50, y + 340, 18, 60, 6), layer=2)
        b.add(STONE, R(x + 44 + k * 50, y + 400, 10, 40 + k * 6), layer=2)
    b.flush()


def boatyard(svg, night=False):
    """11 and 21: Mark's boatyard workshop, day and night: the doors open on the harbour, a
    boat on trestles. By night the lamps light the shed and the harbour outside is dark."""
    rng = Rng(11)
    plank_wall(svg, mix(P.WOOD, P.CREAM, 0.45))
    # roof trusses
    b = svg.batch()
    tc = P.WOOD_DARK
    b.add(tc, R(0, 90, W, 30))
    for x in range(0, W + 1, 540):
        b.add(tc, PG([(x, 120), (x + 18, 120), (x + 288, 0), (x + 252, 0)]) + ' ' + PG([(x + 540, 120), (x + 522, 120), (x + 252, 0), (x + 288, 0)]))
    b.flush()
    floor(svg, mix(STONE, P.WOOD, 0.25), 'planks', skirting=P.WOOD_DARK)
    # the big doors open on the harbour
    tod = 'night' if night else 'day'

    def view(svg_, x, y, w, h):
        sky(svg_, tod, x, y, w, h * 0.6)
        if night:
            stars(svg_, Rng(110), 26, x + 20, y + 20, x + w - 20, y + h * 0.5)
            moon_crescent(svg_, x + w * 0.7, y + h * 0.14, 38)
        clouds(svg_, Rng(111), [(x + w * 0.3, y + h * 0.15, 70), (x + w * 0.75, y + h * 0.3, 50)], tod)
        land = mix(LEAF, '#bcd8e6', 0.4)
        with svg_.lit():
            hills(svg_, y + h * 0.52, 30, night_tone(land) if night else land, 112, x0=x, x1=x + w,
                  bottom=y + h * 0.62, step=200)
        sea(svg_, tod, y + h * 0.6, y + h, x, x + w, seed=113)
        bb = svg_.batch()
        boat(bb, x + w * 0.3, y + h * 0.78, 160, P.CORAL, Rng(114), kind='sail', night=night)
        boat(bb, x + w * 0.75, y + h * 0.7, 100, WHITE, Rng(115), kind='fish', flip=True, night=night)
        bb.flush()
        svg_.rect(x, y + h * 0.9, w, h * 0.1, STONE)
    window(svg, 60, 240, 520, 1090, view, frame=P.WOOD_DARK, cols=1, rows=1, sill=False, depth=28)
    b = svg.batch()
    b.add(light(P.TEAL, 0.1), PG([(20, 220), (-140, 160), (-140, 1380), (20, 1340)]))
    b.add(P.TEAL, R(-10, 260, 20, 1060), layer=1)
    b.flush()
    if not night:
        sunbeam(svg, [(60, 1330), (580, 1330), (1100, 1920), (0, 1920)], 0.2)
    # a window high up, lamp, oars, lifebuoy
    pendant(svg, 880, 120, 160, P.TEAL_DARK, lit=True, kind='cone', w=130)
    pendant(svg, 1760, 120, 140, P.TEAL_DARK, lit=True, kind='cone', w=130)
    b = svg.batch()
    for k, col in enumerate((P.CORAL, P.TEAL)):
        ox = 660 + k * 70
        b.add(P.WOOD, PG([(ox, 300), (ox + 16, 300), (ox + 40, 900), (ox + 24, 900)]), layer=0)
        b.add(col, d('M', ox + 22, 860, 'L', ox + 44, 860, 'Q', ox + 70, 980, ox + 40, 1040, 'Q', ox + 14, 980, ox + 22, 860, 'z'), layer=1)
    b.add(P.CORAL, d('M', 790, 480, 'a', 80, 80, 0, 1, 1, 160, 0, 'a', 80, 80, 0, 1, 1, -160, 0, 'z', 'M', 830, 480, 'a', 40, 40, 0, 1, 0, 80, 0,
                     'a', 40, 40, 0, 1, 0, -80, 0, 'z'), layer=0)
    for a in (0.5, 2.07, 3.64, 5.21):
        b.add(WHITE, C(870 + math.cos(a) * 60, 480 + math.sin(a) * 60, 17), layer=1)
    b.flush()
    # workbench with a vice, planks and a toolbox
    b = svg.batch()
    b.add(P.WOOD, RR(760, 960, 320, 40, 6), layer=2)
    b.add(P.WOOD_DARK, R(780, 1000, 30, 330) + ' ' + R(1030, 1000, 30, 330) + ' ' + R(780, 1200, 280, 20), layer=1)
    b.add(P.CORAL_DARK, RR(800, 880, 150, 80, 10), layer=3)
    b.add(dark(P.CORAL_DARK, 0.2), RR(840, 866, 70, 20, 6), layer=3)
    b.add(STONE, R(980, 900, 70, 60) + ' ' + R(960, 920, 110, 20), layer=3)
    for k in range(3):
        b.add((WOOD_LIGHT, P.WOOD, light(P.WOOD, 0.2))[k], R(790, 1240 - k * 24, 270, 22), layer=2)
    b.flush()
    shelf(svg, 760, 700, 300, Rng(116), items='jar')
    # the boat on trestles
    b = svg.batch()
    for tx in (1380, 1900):
        b.add(P.WOOD_DARK, PG([(tx - 70, FLOOR), (tx - 50, FLOOR), (tx + 10, 1120), (tx - 10, 1120)]) + ' ' +
              PG([(tx + 70, FLOOR), (tx + 50, FLOOR), (tx - 10, 1120), (tx + 10, 1120)]) + ' ' + R(tx - 90, 1110, 180, 20), layer=0)
    b.add(light(P.WOOD, 0.1), d('M', 1180, 880, 'L', 2140, 840, 'Q', 2110, 1020, 1900, 1110, 'L', 1380, 1110, 'Q', 1220, 1060, 1180, 880, 'z'), layer=1)
    b.add(P.TEAL, d('M', 1290, 1040, 'L', 2050, 1040, 'Q', 2000, 1090, 1900, 1110, 'L', 1380, 1110, 'Q', 1320, 1090, 1290, 1040, 'z'), layer=2)
    for k in range(4):
        yy = 900 + k * 36
        b.add(dark(light(P.WOOD, 0.1), 0.2), d('M', 1190 + k * 14, yy, 'L', 2130 - k * 14, yy - 40 + k * 2, 'l', 0, 6, 'L', 1190 + k * 14, yy + 6, 'z'), layer=2)
    b.add(WHITE, d('M', 1180, 874, 'L', 2140, 834, 'l', 0, 14, 'L', 1180, 888, 'z'), layer=3)
    b.flush()
    tool_wall(svg, 1870, 300, 270, 480)
    # pinned over the boat: the drawing Kate made at twelve, a wren on the sail
    b = svg.batch()
    b.add(WHITE, PG([(1744, 560), (1852, 552), (1860, 690), (1750, 698)]), layer=0)
    b.add(light(P.SEA, 0.3), PG([(1756, 650), (1850, 644), (1852, 680), (1758, 686)]), layer=1)
    b.add(P.CORAL, PG([(1770, 650), (1836, 646), (1826, 664), (1780, 666)]), layer=2)
    b.add(P.MUSTARD, PG([(1802, 644), (1800, 580), (1770, 642)]), layer=2)
    b.add(P.WOOD_DARK, E(1790, 620, 9, 6) + ' ' + C(1797, 614, 4), layer=3)
    b.add(P.CORAL_DARK, C(1798, 560, 6), layer=4)
    b.flush()
    b = svg.batch()
    rope_coil(b, 1200, FLOOR + 10, 140)
    crate(b, 2000, FLOOR + 6, 150, 120)
    b.flush()


def beach_hut(b, x, base, w, col, rng, layer=0):
    h = w * 1.3
    b.add(col, R(x, base - h, w, h), layer=layer)
    for k in range(int(w / 24)):
        b.add(dark(col, 0.1), R(x + k * 24, base - h, 6, h), layer=layer + 1)
    b.add(WHITE, PG([(x - w * 0.1, base - h), (x + w / 2, base - h - w * 0.45), (x + w * 1.1, base - h)]), layer=layer + 2)
    b.add(col, PG([(x + w * 0.05, base - h - 8), (x + w / 2, base - h - w * 0.34), (x + w * 0.95, base - h - 8)]), layer=layer + 3)
    b.add(WHITE, R(x + w * 0.22, base - h * 0.72, w * 0.56, h * 0.72), layer=layer + 2)
    b.add(dark(col, 0.15), R(x + w * 0.28, base - h * 0.68, w * 0.44, h * 0.68), layer=layer + 3)
    b.add(WHITE, C(x + w * 0.5, base - h - w * 0.18, w * 0.08), layer=layer + 4)
    b.add(P.WOOD, R(x - w * 0.1, base - 10, w * 1.2, 20), layer=layer + 4)


def rocks(b, x, base, w, h, col, rng, layer=0):
    pts = []
    k = 7
    for i in range(k + 1):
        t = i / k
        pts.append((x + w * t, base - h * math.sin(math.pi * t) ** 0.7 * rng.r(0.75, 1.05)))
    out = ['M', x, base]
    for i in range(1, len(pts)):
        out += ['L', pts[i][0], pts[i][1]]
    out += ['L', x + w, base, 'z']
    dd = d(*out)
    b.add(col, dd, layer=layer)
    sh = ['M', x + w * 0.55, base]
    for i in range(4, len(pts)):
        sh += ['L', pts[i][0] - w * 0.03, pts[i][1] + h * 0.08]
    sh += ['L', x + w, base, 'z']
    b.add(dark(col, 0.2), d(*sh), layer=layer + 1)


def beach(svg, night=False, tod=None):
    """12, 22 and 26: the beach and the lighthouse, by day, by night and at sunset. By night
    the lamp is lit and its beam sweeps over the water; the parasol and the sail are gone
    after the day."""
    rng = Rng(12)
    tod = tod or ('night' if night else 'day')
    late = tod != 'day'
    sky(svg, tod, h=1020)
    if night:
        stars(svg, Rng(120), 70, 40, 40, 2120, 760)
        moon_crescent(svg, 600, 210, 48)
    elif tod == 'sunset':
        sun(svg, 600, 930, 70, 'sunset')
    else:
        sun(svg, 600, 200, 56, 'day')
    clouds(svg, Rng(121), [(200, 300, 100), (1000, 180, 80), (1500, 380, 120), (2050, 200, 70)], tod)
    sea(svg, tod, 1000, 1280, seed=122, sunx=600 if late else None)   # the low sun's or moon's path
    if not late:
        b = svg.batch()
        boat(b, 1250, 1020, 70, WHITE, Rng(123), kind='sail')
        b.flush()
    # the point with its lighthouse
    b = svg.batch()
    rocks(b, 1640, 1270, 560, 520, STONE, Rng(124))
    rocks(b, 1500, 1280, 300, 170, dark(STONE, 0.1), Rng(125), layer=2)
    rocks(b, 2000, 1280, 260, 260, dark(STONE, 0.05), Rng(126), layer=2)
    b.add(LEAF, d('M', 1720, 790, 'Q', 1900, 720, 2100, 780, 'L', 2100, 820, 'Q', 1900, 780, 1720, 830, 'z'), layer=1)
    b.flush()
    lighthouse(svg, 1920, 800, 520, lit=night, beam_len=1100)
    b = svg.batch()
    b.add(WHITE, RR(2010, 700, 120, 100, 8), layer=0)
    b.add(P.CORAL_DARK, PG([(2000, 700), (2070, 650), (2140, 700)]), layer=1)
    b.add(P.NAVY, R(2040, 730, 30, 50), layer=1)
    b.flush()
    # the foam line and the sand
    svg.path(d('M', 0, 1250, 'Q', 300, 1230, 600, 1256, 'T', 1200, 1250, 'T', 1800, 1262, 'T', 2160, 1250, 'V', 1300, 'H', 0, 'z'), WHITE, 0.8)
    svg.path(d('M', 0, 1272, 'Q', 300, 1256, 600, 1280, 'T', 1200, 1274, 'T', 1800, 1286, 'T', 2160, 1274, 'V', 1920, 'H', 0, 'z'), mix(SAND, '#b0a08a', 0.3))
    svg.path(d('M', 0, 1300, 'Q', 400, 1290, 800, 1306, 'T', 1600, 1300, 'T', 2160, 1304, 'V', 1920, 'H', 0, 'z'), SAND)
    b = svg.batch()
    for k, col in enumerate([P.CORAL, P.MUSTARD, P.TEAL, P.ROSE]):
        beach_hut(b, 30 + k * 170, 1160 + k * 4, 150, col, rng, layer=k * 5)
    b.flush()
    b = svg.batch()
    if not late:   # a parasol, a towel and a bucket: packed away by evening
        px = 930
        b.add(WHITE, R(px - 5, 960, 10, 370), layer=0)
        for k in range(6):
            x0, x1 = px - 200 + k * 400 / 6, px - 200 + (k + 1) * 400 / 6
            col = P.CORAL if k % 2 == 0 else WHITE
            b.add(col, PG([(px, 950), (x0, 1040), (x1, 1040)]), layer=1)
            b.add(col, d('M', x0, 1038, 'h', x1 - x0, 'a', (x1 - x0) / 2, 14, 0, 0, 1, x0 - x1, 0, 'z'), layer=1)
        b.add(dark(P.CORAL, 0.2), C(px, 950, 8), layer=2)
        b.add(P.TEAL, PG([(800, 1340), (1040, 1340), (1060, 1390), (780, 1390)]), layer=1)
        b.add(WHITE, R(820, 1354, 220, 10) + ' ' + R(816, 1372, 230, 8), layer=2)
        b.add(P.MUSTARD, PG([(620, 1320), (680, 1320), (670, 1380), (630, 1380)]), layer=1)
        b.add(P.CORAL, R(616, 1314, 68, 12), layer=2)
    for k in range(6):
        tx = 40 + k * 260 + (k % 2) * 60
        for j in range(5):
            b.add(mix(LEAF, SAND, 0.3), leaf_d(tx + j * 8, 1320 + (k % 3) * 30, 70, 7, -30 + j * 15), layer=3)
    b.flush()
    if not night:
        gulls(svg, [(1300, 500, 26), (1380, 450, 20), (400, 560, 22)], col=P.INK if not late else '#5a3a5e')


def fountain(b, x, base, w, night=False, layer=0):
    st = STONE
    b.add(st, RR(x - w / 2, base - w * 0.22, w, w * 0.22, 10), layer=layer)
    b.add(light(st, 0.3), R(x - w / 2 - 10, base - w * 0.24, w + 20, 16), layer=layer + 1)
    b.add(st, R(x - w * 0.07, base - w * 0.6, w * 0.14, w * 0.4), layer=layer)
    b.add(st, d('M', x - w * 0.28, base - w * 0.6, 'h', w * 0.56, 'a', w * 0.28, w * 0.1, 0, 0, 1, -w * 0.56, 0, 'z'), layer=layer + 1)
    b.add(light(P.SEA, 0.5), d('M', x, base - w * 0.78, 'Q', x - w * 0.3, base - w * 0.74, x - w * 0.36, base - w * 0.3, 'l', 10, 0,
                              'Q', x - w * 0.26, base - w * 0.66, x, base - w * 0.72, 'Q', x + w * 0.26, base - w * 0.66, x + w * 0.36, base - w * 0.3,
                              'l', 10, 0, 'Q', x + w * 0.3, base - w * 0.74, x, base - w * 0.78, 'z'), 0.85, layer=layer + 2, lit=night)
    b.add(light(P.SEA, 0.3), RR(x - w * 0.44, base - w * 0.26, w * 0.88, 14, 7), 0.9, layer=layer + 2, lit=night)


def square(svg):
    """13: the town square with lanterns, night."""
    rng = Rng(13)
    sky(svg, 'night', h=900)
    with svg.lit():
        stars(svg, Rng(130), 70, 0, 0, W, 420)
    moon_crescent(svg, 1900, 150, 46)
    house_row(svg, -40, W + 40, 1250, Rng(131), 780, 980, 300, 400, night=True,
              shops=[P.TEAL, None, P.CORAL, None, P.MUSTARD, None, P.TEAL_DARK], lit_share=0.7)
    town_ground(svg, 1250, '#8a8aa8')
    b = svg.batch()
    fountain(b, 240, 1330, 420, night=True)
    tree(b, 1980, 1300, 220, LEAF, rng=Rng(132))
    b.add(STONE, RR(1860, 1270, 240, 60, 10), layer=5)
    b.flush()
    string_lights(svg, (1850, 900), (2120, 880), 40, 8, night=True, r=6)
    string_lights(svg, (1830, 1000), (2140, 990), 30, 8, night=True, r=6)
    for x in (600, 1560):
        lamp_post(svg, x, 1340, 600, lit=True)
    # lanterns zig-zag over the square
    for (a, bb, sag, k) in (((0, 180), (540, 320), 60, 6), ((540, 320), (1040, 160), 60, 6), ((1120, 160), (1620, 320), 60, 6),
                            ((1620, 320), (2160, 180), 60, 6), ((0, 520), (1040, 560), 90, 10), ((1120, 560), (2160, 520), 90, 10)):
        lantern_string(svg, a, bb, sag, k, night=True, r=30, seed=int(a[0] + a[1]))
    glow_band(svg, 1250, 300, '#ffcf80', 0.2)


def skyline(svg, x0, x1, base, rng, hmin, hmax, tint, wmin=90, wmax=200, lit=False):
    """City towers: flat blocks with bands of windows, a few with spires."""
    b = svg.batch()
    x = x0
    while x < x1:
        w = rng.r(wmin, wmax)
        h = rng.r(hmin, hmax)
        col = mix(rng.pick(['#7d93ad', '#93a9bf', '#6b7f99', '#a5b6c8', '#8aa2b6']), tint[0], tint[1])
        top = base - h
        b.add(col, R(x, top, w, h + 2))
        b.add(dark(col, 0.12), R(x + w * 0.62, top, w * 0.38, h + 2), layer=1)
        band = light(col, 0.3)
        y = top + 24
        while y < base - 20:
            b.add(WINDOW_LIT if lit and rng.u() < 0.3 else band, R(x + w * 0.1, y, w * 0.8, 7), layer=2, lit=lit)
            y += 26
        if rng.u() < 0.25:
            b.add(col, R(x + w * 0.45, top - h * 0.12, 6, h * 0.12), layer=0)
        x += w + rng.r(-20, 14)
    b.flush()


def office(svg):
    """14: Caleb's glass office in the city, day: a wall of glass over the towers."""
    rng = Rng(14)
    sky(svg, 'city', h=FLOOR)
    clouds(svg, Rng(141), [(400, 240, 90), (1500, 180, 110), (2000, 330, 70)], 'city', 0.8)
    skyline(svg, -40, W + 40, FLOOR, Rng(142), 300, 620, ('#dbeaf2', 0.45), wmin=100, wmax=180)
    skyline(svg, -40, W + 40, FLOOR, Rng(143), 400, 1000, ('#bcd3e3', 0.1), wmin=140, wmax=260)
    # glass wall: mullions, reflections
    b = svg.batch()
    for x in range(0, W + 1, 360):
        b.add('#3a4354', R(x - 7, 0, 14, FLOOR))
    b.add('#3a4354', R(0, 660, W, 10))
    b.flush()
    with svg.lit():
        svg.path(' '.join(PG([(x + 40, FLOOR), (x + 200, 0), (x + 260, 0), (x + 100, FLOOR)]) for x in range(0, W, 360)), '#ffffff', 0.1)
    svg.rect(0, 0, W, 90, '#2f3645')
    b = svg.batch()
    for x in range(180, W, 540):
        b.add('#f4f7ff', RR(x - 160, 64, 320, 14, 7), lit=True)
    b.flush()
    # dark polished floor with reflections
    svg.rect(0, FLOOR, W, H - FLOOR, '#4c5566')
    svg.rect(0, FLOOR - 10, W, 12, '#2f3645')
    with svg.lit():
        svg.path(' '.join(PG([(x + 40, FLOOR), (x + 100, FLOOR), (x + 40, H), (x - 80, H)]) for x in range(0, W, 360)), '#ffffff', 0.06)
    # left half: a tall plant, a sculpture, the desk
    big_plant(svg, 120, FLOOR + 20, 130, '#2f3645', 144, kind='tall', tall=1.9)
    b = svg.batch()
    b.add(WHITE, R(300, 1060, 140, 280), layer=0)
    b.add(dark(WHITE, 0.12), R(400, 1060, 40, 280), layer=1)
    b.add(P.CORAL, d('M', 310, 960, 'a', 60, 60, 0, 1, 1, 120, 0, 'a', 60, 60, 0, 1, 1, -120, 0, 'z', 'M', 340, 960, 'a', 30, 30, 0, 1, 0, 60, 0,
                     'a', 30, 30, 0, 1, 0, -60, 0, 'z'), layer=1)
    b.add(P.CORAL_DARK, R(362, 1020, 16, 40), layer=1)
    # desk: white top, dark legs, laptop, lamp
    b.add('#2f3645', R(700, 990, 14, 350) + ' ' + R(1030, 990, 14, 350), layer=2)
    b.add(WHITE, RR(660, 960, 420, 30, 6), layer=3)
    b.add('#b8c2cf', PG([(780, 955), (920, 955), (940, 962), (760, 962)]), layer=4)
    b.add('#3a4354', PG([(800, 860), (900, 860), (916, 955), (816, 955)]), layer=4)
    b.add(light(P.SKY_DAY, 0.3), PG([(808, 868), (896, 868), (908, 946), (822, 946)]), layer=5)
    b.add('#2f3645', R(1000, 800, 8, 160) + ' ' + PG([(960, 800), (1040, 800), (1030, 770), (970, 770)]), layer=4)
    b.add(WHITE, RR(700, 930, 60, 30, 6), layer=4)
    b.flush()
    # right half: a credenza with awards, a long grey sofa, a low table
    b = svg.batch()
    b.add('#3a4354', R(1150, 1060, 300, 280), layer=0)
    b.add('#4c5566', R(1160, 1070, 136, 260) + ' ' + R(1304, 1070, 136, 260), layer=1)
    b.add(P.SEA, RR(1180, 1040, 240, 22, 6), layer=1)
    for k, (x, w_, h_, col) in enumerate(((1196, 40, 80, WHITE), (1244, 46, 140, light(P.SKY_DAY, 0.3)), (1298, 38, 70, P.CORAL),
                                          (1344, 36, 110, WHITE), (1386, 24, 56, P.MUSTARD))):
        b.add(col, R(x, 1042 - h_, w_, h_), layer=2)
        b.add(dark(col, 0.2), R(x + w_ * 0.65, 1042 - h_, w_ * 0.35, h_), layer=3)
    sofa = '#7b8698'
    b.add(sofa, RR(1480, 1000, 640, 160, 30), layer=2)
    b.add(dark(sofa, 0.15), RR(1470, 1120, 660, 110, 26), layer=3)
    b.add(sofa, RR(1460, 1060, 80, 200, 24) + ' ' + RR(2060, 1060, 80, 200, 24), layer=4)
    b.add('#2f3645', R(1500, 1230, 16, 100) + ' ' + R(2090, 1230, 16, 100), layer=1)
    b.add(P.CORAL, RR(1560, 1020, 110, 100, 24), layer=4)
    b.add(P.NAVY, RR(1960, 1020, 100, 100, 24), layer=4)
    b.flush()
    with svg.lit():
        svg.path(TOPROUND(1170, 860, 260, 200), light(P.SKY_DAY, 0.6), 0.3)
        svg.stroke(d('M', 1170, 1060, 'V', 990, 'A', 130, 130, 0, 0, 1, 1430, 990, 'V', 1060), WHITE, 5, 0.8)
        svg.path(PG([(1200, 1030), (1230, 900), (1252, 900), (1222, 1030)]), '#ffffff', 0.45)
    big_plant(svg, 2110, FLOOR + 20, 90, WHITE, 145, kind='leafy', tall=1.6)


def corridor(svg):
    """15: the hospital corridor, day: doors, a rail, chairs, ceiling lights."""
    rng = Rng(15)
    wallc = light('#b9cbd6', 0.45)
    wall(svg, wallc)
    svg.rect(0, 1040, W, FLOOR - 1040, light(P.TEAL, 0.45))
    svg.rect(0, 1030, W, 14, light(P.TEAL, 0.2))
    # the handrail
    svg.rect(0, 940, W, 22, P.WOOD)
    svg.rect(0, 962, W, 6, dark(P.WOOD, 0.3))
    b = svg.batch()
    for x in range(120, W, 480):
        b.add(STONE, R(x, 968, 14, 30))
    b.flush()
    # ceiling with light panels
    svg.rect(0, 0, W, 150, light(wallc, 0.35))
    svg.rect(0, 150, W, 12, dark(wallc, 0.12))
    for x in (300, 1080 - 260, 1340, 1860):
        svg.path(RR(x - 150, 40, 300, 60, 8), WHITE)
        with svg.lit():
            svg.path(RR(x - 136, 50, 272, 40, 6), '#fffbea')
        glow(svg, x, 130, 360, 140, '#fffbea', 0.45)
    floor(svg, light('#a9bcc6', 0.2), 'lino', skirting=light(P.TEAL, 0.1))
    # two doors with little windows
    b = svg.batch()
    for dx, col in ((70, light(P.SEA, 0.15)), (1170, light(P.CORAL, 0.2))):
        b.add(WHITE, R(dx - 20, 370, 300, 960), layer=0)
        b.add(col, R(dx, 390, 260, 940), layer=1)
        b.add(dark(col, 0.15), R(dx + 200, 390, 60, 940), layer=2)
        b.add('#cfe7ee', R(dx + 60, 460, 110, 170), layer=2)
        b.add(WHITE, PG([(dx + 70, 620), (dx + 120, 470), (dx + 140, 470), (dx + 90, 620)]), 0.5, layer=3)
        b.add(STONE, RR(dx + 200, 840, 40, 16, 6), layer=3)
        b.add(STONE, R(dx + 30, 1120, 200, 120), 0.5, layer=2)
        b.add(P.NAVY, RR(dx + 40, 300, 180, 50, 10), layer=1)
        b.add(WHITE, RR(dx + 60, 318, 90, 14, 7) + ' ' + C(dx + 190, 325, 10), layer=2)
    b.flush()
    # a hanging direction sign with arrows
    b = svg.batch()
    b.add(STONE, R(640, 162, 8, 70) + ' ' + R(960, 162, 8, 70), layer=0)
    b.add(P.TEAL_DARK, RR(600, 230, 410, 90, 12), layer=1)
    b.add(WHITE, PG([(630, 275), (670, 248), (670, 264), (720, 264), (720, 286), (670, 286), (670, 302)]) + ' ' +
          PG([(980, 275), (940, 248), (940, 264), (890, 264), (890, 286), (940, 286), (940, 302)]), layer=2)
    b.add(WHITE, RR(750, 266, 110, 18, 9), 0.7, layer=2)
    b.flush()
    # a row of waiting chairs, a noticeboard, a water cooler, a sanitiser
    b = svg.batch()
    for k in range(4):
        cx = 620 + k * 110
        col = (P.TEAL, P.CORAL, P.TEAL, P.MUSTARD)[k]
        b.add(col, RR(cx, 1000, 96, 100, 20), layer=1)
        b.add(col, RR(cx - 4, 1090, 104, 40, 14), layer=1)
        b.add(dark(col, 0.2), R(cx + 6, 1120, 92, 12), layer=2)
    b.add(STONE, R(600, 1130, 460, 14) + ' ' + R(640, 1144, 12, 186) + ' ' + R(1000, 1144, 12, 186), layer=0)
    b.add(P.WOOD_DARK, RR(1760, 380, 340, 260, 10), layer=0)
    b.add(mix(P.WOOD, P.CREAM, 0.4), R(1774, 394, 312, 232), layer=1)
    for k, (px, py, col) in enumerate(((1790, 410, WHITE), (1890, 420, P.MUSTARD), (1990, 410, light(P.TEAL, 0.4)),
                                       (1800, 520, P.ROSE), (1910, 530, WHITE), (2000, 510, light(P.CORAL, 0.3)))):
        b.add(col, R(px, py, 80, 90), layer=2)
        b.add(P.CORAL_DARK, C(px + 40, py + 8, 5), layer=3)
        b.add(dark(col, 0.2), R(px + 12, py + 30, 56, 6) + ' ' + R(px + 12, py + 46, 40, 6), layer=3)
    b.add(WHITE, RR(1920, 900, 150, 430, 14), layer=1)
    b.add(light(P.SEA, 0.35), RR(1940, 760, 110, 150, 30), 0.9, layer=2)
    b.add(STONE, R(1960, 1000, 70, 10), layer=2)
    b.add(P.CORAL, R(1975, 960, 14, 30) + ' ' + R(2005, 960, 14, 30), layer=2)
    b.add(WHITE, RR(1610, 720, 70, 120, 12), layer=1)
    b.add(P.TEAL, RR(1624, 740, 42, 40, 8), layer=2)
    b.flush()
    big_plant(svg, 1550, FLOOR, 110, WHITE, 151, kind='leafy', tall=1.3)


def clifftop(svg):
    """16: the clifftop meadow at dusk: the sea far below, the lighthouse waking up."""
    rng = Rng(16)
    sky(svg, 'dusk', h=1080)
    with svg.lit():
        stars(svg, Rng(160), 40, 0, 0, W, 420)
    moon_crescent(svg, 1600, 200, 40)
    glow(svg, 700, 1060, 900, 260, '#ffd9a0', 0.55)
    clouds(svg, Rng(161), [(300, 560, 90), (1200, 480, 70), (1900, 620, 100)], 'dusk', 0.7)
    sea(svg, 'dusk', 1060, 1400, seed=162, sunx=700)
    headland(svg, 1780, 2160, 960, 1080, '#4e4a78', side='right')
    lighthouse(svg, 2060, 980, 200, lit=True, beam_dir=-1, beam_len=600)
    # the meadow and the cliff edge on the right
    meadow = '#6f8f6a'
    svg.path(d('M', 0, 1160, 'Q', 500, 1100, 1000, 1140, 'Q', 1400, 1170, 1720, 1200, 'L', 1800, 1260, 'Q', 1820, 1320, 1760, 1400,
               'L', 1700, 1920, 'L', 0, 1920, 'z'), meadow)
    svg.path(d('M', 1720, 1200, 'L', 1800, 1260, 'Q', 1820, 1320, 1760, 1400, 'L', 1700, 1920, 'L', 1640, 1920, 'Q', 1700, 1500, 1680, 1300, 'z'),
             '#5f5a70')
    svg.path(d('M', 0, 1300, 'Q', 600, 1240, 1200, 1300, 'Q', 1500, 1330, 1700, 1360, 'L', 1680, 1920, 'L', 0, 1920, 'z'), '#5f7f5c')
    svg.path(R(1700, 1400, 460, 520), mix(SEAS['dusk'][1], '#22335e', 0.3))
    svg.path(d('M', 1760, 1400, 'Q', 1900, 1500, 2160, 1480, 'L', 2160, 1920, 'L', 1700, 1920, 'z'), '#4a4668')
    b = svg.batch()
    # a windswept tree, a bench facing the sea, fence posts, flowers
    tx, ty = 260, 1200
    b.add('#4a3a3a', d('M', tx - 20, ty, 'Q', tx - 10, ty - 200, tx + 80, ty - 380, 'L', tx + 100, ty - 370, 'Q', tx + 20, ty - 200, tx + 24, ty, 'z'), layer=0)
    b.add('#4a3a3a', d('M', tx + 30, ty - 230, 'Q', tx + 120, ty - 270, tx + 200, ty - 330, 'L', tx + 206, ty - 316, 'Q', tx + 120, ty - 250, tx + 40, ty - 210, 'z'), layer=0)
    for (cx, cy, r) in ((tx + 90, ty - 440, 130), (tx + 230, ty - 400, 110), (tx - 20, ty - 400, 100), (tx + 330, ty - 360, 80), (tx + 160, ty - 520, 90)):
        b.add('#3f5a4f', C(cx + 10, cy + 12, r), layer=1)
    for (cx, cy, r) in ((tx + 90, ty - 440, 130), (tx + 230, ty - 400, 110), (tx - 20, ty - 400, 100), (tx + 330, ty - 360, 80), (tx + 160, ty - 520, 90)):
        b.add('#557563', C(cx, cy, r * 0.92), layer=2)
    bench(b, 720, 1240, 300, '#6a4a3a', layer=3)
    for k in range(6):
        fx = 1200 + k * 100
        b.add('#5a4a48', R(fx, 1130 + k * 14, 14, 130), layer=3)
    b.flush()
    svg.stroke(d('M', 1200, 1160, 'L', 1700, 1220, 'M', 1200, 1200, 'L', 1700, 1260), '#4a3a3a', 3, 0.7)
    b = svg.batch()
    r2 = Rng(163)
    for col in ('#f39a8a', '#ffd98a', '#f4efe6', '#c9b3e6'):
        b.add(col, flowers_d(r2, 0, 1650, 1190, 1400, 50, 8), lit=True)
    for k in range(24):
        gx = r2.r(0, 1650)
        gy = r2.r(1220, 1420)
        b.add('#86a57c', leaf_d(gx, gy, 60, 6, r2.r(-30, 30)), layer=1)
    b.flush()


def flower_buckets(b, x, base, n_, rng, layer=0):
    for k in range(n_):
        bx = x + k * 78
        b.add(STONE, PG([(bx, base - 70), (bx + 64, base - 70), (bx + 56, base), (bx + 8, base)]), layer=layer)
        b.add(dark(STONE, 0.15), R(bx, base - 60, 64, 8), layer=layer + 1)
        for j in range(5):
            b.add(LEAF if j % 2 else GREEN, leaf_d(bx + 32, base - 66, rng.r(60, 90), 8, -30 + j * 15), layer=layer - 1)
        col = rng.pick([P.CORAL, P.ROSE, P.MUSTARD, WHITE, P.LILAC, '#f27a8a'])
        b.add(col, flowers_d(rng, bx + 6, bx + 58, base - 150, base - 100, 6, 15), layer=layer + 2)
        b.add(light(col, 0.5), flowers_d(rng, bx + 10, bx + 54, base - 140, base - 110, 3, 6), layer=layer + 3)


def main_street(svg, tod='day'):
    """17 and 30: Main Street with Emma's flower shop, by day (painted shop fronts, bunting,
    flowers) and at dusk on the festival's eve (windows and street lamps on, the lanterns
    strung up but not yet lit)."""
    rng = Rng(17)
    dusk = tod == 'dusk'
    sky(svg, tod, h=900)
    clouds(svg, Rng(171), [(500, 140, 80), (1400, 100, 90), (2000, 170, 70)], tod)
    colours = [light(P.SAGE, 0.25), light(P.CORAL, 0.35), P.CREAM, light(P.SEA, 0.45), light(P.MUSTARD, 0.35), P.ROSE, light(P.LILAC, 0.25)]
    house_row(svg, -30, W + 30, 1270, Rng(172), 900, 1080, 320, 380, shops=[GREEN, P.CORAL, None, P.NAVY, P.MUSTARD, P.TEAL, None],
              colours=colours, kinds=['gable', 'flat', 'step', 'gable', 'flat', 'gable', 'step'], night=dusk,
              lit_share=0.45)
    town_ground(svg, 1270, light(STONE, 0.3))
    svg.rect(0, 1520, W, 20, STONE)
    svg.rect(0, 1540, W, H - 1540, '#8a8f9c')
    b = svg.batch()
    flower_buckets(b, 20, 1300, 4, Rng(173), layer=2)
    b.add(P.WOOD, RR(330, 1200, 200, 20, 6) + ' ' + R(340, 1220, 12, 90) + ' ' + R(508, 1220, 12, 90), layer=1)
    flower_buckets(b, 340, 1204, 2, Rng(174), layer=3)
    # hanging baskets on the flower shop
    for hx in (30, 300):
        b.add(P.NAVY, R(hx - 2, 640, 4, 60) + ' ' + R(hx - 2, 640, 40, 4), layer=1)
        b.add(P.WOOD_DARK, d('M', hx - 50, 700, 'h', 100, 'a', 50, 40, 0, 0, 1, -100, 0, 'z'), layer=3)
        b.add(LEAF, C(hx - 30, 700, 28) + ' ' + C(hx + 30, 700, 28) + ' ' + C(hx, 690, 32), layer=2)
        b.add(P.CORAL, flowers_d(Rng(hx), hx - 60, hx + 60, 670, 720, 6, 10), layer=4)
    b.flush()
    for x in (880, 1280):
        lamp_post(svg, x, 1330, 680, lit=dusk)
    if dusk:   # the festival's lanterns, strung up for tomorrow night
        lantern_string(svg, (0, 500), (880, 560), 50, 8, night=False, r=30, seed=171)
        lantern_string(svg, (880, 560), (1280, 560), 30, 3, night=False, r=30, seed=172)
        lantern_string(svg, (1280, 560), (2160, 500), 50, 8, night=False, r=30, seed=173)
    else:
        bunting(svg, (0, 500), (880, 560), 50, 14)
        bunting(svg, (880, 560), (1280, 560), 30, 6)
        bunting(svg, (1280, 560), (2160, 500), 50, 14)
    bicycle(svg, 1980, 1330, 230, P.MUSTARD)
    b = svg.batch()
    b.add(P.WOOD, RR(1620, 1180, 180, 150, 10), layer=0)
    b.add(P.CREAM, RR(1632, 1192, 156, 126, 8), layer=1)
    bush(b, 1610, 1200, 200, LEAF, P.MUSTARD, rng=Rng(175), layer=2)
    b.flush()


def cottage(svg):
    """20: Michael's cottage, the living room, evening: books, the fire, the sea at dusk."""
    rng = Rng(20)
    paper = light(P.SAGE, 0.3)
    wall(svg, paper, stripes=(light(P.SAGE, 0.15), 8, 60), ceiling=(P.WOOD_DARK, 70))
    b = svg.batch()
    for x in range(200, W, 600):
        b.add(dark(P.WOOD_DARK, 0.2), R(x, 0, 70, 110))
    b.flush()
    floor(svg, P.WOOD, 'planks', skirting=P.CREAM)
    rug(svg, 1700, 1540, 1000, 200, P.CORAL_DARK, P.MUSTARD)
    # left half: window on the sea at dusk, an armchair with a floor lamp
    def view(svg_, x, y, w, h):
        sky(svg_, 'dusk', x, y, w, h * 0.62)
        sea(svg_, 'dusk', y + h * 0.6, y + h, x, x + w, seed=201)
        headland(svg_, x + w * 0.5, x + w, y + h * 0.5, y + h * 0.62, '#4e4a78', side='right')
        lighthouse(svg_, x + w * 0.8, y + h * 0.52, 130, lit=True, beam_dir=-1, beam_len=200)
    window(svg, 110, 300, 330, 480, view, cols=2, rows=3, frame=WHITE)
    curtains(svg, 110, 262, 330, 560, P.MUSTARD)
    b = svg.batch()
    ac = P.TEAL_DARK
    b.add(ac, RR(140, 980, 320, 260, 50), layer=0)
    b.add(dark(ac, 0.15), RR(170, 1130, 260, 120, 30), layer=1)
    b.add(ac, RR(110, 1080, 90, 200, 36) + ' ' + RR(400, 1080, 90, 200, 36), layer=2)
    b.add(P.WOOD_DARK, R(150, 1270, 20, 60) + ' ' + R(430, 1270, 20, 60), layer=0)
    b.add(P.CREAM, PG([(200, 1000), (330, 1010), (300, 1180), (190, 1160)]), layer=1)
    b.add(P.CORAL, R(200, 1050, 110, 16), 0.6, layer=2)
    # floor lamp
    b.add(P.NAVY, R(566, 720, 10, 610) + ' ' + RR(530, 1320, 82, 14, 6), layer=0)
    b.add(P.CREAM, PG([(510, 730), (630, 730), (606, 640), (534, 640)]), layer=1, lit=True)
    b.flush()
    glow(svg, 570, 760, 300, 260, GLOW, 0.7)
    # books stacked like sea walls by the armchair
    b = svg.batch()
    r3 = Rng(206)
    for sx in (560, 650):
        y = FLOOR
        for k in range(r3.i(5, 8)):
            h_ = r3.r(22, 34)
            w_ = r3.r(90, 120)
            col = r3.pick(BOOK_COLOURS)
            b.add(col, R(sx + r3.r(-8, 8), y - h_, w_, h_), layer=k)
            y -= h_
    b.flush()
    # tall bookcase
    b = svg.batch()
    b.add(P.WOOD_DARK, R(700, 300, 370, 1030), layer=0)
    b.add(dark(P.WOOD_DARK, 0.3), R(720, 320, 330, 990), layer=1)
    b.flush()
    for k, y in enumerate((470, 660, 850, 1040, 1230)):
        shelf(svg, 720, y, 330, Rng(202 + k), items='books' if k % 2 == 0 else 'mixed', wood=P.WOOD_DARK, brackets=False)
    # right half: the fireplace with a fire, a mantel, a sofa, a telescope
    b = svg.batch()
    fx = 1170
    b.add(STONE, R(fx, 640, 360, 690), layer=0)
    for j in range(9):
        for i in range(4):
            b.add(dark(STONE, 0.08 + 0.06 * ((i + j) % 2)), RR(fx + 10 + i * 88 + (j % 2) * 20, 660 + j * 74, 70, 60, 10), layer=1)
    b.add('#2f2630', TOPROUND(fx + 70, 980, 220, 350), layer=2)
    b.add(P.WOOD_DARK, RR(fx - 30, 620, 420, 40, 8), layer=3)
    b.add(P.WOOD_DARK, R(fx + 80, 1280, 200, 20), layer=5)
    b.flush()
    b = svg.batch()
    cx = fx + 180
    b.add('#ff9a4a', d('M', cx - 80, 1290, 'Q', cx - 90, 1180, cx - 40, 1120, 'Q', cx - 30, 1190, cx, 1160, 'Q', cx, 1080, cx + 40, 1050,
                       'Q', cx + 30, 1140, cx + 70, 1150, 'Q', cx + 100, 1220, cx + 80, 1290, 'z'), lit=True)
    b.add('#ffd27a', d('M', cx - 44, 1290, 'Q', cx - 50, 1220, cx - 16, 1180, 'Q', cx - 4, 1220, cx + 14, 1200, 'Q', cx + 30, 1150, cx + 40, 1140,
                       'Q', cx + 60, 1230, cx + 44, 1290, 'z'), layer=1, lit=True)
    b.add(P.WOOD_DARK, RR(cx - 90, 1274, 180, 26, 12), layer=2)
    b.flush()
    glow(svg, cx, 1200, 380, 300, '#ffb060', 0.6)
    b = svg.batch()
    # on the mantel: candles, a lighthouse model, a clock; a painting above
    for k, (x, h_) in enumerate(((fx + 10, 60), (fx + 40, 44))):
        b.add(P.CREAM, R(x, 620 - h_, 20, h_), layer=1)
        b.add(WARM_LIGHT, E(x + 10, 620 - h_ - 12, 7, 12), layer=2, lit=True)
    b.add(WHITE, PG([(fx + 300, 620), (fx + 340, 620), (fx + 332, 520), (fx + 308, 520)]), layer=1)
    b.add(P.CORAL, R(fx + 304, 560, 32, 18) + ' ' + R(fx + 306, 596, 30, 14), layer=2)
    b.add(P.NAVY, R(fx + 304, 500, 32, 24), layer=2)
    frame_pic(b, fx + 140, 520, 100, 100, P.WOOD, 'people', layer=1, mat=P.CREAM)
    frame_pic(b, fx + 50, 300, 260, 190, P.MUSTARD, 'boat', layer=0, mat=P.CREAM)
    b.flush()
    b = svg.batch()
    sofa = P.CORAL_DARK
    b.add(sofa, RR(1560, 960, 560, 200, 40), layer=0)
    b.add(dark(sofa, 0.15), RR(1560, 1120, 560, 130, 30), layer=1)
    b.add(sofa, RR(1530, 1040, 90, 230, 36) + ' ' + RR(2060, 1040, 90, 230, 36), layer=2)
    b.add(P.WOOD_DARK, R(1570, 1260, 20, 70) + ' ' + R(2090, 1260, 20, 70), layer=0)
    b.add(P.MUSTARD, RR(1620, 990, 120, 110, 26), layer=2)
    b.add(P.CREAM, RR(1950, 990, 110, 110, 26), layer=2)
    b.flush()
    # a telescope at the right edge, pictures over the sofa
    svg.stroke(d('M', 2080, 1320, 'L', 2120, 1000, 'L', 2150, 1320, 'M', 2120, 1000, 'L', 2120, 1320), P.WOOD_DARK, 10)
    b = svg.batch()
    b.add(P.MUSTARD, PG([(2040, 990), (2160, 900), (2172, 920), (2052, 1010)]), layer=0)
    frame_pic(b, 1820, 480, 150, 120, P.WOOD_DARK, 'sea', layer=0, mat=P.CREAM)
    frame_pic(b, 1990, 440, 120, 160, P.WOOD_DARK, 'abstract', layer=0, mat=P.CREAM)
    b.flush()
    pendant(svg, 1750, 70, 160, P.CREAM, lit=True, kind='dome', w=140)


# ---------------------------------------------------------------------------------------------
# Chapter cards: 960 x 420, drawn at half scale in a 1920 x 840 frame with the same parts.
# The chapter's title is written over the lower left, so that corner keeps to sky, sea, wall or
# floor, and a soft shade there lets light letters read.

CW, CH = 1920, 840


def card(draw, tone=None):
    svg = Svg(960, 420, tone)
    svg.open(transform='scale(0.5)')
    draw(svg)
    svg.close()
    with svg.lit():
        g = svg.rad([(0, P.NAVY_DARK, 0.55), (0.6, P.NAVY_DARK, 0.22), (1, P.NAVY_DARK, 0)])
        svg.path(E(0, 420, 640, 300), g)
    return svg.text()


def steam(svg, x, y, h=120, col=WHITE):
    svg.stroke(d('M', x, y, 'q', -24, -h * 0.25, 0, -h * 0.5, 't', 0, -h * 0.5) + ' ' +
               d('M', x + 36, y + 10, 'q', -20, -h * 0.2, 0, -h * 0.42, 't', 0, -h * 0.42), col, 10, 0.7)


def teacup(b, x, base, s, col, layer=0):
    b.add(dark(col, 0.2), E(x, base, s * 0.95, s * 0.16), layer=layer)
    b.add(col, E(x, base - s * 0.04, s * 0.85, s * 0.12), layer=layer + 1)
    b.add(col, d('M', x - s * 0.6, base - s * 0.7, 'h', s * 1.2, 'q', 0, s * 0.6, -s * 0.6, s * 0.62, 'q', -s * 0.6, -s * 0.02, -s * 0.6, -s * 0.62, 'z'),
          layer=layer + 2)
    b.add(col, d('M', x + s * 0.5, base - s * 0.6, 'a', s * 0.24, s * 0.22, 0, 1, 1, 0, s * 0.4, 'l', 0, -s * 0.1, 'a', s * 0.14, s * 0.12, 0, 1, 0, 0,
                 -s * 0.2, 'z'), layer=layer + 1)
    b.add(dark(col, 0.15), d('M', x + s * 0.1, base - s * 0.7, 'h', s * 0.5, 'q', 0, s * 0.6, -s * 0.6, s * 0.62, 'q', s * 0.4, -s * 0.2, s * 0.1, -s * 0.62, 'z'),
          layer=layer + 3)
    b.add(P.WOOD_DARK, E(x, base - s * 0.7, s * 0.56, s * 0.08), layer=layer + 3)


def heart_d(x, y, s):
    return d('M', x, y + s * 0.35, 'C', x - s * 0.1, y + s * 0.2, x - s * 0.55, y - s * 0.05, x - s * 0.5, y - s * 0.3,
             'C', x - s * 0.45, y - s * 0.6, x - s * 0.1, y - s * 0.55, x, y - s * 0.3, 'C', x + s * 0.1, y - s * 0.55, x + s * 0.45, y - s * 0.6,
             x + s * 0.5, y - s * 0.3, 'C', x + s * 0.55, y - s * 0.05, x + s * 0.1, y + s * 0.2, x, y + s * 0.35, 'z')


def card_station(svg):
    sky(svg, 'morning', 0, 0, CW, 600)
    sun(svg, 500, 260, 50, 'morning')
    clouds(svg, Rng(1001), [(300, 200, 70), (900, 150, 60)], 'morning')
    hills(svg, 470, 60, mix(LEAF, '#c9e6ef', 0.45), 1002, x0=0, x1=CW, bottom=620, step=300)
    far_town(svg, 0, 1000, 560, Rng(1003), 50, 100, ('#c9e6ef', 0.3), wmin=46, wmax=70)
    svg.rect(0, 560, CW, 60, mix(STONE, P.WOOD, 0.3))
    svg.rect(0, 620, CW, 220, light(STONE, 0.35))
    svg.rect(0, 620, CW, 24, P.MUSTARD)
    b = svg.batch()
    tx = 1060
    b.add(light(P.TEAL, 0.1), d('M', tx + 160, 180, 'L', tx + 60, 180, 'Q', tx - 40, 200, tx - 60, 420, 'L', tx - 60, 620, 'L', CW, 620, 'L', CW, 180, 'z'))
    b.add(P.CREAM, R(tx, 220, CW - tx, 200), layer=1)
    b.add(P.NAVY, R(tx - 60, 520, CW, 26), layer=1)
    b.add(dark(P.NAVY, 0.1), d('M', tx + 40, 240, 'L', tx + 2, 240, 'Q', tx - 30, 270, tx - 40, 400, 'L', tx + 40, 400, 'z'), layer=2)
    for k in range(4):
        wx = tx + 120 + k * 190
        b.add(dark(P.NAVY, 0.1), RR(wx, 250, 150, 150, 22), layer=2)
        b.add(light(P.SKY_DAY, 0.35), RR(wx + 10, 260, 130, 130, 16), layer=3)
    b.add(P.MUSTARD, R(tx, 440, CW - tx, 16), layer=2)
    b.add(WARM_LIGHT, C(tx - 10, 470, 22), layer=3)
    # the canopy's valance and the clock
    b.add(P.CREAM, R(0, 0, CW, 60), layer=4)
    for k in range(0, CW, 60):
        b.add(WHITE, d('M', k, 60, 'h', 60, 'v', 14, 'a', 30, 30, 0, 0, 1, -60, 0, 'z'), layer=5)
    b.add(P.TEAL_DARK, R(0, 56, CW, 10), layer=6)
    cx, cy = 820, 200
    b.add(P.TEAL_DARK, R(cx - 6, 60, 12, 60) + ' ' + C(cx, cy, 80), layer=6)
    b.add(WHITE, C(cx, cy, 66), layer=7)
    b.add(INK, PG([(cx - 4, cy), (cx + 4, cy), (cx + 3, cy - 50), (cx - 3, cy - 50)]) + ' ' + PG([(cx, cy - 4), (cx, cy + 4), (cx + 36, cy + 16), (cx + 38, cy + 10)]),
          layer=8)
    # the motif: a suitcase, just off the train
    sx, sy = 1380, 800
    b.add(P.CORAL, RR(sx, sy - 230, 300, 230, 26), layer=8)
    b.add(dark(P.CORAL, 0.2), RR(sx + 220, sy - 230, 80, 230, 26), layer=9)
    b.add(P.WOOD_DARK, RR(sx + 100, sy - 270, 100, 50, 14), layer=7)
    b.add(P.WOOD_DARK, R(sx + 60, sy - 230, 20, 230) + ' ' + R(sx + 220, sy - 230, 20, 230), layer=10)
    b.add(P.MUSTARD, C(sx + 140, sy - 150, 34), layer=10)
    b.add(WHITE, RR(sx + 110, sy - 90, 70, 40, 8), layer=10)
    b.add(SHADOW, E(sx + 150, sy, 180, 18), 0.2, layer=0)
    b.flush()


def card_bedroom_morning(svg):
    paper = mix(P.CREAM, P.ROSE, 0.35)
    svg.rect(0, 0, CW, 700, paper)
    b = svg.batch()
    for x in range(0, CW, 96):
        b.add(mix(paper, P.ROSE, 0.35), R(x, 0, 26, 700))
    b.flush()
    svg.rect(0, 700, CW, 140, mix(P.WOOD, P.CREAM, 0.25))
    svg.rect(0, 680, CW, 24, WHITE)
    window(svg, 1050, 120, 380, 420, view_town('morning', seed=1011, sun_at=(0.7, 0.25)), cols=2, rows=2)
    curtains(svg, 1050, 90, 380, 480, light(P.TEAL, 0.15))
    string_lights(svg, (0, 40), (900, 50), 40, 12, night=False)
    b = svg.batch()
    b.add(WHITE, RR(1560, 560, 300, 26, 6), layer=0)
    b.add(dark(WHITE, 0.12), R(1572, 586, 276, 120), layer=0)
    b.add(P.CREAM, RR(1590, 520, 240, 40, 10), layer=1)
    teacup(b, 1660, 520, 90, P.CORAL, layer=2)
    b.add(WOOD_LIGHT, d('M', 1740, 520, 'q', 10, -60, 60, -56, 'q', 46, 6, 40, 56, 'z'), layer=2)
    b.add(P.MUSTARD, C(1785, 490, 10), layer=3)
    b.flush()
    steam(svg, 1650, 400, 120)
    b = svg.batch()
    frame_pic(b, 1540, 180, 150, 190, P.WOOD_DARK, 'sea', layer=0)
    b.flush()


def card_cafe(svg):
    blue = light(P.SEA, 0.5)
    svg.rect(0, 0, CW, 840, blue)
    svg.rect(0, 560, CW, 280, P.CREAM)
    svg.rect(0, 548, CW, 20, light(P.CREAM, 0.4))
    for x, col, kind in [(300, P.MUSTARD, 'dome'), (980, P.TEAL, 'cone'), (1600, P.CORAL, 'dome')]:
        pendant(svg, x, 0, 90, col, lit=True, kind=kind, w=140)
    shelf(svg, 1000, 380, 860, Rng(1021), items='mug')
    b = svg.batch()
    b.add(P.WOOD, RR(900, 620, 1100, 40, 8), layer=0)
    b.add(P.TEAL, R(900, 660, 1100, 180), layer=0)
    teacup(b, 1250, 630, 190, WHITE, layer=1)
    b.add(P.CREAM, E(1250, 497, 100, 14), layer=5)
    b.add(WHITE, heart_d(1250, 494, 36), layer=6)
    # the napkin sketch: a man in grey
    b.add(WHITE, PG([(1480, 640), (1800, 626), (1820, 520), (1500, 500)]), layer=1)
    b.add(STONE, C(1650, 548, 26) + ' ' + d('M', 1596, 622, 'Q', 1650, 560, 1704, 622, 'z'), layer=2)
    b.add(dark(STONE, 0.3), d('M', 1622, 530, 'h', 56, 'l', -8, -22, 'h', -40, 'z') + ' ' + R(1610, 528, 80, 8), layer=3)
    b.flush()
    steam(svg, 1240, 440, 150)


def card_grand_tour(svg):
    """The school or the funfair: day and night, split on a slant."""
    sky(svg, 'day', 0, 0, CW, 840)
    clouds(svg, Rng(1041), [(300, 120, 70)], 'day')
    brick = mix(BRICK, P.CORAL, 0.25)
    svg.rect(0, 200, 1300, 440, brick)
    svg.rect(0, 180, 1300, 30, P.CREAM)
    b = svg.batch()
    for k in range(5):
        wx = 60 + k * 230
        b.add(P.CREAM, R(wx - 12, 250, 164, 300), layer=0)
        b.add('#8fc4d8', R(wx, 262, 140, 276), layer=1)
        b.add(WHITE, R(wx + 66, 262, 8, 276) + ' ' + R(wx, 392, 140, 8), layer=2)
    b.flush()
    svg.rect(0, 640, 1300, 200, light(STONE, 0.3))
    bb = svg.batch()
    tree(bb, 700, 660, 170, LEAF)
    bb.flush()
    # night half
    cl = svg.clip(PG([(1150, 0), (CW, 0), (CW, 840), (950, 840)]))
    svg.open(clip=cl)
    sky(svg, 'night', 0, 0, CW, 840)
    with svg.lit():
        stars(svg, Rng(1042), 40, 1000, 0, CW, 400)
    svg.rect(900, 640, 1100, 200, '#3a3f63')
    old = svg.tone
    svg.tone = night_tone
    ferris_wheel(svg, 1560, 380, 300, 660)
    svg.tone = old
    string_lights(svg, (950, 560), (1920, 540), 30, 16, night=True, colours=(WARM_LIGHT, '#ff9fb0', '#9fe3ff'), r=7)
    svg.close()
    svg.stroke(d('M', 1150, 0, 'L', 950, 840), WHITE, 12)


def card_heart(svg):
    wallc = light('#b9cbd6', 0.45)
    svg.rect(0, 0, CW, 840, wallc)
    svg.rect(0, 560, CW, 180, light(P.TEAL, 0.45))
    svg.rect(0, 500, CW, 22, P.WOOD)
    svg.rect(0, 740, CW, 100, light('#a9bcc6', 0.2))
    b = svg.batch()
    for dx, col in ((1300, light(P.CORAL, 0.2)),):
        b.add(WHITE, R(dx - 20, 100, 300, 640), layer=0)
        b.add(col, R(dx, 120, 260, 620), layer=1)
        b.add('#cfe7ee', R(dx + 60, 190, 110, 150), layer=2)
    b.flush()
    # the heartbeat line running into a heart
    svg.stroke(d('M', 0, 330, 'L', 520, 330, 'L', 570, 250, 'L', 630, 440, 'L', 690, 170, 'L', 750, 380, 'L', 790, 330, 'L', 1080, 330), P.CORAL, 14)
    with svg.lit():
        svg.path(heart_d(1160, 330, 170), P.CORAL)
        svg.path(heart_d(1130, 300, 50), light(P.CORAL, 0.4))


def card_captain(svg):
    blue = light(P.SEA, 0.5)
    svg.rect(0, 0, CW, 840, blue)
    svg.rect(0, 520, CW, 320, P.CREAM)
    bunting(svg, (0, 60), (CW, 60), 40, 22, size=40)
    shelf(svg, 80, 340, 700, Rng(1061), items='jar')
    b = svg.batch()
    b.add(P.WOOD, RR(800, 640, 1120, 40, 8), layer=0)
    b.add(P.TEAL, R(800, 680, 1120, 160), layer=0)
    kettle(b, 1180, 640, 300, P.SEA, layer=1)
    # the captain's cap
    cx, cy = 1580, 640
    b.add(P.NAVY, d('M', cx - 170, cy, 'Q', cx - 170, cy - 40, cx - 120, cy - 50, 'L', cx + 120, cy - 50, 'Q', cx + 170, cy - 40, cx + 170, cy, 'z'), layer=4)
    b.add(WHITE, d('M', cx - 150, cy - 50, 'Q', cx - 190, cy - 130, cx - 110, cy - 160, 'L', cx + 110, cy - 160, 'Q', cx + 190, cy - 130, cx + 150, cy - 50, 'z'), layer=3)
    b.add(P.NAVY, R(cx - 150, cy - 66, 300, 24), layer=5)
    b.add(P.MUSTARD, E(cx, cy - 96, 40, 26), layer=6)
    b.add(P.MUSTARD, R(cx - 150, cy - 46, 300, 8), layer=6)
    b.flush()
    steam(svg, 1050, 380, 140)


def card_pub(svg):
    green = '#2f5a55'
    svg.rect(0, 0, CW, 840, green)
    svg.rect(0, 460, CW, 380, P.WOOD_DARK)
    svg.rect(0, 450, CW, 20, light(P.WOOD_DARK, 0.3))
    window(svg, 120, 80, 420, 300, view_town('night', seed=1071, sea_at=0.55), frame=dark(P.WOOD_DARK, 0.2), cols=3, rows=2, depth=20)
    shelf(svg, 1040, 260, 820, Rng(1072), items='bottles')
    b = svg.batch()
    b.add(P.WOOD, RR(940, 600, 980, 40, 8), layer=0)
    for x, col in ((1250, light(P.MUSTARD, 0.05)), (1400, '#b9743f')):
        b.add(col, PG([(x, 460), (x + 90, 460), (x + 80, 600), (x + 10, 600)]), layer=1)
        b.add(WHITE, RR(x - 4, 440, 98, 34, 12), layer=2)
        b.add(light(col, 0.4), R(x + 16, 490, 10, 90), layer=2)
    b.flush()
    for x in (700, 1600):
        pendant(svg, x, 0, 80, P.MUSTARD, lit=True, kind='dome', w=130)
    string_lights(svg, (940, 130), (1920, 130), 30, 16, night=True)


def card_cottage(svg):
    paper = light(P.SAGE, 0.3)
    svg.rect(0, 0, CW, 840, paper)
    svg.rect(0, 700, CW, 140, P.WOOD)
    svg.rect(0, 690, CW, 18, P.CREAM)
    b = svg.batch()
    fx = 1200
    b.add(STONE, R(fx, 200, 480, 500), layer=0)
    for j in range(6):
        for i in range(5):
            b.add(dark(STONE, 0.08 + 0.06 * ((i + j) % 2)), RR(fx + 10 + i * 94 + (j % 2) * 20, 220 + j * 80, 76, 64, 10), layer=1)
    b.add('#2f2630', TOPROUND(fx + 130, 420, 220, 280), layer=2)
    b.add(P.WOOD_DARK, RR(fx - 40, 180, 560, 40, 8), layer=3)
    frame_pic(b, fx + 180, 40, 150, 140, P.MUSTARD, 'people', layer=4, mat=P.CREAM)
    for x, h_ in ((fx + 30, 70), (fx + 70, 50), (fx + 430, 60)):
        b.add(P.CREAM, R(x, 180 - h_, 20, h_), layer=4)
        b.add(WARM_LIGHT, E(x + 10, 180 - h_ - 12, 7, 12), layer=5, lit=True)
    b.flush()
    cx = fx + 240
    with svg.lit():
        svg.path(d('M', cx - 80, 690, 'Q', cx - 90, 590, cx - 40, 540, 'Q', cx - 30, 600, cx, 580, 'Q', cx, 500, cx + 40, 470,
                   'Q', cx + 30, 560, cx + 70, 570, 'Q', cx + 100, 630, cx + 80, 690, 'z'), '#ff9a4a')
        svg.path(d('M', cx - 44, 690, 'Q', cx - 50, 630, cx - 16, 590, 'Q', cx - 4, 630, cx + 14, 610, 'Q', cx + 30, 560, cx + 40, 550,
                   'Q', cx + 60, 640, cx + 44, 690, 'z'), '#ffd27a')
    glow(svg, cx, 600, 420, 320, '#ffb060', 0.6)
    b = svg.batch()
    b.add(P.WOOD_DARK, R(700, 0, 380, 700), layer=0)
    b.add(dark(P.WOOD_DARK, 0.3), R(720, 0, 340, 680), layer=1)
    b.flush()
    for k, y in enumerate((180, 380, 580)):
        shelf(svg, 720, y, 340, Rng(1081 + k), items='books', wood=P.WOOD_DARK, brackets=False)


def card_storm(svg):
    old = svg.tone
    svg.tone = night_tone
    sky(svg, 'storm', 0, 0, CW, 560)
    clouds(svg, Rng(1091), [(300, 80, 220), (900, 120, 240), (1500, 60, 260), (1900, 180, 200)], 'storm', 0.95)
    glow(svg, 1300, 200, 300, 300, '#c9d8ff', 0.4)
    with svg.lit():
        svg.path(PG([(1352, 0), (1378, 4), (1336, 150), (1386, 160), (1320, 320), (1362, 326), (1252, 560), (1292, 370), (1250, 364), (1304, 192), (1256, 184)]),
                 '#f4f6ff')
    headland(svg, 1500, CW, 380, 560, '#243246', side='right')
    lighthouse(svg, 1760, 400, 260, lit=True, beam_dir=-1, beam_len=700)
    sea(svg, 'storm', 540, 840, 0, CW, seed=1092)
    rough_sea(svg, 570, 840, Rng(1093))
    bb = svg.batch()
    boat(bb, 1200, 640, 220, P.CORAL, Rng(1094), kind='fish', night=True)
    svg.open(transform='rotate(-8 1200 640)')
    bb.flush()
    svg.close()
    rain(svg, Rng(1095), 160, 0, 0, CW + 300, 840, opacity=0.35)
    svg.tone = old


def card_offer(svg):
    sky(svg, 'city', 0, 0, CW, 700)
    skyline(svg, -40, CW + 40, 700, Rng(1101), 200, 420, ('#dbeaf2', 0.45), wmin=90, wmax=160)
    skyline(svg, -40, CW + 40, 700, Rng(1102), 300, 640, ('#bcd3e3', 0.1), wmin=120, wmax=220)
    b = svg.batch()
    for x in range(0, CW + 1, 360):
        b.add('#3a4354', R(x - 7, 0, 14, 700))
    b.flush()
    svg.rect(0, 700, CW, 140, '#4c5566')
    # a white plinth with the resort model under a glass dome; the contract and a pen
    b = svg.batch()
    b.add('#2f3645', R(1140, 620, 380, 220), layer=0)
    b.add('#3a4354', R(1440, 620, 80, 220), layer=1)
    b.add(P.SEA, RR(1160, 596, 340, 28, 8), layer=2)
    for k, (x, w_, h_, col) in enumerate(((1180, 60, 130, WHITE), (1250, 70, 230, light(P.SKY_DAY, 0.3)), (1330, 56, 110, P.CORAL),
                                          (1396, 50, 180, WHITE), (1452, 36, 90, P.MUSTARD))):
        b.add(col, R(x, 600 - h_, w_, h_), layer=3)
        b.add(dark(col, 0.2), R(x + w_ * 0.65, 600 - h_, w_ * 0.35, h_), layer=4)
    b.add(LEAF, C(1240, 580, 20) + ' ' + C(1390, 584, 18), layer=5)
    b.flush()
    with svg.lit():
        svg.path(TOPROUND(1150, 300, 360, 310), light(P.SKY_DAY, 0.6), 0.3)
        svg.stroke(d('M', 1150, 610, 'V', 480, 'A', 180, 180, 0, 0, 1, 1510, 480, 'V', 610), WHITE, 6, 0.8)
        svg.path(PG([(1190, 560), (1230, 380), (1262, 380), (1222, 560)]), '#ffffff', 0.45)
    b = svg.batch()
    b.add(WHITE, RR(1580, 640, 320, 26, 6), layer=0)
    b.add(P.CREAM, PG([(1620, 640), (1820, 640), (1840, 610), (1640, 610)]), layer=1)
    b.add(P.NAVY, PG([(1700, 600), (1860, 560), (1864, 570), (1706, 610)]), layer=2)
    b.add(P.MUSTARD, PG([(1700, 600), (1720, 595), (1724, 605), (1706, 610)]), layer=3)
    b.flush()


def card_own_work(svg):
    sky(svg, 'morning', 0, 0, CW, 840)
    sun(svg, 400, 300, 60, 'golden')
    sea(svg, 'morning', 480, 840, 0, CW, seed=1111)
    far_town(svg, 0, 900, 490, Rng(1112), 40, 80, ('#c9e6ef', 0.3), wmin=40, wmax=70)
    # prints pegged on a line
    pts, mid = catenary((0, 80), (CW, 80), 40, 7)
    svg.stroke(d('M', 0, 80, 'Q', mid[0], mid[1], CW, 80), P.INK, 4, 0.6)
    b = svg.batch()
    pics = ['sea', 'boat', 'flower', 'people', 'abstract', 'sea', 'boat']
    for k, (x, y) in enumerate(pts):
        if k < 2:
            continue
        frame_pic(b, x - 90, y + 10, 180, 220, WHITE, pics[k], layer=k * 6, mat=WHITE)
        b.add(P.WOOD, R(x - 6, y - 10, 12, 40), layer=k * 6 + 5)
    b.flush()
    # the sketchbook on the table with pencils
    b = svg.batch()
    b.add(P.WOOD, R(900, 680, 1020, 160), layer=0)
    b.add(dark(P.WOOD, 0.2), R(900, 680, 1020, 12), layer=1)
    b.add(WHITE, PG([(1180, 700), (1440, 690), (1460, 800), (1190, 812)]), layer=2)
    b.add(light(P.CREAM, 0.3), PG([(1440, 690), (1700, 700), (1690, 812), (1460, 800)]), layer=2)
    b.add(P.SEA, PG([(1230, 760), (1400, 752), (1380, 774), (1250, 780)]), layer=3)
    b.add(P.CORAL, PG([(1290, 752), (1290, 712), (1250, 752)]), layer=3)
    for k, col in enumerate((P.CORAL, P.TEAL, P.MUSTARD)):
        b.add(col, PG([(1730 + k * 30, 810), (1750 + k * 30, 810), (1800 + k * 30, 700), (1780 + k * 30, 700)]), layer=3)
    b.flush()
    svg.stroke(d('M', 1500, 730, 'q', 40, -20, 80, 0, 'M', 1490, 760, 'q', 60, -24, 120, 0, 'M', 1510, 786, 'q', 30, -10, 60, 0), INK, 4, 0.7)


def card_confessions(svg):
    sky(svg, 'dusk', 0, 0, CW, 560)
    with svg.lit():
        stars(svg, Rng(1121), 30, 0, 0, CW, 300)
    moon_crescent(svg, 1500, 120, 36)
    glow(svg, 600, 560, 700, 200, '#ffd9a0', 0.55)
    sea(svg, 'dusk', 540, 840, 0, CW, seed=1122, sunx=600)
    headland(svg, 1500, CW, 440, 560, '#4e4a78', side='right')
    lighthouse(svg, 1780, 460, 180, lit=True, beam_dir=-1, beam_len=600)
    svg.path(d('M', 900, 840, 'Q', 1100, 640, 1400, 620, 'Q', 1700, 610, 1920, 640, 'L', 1920, 840, 'z'), '#6f8f6a')
    b = svg.batch()
    bench(b, 1300, 680, 300, '#6a4a3a')
    b.add('#f39a8a', flowers_d(Rng(1123), 1000, 1900, 700, 820, 30, 9), lit=True)
    b.add('#ffd98a', flowers_d(Rng(1124), 1000, 1900, 700, 820, 20, 8), lit=True)
    b.flush()
    with svg.lit():
        svg.path(heart_d(1450, 440, 50), '#ffd9c4', 0.9)


def card_lanterns(svg):
    old = svg.tone
    svg.tone = night_tone
    sky(svg, 'night', 0, 0, CW, 400)
    house_row(svg, -40, CW + 40, 600, Rng(1131), 440, 560, 260, 320, night=True, shops=[P.TEAL, None, P.CORAL, None, P.MUSTARD, None, P.TEAL], lit_share=0.7)
    svg.rect(0, 600, CW, 240, '#8a8aa8')
    glow(svg, 1300, 600, 800, 120, '#ffcf80', 0.3)
    for (a, bb, sag, k) in (((0, 60), (960, 200), 80, 8), ((960, 200), (1920, 60), 80, 8), ((900, 340), (1920, 320), 100, 9)):
        lantern_string(svg, a, bb, sag, k, night=True, r=32, seed=int(a[0] + a[1] + 7))
    svg.tone = old


def card_choice(svg):
    old = svg.tone
    svg.tone = night_tone
    paper = mix(P.CREAM, P.ROSE, 0.35)
    svg.rect(0, 0, CW, 840, paper)
    b = svg.batch()
    for x in range(0, CW, 96):
        b.add(mix(paper, P.ROSE, 0.35), R(x, 0, 26, 840))
    b.flush()
    svg.rect(0, 720, CW, 120, mix(P.WOOD, P.CREAM, 0.25))
    window(svg, 200, 100, 380, 440, view_town('night', seed=1141), cols=2, rows=2)
    curtains(svg, 200, 70, 380, 500, light(P.TEAL, 0.15))
    string_lights(svg, (0, 40), (1920, 40), 40, 24, night=True)
    # the desk, the lamp and the sketchbook: two faces and a heart
    b = svg.batch()
    b.add(P.WOOD, RR(1000, 640, 900, 30, 6), layer=0)
    b.add(dark(P.WOOD, 0.2), R(1010, 670, 880, 170), layer=0)
    b.add(WHITE, PG([(1100, 640), (1440, 622), (1450, 470), (1110, 480)]), layer=1)
    b.add(light(P.CREAM, 0.3), PG([(1440, 622), (1760, 640), (1750, 480), (1450, 470)]), layer=1)
    b.flush()
    b = svg.batch()
    for fx, hair, skin in ((1270, '#2a2226', P.SKIN['Mike'][0]), (1600, '#d8b46a', P.SKIN['Mark'][0])):
        b.add(skin, E(fx, 556, 44, 54), layer=0, lit=True)
        b.add(hair, d('M', fx - 48, 546, 'Q', fx - 40, 476, fx, 478, 'Q', fx + 40, 476, fx + 48, 546, 'Q', fx, 510, fx - 48, 546, 'z'), layer=1, lit=True)
        b.add(INK, C(fx - 16, 556, 5) + ' ' + C(fx + 16, 556, 5), layer=1, lit=True)
    b.add(P.CORAL, heart_d(1445, 560, 50), layer=1, lit=True)
    b.add(P.NAVY, E(1820, 636, 50, 10) + ' ' + PG([(1812, 636), (1824, 636), (1790, 520), (1780, 524)]) + ' ' + PG([(1782, 520), (1790, 526), (1844, 470), (1838, 464)]),
          layer=1)
    b.add(P.CORAL, PG([(1820, 450), (1890, 452), (1910, 520), (1828, 522)]), layer=2)
    b.add(WARM_LIGHT, E(1870, 521, 40, 8), layer=3, lit=True)
    b.flush()
    glow(svg, 1600, 600, 520, 260, GLOW, 0.6)
    svg.tone = old


def card_home(svg):
    """The lighthouse at night with lanterns over the sea."""
    sky(svg, 'night', 0, 0, CW, 560)
    with svg.lit():
        stars(svg, Rng(1151), 60, 0, 0, CW, 420)
    moon_crescent(svg, 300, 120, 44)
    sea(svg, 'night', 540, 840, 0, CW, seed=1152)
    old = svg.tone
    svg.tone = night_tone
    headland(svg, 1300, CW, 300, 560, '#7d93ad', side='right')
    svg.tone = old
    lighthouse(svg, 1640, 330, 300, lit=True, beam_dir=-1, beam_len=900)
    # lanterns rising over the water and floating on it
    b = svg.batch()
    r2 = Rng(1153)
    for k in range(16):
        x = r2.r(200, 1500)
        y = r2.r(120, 500)
        s_ = r2.r(14, 26)
        col = r2.pick([P.CORAL, P.MUSTARD, '#f39a6b', '#ffcf6b'])
        b.add(col, C(x, y, s_ * 2.4), 0.14, lit=True)
        b.add(light(col, 0.3), d('M', x - s_, y - s_ * 1.2, 'h', s_ * 2, 'l', -s_ * 0.3, s_ * 2.2, 'h', -s_ * 1.4, 'z'), layer=1, lit=True)
        b.add(light(col, 0.75), E(x, y + s_ * 0.2, s_ * 0.4, s_ * 0.6), layer=2, lit=True)
    for k in range(10):
        x = 900 + k * 100 + r2.r(-30, 30)
        y = 620 + (k % 3) * 60
        b.add(WARM_LIGHT, E(x, y + 20, 30, 8), 0.3, lit=True)
        b.add('#ffcf6b', d('M', x - 18, y - 26, 'h', 36, 'l', -6, 40, 'h', -24, 'z'), layer=1, lit=True)
    b.flush()


CARD_DRAW = {
    1: card_station, 2: card_bedroom_morning, 3: card_cafe, 4: card_grand_tour, 5: card_heart,
    6: card_captain, 7: lambda s: card_pub(s), 8: card_cottage, 9: card_storm, 10: card_offer,
    11: card_own_work, 12: card_confessions, 13: card_lanterns, 14: card_choice, 15: card_home,
}
CARD_TONES = {7: pub_tone, 8: evening_tone}


# ---------------------------------------------------------------------------------------------
# The start screen: the harbour at golden hour, 1080 x 1920. The title picture stands in the
# upper middle and the loading text and buttons in the lower third, so both stay quiet.

def startup():
    svg = Svg(1080, 1920)
    tod = 'golden'
    sky(svg, tod, 0, 0, 1080, 1200)
    sun(svg, 360, 1060, 80, tod)
    clouds(svg, Rng(2001), [(90, 180, 90), (1010, 120, 80), (980, 980, 70), (110, 1000, 60)], tod, 0.8)
    gulls(svg, [(820, 900, 26), (880, 860, 20), (200, 860, 18)])
    hills(svg, 1090, 50, mix(LEAF, '#e9b99a', 0.5), 2002, x0=0, x1=1080, bottom=1210, step=220)
    far_town(svg, 0, 700, 1200, Rng(2003), 60, 120, ('#f3c99a', 0.25), night=False, wmin=50, wmax=80)
    string_lights(svg, (0, 1108), (700, 1112), 14, 18, night=True, r=4)
    headland(svg, 700, 1080, 1010, 1210, mix(LEAF, '#e9b99a', 0.35), side='right')
    lighthouse(svg, 930, 1040, 300, lit=True, beam_dir=-1, beam_len=300)
    sea(svg, tod, 1200, 1920, 0, 1080, seed=2004, sunx=360)
    b = svg.batch()
    boat(b, 640, 1330, 200, P.CORAL, Rng(2005), kind='sail')
    boat(b, 150, 1280, 130, WHITE, Rng(2006), kind='fish', flip=True)
    boat(b, 900, 1290, 110, P.TEAL, Rng(2007), kind='sail', flip=True)
    b.flush()
    with svg.lit():   # a quiet shade behind the loading text and buttons
        g = svg.lin([(0, P.NAVY_DARK, 0), (1, P.NAVY_DARK, 0.35)])
        svg.rect(0, 1400, 1080, 520, g)
    return svg.text()


# ---------------------------------------------------------------------------------------------
# Writing

def background(draw, tone=None):
    svg = Svg(W, H, tone)
    draw(svg)
    return svg.text()


BACKGROUNDS = {
    1: lambda: background(lambda s: bedroom(s, False)),
    2: lambda: background(kitchen),
    3: lambda: background(cafe),
    4: lambda: background(promenade),
    5: lambda: background(lambda s: harbour(s, 'sunset')),
    6: lambda: background(station),
    7: lambda: background(pub, pub_tone),
    8: lambda: background(clinic),
    9: lambda: background(school),
    10: lambda: background(funfair, night_tone),
    11: lambda: background(boatyard),
    12: lambda: background(beach),
    13: lambda: background(square, night_tone),
    14: lambda: background(office),
    15: lambda: background(corridor),
    16: lambda: background(clifftop),
    17: lambda: background(main_street),
    18: lambda: background(lambda s: bedroom(s, True), night_tone),
    19: lambda: background(lambda s: harbour(s, 'storm'), night_tone),
    20: lambda: background(cottage, evening_tone),
    23: lambda: background(lambda s: kitchen(s, True), late_tone),
    24: lambda: background(lambda s: cafe(s, True), pub_tone),
    25: lambda: background(lambda s: clinic(s, True)),
    26: lambda: background(lambda s: beach(s, tod='sunset'), dusk_tone),
    27: lambda: background(lambda s: clinic(s, True, lights=False), night_tone),
    28: lambda: background(lambda s: kitchen(s, tod='evening'), evening_tone),
    29: lambda: background(lambda s: cafe(s, tod='dawn'), dawn_tone),
    30: lambda: background(lambda s: main_street(s, 'dusk'), dusk_tone),
    21: lambda: background(lambda s: boatyard(s, True), shed_night_tone),
    22: lambda: background(lambda s: beach(s, True), night_tone),
}

CARDS = {k: (lambda k=k: card(CARD_DRAW[k], CARD_TONES.get(k))) for k in range(1, 16)}


def _write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def build(resources_dir):
    for k in sorted(BACKGROUNDS):
        _write(os.path.join(resources_dir, 'Backgrounds', '%d.svg' % k), BACKGROUNDS[k]())
    for k in sorted(CARDS):
        _write(os.path.join(resources_dir, 'Ui', 'Chapter%d.svg' % k), CARDS[k]())
    _write(os.path.join(resources_dir, 'Ui', 'StartupBackground.svg'), startup())


if __name__ == '__main__':
    build(sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'Data', 'Resources'))
