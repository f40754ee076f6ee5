/*
 * Builds low-voltage calculation records for a sweep of installations, cables, currents and factor
 * choices, and hands each case to a visitor. The outer walk combines the permitted installations
 * with the cables the database accepts, then with arrangements, current types, loads and factor
 * sets. A record is built separately from a case: installation and cable first, then current and
 * load, then the buried or in-air factors according to the installation row. Those steps share
 * nothing but the record, and later ones read fields that earlier ones wrote, so their order
 * matters.
 */
#include "barrido.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include "calculation/decimal.h"
#include "input/codigos_instalacion.h"

namespace kolmatra::pruebas {

namespace {

// A text shorter than the literal is compared as it is and does not match: "PV" does not start
// with "PVC".
bool empieza(const std::string& texto, std::string_view literal) {
  return texto.compare(0, literal.size(), literal) == 0;
}

bool es_uno_de(int v, std::initializer_list<int> lista) {
  for (int x : lista)
    if (x == v) return true;
  return false;
}

// Works on the type as chosen, 2, and not on the record, where the same installation is already
// stored as 7.
bool regla_subterranea(const instalacion_elegida& i) {
  return i.tipo == 2 && ((i.sistema == 16 && (i.variante == 30 || i.variante == 32)) ||
                         (i.sistema == 22 && (i.variante == 35 || i.variante == 36)));
}

// These three variants are the ones dialogo_bandejas turns into tray kinds 1, 4 and 3.
bool es_bandeja(const instalacion_elegida& i) {
  return i.sistema == 23 && es_uno_de(i.variante, {37, 38, 43});
}

// Volts by current type: 400 for three-phase, 230 for single-phase, and 220 for direct current,
// which is the fallback.
double voltaje(int tipo_cor) { return tipo_cor == 1 ? 400.0 : tipo_cor == 2 ? 230.0 : 220.0; }

// Steps I to III and IV: codes, tray reset, special rule, the cable.
void pasos_instalacion_y_cable(calculo_bt& r, const caso_barrido& c, const fila_cable& cable) {
  r.fijar_numero(campo::inst1, c.instalacion.tipo);
  r.fijar_numero(campo::inst2, c.instalacion.sistema);
  r.fijar_numero(campo::inst3, c.instalacion.variante);
  // Off trays the factor is a neutral 1.0. On trays the field stays as a new record has it, so
  // that dialogo_bandejas can fill it in or leave it alone when its lookup finds nothing.
  if (!es_bandeja(c.instalacion)) r.fijar_numero(campo::fact_bandejas, 1.0);
  // From here on the record says 7, so the factor steps treat 2/16/30 as an ordinary type 7 and
  // not as ITC-BT-07. The flag keeps it apart from a type 7 the user picked.
  if (regla_subterranea(c.instalacion)) {
    r.fijar_numero(campo::inst1, 7);
    r.fijar_flag(campo::inst1aux, true);
  }
  r.fijar_numero(campo::num_cable, cable.id);
  r.fijar_texto(campo::cable, cable.nombre);
  r.fijar_texto(campo::aisla, cable.aislamiento);
  r.fijar_texto(campo::conduc, cable.conductor);
  r.fijar_numero(campo::tensionc, cable.tcable);
  r.fijar_numero(campo::conductividad, cable.conductividad);
  r.fijar_texto(campo::u_m, cable.uni_tri);
  r.fijar_numero(campo::smax_mm, cable.smax_m_m);
  r.fijar_numero(campo::smax_mt, cable.smax_m_t);
  r.fijar_numero(campo::smax_u, cable.s_max_u);
}

// The current-type screen and the load screen.
void pasos_corriente_y_carga(calculo_bt& r, const caso_barrido& c) {
  const double u = voltaje(c.tipo_cor);
  r.fijar_numero(campo::tipo_cor, c.tipo_cor);
  r.fijar_texto(campo::tension, formatear_decimal(u, 0));
  r.fijar_numero(campo::uni_tri, c.uni_tri);
  r.fijar_numero(campo::num_conduc, c.uni_tri);

  // Read from the record and not from the case, so the special rule shows as 7. The installation
  // step must have run before.
  const int inst1 = r.entero(campo::inst1);
  const bool exigente = c.factores == juego_factores::exigente;
  const bool continua = c.tipo_cor == 3;
  const std::string cosenofi = continua ? "1" : exigente ? "0.85" : "0.9";
  r.fijar_texto(campo::cosenofi, cosenofi);
  r.fijar_numero(campo::intensidad, c.intensidad);
  // Line current to power: 80 A at 400 V three-phase gives 1.732 x 400 x 80 / 1000 = 55.4 kVA, and
  // 49.9 kW at a cosine of 0.9. Direct current has cosine 1, so both powers are equal.
  const double k = c.tipo_cor == 1 ? std::numbers::sqrt3 : 1.0;
  const double cos = std::stod(cosenofi);
  r.fijar_numero(campo::pot_aparente, k * u * r.numero(campo::intensidad) / 1000.0);
  r.fijar_numero(campo::pot_activa, k * u * r.numero(campo::intensidad) * cos / 1000.0);

  // Motor loads where the receptor list offers them.
  const bool motor = exigente && !r.flag(campo::inst1aux) && es_uno_de(inst1, {7, 9, 10, 11, 12, 13, 14});
  // A 7 written by the special underground rule has inst1aux set and so keeps 1.0, while a type 7
  // picked by the user gets 1.25 in the demanding set.
  r.fijar_numero(campo::co_rec, motor ? 1.25 : 1.0);
  r.fijar_numero(campo::co_ins, inst1 == 10 ? 1.18 : 1.0);
  r.fijar_numero(campo::co_aux, 1.0);
  r.fijar_numero(campo::rend_motor, 100);

  r.fijar_numero(campo::int_corto, c.corto.int_corto);
  r.fijar_numero(campo::tiempo_dis, c.corto.tiempo_dis);
  // Length 0 marks a case without drop data, and the four drop fields then stay as in a new
  // record. With {30, 3, 0} at 400 V the permitted drop is 400 x 3 / 100 = 12 V.
  if (c.caida.longitud != 0.0) {
    r.fijar_numero(campo::longitud_linea, c.caida.longitud);
    r.fijar_numero(campo::tpc_caida, c.caida.porcentaje);
    r.fijar_numero(campo::caida_tension, u * c.caida.porcentaje / 100.0);
    // Direct current never enables the reactance.
    r.fijar_numero(campo::reactancia, continua ? 0.0 : c.caida.reactancia);
  }
}

// Temperature, resistivity and depth factors are stored with two decimals. Grouping, tray and
// layer factors are stored as the database returns them.
double a_dos(double v) { return redondear(v, 2); }

// The temperature factor as a factor screen looks it up, EPR with the XLPE
// and Z1 with the PVC columns; nullopt where the screen makes no lookup.
std::optional<double> factor_temperatura_ent(const bd_dis_cable& bd, const calculo_bt& r, double t) {
  const int inst1 = r.entero(campo::inst1);
  const std::string a = r.texto(campo::aisla);
  // Types 2 and 4 have their own table, which depends on temperature alone, so they are settled
  // before the insulation is looked at.
  if (inst1 == 2 || inst1 == 4) return bd.fact_temp_7_9_bt(t);
  if (empieza(a, "PVC") || empieza(a, "Z1")) return bd.fact_temp_ent_bt(t, columna_temp_ent::pvc);
  if (empieza(a, "XLPE") || empieza(a, "EPR")) return bd.fact_temp_ent_bt(t, columna_temp_ent::xlpe);
  return std::nullopt;
}

// The installation is tested before the insulation: types 1 and 3, for instance, take the special
// column whether the cable is PVC or XLPE. An insulation outside the four names gives nullopt, and
// the caller keeps 1.0.
std::optional<double> factor_temperatura_aire(const bd_dis_cable& bd, const calculo_bt& r, double t) {
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  const std::string a = r.texto(campo::aisla);
  if (inst1 == 1 || inst1 == 3 || (inst1 == 7 && inst2 == 25) ||
      ((inst1 == 2 || inst1 == 4) && es_uno_de(inst2, {20, 22, 23})))
    return bd.fact_temp_air_bt(t, columna_temp_aire::especial);
  if (empieza(a, "PVC") || empieza(a, "Z1")) return bd.fact_temp_air_bt(t, columna_temp_aire::pvc);
  if (empieza(a, "XLPE") || empieza(a, "EPR")) return bd.fact_temp_air_bt(t, columna_temp_aire::xlpe);
  return std::nullopt;
}

// One choice, itc_07_09, selects the table family for resistivity, depth and grouping alike.
// Mixing families would combine factors that refer to different reference conditions.
void factores_enterrado(calculo_bt& r, const bd_dis_cable& bd, juego_factores juego) {
  const bool exigente = juego == juego_factores::exigente;
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  const int inst3 = r.entero(campo::inst3);
  const int uni_tri = r.entero(campo::uni_tri);
  const bool itc_07_09 = inst1 == 2 || inst1 == 4;

  // Soil: the starting items show 1.00 until the user confirms one.
  r.fijar_numero(campo::temp_suelo, exigente ? 40 : 25);
  // Stays at 1.0 with the default set, and also when the demanding set finds no temperature
  // factor.
  double fact_temp = 1.0;
  if (exigente)
    if (const auto f = factor_temperatura_ent(bd, r, 40)) fact_temp = a_dos(*f);
  r.fijar_numero(campo::fact_temp, fact_temp);

  // The default row is read for both factor sets, so a database without it throws even where the
  // demanding set then replaces the value with 2.5.
  const auto resis_defecto =
      itc_07_09 ? bd.resistividad_defecto_7_9_bt(uni_tri) : bd.resistividad_defecto_bt();
  if (!resis_defecto) throw std::runtime_error("no default resistivity row");
  double resis = *resis_defecto, fact_rest = 1.0;
  if (exigente) {
    resis = 2.5;
    const double f = itc_07_09 ? bd.fact_rest_term_7_9_bt(resis, uni_tri) : bd.fact_rest_term_bt(resis);
    // A result of 0.0 counts as no factor and becomes 1.0, since storing it would cancel the whole
    // product of factors.
    fact_rest = f == 0.0 ? 1.0 : a_dos(f);
  }
  r.fijar_numero(campo::resis_term, resis);
  r.fijar_numero(campo::fact_rest, fact_rest);

  const auto prof_defecto = itc_07_09 ? bd.profundidad_defecto_7_9_bt() : bd.profundidad_defecto_21mt();
  if (!prof_defecto) throw std::runtime_error("no default depth row");
  double prof = *prof_defecto, fact_prof = 1.0;
  if (exigente) {
    prof = 100;
    fact_prof = a_dos(itc_07_09 ? bd.fact_prof_7_9_bt(prof) : bd.tabla21mt(prof, 70));
  }
  r.fijar_numero(campo::profun, prof);
  r.fijar_numero(campo::fact_prof, fact_prof);

  // Grouping: the grid of the installation, with the duct choice the screen
  // always makes for ducts ("Un circuito completo por tubo").
  tabla_agrupacion_ent tabla =
      itc_07_09 ? tabla_agrupacion_ent::fact_agrup_ent_bt_7_9 : tabla_agrupacion_ent::fact_agrup_ent_bt;
  // The spacing used by the default set. The duct grid fact_ent_m starts at 0, the other grids at
  // 1.
  int distancia_defecto = 1;
  if (!itc_07_09 && inst2 != 21 && inst3 == 31) {
    r.fijar_flag(campo::cable_tubo, true);
    r.fijar_flag(campo::cada_cable_ind, false);
    r.fijar_numero(campo::co_bajotub, 1.0);
    tabla = tabla_agrupacion_ent::fact_ent_m;
    distancia_defecto = 0;
  } else if (itc_07_09 && inst2 == 16 && inst3 == 31) {
    // The duct flags are the same as above, but the grid stays the ITC-BT-07 one and the duct
    // coefficient is 0.80 instead of 1.0.
    r.fijar_flag(campo::cable_tubo, true);
    r.fijar_flag(campo::cada_cable_ind, false);
    r.fijar_numero(campo::co_bajotub, 0.80);
  }
  // Four circuits 0.25 m apart: offered by every buried grid.
  const int circu_ad = exigente ? 3 : 0;
  const int distancia = exigente ? 4 : distancia_defecto;
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::n_circucc, 1);
  r.fijar_numero(campo::n_circuct, 1);
  r.fijar_numero(campo::circu_ad, circu_ad);
  r.fijar_numero(campo::distancia, distancia);
  // The lookup counts the line's own circuit as well as the added ones: circu_ad 3 asks for a
  // group of 4, and circu_ad 0 for a group of 1.
  const double f = bd.factor_agrupacion_ent(tabla, 1 + circu_ad, 1, distancia);
  r.fijar_numero(campo::fact_agrupa, f == 0.0 ? 1.0 : f);
}

// The row the in-air grid chooses when it opens (0: no row activated).
int fila_aire(int inst1, int inst2, int inst3) {
  if (inst1 == 1 || inst1 == 3) {
    if (inst2 == 20) return inst3 == 42 ? 3 : 2;
    if (inst2 == 25) return 4;
    return 0;
  }
  // The variant is tested before the system, so system 25 gives row 4 only when its variant is not
  // in this list.
  if (es_uno_de(inst3, {28, 29, 30, 32, 33, 34, 35, 36, 39, 40, 41, 42})) return 1;
  if (inst2 == 18 || inst2 == 27) return 1;
  if (inst2 == 25) return 4;
  return 0;
}

// Tray kind 4, the result for variant 38, keeps distance 1 and a single tray even in the demanding
// set, but still takes three circuits and two layers. The record holds the added circuits, 2 of
// the 3, while the lookup takes the total.
void dialogo_bandejas(calculo_bt& r, const bd_dis_cable& bd, juego_factores juego) {
  const bool exigente = juego == juego_factores::exigente;
  const int inst3 = r.entero(campo::inst3);
  const int tipo = inst3 == 37 ? 1 : inst3 == 43 ? 3 : 4;
  const int circuitos = exigente ? 3 : 1;
  const int distancia = exigente && tipo != 4 ? 2 : 1;
  const int bandejas = exigente && tipo != 4 ? 2 : 1;
  const int capas = exigente ? 2 : 1;
  r.fijar_numero(campo::num_capas, capas);
  r.fijar_numero(campo::fact_capas, bd.factor_capas(capas));
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::circu_ad, circuitos - 1);
  r.fijar_numero(campo::inst_bandejas, tipo);
  r.fijar_numero(campo::distancia, distancia);
  r.fijar_numero(campo::n_bandejas, bandejas);
  // num_conduc was set equal to uni_tri by the load step, so 1 here means single-core cables.
  const auto tabla = r.entero(campo::num_conduc) == 1 ? tabla_bandejas::fact_bandejas_unipo_a
                                                      : tabla_bandejas::fact_bandejas_multi_a;
  const double f = bd.factor_bandejas(tabla, circuitos, tipo, distancia, bandejas);
  // A refused lookup leaves the earlier factor (none in a new calculation).
  if (f != 0.0) r.fijar_numero(campo::fact_bandejas, f);
}

