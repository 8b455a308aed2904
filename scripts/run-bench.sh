#!/usr/bin/env bash
# Runs the benchmarks and ends with one line per figure: "<name>: <ratio> x <baseline>".
set -euo pipefail
bin=$1
# The benchmarks that show windows run in a real X server: without a display, an Xvfb that the
# benchmark starts itself (bench/bench_display.h).
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$bin" --benchmark_format=console --benchmark_out="$out" --benchmark_out_format=json
python3 - "$out" <<'PY'
import json, sys
# A benchmark timed by hand (best of a few runs) carries the suffix "/manual_time".
runs = {b["name"].removesuffix("/manual_time"): b for b in json.load(open(sys.argv[1]))["benchmarks"]}
SECONDS = {"s": 1.0, "ms": 1e-3, "us": 1e-6, "ns": 1e-9}
# A figure is a pair of the same run: "<name>/measured" and "<name>/<baseline>". When the measured
# side timed its baseline in turns with itself (the counter "paired_baseline_s"), the figure is
# taken against that: both sides then met the same state of the machine.
for name in sorted({n.split("/")[0] for n in runs}):
    m = runs.get(name + "/measured")
    bases = [n for n in runs if n.startswith(name + "/") and n != name + "/measured"]
    if m and bases:
        b = runs[bases[0]]
        base = m.get("paired_baseline_s") or b["real_time"] * SECONDS[b["time_unit"]]
        print(f"{name}: {m['real_time'] * SECONDS[m['time_unit']] / base:.2f} x {bases[0].split('/', 1)[1]}")
PY
