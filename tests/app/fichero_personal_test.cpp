/*
 * Checks the small file that holds a logo path and a title. The tests turn its bytes into two
 * UTF-8 texts, turn the texts back into Windows-1252 bytes, and make the round trip through a real
 * file in a temporary folder. The byte tests need no disk; the file tests take their path from
 * ruta_personal and compare the raw bytes as well as the parsed result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/fichero_personal.h"
#include "calculation/error_usuario.h"
#include "carpeta_base.h"

namespace kolmatra::pruebas {
namespace {

struct caso_lectura {
  const char* nombre;
  std::string bytes;
  std::string logo;
  std::string titulo;
};

TEST(fichero_personal_test, lectura) {
  // clang-format off
  const caso_lectura casos[] = {
    {"logo y título",       "C:\\logos\\tarvessa.jpg\r\nInstalaci\xF3n", "C:\\logos\\tarvessa.jpg", "Instalación"},
    {"vacío",               "",                                       "",                        ""},
    {"sin CR todo es título", "S\xF3lo t\xEDtulo\nsegunda",                "",                        "Sólo título\nsegunda"},
    {"CR sin LF",           "logo.jpg\r",                             "logo.jpg",                ""},
    {"sólo CR LF",          "\r\n",                                   "",                        ""},
    {"fin de línea de editor", "logo.jpg\r\nT\xEDtulo\r\n",              "logo.jpg",                "Título"},
    {"byte 0x80 es euro",   "l\r\n\x80 100",                          "l",                       "€ 100"},
  };
  // clang-format on
  for (const caso_lectura& c : casos) {
    // The first CR ends the logo, the LF after it is dropped, and a closing CR LF is cut from the
    // title. Bytes with no CR leave the logo empty and go whole into the title.
    const datos_personal d = leer_personal(c.bytes);
    EXPECT_EQ(d.logo, c.logo) << c.nombre;
    EXPECT_EQ(d.titulo, c.titulo) << c.nombre;
  }
}

TEST(fichero_personal_test, escritura_en_windows_1252_sin_blancos_ni_fin_de_linea) {
  // The expected literal is split after \xE9 because the c of "ctrica" is a hex digit and would be
  // read as part of the escape.
  EXPECT_EQ(bytes_personal({"  C:\\Imágenes\\logo.jpg ", "\tInstalación eléctrica  "}),
            "C:\\Im\xE1genes\\logo.jpg\r\nInstalaci\xF3n el\xE9"
            "ctrica");
  EXPECT_EQ(bytes_personal({"", ""}), "\r\n");
}

TEST(fichero_personal_test, crea_archivos_y_reemplaza_el_fichero) {
  pruebas::carpeta_temporal temporal;
  const std::filesystem::path& raiz = temporal.ruta();
  const std::filesystem::path ruta = ruta_personal(raiz);
  EXPECT_EQ(ruta, raiz / "archivos" / "personal.txt");
  // Nothing has been written yet, so a missing file reads as an empty title and does not throw.
  EXPECT_EQ(leer_fichero_personal(ruta).titulo, "");

  escribir_fichero_personal(ruta, {"a.jpg", "Primero"});
  // The second write must replace the whole file: appending would leave "Primero" in the bytes
  // compared below.
  escribir_fichero_personal(ruta, {"b.jpg", "Segundo"});
  EXPECT_EQ(leer_bytes(ruta), "b.jpg\r\nSegundo");
  const datos_personal d = leer_fichero_personal(ruta);
  EXPECT_EQ(d.logo, "b.jpg");
  EXPECT_EQ(d.titulo, "Segundo");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(raiz / "archivos"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(fichero_personal_test, carpeta_imposible_da_un_mensaje) {
  pruebas::carpeta_temporal temporal;
  const std::filesystem::path& raiz = temporal.ruta();
  // `archivos` is a file, so the folder cannot be made.
  escribir_bytes(raiz / "archivos", "x");
  EXPECT_THROW(escribir_fichero_personal(ruta_personal(raiz), {"a", "b"}), error_usuario);
  EXPECT_EQ(leer_bytes(raiz / "archivos"), "x");
}

}  // namespace
}  // namespace kolmatra::pruebas
