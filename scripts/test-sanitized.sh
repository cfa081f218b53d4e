#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $TARVEL_ASAN_BUILD_DIR) and runs every test there: any invalid memory access, leak or undefined
# behaviour fails its test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TARVEL_ASAN_BUILD_DIR:-$root/build-asan}"
"$root/scripts/install-deps.sh"

# Warnings are the plain build's job (CI builds it with -Werror): the sanitizers' instrumentation
# makes GCC report uninitialized values that are not there.
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
config=(-DTARVEL_BENCHMARKS=OFF -DTARVEL_WERROR=OFF -DTARVEL_SANITIZED=ON "-DCMAKE_C_FLAGS=$sanitize -Wno-maybe-uninitialized"
        "-DCMAKE_CXX_FLAGS=$sanitize -Wno-maybe-uninitialized" "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined")
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja "${config[@]}"
else
  cmake -S "$root" -B "$build" "${config[@]}" >/dev/null
fi

# The tools the build runs (databases made from their SQL text) run sanitized too.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Thread-local storage is not scanned for pointers (use_tls=0): the leak checker of this compiler
# crashes reading the dynamic TLS of glibc 2.36 ("Tracer caught signal 11") depending on which
# libraries a test loads. What the libraries keep only through their thread data is in lsan.supp
# instead.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0:use_tls=0"
# A sanitized compile takes up to 2 GB: no more jobs than the free memory holds, so none is killed.
free_gb=$(awk '/MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=$((free_gb / 2))
if [ "$jobs" -gt "$(nproc)" ]; then jobs=$(nproc); fi
if [ "$jobs" -lt 2 ]; then jobs=2; fi
cmake --build "$build" --parallel "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 900
