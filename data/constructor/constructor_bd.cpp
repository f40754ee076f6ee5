/*
 * Builds a SQLite database from CSV text, with one table for each entry of esquema_bd(). File
 * names pass through construir_base_datos_de_ficheros, which reads the texts and hands them to
 * construir_base_datos; that one checks the table names and then runs cargar_tabla per schema
 * table inside a single transaction. cargar_tabla parses with leer_csv, matches the header to the
 * schema and binds the cells through enlazar. Errors travel as exceptions from fallo up to
 * construir_base_datos, which deletes the half-built file, so salida changes only in the final
 * rename.
 */
#include "constructor/constructor_bd.h"

#include <sqlite3.h>

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "calculation/error_usuario.h"
#include "calculation/escritura_segura.h"
#include "calculation/lectura_fichero.h"
#include "database/esquema_bd.h"
#include "database/sqlite_util.h"

namespace kolmatra {

namespace {

[[noreturn]] void fallo(const std::string& origen, std::size_t linea, const std::string& que) {
  std::string m = origen;
  if (linea) m += ":" + std::to_string(linea);
  throw error_usuario(m + ": " + que);
}

// Flags share INTEGER with whole numbers; their limit to 0 or 1 is kept by enlazar, not by the
// column.
const char* tipo_sql(tipo_campo_bd t) {
  switch (t) {
    case tipo_campo_bd::entero:
    case tipo_campo_bd::flag:
      return "INTEGER";
    case tipo_campo_bd::numero:
      return "REAL";
    case tipo_campo_bd::texto:
      return "TEXT";
  }
  return "";
}

// Nothing inside the name is escaped, so schema names must hold no double quote.
std::string comillas(std::string_view nombre) { return "\"" + std::string(nombre) + "\""; }

// Binds one CSV cell by the field's kind; the whole cell must be the value.
void enlazar(sqlite3_stmt* s, int i, const std::string& celda, const campo_esquema& campo,
             const std::string& origen, std::size_t linea) {
  // This comes before the type switch, so an empty text cell is NULL too, even one written as ""
  // in the CSV.
  if (celda.empty()) {
    sqlite3_bind_null(s, i);
    return;
  }
  const char* ini = celda.data();
  const char* fin = ini + celda.size();
  const std::string donde = "campo «" + std::string(campo.nombre) + "»";
  switch (campo.tipo) {
    case tipo_campo_bd::texto:
      // SQLITE_TRANSIENT makes SQLite take its own copy, so the binding does not depend on how
      // long the cell lives.
      sqlite3_bind_text(s, i, celda.data(), static_cast<int>(celda.size()), SQLITE_TRANSIENT);
      return;
    case tipo_campo_bd::numero: {
      double x = 0.0;
      // from_chars ignores the locale and stops at the first character it cannot use, hence the p
      // != fin test: "1,5" stops at the comma and is refused rather than stored as 1.
      const auto [p, ec] = std::from_chars(ini, fin, x);
      if (ec != std::errc() || p != fin) fallo(origen, linea, donde + ": «" + celda + "» no es un número");
      sqlite3_bind_double(s, i, x);
      return;
    }
    case tipo_campo_bd::entero:
    case tipo_campo_bd::flag: {
      long long x = 0;
      const auto [p, ec] = std::from_chars(ini, fin, x);
      if (ec != std::errc() || p != fin)
        fallo(origen, linea, donde + ": «" + celda + "» no es un número entero");
      if (campo.tipo == tipo_campo_bd::flag && x != 0 && x != 1)
        fallo(origen, linea, donde + ": «" + celda + "» debe ser 1 o 0");
      sqlite3_bind_int64(s, i, x);
      return;
    }
  }
}

// A null csv leaves the table created but empty. Both statements grow in the same loop, so
// placeholder n belongs to field n: two fields give VALUES (?, ?).
void cargar_tabla(sqlite::conexion& bd, const tabla_esquema& esquema, const tabla_csv* csv) {
  std::string crear = "CREATE TABLE " + comillas(esquema.nombre) + " (";
  std::string insertar = "INSERT INTO " + comillas(esquema.nombre) + " VALUES (";
  for (std::size_t i = 0; i < esquema.campos.size(); ++i) {
    if (i) {
      crear += ", ";
      insertar += ", ";
    }
    crear += comillas(esquema.campos[i].nombre) + " " + tipo_sql(esquema.campos[i].tipo);
    insertar += "?";
  }
  bd.ejecutar(crear + ")");
  if (!csv) return;

  const auto filas = leer_csv(csv->texto, csv->origen);
  if (filas.empty()) fallo(csv->origen, 0, "falta la cabecera con los nombres de los campos");
  // Column of the CSV that feeds each schema field.
  const auto& cabecera = filas.front();
  // cabecera.size() is one past the last column and marks a field not yet found. With schema
  // fields a, b and header "b,a", columna ends as {1, 0}.
  std::vector<std::size_t> columna(esquema.campos.size(), cabecera.size());
  std::set<std::string> vistos;
  for (std::size_t c = 0; c < cabecera.size(); ++c) {
    // Repeats are looked for before "derived" is skipped, so that column may not appear twice
    // either.
    if (!vistos.insert(cabecera[c]).second)
      fallo(csv->origen, 1, "el campo «" + cabecera[c] + "» está repetido");
    if (cabecera[c] == "derived") continue;
    bool conocido = false;
    for (std::size_t f = 0; f < esquema.campos.size(); ++f)
      if (esquema.campos[f].nombre == cabecera[c]) {
        columna[f] = c;
        conocido = true;
      }
    if (!conocido) fallo(csv->origen, 1, "el campo «" + cabecera[c] + "» no está en el esquema de la tabla");
  }
  for (std::size_t f = 0; f < esquema.campos.size(); ++f)
    if (columna[f] == cabecera.size())
      fallo(csv->origen, 1, "falta el campo «" + std::string(esquema.campos[f].nombre) + "»");

  sqlite::sentencia ins(bd.get(), insertar + ")");
  for (std::size_t r = 1; r < filas.size(); ++r) {
    const auto& fila = filas[r];
    // "derived" counts towards the width. Without this check a short row would be indexed past its
    // end through columna.
    if (fila.size() != cabecera.size())
      fallo(csv->origen, r + 1,
            "la fila tiene " + std::to_string(fila.size()) + " celdas y la cabecera " +
                std::to_string(cabecera.size()));
    // A statement that has been stepped must be reset before it takes new bindings. Old bindings
    // survive the reset, but the loop below sets each one again, NULLs included.
    sqlite3_reset(ins.get());
    for (std::size_t f = 0; f < esquema.campos.size(); ++f)
      enlazar(ins.get(), static_cast<int>(f + 1), fila[columna[f]], esquema.campos[f], csv->origen, r + 1);
    if (sqlite3_step(ins.get()) != SQLITE_DONE) fallo(csv->origen, r + 1, bd.errmsg());
  }
}

}  // namespace

std::vector<std::vector<std::string>> leer_csv(const std::string& texto, const std::string& origen) {
  std::vector<std::vector<std::string>> filas;
  std::vector<std::string> fila;
  std::string celda;
  bool entre_comillas = false;
  // Set when a quote opens, so a row holding only "" is kept as one empty cell while a blank line
  // is dropped.
  bool fila_con_algo = false;
  std::size_t linea = 1;
  std::size_t i = texto.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
  auto cerrar_fila = [&] {
    fila.push_back(std::move(celda));
    // A moved-from string has unspecified contents, so it is cleared before the next cell uses it.
    celda.clear();
    if (fila_con_algo || fila.size() > 1 || !fila.front().empty()) filas.push_back(std::move(fila));
    fila.clear();
    fila_con_algo = false;
  };
  for (; i < texto.size(); ++i) {
    const char c = texto[i];
    if (entre_comillas) {
      if (c == '"') {
        // A doubled quote stands for one: the cell "a""b" is read as a"b, and the extra step skips
        // the second quote.
        if (i + 1 < texto.size() && texto[i + 1] == '"') {
          celda += '"';
          ++i;
        } else {
          entre_comillas = false;
        }
      } else {
        if (c == '\n') ++linea;
        celda += c;
      }
    } else if (c == '"') {
      entre_comillas = true;
      fila_con_algo = true;
    } else if (c == ',') {
      fila.push_back(std::move(celda));
      celda.clear();
    } else if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
      // CR LF: the LF ends the row.
    } else if (c == '\n') {
      cerrar_fila();
      ++linea;
    } else {
      celda += c;
    }
  }
  if (entre_comillas) fallo(origen, linea, "comillas sin cerrar");
  // Closes a last row without a line break. After a final line break all three tests are false, so
  // no extra row appears.
  if (!celda.empty() || !fila.empty() || fila_con_algo) cerrar_fila();
  return filas;
}

