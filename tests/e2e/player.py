# SPDX-License-Identifier: MIT
"""The program as a player runs it, on its own desktop, with its own files.

Player drives the windows; QtPlayer runs the Linux program on a Wine prefix of
its own, and WinePlayer (wine_player.py) runs the Windows program under wine."""

import json
import os
import shutil
import subprocess
import tempfile

from desktop import Desktop, Timeout, wait_for


def twips(x, y):
    """A point of a window given in twips, as a pixel offset (15 twips a pixel)."""
    return x // 15, y // 15


# The windows' sizes, the points the cases press and the viewer's lists, as
# the layout tables give them: tools/layout_points.cpp prints this file, and
# a test fails when it is not current.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "layout_points.json"), encoding="utf-8") as table:
    LAYOUT = json.load(table)


def point(name):
    """Where the cases press the control, as a pixel offset in its window."""
    return twips(*LAYOUT["points"][name]["twips"])


# Window sizes in pixels tell the program's seven windows apart.
SPLASH, MAIN, VIEWBINDS, BINDVALUES, PREVIEW, CHOOSER, FAVOURITES = (
    tuple(LAYOUT["windows"][name])
    for name in ("LoadUp", "main", "viewbinds", "bindvalues", "preview", "chooser", "favourites"))
FORM_SIZES = {SPLASH, MAIN, VIEWBINDS, BINDVALUES, PREVIEW, CHOOSER, FAVOURITES}

# Where the game's installer puts it, as the registry names it.
INSTALL_PATH = "C:\\Games\\SOF2"


def crlf_lines(*lines):
    return b"".join(line + b"\r\n" for line in lines)


class Player:
    """What a player does with the windows; the program, its prefix and its
    backup record are the subclass's."""

    def __init__(self, program, name):
        self.program = program
        self.root = tempfile.mkdtemp(prefix=f"sof2-e2e-{name}-")
        self.prefix = os.path.join(self.root, "prefix")
        self.desktop = Desktop(self.root)
        self.process = None
        self._seen_dialogs = set()
        # Device pixels to a logical pixel, as the screen's DPI makes them.
        self.scale = 1

    def _folder(self, name):
        path = os.path.join(self.root, name)
        os.makedirs(path)
        return path

    # The game and its files.
    @property
    def config_dir(self):
        return config_dir_in(self.prefix)

    @property
    def config_file(self):
        return os.path.join(self.config_dir, "sof2mp.cfg")

    @property
    def backup_file(self):
        return os.path.join(self.config_dir, "sof2mp.cfg_old")

    def _put_config(self, config_bytes):
        os.makedirs(self.config_dir, exist_ok=True)
        if config_bytes is not None:
            write_bytes(self.config_file, config_bytes)

    def _run(self, command, env):
        with open(os.path.join(self.root, "program.log"), "ab") as log:
            self.process = subprocess.Popen(command, env=env, stdout=log, stderr=log)
        self._seen_dialogs = set()

    # The windows.
    def _scaled(self, pixels):
        # Halves round up, as Windows' MulDiv and Qt's qRound do.
        return tuple(int(value * self.scale + 0.5) for value in pixels)

    def windows(self, size):
        """The program's shown windows of that size in logical pixels."""
        found = []
        for window in self.own_windows():
            geometry = self.desktop.geometry(window)
            if geometry and geometry[2:] == self._scaled(size):
                found.append(window)
        return found

    def wait_window(self, size, what, seconds=10):
        self.assert_running()
        return wait_for(what, lambda: self.windows(size), seconds)[0]

    def wait_gone(self, size, what, seconds=10):
        wait_for(f"{what} to go", lambda: not self.windows(size), seconds)

    def wait_main(self):
        """main and bindvalues up after the start-up; gives main's window."""
        main = self.wait_window(MAIN, "the main window", 15)
        self.wait_window(BINDVALUES, "the key-name reference")
        return main

    def click(self, window, point):
        self.assert_running()
        self.desktop.click(window, *self._scaled(point))

    def double_click(self, window, point):
        self.assert_running()
        self.desktop.double_click(window, *self._scaled(point))

    def drag(self, window, point, to):
        """Presses at a point of the window and lets go at a point of the screen."""
        self.assert_running()
        self.desktop.drag(window, point, to)
        moved_to = (to[0] - point[0], to[1] - point[1])
        wait_for("the window to follow the mouse", lambda: (self.desktop.geometry(window) or ())[:2] == moved_to)

    def dialog(self, seconds=10):
        """The next message box or prompt of the program (its windows titled "name")."""
        def new_dialog():
            self.assert_running()
            forms = {self._scaled(size) for size in FORM_SIZES}
            for window in self.own_windows():
                geometry = self.desktop.geometry(window)
                if window not in self._seen_dialogs and geometry and geometry[2:] not in forms:
                    return window
            return None
        window = wait_for("a message box or prompt", new_dialog, seconds)
        self._seen_dialogs.add(window)
        if self.desktop.xdotool("getwindowname", window).strip() != "name":
            raise AssertionError(f"dialog {window} is not titled 'name'")
        return window

    def expect_no_dialog(self, seconds=2):
        """No message box or prompt comes up within seconds."""
        try:
            window = self.dialog(seconds)
        except Timeout:
            return
        raise AssertionError(f"an unexpected dialog {window} came up")

    def answer(self, *keys, text=None, seconds=10):
        """Answers the next dialog: text typed over its default, then the keys."""
        window = self.dialog(seconds)
        self.desktop.activate(window)
        if text is not None:
            self.desktop.keys("ctrl+a")
            self.desktop.type(text)
        self.desktop.keys(*keys)
        # Gone from a search that worked: a failed one lists nothing.
        wait_for("the dialog to close", lambda: window not in self.own_windows(unknown=[window]))

    def _shut_down(self):
        """Ends what the program leaves running after it; nothing by default."""

    def assert_running(self):
        code = self.process.poll()
        if code is not None:
            raise AssertionError(f"the program ended unasked, exit code {code}")

    def wait_exit(self, seconds=10):
        try:
            return self.process.wait(seconds)
        except subprocess.TimeoutExpired:
            raise Timeout(f"the program did not end within {seconds} s") from None

    def close(self, keep):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self._shut_down()
        self.desktop.close()
        if not keep:
            shutil.rmtree(self.root, ignore_errors=True)


