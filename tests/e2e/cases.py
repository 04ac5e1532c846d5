#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program driven as a player drives it, one case a run:
cases.py CASE --program PATH --artefacts FOLDER [--wine-prefix TEMPLATE] [--qt-program PATH].
With --wine-prefix the program is the Windows one, run under wine in a copy of
that prefix. cases.py --list qt|wine names the cases of each program,
cases.py --list-alone those that no other test may run beside."""

import argparse
import math
import os
import subprocess
import sys
import time
import traceback

from captions import caption_sizes, unlike_sizes
from desktop import Timeout, wait_for
from looks import differences, settled_pixels
from player import (BINDVALUES, CHOOSER, FAVOURITES, INSTALL_PATH, MAIN, PREVIEW, SPLASH, VIEWBINDS, QtPlayer,
                    config_dir_in,
                    crlf_lines, install_game_in, point, read_bytes, write_bytes)
from viewer_lists import settled_ink
from wine_player import WinePlayer

# Where the cases press, from the layout.
WHITE_SWATCH = point("white_swatch")
RINGED_ONE = point("ringed_one")
SET_MP_NAME = point("set_mp_name")
CLEAR = point("clear")
BIND_MESSAGE = point("bind_message")
VIEW_ALL = point("view_all")
NAME_BOX = point("name_box")
EXIT = point("exit")
MAIN_MINIMISE = point("main_minimise")
SPLASH_PICTURE = point("splash_picture")
SPLASH_CHOOSE_FOLDER = point("splash_choose_folder")
VIEWER_CLOSE = point("viewer_close")
VIEWER_BAND = point("viewer_band")
VIEWER_PANEL = point("viewer_panel")
PREVIEW_CLOSE = point("preview_close")
CHOOSER_FIRST_ROW = point("chooser_list")
CHOOSER_USE = point("chooser_use")
VIEWER_REMOVE = point("viewer_remove")
VIEWER_NAME_KEYS = point("viewer_name_keys")
VIEWER_GLOBAL_LIST = point("viewer_global_list")
FAVOURITES_KEEP = point("favourites_keep")
FAVOURITES_REMOVE = point("favourites_remove")
FAVOURITES_KEY = point("favourites_key")
FAVOURITES_IN_TURN = point("favourites_in_turn")
FAVOURITES_CLOSE = point("favourites_close")

CASES = {}
WINE_ONLY = set()
QT_ONLY = set()
ALONE = []


def case(function):
    CASES[function.__name__] = function
    return function


def alone(function):
    """A case that starts a fake game: every program running beside it would meet the game."""
    ALONE.append(function.__name__)
    return function


def wine_case(function):
    """A case of the Windows program alone; it is also given the command line."""
    WINE_ONLY.add(function.__name__)
    return case(function)


def qt_case(function):
    """A case of the Linux program alone: Linux's processes and launchers."""
    QT_ONLY.add(function.__name__)
    return case(function)


def close_preview(p):
    """Takes the preview away: on a small screen the system may push it over main.
    Raised first, as another program's windows may lie over it."""
    preview = p.wait_window(PREVIEW, "the preview")
    p.desktop.activate(preview)
    p.click(preview, PREVIEW_CLOSE)
    p.wait_gone(PREVIEW, "the preview")


def expect_bytes(path, expected):
    actual = read_bytes(path) if os.path.exists(path) else None
    if actual != expected:
        raise AssertionError(f"{path}\n  expected {expected!r}\n  found    {actual!r}")


def start_with_name(p, config, name):
    """The game installed with that file, the program started, and the name
    typed into a cleared name box; gives main."""
    p.install_game(config)
    p.start()
    main = p.wait_main()
    p.click(main, CLEAR)
    p.click(main, NAME_BOX)
    p.desktop.type(name)
    return main


def start_with_viewer(p, config):
    """The game installed with that file, the program started and the viewer
    opened from main; gives main and the viewer."""
    p.install_game(config)
    p.start()
    main = p.wait_main()
    p.click(main, VIEW_ALL)
    return main, p.wait_window(VIEWBINDS, "the viewer")


def expect(condition, message):
    if not condition:
        raise AssertionError(message)


@case
def first_start_makes_the_backup(p):
    config = (b'seta cl_run "1"\n' b'seta name "^1Foo" // tag\r\n' b'\r\n'
              b'bind F5 "say caf\xe9 \x1c"\r' b'seta last "1"')
    p.install_game(config)
    p.start()
    main = p.wait_main()
    expect_bytes(p.backup_file, crlf_lines(b'seta cl_run "1"', b'seta name "^1Foo" // tag', b'',
                                           b'bind F5 "say caf\xe9 \x1c"', b'seta last "1"'))
    expect_bytes(p.config_file, config)
    expect(p.backup_recorded(), "no backup record")
    # The name box holds the scanned name; setting it shows what it holds.
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'seta cl_run "1"', b'seta name "^1Foo // tag"', b'',
                                           b'bind F5 "say caf\xe9 \x1c"', b'seta last "1"'))


@case
def later_start_keeps_the_backup(p):
    p.install_game(crlf_lines(b'seta name "Foo"'))
    p.start()
    main = p.wait_main()
    backup, record = read_bytes(p.backup_file), p.record_state()
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")
    write_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))
    p.start()
    main = p.wait_main()
    expect_bytes(p.backup_file, backup)
    expect(p.record_state() == record, "the backup record was written again")
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")


