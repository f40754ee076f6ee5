/*
 * Answers queries on cables, ampacities and correction factors by scanning rows held by the tablas
 * object behind d_. Each factor method names a table and packs its arguments into an array in the
 * order of that table's keys; the templates exacta, desde and defecto do the matching, so the
 * order and length of the array are what tie a method to its table. Ampacity queries go through a
 * clave_ampacidad instead, which selects a set of rows and a current column within it. Factor keys
 * are compared as whole thousandths, not as doubles. When several rows qualify equally, the first
 * in stored order answers.
 */
#include "database/bd_dis_cable.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "database/tablas_bd.h"

// The lookups, answered from the tables in memory (tablas_bd.cpp reads them).
namespace kolmatra {

using namespace lectura_bd;

namespace {

// Index of the current column inside a conjunto_amp. For tablaa52 the enumerator is the index
// (pvc2 is 0, xlpe3 is 3), so the order of columna_a52 must match the order in which the columns
// are stored; the other tables use index 0.
std::size_t columna_de(const clave_ampacidad& c) {
  return c.tabla == tabla_ampacidad::tablaa52 ? static_cast<std::size_t>(c.columna) : 0;
}

// The given keys in thousandths; a key that is no number matches nothing.
template <std::size_t N>
std::array<long long, N> a_milesimas(const std::array<double, N>& clave) {
  std::array<long long, N> r{};
  for (std::size_t k = 0; k < N; ++k) {
    // 2.5 becomes 2500, which can be compared exactly with the thousandths kept in each row.
    r[k] = milesimas_clave(clave[k]);
    if (r[k] == sin_clave) r[k] = sin_clave + 1;  // never equal to an empty cell either
  }
  return r;
}

// First row in stored order whose leading keys equal the given ones.
template <std::size_t N>
const fila_num* exacta(const tabla_num& filas, const std::array<double, N>& clave) {
  const auto buscada = a_milesimas(clave);
  for (const fila_num& f : filas) {
    bool igual = true;
    // Looks at the first N keys only and stops at the first difference. If a table had more keys
    // than the array, the rest would be ignored and the first row that fits would win.
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k] == buscada[k];
    if (igual) return &f;
  }
  return nullptr;
}

// At or above on key 0, the others equal; see factor_grupo.
template <std::size_t N>
factor_grupo desde(const tabla_num& filas, int n, const std::array<double, N>& otras) {
  const auto buscada = a_milesimas(otras);
  // The count is scaled like the stored keys, 4 to 4000, and widened first so that the product
  // cannot overflow an int.
  const long long minimo = static_cast<long long>(n) * 1000;
  const fila_num* mejor = nullptr;
  const fila_num* mayor = nullptr;
  for (const fila_num& f : filas) {
    const long long cuenta = f.milesimas[0];
    // A row without a count has to be left out here: its marker value would otherwise be compared
    // as if it were a count.
    if (cuenta == sin_clave) continue;
    bool igual = true;
    // Offset by one because key 0 is the count, which is not part of `otras`.
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k + 1] == buscada[k];
    if (!igual) continue;
    // Strict comparisons keep the first row in stored order among equal counts.
    if (cuenta >= minimo && (!mejor || cuenta < mejor->milesimas[0])) mejor = &f;
    if (!mayor || cuenta > mayor->milesimas[0]) mayor = &f;
  }
  // With counts 2, 3, 4 and 6 tabulated, n = 5 takes the row of 6 through `mejor`. For n = 9
  // `mejor` stays null, so the row of 6 comes from `mayor` and mayor_tabulado is set.
  const fila_num* f = mejor ? mejor : mayor;
  if (!f) return {};
  factor_grupo r;
  r.factor = factor_de(f->valor[0]);
  r.num_ca = a_entero(f->clave[0]);
  r.mayor_tabulado = mejor == nullptr;
  return r;
}

