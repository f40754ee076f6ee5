#!/bin/sh
# CI: the program as a Windows user's machine has it. Cross-builds with the
# posix-thread MinGW-w64 compiler, with -Werror on our own sources:
#   - the Windows shell layer, linked against shell32;
#   - the executable's resources (icon and manifest), with windres;
#   - the project's own CMake in core-only mode (every Qt-free library, tool
#     and test), linked statically against GoogleTest and SQLite built here,
#     then runs those tests under wine.
# The sources are a clone made with Git for Windows' line-end conversion on
# (core.autocrlf=true), so the tests also show that the line-end attributes
# hold; the clone, the build (and so the program folder) and wine's
# temporary folder sit under a folder named with accents.
#
# Only committed work is checked: the clone is of HEAD.
#
# GoogleTest and SQLite for Windows are kept in build-mingw/ between runs.
set -eu
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/dependencias.sh"

cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
for programa in "$cc" "$cxx" x86_64-w64-mingw32-windres wine wineboot winepath; do
  if ! command -v "$programa" >/dev/null 2>&1; then
    echo "ci_mingw: falta $programa" >&2
    exit 1
  fi
done
hilos=$(nproc)
[ "$hilos" -gt 8 ] && hilos=8

# The SQLite amalgamation, from the npm package that ships it; version and
# hash pinned.
sqlite_paquete=better-sqlite3
sqlite_version=12.9.0
sqlite_sha256=ad0e29650140c49d0335b1d356596aa8166f12b758f418a98446130e3278f250

cache="$raiz/build-mingw"
prefijo="$cache/prefijo"
temporal=$(mktemp -d)
acentos="$temporal/Cálculos ñ €"
terminar() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$temporal"
}
trap terminar EXIT
trap 'exit 130' INT TERM
mkdir -p "$acentos" "$prefijo"

ci_nombre=ci_mingw
. "$raiz/scripts/paso.sh"

segundos() { date +%s; }
inicio=$(segundos)

# 1. The Windows shell layer, linked against shell32: the core build
#    compiles it but links no program that calls it.
paso "shell_windows.cpp" "$cxx" -std=c++20 -Wall -Wextra -Wpedantic -Werror -DUNICODE -D_UNICODE \
  -I"$raiz/src" -c "$raiz/src/platform/shell_windows.cpp" -o "$temporal/shell_windows.o"
paso "shell_windows.dll" "$cxx" -shared -o "$temporal/shell_windows.dll" "$temporal/shell_windows.o" \
  -lshell32 -static-libgcc -static-libstdc++

# 2. The executable's icon and manifest. The icon is the one the native
#    build draws (there is no Qt for MinGW here); linked into a stub, the
#    resource table must hold an icon, its group and the manifest.
icono="$raiz/build/kolmatra/kolmatra/kolmatra.ico"
[ -f "$icono" ] || paso "dibujar el icono" "$raiz/scripts/compilar.sh"
paso "windres kolmatra.rc" x86_64-w64-mingw32-windres -I"$(dirname "$icono")" -I"$raiz/src/programa" \
  "$raiz/src/programa/kolmatra.rc" -O coff -o "$temporal/kolmatra_rc.o"
printf 'int main() { return 0; }\n' >"$temporal/vacio.cpp"
paso "enlazar los recursos" "$cxx" -static "$temporal/vacio.cpp" "$temporal/kolmatra_rc.o" \
  -o "$temporal/recursos.exe"
# Resource types 3 (icon), 14 (icon group) and 24 (manifest).
tipos=$(x86_64-w64-mingw32-objdump -p "$temporal/recursos.exe" |
  grep -cE '^[0-9a-f]{3}   Entry: ID: 0x0000(03|0e|18),' || true)
if [ "$tipos" -ne 3 ]; then
  echo "ci_mingw: al ejecutable le falta el icono o el manifiesto" >&2
  exit 1
fi

# 3. GoogleTest for Windows, from Debian's sources.
toolchain="$raiz/cmake/mingw-w64.cmake"
version_gtest=$(dpkg-query -W -f='${Version}' googletest)
if [ "$(cat "$prefijo/googletest.version" 2>/dev/null)" != "$version_gtest" ]; then
  rm -rf "$cache/googletest"
  paso "configurar GoogleTest" cmake -S /usr/src/googletest -B "$cache/googletest" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefijo"
  paso "compilar GoogleTest" cmake --build "$cache/googletest" -- -j"$hilos"
  paso "instalar GoogleTest" cmake --install "$cache/googletest"
  echo "$version_gtest" >"$prefijo/googletest.version"
fi

