#!/bin/bash
# Installs what is missing, then builds and runs every test three ways:
# the normal build, the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLURA_SANITIZE=ON -DTELLURA_BUILD_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzz"
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLURA_FUZZ=ON \
      -DTELLURA_SANITIZE=ON -DTELLURA_BUILD_TESTS=OFF -DTELLURA_BUILD_BENCH=OFF
cmake --build build-fuzz -j"$jobs" --target angle_fuzz cli_fuzz
./fuzz/run.sh build-fuzz "${TELLURA_FUZZ_SECONDS:-30}"
echo "== all tests passed"
