// The shipped database: regulation values that catch a wrong or shifted
// table, the accepted cables of every permitted installation combination,
// and a row for every key value that a screen offers in a list or grid.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "database/bd_dis_cable.h"
#include "database/sqlite_util.h"
#include "input/codigos_instalacion.h"

namespace kolmatra {
namespace {

// Google Test builds a new fixture object for each TEST_F, so every test here opens the database
// named by KOLMATRA_BD again and shares no connection with its neighbours. The bd_dis_cable
// constructor throws on a missing or invalid file, which makes each of these tests fail at set-up
// instead of reporting wrong values.
class bd_enviada : public ::testing::Test {
 protected:
  bd_dis_cable bd{KOLMATRA_BD};
};

// --- Catalogue, installations, sections ---

TEST_F(bd_enviada, secciones_disponibles_son_la_escalera) {
  // Vector equality checks length, order and exact values together, so a missing, repeated or
  // misplaced section fails. The top step, 400, is also the ceiling that the catalogue test below
  // puts on the cables' section limits.
  EXPECT_EQ(bd.secciones_disponibles(),
            (std::vector<double>{1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300, 400}));
}

TEST_F(bd_enviada, cuarenta_y_tres_instalaciones) {
  // The codes must run from 1 to 43 without a gap. ASSERT is used for the lookup because the lines
  // after it dereference f, which an absent row would leave empty; codigo is streamed so that a
  // failure names the row.
  for (int codigo = 1; codigo <= 43; ++codigo) {
    const auto f = bd.instalacion(codigo);
    ASSERT_TRUE(f) << codigo;
    EXPECT_FALSE(f->descripcio.empty()) << codigo;
    // Only codes from 16 up must carry a type, a tray mark and reference letters. The ampacity
    // test on letters starts at the same code, so the two limits have to move together.
    if (codigo >= 16) {
      const bool enterrada = codigo == 21 || codigo == 31;
      EXPECT_EQ(f->tipo, enterrada ? "E" : "A") << codigo;
      // The tray mark is "S" for 37, 38 and 43, and must be an empty text for the other codes from
      // 16 up. A different filler, such as "N", would fail.
      EXPECT_EQ(f->bandejas, (codigo == 37 || codigo == 38 || codigo == 43) ? "S" : "") << codigo;
      EXPECT_FALSE(f->letra_unipolar.empty()) << codigo;
      EXPECT_FALSE(f->letra_multipolar.empty()) << codigo;
    }
  }
  // One past the last code must give an empty result, not an exception or some neighbouring row.
  // Adding an installation means changing this bound, the loop above and the loop over letters
  // further down.
  EXPECT_FALSE(bd.instalacion(44));
  // RBT minimum sections (ITC-BT-06 1.1.1, ITC-BT-07 1, ITC-BT-14 3, ITC-BT-25 3).
  EXPECT_DOUBLE_EQ(bd.instalacion(1)->secc_min_cu, 10);
  EXPECT_DOUBLE_EQ(bd.instalacion(1)->secc_min_al, 16);
  EXPECT_DOUBLE_EQ(bd.instalacion(2)->secc_min_cu, 6);
  EXPECT_DOUBLE_EQ(bd.instalacion(5)->secc_min_cu, 10);
  EXPECT_DOUBLE_EQ(bd.instalacion(8)->secc_min_cu, 1.5);
  EXPECT_DOUBLE_EQ(bd.instalacion(7)->secc_min_cu, 0);
  // Reference letters (single-core / multi-core).
  const std::vector<std::tuple<int, const char*, const char*>> letras{
      {21, "D", "D"},   {26, "G", "G"}, {28, "A1", "A2"}, {29, "B1", "B2"}, {35, "B2", "B2"},
      {36, "B1", "B1"}, {37, "F", "E"}, {38, "C", "C"},   {43, "F", "E"}};
  // Codes 28, 29, 37 and 43 have different letters for single-core and multi-core, so they are the
  // rows that expose swapped columns; for the others both letters are equal. The result is
  // dereferenced directly, relying on these codes being present.
  for (const auto& [codigo, u, m] : letras) {
    EXPECT_EQ(bd.instalacion(codigo)->letra_unipolar, u) << codigo;
    EXPECT_EQ(bd.instalacion(codigo)->letra_multipolar, m) << codigo;
  }
}

TEST_F(bd_enviada, cables_que_el_programa_prueba_por_numero) {
  // With exactly 37 cables and a hit for each number from 1 to 37, the numbering can have neither
  // gaps nor extras. Both checks are ASSERTs because the lines below dereference fixed numbers
  // such as 2, 35 and 37.
  ASSERT_EQ(bd.cables().size(), 37u);
  for (int id = 1; id <= 37; ++id) ASSERT_TRUE(bd.cable(id)) << id;
  EXPECT_EQ(bd.cable(2)->conductor, "C");   // copper bundle, tabla_b3_bt
  EXPECT_EQ(bd.cable(35)->conductor, "A");  // aluminium bundle, tabla_b2_bt
  EXPECT_EQ(bd.cable(2)->aislamiento, "XLPE");
  EXPECT_DOUBLE_EQ(bd.cable(37)->tcable, 1500);
  EXPECT_EQ(bd.cable(37)->aislamiento, "XLPE");
  EXPECT_DOUBLE_EQ(bd.cable(1)->conductividad, 56);
  EXPECT_DOUBLE_EQ(bd.cable(10)->conductividad, 35);
  EXPECT_DOUBLE_EQ(bd.cable(27)->smax_m_m, 0);
  for (const auto& c : bd.cables()) {
    EXPECT_TRUE(c.aislamiento == "XLPE" || c.aislamiento == "PVC" || c.aislamiento == "EPR" ||
                c.aislamiento == "Z1")
        << c.id;
    EXPECT_TRUE(c.conductor == "C" || c.conductor == "A") << c.id;
    EXPECT_TRUE(c.uni_tri == "U" || c.uni_tri == "M" || c.uni_tri == "A") << c.id;
    // Conductivity is stored per cable but must follow from the metal: 56 for "C" and 35 for "A".
    // A row whose metal is edited without its conductivity fails here.
    EXPECT_DOUBLE_EQ(c.conductividad, c.conductor == "C" ? 56 : 35) << c.id;
    // The largest of the three section limits is compared, so one check covers them all. A limit
    // of 0, as cable 27 has in smax_m_m, passes.
    EXPECT_LE(std::max({c.s_max_u, c.smax_m_t, c.smax_m_m}), 400) << c.id;
    EXPECT_EQ(c.imagen_leye.empty(), false) << c.id;
    // rfind with start position 0 can match only at the beginning of the text, so it returns 0
    // when the name has that prefix and npos otherwise. Not equal to 0 therefore means "does not
    // start with".
    EXPECT_NE(c.nombre.rfind("Al Dunavel", 0), 0u) << c.id;
  }
  // Step IV re-selects a stored cable by prefix: no name starts another.
  for (const auto& a : bd.cables())
    for (const auto& b : bd.cables())
      if (a.id != b.id) {
        // The loops visit each pair in both orders, so the shorter name is tried as the prefix
        // whichever cable holds it. Two cables with the same name fail too, since a text is a
        // prefix of itself, and so would an empty name.
        EXPECT_NE(b.nombre.rfind(a.nombre, 0), 0u) << a.id << " " << b.id;
      }
}

// --- Accepted cables of every permitted combination ---

using combinacion = std::tuple<std::string, std::string, std::string>;

// Builds the expected keys of s_cable from the program's own rules for permitted systems and
// variants, not from the database, so the two sources check each other. Keys are texts to match
// what is read from the table. A system without variants still gives one key, with an empty third
// part; otherwise it would vanish from the comparison.
std::set<combinacion> combinaciones_permitidas() {
  std::set<combinacion> todas;
  for (int tipo = 1; tipo <= 15; ++tipo)
    for (int sistema : sistemas_permitidos(tipo)) {
      // The argument order is system first and type second, the reverse of the key's order. Both
      // are integers, so a swap would compile.
      const auto v = variantes_permitidas(sistema, tipo);
      if (v.empty()) todas.insert({std::to_string(tipo), std::to_string(sistema), ""});
      for (int variante : v)
        todas.insert({std::to_string(tipo), std::to_string(sistema), std::to_string(variante)});
    }
  return todas;
}

// Splits a comma-separated list and keeps its order: "35,2" gives {35, 2}. An empty text gives an
// empty vector, while a piece that is not a number makes std::stoi throw, which fails the calling
// test.
std::vector<int> ids(const std::string& id_c) {
  std::vector<int> r;
  std::stringstream ss(id_c);
  std::string trozo;
  while (std::getline(ss, trozo, ',')) r.push_back(std::stoi(trozo));
  return r;
}

TEST_F(bd_enviada, cada_combinacion_permitida_tiene_su_lista_de_cables_existentes) {
  const auto permitidas = combinaciones_permitidas();
  // The total is fixed as well, because the comparisons below only show that rules and table
  // agree. If both lost the same combination, this count would be what tells.
  EXPECT_EQ(permitidas.size(), 116u);
  for (const auto& [i1, i2, i3] : permitidas) {
    // s_cable and cables_aceptados take the variant as a number, with 0 for none, whereas the set
    // holds an empty text. Passing that text to std::stoi would throw.
    const int variante = i3.empty() ? 0 : std::stoi(i3);
    const std::string id_c = bd.s_cable(std::stoi(i1), std::stoi(i2), variante);
    ASSERT_FALSE(id_c.empty()) << i1 << "," << i2 << "," << i3;
    const auto lista = ids(id_c);
    // The number of cables returned must equal the number of ids in the stored list, so an id that
    // gets lost between the list and the result shows up here.
    EXPECT_EQ(bd.cables_aceptados(std::stoi(i1), std::stoi(i2), variante).size(), lista.size())
        << i1 << "," << i2 << "," << i3 << ": " << id_c;
  }

  // And the table holds those rows and nothing else, each once, naming only
  // catalogue cables.
  sqlite3* s = nullptr;
  // The table is read through a second, direct connection because the lookups used above ask for
  // one known key at a time and could not reveal a surplus row. Read-only mode also keeps SQLite
  // from creating an empty file if the path is wrong.
  ASSERT_EQ(sqlite3_open_v2(sqlite::utf8(KOLMATRA_BD).c_str(), &s, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  // ifnull turns a NULL variant into an empty text. That matches the key built by
  // combinaciones_permitidas, and it avoids constructing a std::string from the null pointer that
  // sqlite3_column_text returns for NULL.
  ASSERT_EQ(sqlite3_prepare_v2(s, "SELECT i1, i2, ifnull(i3, ''), id_c FROM s_cable", -1, &st, nullptr),
            SQLITE_OK);
  std::set<combinacion> filas;
  while (sqlite3_step(st) == SQLITE_ROW) {
    // SQLite converts the column to text whatever its stored type, so a number 7 compares equal to
    // "7". The text is copied at once because the pointer does not outlive the next step of the
    // statement.
    auto txt = [&](int i) { return std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i))); };
    const combinacion c{txt(0), txt(1), txt(2)};
    // insert reports false in second when the key is already in the set, which is how a duplicated
    // row is caught; the set alone would silently merge it.
    EXPECT_TRUE(filas.insert(c).second) << txt(0) << "," << txt(1) << "," << txt(2);
    EXPECT_TRUE(permitidas.count(c)) << txt(0) << "," << txt(1) << "," << txt(2);
    for (int id : ids(txt(3))) EXPECT_TRUE(bd.cable(id)) << id << " en " << txt(3);
  }
  // The statement has to be finalized first, since sqlite3_close refuses to close a connection
  // that still has one open.
  sqlite3_finalize(st);
  sqlite3_close(s);
  // The loop has already rejected rows that are not permitted; this equality adds the other
  // direction, a permitted combination without a row. It also fails if reading stopped early on an
  // SQLite error, because the set would then be short.
  EXPECT_EQ(filas, permitidas);
}

TEST_F(bd_enviada, reglas_de_aceptacion_que_importan) {
  // Outdoor lighting accepts copper only (ITC-BT-09 5.1).
  for (int sistema : {20, 25})
    for (const auto& c : bd.cables_aceptados(3, sistema, 0)) EXPECT_EQ(c.conductor, "C") << c.id;
  // DC lines 9 and 16 and the PV cable 37 only under type 7.
  for (const auto& [i1, i2, i3] : combinaciones_permitidas()) {
    // The key parts are texts, hence the comparison with "7" and not with a number. The lists of
    // type 7 are skipped since they may name cables 9, 16 and 37.
    if (i1 == "7") continue;
    for (int id : ids(bd.s_cable(std::stoi(i1), std::stoi(i2), i3.empty() ? 0 : std::stoi(i3))))
      EXPECT_TRUE(id != 9 && id != 16 && id != 37) << i1 << "," << i2 << "," << i3;
  }
  // The order inside the stored list matters, not just its content: ids keeps it, and number 35,
  // checked above as an aluminium cable, has to come first.
  EXPECT_EQ(ids(bd.s_cable(1, 20, 41)).front(), 35);  // aluminium first for distribution
}

// --- Ampacity: a regulation value per table, letter and metal ---

TEST_F(bd_enviada, ampacidades_de_la_norma) {
  struct caso {
    clave_ampacidad clave;
    double seccion;
    double intensidad;
  };
  using T = tabla_ampacidad;
  using C = columna_a52;
  // Each case gives the lookup key, the section and the expected current. The factors noted beside
  // some rows are already included in the expected figure: 125 × 1.225 = 153.125, so a stored
  // value rounded to 153 would fail.
  const std::vector<caso> casos{
      // A.52-1 bis copper (GUIA-BT-19 Table A), 40 °C.
      {clave_ampacidad::a52("A1", "C", C::pvc3), 2.5, 16},
      {clave_ampacidad::a52("A1", "C", C::xlpe2), 25, 88},
      {clave_ampacidad::a52("B1", "C", C::pvc2), 2.5, 21},
      {clave_ampacidad::a52("B1", "C", C::pvc3), 2.5, 18.5},
      {clave_ampacidad::a52("C", "C", C::xlpe3), 240, 435},
      {clave_ampacidad::a52("E", "C", C::xlpe2), 25, 123},
      {clave_ampacidad::a52("F", "C", C::xlpe2), 25, 140},
      {clave_ampacidad::a52("C", "C", C::xlpe3), 400, 599},  // printed 699, see data/FUENTES.md
      {clave_ampacidad::a52("E", "C", C::pvc2), 400, 599},
      // Aluminium: the transcription where it behaves like the standard,
      // elsewhere capped by the IEC rebuild (a52_1bis_al_rebuild).
      {clave_ampacidad::a52("B1", "A", C::pvc3), 16, 46},
      {clave_ampacidad::a52("B1", "A", C::xlpe3), 240, 306},  // was 304: Cu × 0.76
      {clave_ampacidad::a52("C", "A", C::pvc2), 95, 169},     // was 174, above the rebuild
      {clave_ampacidad::a52("E", "A", C::xlpe2), 240, 428},   // was 419: Cu × 0.76
      // D = A.52-2 bis, 25 °C, 2.5 K·m/W.
      {clave_ampacidad::a52("D", "C", C::xlpe3), 25, 96},
      {clave_ampacidad::a52("D", "C", C::pvc2), 2.5, 27.5},
      {clave_ampacidad::a52("D", "A", C::xlpe3), 240, 261},
      // ITC-BT-07 Tables 4 and 5 (buried) and 11 and 12 (in air), XLPE.
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_bt_e, 1, "C", 1), 16, 125},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_bt_e, 1, "C", 1), 240, 550},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_bt_e, 2, "C", 1), 240, 520},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_bt_e, 1, "A", 1), 16, 97},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_bt_e, 1, "C", 2), 16, 153.125},  // × 1.225
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_II_bt_e, 1, "C", 1), 240, 535},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_II_bt_e, 2, "C", 1), 16, 82},
      {clave_ampacidad::itc_07(T::tabla_inst_7_9_II_bt_e, 1, "C", 2), 16, 103.2},
      // ITC-BT-06 Table 4 (aluminium bundle) and Table 5 / GUIA-BT-09 Table B (copper).
      {clave_ampacidad::haz(T::tabla_b2_bt, 20, 1, 1), 16, 67},
      {clave_ampacidad::haz(T::tabla_b2_bt, 20, 1, 2), 16, 73},
      {clave_ampacidad::haz(T::tabla_b3_bt, 20, 1, 1), 4, 37},
      {clave_ampacidad::haz(T::tabla_b3_bt, 20, 1, 2), 6, 57},
  };
  for (const caso& c : casos)
    EXPECT_DOUBLE_EQ(bd.calcular_imax(c.clave, c.seccion), c.intensidad)
        << static_cast<int>(c.clave.tabla) << " " << c.clave.letra << c.clave.conductor << " " << c.seccion;
}

