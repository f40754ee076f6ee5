/*
 * Checks that the cable database opens silently when it is whole, and that each unusable state of
 * it yields a null result and one warning. The bad states are built from a byte copy of the real
 * database inside the fixture's temporary program folder, so the original is never altered. The
 * scripted dialogs record what the user would have read.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <functional>
#include <string>

#include "app/abrir_base_datos.h"
#include "carpeta_base.h"
#include "database/bd_dis_cable.h"
#include "platform/rutas.h"

namespace kolmatra::pruebas {
namespace {

using abrir_base_datos_test = carpeta_base;

// A failed statement is only an EXPECT, so the connection is still closed and the file released
// before the program opens it.
void ejecutar_sql(const std::filesystem::path& fichero, const char* sql) {
  sqlite3* bd = nullptr;
  ASSERT_EQ(sqlite3_open(texto_utf8(fichero).c_str(), &bd), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(bd, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(bd);
  sqlite3_close(bd);
}

TEST_F(abrir_base_datos_test, la_base_enviada_se_abre_sin_mensajes) {
  escribir_bytes(ruta_base_datos(raiz), leer_bytes(KOLMATRA_BD));
  const auto bd = abrir_base_datos(ctx, raiz);
  ASSERT_NE(bd, nullptr);
  EXPECT_FALSE(bd->cables().empty());
  EXPECT_TRUE(guion.preguntas.empty());
}

// One unusable state: preparar receives the database path and leaves there whatever the case
// needs.
struct caso_base {
  const char* nombre;
  std::function<void(const std::filesystem::path&)> preparar;
  const char* mensaje;  // what the message must name
};

TEST_F(abrir_base_datos_test, sin_base_utilizable_un_mensaje_y_no_sigue) {
  const std::string entera = leer_bytes(KOLMATRA_BD);
  // leer_bytes turns an unreadable file into an empty string; without this check the cut copies
  // would be empty files and test another case.
  ASSERT_GT(entera.size(), 4096u);
  const auto copia = [&](const std::filesystem::path& f) { escribir_bytes(f, entera); };
  const caso_base casos[] = {
      {"sin fichero", [](const auto&) {}, "No se encuentra la base de datos de cables"},
      {"vacío", [](const auto& f) { escribir_bytes(f, ""); }, "está vacía"},
      {"cortada", [&](const auto& f) { escribir_bytes(f, entera.substr(0, entera.size() / 2)); },
       "el fichero está cortado"},
      {"cortada en la última página",
       [&](const auto& f) { escribir_bytes(f, entera.substr(0, entera.size() - 1)); },
       "el fichero está cortado"},
      {"no es SQLite", [](const auto& f) { escribir_bytes(f, std::string(4096, 'x')); },
       "no es una base de datos válida"},
      {"una carpeta", [](const auto& f) { std::filesystem::create_directories(f); }, "no es un fichero"},
      {"sin tabla",
       [&](const auto& f) {
         // The copy stays a valid SQLite file, so only the check of tables can refuse it.
         copia(f);
         ejecutar_sql(f, "DROP TABLE tablaa52");
       },
       "Falta la tabla «tablaa52»"},
      {"sin campo",
       [&](const auto& f) {
         copia(f);
         ejecutar_sql(f, "ALTER TABLE cables_bt DROP COLUMN conductividad");
       },
       "Falta el campo «conductividad» de la tabla «cables_bt»"},
  };
  for (const caso_base& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from an empty folder. The case that puts a directory at the database path
    // would otherwise block the copy made by the next one.
    std::filesystem::remove_all(raiz / "datos");
    std::filesystem::create_directories(raiz / "datos");
    c.preparar(ruta_base_datos(raiz));
    guion.preguntas.clear();
    EXPECT_EQ(abrir_base_datos(ctx, raiz), nullptr);
    // Exactly one message, and a guard for the preguntas[0] read below.
    ASSERT_EQ(guion.preguntas.size(), 1u);
    const std::string& m = guion.preguntas[0].titulo;
    EXPECT_EQ(guion.preguntas[0].clase, dialogos_guion::tipo::aviso);
    EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
    // Whatever the cause, the message also carries the full path and says that the program will
    // close.
    EXPECT_NE(m.find(texto_utf8(ruta_base_datos(raiz))), std::string::npos) << m;
    EXPECT_NE(m.find("el programa se cerrará"), std::string::npos) << m;
  }
}

// Here the parent folder is missing too, which must give the same message as a missing file.
TEST_F(abrir_base_datos_test, sin_carpeta_datos) {
  ASSERT_FALSE(std::filesystem::exists(raiz / "datos"));
  EXPECT_EQ(abrir_base_datos(ctx, raiz), nullptr);
  ASSERT_EQ(guion.preguntas.size(), 1u);
  EXPECT_NE(guion.preguntas[0].titulo.find("No se encuentra"), std::string::npos);
}

}  // namespace
}  // namespace kolmatra::pruebas
