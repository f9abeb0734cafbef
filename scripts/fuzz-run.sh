#!/usr/bin/env bash
# Runs one fuzz target: fuzz-run.sh SECONDS TARGET ARGS... The test run gives each target a few
# seconds; QOR_FUZZ_SECONDS (as `make fuzz` sets it) runs every target that long instead.
set -euo pipefail
seconds=${QOR_FUZZ_SECONDS:-$1}
target=$2
shift 2
exec "$target" -max_total_time="$seconds" "$@"
