#!/usr/bin/env python3
"""The cast: standing figures in their dresses, their faces, and the phone screens.

    python3 tools/art/cast.py [RESOURCES_DIR]      (default assets/Data/Resources)

Figures are 900 x 1800, feet on the bottom edge; a face picture is 360 x 360 and lies on the
figure at (270, 80), so both are drawn in figure coordinates and the face is shifted by
(-270, -80) when written. Everything is computed from a few numbers per character: no
randomness except a seeded generator for hair strands, so regenerating gives the same bytes.
Light comes from the upper left: every shape gets one darker tone on its lower right side.
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import palette as P  # noqa: E402

FACE_X, FACE_Y = 270, 80
CX = 450


# ---------------------------------------------------------------------------------------------
# Numbers, colours, SVG text

PRECISION = [1]


def n(v):
    """A coordinate in SVG: one decimal (none for the big figures, where a unit is less than a
    pixel on screen), no trailing zero, never '-0'."""
    if not PRECISION[0]:
        r = int(round(v + 0.0))
        return '%d' % r
    r = round(v + 0.0, 1)
    if r == 0:
        return '0'
    s = '%.1f' % r
    return s[:-2] if s.endswith('.0') else s


def op(v):
    """An opacity, a gradient offset or a stroke width: never rounded to whole units."""
    s = '%.2f' % round(v + 0.0, 2)
    s = s.rstrip('0').rstrip('.')
    return '0' if s in ('', '-0') else s


def _rgb(h):
    h = h.lstrip('#')
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(c):
    return '#%02x%02x%02x' % tuple(max(0, min(255, int(round(v)))) for v in c)


def mix(a, b, t):
    ca, cb = _rgb(a), _rgb(b)
    return _hex([ca[i] + (cb[i] - ca[i]) * t for i in range(3)])


SHADE_TO = '#3a2a4e'   # shadows lean to a cool plum rather than grey
LIGHT_TO = '#fffaf3'


def dark(c, t=0.22):
    return mix(c, SHADE_TO, t)


def light(c, t=0.28):
    return mix(c, LIGHT_TO, t)


class Svg:
    """Collects elements; ids are numbered in drawing order so output is stable."""

    def __init__(self, w, h, prefix):
        self.w, self.h, self.prefix = w, h, prefix
        self.defs = []
        self.body = []
        self.count = 0

    def uid(self, kind):
        self.count += 1
        return '%s%s%d' % (self.prefix, kind, self.count)

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill, opacity=None, extra=''):
        o = '' if opacity is None else ' opacity="%s"' % op(opacity)
        self.add('<path d="%s" fill="%s"%s%s/>' % (d, fill, o, extra))

    def line(self, d, color, width, opacity=None, cap='round'):
        o = '' if opacity is None else ' opacity="%s"' % op(opacity)
        self.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="%s"'
                 ' stroke-linejoin="round"%s/>' % (d, color, op(width), cap, o))

    def circle(self, x, y, r, fill, opacity=None):
        o = '' if opacity is None else ' opacity="%s"' % op(opacity)
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(x), n(y), n(r), fill, o))

    def ellipse(self, x, y, rx, ry, fill, opacity=None, rot=0):
        o = '' if opacity is None else ' opacity="%s"' % op(opacity)
        t = '' if not rot else ' transform="rotate(%s %s %s)"' % (n(rot), n(x), n(y))
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>'
                 % (n(x), n(y), n(rx), n(ry), fill, o, t))

    def rect(self, x, y, w, h, fill, rx=0, opacity=None):
        o = '' if opacity is None else ' opacity="%s"' % op(opacity)
        r = '' if not rx else ' rx="%s"' % n(rx)
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>'
                 % (n(x), n(y), n(w), n(h), r, fill, o))

    def clip(self, d):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        return cid

    def clip_circle(self, x, y, r):
        cid = self.uid('c')
        self.defs.append('<clipPath id="%s"><circle cx="%s" cy="%s" r="%s"/></clipPath>'
                         % (cid, n(x), n(y), n(r)))
        return cid

    def lin(self, x1, y1, x2, y2, stops, user=True):
        gid = self.uid('g')
        units = ' gradientUnits="userSpaceOnUse"' if user else ''
        st = ''.join('<stop offset="%s" stop-color="%s"%s/>'
                     % (op(o), c, '' if a is None else ' stop-opacity="%s"' % op(a))
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s'
                         '</linearGradient>' % (gid, n(x1), n(y1), n(x2), n(y2), units, st))
        return 'url(#%s)' % gid

    def rad(self, x, y, r, stops):
        gid = self.uid('g')
        st = ''.join('<stop offset="%s" stop-color="%s"%s/>'
                     % (op(o), c, '' if a is None else ' stop-opacity="%s"' % op(a))
                     for o, c, a in [(s + (None,))[:3] for s in stops])
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" '
                         'gradientUnits="userSpaceOnUse">%s</radialGradient>'
                         % (gid, n(x), n(y), n(r), st))
        return 'url(#%s)' % gid

    def open(self, transform=None, clip=None, opacity=None):
        a = ''
        if transform:
            a += ' transform="%s"' % transform
        if clip:
            a += ' clip-path="url(#%s)"' % clip
        if opacity is not None:
            a += ' opacity="%s"' % op(opacity)
        self.add('<g%s>' % a)

    def close(self):
        self.add('</g>')

    def text(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (self.w, self.h, self.w, self.h)]
        if self.defs:
            out.append('<defs>' + ''.join(self.defs) + '</defs>')
        out.extend(self.body)
        out.append('</svg>')
        return '\n'.join(out) + '\n'


# ---------------------------------------------------------------------------------------------
# Curves. A shape is a list of points (x, y) or (x, y, k): k is the tension of the smooth
# curve through that point (1 by default), 0 makes a corner.

def _pt(p):
    return (p[0], p[1], p[2] if len(p) > 2 else 1.0)


def smooth(points, closed=True):
    pts = [_pt(p) for p in points]
    m = len(pts)
    if m < 2:
        return ''

    def tangent(i):
        x, y, k = pts[i]
        if closed or 0 < i < m - 1:
            a, b = pts[(i - 1) % m], pts[(i + 1) % m]
            return ((b[0] - a[0]) * 0.5 * k, (b[1] - a[1]) * 0.5 * k)
        if i == 0:
            b = pts[1]
            return ((b[0] - x) * 0.5 * k, (b[1] - y) * 0.5 * k)
        a = pts[m - 2]
        return ((x - a[0]) * 0.5 * k, (y - a[1]) * 0.5 * k)

    tans = [tangent(i) for i in range(m)]
    d = ['M%s %s' % (n(pts[0][0]), n(pts[0][1]))]
    for i in range(m if closed else m - 1):
        j = (i + 1) % m
        a, b = pts[i], pts[j]
        ta, tb = tans[i], tans[j]
        d.append('C%s %s %s %s %s %s' % (n(a[0] + ta[0] / 3), n(a[1] + ta[1] / 3),
                                         n(b[0] - tb[0] / 3), n(b[1] - tb[1] / 3),
                                         n(b[0]), n(b[1])))
    if closed:
        d.append('Z')
    return ''.join(d)


def poly(points):
    return 'M' + 'L'.join('%s %s' % (n(p[0]), n(p[1])) for p in points) + 'Z'


def mirror(points, cx=CX):
    """The same shape on the other side, in reverse order so it stays clockwise."""
    return [(2 * cx - p[0],) + tuple(p[1:]) for p in reversed(points)]


def sym(half, cx=CX):
    """A closed symmetric outline from its right half (top to bottom)."""
    return list(half) + mirror(half, cx)


def _norm(x, y):
    d = math.hypot(x, y) or 1.0
    return x / d, y / d


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(min(len(a), len(b))))


def offsets(nodes):
    """Left and right edge points of a spine of (x, y, r) nodes; the normal of each node is
    the perpendicular of the chord through its neighbours."""
    m = len(nodes)
    left, right = [], []
    for i, (x, y, r) in enumerate(nodes):
        a = nodes[max(0, i - 1)]
        b = nodes[min(m - 1, i + 1)]
        dx, dy = _norm(b[0] - a[0], b[1] - a[1])
        nx, ny = dy, -dx
        left.append((x + nx * r, y + ny * r))
        right.append((x - nx * r, y - ny * r))
    return left, right


def tube_points(nodes, cap0=True, cap1=True):
    left, right = offsets(nodes)
    pts = list(left)

    def cap(node, toward, side_a, side_b):
        x, y, r = node
        dx, dy = _norm(node[0] - toward[0], node[1] - toward[1])
        c = (x + dx * r * 0.95, y + dy * r * 0.95)
        mid_a = (x + dx * r * 0.7 + (side_a[0] - x) * 0.7, y + dy * r * 0.7 + (side_a[1] - y) * 0.7)
        mid_b = (x + dx * r * 0.7 + (side_b[0] - x) * 0.7, y + dy * r * 0.7 + (side_b[1] - y) * 0.7)
        return [mid_a, c, mid_b]

    if cap1:
        pts += cap(nodes[-1], nodes[-2], left[-1], right[-1])
    else:
        pts[-1] = pts[-1] + (0,)
    tail = list(reversed(right))
    if not cap1:
        tail[0] = tail[0] + (0,)
    pts += tail
    if cap0:
        pts += cap(nodes[0], nodes[1], right[0], left[0])
    else:
        pts[-1] = pts[-1][:2] + (0,)
        pts[0] = pts[0][:2] + (0,)
    return pts


def tube(nodes, cap0=True, cap1=True):
    return smooth(tube_points(nodes, cap0, cap1))


def shade_side(nodes, frac=0.32, light_dir=(-1.0, -0.6)):
    """The strip along a tube's shadow side: the side facing away from the light."""
    left, right = offsets(nodes)
    mx = sum(l[0] - r[0] for l, r in zip(left, right))
    my = sum(l[1] - r[1] for l, r in zip(left, right))
    side = right if mx * light_dir[0] + my * light_dir[1] > 0 else left
    inner = []
    m = len(nodes)
    for i, ((x, y, r), s) in enumerate(zip(nodes, side)):
        f = frac * (0.55 if i in (0, m - 1) else 1.0)
        inner.append((s[0] + (x - s[0]) * 2 * f, s[1] + (y - s[1]) * 2 * f))
    return smooth(list(side) + list(reversed(inner)))


def taper(points, w, closed_tips=True, w0=0.0, w1=0.0):
    """A stroke that swells to width w in the middle and thins to w0, w1 at the ends: folds,
    strands of hair, lashes."""
    m = len(points)
    nodes = []
    for i, p in enumerate(points):
        t = i / (m - 1)
        prof = math.sin(math.pi * t) ** 0.8 if 0 < t < 1 else 0.0
        r = (w0 * (1 - t) + w1 * t) * 0.5 + (w * 0.5 - (w0 * (1 - t) + w1 * t) * 0.5) * prof
        nodes.append((p[0], p[1], r))
    left, right = offsets(nodes)
    if w0 == 0:
        left[0] = right[0] = points[0]
    if w1 == 0:
        left[-1] = right[-1] = points[-1]
    pts = [left[0] + (0,)] + left[1:-1] + [left[-1] + (0,)]
    if w1:
        pts.append(right[-1] + (0,))
    pts += list(reversed(right[1:-1]))
    if w0:
        pts.append(right[0] + (0,))
    return smooth(pts)


def along(nodes, t):
    """Point (with radius) at fraction t of a spine's length."""
    segs = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(nodes, nodes[1:])]
    total = sum(segs)
    d = t * total
    for i, s in enumerate(segs):
        if d <= s or i == len(segs) - 1:
            return lerp(nodes[i], nodes[i + 1], min(1.0, d / s if s else 0))
        d -= s
    return nodes[-1]


def sub(nodes, t0, t1, grow=0.0, count=None):
    """The part of a spine between fractions t0 and t1, radii grown by `grow`."""
    count = count or max(3, len(nodes) + 1)
    out = []
    for i in range(count):
        t = t0 + (t1 - t0) * i / (count - 1)
        x, y, r = along(nodes, t)
        out.append((x, y, r + grow))
    return out


def arc_pts(cx, cy, rx, ry, a0, a1, steps):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))
            for i in range(steps + 1)]


def curve(pts):
    return smooth(pts, closed=False)


# ---------------------------------------------------------------------------------------------
# Figure geometry: shared landmarks, then per character a build, a head, a pose.

NECK_Y = 428      # base of the neck
SHOULDER_Y = 470
WAIST_Y = 736
HIP_Y = 872
CROTCH_Y = 942
KNEE_Y = 1312
ANKLE_Y = 1706
FLOOR_Y = 1794


class Head:
    def __init__(self, top=118, chin=372, w=96, jaw=74, chin_w=24, cx=CX, tilt=0.0, ear=1.0):
        self.top, self.chin, self.w, self.jaw, self.chin_w = top, chin, w, jaw, chin_w
        self.cx, self.tilt, self.ear = cx, tilt, ear
        self.h = chin - top
        self.eye_y = top + 0.55 * self.h
        self.brow_y = top + 0.445 * self.h
        self.nose_y = top + 0.715 * self.h
        self.mouth_y = top + 0.825 * self.h

    def y(self, f):
        return self.top + f * self.h

    def outline(self):
        c, w, t = self.cx, self.w, self.top
        half = [(c + 0.70 * w, self.y(0.055)), (c + 0.96 * w, self.y(0.27)),
                (c + w, self.y(0.50)), (c + 0.96 * w, self.y(0.67)),
                (c + self.jaw, self.y(0.84)), (c + self.chin_w * 1.5, self.y(0.96)),
                (c + self.chin_w * 0.45, self.chin, 0.8)]
        return [(c, t)] + half + mirror(half, c)

    def rot(self):
        return 'rotate(%s %s %s)' % (n(self.tilt), n(self.cx), n(self.chin - 40)) if self.tilt else None


class Build:
    def __init__(self, shw, chest, waist, hip, neck, arm, thigh, calf, ankle, fem,
                 belly=0.0, weight=-1, stance=1.0, bust=0.0):
        self.shw, self.chest, self.waist, self.hip, self.neck = shw, chest, waist, hip, neck
        self.arm = arm            # (upper, elbow, wrist) radii
        self.thigh, self.calf, self.ankle = thigh, calf, ankle
        self.fem, self.belly, self.weight, self.stance, self.bust = fem, belly, weight, stance, bust


class Figure:
    """The skeleton of one character: legs, torso outline, arm spines for its pose."""

    def __init__(self, b, pose, head):
        self.b, self.pose, self.head = b, pose, head
        w = b.weight
        self.shift = w * 10
        st = b.stance
        # the leg that carries the weight stands under the body; the other steps out
        self.legs = {}
        for side in (-1, 1):
            carry = side == w
            hx = CX + side * (b.hip * 0.5) + self.shift
            hy = HIP_Y + 20 + self.tilt_at(hx)
            if carry:
                kx, ax = CX + side * 46 * st + self.shift * 1.4, CX + side * 40 * st + self.shift
            else:
                kx, ax = CX + side * 54 * st, CX + side * 92 * st
            k, c, a = b.thigh, b.calf, b.ankle
            self.legs[side] = [(hx, hy - 40, k * 1.0), (hx + (kx - hx) * 0.35, hy + 150, k * 0.84),
                               (hx + (kx - hx) * 0.75, KNEE_Y - 110, k * 0.66),
                               (kx, KNEE_Y, c * 0.86), (kx + (ax - kx) * 0.18, KNEE_Y + 120, c),
                               (kx + (ax - kx) * 0.55, KNEE_Y + 270, c * 0.78),
                               (ax, ANKLE_Y, a)]
        self.arms = {side: self.arm_spine(side) for side in (-1, 1)}

    def tilt_at(self, x):
        """Hips rise on the side that carries the weight."""
        return -self.b.weight * 0.055 * (x - CX)

    def torso(self, ease=0.0, bottom=CROTCH_Y, flare=0.0, neck_drop=0.0, neck_open=0.0):
        """Right half outline of the trunk (shoulders to the bottom line), grown by `ease`."""
        b, e = self.b, ease
        pts = []
        for side in (1,):
            s = side
            pts = [(CX + s * (b.neck + 4 + neck_open), NECK_Y - 8 + e * 0.2, 0.6),
                   (CX + s * (b.neck + (b.shw - b.neck) * 0.55), NECK_Y + 18 - e * 0.3),
                   (CX + s * (b.shw + e), SHOULDER_Y + 14),
                   (CX + s * (b.shw - 8 + e * 0.9), SHOULDER_Y + 95),
                   (CX + s * (b.chest + e * 0.8), 600),
                   (CX + s * (b.waist + e * 0.7 + b.belly * 0.3), WAIST_Y),
                   (CX + s * (b.hip + e * 0.6 + flare * 0.5) + self.shift, HIP_Y + self.tilt_at(CX + s * b.hip)),
                   (CX + s * (b.hip + e * 0.5 + flare) + self.shift, bottom + self.tilt_at(CX + s * b.hip), 0)]
        return pts

    def arm_spine(self, side):
        b, p = self.b, self.pose[side]
        ux, ex, wx = b.arm
        sx, sy = CX + side * (b.shw - ux * 0.85), SHOULDER_Y + 28
        S = (sx, sy, ux)
        if p == 'hang':
            E = (CX + side * (b.shw + 6), WAIST_Y - 12, ex)
            W = (CX + side * (b.hip + wx + 14) + self.shift * 0.5, HIP_Y + 66, wx)
        elif p == 'hip':
            E = (CX + side * (b.shw + 82), WAIST_Y - 54, ex)
            W = (CX + side * (b.waist + 22 + b.belly * 0.3), WAIST_Y + 62, wx)
        elif p == 'pocket':
            E = (CX + side * (b.shw + 14), WAIST_Y - 14, ex)
            W = (CX + side * (b.hip - 18) + self.shift, HIP_Y + 14, wx)
        elif p == 'cross':
            E = (CX + side * (b.shw + 14), WAIST_Y - 30, ex)
            W = (CX - side * (b.chest - 30), 640 if side < 0 else 676, wx)
        elif p == 'clasp':
            # the hands meet in front, the right one lying over the left
            E = (CX + side * (b.shw + 2), WAIST_Y - 8, ex)
            W = (CX + side * 14 + 4, HIP_Y + 4 + side * 8, wx)
        elif p == 'behind':
            E = (CX + side * (b.shw + 10), WAIST_Y - 14, ex)
            W = (CX + side * (b.waist - 20), WAIST_Y + 100, wx)
        elif p == 'hold':
            E = (CX + side * (b.shw + 6), WAIST_Y - 4, ex)
            W = (CX + side * 52, 644, wx)
        else:
            raise ValueError(p)
        m1 = lerp(S, E, 0.5)
        m2 = lerp(E, W, 0.5)
        m1 = (m1[0], m1[1], (S[2] + E[2]) * 0.52)
        m2 = (m2[0], m2[1], (E[2] + W[2]) * 0.5 + 1.5)
        return [S, m1, E, m2, W]


# ---------------------------------------------------------------------------------------------
# Drawing the body

def shaded(svg, d, shadow_d, color, sh=None):
    svg.path(d, color)
    if shadow_d:
        svg.path(shadow_d, sh or dark(color))


def limb(svg, nodes, color, frac=0.3, cap0=True, cap1=True, sh=None):
    svg.path(tube(nodes, cap0, cap1), color)
    svg.path(shade_side(nodes, frac), sh or dark(color))


def fold(svg, pts, w, color, opacity=None):
    svg.path(taper(pts, w), color, opacity)


def hand_group(svg, x, y, angle, flip, scale=1.0):
    svg.open('translate(%s %s) rotate(%s) scale(%s %s)'
             % (n(x), n(y), n(angle), n(flip * scale), n(scale)))


def forearm_angle(spine):
    e, w = spine[-2], spine[-1]
    return math.degrees(math.atan2(w[1] - e[1], w[0] - e[0])) - 90


def draw_hand(svg, kind, skin, skin_sh, spine, side, scale=1.3):
    """Hands in their own frame: the wrist at the origin, fingers towards +y, the thumb side
    towards +x (flipped for the other hand)."""
    wx, wy, wr = spine[-1]
    k = scale * (0.55 + 0.45 * wr / 16.0)
    ang = forearm_angle(spine)
    line = dark(skin_sh, 0.25)
    if kind == 'hang':
        hand_group(svg, wx, wy, ang, -side, k)
        svg.path(smooth([(-15, -6), (15, -6), (19, 22), (18, 48), (4, 58), (-13, 55), (-18, 26)]), skin)
        svg.path(smooth([(-14, 44), (-17, 68), (-12, 88), (-3, 98), (7, 95), (14, 82), (18, 60),
                         (18, 44)]), skin)
        svg.path(smooth([(-15, 30), (-18, 60), (-13, 86), (-6, 94), (-10, 66), (-9, 34)]), skin_sh)
        fold(svg, [(-5, 60), (-6, 78), (-3, 93)], 2.4, line)
        fold(svg, [(4, 58), (5, 76), (7, 89)], 2.4, line)
        svg.path(tube([(11, 6, 7.5), (18, 28, 8.5), (20, 48, 7.5), (16, 63, 6)]), skin)
        fold(svg, [(11, 30), (14, 46), (13, 58)], 2.0, line, 0.8)
        svg.close()
    elif kind == 'hip':
        # back of the hand on the hip, fingers pointing down and in, thumb behind
        hand_group(svg, wx, wy, ang + side * 10, side, k)
        svg.path(smooth([(-15, -4), (16, -6), (22, 20), (20, 42), (-4, 50), (-18, 30)]), skin)
        for i, (fx, fl) in enumerate([(-13, 26), (-5, 30), (3, 30), (11, 24)]):
            svg.path(tube([(fx + 2, 36, 6.2), (fx, 36 + fl * 0.6, 5.8), (fx - 2, 36 + fl, 5)]), skin if i % 2 == 0 else mix(skin, skin_sh, 0.35))
        svg.path(smooth([(8, 0), (20, 4), (22, 38), (14, 46)]), skin_sh, 0.9)
        fold(svg, [(-6, 40), (-7, 56)], 1.8, line, 0.7)
        fold(svg, [(2, 42), (1, 60)], 1.8, line, 0.7)
        svg.close()
    elif kind == 'grip':
        # fingers wrapped round the other arm: the back of the hand, fingers bending down
        hand_group(svg, wx, wy, ang - side * 35, 1, k)
        svg.path(smooth([(-15, -6), (15, -6), (19, 18), (16, 34), (-14, 34), (-19, 16)]), skin)
        for i, (fx, fl) in enumerate(((-12, 16), (-4, 20), (4, 20), (12, 15))):
            svg.path(tube([(fx, 28, 6), (fx + 1, 28 + fl * 0.6, 5.8), (fx + 3, 28 + fl, 5.2)]), skin)
        for fx in (-8, 0, 8):
            fold(svg, [(fx, 36), (fx + 1, 46), (fx + 2, 52)], 2, line, 0.8)
        fold(svg, [(-12, 26), (0, 30), (13, 26)], 2, line, 0.5)
        svg.path(smooth([(8, -4), (18, 4), (19, 30), (14, 40), (12, 20)]), skin_sh, 0.8)
        svg.close()
    elif kind == 'clasp':
        # two hands held in front: one lies over the other
        hand_group(svg, wx, wy, ang, -side, k)
        svg.path(smooth([(-15, -6), (15, -6), (20, 20), (18, 44), (2, 54), (-14, 50), (-18, 22)]), skin)
        svg.path(smooth([(-14, 40), (-16, 62), (-8, 80), (4, 80), (14, 66), (18, 42)]), skin)
        fold(svg, [(-5, 52), (-5, 66), (-3, 77)], 2.2, line)
        fold(svg, [(4, 50), (5, 64), (6, 74)], 2.2, line)
        svg.path(smooth([(-15, 24), (-17, 52), (-10, 74), (-9, 44)]), skin_sh)
        svg.close()
    elif kind == 'hold':
        # fingers curled round something held upright; the thumb on top
        hand_group(svg, wx, wy, ang, -side, k)
        svg.path(smooth([(-15, -6), (15, -6), (19, 18), (16, 40), (-10, 42), (-18, 20)]), skin)
        for i, fy in enumerate((30, 41, 51, 60)):
            svg.path(tube([(-14, fy, 5.8), (2, fy + 1, 6.2), (14, fy - 1, 5.4)]),
                     skin if i % 2 == 0 else mix(skin, skin_sh, 0.3))
        svg.path(tube([(10, 4, 7.5), (20, 20, 7), (22, 34, 6)]), skin)
        svg.close()


def hand_kind(pose):
    return {'hang': 'hang', 'hip': 'hip', 'cross': 'grip', 'clasp': 'clasp', 'hold': 'hold'}.get(pose)


