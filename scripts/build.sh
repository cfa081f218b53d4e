#!/usr/bin/env bash
# Configures and builds the whole suite into build/ (or $TARVEL_BUILD_DIR). With TARVEL_WERROR=ON
# (as .ci/run sets it) every warning fails the build; with TARVEL_WERROR=OFF it no longer does;
# unset, the build folder keeps what it was configured with (off for a new one).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
extra=()
if [ -n "${TARVEL_WERROR:-}" ]; then extra+=("-DTARVEL_WERROR=$TARVEL_WERROR"); fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${extra[@]}"
elif [ ${#extra[@]} -gt 0 ]; then
  cmake -S "$root" -B "$build" "${extra[@]}"
fi
cmake --build "$build" --parallel "$(nproc)"
