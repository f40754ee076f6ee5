#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kolmatra {

namespace lectura_bd {
class tablas;  // tablas_bd.h, internal to the library
}

// One row of cables_bt. Texts are UTF-8.
struct fila_cable {
  int id = 0;
  std::string nombre;
  std::string aislamiento;  // "XLPE", "PVC", "EPR", "Z1"
  std::string conductor;    // "C" copper, "A" aluminium
  std::string imagen;
  std::string imagen_p;
  std::string imagen_leye;
  double tcable = 0.0;
  double conductividad = 0.0;
  std::string uni_tri;  // "U", "M", "A"
  bool preferente = false;
  double s_max_u = 0.0;   // S_max_u
  double smax_m_t = 0.0;  // Smax_m_t
  double smax_m_m = 0.0;  // Smax_m_m
};

// One row of instalaciones_bt.
struct fila_instalacion {
  int codinsta = 0;
  std::string descripcio;
  std::string tipo;      // "E" buried, "A" in air
  std::string bandejas;  // "S" on trays
  std::string letra_unipolar;
  std::string letra_multipolar;
  double secc_min_cu = 0.0;
  double secc_min_al = 0.0;
};

enum class tabla_ampacidad {
  tablaa52,
  tabla_inst_7_9_bt_e,
  tabla_inst_7_9_II_bt_e,
  tabla_b2_bt,
  tabla_b3_bt,
};

enum class columna_a52 { pvc2, pvc3, xlpe2, xlpe3 };

// The set of ampacity rows one calculation reads, and the current column.
// Build it with one of the three factories; fields a table does not key on
// are ignored.
struct clave_ampacidad {
  tabla_ampacidad tabla = tabla_ampacidad::tablaa52;
  std::string letra;                         // tablaa52
  std::string conductor;                     // tablaa52 and tabla_inst_7_9_*: "C" or "A"
  columna_a52 columna = columna_a52::xlpe3;  // tablaa52 only
  int uni_tri = 0;                           // tabla_inst_7_9_*: record uni_tri; b2/b3: num_conduc
  int trif_mono = 0;                         // tabla_inst_7_9_*: 1 three-phase, 2 single-phase or DC
  int instalacion = 0;                       // b2/b3: system code 20 or 25
  int corriente = 0;                         // b2/b3: current type 1, 2 or 3

  static clave_ampacidad a52(std::string letra, std::string conductor, columna_a52 columna);
  // tabla is tabla_inst_7_9_bt_e or tabla_inst_7_9_II_bt_e.
  static clave_ampacidad itc_07(tabla_ampacidad tabla, int uni_tri, std::string conductor, int trif_mono);
  // tabla is tabla_b2_bt or tabla_b3_bt.
  static clave_ampacidad haz(tabla_ampacidad tabla, int instalacion, int uni_tri, int corriente);
};

struct fila_ampacidad {
  double seccion = 0.0;     // mm²
  double intensidad = 0.0;  // A, the chosen column
};

// The four buried grouping tables; all keyed by num_ca, circuito, t_dist.
enum class tabla_agrupacion_ent {
  fact_agrup_ent_bt,
  fact_agrup_ent_bt_7_9,
  fact_ent_m,
  fact_ent_u,
};

enum class tabla_bandejas {
  fact_bandejas_multi_a,  // multi-core cables
  fact_bandejas_unipo_a,  // single-core cables
};

enum class columna_temp_ent { pvc, xlpe };
enum class columna_temp_aire { especial, pvc, xlpe };

// Result of a group lookup "at or above N". The row taken is the one of the
// smallest tabulated count >= N; when N is above every count of that
// arrangement, the row of the largest count (mayor_tabulado set). When the
// arrangement has no row at all: factor 0, num_ca 0, encontrado() false.
struct factor_grupo {
  double factor = 0.0;
  int num_ca = 0;  // tabulated count of the row used
  bool mayor_tabulado = false;
  bool encontrado() const noexcept { return num_ca != 0; }
};

// Read-only access to the cable database.
//
// Every table is read into memory on its first use, in stored (rowid) order,
// through one statement prepared for it; lookups then answer from memory
// (well under a microsecond each).
// "Nothing found" yields 0, empty text, false, nullopt or an empty list.
// Text keys compare whole; number keys compare at a resolution of 0.001
// (no key holds more than two decimals), so 1.5 and 2.50 match as given.
// A table or field that cannot be read throws error_usuario (Spanish).
// Not thread-safe: one instance per thread.
class bd_dis_cable final {
 public:
  // Opens the file read-only; throws error_usuario when it cannot.
  explicit bd_dis_cable(const std::filesystem::path& fichero);
  ~bd_dis_cable();
  bd_dis_cable(const bd_dis_cable&) = delete;
  bd_dis_cable& operator=(const bd_dis_cable&) = delete;

