#!/usr/bin/env python3
"""vornhost beside the Python program scene_table.py (configparser and the csv module) on the same
generated configuration: time and peak memory of whole processes, natively and under Wine, with
each figure's ratio.

    compare_show.py NATIVE_BUILD [WINDOWS_BUILD]

    RUNS     paired runs in turn of every contender (default 9); each figure is their median
    SCENES   scenes of the main comparison (default 1600, 256 layers each)
    GROWTH   scene counts of the growth fit of show (default "100 200 400 800 1600 3200")
    LIMIT    scenes of the show at the store's limit of keys in a section (default 4096, the
             limit: hostkit/ini/ini_file.h kMaxSectionKeys), natively and under Wine
    PEER     the Python that runs the script (default /usr/bin/python3, Debian's own: a version
             manager's shim in front of python3 adds its own start-up to every run)

The memory floor of a task is the program's own start (the peak of `vornhost --version`, measured
with the same build) plus the monitor's data model (256 name pointers per scene and a 64-byte block
per name a scene holds) plus the file for show, and the file and its new text for an edit, which
holds one monitor at a time: the edited one is gone before the fresh one reads the new text back.
Every peak is printed against its floor.
"""
import math
import os
import pathlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
MIB = 1024 * 1024
POINTER_BYTES = 8  # the native build is 64-bit
WINE_POINTER_BYTES = 4  # the Windows build is 32-bit
NAME_BLOCK_BYTES = 64
SCENE_POINTERS = 256
MAX_SCENE_NAMES = 256


def run(command, setup=None):
    """Seconds and peak resident KiB of one whole process (its own, from wait4)."""
    if setup:
        setup()
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    took = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"compare_show.py: {' '.join(map(str, command))} exited {process.returncode}")
    return took, usage.ru_maxrss


def paired(runs, contenders):
    """Runs every contender once per round, the rounds in turn; the median seconds and peak KiB of each."""
    results = {name: ([], []) for name in contenders}
    for _ in range(runs):
        for name, (command, setup) in contenders.items():
            took, peak = run(command, setup)
            results[name][0].append(took)
            results[name][1].append(peak)
    return {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}


