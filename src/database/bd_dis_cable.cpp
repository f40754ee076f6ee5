/*
 * Answers lookups on a SQLite file of cable data from tables held in memory. Queries go through
 * datos, which reads a table whole with leer on its first use, in stored order, and keeps it until
 * cerrar_tablas. Ampacity rows are also grouped into sets, from which candidatas, seleccion and
 * calcular_imax take one current column. The factor tables share one row shape and are searched by
 * exacta, desde or defecto, with number keys compared in thousandths. Failures to open or read
 * throw error_usuario, while a lookup without a match gives an empty result or zero.
 */
#include "database/bd_dis_cable.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <system_error>
#include <utility>

#include "calculation/error_usuario.h"
#include "database/sqlite_util.h"

namespace kolmatra {

namespace {

// Marks an empty cell. NaN compares unequal even to itself, so it has to be tested with std::isnan
// and not with ==.
constexpr double nulo = std::numeric_limits<double>::quiet_NaN();

// Keys compare in thousandths, so that 1.5 from a screen and 1.5 from the file
// meet even after arithmetic on either side.
long long milesimas(double x) { return std::llround(x * 1000.0); }

// An empty key cell, which equals nothing.
constexpr long long sin_clave = std::numeric_limits<long long>::min();

// The 1e12 limit keeps the product at 1e15 or less, well inside long long, where std::llround has
// a defined result. A key of 20.0 becomes 20000; NaN and larger values become sin_clave.
long long milesimas_clave(double x) {
  return std::isnan(x) || std::abs(x) > 1e12 ? sin_clave : milesimas(x);
}

// Two empty cells are not equal here, since NaN on either side gives false. 0.9996 and 1.0 are
// equal, as both round to 1000 thousandths.
bool mismo_numero(double a, double b) {
  return !std::isnan(a) && !std::isnan(b) && milesimas(a) == milesimas(b);
}

// Stored texts and record texts are compared without trailing blanks.
std::string_view sin_blancos_finales(std::string_view t) {
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

bool mismo_texto(std::string_view a, std::string_view b) {
  return sin_blancos_finales(a) == sin_blancos_finales(b);
}

// A factor cell: an empty cell is no factor.
double factor_de(double x) { return std::isnan(x) ? 0.0 : x; }

// The cells stay as text: bd_dis_cable::s_cable compares the keys with the decimal text of its
// arguments, and id_c is a comma-separated list of cable ids that cables_aceptados splits.
struct fila_s_cable {
  std::string i1, i2, i3, id_c;
};

// One ampacity row of any of the five tables: the text keys, up to three
// number keys, the section and up to four current columns (NaN when empty).
struct fila_amp {
  std::string letra;
  std::string conductor;
  // The slots depend on the table: uni_tri and trif_mono for the two 7_9 tables; instalacion,
  // uni_tri and corriente for b2 and b3; none for tablaa52. tabla_amp, conjunto and en_conjunto
  // must agree on this order.
  std::array<double, 3> clave{nulo, nulo, nulo};
  double seccion = nulo;
  std::array<double, 4> columna{nulo, nulo, nulo, nulo};
};

// The rows of one ampacity set (same key), per current column: in stored
// order and sorted by section, leaving out empty cells.
struct conjunto_amp {
  fila_amp clave;  // key fields of the set; its numbers are not used
  // Stored order serves seleccion and calcular_imax, where the first stored row wins a tie; the
  // sorted copy below serves candidatas.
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
  // These values index both definiciones_num() and datos::num, so a new table goes before n_total
  // and its definition at the same position in the other list.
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

// A table may have at most four claves and three valores, the sizes of the arrays in fila_num. The
// first clave has a special role: desde searches it for the nearest count and defecto returns it,
// while the other claves have to be equal.
struct definicion_num {
  const char* tabla;
  std::vector<const char*> claves;
  std::vector<const char*> valores;
};

// Entries follow indice_num one for one; swapping two of them would make lookups read the wrong
// table without an error. The order of claves is also the order in which callers pass their key
// values, and the order of valores fixes the index given to valor().
const std::array<definicion_num, n_total>& definiciones_num() {
  static const std::array<definicion_num, n_total> d{{
      {"fact_agrup_ent_bt", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_agrup_ent_bt_7_9", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_ent_m", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_ent_u", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_agrup_aire_bt", {"num_ca", "circuito"}, {"factor"}},
      {"fact_bandejas_multi_a",
       {"num_circuitos", "instalacion", "distancia", "num_bandejas"},
       {"factor"}},
      {"fact_bandejas_unipo_a",
       {"num_circuitos", "instalacion", "distancia", "num_bandejas"},
       {"factor"}},
      {"tabla_f_ncapas", {"n_capas"}, {"factor"}},
      {"fact_temp_ent_bt", {"temperatura"}, {"pvc", "xlpe"}},
      {"fact_temp_7_9_bt", {"temperatura"}, {"factor"}},
      {"fact_temp_air_bt", {"temperatura"}, {"especial", "pvc", "xlpe"}},
      {"fact_rest_term_bt", {"resistividad"}, {"factor"}},
      {"fact_rest_term_7_9_bt", {"resistividad", "uni_tri"}, {"factor"}},
      {"fact_prof_7_9_bt", {"profundidad"}, {"factor"}},
      {"tabla21mt", {"profundidad", "base"}, {"factor"}},
  }};
  return d;
}

std::size_t indice(tabla_agrupacion_ent t) {
  switch (t) {
    case tabla_agrupacion_ent::fact_agrup_ent_bt: return n_agrup_ent_bt;
    case tabla_agrupacion_ent::fact_agrup_ent_bt_7_9: return n_agrup_ent_bt_7_9;
    case tabla_agrupacion_ent::fact_ent_m: return n_ent_m;
    case tabla_agrupacion_ent::fact_ent_u: return n_ent_u;
  }
  return n_agrup_ent_bt;
}

std::size_t indice(tabla_bandejas t) {
  return t == tabla_bandejas::fact_bandejas_multi_a ? n_bandejas_multi_a : n_bandejas_unipo_a;
}

// The enumerator itself is the index into amp and conjuntos, so its values must stay within 0 to
// n_tablas_amp - 1.
std::size_t indice(tabla_ampacidad t) { return static_cast<std::size_t>(t); }

constexpr std::size_t n_tablas_amp = 5;

const char* nombre_tabla(tabla_ampacidad t) {
  switch (t) {
    case tabla_ampacidad::tablaa52: return "tablaa52";
    case tabla_ampacidad::tabla_inst_7_9_bt_e: return "tabla_inst_7_9_bt_e";
    case tabla_ampacidad::tabla_inst_7_9_II_bt_e: return "tabla_inst_7_9_II_bt_e";
    case tabla_ampacidad::tabla_b2_bt: return "tabla_b2_bt";
    case tabla_ampacidad::tabla_b3_bt: return "tabla_b3_bt";
  }
  return "";
}

// For "secciones_disponibles" and the field "seccion" this gives SELECT "seccion" FROM
// "secciones_disponibles" ORDER BY rowid. Result column i is campos[i], and the row readers rely
// on those positions.
std::string seleccionar(const char* tabla, const std::vector<const char*>& campos) {
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < campos.size(); ++i) {
    if (i) sql += ", ";
    sql += '"';
    sql += campos[i];
    sql += '"';
  }
  // Stored order is the order the builder inserted.
  return sql + " FROM \"" + tabla + "\" ORDER BY rowid";
}

// sqlite3_column_double would turn NULL into 0.0; giving NaN instead keeps an empty cell apart
// from a stored zero.
double numero(sqlite3_stmt* s, int i) {
  return sqlite3_column_type(s, i) == SQLITE_NULL ? nulo : sqlite3_column_double(s, i);
}

// The bytes are copied at once because SQLite's pointer stops being valid at the next step or
// reset. NULL becomes an empty string.
std::string texto(sqlite3_stmt* s, int i) {
  const auto* t = sqlite3_column_text(s, i);
  return t ? std::string(reinterpret_cast<const char*>(t),
                         static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
           : std::string();
}

// Rounds to the nearest integer, with 0 for NaN and for magnitudes above 1e9, which keeps the
// result inside int. A key of 2.5 becomes 3, and conjunto then detects the difference by comparing
// back.
int a_entero(double x) { return std::isnan(x) || std::abs(x) > 1e9 ? 0 : static_cast<int>(std::llround(x)); }

int entero(sqlite3_stmt* s, int i) {
  const double x = numero(s, i);
  return std::isnan(x) ? 0 : static_cast<int>(std::llround(x));
}

// Whether an ampacity row belongs to the set of the key.
bool en_conjunto(const fila_amp& f, const clave_ampacidad& c) {
  // The same slot means different things per table: clave[0] is uni_tri for the 7_9 tables but
  // instalacion for b2 and b3. The fields of the key that a table does not use are ignored.
  switch (c.tabla) {
    case tabla_ampacidad::tablaa52:
      return mismo_texto(f.letra, c.letra) && mismo_texto(f.conductor, c.conductor);
    case tabla_ampacidad::tabla_inst_7_9_bt_e:
    case tabla_ampacidad::tabla_inst_7_9_II_bt_e:
      return mismo_numero(f.clave[0], c.uni_tri) && mismo_texto(f.conductor, c.conductor) &&
             mismo_numero(f.clave[1], c.trif_mono);
    case tabla_ampacidad::tabla_b2_bt:
    case tabla_ampacidad::tabla_b3_bt:
      return mismo_numero(f.clave[0], c.instalacion) && mismo_numero(f.clave[1], c.uni_tri) &&
             mismo_numero(f.clave[2], c.corriente);
  }
  return false;
}

}  // namespace

// Holds the connection and what has been read through it. Members are destroyed in reverse order,
// so sentencias, declared after bd, goes before the connection its statements were prepared on.
// The const queries of bd_dis_cable fill the caches here through the pointer d_.
struct bd_dis_cable::datos {
  sqlite::conexion bd;
  std::filesystem::path fichero;
  // One statement per table, prepared on first use and reset for a re-read.
  std::map<std::string, sqlite::sentencia> sentencias;

  // An optional without a value means the table has not been read yet; an empty vector means it
  // was read and gave no rows, and is not read again.
  std::optional<std::vector<fila_cable>> cables;
  std::optional<std::vector<fila_s_cable>> s_cable;
  std::optional<std::vector<fila_instalacion>> instalaciones;
  std::optional<std::vector<double>> secciones;
  std::array<std::optional<std::vector<fila_amp>>, n_tablas_amp> amp;
  std::array<std::optional<std::vector<conjunto_amp>>, n_tablas_amp> conjuntos;
  std::array<std::optional<tabla_num>, n_total> num;

  // Runs the table's statement, calling por_fila for each row in stored order.
  template <class F>
  void leer(const char* tabla, const std::vector<const char*>& campos, F&& por_fila) {
    // The table name alone is the cache key, so a given table must be asked for with the same
    // campos each time; a different list would be ignored after the first call.
    auto it = sentencias.find(tabla);
    if (it == sentencias.end()) {
      try {
        it = sentencias.emplace(tabla, sqlite::sentencia(bd.get(), seleccionar(tabla, campos))).first;
      } catch (const error_usuario&) {
        throw error_usuario("La base de datos de cables " + sqlite::entre_comillas(fichero) +
                            " no tiene la tabla «" + tabla + "» con los campos que se leen: " +
                            bd.errmsg() + ".");
      }
    }
    sqlite3_stmt* s = it->second.get();
    // Rewinds to the first row, also when an earlier read was cut short by an exception from
    // por_fila.
    sqlite3_reset(s);
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) por_fila(s);
    // Ends the read, so that the statement does not stay open on the database between queries.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
      throw error_usuario("Error al leer la tabla «" + std::string(tabla) +
                          "» de la base de datos de cables: " + bd.errmsg() + ".");
  }

  const std::vector<fila_cable>& tabla_cables() {
    if (!cables) {
      // Rows are gathered in a local vector and moved into the cache after the last one. If leer
      // throws halfway, the cache stays empty and the next call starts over instead of serving
      // part of a table.
      std::vector<fila_cable> filas;
      leer("cables_bt",
           {"ID", "nombre", "aislamiento", "conductor", "imagen", "imagen_p", "imagen_leye",
            "tcable", "conductividad", "uni_tri", "preferente", "S_max_u", "Smax_m_t",
            "Smax_m_m"},
           [&](sqlite3_stmt* s) {
             fila_cable c;
             c.id = entero(s, 0);
             c.nombre = texto(s, 1);
             c.aislamiento = texto(s, 2);
             c.conductor = texto(s, 3);
             c.imagen = texto(s, 4);
             c.imagen_p = texto(s, 5);
             c.imagen_leye = texto(s, 6);
             // Empty numeric cells of this table become 0 here, so NaN does not reach callers
             // through fila_cable.
             c.tcable = factor_de(numero(s, 7));
             c.conductividad = factor_de(numero(s, 8));
             c.uni_tri = texto(s, 9);
             c.preferente = entero(s, 10) != 0;
             c.s_max_u = factor_de(numero(s, 11));
             c.smax_m_t = factor_de(numero(s, 12));
             c.smax_m_m = factor_de(numero(s, 13));
             filas.push_back(std::move(c));
           });
      cables = std::move(filas);
    }
    return *cables;
  }

  const std::vector<fila_s_cable>& tabla_s_cable() {
    if (!s_cable) {
      std::vector<fila_s_cable> filas;
      leer("s_cable", {"i1", "i2", "i3", "id_c"}, [&](sqlite3_stmt* s) {
        filas.push_back({texto(s, 0), texto(s, 1), texto(s, 2), texto(s, 3)});
      });
      s_cable = std::move(filas);
    }
    return *s_cable;
  }

  const std::vector<fila_instalacion>& tabla_instalaciones() {
    if (!instalaciones) {
      std::vector<fila_instalacion> filas;
      leer("instalaciones_bt",
           {"codinsta", "descripcio", "tipo", "bandejas", "letra_unipolar", "letra_multipolar",
            "secc_min_cu", "secc_min_al"},
           [&](sqlite3_stmt* s) {
             fila_instalacion f;
             f.codinsta = entero(s, 0);
             f.descripcio = texto(s, 1);
             f.tipo = texto(s, 2);
             f.bandejas = texto(s, 3);
             f.letra_unipolar = texto(s, 4);
             f.letra_multipolar = texto(s, 5);
             f.secc_min_cu = factor_de(numero(s, 6));
             f.secc_min_al = factor_de(numero(s, 7));
             filas.push_back(std::move(f));
           });
      instalaciones = std::move(filas);
    }
    return *instalaciones;
  }

  const std::vector<double>& tabla_secciones() {
    if (!secciones) {
      std::vector<double> filas;
      leer("secciones_disponibles", {"seccion"}, [&](sqlite3_stmt* s) {
        // Empty cells are left out; the rest keep their stored order, with no sorting and no
        // removal of duplicates.
        const double x = numero(s, 0);
        if (!std::isnan(x)) filas.push_back(x);
      });
      secciones = std::move(filas);
    }
    return *secciones;
  }

  const std::vector<fila_amp>& tabla_amp(tabla_ampacidad t) {
    // One cache per table, filled by the branch that knows its columns. tablaa52 fills the four
    // current columns; the others have a single intensidad, kept in columna[0], and leave the rest
    // as NaN.
    auto& cache = amp[indice(t)];
    if (!cache) {
      std::vector<fila_amp> filas;
      switch (t) {
        case tabla_ampacidad::tablaa52:
          leer("tablaa52", {"letra", "conductor", "seccion", "pvc2", "pvc3", "xlpe2", "xlpe3"},
               [&](sqlite3_stmt* s) {
                 fila_amp f;
                 f.letra = texto(s, 0);
                 f.conductor = texto(s, 1);
                 f.seccion = numero(s, 2);
                 // Result columns 3 to 6 go to slots 0 to 3, that is pvc2, pvc3, xlpe2 and xlpe3;
                 // columna_de indexes them in this order.
                 for (int i = 0; i < 4; ++i) f.columna[static_cast<std::size_t>(i)] = numero(s, 3 + i);
                 filas.push_back(std::move(f));
               });
          break;
        case tabla_ampacidad::tabla_inst_7_9_bt_e:
        case tabla_ampacidad::tabla_inst_7_9_II_bt_e:
          leer(nombre_tabla(t), {"uni_tri", "conductor", "trif_mono", "seccion", "intensidad"},
               [&](sqlite3_stmt* s) {
                 fila_amp f;
                 // The statement returns uni_tri, conductor, trif_mono, so the two number keys are
                 // not adjacent: column 0 goes to slot 0 and column 2 to slot 1.
                 f.clave[0] = numero(s, 0);
                 f.conductor = texto(s, 1);
                 f.clave[1] = numero(s, 2);
                 f.seccion = numero(s, 3);
                 f.columna[0] = numero(s, 4);
                 filas.push_back(std::move(f));
               });
          break;
        case tabla_ampacidad::tabla_b2_bt:
        case tabla_ampacidad::tabla_b3_bt:
          leer(nombre_tabla(t), {"instalacion", "uni_tri", "corriente", "seccion", "intensidad"},
               [&](sqlite3_stmt* s) {
                 fila_amp f;
                 for (int i = 0; i < 3; ++i) f.clave[static_cast<std::size_t>(i)] = numero(s, i);
                 f.seccion = numero(s, 3);
                 f.columna[0] = numero(s, 4);
                 filas.push_back(std::move(f));
               });
          break;
      }
      cache = std::move(filas);
    }
    return *cache;
  }

  // The set of the key, or nullptr; sets are built on the table's first use
  // so that each lookup scans a handful of rows.
  const conjunto_amp* conjunto(const clave_ampacidad& c) {
    // The first lookup on a table groups its rows into sets; later ones just search the list of
    // sets. The returned pointer refers into this cache and lasts until cerrar_tablas clears it.
    auto& cache = conjuntos[indice(c.tabla)];
    if (!cache) {
      std::vector<conjunto_amp> lista;
      for (const fila_amp& f : tabla_amp(c.tabla)) {
        // The row's own keys are turned into a lookup key so that en_conjunto can be used for
        // grouping as well as for searching, and both follow the same rules of equality.
        clave_ampacidad k;
        k.tabla = c.tabla;
        k.letra = f.letra;
        k.conductor = f.conductor;
        if (c.tabla == tabla_ampacidad::tabla_b2_bt || c.tabla == tabla_ampacidad::tabla_b3_bt) {
          k.instalacion = a_entero(f.clave[0]);
          k.uni_tri = a_entero(f.clave[1]);
          k.corriente = a_entero(f.clave[2]);
        } else {
          k.uni_tri = a_entero(f.clave[0]);
          k.trif_mono = a_entero(f.clave[1]);
        }
        // A row with an empty or fractional key matches no lookup.
        if (!en_conjunto(f, k)) continue;
        // Searched afresh for each row, because push_back on lista may move the sets and leave an
        // older pointer dangling.
        conjunto_amp* dest = nullptr;
        for (auto& g : lista)
          if (en_conjunto(g.clave, k)) {
            dest = &g;
            break;
          }
        if (!dest) {
          lista.push_back({f, {}, {}});
          dest = &lista.back();
        }
        // Comes after the set is created: a key whose rows all lack a section still has a set,
        // with empty lists.
        if (std::isnan(f.seccion)) continue;
        for (std::size_t col = 0; col < 4; ++col)
          if (!std::isnan(f.columna[col])) dest->guardado[col].push_back({f.seccion, f.columna[col]});
      }
      for (auto& g : lista)
        for (std::size_t col = 0; col < 4; ++col) {
          // Sorting works on a copy so that guardado keeps the stored order; the stable sort does
          // the same for rows of equal section.
          g.por_seccion[col] = g.guardado[col];
          std::stable_sort(g.por_seccion[col].begin(), g.por_seccion[col].end(),
                           [](const fila_ampacidad& a, const fila_ampacidad& b) {
                             return a.seccion < b.seccion;
                           });
        }
      cache = std::move(lista);
    }
    for (const conjunto_amp& g : *cache)
      if (en_conjunto(g.clave, c)) return &g;
    return nullptr;
  }

  // Reads any factor table by its definition, claves first and valores after them, in the same
  // order as the SELECT list. Each clave is stored twice, as read and in thousandths, so that a
  // search compares integers without rounding again.
  const tabla_num& tabla(std::size_t n) {
    auto& cache = num[n];
    if (!cache) {
      const definicion_num& d = definiciones_num()[n];
      std::vector<const char*> campos = d.claves;
      campos.insert(campos.end(), d.valores.begin(), d.valores.end());
      tabla_num filas;
      leer(d.tabla, campos, [&](sqlite3_stmt* s) {
        fila_num f;
        int i = 0;
        for (std::size_t k = 0; k < d.claves.size(); ++k) {
          // The counter i runs on from the claves into the valores: with three claves, the first
          // valor is result column 3.
          f.clave[k] = numero(s, i++);
          f.milesimas[k] = milesimas_clave(f.clave[k]);
        }
        for (std::size_t v = 0; v < d.valores.size(); ++v) f.valor[v] = numero(s, i++);
        filas.push_back(f);
      });
      cache = std::move(filas);
    }
    return *cache;
  }
};

namespace {

// For tablaa52 the enumerator is used directly as the index, so columna_a52 has to follow the
// order pvc2, pvc3, xlpe2, xlpe3. The other tables have their current in column 0.
std::size_t columna_de(const clave_ampacidad& c) {
  return c.tabla == tabla_ampacidad::tablaa52 ? static_cast<std::size_t>(c.columna) : 0;
}

// The given keys in thousandths; a key that is no number matches nothing.
template <std::size_t N>
std::array<long long, N> a_milesimas(const std::array<double, N>& clave) {
  std::array<long long, N> r{};
  for (std::size_t k = 0; k < N; ++k) {
    r[k] = milesimas_clave(clave[k]);
    if (r[k] == sin_clave) r[k] = sin_clave + 1;  // never equal to an empty cell either
  }
  return r;
}

// First row in stored order whose leading keys equal the given ones.
template <std::size_t N>
const fila_num* exacta(const tabla_num& filas, const std::array<double, N>& clave) {
  // There is no interpolation: with rows for 20 and 25, a key of 22 becomes 22000, equals neither
  // 20000 nor 25000, and gives nullptr.
  const auto buscada = a_milesimas(clave);
  for (const fila_num& f : filas) {
    bool igual = true;
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k] == buscada[k];
    if (igual) return &f;
  }
  return nullptr;
}

// At or above on key 0, the others equal; see factor_grupo.
template <std::size_t N>
factor_grupo desde(const tabla_num& filas, int n, const std::array<double, N>& otras) {
  // With rows for counts 4, 6 and 9 and n = 5, minimo is 5000 and the row for 6 is taken. With n =
  // 12 no count is high enough, so the row for 9 is used and mayor_tabulado is set. The rows need
  // not be sorted by count, since the whole table is scanned.
  const auto buscada = a_milesimas(otras);
  const long long minimo = static_cast<long long>(n) * 1000;
  const fila_num* mejor = nullptr;
  const fila_num* mayor = nullptr;
  for (const fila_num& f : filas) {
    const long long cuenta = f.milesimas[0];
    if (cuenta == sin_clave) continue;
    bool igual = true;
    // The offset of one skips the count, so otras[0] is compared with the second clave of the
    // table.
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k + 1] == buscada[k];
    if (!igual) continue;
    // Strict comparisons keep the first row in stored order among equal counts.
    if (cuenta >= minimo && (!mejor || cuenta < mejor->milesimas[0])) mejor = &f;
    if (!mayor || cuenta > mayor->milesimas[0]) mayor = &f;
  }
  const fila_num* f = mejor ? mejor : mayor;
  // No row has the other keys, so the result is a factor_grupo with its default values.
  if (!f) return {};
  factor_grupo r;
  r.factor = factor_de(f->valor[0]);
  // The count of the row used, which may differ from n; callers can see by it which tabulated case
  // applies.
  r.num_ca = a_entero(f->clave[0]);
  r.mayor_tabulado = mejor == nullptr;
  return r;
}

// Key of the first row in stored order whose factor is 1 and whose further
// keys equal the given ones.
template <std::size_t N>
std::optional<double> defecto(const tabla_num& filas, const std::array<double, N>& otras) {
  // For N = 0 the key loop does not run and the first row with factor 1 and a number in its first
  // key decides. The factor is compared in thousandths, so a stored 0.9996 counts as 1.
  const auto buscada = a_milesimas(otras);
  for (const fila_num& f : filas) {
    bool igual = mismo_numero(f.valor[0], 1.0) && f.milesimas[0] != sin_clave;
    for (std::size_t k = 0; k < N && igual; ++k) igual = f.milesimas[k + 1] == buscada[k];
    if (igual) return f.clave[0];
  }
  return std::nullopt;
}

// A missing row and an empty cell both give 0.0, so the factor lookups that use this cannot tell
// them apart. The index v follows the order of valores in definiciones_num().
double valor(const fila_num* f, std::size_t v = 0) { return f ? factor_de(f->valor[v]) : 0.0; }

}  // namespace