def draw_shoe(svg, kind, color, x, side, skin=None, sole=None):
    """A shoe seen from the front, the toe turned a little outwards; x is the ankle."""
    s = side
    y0, fy = ANKLE_Y - 8, FLOOR_Y
    sole = sole or dark(color, 0.45)
    sh = dark(color, 0.22)
    tx = x + s * 10
    if kind == 'heel':
        # the instep shows; a pointed toe, the heel behind the outer side
        svg.path(smooth([(x - s * 26, fy - 56, 0.4), (x - s * 16, fy - 56, 0.4), (x - s * 19, fy, 0.2),
                         (x - s * 24, fy, 0.2)]), dark(color, 0.3))
        svg.path(smooth([(x - 19, y0 - 10), (x + 19, y0 - 10), (x + 22, fy - 62), (tx + 8, fy - 34),
                         (tx - 12, fy - 44), (x - 22, fy - 60)]), skin)
        svg.path(smooth([(x + 6, y0), (x + 20, y0 - 6), (x + 22, fy - 62), (x + 10, fy - 46)]), dark(skin, 0.12), 0.8)
        d = smooth([(x - 26, fy - 52, 0.6), (tx - 6, fy - 40), (x + 26, fy - 54, 0.6), (tx + 24, fy - 16),
                    (tx + s * 6, fy, 0.4), (tx - 24, fy - 14)])
        svg.path(d, color)
        svg.path(smooth([(tx + 4, fy - 42), (x + 26, fy - 54, 0.6), (tx + 24, fy - 16), (tx + s * 6, fy, 0.4),
                         (tx + 8, fy - 20)]), sh)
        svg.path(taper([(tx - 16, fy - 30), (tx - 6, fy - 36), (tx + 6, fy - 34)], 4), light(color, 0.4), 0.7)
        return
    if kind == 'boot':
        svg.path(smooth([(x - 30, y0 - 170, 0.5), (x + 30, y0 - 170, 0.5), (x + 34, y0 - 20), (x + 34, fy - 40),
                         (x - 34, fy - 40), (x - 33, y0 - 20)]), color)
        svg.path(smooth([(x + 8, y0 - 168), (x + 30, y0 - 170, 0.5), (x + 34, y0 - 20), (x + 34, fy - 40),
                         (x + 14, fy - 40)]), sh)
    if kind in ('flat', 'loafer'):
        # the foot shows down to the vamp; a low shoe round the toes
        svg.path(smooth([(x - 18, y0 - 10), (x + 18, y0 - 10), (x + 26, fy - 40), (tx + 30, fy - 20), (tx, fy - 8),
                         (tx - 30, fy - 20), (x - 26, fy - 40)]), skin)
        svg.path(smooth([(x + 6, y0 - 6), (x + 18, y0 - 10), (x + 26, fy - 40), (tx + 28, fy - 24), (x + 12, fy - 36)]),
                 dark(skin, 0.12), 0.8)
        svg.path(smooth([(tx - 40, fy - 14, 0.6), (tx + 41, fy - 13, 0.6), (tx + 30, fy + 1, 0.6), (tx - 30, fy + 1, 0.6)]), sole)
        vamp = 50 if kind == 'loafer' else 38
        d = smooth([(tx - 38, fy - 26), (tx - 24, fy - vamp + 2), (tx, fy - vamp - 2), (tx + 24, fy - vamp + 2), (tx + 38, fy - 26),
                    (tx + 36, fy - 8), (tx + 24, fy - 1), (tx - 24, fy - 1), (tx - 36, fy - 8)])
        svg.path(d, color)
        svg.path(smooth([(tx + 12, fy - vamp + 2), (tx + 24, fy - vamp + 2), (tx + 38, fy - 26), (tx + 36, fy - 8), (tx + 24, fy - 1),
                         (tx + 18, fy - 16)]), sh)
        svg.path(taper([(tx - 26, fy - 24), (tx - 14, fy - vamp + 6), (tx + 2, fy - vamp + 2)], 5), light(color, 0.45), 0.7)
        if kind == 'loafer':
            svg.path(taper([(tx - 14, fy - vamp + 10), (tx, fy - vamp + 16), (tx + 14, fy - vamp + 10)], 5), dark(color, 0.35))
        else:
            svg.circle(tx, fy - vamp + 4, 5, light(color, 0.4))
        return
    # shaft over the instep, then the toe box, then the sole under it
    h = 42
    svg.ellipse(tx, fy - 13, 41, 14, sole)
    svg.path(smooth([(x - 26, y0, 0.5), (x + 26, y0, 0.5), (x + 33, fy - h), (x - 33, fy - h)]), color)
    svg.ellipse(tx, fy - 27, 38, 25, color)
    svg.path(smooth([(tx + 10, fy - 50), (tx + 30, fy - 44), (tx + 38, fy - 26), (tx + 28, fy - 8),
                     (tx + 8, fy - 3), (tx + 22, fy - 24)]), sh)
    svg.path(taper([(tx - 26, fy - 30), (tx - 14, fy - 42), (tx + 2, fy - 46)], 6), light(color, 0.45), 0.7)
    if kind == 'sneaker':
        svg.path(smooth([(tx - 40, fy - 18, 0.6), (tx + 41, fy - 17, 0.6), (tx + 30, fy, 0.6), (tx - 30, fy, 0.6)]), sole)
        for i in range(3):
            yy = y0 + 12 + i * 13
            svg.line('M%s %sL%s %s' % (n(x - 12), n(yy), n(x + 12), n(yy + 2)), dark(color, 0.35), 3.5)
    elif kind in ('oxford', 'boot'):
        svg.line(curve([(x - 12, y0 + 18), (x + 12, y0 + 20)]), dark(color, 0.4), 3)
        svg.line(curve([(x - 12, y0 + 30), (x + 12, y0 + 32)]), dark(color, 0.4), 3)


# ---------------------------------------------------------------------------------------------
# Garments. Each takes the figure and draws itself; sleeves are listed so the arms can wear
# them later, over the body.

class Sleeve:
    def __init__(self, color, end=1.0, ease=4.0, cuff=None, cuff_w=0.0, roll=False, start=0.0):
        self.color, self.end, self.ease, self.cuff, self.cuff_w = color, end, ease, cuff, cuff_w
        self.roll, self.start = roll, start


def draw_sleeve(svg, spine, sl):
    # a sleeve sits close on the shoulder and hangs looser towards the cuff
    nodes = sub(spine, sl.start, sl.end, 0.0, 7)
    nodes = [(x, y, r + sl.ease * (0.35 + 0.65 * min(1.0, i / 3.0))) for i, (x, y, r) in enumerate(nodes)]
    # the shoulder end is hidden inside the torso; the wrist end is open
    limb(svg, nodes, sl.color, 0.28, cap0=True, cap1=False)
    e = spine[2]
    if sl.end > 0.6:
        # creases at the inner elbow
        x, y, r = e
        fold(svg, [(x - 10, y - 20), (x, y - 4), (x + 12, y + 6)], 4, dark(sl.color, 0.3), 0.8)
        fold(svg, [(x - 14, y + 16), (x - 2, y + 26), (x + 10, y + 40)], 3.5, dark(sl.color, 0.3), 0.6)
    if sl.cuff or sl.roll:
        t0 = max(sl.start, sl.end - (0.09 if sl.roll else 0.05))
        cuff_nodes = sub(spine, t0, sl.end, sl.ease + (5 if sl.roll else 1.5), 3)
        c = sl.cuff or light(sl.color, 0.12)
        limb(svg, cuff_nodes, c, 0.3, cap0=False, cap1=False)
        if sl.roll:
            a, b = cuff_nodes[0], cuff_nodes[-1]
            m = lerp(a, b, 0.5)
            lft, rgt = offsets([a, m, b])
            svg.line(curve([lft[1], rgt[1]]), dark(c, 0.3), 3, 0.8)


def trunk(fig, ease=0.0, top_y=None, bottom=CROTCH_Y, flare=0.0, neck_open=0.0):
    half = fig.torso(ease, bottom, flare, neck_open=neck_open)
    # the hips carry the shift: mirror round the centre but keep the shift on the left too
    left = []
    for i, p in enumerate(half):
        x = 2 * CX - p[0]
        if i >= 6:
            x += 2 * fig.shift
        y = p[1]
        if i >= 6:
            y = y - fig.tilt_at(p[0]) + fig.tilt_at(x)
        left.append((x, y) + tuple(p[2:]))
    return half, list(reversed(left))


def trunk_path(fig, ease=0.0, bottom=CROTCH_Y, flare=0.0, neckline=None, neck_open=0.0):
    right, left = trunk(fig, ease, bottom=bottom, flare=flare, neck_open=neck_open)
    pts = right + left
    if neckline:
        # neckline runs from the left neck point across to the right one
        pts = pts + neckline
    return pts


def neck_curve(fig, depth, open_=0.0, shape='u'):
    """Points of a neckline from the left shoulder-neck point to the right one."""
    b = fig.b
    xl, xr = CX - b.neck - 4 - open_, CX + b.neck + 4 + open_
    y0 = NECK_Y - 8
    if shape == 'v':
        return [(xl + 4, y0 + 6), (CX, y0 + depth, 0), (xr - 4, y0 + 6)]
    if shape == 'square':
        return [(xl + 6, y0 + depth * 0.9, 0.3), (xr - 6, y0 + depth * 0.9, 0.3)]
    return [(xl + 2, y0 + depth * 0.35), (CX, y0 + depth), (xr - 2, y0 + depth * 0.35)]


def trunk_shadow(fig, ease=0.0, bottom=CROTCH_Y, flare=0.0, width=30.0, top_i=2):
    right, _ = trunk(fig, ease, bottom=bottom, flare=flare)
    edge = [p[:2] for p in right[top_i:]]
    inner = []
    for i, (x, y) in enumerate(edge):
        w = width * (0.35 if i == 0 else 1.0)
        inner.append((x - w, y + (6 if i == 0 else 0)))
    return smooth(edge + list(reversed(inner)))


def g_top(svg, fig, color, ease=6.0, bottom=None, neckline=None, tucked=False, sh=None,
          shadow_w=34, flare=0.0, hem_wave=0.0):
    bottom = bottom or (WAIST_Y + 40 if tucked else HIP_Y + 40)
    right, left = trunk(fig, ease, bottom=bottom, flare=flare)
    pts = right + left + (neckline or neck_curve(fig, 18))
    d = smooth(pts)
    svg.path(d, color)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(trunk_shadow(fig, ease, bottom, flare, shadow_w), sh or dark(color))
    if fig.b.fem and fig.b.bust:
        # a soft shadow under the bust
        for s in (-1, 1):
            bx = CX + s * 44
            fold(svg, [(bx - 38, 618), (bx, 634), (bx + 40, 620)], 7, sh or dark(color), 0.55)
    # creases gathering at the waist
    for s in (-1, 1):
        x = CX + s * (fig.b.waist - 6)
        fold(svg, [(x - s * 2, WAIST_Y - 40), (x - s * 14, WAIST_Y), (x - s * 8, WAIST_Y + 36)],
             5, sh or dark(color), 0.5)
    svg.close()
    return d


def g_trousers(svg, fig, color, kind='jeans', hem=0.98, ease=7.0, top_y=None, sh=None,
               stitch=None):
    sh = sh or dark(color)
    top_y = top_y or WAIST_Y + 22
    for side in (-1, 1):
        leg = fig.legs[side]
        nodes = sub(leg, 0.0, hem, ease, 8)
        if kind == 'suit' or kind == 'chino':
            # straight from the knee down
            nodes = [(x, y, max(r, nodes[-1][2] + 6) if i > 3 else r) for i, (x, y, r) in enumerate(nodes)]
        limb(svg, nodes, color, 0.34, cap0=True, cap1=False, sh=sh)
        kx, ky, kr = leg[3]
        # knee and ankle creases
        fold(svg, [(kx - kr * 0.6, ky - 20), (kx - kr * 0.1, ky - 6), (kx + kr * 0.5, ky - 16)], 4, sh, 0.7)
        fold(svg, [(kx - kr * 0.4, ky + 30), (kx + kr * 0.1, ky + 44), (kx + kr * 0.6, ky + 30)], 3.5, sh, 0.5)
        ax, ay, ar = nodes[-1]
        fold(svg, [(ax - ar * 0.8, ay - 40), (ax - ar * 0.1, ay - 26), (ax + ar * 0.7, ay - 44)], 4, sh, 0.7)
        if kind == 'suit':
            # pressed crease down the front
            cx0 = leg[1][0]
            svg.line(curve([(cx0, leg[1][1] + 40), (kx, ky), (ax, ay - 4)]), light(color, 0.12), 2.5, 0.8)
        if stitch:
            svg.line(curve([(leg[0][0] - side * (leg[0][2] + ease - 8), leg[0][1] + 40),
                            (kx - side * (kr + ease - 6), ky), (ax - side * (ar + ease - 6), ay - 6)]),
                     stitch, 2, 0.7)
    # the seat between the legs
    wr, wl = CX + fig.b.waist + ease * 0.7 + fig.shift, CX - fig.b.waist - ease * 0.7 + fig.shift
    hr = CX + fig.b.hip + ease * 0.6 + fig.shift
    hl = CX - fig.b.hip - ease * 0.6 + fig.shift
    pts = [(wl, top_y + fig.tilt_at(wl), 0.5), (wr, top_y + fig.tilt_at(wr), 0.5),
           (hr, HIP_Y + fig.tilt_at(hr)), (hr - 8, CROTCH_Y - 10 + fig.tilt_at(hr)),
           (CX + fig.shift + 20, CROTCH_Y + 30), (CX + fig.shift - 20, CROTCH_Y + 30),
           (hl + 8, CROTCH_Y - 10 + fig.tilt_at(hl)), (hl, HIP_Y + fig.tilt_at(hl))]
    d = smooth(pts)
    svg.path(d, color)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(smooth([(hr - 36, top_y), (hr + 10, top_y), (hr + 10, CROTCH_Y + 20), (hr - 30, CROTCH_Y)]), sh)
    svg.close()
    fx = CX + fig.shift
    svg.line(curve([(fx + 2, top_y + 14), (fx + 4, CROTCH_Y - 30), (fx - 10, CROTCH_Y + 2)]), sh, 3)
    fold(svg, [(fx - 40, CROTCH_Y - 34), (fx - 12, CROTCH_Y - 4), (fx - 6, CROTCH_Y + 20)], 5, sh, 0.7)
    fold(svg, [(fx + 44, CROTCH_Y - 30), (fx + 14, CROTCH_Y - 2), (fx + 8, CROTCH_Y + 22)], 5, sh, 0.7)
    if kind == 'jeans':
        for s in (-1, 1):
            x0 = CX + s * (fig.b.waist - 4) + fig.shift
            svg.line(curve([(x0, top_y + 8 + fig.tilt_at(x0)), (x0 - s * 22, top_y + 44),
                            (x0 - s * 56, top_y + 48 + fig.tilt_at(x0))]), sh, 3)
            if stitch:
                svg.line(curve([(x0 - s * 4, top_y + 4), (x0 - s * 26, top_y + 52), (x0 - s * 62, top_y + 56)]),
                         stitch, 1.8, 0.7)
    return top_y


def g_belt(svg, fig, color, y, buckle=None, w=22, ease=8.0):
    wl = CX - fig.b.waist - ease + fig.shift * 0.7
    wr = CX + fig.b.waist + ease + fig.shift * 0.7
    pts = [(wl, y + fig.tilt_at(wl) - w / 2, 0.4), (CX, y - w / 2 + 3), (wr, y + fig.tilt_at(wr) - w / 2, 0.4),
           (wr, y + fig.tilt_at(wr) + w / 2, 0.4), (CX, y + w / 2 + 3), (wl, y + fig.tilt_at(wl) + w / 2, 0.4)]
    svg.path(smooth(pts), color)
    if buckle:
        bx = CX + fig.shift * 0.7
        svg.rect(bx - 17, y - w / 2 - 1, 34, w + 4, buckle, 4)
        svg.rect(bx - 10, y - w / 2 + 6, 20, w - 10, color, 2)


def g_skirt(svg, fig, color, hem_y, flare=60.0, top_y=None, sh=None, folds=5, ease=8.0,
            wave=10.0, inner=None):
    """A skirt from the waist; the hem swings a little with the hips."""
    sh = sh or dark(color)
    top_y = top_y or WAIST_Y - 4
    b, sx = fig.b, fig.shift
    wl, wr = CX - b.waist - ease + sx * 0.5, CX + b.waist + ease + sx * 0.5
    hl, hr = CX - b.hip - ease + sx, CX + b.hip + ease + sx
    el, er = hl - flare, hr + flare
    hem = []
    k = 2 * folds
    for i in range(k + 1):
        t = i / k
        x = er + (el - er) * t
        y = hem_y + (wave if i % 2 else 0) + math.sin(t * math.pi) * 8
        hem.append((x, y, 0.8))
    pts = [(wl, top_y + fig.tilt_at(wl), 0.4), (wr, top_y + fig.tilt_at(wr), 0.4),
           (hr, HIP_Y + fig.tilt_at(hr))] + hem + [(hl, HIP_Y + fig.tilt_at(hl))]
    d = smooth(pts)
    if inner:
        svg.path(smooth([(el + 14, hem_y - 30), (er - 14, hem_y - 30), (er - 20, hem_y + wave + 4),
                         (el + 20, hem_y + wave + 4)]), inner)
    svg.path(d, color)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(smooth([(hr - 30, top_y), (hr + 10, top_y), (er + 20, hem_y + 30), (er - 60, hem_y + 30),
                     (hr - 40, HIP_Y)]), sh)
    for i in range(folds):
        t = (i + 0.5) / folds
        x_hip = hl + (hr - hl) * t
        x_hem = el + (er - el) * t
        fold(svg, [(x_hip, HIP_Y - 20), ((x_hip + x_hem) / 2, (HIP_Y + hem_y) / 2), (x_hem, hem_y + 14)],
             10, sh, 0.55)
    svg.close()
    return d


def g_jacket(svg, fig, color, gap=(30, 56, 70), hem_y=None, ease=14.0, lapel=None, sh=None,
             lapel_break=600, flare=4.0, pockets=False, buttons=None, band=None):
    """An open jacket: two front panels, the gap between them widening from chest to hem."""
    sh = sh or dark(color)
    hem_y = hem_y or HIP_Y + 50
    right, left = trunk(fig, ease, bottom=hem_y, flare=flare)
    b = fig.b
    g_top_, g_mid, g_hem = gap
    rpanel = right + [(CX + g_hem + fig.shift, hem_y + 6, 0.5), (CX + g_mid + fig.shift * 0.5, WAIST_Y),
                      (CX + g_top_, lapel_break), (CX + b.neck - 2, NECK_Y + 18, 0.6)]
    lpanel = [(CX - b.neck + 2, NECK_Y + 18, 0.6), (CX - g_top_, lapel_break),
              (CX - g_mid + fig.shift * 0.5, WAIST_Y), (CX - g_hem + fig.shift, hem_y + 6, 0.5)] + left
    out = []
    for pts, side in ((lpanel, -1), (rpanel, 1)):
        d = smooth(pts)
        svg.path(d, color)
        out.append(d)
        cid = svg.clip(d)
        svg.open(clip=cid)
        if side == 1:
            svg.path(trunk_shadow(fig, ease, hem_y, flare, 40), sh)
        # the front edge casts a thin shadow on the panel
        fe = CX + side * g_top_
        svg.path(taper([(fe, lapel_break - 40), (CX + side * (g_mid + 8) + fig.shift * 0.5, WAIST_Y),
                        (CX + side * (g_hem + 10) + fig.shift, hem_y)], 12), sh, 0.6)
        # folds from the armpit and the waist
        ax = CX + side * (b.shw - 20)
        fold(svg, [(ax, 580), (ax - side * 12, 650), (ax - side * 4, 720)], 7, sh, 0.5)
        fold(svg, [(CX + side * (b.waist + 6), WAIST_Y + 10), (CX + side * (b.waist - 20), WAIST_Y + 70),
                   (CX + side * (b.waist - 10), hem_y - 10)], 7, sh, 0.45)
        svg.close()
        if pockets:
            py = 560
            px = CX + side * (b.chest - 30)
            svg.path(smooth([(px - 26, py, 0.3), (px + 26, py, 0.3), (px + 24, py + 26, 0.5), (px, py + 34, 0.5),
                             (px - 24, py + 26, 0.5)]), sh, 0.8)
            svg.path(smooth([(px - 26, py - 2, 0.3), (px + 26, py - 2, 0.3), (px + 24, py + 18, 0.5), (px, py + 24, 0.5),
                             (px - 24, py + 18, 0.5)]), color)
            svg.circle(px, py + 14, 3.5, P.MUSTARD)
        if band:
            svg.path(taper([(CX + side * (b.waist + 20) + fig.shift, hem_y - 8), (CX + side * ((b.waist + g_hem) / 2 + 10) + fig.shift, hem_y - 10),
                            (CX + side * (g_hem + 4) + fig.shift, hem_y - 6)], 4, w0=4, w1=4), band)
        if lapel:
            lp = [(CX + side * (b.neck + 4), NECK_Y - 12, 0.5), (CX + side * (b.neck + 40), NECK_Y + 20),
                  (CX + side * (g_top_ + 40), lapel_break - 80, 0.2), (CX + side * g_top_, lapel_break, 0),
                  (CX + side * (b.neck - 2), NECK_Y + 18, 0.6)]
            if side < 0:
                lp = list(reversed(lp))
            svg.path(smooth([(x + side * 6, y + 8) + tuple(r) for (x, y, *r) in lp]), sh, 0.7)
            svg.path(smooth(lp), lapel)
    if buttons:
        for i in range(buttons[1]):
            by = lapel_break + 40 + i * 70
            svg.circle(CX - g_mid + 14 + fig.shift * 0.5, by, 7, buttons[0])
    return out


def g_collar(svg, fig, color, spread=1.0, tip_y=None, sh=None, wide=False):
    """A shirt collar round the neck: two points meeting at the front."""
    b = fig.b
    sh = sh or dark(color)
    ty = tip_y or NECK_Y + 44
    for side in (-1, 1):
        w = 44 if wide else 18
        pts = [(CX + side * (b.neck + 2), NECK_Y - 22, 0.6), (CX + side * (b.neck + w * spread), NECK_Y + 8),
               (CX + side * (b.neck * 0.5 + w * 0.9 * spread), ty, 0), (CX + side * 3, NECK_Y + 24, 0.4),
               (CX + side * (b.neck - 6), NECK_Y - 4)]
        if side < 0:
            pts = list(reversed(pts))
        svg.path(smooth([(x + side * 3, y + 5) + tuple(r) for (x, y, *r) in pts]), sh, 0.6)
        svg.path(smooth(pts), color)


def g_tie(svg, fig, color, length=230, sh=None, stripes=None):
    sh = sh or dark(color)
    y0 = NECK_Y + 16
    svg.path(smooth([(CX - 13, y0 - 8, 0.4), (CX + 13, y0 - 8, 0.4), (CX + 9, y0 + 22, 0.4), (CX - 9, y0 + 22, 0.4)]), color)
    blade = [(CX - 9, y0 + 20, 0.3), (CX + 9, y0 + 20, 0.3), (CX + 22, y0 + length - 26, 0.3),
             (CX + 1, y0 + length, 0), (CX - 20, y0 + length - 26, 0.3)]
    d = smooth(blade)
    svg.path(d, color)
    svg.path(smooth([(CX + 2, y0 + 22), (CX + 9, y0 + 20), (CX + 22, y0 + length - 26), (CX + 1, y0 + length),
                     (CX + 6, y0 + length - 40)]), sh)
    if stripes:
        cid = svg.clip(d)
        svg.open(clip=cid)
        for i in range(7):
            yy = y0 + 30 + i * 34
            svg.path(poly([(CX - 30, yy), (CX + 30, yy - 26), (CX + 30, yy - 16), (CX - 30, yy + 10)]), stripes, 0.8)
        svg.close()


def neck_and_trunk(svg, look, fig):
    """Skin under the clothes: the trunk (shows at necklines) and the neck."""
    sk, sks = look.skin
    b, h = fig.b, look.head
    right, left = trunk(fig, 0.0, bottom=HIP_Y)
    svg.path(smooth(right + left + neck_curve(fig, 6)), sk)
    # collarbones and the neck's shadow
    for s in (-1, 1):
        fold(svg, [(CX + s * 16, NECK_Y + 34), (CX + s * 52, NECK_Y + 30), (CX + s * 86, NECK_Y + 34)],
             3.2, sks, 0.8)
    neck = [(h.cx, h.chin - 70, b.neck - 2), (CX, NECK_Y - 20, b.neck), (CX, NECK_Y + 18, b.neck + 8)]
    svg.path(tube(neck, cap0=True, cap1=False), sk)
    svg.path(smooth([(CX - b.neck, h.chin - 50), (CX - b.neck + 2, h.chin + 4), (CX, h.chin + 28),
                     (CX + b.neck - 2, h.chin + 6), (CX + b.neck, h.chin - 50)]), sks)
    svg.path(smooth([(CX + b.neck * 0.45, h.chin), (CX + b.neck, h.chin - 20), (CX + b.neck + 1, NECK_Y - 8),
                     (CX + b.neck + 8, NECK_Y + 14), (CX + b.neck * 0.6, NECK_Y + 4)]), sks)


def draw_head(svg, look, with_ears=True):
    """Ears, skull and cheeks; the features are the face picture's."""
    h = look.head
    sk, sks = look.skin
    if with_ears and look.ears:
        for s in (-1, 1):
            ex = h.cx + s * (h.w - 6)
            ey = h.eye_y + 18
            e = h.ear
            pts = [(ex, ey - 34 * e), (ex + s * 20 * e, ey - 36 * e), (ex + s * 26 * e, ey - 12 * e),
                   (ex + s * 18 * e, ey + 22 * e), (ex + s * 4, ey + 38 * e), (ex - s * 6, ey + 26 * e)]
            svg.path(smooth(pts), sk)
            svg.path(taper([(ex + s * 6, ey - 24 * e), (ex + s * 18 * e, ey - 18 * e), (ex + s * 17 * e, ey + 8 * e),
                            (ex + s * 8, ey + 22 * e)], 6 * e), sks)
    d = smooth(h.outline())
    svg.path(d, sk)
    cid = svg.clip(d)
    svg.open(clip=cid)
    # the shadow side of the face and under the jaw
    c, w = h.cx, h.w
    svg.path(smooth([(c + w * 0.78, h.y(0.05)), (c + w * 1.1, h.y(0.3)), (c + w * 1.1, h.y(0.9)),
                     (c + w * 0.3, h.chin + 10), (c + w * 0.52, h.y(0.88)), (c + w * 0.8, h.y(0.62)),
                     (c + w * 0.84, h.y(0.35))]), sks, 0.75)
    svg.close()
    if look.freckles:
        # a dusting over the nose and the tops of the cheeks
        rnd = random.Random(look.folder)
        col = mix(sks, '#b0714f', 0.45)
        dots = []
        for i in range(18):
            t = rnd.uniform(-1, 1)
            fx = c + t * 64
            fy = h.nose_y - 20 + abs(t) ** 2 * 10 + rnd.uniform(-9, 9)
            dots.append((fx, fy, 2))
        svg.path(dots_d(dots), col, 0.4)


