#!/bin/sh
# Builds everything and runs every test, screens on Qt's offscreen platform.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/compilar.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$raiz/build" --output-on-failure -j"$(nproc)" --timeout 300
