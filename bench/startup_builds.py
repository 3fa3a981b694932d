#!/usr/bin/env python3
"""Start-up of several Kalamo builds beside the floor, in the same rounds under the X server
in $DISPLAY: each round starts the floor and then every build once, in turn, so a busy moment
of the machine hits them alike. Round 0 warms the page cache and is not counted.

    python3 bench/startup_builds.py ROUNDS FLOOR_BIN KALAMO_BIN...

with DISPLAY naming a running X server (`source scripts/start-xvfb.sh; start_x` starts a
private one).

Each Kalamo binary runs from a copy (with libkalamo_media.so when one lies beside it) in a
folder holding a completed first run, exactly as side_by_side.py starts it.
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import side_by_side as sbs  # noqa: E402


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    rounds, floor, builds = int(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    work = tempfile.mkdtemp(prefix="kalamo-startup-builds-")
    try:
        launchers = []
        for i, build in enumerate(builds):
            folder = os.path.join(work, f"build-{i}")
            os.makedirs(folder)
            launchers.append(sbs.Launcher(folder, os.path.abspath(build), floor))
        rows = {"floor": []} | {b: [] for b in builds}
        for round_no in range(rounds + 1):
            figures = {"floor": sbs.measure_startup(launchers[0], "floor")}
            for build, launcher in zip(builds, launchers):
                figures[build] = sbs.measure_startup(launcher, "kalamo")
            if round_no:
                for name, value in figures.items():
                    rows[name].append(value)
        floor_median = statistics.median(rows["floor"])
        print(f"Medians of {rounds} rounds, load average {os.getloadavg()[0]:.1f} at the end.")
        print(f"  floor: {floor_median:.0f} ms")
        for build in builds:
            median = statistics.median(rows[build])
            print(f"  {build}: {median:.0f} ms, {median / floor_median:.2f} x the floor")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
