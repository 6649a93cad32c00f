#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for SECONDS each, starting from its seeds in
# corpus/, and prints for each the executions, the size of the corpus it ended with and the
# crashes it found. The status is 0 only when no target found anything. What a run finds (the
# grown corpora, the inputs that crashed and the logs) stays in BUILD_DIR/fuzz-runs/.
# Usage: tests/fuzz/run_all.sh BUILD_DIR SECONDS     (after cmake --build --preset fuzz)
set -euo pipefail
build=$(cd "$1" && pwd) seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
runs=$build/fuzz-runs
rm -rf "$runs"

# The longest input of each target: a session reaches lines longer than the cap through its
# stretch byte, so its inputs stay short.
declare -A max_len=([bitmap]=65536 [command_line]=256 [json_session]=4096 [my_dat]=4096)

found=0
for name in bitmap command_line json_session my_dat; do
    fuzzer=$build/tests/fuzz/${name}_fuzz
    corpus=$runs/$name/corpus artifacts=$runs/$name/crashes log=$runs/$name/log
    mkdir -p "$corpus" "$artifacts"
    cp "$here/corpus/$name/"* "$corpus/"
    status=0
    # Memory is watched too: a single allocation over 256 MB, or 1 GB in all, is a finding.
    "$fuzzer" "$corpus" -max_total_time="$seconds" -max_len="${max_len[$name]}" \
        -malloc_limit_mb=256 -rss_limit_mb=1024 -timeout=30 -print_final_stats=1 \
        -artifact_prefix="$artifacts/" >"$log" 2>&1 || status=$?
    executions=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)
    crashes=$(find "$artifacts" -type f | wc -l)
    printf '%-13s executions %9s  corpus %5s  crashes %s\n' \
        "$name" "$executions" "$(find "$corpus" -type f | wc -l)" "$crashes"
    if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
        found=1
        echo "  $name ended with status $status; its log: $log"
        grep -E '^==[0-9]+==ERROR|SUMMARY|deadly signal|out-of-memory|timeout' "$log" | head -5 | sed 's/^/  /'
    fi
done
exit "$found"
