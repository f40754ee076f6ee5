// Lookup kinds on the small fixture fixtures/basica, built by the same
// builder as the shipped database. Its rows are deliberately out of key order
// and hold repeated keys, so that "first in stored order" and "smallest
// qualifying count" give different answers from a naive scan.
#include <gtest/gtest.h>

#include <vector>

#include "calculation/error_usuario.h"
#include "database/bd_dis_cable.h"

namespace kolmatra {
namespace {

// gtest builds a new object for each TEST_F, so every test starts with its own database object,
// and tables read or closed in one test cannot change what another finds.
class bd_basica : public ::testing::Test {
 protected:
  bd_dis_cable bd{BD_BASICA};
};

// Besides which row is taken for the id, the name checks that a comma inside a text field does not
// split it in two on its way through the builder. The list at the end is checked by position, so
// it depends on the stored order of the rows.
TEST_F(bd_basica, cable_exacto_toma_la_primera_fila_guardada) {
  const auto c = bd.cable(5);
  // ASSERT, not EXPECT: the lines below read through c, which must hold a row by then.
  ASSERT_TRUE(c);
  EXPECT_EQ(c->nombre, "Primero, con coma");
  EXPECT_EQ(c->aislamiento, "XLPE");
  EXPECT_EQ(c->conductor, "C");
  EXPECT_EQ(c->imagen_leye, "a.txt");
  EXPECT_EQ(c->uni_tri, "A");
  EXPECT_TRUE(c->preferente);
  EXPECT_DOUBLE_EQ(c->tcable, 1000);
  EXPECT_DOUBLE_EQ(c->conductividad, 56);
  EXPECT_DOUBLE_EQ(c->s_max_u, 400);
  EXPECT_DOUBLE_EQ(c->smax_m_t, 240);
  EXPECT_DOUBLE_EQ(c->smax_m_m, 95);
  // An id with no row gives an empty result, not a record filled with defaults.
  EXPECT_FALSE(bd.cable(2));
  EXPECT_EQ(bd.cables().size(), 4u);
  EXPECT_EQ(bd.cables()[2].nombre, "Repetido");
}

// The result is the stored list of cable ids as one text, and "" when no row matches. Variant 0
// takes the first row of the type and system, but a variant that is asked for and not found, such
// as 32, does not fall back on it.
TEST_F(bd_basica, s_cable_compara_textos_enteros_y_sin_variante_toma_la_primera) {
  EXPECT_EQ(bd.s_cable(7, 16, 31), "5");
  EXPECT_EQ(bd.s_cable(7, 16, 0), "3,99,1");  // no variant: first (7, 16) row
  EXPECT_EQ(bd.s_cable(7, 16, 32), "");
  EXPECT_EQ(bd.s_cable(12, 16, 0), "3");
  EXPECT_EQ(bd.s_cable(1, 16, 0), "");  // "1" is not "12"
  EXPECT_EQ(bd.s_cable(2, 16, 0), "");  // nor "12" a "2"
}

// The ids come back in the order of the list: "3,99,1" loses 99, which has no cable row, and
// leaves 3 and then 1. Sorting them, or following the order of the cable table, could break this.
TEST_F(bd_basica, cables_aceptados_dejan_fuera_los_ids_sin_fila_y_guardan_el_orden) {
  std::vector<int> ids;
  for (const auto& c : bd.cables_aceptados(7, 16, 30)) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1}));
  // The vector is used again; without this the 3 and 1 of the first list would still stand before
  // the new ids.
  ids.clear();
  for (const auto& c : bd.cables_aceptados(1, 20, 0)) ids.push_back(c.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 5}));
  EXPECT_TRUE(bd.cables_aceptados(9, 9, 9).empty());
}

// An empty number cell reads as 0.0 and an empty text cell as "", so a caller cannot tell an empty
// minimum section from a stored zero. A missing row is different: id 22 gives an empty result.
TEST_F(bd_basica, instalacion_exacta_y_celdas_vacias_como_cero) {
  const auto f = bd.instalacion(21);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->tipo, "E");
  EXPECT_EQ(f->letra_unipolar, "D");
  const auto b = bd.instalacion(23);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->descripcio, "Bandejas \"rejilla\"");
  EXPECT_EQ(b->bandejas, "S");
  EXPECT_DOUBLE_EQ(b->secc_min_cu, 0.0);
  const auto s = bd.instalacion(2);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->tipo, "");
  EXPECT_DOUBLE_EQ(s->secc_min_cu, 6);
  EXPECT_DOUBLE_EQ(s->secc_min_al, 16);
  EXPECT_FALSE(bd.instalacion(22));
}