TEST_F(bd_enviada, todas_las_letras_de_instalacion_tienen_filas) {
  // Starts at 16, the first code that must have letters. For both letters of each installation, a
  // three-conductor XLPE and a two-conductor PVC copper column must offer candidates; otherwise
  // that installation could be chosen with no section to select from.
  for (int codigo = 16; codigo <= 43; ++codigo) {
    const auto f = bd.instalacion(codigo);
    for (const std::string& letra : {f->letra_unipolar, f->letra_multipolar}) {
      EXPECT_FALSE(bd.candidatas(clave_ampacidad::a52(letra, "C", columna_a52::xlpe3)).empty())
          << codigo << " " << letra;
      EXPECT_FALSE(bd.candidatas(clave_ampacidad::a52(letra, "C", columna_a52::pvc2)).empty())
          << codigo << " " << letra;
    }
  }
  // Copper and aluminium ladders, each candidate list ascending.
  for (const char* letra : {"A1", "A2", "B1", "B2", "C", "D", "E", "F"}) {
    const auto al = bd.candidatas(clave_ampacidad::a52(letra, "A", columna_a52::xlpe3));
    ASSERT_FALSE(al.empty()) << letra;
    // Aluminium starts at 16 mm², so a smaller first candidate would mean that copper rows or
    // empty cells had slipped into the list.
    EXPECT_DOUBLE_EQ(al.front().seccion, 16) << letra;
    // The comparison is strict: two neighbouring candidates with equal current fail as well as a
    // falling one. Starting at 1 gives each element a predecessor.
    for (std::size_t i = 1; i < al.size(); ++i) EXPECT_GT(al[i].intensidad, al[i - 1].intensidad) << letra;
  }
  // The empty cells of the regulation are no candidates: D has no aluminium PVC.
  EXPECT_TRUE(bd.candidatas(clave_ampacidad::a52("D", "A", columna_a52::pvc3)).empty());
  // For a cell without a value calcular_imax returns 0 instead of throwing. Callers must read that
  // 0 as "no ampacity tabulated" for this section, not as a measured current.
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave_ampacidad::a52("A1", "C", columna_a52::pvc2), 240), 0);
}

