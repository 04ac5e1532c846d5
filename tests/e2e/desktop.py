#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""A private X display with a window manager, driven through xdotool.

Run as a program, desktop.py COMMAND... runs the command on a desktop of its
own and gives its exit code."""

import os
import random
import shutil
import subprocess
import sys
import tempfile
import time


class Timeout(AssertionError):
    pass


def wait_for(what, probe, seconds=10.0, interval=0.05):
    """Polls probe until it gives something truthy; fails naming what was awaited."""
    deadline = time.monotonic() + seconds
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Timeout(f"timed out after {seconds:g} s waiting for {what}")
        time.sleep(interval)


def _abstract_socket_in_use(number):
    with open("/proc/net/unix") as sockets:
        return any(line.rstrip().endswith(f"@/tmp/.X11-unix/X{number}") for line in sockets)


def _holds_display(pid, number):
    """The server's lock names it and its socket is up."""
    try:
        with open(f"/tmp/.X{number}-lock") as lock:
            locked_by = int(lock.read().strip() or 0)
    except (OSError, ValueError):
        return False
    return locked_by == pid and os.path.exists(f"/tmp/.X11-unix/X{number}")


class Desktop:
    """Xvfb on a free display, with openbox on it."""

    def __init__(self, log_folder):
        self._processes = []
        self._log = log = open(os.path.join(log_folder, "x.log"), "wb")
        try:
            self.env = dict(os.environ, DISPLAY=f":{self._start_server(log)}")
            self._start_window_manager(log)
        except BaseException:
            self.close()
            raise

    def _start_server(self, log):
        """Xvfb on a display number that no other server holds, here or in
        another mount namespace (seen through the abstract sockets)."""
        for _ in range(20):
            number = random.randrange(100, 30000)
            if os.path.exists(f"/tmp/.X{number}-lock") or _abstract_socket_in_use(number):
                continue
            server = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                       "-noreset"],
                                      stdout=log, stderr=log)
            try:
                wait_for("Xvfb", lambda: server.poll() is not None or _holds_display(server.pid, number))
            except Timeout:
                server.kill()
                raise
            if server.poll() is None:
                self._processes.append(server)
                return number
        raise RuntimeError("no free display for Xvfb")

    def _start_window_manager(self, log):
        # openbox now and then fails to connect to a server that has just come
        # up; it is then simply started again.
        for _ in range(3):
            manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=log, stderr=log, env=self.env)
            self._processes.append(manager)
            # openbox publishes the desktops once it manages the screen.
            if wait_for("openbox", lambda: manager.poll() is not None or self._xdotool_ok("get_num_desktops")) \
                    and manager.poll() is None:
                return
        raise RuntimeError("openbox did not start")

    def _xdotool_ok(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True).returncode == 0

    def xdotool(self, *args):
        done = subprocess.run(["xdotool", *map(str, args)], env=self.env, capture_output=True, text=True)
        if done.returncode != 0 and done.stderr:
            raise RuntimeError(f"xdotool {' '.join(map(str, args))}: {done.stderr.strip()}")
        return done.stdout

    def visible_windows(self, unknown=(), **search):
        """Ids of the mapped windows that match, e.g. pid=123; unknown when
        the search failed, as a window went away during it."""
        args = ["search", "--onlyvisible"]
        for option, value in search.items():
            args += [f"--{option}", str(value)]
        try:
            return [int(w) for w in self.xdotool(*args).split()]
        except RuntimeError:
            # Callers poll again.
            return unknown

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen; None once it is gone."""
        try:
            out = self.xdotool("getwindowgeometry", "--shell", window)
        except RuntimeError:
            return None
        values = dict(line.split("=", 1) for line in out.split())
        return tuple(int(values[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))

    def click(self, window, x, y):
        """A left click at a pixel of the window, through the X test extension."""
        self.xdotool("mousemove", "--window", window, x, y, "click", "1")

    def pointer_away(self):
        """The pointer to the screen's bottom right corner, where no window
        lies, so that no tooltip shows in a picture."""
        self.xdotool("mousemove", 1023, 767)

    def double_click(self, window, x, y):
        """Two left clicks in a row at a pixel of the window, as a double click."""
        self.xdotool("mousemove", "--window", window, x, y, "click", "--repeat", "2", "--delay", "80", "1")

    def drag(self, window, point, to):
        """Presses the left button at a pixel of the window, moves the mouse
        in steps to a point of the screen and lets go there."""
        x, y, _, _ = self.geometry(window)
        start = (x + point[0], y + point[1])
        self.xdotool("mousemove", *start, "mousedown", "1")
        for step in range(1, 5):
            self.xdotool("mousemove", *(start[i] + (to[i] - start[i]) * step // 4 for i in (0, 1)))
            time.sleep(0.05)
        self.xdotool("mouseup", "1")

    def focused(self):
        """The window that has the keyboard, None when it cannot be told."""
        try:
            return int(self.xdotool("getwindowfocus", "-f").strip())
        except (RuntimeError, ValueError):
            return None

    def in_task_bar(self, window):
        """Whether the window manager lists the window in the task bar and
        Alt+Tab: a normal window, not one kept off them."""
        done = subprocess.run(["xprop", "-id", str(window), "_NET_WM_STATE", "_NET_WM_WINDOW_TYPE"], env=self.env,
                              capture_output=True, text=True)
        return "SKIP_TASKBAR" not in done.stdout and "_NET_WM_WINDOW_TYPE_UTILITY" not in done.stdout

    def activate(self, window):
        self.xdotool("windowactivate", "--sync", window)

    def keys(self, *names):
        self.xdotool("key", "--delay", "30", *names)

    def type(self, text):
        self.xdotool("type", "--delay", "30", text)

    def window_pixels(self, window):
        """(width, height, RGB bytes row by row) of what the window shows."""
        ppm = subprocess.run(["import", "-window", str(window), "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True).stdout
        magic, size, depth, data = ppm.split(b"\n", 3)
        if magic != b"P6" or depth != b"255":
            raise RuntimeError("unexpected screenshot format")
        width, height = map(int, size.split())
        return width, height, data

    def save_window(self, window, path):
        """What the window shows, as a PNG file."""
        subprocess.run(["import", "-window", str(window), path], env=self.env, capture_output=True, check=True)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True)

    def close(self):
        for process in reversed(self._processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._log.close()


def main():
    folder = tempfile.mkdtemp(prefix="sof2-desktop-")
    desktop = Desktop(folder)
    try:
        return subprocess.run(sys.argv[1:], env=desktop.env).returncode
    finally:
        desktop.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
