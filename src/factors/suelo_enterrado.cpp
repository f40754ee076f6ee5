/*
 * Looks up the correction factors and default values for the temperature, resistivity and burial
 * depth of the soil around a cable. Installation types 2 and 4 read one family of tables and the
 * other types a second one, and itc_07_09 makes that choice for all three inputs. The functions
 * keep no state: calculation and database come in by reference, and a rounded factor or a default
 * value goes back.
 */
#include "factors/suelo_enterrado.h"

#include "calculation/calculo_bt.h"
#include "calculation/decimal.h"
#include "database/bd_dis_cable.h"

namespace kolmatra {

namespace {

bool itc_07_09(const calculo_bt& c) { return kolmatra::itc_07_09(c.entero(campo::inst1)); }

// The depth table outside ITC-BT 07/09 holds rows for several bases; the
// screen reads those of 70 cm.
constexpr double base_profundidad = 70.0;

}  // namespace

bool itc_07_09(int inst1) { return inst1 == 2 || inst1 == 4; }

std::vector<int> temperaturas_suelo() { return {10, 15, 20, 25, 30, 35, 40, 45, 50}; }

std::vector<double> resistividades(int inst1) {
  if (itc_07_09(inst1)) return {0.80, 0.85, 0.90, 1.00, 1.10, 1.20, 1.40, 1.65, 2.00, 2.50, 2.80};
  return {1.00, 1.50, 2.00, 2.50, 3.00};
}

std::vector<int> profundidades() { return {40, 50, 60, 70, 80, 90, 100, 120}; }

std::optional<double> factor_temperatura_suelo(const calculo_bt& c, const bd_dis_cable& bd, double t) {
  double f = 0.0;
  // The band test comes first, so a value starting with "S" reads the air table even when inst1 is
  // 2 or 4.
  if (c.empieza_por(campo::band, "S"))
    f = bd.fact_temp_air_bt(t, columna_temp_aire::especial);
  else if (itc_07_09(c))
    f = bd.fact_temp_7_9_bt(t);
  // EPR is read as XLPE and Z1 as PVC: the table has only those two columns.
  else if (c.empieza_por(campo::aisla, "PVC") || c.empieza_por(campo::aisla, "Z1"))
    f = bd.fact_temp_ent_bt(t, columna_temp_ent::pvc);
  else if (c.empieza_por(campo::aisla, "XLPE") || c.empieza_por(campo::aisla, "EPR"))
    f = bd.fact_temp_ent_bt(t, columna_temp_ent::xlpe);
  else
    return std::nullopt;
  return redondear(f, 2);
}

double factor_resistividad(const calculo_bt& c, const bd_dis_cable& bd, double r) {
  const double f =
      itc_07_09(c) ? bd.fact_rest_term_7_9_bt(r, c.entero(campo::uni_tri)) : bd.fact_rest_term_bt(r);
  const double redondeado = redondear(f, 2);
  // The zero test runs on the rounded value, so a factor of 0.004 also becomes 1, which leaves a
  // product unchanged.
  return redondeado == 0.0 ? 1.0 : redondeado;
}

double factor_profundidad(const calculo_bt& c, const bd_dis_cable& bd, double p) {
  return redondear(itc_07_09(c) ? bd.fact_prof_7_9_bt(p) : bd.tabla21mt(p, base_profundidad), 2);
}

std::optional<double> resistividad_defecto(const calculo_bt& c, const bd_dis_cable& bd) {
  return itc_07_09(c) ? bd.resistividad_defecto_7_9_bt(c.entero(campo::uni_tri))
                      : bd.resistividad_defecto_bt();
}

std::optional<double> profundidad_defecto(const calculo_bt& c, const bd_dis_cable& bd) {
  return itc_07_09(c) ? bd.profundidad_defecto_7_9_bt() : bd.profundidad_defecto_21mt();
}

}  // namespace kolmatra