// 4 stands before 2.5 here because this list is not sorted, unlike the one candidatas returns.
TEST_F(bd_basica, secciones_disponibles_en_orden_guardado) {
  EXPECT_EQ(bd.secciones_disponibles(), (std::vector<double>{1.5, 4, 2.5, 10}));
}

// The key names a column as well as the rows, so the same letter and conductor give different
// sections for xlpe3 and pvc2: a row drops out only where the cell of the chosen column is empty.
TEST_F(bd_basica, candidatas_ordenadas_por_seccion_sin_celdas_vacias) {
  const auto xlpe3 = bd.candidatas(clave_ampacidad::a52("B1", "C", columna_a52::xlpe3));
  std::vector<double> secciones;
  for (const auto& f : xlpe3) secciones.push_back(f.seccion);
  EXPECT_EQ(secciones, (std::vector<double>{1.5, 2.5, 4, 6}));  // 10 is empty in xlpe3
  // Index 1 is the 2.5 mm² row after sorting, which shows that each current stays with its own
  // section.
  EXPECT_DOUBLE_EQ(xlpe3[1].intensidad, 23);

  const auto pvc2 = bd.candidatas(clave_ampacidad::a52("B1", "C", columna_a52::pvc2));
  secciones.clear();
  for (const auto& f : pvc2) secciones.push_back(f.seccion);
  EXPECT_EQ(secciones, (std::vector<double>{1.5, 2.5, 4, 10}));  // 6 is empty in pvc2

  // Letter "B" is its own key, never a prefix of "B1"; trailing blanks do not count.
  EXPECT_EQ(bd.candidatas(clave_ampacidad::a52("B", "C", columna_a52::pvc2)).size(), 1u);
  EXPECT_EQ(bd.candidatas(clave_ampacidad::a52("B1 ", "C", columna_a52::pvc2)).size(), 4u);
  EXPECT_TRUE(bd.candidatas(clave_ampacidad::a52("B2", "C", columna_a52::pvc2)).empty());
  EXPECT_EQ(bd.candidatas(clave_ampacidad::a52("B1", "A", columna_a52::pvc2)).size(), 1u);
}

// The choice is the smallest tabulated current not below the one asked for. Asking for 16.5 A
// stays at 1.5 mm², while 16.51 A moves on to the 23 A of 2.5 mm². Above the last current, 46 A,
// the result is empty and not the largest section.
TEST_F(bd_basica, seleccion_toma_la_menor_corriente_que_alcanza) {
  const auto clave = clave_ampacidad::a52("B1", "C", columna_a52::xlpe3);
  struct caso {
    double corriente;
    double seccion;
    double intensidad;
  };
  for (const caso& c : std::vector<caso>{{0, 1.5, 16.5},
                                         {16.5, 1.5, 16.5},  // equal qualifies
                                         {16.51, 2.5, 23},
                                         {36.5, 6, 46},
                                         {46, 6, 46}}) {
    const auto s = bd.seleccion(clave, c.corriente);
    // A failed ASSERT leaves the whole test, so the cases after it do not run; the current is
    // printed to tell which case it was.
    ASSERT_TRUE(s) << c.corriente;
    EXPECT_DOUBLE_EQ(s->seccion, c.seccion) << c.corriente;
    EXPECT_DOUBLE_EQ(s->intensidad, c.intensidad) << c.corriente;
  }
  // The 10 mm² row is empty in xlpe3, so it is never chosen.
  EXPECT_FALSE(bd.seleccion(clave, 46.01));
  EXPECT_FALSE(bd.seleccion(clave_ampacidad::a52("G", "C", columna_a52::xlpe3), 1));
}

// Two rows tie at 90 A, the smallest current that reaches 70, and stored order settles it: 25 mm²,
// not 50. The first number of the key picks another set of rows, where 80 A is enough, and a
// second number of 2 matches none, even for 1 A.
TEST_F(bd_basica, seleccion_con_corrientes_iguales_toma_la_primera_guardada) {
  // tabla_b2_bt holds 90 A at 25 and (later) at 50 mm².
  const auto s = bd.seleccion(clave_ampacidad::haz(tabla_ampacidad::tabla_b2_bt, 20, 1, 1), 70);
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->seccion, 25);
  EXPECT_DOUBLE_EQ(s->intensidad, 90);
  const auto otra = bd.seleccion(clave_ampacidad::haz(tabla_ampacidad::tabla_b2_bt, 25, 1, 1), 70);
  ASSERT_TRUE(otra);
  EXPECT_DOUBLE_EQ(otra->intensidad, 80);
  EXPECT_FALSE(bd.seleccion(clave_ampacidad::haz(tabla_ampacidad::tabla_b2_bt, 20, 2, 1), 1));
}