@case
def no_game_then_a_press_on_the_splash_ends(p):
    p.start()
    splash = p.wait_window(SPLASH, "the splash")
    # Longer than a found game would take to reach main.
    time.sleep(3)
    p.assert_running()
    expect(not p.windows(MAIN), "main shown without a game")
    p.click(splash, SPLASH_PICTURE)
    expect(p.wait_exit(5) == 0, "the program did not end cleanly")
    expect(p.left_untouched(), "files written without a game")


@case
def no_game_then_the_keyboard_ends_from_the_splash(p):
    """Not found, the splash answers the keyboard: Tab to the choice to end,
    and Return; Esc would do as much."""
    p.start()
    splash = p.wait_window(SPLASH, "the splash")
    time.sleep(2)
    wait_keyboard(p, splash, "the splash")
    p.desktop.keys("Tab", "Return")
    expect(p.wait_exit(5) == 0, "the program did not end cleanly")
    expect(p.left_untouched(), "files written without a game")


@case
def game_installed_while_the_splash_waits(p):
    p.start()
    p.wait_window(SPLASH, "the splash")
    config = crlf_lines(b'seta name "Foo"')
    p.install_game(config)
    main = p.wait_main()
    expect_bytes(p.backup_file, config)
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")


@case
def game_folder_chosen_on_the_splash(p):
    """Nothing found: the player points the program at the game's folder
    with the system's dialog, and it is used from then on."""
    config = crlf_lines(b'seta name "Chosen"')
    typed, config_file = p.game_found_nowhere(config)
    p.start()
    splash = p.wait_window(SPLASH, "the splash")
    time.sleep(1)               # the first look, which finds nothing
    expect(not p.windows(MAIN), "main shown without a game")
    p.click(splash, SPLASH_CHOOSE_FOLDER)
    p.answer("Return", text=typed)
    main = p.wait_main()
    expect_bytes(config_file + "_old", config)
    p.click(main, CLEAR)
    p.click(main, NAME_BOX)
    p.desktop.type("Picked")
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(config_file, crlf_lines(b'seta name "Picked"'))
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")

    # The next start finds it as if installed: no question, no dialog.
    p.start()
    main = p.wait_main()
    p.expect_no_dialog(1)
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")
    expect_bytes(config_file + "_old", config)


@case
def colour_and_symbol_then_set_mp_name(p):
    # The bind line comes first: as the last match it would empty the name box.
    p.install_game(crlf_lines(b'bind F1 "say seta name x"', b'seta sv_x "1"', b'seta name "Foo"'))
    p.start()
    main = p.wait_main()
    p.click(main, WHITE_SWATCH)
    p.click(main, RINGED_ONE)
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'bind F1 "say seta name x"', b'seta sv_x "1"', b'seta name "Foo^7\x1c"'))
    p.assert_running()


@case
def typed_message_bound_through_the_prompts(p):
    p.install_game(crlf_lines(b'seta name "x"', b'bind F5 "say hi"', b'bind F6 "say_team go"'))
    p.start()
    main = p.wait_main()
    p.click(main, CLEAR)
    p.click(main, NAME_BOX)
    p.desktop.type("gg")
    p.click(main, BIND_MESSAGE)
    p.answer("Return", text="f5")   # the key
    p.answer("Return", text="y")    # team only
    p.answer("y")                   # already bound: Yes
    p.answer("Return")              # confirmation
    expect_bytes(p.config_file, crlf_lines(b'seta name "x"', b'bind f5 "say_team gg"', b'bind F6 "say_team go"'))
    p.assert_running()


@case
def refused_binds_leave_the_file(p):
    config = crlf_lines(b'seta name "gg"', b'bind F5 "say hi"')
    p.install_game(config)
    p.start()
    main = p.wait_main()
    p.click(main, BIND_MESSAGE)
    p.answer("Escape")              # cancel at the key
    p.answer("Return")              # "aborted bind"
    expect_bytes(p.config_file, config)
    p.click(main, BIND_MESSAGE)
    p.answer("Return", text="F5")
    p.answer("Return")              # default "n"
    p.answer("n")                   # already bound: No
    p.answer("Return")              # "aborted bind"
    expect_bytes(p.config_file, config)
    p.assert_running()


@case
def viewer_lists_the_file_each_time(p):
    """However often the viewer is opened, a double click included, it shows
    the file as it is: the same ink each time, more once the file holds more."""
    config = crlf_lines(b'bind F5 "say hi"', b'bind F6 "say_team go"', b'bind F7 "say bye"')
    main, viewer = start_with_viewer(p, config)
    first = settled_ink(p.desktop, viewer)
    p.click(viewer, VIEWER_CLOSE)
    p.wait_gone(VIEWBINDS, "the viewer")
    p.click(main, VIEW_ALL)
    viewer = p.wait_window(VIEWBINDS, "the viewer again")
    p.double_click(main, VIEW_ALL)
    again = settled_ink(p.desktop, viewer)
    for name in ("mes", "tmes"):
        expect(first[name] > 0 and 0.9 < again[name] / first[name] < 1.1,
               f"{name}: {first[name]} dark pixels at the first view, {again[name]} after two more")
    expect_bytes(p.config_file, config)
    # One more global message in the file: more ink in its list alone.
    status, _, said = p.command("bind", "F8", "gg")
    expect(status == 0, f"bind: {said}")
    p.click(main, VIEW_ALL)
    more = settled_ink(p.desktop, viewer)
    expect(more["mes"] > again["mes"] * 1.2, f"mes: {again['mes']} dark pixels, then {more['mes']} with a fourth bind")
    expect(0.9 < more["tmes"] / again["tmes"] < 1.1, f"tmes: {again['tmes']} dark pixels, then {more['tmes']}")


