// The drop check at conductor temperature on trays in air: the tray factor
// follows the check's group, as in the ampacity passes.

#include <gtest/gtest.h>

#include "base_prueba.h"
#include "sizing/factores.h"

namespace kolmatra {
namespace {

using pruebas::base_prueba;
using pruebas::registro_base;
using pruebas::tablas_motor;

calculo_bt en_bandejas() {
  calculo_bt r = registro_base(variante_motor::aereo);
  r.fijar_texto(campo::band, "S");
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::distancia, 1);
  r.fijar_numero(campo::n_bandejas, 1);
  r.fijar_numero(campo::fact_agrupa, 0);
  return r;
}

TEST(bandejas_cdt, el_factor_de_bandeja_sigue_al_grupo_de_la_comprobacion) {
  base_prueba base{tablas_motor()};
  estado_motor estado;
  struct caso {
    double copia;  // fact_bandejas_cdt as the results screen copied it
    int n, circu_ad;
    double esperado;
  };
  // Multi-core perforated trays: 1 -> 1.00, 2 -> 0.88, 4 -> 0.82.
  const caso casos[] = {
      {1.00, 1, 0, 1.00}, {1.00, 2, 0, 0.88}, {1.00, 3, 0, 0.82},  // no row for 3: the next larger group
      {0.88, 2, 1, 0.82}, {1.00, 9, 0, 0.82},                      // above every group: the largest
      {0.00, 3, 0, 0.00},                                          // no tray factor given: none is applied
  };
  for (const caso& c : casos) {
    calculo_bt r = en_bandejas();
    r.fijar_numero(campo::fact_bandejas, c.copia);
    r.fijar_numero(campo::fact_bandejas_cdt, c.copia);
    r.fijar_numero(campo::n_circu_cdt_temp, c.n);
    r.fijar_numero(campo::circu_ad, c.circu_ad);
    const double f = factores_cdt(r, base.bd(), variante_motor::aereo, estado, 100);
    EXPECT_NEAR(f, 100 * (c.esperado == 0 ? 1 : c.esperado), 1e-9) << c.n << " " << c.copia;
    EXPECT_EQ(r.numero(campo::fact_bandejas_cdt), c.esperado) << c.n << " " << c.copia;
    EXPECT_EQ(r.numero(campo::fact_bandejas), c.copia);
  }
}

}  // namespace
}  // namespace kolmatra
