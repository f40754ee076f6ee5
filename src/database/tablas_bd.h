#pragma once

// Internal to the database library: the tables of the cable database read
// into memory in stored order, and the key comparisons the lookups share
// with the reading. bd_dis_cable.cpp answers the lookups from these.

#include <array>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/bd_dis_cable.h"
#include "database/sqlite_util.h"

namespace kolmatra::lectura_bd {

constexpr double nulo = std::numeric_limits<double>::quiet_NaN();

// Keys compare in thousandths, so that 1.5 from a screen and 1.5 from the file
// meet even after arithmetic on either side.
inline long long milesimas(double x) { return std::llround(x * 1000.0); }

// An empty key cell, which equals nothing.
constexpr long long sin_clave = std::numeric_limits<long long>::min();

inline long long milesimas_clave(double x) {
  return std::isnan(x) || std::abs(x) > 1e12 ? sin_clave : milesimas(x);
}

inline bool mismo_numero(double a, double b) {
  return !std::isnan(a) && !std::isnan(b) && milesimas(a) == milesimas(b);
}

// Stored texts and record texts are compared without trailing blanks.
inline std::string_view sin_blancos_finales(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

inline bool mismo_texto(std::string_view a, std::string_view b) {
  return sin_blancos_finales(a) == sin_blancos_finales(b);
}

// A factor cell: an empty cell is no factor.
inline double factor_de(double x) { return std::isnan(x) ? 0.0 : x; }

// A stored count as a whole number; an empty or huge cell is 0.
inline int a_entero(double x) {
  return std::isnan(x) || std::abs(x) > 1e9 ? 0 : static_cast<int>(std::llround(x));
}

struct fila_s_cable {
  std::string i1, i2, i3, id_c;
};

// One ampacity row of any of the five tables: the text keys, up to three
// number keys, the section and up to four current columns (NaN when empty).
struct fila_amp {
  std::string letra;
  std::string conductor;
  std::array<double, 3> clave{nulo, nulo, nulo};
  double seccion = nulo;
  std::array<double, 4> columna{nulo, nulo, nulo, nulo};
};

// The rows of one ampacity set (same key), per current column: in stored
// order and sorted by section, leaving out empty cells.
struct conjunto_amp {
  fila_amp clave;  // key fields of the set; its numbers are not used
  std::array<std::vector<fila_ampacidad>, 4> guardado;
  std::array<std::vector<fila_ampacidad>, 4> por_seccion;
};

// One row of a factor table: up to four number keys, up to three values.
struct fila_num {
  std::array<double, 4> clave{nulo, nulo, nulo, nulo};
  std::array<long long, 4> milesimas{};  // of clave, compared in place of it
  std::array<double, 3> valor{nulo, nulo, nulo};
};

using tabla_num = std::vector<fila_num>;

// Which factor table, as an index into the cache.
enum indice_num : std::size_t {
  n_agrup_ent_bt,
  n_agrup_ent_bt_7_9,
  n_ent_m,
  n_ent_u,
  n_agrup_aire_bt,
  n_bandejas_multi_a,
  n_bandejas_unipo_a,
  n_ncapas,
  n_temp_ent_bt,
  n_temp_7_9_bt,
  n_temp_air_bt,
  n_rest_term_bt,
  n_rest_term_7_9_bt,
  n_prof_7_9_bt,
  n_tabla21mt,
  n_total
};

inline std::size_t indice(tabla_agrupacion_ent t) {
  switch (t) {
    case tabla_agrupacion_ent::fact_agrup_ent_bt:
      return n_agrup_ent_bt;
    case tabla_agrupacion_ent::fact_agrup_ent_bt_7_9:
      return n_agrup_ent_bt_7_9;
    case tabla_agrupacion_ent::fact_ent_m:
      return n_ent_m;
    case tabla_agrupacion_ent::fact_ent_u:
      return n_ent_u;
  }
  return n_agrup_ent_bt;
}

inline std::size_t indice(tabla_bandejas t) {
  return t == tabla_bandejas::fact_bandejas_multi_a ? n_bandejas_multi_a : n_bandejas_unipo_a;
}

inline std::size_t indice(tabla_ampacidad t) { return static_cast<std::size_t>(t); }

constexpr std::size_t n_tablas_amp = 5;

// Every table of the database, each read on its first use through one
// statement prepared for it, kept until cerrar().
class tablas final {
 public:
  // Opens the file read-only; throws error_usuario when it cannot.
  explicit tablas(const std::filesystem::path& fichero);

  // Drops the tables read so far; the next use reads them again.
  void cerrar();

  // Each table's rows in stored order (secciones_disponibles without empty
  // cells; a factor table by its indice_num).
  const std::vector<fila_cable>& tabla_cables();
  const std::vector<fila_s_cable>& tabla_s_cable();
  const std::vector<fila_instalacion>& tabla_instalaciones();
  const std::vector<double>& tabla_secciones();
  const std::vector<fila_amp>& tabla_amp(tabla_ampacidad t);
  const tabla_num& tabla(std::size_t n);

  // The set of the key, or nullptr; sets are built on the table's first use
  // so that each lookup scans a handful of rows.
  const conjunto_amp* conjunto(const clave_ampacidad& c);

 private:
  // Runs the table's statement, calling por_fila for each row in stored order.
  template <class F>
  void leer(const char* tabla, const std::vector<const char*>& campos, F&& por_fila);

  sqlite::conexion bd_;
  std::filesystem::path fichero_;
  // One statement per table, prepared on first use and reset for a re-read.
  std::map<std::string, sqlite::sentencia> sentencias;

  std::optional<std::vector<fila_cable>> cables;
  std::optional<std::vector<fila_s_cable>> s_cable;
  std::optional<std::vector<fila_instalacion>> instalaciones;
  std::optional<std::vector<double>> secciones;
  std::array<std::optional<std::vector<fila_amp>>, n_tablas_amp> amp;
  std::array<std::optional<std::vector<conjunto_amp>>, n_tablas_amp> conjuntos;
  std::array<std::optional<tabla_num>, n_total> num;
};

}  // namespace kolmatra::lectura_bd
