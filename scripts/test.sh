#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
# CI (CI=true) builds without debug information, a third less compile time;
# people keep RelWithDebInfo, so that one build folder serves this script,
# build.sh and run.sh.
if [ "${CI:-}" = true ]; then
  export BUILD_TYPE=${BUILD_TYPE:-CI}
fi
bash scripts/install-deps.sh
bash scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)"
