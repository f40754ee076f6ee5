/*
 * Runs the sizing engine on small tables with known currents and checks the sections, conductor
 * counts, texts and messages it leaves. A test takes a record from registro_base, changes the
 * fields of its case and runs calcular, mostly through correr; the figures are then read from the
 * record and the screen texts from the returned result. The first group goes through ampacity,
 * short-circuit, voltage drop, final choice and stops. The second adds a sparse current table and
 * short cables to reach the ends of the drop check, and twice calls that check directly on a
 * context built by hand.
 */
#include "sizing/calcular.h"

#include <gtest/gtest.h>

#include "base_prueba.h"
#include "sizing/criterios.h"
#include "sizing/motor.h"

namespace kolmatra {
namespace {

using pruebas::base_prueba;
using pruebas::registro_base;
using pruebas::tablas_motor;
constexpr auto E = variante_motor::enterrado;
constexpr auto A = variante_motor::aereo;

// Each test gets its own database, message list and engine state. Within a test, mensajes and
// estado carry over from run to run, since correr resets neither; a test that counts messages must
// clear the list if an earlier run may have left one.
class calcular_test : public ::testing::Test {
 protected:
  base_prueba base{tablas_motor()};
  registro_mensajes mensajes;
  estado_motor estado;

  // The factors of the drop check are copied into the record before calcular, as when a results
  // screen opens, so that the check does not start from those of an earlier run.
  resultado_calculo correr(calculo_bt& r, variante_motor v) {
    copiar_factores_cdt(r, v);
    return calcular(r, base.bd(), mensajes, v, estado);
  }
};

// 100 A is more than the 95 A of 16 mm², so 25 mm² is chosen. With no short-circuit or drop data
// the other two criteria stay at 0 and read "No calculado". The RBT mark stays off because 25 mm²
// is already above the 6 mm² minimum for buried copper.
TEST_F(calcular_test, solo_intensidad) {
  calculo_bt r = registro_base(E);
  const auto res = correr(r, E);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(r.numero(campo::seccion), 25);
  EXPECT_EQ(r.entero(campo::n_circuint), 1);
  EXPECT_EQ(r.numero(campo::intmax), 150);
  EXPECT_EQ(r.numero(campo::seccion_final), 25);
  EXPECT_EQ(r.entero(campo::n_circu_f), 1);
  EXPECT_EQ(r.numero(campo::secc_ctc), 0);
  EXPECT_EQ(r.numero(campo::secc_ct), 0);
  const textos_resultado& t = res.textos;
  EXPECT_EQ(t.secc_int, "25 mm\u00B2");
  EXPECT_EQ(t.ncircu_int, "1");
  EXPECT_EQ(t.secc_ccto, "No calculado");
  EXPECT_EQ(t.secc_ct, "No calculado");
  EXPECT_EQ(t.secc_final, "25 mm\u00B2");
  EXPECT_TRUE(t.mostrar_int_max);
  EXPECT_EQ(t.int_max, "150.00 A");
  EXPECT_EQ(t.fact_agrupa_int, "1.00");
  EXPECT_FALSE(t.fact_agrupa_negrita);
  EXPECT_FALSE(t.mostrar_rbt);
  EXPECT_FALSE(t.mostrar_circuitos_vivienda);
}

TEST_F(calcular_test, intensidad_pasadas_y_limites) {
  struct caso {
    int cable, uni_tri, circu_ad, n_circu;
    double intensidad, seccion;
    int conductores;
    double intmax, inten_calc, agrupa;
  };
  // clang-format off
  const caso casos[] = {
      {1, 2, 0, 1, 150, 25,  1, 150, 150, 1},      // an equal current qualifies
      {1, 2, 0, 1, 5,   1.5, 1, 15,  5,   1},      // below every current
      {1, 2, 0, 1, 0,   1.5, 1, 15,  0,   1},      // no current
      {1, 1, 0, 1, 760, 400, 1, 760, 760, 1},      // 400 is accepted
      // 500 adds a conductor, even within a largest of 630; N = 2 on pass 2
      // takes 0.81: 400 / 0.81 = 493.83 A.
      {1, 1, 0, 1, 800, 240, 2, 461.7, 493.8272, 0.81},
      {8, 1, 0, 1, 800, 240, 2, 461.7, 493.8272, 0.81},
      {3, 2, 1, 1, 600, 150, 2, 305.3, 422.5352, 0.71},  // 300 above 240: N = 3 on pass 2
      {1, 2, 0, 2, 100, 16,  2, 76.95, 61.7284, 0.81},   // n_circu 2 starts at half
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r = registro_base(E);
    r.fijar_numero(campo::num_cable, c.cable);
    r.fijar_numero(campo::uni_tri, c.uni_tri);
    r.fijar_numero(campo::circu_ad, c.circu_ad);
    r.fijar_numero(campo::n_circu, c.n_circu);
    r.fijar_numero(campo::intensidad, c.intensidad);
    ASSERT_EQ(correr(r, E).desenlace, desenlace_calculo::resultados) << c.intensidad;
    EXPECT_EQ(r.numero(campo::seccion), c.seccion) << c.intensidad;
    EXPECT_EQ(r.entero(campo::n_circuint), c.conductores) << c.intensidad;
    EXPECT_EQ(r.numero(campo::intmax), c.intmax) << c.intensidad;
    // inten_calc is the load per conductor divided by the grouping factor, and is what the table
    // current must reach: 600 / 2 / 0.71 = 422.5352 A rules out the 380 A of 120 mm² and takes the
    // 430 A of 150. intmax goes the other way, table current times factor: 430 x 0.71 = 305.3 A.
    EXPECT_EQ(r.numero(campo::inten_calc), c.inten_calc) << c.intensidad;
    EXPECT_EQ(r.numero(campo::fact_agrupa), c.agrupa) << c.intensidad;
  }
}

// The bound is 20 conductors per phase: a current that needs 20 gets them,
// one that would need 21 stops. 240 mm² carries 570 A x 0.61 (N >= 5) each.
TEST_F(calcular_test, intensidad_hasta_20_conductores) {
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::num_cable, 3);
  r.fijar_numero(campo::intensidad, 6900);  // 19 x 347.7 = 6606.3 A < 6900 A <= 6954 A
  ASSERT_EQ(correr(r, E).desenlace, desenlace_calculo::resultados);
  EXPECT_EQ(r.numero(campo::seccion), 240);
  EXPECT_EQ(r.entero(campo::n_circuint), 20);
  EXPECT_EQ(r.numero(campo::intmax), 347.7);

