#!/bin/bash
# Installs what is missing, then builds and runs every test: the normal
# build, the browser version against it, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a bounded run of each
# fuzz target.
# Here nothing may pass by being skipped: a missing tool fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
export TELLURA_REQUIRE_ALL=1
jobs="$(nproc)"

echo "== build and test"
cmake --preset release
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"

echo "== the browser version: its core against the desktop's, its page in Chromium"
./web/test.sh build

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"

echo "== fuzz"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
./fuzz/run.sh build-fuzz "${TELLURA_FUZZ_SECONDS:-30}"
echo "== all tests passed"