// --- Correction factors: regulation values ---

TEST_F(bd_enviada, factores_de_temperatura_resistividad_y_profundidad) {
  // ITC-BT-07 Table 6 (25 °C soil): 70 °C row for PVC, 90 °C row for XLPE.
  EXPECT_DOUBLE_EQ(bd.fact_temp_ent_bt(25, columna_temp_ent::pvc), 1.00);
  // These figures agree with the square root of (conductor limit − actual) / (conductor limit −
  // reference). For PVC at 10 °C, √(60/45) = 1.15; for XLPE, √(80/65) = 1.11. Swapped columns
  // would therefore show at 10 °C, though not at 25 °C, where both factors are 1.
  EXPECT_DOUBLE_EQ(bd.fact_temp_ent_bt(10, columna_temp_ent::pvc), 1.15);
  EXPECT_DOUBLE_EQ(bd.fact_temp_ent_bt(10, columna_temp_ent::xlpe), 1.11);
  EXPECT_DOUBLE_EQ(bd.fact_temp_7_9_bt(25), 1.00);
  EXPECT_DOUBLE_EQ(bd.fact_temp_7_9_bt(10), 1.11);
  // ITC-BT-07 Table 13 (40 °C air).
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(40, columna_temp_aire::xlpe), 1.00);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(10, columna_temp_aire::especial), 1.27);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(10, columna_temp_aire::pvc), 1.41);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(50, columna_temp_aire::especial), 0.90);
  // UNE 52-D3 (2.5 K·m/W) and ITC-BT-07 Table 7 (1 K·m/W).
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_bt(1.0), 1.18);
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_bt(3.0), 0.96);
  // The second argument selects the single-core or multi-core column. At 0.8 K·m/W they differ,
  // 1.09 against 1.07, so a swap is noticed.
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_7_9_bt(0.8, 1), 1.09);
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_7_9_bt(0.8, 2), 1.07);
  // ITC-BT-07 Table 9 (0.70 m), also the base-70 rows of tabla21mt.
  EXPECT_DOUBLE_EQ(bd.fact_prof_7_9_bt(40), 1.03);
  // Depth keys are whole centimetres: 0.70 m is looked up as 70. A shallower cable gains (1.03 at
  // 40) and a deeper one loses (0.95 at 120).
  EXPECT_DOUBLE_EQ(bd.fact_prof_7_9_bt(120), 0.95);
  EXPECT_DOUBLE_EQ(bd.tabla21mt(40, 70), 1.03);
  // Default rows: what the buried screen offers first.
  EXPECT_EQ(bd.resistividad_defecto_bt(), 2.5);
  // The defaults equal the reference conditions of their tables: 2.5 K·m/W for one, 1 K·m/W and 70
  // cm for the others. Mixing up the two resistivity bases would apply a correction that the user
  // never asked for.
  EXPECT_EQ(bd.resistividad_defecto_7_9_bt(1), 1.0);
  EXPECT_EQ(bd.resistividad_defecto_7_9_bt(2), 1.0);
  EXPECT_EQ(bd.profundidad_defecto_7_9_bt(), 70.0);
  EXPECT_EQ(bd.profundidad_defecto_21mt(), 70.0);
}

