/*
 * Checks which ampacity table, and which lookup key within it, the dispatcher picks for a cable,
 * an installation pair and a motor variant. The first test runs a table of cases: each row fills a
 * fresh record and cable, calls the dispatcher, then compares the error number and, when a key is
 * expected, only the key fields that matter for that table. The second test covers a buried cable
 * that yields neither key nor error number.
 */
#include "sizing/despacho_ampacidad.h"

#include <gtest/gtest.h>

#include "base_prueba.h"

namespace kolmatra {
namespace {

constexpr auto E = variante_motor::enterrado;
constexpr auto A = variante_motor::aereo;
using T = tabla_ampacidad;
using C = columna_a52;

// Rows fill this by position, so a member added or moved here shifts the meaning of each row
// below.
struct caso {
  variante_motor variante;
  int inst1, inst2, id;
  const char* aislamiento;
  // Where insulation decides the column, 1 expects a "3" column and 2 or 3 a "2" column: PVC gives
  // pvc3 with 1 and pvc2 with 2.
  int tipo_cor, uni_tri;
  T tabla;
  C columna;      // tablaa52 only
  int error_par;  // in air, "Error n"
};

// clang-format off
const caso casos[] = {
    {E, 2, 16, 1, "XLPE", 1, 1, T::tabla_inst_7_9_bt_e,    C::xlpe3, 0},
    {A, 4, 21, 1, "GOMA", 3, 2, T::tabla_inst_7_9_bt_e,    C::xlpe3, 0},  // any insulation
    {E, 4, 22, 1, "XLPE", 1, 2, T::tabla_inst_7_9_II_bt_e, C::xlpe3, 0},
    {E, 5, 30, 1, "XLPE", 1, 2, T::tablaa52, C::xlpe3, 0},
    {E, 5, 30, 1, "XLPE", 2, 2, T::tablaa52, C::xlpe2, 0},
    {E, 5, 30, 9, "XLPE", 1, 1, T::tablaa52, C::xlpe2, 0},  // 9 and 16: xlpe2
    {E, 5, 30, 10, "XLPE", 3, 1, T::tablaa52, C::xlpe3, 0},  // 10 and 27: xlpe3
    {E, 5, 30, 5, "PVC", 1, 1, T::tablaa52, C::pvc3, 0},
    {E, 5, 30, 5, "PVC", 2, 1, T::tablaa52, C::pvc2, 0},
    {E, 5, 30, 6, "EPR", 1, 2, T::tablaa52, C::xlpe3, 0},  // EPR reads XLPE
    {E, 5, 30, 7, "Z1", 3, 1, T::tablaa52, C::pvc2, 0},    // Z1 reads PVC
    {E, 1, 20, 2, "XLPE", 1, 2, T::tablaa52, C::xlpe3, 0},  // buried: no pair table
    {A, 1, 20, 2, "XLPE", 1, 2, T::tabla_b3_bt, C::xlpe3, 0},
    {A, 1, 25, 2, "XLPE", 1, 2, T::tablaa52, C::xlpe3, 0},  // (1, 25): by insulation
    {A, 3, 25, 2, "XLPE", 1, 2, T::tabla_b3_bt, C::xlpe3, 0},
    {A, 7, 20, 35, "XLPE", 1, 2, T::tabla_b2_bt, C::xlpe3, 0},
    {A, 3, 20, 35, "XLPE", 2, 2, T::tablaa52, C::xlpe2, 0},  // (3, 20): by insulation
    {A, 7, 25, 9, "GOMA", 1, 1, T::tablaa52, C::xlpe2, 0},  // fixed column in the pairs
    {A, 3, 20, 10, "GOMA", 2, 1, T::tablaa52, C::xlpe3, 0},
    {A, 1, 20, 6, "EPR", 1, 1, T::tablaa52, C::xlpe3, 0},
    {A, 1, 25, 7, "Z1", 1, 1, T::tablaa52, C::pvc3, 0},
    {A, 1, 20, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 1},
    {A, 1, 25, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 2},
    {A, 3, 20, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 3},
    {A, 3, 25, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 4},
    {A, 7, 20, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 5},
    {A, 7, 25, 42, "GOMA", 1, 1, T::tablaa52, C::xlpe3, 6},
};
// clang-format on

TEST(despachar_ampacidad, tabla_clave_y_columna) {
  for (const caso& c : casos) {
    calculo_bt r = pruebas::registro_base(c.variante);
    r.fijar_numero(campo::inst1, c.inst1);
    r.fijar_numero(campo::inst2, c.inst2);
    r.fijar_numero(campo::tipo_cor, c.tipo_cor);
    r.fijar_numero(campo::uni_tri, c.uni_tri);
    r.fijar_numero(campo::num_conduc, c.uni_tri);
    // The two letters differ so that the key shows which field was read: U1 when uni_tri is 1, M2
    // otherwise.
    r.fijar_texto(campo::letra_u, "U1");
    r.fijar_texto(campo::letra_m, "M2");
    fila_cable cable;
    cable.id = c.id;
    cable.aislamiento = c.aislamiento;
    cable.conductor = "C";
    const auto d = despachar_ampacidad(r, cable, c.variante);
    // The variant is not in this label, and rows can share one: two read "5,30 cable 1".
    const std::string donde =
        std::to_string(c.inst1) + "," + std::to_string(c.inst2) + " cable " + std::to_string(c.id);
    EXPECT_EQ(d.error_par, c.error_par) << donde;
    // Error rows carry no key, so their tabla and columna values are filler.
    if (c.error_par) {
      EXPECT_FALSE(d.clave) << donde;
      continue;
    }
    // Must be fatal, since the checks below dereference the key; a failure also skips the
    // remaining rows.
    ASSERT_TRUE(d.clave) << donde;
    EXPECT_EQ(d.clave->tabla, c.tabla) << donde;
    switch (c.tabla) {
      case T::tablaa52:
        EXPECT_EQ(d.clave->columna, c.columna) << donde;
        EXPECT_EQ(d.clave->letra, c.uni_tri == 1 ? "U1" : "M2") << donde;
        EXPECT_EQ(d.clave->conductor, "C");
        break;
      case T::tabla_b2_bt:
      case T::tabla_b3_bt:
        EXPECT_EQ(d.clave->instalacion, c.inst2) << donde;
        EXPECT_EQ(d.clave->uni_tri, c.uni_tri) << donde;
        EXPECT_EQ(d.clave->corriente, c.tipo_cor) << donde;
        break;
      default:
        EXPECT_EQ(d.clave->uni_tri, c.uni_tri) << donde;
        // Here current type 3 collapses to 2, while the b2 and b3 keys expect tipo_cor itself.
        EXPECT_EQ(d.clave->trif_mono, c.tipo_cor == 1 ? 1 : 2) << donde;
        EXPECT_EQ(d.clave->conductor, "C");
    }
  }
}

TEST(despachar_ampacidad, aislamiento_sin_tabla) {
  calculo_bt r = pruebas::registro_base(E);
  fila_cable cable;
  cable.id = 42;
  cable.aislamiento = "GOMA";
  cable.conductor = "C";
  const auto d = despachar_ampacidad(r, cable, E);
  // The same cable in air gives errors 1 to 6, so callers cannot infer an error number from an
  // empty key.
  EXPECT_FALSE(d.clave);
  EXPECT_EQ(d.error_par, 0);
}

}  // namespace
}  // namespace kolmatra