// Ends in one of three ways: the tray dialog, system 26 with a fixed factor of 1.0, or the
// grouping grid. The temperature and sun factors come first because they apply to all three.
void factores_aire(calculo_bt& r, const bd_dis_cable& bd, juego_factores juego) {
  const bool exigente = juego == juego_factores::exigente;
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  const int inst3 = r.entero(campo::inst3);

  r.fijar_numero(campo::temp_amb, exigente ? 50 : 40);
  double fact_temp = 1.0;
  if (exigente)
    if (const auto f = factor_temperatura_aire(bd, r, 50)) fact_temp = a_dos(*f);
  r.fijar_numero(campo::fact_temp, fact_temp);
  r.fijar_flag(campo::expuesto_sol, exigente);
  r.fijar_numero(campo::fact_sol, exigente ? 0.90 : 1.00);

  // band comes from the installation row, so registro_barrido must store it before calling this
  // function.
  if (r.empieza_por(campo::band, "S")) {
    // The factor screen's "Continuar >>" opens the tray dialog itself when
    // no tray kind was given; the counts stay as the dialog leaves them.
    dialogo_bandejas(r, bd, juego);
    return;
  }
  r.fijar_numero(campo::n_circu, 1);
  r.fijar_numero(campo::n_circucc, 1);
  r.fijar_numero(campo::n_circuct, 1);
  if (inst2 == 26) {
    r.fijar_numero(campo::fact_agrupa, 1.0);
    r.fijar_numero(campo::circuito, 4);
    return;
  }
  const int fila = fila_aire(inst1, inst2, inst3);
  // Four circuits where the grid is enabled at all.
  const int circu_ad = exigente && fila != 0 ? 3 : 0;
  // With row 0 no circuits are added even in the demanding set, so the group stays at 1. With an
  // active row the demanding set asks for 1 + 3 = 4.
  r.fijar_numero(campo::circu_ad, circu_ad);
  r.fijar_numero(campo::circuito, fila);
  const int total = 1 + circu_ad;
  double f = 0.0;
  if (inst1 == 1 && inst2 == 20 && total == 2)
    f = 0.90;
  else if (inst1 == 1 && inst2 == 20 && (total == 5 || total == 6))
    f = 0.75;
  else
    f = bd.factor_agrup_aire(total, fila);
  r.fijar_numero(campo::fact_agrupa, f == 0.0 ? 1.0 : f);
}

}  // namespace

