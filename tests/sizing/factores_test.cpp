#include "sizing/factores.h"

#include <gtest/gtest.h>

#include "base_prueba.h"

namespace kolmatra {
namespace {

using pruebas::base_prueba;
using pruebas::registro_base;
using pruebas::tablas_motor;

class factores_test : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for every TEST_F, so base and estado start afresh in each
  // test; inside one test estado is carried from call to call.
  base_prueba base{tablas_motor()};
  estado_motor estado;
};

TEST_F(factores_test, sin_factores_la_corriente_no_cambia) {
  for (auto v : {variante_motor::enterrado, variante_motor::aereo}) {
    calculo_bt r = registro_base(v);
    // Zero in these fields means no factor, not a multiplication by zero: 80 goes in and 80 must
    // come out.
    r.fijar_numero(campo::co_rec, 0);
    r.fijar_numero(campo::co_ins, 0);
    r.fijar_numero(campo::fact_bandejas, 0);
    EXPECT_DOUBLE_EQ(factores(r, base.bd(), v, estado, 80), 80);
    EXPECT_EQ(estado.factor_aplicado, 1.0);
    EXPECT_EQ(estado.factor_aplicado_m, 1.0);
  }
}

TEST_F(factores_test, coeficientes_de_receptor_e_instalacion) {
  calculo_bt r = registro_base(variante_motor::enterrado);
  r.fijar_numero(campo::co_rec, 1.25);
  r.fijar_numero(campo::co_ins, 1.18);
  r.fijar_numero(campo::fact_temp, 0.8);
  // The receptor and installation coefficients multiply, 1.25 * 1.18 = 1.475, and the derating
  // product divides: 100 * 1.475 / 0.8 = 184.375. The two products are kept apart in estado.
  const double i = factores(r, base.bd(), variante_motor::enterrado, estado, 100);
  EXPECT_DOUBLE_EQ(estado.factor_aplicado_m, 1.475);
  EXPECT_DOUBLE_EQ(estado.factor_aplicado, 0.8);
  EXPECT_DOUBLE_EQ(i, 184.375);
  // The result is also written to the record, so the call changes r as well as estado.
  EXPECT_EQ(r.numero(campo::inten_calc), 184.375);
}

TEST_F(factores_test, orden_y_campos_de_cada_variante) {
  calculo_bt r = registro_base(variante_motor::enterrado);
  r.fijar_numero(campo::fact_temp, 0.9);
  r.fijar_numero(campo::fact_rest, 0.8);
  r.fijar_numero(campo::fact_prof, 0.7);
  r.fijar_numero(campo::fact_sol, 0.5);  // in air only
  r.fijar_numero(campo::co_aux, 0.6);
  r.fijar_numero(campo::co_bajotub, 0.8);
  r.fijar_numero(campo::fact_bandejas, 0.95);
  r.fijar_numero(campo::fact_capas, 0.85);
  calculo_bt a = r;
  a.fijar_texto(campo::tipo_inst, "A");
  factores_e(r, base.bd(), estado, 10);
  EXPECT_NEAR(estado.factor_aplicado, 0.9 * 0.8 * 0.7 * 0.6 * 0.8 * 1.0 * 0.95 * 0.85, 1e-12);
  a.fijar_numero(campo::fact_agrupa, 0);  // in air: no grouping factor stored
  factores_a(a, base.bd(), estado, 10);
  EXPECT_NEAR(estado.factor_aplicado, 0.9 * 0.5 * 0.6 * 0.95 * 0.85, 1e-12);
}

TEST_F(factores_test, agrupacion_enterrada_por_tabla_y_separacion) {
  struct caso {
    int inst1, circu_ad, n_circuint, distancia;
    bool cable_tubo, cada_cable_ind;
    double co_bajotub, agrupa;
  };
  // clang-format off
  const caso casos[] = {
      {5, 0, 1, 0, false, false, 0,    1.00},  // N = 1, separation 0
      {5, 1, 2, 0, false, false, 0,    0.71},  // N = 3, separation taken as 1
      {5, 1, 1, 2, false, false, 0,    0.91},  // N = 2, one diameter
      {2, 1, 1, 0, true,  false, 0.80, 0.82},  // duct coefficient 0.80: ITC-BT 07 table
      {5, 1, 1, 0, true,  false, 1.00, 0.83},  // one circuit per duct
      {5, 1, 1, 0, false, true,  1.00, 0.84},  // one cable per duct
      {4, 1, 1, 0, false, false, 0,    0.82},
      {5, 3, 1, 0, false, false, 0,    0.61},  // N = 4 lacking: next larger (5)
      {5, 9, 1, 0, false, false, 0,    0.61},  // N = 10 above all: the largest
      {5, 1, 1, 7, false, false, 0,    0.00},  // no row for the separation
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r = registro_base(variante_motor::enterrado);
    r.fijar_numero(campo::inst1, c.inst1);
    // N is circu_ad plus n_circuint: the row with 1 and 2 looks up N = 3.
    r.fijar_numero(campo::circu_ad, c.circu_ad);
    r.fijar_numero(campo::n_circuint, c.n_circuint);
    r.fijar_numero(campo::distancia, c.distancia);
    r.fijar_flag(campo::cable_tubo, c.cable_tubo);
    r.fijar_flag(campo::cada_cable_ind, c.cada_cable_ind);
    r.fijar_numero(campo::co_bajotub, c.co_bajotub);
    // No row expects 0.5, so a match proves that the lookup replaced it, even with 0 where no
    // table row fits.
    r.fijar_numero(campo::fact_agrupa, 0.5);  // what the factor screen stored
    factores(r, base.bd(), variante_motor::enterrado, estado, 10);
    EXPECT_EQ(r.numero(campo::fact_agrupa), c.agrupa) << c.inst1 << "/" << c.circu_ad;
    // A 0 in either column leaves that factor out: the duct row gives 0.80 * 0.82 = 0.656, the row
    // without a match 1.0.
    const double esperado = (c.co_bajotub ? c.co_bajotub : 1.0) * (c.agrupa ? c.agrupa : 1.0);
    EXPECT_NEAR(estado.factor_aplicado, esperado, 1e-12) << c.inst1 << "/" << c.circu_ad;
  }
}

TEST_F(factores_test, agrupacion_al_aire) {
  struct caso {
    int inst1, inst2, circu_ad, circuito;
    double guardado, agrupa;
  };
  // clang-format off
  const caso casos[] = {
      {1, 20, 1, 1, 0.5, 0.90},  // N = 2: fixed, no lookup
      {1, 20, 2, 1, 0.5, 0.70},  // N = 3: table
      {1, 20, 4, 1, 0.5, 0.75},  // N = 5: fixed
      {1, 20, 5, 1, 0.5, 0.75},  // N = 6: fixed, where the table has 0.57
      {1, 20, 6, 1, 0.5, 0.57},  // N = 7: table, at or above
      {6, 30, 1, 2, 0.5, 0.85},  // arrangement row 2
      {6, 30, 4, 1, 0.5, 0.57},  // N = 5 lacking: next larger (6)
      {6, 30, 9, 1, 0.5, 0.57},  // N = 10 above all: the largest
      {7, 26, 3, 1, 0.5, 0.50},  // (7, 26): untouched
      {6, 30, 1, 1, 0.0, 0.00},  // nothing stored: no grouping
      {6, 30, 1, 3, 0.5, 0.00},  // arrangement without rows
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r = registro_base(variante_motor::aereo);
    r.fijar_numero(campo::inst1, c.inst1);
    r.fijar_numero(campo::inst2, c.inst2);
    r.fijar_numero(campo::circu_ad, c.circu_ad);
    r.fijar_numero(campo::n_circuint, 1);
    r.fijar_numero(campo::circuito, c.circuito);
    r.fijar_numero(campo::fact_agrupa, c.guardado);
    factores(r, base.bd(), variante_motor::aereo, estado, 10);
    EXPECT_EQ(r.numero(campo::fact_agrupa), c.agrupa) << c.inst1 << "," << c.inst2;
    const bool sin_agrupacion = c.agrupa == 0 || (c.inst1 == 7 && c.inst2 == 26);
    EXPECT_NEAR(estado.factor_aplicado, sin_agrupacion ? 1.0 : c.agrupa, 1e-12);
  }
}

TEST_F(factores_test, bandejas_al_aire) {
  calculo_bt r = registro_base(variante_motor::aereo);
  r.fijar_texto(campo::band, "S");
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::distancia, 1);
  r.fijar_numero(campo::n_bandejas, 1);
  // Must be non-zero for the tray lookup to run; the 0.88 is then replaced by 0.82.
  r.fijar_numero(campo::fact_bandejas, 0.88);
  r.fijar_numero(campo::circu_ad, 1);
  r.fijar_numero(campo::n_circuint, 2);  // N = 3 lacking: next larger (4)
  // A grouping factor left by an earlier non-tray choice derates nothing.
  r.fijar_numero(campo::fact_agrupa, 0.7);
  factores(r, base.bd(), variante_motor::aereo, estado, 10);
  EXPECT_EQ(r.numero(campo::fact_bandejas), 0.82);
  EXPECT_EQ(r.numero(campo::fact_agrupa), 0.7);
  // Had the stored 0.7 taken part, the product would be 0.574.
  EXPECT_NEAR(estado.factor_aplicado, 0.82, 1e-12);

