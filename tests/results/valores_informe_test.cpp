/*
 * Checks the texts that fill the printed report. The helper valores builds the screen texts first
 * and passes them on with the record, so a change in a screen format can show up here as well.
 * Other tests call smaller functions directly: the report format name, the cable designation, the
 * separation text and the reader of the personal file, which need no screen model.
 */
#include "results/valores_informe.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "registros.h"

namespace kolmatra {
namespace {

using pruebas::con_resultados;
using pruebas::en_bandejas;
using pruebas::registro_aereo;
using pruebas::registro_enterrado;

constexpr variante_motor enterrado = variante_motor::enterrado;
constexpr variante_motor aereo = variante_motor::aereo;

// The default state is a stored record with no run, so results are read from the record. The empty
// third description leaves the closing " / " seen in tinstalacion.
valores_informe valores(const calculo_bt& r, variante_motor v, const estado_resultados& e = {true, {}}) {
  const descripciones_instalacion d{"ITC-BT-20 Instalaciones interiores", "Directamente enterrados", ""};
  const textos_pantalla t = construir_textos_pantalla(r, d, v, e);
  entrada_informe entrada;
  // The trailing space must be gone before the picture paths are joined, or it would end up in
  // front of the next backslash.
  entrada.directorio_p = "C:\\Kolmatra ";
  return construir_valores_informe(r, t, v, entrada);
}

TEST(valores_informe, cada_formato_recibe_sus_valores) {
  const valores_informe e = valores(registro_enterrado(), enterrado);
  // The two counts are linked: air drops resistividad, profundidad and tipagrup and adds expuesto,
  // so 56 - 3 + 1 = 54.
  EXPECT_EQ(e.cuantos(), 56u);
  EXPECT_FALSE(e.textos.contains("expuesto"));
  EXPECT_TRUE(e.textos.contains("tipagrup"));
  const valores_informe a = valores(registro_aereo(), aereo);
  EXPECT_EQ(a.cuantos(), 54u);
  for (const char* n : {"resistividad", "profundidad", "tipagrup"}) EXPECT_FALSE(a.textos.contains(n)) << n;
  EXPECT_EQ(a.textos.at("expuesto"), "NO (1.00)");
  EXPECT_EQ(nombre_formato_informe(enterrado), "informe_bt2_e");
  EXPECT_EQ(nombre_formato_informe(aereo), "informe_bt2");
}

TEST(valores_informe, instalacion_cable_y_alimentacion) {
  calculo_bt r = registro_enterrado();
  con_resultados(r);
  // Binding to the data member textos keeps the whole temporary alive as long as t. Through a
  // function returning a reference, t would dangle.
  const auto& t = valores(r, enterrado).textos;
  EXPECT_EQ(t.at("tinstalacion"), "ITC-BT-20 Instalaciones interiores / Directamente enterrados / ");
  EXPECT_EQ(t.at("temp"), "Temperatura suelo");
  EXPECT_EQ(t.at("tempc"), "25 ºC (1.00)");
  EXPECT_EQ(t.at("secc_minima"), "");
  EXPECT_EQ(t.at("aislam"), "XLPE ");  // as stored, five characters
  EXPECT_EQ(t.at("cos"), "0.9  ");
  EXPECT_EQ(t.at("conductor"), "Cobre (Cu)");
  EXPECT_EQ(t.at("tensionR"), "400 V");
  EXPECT_EQ(t.at("tensionC"), "1000 V");
  EXPECT_EQ(t.at("tipoC"), "Alterna Trifásica");
  EXPECT_EQ(t.at("uni_tri1"), "Cable/s multiconductor/es");
  EXPECT_EQ(t.at("intens"), "80.00 A");
  EXPECT_EQ(t.at("potap"), "55.43 kVA");
  EXPECT_EQ(t.at("rend"), "--");
  EXPECT_EQ(t.at("corriente"), "193.00 A");
  EXPECT_EQ(t.at("fact_agrup_fin"), "1.00");
  EXPECT_EQ(t.at("secc_fi"), "35 mm²");
  EXPECT_EQ(t.at("cables_final"), "2");
  EXPECT_EQ(t.at("sourceL"), "C:\\Kolmatra\\Imagenes\\Tarvinf.jpg");
  EXPECT_EQ(t.at("sourceP"), "C:\\Kolmatra\\Imagenes\\Tarvessa.jpg");
}

TEST(valores_informe, instalacion_en_tubo) {
  calculo_bt r = registro_enterrado();
  // With both flags set, both texts are appended one after the other, directly behind the slash
  // and without the space that ends the plain text.
  r.fijar_flag(campo::cable_tubo, true);
  r.fijar_flag(campo::cada_cable_ind, true);
  EXPECT_EQ(valores(r, enterrado).textos.at("tinstalacion"),
            "ITC-BT-20 Instalaciones interiores / Directamente enterrados /"
            "(Cable tripolar o Terna de Cables Unipolares en un solo Tubo)"
            "(Cada cable unipolar en un tubo independiente)");
}

TEST(valores_informe, energia_en_cuatro_caracteres) {
  calculo_bt r = registro_enterrado();
  r.fijar_numero(campo::int_corto, 10000);
  r.fijar_numero(campo::secc_ctc, 25);
  r.fijar_numero(campo::n_circucc, 1);
  for (const auto& [tiempo, energia, segundos] :
       {std::tuple{0.5, "50.0 kA²·s", "0.5 s"}, {1.0, "100 kA²·s", "1.0 s"}, {0.1, "10.0 kA²·s", "0.1 s"}}) {
    r.fijar_numero(campo::tiempo_dis, tiempo);
    const auto& t = valores(r, enterrado).textos;
    // Energy is the current in kA squared times the time: 10² x 0.5 = 50, printed as 50.0. The
    // number has at most four characters, so 100 loses its decimal and the point too.
    EXPECT_EQ(t.at("energia"), energia);
    EXPECT_EQ(t.at("segundos"), segundos);
    EXPECT_EQ(t.at("i_cc"), "10.00 kA");
    EXPECT_EQ(t.at("secc_ctc"), "25 mm²");
    EXPECT_EQ(t.at("cables_fcc"), "1");
  }
}

TEST(valores_informe, criterios_sin_seccion_imprimen_guiones) {
  calculo_bt r = registro_enterrado();
  // Drop data given, but the section came out negative: secc_ct 0.
  r.fijar_numero(campo::caida_tension, 12);
  // The drop criterion depends on its section, not on its data: 12 V and 250 m are given and still
  // print as dashes. The reactance is the exception.
  r.fijar_numero(campo::longitud_linea, 250);
  r.fijar_numero(campo::reactancia, 0.1);
  const auto& t = valores(r, enterrado).textos;
  for (const char* n : {"i_cc", "segundos", "energia", "secc_ctc", "cables_fcc", "caidat", "tpc", "long",
                        "secc_ct", "cables_fct"})
    EXPECT_EQ(t.at(n), "--") << n;
  EXPECT_EQ(t.at("react"), "0.10");

  r.fijar_numero(campo::secc_ct, 70);
  r.fijar_numero(campo::n_circuct, 1);
  r.fijar_numero(campo::tpc_caida, 3);
  const auto& c = valores(r, enterrado).textos;
  EXPECT_EQ(c.at("caidat"), "12.0 V");
  EXPECT_EQ(c.at("tpc"), "3.0 %");
  EXPECT_EQ(c.at("long"), "250 m");
  EXPECT_EQ(c.at("secc_ct"), "70 mm²");
  // Four characters again: 12 prints as 12.0, but 115 leaves no room for a decimal.
  r.fijar_numero(campo::caida_tension, 115);
  EXPECT_EQ(valores(r, enterrado).textos.at("caidat"), "115 V");
}

TEST(valores_informe, designacion_del_cable) {
  // With a name that begins with Al, two conductors print as 1x at 95, 120 and 150 mm², and 95 and
  // 150 also add a smaller section, as in 1x150/95 Al. At 70 mm² the count stays 2x70. The haz
  // aéreo name comes back without a suffix.
  calculo_bt r = registro_enterrado();
  // clang-format off
  const std::tuple<const char*, int, double, const char*> casos[] = {
    {"Al Dunavel XZ1 (S)", 2, 150, "Al Dunavel XZ1 (S) 1x150/95 Al"},
    {"Al Dunavel XZ1 (S)", 2, 95,  "Al Dunavel XZ1 (S) 1x95/50 Al"},
    {"Al Dunavel XZ1 (S)", 2, 120, "Al Dunavel XZ1 (S) 1x120"},
    {"Al Dunavel XZ1 (S)", 2, 70,  "Al Dunavel XZ1 (S) 2x70"},
    {"Al Dunavel XZ1 (S)", 1, 150, "Al Dunavel XZ1 (S) 1x150"},  // single-core: never "0x150"
    {"Dunavel RV-K 0,6/1 kV", 2, 2.5, "Dunavel RV-K 0,6/1 kV 2x2.5"},
    {"Dunavel Al RV 0,6/1 kV", 1, 240, "Dunavel Al RV 0,6/1 kV 1x240"},  // begins with "Dunavel"
    {"RZ 0,6/1 kV Cu (haz aéreo)", 2, 16, "RZ 0,6/1 kV Cu (haz aéreo)"},
  };
  // clang-format on
  for (const auto& [nombre, conductores, seccion, designacion] : casos) {
    r.fijar_texto(campo::cable, nombre);
    r.fijar_numero(campo::num_conduc, conductores);
    r.fijar_numero(campo::seccion_final, seccion);
    EXPECT_EQ(designacion_cable(r), designacion);
  }
}

TEST(valores_informe, texto_de_separacion) {
  // clang-format off
  const std::tuple<int, const char*, const char*> casos[] = {
    {0, "",              ""},
    {1, "(En contacto)", "(En contacto o <=2d)"},
    {2, "(D)",           "(>=2d)"},
    {3, "(12.5 cm)",     ""},
    {4, "(25 cm)",       ""},
    {5, "(50 cm)",       ""},
    {6, "(100 cm)",      ""},
    {7, "",              ""},  // 7 to 10: the 0.07 to 0.20 m separations have no text
    {10, "",             ""},
  };
  // clang-format on
  for (const auto& [codigo, e, a] : casos) {
    // True selects the underground wording, false the one for air, where codes 3 to 6 have no
    // text.
    EXPECT_EQ(texto_separacion(codigo, true), e) << codigo;
    EXPECT_EQ(texto_separacion(codigo, false), a) << codigo;
  }
}

TEST(valores_informe, coeficiente_de_receptor_1_3_sin_texto_propio) {
  calculo_bt r = registro_enterrado();
  r.fijar_numero(campo::co_rec, 1.3);
  r.fijar_numero(campo::co_ins, 1.18);
  r.fijar_numero(campo::rend_motor, 95);
  const auto& t = valores(r, enterrado).textos;
  // The underground screen shows a lift description for 1.3, so this value is not a plain copy of
  // et_coef_recp.
  EXPECT_EQ(t.at("co_rec"), "Otro (1.30)");
  EXPECT_EQ(t.at("co_ins"), "1.18 (local ITC-BT 29)");
  EXPECT_EQ(t.at("rend"), " 95.00");
}

TEST(valores_informe, sin_bandejas) {
  calculo_bt r = registro_enterrado();
  r.fijar_numero(campo::fact_agrupa, 0.8);
  r.fijar_numero(campo::circu_ad, 2);
  r.fijar_numero(campo::distancia, 1);
  const auto& t = valores(r, enterrado).textos;
  EXPECT_EQ(t.at("bandejas"), "NO");
  for (const char* n : {"tipo_band", "num_band", "dist_band", "num_capas"}) EXPECT_EQ(t.at(n), "--") << n;
  // The names cross over: numcircu2 holds the tray circuits, which the screen shows in
  // et_num_circu, while c_ad matches the screen's et_num_circu2, without its asterisk.
  EXPECT_EQ(t.at("numcircu2"), "-- (--)");
  EXPECT_EQ(t.at("c_ad"), "2 (0.80)");
  EXPECT_EQ(t.at("txt_distancia"), "(En contacto)");
}

TEST(valores_informe, con_bandejas) {
  calculo_bt r = registro_aereo();
  en_bandejas(r, 0.75, 0.8);
  auto t = valores(r, aereo).textos;
  EXPECT_EQ(t.at("bandejas"), "SI");
  EXPECT_EQ(t.at("tipo_band"), "Perforadas");
  EXPECT_EQ(t.at("num_band"), "         2");
  EXPECT_EQ(t.at("dist_band"), "En contacto");
  EXPECT_EQ(t.at("num_capas"), "2 (0.80)");
  EXPECT_EQ(t.at("numcircu2"), "3 (0.75)");
  EXPECT_EQ(t.at("c_ad"), "--");
  EXPECT_EQ(t.at("txt_distancia"), "(En contacto o <=2d)");
  r.fijar_texto(campo::tipo_inst, "E");
  t = valores(r, enterrado).textos;
  EXPECT_EQ(t.at("num_band"), "         2 (0.75)");
  // The padded forms that the underground screen uses, " 0.75" among them, are joined as they are,
  // which leaves a space after the bracket.
  EXPECT_EQ(t.at("numcircu2"), "         3 ( 0.75)");
}

TEST(valores_informe, temperatura_maxima_del_conductor) {
  calculo_bt r = registro_enterrado();
  // Cable number 37 raises XLPE and EPR from 90 to 120 ºC but has no effect on PVC, which stays at
  // 70 ºC.
  for (const auto& [aisla, num_cable, tconduc] : {std::tuple{"XLPE", 37, "120ºC"},
                                                  {"EPR", 37, "120ºC"},
                                                  {"XLPE", 1, "90ºC"},
                                                  {"EPR", 6, "90ºC"},
                                                  {"PVC", 37, "70ºC"},
                                                  {"Z1", 4, "70ºC"}}) {
    r.fijar_texto(campo::aisla, aisla);
    r.fijar_numero(campo::num_cable, num_cable);
    EXPECT_EQ(valores(r, enterrado).textos.at("tconduc"), tconduc) << aisla << " " << num_cable;
  }
}

TEST(valores_informe, ver_solo_cuando_la_pantalla_muestra_la_nota) {
  calculo_bt r = registro_enterrado();
  con_resultados(r);
  EXPECT_FALSE(valores(r, enterrado).ver);  // reopened: the note never shows
  estado_resultados ejecutado;
  resultado_calculo res;
  // The outcome has to be set, because a default result counts as a stopped run. The flag then
  // passes from the run through the screen texts to ver.
  res.desenlace = desenlace_calculo::resultados;
  res.textos.mostrar_rbt = true;
  ejecutado.calculo = res;
  EXPECT_TRUE(valores(r, enterrado, ejecutado).ver);
}

// The first line is the logo path and the rest is the title; without a line break the whole
// content is title. The input is single-byte text in which 0xED is í. A hex escape takes in the
// hex digits that follow it, so the next letter in these strings must not be one of a to f.
TEST(valores_informe, fichero_personal) {
  // clang-format off
  const std::tuple<std::string, const char*, const char*> casos[] = {
    {"",                                      "",             ""},
    {"C:\\logo.jpg\r\nObra Norte",            "C:\\logo.jpg", "Obra Norte"},
    {"C:\\logo.jpg\r\nL\xEDnea 1\r\nFase 2",  "C:\\logo.jpg", "Línea 1\r\nFase 2"},  // to the end of the file
    {"Solo t\xEDtulo",                        "",             "Solo título"},
    {"\r\nSin logo",                          "",             "Sin logo"},
  };
  // clang-format on
  for (const auto& [bytes, logo, titulo] : casos) {
    const personal_informe p = leer_personal_informe(bytes);
    EXPECT_EQ(p.logo, logo);
    EXPECT_EQ(p.titulo, titulo);
  }
}

}  // namespace
}  // namespace kolmatra