# ---------------------------------------------------------------------------------------------
# A character: looks, build, pose, hair, and its dresses

class Dress:
    """What one dress is made of. `legs` is 'skin' or a callable; `body` draws the trunk's
    garments in order; `sleeves` dress both arms (innermost first); `after` draws over the
    arms (straps, a bag)."""

    def __init__(self, body, sleeves=(), legs=None, shoes=('sneaker', P.WHITE), after=None,
                 before=None, hands=None, held=None, pocket=None):
        self.body, self.sleeves, self.legs, self.shoes = body, list(sleeves), legs, shoes
        self.pocket = pocket
        self.after, self.before, self.hands, self.held = after, before, hands, held


class Look:
    def __init__(self, folder, skin, build, head, pose, hair, eyes, hair_back=None, hair_front=None,
                 hair_over=None, beard=None, ears=True, freckles=False, lips=None, lashes=False,
                 eye=None, brow=None, extra_face=None, glasses=None):
        self.folder, self.skin, self.build, self.head, self.pose = folder, skin, build, head, pose
        self.hair, self.eyes = hair, eyes
        self.hair_back, self.hair_front, self.hair_over, self.beard = hair_back, hair_front, hair_over, beard
        self.ears, self.freckles, self.lips, self.lashes = ears, freckles, lips, lashes
        self.eye = eye or {}
        self.brow = brow or {}
        self.extra_face, self.glasses = extra_face, glasses
        self.dresses = {}


def draw_arm(svg, look, fig, side, dress):
    spine = fig.arms[side]
    sk, sks = look.skin
    pose = fig.pose[side]
    # the forearm of a hand in a pocket or behind the back ends where it disappears
    if pose in ('pocket',):
        spine = spine[:-1] + [lerp(spine[-2], spine[-1], 0.96)]
    limb(svg, spine, sk, 0.3, cap1=pose not in ('pocket', 'behind'), sh=sks)
    kind = (dress.hands or {}).get(side) or hand_kind(pose)
    if dress.held and side in dress.held and pose == 'hold':
        dress.held[side](svg, spine)
    if kind:
        draw_hand(svg, kind, sk, sks, spine, side)
    for sl in dress.sleeves:
        if sl is not None:
            draw_sleeve(svg, spine, sl)
    if pose == 'pocket':
        # the pocket's edge over the wrist
        wx, wy, wr = spine[-1]
        col = dress.pocket or P.INK
        svg.path(taper([(wx - wr - 14, wy - 8), (wx, wy + 2), (wx + wr + 14, wy - 6)], 7), col, 0.9)


def draw_figure(look, dress_no):
    svg = Svg(900, 1800, '%s%d' % (look.folder[:2].lower(), dress_no))
    PRECISION[0] = 0
    try:
        figure_into(svg, look, dress_no)
    finally:
        PRECISION[0] = 1
    return svg.text()


def figure_into(svg, look, dress_no, legs=True):
    """The whole body picture into `svg`; without legs for portraits that show the bust."""
    fig = Figure(look.build, look.pose, look.head)
    dress = look.dresses[dress_no](fig)
    sk, sks = look.skin
    if legs:
        # a soft contact shadow on the floor
        svg.ellipse(CX + fig.shift, FLOOR_Y - 4, 150 * fig.b.stance + 30, 14, P.INK, 0.12)
    if look.hair_back:
        look.hair_back(svg, look, fig)
    order = [s for s in (-1, 1) if fig.pose[s] == 'behind']
    for s in order:
        draw_arm(svg, look, fig, s, dress)
    if dress.before:
        dress.before(svg, fig)
    # legs, then shoes over the ankles, then trousers or skirt
    if legs:
        for s in (-1, 1):
            limb(svg, fig.legs[s], sk, 0.3, sh=sks)
        kind, color = dress.shoes[:2]
        foot = sk
        if dress.legs and kind in ('oxford', 'loafer', 'sneaker', 'boot'):
            # socks where the trousers end
            foot = P.WHITE if kind == 'sneaker' else mix(P.NAVY_DARK, P.INK, 0.4)
            for s in (-1, 1):
                limb(svg, sub(fig.legs[s], 0.86, 1.0, 1.0, 3), foot, 0.3, cap0=False)
        for s in (-1, 1):
            draw_shoe(svg, kind, color, fig.legs[s][-1][0], s, skin=foot, sole=dress.shoes[2] if len(dress.shoes) > 2 else None)
    neck_and_trunk(svg, look, fig)
    if dress.legs and legs:
        dress.legs(svg, fig)
    dress.body(svg, fig)
    if look.hair_over:
        look.hair_over(svg, look, fig)
    # arms crossed: the lower arm first
    front = [s for s in (-1, 1) if fig.pose[s] != 'behind']
    if fig.pose[-1] == 'cross' and fig.pose[1] == 'cross':
        front = sorted(front, key=lambda s: -fig.arms[s][-1][1])
    for s in front:
        draw_arm(svg, look, fig, s, dress)
    if dress.after:
        dress.after(svg, fig)
    tr = look.head.rot()
    if tr:
        svg.open(tr)
    draw_head(svg, look)
    if look.beard:
        look.beard(svg, look, fig)
    if look.hair_front:
        look.hair_front(svg, look, fig)
    if tr:
        svg.close()


# ---------------------------------------------------------------------------------------------
# Hair helpers

def strands(svg, lines, color, w, opacity=None):
    for pts in lines:
        svg.path(taper(pts, w), color, opacity)


def wavy_lock(x0, y0, x1, y1, width, waves, amp, tip=0.0):
    """Outline of a wavy lock falling from (x0, y0) to (x1, y1): edges swing together."""
    left, right = [], []
    for i in range(waves * 2 + 1):
        t = i / (waves * 2)
        x = x0 + (x1 - x0) * t + math.sin(t * waves * 2 * math.pi * 0.5 + 0.6) * amp
        y = y0 + (y1 - y0) * t
        w = width * (1 - t * (1 - tip)) * (0.5 + 0.5 * math.sin(min(1.0, t * 3 + 0.15) * math.pi / 2))
        left.append((x - w / 2, y))
        right.append((x + w / 2, y))
    return left, right


# ---------------------------------------------------------------------------------------------
# Kate

def kate_hair_back(svg, look, fig):
    H, Hd, Hl = look.hair
    pts = [(450, 84), (540, 100), (598, 170), (612, 270), (600, 380), (590, 470), (520, 520),
           (380, 520), (330, 560), (300, 620, 0.8), (318, 580), (296, 560, 0.8), (306, 500),
           (296, 420), (306, 330), (300, 250), (320, 160), (370, 104)]
    svg.path(smooth(pts), Hd)
    strands(svg, [[(330, 300), (318, 400), (322, 500), (306, 590)],
                  [(346, 420), (334, 480), (330, 540)]], dark(Hd, 0.3), 8, 0.7)


def kate_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    # left lock, framing the face and lying on the shoulder
    left = [(364, 196), (336, 226), (324, 300), (332, 360), (320, 420), (334, 470), (312, 530),
            (300, 566, 0), (330, 540), (350, 490), (348, 430), (358, 370), (350, 310), (362, 250)]
    svg.path(smooth(left), H)
    svg.path(smooth([(340, 240), (326, 300), (334, 360), (322, 420), (334, 470), (316, 526), (324, 470),
                     (312, 420), (322, 360), (316, 300)]), Hd, 0.8)
    # right lock over the shoulder, down to the chest
    right = [(548, 196), (584, 226), (598, 300), (588, 372), (606, 444), (596, 520), (614, 592),
             (600, 654), (572, 704, 0), (584, 650), (568, 592), (574, 520), (556, 452), (568, 384),
             (552, 316), (548, 260)]
    svg.path(smooth(right), H)
    svg.path(smooth([(580, 240), (598, 300), (588, 372), (606, 444), (596, 520), (614, 592), (600, 654),
                     (574, 700), (590, 640), (596, 590), (580, 520), (590, 444), (574, 372), (584, 300)]), Hd)
    strands(svg, [[(560, 300), (566, 370), (554, 440), (570, 520), (562, 600)],
                  [(572, 420), (586, 480), (578, 540)]], Hd, 5, 0.8)
    # the crown and the side-swept fringe
    cap = [(348, 268), (336, 196), (358, 128), (414, 92), (484, 84), (540, 102), (572, 150),
           (582, 226), (566, 282), (556, 244), (536, 212), (500, 196), (462, 178), (436, 150),
           (420, 124, 0), (402, 146), (380, 180), (366, 226), (360, 268)]
    svg.path(smooth(cap), H)
    # fringe tips breaking the edge
    svg.path(smooth([(470, 176), (510, 194), (540, 214), (558, 250), (550, 274, 0), (538, 236),
                     (506, 210)]), H)
    svg.path(smooth([(420, 128), (452, 166), (478, 186), (460, 188, 0), (436, 168)]), H)
    # shadow under the crown's right side and the parting
    svg.path(smooth([(536, 110), (572, 152), (582, 226), (566, 282), (560, 240), (566, 190), (548, 140)]), Hd)
    strands(svg, [[(424, 118), (460, 150), (510, 180), (548, 214)],
                  [(416, 124), (394, 160), (372, 210)]], Hd, 5, 0.8)
    # highlights
    strands(svg, [[(380, 130), (420, 104), (470, 96)], [(440, 112), (488, 104), (524, 118)],
                  [(476, 150), (512, 170), (536, 196)]], Hl, 7, 0.75)
    strands(svg, [[(334, 330), (330, 380), (326, 420)], [(598, 330), (596, 380)]], Hl, 5, 0.6)


def kate_dress_1(fig):
    denim = P.DENIM
    tee = P.WHITE

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.DENIM, P.NAVY, 0.35), 'jeans', hem=0.97, ease=5,
                   stitch=P.MUSTARD)

    def body(svg, fig):
        g_top(svg, fig, tee, ease=5, bottom=WAIST_Y + 44, neckline=neck_curve(fig, 34, 10),
              sh=mix(tee, P.LILAC, 0.3))
        g_belt(svg, fig, P.WOOD_DARK, WAIST_Y + 40, P.MUSTARD)
        g_jacket(svg, fig, denim, gap=(46, 78, 92), hem_y=WAIST_Y + 56, ease=13, lapel=None,
                 lapel_break=560, pockets=True, band=dark(denim, 0.08))
        g_collar(svg, fig, dark(denim, 0.08), wide=True, spread=1.0, tip_y=NECK_Y + 70)
        for s in (-1, 1):
            svg.line(curve([(CX + s * 76, 520), (CX + s * 104, 530), (CX + s * 120, 540)]), P.MUSTARD, 2, 0.7)

    sl = [Sleeve(denim, 0.9, 9, cuff=dark(denim, 0.08), roll=True)]
    return Dress(body, sl, legs=legs, shoes=('sneaker', P.WHITE, P.CORAL))


def kate_dress_2(fig):
    shirt, stripe, apron = P.WHITE, P.NAVY, P.TEAL

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY_DARK, P.INK, 0.3), 'chino', hem=0.95, ease=6)

    def body(svg, fig):
        d = g_top(svg, fig, shirt, ease=6, bottom=WAIST_Y + 50, neckline=neck_curve(fig, 40, 4, 'v'),
                  sh=mix(shirt, P.LILAC, 0.35))
        stripes(svg, d, stripe, gap=24, w=5, vertical=True, opacity=0.75)
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 50, sh=mix(shirt, P.LILAC, 0.4))
        g_apron(svg, fig, apron, KNEE_Y - 40, bib_top=548, strap=P.TEAL_DARK)
        # a little kettle stitched on the bib
        svg.path(smooth([(CX - 14, 600), (CX + 14, 600), (CX + 18, 622, 0.5), (CX - 18, 622, 0.5)]), P.WHITE, 0.8)
        svg.path(taper([(CX + 16, 606), (CX + 28, 598), (CX + 32, 590)], 4), P.WHITE, 0.8)
        svg.circle(CX, 596, 4, P.WHITE, 0.8)

    sl = [Sleeve(shirt, 0.7, 7, roll=True, cuff=mix(shirt, P.LILAC, 0.2))]
    return Dress(body, sl, legs=legs, shoes=('flat', P.CORAL))


def kate_dress_3(fig):
    knit = mix(P.MUSTARD, P.CREAM, 0.45)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.LILAC, P.NAVY, 0.45), 'chino', hem=0.96, ease=9)

    def body(svg, fig):
        d = g_top(svg, fig, knit, ease=16, bottom=HIP_Y + 44, neckline=neck_curve(fig, 26, 8), flare=8)
        g_knit(svg, d, dark(knit, 0.18))
        g_rib(svg, fig, dark(knit, 0.08), HIP_Y + 26, 30, ease=16, flare=8)
        # the rolled collar
        b = fig.b
        svg.path(smooth([(CX - b.neck - 16, NECK_Y - 10), (CX, NECK_Y + 24), (CX + b.neck + 16, NECK_Y - 10),
                         (CX + b.neck + 24, NECK_Y + 8), (CX, NECK_Y + 44), (CX - b.neck - 24, NECK_Y + 8)]), dark(knit, 0.08))

    sl = [Sleeve(knit, 1.0, 13, cuff=dark(knit, 0.08))]
    return Dress(body, sl, legs=legs, shoes=('flat', P.CORAL_DARK), hands={-1: 'hang'})


RED = mix(P.CORAL_DARK, P.LIPSTICK, 0.7)


def kate_dress_4(fig):
    def body(svg, fig):
        g_skirt(svg, fig, RED, KNEE_Y - 30, flare=70, folds=5, wave=12)
        g_bodice(svg, fig, RED, 'sweetheart', depth=150, bottom=WAIST_Y + 14)
        g_belt(svg, fig, dark(RED, 0.2), WAIST_Y + 6, None, w=16, ease=4)

    return Dress(body, [], shoes=('heel', RED))


def kate_dress_5(fig):
    gown = mix(P.SEA_DARK, P.NAVY, 0.35)

    def body(svg, fig):
        g_skirt(svg, fig, gown, FLOOR_Y - 14, flare=120, folds=6, wave=5, top_y=WAIST_Y + 4)
        g_bodice(svg, fig, gown, 'v', depth=170, bottom=WAIST_Y + 20, strap=14, straps_out=8)
        # a sash of light across the waist and a sparkle of sequins on the bodice
        g_belt(svg, fig, light(gown, 0.35), WAIST_Y + 10, None, w=12, ease=4)
        rnd = random.Random('gown')
        for i in range(26):
            x, y = CX + rnd.uniform(-90, 90), rnd.uniform(560, 720)
            svg.circle(x, y, rnd.uniform(1.5, 3.2), light(gown, 0.7), 0.7)

    return Dress(body, [], shoes=('heel', light(mix(P.SEA, P.NAVY, 0.3), 0.2)))


def kate_dress_6(fig):
    base = mix(P.SKY_DAY, P.WHITE, 0.45)

    def body(svg, fig):
        d1 = g_skirt(svg, fig, base, KNEE_Y + 120, flare=60, folds=5, wave=10, sh=mix(base, P.SEA, 0.3))
        flowers(svg, d1, P.CORAL, P.MUSTARD, seed='k6s', step=84, r=10, area=(250, WAIST_Y, 680, KNEE_Y + 150))
        d2 = g_top(svg, fig, base, ease=6, bottom=WAIST_Y + 14, neckline=neck_curve(fig, 60, 22, 'square'),
                   sh=mix(base, P.SEA, 0.3))
        flowers(svg, d2, P.CORAL, P.MUSTARD, seed='k6t', step=84, r=10, area=(300, 460, 620, WAIST_Y + 20))
        g_belt(svg, fig, P.MUSTARD, WAIST_Y + 8, None, w=14, ease=5)

    sl = [Sleeve(base, 0.3, 12, cuff=mix(base, P.SEA, 0.2))]
    return Dress(body, sl, shoes=('flat', P.MUSTARD))


def make_kate():
    b = Build(shw=116, chest=94, waist=72, hip=110, neck=31, arm=(28, 21, 16), thigh=64, calf=40,
              ankle=19, fem=True, weight=1, stance=0.85, bust=1.0)
    h = Head(top=124, chin=372, w=94, jaw=72, chin_w=28)
    lk = Look('Kate', P.SKIN['Kate'], b, h, {-1: 'hang', 1: 'hip'}, P.HAIR['Kate'], P.EYES['Kate'],
              hair_back=kate_hair_back, hair_front=kate_hair_front, ears=False, freckles=True,
              lips='#e08a80', lashes=True, eye=dict(w=25, h=22, lo=10, lift=5, iris=14.5, x=43, mw=17))
    lk.dresses = {1: kate_dress_1, 2: kate_dress_2, 3: kate_dress_3, 4: kate_dress_4, 5: kate_dress_5,
                  6: kate_dress_6}
    return lk


# ---------------------------------------------------------------------------------------------
# Faces. A face is an expression (a few numbers) applied to the character's own eye, brow
# and mouth. Drawn in figure coordinates; the face picture moves it by (-270, -80).

class Expr:
    def __init__(self, open=1.0, slant=0.0, lower=0.0, look=(0.0, 0.0), closed=None, pupil=1.0,
                 brow=(0.0, 0.0), brow_l=None, mouth='neutral', blush=0.0, tear=False,
                 lines=False, sweat=False):
        self.open, self.slant, self.lower, self.look = open, slant, lower, look
        self.closed, self.pupil = closed, pupil
        self.brow = brow            # (inner, outer) raise in px, positive is up
        self.brow_l = brow_l        # the other brow when it differs (thinking)
        self.mouth, self.blush, self.tear, self.lines, self.sweat = mouth, blush, tear, lines, sweat


FACES = {
    1: Expr(),
    2: Expr(closed='happy', brow=(5, 3), mouth='grin', blush=0.35),
    3: Expr(open=0.82, slant=-0.5, look=(0, 3), brow=(10, -6), mouth='sad', tear=True),
    4: Expr(open=1.3, pupil=0.8, brow=(16, 14), mouth='o'),
    5: Expr(open=0.8, slant=0.7, brow=(-10, 5), mouth='angry'),
    6: Expr(open=0.85, lower=0.15, look=(-4, 4), brow=(5, -1), mouth='shy', blush=1.0, lines=True),
    7: Expr(open=0.95, look=(5, -4), brow=(9, -2), brow_l=(3, 0), mouth='wavy', sweat=True),
}


def eye_shape(h, look, ex, s, e):
    """The opening of one eye; s is -1 for the eye on the viewer's left."""
    p = look.eye
    w, ht, lo = p.get('w', 24), p.get('h', 19), p.get('lo', 8)
    lift = p.get('lift', 4)
    ey = h.eye_y + p.get('dy', 0)
    inner = (ex - s * w, ey + 2)
    outer = (ex + s * w, ey - lift)
    up = []
    for t in (0.22, 0.5, 0.8):
        bx = inner[0] + (outer[0] - inner[0]) * t
        by = inner[1] + (outer[1] - inner[1]) * t
        prof = math.sin(math.pi * (t * 0.9 + 0.05)) ** 0.7
        open_ = ht * e.open * prof
        # slant > 0 pulls the lid down on the inner side (anger), < 0 on the outer side (sorrow)
        sl = e.slant * ht * 0.55 * ((1 - t) if e.slant > 0 else t)
        up.append((bx, by - open_ + abs(sl)))
    dn = []
    for t in (0.7, 0.35):
        bx = inner[0] + (outer[0] - inner[0]) * t
        by = inner[1] + (outer[1] - inner[1]) * t
        prof = math.sin(math.pi * t) ** 0.8
        dn.append((bx, by + lo * prof - e.lower * ht * prof))
    return inner, up, outer, dn, ey


def draw_eye(svg, look, s, e):
    h = look.head
    p = look.eye
    ex = h.cx + s * p.get('x', 42)
    inner, up, outer, dn, ey = eye_shape(h, look, ex, s, e)
    ink = P.INK
    lash_w = p.get('lash', 6.0)
    if e.closed == 'happy':
        # a closed, smiling eye: an arch with a flick of lashes
        w = p.get('w', 24)
        arch = [(ex - s * w, ey + 4), (ex - s * w * 0.3, ey - 10), (ex + s * w * 0.35, ey - 10), (ex + s * w, ey + 2)]
        svg.path(taper(arch, lash_w * 0.9, w0=2.5, w1=3), ink)
        if look.lashes:
            svg.path(taper([(ex + s * w * 0.9, ey), (ex + s * (w + 8), ey - 4), (ex + s * (w + 12), ey - 8)], 3), ink)
        return
    pts = [inner + (0.2,)] + up + [outer + (0.2,)] + dn
    d = smooth(pts)
    svg.path(d, '#ffffff')
    cid = svg.clip(d)
    svg.open(clip=cid)
    ir = p.get('iris', 13) * (1.0 if e.open <= 1.1 else 0.92)
    ix = ex + s * p.get('in', -1) * 2 + e.look[0] * (1 if s > 0 or True else -1)
    iy = ey - 1 + e.look[1]
    col = look.eyes
    svg.circle(ix, iy, ir, dark(col, 0.3))
    svg.circle(ix, iy + ir * 0.12, ir * 0.84, col)
    svg.path(smooth(arc_pts(ix, iy, ir, ir, 200, 340, 4) + [(ix + ir * 0.5, iy - ir * 0.2), (ix - ir * 0.5, iy - ir * 0.2)]),
             dark(col, 0.4), 0.8)
    svg.ellipse(ix, iy + ir * 0.45, ir * 0.55, ir * 0.32, light(col, 0.4), 0.7)
    svg.circle(ix, iy + 1, ir * 0.44 * e.pupil, dark(col, 0.78))
    svg.circle(ix - s * 0 - ir * 0.36, iy - ir * 0.34, ir * 0.3, '#ffffff')
    svg.circle(ix + ir * 0.42, iy + ir * 0.3, ir * 0.12, '#ffffff', 0.9)
    # the upper lid's shadow on the eyeball
    svg.path(smooth([inner] + up + [outer] + [(x, y + 5) for x, y in reversed(up)]), look.skin[1], 0.35)
    svg.close()
    # upper lash line, thicker towards the outer corner
    svg.path(taper([inner] + up + [outer], lash_w, w0=1.5, w1=lash_w * 0.7), ink)
    if look.lashes:
        ox, oy = outer
        ux, uy = up[-1]
        svg.path(taper([(ox - s * 4, oy - 1), (ox + s * 5, oy - 4), (ox + s * 11, oy - 9)], 3.4), ink)
        svg.path(taper([(ux - s * 2, uy + 1), (ux + s * 5, uy - 5), (ux + s * 9, uy - 10)], 3.0), ink)
    # the lower lid, only towards the outer corner
    svg.path(taper([dn[1], dn[0], outer], 2.2), ink, 0.45)
    # the crease above the lid
    cr = p.get('crease', 9)
    cu = [(x, y - cr - 2 * e.open) for x, y in up]
    svg.path(taper([lerp(cu[0], cu[1], 0.5)] + cu[1:] + [(outer[0], outer[1] - cr * 0.6)], 2.2),
             dark(look.skin[1], 0.25), 0.45)
    if e.tear:
        tx, ty = dn[0][0] + s * 2, dn[0][1] + 4
        svg.path(smooth([(tx, ty), (tx + 5, ty + 14), (tx, ty + 20), (tx - 5, ty + 14)]), '#bfe4f2', 0.9)
        svg.path(taper([dn[1], dn[0], (outer[0], outer[1] + 2)], 3.5), '#dff3fa', 0.9)


def draw_brow(svg, look, s, e):
    h = look.head
    p = look.brow
    ex = h.cx + s * look.eye.get('x', 42)
    by = h.brow_y + p.get('dy', 0)
    w = p.get('w', 28)
    rise = e.brow_l if (e.brow_l is not None and s < 0) else e.brow
    inner = (ex - s * w * 0.9, by + 4 - rise[0])
    mid = (ex + s * w * 0.1, by - 5 - (rise[0] + rise[1]) * 0.5 - p.get('arch', 2))
    outer = (ex + s * w * 1.05, by + 2 - rise[1])
    col = p.get('color') or dark(look.hair[1], 0.2)
    th = p.get('th', 6)
    svg.path(taper([inner, mid, outer], th, w0=th * 0.8, w1=1.0), col)