TEST_F(bd_enviada, listas_de_las_pantallas_tienen_su_fila) {
  // Asking for a factor above 0 proves that a usable row exists without fixing its value; sample
  // values are pinned in the previous test. Soil temperatures end at 50 °C, while the air list
  // below goes on to 60 °C.
  for (int t = 10; t <= 50; t += 5) {
    EXPECT_GT(bd.fact_temp_ent_bt(t, columna_temp_ent::pvc), 0) << t;
    EXPECT_GT(bd.fact_temp_ent_bt(t, columna_temp_ent::xlpe), 0) << t;
    EXPECT_GT(bd.fact_temp_7_9_bt(t), 0) << t;
  }
  for (int t = 10; t <= 60; t += 5)
    for (auto c : {columna_temp_aire::especial, columna_temp_aire::pvc, columna_temp_aire::xlpe})
      EXPECT_GT(bd.fact_temp_air_bt(t, c), 0) << t;
  // Several of these keys, such as 0.85 and 1.65, have no exact binary form, so the lookup has to
  // find the stored row from the same decimal value that a list would supply.
  for (double r : {0.80, 0.85, 0.90, 1.00, 1.10, 1.20, 1.40, 1.65, 2.00, 2.50, 2.80})
    for (int uni_tri : {1, 2}) EXPECT_GT(bd.fact_rest_term_7_9_bt(r, uni_tri), 0) << r << " " << uni_tri;
  for (double r : {1.00, 1.50, 2.00, 2.50, 3.00}) EXPECT_GT(bd.fact_rest_term_bt(r), 0) << r;
  for (int p : {40, 50, 60, 70, 80, 90, 100, 120}) {
    EXPECT_GT(bd.fact_prof_7_9_bt(p), 0) << p;
    EXPECT_GT(bd.tabla21mt(p, 70), 0) << p;
  }
  const std::array<double, 6> capas{1.00, 0.80, 0.73, 0.70, 0.68, 0.66};  // GUIA-BT-19 Table F
  // Layers count from 1 and the array from 0, hence n - 1: three layers read capas[2], 0.73.
  for (int n = 1; n <= 6; ++n) EXPECT_DOUBLE_EQ(bd.factor_capas(n), capas[n - 1]) << n;
}

