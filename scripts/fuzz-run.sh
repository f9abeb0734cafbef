#!/usr/bin/env bash
# Runs one fuzz target: fuzz-run.sh SECONDS TARGET ARGS... The test run gives each target a few
# seconds; QOR_FUZZ_SECONDS (as `make fuzz` sets it) runs every target that long instead.
set -euo pipefail
seconds=${QOR_FUZZ_SECONDS:-$1}
target=$2
shift 2
# ASan's allocator keeps what it once mapped for a size class and, by default, never gives freed
# pages back; its quarantine holds 256 MB of freed blocks besides. Inputs that free blocks of ever
# other sizes (pictures of other widths and heights) so let the resident size climb past the RSS
# limit while almost nothing is live, and the long run ends in an out-of-memory that is no fault.
# A smaller quarantine (still the blocks of hundreds of inputs) and freed pages given back keep the
# resident size at what the inputs use; one input that needs more than the limit still fails.
# Options set by the caller come after these and win.
export ASAN_OPTIONS="quarantine_size_mb=64:allocator_release_to_os_interval_ms=100${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
exec "$target" -max_total_time="$seconds" "$@"
