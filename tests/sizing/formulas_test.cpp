#include "sizing/formulas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculation/decimal.h"

namespace kolmatra {
namespace {

TEST(constante_cortocircuito, por_conductor_y_aislamiento) {
  struct caso {
    const char* conductor;
    const char* aislamiento;
    double k;
  };
  // clang-format off
  const caso casos[] = {
      {"C", "XLPE", 142}, {"C ", "XLPE ", 142}, {"C", "EPR", 142},
      {"A", "XLPE", 93},  {"A", "EPR", 93},
      {"C", "PVC", 115},  {"C", "Z1", 115},
      {"A", "PVC", 76},   {"A", "Z1", 76},
  };
  // clang-format on
  for (const caso& c : casos)
    EXPECT_EQ(constante_cortocircuito(c.conductor, c.aislamiento), c.k)
        << c.conductor << " " << c.aislamiento;
  EXPECT_FALSE(constante_cortocircuito("C", "GOMA"));
  EXPECT_FALSE(constante_cortocircuito("X", "XLPE"));
}

TEST(leer_cosenofi, numeros_entre_0_y_1) {
  EXPECT_EQ(leer_cosenofi("0.9  "), 0.9);
  EXPECT_EQ(leer_cosenofi("1"), 1.0);
  EXPECT_EQ(leer_cosenofi("0,85"), 0.85);
  EXPECT_EQ(leer_cosenofi("0"), 0.0);
  EXPECT_FALSE(leer_cosenofi(""));
  EXPECT_FALSE(leer_cosenofi("abc"));
  EXPECT_FALSE(leer_cosenofi("1.2"));
  EXPECT_FALSE(leer_cosenofi("-0.5"));
}

TEST(formula_secc_ct, secciones_requeridas) {
  // Three-phase, 100 m, 100 A, cos 0.9, 12 V, 0.08 ohm/km, gamma 56.
  EXPECT_NEAR(formula_secc_ct_trifasica(100, 100, 0.9, 56, 12, 0.08), 24.43, 0.005);
  // The same current raised by a receptor coefficient of 1.25.
  EXPECT_NEAR(formula_secc_ct_trifasica(100, 125, 0.9, 56, 12, 0.08), 30.94, 0.005);
  // DC, 50 m, 16 A, cos 1, 6.9 V: sin 0, no reactive term.
  EXPECT_NEAR(formula_secc_ct_monofasica(50, 16, 1, 56, 6.9, 0.3), 4.14, 0.005);
  // 1000 m, 400 A, cos 0.8, x 0.1: the reactive term 41.57 V exceeds 12 V.
  EXPECT_NEAR(termino_reactivo(true, 1000, 400, 0.8, 0.1), 41.57, 0.005);
  EXPECT_LT(formula_secc_ct_trifasica(1000, 400, 0.8, 56, 12, 0.1), 0);
}

// k' x 10^-3 x x x L x I x sin phi, with k' the decimal 1.732 three-phase
// (not sqrt 3, which is 0.0012 V more here) and 2 otherwise: to 1e-6, which
// a check at the displayed 0.01 V cannot tell apart.
TEST(termino_reactivo, exacto) {
  EXPECT_NEAR(termino_reactivo(true, 1000, 400, 0.8, 0.1), 1.732 * 24, 1e-6);
  EXPECT_NEAR(termino_reactivo(true, 100, 100, 0.9, 0.08), 1.732 * 0.8 * std::sqrt(0.19), 1e-6);
  EXPECT_NEAR(termino_reactivo(false, 250, 80, 0.9, 0.1), 2 * 2 * std::sqrt(0.19), 1e-6);
  EXPECT_NEAR(termino_reactivo(false, 50, 16, 1, 0.3), 0, 1e-12);         // cos 1: no reactive term
  EXPECT_NEAR(termino_reactivo(true, 100, 60, 0, 0.5), 1.732 * 3, 1e-6);  // cos 0: sin 1
}

TEST(formula_ct, caida_de_una_seccion) {
  EXPECT_NEAR(formula_ct_trifasica(100, 100, 0.9, 56, 25, 0.08, 1), 11.74, 0.005);
  // The reactive 0.60 V is not halved by two conductors.
  EXPECT_NEAR(formula_ct_trifasica(100, 100, 0.9, 56, 25, 0.08, 2), 6.17, 0.005);
  EXPECT_NEAR(termino_reactivo(true, 100, 100, 0.9, 0.08), 0.60, 0.005);
  // Single-phase: k = k' = 2.
  EXPECT_NEAR(formula_ct_monofasica(50, 16, 1, 56, 6, 0, 1), 2 * 50 * 16 / (6.0 * 56), 1e-12);
}

TEST(formula_temperatura, temperatura_y_resistividad) {
  struct caso {
    double t0, tmax, i, imax;
    bool aluminio;
    double t_redondeada, ro;
  };
  // clang-format off
  const caso casos[] = {
      {25, 90, 100, 150, false, 53.89, 0.01994},  // T = 53.888..., rho from 0.0199381...
      {40, 70, 100, 150, false, 53.33, 0.01990},
      {25, 90, 150, 150, false, 90.00, 0.02243},  // I = Imax gives Tmax
      {40, 90, 200, 250, true,  72.00, 0.03459},
  };
  // clang-format on
  for (const caso& c : casos) {
    const double t = formula_temperatura(c.t0, c.tmax, c.i, c.imax);
    EXPECT_EQ(redondear(t, 2), c.t_redondeada);
    EXPECT_EQ(formula_ro(t, c.aluminio), c.ro);
  }
  EXPECT_NEAR(formula_temperatura(25, 90, 100, 150), 53.8889, 1e-4);
  EXPECT_NEAR(1.0 / formula_ro(formula_temperatura(25, 90, 100, 150), false), 50.15, 0.005);
}

TEST(temperatura_maxima, por_aislamiento) {
  EXPECT_EQ(temperatura_maxima("XLPE "), 90);
  EXPECT_EQ(temperatura_maxima("EPR"), 90);
  EXPECT_EQ(temperatura_maxima("PVC"), 70);
  EXPECT_EQ(temperatura_maxima("Z1"), 70);
}

}  // namespace
}  // namespace kolmatra
