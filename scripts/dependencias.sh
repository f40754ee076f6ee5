#!/bin/sh
# Installs what a fresh Debian 12 machine lacks to build, run and test the
# program. Idempotent; quiet when everything is there.
set -e
paquetes="g++ cmake ninja-build qt6-base-dev libsqlite3-dev libgtest-dev libbenchmark-dev
fonts-dejavu-core poppler-utils xvfb xauth clang libclang-rt-14-dev g++-mingw-w64-x86-64 mupdf"
# CI only (scripts/ci_mingw.sh): the core cross-built and tested under wine.
paquetes_ci="g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine wine64"
paquetes="$paquetes $paquetes_ci"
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