  calculo_bt mas = registro_base(E);
  mas.fijar_numero(campo::num_cable, 3);
  // 46 A more than the 6954 A that 20 conductors of the cable's largest section carry.
  mas.fijar_numero(campo::intensidad, 7000);
  ASSERT_EQ(correr(mas, E).desenlace, desenlace_calculo::detenido);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  // rfind from position 0 matches at the start of the message only, so the test fixes its opening
  // words and leaves the figures after them free.
  EXPECT_EQ(mensajes.mensajes[0].rfind("Ni con 20 conductores en paralelo por fase hay", 0), 0u);
  EXPECT_EQ(mas.entero(campo::n_circuint), 0);
}

// One conductor would need 300 mm², above this cable's 240, so there are two; with circu_ad 1 they
// count as N = 3, which gives the 0.71.
TEST_F(calcular_test, texto_de_la_corriente_del_circuito) {
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::num_cable, 3);
  r.fijar_numero(campo::circu_ad, 1);
  r.fijar_numero(campo::intensidad, 600);
  const auto res = correr(r, E);
  EXPECT_EQ(res.textos.int_max, "610.60 A");  // 2 x 305.30: intmax is one conductor's
  EXPECT_EQ(res.textos.fact_agrupa_int, "0.71");
  EXPECT_TRUE(res.textos.fact_agrupa_negrita);
  EXPECT_EQ(res.textos.secc_final, "150 mm\u00B2");
  EXPECT_EQ(res.textos.ncircu_final, "2");
}

TEST_F(calcular_test, cortocircuito) {
  struct caso {
    int cable, uni_tri;
    const char *conduc, *aisla;
    double int_corto, tiempo, seccion;
    int conductores;
  };
  // clang-format off
  const caso casos[] = {
      {1,  1, "C", "XLPE", 10000, 0.1, 25,  1},  // S = 22.27
      {5,  1, "C", "PVC",  6000,  1,   70,  1},  // S = 52.17
      {40, 1, "A", "EPR",  20000, 0.5, 185, 1},  // S = 152.07
      {3,  2, "C", "XLPE", 50000, 1,   185, 2},  // S = 352.11, largest 240
      {1,  1, "C", "XLPE", 3550,  1,   25,  1},  // S exactly 25
      {7,  1, "C", "Z1",   5750,  1,   50,  1},  // S = 50 with K 115
      {6,  1, "C", "EPR",  7100,  1,   50,  1},  // S = 50 with K 142
      {41, 1, "A", "PVC",  7600,  1,   120, 1},  // S = 100 with K 76
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r = registro_base(E);
    r.fijar_numero(campo::num_cable, c.cable);
    r.fijar_numero(campo::uni_tri, c.uni_tri);
    r.fijar_texto(campo::conduc, c.conduc);
    r.fijar_texto(campo::aisla, c.aisla);
    r.fijar_numero(campo::int_corto, c.int_corto);
    r.fijar_numero(campo::tiempo_dis, c.tiempo);
    const auto res = correr(r, E);
    ASSERT_EQ(res.desenlace, desenlace_calculo::resultados) << c.int_corto;
    EXPECT_EQ(r.numero(campo::secc_ctc), c.seccion) << c.int_corto;
    EXPECT_EQ(r.entero(campo::n_circucc), c.conductores) << c.int_corto;
    EXPECT_EQ(res.textos.ncircu_ccto, std::to_string(c.conductores));
  }
}

