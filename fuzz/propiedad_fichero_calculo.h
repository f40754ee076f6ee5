#pragma once

// What reading any bytes as a calculation file must give: a record or a
// refusal with a message. A record has finite numbers and writes back
// without shifting a column: a whole line that reads back as the same
// record, or the writer's refusal with a message. Shared by the fuzz target
// and the regression tests of the inputs it found.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/error_usuario.h"
#include "calculation/fichero_calculo.h"

namespace kolmatra {

// Empty when the bytes behave; otherwise what went wrong. Anything other
// than error_usuario thrown by the reader or writer escapes.
inline std::string fallo_fichero_calculo(std::string_view bytes) {
  std::optional<calculo_bt> registro;
  try {
    registro = leer_calculo(bytes);
  } catch (const error_usuario& e) {
    return std::string_view(e.what()).empty() ? "rechazo sin mensaje" : "";
  }
  if (!registro) return "";
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    if (definicion(c).tipo == tipo_campo::numero && !std::isfinite(registro->numero(c)))
      return "campo no finito: " + std::string(definicion(c).nombre);
  }

  std::string linea;
  try {
    linea = linea_calculo(*registro);
  } catch (const error_usuario& e) {
    return std::string_view(e.what()).empty() ? "rechazo al escribir sin mensaje" : "";
  }
  if (linea.size() != ancho_linea_calculo + 2 || linea.compare(ancho_linea_calculo, 2, "\r\n") != 0)
    return "linea de longitud o final incorrectos";
  if (linea.find_first_of("\r\n") != ancho_linea_calculo) return "salto de linea dentro de la linea";

  std::optional<calculo_bt> releido;
  try {
    releido = leer_calculo(linea);
  } catch (const error_usuario& e) {
    return std::string("la linea escrita se rechaza: ") + e.what();
  }
  if (!releido) return "la linea escrita no se reconoce";
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const std::string_view nombre = definicion(static_cast<campo>(i)).nombre;
    if (releido->leer(nombre) != registro->leer(nombre))
      return "el campo cambia al releer: " + std::string(nombre);
  }
  return "";
}

}  // namespace kolmatra
