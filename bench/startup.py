#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time, processor share and footprint of the program on a private X
display, beside a minimal Qt Widgets window measured the same way.

startup.py --program PATH --minimal PATH [--runs N] [--poll SECONDS] [--libraries 1,80]

The program is watched from outside: its windows are polled with xdotool.
Start-up time is from process start to main shown, less the pauses (one
second on a later start, two on the first) and the splash's slide, which is
timed from its first move to its going. Processor time is the process's user
and system time when main is first seen; resident memory is read a second
after that, when the window has settled."""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from player import MAIN, SPLASH, SYSTEM_REG, QtPlayer, install_game_in, read_bytes  # noqa: E402

SETTLE_SECONDS = 1.0
CLOCK_TICK = os.sysconf("SC_CLK_TCK")
DEMO_CONFIG = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "demo", "sof2mp.cfg")


def shown_windows(desktop, pid):
    """(x, y, width, height) of each window the process shows, in one xdotool run."""
    # --all with an empty name: without a pattern the chained command would be
    # taken for one, and without --all any window would match.
    done = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", "",
                           "getwindowgeometry", "--shell", "%@"],
                          env=desktop.env, capture_output=True, text=True)
    found, window = [], {}
    for line in done.stdout.split():
        key, _, value = line.partition("=")
        window[key] = value
        if key == "SCREEN":
            if all(k in window for k in ("X", "Y", "WIDTH", "HEIGHT")):
                found.append(tuple(int(window[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")))
            window = {}
    return found


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICK  # utime, stime


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def watch_start(desktop, process, started, poll, timeout=20):
    """Times of the splash's first move and its going and of main shown, with
    the processor seconds spent up to main and the memory once it settled."""
    splash_x = slide_start = splash_gone = None
    while time.monotonic() - started < timeout:
        if process.poll() is not None:
            raise RuntimeError(f"the program ended with {process.returncode}")
        now = time.monotonic()
        windows = shown_windows(desktop, process.pid)
        splash = [w for w in windows if w[2:] == SPLASH]
        if splash and splash_x is None:
            splash_x = splash[0][0]
        if splash and slide_start is None and splash[0][0] != splash_x:
            slide_start = now
        if not splash and slide_start is not None and splash_gone is None:
            splash_gone = now
        if any(w[2:] == MAIN for w in windows):
            cpu = processor_seconds(process.pid)
            if splash_gone is None:
                splash_gone = now
            time.sleep(SETTLE_SECONDS)
            return {"main": now - started, "slide": splash_gone - (slide_start or splash_gone),
                    "cpu": cpu, "rss": resident_mb(process.pid)}
        time.sleep(poll)
    raise RuntimeError("main was not shown")


def watch_minimal(player, program, poll, timeout=20):
    desktop = player.desktop
    started = time.monotonic()
    process = subprocess.Popen([program], env=dict(desktop.env, XDG_RUNTIME_DIR=player.runtime))
    try:
        while time.monotonic() - started < timeout:
            if any(w[2:] == MAIN for w in shown_windows(desktop, process.pid)):
                shown = time.monotonic() - started
                cpu = processor_seconds(process.pid)
                time.sleep(SETTLE_SECONDS)
                return {"main": shown, "cpu": cpu, "rss": resident_mb(process.pid)}
            time.sleep(poll)
        raise RuntimeError("the minimal window was not shown")
    finally:
        process.kill()
        process.wait()


def realistic_system_reg(lines=40000):
    """A prefix's system.reg of a real size without the game's keys: Wine's
    own holds tens of thousands of lines, mostly class registrations."""
    out = [b"WINE REGISTRY Version 2", b";; All keys relative to \\\\Machine", b"", b"#arch=win64", b""]
    n = 0
    while len(out) < lines:
        out += [b"[Software\\\\Classes\\\\CLSID\\\\{%08X-0000-0000-C000-000000000046}] 1700000000" % n,
                b"#time=1d9a0b0c0d0e0f0", b'@="Component %d"' % n,
                b'"ThreadingModel"="Both"', b'"InprocServer32"="C:\\\\windows\\\\system32\\\\ole32.dll"', b""]
        n += 1
    return b"\n".join(out) + b"\n"


def fill_launcher_home(home, system_reg):
    """A home folder as a player with many games keeps it, without this game:
    ~/.wine, 5 Lutris prefixes, 3 bottles, 20 Proton prefixes, 10 Heroic games."""
    prefixes = [os.path.join(home, ".wine")]
    prefixes += [os.path.join(home, "Games", f"game{i}") for i in range(5)]
    prefixes += [os.path.join(home, ".local", "share", "bottles", "bottles", f"bottle{i}") for i in range(3)]
    prefixes += [os.path.join(home, ".local", "share", "Steam", "steamapps", "compatdata", str(1000 + i), "pfx")
                 for i in range(20)]
    for prefix in prefixes:
        os.makedirs(os.path.join(prefix, "drive_c"), exist_ok=True)
        with open(os.path.join(prefix, "system.reg"), "wb") as f:
            f.write(system_reg)
    games = []
    for i in range(10):
        folder = os.path.join(home, "Games", "Heroic", f"game{i}")
        os.makedirs(folder, exist_ok=True)
        games.append({"platform": "windows", "appName": str(1207658930 + i), "install_path": folder})
    os.makedirs(os.path.join(home, ".config", "heroic", "gog_store"), exist_ok=True)
    with open(os.path.join(home, ".config", "heroic", "gog_store", "installed.json"), "w") as f:
        json.dump({"installed": games}, f)
    return len(prefixes)


def sized_system_reg(size, seed):
    """A 64-bit prefix's system.reg of about size bytes, as Wine writes it."""
    out = [b"WINE REGISTRY Version 2", b";; All keys relative to \\\\Machine", b"", b"#arch=win64"]
    total, n = 0, seed * 100000
    while total < size:
        key = (b"\n[Software\\\\Classes\\\\CLSID\\\\{%08d-0000-0000-C000-000000000046}\\\\InprocServer32] 1700000000\n"
               b"#time=1d9a0b0c0d0e0f0\n@=\"C:\\\\windows\\\\system32\\\\ole32.dll\"\n\"ThreadingModel\"=\"Both\"" % n)
        out.append(key)
        total += len(key)
        n += 1
    return b"\n".join(out) + b"\n"


