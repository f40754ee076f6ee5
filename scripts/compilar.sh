#!/bin/sh
# Configures (once) and builds build/.
#
#   compilar.sh            the program folder build/kolmatra and the tests
#   compilar.sh programa   only what the program folder needs
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
modo=${1:-pruebas}
case $modo in
  programa) pruebas=OFF ;;
  pruebas) pruebas=ON ;;
  *)
    echo "uso: compilar.sh [programa|pruebas]" >&2
    exit 2
    ;;
esac
"$raiz/scripts/dependencias.sh" "$modo"

cache="$raiz/build/CMakeCache.txt"
# A folder configured without the tests is configured again to build them;
# one with the tests serves the program as it is.
if [ ! -f "$raiz/build/build.ninja" ] ||
   { [ $pruebas = ON ] && ! grep -q '^KOLMATRA_TESTS:BOOL=ON' "$cache"; }; then
  cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKOLMATRA_TESTS=$pruebas >/dev/null
fi
if [ $pruebas = ON ]; then
  cmake --build "$raiz/build" -- -j"$(nproc)"
else
  cmake --build "$raiz/build" --target programa -- -j"$(nproc)"
fi
