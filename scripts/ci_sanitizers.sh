#!/bin/sh
# CI: the Qt-free core and its tests under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, build-san/), then every fuzz target for a
# bounded time from a scratch copy of its seeds in fuzz/corpus/<target>/, then
# the screens under both sanitizers in a second build with Qt
# (build-san-qt/): every test, then the random-input run over every screen,
# long.
# Any sanitizer report, failing test or fuzzer crash ends with a non-zero
# status. Quiet on success except for the fuzzers' statistics.
#
# KOLMATRA_FUZZ_SEGUNDOS: seconds per fuzz target (default 60).
# KOLMATRA_BD: the cable database for targets that need one (default: the
# one this build stages).
# KOLMATRA_AZAR_SEMILLAS, KOLMATRA_AZAR_EVENTOS: seeds of the long random
# run and events per seed (default 24 and 5000).
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
build="$raiz/build-san"
build_qt="$raiz/build-san-qt"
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

# The screens. Qt and fontconfig keep some allocations of their own until
# the process ends; scripts/lsan_qt.supp names only those.
compilador=""
[ -f "$build_qt/CMakeCache.txt" ] || compilador="-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++"
# shellcheck disable=SC2086
paso "configurar $build_qt" cmake -S "$raiz" -B "$build_qt" -G Ninja $compilador \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOLMATRA_SANITIZE=ON -DKOLMATRA_BENCH=OFF
paso "compilar $build_qt" cmake --build "$build_qt" -- -j"$hilos"
export LSAN_OPTIONS="suppressions=$raiz/scripts/lsan_qt.supp:print_suppressions=0"
export QT_QPA_PLATFORM=offscreen
paso "ctest $build_qt" ctest --test-dir "$build_qt" --output-on-failure -j"$hilos" --timeout 300
semillas=${KOLMATRA_AZAR_SEMILLAS:-24}
eventos=${KOLMATRA_AZAR_EVENTOS:-5000}
azar="$build_qt/tests/robustez/tests_azar_pantallas"
inicio=$(date +%s)
# One process per seed, seeds 101 on (the test command runs 1 to 4).
# shellcheck disable=SC2016
if ! seq 101 $((100 + semillas)) | xargs -P "$hilos" -I{} sh -c \
    'KOLMATRA_AZAR_SEMILLA={} KOLMATRA_AZAR_EVENTOS="$2" "$1" --gtest_filter="*/0" >"$3/azar_{}.log" 2>&1 ||
     { echo "ci_sanitizers: falla la semilla {}:" >&2; tail -n 120 "$3/azar_{}.log" >&2; exit 1; }' \
    _ "$azar" "$eventos" "$temporal"; then
  estado=1
fi
echo "pantallas al azar: $semillas semillas, $((semillas * eventos)) eventos, $(($(date +%s) - inicio)) s"
exit "$estado"