// Sets the fields that en_conjunto compares for tablaa52, plus the column that columna_de picks;
// the others keep their defaults and play no part.
clave_ampacidad clave_ampacidad::a52(std::string letra, std::string conductor, columna_a52 columna) {
  clave_ampacidad c;
  c.tabla = tabla_ampacidad::tablaa52;
  c.letra = std::move(letra);
  c.conductor = std::move(conductor);
  c.columna = columna;
  return c;
}

// The table must be one of the two 7_9 tables. For another one en_conjunto would compare fields
// that are not set here.
clave_ampacidad clave_ampacidad::itc_07(tabla_ampacidad tabla, int uni_tri, std::string conductor,
                                        int trif_mono) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.uni_tri = uni_tri;
  c.conductor = std::move(conductor);
  c.trif_mono = trif_mono;
  return c;
}

// Meant for tabla_b2_bt and tabla_b3_bt, whose three number keys are the ones set here; conductor
// and letra are not compared for them.
clave_ampacidad clave_ampacidad::haz(tabla_ampacidad tabla, int instalacion, int uni_tri,
                                     int corriente) {
  clave_ampacidad c;
  c.tabla = tabla;
  c.instalacion = instalacion;
  c.uni_tri = uni_tri;
  c.corriente = corriente;
  return c;
}

