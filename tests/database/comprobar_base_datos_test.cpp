// The start-up check and opening a damaged file: a Spanish message naming
// what is wrong, never a crash.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calculation/error_usuario.h"
#include "calculation/lectura_fichero.h"
#include "carpeta_prueba.h"
#include "constructor/constructor_bd.h"
#include "database/bd_dis_cable.h"
#include "database/sqlite_util.h"

namespace kolmatra {
namespace {

using pruebas::carpeta_prueba;
using pruebas::escribir;

void ejecutar(const std::filesystem::path& fichero, const char* sql) {
  sqlite3* bd = nullptr;
  ASSERT_EQ(sqlite3_open(sqlite::utf8(fichero).c_str(), &bd), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(bd, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(bd);
  sqlite3_close(bd);
}

// Turns an empty result into visible text, so a missing message makes find fail and gets printed
// instead of throwing.
std::string contiene(const std::optional<std::string>& m) { return m.value_or("(nullopt)"); }

TEST(comprobar_base_datos, la_base_enviada_esta_completa) {
  EXPECT_EQ(comprobar_base_datos(KOLMATRA_BD), std::nullopt);
}

TEST(comprobar_base_datos, fichero_que_falta) {
  const auto m = comprobar_base_datos(carpeta_prueba() / "no_esta.db");
  EXPECT_NE(contiene(m).find("No se encuentra la base de datos de cables"), std::string::npos) << contiene(m);
  EXPECT_NE(contiene(m).find("no_esta.db"), std::string::npos);
  EXPECT_THROW(bd_dis_cable(carpeta_prueba() / "no_esta.db"), error_usuario);
}

TEST(comprobar_base_datos, fichero_vacio_y_carpeta) {
  const auto carpeta = carpeta_prueba();
  escribir(carpeta / "vacia.db", "");
  EXPECT_NE(contiene(comprobar_base_datos(carpeta / "vacia.db")).find("está vacía"), std::string::npos);
  EXPECT_NE(contiene(comprobar_base_datos(carpeta)).find("no es un fichero"), std::string::npos);
}

TEST(comprobar_base_datos, fichero_que_no_es_sqlite) {
  const auto carpeta = carpeta_prueba();
  for (const std::string& texto : {std::string("hola"), std::string(4096, 'x'),
                                   std::string("SQLite format 3") + std::string(200, '\0')}) {
    escribir(carpeta / "texto.db", texto);
    const auto m = comprobar_base_datos(carpeta / "texto.db");
    EXPECT_NE(contiene(m).find("no es una base de datos válida"), std::string::npos) << contiene(m);
    EXPECT_THROW(bd_dis_cable(carpeta / "texto.db"), error_usuario);
  }
}

std::string leer(const std::filesystem::path& fichero) { return leer_fichero(fichero).value_or(""); }

// Every cut of the file at the given sizes is told as a cut.
void se_rechazan_los_cortes(const std::string& entera, const std::vector<std::size_t>& cortes) {
  const auto carpeta = carpeta_prueba();
  for (const std::size_t n : cortes) {
    escribir(carpeta / "cortada.db", entera.substr(0, n));
    const auto m = contiene(comprobar_base_datos(carpeta / "cortada.db"));
    EXPECT_NE(m.find("está dañada: el fichero está cortado"), std::string::npos) << n << ": " << m;
  }
}

// SQLite opens a file cut inside its last page and reads the missing tail as
// zeros: the last rows of a table change without a word.
TEST(comprobar_base_datos, la_base_cortada_se_rechaza) {
  const std::string entera = leer(KOLMATRA_BD);
  ASSERT_GT(entera.size(), 8192u);
  se_rechazan_los_cortes(entera, {10, 99, 100, 4096, entera.size() / 2, entera.size() - 4096,
                                  entera.size() - 20, entera.size() - 1});
}

// A header whose change counter differs from its copy at offset 92 keeps a
// stale page count, which SQLite ignores in favour of the file's size: a cut
// inside a page must still be told, and a whole file with such a header is
// sound.
TEST(comprobar_base_datos, la_base_cortada_con_cuenta_de_paginas_caducada_se_rechaza) {
  std::string entera = leer(KOLMATRA_BD);
  ASSERT_GT(entera.size(), 3 * 4096u);
  entera[95] = static_cast<char>(entera[27] ^ 0x01);
  const auto carpeta = carpeta_prueba();
  escribir(carpeta / "caducada.db", entera);
  EXPECT_EQ(comprobar_base_datos(carpeta / "caducada.db"), std::nullopt);
  se_rechazan_los_cortes(entera, {entera.size() - 20, entera.size() - 4096 - 100, entera.size() / 2 + 7});
}

// A page in the middle overwritten: every page is read at start-up, so the
// damage shows before any lookup meets it.
TEST(comprobar_base_datos, una_pagina_danada_se_rechaza) {
  const auto carpeta = carpeta_prueba();
  std::string bytes = leer(KOLMATRA_BD);
  ASSERT_GT(bytes.size(), 3 * 4096u);
  bytes.replace(bytes.size() - 4096 + 8, 200, std::string(200, '\xff'));
  escribir(carpeta / "danada.db", bytes);
  const auto m = contiene(comprobar_base_datos(carpeta / "danada.db"));
  EXPECT_NE(m.find("no es una base de datos válida o está dañada"), std::string::npos) << m;
}

TEST(comprobar_base_datos, nombra_las_tablas_y_campos_que_faltan) {
  const auto carpeta = carpeta_prueba();
  const auto fichero = carpeta / "bd.db";
  construir_base_datos(std::vector<tabla_csv>{}, fichero, false);
  ASSERT_EQ(comprobar_base_datos(fichero), std::nullopt);

  ejecutar(fichero, "DROP TABLE tablaa52");
  const auto m = contiene(comprobar_base_datos(fichero));
  EXPECT_NE(m.find("Falta la tabla «tablaa52»"), std::string::npos) << m;

  ejecutar(fichero, "ALTER TABLE cables_bt DROP COLUMN Smax_m_m; DROP TABLE secciones_disponibles");
  const auto m2 = contiene(comprobar_base_datos(fichero));
  EXPECT_NE(m2.find("está incompleta. Faltan "), std::string::npos) << m2;
  EXPECT_NE(m2.find("la tabla «secciones_disponibles»"), std::string::npos) << m2;
  EXPECT_NE(m2.find("la tabla «tablaa52»"), std::string::npos) << m2;
  EXPECT_NE(m2.find("el campo «Smax_m_m» de la tabla «cables_bt»"), std::string::npos) << m2;

  // Opening still works; the lookup on the damaged table says what is wrong.
  bd_dis_cable bd(fichero);
  EXPECT_DOUBLE_EQ(bd.factor_capas(1), 0.0);
  try {
    bd.candidatas(clave_ampacidad::a52("B1", "C", columna_a52::pvc2));
    ADD_FAILURE();
  } catch (const error_usuario& e) {
    EXPECT_NE(std::string(e.what()).find("tablaa52"), std::string::npos) << e.what();
  }
  EXPECT_THROW(bd.cable(1), error_usuario);
}

}  // namespace
}  // namespace kolmatra
