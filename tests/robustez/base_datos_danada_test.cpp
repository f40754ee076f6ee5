// The core with a damaged cable database: the start-up check names what is
// wrong, and a database that gets past it (or is used without it) makes
// "Calcular" stop with a message, never crash.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "calculation/error_usuario.h"
#include "calculation/lectura_fichero.h"
#include "comun/registro_base.h"
#include "database/bd_dis_cable.h"
#include "database/sqlite_util.h"
#include "sizing/calcular.h"

namespace kolmatra {
namespace {

namespace fs = std::filesystem;

// A buried ITC-BT-07 line on the shipped database that sizes by all three
// criteria.
calculo_bt registro_enterrado() {
  calculo_bt r = pruebas::registro_linea({.inst1 = 2, .inst2 = 21, .uni_tri = 1, .num_conduc = 3});
  r.fijar_numero(campo::conductividad, 56);
  r.fijar_numero(campo::circuito, 1);
  r.fijar_numero(campo::temp_suelo, 25);
  r.fijar_numero(campo::int_corto, 10000);
  r.fijar_numero(campo::tiempo_dis, 0.1);
  r.fijar_numero(campo::longitud_linea, 100);
  r.fijar_numero(campo::caida_tension, 12);
  return r;
}

class base_datos_danada : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ =
        fs::temp_directory_path() /
        ("kolmatra_robustez_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(carpeta_);
    fs::create_directories(carpeta_);
  }
  void TearDown() override { fs::remove_all(carpeta_); }

  // A copy of the shipped database with SQL run on it.
  fs::path copia_con(const std::string& sql) {
    const fs::path copia = carpeta_ / "bd_dis_cable.db";
    // Removed first: MinGW's copy_file will not overwrite (it takes any two
    // files of one drive for the same file).
    fs::remove(copia);
    fs::copy_file(KOLMATRA_BD, copia);
    sqlite3* bd = nullptr;
    EXPECT_EQ(sqlite3_open(sqlite::utf8(copia).c_str(), &bd), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(bd, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(bd);
    return copia;
  }

  // The shipped database's first `bytes` bytes.
  fs::path truncada(std::uintmax_t bytes) {
    std::string contenido = leer_fichero(KOLMATRA_BD).value_or("");
    contenido.resize(std::min<std::uintmax_t>(bytes, contenido.size()));
    const fs::path copia = carpeta_ / "bd_truncada.db";
    std::ofstream(copia, std::ios::binary)
        .write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    return copia;
  }

  // "Calcular" on the database: the outcome, with the messages it gave.
  desenlace_calculo calcular_en(const fs::path& fichero) {
    const bd_dis_cable bd(fichero);
    calculo_bt r = registro_enterrado();
    estado_motor estado;
    return calcular(r, bd, mensajes_, variante_motor::enterrado, estado).desenlace;
  }

  fs::path carpeta_;
  registro_mensajes mensajes_;
};

TEST_F(base_datos_danada, la_base_enviada_calcula_el_registro_de_prueba) {
  ASSERT_EQ(comprobar_base_datos(KOLMATRA_BD), std::nullopt);
  EXPECT_EQ(calcular_en(KOLMATRA_BD), desenlace_calculo::resultados);
  EXPECT_TRUE(mensajes_.mensajes.empty()) << mensajes_.mensajes.front();
}

TEST_F(base_datos_danada, fichero_que_falta) {
  const fs::path falta = carpeta_ / "no_existe.db";
  const auto mensaje = comprobar_base_datos(falta);
  ASSERT_TRUE(mensaje.has_value());
  EXPECT_NE(mensaje->find("No se encuentra"), std::string::npos) << *mensaje;
  EXPECT_THROW(bd_dis_cable{falta}, error_usuario);
  EXPECT_FALSE(fs::exists(falta)) << "abrirla no debe crearla";
}

// Cut anywhere, from the header to the last byte, the start-up check
// refuses it. A cut inside the last page used to pass it (and SQLite's own
// integrity check) while a stored factor read back as NULL. Used without the
// check, opening or "Calcular" says it is damaged.
TEST_F(base_datos_danada, base_truncada) {
  const std::uintmax_t tamano = fs::file_size(KOLMATRA_BD);
  for (const std::uintmax_t bytes :
       {std::uintmax_t{50}, std::uintmax_t{4096}, tamano / 2, tamano - 4096, tamano - 1}) {
    SCOPED_TRACE(bytes);
    const fs::path f = truncada(bytes);
    const auto mensaje = comprobar_base_datos(f);
    ASSERT_TRUE(mensaje.has_value());
    EXPECT_NE(mensaje->find("dañada"), std::string::npos) << *mensaje;
    if (bytes > tamano - 4096) continue;  // SQLite reads those without noticing
    try {
      const desenlace_calculo d = calcular_en(f);
      EXPECT_EQ(d, desenlace_calculo::detenido);
      EXPECT_FALSE(mensajes_.mensajes.empty());
    } catch (const error_usuario& e) {
      EXPECT_NE(std::string(e.what()).find("dañada"), std::string::npos) << e.what();
    }
  }
}

// Used without the start-up check, a database lacking what the engine reads
// makes "Calcular" stop with a message naming it.
TEST_F(base_datos_danada, tabla_o_campo_que_falta) {
  struct caso {
    const char* sql;
    const char* nombrado;
  };
  for (const caso& c : {caso{"DROP TABLE cables_bt", "cables_bt"},
                        caso{"DROP TABLE tabla_inst_7_9_bt_e", "tabla_inst_7_9_bt_e"},
                        caso{"DROP TABLE fact_agrup_ent_bt_7_9", "fact_agrup_ent_bt_7_9"},
                        caso{"ALTER TABLE cables_bt DROP COLUMN conductividad", "conductividad"},
                        caso{"ALTER TABLE secciones_disponibles RENAME COLUMN seccion TO s", "seccion"}}) {
    SCOPED_TRACE(c.sql);
    const fs::path f = copia_con(c.sql);
    const auto mensaje = comprobar_base_datos(f);
    ASSERT_TRUE(mensaje.has_value());
    EXPECT_NE(mensaje->find(c.nombrado), std::string::npos) << *mensaje;
    mensajes_.mensajes.clear();
    EXPECT_EQ(calcular_en(f), desenlace_calculo::detenido);
    ASSERT_EQ(mensajes_.mensajes.size(), 1u);
    EXPECT_NE(mensajes_.mensajes.front().find(c.nombrado), std::string::npos) << mensajes_.mensajes.front();
  }
}

}  // namespace
}  // namespace kolmatra
