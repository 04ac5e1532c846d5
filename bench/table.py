#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The figures of bench/README.md from the JSON of one sof2bench run.

    tools/bench ... --benchmark_out=after.json --benchmark_out_format=json
    bench/table.py after.json                # one run
    bench/table.py before.json after.json    # before -> after in each cell

Each cell is the median of the run's repetitions: x_baseline at 32,767 and
200,000 lines, the operation's own processor time, and how much that grows
from 32,767 to 200,000 lines.
"""
import json
import sys

OPERATIONS = [
    ("BM_SetMpName", "`SetMpName`"),
    ("BM_BindMessageAppended", "`BindMessage`, appended"),
    ("BM_BindMessageReplaced", "`BindMessage`, replaced"),
    ("BM_AppendBoundMessagesFrom", "viewer"),
    ("BM_LoadThenSave", "load then save"),
]
SMALL, LARGE = 32767, 200000


def medians(path):
    with open(path) as file:
        run = json.load(file)
    found = {}
    for row in run["benchmarks"]:
        if row.get("aggregate_name") == "median":
            family, lines = row["run_name"].split("/")[:2]
            found[(family, int(lines))] = row
    return run["context"], found


def cells(rows, family):
    small, large = rows.get((family, SMALL)), rows.get((family, LARGE))
    if small is None or large is None:
        return None
    return [f"{small['x_baseline']:.2f}x", f"{large['x_baseline']:.2f}x", f"{large['op_cpu_ms']:.2f} ms",
            f"{large['op_cpu_ms'] / small['op_cpu_ms']:.1f}x"]


def baseline(rows):
    small, large = rows.get(("BM_CopyBaseline", SMALL)), rows.get(("BM_CopyBaseline", LARGE))
    if small is None or large is None:
        return "not run"
    return (f"{small['real_time']:.2f} ms at 32,767 lines, {large['real_time']:.1f} ms at 200,000 "
            f"({large['cpu_time']:.2f} ms of processor time)")


def main(paths):
    runs = [medians(path) for path in paths]
    print("| operation | 32,767 lines | 200,000 lines | its own processor time at 200,000 | growth of that from 32,767 |")
    print("|---|---|---|---|---|")
    for family, label in OPERATIONS:
        columns = [cells(rows, family) for _, rows in runs]
        if any(column is None for column in columns):
            continue
        joined = [" → ".join(values) for values in zip(*columns)]
        print(f"| {label} | " + " | ".join(joined) + " |")
    print()
    for context, rows in runs:
        load = ", ".join(f"{value:.1f}" for value in context.get("load_avg", []))
        print(f"- {context['date']}, load average {load}; the baseline copy alone: {baseline(rows)}")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1:])
