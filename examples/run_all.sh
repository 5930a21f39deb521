#!/usr/bin/env bash
# Runs every built program on its example data file, each in a fresh folder
# under the output folder, then lists what each run wrote.
set -u
bin=$(cd "${1:-build/bin}" && pwd)
out=${2:-out}
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out"
for dat in "$here"/*.dat; do
    prog=$(basename "$dat" .dat)
    [ -x "$bin/$prog" ] || continue
    mkdir -p "$out/$prog"
    cp "$dat" "$out/$prog/"
    extra="$here/$prog.files"
    [ -d "$extra" ] && cp "$extra"/* "$out/$prog/"
    (cd "$out/$prog" && "$bin/$prog" </dev/null >console.txt 2>&1)
    echo "$prog (exit status $?):"
    (cd "$out/$prog" && for f in *; do
        [ "$f" = "$prog.dat" ] && continue
        printf '    %-16s %9d bytes\n' "$f" "$(stat -c %s "$f")"
    done)
done