// The criterion needs both the current and the trip time; with one missing, an old secc_ctc must
// go back to 0. The buried variant leaves the old conductor count in place and the one in air
// clears it. The final choice does not notice, as 0 x 3 is still a total of 0.
TEST_F(calcular_test, sin_datos_de_cortocircuito) {
  for (auto v : {E, A}) {
    calculo_bt r = registro_base(v);
    r.fijar_numero(campo::secc_ctc, 95);
    r.fijar_numero(campo::n_circucc, 3);
    r.fijar_numero(campo::int_corto, 10000);  // no trip time
    ASSERT_EQ(correr(r, v).desenlace, desenlace_calculo::resultados);
    EXPECT_EQ(r.numero(campo::secc_ctc), 0);
    EXPECT_EQ(r.entero(campo::n_circucc), v == E ? 3 : 0);
    EXPECT_EQ(r.numero(campo::seccion_final), 25);
  }
}

// 100 m, 100 A, cos 0.9, 12 V, x 0.08: S = 24.43 gives 25 mm² at 56; the
// ampacity solution 25 mm² at 150 A runs at 53.89 °C, where the drop is
// 13.04 V, so the check steps to 35 mm² (180 A: 45.06 °C, 9.21 V).
TEST_F(calcular_test, caida_y_comprobacion_a_temperatura) {
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::longitud_linea, 100);
  r.fijar_numero(campo::caida_tension, 12);
  r.fijar_numero(campo::reactancia, 0.08);
  // Set to 0 so that the 35 expected below can only come from the check, which writes this field
  // when it has to leave its starting section.
  r.fijar_numero(campo::secc_cdt_temp, 0);
  const auto res = correr(r, E);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  EXPECT_EQ(r.numero(campo::secc_ct), 35);
  EXPECT_EQ(r.numero(campo::secc_cdt_temp), 35);
  EXPECT_EQ(r.entero(campo::n_circuct), 1);
  EXPECT_EQ(r.entero(campo::n_circu_cdt_temp), 1);
  // The table current of 35 mm², the section the check ended on, not of the 25 mm² of the ampacity
  // solution.
  EXPECT_EQ(r.numero(campo::intmax_cdt), 180);
  EXPECT_EQ(r.numero(campo::seccion_final), 35);
  EXPECT_EQ(res.textos.secc_ct, "35 mm\u00B2");
  EXPECT_EQ(res.textos.secc_final, "35 mm\u00B2");
  EXPECT_EQ(res.textos.int_max, "150.00 A");  // still the ampacity solution's
}

// When the ampacity solution already keeps the drop at its working temperature, the check changes
// nothing: secc_ct stays at the section found at 56, and the 77 put in secc_cdt_temp must survive.
TEST_F(calcular_test, comprobacion_que_pasa_a_la_primera) {
  // 300 A selects 95 mm²; 20 m at 12 V needs only 16 mm² at 56.
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::intensidad, 300);
  r.fijar_numero(campo::longitud_linea, 20);
  r.fijar_numero(campo::caida_tension, 12);
  r.fijar_numero(campo::secc_cdt_temp, 77);
  // The factor raises the design current just past the 330 A of 95 mm², which moves the ampacity
  // solution up to 120 mm².
  r.fijar_numero(campo::fact_temp, 0.9);
  ASSERT_EQ(correr(r, E).desenlace, desenlace_calculo::resultados);
  EXPECT_EQ(r.numero(campo::seccion), 120);  // 300 / 0.9 = 333.3 A
  EXPECT_EQ(r.numero(campo::secc_ct), 16);   // S = 15.46
  EXPECT_EQ(r.entero(campo::n_circuct), 1);
  EXPECT_EQ(r.numero(campo::secc_cdt_temp), 77);
  EXPECT_EQ(r.numero(campo::intmax_cdt), 85.5);  // 95 A of 16 mm² x 0.9
  EXPECT_EQ(r.numero(campo::seccion_final), 120);
}

TEST_F(calcular_test, comprobacion_con_un_conductor_menos) {
  // Ampacity 2 x 120 mm² (350 A each at 380 A); 130 m at 12 V fails at
  // 2 x 120 (80.14 °C, 12.86 V) and passes at 1 x 300 (100.38 °C, 10.95 V).
  calculo_bt r = registro_base(A);
  r.fijar_numero(campo::uni_tri, 1);
  r.fijar_numero(campo::n_circu, 2);
  r.fijar_numero(campo::intensidad, 700);
  r.fijar_numero(campo::longitud_linea, 130);
  r.fijar_numero(campo::caida_tension, 12);
  // The working temperature is counted from this ambient: 25 + (90 - 25) x (350 / 380)² = 80.14 °C
  // for the 2 x 120 mm². The 40 °C of the base record would give other drops.
  r.fijar_numero(campo::temp_amb, 25);
  ASSERT_EQ(correr(r, A).desenlace, desenlace_calculo::resultados);
  EXPECT_EQ(r.numero(campo::seccion), 120);
  EXPECT_EQ(r.entero(campo::n_circuint), 2);
  EXPECT_EQ(r.numero(campo::secc_ct), 300);
  EXPECT_EQ(r.entero(campo::n_circuct), 1);
  EXPECT_EQ(r.entero(campo::n_circu_cdt_temp), 1);
  EXPECT_EQ(r.numero(campo::intmax_cdt), 650);
  // Totals are compared, not conductor counts: 1 x 300 beats 2 x 120 = 240 mm², so the final
  // solution has fewer conductors than the ampacity one.
  EXPECT_EQ(r.numero(campo::seccion_final), 300);
  EXPECT_EQ(r.entero(campo::n_circu_f), 1);
}

