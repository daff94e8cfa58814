#!/usr/bin/env python3
"""Prints the figures of one `make bench` run beside their goals and yardsticks.

Usage: bench/summary.py RESULTS_DIR [TEST_TIMES_FILE]
RESULTS_DIR holds each benchmark program's JSON output (<program>.json) and
peak-memory.txt; TEST_TIMES_FILE is what the last `make test` recorded.
"""
import json
import os
import re
import sys


def load_runs(path):
    """Median aggregates by run name (a single run when there are no repetitions)."""
    try:
        with open(path) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return {}
    runs = {}
    for b in data.get("benchmarks", []):
        if b.get("error_occurred"):
            continue
        # Options become part of the name ("BM_Requests200/min_time:2.000").
        name = re.sub(r"/(min_time:[^/]*|real_time)", "", b.get("run_name", b.get("name")))
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                runs[name] = b
        else:
            runs.setdefault(name, b)
    return runs


def ms(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
    return run["real_time"] * scale


def fmt_ms(value):
    return f"{value:.3f} ms" if value < 1 else f"{value:.2f} ms"


def verdict(value, goal, at_most=True):
    met = value <= goal if at_most else value >= goal
    if met:
        return "met"
    off = value / goal if at_most else goal / value
    return f"missed ({off:.1f}x off)"


def main():
    results = sys.argv[1]
    times = sys.argv[2] if len(sys.argv) > 2 else None
    frames = load_runs(os.path.join(results, "bench_frames.json"))
    wire = load_runs(os.path.join(results, "bench_wire.json"))
    requests = load_runs(os.path.join(results, "bench_requests.json"))
    launch = load_runs(os.path.join(results, "bench_launch.json"))
    rows = []

    run = launch.get("BM_LaunchToMaintenance")
    if run:
        rows.append(("launch to the maintenance view, headless",
                     f"{run['ratio']:.2f}x ({run['client_ms']:.1f} ms)", "<= 1.4x",
                     f"curl posting the same bootstrap form: {run['curl_ms']:.1f} ms",
                     verdict(run["ratio"], 1.4)))

    try:
        with open(os.path.join(results, "peak-memory.txt")) as f:
            kb = int(re.search(r"(\d+) KB median", f.read()).group(1))
        mib = kb / 1024
        rows.append(("peak memory, launch to the home desk, headless", f"{mib:.1f} MiB",
                     "<= 16 MiB", "", verdict(mib, 16)))
    except (OSError, AttributeError):
        pass

    full = {n.split("/", 1)[1]: ms(r) for n, r in frames.items() if n.startswith("BM_FullFrame/")}
    if "RootViewController" in full:
        others = {n: v for n, v in full.items() if n != "RootViewController"}
        worst = max(others, key=others.get) if others else None
        slowest = max(full.values())
        yard = f"the other screens at most: {fmt_ms(others[worst])} ({worst})" if worst else ""
        rows.append(("full repaint of the home desk", fmt_ms(full["RootViewController"]),
                     "<= 0.3 ms", yard, verdict(full["RootViewController"], 0.3)))
        rows.append(("full repaint, every screen", f"at most {fmt_ms(slowest)}", "<= 0.3 ms",
                     "", verdict(slowest, 0.3)))

    frame = {n: ms(r) for n, r in frames.items() if n.startswith("BM_Frame/")}
    if frame:
        worst = max(frame, key=frame.get)
        rows.append(("run loop's frame, every screen", f"at most {fmt_ms(frame[worst])}",
                     "<= 0.013 ms", worst.split("/", 1)[1], verdict(frame[worst], 0.013)))

    decode = wire.get("BM_DecodeSquadReply")
    if decode and "bytes_per_second" in decode:
        mbs = decode["bytes_per_second"] / 1e6
        yard = []
        for name, label in (("BM_SimdjsonSquadReply", "simdjson's own tree"),
                            ("BM_DecodeSquadReplyReference", "the reference reader")):
            if name in wire and "bytes_per_second" in wire[name]:
                yard.append(f"{label} {wire[name]['bytes_per_second'] / 1e6:.0f} MB/s")
        size = decode.get("reply_bytes")
        what = f"decoding the {size / 1000:.0f} KB squad reply" if size else "decoding the squad reply"
        rows.append((what, f"{mbs:.0f} MB/s", ">= 200 MB/s", ", ".join(yard),
                     verdict(mbs, 200, at_most=False)))

    run = requests.get("BM_Requests200")
    if run:
        rows.append(("200 requests, Connection / libcurl", f"{run['ratio']:.2f}x",
                     "", f"libcurl's easy interface: {run['libcurl_ms']:.0f} ms", ""))

    if times:
        try:
            with open(times) as f:
                recorded = dict(line.strip().split("=", 1) for line in f if "=" in line)
            total = int(recorded["total"])
            build = int(recorded["build"])
            kind = "warm" if build <= 30 else "build included"
            rows.append((f"make test ({recorded.get('when', 'last run')}, {kind})",
                         f"{total} s", "<= 40 s warm",
                         f"build {build} s, ctest {recorded['ctest']} s, fuzz {recorded['fuzz']} s",
                         verdict(total, 40) if kind == "warm" else ""))
        except (OSError, KeyError, ValueError):
            rows.append(("make test", "not recorded yet", "<= 40 s warm",
                         "run make test first", ""))

    head = ("figure (median)", "now", "goal", "yardstick", "verdict")
    widths = [max(len(r[i]) for r in rows + [head]) for i in range(5)]
    print()
    for r in [head] + rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main()