// Key of the first row in stored order whose factor is 1 and whose further
// keys equal the given ones.
template <std::size_t N>
std::optional<double> defecto(const tabla_num& filas, const std::array<double, N>& otras) {
  const auto buscada = a_milesimas(otras);
  for (const fila_num& f : filas) {
    // Key 0 is what gets returned, so a row where it is empty cannot serve even if its factor is
    // 1. With N = 0 the loop below does nothing and the factor alone decides.
    bool igual = mismo_numero(f.valor[0], 1.0) && f.milesimas[0] != sin_clave;
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k + 1] == buscada[k];
    if (igual) return f.clave[0];
  }
  return std::nullopt;
}

// Turns "no row" into 0; `v` picks the value column in tables that hold more than one factor per
// row.
double valor(const fila_num* f, std::size_t v = 0) { return f ? factor_de(f->valor[v]) : 0.0; }

}  // namespace

clave_ampacidad clave_ampacidad::a52(std::string letra, std::string conductor, columna_a52 columna) {
  clave_ampacidad c;
  c.tabla = tabla_ampacidad::tablaa52;
  c.letra = std::move(letra);
  c.conductor = std::move(conductor);
  c.columna = columna;
  return c;
}

// `columna` keeps its default, which has no effect because columna_de reads it for tablaa52 only.
clave_ampacidad clave_ampacidad::itc_07(tabla_ampacidad tabla, int uni_tri, std::string conductor,
                                        int trif_mono) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.uni_tri = uni_tri;
  c.conductor = std::move(conductor);
  c.trif_mono = trif_mono;
  return c;
}

clave_ampacidad clave_ampacidad::haz(tabla_ampacidad tabla, int instalacion, int uni_tri, int corriente) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.instalacion = instalacion;
  c.uni_tri = uni_tri;
  c.corriente = corriente;
  return c;
}

bd_dis_cable::bd_dis_cable(const std::filesystem::path& fichero)
    : d_(std::make_unique<lectura_bd::tablas>(fichero)) {}

// Defined here and not in the header, where lectura_bd::tablas is only declared: unique_ptr needs
// the complete type to delete it.
bd_dis_cable::~bd_dis_cable() = default;

// Lookups return copies, so results already handed out stay valid after the tables are dropped.
void bd_dis_cable::cerrar_tablas() { d_->cerrar(); }

std::optional<fila_cable> bd_dis_cable::cable(int id) const {
  for (const fila_cable& c : d_->tabla_cables())
    if (c.id == id) return c;
  return std::nullopt;
}

std::vector<fila_cable> bd_dis_cable::cables() const { return d_->tabla_cables(); }

std::string bd_dis_cable::s_cable(int i1, int i2, int i3) const {
  const std::string t1 = std::to_string(i1);
  const std::string t2 = std::to_string(i2);
  const std::string t3 = std::to_string(i3);
  for (const fila_s_cable& f : d_->tabla_s_cable()) {
    if (!mismo_texto(f.i1, t1) || !mismo_texto(f.i2, t2)) continue;
    // With i3 = 0 the row's own i3 is not looked at: s_cable(1, 2, 0) returns the first row for 1
    // and 2 even if its i3 is 3.
    if (i3 == 0 || mismo_texto(f.i3, t3)) return f.id_c;
  }
  return {};
}

std::vector<fila_cable> bd_dis_cable::cables_aceptados(int i1, int i2, int i3) const {
  std::vector<fila_cable> lista;
  const std::string ids = s_cable(i1, i2, i3);
  std::size_t inicio = 0;
  // The "<=" lets an empty text or a trailing comma produce one last empty piece, which is skipped
  // below; inicio then passes the end and the loop stops. "3, 7,12" gives the pieces 3, 7 and 12.
  while (inicio <= ids.size()) {
    std::size_t fin = ids.find(',', inicio);
    if (fin == std::string::npos) fin = ids.size();
    // A view into `ids`, which must stay unchanged while the pieces are read.
    std::string_view trozo(ids.data() + inicio, fin - inicio);
    while (!trozo.empty() && trozo.front() == ' ') trozo.remove_prefix(1);
    trozo = sin_blancos_finales(trozo);
    int id = 0;
    // The whole piece has to be a number that fits an int: "7x" is dropped, not read as 7. An id
    // listed twice gives its cable twice.
    const auto [p, ec] = std::from_chars(trozo.data(), trozo.data() + trozo.size(), id);
    if (!trozo.empty() && ec == std::errc() && p == trozo.data() + trozo.size())
      if (auto c = cable(id)) lista.push_back(std::move(*c));
    inicio = fin + 1;
  }
  return lista;
}