// Checks in three steps, each with its own message: the file exists, it opens, and its schema can
// be read. The data tables are not looked at here, so a missing one shows up at the first query
// that needs it.
bd_dis_cable::bd_dis_cable(const std::filesystem::path& fichero) : d_(std::make_unique<datos>()) {
  d_->fichero = fichero;
  const std::string nombre = sqlite::entre_comillas(fichero);
  std::error_code ec;
  // With the error_code overload a missing path or a folder gives false instead of a filesystem
  // exception.
  if (!std::filesystem::is_regular_file(fichero, ec))
    throw error_usuario("No se encuentra la base de datos de cables " + nombre + ".");
  if (d_->bd.abrir_lectura(fichero) != SQLITE_OK)
    throw error_usuario("La base de datos de cables " + nombre +
                        " no se puede abrir: " + d_->bd.errmsg() + ".");
  // Opening is lazy; reading the schema tells a file that is not SQLite.
  try {
    sqlite::sentencia prueba(d_->bd.get(), "SELECT count(*) FROM sqlite_master");
    // Thrown just to reach the catch below, which replaces it with the message that names the
    // file.
    if (sqlite3_step(prueba.get()) != SQLITE_ROW) throw error_usuario("");
  } catch (const error_usuario&) {
    throw error_usuario("La base de datos de cables " + nombre +
                        " no es una base de datos válida o está dañada.");
  }
}