// Sections are compared with a small tolerance: 2.5 * 1.0000000001 is off by about 2.5e-10 and
// still finds the 2.5 row, while 2.6 does not. Zero stands both for a missing row (16) and for an
// empty cell (6 in pvc2, 10 in xlpe3).
TEST_F(bd_basica, imax_por_seccion_exacta_y_cero_sin_fila_o_celda_vacia) {
  const auto clave = clave_ampacidad::a52("B1", "C", columna_a52::pvc3);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 1.5), 13.5);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 2.5), 18.5);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 0.5 + 2.0), 18.5);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 2.5 * 1.0000000001), 18.5);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 2.6), 0.0);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave, 16), 0.0);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave_ampacidad::a52("B1", "C", columna_a52::pvc2), 6), 0.0);
  EXPECT_DOUBLE_EQ(bd.calcular_imax(clave_ampacidad::a52("B1", "C", columna_a52::xlpe3), 10), 0.0);
}

// These lookups need the exact count. Three circuits lie between the stored 2 and 4 and give 0.0,
// where the "desde" lookup moves up to 4 and gives 0.60. Here 0.0 means not found, so it must not
// be used as a factor.
TEST_F(bd_basica, agrupacion_exacta_toma_la_primera_fila_guardada) {
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(tabla_agrupacion_ent::fact_agrup_ent_bt, 4, 1, 1), 0.60);
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(tabla_agrupacion_ent::fact_agrup_ent_bt, 3, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(tabla_agrupacion_ent::fact_agrup_ent_bt, 2, 2, 1), 0.0);
  // A table the fixture leaves empty: nothing found.
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent(tabla_agrupacion_ent::fact_ent_m, 2, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire(2, 4), 0.89);
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire(5, 4), 0.0);
  EXPECT_DOUBLE_EQ(bd.factor_bandejas(tabla_bandejas::fact_bandejas_multi_a, 3, 1, 1, 1), 0.82);
  EXPECT_DOUBLE_EQ(bd.factor_bandejas(tabla_bandejas::fact_bandejas_multi_a, 4, 1, 1, 1), 0.0);
  EXPECT_DOUBLE_EQ(bd.factor_capas(2), 0.80);
  EXPECT_DOUBLE_EQ(bd.factor_capas(1), 0.0);
}

// The count is rounded up to the next stored one: 3 takes the row of 4, and 0 or 1 the row of 2.
// Above the largest count, 7 or 40 keeps the factor of 6, and mayor_tabulado tells that the table
// did not reach that far. num_ca is the count of the row used, not the one asked for.
TEST_F(bd_basica, agrupacion_desde_toma_la_menor_cuenta_que_alcanza) {
  struct caso {
    int n;
    double factor;
    int num_ca;
    bool mayor;
  };
  // Stored counts 6, 2, 4, 4, 6: the second 4 and, above every count, the
  // second 6 must never be taken.
  for (const caso& c : std::vector<caso>{{0, 0.75, 2, false},
                                         {1, 0.75, 2, false},
                                         {2, 0.75, 2, false},
                                         {3, 0.60, 4, false},
                                         {4, 0.60, 4, false},
                                         {5, 0.50, 6, false},
                                         {6, 0.50, 6, false},
                                         {7, 0.50, 6, true},
                                         {40, 0.50, 6, true}}) {
    const factor_grupo g = bd.factor_agrupacion_ent_desde(tabla_agrupacion_ent::fact_agrup_ent_bt, c.n, 1, 1);
    EXPECT_TRUE(g.encontrado()) << c.n;
    EXPECT_DOUBLE_EQ(g.factor, c.factor) << c.n;
    EXPECT_EQ(g.num_ca, c.num_ca) << c.n;
    EXPECT_EQ(g.mayor_tabulado, c.mayor) << c.n;
  }
  // Another arrangement has its own counts: only 2 at t_dist 4.
  EXPECT_DOUBLE_EQ(bd.factor_agrupacion_ent_desde(tabla_agrupacion_ent::fact_agrup_ent_bt, 5, 1, 4).factor,
                   0.90);
  // No row at all for the arrangement: nothing, whatever N.
  const factor_grupo nada = bd.factor_agrupacion_ent_desde(tabla_agrupacion_ent::fact_agrup_ent_bt, 2, 1, 7);
  // With no row the factor is 0.0, so encontrado() has to be asked before multiplying by it.
  EXPECT_FALSE(nada.encontrado());
  EXPECT_DOUBLE_EQ(nada.factor, 0.0);
  EXPECT_FALSE(bd.factor_agrupacion_ent_desde(tabla_agrupacion_ent::fact_ent_u, 1, 1, 1).encontrado());
}

