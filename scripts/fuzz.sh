#!/usr/bin/env bash
# Builds the fuzzers with clang, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ and runs each for FUZZ_SECONDS (60 by default) on a copy of its seed corpus.
# Fails on any finding; a finding's input is kept in build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

scripts/install-dependencies.sh
CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMONVERA_BUILD_FUZZERS=ON -DMONVERA_BUILD_DEMO=OFF -DMONVERA_BUILD_CLI=ON -DMONVERA_WERROR="${MONVERA_WERROR:-OFF}" -DMONVERA_BUILD_TESTS=OFF -DMONVERA_BUILD_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-fuzz --parallel "$(nproc)"

mkdir -p build-fuzz/findings
for fuzzer in decimal_text keystroke csv; do
    corpus=build-fuzz/corpus/$fuzzer
    rm -rf "$corpus" && mkdir -p "$corpus" && cp fuzz/corpus/$fuzzer/* "$corpus"/
    echo "Fuzzing ${fuzzer} for ${seconds} s"
    build-fuzz/fuzz/${fuzzer}_fuzzer -max_total_time="$seconds" -max_len=2048 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings/${fuzzer}- "$corpus" > build-fuzz/${fuzzer}.log 2>&1 || {
        tail -n 40 build-fuzz/${fuzzer}.log
        echo "The ${fuzzer} fuzzer found a fault; its input is in build-fuzz/findings/" >&2
        exit 1
    }
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/${fuzzer}.log)
    speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' build-fuzz/${fuzzer}.log)
    echo "${fuzzer}: ${runs} executions, ${speed} per second, no finding"
done