SYSTEM_REG = b"""WINE REGISTRY Version 2
;; All keys relative to \\\\Machine

#arch=win64

[Software\\\\Wow6432Node\\\\Activision\\\\Soldier of Fortune II - Double Helix] 1700000000
"InstallPath"="%s"
""" % INSTALL_PATH.replace("\\", "\\\\").encode()


class QtPlayer(Player):
    """The Linux program, with its own home and a Wine prefix that holds only
    what the program reads."""

    def __init__(self, program, name):
        super().__init__(program, name)
        self.home = self._folder("home")
        os.makedirs(self.prefix)
        self.xdg_config = self._folder("config")
        self.runtime = self._folder("runtime")
        os.chmod(self.runtime, 0o700)
        self.game = None

    @property
    def record_file(self):
        return os.path.join(self.xdg_config, "quorvane", "registry.reg")

    def install_game(self, config_bytes=None):
        """Puts the game's registry key and folder into the prefix, as its installer would."""
        install_game_in(self.prefix, config_bytes)

    def native_path(self, path):
        """A path the program printed, as this system names it."""
        return path

    def game_found_nowhere(self, config_bytes):
        """The game's folder on another disk, in no prefix and no registry:
        the path a player types into the dialog, and its sof2mp.cfg."""
        folder = os.path.join(self.root, "disk", "SOF2")
        config_file = os.path.join(folder, "base", "mp", "sof2mp.cfg")
        os.makedirs(os.path.dirname(config_file))
        write_bytes(config_file, config_bytes)
        return folder, config_file

    def start_game(self, on_quit=None):
        """A process named as the game's multiplayer program, as a running
        game shows; given on_quit, it writes those bytes over the config file
        when it is asked to quit (quit_game), as the game does."""
        fake = os.path.join(self.root, "SoF2MP.exe")
        if on_quit is None:
            os.symlink(shutil.which("sleep"), fake)
            arguments = ["600"]
        else:
            lines = os.path.join(self.root, "game-quit-lines")
            write_bytes(lines, on_quit)
            write_bytes(fake, b'#!/bin/sh\ntrap \'cat "$1" > "$2"; exit 0\' TERM\nwhile :; do sleep 0.1; done\n')
            os.chmod(fake, 0o755)
            arguments = [lines, self.config_file]
        self.game = subprocess.Popen([fake, *arguments], env=self._environment())
        wait_for("the game's process to show its name", lambda: process_name(self.game.pid) == "SoF2MP.exe")

    def end_session(self):
        """The session ends as a logout ends it: SIGTERM, and the program is gone."""
        self.process.terminate()
        self.wait_exit()

    def quit_game(self):
        """The game quits as a player quits it: it writes its config, then ends."""
        self.game.terminate()
        self.game.wait(timeout=30)
        self.game = None

    def stop_game(self):
        self.game.kill()
        self.game.wait()
        self.game = None

    def _shut_down(self):
        if self.game:
            self.stop_game()

    def backup_recorded(self):
        return os.path.exists(self.record_file) and b'"MadeBackUp"="Yes"' in read_bytes(self.record_file)

    def record_state(self):
        """The backup record's line, to compare before and after; None when
        there is none. The file holds the windows' places too, which change."""
        if not os.path.exists(self.record_file):
            return None
        lines = [line for line in read_bytes(self.record_file).splitlines() if line.startswith(b'"MadeBackUp"=')]
        return lines or None

    def left_untouched(self):
        """Nothing written: no record, nothing in the prefix."""
        return not os.listdir(self.xdg_config) and not os.listdir(self.prefix)

    def set_dpi(self, dpi):
        """The windows scaled as on a screen of that DPI, before the program starts."""
        self.scale = dpi / 96

    def _environment(self, search_launchers=False):
        env = dict(self.desktop.env, HOME=self.home, WINEPREFIX=self.prefix,
                   XDG_CONFIG_HOME=self.xdg_config, XDG_RUNTIME_DIR=self.runtime, QT_SCALE_FACTOR=str(self.scale))
        if search_launchers:
            del env["WINEPREFIX"]
        return env

    def start(self, search_launchers=False):
        """Starts the program on the prefix, or searching the home folder as it does without $WINEPREFIX."""
        self._run([self.program], self._environment(search_launchers))

    def command(self, *args):
        """The program's command line run to its end without a display, on
        the prefix given by --prefix: its status, standard output and error."""
        env = {k: v for k, v in self._environment().items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "WINEPREFIX")}
        done = subprocess.run([self.program, *args, "--prefix", self.prefix], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=60)
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def shell(self, line):
        """A line run by bash as a launcher's script runs it, with the program
        on PATH as sof2name and the prefix as WINEPREFIX: its status."""
        env = {k: v for k, v in self._environment().items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["PATH"] = os.path.dirname(self.program) + os.pathsep + env.get("PATH", os.defpath)
        return subprocess.run(["bash", "-c", line], env=env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=60).returncode

    def own_windows(self, unknown=()):
        return self.desktop.visible_windows(unknown, pid=self.process.pid)


def process_name(pid):
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().strip()
    except OSError:
        return None


def config_dir_in(prefix):
    """ConfigDir of the game installed in a prefix, on the Unix side."""
    return os.path.join(prefix, "drive_c", "Games", "SOF2", "base", "mp")


def install_game_in(prefix, config_bytes=None):
    """Puts the game's registry key and folder into a prefix, as its installer would."""
    os.makedirs(config_dir_in(prefix), exist_ok=True)
    os.makedirs(os.path.join(prefix, "dosdevices"), exist_ok=True)
    link = os.path.join(prefix, "dosdevices", "c:")
    if not os.path.islink(link):
        os.symlink("../drive_c", link)
    if config_bytes is not None:
        write_bytes(os.path.join(config_dir_in(prefix), "sof2mp.cfg"), config_bytes)
    # Written whole under another name first, so the waiting program never reads half of it.
    write_bytes(os.path.join(prefix, "system.reg.new"), SYSTEM_REG)
    os.replace(os.path.join(prefix, "system.reg.new"), os.path.join(prefix, "system.reg"))


def write_bytes(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()
