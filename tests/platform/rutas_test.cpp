/*
 * Checks resolver_ruta on real folders: a test builds a small tree, asks for a relative path and
 * compares the result with the spelling on disk.
 */
#include "platform/rutas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "carpeta_temporal.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

TEST(resolver_ruta, encuentra_la_carpeta_que_existe_sin_mirar_mayusculas) {
  prueba::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "imagenes" / "bt");
  std::ofstream(raiz.ruta() / "imagenes" / "Tarvinf.jpg") << "x";
  std::ofstream(raiz.ruta() / "imagenes" / "bt" / "caida.jpg") << "x";

  EXPECT_EQ(resolver_ruta(raiz.ruta(), "Imagenes/Tarvinf.jpg"), raiz.ruta() / "imagenes" / "Tarvinf.jpg");
  // Backslashes separate components too, and each component is matched on its own, so the folder
  // and the file both take the case they have on disk.
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "IMAGENES\\BT\\Caida.JPG"), raiz.ruta() / "imagenes" / "bt" / "caida.jpg");
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "imagenes/bt"), raiz.ruta() / "imagenes" / "bt");
}

TEST(resolver_ruta, un_nombre_que_no_existe_queda_como_se_escribio) {
  prueba::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "imagenes");
  // Only the leading part that exists is corrected: Imagenes becomes imagenes, but from falta on
  // the text stays as written.
  const fs::path r = resolver_ruta(raiz.ruta(), "Imagenes/falta/Foto.jpg");
  EXPECT_EQ(r, raiz.ruta() / "imagenes" / "falta" / "Foto.jpg");
  EXPECT_FALSE(fs::exists(r));
  EXPECT_EQ(resolver_ruta(raiz.ruta() / "no-existe", "a/b"), raiz.ruta() / "no-existe" / "a" / "b");
}

TEST(resolver_ruta, prefiere_el_nombre_exacto) {
  prueba::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "Datos");
  fs::create_directories(raiz.ruta() / "datos");
  // Where the file system ignores case both names are one folder, and there is no exact match to
  // prefer.
  if (fs::equivalent(raiz.ruta() / "Datos", raiz.ruta() / "datos")) GTEST_SKIP() << "sistema sin mayúsculas";
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "datos"), raiz.ruta() / "datos");
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "Datos"), raiz.ruta() / "Datos");
}

TEST(resolver_ruta, nombres_con_acentos) {
  prueba::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / ruta_utf8("Cálculos"));
  // The accented letter is not folded, so this name matches nothing and comes back as written; in
  // the next check only the plain c differs, and it matches.
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "cÁlculos"), raiz.ruta() / ruta_utf8("cÁlculos"));
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "cálculos"), raiz.ruta() / ruta_utf8("Cálculos"));
  EXPECT_EQ(texto_utf8(ruta_utf8("Cálculos")), "Cálculos");
}

}  // namespace
}  // namespace kolmatra
