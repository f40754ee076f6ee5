#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "input/datos_carga.h"

namespace kolmatra::pruebas {
namespace {

TEST(datos_carga, numero_al_inicio_del_texto) {
  // clang-format off
  const struct { const char* texto; std::optional<double> valor; } casos[] = {
      {"12",       12.0},
      {"  12 A",   12.0},   // blanks before, words after
      {"0,5",      0.5},    // a comma is the decimal point
      {".5",       0.5},
      {"12.",      12.0},
      {"-3",       -3.0},
      {"+7",       7.0},
      {"1e3",      1.0},    // no exponent
      {"1.2.3",    1.2},
      {"abc",      std::nullopt},
      {"",         std::nullopt},
      {".",        std::nullopt},
      {"-",        std::nullopt},
  };
  // clang-format on
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(numero_al_inicio(c.texto), c.valor);
  }
  EXPECT_EQ(valor_tecleado("abc"), 0.0);
  EXPECT_TRUE(std::isinf(valor_tecleado(std::string(400, '9'))));
  EXPECT_EQ(valor_tecleado("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(datos_carga, cajas_vacias) {
  EXPECT_TRUE(en_blanco(""));
  EXPECT_TRUE(en_blanco("  \t"));
  EXPECT_FALSE(en_blanco("0"));
  EXPECT_TRUE(vacia_como_numero("0"));
  EXPECT_TRUE(vacia_como_numero("0.00"));
  EXPECT_TRUE(vacia_como_numero("abc"));  // reads as 0
  EXPECT_FALSE(vacia_como_numero("0.01"));
}

TEST(datos_carga, coseno_como_numero_con_tres_decimales) {
  EXPECT_EQ(texto_coseno(*leer_coseno("0,9")), "0.9");
  EXPECT_EQ(texto_coseno(*leer_coseno("0.8567")), "0.857");
  EXPECT_EQ(texto_coseno(*leer_coseno("0.0005")), "0.001");  // half away from zero
  EXPECT_EQ(texto_coseno(*leer_coseno("1")), "1");
  EXPECT_EQ(texto_coseno(*leer_coseno("0.99996")), "1");
  EXPECT_FALSE(leer_coseno("abc"));
}

TEST(datos_carga, valores_que_caben_en_su_campo) {
  EXPECT_TRUE(cabe_en_campo(campo::intensidad, 9999999.99));
  EXPECT_FALSE(cabe_en_campo(campo::intensidad, 9999999.995));  // rounds to 10000000.00
  EXPECT_FALSE(cabe_en_campo(campo::intensidad, 1e12));
  EXPECT_TRUE(cabe_en_campo(campo::int_corto, 9999999999.0));
  EXPECT_FALSE(cabe_en_campo(campo::int_corto, 1e10));
  EXPECT_FALSE(cabe_en_campo(campo::pot_activa, std::nan("")));
  EXPECT_FALSE(cabe_en_campo(campo::pot_activa, INFINITY));
}

calculo_bt suministro(int tipo_cor, const char* tension) {
  calculo_bt r = calculo_bt::nuevo();
  r.fijar_numero(campo::tipo_cor, tipo_cor);
  r.fijar_texto(campo::tension, tension);
  return r;
}

TEST(datos_carga, conversiones_entre_intensidad_y_potencias) {
  struct caso {
    const char* que;
    int tipo_cor;
    const char* tension;
    modo_carga modo;
    const char* texto;
    const char* coseno;
    double i, s, p;
  };
  const caso casos[] = {
      {"trifásica desde la intensidad", 1, "400", modo_carga::intensidad, "100", "0.9", 100, 69.28, 62.35},
      {"monofásica desde la aparente", 2, "230", modo_carga::aparente, "5", "0.9", 21.74, 5, 4.5},
      {"desde la activa", 1, "400", modo_carga::activa, "62.35", "0.9", 99.99, 69.28, 62.35},
      {"motor al 85 %", 1, "400", modo_carga::mecanica, "10", "0.9", 18.86, 13.07, 11.76},
      {"continua", 3, "110", modo_carga::intensidad, "10", "1", 10, 1.1, 1.1},
      {"el coseno con coma", 2, "230", modo_carga::intensidad, "10", "0,8", 10, 2.3, 1.84},
  };
  for (const caso& c : casos) {
    SCOPED_TRACE(c.que);
    calculo_bt r = suministro(c.tipo_cor, c.tension);
    r.fijar_numero(campo::rend_motor, 85);
    efecto_carga e;
    switch (c.modo) {
      case modo_carga::intensidad:
        e = confirmar_intensidad(r, c.texto, c.coseno);
        break;
      case modo_carga::aparente:
        e = confirmar_aparente(r, c.texto, c.coseno);
        break;
      case modo_carga::activa:
        e = confirmar_activa(r, c.texto, c.coseno);
        break;
      case modo_carga::mecanica:
        e = confirmar_mecanica(r, c.texto, c.coseno);
        break;
    }
    ASSERT_TRUE(e.aceptado()) << e.aviso;
    EXPECT_DOUBLE_EQ(r.numero(campo::intensidad), c.i);
    EXPECT_DOUBLE_EQ(r.numero(campo::pot_aparente), c.s);
    EXPECT_DOUBLE_EQ(r.numero(campo::pot_activa), c.p);
  }
}

TEST(datos_carga, sin_divisor_la_conversion_no_se_hace) {
  // Voltage 0 (or no number), cos φ 0, efficiency 0: the values stay.
  const struct {
    const char* que;
    const char* tension;
    modo_carga modo;
    const char* coseno;
    double rendimiento;
  } casos[] = {
      {"tensión 0", "0", modo_carga::aparente, "0.9", 100},
      {"tensión sin número", "abc", modo_carga::activa, "0.9", 100},
      {"tensión negativa", "-400", modo_carga::aparente, "0.9", 100},
      {"coseno 0", "400", modo_carga::activa, "0", 100},
      {"coseno fuera de 0 a 1", "400", modo_carga::activa, "-0.5", 100},
      {"rendimiento 0", "400", modo_carga::mecanica, "0.9", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    calculo_bt r = suministro(1, c.tension);
    r.fijar_numero(campo::intensidad, 50);
    r.fijar_numero(campo::pot_aparente, 6);
    r.fijar_numero(campo::pot_activa, 7);
    r.fijar_numero(campo::rend_motor, c.rendimiento);
    efecto_carga e;
    if (c.modo == modo_carga::aparente) e = confirmar_aparente(r, "5", c.coseno);
    if (c.modo == modo_carga::activa) e = confirmar_activa(r, "5", c.coseno);
    if (c.modo == modo_carga::mecanica) e = confirmar_mecanica(r, "5", c.coseno);
    EXPECT_TRUE(e.aceptado());
    EXPECT_FALSE(e.intensidad);
    EXPECT_DOUBLE_EQ(r.numero(campo::intensidad), 50.0);
    EXPECT_TRUE(std::isfinite(r.numero(campo::pot_aparente)));
    EXPECT_GE(r.numero(campo::pot_aparente), 0.0);
  }
  // A negative cos φ never makes a negative power.
  calculo_bt r = suministro(1, "400");
  r.fijar_numero(campo::pot_activa, 7);
  ASSERT_TRUE(confirmar_intensidad(r, "100", "-0.9").aceptado());
  EXPECT_DOUBLE_EQ(r.numero(campo::pot_activa), 7.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::pot_aparente), 69.28);

  // A negative active power from a damaged file is not converted.
  r.fijar_numero(campo::pot_activa, -27.06);
  const efecto_carga e = confirmar_coseno(r, modo_carga::activa, "0.9", "");
  EXPECT_TRUE(e.aceptado());
  EXPECT_FALSE(e.intensidad);
  EXPECT_DOUBLE_EQ(r.numero(campo::intensidad), 100.0);
}

TEST(datos_carga, rendimiento) {
  calculo_bt r = suministro(1, "400");
  r.fijar_numero(campo::rend_motor, 85);
  r.fijar_numero(campo::co_rec, 1.25);
  EXPECT_EQ(confirmar_rendimiento(r, "101", std::nullopt, "0.9").aviso, "Valor fuera de rango");
  EXPECT_EQ(confirmar_rendimiento(r, "-5", std::nullopt, "0.9").aviso,
            "El valor de Rendimiento (motores) no puede ser negativo.");
  EXPECT_DOUBLE_EQ(r.numero(campo::rend_motor), 85.0);
  const efecto_rendimiento e = confirmar_rendimiento(r, "90", std::string_view("10"), "0.9");
  ASSERT_TRUE(e.aceptado());
  EXPECT_TRUE(e.motor);
  EXPECT_DOUBLE_EQ(r.numero(campo::pot_activa), 11.11);
  // The mechanical power confirmed again is refused: so is the efficiency.
  r.fijar_texto(campo::tension, "400000");
  EXPECT_FALSE(confirmar_rendimiento(r, "0.0001", std::string_view("10"), "0.9").aceptado());
  EXPECT_DOUBLE_EQ(r.numero(campo::rend_motor), 90.0);
  ASSERT_TRUE(confirmar_rendimiento(r, "100", std::nullopt, "0.9").aceptado());
  EXPECT_DOUBLE_EQ(r.numero(campo::co_rec), 1.0);
}

TEST(datos_carga, caida_en_porcentaje_y_voltios) {
  calculo_bt r = suministro(1, "400");
  efecto_caida e = confirmar_porcentaje(r, "60");
  EXPECT_TRUE(e.limitado);
  EXPECT_DOUBLE_EQ(r.numero(campo::tpc_caida), 50.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 200.0);
  e = confirmar_porcentaje(r, "50");
  EXPECT_FALSE(e.limitado);
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 200.0);
  ASSERT_TRUE(confirmar_voltios(r, "300").aceptado());
  EXPECT_DOUBLE_EQ(r.numero(campo::tpc_caida), 75.0);
  r.fijar_texto(campo::tension, "230");
  EXPECT_DOUBLE_EQ(*confirmar_voltios(r, "30").porcentaje, 13.0);
  // At 0 V the percentage cannot be worked out; the volts are stored.
  r.fijar_texto(campo::tension, "0");
  EXPECT_FALSE(confirmar_voltios(r, "12").porcentaje);
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 12.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::tpc_caida), 13.0435);
  // A tiny voltage would give a percentage too wide for its field.
  r.fijar_texto(campo::tension, "0.0001");
  EXPECT_EQ(confirmar_voltios(r, "1000").aviso,
            "Con ese valor de Caida de tensión, la % C.tensión que resulta es demasiado grande.");
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 12.0);
}

