#!/bin/sh
# CI: the Qt-free core and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, build-san/), then every fuzz target for a
# bounded time from a scratch copy of its seeds in fuzz/corpus/<target>/.
# Any sanitizer report, failing test or fuzzer crash ends with a non-zero
# status. Quiet on success except for the fuzzers' statistics.
#
# KOLMATRA_FUZZ_SEGUNDOS: seconds per fuzz target (default 60).
# KOLMATRA_BD: the cable database for targets that need one (default: the
# one this build stages).
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build-san"
segundos=${KOLMATRA_FUZZ_SEGUNDOS:-60}
hilos=$(nproc)
[ "$hilos" -gt 8 ] && hilos=8

"$raiz/scripts/dependencias.sh" ci

temporal=$(mktemp -d)
trap 'rm -rf "$temporal"' EXIT
trap 'exit 130' INT TERM

ci_nombre=ci_sanitizers
. "$raiz/scripts/paso.sh"

compilador=""
[ -f "$build/CMakeCache.txt" ] || compilador="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
# shellcheck disable=SC2086
paso "configurar $build" cmake -S "$raiz" -B "$build" -G Ninja $compilador \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLMATRA_CORE_ONLY=ON \
  -DKOLMATRA_SANITIZE=ON -DKOLMATRA_FUZZ=ON
paso "compilar" cmake --build "$build" -- -j"$hilos"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
paso "ctest" ctest --test-dir "$build" --output-on-failure -j"$hilos" --timeout 300

export KOLMATRA_BD="${KOLMATRA_BD:-$build/kolmatra/datos/bd_dis_cable.db}"
artefactos="$build/fuzz-artefactos"
rm -rf "$artefactos"
mkdir -p "$artefactos"
estado=0
for semillas in "$raiz"/fuzz/corpus/*/; do
  objetivo=$(basename "$semillas")
  programa="$build/fuzz/fuzz_$objetivo"
  if [ ! -x "$programa" ]; then
    echo "ci_sanitizers: falta el objetivo fuzz_$objetivo" >&2
    estado=1
    continue
  fi
  # The fuzzer adds what it finds to its first folder: a scratch copy, so the
  # repository's seeds never change.
  corpus="$temporal/corpus_$objetivo"
  rm -rf "$corpus"
  mkdir -p "$corpus"
  cp "$semillas"* "$corpus"/
  registro="$temporal/fuzz_$objetivo.log"
  if "$programa" "$corpus" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
      -max_len=4096 -print_final_stats=1 -artifact_prefix="$artefactos/${objetivo}-" \
      >"$registro" 2>&1; then
    echo "fuzz_$objetivo:"
    grep -E '^(Done|stat::)' "$registro" | sed 's/^/  /'
  else
    echo "ci_sanitizers: fuzz_$objetivo ha fallado (entradas en $artefactos):" >&2
    tail -n 80 "$registro" >&2
    estado=1
  fi
done
exit "$estado"
