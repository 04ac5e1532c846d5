# SPDX-License-Identifier: MIT
"""Each caption's ink in a window's picture, to compare two programs' text.

A caption is a black and a white label one pixel apart; its box (twips)
holds both and nothing else but their ground, at every scale. On the
panels' grey only the black one is dark enough to count as ink."""

import math
from collections import Counter

CAPTIONS = {
    "main": {
        "colors: click to add": (30, 15, 1275, 255),
        "title strip": (1365, 30, 4050, 240),
        "-": (4080, 30, 4230, 240),
        "X": (4230, 30, 4440, 240),
        "mp name / message": (1365, 315, 3195, 510),
        "set mp name": (1365, 840, 2280, 1155),
        "clear": (2280, 840, 3180, 1155),
        "bind message": (3180, 840, 4440, 1155),
        "view all binded messages": (1365, 1155, 4440, 1380),
        "symbols: click to add": (1350, 1410, 3000, 1635),
    },
    "viewbinds": {
        "title strip": (45, 30, 6435, 240),
        "global message: 0": (165, 420, 3200, 645),
        "team message: 0": (3225, 420, 6300, 645),
        "keys that change the name: 0": (165, 2595, 6300, 2820),
        "close": (4950, 4380, 6150, 4680),
    },
    "bindvalues": {
        "title strip": (15, 30, 3120, 285),
        "-": (3120, 30, 3225, 285),
        "X": (3225, 45, 3435, 300),
    },
}

# A pixel is ink where a channel differs from the ground by more than this:
# the faint edges that each toolkit smooths its own way are left out.
INK_STEP = 64


def ink_box(picture, box, scale):
    """(width, height) of the ink in a box of a window's picture; the ground
    is the box's most common colour."""
    width, _, data = picture
    # Only whole device pixels inside the box: a border beside it may take
    # part of the pixel at its edge.
    left, top = (math.ceil(value * scale / 15) for value in box[:2])
    right, bottom = (math.floor(value * scale / 15) for value in box[2:])
    pixels = {(x, y): data[(y * width + x) * 3:(y * width + x) * 3 + 3]
              for y in range(top, bottom) for x in range(left, right)}
    ground = Counter(pixels.values()).most_common(1)[0][0]
    ink = [(x, y) for (x, y), rgb in pixels.items() if max(abs(a - b) for a, b in zip(rgb, ground)) > INK_STEP]
    if not ink:
        return 0, 0
    xs, ys = [x for x, _ in ink], [y for _, y in ink]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def caption_sizes(pictures, scale):
    """{(window, caption): (width, height)} of every caption, from the windows' pictures."""
    return {(window, caption): ink_box(pictures[window], box, scale)
            for window, captions in CAPTIONS.items() for caption, box in captions.items()}


def unlike_sizes(shown, expected, share=0.05, pixels=2):
    """The captions whose width or height differs from the expected by more
    than a share of it or a few pixels (each toolkit smooths a glyph's two
    edges its own way), whichever is more; described."""
    unlike = []
    for key, sizes in expected.items():
        if 0 in sizes or any(abs(a - b) > max(pixels, share * b) for a, b in zip(shown[key], sizes)):
            unlike.append(f"{key[0]} '{key[1]}': {shown[key][0]}x{shown[key][1]}, {sizes[0]}x{sizes[1]} expected")
    return unlike