void construir_base_datos(const std::vector<tabla_csv>& tablas, const std::filesystem::path& salida,
                          bool completa) {
  std::map<std::string, const tabla_csv*> por_nombre;
  for (const tabla_csv& t : tablas) {
    if (!buscar_tabla_esquema(t.nombre))
      fallo(t.origen, 0, "la tabla «" + t.nombre + "» no está en el esquema");
    // The map keeps pointers into tablas, which must stay unchanged while the build runs.
    if (!por_nombre.emplace(t.nombre, &t).second)
      fallo(t.origen, 0, "la tabla «" + t.nombre + "» se da dos veces");
  }
  if (completa)
    for (const tabla_esquema& e : esquema_bd())
      if (!por_nombre.count(std::string(e.nombre)))
        throw error_usuario("falta el CSV de la tabla «" + std::string(e.nombre) + "»");

  std::error_code ec;
  if (salida.has_parent_path()) std::filesystem::create_directories(salida.parent_path(), ec);
  std::filesystem::path provisional = salida;
  provisional += ".tmp";
  // A file left by an interrupted run would already have the tables, and CREATE TABLE would fail
  // on it.
  std::filesystem::remove(provisional, ec);
  try {
    sqlite::conexion bd;
    if (bd.abrir_escritura(provisional) != SQLITE_OK)
      throw error_usuario("no se puede crear " + sqlite::entre_comillas(provisional) + ": " + bd.errmsg());
    // Without a journal there is no rollback, which is acceptable only because a failed build
    // throws the whole file away. SQLite does not change this mode inside a transaction, so it
    // goes before BEGIN.
    bd.ejecutar("PRAGMA journal_mode = OFF");
    bd.ejecutar("BEGIN");
    for (const tabla_esquema& e : esquema_bd()) {
      const auto it = por_nombre.find(std::string(e.nombre));
      cargar_tabla(bd, e, it == por_nombre.end() ? nullptr : it->second);
    }
    bd.ejecutar("COMMIT");
  } catch (...) {
    // The connection is closed by now; leave no half-built file behind.
    std::filesystem::remove(provisional, ec);
    throw;
  }
  // Renamed over the old file, never removed first: a failure leaves the
  // old database whole.
  if (const std::error_code error = renombrar_sustituyendo(provisional, salida)) {
    std::filesystem::remove(provisional, ec);
    throw error_usuario("no se puede reemplazar " + sqlite::entre_comillas(salida) + ": " + error.message());
  }
}

void construir_base_datos_de_ficheros(const std::vector<std::filesystem::path>& ficheros,
                                      const std::filesystem::path& salida, bool completa) {
  std::vector<tabla_csv> tablas;
  for (const auto& f : ficheros) {
    // Every file is read before the build starts, so an unreadable one stops the work with nothing
    // written.
    std::optional<std::string> texto = leer_fichero(f);
    if (!texto) throw error_usuario("no se puede leer " + sqlite::entre_comillas(f));
    tablas.push_back({sqlite::utf8(f.stem()), std::move(*texto), sqlite::utf8(f)});
  }
  construir_base_datos(tablas, salida, completa);
}

}  // namespace kolmatra