def model_floor(config, pointer_bytes=POINTER_BYTES):
    """Bytes of the data model's floor for the configuration's scenes (scene_table.py's layout)."""
    scenes = names = 0
    in_scenes = False
    with open(config, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                in_scenes = line == "[scenes]"
            elif in_scenes and "=" in line:
                scenes += 1
                value = line.split("=", 1)[1].strip()
                names += min(MAX_SCENE_NAMES, len(value.split(","))) if value else 0
    return scenes * SCENE_POINTERS * pointer_bytes + names * NAME_BLOCK_BYTES


def task_floors(start_bytes, model_bytes, file_bytes):
    """The floor of each task: the program's start, the data model, the file (and an edit's new text)."""
    show = start_bytes + model_bytes + file_bytes
    return {"show": show, "edit --diff": show + file_bytes, "edit --save": show + file_bytes}


def slope(counts, seconds):
    """The exponent k of the least-squares fit seconds = c * counts^k."""
    xs = [math.log(n) for n in counts]
    ys = [math.log(max(s, 1e-6)) for s in seconds]
    mx, my = statistics.mean(xs), statistics.mean(ys)
    return sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def main(argv):
    if not argv or len(argv) > 2:
        sys.stderr.write(__doc__)
        return 2
    native = pathlib.Path(argv[0]) / "bin" / "vornhost"
    windows = pathlib.Path(argv[1]) if len(argv) > 1 else None
    wine = windows / "wine-run.sh" if windows else None
    if wine is not None and not wine.exists():
        wine = None
    runs = int(os.environ.get("RUNS", "9"))
    main_scenes = int(os.environ.get("SCENES", "1600"))
    growth = [int(n) for n in os.environ.get("GROWTH", "100 200 400 800 1600 3200").split()]
    peer = os.environ.get("PEER", "/usr/bin/python3")
    script = HERE / "scene_table.py"
    described = subprocess.run([peer, script, "describe"], capture_output=True, text=True, check=True).stdout.strip()
    print(f"peer: {script.name} run by {peer}: {described}; {runs} paired runs in turn, medians")

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)

        def generate(scenes):
            folder = work / f"s{scenes}"
            if not folder.exists():
                subprocess.run([peer, script, "write", folder, str(scenes)], check=True)
            return folder / "scenes.ini"

        config = generate(main_scenes)
        edited = config.with_name("edited.ini")
        fresh = lambda: shutil.copyfile(config, edited)  # noqa: E731 - a save replaces it each run
        file_bytes = config.stat().st_size
        floor = model_floor(config)
        start_kib = paired(runs, {"start": ([native, "--version"], None)})["start"][1]
        floors = task_floors(start_kib * 1024, floor, file_bytes)
        tasks = {
            "show": ([native, "--config", config, "show"], [peer, script, "show", config], None),
            "edit --diff": ([native, "--config", edited, "edit", "--add-scene", "X", "--diff"],
                            [peer, script, "add-scene", edited, "X", "diff"], fresh),
            "edit --save": ([native, "--config", edited, "edit", "--add-scene", "X", "--save"],
                            [peer, script, "add-scene", edited, "X", "save"], fresh),
        }
        print(f"\n{main_scenes} scenes x 256 layers, {file_bytes / MIB:.2f} MiB file; "
              f"data model floor {floor / MIB:.2f} MiB; vornhost --version peaks at {start_kib / 1024:.1f} MiB")
        print(f"{'task':<13} {'peer_s':>8} {'vornhost_s':>10} {'peer/vh':>8} {'(>=4)':>5} "
              f"{'peer_MiB':>9} {'vh_MiB':>8} {'floor_MiB':>9} {'vh/floor':>8} {'(<=1.15)':>8}")
        native_seconds = {}
        for task, (host, script_command, setup) in tasks.items():
            got = paired(runs, {"peer": (script_command, setup), "vornhost": (host, setup)})
            (peer_s, peer_kib), (host_s, host_kib) = got["peer"], got["vornhost"]
            native_seconds[task] = host_s
            peak = host_kib * 1024
            print(f"{task:<13} {peer_s:>8.3f} {host_s:>10.3f} {peer_s / host_s:>8.2f} {'':>5} "
                  f"{peer_kib / 1024:>9.1f} {peak / MIB:>8.1f} {floors[task] / MIB:>9.1f} "
                  f"{peak / floors[task]:>8.3f}", flush=True)

        if wine is not None:
            exe = windows / "bin" / "vornhost.exe"
            # The 32-bit build's floor: its own start under Wine, pointers of 4 bytes.
            wine_model = model_floor(config, WINE_POINTER_BYTES)
            print(f"\nUnder Wine ({exe}), less each build's own `vornhost --version`; the peak against the "
                  f"32-bit floor (wine's own --version peak, {wine_model / MIB:.2f} MiB of data model):")
            print(f"{'task':<13} {'wine_s':>8} {'wine_ver_s':>10} {'native_s':>9} {'native_ver_s':>12} "
                  f"{'wine_work/native_work':>22} {'(<=1.5)':>7} {'wine_MiB':>8} {'floor_MiB':>9} "
                  f"{'wine/floor':>10}")
            for task, (host, _, setup) in tasks.items():
                wine_host = [wine, exe] + [windows_path(a) if isinstance(a, pathlib.Path) else a for a in host[1:]]
                got = paired(runs, {"wine": (wine_host, setup), "wine_version": ([wine, exe, "--version"], None),
                                    "native": (host, setup), "native_version": ([native, "--version"], None)})
                w, wv, n, nv = (got[k][0] for k in ("wine", "wine_version", "native", "native_version"))
                wine_floor = task_floors(got["wine_version"][1] * 1024, wine_model, file_bytes)[task]
                wine_peak = got["wine"][1] * 1024
                print(f"{task:<13} {w:>8.3f} {wv:>10.3f} {n:>9.3f} {nv:>12.4f} {(w - wv) / (n - nv):>22.2f} "
                      f"{'':>7} {wine_peak / MIB:>8.1f} {wine_floor / MIB:>9.1f} {wine_peak / wine_floor:>10.3f}",
                      flush=True)

        limit = int(os.environ.get("LIMIT", "4096"))
        at_limit = generate(limit)
        limit_bytes = at_limit.stat().st_size
        print(f"\nshow at the limit of keys in a section: {limit} scenes x 256 layers, "
              f"{limit_bytes / MIB:.2f} MiB file; each build's floor is its own start, its data model and the file")
        contenders = {"native": ([native, "--config", at_limit, "show"], None),
                      "native_version": ([native, "--version"], None)}
        pointers = {"native": POINTER_BYTES}
        if wine:
            contenders["wine"] = ([wine, windows / "bin" / "vornhost.exe", "--config", windows_path(at_limit), "show"],
                                  None)
            contenders["wine_version"] = ([wine, windows / "bin" / "vornhost.exe", "--version"], None)
            pointers["wine"] = WINE_POINTER_BYTES
        got = paired(max(3, runs // 3), contenders)
        print(f"{'build':<8} {'seconds':>8} {'peak_MiB':>9} {'floor_MiB':>9} {'peak/floor':>10}")
        for name in pointers:
            seconds, kib = got[name]
            # Under Wine the peak is the whole process's, wine's loader and libraries included, as
            # is the start it is measured against.
            limit_floor = task_floors(got[name + "_version"][1] * 1024, model_floor(at_limit, pointers[name]),
                                      limit_bytes)["show"]
            print(f"{name:<8} {seconds:>8.3f} {kib / 1024:>9.1f} {limit_floor / MIB:>9.1f} "
                  f"{kib * 1024 / limit_floor:>10.3f}", flush=True)

        print("\nGrowth of show (seconds less --version; exponent of the least-squares fit, 1 is linear):")
        print(f"{'scenes':>8} {'native_s':>9}" + (f" {'wine_s':>9}" if wine else ""))
        native_work, wine_work = [], []
        for scenes in growth:
            path = generate(scenes)
            contenders = {"native": ([native, "--config", path, "show"], None),
                          "native_version": ([native, "--version"], None)}
            if wine:
                contenders["wine"] = ([wine, windows / "bin" / "vornhost.exe", "--config", windows_path(path), "show"],
                                      None)
                contenders["wine_version"] = ([wine, windows / "bin" / "vornhost.exe", "--version"], None)
            got = paired(max(3, runs // 3), contenders)
            native_work.append(got["native"][0] - got["native_version"][0])
            line = f"{scenes:>8} {native_work[-1]:>9.4f}"
            if wine:
                wine_work.append(got["wine"][0] - got["wine_version"][0])
                line += f" {wine_work[-1]:>9.4f}"
            print(line, flush=True)
        line = f"{'exponent':>8} {slope(growth, native_work):>9.2f}"
        if wine:
            line += f" {slope(growth, wine_work):>9.2f}"
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
