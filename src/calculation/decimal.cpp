#include "decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kolmatra {

namespace {

// A non-negative decimal: digitos x 10^-escala.
struct decimal_leido {
  std::uint64_t digitos;
  int escala;
};

constexpr std::array<double, 23> potencias = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::array<std::uint64_t, 20> potencias_enteras = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL};

constexpr int cifras = 15;
constexpr std::uint64_t minimo_15 = 100000000000000ULL;   // 10^14
constexpr std::uint64_t maximo_15 = 1000000000000000ULL;  // 10^15

// The 15 significant digits of `absoluto` times 10^escala, rounded to the
// nearest integer (ties to even, as printf reads a double). The product is
// held exactly as hi + lo: 10^escala is exact for escala <= 22.
bool leer_rapido(double absoluto, int escala, std::uint64_t& digitos) {
  const double p = potencias[static_cast<std::size_t>(escala)];
  const double hi = absoluto * p;
  const double lo = std::fma(absoluto, p, -hi);
  if (!(hi < 2.0 * static_cast<double>(maximo_15))) return false;
  const double entero = std::nearbyint(hi);
  const double resto = hi - entero;  // exact: |resto| <= 0.5
  double n = entero;
  if (resto == 0.5 && lo > 0) n += 1;
  if (resto == -0.5 && lo < 0) n -= 1;
  if (n < 0) return false;
  digitos = static_cast<std::uint64_t>(n);
  return true;
}

// Rare magnitudes (|v| >= 1e15 or < 1e-8) read through the exact printer.
decimal_leido leer_por_texto(double absoluto) {
  std::array<char, 64> buffer{};
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), absoluto,
                               std::chars_format::scientific, cifras - 1);
  std::uint64_t digitos = 0;
  const char* p = buffer.data();
  for (; p < r.ptr && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digitos = digitos * 10 + static_cast<std::uint64_t>(*p - '0');
  int exponente = 0;
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponente);
  return {digitos, cifras - 1 - exponente};
}

// The binary value read to 15 significant digits.
decimal_leido leer_15_cifras(double absoluto) {
  if (absoluto == 0.0) return {0, 0};
  if (absoluto >= 1e-8 && absoluto < 1e15) {
    int escala = cifras - 1 - static_cast<int>(std::floor(std::log10(absoluto)));
    for (int intento = 0; intento < 3; ++intento) {
      if (escala < 0 || escala > 22) break;
      std::uint64_t digitos = 0;
      if (!leer_rapido(absoluto, escala, digitos)) break;
      if (digitos > maximo_15) {
        --escala;
      } else if (digitos < minimo_15) {
        ++escala;
      } else {
        return {digitos, escala};
      }
    }
  }
  return leer_por_texto(absoluto);
}

// Rounds to `decimales` places, halves away from zero.
decimal_leido redondear_leido(decimal_leido d, int decimales) {
  if (decimales >= d.escala) return d;
  const int quitar = d.escala - decimales;
  if (quitar >= static_cast<int>(potencias_enteras.size())) return {0, decimales};
  const std::uint64_t divisor = potencias_enteras[static_cast<std::size_t>(quitar)];
  std::uint64_t cociente = d.digitos / divisor;
  const std::uint64_t resto = d.digitos % divisor;
  if (resto >= divisor - resto) ++cociente;
  return {cociente, decimales};
}

// The digits with `decimales` decimals and a "." (none when 0), no sign.
std::string a_texto(decimal_leido d, int decimales) {
  std::array<char, 24> buffer{};
  const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d.digitos);
  std::string texto(buffer.data(), r.ptr);
  texto.append(static_cast<std::size_t>(decimales - d.escala), '0');
  if (decimales <= 0) return texto.append(static_cast<std::size_t>(-decimales), '0');
  if (texto.size() <= static_cast<std::size_t>(decimales))
    texto.insert(0, static_cast<std::size_t>(decimales) + 1 - texto.size(), '0');
  texto.insert(texto.size() - static_cast<std::size_t>(decimales), 1, '.');
  return texto;
}

double a_double(decimal_leido d) {
  if (d.digitos == 0) return 0.0;
  const auto n = static_cast<double>(d.digitos);  // exact: below 2^53
  if (d.escala >= 0 && d.escala <= 22) return n / potencias[static_cast<std::size_t>(d.escala)];
  if (d.escala < 0 && d.escala >= -22) return n * potencias[static_cast<std::size_t>(-d.escala)];
  const std::string texto = std::to_string(d.digitos) + 'e' + std::to_string(-d.escala);
  double valor = 0.0;
  std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  return valor;
}

}  // namespace

double redondear(double valor, int decimales) {
  if (!std::isfinite(valor)) return valor;
  const double absoluto = a_double(redondear_leido(leer_15_cifras(std::fabs(valor)), decimales));
  if (absoluto == 0.0) return 0.0;
  return valor < 0 ? -absoluto : absoluto;
}

std::string formatear_decimal(double valor, int decimales) {
  if (!std::isfinite(valor)) return std::isnan(valor) ? "nan" : (valor < 0 ? "-inf" : "inf");
  const decimal_leido d = redondear_leido(leer_15_cifras(std::fabs(valor)), decimales);
  std::string texto = a_texto(d, decimales);
  if (valor < 0 && d.digitos != 0) texto.insert(texto.begin(), '-');
  return texto;
}

}  // namespace kolmatra
