#!/bin/sh
# Installs what a fresh Debian 12 machine lacks. Idempotent; quiet when
# everything is there.
#
#   dependencias.sh programa   building and running the program (with a PDF
#                              viewer, so that the menu's documents open)
#   dependencias.sh pruebas    that, and what the tests need (the default)
#   dependencias.sh ci         that, and what only CI needs
set -e
modo=${1:-pruebas}

# One package a line, in order, so that lists from other branches merge.
programa="
cmake
fonts-dejavu-core
g++
libsqlite3-dev
mupdf
ninja-build
qt6-base-dev
qt6-translations-l10n
"
pruebas="
libbenchmark-dev
libgtest-dev
poppler-utils
"
ci="
binutils-mingw-w64-x86-64
clang
g++-mingw-w64-x86-64
g++-mingw-w64-x86-64-posix
googletest
libclang-rt-14-dev
wine
wine64
xauth
xvfb
"

case $modo in
  programa) paquetes=$programa ;;
  pruebas) paquetes="$programa $pruebas" ;;
  ci) paquetes="$programa $pruebas $ci" ;;
  *)
    echo "uso: dependencias.sh [programa|pruebas|ci]" >&2
    exit 2
    ;;
esac

faltan=""
for p in $paquetes; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan="$faltan $p"
done
[ -z "$faltan" ] && exit 0
echo "Instalando:$faltan"
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo_cmd apt-get update -qq >/dev/null
# shellcheck disable=SC2086
$sudo_cmd apt-get install -y -qq $faltan >/dev/null