// Defined here because std::unique_ptr needs the complete datos type to delete it, and the struct
// is defined above in this file.
bd_dis_cable::~bd_dis_cable() = default;

// Drops the rows but keeps the connection and the prepared statements, so the next query reads its
// table again from the file. amp and conjuntos must go together: sets left behind would go on
// answering with the old rows.
void bd_dis_cable::cerrar_tablas() {
  d_->cables.reset();
  d_->s_cable.reset();
  d_->instalaciones.reset();
  d_->secciones.reset();
  for (auto& t : d_->amp) t.reset();
  for (auto& t : d_->conjuntos) t.reset();
  for (auto& t : d_->num) t.reset();
}

std::optional<fila_cable> bd_dis_cable::cable(int id) const {
  for (const fila_cable& c : d_->tabla_cables())
    if (c.id == id) return c;
  return std::nullopt;
}

std::vector<fila_cable> bd_dis_cable::cables() const { return d_->tabla_cables(); }

// i3 = 0 acts as a wildcard: the first stored row with the right i1 and i2 is taken whatever its
// i3. Keys are compared as text, so a stored "2 " matches 2 but "02" does not. Without a match the
// result is an empty string.
std::string bd_dis_cable::s_cable(int i1, int i2, int i3) const {
  const std::string t1 = std::to_string(i1);
  const std::string t2 = std::to_string(i2);
  const std::string t3 = std::to_string(i3);
  for (const fila_s_cable& f : d_->tabla_s_cable()) {
    if (!mismo_texto(f.i1, t1) || !mismo_texto(f.i2, t2)) continue;
    if (i3 == 0 || mismo_texto(f.i3, t3)) return f.id_c;
  }
  return {};
}

