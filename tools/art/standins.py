#!/usr/bin/env python3
"""Plain stand-in pictures at the real paths and sizes of docs/assets.md, for the pictures the
art has not drawn yet: backgrounds, phone screens, figures in their dresses and faces. Each is
a flat colour and a simple shape, marked with the comment STAND-IN, so the art only replaces
files. Writes a file only where none exists or where the one there is a stand-in.

    python3 tools/art/standins.py [RESOURCES_DIR]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from palette import INK, WHITE, SKIN  # noqa: E402

MARK = '<!-- STAND-IN -->'
HAIR = {'Kate': '#b5532e', 'Mike': '#1e1a1a', 'Mark': '#d8b46a', 'Emma': '#141418', 'Father': '#a8a4a0',
        'Mother': '#a8684a', 'Andrew': '#c0602f', 'Sam': '#3a2a22', 'Sophie': '#22160f',
        'Barrtender': None, 'Caleb': '#2a2320'}
DRESS_COUNT = {'Kate': 6}
DRESS_COLOURS = ['#3f6fb0', '#e8735a', '#9cc3a0', '#c8324a', '#2c3e90', '#f0a6c0']
PLACE_COLOURS = ['#f3d9c4', '#e8d2a8', '#c99a6e', '#9fd3e6', '#f3a47c', '#b8c4cc', '#5a3a2e', '#d8e6ea',
                 '#c4d9a0', '#2a2f5a', '#a8886a', '#8fc8e0', '#302a5a', '#cfd8e0', '#e0e6ea', '#8e7aa8',
                 '#e6c8a8', '#2c3450', '#3a4658', '#d8b890']
PHONE_COLOURS = ['#e8f4ec', '#e8eef8', '#f4ece8', '#fdf0f4', '#eef6fa', '#eef4f0', '#fbf3e8', '#f6f0f0',
                 '#fff6ec', '#f3f0fa', '#eaf0f4', '#2a2f5a']


def write(path, svg):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if MARK not in f.read():
                return  # the real picture
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(svg)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{MARK}\n{body}</svg>\n')


def background(n):
    c = PLACE_COLOURS[(n - 1) % len(PLACE_COLOURS)]
    night = n in (7, 10, 13, 18, 19)
    ground = '#3b3550' if night else '#c9b48e'
    shapes = ''.join(f'<rect x="{x}" y="{720 - (i % 3) * 90}" width="260" height="{700 + (i % 3) * 90}" rx="18" '
                     f'fill="{WHITE}" fill-opacity="0.35"/>' for i, x in enumerate((120, 520, 1380, 1780)))
    light = '#f6e7a0' if night else WHITE
    return svg(2160, 1920, f'<rect width="2160" height="1920" fill="{c}"/>{shapes}'
                           f'<circle cx="{300 + 90 * n}" cy="300" r="120" fill="{light}" fill-opacity="0.6"/>'
                           f'<rect y="1420" width="2160" height="500" fill="{ground}"/>')


def phone(n):
    c = PHONE_COLOURS[(n - 1) % len(PHONE_COLOURS)]
    bubbles = ''.join(f'<rect x="{60 if i % 2 else 220}" y="{200 + i * 170}" width="320" height="120" rx="50" '
                      f'fill="{"#3aa6a0" if i % 2 else "#e8735a"}" fill-opacity="0.7"/>' for i in range((n % 4) + 2))
    return svg(600, 1100, f'<rect width="600" height="1100" fill="{c}"/>{bubbles}'
                          f'<rect y="0" width="600" height="120" fill="#2c3e60" fill-opacity="0.85"/>')


def figure(folder, dress):
    skin, shade = SKIN[folder]
    hair = HAIR[folder]
    cloth = DRESS_COLOURS[(dress - 1) % len(DRESS_COLOURS)]
    hair_back = (f'<path d="M250 300 Q240 70 450 60 Q660 70 650 300 L670 640 Q450 700 230 640 Z" fill="{hair}"/>'
                 if hair and folder in ('Kate', 'Emma', 'Mother', 'Sophie') else '')
    hair_top = f'<path d="M275 250 Q290 60 450 62 Q612 60 625 250 Q540 150 450 170 Q360 150 275 250 Z" fill="{hair}"/>' if hair else ''
    return svg(900, 1800,
               f'{hair_back}<rect x="405" y="420" width="90" height="110" fill="{shade}"/>'
               f'<path d="M230 600 Q450 480 670 600 L700 1200 L200 1200 Z" fill="{cloth}"/>'
               f'<rect x="300" y="1180" width="130" height="620" rx="40" fill="#3b3f58"/>'
               f'<rect x="470" y="1180" width="130" height="620" rx="40" fill="#3b3f58"/>'
               f'<ellipse cx="450" cy="260" rx="170" ry="190" fill="{skin}"/>{hair_top}')


def face(n):
    eyes = f'<circle cx="115" cy="170" r="16" fill="{INK}"/><circle cx="245" cy="170" r="16" fill="{INK}"/>'
    mouths = {1: 'M140 265 L220 265', 2: 'M130 250 Q180 300 230 250', 3: 'M135 285 Q180 245 225 285',
              4: None, 5: 'M140 275 L220 265', 6: 'M145 260 Q180 285 215 260', 7: 'M140 270 Q160 255 180 270 Q200 285 220 270'}
    m = mouths[n]
    mouth = (f'<path d="{m}" stroke="{INK}" stroke-width="10" fill="none" stroke-linecap="round"/>' if m
             else f'<ellipse cx="180" cy="270" rx="22" ry="30" fill="{INK}"/>')
    brows = ''
    if n == 5:
        brows = f'<path d="M85 125 L145 145 M275 125 L215 145" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
    elif n in (3, 7):
        brows = f'<path d="M85 140 L145 125 M275 140 L215 125" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>'
    blush = '<ellipse cx="95" cy="225" rx="30" ry="16" fill="#f08a8a" fill-opacity="0.6"/><ellipse cx="265" cy="225" rx="30" ry="16" fill="#f08a8a" fill-opacity="0.6"/>' if n in (2, 6) else ''
    return svg(360, 360, f'{blush}{brows}{eyes}{mouth}')


def main():
    res = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'Data', 'Resources')
    for n in range(1, 21):
        write(os.path.join(res, 'Backgrounds', f'{n}.svg'), background(n))
    for n in range(1, 13):
        write(os.path.join(res, 'Phone', f'{n}.svg'), phone(n))
    for folder in SKIN:
        for d in range(1, DRESS_COUNT.get(folder, 3) + 1):
            write(os.path.join(res, 'Dresses', folder, f'{d}.svg'), figure(folder, d))
        for n in range(1, 8):
            write(os.path.join(res, 'Expressions', folder, f'{n}.svg'), face(n))


if __name__ == '__main__':
    main()