@case
def system_close_hides_the_viewer_and_ends_from_main(p):
    """Alt+F4, as the window manager closes a window: the viewer hides as by
    its own close and the program goes on; on main it ends as by the "X"."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main, viewer = start_with_viewer(p, config)
    alt_f4(p, viewer, lambda: not p.windows(VIEWBINDS))
    p.assert_running()
    alt_f4(p, main, lambda: p.process.poll() is not None)
    expect(p.wait_exit() == 0, "the program did not end cleanly")
    expect_bytes(p.config_file, config)


@case
def a_click_makes_a_window_the_one_the_keys_reach(p):
    """A click on the viewer's panel, where nothing acts, makes it the window
    that Alt+F4 closes: it hides, and the program goes on."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main, viewer = start_with_viewer(p, config)
    p.click(main, NAME_BOX)
    wait_for("main to take the keyboard", lambda: p.desktop.focused() == main)
    p.click(viewer, VIEWER_PANEL)
    wait_for("the viewer to take the keyboard", lambda: p.desktop.focused() == viewer)
    # The click gave it the keyboard: Alt+F4 goes there without activating it.
    alt_f4(p, viewer, lambda: not p.windows(VIEWBINDS), activate=False)
    p.assert_running()
    expect(p.windows(MAIN) == [main], "main gone with the viewer")


def alt_f4(p, window, closed, activate=True):
    """Alt+F4 on the window until closed() holds. A loaded window manager may
    still be handing the focus over when the keys come, or lose them, and a
    player presses again: three times at most, five seconds each."""
    for _ in range(3):
        if activate:
            p.desktop.activate(window)
        p.desktop.keys("alt+F4")
        try:
            wait_for("the window to close", closed, 5)
            return
        except Timeout:
            pass
    raise AssertionError("Alt+F4 did not close the window")


def wait_keyboard(p, window, what):
    """Until the window has the keyboard, as the program gives it. Openbox
    gives none to a window that wine maps before any input reached the
    program (it carries no user time): the player then brings it up with
    the window manager, as Alt+Tab does, and the case says so."""
    p.assert_running()
    has_it = lambda: p.desktop.focused() == window
    try:
        wait_for(f"{what} to take the keyboard", has_it, 3)
    except Timeout:
        print(f"{what} brought to the front by the window manager")
        p.desktop.activate(window)
        wait_for(f"{what} to take the keyboard", has_it)


@case
def keyboard_alone_names_binds_and_views(p):
    """Without the mouse: a name typed, a colour and a symbol put in, the
    name set, bound to a key, the viewer opened and closed again; the file
    as the mouse would have left it."""
    p.install_game(crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"'))
    p.start()
    main = p.wait_main()
    wait_keyboard(p, main, "main")
    p.desktop.keys("Tab", "Tab", "Return")          # "clear": the caret back in the name box
    p.desktop.type("Bar")
    # The first swatch, three rows down: red.
    p.desktop.keys(*["Tab"] * 5, "Down", "Down", "Down", "Return")
    p.desktop.type("Z")                             # typing goes on in the name box
    # Round the other way to the symbols, one Tab stop; End to the last, then
    # up and left to the ringed 1.
    p.desktop.keys(*["shift+Tab"] * 3, "End", *["Up"] * 3, *["Left"] * 5, "space")
    p.desktop.keys("Tab", "Return")                 # "set mp name"
    p.answer("Return")
    name = b'"Bar^1Z\x1c"'
    expect_bytes(p.config_file, crlf_lines(b'seta name ' + name, b'bind F5 "say hi"'))
    wait_keyboard(p, main, "main again")
    p.desktop.keys("Tab", "Tab", "Return")          # "bind message"
    p.answer("Return", text="F6")                   # the key
    p.answer("Return")                              # everybody
    p.answer("Return")                              # confirmation
    wait_keyboard(p, main, "main again")
    p.desktop.keys("Tab", "Return")                 # "view all binded messages"
    viewer = p.wait_window(VIEWBINDS, "the viewer")
    wait_keyboard(p, viewer, "the viewer")
    p.desktop.keys("Escape")
    p.wait_gone(VIEWBINDS, "the viewer")
    expect_bytes(p.config_file, crlf_lines(b'seta name ' + name, b'bind F5 "say hi"', b'bind F6 "say Bar^1Z\x1c"'))
    p.assert_running()


def logical_pixel(picture, x, y, scale):
    """The colours (r, g, b) of the device pixels of a logical pixel of a
    window's picture; a toolkit may draw a line of 1.5 pixels on either."""
    width, _, data = picture
    rows = range(int(y * scale), max(int(y * scale) + 1, math.ceil((y + 1) * scale)))
    columns = range(int(x * scale), max(int(x * scale) + 1, math.ceil((x + 1) * scale)))
    return {tuple(data[(row * width + column) * 3:(row * width + column) * 3 + 3]) for row in rows for column in columns}


@case
def focus_mark_shows_at_every_scale(p):
    """Tab onto the first swatch frames it, dark and white round that, at 100%
    and at 150%, and Shift+Tab back onto "set mp name" frames the button; the
    pictures are kept with the artefacts."""
    p.install_game(crlf_lines(b'seta name "Foo"'))
    grey, dark, white = (0xC0, 0xC0, 0xC0), (0, 0, 0), (0xFF, 0xFF, 0xFF)
    # The first swatch fills x 8 to 27, y 18 to 36, "set mp name" x 97 to
    # 150, y 63 to 75: the dark frame runs a pixel outside, the white one a
    # pixel further out.
    marks = (("swatch", ["Tab"] * 5, (((17, 17), dark), ((17, 38), white))),
             ("button", ["shift+Tab"] * 4, (((120, 62), dark), ((120, 61), white), ((152, 70), white))))
    for percent in (100, 150):
        p.set_dpi(96 * percent // 100)
        p.start()
        main = p.wait_main()
        wait_keyboard(p, main, "main")
        before = settled_pixels(p.desktop, main)
        for what, keys, points in marks:
            p.desktop.keys(*keys)
            (first, colour), *_ = points
            marked = wait_for(f"the mark on the {what}", lambda: (lambda shot: colour in logical_pixel(
                shot, *first, p.scale) and shot)(p.desktop.window_pixels(main)))
            shot = os.path.join(p.artefacts, f"focus-mark-{type(p).__name__.lower()}-{percent}-{what}.png")
            p.desktop.save_window(main, shot)
            print(f"focus mark on the {what} at {percent}%: {shot}")
            for point, colour in points:
                expect(logical_pixel(before, *point, p.scale) == {grey}, f"{point} not grey before the focus")
                expect(colour in logical_pixel(marked, *point, p.scale), f"{point} not {colour} at {percent}%")
        p.click(main, EXIT)
        expect(p.wait_exit() == 0, "the program did not end cleanly")


@case
def typing_goes_on_in_the_name_box_after_a_palette_click(p):
    """Whatever had the keyboard, here "set mp name", a swatch or a symbol
    clicked puts the caret back in the name box."""
    p.install_game(crlf_lines(b'seta name "Foo"'))
    p.start()
    main = p.wait_main()
    wait_keyboard(p, main, "main")
    p.desktop.keys("Tab")
    p.click(main, WHITE_SWATCH)
    p.desktop.type("x")
    p.click(main, RINGED_ONE)
    p.desktop.type("y")
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'seta name "Foo^7x\x1cy"'))


