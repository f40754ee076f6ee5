#!/bin/sh
# Compiles the Windows shell layer with the MinGW-w64 cross compiler and
# links it against shell32, so that the Windows-only code is type-checked on
# every CI run.
set -e
raiz=$(cd "$(dirname "$0")/.." && pwd)
cxx=${MINGW_CXX:-x86_64-w64-mingw32-g++}
if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "Falta el compilador cruzado $cxx (paquete g++-mingw-w64-x86-64)" >&2
  exit 1
fi
salida=$(mktemp -d)
trap 'rm -rf "$salida"' EXIT
"$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -DUNICODE -D_UNICODE \
  -I"$raiz/src" -c "$raiz/src/platform/shell_windows.cpp" -o "$salida/shell_windows.o"
"$cxx" -shared -o "$salida/shell_windows.dll" "$salida/shell_windows.o" -lshell32 \
  -static-libgcc -static-libstdc++
echo "shell_windows: compilado con $cxx"
