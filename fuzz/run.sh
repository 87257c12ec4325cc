#!/bin/bash
# Runs each fuzz target for a bounded time from the committed seeds; any
# crash, hang or sanitizer report fails.
set -u
build="$1"
seconds="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
status=0
for target in angle cli segy lesson; do
    scratch=$(mktemp -d)
    cp "$here/corpus/$target"/* "$scratch/"
    echo "fuzzing $target for ${seconds}s"
    if ! "$build/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
            -max_len=4096 -print_final_stats=1 -artifact_prefix="$build/fuzz/${target}-" "$scratch" \
            >"$build/fuzz/$target.log" 2>&1; then
        tail -40 "$build/fuzz/$target.log"
        echo "FAIL: $target fuzzing found a problem (see $build/fuzz/$target.log)"
        status=1
    else
        grep -E "stat::number_of_executed_units" "$build/fuzz/$target.log"
    fi
    rm -rf "$scratch"
done
exit $status