// A grid as the screen shows it: cell texts by (row, column), 0 = empty.
struct rejilla {
  std::vector<int> columnas;
  std::vector<std::vector<double>> celdas;
};

TEST_F(bd_enviada, rejillas_enterradas_tienen_sus_filas_y_valores) {
  using A = tabla_agrupacion_ent;
  // First tab: rows are circuits 2-6, columns the separation codes.
  const std::vector<int> circuitos{2, 3, 4, 5, 6};
  const std::vector<int> sep_general{1, 2, 3, 4, 5};
  // Row and column follow the two vectors above. Four circuits with separation code 3 are
  // general[2][2], so the factor is 0.70.
  const std::vector<std::vector<double>> general{{0.75, 0.80, 0.85, 0.90, 0.90},
                                                 {0.65, 0.70, 0.75, 0.80, 0.85},
                                                 {0.60, 0.60, 0.70, 0.75, 0.80},
                                                 {0.55, 0.55, 0.65, 0.70, 0.80},
                                                 {0.50, 0.55, 0.60, 0.70, 0.80}};
  for (std::size_t f = 0; f < circuitos.size(); ++f)
    for (std::size_t c = 0; c < sep_general.size(); ++c)
      EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_agrup_ent_bt, circuitos[f], 1, sep_general[c]),
                       general[f][c])
          << circuitos[f] << " " << sep_general[c];

  // Second tab: rows are separations, columns circuit counts.
  const std::vector<int> sep_itc{1, 7, 8, 9, 10, 4};
  // This grid is turned round with respect to the first: code 8 with five circuits is itc[2][3],
  // 0.65. The separation codes follow the order of the rows, not numeric order, so code 4 comes
  // last. The lookup still takes circuits before separation, which is why the indices swap places
  // in the call.
  const std::vector<int> circuitos_itc{2, 3, 4, 5, 6, 8, 10, 12};
  std::vector<std::vector<double>> itc{
      {0.80, 0.70, 0.64, 0.60, 0.56, 0.53, 0.50, 0.47}, {0.85, 0.75, 0.68, 0.64, 0.60, 0.56, 0.53, 0.50},
      {0.85, 0.76, 0.69, 0.65, 0.62, 0.58, 0.55, 0.53}, {0.87, 0.77, 0.72, 0.68, 0.66, 0.62, 0.59, 0.57},
      {0.88, 0.79, 0.74, 0.70, 0.68, 0.64, 0.62, 0.60}, {0.88, 0.80, 0.76, 0.72, 0.70, 0.66, 0.64, 0.62}};
  itc[5][0] = 0.89;  // ITC-BT-07 Table 8 prints 0.89 where the grid reads 0.88
  for (std::size_t f = 0; f < sep_itc.size(); ++f)
    for (std::size_t c = 0; c < circuitos_itc.size(); ++c)
      EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_agrup_ent_bt_7_9, circuitos_itc[c], 1, sep_itc[f]),
                       itc[f][c])
          << sep_itc[f] << " " << circuitos_itc[c];

  // Tube tables t1 and t2.
  const std::vector<int> sep_tubo{1, 4, 5, 6};
  // Rows are again 2 to 6 circuits, and columns the separation codes 1, 4, 5 and 6. t1 belongs to
  // fact_ent_m and t2 to fact_ent_u; many cells are equal, so comparing the whole grids is what
  // separates the two tables.
  const std::vector<std::vector<double>> t1{{0.85, 0.90, 0.95, 0.95},
                                            {0.75, 0.85, 0.90, 0.95},
                                            {0.70, 0.80, 0.85, 0.90},
                                            {0.65, 0.80, 0.85, 0.90},
                                            {0.60, 0.80, 0.80, 0.90}};
  const std::vector<std::vector<double>> t2{{0.80, 0.90, 0.90, 0.95},
                                            {0.70, 0.80, 0.85, 0.90},
                                            {0.65, 0.75, 0.80, 0.90},
                                            {0.60, 0.70, 0.80, 0.90},
                                            {0.60, 0.70, 0.80, 0.90}};
  for (std::size_t f = 0; f < circuitos.size(); ++f)
    for (std::size_t c = 0; c < sep_tubo.size(); ++c) {
      EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_ent_m, circuitos[f], 1, sep_tubo[c]), t1[f][c])
          << circuitos[f] << " " << sep_tubo[c];
      EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_ent_u, circuitos[f], 1, sep_tubo[c]), t2[f][c])
          << circuitos[f] << " " << sep_tubo[c];
    }

  // Partial choices: no circuit button gives one circuit with the chosen (or
  // default) separation; a tube table without separation gives code 0.
  for (int s : {1, 2, 3, 4, 5})
    EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_agrup_ent_bt, 1, 1, s), 1.0);
  for (int s : {1, 7, 8, 9, 10, 4})
    EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(A::fact_agrup_ent_bt_7_9, 1, 1, s), 1.0);
  for (A t : {A::fact_ent_m, A::fact_ent_u}) {
    for (int s : {0, 1, 4, 5, 6}) EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(t, 1, 1, s), 1.0);
    // For example, three circuits in fact_ent_m must give 0.75 both for code 0 and for code 1. If
    // the code 0 rows were missing, a user who had not yet picked a separation would get no valid
    // factor.
    for (std::size_t f = 0; f < circuitos.size(); ++f)  // code 0 repeats the touching column
      EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(t, circuitos[f], 1, 0),
                       bd.factor_agrupacion_ent(t, circuitos[f], 1, 1));
  }
}

