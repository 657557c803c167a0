#!/usr/bin/env python3
"""`vornhost show` beside the configparser program of scene_table.py on the same configuration,
natively and under Wine: the best of RUNS runs of each, in seconds.

    compare_show.py NATIVE_BUILD WINDOWS_BUILD [SCENES...]   (default 1600 3200; RUNS=5)
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent


def best_of(runs, command):
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        took = time.perf_counter() - start
        best = took if best is None else min(best, took)
    return best


def main(argv):
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    native, windows = pathlib.Path(argv[0]), pathlib.Path(argv[1])
    counts = [int(n) for n in argv[2:]] or [1600, 3200]
    runs = int(os.environ.get("RUNS", "5"))
    wine = windows / "wine-run.sh"
    print(f"{'scenes':>8} {'python_s':>10} {'native_s':>10} {'wine_s':>10} {'python/native':>14} {'wine/python':>12}")
    with tempfile.TemporaryDirectory() as work:
        for scenes in counts:
            folder = pathlib.Path(work) / f"s{scenes}"
            subprocess.run([sys.executable, HERE / "scene_table.py", "write", folder, str(scenes)], check=True)
            config = folder / "scenes.ini"
            python = best_of(runs, [sys.executable, HERE / "scene_table.py", "show", config])
            host = best_of(runs, [native / "bin" / "vornhost", "--config", config, "show"])
            line = f"{scenes:>8} {python:>10.3f} {host:>10.3f}"
            if wine.exists():
                windows_config = "Z:" + str(config).replace("/", "\\")
                under_wine = best_of(runs, [wine, windows / "bin" / "vornhost.exe", "--config", windows_config, "show"])
                line += f" {under_wine:>10.3f} {python / host:>14.2f} {under_wine / python:>12.2f}"
            else:
                line += f" {'-':>10} {python / host:>14.2f} {'-':>12}"
            print(line, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
