#!/usr/bin/env bash
# Builds the suite and starts one program from its program folder: ./run.sh corvane
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
program="${1:-corvane}"
"$root/scripts/build.sh"
build="${TARVEL_BUILD_DIR:-$root/build}"
exe="$build/$program/$program"
if [ ! -x "$exe" ]; then
  echo "Unknown program: $program" >&2
  exit 2
fi
exec "$exe"
