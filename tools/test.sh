#!/usr/bin/env bash
# Builds and runs every test: the plain build with all its tests, then a
# build under AddressSanitizer and UndefinedBehaviorSanitizer, where the unit
# tests run again and every program meets its corpus of bad data files.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -DRN_REQUIRE_TESTS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" -LE robustness
cmake -S . -B build-san -DRN_SANITIZE=ON -DRN_REQUIRE_TESTS=ON
cmake --build build-san -j"$jobs"
ctest --test-dir build-san --output-on-failure -j"$jobs" -L 'unit|robustness'
