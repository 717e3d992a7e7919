#!/usr/bin/env bash
# Builds the in-match packet reader as a libFuzzer target with clang (address and undefined
# behaviour sanitizers) and runs it from seeds of every packet class.
#   bash scripts/fuzz-packets.sh [runs]      (default 2000000 runs; 0 runs until stopped)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-2000000}"
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DCRICKET_LIBFUZZER -I. \
  tests/fuzz/PacketFuzzTest.cpp game/core/PacketSerializer.cpp game/core/Base64.cpp \
  -o "$out/packet_fuzzer"
seeds=$(mktemp -d)
trap 'rm -rf "$seeds"' EXIT
# The first run only writes the seeds.
CRICKET_FUZZ_SEEDS="$seeds" "$out/packet_fuzzer" -runs=0 "$seeds" >/dev/null 2>&1
"$out/packet_fuzzer" -runs="$runs" -max_len=1024 -print_final_stats=1 "$out/corpus" "$seeds"
