#!/usr/bin/env bash
# Runs the benchmarks and ends with one line per figure: "<name>: <ratio> x <baseline>".
set -euo pipefail
bin=$1
# The round list benchmark shows real Qt windows; without a display they go to the offscreen platform.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$bin" --benchmark_format=console --benchmark_out="$out" --benchmark_out_format=json
python3 - "$out" <<'PY'
import json, sys
# A benchmark timed by hand (best of a few runs) carries the suffix "/manual_time".
runs = {b["name"].removesuffix("/manual_time"): b for b in json.load(open(sys.argv[1]))["benchmarks"]}
# A figure is a pair of the same run: "<name>/measured" and "<name>/<baseline>".
for name in sorted({n.split("/")[0] for n in runs}):
    m = runs.get(name + "/measured")
    bases = [n for n in runs if n.startswith(name + "/") and n != name + "/measured"]
    if m and bases:
        b = runs[bases[0]]
        print(f"{name}: {m['real_time'] / b['real_time']:.2f} x {bases[0].split('/', 1)[1]}")
PY