// The same rounding up and the same fallback to the largest count hold for the air and tray
// tables.
TEST_F(bd_basica, aire_y_bandejas_desde) {
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire_desde(3, 4).factor, 0.80);
  // The largest count, 4, stands twice: the first stored row wins.
  const factor_grupo mas = bd.factor_agrup_aire_desde(9, 4);
  EXPECT_DOUBLE_EQ(mas.factor, 0.75);
  // An exact 4 and a 9 beyond the table end on the same row; mayor_tabulado is what sets them
  // apart.
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire_desde(4, 4).factor, 0.75);
  EXPECT_TRUE(mas.mayor_tabulado);
  EXPECT_FALSE(bd.factor_agrup_aire_desde(1, 1).encontrado());

  const auto t = tabla_bandejas::fact_bandejas_multi_a;
  EXPECT_DOUBLE_EQ(bd.factor_bandejas_desde(t, 2, 1, 1, 1).factor, 0.88);
  EXPECT_DOUBLE_EQ(bd.factor_bandejas_desde(t, 4, 1, 1, 1).factor, 0.76);
  // Count 4 is not stored for these trays, so the row of 6 answers; the exact lookup gives 0.0 for
  // the same key.
  EXPECT_EQ(bd.factor_bandejas_desde(t, 4, 1, 1, 1).num_ca, 6);
  // So does 6 on the trays.
  EXPECT_TRUE(bd.factor_bandejas_desde(t, 10, 1, 1, 1).mayor_tabulado);
  EXPECT_DOUBLE_EQ(bd.factor_bandejas_desde(t, 10, 1, 1, 1).factor, 0.76);
  EXPECT_FALSE(bd.factor_bandejas_desde(t, 1, 1, 2, 1).encontrado());
  EXPECT_FALSE(bd.factor_bandejas_desde(tabla_bandejas::fact_bandejas_unipo_a, 1, 1, 1, 1).encontrado());
}

// The default is the key of a row, such as a resistivity or a depth, and not its factor. Stored
// order decides when several rows qualify, and a table or key without such a row has no default at
// all.
TEST_F(bd_basica, fila_por_defecto_es_la_primera_con_factor_uno) {
  EXPECT_EQ(bd.resistividad_defecto_bt(), 2.5);
  EXPECT_EQ(bd.resistividad_defecto_7_9_bt(1), 1.0);  // not 1.50, a later factor-1 row
  EXPECT_EQ(bd.resistividad_defecto_7_9_bt(2), 0.9);
  EXPECT_FALSE(bd.resistividad_defecto_7_9_bt(3));
  EXPECT_EQ(bd.profundidad_defecto_21mt(), 70.0);  // the base-100 row comes first
  EXPECT_FALSE(bd.profundidad_defecto_7_9_bt());   // no factor-1 row
}

TEST_F(bd_basica, factores_de_lugar_exactos) {
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_bt(1.0), 1.18);
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_bt(1.5), 0.0);
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_7_9_bt(0.85, 1), 1.06);
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_7_9_bt(0.85, 2), 0.0);
  // In binary 0.8 + 0.05 is not quite the same double as 0.85, so a plain == on the key would miss
  // the row.
  EXPECT_DOUBLE_EQ(bd.fact_rest_term_7_9_bt(0.8 + 0.05, 1), 1.06);
  EXPECT_DOUBLE_EQ(bd.tabla21mt(50, 70), 1.02);
  EXPECT_DOUBLE_EQ(bd.tabla21mt(50, 100), 0.0);
  EXPECT_DOUBLE_EQ(bd.fact_prof_7_9_bt(80), 0.99);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(30, columna_temp_aire::especial), 1.05);
  // Only pvc differs from its neighbours in the row for 30, so this is the line that would catch a
  // mix-up of columns there.
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(30, columna_temp_aire::pvc), 1.10);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(30, columna_temp_aire::xlpe), 1.05);
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(40, columna_temp_aire::xlpe), 0.0);  // empty cell
  EXPECT_DOUBLE_EQ(bd.fact_temp_air_bt(35, columna_temp_aire::pvc), 0.0);
  EXPECT_DOUBLE_EQ(bd.fact_temp_ent_bt(25, columna_temp_ent::xlpe), 0.0);
  EXPECT_DOUBLE_EQ(bd.fact_temp_7_9_bt(25), 0.0);
}

// Closing is not final: the next lookup reads the tables again. The first call makes sure that one
// has been read before closing, and the last asks for a table not used until then.
TEST_F(bd_basica, cerrar_tablas_las_vuelve_a_leer) {
  EXPECT_EQ(bd.cables().size(), 4u);
  bd.cerrar_tablas();
  EXPECT_EQ(bd.cables().size(), 4u);
  EXPECT_DOUBLE_EQ(bd.factor_agrup_aire(2, 4), 0.89);
}

}  // namespace
}  // namespace kolmatra
