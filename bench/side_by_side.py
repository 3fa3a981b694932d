#!/usr/bin/env python3
"""Kalamo beside a bare Qt editor (the floor) and FeatherPad, under the X server in $DISPLAY.

Run through side_by_side.sh, which installs FeatherPad, builds the floor and starts Xvfb.
Every launch gets a fresh HOME and XDG folders; the three programs take turns within each
round so that a busy moment of the shared machine hits them alike. Round 0 warms the page
cache and is not counted. Prints one table of medians.
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HZ = os.sysconf("SC_CLK_TCK")
POLL = 0.01  # window polling, seconds
QUIET_STEP = 0.05  # CPU sampling while waiting for the program to settle
QUIET_SPAN = 0.5  # a program is quiet once it used at most two ticks in this span
TIMEOUT = 60.0
PROGRAMS = ("floor", "featherpad", "kalamo")
# The text Kalamo's editor greets a writer with: the floor started on it shows what costs a
# Chinese window its first frame (the CJK face opened and its glyphs drawn).
WELCOME = os.path.join(os.path.dirname(os.path.abspath(__file__)), "floor", "welcome.txt")
CHARS = (
    "的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也能下过"
    "子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小物现实加量都两体"
    "制机当使点从业本去把性好应开它合还因由其些然前外天"
)


def write_chapter(folder, name, gbk_bytes):
    """The same Chinese text as GBK (Kalamo's own format) and as UTF-8 (the others')."""
    rng = random.Random(7)
    lines, size = [], 0
    while size < gbk_bytes:
        line = "".join(rng.choice(CHARS) for _ in range(200)) + "\n"
        lines.append(line)
        size += 401
    text = "".join(lines)
    paths = {}
    for encoding in ("gbk", "utf-8"):
        path = os.path.join(folder, f"{name}.{encoding}.txt")
        with open(path, "wb") as out:
            out.write(text.encode(encoding))
        paths[encoding] = path
    return paths


def ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime of every thread


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


class Launcher:
    def __init__(self, work, kalamo_bin, floor_bin):
        self.work = work
        self.floor_bin = floor_bin
        self.installs = {}
        # Kalamo runs from a folder holding a completed first run, so a normal start is
        # measured; "typing" turns on what a writer types with: statistics, backup, key sound.
        for kind, extra in (("plain", ""), ("typing", "自动保存=真\n显示统计=真\n键盘音=1\n")):
            folder = os.path.join(work, f"kalamo-{kind}")
            os.makedirs(folder)
            shutil.copy2(kalamo_bin, os.path.join(folder, "kalamo"))
            # The module the program opens for sound (the key sound while typing) and printing.
            module = os.path.join(os.path.dirname(kalamo_bin), "libkalamo_media.so")
            if os.path.exists(module):
                shutil.copy2(module, folder)
            ini = f"[软件设置]\n高度=838\n宽度=1119\n{extra}[文本设置]\nfirst=真\n"
            with open(os.path.join(folder, "setting.ini"), "wb") as out:
                out.write(ini.encode("gb18030"))
            self.installs[kind] = folder
        self.count = 0

    def start(self, program, path=None, kind="plain"):
        """Launches PROGRAM on PATH in a fresh home; returns (process, launch time)."""
        self.count += 1
        home = os.path.join(self.work, f"home-{self.count}")
        for sub in ("config/kalamo", "data", "cache", "runtime"):
            os.makedirs(os.path.join(home, sub))
        os.chmod(os.path.join(home, "runtime"), 0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config",
                   XDG_DATA_HOME=f"{home}/data", XDG_CACHE_HOME=f"{home}/cache",
                   XDG_RUNTIME_DIR=f"{home}/runtime")
        for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER"):
            env.pop(name, None)
        if program == "kalamo":
            folder = self.installs[kind]
            with open(f"{home}/config/kalamo/machine.ini", "w") as out:
                out.write(f"[kalamo]\ndizhi={folder}\n")
            argv, cwd = ["./kalamo"], folder
        elif program == "floor":
            argv, cwd = [self.floor_bin], home
        else:
            argv, cwd = ["featherpad"], home
        if path:
            argv.append(path)
        t0 = time.monotonic()
        proc = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        return proc, t0


def visible_windows(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True)
    return found.stdout.split()


def wait_window(proc, t0):
    """Seconds from launch until the process has a viewable window."""
    while True:
        if visible_windows(proc.pid):
            return time.monotonic() - t0
        if proc.poll() is not None:
            raise RuntimeError(f"{proc.args[0]} ended before showing a window")
        if time.monotonic() - t0 > TIMEOUT:
            raise RuntimeError(f"{proc.args[0]} showed no window in {TIMEOUT} s")
        time.sleep(POLL)


def wait_quiet(proc, t0):
    """Seconds from launch until the CPU went quiet: the start of the first span of
    QUIET_SPAN in which the process used at most two clock ticks (a caret blinking is less)."""
    samples = [(time.monotonic(), ticks(proc.pid))]
    while True:
        time.sleep(QUIET_STEP)
        now = (time.monotonic(), ticks(proc.pid))
        samples.append(now)
        span = [s for s in samples if s[0] >= now[0] - QUIET_SPAN]
        if now[0] - span[0][0] >= QUIET_SPAN * 0.9 and now[1] - span[0][1] <= 2:
            return span[0][0] - t0
        if now[0] - t0 > TIMEOUT:
            raise RuntimeError(f"{proc.args[0]} never went quiet")


def stop(proc):
    proc.kill()
    proc.wait()


def main_window(program, pid):
    windows = visible_windows(pid)
    if program != "kalamo":
        return windows[0]
    for wid in windows:  # the statistics window is visible too
        name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True,
                              text=True).stdout
        if name.startswith("Kalamo"):
            return wid
    return windows[0]


def measure_startup(launcher, program):
    proc, t0 = launcher.start(program)
    try:
        return wait_window(proc, t0) * 1000
    finally:
        stop(proc)


def measure_open(launcher, program, chapter):
    """(seconds until window up and CPU quiet, CPU seconds used by then, resident MB then)."""
    path = chapter["gbk" if program == "kalamo" else "utf-8"]
    proc, t0 = launcher.start(program, path)
    try:
        wait_window(proc, t0)
        ready = wait_quiet(proc, t0)
        return ready, ticks(proc.pid) / HZ, rss_mb(proc.pid)
    finally:
        stop(proc)


def measure_key(launcher, program, chapter, keys):
    """Milliseconds of CPU per key typed at the end of the chapter."""
    path = chapter["gbk" if program == "kalamo" else "utf-8"]
    proc, t0 = launcher.start(program, path, kind="typing")
    try:
        wait_window(proc, t0)
        try:
            wait_quiet(proc, t0)
        except RuntimeError:
            pass  # settling before the keys only; a program that never settles still types
        wid = main_window(program, proc.pid)
        # Without a window manager there is nothing to activate: focus the window itself.
        subprocess.run(["xdotool", "windowfocus", "--sync", wid], capture_output=True)
        time.sleep(0.3)
        subprocess.run(["xdotool", "key", "--window", wid, "ctrl+End"], check=True)
        time.sleep(0.7)
        before = ticks(proc.pid)
        subprocess.run(["xdotool", "type", "--delay", "20", "a" * keys], check=True)
        time.sleep(1.0)  # let paced work (statistics, backup) finish
        after = ticks(proc.pid)
        return (after - before) * 1000 / HZ / keys
    finally:
        stop(proc)


def measure_startups(launcher, count):
    """Start-ups of the three and of the floor on the welcome text, in turn, COUNT times."""
    starts = {p: [] for p in PROGRAMS + ("welcome",)}
    for _ in range(count):
        for program in PROGRAMS:
            starts[program].append(measure_startup(launcher, program))
        proc, t0 = launcher.start("floor", WELCOME)
        try:
            starts["welcome"].append(wait_window(proc, t0) * 1000)
        finally:
            stop(proc)
    return starts


def print_welcome(rows, welcome_starts):
    kalamo = statistics.median(rows["start"]["kalamo"] or [0])
    welcome = statistics.median(welcome_starts or [0])
    if not welcome:
        return
    print()
    print(f"The floor started on Kalamo's welcome text (bench/floor/welcome.txt), so that its "
          f"first frame holds the same Chinese: {welcome:.0f} ms; Kalamo ÷ that: "
          f"{kalamo / welcome:.2f}.")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kalamo")
    parser.add_argument("floor")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--keys", type=int, default=300)
    parser.add_argument("--starts", type=int, default=5, help="start-ups of each per round")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="kalamo-side-")
    try:
        chapters = {mb: write_chapter(work, f"chapter-{mb}mb", mb * 1024 * 1024)
                    for mb in (1, 10, 50)}
        launcher = Launcher(work, os.path.abspath(args.kalamo), os.path.abspath(args.floor))
        rows = {key: {p: [] for p in PROGRAMS} for key in
                ("start", "rss10", "ready50", "cpu50", "rss50", "key")}
        welcome_starts = []
        load_before = os.getloadavg()[0]
        failures = []
        for round_no in range(args.rounds + 1):
            try:
                starts = measure_startups(launcher, args.starts)
            except RuntimeError as failure:
                print(f"round {round_no}, start-ups: {failure}", file=sys.stderr, flush=True)
                failures.append(f"round {round_no}, start-ups: {failure}")
                starts = None
            if round_no and starts:
                for program in PROGRAMS:
                    rows["start"][program] += starts[program]
                welcome_starts += starts["welcome"]
            for program in PROGRAMS:
                try:
                    figures = {}
                    _, _, figures["rss10"] = measure_open(launcher, program, chapters[10])
                    figures["ready50"], figures["cpu50"], figures["rss50"] = measure_open(
                        launcher, program, chapters[50])
                    figures["key"] = measure_key(launcher, program, chapters[1], args.keys)
                except RuntimeError as failure:  # one bad round is left out, not the run
                    print(f"round {round_no}, {program}: {failure}", file=sys.stderr, flush=True)
                    failures.append(f"round {round_no}, {program}: {failure}")
                    continue
                if round_no == 0:
                    continue  # the warm-up round
                for key, value in figures.items():
                    rows[key][program].append(value)
            print(f"round {round_no} done", file=sys.stderr, flush=True)
        load_after = os.getloadavg()[0]
        print_table(rows, args, load_before, load_after)
        print_welcome(rows, welcome_starts)
        for failure in failures:
            print(f"left out: {failure}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


LABELS = (
    ("start", "start-up, exec to the main window", "{:.0f} ms"),
    ("rss10", "resident memory, 10 MB chapter open", "{:.0f} MB"),
    ("ready50", "50 MB chapter: window up and CPU quiet", "{:.2f} s"),
    ("cpu50", "50 MB chapter: CPU used until quiet", "{:.2f} s"),
    ("rss50", "resident memory, 50 MB chapter open", "{:.0f} MB"),
    ("key", "CPU per key, end of a 1 MB chapter", "{:.2f} ms"),
)


def print_table(rows, args, load_before, load_after):
    print(f"Medians of {args.rounds} rounds ({args.keys} keys typed per round), {os.cpu_count()} "
          f"cores, load average {load_before:.1f} before and {load_after:.1f} after.")
    print()
    print("| figure | Kalamo | floor | FeatherPad | Kalamo ÷ floor | Kalamo ÷ FeatherPad |")
    print("|---|---|---|---|---|---|")
    for key, label, fmt in LABELS:
        median = {p: statistics.median(rows[key][p] or [0]) for p in PROGRAMS}
        cells = [fmt.format(median[p]) for p in ("kalamo", "floor", "featherpad")]
        ratios = [f"{median['kalamo'] / median[p]:.2f}" if median[p] else "—"
                  for p in ("floor", "featherpad")]
        print(f"| {label} | " + " | ".join(cells + ratios) + " |")
    print()
    print(f"Start-up is the median of {args.starts} starts per round; the other figures one each.")
    print("Every round, in run order:")
    for key, label, fmt in LABELS:
        for p in PROGRAMS:
            values = " ".join(fmt.format(v).split()[0] for v in rows[key][p])
            print(f"  {key:8} {p:11} {values}")


if __name__ == "__main__":
    main()
