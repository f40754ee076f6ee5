#include "sizing/escala_secciones.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kolmatra {
namespace {

TEST(normalizar_seccion, sube_a_la_escala) {
  struct caso {
    double entrada, esperada;
  };
  // clang-format off
  const caso casos[] = {
      {0, 1.5}, {1.5, 1.5}, {1.6, 2.5}, {2.5, 2.5}, {26, 35}, {300, 300}, {300.5, 400},
      {400, 400}, {0.75, 1.5}, {240.1, 300},
  };
  // clang-format on
  for (const caso& c : casos) EXPECT_EQ(normalizar_seccion(c.entrada), c.esperada) << c.entrada;
}

TEST(normalizar_seccion, por_encima_de_400_queda_como_esta) { EXPECT_EQ(normalizar_seccion(500), 500); }

const std::vector<double> escala(escala_secciones.begin(), escala_secciones.end());

TEST(siguiente_seccion, pasos_con_la_escala_disponible) {
  struct caso {
    double s;
    int n;
    double maxima;
    double seccion;
    int conductores;
  };
  // clang-format off
  const caso casos[] = {
      {185, 1, 240, 240, 1},  // next ladder value
      {240, 1, 240, 150, 2},  // 300 above the largest: third scan
      {400, 1, 400, 240, 2},  // no next ladder value
      {120, 2, 400, 300, 1},  // first scan wins over 150 x 2 (same total)
      {150, 2, 400, 400, 1},  // first scan wins over a smaller total
      {95,  3, 400, 150, 2},
      {1.5, 1, 400, 2.5, 1},
      {2.5, 3, 400, 4,   2},  // 4 x 2 = 8 > 7.5
  };
  // clang-format on
  for (const caso& c : casos) {
    const auto paso = siguiente_seccion(c.s, c.n, c.maxima, escala);
    ASSERT_TRUE(paso) << c.s << " x " << c.n;
    EXPECT_EQ(paso->seccion, c.seccion) << c.s << " x " << c.n;
    EXPECT_EQ(paso->conductores, c.conductores) << c.s << " x " << c.n;
  }
}

TEST(siguiente_seccion, la_escala_no_consulta_las_disponibles) {
  std::vector<double> sin_70 = escala;
  std::erase(sin_70, 70.0);
  const auto paso = siguiente_seccion(50, 1, 240, sin_70);
  ASSERT_TRUE(paso);
  EXPECT_EQ(paso->seccion, 70);
  EXPECT_EQ(paso->conductores, 1);
}

TEST(siguiente_seccion, comparaciones_estrictas) {
  // Only 120 and 240 available: 2 x 120 = 240 x 1 does not enlarge 240.
  const std::vector<double> pocas = {120, 240};
  const auto paso = siguiente_seccion(240, 1, 240, pocas);
  ASSERT_TRUE(paso);
  EXPECT_EQ(paso->seccion, 240);
  EXPECT_EQ(paso->conductores, 2);
}

TEST(siguiente_seccion, sin_resultado) {
  EXPECT_FALSE(siguiente_seccion(16, 1, 0, escala));  // nothing within a largest of 0
  // Every available section times n + 1 is at most n x s.
  const std::vector<double> solo_4 = {4};
  EXPECT_FALSE(siguiente_seccion(10, 1, 10, solo_4));
}

// What keeps the drop check from looping: every step strictly enlarges the
// total section, stays within the largest section and changes the count by
// at most one, whatever sections the table offers.
TEST(siguiente_seccion, cada_paso_agranda_la_seccion_total) {
  const std::vector<double> sin_70 = [] {
    auto v = escala;
    std::erase(v, 70.0);
    return v;
  }();
  const std::vector<std::vector<double>> tablas = {
      escala, sin_70, {120, 240}, {4}, {0.75, 1.5, 2.5, 500}, {400, 240, 95}, {35, 35, 70}};
  for (const auto& disponibles : tablas)
    for (const double maxima : {0.0, 16.0, 95.0, 240.0, 400.0, 630.0})
      for (const double s : escala)
        for (int n = 1; n <= 21; ++n) {
          const auto paso = siguiente_seccion(s, n, maxima, disponibles);
          if (!paso) continue;
          SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(s) + ", largest " + std::to_string(maxima));
          EXPECT_GT(paso->seccion * paso->conductores, s * n);
          EXPECT_LE(paso->seccion, maxima);
          EXPECT_LE(std::abs(paso->conductores - n), 1);
          EXPECT_GE(paso->conductores, 1);
        }
}

TEST(siguiente_seccion, sobre_el_registro_reescribe_el_numero) {
  calculo_bt r;
  r.fijar_numero(campo::n_circu_cdt_temp, 3);
  EXPECT_EQ(siguiente_seccion(r, 95, 400, escala), 150);
  EXPECT_EQ(r.entero(campo::n_circu_cdt_temp), 2);
  r.fijar_numero(campo::n_circu_cdt_temp, 1);
  EXPECT_EQ(siguiente_seccion(r, 185, 400, escala), 240);
  EXPECT_EQ(r.entero(campo::n_circu_cdt_temp), 1);
}

}  // namespace
}  // namespace kolmatra