std::optional<fila_instalacion> bd_dis_cable::instalacion(int codinsta) const {
  for (const fila_instalacion& f : d_->tabla_instalaciones())
    if (f.codinsta == codinsta) return f;
  return std::nullopt;
}

std::vector<double> bd_dis_cable::secciones_disponibles() const { return d_->tabla_secciones(); }

std::vector<fila_ampacidad> bd_dis_cable::candidatas(const clave_ampacidad& clave) const {
  const conjunto_amp* g = d_->conjunto(clave);
  // por_seccion holds the rows ordered by section, while seleccion and calcular_imax scan
  // `guardado`, the same set in stored order. A key without a set gives an empty list.
  return g ? g->por_seccion[columna_de(clave)] : std::vector<fila_ampacidad>{};
}

// One pass that keeps the smallest sufficient current gives the same row as sorting by current and
// taking the first. For 100 A among 80, 122 and 101 it picks 101.
std::optional<fila_ampacidad> bd_dis_cable::seleccion(const clave_ampacidad& clave, double corriente) const {
  const conjunto_amp* g = d_->conjunto(clave);
  if (!g) return std::nullopt;
  const fila_ampacidad* mejor = nullptr;
  // Stored order, so that among equal currents the first stored row wins.
  for (const fila_ampacidad& f : g->guardado[columna_de(clave)])
    if (f.intensidad >= corriente && (!mejor || f.intensidad < mejor->intensidad)) mejor = &f;
  if (!mejor) return std::nullopt;
  return *mejor;
}

double bd_dis_cable::calcular_imax(const clave_ampacidad& clave, double seccion) const {
  const conjunto_amp* g = d_->conjunto(clave);
  if (!g) return 0.0;
  // If a section occurs more than once the lowest current is taken: 95 and 101 for the same
  // section give 95.
  const fila_ampacidad* mejor = nullptr;
  for (const fila_ampacidad& f : g->guardado[columna_de(clave)])
    if (mismo_numero(f.seccion, seccion) && (!mejor || f.intensidad < mejor->intensidad)) mejor = &f;
  return mejor ? mejor->intensidad : 0.0;
}

// The count must be tabulated: with rows for 4 and 6, num_ca = 5 gives 0 here, while
// factor_agrupacion_ent_desde moves up to 6. Since 0 means "no row", multiplying a current by it
// unchecked would wipe the current out.
double bd_dis_cable::factor_agrupacion_ent(tabla_agrupacion_ent tabla, int num_ca, int circuito,
                                           int t_dist) const {
  return valor(exacta(d_->tabla(indice(tabla)),
                      std::array<double, 3>{static_cast<double>(num_ca), static_cast<double>(circuito),
                                            static_cast<double>(t_dist)}));
}

double bd_dis_cable::factor_agrup_aire(int num_ca, int circuito) const {
  return valor(exacta(d_->tabla(n_agrup_aire_bt),
                      std::array<double, 2>{static_cast<double>(num_ca), static_cast<double>(circuito)}));
}

double bd_dis_cable::factor_bandejas(tabla_bandejas tabla, int num_circuitos, int instalacion, int distancia,
                                     int num_bandejas) const {
  // The array follows the key order of the tray tables: circuits, installation, distance, trays.
  // All four are numbers, so swapping two would compile and match wrong rows or none.
  return valor(
      exacta(d_->tabla(indice(tabla)),
             std::array<double, 4>{static_cast<double>(num_circuitos), static_cast<double>(instalacion),
                                   static_cast<double>(distancia), static_cast<double>(num_bandejas)}));
}

factor_grupo bd_dis_cable::factor_agrupacion_ent_desde(tabla_agrupacion_ent tabla, int n, int circuito,
                                                       int t_dist) const {
  // `n` travels apart from the array because it is key 0, matched at or above; circuito and t_dist
  // are keys 1 and 2 and must be equal.
  return desde(d_->tabla(indice(tabla)), n,
               std::array<double, 2>{static_cast<double>(circuito), static_cast<double>(t_dist)});
}

