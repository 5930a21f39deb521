# Shared by the benchmark scripts: timing through bench_timer and one table
# row per workload. Needs $bin (the folder of the built programs).
bench_repeat=${BENCH_REPEAT:-3}
bench_failed=0

# Best wall time in seconds of a command run in a folder.
bench_time() {  # folder command [arguments...]
    local dir=$1
    shift
    "$bin/bench_timer" "$bench_repeat" "$dir" "$@" | cut -d' ' -f1
}

# Peak resident memory in KiB of one run of a command in a folder.
bench_peak_kib() {  # folder command [arguments...]
    local dir=$1
    shift
    "$bin/bench_timer" 1 "$dir" "$@" | cut -d' ' -f2
}

bench_header() {
    printf '%-48s %11s %11s %7s  %-9s %s\n' workload program baseline ratio target met
}

# A row comparing a program's time with its baseline's.
bench_ratio_row() {  # workload program_seconds baseline_seconds target_ratio
    awk -v w="$1" -v p="$2" -v b="$3" -v t="$4" 'BEGIN {
        r = p / b
        printf "%-48s %9.3f s %9.3f s %7.3f  %-9s %s\n", w, p, b, r, "<= " t, (r <= t ? "yes" : "NO")
        exit (r <= t ? 0 : 1)
    }' || bench_failed=1
}

# A row for a bound on peak memory.
bench_memory_row() {  # workload peak_kib bound_mib
    awk -v w="$1" -v k="$2" -v m="$3" 'BEGIN {
        mib = k / 1024
        printf "%-48s %7.1f MiB %11s %7s  %-9s %s\n", w, mib, "-", "-", "< " m " MiB", (mib < m ? "yes" : "NO")
        exit (mib < m ? 0 : 1)
    }' || bench_failed=1
}
