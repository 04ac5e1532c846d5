# SPDX-License-Identifier: MIT
"""How much text the viewer's lists show, read from a screenshot of the viewer.

X cannot read a list's items, but every item is drawn in the same dark text on
a light ground, so the dark pixels of a list grow in step with its items."""

from desktop import wait_for
from player import LAYOUT, twips

# The lists, in twips, from the layout; their borders are left out.
LISTS = {"mes": LAYOUT["rects"]["global_list"]["twips"], "tmes": LAYOUT["rects"]["team_list"]["twips"],
         "nkeys": LAYOUT["rects"]["name_keys_list"]["twips"]}
BORDER = 2


def _dark(r, g, b):
    return 0.299 * r + 0.587 * g + 0.114 * b < 128


def list_ink(desktop, window):
    """Dark pixels inside each list of the viewer window."""
    width, _, data = desktop.window_pixels(window)
    ink = {}
    for name, (left, top, w, h) in LISTS.items():
        x0, y0 = twips(left, top)
        x1, y1 = twips(left + w, top + h)
        ink[name] = sum(
            _dark(*data[(y * width + x) * 3:(y * width + x) * 3 + 3])
            for y in range(y0 + BORDER, y1 - BORDER)
            for x in range(x0 + BORDER, x1 - BORDER))
    return ink


def settled_ink(desktop, window):
    """The ink once two readings in a row agree, so the viewer is fully drawn."""
    readings = [list_ink(desktop, window)]

    def settled():
        readings.append(list_ink(desktop, window))
        return readings[-1] == readings[-2] and readings[-1]

    return wait_for("the viewer's lists to be drawn", settled)
