#!/usr/bin/env python3
"""Reads what bench/run.sh wrote to its results folder and prints every
figure against its target as a Markdown table."""

import json
import statistics
import sys
from pathlib import Path

UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
PLAYERS = ("program", "feh", "animate")
FAST_SETTING = {"program": "pointer over the window",
                "feh": "-D 0.01", "animate": "-delay 16x1000"}
START_AGAINST_EMPTY = 1.39
SLOW_CPU_PERCENT = 0.3
PEAK_MB = 48
DRIFT_MS = 10
DRIFT_STEPS = 120


def load_benchmarks(path):
    """Google Benchmark's JSON: the best of the repetitions where there are
    several, the single run otherwise; keyed by the benchmark's own name."""
    runs = {}
    for entry in json.loads(path.read_text())["benchmarks"]:
        if entry.get("error_occurred"):
            continue
        if entry.get("run_type") == "aggregate":
            if entry.get("aggregate_name") != "min":
                continue
            name = entry["run_name"].split("/repeats:")[0]
        else:
            name = entry["name"]
        entry["ms"] = entry["real_time"] * UNIT_MS[entry["time_unit"]]
        runs[name] = entry
    return runs


def startup_medians(path):
    figures = {}
    for line in path.read_text().split("\n"):
        fields = line.split()
        if len(fields) != 4:
            continue
        who, mapped, painted, picture = fields
        for name, value in (("mapped", mapped), ("painted", painted), ("picture", picture)):
            if value != "-":
                figures.setdefault((who, name), []).append(float(value))
    return {key: (statistics.median(values), len(values)) for key, values in figures.items()}


def read_pairs(path):
    values = {}
    for line in path.read_text().split("\n"):
        fields = line.split()
        if fields:
            values[fields[0]] = [float(field) for field in fields[1:]]
    return values


def fast_runs(path):
    """bench/run.sh's runs at the fastest pace: per player, each run's CPU
    (its own, its X server's, both) in % of a core, pace and peak memory."""
    runs = {}
    if not path.exists():
        return runs
    for line in path.read_text().split("\n"):
        fields = line.split()
        if len(fields) != 7:
            continue
        who, ticks, xvfb_ticks, seconds, per_second, pace, hwm = fields
        scale = 100 / float(per_second) / float(seconds)
        runs.setdefault(who, []).append({
            "cpu": float(ticks) * scale, "xvfb": float(xvfb_ticks) * scale,
            "sum": (float(ticks) + float(xvfb_ticks)) * scale,
            "pace_ms": None if pace == "-" else float(pace),
            "hwm_kb": None if hwm == "-" else float(hwm)})
    return runs


def median_of(runs, key):
    return statistics.median(run[key] for run in runs)


def read_changes(path):
    """picture_changes' output: the times of the changes, and the rest by name."""
    figures = {"changes": []}
    if not path.exists():
        return figures
    for line in path.read_text().split("\n"):
        fields = line.split()
        if not fields:
            continue
        if fields[0] == "change":
            figures["changes"].append(float(fields[2]))
        elif len(fields) >= 2:
            figures[fields[0]] = [float(field) for field in fields[1:]]
    return figures


def cpu_while_stepping(figures):
    """The player's CPU use from its first timed step to its last, in % of a
    core, or None."""
    changes = figures["changes"]
    if "cpu_ticks" not in figures or len(changes) < 2:
        return None
    ticks, per_second = figures["cpu_ticks"]
    return 100 * ticks / per_second / ((changes[-1] - changes[0]) / 1000)


def drift_ms(figures):
    """How far the last step seen lies from where the pace puts it, counting
    from the first: (step n − step 1) − (n − 1) × 500 ms, and n."""
    changes = figures["changes"]
    if len(changes) < 2:
        return None
    return changes[-1] - changes[0] - (len(changes) - 1) * 500, len(changes)


def megabytes(kib, mib=True):
    text = f"{kib * 1024 / 1e6:.1f} MB"
    return text + (f" ({kib / 1024:.1f} MiB)" if mib else "")