TEST_F(calcular_test, seccion_negativa) {
  // 1000 m, 10 A, cos 0.8, x 1.5: the reactive 20.78 V exceeds 12 V.
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::intensidad, 10);
  r.fijar_numero(campo::longitud_linea, 1000);
  r.fijar_numero(campo::caida_tension, 12);
  r.fijar_numero(campo::reactancia, 1.5);
  r.fijar_texto(campo::cosenofi, "0.8");
  // Left over from an earlier result. If the failed criterion did not zero them, 2 x 50 = 100 mm²
  // would win the final choice.
  r.fijar_numero(campo::secc_ct, 50);
  r.fijar_numero(campo::n_circuct, 2);
  const auto res = correr(r, E);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_EQ(mensajes.mensajes[0],
            "Con el valor de reactancia (1.50) introducido el valor de la sección por caida de "
            "tensión resulta negativo, por favor realice el cálculo de nuevo con un valor "
            "inferior de reactancia.");
  EXPECT_TRUE(estado.error_ct);
  EXPECT_EQ(r.numero(campo::secc_ct), 0);
  EXPECT_EQ(r.entero(campo::n_circuct), 0);
  EXPECT_EQ(res.textos.secc_ct, "No calculado");
  // No RBT minimum after a negative section: 1.5 mm² stays.
  EXPECT_EQ(r.numero(campo::seccion_final), 1.5);
  EXPECT_FALSE(res.textos.mostrar_rbt);
  EXPECT_EQ(res.textos.secc_final, "1.5 mm\u00B2");
}

// Both halves would divide by zero when solving for the section. Each must end like the negative
// section: one message, secc_ct at 0 and results from the remaining criteria, not a stop.
TEST_F(calcular_test, denominador_nulo) {
  // Single-phase, cos 0: the reactive term 2e-3 x 0.5 x 100 x 60 is exactly
  // the permitted 6 V.
  calculo_bt r = registro_base(E);
  r.fijar_numero(campo::tipo_cor, 2);
  r.fijar_numero(campo::intensidad, 60);
  r.fijar_numero(campo::longitud_linea, 100);
  r.fijar_numero(campo::caida_tension, 6);
  r.fijar_numero(campo::reactancia, 0.5);
  r.fijar_texto(campo::cosenofi, "0");
  auto res = correr(r, E);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_NE(mensajes.mensajes[0].find("(0.50)"), std::string::npos);
  EXPECT_TRUE(estado.error_ct);
  EXPECT_EQ(r.numero(campo::secc_ct), 0);

  // A conductivity of 0.
  mensajes.mensajes.clear();
  // A new record, because the first half left its reactance and cos φ in the other one; the list
  // was cleared so that the count below is of this run alone.
  calculo_bt g = registro_base(E);
  g.fijar_numero(campo::conductividad, 0);
  g.fijar_numero(campo::longitud_linea, 100);
  g.fijar_numero(campo::caida_tension, 6);
  res = correr(g, E);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_NE(mensajes.mensajes[0].find("conductividad"), std::string::npos);
  EXPECT_EQ(g.numero(campo::secc_ct), 0);
  EXPECT_EQ(res.textos.secc_ct, "No calculado");
}

TEST_F(calcular_test, minimo_rbt) {
  struct caso {
    variante_motor v;
    int inst1, cable;
    const char* conduc;
    double seccion_final;
    bool rbt;
  };
  // clang-format off
  const caso casos[] = {
      {E, 5, 1,  "C", 6,   true},   // buried copper, no minimum in the row: 6
      {E, 5, 40, "A", 16,  true},   // buried aluminium: 16
      {A, 6, 1,  "C", 1.5, false},  // in air copper: none
      {A, 6, 40, "A", 16,  true},   // in air aluminium: 16
      {E, 9, 1,  "C", 10,  true},   // the row's copper minimum
      {A, 9, 40, "A", 25,  true},   // the row's aluminium minimum
      {E, 33, 1, "C", 6,   true},   // no row at all
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r = registro_base(c.v);
    r.fijar_numero(campo::inst1, c.inst1);
    r.fijar_numero(campo::num_cable, c.cable);
    r.fijar_texto(campo::conduc, c.conduc);
    r.fijar_numero(campo::intensidad, 5);
    const auto res = correr(r, c.v);
    ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
    EXPECT_EQ(r.numero(campo::seccion_final), c.seccion_final) << c.inst1 << c.conduc;
    EXPECT_EQ(r.entero(campo::n_circu_f), 1);
    EXPECT_EQ(res.textos.mostrar_rbt, c.rbt) << c.inst1 << c.conduc;
    EXPECT_EQ(res.textos.secc_int, "1.5 mm\u00B2");
  }
}