@case
def places_are_kept_between_starts(p):
    """Main dragged elsewhere opens there at the next start, the preview
    under it and the key-name reference where it was."""
    p.install_game(crlf_lines(b'seta name "Foo"'))
    p.start()
    main = p.wait_main()
    reference = p.desktop.geometry(p.wait_window(BINDVALUES, "the key-name reference"))
    wait_keyboard(p, main, "main")  # up and settled
    # Moved by the window manager (the strips' drag has cases of its own),
    # away from the screen's edges, which it snaps to.
    p.desktop.xdotool("windowmove", main, 120, 90)
    wait_for("main to move", lambda: p.desktop.geometry(main)[:2] == (120, 90))
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")
    p.start()
    main = p.wait_main()
    wait_for("main where it was left", lambda: p.desktop.geometry(main)[:2] == (120, 90))
    height = p.desktop.geometry(main)[3]
    wait_for("the preview under it",
             lambda: [p.desktop.geometry(w)[:2] for w in p.windows(PREVIEW)] == [(120, 90 + height)])
    expect(p.desktop.geometry(p.wait_window(BINDVALUES, "the reference")) == reference, "the reference moved")


@case
def exit_slides_out_and_writes_nothing(p):
    main, viewer = start_with_viewer(p, crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"'))
    # Dragged by its band off main, where a new window may come up.
    x, y, _, height = p.desktop.geometry(main)
    p.drag(viewer, VIEWER_BAND, (x + VIEWER_BAND[0], y + height + 40 + VIEWER_BAND[1]))
    files = {path: read_bytes(path) for path in (p.config_file, p.backup_file)}
    record = p.record_state()
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")
    for path, data in files.items():
        expect_bytes(path, data)
    expect(p.record_state() == record, "the backup record was written")


# The name's bytes under the system code pages a player may have: a
# single-byte one is the game's, and with UTF-8 (65001, no ANSI code page)
# Windows-1252 is. The name box shows the name as the game would, and "set
# mp name" writes it back byte for byte.
CODE_PAGES = {
    "cyrillic": ("ru_RU.UTF-8", b"\xc6\xe5\xed\xff"),  # 1251: Zhenya
    "utf8": ("hi_IN.UTF-8", b"Caf\xe9"),                # 65001
}


def name_written_back_in_code_page(p, code_page):
    locale, name = CODE_PAGES[code_page]
    p.set_locale(locale)
    config = crlf_lines(b'seta name "' + name + b'"', b'bind F5 "say ' + name + b'"')
    p.install_game(config)
    p.start()
    main = p.wait_main()
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, config)


for _code_page in CODE_PAGES:
    def _case(p, args, code_page=_code_page):
        name_written_back_in_code_page(p, code_page)
    _case.__name__ = f"name_written_back_in_the_{_code_page}_code_page"
    wine_case(_case)


@wine_case
def game_in_a_folder_no_code_page_spells(p, args):
    """Greek and Chinese: no code page holds both, so the folder's name must
    stay wide from the registry to the file."""
    config = crlf_lines(b'seta name "Foo"')
    p.install_game(config, install_path="C:\\Games\\\u03a3\u03c4\u03c1\u03b1\u03c4\u03b9\u03ce\u03c4\u03b7\u03c2 \u58eb\u5175")
    p.start()
    main = p.wait_main()
    expect_bytes(p.backup_file, config)
    p.click(main, CLEAR)
    p.click(main, NAME_BOX)
    p.desktop.type("Bar")
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"'))


