# SPDX-License-Identifier: MIT
"""The look of main in two programs, compared pixel by pixel.

Text is drawn by each toolkit its own way, and the name box is each one's own
control; everything else (the swatches, the pictures, the panels and their
bevels, the black ground) is painted from the same table and must agree, also
when one is shown at a whole multiple of the other's size."""

from desktop import wait_for
from player import twips

# Where main shows no text, in twips: the left panel below its caption, all
# below the symbols' caption, the right edges and the top row.
LEFT_PANEL = (0, 240, 1305, 3300)
BELOW_SYMBOLS_CAPTION = (0, 1635, 4560, 3300)
RIGHT_EDGES = (4470, 0, 4560, 3300)
TOP_ROW = (0, 0, 4560, 15)
TEXTLESS = (LEFT_PANEL, BELOW_SYMBOLS_CAPTION, RIGHT_EDGES, TOP_ROW)


def settled_pixels(desktop, window):
    """The window's pixels once two readings in a row agree, so it is fully drawn."""
    readings = [desktop.window_pixels(window)]

    def settled():
        readings.append(desktop.window_pixels(window))
        return readings[-1] == readings[-2] and readings[-1]

    return wait_for("the window to be drawn", settled)


def _textless(x, y):
    for left, top, right, bottom in TEXTLESS:
        (x0, y0), (x1, y1) = twips(left, top), twips(right, bottom)
        if x0 <= x < x1 and y0 <= y < y1:
            return True
    return False


def differences(shown, expected, scale=1):
    """Fails unless shown is scale times as large as expected and each of its
    pixels where main has no text is that of expected under it; gives the
    number of pixels that differ among the texts and the name box."""
    width, height, data = shown
    expected_width, expected_height, other = expected
    if (width, height) != (expected_width * scale, expected_height * scale):
        raise AssertionError(f"main is {width}x{height}, {scale} times {expected_width}x{expected_height} expected")
    wrong, texts_wrong = [], 0
    for y in range(height):
        for x in range(width):
            at = (y * width + x) * 3
            under = (y // scale * expected_width + x // scale) * 3
            if data[at:at + 3] == other[under:under + 3]:
                continue
            if _textless(x // scale, y // scale):
                wrong.append((x, y))
            else:
                texts_wrong += 1
    if wrong:
        raise AssertionError(f"{len(wrong)} pixels differ where main has no text, first at {wrong[0]}")
    return texts_wrong
