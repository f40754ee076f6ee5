#pragma once

#include <optional>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/estado_motor.h"

namespace kolmatra {

// Grouping factor of a buried group of n circuits: the table by duct mode
// and installation type, the first row at or above n (the largest when n is
// above them all); 0 when the table has no row for the separation.
double agrupacion_enterrado(const calculo_bt& registro, const bd_dis_cable& bd, int n);

// Grouping factor of an in-air group of n circuits; nullopt when none is
// applied: system (7, 26), no grouping factor stored (fact_agrupa 0), or a
// tray installation, whose tray factor is its grouping.
std::optional<double> agrupacion_aire(const calculo_bt& registro, const bd_dis_cable& bd, int n);

// One ampacity pass: the derating product F and the current-raising product
// M for the group n_circuint + circu_ad. Rewrites fact_agrupa (and in air
// the tray factor of a tray installation) and inten_calc; sets the products
// in estado. Returns the corrected current I_C × M / F, unrounded.
double factores(calculo_bt& registro, const bd_dis_cable& bd, variante_motor variante, estado_motor& estado,
                double corriente);

// The drop check's derating product for the group n_circu_cdt_temp +
// circu_ad, applied to the current. Rewrites fact_agrupa_cdt when it
// determines a grouping factor, and in air for a tray installation
// fact_bandejas_cdt with the tray factor of that group.
double factores_cdt(calculo_bt& registro, const bd_dis_cable& bd, variante_motor variante,
                    estado_motor& estado, double corriente);

// The operations by their variant, over the one implementation above.
inline double factores_e(calculo_bt& registro, const bd_dis_cable& bd, estado_motor& estado,
                         double corriente) {
  return factores(registro, bd, variante_motor::enterrado, estado, corriente);
}
inline double factores_a(calculo_bt& registro, const bd_dis_cable& bd, estado_motor& estado,
                         double corriente) {
  return factores(registro, bd, variante_motor::aereo, estado, corriente);
}
inline double factores_e_cdt(calculo_bt& registro, const bd_dis_cable& bd, estado_motor& estado,
                             double corriente) {
  return factores_cdt(registro, bd, variante_motor::enterrado, estado, corriente);
}
inline double factores_a_cdt(calculo_bt& registro, const bd_dis_cable& bd, estado_motor& estado,
                             double corriente) {
  return factores_cdt(registro, bd, variante_motor::aereo, estado, corriente);
}

}  // namespace kolmatra
