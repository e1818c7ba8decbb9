#!/usr/bin/env python3
"""Draws every picture of the game: the cast, the places and the interface pictures.

Usage: tools/art/make_art.py [RESOURCES_DIR]   (default: assets/Data/Resources)

Each module also runs alone; this one runs all three so a change to the shared palette
regenerates everything at once. The output is deterministic: run it and `git diff` shows
exactly what a change did.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cast  # noqa: E402
import places  # noqa: E402
import ui  # noqa: E402


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join('assets', 'Data', 'Resources')
    for module in (cast, places, ui):
        module.build(out)
    count = sum(len([f for f in files if f.endswith('.svg')]) for _, _, files in os.walk(out))
    print('%d pictures in %s' % (count, out))


if __name__ == '__main__':
    main()
