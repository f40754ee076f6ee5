#include "sizing/factores.h"

#include <algorithm>
#include <limits>

namespace kolmatra {

namespace {

// The group's count: the conductors plus the circuits laid with them. The
// counts a damaged file can bring overflow an int; any count above the
// tables takes their largest group anyway.
int total_grupo(const calculo_bt& r, campo conductores) {
  const long long total = static_cast<long long>(r.entero(conductores)) + r.entero(campo::circu_ad);
  return static_cast<int>(
      std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A factor of 0 was never given and never enters a product.
void multiplicar(double& producto, double factor) {
  if (factor != 0.0) producto *= factor;
}

bool en_bandejas(const calculo_bt& r) { return r.empieza_por(campo::band, "S"); }

// Site factors of the variant, in the order they multiply.
double producto_sitio(const calculo_bt& r, variante_motor variante) {
  // co_bajotub counts only when buried, and fact_sol only in air; starting from 1 leaves the
  // product neutral when no factor was given.
  double f = 1.0;
  multiplicar(f, r.numero(campo::fact_temp));
  if (variante == variante_motor::enterrado) {
    multiplicar(f, r.numero(campo::fact_rest));
    multiplicar(f, r.numero(campo::fact_prof));
  } else {
    multiplicar(f, r.numero(campo::fact_sol));
  }
  multiplicar(f, r.numero(campo::co_aux));
  if (variante == variante_motor::enterrado) multiplicar(f, r.numero(campo::co_bajotub));
  return f;
}

// In-air tray factor of a group of n circuits, at or above n.
double bandejas_aire(const calculo_bt& r, const bd_dis_cable& bd, int n) {
  const auto tabla = r.entero(campo::uni_tri) == 1 ? tabla_bandejas::fact_bandejas_unipo_a
                                                   : tabla_bandejas::fact_bandejas_multi_a;
  return bd
      .factor_bandejas_desde(tabla, n, r.entero(campo::inst_bandejas), r.entero(campo::distancia),
                             r.entero(campo::n_bandejas))
      .factor;
}

}  // namespace

double agrupacion_enterrado(const calculo_bt& r, const bd_dis_cable& bd, int n) {
  int separacion = r.entero(campo::distancia);
  // Several circuits with no separation given are looked up with separation 1; a lone circuit
  // keeps its 0.
  if (n > 1 && separacion == 0) separacion = 1;
  // The two duct tables, fact_ent_m and fact_ent_u, apply only while co_bajotub is exactly 1. With
  // any other value the installation type picks the table, and a nonzero co_bajotub enters through
  // producto_sitio.
  const bool sin_coeficiente_tubo = r.numero(campo::co_bajotub) == 1.0;
  const int inst1 = r.entero(campo::inst1);
  tabla_agrupacion_ent tabla = tabla_agrupacion_ent::fact_agrup_ent_bt_7_9;
  if (r.flag(campo::cable_tubo) && sin_coeficiente_tubo)
    tabla = tabla_agrupacion_ent::fact_ent_m;
  else if (r.flag(campo::cada_cable_ind) && sin_coeficiente_tubo)
    tabla = tabla_agrupacion_ent::fact_ent_u;
  else if (inst1 != 2 && inst1 != 4)
    tabla = tabla_agrupacion_ent::fact_agrup_ent_bt;
  return bd.factor_agrupacion_ent_desde(tabla, n, 1, separacion).factor;
}

std::optional<double> agrupacion_aire(const calculo_bt& r, const bd_dis_cable& bd, int n) {
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  if ((inst1 == 7 && inst2 == 26) || r.numero(campo::fact_agrupa) == 0.0 || en_bandejas(r))
    return std::nullopt;
  if (inst1 == 1 && inst2 == 20) {
    if (n == 2) return 0.9;
    if (n == 5 || n == 6) return 0.75;
  }
  return bd.factor_agrup_aire_desde(n, r.entero(campo::circuito)).factor;
}

double factores(calculo_bt& r, const bd_dis_cable& bd, variante_motor variante, estado_motor& estado,
                double corriente) {
  const int n = total_grupo(r, campo::n_circuint);
  double f = producto_sitio(r, variante);

  if (variante == variante_motor::enterrado) {
    const double agrupa = agrupacion_enterrado(r, bd, n);
    r.fijar_numero(campo::fact_agrupa, agrupa);
    multiplicar(f, r.numero(campo::fact_agrupa));
    multiplicar(f, r.numero(campo::fact_bandejas));
  } else {
    if (const auto agrupa = agrupacion_aire(r, bd, n)) {
      r.fijar_numero(campo::fact_agrupa, *agrupa);
      multiplicar(f, r.numero(campo::fact_agrupa));
    }
    if (en_bandejas(r) && r.numero(campo::fact_bandejas) != 0.0)
      r.fijar_numero(campo::fact_bandejas, bandejas_aire(r, bd, n));
    multiplicar(f, r.numero(campo::fact_bandejas));
  }
  multiplicar(f, r.numero(campo::fact_capas));

  double m = 1.0;
  multiplicar(m, r.numero(campo::co_rec));
  multiplicar(m, r.numero(campo::co_ins));

  estado.factor_aplicado = f;
  estado.factor_aplicado_m = m;
  const double corregida = corriente * m / f;
  r.fijar_numero(campo::inten_calc, corregida);
  return corregida;
}

double factores_cdt(calculo_bt& r, const bd_dis_cable& bd, variante_motor variante, estado_motor& estado,
                    double corriente) {
  const int n = total_grupo(r, campo::n_circu_cdt_temp);
  double f = producto_sitio(r, variante);

  if (variante == variante_motor::enterrado) {
    r.fijar_numero(campo::fact_agrupa_cdt, agrupacion_enterrado(r, bd, n));
    multiplicar(f, r.numero(campo::fact_agrupa_cdt));
    multiplicar(f, r.numero(campo::fact_bandejas));
  } else {
    if (const auto agrupa = agrupacion_aire(r, bd, n)) {
      r.fijar_numero(campo::fact_agrupa_cdt, *agrupa);
      multiplicar(f, r.numero(campo::fact_agrupa_cdt));
    }
    // The trays carry every conductor the check adds in parallel, as in the
    // ampacity passes; the copy made when the results opened only says
    // whether a tray factor was given.
    if (en_bandejas(r) && r.numero(campo::fact_bandejas_cdt) != 0.0)
      r.fijar_numero(campo::fact_bandejas_cdt, bandejas_aire(r, bd, n));
    multiplicar(f, r.numero(campo::fact_bandejas_cdt));
  }
  multiplicar(f, r.numero(campo::fact_capas));

  estado.factor_aplicado = f;
  estado.factor_aplicado_m = 1.0;
  return corriente * f;
}

}  // namespace kolmatra