def draw_mouth(svg, look, e):
    h = look.head
    mx, my = h.cx + look.eye.get('mx', 2), h.mouth_y + look.eye.get('my', 0)
    mw = look.eye.get('mw', 18)
    ink = P.INK
    lip = look.lips
    under = dark(look.skin[1], 0.12)
    inside = '#7e3238'
    tongue = '#e07078'
    m = e.mouth

    def lower_lip(y, wk=0.55, hk=7, a=0.75):
        if lip:
            svg.path(smooth([(mx - mw * wk, y), (mx + mw * wk, y), (mx + mw * wk * 0.5, y + hk),
                             (mx - mw * wk * 0.5, y + hk)]), lip, a)
        else:
            svg.path(taper([(mx - mw * 0.4, y + hk), (mx, y + hk + 1.5), (mx + mw * 0.4, y + hk)], 3), under, 0.6)

    def open_mouth(top, bot, teeth=True, tongue_y=None):
        d = smooth(top + bot)
        svg.path(d, inside)
        cid = svg.clip(d)
        svg.open(clip=cid)
        if teeth:
            ty = min(p[1] for p in top)
            svg.path(smooth([(mx - mw - 10, ty - 6), (mx + mw + 10, ty - 6), (mx + mw, ty + 8), (mx, ty + 9),
                             (mx - mw, ty + 8)]), '#ffffff')
        if tongue_y is not None:
            svg.ellipse(mx + 2, tongue_y, mw * 0.62, 9, tongue)
        svg.close()
        return d

    if m == 'neutral':
        lower_lip(my + 3)
        svg.path(taper([(mx - mw, my - 1), (mx - mw * 0.3, my + 2), (mx + mw * 0.35, my + 2), (mx + mw, my - 2)],
                       4.2, w0=1.5, w1=1.5), ink)
    elif m in ('smile', 'shy'):
        k = 0.62 if m == 'shy' else 1.0
        lower_lip(my + 4, 0.45 * k + 0.1, 6)
        svg.path(taper([(mx - mw * k - 3, my - 6 * k), (mx - mw * 0.4 * k, my + 3), (mx + mw * 0.4 * k, my + 3),
                        (mx + mw * k + 3, my - 7 * k)], 4.2, w0=1.5, w1=1.5), ink)
    elif m == 'grin':
        top = [(mx - mw - 7, my - 5, 0.4), (mx, my - 1), (mx + mw + 7, my - 6, 0.4)]
        bot = [(mx + mw * 0.75, my + 12), (mx, my + 21), (mx - mw * 0.75, my + 12)]
        open_mouth(top, bot, True, my + 21)
        if lip:
            svg.path(taper([(mx - mw * 0.5, my + 22), (mx, my + 25), (mx + mw * 0.5, my + 22)], 3.5), lip, 0.8)
        svg.path(taper([(mx - mw - 9, my - 3), (mx - mw - 6, my - 6), (mx - mw - 2, my - 5)], 2.5), ink, 0.8)
        svg.path(taper([(mx + mw + 2, my - 6), (mx + mw + 6, my - 7), (mx + mw + 9, my - 4)], 2.5), ink, 0.8)
    elif m == 'sad':
        lower_lip(my + 6, 0.4, 5)
        svg.path(taper([(mx - mw * 0.8, my + 6), (mx - mw * 0.3, my + 1), (mx + mw * 0.3, my + 1), (mx + mw * 0.8, my + 6)],
                       4, w0=1.5, w1=1.5), ink)
    elif m == 'o':
        d = smooth([(mx, my - 5), (mx + 10, my + 4), (mx, my + 18), (mx - 10, my + 4)])
        svg.path(d, inside)
        svg.ellipse(mx, my + 13, 6, 3.5, tongue)
        if lip:
            svg.path(taper([(mx - 9, my + 13), (mx, my + 21), (mx + 9, my + 13)], 3), lip, 0.8)
    elif m == 'angry':
        top = [(mx - mw, my + 3, 0.3), (mx, my - 2), (mx + mw, my + 3, 0.3)]
        bot = [(mx + mw * 0.7, my + 10), (mx, my + 12), (mx - mw * 0.7, my + 10)]
        d = smooth(top + bot)
        svg.path(d, '#ffffff')
        svg.path(taper([(mx - mw * 0.8, my + 6), (mx, my + 4), (mx + mw * 0.8, my + 6)], 1.6), dark('#ffffff', 0.3))
        svg.path(taper([(mx - mw - 3, my + 6), (mx - mw * 0.4, my - 2), (mx + mw * 0.4, my - 2), (mx + mw + 3, my + 6)],
                       3.8, w0=1.5, w1=1.5), ink)
        svg.path(taper([(mx - mw * 0.7, my + 11), (mx, my + 13), (mx + mw * 0.7, my + 11)], 2.5), ink, 0.8)
    elif m == 'hmm':
        lower_lip(my + 4, 0.35, 5, 0.6)
        svg.path(taper([(mx - mw * 0.55, my + 3), (mx + mw * 0.1, my + 2), (mx + mw * 0.75, my - 4)], 4, w0=1.5, w1=1.5), ink)
    elif m == 'wavy':
        lower_lip(my + 5, 0.4, 5, 0.6)
        svg.path(taper([(mx - mw * 0.8, my + 2), (mx - mw * 0.35, my - 2), (mx + mw * 0.1, my + 3),
                        (mx + mw * 0.5, my - 1), (mx + mw * 0.85, my + 2)], 4), ink)


def draw_nose(svg, look):
    h = look.head
    sk, sks = look.skin
    c, y = h.cx + look.eye.get('nx', 3), h.nose_y
    k = look.eye.get('nose', 1.0)
    col = dark(sks, 0.22)
    svg.path(taper([(c + 2 * k, y - 32 * k), (c + 8 * k, y - 16 * k), (c + 9 * k, y - 4 * k)], 3.4 * k), col, 0.55)
    svg.path(taper([(c - 9 * k, y + 1), (c - 1, y + 4), (c + 8 * k, y - 1)], 4 * k), col, 0.8)


def draw_face(svg, look, e):
    h = look.head
    tr = h.rot()
    if tr:
        svg.open(tr)
    sk, sks = look.skin
    # cheeks
    base_blush = 0.22 if look.lashes else 0.0
    a = max(base_blush, e.blush * (1.0 if look.lashes else 0.7))
    if a > 0:
        for s in (-1, 1):
            svg.ellipse(h.cx + s * 54, h.nose_y - 6, 22, 12, look.eye.get('blush', '#f08a8a'), a * 0.6)
    if e.lines:
        for s in (-1, 1):
            for i in range(3):
                x = h.cx + s * 54 - 10 + i * 9
                svg.path(taper([(x + 3, h.nose_y - 14), (x - 3, h.nose_y + 1)], 2.6), dark(look.eye.get('blush', '#f08a8a'), 0.2), 0.8)
    if look.extra_face:
        look.extra_face(svg, look, e)
    draw_nose(svg, look)
    for s in (-1, 1):
        draw_eye(svg, look, s, e)
        draw_brow(svg, look, s, e)
    draw_mouth(svg, look, e)
    if e.sweat:
        x, y = h.cx + h.w * 0.72, h.brow_y - 14
        svg.path(smooth([(x, y - 16, 0), (x + 9, y + 2), (x, y + 10), (x - 9, y + 2)]), '#bfe4f2', 0.95)
        svg.ellipse(x - 2, y + 1, 2.5, 4, P.WHITE, 0.9)
    if look.glasses:
        look.glasses(svg, look, e)
    if tr:
        svg.close()


def face_svg(look, no):
    svg = Svg(360, 360, '%sf%d' % (look.folder[:2].lower(), no))
    svg.open('translate(%d %d)' % (-FACE_X, -FACE_Y))
    draw_face(svg, look, look.faces.get(no, FACES[no]) if hasattr(look, 'faces') else FACES[no])
    svg.close()
    return svg.text()


# ---------------------------------------------------------------------------------------------
# More garments: patterns, bodices, aprons, knits

def stripes(svg, d, color, gap=26, w=9, angle=0.0, y0=380, y1=1800, x0=200, x1=700, opacity=None,
            vertical=False):
    cid = svg.clip(d)
    svg.open(clip=cid)
    if vertical:
        x = x0
        while x < x1:
            svg.rect(x, y0, w, y1 - y0, color, opacity=opacity)
            x += gap
    else:
        y = y0
        while y < y1:
            svg.path(poly([(x0, y), (x1, y + angle), (x1, y + angle + w), (x0, y + w)]), color, opacity)
            y += gap
    svg.close()


def checks(svg, d, color, color2, gap=40, w=14):
    """Tartan: dark bands both ways, a thin bright thread between them."""
    cid = svg.clip(d)
    svg.open(clip=cid)
    xs = range(200, 720, gap)
    ys = range(380, 1780, gap)
    svg.path(''.join('M%d 380h%dv1400h-%dz' % (x, w, w) for x in xs), color, 0.5)
    svg.path(''.join('M200 %dh520v%dh-520z' % (y, w) for y in ys), color, 0.5)
    svg.path(''.join('M%d 380h3v1400h-3z' % (x + w + 12) for x in xs) +
             ''.join('M200 %dh520v3h-520z' % (y + w + 12) for y in ys), color2, 0.55)
    svg.close()


def dots_d(items):
    """Many circles as one path: (x, y, r) each."""
    return ''.join('M%s %sa%s %s 0 1 0 %s 0a%s %s 0 1 0 %s 0' % (n(x - r), n(y), n(r), n(r), n(2 * r), n(r), n(r), n(-2 * r))
                   for x, y, r in items)


def flowers(svg, d, petal, centre, leaf=None, step=64, r=9, seed='f', area=(250, 380, 660, 1800)):
    cid = svg.clip(d)
    rnd = random.Random(seed)
    petals, centres, leaves = [], [], []
    row = 0
    y = area[1]
    while y < area[3]:
        x = area[0] + (step / 2 if row % 2 else 0)
        while x < area[2]:
            fx, fy = x + rnd.uniform(-8, 8), y + rnd.uniform(-8, 8)
            if leaf:
                leaves.append(taper([(fx + r * 0.4, fy + r * 0.5), (fx + r * 1.3, fy + r * 1.1), (fx + r * 2.2, fy + r * 1.0)], r * 0.8))
            a0 = rnd.uniform(0, 72)
            for k in range(5):
                a = math.radians(k * 72 + a0)
                petals.append((fx + math.cos(a) * r * 0.7, fy + math.sin(a) * r * 0.7, r * 0.55))
            centres.append((fx, fy, r * 0.38))
            x += step
        y += step * 0.8
        row += 1
    svg.open(clip=cid)
    if leaves:
        svg.path(''.join(leaves), leaf)
    svg.path(dots_d(petals), petal)
    svg.path(dots_d(centres), centre)
    svg.close()


def g_bodice(svg, fig, color, neck='v', bottom=None, depth=120, strap=22, sh=None, ease=3.0,
             flare=0.0, straps_out=0.0):
    """A sleeveless top: two straps over the shoulders, the neckline between them."""
    b = fig.b
    sh = sh or dark(color)
    bottom = bottom or WAIST_Y + 20
    right, left = trunk(fig, ease, bottom=bottom, flare=flare)
    # keep the trunk from the armpit down
    r_low = [p for p in right[3:]]
    l_low = [p for p in left[:-3]]
    so = b.neck + 18 + straps_out
    r_top = [(CX + so, NECK_Y + 6, 0.6), (CX + so + strap, NECK_Y + 14, 0.6),
             (CX + b.shw - 16 + ease, SHOULDER_Y + 70)]
    l_top = [(CX - b.shw + 16 - ease, SHOULDER_Y + 70), (CX - so - strap, NECK_Y + 14, 0.6),
             (CX - so, NECK_Y + 6, 0.6)]
    if neck == 'v':
        nl = [(CX - 20, 520), (CX, NECK_Y + depth, 0), (CX + 20, 520)]
    elif neck == 'sweetheart':
        nl = [(CX - so + 4, NECK_Y + 60), (CX - 40, NECK_Y + depth - 26), (CX, NECK_Y + depth - 8, 0),
              (CX + 40, NECK_Y + depth - 26), (CX + so - 4, NECK_Y + 60)]
    else:
        nl = [(CX - so + 4, NECK_Y + 40), (CX, NECK_Y + depth), (CX + so - 4, NECK_Y + 40)]
    pts = r_top + r_low + l_low + l_top + nl
    d = smooth(pts)
    svg.path(d, color)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(trunk_shadow(fig, ease, bottom, flare, 34, top_i=3), sh)
    if b.bust:
        for s in (-1, 1):
            bx = CX + s * 44
            fold(svg, [(bx - 38, 616), (bx, 634), (bx + 40, 618)], 7, sh, 0.6)
    svg.close()
    return d


def g_apron(svg, fig, color, hem_y, bib_top=520, sh=None, strap=None, pocket=True, tie=True):
    b = fig.b
    sh = sh or dark(color)
    strap = strap or dark(color, 0.1)
    bw = 62
    for s in (-1, 1):
        svg.path(taper([(CX + s * (bw - 8), bib_top + 4), (CX + s * (b.neck + 12), NECK_Y + 20),
                        (CX + s * (b.neck + 2), NECK_Y - 6)], 12, w0=10, w1=8), strap)
    sx = fig.shift * 0.6
    hl, hr = CX - b.hip + 10 + fig.shift, CX + b.hip - 10 + fig.shift
    pts = [(CX - bw, bib_top, 0.4), (CX + bw, bib_top, 0.4), (CX + bw - 4, WAIST_Y - 20),
           (CX + b.waist + 4 + sx, WAIST_Y + 8), (hr + 18, HIP_Y), (hr + 22, hem_y, 0.4),
           (CX + fig.shift, hem_y + 8), (hl - 22, hem_y, 0.4), (hl - 18, HIP_Y),
           (CX - b.waist - 4 + sx, WAIST_Y + 8), (CX - bw + 4, WAIST_Y - 20)]
    d = smooth(pts)
    svg.path(d, color)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(smooth([(CX + bw - 22, bib_top), (CX + bw + 10, bib_top), (hr + 40, hem_y + 20), (hr - 20, hem_y + 20),
                     (CX + b.waist - 24, WAIST_Y + 30)]), sh)
    for s in (-1, 1):
        fold(svg, [(CX + s * 40 + fig.shift, WAIST_Y + 40), (CX + s * 52 + fig.shift, (WAIST_Y + hem_y) / 2),
                   (CX + s * 58 + fig.shift, hem_y)], 9, sh, 0.5)
    svg.close()
    if tie:
        wy = WAIST_Y + 4
        svg.path(taper([(CX - b.waist - 8 + sx, wy), (CX + sx, wy + 4), (CX + b.waist + 8 + sx, wy)], 16, w0=14, w1=14), strap)
    if pocket:
        px, py = CX + fig.shift + 6, WAIST_Y + 100
        svg.path(smooth([(px - 46, py, 0.3), (px + 46, py, 0.3), (px + 44, py + 60, 0.4), (px - 44, py + 60, 0.4)]), sh, 0.9)
        svg.path(smooth([(px - 46, py - 2, 0.3), (px + 46, py - 2, 0.3), (px + 44, py + 54, 0.4), (px - 44, py + 54, 0.4)]), color)
        svg.line('M%s %sL%s %s' % (n(px), n(py), n(px), n(py + 52)), sh, 3)
    return d


def g_knit(svg, d, color, x0=290, x1=620, y0=430, y1=1000, gap=30):
    """Knitted ribs: columns of short stitches."""
    cid = svg.clip(d)
    svg.open(clip=cid)
    cols = []
    x = x0
    while x < x1:
        cols.append('M%s %sV%s' % (n(x), n(y0), n(y1)))
        x += gap
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" '
            'stroke-dasharray="12 14" opacity="0.45"/>' % (''.join(cols), color))
    svg.close()


def g_rib(svg, fig, color, y, h=30, ease=10.0, flare=0.0, sx=None):
    b = fig.b
    sx = fig.shift if sx is None else sx
    xl, xr = CX - b.hip - ease + sx - flare, CX + b.hip + ease + sx + flare
    d = smooth([(xl + 4, y, 0.4), (xr - 4, y, 0.4), (xr, y + h, 0.4), (xl, y + h, 0.4)])
    svg.path(d, color)
    x = xl + 10
    while x < xr - 6:
        svg.line('M%s %sL%s %s' % (n(x), n(y + 4), n(x), n(y + h - 4)), dark(color, 0.2), 3, 0.8)
        x += 12
    return d


# ---------------------------------------------------------------------------------------------
# Shared hair, beard, glasses and held things for the rest of the cast

def skull(h, vol, a0=-8, a1=188, steps=12, jag=0.0, jag_k=0.45, cy_f=0.5, seed=None, vol_top=None):
    """Points round the top of the head, `vol` outside the skull (angles counter-clockwise
    from the right, so the list runs right to left over the crown)."""
    cy = h.y(cy_f)
    ry = cy - h.top
    rnd = random.Random(seed) if seed else None
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        v = vol if vol_top is None else vol + (vol_top - vol) * max(0.0, math.sin(a))
        if jag and 0 < i < steps:
            v += jag * (1 if i % 2 else -0.3) * (rnd.uniform(0.6, 1.2) if rnd else 1)
        k = jag_k if (jag and 0 < i < steps and i % 2) else 1.0
        pts.append((h.cx + (h.w + v) * math.cos(a), cy - (ry + v) * math.sin(a), k))
    return pts


def hairline(h, y_f=0.2, temple_f=0.42, temple_x=0.9, peak=0.0):
    """The front edge of the hair, left temple to right temple (for closing a cap)."""
    return [(h.cx - h.w * temple_x, h.y(temple_f)), (h.cx - h.w * 0.55, h.y(y_f + 0.03)),
            (h.cx, h.y(y_f) + peak), (h.cx + h.w * 0.55, h.y(y_f + 0.03)), (h.cx + h.w * temple_x, h.y(temple_f))]


def sideburns(svg, h, color, y0_f=0.36, y1_f=0.58, w=16):
    for s in (-1, 1):
        x = h.cx + s * (h.w - 2)
        svg.path(smooth([(x + s * 4, h.y(y0_f)), (x - s * w, h.y(y0_f + 0.02)), (x - s * (w - 4), h.y(y1_f), 0.5),
                         (x + s * 2, h.y(y1_f - 0.04))]), color)


def beard_shape(h, chin_drop=10, cheek_f=0.52, inner_w=0.6, mouth_gap=20, out=4, sideburn_f=0.42):
    """A beard along the jaw with the mouth left open: outer edge, then the inner edge."""
    c, w = h.cx, h.w
    half_out = [(c + w + out * 0.5, h.y(sideburn_f)), (c + w + out * 0.6, h.y(0.64)), (c + h.jaw + out, h.y(0.85)),
                (c + h.chin_w * 1.4 + out, h.y(0.98) + chin_drop * 0.5), (c, h.chin + chin_drop)]
    half_in = [(c + w - 16, h.y(cheek_f)), (c + w * inner_w + 6, h.y(0.74)), (c + 30, h.mouth_y + 6),
               (c, h.mouth_y + mouth_gap)]
    left_out = [(2 * c - x, y) for x, y in reversed(half_out[:-1])]
    left_in = [(2 * c - x, y) for x, y in half_in[:-1]]
    return half_out + left_out + left_in + [half_in[-1]] + list(reversed(half_in[:-1]))


def moustache(h, w=30, y=None, drop=10, thick=14, tip=0.0):
    c = h.cx
    y = h.mouth_y - 6 if y is None else y
    return [(c - w, y + drop - tip, 0.4), (c - w * 0.5, y - thick * 0.5), (c, y - thick * 0.4 + 2),
            (c + w * 0.5, y - thick * 0.5), (c + w, y + drop - tip, 0.4), (c + w * 0.5, y + 2), (c, y + 4),
            (c - w * 0.5, y + 2)]


def glasses_round(svg, look, e, r=29, color='#2f2522', th=3.5):
    h = look.head
    ey = h.eye_y + look.eye.get('dy', 0)
    x = look.eye.get('x', 42)
    for s in (-1, 1):
        svg.circle(h.cx + s * x, ey, r, '#ffffff', 0.12)
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s"/>'
                % (n(h.cx + s * x), n(ey), n(r), color, op(th)))
        svg.line(curve([(h.cx + s * (x + r), ey - 4), (h.cx + s * (h.w + 2), ey - 8)]), color, th)
        svg.path(taper([(h.cx + s * x - r * 0.5, ey - r * 0.6), (h.cx + s * x - r * 0.1, ey - r * 0.8),
                        (h.cx + s * x + r * 0.3, ey - r * 0.75)], 3), '#ffffff', 0.6)
    svg.line(curve([(h.cx - x + r, ey - 2), (h.cx, ey - 8), (h.cx + x - r, ey - 2)]), color, th)


def glasses_square(svg, look, e, w=30, hh=22, color='#4a3a34', th=5):
    h = look.head
    ey = h.eye_y + look.eye.get('dy', 0) + 2
    x = look.eye.get('x', 42)
    for s in (-1, 1):
        gx = h.cx + s * x
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="7" fill="#ffffff" fill-opacity="0.12" stroke="%s" stroke-width="%s"/>'
                % (n(gx - w), n(ey - hh), n(2 * w), n(2 * hh), color, op(th)))
        svg.line(curve([(gx + s * w, ey - hh + 6), (h.cx + s * (h.w + 2), ey - 10)]), color, th)
        svg.path(taper([(gx - w * 0.6, ey - hh * 0.5), (gx - w * 0.2, ey - hh * 0.75), (gx + w * 0.2, ey - hh * 0.75)], 3), '#ffffff', 0.6)
    svg.line(curve([(h.cx - x + w, ey - 6), (h.cx, ey - 10), (h.cx + x - w, ey - 6)]), color, th)


def held_at(spine, dist=30):
    (ex, ey, _), (wx, wy, wr) = spine[-2][:3], spine[-1][:3]
    dx, dy = _norm(wx - ex, wy - ey)
    k = 1.3 * (0.55 + 0.45 * wr / 16.0)
    return wx + dx * dist * k, wy + dy * dist * k, k


def held_mug(color):
    def draw(svg, spine):
        x, y, k = held_at(spine, 40)
        x -= 6
        y -= 30
        svg.path(smooth([(x + 28, y - 26), (x + 52, y - 20), (x + 54, y + 4), (x + 30, y + 12), (x + 40, y - 8)]), dark(color, 0.2))
        svg.rect(x - 36, y - 44, 70, 84, color, 16)
        svg.rect(x + 10, y - 44, 24, 84, dark(color, 0.18), 10)
        svg.ellipse(x - 1, y - 44, 35, 9, light(color, 0.3))
        svg.ellipse(x - 1, y - 44, 29, 6, '#8a5a3a')
        for i in range(2):
            svg.path(taper([(x - 14 + i * 18, y - 58), (x - 6 + i * 18, y - 76), (x - 14 + i * 18, y - 96)], 6), P.WHITE, 0.7)
    return draw


def held_phone(color):
    def draw(svg, spine):
        x, y, k = held_at(spine, 44)
        y -= 34
        svg.rect(x - 30, y - 66, 60, 112, color, 10)
        svg.rect(x - 25, y - 60, 50, 100, mix(P.SKY_DAY, P.WHITE, 0.4), 6)
        svg.rect(x - 25, y - 60, 50, 30, mix(P.SKY_DAY, P.SEA, 0.4), 5)
        svg.rect(x - 18, y - 20, 30, 6, mix(P.SKY_DAY, P.SEA, 0.3), 3)
        svg.rect(x - 18, y - 8, 22, 6, mix(P.SKY_DAY, P.SEA, 0.3), 3)
    return draw


def held_clutch(color):
    def draw(svg, spine):
        x, y, k = held_at(spine, 28)
        svg.rect(x - 44, y - 28, 88, 52, color, 12)
        svg.path(smooth([(x - 44, y - 18, 0.4), (x + 44, y - 18, 0.4), (x, y + 8)]), dark(color, 0.2))
        svg.circle(x, y + 6, 5, P.MUSTARD)
    return draw


def held_lantern(color):
    def draw(svg, spine):
        x, y, k = held_at(spine, 20)
        svg.line('M%s %sL%s %s' % (n(x), n(y - 10), n(x), n(y + 30)), P.INK, 3)
        svg.ellipse(x, y + 80, 46, 54, color)
        svg.ellipse(x - 10, y + 70, 22, 30, light(color, 0.45), 0.8)
        svg.rect(x - 18, y + 24, 36, 10, dark(color, 0.3), 3)
        svg.rect(x - 18, y + 128, 36, 10, dark(color, 0.3), 3)
        for i in (-1, 0, 1):
            svg.line(curve([(x + i * 22, y + 34), (x + i * 32, y + 80), (x + i * 22, y + 128)]), dark(color, 0.2), 2.5, 0.7)
    return draw


def stethoscope(svg, fig):
    b = fig.b
    col = '#3d4654'
    svg.line(curve([(CX - b.neck - 6, NECK_Y - 6), (CX - b.neck - 26, NECK_Y + 60), (CX - 46, 610), (CX - 40, 660)]), col, 6)
    svg.line(curve([(CX + b.neck + 6, NECK_Y - 6), (CX + b.neck + 24, NECK_Y + 70), (CX + 52, 600)]), col, 6)
    svg.circle(CX - 40, 668, 13, '#9aa6b4')
    svg.circle(CX - 40, 668, 7, '#c9d2dc')


def g_sweater(svg, fig, color, neck='crew', ease=14, bottom=None, knit=True, rib=True):
    bottom = bottom or HIP_Y + 40
    nl = neck_curve(fig, 24, 6) if neck == 'crew' else neck_curve(fig, 70, 8, 'v') if neck == 'v' else neck_curve(fig, 6, 0)
    d = g_top(svg, fig, color, ease=ease, bottom=bottom, neckline=nl, flare=4)
    if knit:
        g_knit(svg, d, dark(color, 0.16), gap=34)
    if rib:
        g_rib(svg, fig, dark(color, 0.08), bottom - 26, 30, ease=ease, flare=4)
    b = fig.b
    if neck == 'crew':
        svg.path(smooth([(CX - b.neck - 10, NECK_Y - 10), (CX, NECK_Y + 18), (CX + b.neck + 10, NECK_Y - 10),
                         (CX + b.neck + 18, NECK_Y + 4), (CX, NECK_Y + 34), (CX - b.neck - 18, NECK_Y + 4)]), dark(color, 0.08))
    elif neck == 'turtle':
        svg.path(smooth([(CX - b.neck - 6, NECK_Y - 70, 0.5), (CX + b.neck + 6, NECK_Y - 70, 0.5), (CX + b.neck + 14, NECK_Y + 16),
                         (CX, NECK_Y + 26), (CX - b.neck - 14, NECK_Y + 16)]), color)
        for i in range(4):
            yy = NECK_Y - 56 + i * 18
            svg.path(taper([(CX - b.neck - 4, yy), (CX, yy + 6), (CX + b.neck + 4, yy)], 3), dark(color, 0.2), 0.7)
        svg.path(smooth([(CX + b.neck - 10, NECK_Y - 70), (CX + b.neck + 6, NECK_Y - 70, 0.5), (CX + b.neck + 14, NECK_Y + 16), (CX + b.neck - 4, NECK_Y + 20)]), dark(color, 0.2))
    return d


