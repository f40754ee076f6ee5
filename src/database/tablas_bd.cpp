/*
 * Reads the cable database into memory one table at a time, on first request, and answers later
 * requests from the cache. The table accessors pass a field list and a row lambda to leer(), which
 * runs one kept statement per table. conjunto() works a level above: it takes the rows of
 * tabla_amp() and groups them by key and current column. References and pointers handed out point
 * into the caches, so they hold only until cerrar() empties them.
 */
#include "database/tablas_bd.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "calculation/error_usuario.h"

namespace kolmatra::lectura_bd {

namespace {

// The columns of one factor table. Their order decides the slot each takes in fila_num, which has
// room for four keys and three values, so no entry may list more.
struct definicion_num {
  const char* tabla;
  std::vector<const char*> claves;
  std::vector<const char*> valores;
};

const std::array<definicion_num, n_total>& definiciones_num() {
  // Entries must stand in the order of indice_num, because tabla() uses that number as the index
  // here: n_ncapas is 7 and the eighth entry is tabla_f_ncapas.
  static const std::array<definicion_num, n_total> d{{
      {"fact_agrup_ent_bt", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_agrup_ent_bt_7_9", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_ent_m", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_ent_u", {"num_ca", "circuito", "t_dist"}, {"factor"}},
      {"fact_agrup_aire_bt", {"num_ca", "circuito"}, {"factor"}},
      {"fact_bandejas_multi_a", {"num_circuitos", "instalacion", "distancia", "num_bandejas"}, {"factor"}},
      {"fact_bandejas_unipo_a", {"num_circuitos", "instalacion", "distancia", "num_bandejas"}, {"factor"}},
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

const char* nombre_tabla(tabla_ampacidad t) {
  switch (t) {
    case tabla_ampacidad::tablaa52:
      return "tablaa52";
    case tabla_ampacidad::tabla_inst_7_9_bt_e:
      return "tabla_inst_7_9_bt_e";
    case tabla_ampacidad::tabla_inst_7_9_II_bt_e:
      return "tabla_inst_7_9_II_bt_e";
    case tabla_ampacidad::tabla_b2_bt:
      return "tabla_b2_bt";
    case tabla_ampacidad::tabla_b3_bt:
      return "tabla_b3_bt";
  }
  // Reached only by a value outside the enumeration.
  return "";
}
// Names are double-quoted, and abrir_lectura() stops SQLite from reading such a name as text, so a
// missing column fails at prepare. For tabla_f_ncapas the result is SELECT "n_capas", "factor"
// FROM "tabla_f_ncapas" ORDER BY rowid.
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

// An empty cell becomes NaN instead of the 0 that sqlite3_column_double would give, so that
// callers can tell it from a stored zero.
double numero(sqlite3_stmt* s, int i) {
  return sqlite3_column_type(s, i) == SQLITE_NULL ? nulo : sqlite3_column_double(s, i);
}

std::string texto(sqlite3_stmt* s, int i) {
  // The text is fetched before its byte count, because fetching may convert the cell and change
  // its length. NULL gives an empty string.
  const auto* t = sqlite3_column_text(s, i);
  return t ? std::string(reinterpret_cast<const char*>(t),
                         static_cast<std::size_t>(sqlite3_column_bytes(s, i)))
           : std::string();
}

int entero(sqlite3_stmt* s, int i) {
  // Rounds to the nearest whole number, so 2.6 gives 3; an empty cell gives 0.
  const double x = numero(s, i);
  return std::isnan(x) ? 0 : static_cast<int>(std::llround(x));
}

// Whether an ampacity row belongs to the set of the key.
bool en_conjunto(const fila_amp& f, const clave_ampacidad& c) {
  // Each table has its own key fields, and the slots of f.clave follow the order tabla_amp() fills
  // them in: slot 1 is trif_mono for the 7_9 tables but uni_tri for b2 and b3. Both places must
  // change together.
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

tablas::tablas(const std::filesystem::path& fichero) : fichero_(fichero) {
  const std::string nombre = sqlite::entre_comillas(fichero);
  std::error_code ec;
  // The error_code overload reports a missing path or a directory as false instead of throwing, so
  // both end in the same message.
  if (!std::filesystem::is_regular_file(fichero, ec))
    throw error_usuario("No se encuentra la base de datos de cables " + nombre + ".");
  if (bd_.abrir_lectura(fichero) != SQLITE_OK)
    throw error_usuario("La base de datos de cables " + nombre + " no se puede abrir: " + bd_.errmsg() + ".");
  // Opening is lazy; reading the schema tells a file that is not SQLite.
  try {
    sqlite::sentencia prueba(bd_.get(), "SELECT count(*) FROM sqlite_master");
    // The empty message is never shown: this throw only jumps to the handler below, which writes
    // the full text for a failed prepare and a failed step alike.
    if (sqlite3_step(prueba.get()) != SQLITE_ROW) throw error_usuario("");
  } catch (const error_usuario&) {
    throw error_usuario("La base de datos de cables " + nombre +
                        " no es una base de datos válida o está dañada.");
  }
}

// The connection and the prepared statements stay, so a re-read needs no new prepare. The sets go
// with the rows because they hold copies of them.
void tablas::cerrar() {
  cables.reset();
  s_cable.reset();
  instalaciones.reset();
  secciones.reset();
  for (auto& t : amp) t.reset();
  for (auto& t : conjuntos) t.reset();
  for (auto& t : num) t.reset();
}

template <class F>
void tablas::leer(const char* tabla, const std::vector<const char*>& campos, F&& por_fila) {
  // Statements are found by table name alone, so the field list counts only on the first call; a
  // table must always be read with the same fields in the same order.
  auto it = sentencias.find(tabla);
  if (it == sentencias.end()) {
    try {
      it = sentencias.emplace(tabla, sqlite::sentencia(bd_.get(), seleccionar(tabla, campos))).first;
    } catch (const error_usuario&) {
      throw error_usuario("La base de datos de cables " + sqlite::entre_comillas(fichero_) +
                          " no tiene la tabla «" + tabla + "» con los campos que se leen: " + bd_.errmsg() +
                          ".");
    }
  }
  sqlite3_stmt* s = it->second.get();
  // If por_fila threw during an earlier read, the statement stopped midway; the reset makes this
  // run start at the first row.
  sqlite3_reset(s);
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) por_fila(s);
  // Resetting at once ends the read, so the idle statement does not keep the database file locked.
  sqlite3_reset(s);
  if (rc != SQLITE_DONE)
    throw error_usuario("Error al leer la tabla «" + std::string(tabla) +
                        "» de la base de datos de cables: " + bd_.errmsg() + ".");
}

const std::vector<fila_cable>& tablas::tabla_cables() {
  if (!cables) {
    // Rows gather in a local vector and reach the cache only once leer() has returned. An error
    // midway thus leaves the cache empty, and the next call reads again instead of serving half a
    // table.
    std::vector<fila_cable> filas;
    leer("cables_bt",
         {"ID", "nombre", "aislamiento", "conductor", "imagen", "imagen_p", "imagen_leye", "tcable",
          "conductividad", "uni_tri", "preferente", "S_max_u", "Smax_m_t", "Smax_m_m"},
         [&](sqlite3_stmt* s) {
           fila_cable c;
           // Column numbers follow the field list above, so inserting a field there shifts each
           // index after it.
           c.id = entero(s, 0);
           c.nombre = texto(s, 1);
           c.aislamiento = texto(s, 2);
           c.conductor = texto(s, 3);
           c.imagen = texto(s, 4);
           c.imagen_p = texto(s, 5);
           c.imagen_leye = texto(s, 6);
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

const std::vector<fila_s_cable>& tablas::tabla_s_cable() {
  if (!s_cable) {
    std::vector<fila_s_cable> filas;
    leer("s_cable", {"i1", "i2", "i3", "id_c"}, [&](sqlite3_stmt* s) {
      // All four are read as text whatever their stored type, so an integer 12 arrives as "12".
      filas.push_back({texto(s, 0), texto(s, 1), texto(s, 2), texto(s, 3)});
    });
    s_cable = std::move(filas);
  }
  return *s_cable;
}

const std::vector<fila_instalacion>& tablas::tabla_instalaciones() {
  if (!instalaciones) {
    std::vector<fila_instalacion> filas;
    leer("instalaciones_bt",
         {"codinsta", "descripcio", "tipo", "bandejas", "letra_unipolar", "letra_multipolar", "secc_min_cu",
          "secc_min_al"},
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

const std::vector<double>& tablas::tabla_secciones() {
  if (!secciones) {
    std::vector<double> filas;
    leer("secciones_disponibles", {"seccion"}, [&](sqlite3_stmt* s) {
      const double x = numero(s, 0);
      // Empty cells are dropped, so a position in this list need not match a row of the table. The
      // stored order is kept, not sorted.
      if (!std::isnan(x)) filas.push_back(x);
    });
    secciones = std::move(filas);
  }
  return *secciones;
}

const std::vector<fila_amp>& tablas::tabla_amp(tabla_ampacidad t) {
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
               // Fields 3 to 6 go to columns 0 to 3, so xlpe2, field 5, lands in columna[2].
               for (int i = 0; i < 4; ++i) f.columna[static_cast<std::size_t>(i)] = numero(s, 3 + i);
               filas.push_back(std::move(f));
             });
        break;
      case tabla_ampacidad::tabla_inst_7_9_bt_e:
      case tabla_ampacidad::tabla_inst_7_9_II_bt_e:
        leer(nombre_tabla(t), {"uni_tri", "conductor", "trif_mono", "seccion", "intensidad"},
             [&](sqlite3_stmt* s) {
               fila_amp f;
               // The conductor sits between the two number keys in the field list, hence the
               // uneven indices. clave[2] and columns 1 to 3 stay NaN, which conjunto() skips as
               // empty.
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
const conjunto_amp* tablas::conjunto(const clave_ampacidad& c) {
  auto& cache = conjuntos[indice(c.tabla)];
  if (!cache) {
    std::vector<conjunto_amp> lista;
    for (const fila_amp& f : tabla_amp(c.tabla)) {
      clave_ampacidad k;
      k.tabla = c.tabla;
      k.letra = f.letra;
      k.conductor = f.conductor;
      // The row's key is rebuilt in whole numbers and then compared with the row itself. A cell of
      // 1.5 rounds to 2, and 2000 thousandths differ from 1500, so the row is left out; an empty
      // cell becomes 0 here but its NaN still matches nothing.
      if (c.tabla == tabla_ampacidad::tabla_b2_bt || c.tabla == tabla_ampacidad::tabla_b3_bt) {
        k.instalacion = a_entero(f.clave[0]);
        k.uni_tri = a_entero(f.clave[1]);
        k.corriente = a_entero(f.clave[2]);
      } else {
        // For tablaa52 both cells are NaN and give 0, which does no harm because its comparison
        // looks only at the texts.
        k.uni_tri = a_entero(f.clave[0]);
        k.trif_mono = a_entero(f.clave[1]);
      }
      // A row with an empty or fractional key matches no lookup.
      if (!en_conjunto(f, k)) continue;
      conjunto_amp* dest = nullptr;
      for (auto& g : lista)
        if (en_conjunto(g.clave, k)) {
          dest = &g;
          break;
        }
      if (!dest) {
        // The first row of a key stands for the whole set. dest is used only within this pass, as
        // a later push_back may move the sets.
        lista.push_back({f, {}, {}});
        dest = &lista.back();
      }
      // The set already exists by now, so a key whose sections are all empty is found with empty
      // lists instead of giving nullptr.
      if (std::isnan(f.seccion)) continue;
      for (std::size_t col = 0; col < 4; ++col)
        if (!std::isnan(f.columna[col])) dest->guardado[col].push_back({f.seccion, f.columna[col]});
    }
    for (auto& g : lista)
      for (std::size_t col = 0; col < 4; ++col) {
        g.por_seccion[col] = g.guardado[col];
        // Rows with equal sections keep their stored order. NaN sections were dropped above; they
        // would break the ordering the sort relies on.
        std::stable_sort(
            g.por_seccion[col].begin(), g.por_seccion[col].end(),
            [](const fila_ampacidad& a, const fila_ampacidad& b) { return a.seccion < b.seccion; });
      }
    cache = std::move(lista);
  }
  for (const conjunto_amp& g : *cache)
    if (en_conjunto(g.clave, c)) return &g;
  return nullptr;
}

const tabla_num& tablas::tabla(std::size_t n) {
  auto& cache = num[n];
  if (!cache) {
    const definicion_num& d = definiciones_num()[n];
    // Keys come first and values after them, and the running index i below relies on it:
    // fact_temp_air_bt has its key in field 0 and its values in fields 1 to 3.
    std::vector<const char*> campos = d.claves;
    campos.insert(campos.end(), d.valores.begin(), d.valores.end());
    tabla_num filas;
    leer(d.tabla, campos, [&](sqlite3_stmt* s) {
      fila_num f;
      int i = 0;
      for (std::size_t k = 0; k < d.claves.size(); ++k) {
        f.clave[k] = numero(s, i++);
        // Worked out once per row so that lookups compare integers: 1.5 is kept as 1500, an empty
        // key as sin_clave. Slots beyond the table's keys stay at 0.
        f.milesimas[k] = milesimas_clave(f.clave[k]);
      }
      for (std::size_t v = 0; v < d.valores.size(); ++v) f.valor[v] = numero(s, i++);
      filas.push_back(f);
    });
    cache = std::move(filas);
  }
  return *cache;
}

}  // namespace kolmatra::lectura_bd
