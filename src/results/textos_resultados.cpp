/*
 * Turns a record into the texts, bold marks and visibility flags of the results screen, without
 * touching any widget. construir_textos_pantalla fills the data labels by name and then the result
 * box, taken from a fresh run, from the record's stored results or left blank, in that order of
 * preference. The descriptions of the installation need the database, so buscar_descripciones
 * fetches them beforehand and the rest works from the record alone. Each label on the screen needs
 * an entry here, even if it is just "--" or blank, because the lookup by name throws when one is
 * missing.
 */
#include "results/textos_resultados.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "calculation/decimal.h"
#include "calculation/texto_numero.h"
#include "results/textos_comunes.h"

namespace kolmatra {

namespace {

using textos::es_codigo;
using textos::no_aplica;
using textos::recortar;

std::string dec(double v, int decimales) { return formatear_decimal(v, decimales); }

// Compares the text as it will be printed, not the number, so a factor shown as 1.00 is not made
// bold because of decimals the user cannot see.
bool no_es_uno(double factor) { return dec(factor, 2) != "1.00"; }

// "25 ºC (0.96)": a value and its correction factor, bold when the factor
// is not 1.00.
texto_etiqueta con_factor(std::string valor, double factor) {
  return {std::move(valor) + " (" + dec(factor, 2) + ")", no_es_uno(factor)};
}

std::string texto_conteo(const calculo_bt& r, campo c) { return std::to_string(r.entero(c)); }

// Known coefficients get their meaning beside them, and any other keeps its figure: 1.4 gives
// "Otro (1.40)". Bold marks whatever differs from 1, and es_codigo absorbs the rounding of the
// stored number.
texto_etiqueta texto_coef_inst(double co_ins) {
  if (es_codigo(co_ins, 1.0)) return {"1 (otros)", false};
  if (es_codigo(co_ins, 1.18)) return {"1.18 (local ITC-BT 29)", true};
  if (es_codigo(co_ins, 1.25)) return {"1.25 (generación en BT)", true};
  return {"Otro (" + dec(co_ins, 2) + ")", true};
}

// The lift coefficient is recognised for the buried variant alone; in air the same 1.3 reads "Otro
// (1.30)".
texto_etiqueta texto_coef_recp(double co_rec, variante_motor v) {
  if (es_codigo(co_rec, 1.0)) return {"1 (otros)", false};
  if (es_codigo(co_rec, 1.8)) return {"1.8 (lámparas de descarga)", true};
  if (es_codigo(co_rec, 1.25)) return {"1.25 (motor)", true};
  if (v == variante_motor::enterrado && es_codigo(co_rec, 1.3))
    return {"1.3 (ascensores,grúas y aparatos de elevación)", true};
  return {"Otro (" + dec(co_rec, 2) + ")", true};
}

std::string texto_tipo_bandeja(int inst_bandejas) {
  switch (inst_bandejas) {
    case 1:
      return "Bandejas perforadas";
    case 2:
      return "Bandejas verticales perforadas";
    case 3:
      return "Escaleras de cables, abrazaderas, etc";
    case 4:
      return "Capa única sobre bandeja no perforada";
    default:
      return no_aplica;
  }
}

std::string texto_distancia_bandeja(int distancia) {
  switch (distancia) {
    case 1:
      return "En contacto";
    case 2:
      return "Separados";
    default:
      return no_aplica;
  }
}

// The flag cable_tubo wins if both are set. The factor in brackets is part of the fixed text, not
// read from the record, and it appears for inst1 2 and 4, the same codes that turn on the bold.
texto_etiqueta texto_agrupamiento(const calculo_bt& r) {
  const int inst1 = r.entero(campo::inst1);
  const bool con_factor_tubo = inst1 == 2 || inst1 == 4;
  if (r.flag(campo::cable_tubo))
    return {con_factor_tubo ? "Un circuito completo por tubo (0.80)" : "Un circuito completo por tubo",
            con_factor_tubo};
  if (r.flag(campo::cada_cable_ind))
    return {con_factor_tubo ? "Un cable unipolar por tubo (0.90)" : "Un cable unipolar por tubo",
            con_factor_tubo};
  return {no_aplica, con_factor_tubo};
}

// True for the installations shown without a letter: inst1 from 1 to 4, or the pair inst1 7 and
// inst2 25. With inst1 7 and any other inst2 the letter is shown.
bool letra_oculta(const calculo_bt& r) {
  const int inst1 = r.entero(campo::inst1);
  return (inst1 >= 1 && inst1 <= 4) || (inst1 == 7 && r.entero(campo::inst2) == 25);
}

// The record holds one letter for each cable make-up and uni_tri chooses between them. Any other
// code gives an empty letter.
std::string letra_instalacion(const calculo_bt& r) {
  switch (r.entero(campo::uni_tri)) {
    case 1:
      return recortar(r.texto(campo::letra_u));
    case 2:
      return recortar(r.texto(campo::letra_m));
    default:
      return {};
  }
}

// Writes all the result names whatever the outcome, so that the screen finds its entries before a
// run too. The maximum current and its grouping factor are blanked when they are not to be shown,
// and the bold mark goes with them.
void poner_resultado(textos_pantalla& t, const textos_resultado& res) {
  auto& e = t.etiquetas;
  e["et_secc_int"] = {res.secc_int};
  e["et_ncircu_int"] = {res.ncircu_int};
  e["et_secc_ccto"] = {res.secc_ccto};
  e["et_ncircu_ccto"] = {res.ncircu_ccto};
  e["et_secc_ct"] = {res.secc_ct};
  e["et_ncircu_ct"] = {res.ncircu_ct};
  e["et_secc_final"] = {res.secc_final};
  e["et_ncircu_final"] = {res.ncircu_final};
  e["et_int_max"] = {res.mostrar_int_max ? res.int_max : std::string()};
  e["et_fact_agrupa_int"] = {res.mostrar_int_max ? res.fact_agrupa_int : std::string(),
                             res.mostrar_int_max && res.fact_agrupa_negrita};
  t.mostrar_int_max = res.mostrar_int_max;
  t.mostrar_rbt = res.mostrar_rbt;
  t.mostrar_circuitos_vivienda = res.mostrar_circuitos_vivienda;
}

}  // namespace

// Runs once when the screen opens. A code without a row in the database gives an empty description
// instead of an error.
descripciones_instalacion buscar_descripciones(const calculo_bt& r, const bd_dis_cable& bd,
                                               variante_motor variante) {
  const auto descripcion = [&bd](int codigo) {
    const auto fila = bd.instalacion(codigo);
    return fila ? fila->descripcio : std::string();
  };
  descripciones_instalacion d;
  // In the in-air variant the flag inst1aux replaces the first level with the description of code
  // 2; the record keeps its own inst1.
  const bool regla_subterranea = variante == variante_motor::aereo && r.flag(campo::inst1aux);
  d.inst1 = descripcion(regla_subterranea ? 2 : r.entero(campo::inst1));
  // Code 16 has its text written here and is not looked up.
  d.inst2 = r.entero(campo::inst2) == 16 ? "Bajo tubo, canal o conducto de sección no circular"
                                         : descripcion(r.entero(campo::inst2));
  // Zero means that there is no third level, and its text stays empty.
  if (r.entero(campo::inst3) != 0) d.inst3 = descripcion(r.entero(campo::inst3));
  return d;
}

std::string titulo_resultados(variante_motor variante) {
  return variante == variante_motor::enterrado ? "Resumen características cálculo Baja Tensión (enterrados)"
                                               : "Resumen características cálculo Baja Tensión (aéreo)";
}

// Throws instead of returning a blank, so a label name that construir_textos_pantalla does not
// fill shows up on the first paint of the screen.
const texto_etiqueta& textos_pantalla::operator[](std::string_view nombre) const {
  const auto it = etiquetas.find(nombre);
  if (it == etiquetas.end())
    throw std::out_of_range("la pantalla de resultados no tiene la etiqueta " + std::string(nombre));
  return it->second;
}

// Rebuilds the result box from the fields saved in the record, for a calculation opened with its
// results and not run again. The flags for the RBT note and the dwelling table are not set here.
textos_resultado resultado_almacenado(const calculo_bt& r, variante_motor variante) {
  textos_resultado t;
  t.secc_int = texto_seccion(r.numero(campo::seccion));
  t.ncircu_int = texto_conteo(r, campo::n_circuint);
  // The record holds the current of one conductor and the screen shows that of the whole circuit:
  // 250.5 A with 2 per phase gives "501.00 A".
  t.int_max = dec(r.numero(campo::intmax) * r.entero(campo::n_circuint), 2) + " A";
  // A criterion without its data did not run: whatever its fields hold is
  // not a result of this calculation.
  if (r.numero(campo::int_corto) != 0.0 && r.numero(campo::tiempo_dis) != 0.0) {
    t.secc_ccto = texto_seccion(r.numero(campo::secc_ctc));
    t.ncircu_ccto = texto_conteo(r, campo::n_circucc);
  }
  // Both the length and the permitted drop are needed; with either at zero the two texts keep
  // their initial value.
  if (r.numero(campo::longitud_linea) != 0.0 && r.numero(campo::caida_tension) != 0.0) {
    t.secc_ct = texto_seccion(r.numero(campo::secc_ct));
    t.ncircu_ct = texto_conteo(r, campo::n_circuct);
  }
  t.secc_final = texto_seccion(r.numero(campo::seccion_final));
  t.ncircu_final = texto_conteo(r, campo::n_circu_f);
  // Worked out from the record by the shared function rather than taken from a single field; its
  // two-decimal text also decides the bold.
  const double agrupa = factor_agrupacion_final(r, variante);
  t.fact_agrupa_int = dec(agrupa, 2);
  t.fact_agrupa_negrita = no_es_uno(agrupa);
  t.mostrar_int_max = true;
  return t;
}

// Depends on its arguments alone, so the screen can call it for each repaint. The record passed by
// the screen is the copy made on opening, which is why a fresh run arrives separately, in estado.
// Both sides of each branch fill the same names, except those that belong to one variant.
textos_pantalla construir_textos_pantalla(const calculo_bt& r, const descripciones_instalacion& d,
                                          variante_motor v, const estado_resultados& estado) {
  const bool enterrado = v == variante_motor::enterrado;
  textos_pantalla t;
  auto& e = t.etiquetas;

  e["et_inst1"] = {d.inst1};
  e["et_inst2"] = {d.inst2};
  e["et_inst3"] = {d.inst3};
  e["et_letra"] = {"Tipo de instalación: " + letra_instalacion(r)};
  t.mostrar_letra = !letra_oculta(r);

  const int tipo_cor = r.entero(campo::tipo_cor);
  // Direct current has neither apparent power nor power factor, so those two lines read "--"
  // whatever the record holds.
  const bool continua = tipo_cor == 3;
  e["et_nombre_cable"] = {recortar(r.texto(campo::cable))};
  e["et_tipo_corriente"] = {textos::tipo_corriente(tipo_cor)};
  e["et_tension"] = {recortar(r.texto(campo::tension)) + " V"};
  e["et_comp_cable"] = {textos::composicion(r.entero(campo::uni_tri))};

  e["et_int"] = {dec(r.numero(campo::intensidad), 2) + " A"};
  e["et_pot_ap"] = {continua ? no_aplica : dec(r.numero(campo::pot_aparente), 2) + " kVA"};
  e["et_pot_ac"] = {dec(r.numero(campo::pot_activa), 2) + " kW"};
  e["et_fact_pot"] = {continua ? no_aplica : recortar(r.texto(campo::cosenofi))};
  const double rend = r.numero(campo::rend_motor);
  // An efficiency of 100 counts as no motor data and reads "--"; any other value is printed with
  // two decimals and in bold.
  e["et_rend_mot"] = es_codigo(rend, 100.0) ? texto_etiqueta{no_aplica, false}
                                            : texto_etiqueta{formatear_ancho(rend, 2, 6), true};
  e["et_coef_inst"] = texto_coef_inst(r.numero(campo::co_ins));
  e["et_coef_recp"] = texto_coef_recp(r.numero(campo::co_rec), v);
  e["et_co_aux"] = {dec(r.numero(campo::co_aux), 2), no_es_uno(r.numero(campo::co_aux))};

  // Without a short-circuit current the trip time is dashed too, even if the record holds one. The
  // current is stored in amperes: 6000 is shown as 6.00 kA.
  if (r.numero(campo::int_corto) == 0.0) {
    e["et_int_cc"] = {no_aplica};
    e["et_tiempo"] = {no_aplica};
  } else {
    e["et_int_cc"] = {dec(r.numero(campo::int_corto) / 1000.0, 2) + (enterrado ? " kA." : " kA")};
    e["et_tiempo"] = {dec(r.numero(campo::tiempo_dis), 2) + " s"};
  }

  // A zero drop means that this criterion was not asked for, so its four lines are dashed and the
  // reactance unit is hidden, or it would stand next to "--".
  if (r.numero(campo::caida_tension) == 0.0) {
    for (const char* n : {"et_ct", "et_tpc_ct", "et_long_lin", "et_reac"}) e[n] = {no_aplica};
    t.mostrar_unidad_reactancia = false;
  } else {
    e["et_ct"] = {dec(r.numero(campo::caida_tension), 1) + " V"};
    e["et_tpc_ct"] = {dec(r.numero(campo::tpc_caida), 1)};
    e["et_long_lin"] = {dec(r.numero(campo::longitud_linea), 0) + " m"};
    e["et_reac"] = {dec(r.numero(campo::reactancia), 2)};
    t.mostrar_unidad_reactancia = true;
  }

  // The temperature comes from the ground or the air field according to the variant, but its
  // correction factor is in fact_temp for both.
  if (enterrado) {
    e["et_temp"] = con_factor(dec(r.numero(campo::temp_suelo), 0) + " ºC", r.numero(campo::fact_temp));
    e["et_res"] = con_factor(dec(r.numero(campo::resis_term), 2), r.numero(campo::fact_rest));
    e["et_prof"] = con_factor(dec(r.numero(campo::profun), 0), r.numero(campo::fact_prof));
  } else {
    e["et_temp"] = con_factor(dec(r.numero(campo::temp_amb), 0) + " ºC", r.numero(campo::fact_temp));
    e["et_sol"] = con_factor(r.flag(campo::expuesto_sol) ? "SI" : "NO", r.numero(campo::fact_sol));
  }

  // With trays the factors per layer and per number of layers apply; without them a single
  // grouping factor does. Each side dashes the names of the other, so nothing left in the unused
  // fields reaches the screen.
  if (r.empieza_por(campo::band, "S")) {
    const double f_band = r.numero(campo::fact_bandejas);
    const double f_capas = r.numero(campo::fact_capas);
    e["et_tipo_band"] = {texto_tipo_bandeja(r.entero(campo::inst_bandejas))};
    e["et_num_band"] = {dec(r.numero(campo::n_bandejas), 0)};
    e["et_dist_band"] = {texto_distancia_bandeja(r.entero(campo::distancia))};
    const std::string circuitos = dec(r.numero(campo::circu_ad), 0);
    e["et_num_circu"] = {enterrado ? alinear_derecha(circuitos, 10) : circuitos};
    e["et_fact_band"] = {formatear_ancho(f_band, 2, enterrado ? 5 : 4), no_es_uno(f_band)};
    e["et_num_capas"] = {textos::capas(r.entero(campo::num_capas))};
    e["et_fact_capas"] = {formatear_ancho(f_capas, 2, 5), no_es_uno(f_capas)};
    e["et_num_circu2"] = {no_aplica};
    t.mostrar_nota_agrupacion = false;
    if (enterrado) e["et_agrup"] = {no_aplica};
  } else {
    for (const char* n : {"et_tipo_band", "et_num_band", "et_dist_band", "et_num_circu", "et_fact_band",
                          "et_num_capas", "et_fact_capas"})
      e[n] = {no_aplica};
    // The asterisk refers to the note under the grid: 2 circuits with a factor of 0.85 read "2
    // (0.85)*". Bold follows the number of circuits here, not the factor.
    e["et_num_circu2"] = {
        dec(r.numero(campo::circu_ad), 0) + " (" + dec(r.numero(campo::fact_agrupa), 2) + ")*",
        r.entero(campo::circu_ad) != 0};
    t.mostrar_nota_agrupacion = true;
    if (enterrado) e["et_agrup"] = texto_agrupamiento(r);
  }

  // A run on this screen takes priority over what the record held on opening. With neither, an
  // empty result still goes through poner_resultado so that every result label has its entry.
  if (estado.calculo)
    poner_resultado(t, estado.calculo->textos);
  else if (estado.almacenado)
    poner_resultado(t, resultado_almacenado(r, v));
  else
    poner_resultado(t, textos_resultado{});
  // The stored-results display never shows the RBT note nor the dwelling
  // table: only a run knows whether they apply.
  t.calcular_activo = !estado.almacenado && !estado.calculo;
  // After a run the report needs an outcome with results; a run that stopped leaves both buttons
  // off. Without a run, stored results are enough.
  t.informe_activo =
      estado.calculo ? estado.calculo->desenlace == desenlace_calculo::resultados : estado.almacenado;
  return t;
}

}  // namespace kolmatra