def fill_proton_library(home, prefixes, config):
    """A Steam library of that many Proton prefixes, each system.reg of 1.5 to
    4 MB, the game in the last one searched; ~/.steam/steam a link to it."""
    steam = os.path.join(home, ".local", "share", "Steam")
    total = 0
    for i in range(prefixes):
        prefix = os.path.join(steam, "steamapps", "compatdata", str(1000000 + i), "pfx")
        size = 4_000_000 if i + 1 == prefixes else 1_500_000 + 2_500_000 * i // max(prefixes, 1)
        if i + 1 == prefixes:
            install_game_in(prefix, config)
        else:
            os.makedirs(os.path.join(prefix, "drive_c"), exist_ok=True)
        reg = sized_system_reg(size, i)
        if i + 1 == prefixes:
            reg += SYSTEM_REG[SYSTEM_REG.index(b"\n[Software"):]
        with open(os.path.join(prefix, "system.reg"), "wb") as f:
            f.write(reg)
        total += len(reg)
    os.makedirs(os.path.join(home, ".steam"), exist_ok=True)
    os.symlink(steam, os.path.join(home, ".steam", "steam"))
    return total


def library_starts(program, prefixes, runs, poll):
    """Later starts of the program searching a Steam library of that many
    prefixes, after a first start that made the backup."""
    player = QtPlayer(program, f"library{prefixes}")
    try:
        size = fill_proton_library(player.home, prefixes, read_bytes(DEMO_CONFIG))
        run_program(player, poll, pauses=2.0, search_launchers=True)
        return size, [run_program(player, poll, pauses=1.0, search_launchers=True) for _ in range(runs)]
    finally:
        player.close(keep=False)


def watch_idle(player, seconds, settle=2.0, launchers=False):
    """Processor share of the splash waiting for a game that is not there: in
    the one prefix of $WINEPREFIX, or searching the launchers' prefixes."""
    os.makedirs(player.prefix, exist_ok=True)
    with open(os.path.join(player.prefix, "system.reg"), "wb") as f:
        f.write(realistic_system_reg())
    if launchers:
        fill_launcher_home(player.home, realistic_system_reg())
    player.start(search_launchers=launchers)
    try:
        player.wait_window(SPLASH, "the splash")
        time.sleep(settle)
        before, started = processor_seconds(player.process.pid), time.monotonic()
        time.sleep(seconds)
        return (processor_seconds(player.process.pid) - before) / (time.monotonic() - started)
    finally:
        player.process.kill()
        player.process.wait()