def verdict(ok):
    return "met" if ok else "**missed**"


def main():
    results = Path(sys.argv[1])
    rows = []

    def row(figure, measured, target="", met=None):
        rows.append((figure, measured, target, "" if met is None else verdict(met)))

    design = load_benchmarks(results / "design.json")
    handlers = load_benchmarks(results / "handlers.json")

    read = design.get("BM_ReadRecord")
    if read:
        row("Design record read (parse only)", f"{read['ms'] * 1000:.0f} µs")
    def best(name, field="ms"):
        entry = design.get(name)
        if not entry:
            return None
        if field == "ms":
            return entry["ms"]
        return entry["cpu_time"] * UNIT_MS[entry["time_unit"]]

    serial = best("BM_DecodeSerial")
    reusing = best("BM_DecodeSerialReusingMemory")
    parallel = best("BM_DecodeParallel")
    parallel_cpu = best("BM_DecodeParallel", "cpu")
    djpeg = best("BM_Djpeg")
    djpeg_start = best("BM_DjpegStartOnly")
    cores = int((results / "cores.txt").read_text().strip())
    if serial:
        row("Decode of the 19 pictures, serial, into fresh memory as the program does",
            f"{serial:.1f} ms")
    if reusing:
        row("Decode of the 19, serial, each into memory already mapped (the decoder alone)",
            f"{reusing:.1f} ms")
    if serial and parallel:
        row(f"Record read, parallel decode and sharing, as the program does ({cores} cores)",
            f"{parallel:.1f} ms = {parallel / serial:.2f} × serial decode",
            "≤ 0.35 × serial", parallel / serial <= 0.35)
    compute = best("BM_ComputeSerial")
    compute_parallel = best("BM_ComputeParallel")
    if compute and compute_parallel:
        threads = design["BM_ComputeParallel"].get("threads", cores)
        row(f"Pure arithmetic on {threads:.0f} threads against one (what this machine gives)",
            f"{compute_parallel / compute:.2f} × serial = {compute / compute_parallel:.1f} cores "
            f"(an idle machine: {1 / threads:.2f} ×)")
    if parallel and parallel_cpu:
        row("CPU time of the parallel decode, all workers",
            f"{parallel_cpu:.1f} ms: {parallel_cpu / parallel:.1f} cores busy on average")
    if djpeg:
        row("djpeg on the same 19 streams, one command each", f"{djpeg:.1f} ms")
    if serial and djpeg:
        row("Serial decode against djpeg", f"{serial / djpeg:.2f} × djpeg", "≤ 1.2 × djpeg",
            serial / djpeg <= 1.2)
    if djpeg and djpeg_start and djpeg <= djpeg_start * 1.2:
        row("djpeg less its process start",
            f"not measurable this run: 19 starts on a 16 × 16 picture took {djpeg_start:.1f} ms, "
            "as long as the real decoding (machine too busy)")
    elif reusing and djpeg and djpeg_start:
        decode_only = djpeg - djpeg_start
        row("djpeg less its process start (19 runs on a 16 × 16 picture took "
            f"{djpeg_start:.1f} ms)", f"{decode_only:.1f} ms (an estimate)")
        row("The decoder alone against djpeg's decoding alone",
            f"{reusing / decode_only:.2f} × djpeg", "≤ 1.2 × djpeg", reusing / decode_only <= 1.2)

    for name, label in (("BM_Tick/shown:0", "One tick (hidden window)"),
                        ("BM_Tick/shown:1", "One tick (shown window)"),
                        ("BM_PointerMove/hand_drive:0", "One pointer move (speed)"),
                        ("BM_PointerMove/hand_drive:1", "One pointer move (hand-drive)")):
        run = handlers.get(name)
        if run:
            total = run.get("allocs_total", 0)
            # A few in all, however many calls, are the first call's one-off
            # (see bench/handlers_bench.cpp), not a cost of every event.
            counted = "none" if total == 0 else f"{total:.0f}"
            row(label, f"{run['ms'] * 1e6:.0f} ns; heap allocations: {counted} in "
                f"{run['iterations']:,} calls", "none per event",
                run["allocs_per_iter"] < 1e-3)
    def cpu_us(entry):
        return entry["cpu_time"] * UNIT_MS[entry["time_unit"]] * 1000

    for name, entry in handlers.items():
        if name.startswith("BM_TickAndRepaint"):
            row("One tick with the toolkit's repaint (offscreen platform)",
                f"{entry['ms'] * 1000:.0f} µs, {cpu_us(entry):.0f} µs CPU (all threads), "
                f"{entry['allocs_per_iter']:.1f} heap allocations a tick, all in Qt")
        if name.startswith("BM_DrawPicture"):
            what = ("only the change from its neighbour" if "change_only:1" in name
                    else "all of a picture")
            row(f"Drawing {what} ({entry.get('label', '?')} pixels)",
                f"{entry['ms'] * 1000:.0f} µs, {cpu_us(entry):.0f} µs CPU (all threads), "
                f"{entry['allocs_per_iter']:.1f} heap allocations")

    startup = startup_medians(results / "startup.txt")
    ours = startup.get(("program", "painted"))
    ours_picture = startup.get(("program", "picture"))
    feh = startup.get(("feh", "picture"))
    animate = startup.get(("animate", "picture"))
    if ours:
        row("Start to window on screen (mapped and painted), median",
            f"{ours[0]:.0f} ms (n = {ours[1]})")
    if feh:
        row("feh: start to its one picture on screen, median", f"{feh[0]:.0f} ms (n = {feh[1]})")
    if animate:
        row("animate: start to the first of the 18 on screen, median",
            f"{animate[0]:.0f} ms (n = {animate[1]})")
    bare = startup.get(("bare_qt", "painted"))
    if bare:
        row("An empty Qt window of the same size (the toolkit's floor), median",
            f"{bare[0]:.0f} ms (n = {bare[1]})" + (f" = {bare[0] / feh[0]:.2f} × feh" if feh else ""))
    if ours and bare:
        row("Window on screen against the empty Qt window", f"{ours[0] / bare[0]:.2f} × empty",
            f"≤ {START_AGAINST_EMPTY} × empty", ours[0] / bare[0] <= START_AGAINST_EMPTY)
    if ours and feh:
        row("Window on screen against feh", f"{ours[0] / feh[0]:.2f} × feh", "≤ 1.5 × feh",
            ours[0] / feh[0] <= 1.5)
    if ours and animate:
        row("Window on screen against animate", f"{ours[0] / animate[0]:.2f} × animate",
            "≤ 0.3 × animate", ours[0] / animate[0] <= 0.3)
    if ours_picture:
        row("Start to the first picture (comes with the first tick, 500 ms after start-up)",
            f"{ours_picture[0]:.0f} ms")

    memory = read_pairs(results / "memory_cpu.txt")
    fast = fast_runs(results / "fast.txt")
    drift = {who: read_changes(results / f"drift_{who}.txt") for who in PLAYERS}

    def percent(entry):
        ticks, seconds, per_second = entry
        return 100 * ticks / per_second / seconds

    if "cpu_ticks_slow" in memory:
        slow = percent(memory["cpu_ticks_slow"])
        peers = [(who, cpu_while_stepping(drift[who])) for who in PLAYERS[1:]]
        beside = ", ".join(f"{who} {value:.2f} %" for who, value in peers if value is not None)
        row("CPU use at the stored 500 ms", f"{slow:.2f} % of a core "
            f"(over {memory['cpu_ticks_slow'][1]:.0f} s)"
            + (f"; beside it, over their 120 steps, {beside}" if beside else ""),
            f"≤ {SLOW_CPU_PERCENT} %", slow <= SLOW_CPU_PERCENT)
    if "xvfb_ticks_slow" in memory:
        row("X server's CPU meanwhile, at 500 ms",
            f"{percent(memory['xvfb_ticks_slow']):.2f} % of a core")

    for who in PLAYERS:
        runs = fast.get(who)
        if not runs:
            continue
        paces = [run["pace_ms"] for run in runs if run["pace_ms"]]
        pace = f", a picture each {statistics.median(paces):.1f} ms" if paces else ""
        row(f"At the fastest pace: {who} ({FAST_SETTING[who]}), median of {len(runs)} runs",
            f"{median_of(runs, 'cpu'):.2f} % of a core, its X server "
            f"{median_of(runs, 'xvfb'):.2f} %: {median_of(runs, 'sum'):.2f} % together{pace}")
    if "program" in fast and "animate" in fast:
        ours_fast = median_of(fast["program"], "sum")
        theirs = median_of(fast["animate"], "sum")
        beside = f"; feh {median_of(fast['feh'], 'sum'):.2f} %" if "feh" in fast else ""
        row("CPU at the fastest pace, the player's and its X server's together",
            f"{ours_fast:.2f} % against animate's {theirs:.2f} % "
            f"({ours_fast / theirs:.2f} ×){beside}", "≤ animate's", ours_fast <= theirs)

    peaks = {who: [] for who in PLAYERS}
    for key in ("hwm_kb_playing",):
        if key in memory:
            peaks["program"].append(memory[key][0])
    for who in PLAYERS:
        peaks[who] += [run["hwm_kb"] for run in fast.get(who, []) if run["hwm_kb"]]
        if drift[who].get("hwm_kb"):
            peaks[who].append(drift[who]["hwm_kb"][0])
    if "hwm_kb_playing" in memory:
        kib = memory["hwm_kb_playing"][0]
        row("Peak resident memory (VmHWM) of the program, after 3 s playing", megabytes(kib),
            f"≤ {PEAK_MB} MB", kib * 1024 <= PEAK_MB * 1e6)
    if peaks["program"]:
        most = max(peaks["program"])
        others = ", ".join(f"{who} {megabytes(max(peaks[who]), mib=False)}"
                           for who in PLAYERS[1:] if peaks[who])
        row("Peak resident memory (VmHWM), the most of each one's runs at 500 ms and at the "
            "fastest pace", f"program {megabytes(most)}; beside it {others}",
            f"≤ {PEAK_MB} MB", most * 1024 <= PEAK_MB * 1e6)
    for key in ("rssanon", "rssfile"):
        if key in memory:
            row(f"The program's {'RssAnon' if key == 'rssanon' else 'RssFile'} "
                "at the fastest pace", megabytes(memory[key][0]))

    drifts = {who: drift_ms(drift[who]) for who in PLAYERS}
    if drifts["program"] is not None:
        ours_drift, steps = drifts["program"]
        others = ", ".join(f"{who} {value[0]:+.0f} ms" for who, value in drifts.items()
                           if who != "program" and value is not None)
        row(f"Drift over {steps} steps at 500 ms: (step {steps} − step 1) − {steps - 1} × 500 ms",
            f"program {ours_drift:+.1f} ms; beside it {others}", f"within ±{DRIFT_MS} ms",
            steps == DRIFT_STEPS and abs(ours_drift) <= DRIFT_MS)
        for who, value in drifts.items():
            if value is not None and value[1] != DRIFT_STEPS:
                row(f"Drift run of {who}", f"only {value[1]} of {DRIFT_STEPS} steps seen")

    load_start = (results / "load_start.txt").read_text().split()[0]
    load_end = (results / "load_end.txt").read_text().split()[0]
    nice = (results / "nice.txt").read_text().strip()
    priority = "" if nice == "0" else f", benchmarks run at nice {nice}"
    print(f"Load average {load_start} at the start, {load_end} at the end, on {cores} cores"
          f"{priority}.\n")
    print("| figure | measured | target | |")
    print("|---|---|---|---|")
    for figure, measured, target, met in rows:
        print(f"| {figure} | {measured} | {target} | {met} |")


if __name__ == "__main__":
    main()