// Splits the id list at its commas and looks up each piece: "3, 7,,x" gives cables 3 and 7. Pieces
// that are empty, not entirely a number, or without a row in cables_bt are skipped. The order of
// the list is kept, and a repeated id gives a repeated cable.
std::vector<fila_cable> bd_dis_cable::cables_aceptados(int i1, int i2, int i3) const {
  std::vector<fila_cable> lista;
  const std::string ids = s_cable(i1, i2, i3);
  std::size_t inicio = 0;
  // Uses <= so that the last piece goes through the same path. An empty list makes one pass with
  // an empty piece, then inicio is 1 and the loop ends.
  while (inicio <= ids.size()) {
    std::size_t fin = ids.find(',', inicio);
    if (fin == std::string::npos) fin = ids.size();
    std::string_view trozo(ids.data() + inicio, fin - inicio);
    while (!trozo.empty() && trozo.front() == ' ') trozo.remove_prefix(1);
    trozo = sin_blancos_finales(trozo);
    int id = 0;
    const auto [p, ec] = std::from_chars(trozo.data(), trozo.data() + trozo.size(), id);
    // The test on p rejects pieces such as "7a", where std::from_chars reads the 7 and stops
    // without an error.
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

// Returns a copy in ascending order of section, so the caller's list survives cerrar_tablas. An
// unknown key and a column with no currents both give an empty list.
std::vector<fila_ampacidad> bd_dis_cable::candidatas(const clave_ampacidad& clave) const {
  const conjunto_amp* g = d_->conjunto(clave);
  return g ? g->por_seccion[columna_de(clave)] : std::vector<fila_ampacidad>{};
}

// Picks the row with the smallest current that still reaches corriente: among 20, 27 and 36, a
// request for 25 gives 27, and one for 40 gives nullopt. The choice goes by current and not by
// section.
std::optional<fila_ampacidad> bd_dis_cable::seleccion(const clave_ampacidad& clave,
                                                      double corriente) const {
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
  const fila_ampacidad* mejor = nullptr;
  for (const fila_ampacidad& f : g->guardado[columna_de(clave)])
    if (mismo_numero(f.seccion, seccion) && (!mejor || f.intensidad < mejor->intensidad)) mejor = &f;
  return mejor ? mejor->intensidad : 0.0;
}

// Needs the exact count in the table; factor_agrupacion_ent_desde is the variant that moves on to
// the next tabulated count.
double bd_dis_cable::factor_agrupacion_ent(tabla_agrupacion_ent tabla, int num_ca, int circuito,
                                           int t_dist) const {
  return valor(exacta(d_->tabla(indice(tabla)), std::array<double, 3>{static_cast<double>(num_ca),
                                                                       static_cast<double>(circuito),
                                                                       static_cast<double>(t_dist)}));
}

double bd_dis_cable::factor_agrup_aire(int num_ca, int circuito) const {
  return valor(exacta(d_->tabla(n_agrup_aire_bt),
                      std::array<double, 2>{static_cast<double>(num_ca), static_cast<double>(circuito)}));
}

// The arguments are passed in the order of claves for both tray tables: num_circuitos,
// instalacion, distancia, num_bandejas.
double bd_dis_cable::factor_bandejas(tabla_bandejas tabla, int num_circuitos, int instalacion,
                                     int distancia, int num_bandejas) const {
  return valor(exacta(d_->tabla(indice(tabla)),
                      std::array<double, 4>{static_cast<double>(num_circuitos),
                                            static_cast<double>(instalacion),
                                            static_cast<double>(distancia),
                                            static_cast<double>(num_bandejas)}));
}

// n is matched against num_ca and may be rounded up to a tabulated count, whereas circuito and
// t_dist must be equal.
factor_grupo bd_dis_cable::factor_agrupacion_ent_desde(tabla_agrupacion_ent tabla, int n,
                                                       int circuito, int t_dist) const {
  return desde(d_->tabla(indice(tabla)), n,
               std::array<double, 2>{static_cast<double>(circuito), static_cast<double>(t_dist)});
}

factor_grupo bd_dis_cable::factor_agrup_aire_desde(int n, int circuito) const {
  return desde(d_->tabla(n_agrup_aire_bt), n, std::array<double, 1>{static_cast<double>(circuito)});
}

// Only the number of circuits is searched upwards; num_bandejas, although also a count, must match
// exactly.
factor_grupo bd_dis_cable::factor_bandejas_desde(tabla_bandejas tabla, int n, int instalacion,
                                                 int distancia, int num_bandejas) const {
  return desde(d_->tabla(indice(tabla)), n,
               std::array<double, 3>{static_cast<double>(instalacion),
                                     static_cast<double>(distancia),
                                     static_cast<double>(num_bandejas)});
}

double bd_dis_cable::factor_capas(int n_capas) const {
  return valor(exacta(d_->tabla(n_ncapas), std::array<double, 1>{static_cast<double>(n_capas)}));
}

// Index 0 is pvc and 1 is xlpe in this table, unlike fact_temp_air_bt, where especial comes first.
double bd_dis_cable::fact_temp_ent_bt(double temperatura, columna_temp_ent columna) const {
  return valor(exacta(d_->tabla(n_temp_ent_bt), std::array<double, 1>{temperatura}),
               columna == columna_temp_ent::pvc ? 0 : 1);
}

double bd_dis_cable::fact_temp_7_9_bt(double temperatura) const {
  return valor(exacta(d_->tabla(n_temp_7_9_bt), std::array<double, 1>{temperatura}));
}

// The enumerator is used as the index, so columna_temp_aire has to keep the order especial, pvc,
// xlpe.
double bd_dis_cable::fact_temp_air_bt(double temperatura, columna_temp_aire columna) const {
  return valor(exacta(d_->tabla(n_temp_air_bt), std::array<double, 1>{temperatura}),
               static_cast<std::size_t>(columna));
}

double bd_dis_cable::fact_rest_term_bt(double resistividad) const {
  return valor(exacta(d_->tabla(n_rest_term_bt), std::array<double, 1>{resistividad}));
}

double bd_dis_cable::fact_rest_term_7_9_bt(double resistividad, int uni_tri) const {
  return valor(exacta(d_->tabla(n_rest_term_7_9_bt),
                      std::array<double, 2>{resistividad, static_cast<double>(uni_tri)}));
}

double bd_dis_cable::fact_prof_7_9_bt(double profundidad) const {
  return valor(exacta(d_->tabla(n_prof_7_9_bt), std::array<double, 1>{profundidad}));
}

double bd_dis_cable::tabla21mt(double profundidad, double base) const {
  return valor(exacta(d_->tabla(n_tabla21mt), std::array<double, 2>{profundidad, base}));
}

// The default is the tabulated resistivity whose factor is 1, that is, the one that leaves a
// current unchanged; nullopt if the table has no such row.
std::optional<double> bd_dis_cable::resistividad_defecto_bt() const {
  return defecto(d_->tabla(n_rest_term_bt), std::array<double, 0>{});
}

// uni_tri is the second key of this table, so each of its values may have a different default.
std::optional<double> bd_dis_cable::resistividad_defecto_7_9_bt(int uni_tri) const {
  return defecto(d_->tabla(n_rest_term_7_9_bt), std::array<double, 1>{static_cast<double>(uni_tri)});
}

std::optional<double> bd_dis_cable::profundidad_defecto_7_9_bt() const {
  return defecto(d_->tabla(n_prof_7_9_bt), std::array<double, 0>{});
}

// tabla21mt is keyed by depth and base, so the base has to be fixed to get one depth: just the
// rows with base 70 are considered.
std::optional<double> bd_dis_cable::profundidad_defecto_21mt() const {
  return defecto(d_->tabla(n_tabla21mt), std::array<double, 1>{70.0});
}

}  // namespace kolmatra
