/*
 * Checks how a calculation record becomes the label texts, bold marks and visibility flags of the
 * results screen, and how installation codes become descriptions. A test takes a record from the
 * shared builders, changes some fields and builds the text model for a variant and a state: new,
 * stored or just run. The model does not follow later changes to the record, so tests build it
 * again after a change. Dashes mark data that is absent or does not apply, "No calculado" a
 * criterion without a result.
 */
#include "results/textos_resultados.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "registros.h"

namespace kolmatra {

// GoogleTest finds this by argument-dependent lookup, so it has to stay in kolmatra itself and
// outside the unnamed namespace below. A failed comparison then prints a readable text such as
// "0.80" bold.
void PrintTo(const texto_etiqueta& t, std::ostream* os) {
  *os << '"' << t.texto << '"' << (t.negrita ? " bold" : "");
}

namespace {

using pruebas::con_resultados;
using pruebas::en_bandejas;
using pruebas::registro_aereo;
using pruebas::registro_enterrado;

constexpr variante_motor enterrado = variante_motor::enterrado;
constexpr variante_motor aereo = variante_motor::aereo;

// A screen opened with the default state, neither stored nor run, so results held in the record
// must not reach the texts. The empty descriptions do not matter to the labels tested with it.
textos_pantalla nueva(const calculo_bt& r, variante_motor v) {
  return construir_textos_pantalla(r, {}, v, estado_resultados{});
}

// A reopened record: the stored mark is set but no run is given, so the results have to come from
// the record's own fields.
textos_pantalla almacenada(const calculo_bt& r, variante_motor v) {
  estado_resultados e;
  e.almacenado = true;
  return construir_textos_pantalla(r, {}, v, e);
}

TEST(textos_pantalla, corriente_continua_sin_potencia_aparente_ni_cos_fi) {
  calculo_bt r = registro_enterrado();
  // Code 3 is direct current. Apparent power turns to dashes although the record still holds
  // 55.43, and active power stays.
  r.fijar_numero(campo::tipo_cor, 3);
  const auto t = nueva(r, enterrado);
  EXPECT_EQ(t["et_tipo_corriente"].texto, "Continua");
  EXPECT_EQ(t["et_pot_ap"].texto, "--");
  EXPECT_EQ(t["et_fact_pot"].texto, "--");
  EXPECT_EQ(t["et_pot_ac"].texto, "49.88 kW");
}

TEST(textos_pantalla, cortocircuito_con_su_unidad_por_variante) {
  calculo_bt r = registro_enterrado();
  EXPECT_EQ(nueva(r, enterrado)["et_int_cc"].texto, "--");
  EXPECT_EQ(nueva(r, enterrado)["et_tiempo"].texto, "--");
  r.fijar_numero(campo::int_corto, 4500);
  r.fijar_numero(campo::tiempo_dis, 0.5);
  // Stored in amperes, shown in kiloamperes: 4500 / 1000 = 4.50. The underground text ends in a
  // full stop and the one for air does not.
  EXPECT_EQ(nueva(r, enterrado)["et_int_cc"].texto, "4.50 kA.");
  EXPECT_EQ(nueva(r, enterrado)["et_tiempo"].texto, "0.50 s");
  r.fijar_texto(campo::tipo_inst, "A");
  EXPECT_EQ(nueva(r, aereo)["et_int_cc"].texto, "4.50 kA");
}

TEST(textos_pantalla, caida_de_tension_y_la_unidad_de_la_reactancia) {
  calculo_bt r = registro_enterrado();
  auto t = nueva(r, enterrado);
  for (const char* n : {"et_ct", "et_tpc_ct", "et_long_lin", "et_reac"}) EXPECT_EQ(t[n].texto, "--") << n;
  // The unit of the reactance has its own flag, so that it does not stand alone beside the dashes.
  EXPECT_FALSE(t.mostrar_unidad_reactancia);

  r.fijar_numero(campo::caida_tension, 12);
  r.fijar_numero(campo::tpc_caida, 3);
  r.fijar_numero(campo::longitud_linea, 250);
  r.fijar_numero(campo::reactancia, 0.1);
  t = nueva(r, enterrado);
  EXPECT_EQ(t["et_ct"].texto, "12.0 V");
  EXPECT_EQ(t["et_tpc_ct"].texto, "3.0");
  EXPECT_EQ(t["et_long_lin"].texto, "250 m");
  EXPECT_EQ(t["et_reac"].texto, "0.10");
  EXPECT_TRUE(t.mostrar_unidad_reactancia);
}

// One coefficient to set on a default record, and what its label must then show. Neutral values
// (1, or 100 for the motor efficiency) stay plain and other values turn bold.
struct caso_coeficiente {
  campo c;
  double valor;
  variante_motor variante;
  const char* etiqueta;
  const char* texto;
  bool negrita;
};

class coeficientes : public ::testing::TestWithParam<caso_coeficiente> {};

TEST_P(coeficientes, texto_y_negrita) {
  const caso_coeficiente& k = GetParam();
  // The record has to match the variant: fact_sol, for example, feeds et_sol, a label that the
  // underground model does not have.
  calculo_bt r = k.variante == enterrado ? registro_enterrado() : registro_aereo();
  r.fijar_numero(k.c, k.valor);
  const texto_etiqueta t = nueva(r, k.variante)[k.etiqueta];
  EXPECT_EQ(t.texto, k.texto);
  EXPECT_EQ(t.negrita, k.negrita);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(textos_pantalla, coeficientes, ::testing::Values(
  caso_coeficiente{campo::rend_motor, 100,  enterrado, "et_rend_mot",  "--",                     false},
  caso_coeficiente{campo::rend_motor, 95,   enterrado, "et_rend_mot",  " 95.00",                 true},  // width 6
  caso_coeficiente{campo::co_ins,     1,    enterrado, "et_coef_inst", "1 (otros)",              false},
  caso_coeficiente{campo::co_ins,     1.18, enterrado, "et_coef_inst", "1.18 (local ITC-BT 29)", true},
  caso_coeficiente{campo::co_ins,     1.25, aereo,     "et_coef_inst", "1.25 (generación en BT)", true},
  caso_coeficiente{campo::co_rec,     1,    enterrado, "et_coef_recp", "1 (otros)",              false},
  caso_coeficiente{campo::co_rec,     1.8,  enterrado, "et_coef_recp", "1.8 (lámparas de descarga)", true},
  caso_coeficiente{campo::co_rec,     1.25, aereo,     "et_coef_recp", "1.25 (motor)",           true},
  caso_coeficiente{campo::co_rec,     1.3,  enterrado, "et_coef_recp", "1.3 (ascensores,grúas y aparatos de elevación)", true},
  caso_coeficiente{campo::co_rec,     1.3,  aereo,     "et_coef_recp", "Otro (1.30)",            true},  // no lift text in air
  caso_coeficiente{campo::co_rec,     1.6,  enterrado, "et_coef_recp", "Otro (1.60)",            true},
  caso_coeficiente{campo::co_aux,     1,    enterrado, "et_co_aux",    "1.00",                   false},
  caso_coeficiente{campo::co_aux,     1.1,  aereo,     "et_co_aux",    "1.10",                   true},
  caso_coeficiente{campo::fact_temp,  0.96, enterrado, "et_temp",      "25 ºC (0.96)",           true},
  caso_coeficiente{campo::fact_temp,  1,    aereo,     "et_temp",      "40 ºC (1.00)",           false},
  caso_coeficiente{campo::fact_rest,  1.05, enterrado, "et_res",       "1.50 (1.05)",            true},
  caso_coeficiente{campo::fact_prof,  1,    enterrado, "et_prof",      "70 (1.00)",              false},
  caso_coeficiente{campo::fact_sol,   0.9,  aereo,     "et_sol",       "NO (0.90)",              true}
));
// clang-format on

TEST(textos_pantalla, la_letra_se_oculta_en_los_tipos_1_a_4_y_en_7_con_25) {
  // For the pair 7 and 25 neither code is enough alone: 7 with 21 shows the letter, and so does 8
  // with 25. Rows 4 and 5 stand on both sides of the other limit.
  calculo_bt r = registro_enterrado();
  EXPECT_EQ(nueva(r, enterrado)["et_letra"].texto, "Tipo de instalación: D");
  // The first entry names std::tuple and fixes the type of the list. The bare braces after it
  // convert to that type and could not be deduced without it.
  for (const auto& [inst1, inst2, oculta] : {std::tuple{1, 20, true},
                                             {4, 21, true},
                                             {5, 21, false},
                                             {7, 25, true},
                                             {7, 21, false},
                                             {8, 25, false}}) {
    r.fijar_numero(campo::inst1, inst1);
    r.fijar_numero(campo::inst2, inst2);
    EXPECT_EQ(nueva(r, enterrado).mostrar_letra, !oculta) << inst1 << " " << inst2;
  }
}

TEST(textos_pantalla, linea_de_agrupacion_con_asterisco_sin_bandejas) {
  calculo_bt r = registro_enterrado();
  r.fijar_numero(campo::fact_agrupa, 0.8);
  auto t = nueva(r, enterrado);
  // Without trays the factor shares this label with the additional circuits. Bold follows the
  // circuits, not the factor: 0 (0.80)* is plain, 3 (0.80)* is bold.
  EXPECT_EQ(t["et_num_circu2"], (texto_etiqueta{"0 (0.80)*", false}));
  EXPECT_TRUE(t.mostrar_nota_agrupacion);
  for (const char* n : {"et_tipo_band", "et_num_band", "et_dist_band", "et_num_circu", "et_fact_band",
                        "et_num_capas", "et_fact_capas"})
    EXPECT_EQ(t[n].texto, "--") << n;
  r.fijar_numero(campo::circu_ad, 3);
  EXPECT_EQ(nueva(r, enterrado)["et_num_circu2"], (texto_etiqueta{"3 (0.80)*", true}));
}

TEST(textos_pantalla, bloque_de_bandejas_con_sus_anchos_por_variante) {
  calculo_bt r = registro_aereo();
  en_bandejas(r, 0.75, 0.8);
  const auto a = nueva(r, aereo);
  EXPECT_EQ(a["et_tipo_band"].texto, "Bandejas perforadas");
  EXPECT_EQ(a["et_num_band"].texto, "2");
  EXPECT_EQ(a["et_dist_band"].texto, "En contacto");
  EXPECT_EQ(a["et_num_circu"].texto, "3");
  EXPECT_EQ(a["et_fact_band"], (texto_etiqueta{"0.75", true}));
  EXPECT_EQ(a["et_num_capas"].texto, "2");
  // The layer factor is padded to five characters and the tray factor in air is not, so the
  // leading space is part of the expected text.
  EXPECT_EQ(a["et_fact_capas"], (texto_etiqueta{" 0.80", true}));
  EXPECT_EQ(a["et_num_circu2"].texto, "--");
  EXPECT_FALSE(a.mostrar_nota_agrupacion);

  // Underground also pads the circuits and the tray factor. The record's type changes along with
  // the variant argument so that both agree.
  r.fijar_texto(campo::tipo_inst, "E");
  const auto e = nueva(r, enterrado);
  EXPECT_EQ(e["et_num_circu"].texto, "         3");
  EXPECT_EQ(e["et_fact_band"].texto, " 0.75");
}

TEST(textos_pantalla, tipo_de_agrupamiento_enterrado) {
  calculo_bt r = registro_enterrado();
  EXPECT_EQ(nueva(r, enterrado)["et_agrup"], (texto_etiqueta{"--", false}));
  r.fijar_flag(campo::cable_tubo, true);
  EXPECT_EQ(nueva(r, enterrado)["et_agrup"], (texto_etiqueta{"Un circuito completo por tubo", false}));
  // Type 2 prints a tube factor that type 7 leaves out, and the factor makes the label bold: 0.80
  // for a circuit per tube, 0.90 for a single-core cable per tube.
  r.fijar_numero(campo::inst1, 2);
  EXPECT_EQ(nueva(r, enterrado)["et_agrup"], (texto_etiqueta{"Un circuito completo por tubo (0.80)", true}));
  r.fijar_flag(campo::cable_tubo, false);
  r.fijar_flag(campo::cada_cable_ind, true);
  EXPECT_EQ(nueva(r, enterrado)["et_agrup"], (texto_etiqueta{"Un cable unipolar por tubo (0.90)", true}));
  // Each variant has labels that the other lacks. An absent label is not the same as one with
  // dashes, hence tiene.
  EXPECT_EQ(nueva(r, enterrado).tiene("et_sol"), false);
  EXPECT_EQ(nueva(registro_aereo(), aereo).tiene("et_agrup"), false);
}

TEST(textos_pantalla, nueva_pantalla_sin_calcular) {
  calculo_bt r = registro_enterrado();
  // The record holds results and a dwelling type on purpose: neither may show before this screen
  // has calculated.
  con_resultados(r);
  r.fijar_numero(campo::inst1, 8);
  const auto t = nueva(r, enterrado);
  for (const char* n : {"et_secc_int", "et_ncircu_int", "et_secc_ccto", "et_ncircu_ccto", "et_secc_ct",
                        "et_ncircu_ct", "et_secc_final", "et_ncircu_final"})
    EXPECT_EQ(t[n].texto, "No calculado") << n;
  EXPECT_FALSE(t.mostrar_int_max);
  EXPECT_FALSE(t.mostrar_rbt);
  EXPECT_FALSE(t.mostrar_circuitos_vivienda);
  EXPECT_TRUE(t.calcular_activo);
  EXPECT_FALSE(t.informe_activo);
}

TEST(textos_pantalla, resultados_guardados) {
  calculo_bt r = registro_enterrado();
  con_resultados(r);
  r.fijar_numero(campo::inst1, 8);  // dwelling: the table still stays hidden
  r.fijar_numero(campo::fact_agrupa, 0.8);
  // Left by an earlier run with short-circuit data, which this one lacks.
  r.fijar_numero(campo::secc_ctc, 50);
  r.fijar_numero(campo::n_circucc, 3);
  const auto t = almacenada(r, enterrado);
  EXPECT_EQ(t["et_secc_int"].texto, "35 mm²");
  EXPECT_EQ(t["et_ncircu_int"].texto, "2");
  EXPECT_EQ(t["et_int_max"].texto, "193.00 A");  // twice the stored intmax
  EXPECT_EQ(t["et_fact_agrupa_int"], (texto_etiqueta{"0.80", true}));
  // The short-circuit criterion needs its input data, not just a stored section: the leftover 50
  // mm² and 3 circuits stay hidden. The drop criterion has no data either.
  EXPECT_EQ(t["et_secc_ccto"].texto, "No calculado");
  EXPECT_EQ(t["et_ncircu_ccto"].texto, "No calculado");
  EXPECT_EQ(t["et_secc_ct"].texto, "No calculado");
  EXPECT_EQ(t["et_secc_final"].texto, "35 mm²");
  EXPECT_TRUE(t.mostrar_int_max);
  EXPECT_FALSE(t.mostrar_rbt);
  EXPECT_FALSE(t.mostrar_circuitos_vivienda);
  EXPECT_FALSE(t.calcular_activo);
  EXPECT_TRUE(t.informe_activo);
}

TEST(textos_pantalla, secciones_con_y_sin_decimal) {
  calculo_bt r = registro_enterrado();
  for (const auto& [seccion, texto] : {std::pair{1.5, "1.5 mm²"}, {2.5, "2.5 mm²"}, {16.0, "16 mm²"}}) {
    r.fijar_numero(campo::seccion_final, seccion);
    EXPECT_EQ(almacenada(r, enterrado)["et_secc_final"].texto, texto);
  }
}

TEST(textos_pantalla, guardado_antes_de_calcular_muestra_ceros) {
  // The stored mark decides, not the presence of results: empty fields print as zeros instead of
  // "No calculado", and the report stays available.
  const auto t = almacenada(registro_enterrado(), enterrado);
  EXPECT_EQ(t["et_secc_int"].texto, "0 mm²");
  EXPECT_EQ(t["et_ncircu_int"].texto, "0");
  EXPECT_EQ(t["et_int_max"].texto, "0.00 A");
  EXPECT_EQ(t["et_secc_final"].texto, "0 mm²");
  EXPECT_TRUE(t.informe_activo);
}

TEST(textos_pantalla, factor_final_de_bandejas_al_valor_decimal) {
  calculo_bt r = registro_aereo();
  con_resultados(r);
  en_bandejas(r, 0.75, 0.70);
  // The factor is trays times layers, 0.75 x 0.70 = 0.525, and the half goes up. Neither 0.70 nor
  // 0.525 is exact in binary, so formatting the plain double could give 0.52 instead.
  EXPECT_EQ(almacenada(r, aereo)["et_fact_agrupa_int"], (texto_etiqueta{"0.53", true}));  // 0.525
}

TEST(textos_pantalla, una_ejecucion_detenida_no_deja_nada_que_mostrar) {
  calculo_bt r = registro_enterrado();
  con_resultados(r);
  estado_resultados e;
  // The texts of the run are shown even when it produced nothing. The 35 mm² in the record do not
  // take their place.
  e.calculo = resultado_calculo{};  // detenido, every text "No calculado"
  const auto t = construir_textos_pantalla(r, {}, enterrado, e);
  EXPECT_EQ(t["et_secc_final"].texto, "No calculado");
  EXPECT_FALSE(t.mostrar_int_max);
  // Both buttons are off here, while a new screen can calculate and a stored one can report.
  EXPECT_FALSE(t.calcular_activo);
  EXPECT_FALSE(t.informe_activo);
}

TEST(textos_pantalla, descripciones_de_la_base_de_datos) {
  const bd_dis_cable bd(KOLMATRA_BD);
  calculo_bt r = registro_aereo();
  r.fijar_numero(campo::inst3, 0);
  auto d = buscar_descripciones(r, bd, aereo);
  EXPECT_EQ(d.inst1, bd.instalacion(9)->descripcio);
  EXPECT_EQ(d.inst2, bd.instalacion(20)->descripcio);
  EXPECT_EQ(d.inst3, "");

  // The special underground rule: in air the type the user chose, code 2.
  r.fijar_numero(campo::inst1, 7);
  // With this flag the air screen describes inst1 as code 2 although the record holds 7. The
  // underground screen still describes 7, as the last expectation shows with the same record.
  r.fijar_flag(campo::inst1aux, true);
  r.fijar_numero(campo::inst2, 16);
  r.fijar_numero(campo::inst3, 31);
  d = buscar_descripciones(r, bd, aereo);
  EXPECT_EQ(d.inst1, bd.instalacion(2)->descripcio);
  EXPECT_EQ(d.inst2, "Bajo tubo, canal o conducto de sección no circular");
  EXPECT_EQ(d.inst3, bd.instalacion(31)->descripcio);
  EXPECT_EQ(buscar_descripciones(r, bd, enterrado).inst1, bd.instalacion(7)->descripcio);
}

}  // namespace
}  // namespace kolmatra
