/*
 * Rounds numbers on their decimal digits instead of in binary, so halves go the way a reader of
 * the printed number expects. Both public functions share the same digit routine, one turning the
 * result back into a double and the other returning it as text with the sign added.
 */
#include "decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace kolmatra {

namespace {

// Rounds the decimal digits of |valor| to `decimales` places; returns the
// digits with the point, without sign.
std::string redondear_texto(double valor, int decimales) {
  std::array<char, 400> buffer{};
  // Without a precision, to_chars gives the shortest digits that read back as the same double.
  // 2.675 therefore becomes "2.675" and rounds to 2.68, although its binary value lies slightly
  // below.
  const auto resultado = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(valor), std::chars_format::fixed);
  std::string texto(buffer.data(), resultado.ptr);
  auto punto = texto.find('.');
  if (punto == std::string::npos) {
    texto += '.';
    punto = texto.size() - 1;
  }
  const std::size_t fin = punto + 1 + static_cast<std::size_t>(decimales);
  // No digit is left to round on, so zeros fill up the places: 5 with two decimals gives "5.00".
  if (texto.size() < fin + 1) {
    texto.append(fin - texto.size(), '0');
    if (decimales == 0) texto.pop_back();
    return texto;
  }
  const bool sube = texto[fin] >= '5';
  texto.resize(fin);
  if (sube) {
    int i = static_cast<int>(texto.size()) - 1;
    for (; i >= 0; --i) {
      if (texto[i] == '.') continue;
      if (texto[i] == '9') {
        texto[i] = '0';
      } else {
        ++texto[i];
        break;
      }
    }
    // The carry ran past the first digit: 99.96 with one decimal goes from "99.9" to "00.0" and
    // then "100.0".
    if (i < 0) texto.insert(texto.begin(), '1');
  }
  if (decimales == 0) texto.pop_back();  // the trailing point
  return texto;
}

bool es_cero(const std::string& digitos) {
  for (const char c : digitos)
    if (c != '0' && c != '.') return false;
  return true;
}

}  // namespace

double redondear(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  const std::string digitos = redondear_texto(valor, decimales);
  double absoluto = 0.0;
  std::from_chars(digitos.data(), digitos.data() + digitos.size(), absoluto);
  // Avoids returning a negative zero for small negative values.
  if (absoluto == 0.0) return 0.0;
  return valor < 0 ? -absoluto : absoluto;
}

std::string formatear_decimal(double valor, int decimales) {
  if (!std::isfinite(valor)) return std::isnan(valor) ? "nan" : (valor < 0 ? "-inf" : "inf");
  std::string digitos = redondear_texto(valor, decimales);
  // A value that rounds to zero loses its sign, so -0.04 with one decimal gives "0.0".
  if (valor < 0 && !es_cero(digitos)) digitos.insert(digitos.begin(), '-');
  return digitos;
}

}  // namespace kolmatra
