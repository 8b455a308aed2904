#!/usr/bin/env bash
# Starts the score keeper on the sample data folder run/ (made with sample golfers, courses, rounds
# and the two sounds when it holds no data yet). Arguments after the build folder go to golf: the
# first chooses the background picture (1, 2 or 3).
# Usage: scripts/run-golf.sh [BUILD] [ARGUMENT...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ $# -gt 0 ] && shift

if [ ! -x "$build/bin/golf" ]; then
  echo "run-golf: $build/bin/golf is not built yet (make build)" >&2
  exit 1
fi
bin=$(cd "$build/bin" && pwd)
if [ ! -x "$bin/cmd" ]; then
  echo "run-golf: the command processor $bin/cmd is missing: no sounds, no printing" >&2
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run-golf: DISPLAY is not set, so there is no screen to show Tevora on." >&2
  echo "run-golf: run it from a desktop session, or over ssh -X, or with xvfb-run to start it unseen." >&2
  exit 1
fi

mkdir -p run
if ! find run -maxdepth 1 -type f \( -iname GOLFER.DAT -o -iname COURSE.DAT -o -iname ROUNDS.DA2 \
     -o -iname ROUNDS.DAT \) | grep -q .; then
  python3 scripts/make-sample-data.py run --sounds
fi

cd run
# golf ends with 1 after a normal run and 0 when its window could not be made.
set +e
"$bin/golf" "$@"
code=$?
set -e
case $code in
  1) exit 0 ;;
  0) echo "run-golf: the score keeper could not open its window" >&2; exit 1 ;;
  *) exit "$code" ;;
esac
