#!/bin/sh
# Builds and starts the program from its program folder.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/compilar.sh"
cd "$raiz/build/kolmatra"
exec ./kolmatra-bin "$@"
