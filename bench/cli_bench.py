#!/usr/bin/env python3
"""The command line's speed and memory, each as a ratio to a baseline measured in the same run:

- throughput on 10^6 amounts, both arithmetics, against GNU units (units -t, fed the same
  amounts) and against a floor loop that only reads each line with from_chars and writes a
  number with to_chars (build/bench/cli_floor_loop);
- one amount from a fresh process, against units -t for one amount;
- peak memory converting 1 GB against 1 MB (a stream: it should not grow).

    bench/cli_bench.py [BUILD_DIR]        (default build/; installs units and time if missing)
"""
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

AMOUNTS = 10 ** 6
REPEATS = 5


def install_missing():
    tools = (("units", "units"), ("time", "/usr/bin/time"), ("hyperfine", "hyperfine"))
    missing = [package for package, tool in tools if not shutil.which(tool)]
    if missing:
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "install", "-y", "-qq"] + missing, check=True)


def seconds(command, stdin_path):
    with open(stdin_path, "rb") as source:
        start = time.perf_counter()
        subprocess.run(command, stdin=source, stdout=subprocess.DEVNULL, check=True)
        return time.perf_counter() - start


def median_seconds(command, stdin_path):
    return statistics.median(seconds(command, stdin_path) for _ in range(REPEATS))


def peak_kib(pipeline):
    result = subprocess.run(["bash", "-c", pipeline], capture_output=True, text=True, check=True)
    return int(result.stderr.strip().splitlines()[-1])


def main():
    build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
    monvera = str(build / "cli" / "monvera")
    floor = str(build / "bench" / "cli_floor_loop")
    install_missing()
    rng = random.Random(1999)
    with tempfile.TemporaryDirectory() as folder:
        amounts = Path(folder) / "amounts.txt"
        pairs = Path(folder) / "units.txt"
        values = [f"{rng.randrange(10 ** 7)},{rng.randrange(100):02d}" for _ in range(AMOUNTS)]
        amounts.write_text("".join(v + "\n" for v in values))
        pairs.write_text("".join(f"{v.replace(',', '.')} DEM\nEUR\n" for v in values))

        floor_time = median_seconds([floor], amounts)
        exact_time = median_seconds([monvera, "-f", "DEM", "-t", "EUR"], amounts)
        double_time = median_seconds([monvera, "-f", "DEM", "-t", "EUR", "--arithmetic", "double"], amounts)
        units_time = seconds(["units", "-t"], pairs)
        print(f"throughput, {AMOUNTS} amounts (median of {REPEATS}; units once):")
        print(f"  floor loop {floor_time:.3f} s, exact {exact_time:.3f} s, double {double_time:.3f} s, "
              f"units -t {units_time:.2f} s")
        print(f"  exact:  {units_time / exact_time:5.1f}x faster than units -t, {exact_time / floor_time:.2f}x the floor")
        print(f"  double: {units_time / double_time:5.1f}x faster than units -t, {double_time / floor_time:.2f}x the floor")

        report = Path(folder) / "fresh.json"
        subprocess.run(["hyperfine", "-N", "--warmup", "20", "--runs", "300", "--export-json", str(report),
                        f"{monvera} -f DEM -t EUR 100", "units -t '100 DEM' EUR"],
                       stdout=subprocess.DEVNULL, check=True)
        one, units_one = (r["mean"] for r in json.loads(report.read_text())["results"])
        print(f"one amount, fresh process (hyperfine, 300 runs): monvera {one * 1e3:.2f} ms, "
              f"units -t {units_one * 1e3:.2f} ms, {units_one / one:.1f}x faster")

    measure = "/usr/bin/time -f %M " + monvera + " -f DEM -t EUR > /dev/null"
    small = peak_kib(f"yes 1234,56 | head -c 1000000 | {measure}")
    large = peak_kib(f"yes 1234,56 | head -c 1000000000 | {measure}")
    print(f"peak memory: 1 MB {small} KiB, 1 GB {large} KiB, {large / small:.2f}x")


if __name__ == "__main__":
    main()
