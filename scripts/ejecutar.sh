#!/bin/sh
# Builds the program folder (not the tests) and starts the program from it.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/compilar.sh" programa
cd "$raiz/build/kolmatra"
exec ./Kolmatra "$@"