def g_hood(svg, fig, color):
    b = fig.b
    svg.path(smooth([(CX - b.neck - 34, NECK_Y + 30), (CX - b.neck - 30, NECK_Y - 20), (CX, NECK_Y - 4),
                     (CX + b.neck + 30, NECK_Y - 20), (CX + b.neck + 34, NECK_Y + 30), (CX + 20, NECK_Y + 60),
                     (CX - 20, NECK_Y + 60)]), dark(color, 0.12))
    svg.path(smooth([(CX - b.neck - 12, NECK_Y + 10), (CX, NECK_Y + 34), (CX + b.neck + 12, NECK_Y + 10), (CX + b.neck + 4, NECK_Y + 30),
                     (CX, NECK_Y + 48), (CX - b.neck - 4, NECK_Y + 30)]), dark(color, 0.3))


def g_waistcoat(svg, fig, color, bottom=None, buttons=P.MUSTARD, sh=None):
    b = fig.b
    sh = sh or dark(color)
    bottom = bottom or WAIST_Y + 70
    right, left = trunk(fig, 4, bottom=bottom)
    out = []
    for side, half in ((1, right), (-1, left)):
        pts = [p for p in (half[3:] if side > 0 else half[:-3])]
        if side > 0:
            pts = [(CX + b.neck + 10, NECK_Y + 10, 0.5), (CX + b.shw - 34, SHOULDER_Y + 30)] + pts + \
                  [(CX + 4 + fig.shift, bottom + 30, 0), (CX + 2, 600, 0.4)]
        else:
            pts = [(CX - 2, 600, 0.4), (CX - 4 + fig.shift, bottom + 30, 0)] + pts + \
                  [(CX - b.shw + 34, SHOULDER_Y + 30), (CX - b.neck - 10, NECK_Y + 10, 0.5)]
        d = smooth(pts)
        svg.path(d, color)
        if side > 0:
            cid = svg.clip(d)
            svg.open(clip=cid)
            svg.path(trunk_shadow(fig, 4, bottom, 0, 30, top_i=3), sh)
            svg.close()
        fold(svg, [(CX + side * 70, 640), (CX + side * 60, 700), (CX + side * 66, WAIST_Y + 40)], 6, sh, 0.6)
        svg.path(smooth([(CX + side * 60, WAIST_Y - 10, 0.3), (CX + side * 100, WAIST_Y - 14, 0.3), (CX + side * 100, WAIST_Y - 6, 0.3),
                         (CX + side * 60, WAIST_Y - 2, 0.3)]), sh)
        out.append(d)
    for i in range(4):
        svg.circle(CX - 8 + fig.shift * (i / 4), 620 + i * 44, 6, buttons)
    return out


def g_overalls(svg, fig, color, stitch=P.MUSTARD):
    b = fig.b
    g_trousers(svg, fig, color, 'chino', hem=0.95, ease=10, top_y=WAIST_Y - 10, stitch=stitch)
    bib = [(CX - 66, 560, 0.4), (CX + 66, 560, 0.4), (CX + 70 + fig.shift * 0.5, WAIST_Y + 10), (CX - 70 + fig.shift * 0.5, WAIST_Y + 10)]
    svg.path(smooth(bib), color)
    svg.path(smooth([(CX + 30, 560), (CX + 66, 560, 0.4), (CX + 70 + fig.shift * 0.5, WAIST_Y + 10), (CX + 36, WAIST_Y + 10)]), dark(color))
    svg.path(smooth([(CX - 36, 590, 0.3), (CX + 36, 590, 0.3), (CX + 34, 650, 0.4), (CX - 34, 650, 0.4)]), dark(color, 0.12))
    svg.line('M%s 596H%s' % (n(CX - 30), n(CX + 30)), stitch, 2, 0.8)
    for s in (-1, 1):
        svg.path(taper([(CX + s * 56, 566), (CX + s * 80, 500), (CX + s * (b.shw - 40), SHOULDER_Y - 2)], 26, w0=24, w1=22), dark(color, 0.06))
        svg.circle(CX + s * 54, 574, 8, stitch)


# ---------------------------------------------------------------------------------------------
# Michael: the doctor. Tall, short black curls, a neat beard, round glasses.

def mike_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    cap = skull(h, 12, -6, 186, 14, vol_top=26) + hairline(h, 0.17, 0.4, 0.93)
    svg.path(smooth(cap), H)
    # curls: small rings along the edge and over the crown
    rnd = random.Random('mike')
    rim = []
    for pt in skull(h, 18, -4, 184, 22, vol_top=30):
        rim.append((pt[0] + rnd.uniform(-3, 3), pt[1] + rnd.uniform(-3, 3), rnd.uniform(12, 16)))
    svg.path(dots_d(rim), H)
    front = []
    for i in range(9):
        t = i / 8
        x = h.cx - h.w * 0.85 + t * h.w * 1.7
        y = h.y(0.17) + (abs(t - 0.5) * 2) ** 2 * h.h * 0.2 - 2
        front.append((x, y, rnd.uniform(11, 14)))
    svg.path(dots_d(front), H)
    curls = []
    for i in range(26):
        a = math.radians(rnd.uniform(15, 165))
        rr = rnd.uniform(0.35, 1.0)
        curls.append((h.cx + math.cos(a) * h.w * 0.95 * rr, h.y(0.33) - math.sin(a) * (h.h * 0.33 + 8) * rr, rnd.uniform(4, 6)))
    svg.path(dots_d(curls), Hl, 0.55)
    svg.path(dots_d([(x + 3, y + 3, r * 0.8) for x, y, r in rim[len(rim) // 2:]]), Hd, 0.6)
    sideburns(svg, h, H, 0.36, 0.56, 14)


def mike_beard(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    svg.path(smooth(beard_shape(h, chin_drop=8, cheek_f=0.64, inner_w=0.68, mouth_gap=24, out=2, sideburn_f=0.5)), H)
    svg.path(smooth(moustache(h, 28, h.mouth_y - 7, drop=6, thick=10)), H)
    rnd = random.Random('mb')
    svg.path(dots_d([(h.cx + rnd.uniform(-70, 70), h.y(0.9) + rnd.uniform(-10, 14), rnd.uniform(2, 3.5)) for i in range(22)]), Hl, 0.4)


def mike_dress_1(fig):
    coat, shirt, tie = P.WHITE, mix(P.SKY_DAY, P.WHITE, 0.45), P.NAVY

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, '#6b7280', 0.5), 'suit', hem=0.96, ease=10)

    def body(svg, fig):
        g_top(svg, fig, shirt, ease=6, bottom=WAIST_Y + 44, neckline=neck_curve(fig, 8, 0))
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 46)
        g_tie(svg, fig, tie, 240, stripes=P.SEA)
        g_jacket(svg, fig, coat, gap=(40, 66, 80), hem_y=KNEE_Y - 40, ease=20, lapel=mix(coat, P.LILAC, 0.12),
                 lapel_break=640, flare=26, sh=mix(coat, P.LILAC, 0.45), pockets=False)
        stethoscope(svg, fig)
        # the breast pocket with a pen
        svg.rect(CX - 112, 612, 50, 8, mix(coat, P.LILAC, 0.45), 3)
        svg.rect(CX - 100, 590, 7, 26, P.SEA_DARK, 3)

    sl = [Sleeve(coat, 1.0, 11)]
    return Dress(body, sl, legs=legs, shoes=('oxford', '#3a2b26'), pocket=mix(coat, P.LILAC, 0.5))


def mike_dress_2(fig):
    knit, chino = mix(P.TEAL, P.NAVY, 0.35), mix(P.CREAM, P.WOOD, 0.35)

    def legs(svg, fig):
        g_trousers(svg, fig, chino, 'chino', hem=0.96, ease=9)

    def body(svg, fig):
        g_sweater(svg, fig, knit, 'crew', ease=12)
        g_collar(svg, fig, P.WHITE, tip_y=NECK_Y + 40, spread=1.2)

    return Dress(body, [Sleeve(knit, 0.97, 11, cuff=dark(knit, 0.1))], legs=legs, shoes=('oxford', P.WOOD_DARK),
                 pocket=dark(chino, 0.35))


def mike_dress_3(fig):
    suit = mix(P.NAVY_DARK, '#2a2a30', 0.5)

    def legs(svg, fig):
        g_trousers(svg, fig, suit, 'suit', hem=0.96, ease=10)

    def body(svg, fig):
        g_top(svg, fig, P.WHITE, ease=6, bottom=WAIST_Y + 44, neckline=neck_curve(fig, 8, 0))
        g_collar(svg, fig, P.WHITE, tip_y=NECK_Y + 46)
        g_tie(svg, fig, mix(P.CORAL_DARK, P.INK, 0.35), 240)
        g_jacket(svg, fig, suit, gap=(30, 40, 70), hem_y=HIP_Y + 60, ease=14, lapel=light(suit, 0.08),
                 lapel_break=660, flare=8, buttons=(light(suit, 0.15), 2))
        svg.path(smooth([(CX + 70, 600), (CX + 104, 596), (CX + 100, 612), (CX + 72, 612)]), P.WHITE)

    return Dress(body, [Sleeve(suit, 0.97, 10, cuff=None)], legs=legs, shoes=('oxford', '#1e1a1a'), pocket=dark(suit, 0.4))


def make_mike():
    b = Build(shw=142, chest=118, waist=98, hip=104, neck=40, arm=(34, 27, 20), thigh=66, calf=44, ankle=24,
              fem=False, weight=-1, stance=1.0)
    h = Head(top=114, chin=372, w=96, jaw=84, chin_w=34)
    lk = Look('Mike', P.SKIN['Mike'], b, h, {-1: 'pocket', 1: 'hang'}, P.HAIR['Mike'], P.EYES['Mike'],
              hair_front=mike_hair_front, beard=mike_beard, lips='#6e3b30',
              eye=dict(w=22, h=17, lo=7, lift=2, iris=12.5, x=42, lash=5.5, mw=18, crease=8, my=4),
              brow=dict(th=8, w=28, color=P.HAIR['Mike'][1]), glasses=glasses_round)
    lk.dresses = {1: mike_dress_1, 2: mike_dress_2, 3: mike_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Mark: the boat builder. Broad shoulders, tousled sandy hair, stubble; arms crossed.

def mark_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 10, 6, 174, 12, vol_top=22) + hairline(h, 0.11, 0.34, 0.97)
    svg.path(smooth(cap), H)
    # tousled locks lifting off the crown, swept to the right
    locks = [[(c - w * 0.98, h.y(0.24)), (c - w * 0.9, h.y(0.05)), (c - w * 0.55, h.top - 30)],
             [(c - w * 0.7, h.y(0.1)), (c - w * 0.3, h.top - 26), (c + w * 0.1, h.top - 40)],
             [(c - w * 0.3, h.y(0.05)), (c + w * 0.2, h.top - 30), (c + w * 0.6, h.top - 32)],
             [(c + w * 0.1, h.y(0.06)), (c + w * 0.6, h.top - 16), (c + w * 0.95, h.y(0.02))],
             [(c + w * 0.6, h.y(0.06)), (c + w * 0.98, h.y(0.14)), (c + w * 1.08, h.y(0.32))]]
    for pts in locks:
        svg.path(taper(pts, 46, w0=34), H)
    # a lock falling over the forehead
    svg.path(smooth([(c - w * 0.5, h.y(0.06)), (c + w * 0.1, h.y(0.06)), (c + w * 0.3, h.y(0.14)), (c + w * 0.1, h.y(0.24), 0),
                     (c - w * 0.05, h.y(0.15)), (c - w * 0.35, h.y(0.2), 0), (c - w * 0.6, h.y(0.13))]), H)
    strands(svg, [[(c - w * 0.8, h.y(0.12)), (c - w * 0.45, h.top - 14), (c - w * 0.1, h.top - 22)],
                  [(c - w * 0.1, h.y(0.06)), (c + w * 0.3, h.top - 14), (c + w * 0.6, h.top - 18)],
                  [(c - w * 0.3, h.y(0.14)), (c + w * 0.05, h.y(0.14)), (c + w * 0.2, h.y(0.24))]], Hd, 6, 0.7)
    strands(svg, [[(c - w * 0.7, h.y(0.02)), (c - w * 0.35, h.top - 22), (c, h.top - 30)],
                  [(c + w * 0.2, h.top - 12), (c + w * 0.55, h.top - 20), (c + w * 0.8, h.top - 10)]], Hl, 8, 0.8)
    svg.path(smooth([(c + w * 0.7, h.y(0.04)), (c + w * 1.0, h.y(0.16)), (c + w * 1.08, h.y(0.34)), (c + w * 0.96, h.y(0.38)),
                     (c + w * 0.9, h.y(0.2))]), Hd)
    sideburns(svg, h, H, 0.34, 0.52, 14)


def mark_beard(svg, look, fig):
    h = look.head
    col = mix(look.skin[1], look.hair[1], 0.5)
    svg.path(smooth(beard_shape(h, chin_drop=2, cheek_f=0.6, inner_w=0.64, mouth_gap=14, out=0, sideburn_f=0.52)), col, 0.4)
    svg.path(smooth(moustache(h, 30, h.mouth_y - 8, drop=7, thick=11)), col, 0.35)


def mark_dress_1(fig):
    flannel, jeans = mix(P.CORAL_DARK, '#8a2a2a', 0.5), mix(P.DENIM, P.NAVY, 0.45)

    def legs(svg, fig):
        g_trousers(svg, fig, jeans, 'jeans', hem=0.9, ease=9, stitch=P.MUSTARD)

    def body(svg, fig):
        d = g_top(svg, fig, flannel, ease=8, bottom=HIP_Y + 30, neckline=neck_curve(fig, 60, 6, 'v'))
        checks(svg, d, dark(flannel, 0.45), P.MUSTARD)
        g_collar(svg, fig, dark(flannel, 0.1), tip_y=NECK_Y + 60, spread=1.3)
        g_belt(svg, fig, P.WOOD_DARK, WAIST_Y + 40, P.MUSTARD, ease=10)

    return Dress(body, [Sleeve(flannel, 0.62, 9, roll=True, cuff=dark(flannel, 0.3))], legs=legs,
                 shoes=('boot', P.WOOD, '#3a2b26'))


def mark_dress_2(fig):
    tee, jacket = mix(P.CREAM, '#9aa0a6', 0.35), mix(P.DENIM, P.SEA_DARK, 0.3)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.CREAM, P.WOOD, 0.5), 'chino', hem=0.95, ease=9)

    def body(svg, fig):
        g_top(svg, fig, tee, ease=6, bottom=HIP_Y + 20, neckline=neck_curve(fig, 30, 8))
        g_jacket(svg, fig, jacket, gap=(48, 80, 96), hem_y=HIP_Y + 10, ease=16, lapel_break=560, pockets=True,
                 band=dark(jacket, 0.1))
        g_collar(svg, fig, dark(jacket, 0.08), wide=True, tip_y=NECK_Y + 74)

    return Dress(body, [Sleeve(tee, 0.35, 8), Sleeve(jacket, 0.95, 12, cuff=dark(jacket, 0.08))], legs=legs,
                 shoes=('sneaker', P.WHITE, P.NAVY))


def mark_dress_3(fig):
    vest = mix(P.NAVY_DARK, '#2f3640', 0.4)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(vest, P.INK, 0.2), 'suit', hem=0.96, ease=10)

    def body(svg, fig):
        g_top(svg, fig, P.WHITE, ease=6, bottom=HIP_Y, neckline=neck_curve(fig, 34, 2, 'v'), sh=mix(P.WHITE, P.LILAC, 0.35))
        g_collar(svg, fig, P.WHITE, tip_y=NECK_Y + 44, sh=mix(P.WHITE, P.LILAC, 0.4))
        g_waistcoat(svg, fig, vest, bottom=WAIST_Y + 70, buttons=light(vest, 0.3))

    return Dress(body, [Sleeve(P.WHITE, 0.8, 8, roll=True)], legs=legs, shoes=('oxford', '#2a201c'))


def make_mark():
    b = Build(shw=162, chest=130, waist=104, hip=108, neck=45, arm=(40, 31, 23), thigh=70, calf=46, ankle=26,
              fem=False, weight=1, stance=1.15)
    h = Head(top=120, chin=376, w=100, jaw=90, chin_w=40)
    lk = Look('Mark', P.SKIN['Mark'], b, h, {-1: 'cross', 1: 'cross'}, P.HAIR['Mark'], P.EYES['Mark'],
              hair_front=mark_hair_front, beard=mark_beard, lips='#c98470',
              eye=dict(w=22, h=16, lo=7, lift=1, iris=12.5, x=43, lash=5.5, mw=20, crease=7),
              brow=dict(th=8, w=30, color=mix(P.HAIR['Mark'][1], P.INK, 0.35), arch=1))
    lk.dresses = {1: mark_dress_1, 2: mark_dress_2, 3: mark_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Emma: the florist. Petite, a glossy black bob with a fringe, red lips; hands together.

def emma_hair_back(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c = h.cx
    svg.path(smooth([(c, h.top - 22)] + [(c + 112, h.y(0.15)), (c + 124, h.y(0.55)), (c + 120, h.y(0.94)),
                     (c + 96, h.chin + 12, 0.6), (c - 96, h.chin + 12, 0.6), (c - 120, h.y(0.94)),
                     (c - 124, h.y(0.55)), (c - 112, h.y(0.15))]), Hd)


def emma_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c = h.cx
    fy = h.brow_y - 10
    # the bob's two curtains, curling in under the jaw
    for s in (-1, 1):
        pts = [(c + s * 60, h.top - 4), (c + s * 110, h.y(0.12)), (c + s * 124, h.y(0.5)), (c + s * 122, h.y(0.9)),
               (c + s * 100, h.chin + 14, 0.5), (c + s * 76, h.chin - 4, 0.5), (c + s * 90, h.y(0.7)), (c + s * 92, h.y(0.4)),
               (c + s * 70, h.y(0.2))]
        if s < 0:
            pts = list(reversed(pts))
        svg.path(smooth(pts), H)
    svg.path(smooth([(c + 80, h.y(0.12)), (c + 120, h.y(0.4)), (c + 122, h.y(0.9)), (c + 100, h.chin + 14, 0.5),
                     (c + 104, h.y(0.7)), (c + 100, h.y(0.35))]), Hd)
    # the blunt fringe
    top = skull(h, 14, 0, 180, 10, vol_top=22)
    fringe = top + [(c - h.w * 0.98, h.y(0.3)), (c - h.w * 0.86, fy + 4, 0.4)]
    k = 9
    for i in range(k + 1):
        t = i / k
        fringe.append((c - h.w * 0.82 + t * h.w * 1.64, fy + (6 if i % 2 else 0) - math.sin(t * math.pi) * 4, 0.7))
    fringe += [(c + h.w * 0.86, fy + 4, 0.4), (c + h.w * 0.98, h.y(0.3))]
    svg.path(smooth(fringe), H)
    strands(svg, [[(c - 40, h.y(0.2)), (c - 44, fy - 4)], [(c + 10, h.y(0.18)), (c + 8, fy)],
                  [(c + 54, h.y(0.2)), (c + 58, fy - 2)]], Hd, 5, 0.8)
    # the gloss: one bright arc across the crown
    svg.path(taper([(c - 80, h.y(0.12)), (c - 20, h.top - 4), (c + 50, h.top - 2), (c + 92, h.y(0.12))], 14), Hl, 0.8)
    svg.path(taper([(c - 50, h.y(0.1)), (c, h.top + 2), (c + 40, h.top + 2)], 5), '#ffffff', 0.35)


def emma_dress_1(fig):
    blouse, apron = mix(P.ROSE, P.WHITE, 0.5), mix(P.SAGE, P.TEAL_DARK, 0.45)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.DENIM, P.WHITE, 0.25), 'jeans', hem=0.9, ease=5)

    def body(svg, fig):
        g_top(svg, fig, blouse, ease=7, bottom=WAIST_Y + 50, neckline=neck_curve(fig, 22, 2), sh=mix(blouse, P.CORAL, 0.3))
        # a round collar
        for sd in (-1, 1):
            svg.path(smooth([(CX + sd * 4, NECK_Y + 8), (CX + sd * 34, NECK_Y - 10), (CX + sd * 50, NECK_Y + 14),
                             (CX + sd * 26, NECK_Y + 36)]), P.WHITE)
        g_apron(svg, fig, apron, KNEE_Y - 100, bib_top=560, strap=dark(apron, 0.12))
        # a daisy tucked in the apron's pocket
        svg.line(curve([(CX + 36, WAIST_Y + 104), (CX + 40, WAIST_Y + 70), (CX + 50, WAIST_Y + 46)]), P.TEAL_DARK, 4)
        svg.path(dots_d([(CX + 50 + 11 * math.cos(math.radians(a)), WAIST_Y + 40 + 11 * math.sin(math.radians(a)), 7)
                         for a in range(0, 360, 60)]), P.WHITE)
        svg.circle(CX + 50, WAIST_Y + 40, 6, P.MUSTARD)

    return Dress(body, [Sleeve(blouse, 0.32, 12, cuff=P.WHITE)], legs=legs, shoes=('flat', P.CORAL))


def emma_dress_2(fig):
    dress = mix(P.ROSE, P.CORAL, 0.35)

    def body(svg, fig):
        g_skirt(svg, fig, dress, KNEE_Y - 60, flare=56, folds=4, wave=10)
        g_bodice(svg, fig, dress, 'v', depth=110, bottom=WAIST_Y + 14, strap=30, straps_out=-6)
        g_belt(svg, fig, P.MUSTARD, WAIST_Y + 6, None, w=12, ease=4)
        rnd = random.Random('emma2')
        svg.path(dots_d([(CX + rnd.uniform(-70, 70), rnd.uniform(WAIST_Y + 40, KNEE_Y - 80), rnd.uniform(1.5, 3))
                         for i in range(30)]), light(dress, 0.7), 0.7)

    return Dress(body, [], shoes=('heel', P.MUSTARD))


def emma_dress_3(fig):
    coat, tee = P.MUSTARD, P.WHITE

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, P.DENIM, 0.3), 'jeans', hem=0.9, ease=5)

    def body(svg, fig):
        d = g_top(svg, fig, tee, ease=5, bottom=HIP_Y, neckline=neck_curve(fig, 24, 4))
        stripes(svg, d, P.NAVY, 26, 8, opacity=0.8)
        g_jacket(svg, fig, coat, gap=(34, 54, 66), hem_y=KNEE_Y - 70, ease=22, lapel_break=560, flare=30,
                 sh=mix(coat, P.CORAL_DARK, 0.35), band=None)
        g_hood(svg, fig, coat)
        for sd in (-1, 1):
            for i in range(3):
                svg.rect(CX + sd * 40 - 9, 620 + i * 80, 18, 8, P.WOOD_DARK, 4)

    return Dress(body, [Sleeve(coat, 0.96, 14, cuff=dark(coat, 0.12))], legs=legs, shoes=('boot', P.NAVY, P.NAVY_DARK))


def make_emma():
    b = Build(shw=104, chest=86, waist=66, hip=100, neck=28, arm=(25, 19, 15), thigh=58, calf=37, ankle=18,
              fem=True, weight=-1, stance=0.8, bust=0.6)
    h = Head(top=130, chin=370, w=90, jaw=72, chin_w=28)
    lk = Look('Emma', P.SKIN['Emma'], b, h, {-1: 'clasp', 1: 'clasp'}, P.HAIR['Emma'], P.EYES['Emma'],
              hair_back=emma_hair_back, hair_front=emma_hair_front, ears=False, lips=P.LIPSTICK, lashes=True,
              eye=dict(w=24, h=16, lo=7, lift=7, iris=12.5, x=41, mw=15, crease=5, lash=6.5),
              brow=dict(th=5, w=24, dy=6, arch=1))
    lk.dresses = {1: emma_dress_1, 2: emma_dress_2, 3: emma_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Dad: runs the café. Round belly, grey hair thin on top, a moustache, square glasses.

def father_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    # the grey fringe round the sides and back, the crown bare
    for s_ in (-1, 1):
        pts = [(c + s_ * w * 0.55, h.y(0.12)), (c + s_ * (w + 10), h.y(0.26)), (c + s_ * (w + 12), h.y(0.44)),
               (c + s_ * (w + 2), h.y(0.56), 0.5), (c + s_ * (w - 10), h.y(0.44)), (c + s_ * (w - 14), h.y(0.3)),
               (c + s_ * w * 0.6, h.y(0.18))]
        if s_ < 0:
            pts = list(reversed(pts))
        svg.path(smooth(pts), H)
        strands(svg, [[(c + s_ * w * 0.7, h.y(0.16)), (c + s_ * (w + 4), h.y(0.3)), (c + s_ * (w + 4), h.y(0.46))]], Hd, 5, 0.8)
    # a few brave strands across the top, and the scalp's shine
    strands(svg, [[(c - w * 0.6, h.y(0.1)), (c - w * 0.1, h.top - 2), (c + w * 0.5, h.y(0.06))],
                  [(c - w * 0.4, h.y(0.14)), (c + w * 0.1, h.y(0.04)), (c + w * 0.6, h.y(0.1))]], H, 6, 0.9)
    svg.path(taper([(c - w * 0.5, h.y(0.1)), (c - w * 0.15, h.top + 8), (c + w * 0.15, h.top + 8)], 10), light(look.skin[0], 0.5), 0.6)


def father_beard(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    m = moustache(h, 36, h.mouth_y - 10, drop=16, thick=20, tip=2)
    svg.path(smooth(m), H)
    strands(svg, [[(h.cx - 28, h.mouth_y - 10), (h.cx - 14, h.mouth_y - 4)], [(h.cx + 28, h.mouth_y - 10), (h.cx + 14, h.mouth_y - 4)]], Hd, 3, 0.8)


def belly_shade(svg, fig, color, clip_d=None):
    """The round of the belly: a light on its upper left, a shadow under it."""
    b = fig.b
    if clip_d:
        svg.open(clip=svg.clip(clip_d))
    x, y = CX + fig.shift * 0.5, WAIST_Y + 10
    svg.ellipse(x - 24, y - 10, b.waist * 0.8, 96, light(color, 0.1), 0.45, rot=-15)
    svg.path(smooth([(x - b.waist, y + 40), (x - b.waist * 0.4, y + 112), (x + b.waist * 0.5, y + 100), (x + b.waist + 4, y + 20),
                     (x + b.waist + 20, y + 150), (x - b.waist - 20, y + 150)]), dark(color, 0.16), 0.9)
    if clip_d:
        svg.close()


def father_dress_1(fig):
    shirt, apron = mix(P.SKY_DAY, P.WHITE, 0.3), P.NAVY

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.WOOD, P.INK, 0.3), 'chino', hem=0.96, ease=10)

    def body(svg, fig):
        g_top(svg, fig, shirt, ease=8, bottom=HIP_Y + 20, neckline=neck_curve(fig, 30, 2, 'v'))
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 44)
        d = g_apron(svg, fig, apron, KNEE_Y - 20, bib_top=560, strap=NAVY_STRAP, pocket=True)
        belly_shade(svg, fig, apron, d)
        # the café's kettle on the bib
        svg.path(smooth([(CX - 18, 610), (CX + 18, 610), (CX + 24, 640, 0.5), (CX - 24, 640, 0.5)]), P.WHITE, 0.85)
        svg.path(taper([(CX + 20, 618), (CX + 34, 608), (CX + 38, 598)], 5), P.WHITE, 0.85)
        svg.circle(CX, 604, 5, P.WHITE, 0.85)

    return Dress(body, [Sleeve(shirt, 0.66, 8, roll=True)], legs=legs, shoes=('oxford', P.WOOD_DARK))


