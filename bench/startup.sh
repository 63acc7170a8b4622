#!/usr/bin/env bash
# Start-up time to the first shown window and peak memory of the demo program, beside a bare
# Qt window program built the same way. Offscreen unless QT_QPA_PLATFORM says otherwise.
# Usage: bench/startup.sh [build folder] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
locale=${LC_ALL:-de_DE.UTF-8}

measure() { # program → "median milliseconds" "peak KiB"
    local program=$1 times=() peak=0
    for _ in $(seq "$runs"); do
        local start end kib
        start=$(date +%s%N)
        kib=$(env LC_ALL="$locale" /usr/bin/time -f "%M" "$program" 2>&1 >/dev/null | tail -n 1)
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000 )))
        [ "$kib" -gt "$peak" ] && peak=$kib
    done
    local median
    median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
    echo "$median $peak"
}

read -r demo_us demo_kib < <(measure "$build/bench/startup_probe")
read -r bare_us bare_kib < <(measure "$build/bench/bare_window_probe")
awk -v d="$demo_us" -v b="$bare_us" -v dm="$demo_kib" -v bm="$bare_kib" 'BEGIN {
    printf "start-up to first window: %.1f ms, bare Qt window %.1f ms: %.2fx\n", d / 1000, b / 1000, d / b
    printf "peak memory:              %d KiB, bare Qt window %d KiB: %.2fx\n", dm, bm, dm / bm
}'
