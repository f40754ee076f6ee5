#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kolmatra {

// One table's CSV text: header of field names, then one row per line.
// origen names it in messages (a file path, or a fixture's name).
struct tabla_csv {
  std::string nombre;
  std::string texto;
  std::string origen;
};

// The CSV cells of a text, row by row (quotes and doubled quotes as RFC 4180;
// CR LF or LF; a leading UTF-8 BOM dropped; blank lines skipped).
// Throws error_usuario on an unterminated quote.
std::vector<std::vector<std::string>> leer_csv(const std::string& texto, const std::string& origen);

// Builds the cable database from CSV tables named as the schema's tables.
// Every CSV column must be a schema field, except "derived" (documentation,
// not stored); every schema field of the table must be there. Rows go in in
// CSV order; an empty cell is NULL. With completa every schema table must be
// given; without it the schema tables not given are made empty (fixtures).
// The file is written aside and moved over salida only when complete.
// Throws error_usuario naming the table, line and field at fault.
void construir_base_datos(const std::vector<tabla_csv>& tablas, const std::filesystem::path& salida,
                          bool completa);

// The same from CSV files; each file's stem is its table name.
void construir_base_datos_de_ficheros(const std::vector<std::filesystem::path>& ficheros,
                                      const std::filesystem::path& salida, bool completa);

}  // namespace kolmatra