NAVY_STRAP = mix(P.NAVY, P.INK, 0.25)


def father_dress_2(fig):
    cardi, shirt = mix(P.MUSTARD, P.WOOD, 0.55), mix(P.CREAM, P.WHITE, 0.4)

    def legs(svg, fig):
        g_trousers(svg, fig, '#7d7a78', 'chino', hem=0.96, ease=10)

    def body(svg, fig):
        d = g_top(svg, fig, shirt, ease=8, bottom=HIP_Y + 20, neckline=neck_curve(fig, 30, 2, 'v'))
        stripes(svg, d, P.SEA, 30, 3, vertical=True, opacity=0.5)
        belly_shade(svg, fig, shirt, d)
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 44)
        d = g_jacket(svg, fig, cardi, gap=(10, 22, 40), hem_y=HIP_Y + 50, ease=16, lapel_break=660, flare=6,
                     buttons=(P.WOOD_DARK, 4))
        for dd in d:
            g_knit(svg, dd, dark(cardi, 0.14), gap=30)

    return Dress(body, [Sleeve(cardi, 0.97, 12, cuff=dark(cardi, 0.08))], legs=legs, shoes=('loafer', P.WOOD_DARK))


def father_dress_3(fig):
    suit = mix('#7a6a5a', P.NAVY, 0.35)

    def legs(svg, fig):
        g_trousers(svg, fig, suit, 'suit', hem=0.96, ease=12)

    def body(svg, fig):
        d = g_top(svg, fig, P.WHITE, ease=8, bottom=HIP_Y, neckline=neck_curve(fig, 8, 0))
        belly_shade(svg, fig, P.WHITE, d)
        g_collar(svg, fig, P.WHITE, tip_y=NECK_Y + 44)
        g_tie(svg, fig, P.TEAL_DARK, 220, stripes=P.MUSTARD)
        g_jacket(svg, fig, suit, gap=(30, 44, 76), hem_y=HIP_Y + 60, ease=16, lapel=light(suit, 0.1), lapel_break=650,
                 flare=8, buttons=(dark(suit, 0.3), 2))
        svg.path(smooth([(CX + 80, 600), (CX + 112, 594), (CX + 108, 612), (CX + 80, 612)]), P.CORAL)

    return Dress(body, [Sleeve(suit, 0.96, 12)], legs=legs, shoes=('oxford', '#2a201c'))


def make_father():
    b = Build(shw=140, chest=126, waist=150, hip=126, neck=44, arm=(34, 28, 21), thigh=68, calf=44, ankle=25,
              fem=False, weight=-1, stance=1.1, belly=10)
    h = Head(top=126, chin=378, w=100, jaw=90, chin_w=40)
    lk = Look('Father', P.SKIN['Father'], b, h, {-1: 'behind', 1: 'behind'}, P.HAIR['Father'], P.EYES['Father'],
              hair_front=father_hair_front, beard=father_beard, lips='#d08a7a',
              eye=dict(w=20, h=14, lo=6, lift=0, iris=11, x=42, lash=5, mw=18, crease=7, my=8),
              brow=dict(th=9, w=28, color='#8d8884', arch=3), glasses=glasses_square, extra_face=age_lines(0.5))
    lk.dresses = {1: father_dress_1, 2: father_dress_2, 3: father_dress_3}
    return lk


def age_lines(a):
    def draw(svg, look, e):
        h = look.head
        col = dark(look.skin[1], 0.2)
        for s in (-1, 1):
            ox = h.cx + s * (look.eye.get('x', 42) + look.eye.get('w', 22) + 6)
            for i in range(2):
                svg.path(taper([(ox, h.eye_y - 2 + i * 9), (ox + s * 10, h.eye_y + i * 12)], 2.4), col, a)
            svg.path(taper([(h.cx + s * 26, h.nose_y + 2), (h.cx + s * 36, h.mouth_y - 4), (h.cx + s * 38, h.mouth_y + 10)], 3), col, a * 0.8)
    return draw


# ---------------------------------------------------------------------------------------------
# Mom: copper hair going grey in a bun, warm smile lines; always something in her hand.

def mother_hair_back(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    svg.circle(h.cx + 20, h.top - 8, 46, Hd)
    svg.circle(h.cx + 16, h.top - 12, 40, H)
    strands(svg, [[(h.cx - 14, h.top - 30), (h.cx + 18, h.top - 46), (h.cx + 50, h.top - 20)],
                  [(h.cx - 10, h.top), (h.cx + 20, h.top - 24), (h.cx + 54, h.top - 4)]], Hl, 6, 0.8)


def mother_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 8, -2, 182, 12, vol_top=14) + [(c - w * 0.98, h.y(0.44)), (c - w * 0.7, h.y(0.22)),
                                                (c - w * 0.2, h.y(0.14)), (c + w * 0.1, h.y(0.12), 0),
                                                (c + w * 0.6, h.y(0.2)), (c + w * 0.98, h.y(0.42))]
    svg.path(smooth(cap), H)
    # hair swept back in waves, grey threads through the copper
    strands(svg, [[(c + w * 0.1, h.y(0.13)), (c + w * 0.5, h.y(0.06)), (c + w * 0.9, h.y(0.2))],
                  [(c + w * 0.1, h.y(0.12)), (c - w * 0.4, h.y(0.06)), (c - w * 0.9, h.y(0.22))],
                  [(c - w * 0.95, h.y(0.3)), (c - w * 0.99, h.y(0.42))]], Hd, 7, 0.7)
    strands(svg, [[(c + w * 0.2, h.y(0.08)), (c + w * 0.55, h.top - 2), (c + w * 0.85, h.y(0.1))],
                  [(c - w * 0.1, h.y(0.08)), (c - w * 0.5, h.top), (c - w * 0.85, h.y(0.14))],
                  [(c - w * 0.3, h.y(0.12)), (c - w * 0.7, h.y(0.12)), (c - w * 0.95, h.y(0.32))]], Hl, 6, 0.9)
    # one loose lock by the ear
    svg.path(taper([(c + w * 0.92, h.y(0.34)), (c + w * 1.02, h.y(0.55)), (c + w * 0.94, h.y(0.72))], 10), H)


def mother_dress_1(fig):
    blouse, skirt = mix(P.CREAM, P.WHITE, 0.5), mix(P.TEAL, P.SEA_DARK, 0.4)

    def body(svg, fig):
        g_skirt(svg, fig, skirt, KNEE_Y + 110, flare=40, folds=4, wave=8)
        g_top(svg, fig, blouse, ease=8, bottom=WAIST_Y + 20, neckline=neck_curve(fig, 46, 6, 'v'), sh=mix(blouse, P.WOOD, 0.25))
        g_collar(svg, fig, blouse, tip_y=NECK_Y + 56, spread=1.4, sh=mix(blouse, P.WOOD, 0.3))
        g_belt(svg, fig, P.WOOD_DARK, WAIST_Y + 10, P.MUSTARD, w=16, ease=8)
        svg.circle(CX, NECK_Y + 74, 6, P.CORAL)

    return Dress(body, [Sleeve(blouse, 0.7, 9, roll=True)], shoes=('flat', P.WOOD_DARK), held={-1: held_mug(P.CORAL)})


def mother_dress_2(fig):
    cardi, top, skirt = mix(P.CORAL, P.ROSE, 0.35), P.WHITE, mix(P.NAVY, P.LILAC, 0.3)

    def body(svg, fig):
        g_skirt(svg, fig, skirt, KNEE_Y + 110, flare=40, folds=4, wave=8)
        g_top(svg, fig, top, ease=8, bottom=WAIST_Y + 30, neckline=neck_curve(fig, 30, 6))
        d = g_jacket(svg, fig, cardi, gap=(30, 48, 60), hem_y=HIP_Y + 40, ease=14, lapel_break=600, flare=10,
                     buttons=(P.WHITE, 3))
        for dd in d:
            g_knit(svg, dd, dark(cardi, 0.14), gap=30)

    return Dress(body, [Sleeve(cardi, 0.95, 12, cuff=dark(cardi, 0.08))], shoes=('flat', P.NAVY), held={-1: held_mug(P.TEAL)})


def mother_dress_3(fig):
    base = mix(P.MUSTARD, P.CREAM, 0.25)

    def body(svg, fig):
        d1 = g_skirt(svg, fig, base, KNEE_Y + 160, flare=60, folds=5, wave=10)
        flowers(svg, d1, P.CORAL_DARK, P.WHITE, seed='m3s', step=80, r=11, area=(250, WAIST_Y, 690, KNEE_Y + 200))
        d2 = g_top(svg, fig, base, ease=8, bottom=WAIST_Y + 16, neckline=neck_curve(fig, 50, 14))
        flowers(svg, d2, P.CORAL_DARK, P.WHITE, seed='m3t', step=80, r=11, area=(300, 470, 620, WAIST_Y + 20))
        g_belt(svg, fig, P.TEAL_DARK, WAIST_Y + 8, None, w=16, ease=8)

    return Dress(body, [Sleeve(base, 0.45, 10, cuff=P.TEAL)], shoes=('flat', P.CORAL_DARK), held={-1: held_lantern(P.CORAL)})


def make_mother():
    b = Build(shw=116, chest=100, waist=86, hip=122, neck=31, arm=(29, 22, 17), thigh=66, calf=41, ankle=20,
              fem=True, weight=-1, stance=0.85, bust=1.0)
    h = Head(top=126, chin=370, w=94, jaw=76, chin_w=30)
    lk = Look('Mother', P.SKIN['Mother'], b, h, {-1: 'hold', 1: 'hang'}, P.HAIR['Mother'], P.EYES['Mother'],
              hair_back=mother_hair_back, hair_front=mother_hair_front, ears=True, lips='#d8827a', lashes=True,
              eye=dict(w=23, h=18, lo=8, lift=3, iris=13, x=42, mw=18, crease=8),
              brow=dict(th=5, w=26, color=mix(P.HAIR['Mother'][1], P.INK, 0.3)), extra_face=age_lines(0.45))
    lk.faces = dict(FACES)
    lk.faces[1] = Expr(mouth='smile')
    lk.dresses = {1: mother_dress_1, 2: mother_dress_2, 3: mother_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Andrew: Kate's brother, nineteen. Lanky, messy copper hair, freckles, hands in pockets.

def andrew_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 14, -10, 190, 14, vol_top=26, jag=6, jag_k=0.7, seed='andrew')
    fringe = [(c - w * 1.02, h.y(0.5)), (c - w * 0.9, h.y(0.36), 0.6), (c - w * 0.7, h.y(0.36), 0),
              (c - w * 0.6, h.y(0.26)), (c - w * 0.35, h.y(0.4), 0), (c - w * 0.2, h.y(0.26)), (c + w * 0.05, h.y(0.38), 0),
              (c + w * 0.2, h.y(0.24)), (c + w * 0.45, h.y(0.36), 0), (c + w * 0.6, h.y(0.24)), (c + w * 0.86, h.y(0.38), 0),
              (c + w * 0.95, h.y(0.42)), (c + w * 1.02, h.y(0.52))]
    svg.path(smooth(cap + fringe), H)
    strands(svg, [[(c - w * 0.5, h.y(0.02)), (c - w * 0.35, h.y(0.2)), (c - w * 0.36, h.y(0.36))],
                  [(c + w * 0.1, h.y(0.0)), (c + w * 0.1, h.y(0.2)), (c + w * 0.04, h.y(0.34))],
                  [(c + w * 0.6, h.y(0.06)), (c + w * 0.5, h.y(0.2)), (c + w * 0.44, h.y(0.33))]], Hd, 6, 0.8)
    strands(svg, [[(c - w * 0.7, h.y(0.08)), (c - w * 0.3, h.top - 16), (c + w * 0.2, h.top - 18)],
                  [(c + w * 0.3, h.top - 8), (c + w * 0.7, h.y(0.04))]], Hl, 7, 0.8)
    svg.path(smooth([(c + w * 0.8, h.y(0.06)), (c + w * 1.12, h.y(0.3)), (c + w * 1.06, h.y(0.52)), (c + w * 0.96, h.y(0.4))]), Hd)


def andrew_dress_1(fig):
    hood = mix(P.SAGE, P.TEAL_DARK, 0.5)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.DENIM, P.NAVY, 0.3), 'jeans', hem=0.9, ease=8, stitch=P.MUSTARD)

    def body(svg, fig):
        g_top(svg, fig, hood, ease=16, bottom=HIP_Y + 50, neckline=neck_curve(fig, 14, 6), flare=6)
        g_rib(svg, fig, dark(hood, 0.1), HIP_Y + 24, 28, ease=16, flare=6)
        g_hood(svg, fig, hood)
        for s_ in (-1, 1):
            svg.line(curve([(CX + s_ * 16, NECK_Y + 30), (CX + s_ * 20, NECK_Y + 110), (CX + s_ * 16, NECK_Y + 150)]), P.WHITE, 4)
        svg.path(smooth([(CX - 80, WAIST_Y + 30, 0.4), (CX + 80, WAIST_Y + 30, 0.4), (CX + 104, HIP_Y + 14, 0.5), (CX - 104, HIP_Y + 14, 0.5)]),
                 dark(hood, 0.1))

    return Dress(body, [Sleeve(hood, 0.96, 14, cuff=dark(hood, 0.1))], legs=legs, shoes=('sneaker', P.CORAL, P.WHITE),
                 pocket=dark(hood, 0.35))


def andrew_dress_2(fig):
    tee, bomber = P.MUSTARD, mix(P.NAVY, P.TEAL_DARK, 0.3)

    def legs(svg, fig):
        g_trousers(svg, fig, mix('#6b6f76', P.NAVY, 0.3), 'chino', hem=0.92, ease=8)

    def body(svg, fig):
        g_top(svg, fig, tee, ease=6, bottom=HIP_Y + 20, neckline=neck_curve(fig, 26, 6))
        # a wave printed on the tee
        svg.path(taper([(CX - 30, 640), (CX - 10, 624), (CX + 10, 640), (CX + 30, 624)], 8), P.CORAL)
        g_jacket(svg, fig, bomber, gap=(46, 76, 90), hem_y=HIP_Y - 10, ease=18, lapel_break=560)
        g_rib(svg, fig, P.CORAL_DARK, HIP_Y - 30, 24, ease=18)
        svg.path(smooth([(CX - fig.b.neck - 12, NECK_Y - 14), (CX, NECK_Y + 6), (CX + fig.b.neck + 12, NECK_Y - 14), (CX + fig.b.neck + 20, NECK_Y + 6),
                         (CX, NECK_Y + 26), (CX - fig.b.neck - 20, NECK_Y + 6)]), P.CORAL_DARK)

    return Dress(body, [Sleeve(bomber, 0.96, 15, cuff=P.CORAL_DARK)], legs=legs, shoes=('sneaker', P.WHITE, P.NAVY),
                 pocket=dark(bomber, 0.4))


def andrew_dress_3(fig):
    shirt = mix(P.SKY_DAY, P.WHITE, 0.4)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, P.INK, 0.2), 'suit', hem=0.97, ease=9)

    def body(svg, fig):
        g_top(svg, fig, shirt, ease=8, bottom=WAIST_Y + 40, neckline=neck_curve(fig, 8, 0))
        g_belt(svg, fig, '#2a201c', WAIST_Y + 30, '#c9c2b8', ease=10)
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 46)
        g_tie(svg, fig, P.CORAL_DARK, 200, stripes=P.NAVY)

    return Dress(body, [Sleeve(shirt, 0.97, 9, cuff=shirt)], legs=legs, shoes=('oxford', '#2a201c'), pocket=dark(P.NAVY, 0.4))


def make_andrew():
    b = Build(shw=128, chest=100, waist=84, hip=92, neck=33, arm=(28, 22, 17), thigh=58, calf=38, ankle=21,
              fem=False, weight=-1, stance=1.05)
    h = Head(top=120, chin=372, w=90, jaw=76, chin_w=30, tilt=-3)
    lk = Look('Andrew', P.SKIN['Andrew'], b, h, {-1: 'pocket', 1: 'pocket'}, P.HAIR['Andrew'], P.EYES['Andrew'],
              hair_front=andrew_hair_front, ears=True, freckles=True, lips='#d9897c',
              eye=dict(w=22, h=17, lo=7, lift=2, iris=12.5, x=40, lash=5.5, mw=17, crease=7),
              brow=dict(th=6.5, w=26, dy=4))
    lk.dresses = {1: andrew_dress_1, 2: andrew_dress_2, 3: andrew_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Sam: works at the boatyard. Stocky, dark wavy hair, the big grin; hands on his hips.

def sam_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 12, 0, 180, 12, vol_top=34) + [(c - w * 0.98, h.y(0.36)), (c - w * 0.7, h.y(0.2)),
                                                (c - w * 0.2, h.y(0.22)), (c + w * 0.3, h.y(0.14)), (c + w * 0.98, h.y(0.34))]
    svg.path(smooth(cap), H)
    # the wave swept up and back off the forehead
    svg.path(smooth([(c - w * 0.8, h.y(0.2)), (c - w * 0.5, h.top - 40), (c + w * 0.2, h.top - 46), (c + w * 0.8, h.top - 20),
                     (c + w * 0.5, h.top - 6), (c - w * 0.1, h.top - 10), (c - w * 0.5, h.y(0.14))]), H)
    strands(svg, [[(c - w * 0.6, h.y(0.12)), (c - w * 0.2, h.top - 30), (c + w * 0.4, h.top - 34)],
                  [(c - w * 0.3, h.y(0.18)), (c + w * 0.1, h.top - 8), (c + w * 0.7, h.top - 10)]], Hl, 8, 0.7)
    strands(svg, [[(c + w * 0.2, h.y(0.1)), (c + w * 0.6, h.y(0.06)), (c + w * 0.95, h.y(0.2))]], Hd, 7, 0.8)
    sideburns(svg, h, H, 0.36, 0.5, 10)


def sam_beard(svg, look, fig):
    h = look.head
    col = mix(look.skin[1], look.hair[1], 0.45)
    svg.path(smooth(beard_shape(h, chin_drop=2, cheek_f=0.66, inner_w=0.66, mouth_gap=16, out=0, sideburn_f=0.56)), col, 0.3)


def sam_dress_1(fig):
    overall, tee = mix(P.NAVY, P.SEA_DARK, 0.4), P.MUSTARD

    def body(svg, fig):
        g_top(svg, fig, tee, ease=6, bottom=HIP_Y, neckline=neck_curve(fig, 24, 4))
        g_overalls(svg, fig, overall)

    return Dress(body, [Sleeve(tee, 0.36, 8, cuff=dark(tee, 0.08))], shoes=('boot', P.WOOD_DARK, '#2a201c'))


def sam_dress_2(fig):
    tee = P.CORAL

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.DENIM, P.NAVY, 0.2), 'jeans', hem=0.92, ease=10, stitch=P.MUSTARD)

    def body(svg, fig):
        g_top(svg, fig, tee, ease=8, bottom=HIP_Y + 24, neckline=neck_curve(fig, 24, 6))
        # a sun printed on the chest
        svg.circle(CX, 620, 30, P.MUSTARD)
        svg.path(taper([(CX - 44, 660), (CX, 648), (CX + 44, 660)], 8), P.WHITE)

    return Dress(body, [Sleeve(tee, 0.38, 9, cuff=dark(tee, 0.08))], legs=legs, shoes=('sneaker', P.WHITE, P.TEAL))


def sam_dress_3(fig):
    shirt = mix(P.SAGE, P.WHITE, 0.3)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, P.INK, 0.25), 'chino', hem=0.96, ease=10)

    def body(svg, fig):
        g_top(svg, fig, shirt, ease=8, bottom=WAIST_Y + 40, neckline=neck_curve(fig, 30, 2, 'v'))
        g_belt(svg, fig, P.WOOD_DARK, WAIST_Y + 30, P.MUSTARD, ease=10)
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 44)
        for i in range(4):
            svg.circle(CX + 2, 500 + i * 60, 5, P.WHITE)

    return Dress(body, [Sleeve(shirt, 0.72, 9, roll=True)], legs=legs, shoes=('loafer', P.WOOD))


def make_sam():
    b = Build(shw=152, chest=134, waist=120, hip=118, neck=46, arm=(38, 30, 23), thigh=72, calf=47, ankle=27,
              fem=False, weight=1, stance=1.25)
    h = Head(top=122, chin=376, w=104, jaw=92, chin_w=42)
    lk = Look('Sam', P.SKIN['Sam'], b, h, {-1: 'hip', 1: 'hip'}, P.HAIR['Sam'], P.EYES['Sam'],
              hair_front=sam_hair_front, beard=sam_beard, lips='#a86a54',
              eye=dict(w=21, h=16, lo=7, lift=1, iris=12, x=44, lash=5.5, mw=23, crease=7),
              brow=dict(th=9, w=30, arch=4))
    lk.faces = dict(FACES)
    lk.faces[1] = Expr(mouth='smile', lower=0.12)
    lk.dresses = {1: sam_dress_1, 2: sam_dress_2, 3: sam_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Sophie: the journalist. Elegant, long box braids; a phone or a clutch in her hand.

def braid(svg, pts, r, color, mark):
    nodes = [(x, y, r * (1 - 0.25 * i / (len(pts) - 1))) for i, (x, y) in enumerate(pts)]
    svg.path(tube(nodes), color)
    # the plaits: short bars down the braid
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-dasharray="2.5 %s" opacity="0.75"/>'
            % (curve(pts), mark, op(r * 1.4), op(r * 1.5)))


def sophie_braids(h, side, count, x0, x1, y_end, seed, front=False):
    rnd = random.Random(seed)
    out = []
    for i in range(count):
        t = i / max(1, count - 1)
        x = x0 + (x1 - x0) * t
        top_y = h.y(0.3) + abs(x - h.cx) * 0.2 if not front else h.y(0.36)
        end = y_end + rnd.uniform(-30, 30)
        sway = rnd.uniform(-10, 10)
        out.append([(x, top_y), (x + side * 8 + sway, (top_y + end) * 0.5), (x + side * 4 + sway * 1.5, end)])
    return out


def sophie_hair_back(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    svg.path(smooth([(h.cx, h.top - 20), (h.cx + 112, h.y(0.12)), (h.cx + 118, h.y(0.6)), (h.cx + 100, h.chin + 30),
                     (h.cx - 100, h.chin + 30), (h.cx - 118, h.y(0.6)), (h.cx - 112, h.y(0.12))]), Hd)
    for side in (-1, 1):
        for pts in sophie_braids(h, side, 5, h.cx + side * 80, h.cx + side * 124, 840, 'sb%d' % side):
            braid(svg, pts, 9, mix(H, Hd, 0.5), dark(Hd, 0.5))
    # a high bun of braids
    svg.ellipse(h.cx, h.top - 36, 56, 40, H)
    for i in range(5):
        svg.path(taper([(h.cx - 50 + i * 8, h.top - 20 - i * 6), (h.cx - 10 + i * 6, h.top - 66 + i * 4), (h.cx + 44 - i * 4, h.top - 40 + i * 6)], 7), Hd, 0.8)


def sophie_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 8, -6, 186, 12, vol_top=12) + hairline(h, 0.14, 0.4, 0.96)
    svg.path(smooth(cap), H)
    # braids pulled back from the hairline to the bun
    for i in range(-4, 5):
        x = c + i * w * 0.2
        svg.path(taper([(x, h.y(0.16) + abs(i) * 4), (x * 0.7 + c * 0.3, h.y(0.0)), (c + i * 6, h.top - 30)], 5), Hd, 0.7)
    strands(svg, [[(c - w * 0.5, h.y(0.06)), (c - w * 0.1, h.top - 2)], [(c + w * 0.2, h.top), (c + w * 0.6, h.y(0.08))]], Hl, 6, 0.5)
    # braids falling in front of the left shoulder
    for pts in sophie_braids(h, -1, 4, c - w * 0.98, c - w * 1.22, 700, 'sf', front=True):
        braid(svg, pts, 9.5, H, Hd)