TEST_F(bd_enviada, rejilla_al_aire_tiene_sus_filas_y_valores) {
  const std::vector<int> cuentas{1, 2, 3, 4, 6, 9, 12, 16, 20};
  // Rows are numbered from 1 in the database and from 0 here: nine circuits in row 3 are
  // aire[2][5], 0.60. A single circuit is not always 1.00, as row 3 starts at 0.95.
  const std::vector<std::vector<double>> aire{{1.00, 0.80, 0.70, 0.70, 0.55, 0.50, 0.45, 0.40, 0.40},
                                              {1.00, 0.85, 0.80, 0.75, 0.70, 0.70, 0.70, 0.70, 0.70},
                                              {0.95, 0.80, 0.70, 0.70, 0.65, 0.60, 0.60, 0.60, 0.60},
                                              {1.00, 0.89, 0.80, 0.75, 0.75, 0.75, 0.75, 0.75, 0.75}};
  for (int fila = 1; fila <= 4; ++fila)
    for (std::size_t c = 0; c < cuentas.size(); ++c)
      EXPECT_DOUBLE_EQ(bd.factor_agrup_aire(cuentas[c], fila), aire[fila - 1][c])
          << fila << " " << cuentas[c];
  // Grouping at or above: ITC-BT-06 "más de 3" and no reduction beyond the table.
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire_desde(5, 4).factor, 0.75);
  // Counts above the last tabulated one, 20, keep its factor, and mayor_tabulado tells the caller
  // that the table was exceeded. A count that falls between two columns goes up to the next one
  // instead.
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire_desde(21, 1).factor, 0.40);
  EXPECT_TRUE(bd.factor_agrup_aire_desde(21, 1).mayor_tabulado);
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire_desde(5, 2).factor, 0.70);  // 6 is the next tabulated count
}