// Both totals are 70 mm². The tie has to go to ampacity: a single 70 mm² carries 270 A, short of
// the 360 A load, while 2 x 35 carries exactly 360 A.
TEST_F(calcular_test, empate_a_favor_de_intensidad) {
  // In air without grouping: ampacity 2 x 35 mm² (180 A each); 63 m at 12 V
  // needs 52.61 mm² at 56, which 2 x 35 also meets at 90 °C: drop 1 x 70.
  calculo_bt r = registro_base(A);
  r.fijar_numero(campo::n_circu, 2);
  r.fijar_numero(campo::intensidad, 360);
  r.fijar_numero(campo::longitud_linea, 63);
  r.fijar_numero(campo::caida_tension, 12);
  ASSERT_EQ(correr(r, A).desenlace, desenlace_calculo::resultados);
  EXPECT_EQ(r.numero(campo::secc_ct), 70);
  EXPECT_EQ(r.entero(campo::n_circuct), 1);
  EXPECT_EQ(r.numero(campo::seccion_final), 35);
  EXPECT_EQ(r.entero(campo::n_circu_f), 2);
}

// Calls the final choice alone on an empty record, with no database. The largest section x
// conductors wins; equal totals go to ampacity, then voltage drop, then short-circuit. A criterion
// that was not calculated has a total of 0 and cannot win. The 7.5 = 7.5 case relies on values
// that binary floating point holds exactly.
TEST(elegir_seccion_final, orden_de_los_empates) {
  struct caso {
    double a;
    int na;
    double b;
    int nb;
    double c;
    int nc;
    double seccion;
    int n;
  };
  // clang-format off
  const caso casos[] = {
      {35, 2, 70, 1, 0, 0, 35, 2},     // ampacity before voltage drop
      {25, 1, 70, 1, 35, 2, 70, 1},    // voltage drop before short-circuit
      {25, 1, 50, 1, 50, 1, 50, 1},
      {25, 2, 0, 0, 50, 1, 25, 2},     // ampacity before short-circuit
      {25, 1, 35, 1, 50, 1, 50, 1},    // the largest total wins
      {2.5, 3, 1.5, 5, 0, 0, 2.5, 3},  // 7.5 = 7.5
  };
  // clang-format on
  for (const caso& c : casos) {
    calculo_bt r;
    r.fijar_numero(campo::seccion, c.a);
    r.fijar_numero(campo::n_circuint, c.na);
    r.fijar_numero(campo::secc_ct, c.b);
    r.fijar_numero(campo::n_circuct, c.nb);
    r.fijar_numero(campo::secc_ctc, c.c);
    r.fijar_numero(campo::n_circucc, c.nc);
    elegir_seccion_final(r);
    EXPECT_EQ(r.numero(campo::seccion_final), c.seccion);
    EXPECT_EQ(r.entero(campo::n_circu_f), c.n);
  }
}

TEST_F(calcular_test, vivienda_y_textos_de_seccion) {
  calculo_bt r = registro_base(A);
  // The test tables have no row for type 8, so the dwelling text depends on the number in the
  // record and not on the installation table.
  r.fijar_numero(campo::inst1, 8);
  EXPECT_TRUE(correr(r, A).textos.mostrar_circuitos_vivienda);
  EXPECT_EQ(texto_seccion(2.5), "2.5 mm\u00B2");
  EXPECT_EQ(texto_seccion(16), "16 mm\u00B2");
  EXPECT_EQ(texto_seccion(1.5), "1.5 mm\u00B2");
}

TEST_F(calcular_test, factor_final_de_bandejas) {
  calculo_bt r = registro_base(A);
  r.fijar_texto(campo::band, "S");
  r.fijar_numero(campo::inst_bandejas, 1);
  r.fijar_numero(campo::distancia, 1);
  r.fijar_numero(campo::n_bandejas, 1);
  r.fijar_numero(campo::fact_bandejas, 0.88);
  r.fijar_numero(campo::fact_capas, 0.8);
  r.fijar_numero(campo::circu_ad, 1);
  // If this were applied as well, the design current would be 100 / (0.704 x 0.7) = 202.9 A and
  // the section 50 mm² instead of 25.
  r.fijar_numero(campo::fact_agrupa, 0.7);  // left by an earlier choice: not applied
  const auto res = correr(r, A);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  // One conductor and one added circuit make N = 2, whose row in fact_bandejas_multi_a also holds
  // 0.88.
  EXPECT_EQ(r.numero(campo::fact_bandejas), 0.88);  // N = 2
  // 100 / (0.88 x 0.8) = 142.05 A: 25 mm², intmax 150 x 0.704.
  EXPECT_EQ(r.numero(campo::seccion), 25);
  EXPECT_EQ(r.numero(campo::intmax), 105.6);
  EXPECT_EQ(res.textos.fact_agrupa_int, "0.70");
  EXPECT_TRUE(res.textos.fact_agrupa_negrita);
}

