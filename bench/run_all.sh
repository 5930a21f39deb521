#!/usr/bin/env bash
# Every benchmark in one table: workload, program time, baseline time,
# ratio, target and whether it is met. Exit status 1 when a target is missed.
#   bash bench/run_all.sh [<build>/bin]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-build/bin}" && pwd)
. "$here/lib.sh"
bench_header
export BENCH_NO_HEADER=1
status=0
for part in listing_writer scanners renderers; do
    bash "$here/$part/run.sh" "$bin" || status=1
done
exit $status
