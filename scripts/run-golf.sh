#!/usr/bin/env bash
# Starts the score keeper in the sample data folder (run/), making the folder on first use.
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/bin/golf" ]; then
  echo "golf: the score keeper has no window to start yet in this build" >&2
  exit 1
fi
mkdir -p run
cd run
exec "../$build/bin/golf" "$@"
