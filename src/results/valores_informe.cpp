/*
 * Turns a calculation record and the texts already built for the results screen into the named
 * strings that the report layout prints. Numbers are mostly formatted here from the record, while
 * values the screen already words are copied from it, so the two cannot differ. The small helpers
 * each word one value, and construir_valores_informe calls them and stores the results in a single
 * map by name. Where a criterion or the trays do not apply, the names are still filled, with the
 * "not applicable" text, so the set of names depends only on the variant.
 */
#include "results/valores_informe.h"

#include <cmath>
#include <string>

#include "calculation/cp1252.h"
#include "calculation/decimal.h"
#include "calculation/texto_numero.h"
#include "results/textos_comunes.h"
#include "sizing/calcular.h"

namespace kolmatra {

namespace {

using textos::es_codigo;
using textos::no_aplica;
using textos::recortar;

std::string dec(double v, int decimales) { return formatear_decimal(v, decimales); }

// One decimal in at most four characters: 50.0, but 100 from 100 upwards.
std::string cuatro_caracteres(double v) {
  std::string t = dec(v, 1);
  // The length is measured after rounding: 99.96 becomes "100.0", which has five characters, and
  // is therefore written again as "100".
  if (t.size() > 4) t = dec(v, 0);
  return t;
}

// The section as a section text writes it, without the unit.
std::string numero_seccion(double seccion) {
  // texto_seccion puts a space before the unit, so cutting at the first space leaves "2.5" from
  // "2.5 mm²" and "16" from "16 mm²".
  std::string t = texto_seccion(seccion);
  return t.substr(0, t.find(' '));
}

// The report has no text of its own for 1.3, unlike the buried screen.
std::string texto_coef_rec(double co_rec) {
  // A coefficient without a wording of its own keeps its value visible: 1.3 gives "Otro (1.30)".
  if (es_codigo(co_rec, 1.0)) return "1 (otros)";
  if (es_codigo(co_rec, 1.8)) return "1.8 (lámparas de descarga)";
  if (es_codigo(co_rec, 1.25)) return "1.25 (motor)";
  return "Otro (" + dec(co_rec, 2) + ")";
}

std::string texto_tipo_bandeja(int inst_bandejas) {
  switch (inst_bandejas) {
    case 1:
      return "Perforadas";
    case 2:
      return "Verticales perforadas";
    case 3:
      return "Escaleras";
    case 4:
      return "No perforadas";
    default:
      return no_aplica;
  }
}

std::string temperatura_conductor(const calculo_bt& r) {
  // The insulation decides first: cable number 37 raises the temperature to 120ºC only when the
  // insulation begins with XLPE or EPR, and every other insulation gives 70ºC.
  const bool reticulado = r.empieza_por(campo::aisla, "XLPE") || r.empieza_por(campo::aisla, "EPR");
  if (!reticulado) return "70ºC";
  return r.entero(campo::num_cable) == 37 ? "120ºC" : "90ºC";
}

std::string texto_instalacion(const calculo_bt& r, const textos_pantalla& p) {
  // The three descriptions come from the screen's labels, not from the database again. The two
  // tube notes are independent of each other, and the text is trimmed again before each so that no
  // blank is left in front of the parenthesis.
  std::string t = recortar(p["et_inst1"].texto) + " / " + recortar(p["et_inst2"].texto) + " / " +
                  recortar(p["et_inst3"].texto);
  if (r.flag(campo::cable_tubo))
    t = recortar(t) + "(Cable tripolar o Terna de Cables Unipolares en un solo Tubo)";
  if (r.flag(campo::cada_cable_ind)) t = recortar(t) + "(Cada cable unipolar en un tubo independiente)";
  return t;
}

// Works on its own copy, so the screen's label keeps its asterisks.
std::string sin_asteriscos(std::string t) {
  std::erase(t, '*');
  return t;
}

}  // namespace

// CR and LF are searched separately, each from the start. "a.jpg\r\nObra" gives the logo "a.jpg"
// and the title "Obra"; later line breaks stay inside the title. The search runs on the raw bytes,
// and each piece is converted to UTF-8 afterwards.
personal_informe leer_personal_informe(std::string_view bytes) {
  personal_informe p;
  const std::size_t cr = bytes.find('\r');
  if (cr != std::string_view::npos) p.logo = cp1252_a_utf8(bytes.substr(0, cr));
  const std::size_t lf = bytes.find('\n');
  p.titulo = cp1252_a_utf8(lf == std::string_view::npos ? bytes : bytes.substr(lf + 1));
  return p;
}

std::string texto_separacion(int distancia, bool enterrado) {
  // The same code means different things in each case: 2 is "(D)" when buried but "(>=2d)" in air,
  // so the flag must match the installation the code was chosen for.
  if (enterrado) {
    switch (distancia) {
      case 1:
        return "(En contacto)";
      case 2:
        return "(D)";
      case 3:
        return "(12.5 cm)";
      case 4:
        return "(25 cm)";
      case 5:
        return "(50 cm)";
      case 6:
        return "(100 cm)";
      default:
        return {};
    }
  }
  switch (distancia) {
    case 1:
      return "(En contacto o <=2d)";
    case 2:
      return "(>=2d)";
    default:
      return {};
  }
}

std::string designacion_cable(const calculo_bt& r) {
  const std::string nombre = recortar(r.texto(campo::cable));
  const double seccion = r.numero(campo::seccion_final);
  const int conductores = r.entero(campo::num_conduc);
  const auto con_seccion = [&](int n) {
    return nombre + " " + std::to_string(n) + "x" + numero_seccion(seccion);
  };
  if (r.empieza_por(campo::cable, "Al Dunavel")) {
    // The reduced conductor is one of a multi-conductor cable's cores; a
    // single-core cable would read "0x".
    if (seccion < 95.0 || conductores < 2) return con_seccion(conductores);
    // One core is taken off the count and named after the slash: four conductors of 95 give
    // "3x95/50 Al", and four of 150 give "3x150/95 Al".
    std::string t = con_seccion(conductores - 1);
    if (es_codigo(seccion, 95.0)) t += "/50 Al";
    if (es_codigo(seccion, 150.0)) t += "/95 Al";
    return t;
  }
  if (r.empieza_por(campo::cable, "Dunavel")) return con_seccion(conductores);
  return nombre;
}

std::string nombre_formato_informe(variante_motor variante) {
  return variante == variante_motor::enterrado ? "informe_bt2_e" : "informe_bt2";
}

// The screen texts must have been built for the same record and variant: looking up a label that
// is not there throws std::out_of_range.
valores_informe construir_valores_informe(const calculo_bt& r, const textos_pantalla& p,
                                          variante_motor variante, const entrada_informe& entrada) {
  const bool enterrado = variante == variante_motor::enterrado;
  valores_informe v;
  auto& t = v.textos;

  t["tinstalacion"] = texto_instalacion(r, p);
  t["temp"] = r.empieza_por(campo::tipo_inst, "E") ? "Temperatura suelo" : "Temperatura Ambiente";
  t["tempc"] = p["et_temp"].texto;
  t["secc_minima"] = "";
  t["aislam"] = r.texto(campo::aisla);
  t["uni_tri1"] = textos::composicion(r.entero(campo::uni_tri));
  // Whatever does not begin with "C" is printed as aluminium, the same test minimo_rbt uses to
  // choose the minimum section.
  t["conductor"] = r.empieza_por(campo::conduc, "C") ? "Cobre (Cu)" : "Aluminio (Al)";
  t["tensionR"] = recortar(r.texto(campo::tension)) + " V";
  t["tensionC"] = dec(r.numero(campo::tensionc), 0) + " V";
  t["tconduc"] = temperatura_conductor(r);
  t["tipoC"] = textos::tipo_corriente(r.entero(campo::tipo_cor));
  t["nombre_c"] = designacion_cable(r);
  const int uni_tri = r.entero(campo::uni_tri);
  t["letra"] = uni_tri == 1   ? recortar(r.texto(campo::letra_u))
               : uni_tri == 2 ? recortar(r.texto(campo::letra_m))
                              : std::string();
  t["imagen"] = r.texto_recortado(campo::imagen);
  t["imagen_l"] = entrada.leyenda;

  t["intens"] = dec(r.numero(campo::intensidad), 2) + " A";
  t["potap"] = r.entero(campo::tipo_cor) == 3 ? no_aplica : dec(r.numero(campo::pot_aparente), 2) + " kVA";
  t["potac"] = dec(r.numero(campo::pot_activa), 2) + " kW";
  t["cos"] = r.texto(campo::cosenofi);
  t["rend"] = p["et_rend_mot"].texto;
  t["co_ins"] = p["et_coef_inst"].texto;
  t["co_rec"] = texto_coef_rec(r.numero(campo::co_rec));
  t["co_aux"] = dec(r.numero(campo::co_aux), 2);

  // A section of 0 means that the criterion gave no result: calcular stores 0 when the
  // short-circuit current or its time is missing.
  if (r.numero(campo::secc_ctc) != 0.0) {
    const double ka = r.numero(campo::int_corto) / 1000.0;
    t["i_cc"] = dec(ka, 2) + " kA";
    t["segundos"] = dec(r.numero(campo::tiempo_dis), 1) + " s";
    // The current was divided by 1000 to get kA before squaring: 6000 A during 0.5 s gives 6 · 6 ·
    // 0.5 = "18.0 kA²·s".
    t["energia"] = cuatro_caracteres(ka * ka * r.numero(campo::tiempo_dis)) + " kA\u00B2\u00B7s";
    t["secc_ctc"] = texto_seccion(r.numero(campo::secc_ctc));
    t["cables_fcc"] = dec(r.numero(campo::n_circucc), 0);
  } else {
    for (const char* n : {"i_cc", "segundos", "energia", "secc_ctc", "cables_fcc"}) t[n] = no_aplica;
  }

  // The voltage drop follows the same rule: calcular stores 0 here when the drop was not
  // calculated or ended in an error.
  if (r.numero(campo::secc_ct) != 0.0) {
    t["caidat"] = cuatro_caracteres(r.numero(campo::caida_tension)) + " V";
    t["tpc"] = dec(r.numero(campo::tpc_caida), 1) + " %";
    t["long"] = dec(r.numero(campo::longitud_linea), 0) + " m";
    t["secc_ct"] = texto_seccion(r.numero(campo::secc_ct));
    t["cables_fct"] = dec(r.numero(campo::n_circuct), 0);
  } else {
    for (const char* n : {"caidat", "tpc", "long", "secc_ct", "cables_fct"}) t[n] = no_aplica;
  }
  t["react"] = dec(r.numero(campo::reactancia), 2);

  t["seccion"] = texto_seccion(r.numero(campo::seccion));
  t["cables_f"] = dec(r.numero(campo::n_circuint), 0);
  t["corriente"] = p["et_int_max"].texto;
  t["fact_agrup_fin"] = p["et_fact_agrupa_int"].texto;
  t["secc_fi"] = texto_seccion(r.numero(campo::seccion_final));
  t["cables_final"] = dec(r.numero(campo::n_circu_f), 0);
  v.ver = p.mostrar_rbt;

  if (enterrado) {
    t["resistividad"] = p["et_res"].texto;
    t["profundidad"] = p["et_prof"].texto;
    t["tipagrup"] = p["et_agrup"].texto;
  } else {
    t["expuesto"] = p["et_sol"].texto;
  }
  t["c_ad"] = sin_asteriscos(p["et_num_circu2"].texto);
  // The wording follows the installation type in the record, not the variant argument.
  t["txt_distancia"] = texto_separacion(r.entero(campo::distancia), r.empieza_por(campo::tipo_inst, "E"));
  const bool bandejas = r.empieza_por(campo::band, "S");
  t["bandejas"] = bandejas ? "SI" : "NO";
  if (bandejas) {
    t["tipo_band"] = texto_tipo_bandeja(r.entero(campo::inst_bandejas));
    // The tray factor is added in parentheses only in the buried report.
    t["num_band"] = formatear_ancho(r.numero(campo::n_bandejas), 0, 10) +
                    (enterrado ? " (" + dec(r.numero(campo::fact_bandejas), 2) + ")" : std::string());
    const int distancia = r.entero(campo::distancia);
    t["dist_band"] = distancia == 1 ? "En contacto" : distancia == 2 ? "Separados" : no_aplica;
    t["num_capas"] =
        textos::capas(r.entero(campo::num_capas)) + " (" + dec(r.numero(campo::fact_capas), 2) + ")";
  } else {
    for (const char* n : {"tipo_band", "num_band", "dist_band", "num_capas"}) t[n] = no_aplica;
  }
  t["numcircu2"] = p["et_num_circu"].texto + " (" + p["et_fact_band"].texto + ")";

  t["imagen_usu"] = entrada.personal.logo;
  t["titulo_usu"] = entrada.personal.titulo;
  const std::string carpeta = recortar(entrada.directorio_p);
  // The parentheses matter: with braces the 1 would be taken as a character, giving a string of
  // two characters.
  const std::string s(1, entrada.separador);
  t["sourceL"] = carpeta + s + "Imagenes" + s + "Tarvinf.jpg";
  t["sourceP"] = carpeta + s + "Imagenes" + s + "Tarvessa.jpg";
  return v;
}

}  // namespace kolmatra
