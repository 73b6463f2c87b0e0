#!/usr/bin/env bash
# Builds the XML parser's fuzz target with clang and runs it; not part of
# the normal build or test run.
#
#   bash fuzz/run.sh [seconds per job] [jobs] [more libFuzzer options]
#
# Seeds: the XML test fixtures (tests/xml/data: each file alone and, for a
# fixture folder, with the folder's other files after it) and the findings
# kept as regression inputs (tests/xml/data/fuzz). The corpus grows in
# fuzz/corpus; findings and logs go to the build folder's "findings".
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
jobs=${2:-3}
shift $(($# < 2 ? $# : 2))
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}

if ! command -v clang++ >/dev/null 2>&1; then
  echo "clang++ is not installed: the fuzz target is not built."
  exit 0
fi
CC=clang CXX=clang++ cmake -S "$root/fuzz" -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j3

seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
cp "$root"/tests/xml/data/fuzz/* "$seeds"/ 2>/dev/null || true
for dir in "$root"/tests/xml/data/*/; do
  folder=$(basename "$dir")
  [ "$folder" = fuzz ] && continue
  for doc in "$dir"*; do
    cp "$doc" "$seeds/$folder-$(basename "$doc")"
    with="$seeds/$folder-with-$(basename "$doc")"
    cat "$doc" >"$with"
    for other in "$dir"*; do
      [ "$other" = "$doc" ] && continue
      printf '\n--8<-- %s\n' "$(basename "$other")" >>"$with"
      cat "$other" >>"$with"
    done
  done
done

corpus=$root/fuzz/corpus
findings=$build/findings
mkdir -p "$corpus" "$findings"
cd "$findings"
"$build/bin/xml_parse_fuzz" -dict="$root/fuzz/xml.dict" -max_total_time="$seconds" -timeout=10 \
  -rss_limit_mb=2048 -jobs="$jobs" -workers="$jobs" -artifact_prefix="$findings/" "$@" "$corpus" "$seeds"