// Every stop: one clear message, results zeroed, the inputs as they were.
TEST_F(calcular_test, paradas_borran_los_resultados) {
  struct caso {
    const char* nombre;
    variante_motor v;
    // A plain function pointer is enough because the lambdas below capture nothing; each one
    // spoils a single aspect of a valid record.
    void (*preparar)(calculo_bt&);
    const char* mensaje;  // start of the message
  };
  // clang-format off
  const caso casos[] = {
      {"cable sin formas", E, [](calculo_bt& r) { r.fijar_numero(campo::num_cable, 11); },
       "Ni con 20 conductores en paralelo por fase hay una sección del cable elegido que admita"},
      {"aislamiento sin tabla", E, [](calculo_bt& r) { r.fijar_numero(campo::num_cable, 42); },
       "No hay tabla de intensidades admisibles para el aislamiento \"GOMA\""},
      {"Error 1", A, [](calculo_bt& r) { r.fijar_numero(campo::num_cable, 42);
                                          // The insulation without a table gives a message that
                                          // names it in the buried case above. In air, the pair
                                          // inst1 and inst2 decides: 1 with 20 ends in "Error 1",
                                          // 7 with 25 in "Error 6".
                                          r.fijar_numero(campo::inst1, 1);
                                          r.fijar_numero(campo::inst2, 20); }, "Error 1"},
      {"Error 6", A, [](calculo_bt& r) { r.fijar_numero(campo::num_cable, 42);
                                          r.fijar_numero(campo::inst1, 7);
                                          r.fijar_numero(campo::inst2, 25); }, "Error 6"},
      {"enterrado con registro aéreo", E, [](calculo_bt& r) { r.fijar_texto(campo::tipo_inst, "A"); },
       "Error esta en instalaciones enterradas"},
      {"aéreo con registro enterrado", A, [](calculo_bt& r) { r.fijar_texto(campo::tipo_inst, "E"); },
       "Error esta en instalaciones aereas"},
      {"sin tipo", A, [](calculo_bt& r) { r.fijar_texto(campo::tipo_inst, ""); },
       "El cálculo no indica si la instalación es enterrada o al aire"},
      {"cable ausente", E, [](calculo_bt& r) { r.fijar_numero(campo::num_cable, 99); },
       "El cable del cálculo (número 99) no está en la base de datos"},
      {"cortocircuito sin solución", E, [](calculo_bt& r) { r.fijar_numero(campo::int_corto, 2000000);
                                                             // S = 2000000 / 142 = 14085 mm², far beyond 20
                                                             // conductors even of 400 mm² (8000 mm²).
                                                             r.fijar_numero(campo::tiempo_dis, 1); },
       "Ni con 20 conductores en paralelo por fase hay una sección del cable elegido que soporte"},
      {"caida sin solución", E, [](calculo_bt& r) { r.fijar_numero(campo::longitud_linea, 99999);
                                                     r.fijar_numero(campo::caida_tension, 0.1); },
       "Ni con 20 conductores en paralelo por fase hay una sección del cable elegido que mantenga"},
      {"cos fi ilegible", E, [](calculo_bt& r) { r.fijar_numero(campo::longitud_linea, 100);
                                                  r.fijar_numero(campo::caida_tension, 12);
                                                  r.fijar_texto(campo::cosenofi, "x"); },
       "El factor de potencia (cos φ) \"x\""},
      {"conductores de partida fuera del límite", E,
       [](calculo_bt& r) { r.fijar_numero(campo::n_circu, 21); },
       "El cálculo empieza con 21 conductores en paralelo por fase"},
      // Found by the random run over the screens: a damaged file's factor.
      {"factor fuera de toda medida", E, [](calculo_bt& r) { r.fijar_numero(campo::fact_temp, 999999); },
       "El valor 10649989.35 del campo intmax no cabe en sus 10 caracteres"},
  };
  // clang-format on
  for (const caso& c : casos) {
    mensajes.mensajes.clear();
    calculo_bt r = registro_base(c.v);
    c.preparar(r);
    // Results of an earlier calculation, and a grouping factor a pass would rewrite.
    r.fijar_numero(campo::seccion, 95);
    r.fijar_numero(campo::n_circuint, 3);
    r.fijar_numero(campo::intmax, 200);
    r.fijar_numero(campo::secc_ct, 70);
    r.fijar_numero(campo::seccion_final, 95);
    r.fijar_numero(campo::n_circu_f, 3);
    // One conductor and two added circuits make N = 3, so a pass replaces the 0.5 below with 0.71.
    // The last case shows it in its message: 15 A x 999999 x 0.71 = 10649989.35, eleven characters
    // for a field of ten.
    r.fijar_numero(campo::circu_ad, 2);
    r.fijar_numero(campo::fact_agrupa, 0.5);
    // Taken after the old results are in place and just before the run. calcular is called
    // directly, not through correr, because the copied drop factors would then count as a
    // difference from this record.
    const calculo_bt antes = r;
    const auto res = calcular(r, base.bd(), mensajes, c.v, estado);
    EXPECT_EQ(res.desenlace, desenlace_calculo::detenido) << c.nombre;
    ASSERT_EQ(mensajes.mensajes.size(), 1u) << c.nombre;
    EXPECT_EQ(mensajes.mensajes[0].rfind(c.mensaje, 0), 0u) << c.nombre << ": " << mensajes.mensajes[0];
    calculo_bt esperado = antes;
    borrar_resultados(esperado);
    // Comparing whole records also catches an input or factor that a pass changed before the stop
    // and did not put back.
    EXPECT_EQ(r, esperado) << c.nombre;
    EXPECT_EQ(r.numero(campo::seccion_final), 0) << c.nombre;
    EXPECT_EQ(res.textos.secc_final, "No calculado") << c.nombre;
    EXPECT_EQ(res.textos.secc_int, "No calculado") << c.nombre;
    EXPECT_FALSE(res.textos.mostrar_int_max) << c.nombre;
    EXPECT_FALSE(res.textos.mostrar_rbt) << c.nombre;
  }
}

}  // namespace
}  // namespace kolmatra