// Uses the same test as the record builder, so the sweep can know the stored type before a record
// exists: 2/16/30 gives 7, 2/16/31 stays 2.
int inst1_registro(const instalacion_elegida& i) { return regla_subterranea(i) ? 7 : i.tipo; }

std::vector<instalacion_elegida> instalaciones_permitidas() {
  std::vector<instalacion_elegida> lista;
  for (int tipo = 1; tipo <= 15; ++tipo)
    for (int sistema : sistemas_permitidos(tipo)) {
      const auto variantes = variantes_permitidas(sistema, tipo);
      // A system without variants still yields one installation, with variant 0. registro_barrido
      // then looks up its row by the system code.
      if (variantes.empty()) lista.push_back({tipo, sistema, 0});
      for (int v : variantes) lista.push_back({tipo, sistema, v});
    }
  return lista;
}

// Types 10 and 5 force the arrangement whatever the cable says; otherwise the first letter of
// uni_tri decides, "A" allowing both.
std::vector<int> disposiciones_permitidas(int inst1, const fila_cable& cable) {
  bool unipolar = false, multiconductor = false;
  if (inst1 == 10)
    multiconductor = true;
  else if (inst1 == 5)
    unipolar = true;
  else if (empieza(cable.uni_tri, "U"))
    unipolar = true;
  else if (empieza(cable.uni_tri, "M"))
    multiconductor = true;
  else if (empieza(cable.uni_tri, "A"))
    unipolar = multiconductor = true;
  // Applied last, so it also overrides type 5: with no single-core maximum section the list comes
  // back empty, and the sweep has no case for that cable there.
  if (cable.s_max_u == 0.0) unipolar = false;
  std::vector<int> d;
  if (unipolar) d.push_back(1);
  if (multiconductor) d.push_back(2);
  return d;
}

