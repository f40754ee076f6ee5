#pragma once

#include "calculation/calculo_bt.h"
#include "comun/registro_base.h"

// Small records as the input and factor screens leave them, for the texts
// of the results screen and the report.

namespace kolmatra::pruebas {

// Buried, type 7 system 21, copper XLPE multi-conductor at 400 V
// three-phase, 80 A, no short-circuit or drop data, default factors.
inline calculo_bt registro_enterrado() {
  calculo_bt r = registro_linea({.inst1 = 7, .inst2 = 21, .intensidad = 80});
  r.fijar_texto(campo::tension, "400");
  r.fijar_numero(campo::pot_aparente, 55.43);
  r.fijar_numero(campo::pot_activa, 49.88);
  r.fijar_numero(campo::rend_motor, 100);
  r.fijar_numero(campo::co_aux, 1);
  r.fijar_texto(campo::cable, "Dunavel RV-K 0,6/1 kV");
  r.fijar_numero(campo::tensionc, 1000);
  r.fijar_texto(campo::letra_u, "D");
  r.fijar_texto(campo::letra_m, "D");
  r.fijar_numero(campo::temp_suelo, 25);
  r.fijar_numero(campo::fact_temp, 1);
  r.fijar_numero(campo::resis_term, 1.5);
  r.fijar_numero(campo::fact_rest, 1);
  r.fijar_numero(campo::profun, 70);
  r.fijar_numero(campo::fact_prof, 1);
  r.fijar_numero(campo::fact_agrupa, 1);
  return r;
}

// In air, type 9 system 20 variant 41, the same cable single-core.
inline calculo_bt registro_aereo() {
  calculo_bt r = registro_enterrado();
  r.fijar_texto(campo::tipo_inst, "A");
  r.fijar_numero(campo::inst1, 9);
  r.fijar_numero(campo::inst2, 20);
  r.fijar_numero(campo::inst3, 41);
  r.fijar_numero(campo::uni_tri, 1);
  r.fijar_numero(campo::num_conduc, 1);
  r.fijar_texto(campo::letra_u, "C");
  r.fijar_texto(campo::letra_m, "C");
  r.fijar_numero(campo::temp_amb, 40);
  r.fijar_numero(campo::fact_sol, 1);
  return r;
}

// Results as a run leaves them: ampacity 2 x 35 mm², final 2 x 35 mm².
inline void con_resultados(calculo_bt& r) {
  r.fijar_numero(campo::seccion, 35);
  r.fijar_numero(campo::n_circuint, 2);
  r.fijar_numero(campo::intmax, 96.5);
  r.fijar_numero(campo::seccion_final, 35);
  r.fijar_numero(campo::n_circu_f, 2);
}

// On trays in air: perforated, 2 trays, touching, 3 more circuits, 2 layers.
inline void en_bandejas(calculo_bt& r, double fact_bandejas, double fact_capas) {
  r.fijar_texto(campo::band, "S");
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::n_bandejas, 2);
  r.fijar_numero(campo::distancia, 1);
  r.fijar_numero(campo::circu_ad, 3);
  r.fijar_numero(campo::num_capas, 2);
  r.fijar_numero(campo::fact_bandejas, fact_bandejas);
  r.fijar_numero(campo::fact_capas, fact_capas);
}

}  // namespace kolmatra::pruebas
