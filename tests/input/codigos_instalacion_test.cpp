#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/codigos_instalacion.h"

namespace kolmatra::pruebas {
namespace {

std::vector<int> v(std::span<const int> s) { return {s.begin(), s.end()}; }

TEST(codigos_instalacion, titulos_de_los_tres_grupos) {
  EXPECT_STREQ(titulo_codigo(1), "ITC-BT 06 Redes aéreas distribución");
  EXPECT_STREQ(titulo_codigo(13), "ITC-BT 31 Piscinas y Fuentes ");
  EXPECT_STREQ(titulo_codigo(16), "Bajo tubo ,canal* o conducto de sección no circular");
  EXPECT_STREQ(titulo_codigo(27), "En molduras, arquitrave o cercos de ventana");
  EXPECT_STREQ(titulo_codigo(28), "Empotrados en pared térmicamente aislante");
  EXPECT_STREQ(titulo_codigo(43), "Escalera");
  EXPECT_STREQ(titulo_codigo(0), "");
  EXPECT_STREQ(titulo_codigo(44), "");
}

TEST(codigos_instalacion, sistemas_y_variantes_permitidos) {
  EXPECT_EQ(v(sistemas_permitidos(12)), (std::vector<int>{17, 18}));
  EXPECT_EQ(v(sistemas_permitidos(2)), (std::vector<int>{16, 20, 21, 22, 23}));
  EXPECT_EQ(v(sistemas_permitidos(14)), (std::vector<int>{16, 20}));
  EXPECT_TRUE(sistemas_permitidos(0).empty());
  EXPECT_TRUE(sistemas_permitidos(16).empty());

  EXPECT_EQ(v(variantes_permitidas(17, 12)), (std::vector<int>{28, 29, 30, 32}));
  EXPECT_TRUE(variantes_permitidas(18, 12).empty());
  EXPECT_EQ(v(variantes_permitidas(20, 2)), (std::vector<int>{41}));
  EXPECT_EQ(v(variantes_permitidas(20, 7)), (std::vector<int>{41, 42}));
  EXPECT_EQ(v(variantes_permitidas(16, 4)), (std::vector<int>{31}));
  EXPECT_EQ(v(variantes_permitidas(16, 8)), (std::vector<int>{28, 29, 30}));
  EXPECT_EQ(v(variantes_permitidas(16, 9)), (std::vector<int>{28, 29, 30, 32}));
  EXPECT_EQ(v(variantes_permitidas(16, 7)), (std::vector<int>{28, 29, 30, 31, 32}));
  EXPECT_TRUE(variantes_permitidas(25, 7).empty());
  EXPECT_TRUE(variante_permitida(23, 9, 43));
  EXPECT_FALSE(variante_permitida(16, 2, 28));
}

TEST(codigos_instalacion, el_tipo_elegido_y_las_reglas_propias) {
  EXPECT_EQ(tipo_elegido(7, true), 2);
  EXPECT_EQ(tipo_elegido(7, false), 7);
  for (auto [s, var] : {std::pair{16, 30}, {16, 32}, {22, 35}, {22, 36}}) {
    EXPECT_TRUE(regla_subterranea(2, s, var)) << s << "/" << var;
    EXPECT_FALSE(regla_subterranea(7, s, var)) << s << "/" << var;
  }
  EXPECT_FALSE(regla_subterranea(2, 16, 31));
  EXPECT_TRUE(sistema_bandejas(23, 38));
  EXPECT_FALSE(sistema_bandejas(23, 0));
  EXPECT_FALSE(sistema_bandejas(20, 37));
}

TEST(codigos_instalacion, notas) {
  for (int t : {2, 4, 5, 6, 7, 8, 9, 10, 14, 15}) EXPECT_TRUE(nota_canal_activa(t)) << t;
  for (int t : {1, 3, 11, 12, 13}) EXPECT_FALSE(nota_canal_activa(t)) << t;
  EXPECT_TRUE(nota_publica_concurrencia_visible(9));
  EXPECT_FALSE(nota_publica_concurrencia_visible(10));
  EXPECT_TRUE(nota_andalucia_visible(14, 20));
  EXPECT_FALSE(nota_andalucia_visible(14, 16));
  EXPECT_FALSE(nota_andalucia_visible(7, 20));
}

}  // namespace
}  // namespace kolmatra::pruebas
