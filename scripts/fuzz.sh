#!/usr/bin/env bash
# Fuzzes the readers of outside files for a fixed budget:
#   ./scripts/fuzz.sh [seconds per target, default 60] [target...]
# Targets: rtf_page (help pages), system_file (Corvane's system files "*.cv2"), vendaro_system_file
# (Vendaro's "*.vdz"), settings_table ("ttc.ini").
# Builds them with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer into
# build-fuzz/ (or $TARVEL_FUZZ_BUILD_DIR), installing clang and its run-time libraries first when
# they are missing. The inputs found to grow the coverage collect in build-fuzz/corpus/<target>/;
# an input that finds a fault is written to build-fuzz/findings/<target>/ and the run fails. Once
# the fault is fixed, copy that input into tools/fuzz/regressions/<target>/ (a help page into
# platform/richtext/tests/regressions/), where the normal tests run it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVEL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
budget="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(rtf_page system_file vendaro_system_file settings_table); fi

"$root/scripts/install-deps.sh"
missing=()
for p in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then missing+=("$p"); fi
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DTARVEL_FUZZ=ON -DTARVEL_BENCHMARKS=OFF \
    "-DCMAKE_C_FLAGS=$flags" "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
fi
export ASAN_OPTIONS="detect_leaks=0"
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
status=0
for t in "${targets[@]}"; do
  seeds=()
  case "$t" in
    rtf_page) seeds=("$root/platform/richtext/tests/regressions" "$root/data/corvane/help"); len=16384 ;;
    system_file) seeds=("$root/tools/fuzz/corpus/system_file"); len=65536 ;;
    vendaro_system_file) seeds=("$root/tools/fuzz/corpus/vendaro_system_file"); len=65536 ;;
    settings_table) seeds=("$root/tools/fuzz/corpus/settings_table"); len=4096 ;;
    *) echo "Unknown target: $t" >&2; exit 2 ;;
  esac
  if [ -d "$root/tools/fuzz/regressions/$t" ]; then seeds+=("$root/tools/fuzz/regressions/$t"); fi
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  echo "== $t: $budget s"
  "$build/tools/fuzz/fuzz_$t" -max_total_time="$budget" -timeout=10 -rss_limit_mb=4096 -max_len="$len" \
    -print_final_stats=1 -artifact_prefix="$build/findings/$t/" "$build/corpus/$t" "${seeds[@]}" || status=1
done
exit $status
