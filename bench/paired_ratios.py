#!/usr/bin/env python3
"""Medians and ranges of each benchmark's repetitions in a Google Benchmark JSON file, and of the
ratios of each repetition to the same repetition of a peer measured in the same run.

    bench/paired_ratios.py out.json BM_PlainBuilderPeer

The run must keep every repetition in the file (DisplayAggregatesOnly, not ReportAggregatesOnly);
--benchmark_enable_random_interleaving=true runs the repetitions of all benchmarks in turn, so
that the paired repetitions ran side by side."""
import json
import statistics
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        benchmarks = json.load(f)["benchmarks"]
    peer_name = sys.argv[2]
    for key in ("real_time", "cpu_time"):
        runs = {}
        for b in benchmarks:
            if b.get("run_type") == "iteration":
                runs.setdefault(b["run_name"].split("/")[0], []).append(b[key])
        peer = runs.get(peer_name)
        print(key)
        for name, times in runs.items():
            line = f"  {name}: median {statistics.median(times):.2f}, range {min(times):.2f}-{max(times):.2f}"
            if peer and name != peer_name and len(peer) == len(times):
                ratios = [t / p for t, p in zip(times, peer)]
                line += (f"; to {peer_name}: median {statistics.median(ratios):.2f},"
                         f" range {min(ratios):.2f}-{max(ratios):.2f}")
            print(line)


if __name__ == "__main__":
    main()
