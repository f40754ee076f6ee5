#include "calculation/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace kolmatra {
namespace {

struct caso_redondeo {
  double valor;
  int decimales;
  const char* texto;
};

// clang-format off
const caso_redondeo casos[] = {
    {2.675, 2, "2.68"},    // binary 2.67499999... must still go up
    {1.005, 2, "1.01"},
    {0.125, 2, "0.13"},
    {-2.675, 2, "-2.68"},  // away from zero on the negative side too
    {2.5, 0, "3"},
    {-2.5, 0, "-3"},
    {11.56, 1, "11.6"},
    {31.256, 2, "31.26"},
    {120.7, 0, "121"},
    {4500.4, 0, "4500"},
    {9.995, 2, "10.00"},   // carry through the point
    {999.95, 1, "1000.0"},
    {0.0, 4, "0.0000"},
    {-0.004, 2, "0.00"},   // no "-0.00"
    {12, 1, "12.0"},
    {1e-7, 4, "0.0000"},
    {123456789012.0, 0, "123456789012"},
};
// clang-format on

TEST(decimal, redondea_en_decimal_y_formatea) {
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(formatear_decimal(c.valor, c.decimales), c.texto);
    EXPECT_DOUBLE_EQ(redondear(c.valor, c.decimales), std::stod(c.texto));
  }
}

// Products and quotients whose binary result falls just below a half: they
// are read to 15 significant digits before rounding.
struct caso_operacion {
  const char* operacion;
  double valor;
  int decimales;
  const char* texto;
};

// clang-format off
const caso_operacion operaciones[] = {
    {"0.75 x 0.70", 0.75 * 0.70, 2, "0.53"},
    {"0.95 x 0.70", 0.95 * 0.70, 2, "0.67"},
    {"550 x (0.77 x 0.77)", 550 * (0.77 * 0.77), 2, "326.10"},
    {"166.6666 / 0.8", 166.6666 / 0.8, 4, "208.3333"},
    {"1.15 x 100", 1.15 * 100, 0, "115"},
    {"0.1 x 3", 0.1 * 3, 16, "0.3000000000000000"},
    {"1 / 3", 1.0 / 3, 4, "0.3333"},
    {"2 / 3", 2.0 / 3, 4, "0.6667"},
    {"-0.75 x 0.70", -0.75 * 0.70, 2, "-0.53"},
    {"1e20 / 3", 1e20 / 3, 0, "33333333333333300000"},
    {"1.25e-9 x 1", 1.25e-9, 10, "0.0000000013"},
    {"0.0175 x 1.2", 0.0175 * 1.2, 5, "0.02100"},
};
// clang-format on

TEST(decimal, productos_y_cocientes_en_15_cifras) {
  for (const auto& c : operaciones) {
    SCOPED_TRACE(c.operacion);
    EXPECT_EQ(formatear_decimal(c.valor, c.decimales), c.texto);
    EXPECT_EQ(redondear(c.valor, c.decimales), std::stod(c.texto));
  }
}

// Half away from zero on printf's 15-digit reading, digit by digit: the
// slow way the fast one must agree with.
std::string por_texto(double v, int decimales) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", v);  // d.dddddddddddddde±x
  std::string digitos = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
  const int exponente = std::atoi(buffer + 17);
  // Integer digits of v are digitos[0..exponente]; pad so the kept ones exist.
  int enteras = exponente + 1;
  if (enteras < 1) {
    digitos.insert(0, static_cast<std::size_t>(1 - enteras), '0');
    enteras = 1;
  }
  const std::size_t fin = static_cast<std::size_t>(enteras + decimales);
  if (digitos.size() < fin + 1) digitos.append(fin + 1 - digitos.size(), '0');
  const bool sube = digitos[fin] >= '5';
  digitos.resize(fin);
  for (int i = static_cast<int>(fin) - 1; sube && i >= 0; --i) {
    if (digitos[i] != '9') {
      ++digitos[i];
      break;
    }
    digitos[i] = '0';
    if (i == 0) {
      digitos.insert(0, 1, '1');
      ++enteras;
    }
  }
  if (decimales > 0) digitos.insert(static_cast<std::size_t>(enteras), 1, '.');
  return digitos;
}

// The fast path against the slow reading, over a grid of products and
// quotients like the engine's (currents times factors, over factors).
TEST(decimal, coincide_con_la_lectura_por_texto) {
  for (int i = 1; i <= 400; ++i) {
    for (int j = 1; j <= 100; ++j) {
      const double factor = j / 100.0;
      for (const double v : {(i * 2.5) * factor * 0.77, (i * 0.25) / factor, factor * factor}) {
        for (int d = 0; d <= 4; ++d) ASSERT_EQ(formatear_decimal(v, d), por_texto(v, d)) << v << " to " << d;
      }
    }
  }
  // Around every power of ten the reading meets: the exponent is found
  // without log10 and must not be off by one.
  for (int k = -10; k <= 17; ++k) {
    const double p = std::pow(10.0, k);
    for (const double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 0.999999999999999,
                           p * 5.5555555555555, p * 9.99999999999999})
      for (int d = 0; d <= 12; ++d) {
        ASSERT_EQ(formatear_decimal(v, d), por_texto(v, d)) << v << " to " << d;
        ASSERT_EQ(redondear(v, d), std::stod(por_texto(v, d))) << v << " to " << d;
      }
  }
}

TEST(decimal, textos_largos) {
  EXPECT_EQ(formatear_decimal(1e100, 2), "1" + std::string(100, '0') + ".00");
  EXPECT_EQ(formatear_decimal(-1.2345e-30, 33), "-0." + std::string(29, '0') + "1235");
  EXPECT_EQ(formatear_decimal(1e80, 0), "1" + std::string(80, '0'));
}

TEST(decimal, no_finitos_quedan_igual) {
  EXPECT_TRUE(std::isnan(redondear(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_TRUE(std::isinf(redondear(std::numeric_limits<double>::infinity(), 2)));
}

}  // namespace
}  // namespace kolmatra