TEST_F(bd_enviada, rejillas_de_bandejas_tienen_sus_filas_y_valores) {
  // One row of a tray grid together with its complete lookup key, so the order of the rows below
  // does not matter. celdas needs one entry per circuit count; an empty cell must be written as 0,
  // not left out, since the check indexes it without a bounds test.
  struct fila_rejilla {
    int instalacion, distancia, bandejas;
    std::vector<double> celdas;  // by the dialog's circuit buttons; 0 = empty cell
  };
  const std::vector<int> multi_cuentas{1, 2, 3, 4, 6, 9};
  const std::vector<fila_rejilla> multi{
      {1, 1, 1, {1.00, 0.88, 0.82, 0.79, 0.76, 0.73}},
      {1, 1, 2, {1.00, 0.87, 0.80, 0.77, 0.73, 0.68}},
      {1, 1, 3, {1.00, 0.86, 0.79, 0.76, 0.71, 0.66}},
      {1, 2, 1, {1.00, 1.00, 0.98, 0.95, 0.91, 0}},
      {1, 2, 2, {1.00, 0.99, 0.96, 0.92, 0.87, 0}},
      {1, 2, 3, {1.00, 0.98, 0.95, 0.91, 0.85, 0}},
      {2, 1, 1, {1.00, 0.88, 0.82, 0.78, 0.73, 0.72}},
      {2, 1, 2, {1.00, 0.88, 0.81, 0.76, 0.71, 0.70}},
      {2, 2, 1, {1.00, 0.91, 0.89, 0.88, 0.87, 0}},
      {2, 2, 2, {1.00, 0.91, 0.88, 0.87, 0.85, 0}},
      {3, 1, 1, {1.00, 0.87, 0.82, 0.80, 0.79, 0.78}},
      {3, 1, 2, {1.00, 0.86, 0.80, 0.78, 0.76, 0.73}},
      {3, 1, 3, {1.00, 0.85, 0.79, 0.76, 0.73, 0.70}},
      {3, 2, 1, {1.00, 1.00, 1.00, 1.00, 1.00, 0}},
      {3, 2, 2, {1.00, 0.99, 0.98, 0.97, 0.96, 0}},
      {3, 2, 3, {1.00, 0.98, 0.97, 0.96, 0.93, 0}},
      // A.52-3 item 2 (2004 tables have no unperforated tray): 0.85 where the grid reads 0.90.
      {4, 1, 1, {1.00, 0.85, 0.80, 0.75, 0.70, 0.70}}};
  const std::vector<int> unipo_cuentas{1, 2, 3};
  const std::vector<fila_rejilla> unipo{{1, 1, 1, {0.98, 0.91, 0.87}},
                                        {1, 1, 2, {0.96, 0.87, 0.81}},
                                        {1, 1, 3, {0.95, 0.85, 0.78}},
                                        {2, 1, 1, {0.96, 0.86, 0}},
                                        {2, 1, 2, {0.95, 0.84, 0}},
                                        {3, 1, 1, {1.00, 0.97, 0.96}},
                                        {3, 1, 2, {0.98, 0.93, 0.89}},
                                        {3, 1, 3, {0.97, 0.90, 0.86}},
                                        {1, 2, 1, {1.00, 0.98, 0.96}},
                                        {1, 2, 2, {0.97, 0.93, 0.89}},
                                        {1, 2, 3, {0.96, 0.92, 0.86}},
                                        {2, 2, 1, {1.00, 0.91, 0.89}},
                                        {2, 2, 2, {1.00, 0.90, 0.86}},
                                        {3, 2, 1, {1.00, 1.00, 1.00}},
                                        {3, 2, 2, {0.97, 0.95, 0.93}},
                                        // UNE 52-E5 gives 0.90 where the grid reads 0.94.
                                        {3, 2, 3, {0.96, 0.94, 0.90}},
                                        // A.52-3 item 2: 0.85 where the grid reads 0.90.
                                        {4, 1, 1, {1.00, 0.85, 0.80}}};
  // Compares one table cell by cell, including the empty ones, for which factor_bandejas must
  // return 0. For instance, the multi row {2, 1, 2} with four circuits reads celdas[3] and expects
  // 0.76.
  auto comprobar = [&](tabla_bandejas tabla, const std::vector<int>& cuentas,
                       const std::vector<fila_rejilla>& filas) {
    for (const auto& f : filas)
      for (std::size_t c = 0; c < cuentas.size(); ++c)
        EXPECT_DOUBLE_EQ(bd.factor_bandejas(tabla, cuentas[c], f.instalacion, f.distancia, f.bandejas),
                         f.celdas[c])
            << static_cast<int>(tabla) << ": " << cuentas[c] << " circuitos, " << f.instalacion << "/"
            << f.distancia << "/" << f.bandejas;
  };
  // Table, counts and rows belong together: the multi rows have six cells and the unipo rows
  // three. Pairing unipo with multi_cuentas would read past the end of its cells.
  comprobar(tabla_bandejas::fact_bandejas_multi_a, multi_cuentas, multi);
  comprobar(tabla_bandejas::fact_bandejas_unipo_a, unipo_cuentas, unipo);

  // The engine's larger groups take the largest tabulated count.
  const factor_grupo g = bd.factor_bandejas_desde(tabla_bandejas::fact_bandejas_multi_a, 7, 1, 2, 1);
  // Nine circuits have a column, but for this key (1, 2, 1) its cell is empty, so seven circuits
  // fall back to the largest filled one, six, with 0.91. An empty cell must never be returned as a
  // factor of 0.
  EXPECT_DOUBLE_EQ(g.factor, 0.91);
  EXPECT_EQ(g.num_ca, 6);
  EXPECT_TRUE(g.mayor_tabulado);
  // Five is not tabulated but six is, so the factor for six applies, 0.76, and not the milder 0.79
  // for four.
  EXPECT_DOUBLE_EQ(bd.factor_bandejas_desde(tabla_bandejas::fact_bandejas_multi_a, 5, 1, 1, 1).factor, 0.76);
}

TEST_F(bd_enviada, agrupacion_enterrada_desde_para_grupos_mayores) {
  using A = tabla_agrupacion_ent;
  // ITC-BT-07 Table 8 has 8, 10 and 12 but no 7, 9 or 11.
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent_desde(A::fact_agrup_ent_bt_7_9, 7, 1, 1).factor, 0.53);
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent_desde(A::fact_agrup_ent_bt_7_9, 13, 1, 1).factor, 0.47);
  EXPECT_TRUE(bd.factor_agrupacion_ent_desde(A::fact_agrup_ent_bt_7_9, 13, 1, 1).mayor_tabulado);
  // This table ends at six circuits, so eight take the factor for six, 0.50, even though the other
  // buried table has a column for eight.
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent_desde(A::fact_agrup_ent_bt, 8, 1, 1).factor, 0.50);
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent_desde(A::fact_ent_u, 1, 1, 0).factor, 1.00);
}

}  // namespace
}  // namespace kolmatra