  r.fijar_numero(campo::uni_tri, 1);  // single-core table: N = 3 above all, the largest
  factores(r, base.bd(), variante_motor::aereo, estado, 10);
  EXPECT_EQ(r.numero(campo::fact_bandejas), 0.91);

  // The record still holds the 0.91 of the previous call, so the lookup runs again and its miss
  // writes 0 over it.
  r.fijar_numero(campo::inst_bandejas, 4);  // no row for this tray kind: 0, left out
  factores(r, base.bd(), variante_motor::aereo, estado, 10);
  EXPECT_EQ(r.numero(campo::fact_bandejas), 0.0);
  EXPECT_NEAR(estado.factor_aplicado, 1.0, 1e-12);
  r.fijar_numero(campo::inst_bandejas, 1);  // a stored 0 is never looked up again
  factores(r, base.bd(), variante_motor::aereo, estado, 10);
  EXPECT_EQ(r.numero(campo::fact_bandejas), 0.0);
}

TEST_F(factores_test, sin_bandejas_el_factor_guardado_no_se_busca) {
  calculo_bt r = registro_base(variante_motor::aereo);
  r.fijar_numero(campo::fact_bandejas, 1.0);
  // Extra circuits are set so that a tray lookup, if one ran, would have reason to change the 1.0.
  r.fijar_numero(campo::circu_ad, 5);
  factores(r, base.bd(), variante_motor::aereo, estado, 10);
  EXPECT_EQ(r.numero(campo::fact_bandejas), 1.0);
  // Buried on trays: the stored tray factor and the burial grouping both apply.
  calculo_bt e = registro_base(variante_motor::enterrado);
  e.fijar_texto(campo::band, "S");
  e.fijar_numero(campo::fact_bandejas, 0.88);
  e.fijar_numero(campo::fact_capas, 0.8);
  e.fijar_numero(campo::circu_ad, 1);
  e.fijar_numero(campo::n_circuint, 1);
  factores(e, base.bd(), variante_motor::enterrado, estado, 10);
  EXPECT_EQ(e.numero(campo::fact_bandejas), 0.88);
  // 0.81 is the burial grouping for N = 2; with 0.88 for the trays and 0.8 for the layers the
  // product is 0.57024.
  EXPECT_NEAR(estado.factor_aplicado, 0.81 * 0.88 * 0.8, 1e-12);
}