  // Drops the tables read so far; the next lookup reads them again.
  void cerrar_tablas();

  // --- Catalogue, accepted cables, installation rows, sections ---

  // cables_bt row whose ID equals id (first in stored order).
  std::optional<fila_cable> cable(int id) const;
  // Every cables_bt row, in stored order.
  std::vector<fila_cable> cables() const;
  // id_c of the s_cable row for the installation codes (written as decimal
  // text and compared whole; pass i1 2 under the special underground rule).
  // i3 0 means "no variant": only i1 and i2 are matched, first row in stored
  // order. Empty when there is no row.
  std::string s_cable(int i1, int i2, int i3) const;
  // The cables_bt rows of s_cable(i1, i2, i3), in the id_c order; an id
  // without a cable row is left out.
  std::vector<fila_cable> cables_aceptados(int i1, int i2, int i3) const;
  // instalaciones_bt row whose codinsta equals the code.
  std::optional<fila_instalacion> instalacion(int codinsta) const;
  // secciones_disponibles.seccion, in stored order (the scan's order).
  std::vector<double> secciones_disponibles() const;

  // --- Ampacity (rows whose chosen column is empty are never candidates) ---

  // Candidate list: the set's rows sorted by seccion ascending (stable).
  std::vector<fila_ampacidad> candidatas(const clave_ampacidad& clave) const;
  // First of the set's rows whose column is >= corriente, sorted by that
  // column ascending (stable); nullopt when none.
  std::optional<fila_ampacidad> seleccion(const clave_ampacidad& clave, double corriente) const;
  // Tabulated current of the set's row with that exact section (the first by
  // the column ascending); 0 when there is none.
  double calcular_imax(const clave_ampacidad& clave, double seccion) const;

  // --- Grouping and trays ---

  // Exact lookups (the screens): factor of the first matching row, 0 if none.
  double factor_agrupacion_ent(tabla_agrupacion_ent tabla, int num_ca, int circuito, int t_dist) const;
  double factor_agrup_aire(int num_ca, int circuito) const;
  double factor_bandejas(tabla_bandejas tabla, int num_circuitos, int instalacion, int distancia,
                         int num_bandejas) const;

  // At-or-above lookups (the engine), with the largest-count fallback
  // described at factor_grupo; num_ca / num_circuitos is the counted key.
  factor_grupo factor_agrupacion_ent_desde(tabla_agrupacion_ent tabla, int n, int circuito, int t_dist) const;
  factor_grupo factor_agrup_aire_desde(int n, int circuito) const;
  factor_grupo factor_bandejas_desde(tabla_bandejas tabla, int n, int instalacion, int distancia,
                                     int num_bandejas) const;

  // tabla_f_ncapas by layer code 1 to 6; 0 if none.
  double factor_capas(int n_capas) const;

  // --- Site factors: exact lookups, 0 when there is no row ---

  double fact_temp_ent_bt(double temperatura, columna_temp_ent columna) const;
  double fact_temp_7_9_bt(double temperatura) const;
  double fact_temp_air_bt(double temperatura, columna_temp_aire columna) const;
  double fact_rest_term_bt(double resistividad) const;
  double fact_rest_term_7_9_bt(double resistividad, int uni_tri) const;
  double fact_prof_7_9_bt(double profundidad) const;
  double tabla21mt(double profundidad, double base) const;

  // Default rows: the key of the first row in stored order whose factor is 1;
  // nullopt when there is none.
  std::optional<double> resistividad_defecto_bt() const;
  std::optional<double> resistividad_defecto_7_9_bt(int uni_tri) const;
  std::optional<double> profundidad_defecto_7_9_bt() const;
  std::optional<double> profundidad_defecto_21mt() const;  // rows with base 70

 private:
  std::unique_ptr<lectura_bd::tablas> d_;
};

// Start-up check: nullopt when the file opens as SQLite and holds every table
// and field the system reads (esquema_bd.h); otherwise a Spanish message for
// a message box: file absent, empty, cut short, not a database or damaged
// (every page is checked), or every table and field that is lacking, by name.
std::optional<std::string> comprobar_base_datos(const std::filesystem::path& fichero);

}  // namespace kolmatra
