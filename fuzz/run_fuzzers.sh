#!/usr/bin/env bash
# Builds the fuzz targets (the fuzz preset: clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time over its seed
# corpus. Fails on any finding; the input that found it is kept in
# build-fuzz/findings/. Without a clang that can build libFuzzer targets it
# says so and does nothing.
#   fuzz/run_fuzzers.sh [SECONDS_PER_TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

probe="$(mktemp -d)"
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
  >"$probe/probe.cc"
if ! command -v clang++ >/dev/null ||
  ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cc" -o "$probe/probe" 2>/dev/null; then
  echo "fuzz: no clang++ with libFuzzer here; the fuzz targets were not run"
  exit 0
fi

cmake --preset fuzz
cmake --build --preset fuzz

rm -rf build-fuzz/corpus build-fuzz/findings
mkdir -p build-fuzz/findings
build-fuzz/fuzz/make_fuzz_seeds examples build-fuzz/seeds
for target in compile convert; do
  mkdir -p "build-fuzz/corpus/$target"
  seeds=("build-fuzz/seeds/$target")
  [ -d "fuzz/seeds/$target" ] && seeds+=("fuzz/seeds/$target")
  [ -d "fuzz/regressions/$target" ] && seeds+=("fuzz/regressions/$target")
  echo "fuzz: ${target}_fuzzer for ${seconds} s"
  log="build-fuzz/${target}_fuzzer.log"
  # A single input that runs 10 s is a hang; one that needs 2 GB is a leak
  # of memory: both count as findings.
  status=0
  "build-fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/${target}-" \
    "build-fuzz/corpus/$target" "${seeds[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(Done|stat::)' "$log" || true
  if [ "$status" -ne 0 ] || [ -n "$(ls -A build-fuzz/findings)" ]; then
    tail -n 80 "$log"
    echo "fuzz: ${target}_fuzzer found a fault (status $status); the input is in build-fuzz/findings/"
    exit 1
  fi
done