def sophie_dress_1(fig):
    blazer, top, trousers = P.CORAL, P.WHITE, mix(P.NAVY, P.INK, 0.3)

    def legs(svg, fig):
        g_trousers(svg, fig, trousers, 'suit', hem=0.96, ease=8)

    def body(svg, fig):
        g_top(svg, fig, top, ease=5, bottom=WAIST_Y + 40, neckline=neck_curve(fig, 40, 10))
        svg.circle(CX, NECK_Y + 70, 9, P.MUSTARD)
        g_jacket(svg, fig, blazer, gap=(36, 56, 76), hem_y=HIP_Y + 30, ease=12, lapel=dark(blazer, 0.08), lapel_break=640,
                 flare=8, buttons=(P.WHITE, 1))
        # a press pass on a lanyard
        svg.line(curve([(CX - fig.b.neck, NECK_Y), (CX - 30, 560), (CX - 10, 620)]), P.TEAL_DARK, 4)
        svg.rect(CX - 30, 620, 40, 54, P.WHITE, 5)
        svg.rect(CX - 24, 628, 28, 18, P.TEAL, 3)

    return Dress(body, [Sleeve(blazer, 0.9, 10, cuff=dark(blazer, 0.08))], legs=legs, shoes=('heel', P.NAVY),
                 held={1: held_phone(P.INK)})


def sophie_dress_2(fig):
    jumper = P.LILAC

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.DENIM, P.WHITE, 0.15), 'jeans', hem=0.9, ease=6)

    def body(svg, fig):
        g_sweater(svg, fig, jumper, 'v', ease=14, bottom=HIP_Y + 20)

    return Dress(body, [Sleeve(jumper, 0.92, 12, cuff=dark(jumper, 0.1))], legs=legs, shoes=('sneaker', P.WHITE, P.LILAC),
                 held={1: held_phone(P.CORAL)})


def sophie_dress_3(fig):
    gown = mix(P.MUSTARD, P.WOOD, 0.25)

    def body(svg, fig):
        g_skirt(svg, fig, gown, FLOOR_Y - 14, flare=90, folds=6, wave=5, top_y=WAIST_Y + 4)
        g_bodice(svg, fig, gown, 'v', depth=150, bottom=WAIST_Y + 20, strap=18, straps_out=-4)
        rnd = random.Random('soph3')
        svg.path(dots_d([(CX + rnd.uniform(-110, 130), rnd.uniform(WAIST_Y + 40, 1700), rnd.uniform(1.5, 3)) for i in range(60)]),
                 light(gown, 0.7), 0.6)

    return Dress(body, [], shoes=('heel', gown), held={1: held_clutch(P.INK)})


def make_sophie():
    b = Build(shw=114, chest=92, waist=70, hip=112, neck=30, arm=(27, 20, 16), thigh=62, calf=40, ankle=19,
              fem=True, weight=-1, stance=0.8, bust=1.0)
    h = Head(top=124, chin=374, w=90, jaw=70, chin_w=26)
    lk = Look('Sophie', P.SKIN['Sophie'], b, h, {-1: 'hang', 1: 'hold'}, P.HAIR['Sophie'], P.EYES['Sophie'],
              hair_back=sophie_hair_back, hair_front=sophie_hair_front, ears=True, lips='#9a4a4a', lashes=True,
              eye=dict(w=24, h=19, lo=8, lift=5, iris=13.5, x=42, mw=18, crease=8, blush='#c0605a'),
              brow=dict(th=5.5, w=26, color='#1f1412', arch=4))
    lk.dresses = {1: sophie_dress_1, 2: sophie_dress_2, 3: sophie_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# The bartender of the Anchor: bald, a full white beard, sturdy, weathered.

def barrtender_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    for s_ in (-1, 1):
        pts = [(c + s_ * (w - 6), h.y(0.3)), (c + s_ * (w + 10), h.y(0.34)), (c + s_ * (w + 10), h.y(0.5)), (c + s_ * (w - 2), h.y(0.56))]
        svg.path(smooth(pts), H)
    # the shine on the crown and the sun's weathering
    svg.path(taper([(c - w * 0.6, h.y(0.12)), (c - w * 0.2, h.top + 6), (c + w * 0.2, h.top + 6)], 16), light(look.skin[0], 0.55), 0.7)
    svg.path(taper([(c + w * 0.3, h.top + 12), (c + w * 0.45, h.top + 18)], 8), light(look.skin[0], 0.55), 0.6)
    for i in range(3):
        svg.path(taper([(c - 40, h.y(0.26) + i * 12), (c, h.y(0.25) + i * 12), (c + 40, h.y(0.26) + i * 12)], 3), look.skin[1], 0.6)


def barrtender_beard(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c = h.cx
    rnd = random.Random('beard')
    outer = [(c + h.w + 4, h.y(0.42)), (c + h.w + 14, h.y(0.62)), (c + h.w + 10, h.y(0.85)), (c + 80, h.chin + 40),
             (c + 40, h.chin + 84), (c, h.chin + 100), (c - 40, h.chin + 84), (c - 80, h.chin + 40), (c - h.w - 10, h.y(0.85)),
             (c - h.w - 14, h.y(0.62)), (c - h.w - 4, h.y(0.42))]
    inner = [(c - h.w + 14, h.y(0.52)), (c - h.w * 0.62, h.y(0.72)), (c - 30, h.mouth_y + 8), (c, h.mouth_y + 22),
             (c + 30, h.mouth_y + 8), (c + h.w * 0.62, h.y(0.72)), (c + h.w - 14, h.y(0.52))]
    d = smooth(outer + inner)
    svg.path(d, H)
    cid = svg.clip(d)
    svg.open(clip=cid)
    svg.path(smooth([(c + 40, h.y(0.6)), (c + h.w + 20, h.y(0.5)), (c + h.w + 20, h.chin + 110), (c + 20, h.chin + 110)]), Hd, 0.55)
    svg.close()
    strands(svg, [[(c + rnd.uniform(-70, 70), h.mouth_y + rnd.uniform(20, 40)), (c + rnd.uniform(-60, 60), h.chin + rnd.uniform(20, 60))]
                  for i in range(8)], Hd, 5, 0.7)
    svg.path(smooth(moustache(h, 42, h.mouth_y - 8, drop=20, thick=22, tip=-4)), H)
    svg.path(taper([(c - 36, h.mouth_y), (c - 10, h.mouth_y - 10)], 5), Hd, 0.7)
    svg.path(taper([(c + 36, h.mouth_y), (c + 10, h.mouth_y - 10)], 5), Hd, 0.7)


def barrtender_dress_1(fig):
    vest, shirt = mix(P.CORAL_DARK, '#5a2430', 0.55), mix(P.CREAM, P.WHITE, 0.5)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.WOOD_DARK, P.INK, 0.4), 'chino', hem=0.96, ease=12)

    def body(svg, fig):
        g_top(svg, fig, shirt, ease=8, bottom=HIP_Y + 10, neckline=neck_curve(fig, 30, 2, 'v'))
        g_collar(svg, fig, shirt, tip_y=NECK_Y + 44)
        g_waistcoat(svg, fig, vest, bottom=WAIST_Y + 90, buttons=P.MUSTARD)
        # a bar towel over the shoulder
        b = fig.b
        towel = [(CX + b.shw - 70, NECK_Y + 10, 0.5), (CX + b.shw + 4, NECK_Y + 34), (CX + b.shw - 6, 700, 0.4), (CX + b.shw - 56, 700, 0.4),
                 (CX + b.shw - 60, SHOULDER_Y + 40)]
        td = smooth(towel)
        svg.path(td, P.WHITE)
        stripes(svg, td, P.SEA, 40, 10, x0=500, x1=700, y0=420, y1=720)

    return Dress(body, [Sleeve(shirt, 0.66, 10, roll=True)], legs=legs, shoes=('boot', '#3a2b26', '#1e1616'))


def barrtender_dress_2(fig):
    jumper = mix(P.NAVY, P.SEA_DARK, 0.25)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.WOOD, P.INK, 0.35), 'chino', hem=0.96, ease=12)

    def body(svg, fig):
        d = g_sweater(svg, fig, jumper, 'crew', ease=16, bottom=HIP_Y + 40, knit=False)
        # cables down the front
        cid = svg.clip(d)
        svg.open(clip=cid)
        for x in (CX - 80, CX - 26, CX + 26, CX + 80):
            for y in range(470, 900, 40):
                svg.path(taper([(x - 12, y), (x, y + 18), (x + 12, y + 36)], 6), dark(jumper, 0.3), 0.8)
                svg.path(taper([(x + 12, y), (x + 3, y + 14)], 6), light(jumper, 0.12), 0.8)
        svg.close()

    return Dress(body, [Sleeve(jumper, 0.95, 14, cuff=dark(jumper, 0.1))], legs=legs, shoes=('boot', '#3a2b26', '#1e1616'))


def barrtender_dress_3(fig):
    coat = mix(P.TEAL_DARK, '#2f3a2a', 0.5)

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, P.INK, 0.3), 'chino', hem=0.96, ease=12)

    def body(svg, fig):
        g_sweater(svg, fig, P.CREAM, 'turtle', ease=12, bottom=HIP_Y + 10, knit=False, rib=False)
        g_jacket(svg, fig, coat, gap=(40, 60, 80), hem_y=KNEE_Y - 20, ease=24, lapel_break=600, flare=30,
                 sh=dark(coat, 0.3), buttons=(P.MUSTARD, 3))
        g_hood(svg, fig, coat)
        # the oilskin's shine
        for s_ in (-1, 1):
            svg.path(taper([(CX + s_ * 100, 560), (CX + s_ * 110, 800), (CX + s_ * 104, 1100)], 10), light(coat, 0.3), 0.5)

    return Dress(body, [Sleeve(coat, 0.97, 16, cuff=dark(coat, 0.15))], legs=legs, shoes=('boot', P.MUSTARD, '#3a2b26'))


