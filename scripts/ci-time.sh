#!/usr/bin/env bash
# How long CI takes on a two-core machine: clones the current commit into a
# temporary folder and runs .ci/run there as CI does (CI=true), pinned to two
# cores (CORES, 6,7 unless given) with ccache off, then prints the build and
# test minutes and the load average of the machine during the run. The run's
# output stays in the temporary folder when it fails (KEEP=1 keeps it always).
set -euo pipefail
cd "$(dirname "$0")/.."
cores=${CORES:-6,7}
commit=$(git rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-ci-time.XXXXXX")
log="$work/run.log"
loads="$work/loadavg"

finish() {
  local status=$?
  [ -n "${sampler:-}" ] && kill "$sampler" 2>/dev/null
  if [ "$status" -ne 0 ] || [ -n "${KEEP:-}" ]; then
    echo "the run's output: $log"
  else
    rm -rf "$work"
  fi
}
trap finish EXIT

git clone --quiet --no-local --no-checkout . "$work/src"
git -C "$work/src" checkout --quiet "$commit"

# The one-minute load average every 30 seconds while the run lasts.
(while sleep 30; do cut -d' ' -f1 /proc/loadavg; done >"$loads") &
sampler=$!

echo "commit $commit on cores $cores, load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s)
# Every line with the second it appeared; the first line of ctest ends the build.
set +e
(cd "$work/src" && CI=true CCACHE_DISABLE=1 taskset -c "$cores" bash .ci/run 2>&1) |
  while IFS= read -r line; do printf '%(%s)T %s\n' -1 "$line"; done >"$log"
status=${PIPESTATUS[0]}
set -e
end=$(date +%s)
tested=$(awk '$2 == "Test" && $3 == "project" { print $1; exit }' "$log")
tested=${tested:-$end}

minutes() { awk -v s="$1" 'BEGIN { printf "%.1f", s / 60 }'; }
echo "build (with installing what is missing): $(minutes $((tested - start))) min"
echo "tests: $(minutes $((end - tested))) min"
echo "whole run: $(minutes $((end - start))) min, status $status"
awk -v cores="$(nproc --all)" '{ sum += $1; if (NR == 1 || $1 < min) min = $1; if ($1 > max) max = $1 }
  END { if (NR) printf "load average during the run: mean %.1f, min %.1f, max %.1f (%d samples; %d cores)\n",
                       sum / NR, min, max, NR, cores }' "$loads"
grep -E '^[0-9]+ (100% tests passed|[0-9]+% tests passed|Total Test time)' "$log" | cut -d' ' -f2- || true
exit "$status"
