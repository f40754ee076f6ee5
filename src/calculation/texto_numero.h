#pragma once

#include <cstddef>
#include <string>

#include "calculation/decimal.h"

namespace kolmatra {

// `texto` right-aligned in `ancho` characters, blank-filled on the left; a
// longer text is left whole.
inline std::string alinear_derecha(std::string texto, std::size_t ancho) {
  if (texto.size() < ancho) texto.insert(0, ancho - texto.size(), ' ');
  return texto;
}

// The value with `decimales` decimals, right-aligned in `ancho` characters.
inline std::string formatear_ancho(double valor, int decimales, std::size_t ancho) {
  return alinear_derecha(formatear_decimal(valor, decimales), ancho);
}

}  // namespace kolmatra