namespace kolmatra {
namespace {

// The open ends of the drop check end the calculation with a message.
class cdt_abiertos_test : public ::testing::Test {
 protected:
  // Letter Y has currents for 25 and 50 mm² alone, equal to those of X, so 35 mm² is a gap and
  // nothing is rated above 50. Cable 13 ends at 25 mm² in all its forms. The function is static
  // and returns a copy, so that a test can alter the tables further and build a database of its
  // own.
  static std::map<std::string, std::string> tablas() {
    auto t = pruebas::tablas_motor();
    t["tablaa52"] +=
        "Y,C,25,0,0,0,150\n"
        "Y,C,50,0,0,0,215\n";
    t["cables_bt"] += "13,Cu XLPE hasta 25,XLPE,C,,,,1000,56,A,0,25,25,25\n";
    return t;
  }
  pruebas::base_prueba base{tablas()};
  registro_mensajes mensajes;
  estado_motor estado;

  calculo_bt con_caida() {
    calculo_bt r = pruebas::registro_base(variante_motor::enterrado);
    r.fijar_numero(campo::longitud_linea, 100);
    r.fijar_numero(campo::caida_tension, 12);
    r.fijar_numero(campo::reactancia, 0.08);
    return r;
  }
};

// A section the table has no current for is stepped past, not a stop.
TEST_F(cdt_abiertos_test, pasa_de_largo_la_seccion_sin_intensidad_tabulada) {
  calculo_bt r = con_caida();
  // The multicore letter is enough, as the base record's cable is used in its multicore form.
  r.fijar_texto(campo::letra_m, "Y");  // 25 fails at 13.04 V; 35 is not tabulated
  copiar_factores_cdt(r, variante_motor::enterrado);
  const auto res = calcular(r, base.bd(), mensajes, variante_motor::enterrado, estado);
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados);
  EXPECT_TRUE(mensajes.mensajes.empty());
  EXPECT_EQ(r.numero(campo::secc_ct), 50);
  EXPECT_EQ(r.numero(campo::secc_cdt_temp), 50);
  EXPECT_EQ(r.entero(campo::n_circuct), 1);
  EXPECT_EQ(r.numero(campo::intmax_cdt), 215);
  EXPECT_EQ(r.numero(campo::seccion_final), 50);
}

// Above the table's largest rated section (50 for letter Y, the cable's own
// is 240) the check adds conductors instead: 300 m at 18 V fails at 25 and
// 50 mm², passes over 2 x 35 (not rated) and passes at 2 x 50 (10.37 V).
TEST_F(cdt_abiertos_test, no_sube_por_encima_de_la_tabla) {
  calculo_bt r = con_caida();
  r.fijar_texto(campo::letra_m, "Y");
  r.fijar_numero(campo::longitud_linea, 300);
  r.fijar_numero(campo::caida_tension, 18);
  copiar_factores_cdt(r, variante_motor::enterrado);
  const auto res = calcular(r, base.bd(), mensajes, variante_motor::enterrado, estado);
  // The streamed text is evaluated only if the assertion fails, so at(0) is not reached on the
  // empty list of a good run.
  ASSERT_EQ(res.desenlace, desenlace_calculo::resultados) << mensajes.mensajes.at(0);
  EXPECT_EQ(r.numero(campo::secc_ct), 50);
  EXPECT_EQ(r.entero(campo::n_circuct), 2);
  // intmax_cdt is the current of the whole circuit, all its conductors together, whereas intmax is
  // that of one conductor.
  EXPECT_EQ(r.numero(campo::intmax_cdt), 348.3);  // 2 x 215 x 0.81
}

TEST_F(cdt_abiertos_test, sin_intensidad_tabulada_ni_seccion_siguiente) {
  auto t = tablas();
  t["secciones_disponibles"] = "seccion\n4\n";
  t["cables_bt"] += "14,Cu XLPE hasta 35,XLPE,C,,,,1000,56,A,0,35,35,35\n";
  // Used in place of the fixture's database. The check still goes from 25 to 35 mm², which this
  // list lacks, because the steps up to the cable's largest section come from the fixed ladder;
  // the list is asked for what lies beyond.
  pruebas::base_prueba solo_4{t};
  calculo_bt r = con_caida();
  r.fijar_texto(campo::letra_m, "Y");
  r.fijar_numero(campo::num_cable, 14);  // the cable ends at 35, which the table skips
  const auto res = calcular(r, solo_4.bd(), mensajes, variante_motor::enterrado, estado);
  EXPECT_EQ(res.desenlace, desenlace_calculo::detenido);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_NE(mensajes.mensajes[0].find("llega a 35 mm\u00B2, sección sin intensidad admisible"),
            std::string::npos)
      << mensajes.mensajes[0];
  EXPECT_NE(mensajes.mensajes[0].find("no hay una sección disponible mayor"), std::string::npos);
  EXPECT_EQ(r.numero(campo::secc_ct), 0);
  EXPECT_EQ(r.numero(campo::seccion_final), 0);
}

// 25 mm² fails with 13.04 V and is also the largest section of cable 13. The one-row list of
// available sections is what makes this a stop: with the fixture's full list the same cable goes
// on to more conductors, as the next test shows.
TEST_F(cdt_abiertos_test, sin_seccion_siguiente) {
  auto t = tablas();
  t["secciones_disponibles"] = "seccion\n4\n";
  pruebas::base_prueba solo_4{t};
  calculo_bt r = con_caida();
  r.fijar_numero(campo::num_cable, 13);  // largest 25: no next ladder value
  const auto res = calcular(r, solo_4.bd(), mensajes, variante_motor::enterrado, estado);
  EXPECT_EQ(res.desenlace, desenlace_calculo::detenido);
  ASSERT_EQ(mensajes.mensajes.size(), 1u);
  EXPECT_NE(mensajes.mensajes[0].find("no encuentra una sección disponible mayor que 25 mm\u00B2"),
            std::string::npos);
}

// 19 x 25 mm² fails the drop of 2100 m (12.39 V); the step to 20 x 25 mm²
// (11.77 V) is within the bound and passes.
TEST_F(cdt_abiertos_test, veinte_conductores_pasan) {
  calculo_bt r = con_caida();
  r.fijar_numero(campo::num_cable, 13);
  r.fijar_numero(campo::longitud_linea, 2100);
  r.fijar_numero(campo::reactancia, 0);
  // The context refers to r, so figures written to the record after this line are seen by the
  // check. The ampacity pass has to run first on the same context, whose lists start empty: the
  // check reads its table currents from the candidates of the calculation.
  contexto_motor cm{r, base.bd(), mensajes, variante_motor::enterrado, estado, {}, {}, {}};
  calcular_seccion_intensidad_bt(cm);
  // Replaces the pass's own answer of one conductor with a solution one step below the bound.
  // intmax is per conductor and carries the 0.61 that applies from N = 5 on.
  r.fijar_numero(campo::seccion, 25);
  r.fijar_numero(campo::intmax, 150 * 0.61);
  r.fijar_numero(campo::n_circuint, 19);
  r.fijar_numero(campo::secc_ct, 25);
  r.fijar_numero(campo::n_circuct, 19);
  calculo_cdt_temperatura(cm);
  EXPECT_EQ(r.numero(campo::secc_ct), 25);
  EXPECT_EQ(r.entero(campo::n_circuct), 20);
  EXPECT_EQ(r.entero(campo::n_circu_cdt_temp), 20);
  EXPECT_EQ(r.numero(campo::intmax_cdt), 1830);  // 20 x 150 x 0.61
}

// At 5000 m, 20 x 25 mm² drops about 28 V, the 11.77 V of 2100 m scaled by length, against the 12
// V allowed. The cable has no larger section, so the only step left is a 21st conductor.
TEST_F(cdt_abiertos_test, mas_de_20_conductores) {
  calculo_bt r = con_caida();
  r.fijar_numero(campo::num_cable, 13);
  r.fijar_numero(campo::longitud_linea, 5000);
  r.fijar_numero(campo::reactancia, 0);
  r.fijar_numero(campo::n_circuint, 1);
  contexto_motor cm{r, base.bd(), mensajes, variante_motor::enterrado, estado, {}, {}, {}};
  calcular_seccion_intensidad_bt(cm);
  // An ampacity solution of 20 x 25 mm² that fails: the next step needs 21.
  r.fijar_numero(campo::n_circuint, 20);
  r.fijar_numero(campo::secc_ct, 25);
  r.fijar_numero(campo::n_circuct, 20);
  // Called directly, the check throws calculo_detenido; under calcular a stop shows as a desenlace
  // and a message instead. FAIL catches the case where the check returns normally.
  try {
    calculo_cdt_temperatura(cm);
    FAIL() << "la comprobación no se detuvo";
  } catch (const calculo_detenido& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Ni con 20 conductores en paralelo por fase se cumple", 0), 0u);
  }
}

}  // namespace
}  // namespace kolmatra
