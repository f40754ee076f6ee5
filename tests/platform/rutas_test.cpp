/*
 * Checks, on real folders, how paths written with other letter case or separators find their
 * files. resolver_ruta() corrects a relative path name by name below a base folder, and
 * ruta_guardada() takes a stored full path and falls back to the program's own folder. Each test
 * builds its tree in a carpeta_temporal, which removes it when the test ends.
 */
#include "platform/rutas.h"

#include <gtest/gtest.h>

#include <fstream>

#include "carpeta_temporal.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

TEST(resolver_ruta, encuentra_la_carpeta_que_existe_sin_mirar_mayusculas) {
  pruebas::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "imagenes" / "bt");
  // The unnamed stream closes at the end of the statement, so the file exists for the checks that
  // follow.
  std::ofstream(raiz.ruta() / "imagenes" / "Tarvinf.jpg") << "x";
  std::ofstream(raiz.ruta() / "imagenes" / "bt" / "caida.jpg") << "x";

  EXPECT_EQ(resolver_ruta(raiz.ruta(), "Imagenes/Tarvinf.jpg"), raiz.ruta() / "imagenes" / "Tarvinf.jpg");
  // Backslashes separate names too, and the case is corrected in all three parts: the two folders
  // and the file.
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "IMAGENES\\BT\\Caida.JPG"),
            raiz.ruta() / "imagenes" / "bt" / "caida.jpg");
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "imagenes/bt"), raiz.ruta() / "imagenes" / "bt");
}

TEST(resolver_ruta, un_nombre_que_no_existe_queda_como_se_escribio) {
  pruebas::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "imagenes");
  const fs::path r = resolver_ruta(raiz.ruta(), "Imagenes/falta/Foto.jpg");
  // "Imagenes" is corrected to the folder that exists; from the first missing name on, the text
  // stays as written.
  EXPECT_EQ(r, raiz.ruta() / "imagenes" / "falta" / "Foto.jpg");
  EXPECT_FALSE(fs::exists(r));
  EXPECT_EQ(resolver_ruta(raiz.ruta() / "no-existe", "a/b"), raiz.ruta() / "no-existe" / "a" / "b");
}

TEST(resolver_ruta, prefiere_el_nombre_exacto) {
  pruebas::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / "Datos");
  fs::create_directories(raiz.ruta() / "datos");
  // Where the file system ignores case, both names are one folder and there is no exact match to
  // prefer.
  if (fs::equivalent(raiz.ruta() / "Datos", raiz.ruta() / "datos")) GTEST_SKIP() << "sistema sin mayúsculas";
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "datos"), raiz.ruta() / "datos");
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "Datos"), raiz.ruta() / "Datos");
}

TEST(resolver_ruta, nombres_con_acentos) {
  pruebas::carpeta_temporal raiz;
  fs::create_directories(raiz.ruta() / ruta_utf8("Cálculos"));
  // Case is ignored for "c" but not for the accented letter: "cÁlculos" finds nothing and stays as
  // written, while "cálculos" finds "Cálculos".
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "cÁlculos"), raiz.ruta() / ruta_utf8("cÁlculos"));
  EXPECT_EQ(resolver_ruta(raiz.ruta(), "cálculos"), raiz.ruta() / ruta_utf8("Cálculos"));
  EXPECT_EQ(texto_utf8(ruta_utf8("Cálculos")), "Cálculos");
}

TEST(ruta_guardada, lee_cualquier_separador_y_si_no_hay_fichero_toma_el_de_la_carpeta_propia) {
  pruebas::carpeta_temporal raiz;
  const fs::path otra = raiz.ruta() / "otra" / "Leye_BT";
  const fs::path propia = raiz.ruta() / "programa" / "archivos" / "Leye_BT";
  fs::create_directories(otra);
  fs::create_directories(propia);
  std::ofstream(otra / "rv-k.txt") << "x";
  std::ofstream(propia / "rv-k.txt") << "x";
  std::ofstream(propia / "solo_aqui.txt") << "x";
  std::string con_barras_invertidas = (otra / "rv-k.txt").string();
  // Imitates a path saved with Windows separators. In the cases below the stored file wins if it
  // exists; otherwise its last name is looked up in propia, ignoring case. Blank text and names
  // found nowhere give an empty path.
  for (char& c : con_barras_invertidas)
    if (c == '/') c = '\\';

  // clang-format off
  const struct { std::string guardada; fs::path esperada; } casos[] = {
      {(otra / "rv-k.txt").string(),                    otra / "rv-k.txt"},      // exists as stored
      {con_barras_invertidas,                           otra / "rv-k.txt"},      // written on Windows
      {"C:\\Kolmatra\\archivos\\Leye_BT\\solo_aqui.txt", propia / "solo_aqui.txt"},  // another machine
      {(otra / "SOLO_AQUI.TXT").string(),               propia / "solo_aqui.txt"},  // letter case
      {"C:\\Kolmatra\\archivos\\Leye_BT\\falta.txt",     fs::path()},  // nowhere
      {"",                                              fs::path()},
      {"   ",                                           fs::path()},
  };
  // clang-format on
  for (const auto& c : casos) EXPECT_EQ(ruta_guardada(c.guardada, propia), c.esperada) << c.guardada;
}

}  // namespace
}  // namespace kolmatra
