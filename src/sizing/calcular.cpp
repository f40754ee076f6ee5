/*
 * Runs the whole sizing of one record and returns the texts for the result group. The sections by
 * current, by short circuit and by voltage drop are worked out in that order, each leaving its
 * section and conductor count in the record; the largest total area then becomes the final
 * section, raised to the minimum if needed. The numbers are checked against their field widths
 * before any result text is written. A stop raised on the way is caught in calcular, which reports
 * it, puts the working fields back and clears the results.
 */
#include "sizing/calcular.h"

#include <array>
#include <cmath>

#include "calculation/decimal.h"
#include "calculation/error_usuario.h"
#include "sizing/criterios.h"
#include "sizing/escala_secciones.h"
#include "sizing/motor.h"

namespace kolmatra {

namespace {

// Whether the value surely fits its field however it rounds: its whole part
// with a sign still leaves room for the point and the decimals. Formatting
// every field on each calculation would cost more than the calculation;
// only values near their field's limit are written out to be sure.
bool cabe_holgado(double valor, const definicion_campo& d) {
  static constexpr std::array<double, 21> potencias = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                                                       1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13,
                                                       1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
  // A field 8 wide with 2 decimals leaves 8 - 3 - 1 = 4 whole digits, so values up to 4000 pass at
  // once. A width outside the table, or a value that is not a number, returns false and goes to
  // the exact check on the written text.
  const int enteras = d.ancho - (d.decimales > 0 ? d.decimales + 1 : 0) - 1;
  if (enteras < 1 || enteras >= static_cast<int>(potencias.size())) return false;
  return std::fabs(valor) <= 0.4 * potencias[static_cast<std::size_t>(enteras)];
}

void comprobar_tipo(const calculo_bt& r, variante_motor variante) {
  const bool enterrado = r.empieza_por(campo::tipo_inst, "E");
  const bool aereo = r.empieza_por(campo::tipo_inst, "A");
  if (variante == variante_motor::enterrado && enterrado) return;
  if (variante == variante_motor::aereo && aereo) return;
  if (variante == variante_motor::enterrado && aereo)
    throw calculo_detenido("Error esta en instalaciones enterradas");
  if (variante == variante_motor::aereo && enterrado)
    throw calculo_detenido("Error esta en instalaciones aereas");
  throw calculo_detenido(
      "El cálculo no indica si la instalación es enterrada o al aire: vuelva a elegir el sistema "
      "de instalación.");
}

// Total area in tenths of mm²: sections hold one decimal, so the count is
// exact and equal totals compare equal.
long long area(const calculo_bt& r, campo seccion, campo conductores) {
  return std::llround(r.numero(seccion) * 10.0) * r.entero(conductores);
}

}  // namespace

// Compares total areas, not single sections: two conductors of 50 (1000 tenths) win over one of 95
// (950). On a tie the section by current stays, and voltage drop goes before short circuit.
// Section and conductor count are taken from the same criterion, since either alone would mean
// nothing.
void elegir_seccion_final(calculo_bt& r) {
  const long long a = area(r, campo::seccion, campo::n_circuint);
  const long long b = area(r, campo::secc_ct, campo::n_circuct);
  const long long c = area(r, campo::secc_ctc, campo::n_circucc);
  campo seccion = campo::seccion;
  campo conductores = campo::n_circuint;
  if (b > a && b >= c) {
    seccion = campo::secc_ct;
    conductores = campo::n_circuct;
  } else if (c > a && c > b) {
    seccion = campo::secc_ctc;
    conductores = campo::n_circucc;
  }
  r.fijar_numero(campo::seccion_final, r.numero(seccion));
  r.fijar_numero(campo::n_circu_f, r.numero(conductores));
}

namespace {

double minimo_rbt(const calculo_bt& r, const bd_dis_cable& bd, variante_motor variante) {
  const bool cobre = r.empieza_por(campo::conduc, "C");
  const auto fila = bd.instalacion(r.entero(campo::inst1));
  double minimo = fila ? (cobre ? fila->secc_min_cu : fila->secc_min_al) : 0.0;
  // 0 in the table, or no row, means no minimum is given there. Aluminium then gets 16 and buried
  // copper 6, while copper in air keeps 0, which calcular takes as no minimum.
  if (minimo == 0.0) {
    if (!cobre)
      minimo = 16.0;
    else if (variante == variante_motor::enterrado)
      minimo = 6.0;
  }
  return minimo;
}

std::string texto_entero(const calculo_bt& r, campo c) { return std::to_string(r.entero(c)); }

}  // namespace

variante_motor variante_de(const calculo_bt& r) {
  // Whatever does not begin with "E" counts as in air here; comprobar_tipo is stricter and stops
  // at a type that is neither "E" nor "A".
  return r.empieza_por(campo::tipo_inst, "E") ? variante_motor::enterrado : variante_motor::aereo;
}

void copiar_factores_cdt(calculo_bt& r, variante_motor variante) {
  r.fijar_numero(campo::fact_agrupa_cdt, r.numero(campo::fact_agrupa));
  if (variante == variante_motor::aereo)
    r.fijar_numero(campo::fact_bandejas_cdt, r.numero(campo::fact_bandejas));
}

// 0 stands for "no result" in these fields, and the report relies on it to print its short-circuit
// and voltage-drop values as not applicable.
void borrar_resultados(calculo_bt& r) {
  for (campo c :
       {campo::seccion, campo::n_circuint, campo::intmax, campo::secc_ctc, campo::n_circucc, campo::secc_ct,
        campo::n_circuct, campo::seccion_final, campo::n_circu_f, campo::intmax_cdt, campo::secc_cdt_temp})
    r.fijar_numero(c, 0.0);
}

std::string texto_seccion(double seccion) {
  // One decimal, dropped when it is 0.
  std::string t = formatear_decimal(seccion, 1);
  if (t.size() >= 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
  t += " mm\u00B2";
  return t;
}

double factor_agrupacion_final(const calculo_bt& r, variante_motor variante) {
  if (variante == variante_motor::aereo && r.empieza_por(campo::band, "S")) {
    double f = 1.0;
    for (campo c : {campo::fact_bandejas, campo::fact_capas})
      if (r.numero(c) != 0.0) f *= r.numero(c);
    return f;
  }
  return r.numero(campo::fact_agrupa);
}

resultado_calculo calcular(calculo_bt& r, const bd_dis_cable& bd, receptor_mensajes& receptor,
                           variante_motor variante, estado_motor& estado) {
  resultado_calculo resultado;
  textos_resultado& t = resultado.textos;
  t.mostrar_circuitos_vivienda = r.entero(campo::inst1) == 8;
  // The state belongs to the caller and may hold the error of an earlier run. Without this reset,
  // a run that skips the voltage drop would also skip the minimum section below.
  estado.error_ct = false;
  // Besides its results the engine writes only these numbers, so they are
  // all a stop must put back: much cheaper than a copy of the record.
  std::array<double, campos_de_trabajo.size()> antes{};
  for (std::size_t i = 0; i < campos_de_trabajo.size(); ++i) antes[i] = r.numero(campos_de_trabajo[i]);

  try {
    comprobar_tipo(r, variante);
    contexto_motor cm{r, bd, receptor, variante, estado, {}, {}, {}};

    // The factor screens store 1; more than the bound only comes from a
    // damaged file, and would be taken as a result unchecked.
    const int n_circu = r.entero(campo::n_circu);
    if (n_circu > max_conductores_fase)
      throw calculo_detenido("El cálculo empieza con " + std::to_string(n_circu) +
                             " conductores en paralelo por fase, más del máximo de " +
                             std::to_string(max_conductores_fase) +
                             ": el fichero de cálculo está dañado. Vuelva a hacer el cálculo.");
    // With 90 A and three conductors each carries 30 A; with one or none the field is 0. The
    // starting count must be in n_circuint before the section by current is calculated.
    r.fijar_numero(campo::inten_calc, n_circu > 1 ? r.numero(campo::intensidad) / n_circu : 0.0);
    r.fijar_numero(campo::n_circuint, n_circu);
    calcular_seccion_intensidad_bt(cm);

    const bool con_corto = r.numero(campo::int_corto) != 0.0 && r.numero(campo::tiempo_dis) != 0.0;
    if (con_corto) {
      calcular_seccion_corto_bt(cm);
    } else {
      r.fijar_numero(campo::secc_ctc, 0.0);
      // The buried variant leaves n_circucc as it was; with a section of 0 its area still counts
      // as 0 in elegir_seccion_final.
      if (variante == variante_motor::aereo) r.fijar_numero(campo::n_circucc, 0.0);
    }

    bool caida_calculada = false;
    if (r.numero(campo::longitud_linea) != 0.0 && r.numero(campo::caida_tension) != 0.0) {
      calculo_caida_de_tension(cm);
      if (!estado.error_ct) {
        calculo_cdt_temperatura(cm);
        caida_calculada = true;
      }
    }
    // Covers both a drop that was not asked for and one that ended in error, so that values from
    // an earlier run cannot win the choice of the final section.
    if (!caida_calculada) {
      r.fijar_numero(campo::secc_ct, 0.0);
      r.fijar_numero(campo::n_circuct, 0.0);
    }

    elegir_seccion_final(r);
    if (!estado.error_ct) {
      const double minimo = minimo_rbt(r, bd, variante);
      // The minimum applies to the single conductor, whatever the total area: a final section of 4
      // with a minimum of 6 becomes 6, and the conductor count stays the same.
      if (minimo != 0.0 && r.numero(campo::seccion_final) < minimo) {
        r.fijar_numero(campo::seccion_final, minimo);
        t.mostrar_rbt = true;
      }
    }

    // A factor out of all measure (a damaged file's) gives values that no
    // field holds: no result, and the save would refuse them anyway.
    for (std::size_t i = 0; i < numero_campos; ++i) {
      const definicion_campo& d = campos_calculo_bt()[i];
      if (d.tipo != tipo_campo::numero) continue;
      if (cabe_holgado(r.numero(static_cast<campo>(i)), d)) continue;
      const std::string v = formatear_decimal(r.numero(static_cast<campo>(i)), d.decimales);
      if (v.size() > static_cast<std::size_t>(d.ancho))
        throw calculo_detenido("El valor " + v + " del campo " + std::string(d.nombre) + " no cabe en sus " +
                               std::to_string(d.ancho) +
                               " caracteres: revise los datos y los factores del cálculo.");
    }

    t.secc_int = texto_seccion(r.numero(campo::seccion));
    t.ncircu_int = texto_entero(r, campo::n_circuint);
    // The texts of a criterion that was not calculated stay empty rather than showing a section of
    // 0.
    if (con_corto) {
      t.secc_ccto = texto_seccion(r.numero(campo::secc_ctc));
      t.ncircu_ccto = texto_entero(r, campo::n_circucc);
    }
    if (caida_calculada) {
      t.secc_ct = texto_seccion(r.numero(campo::secc_ct));
      t.ncircu_ct = texto_entero(r, campo::n_circuct);
    }
    t.secc_final = texto_seccion(r.numero(campo::seccion_final));
    t.ncircu_final = texto_entero(r, campo::n_circu_f);
    t.mostrar_int_max = true;
    // intmax is multiplied by the conductors in parallel: 120.5 with two conductors is shown as
    // "241.00 A".
    t.int_max = formatear_decimal(r.numero(campo::intmax) * r.entero(campo::n_circuint), 2) + " A";
    const double agrupa = factor_agrupacion_final(r, variante);
    t.fact_agrupa_int = formatear_decimal(agrupa, 2);
    // The unrounded factor decides, so 0.999 is shown as "1.00" but in bold.
    t.fact_agrupa_negrita = agrupa != 1.0;
    resultado.desenlace = desenlace_calculo::resultados;
    return resultado;
  } catch (const calculo_detenido& e) {
    receptor.mensaje(e.what());
  } catch (const error_usuario& e) {
    receptor.mensaje(e.what());
  }

  // Both kinds of stop arrive here after their message. The results are cleared after the working
  // fields are restored, so they end at 0 even if a field were in both lists.
  for (std::size_t i = 0; i < campos_de_trabajo.size(); ++i) r.fijar_numero(campos_de_trabajo[i], antes[i]);
  borrar_resultados(r);
  // This flag depends only on the installation code, not on the run, so it outlives the reset of
  // the texts.
  const bool vivienda = t.mostrar_circuitos_vivienda;
  t = textos_resultado{};
  t.mostrar_circuitos_vivienda = vivienda;
  resultado.desenlace = desenlace_calculo::detenido;
  return resultado;
}

}  // namespace kolmatra
