#!/usr/bin/env bash
# Times the scanner workloads against their plain kernels and prints the
# ratios with their targets (best of BENCH_REPEAT runs, default 3).
#   bash bench/scanners/run.sh <build>/bin
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/lib.sh"
[[ ${BENCH_NO_HEADER:-} ]] || bench_header

# Best time of a program on a data file made of the given lines.
run_program() {  # program folder lines...
    local program=$1 dir=$work/$2
    shift 2
    mkdir -p "$dir"
    printf '%s\n' "$@" >"$dir/$program.dat"
    bench_time "$dir" "$bin/$program"
}

p=$(run_program bovelund qtv "bench" "3 50001" "F F" "0" "2" "-100 100")
k=$(bench_time "$work" "$bin/qtv_fmod_kernel")
bench_ratio_row "bovelund N 3..50001 primes, b -100..100" "$p" "$k" 0.25

p=$(run_program bovelund apsp "bench" "3 4000001" "F F" "3" "2" "1 1")
k=$(bench_time "$work" "$bin/is_prime_loop")
bench_ratio_row "bovelund N 3..4000001 iST_KZ = 3, b 1..1" "$p" "$k" 3

p=$(run_program karvolin vantorel "bench" "3 20001" "4" "1" "2" "F F" "1 3" "-2 2" "1 1 1" "1 2 3 4")
k=$(bench_time "$work" "$bin/vantorel_fmod_kernel")
bench_ratio_row "karvolin d 4, N 3..20001, y 1..3, e0 -2..2" "$p" "$k" 0.3

exit $bench_failed
