#pragma once

#include <string_view>
#include <vector>

namespace kolmatra {

// Field kinds of the cable database. entero is a whole number, flag is 1/0.
enum class tipo_campo_bd { entero, numero, texto, flag };

struct campo_esquema {
  std::string_view nombre;
  tipo_campo_bd tipo;
};

struct tabla_esquema {
  std::string_view nombre;
  std::vector<campo_esquema> campos;
};

// Every table and field the system reads, generated from data/esquema.csv;
// the builder makes exactly these and the start-up check looks for them.
const std::vector<tabla_esquema>& esquema_bd();

// nullptr when the schema has no such table.
const tabla_esquema* buscar_tabla_esquema(std::string_view nombre);

}  // namespace kolmatra