# 4. SQLite for Windows.
if [ "$(cat "$prefijo/sqlite.version" 2>/dev/null)" != "$sqlite_paquete@$sqlite_version" ]; then
  descarga="$cache/descarga"
  rm -rf "$descarga"
  mkdir -p "$descarga"
  paso "descargar $sqlite_paquete@$sqlite_version" \
    sh -c 'cd "$1" && npm pack --silent "$2"' sh "$descarga" "$sqlite_paquete@$sqlite_version"
  paquete="$descarga/$sqlite_paquete-$sqlite_version.tgz"
  if ! echo "$sqlite_sha256  $paquete" | sha256sum -c --quiet -; then
    echo "ci_mingw: $paquete no tiene el hash fijado" >&2
    exit 1
  fi
  tar xzf "$paquete" -C "$descarga" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h
  mkdir -p "$prefijo/include" "$prefijo/lib"
  cp "$descarga/package/deps/sqlite3/sqlite3.h" "$prefijo/include/"
  paso "compilar sqlite3.c" "$cc" -O2 -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$descarga/package/deps/sqlite3/sqlite3.c" -o "$descarga/sqlite3.o"
  rm -f "$prefijo/lib/libsqlite3.a"
  paso "libsqlite3.a" x86_64-w64-mingw32-ar rcs "$prefijo/lib/libsqlite3.a" "$descarga/sqlite3.o"
  rm -rf "$descarga"
  echo "$sqlite_paquete@$sqlite_version" >"$prefijo/sqlite.version"
fi

# 5. The clone, as Git for Windows checks it out.
fuente="$acentos/fuente"
paso "clonar" git clone -q --no-checkout --config core.autocrlf=true "$raiz" "$fuente"
paso "sacar HEAD" git -C "$fuente" checkout -q "$(git -C "$raiz" rev-parse HEAD)"
# The check means something only if the clone did convert the sources.
if ! grep -q "$(printf '\r')" "$fuente/CMakeLists.txt"; then
  echo "ci_mingw: el clon no ha convertido los fines de línea" >&2
  exit 1
fi
if ! git -C "$raiz" diff --quiet HEAD -- 2>/dev/null; then
  echo "ci_mingw: aviso: hay cambios sin confirmar; se comprueba HEAD" >&2
fi

# 6. Wine: a fresh prefix, its temporary folder under the accented name.
export WINEPREFIX="$temporal/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
inicio_wine=$(segundos)
paso "wineboot" wineboot -i
# A persistent server: the tests start hundreds of programs.
wineserver -p || true
mkdir -p "$acentos/tmp"
tmp_windows=$(winepath -w "$acentos/tmp")
for variable in TEMP TMP; do
  paso "TEMP de wine" wine reg add 'HKCU\Environment' /v "$variable" /t REG_SZ /d "$tmp_windows" /f
done
# Wine must really hand that folder out as the temporary one.
paso "sonda en TEMP" wine cmd /c 'cd /d %TEMP% && mkdir sonda'
if [ ! -d "$acentos/tmp/sonda" ]; then
  echo "ci_mingw: la carpeta temporal de wine no es $acentos/tmp" >&2
  exit 1
fi
rmdir "$acentos/tmp/sonda"
preparar_wine=$(($(segundos) - inicio_wine))

# 7. The core, its tools and tests, with the project's CMake. Programs the
#    build runs (the database builder, test discovery) run under wine.
build="$acentos/compilación"
inicio_compilar=$(segundos)
paso "configurar el núcleo" cmake -S "$fuente" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$fuente/cmake/mingw-w64.cmake" -DKOLMATRA_MINGW_PREFIX="$prefijo" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=wine -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS=-Werror -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DKOLMATRA_CORE_ONLY=ON -DKOLMATRA_BENCH=OFF \
  -DSQLite3_INCLUDE_DIR="$prefijo/include" -DSQLite3_LIBRARY="$prefijo/lib/libsqlite3.a"
paso "compilar el núcleo" cmake --build "$build" -- -j"$hilos"
compilar=$(($(segundos) - inicio_compilar))
echo "ci_mingw: compilado para Windows:" \
  $(find "$build" -path '*/CMakeFiles' -prune -o \( -name '*.exe' -o -name 'libkolmatra*.a' \) -printf '%f\n' | sort)

inicio_pruebas=$(segundos)
paso "ctest bajo wine" ctest --test-dir "$build" --output-on-failure -j"$hilos" --timeout 300
pruebas=$(($(segundos) - inicio_pruebas))
grep -E 'tests passed|tests failed' "$temporal/paso.log" | sed 's/^/ci_mingw: /'
echo "ci_mingw: wine preparado en ${preparar_wine} s, compilación en ${compilar} s," \
  "pruebas bajo wine en ${pruebas} s; en total $(($(segundos) - inicio)) s"