def make_barrtender():
    b = Build(shw=152, chest=136, waist=130, hip=122, neck=48, arm=(40, 31, 24), thigh=72, calf=46, ankle=27,
              fem=False, weight=1, stance=1.2, belly=6)
    h = Head(top=128, chin=380, w=102, jaw=94, chin_w=44)
    lk = Look('Barrtender', P.SKIN['Barrtender'], b, h, {-1: 'hip', 1: 'hang'}, P.HAIR['Barrtender'], P.EYES['Barrtender'],
              hair_front=barrtender_hair_front, beard=barrtender_beard, lips='#b86a5a',
              eye=dict(w=19, h=13, lo=6, lift=-1, iris=10.5, x=42, lash=5, mw=16, crease=6, my=8),
              brow=dict(th=11, w=30, color='#d8d2ca', arch=2), extra_face=age_lines(0.6))
    lk.dresses = {1: barrtender_dress_1, 2: barrtender_dress_2, 3: barrtender_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Caleb: the developer from the city. Sharp jaw, slicked-back hair, a phone always in hand.

def caleb_hair_front(svg, look, fig):
    H, Hd, Hl = look.hair
    h = look.head
    c, w = h.cx, h.w
    cap = skull(h, 8, 2, 178, 12, vol_top=30) + [(c - w * 0.97, h.y(0.38)), (c - w * 0.75, h.y(0.14)), (c - w * 0.3, h.y(0.06)),
                                               (c + w * 0.2, h.y(0.08)), (c + w * 0.75, h.y(0.14)), (c + w * 0.97, h.y(0.38))]
    svg.path(smooth(cap), H)
    # combed straight back: long strokes from the forehead over the crown
    lines = []
    for i in (-3, -1, 1, 3):
        x = c + i * w * 0.2
        top = h.y(0.5) - (h.y(0.5) - h.top + 22) * math.sqrt(max(0.0, 1 - ((x - c) / (w + 8)) ** 2))
        lines.append([(x, h.y(0.1)), (x * 0.98 + c * 0.02, (h.y(0.1) + top) / 2), (x * 0.96 + c * 0.04, top + 12)])
    strands(svg, lines, Hd, 4, 0.8)
    strands(svg, [[(c - w * 0.5, h.y(0.04)), (c - w * 0.2, h.top - 14), (c + w * 0.3, h.top - 20)]], Hl, 9, 0.8)
    svg.path(smooth([(c + w * 0.6, h.top - 10), (c + w * 1.0, h.y(0.2)), (c + w * 1.0, h.y(0.4)), (c + w * 0.9, h.y(0.2))]), Hd)


def caleb_dress_1(fig):
    suit = '#7f858d'

    def legs(svg, fig):
        g_trousers(svg, fig, suit, 'suit', hem=0.97, ease=9)

    def body(svg, fig):
        g_top(svg, fig, P.WHITE, ease=5, bottom=WAIST_Y + 40, neckline=neck_curve(fig, 8, 0))
        g_collar(svg, fig, P.WHITE, tip_y=NECK_Y + 44)
        g_tie(svg, fig, mix(P.NAVY, P.INK, 0.4), 240)
        g_jacket(svg, fig, suit, gap=(24, 36, 70), hem_y=HIP_Y + 50, ease=10, lapel=dark(suit, 0.1), lapel_break=660, flare=2,
                 buttons=(dark(suit, 0.4), 1), sh=dark(suit, 0.28))
        svg.path(smooth([(CX + 70, 606), (CX + 104, 600), (CX + 100, 614), (CX + 72, 616)]), P.WHITE)

    return Dress(body, [Sleeve(suit, 0.94, 9, cuff=None)], legs=legs, shoes=('oxford', '#141212'), pocket=dark(suit, 0.4),
                 held={-1: held_phone(P.INK)})


def caleb_dress_2(fig):
    blazer = mix('#3a3d44', P.NAVY, 0.3)

    def legs(svg, fig):
        g_trousers(svg, fig, '#24232a', 'suit', hem=0.97, ease=9)

    def body(svg, fig):
        g_sweater(svg, fig, '#1e1d22', 'turtle', ease=5, bottom=WAIST_Y + 40, knit=False, rib=False)
        g_jacket(svg, fig, blazer, gap=(36, 50, 76), hem_y=HIP_Y + 50, ease=12, lapel=light(blazer, 0.06), lapel_break=640, flare=2)

    return Dress(body, [Sleeve(blazer, 0.95, 10)], legs=legs, shoes=('oxford', '#141212'), pocket=dark(blazer, 0.4),
                 held={-1: held_phone('#c9c2b8')})


def caleb_dress_3(fig):
    coat, knit = mix(P.WOOD, P.MUSTARD, 0.35), P.CREAM

    def legs(svg, fig):
        g_trousers(svg, fig, mix(P.NAVY, P.INK, 0.3), 'chino', hem=0.97, ease=8)

    def body(svg, fig):
        g_sweater(svg, fig, knit, 'crew', ease=6, bottom=WAIST_Y + 50, knit=False, rib=False)
        g_jacket(svg, fig, coat, gap=(40, 64, 84), hem_y=KNEE_Y - 10, ease=20, lapel=dark(coat, 0.08), lapel_break=620, flare=22)
        # a cashmere scarf
        svg.path(smooth([(CX - 44, NECK_Y - 16), (CX + 44, NECK_Y - 16), (CX + 40, NECK_Y + 20), (CX + 26, 720, 0.4), (CX - 6, 720, 0.4),
                         (CX - 4, NECK_Y + 30), (CX - 40, NECK_Y + 24)]), P.NAVY)
        stripes(svg, smooth([(CX - 6, 690), (CX + 26, 690), (CX + 26, 722), (CX - 6, 722)]), P.WHITE, 12, 4, x0=CX - 10, x1=CX + 30, y0=694, y1=722)

    return Dress(body, [Sleeve(coat, 0.95, 16)], legs=legs, shoes=('loafer', '#3a2b26'), pocket=dark(coat, 0.4),
                 held={-1: held_phone(P.INK)})


def make_caleb():
    b = Build(shw=140, chest=116, waist=94, hip=100, neck=40, arm=(33, 26, 20), thigh=64, calf=43, ankle=24,
              fem=False, weight=1, stance=1.0)
    h = Head(top=116, chin=378, w=92, jaw=82, chin_w=30)
    lk = Look('Caleb', P.SKIN['Caleb'], b, h, {-1: 'hold', 1: 'pocket'}, P.HAIR['Caleb'], P.EYES['Caleb'],
              hair_front=caleb_hair_front, ears=True, lips='#c98a84',
              eye=dict(w=22, h=14, lo=6, lift=3, iris=11.5, x=41, lash=5.5, mw=18, crease=6),
              brow=dict(th=7, w=28, color=P.HAIR['Caleb'][1], arch=-1))
    lk.faces = dict(FACES)
    lk.faces[1] = Expr(open=0.92, mouth='hmm')
    lk.faces[2] = Expr(open=0.85, lower=0.25, brow=(3, 2), mouth='smile')
    lk.dresses = {1: caleb_dress_1, 2: caleb_dress_2, 3: caleb_dress_3}
    return lk


# ---------------------------------------------------------------------------------------------
# Phone screens: what the phone in Kate's hand shows, 600 x 1100, no words anywhere.

PW, PH = 600, 1100
LOOKS = {}


def look_of(folder):
    if not LOOKS:
        for lk in cast():
            LOOKS[lk.folder] = lk
    return LOOKS[folder]


def face_of(look, no):
    return getattr(look, 'faces', FACES).get(no, FACES[no])


def portrait(svg, look, cx, cy, r, face=1, dress=1, bg=P.CREAM, zoom=1.0, dy=0.0):
    """The character's head and shoulders in a circle."""
    cid = svg.clip_circle(cx, cy, r)
    svg.open(clip=cid)
    svg.circle(cx, cy, r, bg)
    k = r / 240.0 * zoom
    svg.open('translate(%s %s) scale(%s)' % (n(cx - CX * k), n(cy - (330 + dy) * k), n(k)))
    figure_into(svg, look, dress, legs=False)
    draw_face(svg, look, face_of(look, face))
    svg.close()
    svg.close()


def squiggle(svg, x, y, w, color, th=7, amp=5, wave=26, opacity=None):
    """A line of writing with no letters: a soft wave."""
    pts = []
    k = max(2, int(w / (wave / 2)))
    for i in range(k + 1):
        pts.append((x + w * i / k, y + (amp if i % 2 else -amp) * (0.4 if i in (0, k) else 1)))
    svg.line(curve(pts), color, th, opacity)


def bubble(svg, x, y, w, h, color, mine, lines=2, ink=None, line_w=None):
    svg.rect(x, y, w, h, color, 26)
    tx = x + w - 10 if mine else x + 10
    svg.path(smooth([(tx - 14, y + h - 22), (tx + (16 if mine else -16), y + h + 6, 0), (tx + (-2 if mine else 2), y + h - 8)]), color)
    ink = ink or (P.WHITE if mine else mix(P.INK, P.WHITE, 0.35))
    for i in range(lines):
        lw = (line_w or w - 60) * (0.62 if i == lines - 1 and lines > 1 else 1.0)
        squiggle(svg, x + 30, y + 36 + i * 34, lw, ink, 6, 4, 24)


def status_bar(svg, dark_ink=True):
    col = P.INK if dark_ink else P.WHITE
    svg.rect(34, 26, 60, 14, col, 7, 0.8)
    for i in range(4):
        svg.rect(470 + i * 12, 40 - (i + 1) * 5, 8, (i + 1) * 5 + 2, col, 2, 0.8)
    svg.rect(526, 24, 44, 20, col, 6, 0.8)
    svg.rect(570, 30, 5, 8, col, 2, 0.8)


def heart(svg, x, y, r, color, opacity=None):
    svg.path(smooth([(x, y + r * 0.95, 0), (x - r * 1.05, y - r * 0.05), (x - r * 0.62, y - r * 0.72), (x, y - r * 0.36, 0),
                     (x + r * 0.62, y - r * 0.72), (x + r * 1.05, y - r * 0.05)]), color, opacity)


def handset(svg, x, y, k, color, down=False):
    svg.open('translate(%s %s) rotate(%s) scale(%s)' % (n(x), n(y), 135 if down else 0, n(k)))
    svg.path(smooth([(-26, -20, 0.5), (-14, -30, 0.5), (-4, -14), (-12, -6), (-4, 8), (8, 14), (14, 6), (30, 14, 0.5),
                     (22, 28, 0.5), (4, 26), (-18, 10), (-28, -4)]), color)
    svg.close()


def call_screen(folder, tint):
    svg = Svg(PW, PH, 'ph' + folder[:2].lower())
    svg.rect(0, 0, PW, PH, svg.lin(0, 0, 0, PH, [(0, light(tint, 0.2)), (1, dark(tint, 0.35))]))
    status_bar(svg, False)
    # rings spreading from the portrait
    for i, r in enumerate((250, 212, 178)):
        svg.circle(300, 400, r, P.WHITE, 0.08 + i * 0.05)
    svg.circle(300, 400, 152, P.WHITE, 0.9)
    portrait(svg, look_of(folder), 300, 400, 144, face=2, bg=light(tint, 0.55))
    # the caller's name and the line under it, as bars
    svg.rect(190, 600, 220, 26, P.WHITE, 13, 0.95)
    svg.rect(230, 646, 140, 16, P.WHITE, 8, 0.6)
    # answer and decline
    for x, col, down in ((160, '#4cb86a', False), (440, '#e0524a', True)):
        svg.circle(x, 930, 64, dark(col, 0.25), 0.35)
        svg.circle(x, 924, 60, col)
        handset(svg, x, 924, 1.2, P.WHITE, down)
    for i in range(3):
        svg.line(curve([(146, 836 - i * 22), (160, 824 - i * 22), (174, 836 - i * 22)]), P.WHITE, 5, 0.3 + i * 0.2)
    return svg.text()


def chat_frame(svg, folder, tint):
    svg.rect(0, 0, PW, PH, mix(P.CREAM, P.WHITE, 0.5))
    svg.rect(0, 0, PW, 170, tint)
    status_bar(svg, False)
    svg.path(taper([(58, 112), (36, 124), (58, 136)], 8), P.WHITE)
    portrait(svg, look_of(folder), 120, 122, 38, face=2, bg=light(tint, 0.5))
    svg.rect(176, 104, 150, 20, P.WHITE, 10, 0.95)
    svg.rect(176, 134, 90, 12, P.WHITE, 6, 0.6)
    # the writing field at the bottom
    svg.rect(0, PH - 120, PW, 120, P.WHITE)
    svg.rect(30, PH - 96, 440, 66, mix(P.CREAM, P.WHITE, 0.2), 33)
    svg.circle(530, PH - 63, 36, tint)
    svg.path(smooth([(514, PH - 80, 0), (552, PH - 63, 0), (514, PH - 46, 0), (520, PH - 63, 0)]), P.WHITE)


def laughing(svg, x, y, r):
    svg.circle(x, y, r, P.MUSTARD)
    svg.circle(x, y + r * 0.1, r * 0.92, light(P.MUSTARD, 0.2))
    for s_ in (-1, 1):
        svg.line(curve([(x + s_ * r * 0.55, y - r * 0.2), (x + s_ * r * 0.35, y - r * 0.42), (x + s_ * r * 0.15, y - r * 0.2)]), P.INK, r * 0.12)
        svg.path(smooth([(x + s_ * r * 0.62, y - r * 0.05), (x + s_ * r * 0.82, y + r * 0.2), (x + s_ * r * 0.62, y + r * 0.3)]), '#8fd0f0')
    d = smooth([(x - r * 0.55, y + r * 0.1, 0.3), (x + r * 0.55, y + r * 0.1, 0.3), (x, y + r * 0.72)])
    svg.path(d, '#7e3238')
    svg.path(smooth([(x - r * 0.5, y + r * 0.1, 0.3), (x + r * 0.5, y + r * 0.1, 0.3), (x, y + r * 0.26)]), P.WHITE)


def chat_emma():
    svg = Svg(PW, PH, 'pce')
    tint = P.TEAL
    chat_frame(svg, 'Emma', tint)
    bubble(svg, 34, 210, 380, 110, P.WHITE, False, 2)
    bubble(svg, 34, 346, 300, 76, P.WHITE, False, 1)
    heart(svg, 372, 384, 24, P.CORAL)
    bubble(svg, 200, 460, 366, 110, P.CORAL, True, 2)
    bubble(svg, 34, 608, 400, 144, P.WHITE, False, 3)
    laughing(svg, 490, 680, 46)
    bubble(svg, 290, 790, 276, 76, P.CORAL, True, 1)
    for i, x in enumerate((80, 130, 180)):
        heart(svg, x, 930 - i * 10, 20 + i * 3, (P.CORAL, P.ROSE, P.CORAL_DARK)[i])
    return svg.text()


def sailing_boat(svg, x, y, k):
    svg.open('translate(%s %s) scale(%s)' % (n(x), n(y), n(k)))
    svg.path(smooth([(-120, 0, 0), (120, 0, 0), (90, 40, 0.4), (-86, 40, 0.4)]), P.WOOD)
    svg.path(smooth([(0, 4, 0), (120, 0, 0), (90, 40, 0.4), (0, 40, 0)]), P.WOOD_DARK)
    for i in range(3):
        svg.line('M%s %sL%s %s' % (n(-110 + i * 6), n(10 + i * 10), n(112 - i * 8), n(10 + i * 10)), dark(P.WOOD, 0.3), 2.5, 0.7)
    svg.rect(-5, -230, 10, 232, P.WOOD_DARK, 3)
    svg.path(smooth([(8, -222, 0), (104, -20, 0), (8, -20, 0)]), P.WHITE)
    svg.path(smooth([(-8, -200, 0), (-8, -28, 0), (-96, -28, 0)]), P.CREAM)
    svg.path(smooth([(6, -232, 0), (40, -222, 0), (6, -212, 0)]), P.CORAL)
    svg.close()


def chat_mark():
    svg = Svg(PW, PH, 'pcm')
    tint = P.SEA
    chat_frame(svg, 'Mark', tint)
    bubble(svg, 34, 206, 330, 76, P.WHITE, False, 1)
    # the photo he sent: his boat on the slipway at the harbour
    x, y, w, h = 34, 306, 420, 400
    svg.rect(x - 8, y - 8, w + 16, h + 16, P.WHITE, 22)
    cid = svg.clip('M%s %sh%sv%sh%sz' % (n(x), n(y), n(w), n(h), n(-w)))
    svg.open(clip=cid)
    svg.rect(x, y, w, h, svg.lin(0, y, 0, y + h, [(0, P.SKY_DAY), (0.6, mix(P.SKY_DAY, P.WHITE, 0.5))]))
    svg.circle(x + 330, y + 80, 36, mix(P.MUSTARD, P.WHITE, 0.4))
    svg.rect(x, y + 270, w, 130, P.SEA)
    for i in range(4):
        squiggle(svg, x + 20 + i * 30, y + 300 + i * 24, 200, light(P.SEA, 0.3), 4, 4, 30, 0.7)
    sailing_boat(svg, x + 210, y + 290, 1.1)
    svg.close()
    bubble(svg, 34, 740, 250, 76, P.WHITE, False, 1)
    bubble(svg, 250, 850, 316, 110, P.CORAL, True, 2)
    return svg.text()


def lighthouse(svg, x, y, k):
    svg.open('translate(%s %s) scale(%s)' % (n(x), n(y), n(k)))
    svg.path(smooth([(-26, 0, 0), (26, 0, 0), (16, -150, 0), (-16, -150, 0)]), P.WHITE)
    for i in range(2):
        svg.path(poly([(-24 + i * 4, -30 - i * 60), (24 - i * 4, -30 - i * 60), (22 - i * 4, -58 - i * 60), (-22 + i * 4, -58 - i * 60)]), P.CORAL)
    svg.rect(-20, -178, 40, 28, P.MUSTARD, 4)
    svg.path(smooth([(-24, -178, 0), (24, -178, 0), (0, -204, 0)]), P.CORAL_DARK)
    svg.close()


def chat_mike():
    svg = Svg(PW, PH, 'pcc')
    tint = P.NAVY
    chat_frame(svg, 'Mike', tint)
    bubble(svg, 34, 206, 360, 110, P.WHITE, False, 2)
    # the map he sent: the coast, the roads and a pin on the lighthouse
    x, y, w, h = 34, 346, 440, 420
    svg.rect(x - 8, y - 8, w + 16, h + 16, P.WHITE, 22)
    cid = svg.clip('M%s %sh%sv%sh%sz' % (n(x), n(y), n(w), n(h), n(-w)))
    svg.open(clip=cid)
    svg.rect(x, y, w, h, mix(P.SEA, P.WHITE, 0.55))
    land = smooth([(x - 10, y - 10), (x + w + 10, y - 10), (x + w + 10, y + 120), (x + 330, y + 160), (x + 300, y + 240),
                   (x + 350, y + 300), (x + 280, y + 330), (x + 170, y + 300), (x + 120, y + 360), (x - 10, y + 380)])
    svg.path(land, mix(P.SAGE, P.CREAM, 0.45))
    svg.path(smooth([(x + 40, y + 40), (x + 160, y + 30), (x + 200, y + 120), (x + 80, y + 160)]), mix(P.SAGE, P.TEAL, 0.2), 0.6)
    for pts in ([(x - 10, y + 200), (x + 120, y + 190), (x + 240, y + 230), (x + 320, y + 280)],
                [(x + 150, y - 10), (x + 170, y + 120), (x + 240, y + 230)],
                [(x + 260, y - 10), (x + 300, y + 80), (x + w + 10, y + 100)]):
        svg.line(curve(pts), P.WHITE, 12)
        svg.line(curve(pts), mix(P.MUSTARD, P.WHITE, 0.3), 5)
    lighthouse(svg, x + 318, y + 296, 0.42)
    svg.line(curve([(x + 120, y + 300), (x + 200, y + 270), (x + 300, y + 286)]), P.CORAL, 5, 0.8)
    # the pin
    px, py = x + 318, y + 190
    svg.ellipse(px, py + 96, 20, 7, P.INK, 0.25)
    svg.path(smooth([(px, py + 94, 0), (px - 38, py + 20), (px - 36, py - 26), (px, py - 50), (px + 36, py - 26), (px + 38, py + 20)]), P.CORAL_DARK)
    svg.circle(px, py - 6, 15, P.WHITE)
    svg.close()
    bubble(svg, 290, 810, 276, 76, P.CORAL, True, 1)
    heart(svg, 240, 850, 22, P.CORAL)
    return svg.text()


def photo_selfie():
    svg = Svg(PW, PH, 'pps')
    svg.rect(0, 0, PW, PH, svg.lin(0, 0, 0, PH, [(0, P.SKY_DAY), (0.55, mix(P.SKY_DAY, P.WHITE, 0.6)), (0.56, P.SEA), (1, P.SEA_DARK)]))
    svg.circle(480, 160, 60, mix(P.MUSTARD, P.WHITE, 0.5))
    lighthouse(svg, 90, 610, 1.0)
    for i in range(3):
        squiggle(svg, 40 + i * 120, 660 + i * 30, 140, light(P.SEA, 0.3), 5, 5, 30, 0.6)
    # the two friends, cheek to cheek
    for folder, x, y, r, rot in (('Emma', 165, 560, 210, -6), ('Kate', 420, 540, 225, 5)):
        lk = look_of(folder)
        k = r / 240.0
        svg.open('rotate(%s %s %s)' % (n(rot), n(x), n(y)))
        svg.open('translate(%s %s) scale(%s)' % (n(x - CX * k), n(y - 330 * k), n(k)))
        figure_into(svg, lk, 1, legs=False)
        draw_face(svg, lk, FACES[2])
        svg.close()
        svg.close()
    # the photo viewer's bars
    svg.rect(0, 0, PW, 90, P.INK, opacity=0.35)
    status_bar(svg, False)
    svg.rect(0, PH - 130, PW, 130, P.INK, opacity=0.45)
    for i, x in enumerate((110, 300, 490)):
        svg.circle(x, PH - 66, 30, P.WHITE, 0.9 if i == 1 else 0.5)
    heart(svg, 300, PH - 66, 14, P.CORAL)
    return svg.text()


def house_icon(svg, x, y, k, color, roof):
    svg.path(poly([(x - 60 * k, y), (x + 60 * k, y), (x + 60 * k, y + 80 * k), (x - 60 * k, y + 80 * k)]), color)
    svg.path(smooth([(x - 80 * k, y + 4 * k, 0), (x, y - 66 * k, 0), (x + 80 * k, y + 4 * k, 0)]), roof)
    svg.rect(x - 16 * k, y + 30 * k, 32 * k, 50 * k, dark(color, 0.3), 4)
    svg.rect(x + 26 * k, y + 20 * k, 22 * k, 22 * k, P.SKY_DAY, 3)


def email_notice():
    svg = Svg(PW, PH, 'pem')
    svg.rect(0, 0, PW, PH, mix(P.CREAM, P.WHITE, 0.6))
    svg.rect(0, 0, PW, 150, P.NAVY)
    status_bar(svg, False)
    svg.path(taper([(58, 108), (36, 120), (58, 132)], 8), P.WHITE)
    svg.rect(110, 106, 200, 22, P.WHITE, 11, 0.9)
    # the sender and the subject
    svg.circle(84, 220, 40, mix(P.NAVY, P.SEA, 0.4))
    house_icon(svg, 84, 222, 0.34, P.WHITE, P.CREAM)
    svg.rect(144, 196, 240, 20, P.INK, 10, 0.8)
    svg.rect(144, 230, 160, 14, P.INK, 7, 0.4)
    # the letter itself
    svg.rect(34, 300, 532, 700, P.WHITE, 24)
    house_icon(svg, 300, 440, 1.1, P.CREAM, P.CORAL_DARK)
    # the warning
    wx, wy = 400, 470
    svg.path(smooth([(wx, wy - 60, 0.2), (wx + 62, wy + 50, 0.2), (wx - 62, wy + 50, 0.2)]), '#e0443a')
    svg.rect(wx - 7, wy - 28, 14, 50, P.WHITE, 7)
    svg.circle(wx, wy + 36, 8, P.WHITE)
    for i in range(6):
        squiggle(svg, 80, 620 + i * 46, 440 if i % 3 != 2 else 300, mix(P.INK, P.WHITE, 0.4), 6, 4, 26)
    svg.rect(80, 920, 200, 50, '#e0443a', 25)
    return svg.text()


def cake(svg, x, y, k, sponge, cream, top):
    svg.path(smooth([(x - 70 * k, y, 0.3), (x + 70 * k, y, 0.3), (x + 70 * k, y + 90 * k, 0.3), (x - 70 * k, y + 90 * k, 0.3)]), sponge)
    svg.rect(x - 70 * k, y + 36 * k, 140 * k, 14 * k, cream)
    svg.ellipse(x, y, 70 * k, 20 * k, cream)
    for i in range(5):
        svg.circle(x - 56 * k + i * 28 * k, y + 10 * k, 10 * k, cream)
    svg.circle(x, y - 16 * k, 14 * k, top)


def social_sketch():
    """9: the café's post of Kate's drawing: the Blue Kettle on its napkin, the crooked sign
    over the door and the lighthouse on the point above it, under a heart counter."""
    svg = Svg(PW, PH, 'psk')
    svg.rect(0, 0, PW, PH, P.WHITE)
    status_bar(svg, True)
    # the café's name and its round picture
    svg.circle(80, 130, 40, P.TEAL)
    svg.path(smooth([(60, 130), (100, 130), (106, 154, 0.5), (54, 154, 0.5)]), P.WHITE)
    svg.path(taper([(98, 136), (114, 124), (118, 112)], 6), P.WHITE)
    svg.rect(138, 112, 180, 20, P.INK, 10, 0.8)
    svg.rect(138, 144, 110, 12, P.INK, 6, 0.35)
    # the photo: a paper napkin on the café's counter, the drawing on it
    y0 = 200
    svg.rect(0, y0, PW, 560, P.WOOD)
    for i in range(4):
        svg.rect(0, y0 + 60 + i * 140, PW, 5, dark(P.WOOD, 0.15), 0, 0.6)
    ink = mix(P.INK, P.NAVY, 0.35)
    svg.open('rotate(-4 300 480)')
    svg.rect(76, y0 + 34, 456, 500, P.INK, 8, 0.18)
    svg.rect(66, y0 + 24, 456, 500, mix(P.CREAM, P.WHITE, 0.55), 8)
    for i in range(12):   # the napkin's pressed edge
        svg.circle(84 + i * 38, y0 + 42, 4, P.CREAM)
        svg.circle(84 + i * 38, y0 + 506, 4, P.CREAM)
    # the point and the lighthouse, top right
    svg.line(curve([(300, 400), (380, 356), (450, 330), (500, 336)]), ink, 4)
    svg.path(poly([(420, 336), (452, 336), (444, 262), (428, 262)]), mix(P.CORAL, P.WHITE, 0.45))
    svg.line(poly([(420, 336), (452, 336), (444, 262), (428, 262)]), ink, 4)
    svg.line('M422 312L450 312M425 288L447 288', ink, 3)
    svg.line(poly([(426, 262), (446, 262), (446, 244), (426, 244)]), ink, 4)
    svg.line('M422 244L436 228L450 244', ink, 4)
    for dx in (-1, 1):   # its light
        svg.line('M%s 252L%s 240' % (n(436 + dx * 20), n(436 + dx * 48)), P.MUSTARD, 4)
    # the sea line and two gulls
    svg.line(curve([(100, 420), (170, 414), (240, 420), (300, 414)]), ink, 3, 0.7)
    svg.line('M150 300q12 -12 24 0q12 -12 24 0M230 270q9 -9 18 0q9 -9 18 0', ink, 3)
    # the Blue Kettle: a narrow blue front, its striped awning, the door and the crooked sign
    svg.path(poly([(150, 664), (330, 664), (330, 436), (240, 390), (150, 436)]), mix(P.SEA, P.WHITE, 0.45))
    svg.line(poly([(150, 664), (330, 664), (330, 436), (240, 390), (150, 436)]), ink, 5)
    for i in range(5):
        x = 150 + i * 36
        svg.path(poly([(x, 540), (x + 36, 540), (x + 36, 568), (x, 568)]),
                 mix(P.CORAL, P.WHITE, 0.35) if i % 2 == 0 else mix(P.CREAM, P.WHITE, 0.5))
    svg.line('M140 540H340L330 572H150Z', ink, 4)
    svg.line(poly([(172, 450), (232, 450), (232, 510), (172, 510)]), ink, 4)
    svg.line(poly([(252, 450), (310, 450), (310, 510), (252, 510)]), ink, 4)
    svg.line('M202 450V510M281 450V510', ink, 3)
    svg.line(poly([(206, 664), (206, 598), (256, 598), (256, 664)]), ink, 4)
    svg.circle(246, 632, 4, ink)
    svg.open('rotate(-9 240 414)')
    svg.rect(196, 402, 88, 26, mix(P.CREAM, P.WHITE, 0.3), 4)
    svg.line(poly([(196, 402), (284, 402), (284, 428), (196, 428)]), ink, 4)
    svg.line('M210 415H270', ink, 3, 0.8)
    svg.close()
    svg.line('M100 664H500', ink, 4)
    # her little bird in the corner, the way she signs
    svg.line('M452 652l-16 -22', P.WOOD_DARK, 7)   # the wren's cocked tail
    svg.ellipse(466, 652, 20, 13, P.WOOD_DARK)
    svg.circle(482, 642, 9, P.WOOD_DARK)
    svg.circle(484, 640, 2.5, P.WHITE)
    svg.line('M490 643l9 2', ink, 3)
    svg.close()
    # the counter under the photo: a heart and its count
    heart(svg, 70, 820, 30, P.CORAL)
    svg.rect(116, 806, 90, 28, P.CORAL, 14, 0.85)
    svg.circle(280, 820, 26, mix(P.INK, P.WHITE, 0.6))
    svg.path(smooth([(520, 800, 0), (548, 800, 0), (548, 846, 0), (534, 834, 0), (520, 846, 0)]), mix(P.INK, P.WHITE, 0.6))
    for i in range(3):
        squiggle(svg, 40, 900 + i * 44, 500 if i < 2 else 320, mix(P.INK, P.WHITE, 0.45), 6, 4, 26)
    return svg.text()


def lantern(svg, x, y, r, color, glow=True):
    if glow:
        svg.circle(x, y, r * 2.4, svg.rad(x, y, r * 2.4, [(0, P.MUSTARD, 0.55), (1, P.MUSTARD, 0.0)]))
    svg.ellipse(x, y, r, r * 1.15, color)
    svg.ellipse(x - r * 0.2, y - r * 0.1, r * 0.5, r * 0.7, light(color, 0.5), 0.8)
    svg.rect(x - r * 0.42, y - r * 1.25, r * 0.84, r * 0.22, dark(color, 0.4), 2)
    svg.rect(x - r * 0.42, y + r * 1.05, r * 0.84, r * 0.22, dark(color, 0.4), 2)


def calendar():
    svg = Svg(PW, PH, 'pca')
    svg.rect(0, 0, PW, PH, P.WHITE)
    svg.rect(0, 0, PW, 240, P.CORAL)
    status_bar(svg, False)
    svg.rect(60, 120, 240, 34, P.WHITE, 17, 0.95)
    svg.path(taper([(490, 124), (510, 140), (490, 156)], 8), P.WHITE)
    svg.path(taper([(430, 124), (410, 140), (430, 156)], 8), P.WHITE)
    # the days of the week, then the weeks
    for c in range(7):
        svg.rect(48 + c * 74, 280, 30, 12, mix(P.INK, P.WHITE, 0.5), 6)
    for r in range(5):
        for c in range(7):
            x, y = 63 + c * 74, 360 + r * 110
            if r == 4 and c > 3:
                continue
            svg.circle(x, y, 9, mix(P.INK, P.WHITE, 0.35 if c < 5 else 0.6))
    # the festival's day, circled, with its lantern
    x, y = 63 + 5 * 74, 360 + 4 * 110 - 110
    svg.circle(x, y, 46, P.CORAL, 0.2)
    svg.add('<circle cx="%s" cy="%s" r="44" fill="none" stroke="%s" stroke-width="7"/>' % (n(x), n(y), P.CORAL))
    lantern(svg, x + 40, y - 54, 20, P.CORAL)
    svg.rect(40, 900, 520, 120, mix(P.CREAM, P.WHITE, 0.4), 22)
    lantern(svg, 100, 960, 26, P.CORAL, glow=False)
    squiggle(svg, 160, 944, 300, P.INK, 6, 4, 26, 0.7)
    squiggle(svg, 160, 984, 200, P.INK, 5, 3, 26, 0.4)
    return svg.text()


def news_seafront():
    svg = Svg(PW, PH, 'pnw')
    svg.rect(0, 0, PW, PH, P.WHITE)
    status_bar(svg, True)
    svg.rect(34, 90, 120, 36, P.NAVY, 8)
    for i in range(2):
        svg.rect(34, 160 + i * 48, 520 - i * 160, 28, P.INK, 14, 0.85)
    # the seafront as it is, and the glass tower drawn over it
    y0, h = 280, 470
    cid = svg.clip('M0 %sh%sv%sh-%sz' % (y0, PW, h, PW))
    svg.open(clip=cid)
    svg.rect(0, y0, PW, h, svg.lin(0, y0, 0, y0 + h, [(0, mix(P.SKY_DAY, P.WHITE, 0.3)), (1, P.SKY_DAY)]))
    svg.rect(0, y0 + 360, PW, 110, P.SEA)
    for i, (x, w, hh, col) in enumerate(((20, 80, 120, P.CORAL), (100, 70, 150, P.MUSTARD), (170, 90, 110, P.SAGE), (260, 70, 140, P.ROSE),
                                          (480, 100, 120, P.CREAM))):
        svg.rect(x, y0 + 360 - hh, w, hh, col)
        svg.path(smooth([(x - 6, y0 + 360 - hh, 0), (x + w / 2, y0 + 360 - hh - 40, 0), (x + w + 6, y0 + 360 - hh, 0)]), dark(col, 0.3))
        svg.rect(x + w * 0.3, y0 + 360 - hh + 40, w * 0.4, w * 0.4, P.SKY_DAY, 3)
    # the tower
    tx = 330
    svg.path(poly([(tx, y0 + 360), (tx + 140, y0 + 360), (tx + 130, y0 + 20), (tx + 20, y0 + 60)]),
             svg.lin(tx, 0, tx + 140, 0, [(0, mix(P.SEA, P.WHITE, 0.5)), (1, mix(P.NAVY, P.SEA, 0.5))]), 0.92)
    for i in range(8):
        yy = y0 + 80 + i * 36
        svg.line('M%s %sL%s %s' % (n(tx + 18), n(yy + (8 - i) * 1.5), n(tx + 132), n(yy - 2)), P.WHITE, 3, 0.6)
    for i in range(3):
        xx = tx + 40 + i * 34
        svg.line('M%s %sL%s %s' % (n(xx), n(y0 + 360), n(xx - 4), n(y0 + 50 - i * 8)), P.WHITE, 2.5, 0.45)
    # cranes
    for cx0, hh in ((150, 300), (520, 260)):
        svg.rect(cx0 - 6, y0 + 360 - hh, 12, hh, P.MUSTARD)
        svg.rect(cx0 - 110, y0 + 360 - hh, 190, 10, P.MUSTARD)
        svg.line('M%s %sL%s %s' % (n(cx0 - 90), n(y0 + 370 - hh), n(cx0 - 90), n(y0 + 440 - hh)), P.INK, 2)
        svg.rect(cx0 - 100, y0 + 440 - hh, 20, 16, P.INK)
    svg.close()
    for i in range(5):
        squiggle(svg, 40, 800 + i * 48, 520 if i % 3 != 2 else 340, mix(P.INK, P.WHITE, 0.4), 6, 4, 26)
    return svg.text()


def photo_lanterns():
    svg = Svg(PW, PH, 'ppl')
    svg.rect(0, 0, PW, PH, svg.lin(0, 0, 0, PH, [(0, P.SKY_NIGHT), (0.7, P.SKY_DUSK), (1, mix(P.SKY_DUSK, P.CORAL, 0.4))]))
    rnd = random.Random('stars')
    svg.path(dots_d([(rnd.uniform(0, PW), rnd.uniform(0, 600), rnd.uniform(1, 2.5)) for i in range(40)]), P.WHITE, 0.7)
    # lanterns rising over the roofs
    for i in range(14):
        x, y = rnd.uniform(40, 560), rnd.uniform(120, 760)
        r = 10 + (y / 760) * 26
        lantern(svg, x, y, r, (P.CORAL, P.MUSTARD, P.ROSE)[i % 3])
    roofs = [(0, 880), (60, 820), (120, 860), (120, 780), (200, 720, 0), (280, 780, 0), (280, 840), (360, 800), (420, 860),
             (420, 760), (480, 700, 0), (540, 760, 0), (540, 830), (PW, 800), (PW, PH), (0, PH)]
    svg.path(poly(roofs), mix(P.NAVY_DARK, P.INK, 0.3))
    for x, y in ((160, 820), (330, 860), (470, 800), (70, 900), (520, 880)):
        svg.rect(x, y, 26, 34, P.MUSTARD, 3, 0.85)
    # a string of lanterns across the square
    pts = [(0, 880), (150, 930), (300, 950), (450, 930), (PW, 880)]
    svg.line(curve(pts), P.INK, 3)
    for t in range(1, 10):
        x = t * 60
        y = 880 + math.sin(t / 10 * math.pi) * 68 + 14
        lantern(svg, x, y, 12, (P.CORAL, P.MUSTARD)[t % 2])
    svg.rect(0, 0, PW, 90, P.INK, opacity=0.3)
    status_bar(svg, False)
    return svg.text()


def phone_screens():
    return [(1, call_screen('Mother', P.CORAL)), (2, call_screen('Mike', P.SEA)), (3, call_screen('Mark', P.TEAL)),
            (4, chat_emma()), (5, chat_mark()), (6, chat_mike()), (7, photo_selfie()), (8, email_notice()),
            (9, social_sketch()), (10, calendar()), (11, news_seafront()), (12, photo_lanterns())]


# ---------------------------------------------------------------------------------------------
# Writing the pictures

def cast():
    return [make() for make in CAST]


CAST = [make_kate, make_mike, make_mark, make_emma, make_father, make_mother, make_andrew, make_sam,
        make_sophie, make_barrtender, make_caleb]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def build(resources_dir):
    written = []
    for look in cast():
        for no in sorted(look.dresses):
            p = os.path.join(resources_dir, 'Dresses', look.folder, '%d.svg' % no)
            write(p, draw_figure(look, no))
            written.append(p)
        for no in sorted(FACES):
            p = os.path.join(resources_dir, 'Expressions', look.folder, '%d.svg' % no)
            write(p, face_svg(look, no))
            written.append(p)
    if 'phone_screens' in globals():
        for no, text in phone_screens():
            p = os.path.join(resources_dir, 'Phone', '%d.svg' % no)
            write(p, text)
            written.append(p)
    return written


SIZES = {'Dresses': (900, 1800), 'Expressions': (360, 360), 'Phone': (600, 1100)}
FORBIDDEN = ('<text', '<image', '<filter', '<script', '<!ENTITY', '<!DOCTYPE', 'href=', '<foreignObject',
             # a shape drawn invisible is always a slip (an opacity rounded away)
             ' opacity="0"', 'stroke-width="0"')


def check(resources_dir):
    """Problems with the committed pictures: stale against this generator, not well formed,
    wrong size, or using what the game's renderer must not meet."""
    import tempfile
    import xml.etree.ElementTree as ET
    problems = []
    with tempfile.TemporaryDirectory() as tmp:
        for fresh in build(tmp):
            rel = os.path.relpath(fresh, tmp)
            kept = os.path.join(resources_dir, rel)
            with open(fresh, 'rb') as f:
                want = f.read()
            if not os.path.exists(kept):
                problems.append('%s: missing' % rel)
                continue
            with open(kept, 'rb') as f:
                have = f.read()
            if have != want:
                problems.append('%s: differs from what the generator draws (run tools/art/cast.py)' % rel)
            text = have.decode('utf-8')
            for word in FORBIDDEN:
                if word in text:
                    problems.append('%s: contains %s' % (rel, word))
            try:
                root = ET.fromstring(text)
            except ET.ParseError as e:
                problems.append('%s: not well formed: %s' % (rel, e))
                continue
            w, h = SIZES[rel.split(os.sep)[0]]
            if root.get('viewBox') != '0 0 %d %d' % (w, h):
                problems.append('%s: view box %s, expected 0 0 %d %d' % (rel, root.get('viewBox'), w, h))
    return problems


if __name__ == '__main__':
    args = [a for a in sys.argv[1:] if a != '--check']
    out = args[0] if args else os.path.join('assets', 'Data', 'Resources')
    if '--check' in sys.argv[1:]:
        found = check(out)
        for line in found:
            print(line)
        print('cast: %s' % ('%d problems' % len(found) if found else 'pictures up to date'))
        sys.exit(1 if found else 0)
    files = build(out)
    print('cast: %d pictures in %s' % (len(files), out))