def qt_main_pixels(args, config):
    qt = QtPlayer(os.path.abspath(args.qt_program), "qt-look")
    try:
        qt.install_game(config)
        qt.start()
        main = qt.wait_main()
        qt.desktop.pointer_away()
        return settled_pixels(qt.desktop, main)
    finally:
        qt.close(keep=False)


def compare_main_with_qt(p, args, scale):
    """main of the Windows program against the Qt program's, scaled. The
    preview goes by its Esc: on a small screen at a large scale the system
    pushes it over main, and a click on its "X" would leave the mouse over
    main's symbols, whose tip would then show in main's picture."""
    config = crlf_lines(b'seta name "x"')
    p.install_game(config)
    p.start()
    main = p.wait_main()
    preview = p.wait_window(PREVIEW, "the preview")
    p.desktop.pointer_away()
    p.desktop.activate(preview)
    p.desktop.keys("Escape")
    p.wait_gone(PREVIEW, "the preview")
    shown = settled_pixels(p.desktop, main)
    wrong = differences(shown, qt_main_pixels(args, config), scale=scale)
    print(f"{wrong} pixels differ among the texts and the name box")


@wine_case
def main_looks_as_in_qt(p, args):
    compare_main_with_qt(p, args, scale=1)


@wine_case
def main_at_twice_the_dpi_looks_as_in_qt(p, args):
    """On a screen of 192 DPI the windows are twice as large, each pixel of
    a picture, a swatch or a bevel repeated, none blurred."""
    p.set_dpi(192)
    compare_main_with_qt(p, args, scale=2)


def window_pictures(p, config):
    """The key-name reference, main and the viewer, each raised and drawn;
    main last but one, as the viewer opens from it."""
    p.install_game(config)
    p.start()
    main = p.wait_main()
    close_preview(p)
    pictures = {}
    for name, window in (("bindvalues", p.wait_window(BINDVALUES, "the key-name reference")), ("main", main)):
        p.desktop.activate(window)
        pictures[name] = settled_pixels(p.desktop, window)
    p.click(main, VIEW_ALL)
    viewer = p.wait_window(VIEWBINDS, "the viewer")
    p.desktop.activate(viewer)
    pictures["viewbinds"] = settled_pixels(p.desktop, viewer)
    return pictures


def captions_look_as_in_qt(dpi):
    """Every caption of main, the viewer and the reference as wide and as tall
    as the Qt program draws it at the same scale: whole, on its lines."""
    def check(p, args):
        config = crlf_lines(b'seta name "x"')
        p.set_dpi(dpi)
        shown = caption_sizes(window_pictures(p, config), p.scale)
        qt = QtPlayer(os.path.abspath(args.qt_program), "qt-captions")
        try:
            qt.set_dpi(dpi)
            expected = caption_sizes(window_pictures(qt, config), qt.scale)
        finally:
            qt.close(keep=False)
        for key, size in expected.items():
            print(f"{key[0]} '{key[1]}': {shown[key][0]}x{shown[key][1]}, in Qt {size[0]}x{size[1]}")
        unlike = unlike_sizes(shown, expected)
        expect(not unlike, "captions unlike the Qt program's: " + "; ".join(unlike))
    check.__name__ = f"captions_at_{dpi}_dpi_look_as_in_qt"
    return check


for screen_dpi in (96, 120, 144, 168, 192):
    wine_case(captions_look_as_in_qt(screen_dpi))


@case
@alone
def running_game_asks_before_writing(p):
    config = b'seta name "Foo"\r\nbind F5 "say hi"'    # no final line end: a save would add one
    main = start_with_name(p, config, "Bar")
    p.start_game()
    # Write now, when the game quits, or cancel: Escape cancels.
    p.click(main, SET_MP_NAME)
    p.answer("Escape")
    p.expect_no_dialog()
    expect_bytes(p.config_file, config)
    p.click(main, BIND_MESSAGE)
    p.answer("Return", text="F5")   # the key
    p.answer("Return", text="n")    # global
    p.answer("Escape")              # asked once the prompts are answered
    p.expect_no_dialog()
    expect_bytes(p.config_file, config)
    p.click(main, SET_MP_NAME)
    p.answer("alt+w")               # "Write now"
    p.answer("Return")              # confirmation
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))
    # Without the game only the confirmation comes.
    p.stop_game()
    write_bytes(p.config_file, config)
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    p.expect_no_dialog()
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))
    p.assert_running()


