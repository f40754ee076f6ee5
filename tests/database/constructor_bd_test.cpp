// The builder: CSV reading, kinds, NULLs, stored order, and the faults it
// must refuse rather than build a wrong database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "calculation/error_usuario.h"
#include "carpeta_prueba.h"
#include "constructor/constructor_bd.h"
#include "database/bd_dis_cable.h"
#include "database/sqlite_util.h"

namespace kolmatra {
namespace {

using pruebas::carpeta_prueba;
using pruebas::escribir;

// The cells trace the reader's rules: the byte order mark does not stick to "a", both \r\n and \n
// end a row, and the empty line gives no row, so three remain. A doubled quote inside a quoted
// cell yields one quote, a comma or newline there is plain text, and the comma before \r\n leaves
// an empty third cell.
TEST(leer_csv, comillas_comas_saltos_y_bom) {
  // The byte order mark sits in its own literal because a hex escape takes in every hex digit that
  // follows it, so joined to "a,b,c" the last byte would swallow the "a".
  const auto filas = leer_csv(
      "\xEF\xBB\xBF"
      "a,b,c\r\n\"x, y\",\"dice \"\"hola\"\"\",\r\n\n1,,\"dos\nlineas\"\n",
      "prueba");
  // Fatal on purpose, since the lines below index up to filas[2].
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_EQ(filas[0], (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(filas[1], (std::vector<std::string>{"x, y", "dice \"hola\"", ""}));
  EXPECT_EQ(filas[2], (std::vector<std::string>{"1", "", "dos\nlineas"}));
  EXPECT_THROW(leer_csv("a\n\"abierta\n", "prueba"), error_usuario);
}

// Reads the built file through plain SQLite instead of bd_dis_cable, so the stored types and row
// order are seen directly.
TEST(construir_bd, guarda_el_orden_del_csv_nulos_y_tipos) {
  const auto carpeta = carpeta_prueba();
  const auto bd_fichero = carpeta / "sub" / "bd.db";
  // The third member names the source in error messages. The final false lets a build go ahead
  // with a single table.
  construir_base_datos(std::vector<tabla_csv>{{"tabla_b3_bt",
                                               "instalacion,uni_tri,corriente,seccion,intensidad,derived\n"
                                               "25,1,1,16,70,1\n20,1,1,10,,0\n20,1,1,4,37,0\n",
                                               "b3"}},
                       bd_fichero, false);
  sqlite3* bd = nullptr;
  // Read-only mode makes the open fail if the builder wrote nothing, where a creating mode would
  // produce an empty file.
  ASSERT_EQ(sqlite3_open_v2(sqlite::utf8(bd_fichero).c_str(), &bd, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* s = nullptr;
  // The CSV rows go 25, 20, 20 and 16, 10, 4, which is not ascending order, so a builder that
  // sorted them would show up when reading by rowid.
  ASSERT_EQ(sqlite3_prepare_v2(bd,
                               "SELECT instalacion, seccion, typeof(intensidad), typeof(seccion) "
                               "FROM tabla_b3_bt ORDER BY rowid",
                               -1, &s, nullptr),
            SQLITE_OK);
  std::vector<std::string> filas;
  // The text pointers last only until the next step, so they are copied into a string at once.
  // typeof() gives the word "null" for a NULL, so the pointer is readable there too, and to_string
  // writes 16 as 16.000000.
  while (sqlite3_step(s) == SQLITE_ROW)
    filas.push_back(std::to_string(sqlite3_column_int(s, 0)) + " " +
                    std::to_string(sqlite3_column_double(s, 1)) + " " +
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 2)) + " " +
                    reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
  sqlite3_finalize(s);
  // The documentation column is not stored.
  ASSERT_EQ(sqlite3_prepare_v2(bd, "SELECT derived FROM tabla_b3_bt", -1, &s, nullptr), SQLITE_ERROR);
  // A failed prepare leaves s null, and finalizing null does nothing. Both statements must be
  // finalized before the close, which refuses while one is pending.
  sqlite3_finalize(s);
  sqlite3_close(bd);
  // The second row had nothing between its commas in intensidad, so it is stored as NULL and not
  // as 0. Whole numbers such as 16 still come back as real.
  EXPECT_EQ(filas, (std::vector<std::string>{"25 16.000000 real real", "20 10.000000 null real",
                                             "20 4.000000 real real"}));
  // Every schema table exists, empty where no CSV was given.
  EXPECT_EQ(comprobar_base_datos(bd_fichero), std::nullopt);
}

// Each case is built alone and must fail with a message that holds both the reason and the source
// name.
TEST(construir_bd, rechaza_lo_que_haria_una_base_equivocada) {
  const auto carpeta = carpeta_prueba();
  const auto salida = carpeta / "bd.db";
  struct caso {
    const char* tabla;
    const char* texto;
    const char* dice;  // part of the message
  };
  // The first factor ends in the letter O, not a zero. The third case has a space before the 1,
  // which an integer cell refuses. In the cables_bt row the eleventh cell, preferente, holds 2.
  for (const caso& c : std::vector<caso>{
           {"tabla_f_ncapas", "n_capas,factor\n1,1.0O\n", "no es un número"},
           {"tabla_f_ncapas", "n_capas,factor\n1.5,1.00\n", "no es un número entero"},
           {"tabla_f_ncapas", "n_capas,factor\n 1,1.00\n", "no es un número entero"},
           {"tabla_f_ncapas", "n_capas,factor\n1,1.00,3\n", "celdas"},
           {"tabla_f_ncapas", "n_capas,factr\n1,1.00\n", "factr"},
           {"tabla_f_ncapas", "n_capas\n1\n", "falta el campo «factor»"},
           {"tabla_f_ncapas", "n_capas,factor,n_capas\n1,1,1\n", "repetido"},
           {"tabla_f_ncapas", "", "cabecera"},
           {"cables_bt",
            "ID,nombre,aislamiento,conductor,imagen,imagen_p,imagen_leye,tcable,conductividad,"
            "uni_tri,preferente,S_max_u,Smax_m_t,Smax_m_m\n1,a,XLPE,C,,,,1000,56,A,2,0,0,0\n",
            "1 o 0"},
           {"tabla52c1", "a\n1\n", "no está en el esquema"},
       }) {
    try {
      construir_base_datos(std::vector<tabla_csv>{{c.tabla, c.texto, "fuente.csv"}}, salida, false);
      // Not fatal, so the remaining cases still run after one is accepted.
      ADD_FAILURE() << "aceptado: " << c.texto;
    } catch (const error_usuario& e) {
      EXPECT_NE(std::string(e.what()).find(c.dice), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("fuente.csv"), std::string::npos) << e.what();
    }
    // The cases share one output path, so a file left by one would also spoil the check of those
    // after it.
    EXPECT_FALSE(std::filesystem::exists(salida)) << c.texto;
  }
}

// The second build reaches a bad cell while a good base already exists at the same path; 0.80 must
// still be readable afterwards.
TEST(construir_bd, un_fallo_no_toca_la_base_anterior) {
  const auto carpeta = carpeta_prueba();
  const auto salida = carpeta / "bd.db";
  construir_base_datos(std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n2,0.80\n", "ok"}}, salida,
                       false);
  EXPECT_THROW(construir_base_datos(
                   std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n2,x\n", "mal"}}, salida, false),
               error_usuario);
  bd_dis_cable bd(salida);
  EXPECT_DOUBLE_EQ(bd.factor_capas(2), 0.80);
}

TEST(construir_bd, otra_construccion_sustituye_la_base) {
  const auto salida = carpeta_prueba() / "bd.db";
  construir_base_datos(std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n2,0.80\n", "1"}}, salida,
                       false);
  construir_base_datos(std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n2,0.70\n", "2"}}, salida,
                       false);
  EXPECT_DOUBLE_EQ(bd_dis_cable(salida).factor_capas(2), 0.70);
  // += appends to the name and gives bd.db.tmp, whereas /= would point inside a folder called
  // bd.db.
  std::filesystem::path provisional = salida;
  provisional += ".tmp";
  EXPECT_FALSE(std::filesystem::exists(provisional));
}

// With true, one table out of the schema is not enough. With false that demand is dropped, yet the
// same table given twice is still refused.
TEST(construir_bd, completa_exige_todas_las_tablas_y_una_sola_vez) {
  const auto carpeta = carpeta_prueba();
  try {
    construir_base_datos(std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n", "x"}},
                         carpeta / "a.db", true);
    ADD_FAILURE();
  } catch (const error_usuario& e) {
    EXPECT_NE(std::string(e.what()).find("falta el CSV"), std::string::npos) << e.what();
  }
  EXPECT_THROW(construir_base_datos(std::vector<tabla_csv>{{"tabla_f_ncapas", "n_capas,factor\n", "x"},
                                                           {"tabla_f_ncapas", "n_capas,factor\n", "y"}},
                                    carpeta / "b.db", false),
               error_usuario);
}

// The table comes from the file name without .csv, and a path that cannot be read ends in
// error_usuario like a bad cell does.
TEST(construir_bd, desde_ficheros_el_nombre_es_el_del_fichero) {
  const auto carpeta = carpeta_prueba();
  escribir(carpeta / "tabla_f_ncapas.csv", "n_capas,factor\r\n3,0.73\r\n");
  construir_base_datos_de_ficheros(std::vector<std::filesystem::path>{carpeta / "tabla_f_ncapas.csv"},
                                   carpeta / "bd.db", false);
  EXPECT_DOUBLE_EQ(bd_dis_cable(carpeta / "bd.db").factor_capas(3), 0.73);
  EXPECT_THROW(construir_base_datos_de_ficheros(std::vector<std::filesystem::path>{carpeta / "no_existe.csv"},
                                                carpeta / "c.db", false),
               error_usuario);
}

}  // namespace
}  // namespace kolmatra
