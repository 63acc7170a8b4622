#!/usr/bin/env python3
"""Runs a Google Benchmark binary and prints each measurement as a ratio to its baseline.

A benchmark named X is paired with XBaseline from the same run.
Usage: report_ratios.py BINARY [benchmark arguments...]
"""
import json
import subprocess
import sys


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    command = [sys.argv[1], "--benchmark_format=json", "--benchmark_repetitions=5",
               "--benchmark_report_aggregates_only=true", "--benchmark_enable_random_interleaving=true", *sys.argv[2:]]
    report = json.loads(subprocess.run(command, check=True, capture_output=True, text=True).stdout)
    medians = {b["run_name"]: b["real_time"] for b in report["benchmarks"] if b.get("aggregate_name") == "median"}
    unit = next(b["time_unit"] for b in report["benchmarks"])
    for name, time in medians.items():
        baseline = medians.get(name + "Baseline")
        if name.endswith("Baseline"):
            continue
        ratio = f"{time / baseline:5.2f}x of {name}Baseline ({baseline:.1f} {unit})" if baseline else "no baseline"
        print(f"{name:32} {time:10.1f} {unit}   {ratio}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