def run_program(player, poll, pauses, search_launchers=False):
    started = time.monotonic()
    player.start(search_launchers=search_launchers)
    try:
        seen = watch_start(player.desktop, player.process, started, poll)
    finally:
        player.process.kill()
        player.process.wait()
    seen["startup"] = seen["main"] - pauses - seen["slide"]
    seen["cpu_share"] = seen["cpu"] / seen["main"]
    return seen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--minimal", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--poll", type=float, default=0.005)
    parser.add_argument("--idle", type=float, default=10.0,
                        help="seconds to watch the splash wait without a game (0: skip)")
    parser.add_argument("--libraries", default="",
                        help="Steam libraries to start on, by their count of prefixes, e.g. 1,80 (then nothing else)")
    args = parser.parse_args()

    if args.libraries:
        for prefixes in (int(count) for count in args.libraries.split(",")):
            size, runs = library_starts(os.path.abspath(args.program), prefixes, args.runs, args.poll)
            mains = [r["main"] * 1000 for r in runs]
            startups = [r["startup"] * 1000 for r in runs]
            cpus = [r["cpu"] * 1000 for r in runs]
            print(f"{prefixes} Proton prefixes ({size / 1e6:.0f} MB), {args.runs} later starts: main at median "
                  f"{statistics.median(mains):.0f} ms (max {max(mains):.0f}), start-up less pause and slide "
                  f"{statistics.median(startups):.0f} ms (max {max(startups):.0f}), processor "
                  f"{statistics.median(cpus):.0f} ms")
        return

    if args.idle > 0:
        for launchers, searched in ((False, "$WINEPREFIX"), (True, "29 launcher prefixes and 10 Heroic games")):
            idle = QtPlayer(os.path.abspath(args.program), "idle")
            try:
                shares = [watch_idle(idle, args.idle, launchers=launchers) for _ in range(3)]
            finally:
                idle.close(keep=False)
            print(f"splash without a game in {searched}, {args.idle:.0f} s each, 3 runs: processor share "
                  + ", ".join(f"{s * 100:.1f} %" for s in shares)
                  + f" (median {statistics.median(shares) * 100:.1f} %)")

    player = QtPlayer(os.path.abspath(args.program), "startup")
    try:
        player.install_game(read_bytes(DEMO_CONFIG))
        first = run_program(player, args.poll, pauses=2.0)
        later = [run_program(player, args.poll, pauses=1.0) for _ in range(args.runs)]
        minimal = [watch_minimal(player, args.minimal, args.poll) for _ in range(args.runs)]
    finally:
        player.close(keep=False)

    def row(what, runs, key, scale, unit):
        values = [r[key] * scale for r in runs]
        return f"{what:<34} median {statistics.median(values):8.1f} {unit}   max {max(values):8.1f} {unit}"

    print(f"first start (2 pauses):   main at {first['main'] * 1000:.0f} ms, slide {first['slide'] * 1000:.0f} ms, "
          f"start-up {first['startup'] * 1000:.0f} ms, processor {first['cpu_share'] * 100:.1f} %")
    print(f"later starts, {args.runs} runs:")
    print(row("  process start to main shown", later, "main", 1000, "ms"))
    print(row("  slide of the splash", later, "slide", 1000, "ms"))
    print(row("  start-up less pause and slide", later, "startup", 1000, "ms"))
    print(row("  processor time to main", later, "cpu", 1000, "ms"))
    print(row("  processor share of the wall time", later, "cpu_share", 100, "% "))
    print(row("  resident memory, main shown", later, "rss", 1, "MB"))
    print(f"minimal Qt Widgets window, {args.runs} runs:")
    print(row("  process start to window shown", minimal, "main", 1000, "ms"))
    print(row("  resident memory, window shown", minimal, "rss", 1, "MB"))
    ratio = statistics.median(r["rss"] for r in later) / statistics.median(r["rss"] for r in minimal)
    print(f"resident memory against the minimal window: {ratio:.2f}x")


if __name__ == "__main__":
    main()