@case
@alone
def change_waits_for_the_game_to_quit(p):
    """A change made while the game runs waits for it, is shown waiting in
    main's title strip, and goes into the file as the game leaves it."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main = start_with_name(p, config, "Bar")
    quit_lines = crlf_lines(b'unbindall', b'bind TAB "+scores"', b'seta name "Foo"')
    p.start_game(on_quit=quit_lines)
    strip_before = settled_pixels(p.desktop, main)
    p.click(main, SET_MP_NAME)
    p.answer("Return")              # the preferred answer: write when the game quits
    p.answer("Return")              # the change waits
    p.expect_no_dialog()
    expect(settled_pixels(p.desktop, main) != strip_before, "main shows nothing of the waiting change")
    p.desktop.save_window(main, os.path.join(p.artefacts, f"main-waiting-{type(p).__name__.lower()}.png"))
    time.sleep(3)
    expect_bytes(p.config_file, config)
    p.quit_game()
    p.answer("Return", seconds=30)  # the confirmation, once written
    expect_bytes(p.config_file, crlf_lines(b'unbindall', b'bind TAB "+scores"', b'seta name "Bar"'))
    p.assert_running()


@case
@alone
def waiting_change_outlives_the_session(p):
    """A change waits for the game; the session ends (the Linux program gets
    SIGTERM, wine's session ends for the Windows one) before the game quits;
    the next start writes the change on top of the game's own lines."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main = start_with_name(p, config, "Bar")
    quit_lines = crlf_lines(b'unbindall', b'bind TAB "+scores"', b'seta name "Foo"')
    p.start_game(on_quit=quit_lines)
    p.click(main, SET_MP_NAME)
    p.answer("Return")              # the preferred answer: write when the game quits
    p.answer("Return")              # the change waits
    p.end_session()
    expect_bytes(p.config_file, config)
    p.quit_game()
    expect_bytes(p.config_file, quit_lines)
    p.start()
    p.wait_main()
    p.answer("Return", seconds=30)  # the confirmation, once written
    expect_bytes(p.config_file, crlf_lines(b'unbindall', b'bind TAB "+scores"', b'seta name "Bar"'))
    p.assert_running()


@case
def main_is_in_the_task_bar_and_its_windows_follow_it(p):
    """Main is the window in the task bar and Alt+Tab, the others are kept
    off them; minimised, main takes them away, and brought back (as Alt+Tab
    or the task bar does) it brings them back, the preview docked under it."""
    p.install_game(crlf_lines(b'seta name "Foo"'))
    p.start()
    main = p.wait_main()
    preview = p.wait_window(PREVIEW, "the preview")
    reference = p.wait_window(BINDVALUES, "the key-name reference")
    expect(p.desktop.in_task_bar(main), "main is not in the task bar")
    for other, what in ((preview, "the preview"), (reference, "the reference")):
        expect(not p.desktop.in_task_bar(other), f"{what} is in the task bar")
    p.click(main, MAIN_MINIMISE)
    p.wait_gone(PREVIEW, "the preview")
    p.wait_gone(BINDVALUES, "the reference")
    p.desktop.screenshot(os.path.join(p.artefacts, f"main-minimised-{type(p).__name__.lower()}.png"))
    p.desktop.activate(main)
    preview = p.wait_window(PREVIEW, "the preview")
    p.wait_window(BINDVALUES, "the key-name reference")
    x, y, _, height = p.desktop.geometry(main)
    wait_for("the preview docked under main", lambda: (p.desktop.geometry(preview) or ())[:2] == (x, y + height))
    p.desktop.screenshot(os.path.join(p.artefacts, f"main-restored-{type(p).__name__.lower()}.png"))
    p.assert_running()


@case
def history_puts_an_earlier_file_back(p):
    """A name set, then F8 in main: the history lists the change, and the
    change picked is undone from the keyboard; the undoing is listed in turn,
    and the command line sees the same history."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main = start_with_name(p, config, "Bar")
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))
    wait_keyboard(p, main, "main")
    p.desktop.keys("F8")
    time.sleep(1)                   # the menu opens under main's title strip
    p.desktop.screenshot(os.path.join(p.artefacts, f"history-list-{type(p).__name__.lower()}.png"))
    p.desktop.keys("Down", "Return")
    time.sleep(1.5)                 # the question opens over main
    p.desktop.screenshot(os.path.join(p.artefacts, f"history-question-{type(p).__name__.lower()}.png"))
    p.answer("Return")              # restore, the preferred answer
    p.answer("Return")              # the file is as it was
    expect_bytes(p.config_file, config)
    status, listed, said = p.command("history")
    expect(status == 0, f"history: {said}")
    words = [line.split("\t")[2] for line in listed.splitlines()]
    expect(words == ["restored as before change 1", "name Foo \u2192 Bar"], f"history lists {words}")
    p.assert_running()


@case
@alone
def command_line_writes_as_the_windows_do(p):
    """The commands of a launcher's script, each file checked byte for byte:
    both programs must leave the same bytes."""
    config = b'seta name "Foo"\r\nbind F5 "say hi"'
    p.install_game(config)

    def run(expected_status, *args, out=None, err=None):
        status, printed, said = p.command(*args)
        expect(status == expected_status, f"{args}: status {status}, not {expected_status}; said {said!r}")
        if out is not None:
            expect(printed == out, f"{args}: printed {printed!r}, not {out!r}")
        if err is not None:
            expect(said.startswith(err), f"{args}: said {said!r}, not {err!r}...")

    run(2, "frobnicate", err="sof2name: unknown command 'frobnicate'\nusage: ")
    expect_bytes(p.config_file, config)
    run(0, "set-name", "^1B\u00f6b", out="multiplayer name set to ^1B\u00f6b\n", err="")
    expect_bytes(p.config_file, crlf_lines(b'seta name "^1B\xf6b"', b'bind F5 "say hi"'))
    # The first write kept the file as it was.
    expect_bytes(p.backup_file, crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"'))
    run(3, "bind", "F5", "gg", "--team", out="",
        err="sof2name: F5 is bound already, by 1 line of the file: bind F5 \"say hi\". Nothing was written; "
            "--replace replaces every line that binds it.\n")
    expect_bytes(p.config_file, crlf_lines(b'seta name "^1B\xf6b"', b'bind F5 "say hi"'))
    run(0, "bind", "F5", "gg", "--team", "--replace", out="team message: 'gg' was bound to F5\n")
    run(0, "bind", "F6", "go go", out="global message: 'go go' was bound to F6\n")
    written = crlf_lines(b'seta name "^1B\xf6b"', b'bind F5 "say_team gg"', b'bind F6 "say go go"')
    expect_bytes(p.config_file, written)
    run(0, "binds", out="global: go go bind: F6\nteam: gg bind: F5\n", err="")
    # For scripts: the folder to cd into, as Windows names it, the launcher, the chooser's line.
    status, printed, _ = p.command("where")
    fields = printed.rstrip("\n").split("\t")
    expect(status == 0 and len(fields) == 4 and fields[1] == INSTALL_PATH + "\\base\\mp"
           and fields[3].startswith("Retail edition \u2014 "), f"where printed {printed!r}")
    expect(os.path.samefile(p.native_path(fields[0]), p.config_dir), f"where's folder {fields[0]!r} is not ConfigDir")

    p.start_game()
    run(3, "set-name", "Bar", out="", err="sof2name: SOF2 is running: it rewrites sof2mp.cfg")
    expect_bytes(p.config_file, written)
    run(0, "set-name", "Bar", "--force",
        out="multiplayer name set to Bar\n\nThe name can be taken into the running game now: type exec sof2name in "
            "its console, or choose a key that takes it.\n")
    p.stop_game()
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say_team gg"', b'bind F6 "say go go"'))
    expect_bytes(p.backup_file, crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"'))

    # The help's example as its system's shell takes it: bash for the Linux
    # program; cmd, from a batch file, for the Windows one, which keeps the
    # carets inside the double quotes.
    _, help_text, _ = p.command("--help")
    example = next(line.strip() for line in help_text.splitlines() if line.startswith("  sof2name set-name"))
    expect(p.shell(example) == 0, f"the help's example failed: {example}")
    expect_bytes(p.config_file,
                 crlf_lines(b'seta name "^1Clan^7Player"', b'bind F5 "say gg"', b'bind F6 "say go go"'))


@case
def favourite_names_go_on_keys_and_come_off(p):
    """Names kept in the favourites' window (F7), one put on a key and one key
    for all; the viewer lists those keys beside the chat keys and removes one
    as it removes a message; the files the game runs are on disk as it runs
    them."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main = start_with_name(p, config, "^1One")
    p.desktop.keys("F7")
    favourites = p.wait_window(FAVOURITES, "the favourite names")
    p.click(favourites, FAVOURITES_KEEP)
    p.answer("Return")              # kept as favourite name 1
    p.click(main, CLEAR)
    p.click(main, NAME_BOX)
    p.desktop.type("Two")
    p.desktop.activate(favourites)
    p.click(favourites, FAVOURITES_KEEP)
    p.answer("Return")              # kept as favourite name 2, and picked
    p.click(favourites, FAVOURITES_KEY)
    p.answer("Return", text="F6")   # the key for "Two"
    p.answer("Return")              # F6 now switches to it
    p.click(favourites, FAVOURITES_IN_TURN)
    p.answer("Return", text="F8")   # one key for all
    p.answer("Return")              # F8 now steps through the 2
    time.sleep(1)
    p.desktop.screenshot(os.path.join(p.artefacts, f"favourites-{type(p).__name__.lower()}.png"))
    expect_bytes(p.config_file, crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"', b'bind F6 "exec sof2name/2"',
                                           b'bind F8 "vstr sof2name_next"', b'seta sof2name_next "exec sof2name/1"'))
    expect_bytes(os.path.join(p.config_dir, "sof2name", "1.cfg"),
                 crlf_lines(b'seta name "^1One"', b'seta sof2name_next "exec sof2name/2"'))
    expect_bytes(os.path.join(p.config_dir, "sof2name", "2.cfg"),
                 crlf_lines(b'seta name "Two"', b'seta sof2name_next "exec sof2name/1"'))
    status, listed, said = p.command("names")
    expect(status == 0 and listed == "1\t^1One\t\n2\tTwo\tF6\n", f"names: {status} {listed!r} {said!r}")

    # The viewer lists the keys that change the name under the chat keys.
    p.click(favourites, FAVOURITES_CLOSE)
    p.wait_gone(FAVOURITES, "the favourite names")
    p.click(main, VIEW_ALL)
    viewer = p.wait_window(VIEWBINDS, "the viewer")
    ink = settled_ink(p.desktop, viewer)
    expect(ink["nkeys"] > 0 and ink["mes"] > 0, f"the viewer's lists drawn so: {ink}")
    p.desktop.screenshot(os.path.join(p.artefacts, f"viewer-name-keys-{type(p).__name__.lower()}.png"))
    p.click(viewer, VIEWER_NAME_KEYS)   # the first: F6
    p.click(viewer, VIEWER_REMOVE)
    p.answer("y")                   # remove it: yes
    expect_bytes(p.config_file, crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"', b'bind F8 "vstr sof2name_next"',
                                           b'seta sof2name_next "exec sof2name/1"'))
    # The list shows one key the fewer; the focus, whose mark is ink too,
    # back in the list of global messages, where it was as the list was read.
    p.click(viewer, VIEWER_GLOBAL_LIST)
    fewer = settled_ink(p.desktop, viewer)
    expect(0 < fewer["nkeys"] < ink["nkeys"], f"{ink['nkeys']} dark pixels of name keys, then {fewer['nkeys']}")
    # A favourite removed from the list.
    status, _, said = p.command("remove-name", "1")
    expect(status == 0, f"remove-name: {said}")
    status, listed, _ = p.command("names")
    expect(listed == "2\tTwo\t\n", f"names after the removal: {listed!r}")
    p.assert_running()


