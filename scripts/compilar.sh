#!/bin/sh
# Configures (once) and builds the program folder build/kolmatra and the tests.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"
if [ ! -f "$raiz/build/build.ninja" ]; then
  cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$raiz/build" -- -j"$(nproc)"
