#include "database/bd_dis_cable.h"

// Interface first so the engine can build against it; lookups follow.

namespace kolmatra {

struct bd_dis_cable::datos {};

clave_ampacidad clave_ampacidad::a52(std::string letra, std::string conductor, columna_a52 columna) {
  clave_ampacidad c;
  c.tabla = tabla_ampacidad::tablaa52;
  c.letra = std::move(letra);
  c.conductor = std::move(conductor);
  c.columna = columna;
  return c;
}

clave_ampacidad clave_ampacidad::itc_07(tabla_ampacidad tabla, int uni_tri, std::string conductor,
                                        int trif_mono) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.uni_tri = uni_tri;
  c.conductor = std::move(conductor);
  c.trif_mono = trif_mono;
  return c;
}

clave_ampacidad clave_ampacidad::haz(tabla_ampacidad tabla, int instalacion, int uni_tri,
                                     int corriente) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.instalacion = instalacion;
  c.uni_tri = uni_tri;
  c.corriente = corriente;
  return c;
}

bd_dis_cable::bd_dis_cable(const std::filesystem::path&) : d_(std::make_unique<datos>()) {}
bd_dis_cable::~bd_dis_cable() = default;
void bd_dis_cable::cerrar_tablas() {}
std::optional<fila_cable> bd_dis_cable::cable(int) const { return std::nullopt; }
std::vector<fila_cable> bd_dis_cable::cables() const { return {}; }
std::string bd_dis_cable::s_cable(int, int, int) const { return {}; }
std::vector<fila_cable> bd_dis_cable::cables_aceptados(int, int, int) const { return {}; }
std::optional<fila_instalacion> bd_dis_cable::instalacion(int) const { return std::nullopt; }
std::vector<double> bd_dis_cable::secciones_disponibles() const { return {}; }
std::vector<fila_ampacidad> bd_dis_cable::candidatas(const clave_ampacidad&) const { return {}; }
std::optional<fila_ampacidad> bd_dis_cable::seleccion(const clave_ampacidad&, double) const {
  return std::nullopt;
}
double bd_dis_cable::calcular_imax(const clave_ampacidad&, double) const { return 0.0; }
double bd_dis_cable::factor_agrupacion_ent(tabla_agrupacion_ent, int, int, int) const { return 0.0; }
double bd_dis_cable::factor_agrup_aire(int, int) const { return 0.0; }
double bd_dis_cable::factor_bandejas(tabla_bandejas, int, int, int, int) const { return 0.0; }
factor_grupo bd_dis_cable::factor_agrupacion_ent_desde(tabla_agrupacion_ent, int, int, int) const {
  return {};
}
factor_grupo bd_dis_cable::factor_agrup_aire_desde(int, int) const { return {}; }
factor_grupo bd_dis_cable::factor_bandejas_desde(tabla_bandejas, int, int, int, int) const {
  return {};
}
double bd_dis_cable::factor_capas(int) const { return 0.0; }
double bd_dis_cable::fact_temp_ent_bt(double, columna_temp_ent) const { return 0.0; }
double bd_dis_cable::fact_temp_7_9_bt(double) const { return 0.0; }
double bd_dis_cable::fact_temp_air_bt(double, columna_temp_aire) const { return 0.0; }
double bd_dis_cable::fact_rest_term_bt(double) const { return 0.0; }
double bd_dis_cable::fact_rest_term_7_9_bt(double, int) const { return 0.0; }
double bd_dis_cable::fact_prof_7_9_bt(double) const { return 0.0; }
double bd_dis_cable::tabla21mt(double, double) const { return 0.0; }
std::optional<double> bd_dis_cable::resistividad_defecto_bt() const { return std::nullopt; }
std::optional<double> bd_dis_cable::resistividad_defecto_7_9_bt(int) const { return std::nullopt; }
std::optional<double> bd_dis_cable::profundidad_defecto_7_9_bt() const { return std::nullopt; }
std::optional<double> bd_dis_cable::profundidad_defecto_21mt() const { return std::nullopt; }

std::optional<std::string> comprobar_base_datos(const std::filesystem::path&) {
  return std::string("Comprobación de la base de datos aún no disponible.");
}

}  // namespace kolmatra