@wine_case
def held_file_is_waited_for_or_said(p, args):
    """Another program (a virus scanner, a backup tool) holds the file open,
    shared with no one: a short hold is waited out, a long one is said."""
    config = crlf_lines(b'seta name "Foo"', b'bind F5 "say hi"')
    main = start_with_name(p, config, "Bar")
    held_path = INSTALL_PATH + "\\base\\mp\\sof2mp.cfg"

    def hold(milliseconds):
        holder = subprocess.Popen(["wine", args.hold_program, held_path, str(milliseconds)], env=p.env,
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        expect(holder.stdout.readline().strip() == b"held", "the file was not held")
        return holder

    with hold(1200):
        p.click(main, SET_MP_NAME)
        p.answer("Return")          # confirmation
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))

    write_bytes(p.config_file, config)
    with hold(12000) as holder:
        p.click(main, SET_MP_NAME)
        p.answer("Return")          # the file is held: the message, nothing else
        p.expect_no_dialog()
        expect(holder.poll() is None, "the hold ended before the message")
    expect_bytes(p.config_file, config)
    left = sorted(os.listdir(os.path.dirname(p.config_file)))
    # No temporary file; the one that takes the name set last into the game.
    expect(left == ["sof2mp.cfg", "sof2mp.cfg_old", "sof2name.cfg"], f"files left beside the file: {left}")
    p.click(main, SET_MP_NAME)
    p.answer("Return")
    expect_bytes(p.config_file, crlf_lines(b'seta name "Bar"', b'bind F5 "say hi"'))
    p.assert_running()


