#include "calculation/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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

TEST(decimal, no_finitos_quedan_igual) {
  EXPECT_TRUE(std::isnan(redondear(std::numeric_limits<double>::quiet_NaN(), 2)));
  EXPECT_TRUE(std::isinf(redondear(std::numeric_limits<double>::infinity(), 2)));
}

}  // namespace
}  // namespace kolmatra
