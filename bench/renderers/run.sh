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
runs=3
fail=0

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

# Best wall time in seconds of $runs runs of a command in folder $1.
best_time() {
    local dir=$1 best="" t0 t1 t i
    shift
    for ((i = 0; i < runs; i++)); do
        t0=$EPOCHREALTIME
        (cd "$dir" && "$@" >/dev/null </dev/null)
        t1=$EPOCHREALTIME
        t=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.6f", b - a }')
        if [[ -z $best ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
    done
    echo "$best"
}

# The iteration total from a listing, as an integer.
listing_total() {
    grep -a 'Gesamte' "$1" | sed 's/.*://; s/D/E/' | awk '{printf "%d\n", $1 + 0}'
}

report() {  # name time kernel_time target
    local ratio ok
    ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.3f", a / b }')
    ok=$(awk -v r="$ratio" -v t="$4" 'BEGIN { print (r <= t) ? 1 : 0 }')
    printf '%-34s %8.3f s  kernel %8.3f s  ratio %5.3f  (target <= %s) %s\n' \
        "$1" "$2" "$3" "$ratio" "$4" "$([[ $ok == 1 ]] && echo ok || echo FAILED)"
    [[ $ok == 1 ]] || fail=1
}

# program pixels iT_MAX iPow: time the program and its kernel on one workload
workload() {
    local prog=$1 pixels=$2 tmax=$3 pow=$4 dir t_prog t_kern sum
    dir=$work/$prog-$pow
    mkdir -p "$dir"
    "${prog}_dat" "$pow" "$pixels" "$tmax" >"$dir/$prog.dat"
    t_prog=$(best_time "$dir" "$bin/$prog")
    t_kern=$(best_time "$dir" "$bin/${prog}_kernel" "$pow" "$pixels" "$tmax")
    sum=$("$bin/${prog}_kernel" "$pow" "$pixels" "$tmax")
    if [[ $(listing_total "$dir/bench.ls") != "$sum" ]]; then
        echo "$prog iPow = $pow: iteration total differs from the kernel's ($sum)"
        fail=1
    fi
    report "$prog $pixels px, iT_MAX $tmax, iPow $pow" "$t_prog" "$t_kern" 1.10
}

workload zevandor 2048 256 2
workload zevandor 2048 256 7
workload gavelorn 1024 128 2
workload gavelorn 1024 128 7

dir=$work/zevandor-memory
mkdir -p "$dir"
zevandor_dat 2 16384 2 >"$dir/zevandor.dat"
(cd "$dir" && /usr/bin/time -f '%M' -o rss.txt "$bin/zevandor" >/dev/null </dev/null)
rss_kib=$(tail -n 1 "$dir/rss.txt")
size=$(stat -c %s "$dir/bench.bmp")
ok=$((rss_kib < 16384))
printf '%-34s %8.1f MiB peak RSS, bitmap %d bytes  (target < 16 MiB) %s\n' \
    "zevandor 16384 px, iT_MAX 2" "$(awk -v k="$rss_kib" 'BEGIN { print k / 1024 }')" "$size" \
    "$([[ $ok == 1 ]] && echo ok || echo FAILED)"
[[ $ok == 1 ]] || fail=1

exit $fail