@qt_case
def two_installations_ask_once_and_remember(p):
    wine, lutris = os.path.join(p.home, ".wine"), os.path.join(p.home, "Games", "sof2")
    install_game_in(wine, crlf_lines(b'seta name "Wine"'))
    install_game_in(lutris, crlf_lines(b'seta name "Lutris"'))
    wine_config, lutris_config = (os.path.join(config_dir_in(prefix), "sof2mp.cfg") for prefix in (wine, lutris))

    def set_name(main, name):
        p.click(main, CLEAR)
        p.click(main, NAME_BOX)
        p.desktop.type(name)
        p.click(main, SET_MP_NAME)
        p.answer("Return")

    p.start(search_launchers=True)
    chooser = p.wait_window(CHOOSER, "the choice among installations")
    p.click(chooser, CHOOSER_FIRST_ROW)
    p.desktop.keys("Down")          # the second row: Lutris's prefix
    p.click(chooser, CHOOSER_USE)
    main = p.wait_main()
    set_name(main, "Picked")
    expect_bytes(lutris_config, crlf_lines(b'seta name "Picked"'))
    expect_bytes(lutris_config + "_old", crlf_lines(b'seta name "Lutris"'))
    expect_bytes(wine_config, crlf_lines(b'seta name "Wine"'))
    expect(not os.path.exists(wine_config + "_old"), "a backup made in the prefix not chosen")
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")

    # Asked again, the question would hold the splash and main would not come.
    p.start(search_launchers=True)
    main = p.wait_main()
    set_name(main, "Again")
    expect_bytes(lutris_config, crlf_lines(b'seta name "Again"'))
    expect_bytes(wine_config, crlf_lines(b'seta name "Wine"'))
    p.click(main, EXIT)
    expect(p.wait_exit() == 0, "the program did not end cleanly")


def main():
    if sys.argv[1:2] == ["--list"]:
        excluded = QT_ONLY if sys.argv[2:] == ["wine"] else WINE_ONLY
        print(";".join(name for name in CASES if name not in excluded))
        return 0
    if sys.argv[1:] == ["--list-alone"]:
        print(";".join(ALONE))
        return 0
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--program", required=True)
    parser.add_argument("--artefacts", required=True)
    parser.add_argument("--wine-prefix")
    parser.add_argument("--qt-program")
    parser.add_argument("--idle-program", help="a Windows program that only waits, to stand for the game")
    parser.add_argument("--hold-program", help="a Windows program that holds a file open, shared with no one")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    if args.wine_prefix:
        player = WinePlayer(program, args.case, os.path.abspath(args.wine_prefix), args.idle_program)
    else:
        player = QtPlayer(program, args.case)
    player.artefacts = os.path.abspath(args.artefacts)
    os.makedirs(player.artefacts, exist_ok=True)
    try:
        if args.case in WINE_ONLY:
            CASES[args.case](player, args)
        else:
            CASES[args.case](player)
    except Exception:
        traceback.print_exc()
        os.makedirs(args.artefacts, exist_ok=True)
        shot = os.path.join(os.path.abspath(args.artefacts), f"{args.case}.png")
        player.desktop.screenshot(shot)
        print(f"screenshot: {shot}\nhome, prefix and program log kept in: {player.root}")
        player.close(keep=True)
        return 1
    player.close(keep=False)
    return 0

if __name__ == "__main__":
    sys.exit(main())