pantalla_carga completa() {
  pantalla_carga p;
  p.intensidad = "100";
  p.coseno = "0.9";
  p.rendimiento = "100";
  p.corto = true;
  p.int_corto = "4.5";
  p.tiempo_dis = "0.5";
  p.caida = true;
  p.longitud = "100";
  p.porcentaje = "3";
  p.voltios = "12.0";
  p.reactancia = true;
  p.valor_reactancia = "0,08";
  return p;
}

TEST(datos_carga, continuar_guarda_lo_que_queda) {
  calculo_bt r = suministro(1, "400");
  ASSERT_EQ(continuar_carga(r, completa()), "");
  EXPECT_EQ(r.texto_recortado(campo::cosenofi), "0.9");
  EXPECT_DOUBLE_EQ(r.numero(campo::rend_motor), 100.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::int_corto), 4500.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::tiempo_dis), 0.5);
  EXPECT_DOUBLE_EQ(r.numero(campo::longitud_linea), 100.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::caida_tension), 12.0);
  EXPECT_DOUBLE_EQ(r.numero(campo::reactancia), 0.08);
}

TEST(datos_carga, continuar_rechaza_con_el_nombre_de_la_caja) {
  const struct {
    const char* que;
    void (*cambiar)(pantalla_carga&);
    const char* mensaje;
  } casos[] = {
      {"coseno sin número", [](pantalla_carga& p) { p.coseno = "abc"; },
       "El coseno de phi debe ser un valor entre 0 y 1"},
      {"coseno negativo", [](pantalla_carga& p) { p.coseno = "-0.1"; },
       "El coseno de phi debe ser un valor entre 0 y 1"},
      {"rendimiento negativo", [](pantalla_carga& p) { p.rendimiento = "-1"; },
       "El valor de Rendimiento (motores) no puede ser negativo."},
      {"tiempo negativo", [](pantalla_carga& p) { p.tiempo_dis = "-1"; },
       "El valor de Tiempo disparo protecciones no puede ser negativo."},
      {"longitud enorme", [](pantalla_carga& p) { p.longitud = "99999999999"; },
       "El valor de Longitud de la linea es demasiado grande."},
      {"reactancia negativa", [](pantalla_carga& p) { p.valor_reactancia = "-0.1"; },
       "El valor de Reactancia no puede ser negativo."},
      {"caída enorme", [](pantalla_carga& p) { p.voltios = "123456789012"; },
       "El valor de Caida de tensión es demasiado grande."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    calculo_bt r = suministro(1, "400");
    pantalla_carga p = completa();
    c.cambiar(p);
    EXPECT_EQ(continuar_carga(r, p), c.mensaje);
  }
}

TEST(datos_carga, tipo_de_la_fila) {
  EXPECT_TRUE(tipo_enterrado("E"));
  EXPECT_TRUE(tipo_enterrado("E "));
  EXPECT_FALSE(tipo_enterrado("A"));
  EXPECT_FALSE(tipo_enterrado(""));
}

}  // namespace
}  // namespace kolmatra::pruebas