// The maximum sections restrict only cables marked "M". Three-phase needs smax_m_t, while
// single-phase and direct current share smax_m_m: with smax_m_t 0 and smax_m_m above 0 the result
// is 2 and 3.
std::vector<int> corrientes_permitidas(const fila_cable& cable) {
  const bool solo_multi = empieza(cable.uni_tri, "M");
  std::vector<int> t;
  if (!(solo_multi && cable.smax_m_t == 0.0)) t.push_back(1);
  if (!(solo_multi && cable.smax_m_m == 0.0)) {
    t.push_back(2);
    t.push_back(3);
  }
  return t;
}

calculo_bt registro_barrido(const bd_dis_cable& bd, const caso_barrido& c) {
  const auto cable = bd.cable(c.cable);
  // Stops here because the steps below dereference the cable row.
  if (!cable) throw std::runtime_error("unknown cable " + std::to_string(c.cable));
  calculo_bt r = calculo_bt::nuevo();
  pasos_instalacion_y_cable(r, c, *cable);
  pasos_corriente_y_carga(r, c);

  // Both factor screens first copy the installation row of the variant, or
  // of the system when there is none.
  const int codigo = c.instalacion.variante != 0 ? c.instalacion.variante : c.instalacion.sistema;
  const auto fila = bd.instalacion(codigo);
  r.fijar_texto(campo::tipo_inst, fila ? fila->tipo : "");
  r.fijar_texto(campo::band, fila ? fila->bandejas : "");
  r.fijar_texto(campo::letra_u, fila ? fila->letra_unipolar : "");
  r.fijar_texto(campo::letra_m, fila ? fila->letra_multipolar : "");
  // "E" leads to the buried factors and "A" to the in-air ones. A row of another type leaves the
  // record without factor data beyond what the earlier steps wrote.
  if (r.empieza_por(campo::tipo_inst, "E"))
    factores_enterrado(r, bd, c.factores);
  else if (r.empieza_por(campo::tipo_inst, "A"))
    factores_aire(r, bd, c.factores);
  return r;
}

