#!/usr/bin/env bash
# Configures and builds the whole suite into build/ (or $TARVEL_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVEL_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DTARVEL_WERROR=ON); fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${extra[@]}"
elif [ ${#extra[@]} -gt 0 ]; then
  cmake -S "$root" -B "$build" "${extra[@]}"
fi
cmake --build "$build" --parallel "$(nproc)"
