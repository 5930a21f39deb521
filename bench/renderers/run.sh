#!/usr/bin/env bash
# Renderer benchmarks. Times whole runs of zevandor and gavelorn (bitmap and
# listing included) against a kernel that only computes the same escape counts,
# checks that both count the same iterations, and measures the peak
# resident memory of a run on the largest image.
#   bash bench/renderers/run.sh <build>/bin
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/lib.sh"
[[ ${BENCH_NO_HEADER:-} ]] || bench_header

# zevandor.dat for a Mandelbrot image of [-2,1] x [-1,1], EPS = 4, y = 1, e = (1, 0).
zevandor_dat() {  # iPow iPixels iT_MAX
    cat <<DAT
bench
F
0.0 0.0
$1
4.0
1.0 1.0 0.0
-2.0 1.0
-1.0 1.0
0
$2
$3
F
2
1 128 0 0 0
129 256 255 255 255
DAT
}

# gavelorn.dat for an order-2 Mandelbrot image of the same ranges, iMode 1
# with Cr = Ci = 0.05, yy = (1, 0), ee0 = (1, 0), ee1 = (0, 0).
gavelorn_dat() {  # iPow iPixels iT_MAX
    cat <<DAT
bench
F
0.0 0.0 0.0 0.0
0.05 0.05
$1
4.0
1.0 1.0 0.0
1
1.0 0.0 1.0 0.0 0.0 0.0
-2.0 1.0
-1.0 1.0
0
$2
$3
F
2
1 128 0 0 0
129 256 255 255 255
DAT
}

# The iteration total from a listing, as an integer.
listing_total() {
    grep -a 'Gesamte' "$1" | sed 's/.*://; s/D/E/' | awk '{printf "%d\n", $1 + 0}'
}

# program pixels iT_MAX iPow: time the program and its kernel on one workload
workload() {
    local prog=$1 pixels=$2 tmax=$3 pow=$4 dir t_prog t_kern sum
    dir=$work/$prog-$pow
    mkdir -p "$dir"
    "${prog}_dat" "$pow" "$pixels" "$tmax" >"$dir/$prog.dat"
    t_prog=$(bench_time "$dir" "$bin/$prog")
    t_kern=$(bench_time "$dir" "$bin/${prog}_kernel" "$pow" "$pixels" "$tmax")
    sum=$("$bin/${prog}_kernel" "$pow" "$pixels" "$tmax")
    if [[ $(listing_total "$dir/bench.ls") != "$sum" ]]; then
        echo "$prog iPow = $pow: iteration total differs from the kernel's ($sum)"
        bench_failed=1
    fi
    bench_ratio_row "$prog $pixels px, iT_MAX $tmax, iPow $pow" "$t_prog" "$t_kern" 1.10
}

workload zevandor 2048 256 2
workload zevandor 2048 256 7
workload gavelorn 1024 128 2
workload gavelorn 1024 128 7

dir=$work/zevandor-memory
mkdir -p "$dir"
zevandor_dat 2 16384 2 >"$dir/zevandor.dat"
bench_memory_row "zevandor 16384 px, iT_MAX 2: peak memory" "$(bench_peak_kib "$dir" "$bin/zevandor")" 16

exit $bench_failed