// Each installation, cable, arrangement and current type gives 2 x 6 x 3 x 3 = 108 calls. The case
// passed to visita is a temporary, so a visitor that needs it later must copy it.
void recorrer_barrido(const bd_dis_cable& bd, const std::function<void(const caso_barrido&)>& visita) {
  for (const instalacion_elegida& inst : instalaciones_permitidas()) {
    // The current-type screen reads the record's type: 7 under the special
    // underground rule.
    const int inst1 = inst1_registro(inst);
    // Cable acceptance takes the type as chosen, 2 under the special rule, while the arrangements
    // below take the stored type, 7.
    for (const fila_cable& cable : bd.cables_aceptados(inst.tipo, inst.sistema, inst.variante))
      for (int uni_tri : disposiciones_permitidas(inst1, cable))
        for (int tipo_cor : corrientes_permitidas(cable))
          for (juego_factores juego : {juego_factores::defecto, juego_factores::exigente})
            for (double i : intensidades_barrido)
              for (const datos_corto& cc : cortos_barrido)
                for (const datos_caida& ct : caidas_barrido)
                  visita(caso_barrido{inst, cable.id, uni_tri, tipo_cor, i, cc, ct, juego});
  }
}

// Prints every field of the case, so a failing one can be rebuilt from its text alone.
std::string caso_barrido::descripcion() const {
  std::ostringstream s;
  s << "tipo " << instalacion.tipo << " sistema " << instalacion.sistema << " variante "
    << instalacion.variante << ", cable " << cable << ", uni_tri " << uni_tri << ", tipo_cor " << tipo_cor
    << ", " << intensidad << " A, corto " << corto.int_corto << " A " << corto.tiempo_dis << " s, caida "
    << caida.longitud << " m " << caida.porcentaje << " % x " << caida.reactancia << ", factores "
    << (factores == juego_factores::defecto ? "defecto" : "exigente");
  return s.str();
}

}  // namespace kolmatra::pruebas
