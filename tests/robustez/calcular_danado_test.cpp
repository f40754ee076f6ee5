// "Calcular" on records that only a damaged calculation file can bring.
// Each case comes from an input fuzz_calcular found.

#include <gtest/gtest.h>

#include <cmath>

#include "base_prueba.h"
#include "sizing/calcular.h"

namespace kolmatra {
namespace {

using pruebas::base_prueba;
using pruebas::registro_base;
using pruebas::tablas_motor;

class calcular_danado : public ::testing::TestWithParam<variante_motor> {
 protected:
  base_prueba base_{tablas_motor()};
  registro_mensajes mensajes_;
  estado_motor estado_;
};

// A conductor count below 1 starts the sizing at one conductor per phase,
// as the ampacity loop already counts it; it used to stay negative, so
// the final choice by total area picked an empty criterion: 0 mm².
TEST_P(calcular_danado, conductores_por_fase_por_debajo_de_uno_cuentan_como_uno) {
  for (const double n : {0.0, -1.0, -3.0, -999999999.0}) {
    SCOPED_TRACE(n);
    calculo_bt r = registro_base(GetParam());
    r.fijar_numero(campo::n_circu, n);
    const resultado_calculo res = calcular(r, base_.bd(), mensajes_, GetParam(), estado_);
    ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
    EXPECT_EQ(r.entero(campo::n_circuint), 1);
    EXPECT_GT(r.numero(campo::seccion), 0.0);
    EXPECT_EQ(r.numero(campo::seccion_final), r.numero(campo::seccion));
    EXPECT_EQ(r.entero(campo::n_circu_f), 1);
  }
}

// Conductors plus grouped circuits overflowed an int (caught by the
// sanitizer build); the group takes the factor of the largest tabulated one.
// A starting count above the bound is refused before any sum is made.
TEST_P(calcular_danado, cuentas_enormes_de_conductores_y_circuitos) {
  calculo_bt r = registro_base(GetParam());
  r.fijar_numero(campo::n_circu, 1999999999);
  EXPECT_EQ(calcular(r, base_.bd(), mensajes_, GetParam(), estado_).desenlace, desenlace_calculo::detenido);

  r = registro_base(GetParam());
  r.fijar_numero(campo::circu_ad, 1999999999);
  r.fijar_numero(campo::fact_agrupa, 1);  // in air, a given grouping factor is looked up
  r.fijar_numero(campo::longitud_linea, 100);
  r.fijar_numero(campo::caida_tension, 12);
  const resultado_calculo res = calcular(r, base_.bd(), mensajes_, GetParam(), estado_);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  EXPECT_GT(r.numero(campo::fact_agrupa), 0.0);
  EXPECT_LT(r.numero(campo::fact_agrupa), 1.0);
  EXPECT_GT(r.numero(campo::seccion_final), 0.0);
}

INSTANTIATE_TEST_SUITE_P(variantes, calcular_danado,
                         ::testing::Values(variante_motor::enterrado, variante_motor::aereo));

}  // namespace
}  // namespace kolmatra
