#include "decimal.h"

#include <algorithm>
#include <array>
#include <bit>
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

constexpr std::array<double, 23> potencias = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

constexpr std::array<std::uint64_t, 20> potencias_enteras = {1ULL,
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

// floor(log10(absoluto)) for 1e-8 <= absoluto < 1e15, from the binary
// exponent and the table of powers (no log10 call on the hot path).
int exponente_decimal(double absoluto) {
  // absoluto in [2^(e2-1), 2^e2): normal here, so the biased exponent says it.
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(absoluto) >> 52) & 0x7ff) - 1022;
  int e10 = ((e2 - 1) * 1233) >> 12;  // floor((e2 - 1) log10 2), exact in this range
  if (e10 >= 0) {
    if (e10 + 1 < static_cast<int>(potencias.size()) &&
        absoluto >= potencias[static_cast<std::size_t>(e10 + 1)])
      ++e10;
  } else if (absoluto * potencias[static_cast<std::size_t>(-e10 - 1)] >= 1.0) {
    ++e10;  // an estimate below by one: 10^(e10+1) <= absoluto
  }
  return e10;
}

// The binary value read to 15 significant digits.
decimal_leido leer_15_cifras(double absoluto) {
  if (absoluto == 0.0) return {0, 0};
  if (absoluto >= 1e-8 && absoluto < 1e15) {
    int escala = cifras - 1 - exponente_decimal(absoluto);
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
  std::array<char, 24> cifras_enteras{};
  const auto r =
      std::to_chars(cifras_enteras.data(), cifras_enteras.data() + cifras_enteras.size(), d.digitos);
  const auto largo = static_cast<std::size_t>(r.ptr - cifras_enteras.data());
  // digits x 10^ceros, with `decimales` of them after the point
  const std::size_t ceros = static_cast<std::size_t>(std::max(decimales, 0) - d.escala);
  const std::size_t tras_punto = static_cast<std::size_t>(std::max(decimales, 0));
  const std::size_t total = std::max(largo + ceros, tras_punto + 1);  // at least "0.x"
  std::array<char, 96> buffer;
  if (total + 1 > buffer.size()) {
    std::string texto(total, '0');
    std::copy(cifras_enteras.data(), r.ptr, texto.end() - static_cast<std::ptrdiff_t>(largo + ceros));
    if (tras_punto > 0) texto.insert(texto.size() - tras_punto, 1, '.');
    return texto;
  }
  // Leading zeros, the digits, trailing zeros; then the point moves in.
  char* p = buffer.data();
  const std::size_t delante = total - largo - ceros;
  const std::size_t enteras = total - tras_punto;
  std::size_t k = 0;
  auto poner = [&](char c) {
    if (k == enteras && tras_punto > 0) *p++ = '.';
    *p++ = c;
    ++k;
  };
  for (std::size_t i = 0; i < delante; ++i) poner('0');
  for (const char* c = cifras_enteras.data(); c < r.ptr; ++c) poner(*c);
  for (std::size_t i = 0; i < ceros; ++i) poner('0');
  return std::string(buffer.data(), p);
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
  // A whole number below 10^15 reads as itself and has no decimals to round.
  if (decimales >= 0 && std::fabs(valor) < 1e15 && valor == std::trunc(valor))
    return valor == 0.0 ? 0.0 : valor;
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
