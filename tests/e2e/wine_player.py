# SPDX-License-Identifier: MIT
"""The Windows program under wine, as a player runs it: in a Wine prefix of
its own, copied from one that wineboot made, with the game's key added by
wine's reg.exe."""

import os
import shutil
import subprocess

from desktop import wait_for
from player import INSTALL_PATH, Player, process_name, write_bytes

GAME_KEY = "HKLM\\Software\\Activision\\Soldier of Fortune II - Double Helix"
RECORD_KEY = "HKLM\\SOFTWARE\\Quorvane"


def copy_prefix(template, prefix):
    """A prefix of its own, in a moment: the files that wine only reads are
    linked, the registry that it writes is copied."""
    subprocess.run(["cp", "-al", template, prefix], check=True)
    for name in os.listdir(prefix):
        if name.endswith(".reg"):
            path = os.path.join(prefix, name)
            os.unlink(path)
            shutil.copy2(os.path.join(template, name), path)


def windows_path(path):
    """A Unix path as wine's drive Z: names it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class WinePlayer(Player):
    def __init__(self, program, name, template_prefix, idle_program=None):
        if not os.path.isfile(os.path.join(template_prefix, "system.reg")):
            raise RuntimeError(f"no wine prefix in {template_prefix} (tools/test-windows makes it)")
        super().__init__(program, name)
        self.idle_program = idle_program
        self.game = None
        self.install_path = INSTALL_PATH
        copy_prefix(template_prefix, self.prefix)
        # A UTF-8 locale: wine reads the arguments and the Unix names of files in its character set.
        self.env = dict(self.desktop.env, WINEPREFIX=self.prefix, WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=", LC_ALL="C.UTF-8", LANG="C.UTF-8")

    def wine(self, *args):
        """A wine program run to its end in this prefix; gives what it printed."""
        done = subprocess.run(["wine", *args], env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=120)
        return done.returncode, done.stdout.decode(errors="replace")

    def command(self, *args):
        """sof2name.com beside the program, run to its end as cmd runs it: its
        status, standard output and error, with the console's line ends."""
        console = os.path.splitext(self.program)[0] + ".com"
        done = subprocess.run(["wine", console, *args], env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              timeout=120)
        return (done.returncode, done.stdout.decode().replace("\r\n", "\n"),
                done.stderr.decode().replace("\r\n", "\n"))

    def shell(self, line):
        """A line run by cmd from a batch file, with the program's folder on
        PATH, where sof2name is sof2name.com: its status."""
        batch = os.path.join(self.root, "example.bat")
        with open(batch, "wb") as f:
            f.write(b"@echo off\r\n" + line.encode() + b"\r\n")
        env = dict(self.env, WINEPATH=windows_path(os.path.dirname(self.program)))
        return subprocess.run(["wine", "cmd", "/c", windows_path(batch)], env=env, stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=120).returncode

    def set_locale(self, locale):
        """The Unix locale wine starts the program in, which sets Windows'
        code pages: ru_RU gives 1251, hi_IN (no ANSI code page) gives 65001."""
        self.env.update(LC_ALL=locale, LANG=locale)

    def set_dpi(self, dpi):
        """The screen's DPI as Windows' display settings set it, before the program starts."""
        code, out = self.wine("reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
                              "/d", str(dpi), "/f")
        if code != 0:
            raise RuntimeError(f"reg add failed: {out}")
        # Read when wine's desktop starts.
        self._shut_down()
        self.scale = dpi / 96

    @property
    def config_dir(self):
        """ConfigDir on the Unix side, on drive C: of the prefix."""
        return os.path.join(self.prefix, "drive_c", *self.install_path[3:].split("\\"), "base", "mp")

    def install_game(self, config_bytes=None, install_path=INSTALL_PATH):
        """The game's folder, and its key in the registry's 32-bit view, as its installer writes it."""
        self.install_path = install_path
        self._put_config(config_bytes)
        code, out = self.wine("reg", "add", GAME_KEY, "/v", "InstallPath", "/t", "REG_SZ", "/d", install_path, "/f",
                              "/reg:32")
        if code != 0:
            raise RuntimeError(f"reg add failed: {out}")

    def native_path(self, path):
        """A path on drive C: that the program printed, as Linux names it."""
        if not path.upper().startswith("C:\\"):
            raise AssertionError(f"not on drive C: {path!r}")
        return os.path.join(self.prefix, "drive_c", *path[3:].split("\\"))

    def game_found_nowhere(self, config_bytes):
        """The game's folder on drive C:, in no registry: the path a player
        types into the dialog, and its sof2mp.cfg."""
        config_file = os.path.join(self.prefix, "drive_c", "Elsewhere", "SOF2", "base", "mp", "sof2mp.cfg")
        os.makedirs(os.path.dirname(config_file))
        write_bytes(config_file, config_bytes)
        return "C:\\Elsewhere\\SOF2", config_file

    def record_state(self):
        """The backup record's value, None when there is none."""
        code, out = self.wine("reg", "query", RECORD_KEY, "/v", "MadeBackUp", "/reg:32")
        if code != 0:
            return None
        for line in out.splitlines():
            parts = line.split()
            if parts[:2] == ["MadeBackUp", "REG_SZ"]:
                return " ".join(parts[2:])
        return None

    def backup_recorded(self):
        return self.record_state() == "Yes"

    def left_untouched(self):
        """Nothing written: no record, no game folder."""
        return self.record_state() is None and not os.path.exists(os.path.join(self.prefix, "drive_c", "Games"))

    def start(self):
        self._run(["wine", self.program], self.env)

    def start_game(self, on_quit=None):
        """A Windows program named as the game's multiplayer program, in this
        prefix, as a running game shows itself to the program; given on_quit,
        it writes those bytes over the config file when asked to quit."""
        fake = os.path.join(self.root, "SoF2MP.exe")
        shutil.copy(self.idle_program, fake)
        arguments = []
        if on_quit is not None:
            lines = os.path.join(self.root, "game-quit-lines")
            write_bytes(lines, on_quit)
            self.quit_flag = os.path.join(self.root, "game-quit")
            arguments = [windows_path(path) for path in (lines, self.config_file, self.quit_flag)]
        self.game = subprocess.Popen(["wine", fake, *arguments], env=self.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("the game's process to show its name", lambda: process_name(self.game.pid) == "SoF2MP.exe", 30)

    def end_session(self):
        """Wine's session ends as Windows' does at a logout: every window is
        asked, then told, and the program is gone."""
        code, out = self.wine("wineboot", "--end-session")
        if code != 0:
            raise RuntimeError(f"wineboot --end-session failed: {out}")
        self.wait_exit(30)

    def quit_game(self):
        """The game quits as a player quits it: it writes its config, then ends."""
        write_bytes(self.quit_flag, b"")
        self.game.wait(timeout=30)
        self.game = None

    def stop_game(self):
        self.game.kill()
        self.game.wait()
        self.game = None

    def own_windows(self, unknown=()):
        # Wine names a program's windows' class after the program.
        return self.desktop.visible_windows(unknown, **{"class": os.path.basename(self.program)})

    def _shut_down(self):
        """Wine's own processes in this prefix end with its server."""
        subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