factor_grupo bd_dis_cable::factor_agrup_aire_desde(int n, int circuito) const {
  return desde(d_->tabla(n_agrup_aire_bt), n, std::array<double, 1>{static_cast<double>(circuito)});
}

factor_grupo bd_dis_cable::factor_bandejas_desde(tabla_bandejas tabla, int n, int instalacion, int distancia,
                                                 int num_bandejas) const {
  return desde(d_->tabla(indice(tabla)), n,
               std::array<double, 3>{static_cast<double>(instalacion), static_cast<double>(distancia),
                                     static_cast<double>(num_bandejas)});
}

double bd_dis_cable::factor_capas(int n_capas) const {
  return valor(exacta(d_->tabla(n_ncapas), std::array<double, 1>{static_cast<double>(n_capas)}));
}

// No interpolation: a temperature between two tabulated ones gives 0. The PVC factor is value
// column 0 and the XLPE factor column 1.
double bd_dis_cable::fact_temp_ent_bt(double temperatura, columna_temp_ent columna) const {
  return valor(exacta(d_->tabla(n_temp_ent_bt), std::array<double, 1>{temperatura}),
               columna == columna_temp_ent::pvc ? 0 : 1);
}

double bd_dis_cable::fact_temp_7_9_bt(double temperatura) const {
  return valor(exacta(d_->tabla(n_temp_7_9_bt), std::array<double, 1>{temperatura}));
}

double bd_dis_cable::fact_temp_air_bt(double temperatura, columna_temp_aire columna) const {
  // The enumerator itself is the value column (especial 0, pvc 1, xlpe 2), so reordering
  // columna_temp_aire would silently read another factor.
  return valor(exacta(d_->tabla(n_temp_air_bt), std::array<double, 1>{temperatura}),
               static_cast<std::size_t>(columna));
}

double bd_dis_cable::fact_rest_term_bt(double resistividad) const {
  return valor(exacta(d_->tabla(n_rest_term_bt), std::array<double, 1>{resistividad}));
}

double bd_dis_cable::fact_rest_term_7_9_bt(double resistividad, int uni_tri) const {
  // Resistivity has to be key 0 and uni_tri key 1, because resistividad_defecto_7_9_bt returns key
  // 0 of this same table.
  return valor(exacta(d_->tabla(n_rest_term_7_9_bt),
                      std::array<double, 2>{resistividad, static_cast<double>(uni_tri)}));
}

double bd_dis_cable::fact_prof_7_9_bt(double profundidad) const {
  return valor(exacta(d_->tabla(n_prof_7_9_bt), std::array<double, 1>{profundidad}));
}

double bd_dis_cable::tabla21mt(double profundidad, double base) const {
  // Depth is key 0 and base key 1, the layout profundidad_defecto_21mt relies on.
  return valor(exacta(d_->tabla(n_tabla21mt), std::array<double, 2>{profundidad, base}));
}

std::optional<double> bd_dis_cable::resistividad_defecto_bt() const {
  // The empty array sets no further condition, so the first row with factor 1 and a filled-in
  // resistivity answers.
  return defecto(d_->tabla(n_rest_term_bt), std::array<double, 0>{});
}

std::optional<double> bd_dis_cable::resistividad_defecto_7_9_bt(int uni_tri) const {
  // The factor 1 row is sought among the rows of this uni_tri only, so each value can have its own
  // default resistivity.
  return defecto(d_->tabla(n_rest_term_7_9_bt), std::array<double, 1>{static_cast<double>(uni_tri)});
}

std::optional<double> bd_dis_cable::profundidad_defecto_7_9_bt() const {
  return defecto(d_->tabla(n_prof_7_9_bt), std::array<double, 0>{});
}

std::optional<double> bd_dis_cable::profundidad_defecto_21mt() const {
  // The base is fixed at 70, compared as 70000 thousandths with key 1; rows of other bases are
  // passed over even when their factor is 1.
  return defecto(d_->tabla(n_tabla21mt), std::array<double, 1>{70.0});
}

}  // namespace kolmatra