TEST_F(factores_test, producto_de_la_comprobacion) {
  calculo_bt r = registro_base(variante_motor::enterrado);
  r.fijar_numero(campo::co_rec, 1.25);  // never in the check's product
  r.fijar_numero(campo::fact_temp, 0.9);
  r.fijar_numero(campo::n_circu_cdt_temp, 2);
  r.fijar_numero(campo::circu_ad, 1);
  r.fijar_numero(campo::fact_agrupa, 0.5);
  EXPECT_NEAR(factores_e_cdt(r, base.bd(), estado, 100), 100 * 0.9 * 0.71, 1e-9);
  EXPECT_EQ(r.numero(campo::fact_agrupa_cdt), 0.71);
  EXPECT_EQ(r.numero(campo::fact_agrupa), 0.5);
  EXPECT_EQ(estado.factor_aplicado_m, 1.0);

  calculo_bt a = registro_base(variante_motor::aereo);
  a.fijar_numero(campo::fact_bandejas, 0.95);  // the check reads the copy only
  a.fijar_numero(campo::fact_bandejas_cdt, 0.9);
  a.fijar_numero(campo::fact_agrupa, 0.8);
  a.fijar_numero(campo::fact_agrupa_cdt, 0.8);
  a.fijar_numero(campo::n_circu_cdt_temp, 3);  // N = 3
  EXPECT_NEAR(factores_cdt(a, base.bd(), variante_motor::aereo, estado, 100), 100 * 0.7 * 0.9, 1e-9);
  EXPECT_EQ(a.numero(campo::fact_agrupa_cdt), 0.7);
  a.fijar_numero(campo::inst1, 7);
  a.fijar_numero(campo::inst2, 26);  // no grouping: the copy stays
  EXPECT_NEAR(factores_cdt(a, base.bd(), variante_motor::aereo, estado, 100), 90, 1e-9);
  EXPECT_EQ(a.numero(campo::fact_agrupa_cdt), 0.7);
  a.fijar_numero(campo::inst1, 1);
  a.fijar_numero(campo::inst2, 20);
  a.fijar_numero(campo::n_circu_cdt_temp, 6);  // N = 6: fixed 0.75, not the table's 0.57
  EXPECT_NEAR(factores_a_cdt(a, base.bd(), estado, 100), 100 * 0.75 * 0.9, 1e-9);
  EXPECT_EQ(a.numero(campo::fact_agrupa_cdt), 0.75);
}

}  // namespace
}  // namespace kolmatra
