#!/usr/bin/env bash
# Times the scanner workloads against their plain kernels and prints the
# ratios with their targets. Each command runs REPEAT times (default 3);
# the best time counts.
#   bench/scanners/run.sh <build-bin-dir> [repeat]
set -eu
bin=$(cd "${1:?usage: run.sh <build-bin-dir> [repeat]}" && pwd)
repeat=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best wall time in seconds of "$@" run in the current folder
best_time() {
    local best="" t0 t1 t
    for ((k = 0; k < repeat; k++)); do
        t0=$(date +%s%N)
        "$@" >/dev/null
        t1=$(date +%s%N)
        t=$(( t1 - t0 ))
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    awk -v ns="$best" 'BEGIN { printf "%.3f", ns / 1e9 }'
}

failed=0
# report <name> <program seconds> <kernel seconds> <target ratio>
report() {
    awk -v name="$1" -v p="$2" -v k="$3" -v target="$4" 'BEGIN {
        r = p / k
        printf "%-44s %8.3f s %8.3f s %7.3f   <= %-5s %s\n", name, p, k, r, target, (r <= target ? "met" : "MISSED")
        exit (r <= target ? 0 : 1)
    }' || failed=1
}

# run_program <program> <case folder> <data file lines...>
run_program() {
    local program=$1 dir=$work/$2
    shift 2
    mkdir -p "$dir"
    printf '%s\n' "$@" >"$dir/$program.dat"
    (cd "$dir" && best_time "$bin/$program")
}

printf '%-44s %10s %10s %7s   %s\n' "workload" "program" "kernel" "ratio" "target"

p=$(run_program bovelund qtv "bench" "3 50001" "F F" "0" "2" "-100 100")
k=$(cd "$work" && best_time "$bin/qtv_fmod_kernel")
report "bovelund N 3..50001 primes, b -100..100" "$p" "$k" 0.25

p=$(run_program bovelund apsp "bench" "3 4000001" "F F" "3" "2" "1 1")
k=$(cd "$work" && best_time "$bin/is_prime_loop")
report "bovelund N 3..4000001 iST_KZ = 3, b 1..1" "$p" "$k" 3

exit $failed
