#!/usr/bin/env bash
# The listing writer against the C library's %E on 10 million doubles.
#   bash bench/listing_writer/run.sh <build>/bin
set -euo pipefail
bin=$(cd "${1:-build/bin}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/lib.sh"
[[ ${BENCH_NO_HEADER:-} ]] || bench_header

out=$("$bin/bench_listing_writer" "$work")
writer=$(awk '/^listing writer/ { print $(NF-1) }' <<<"$out")
libc=$(awk '/^snprintf/ { print $(NF-1) }' <<<"$out")
bench_ratio_row "10^7 doubles (1X,1P,5E14.6) vs snprintf %14.6E" "$writer" "$libc" 1.0
exit $bench_failed
