/*
 * Re-checks the voltage drop with the conductor at the temperature its load gives it, and enlarges
 * the cable until the drop fits the permitted value. Each pass turns the ratio of current to
 * ampacity into a temperature, then a resistivity, then a drop; a failing pass asks
 * siguiente_seccion for a larger section or another count of conductors. The record is both input
 * and working state, since the derating reads the trial count from it. The run ends either by
 * writing the accepted ampacity, with the section and count if they changed, or by throwing
 * calculo_detenido.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "sizing/caida_tension.h"
#include "sizing/calcular.h"
#include "sizing/criterios.h"
#include "sizing/escala_secciones.h"
#include "sizing/factores.h"
#include "sizing/formulas.h"

namespace kolmatra {

void calculo_cdt_temperatura(contexto_motor& cm) {
  calculo_bt& r = cm.registro;
  // The stepping goes no higher than the largest section the cable's table
  // rates: above it every trial lacks a current, and walking through them
  // would keep the check among large sections until the bound stops it,
  // where more conductors of a rated section would do.
  double tabulada_mayor = 0.0;
  for (const fila_ampacidad& fila : cm.c_secc_p)
    if (fila.intensidad > 0.0) tabulada_mayor = std::max(tabulada_mayor, fila.seccion);
  // With no rated row in the table, maxima is 0, so the first step finds nothing and the check
  // stops with its message.
  const double maxima = std::min(cm.secc_max_permitida(), tabulada_mayor);
  const std::vector<double> disponibles = cm.bd.secciones_disponibles();

  r.fijar_numero(campo::n_circu_cdt_temp, r.numero(campo::n_circuint));
  const double i = corriente_caida(r);
  const double cosenofi = cm.cosenofi ? *cm.cosenofi : cosenofi_calculo(r);
  const bool trifasica = r.entero(campo::tipo_cor) == 1;
  const bool aluminio = r.empieza_por(campo::conduc, "A");
  const double tmax = temperatura_maxima(cm.cable.aislamiento);
  // The conductor heats up from its surroundings: the soil when buried, the air otherwise.
  const double t0 = r.numero(cm.variante == variante_motor::enterrado ? campo::temp_suelo : campo::temp_amb);
  const double l = r.numero(campo::longitud_linea);
  const double x = r.numero(campo::reactancia);
  const double permitida = r.numero(campo::caida_tension);

  double s = r.numero(campo::seccion);
  // The first pass judges the ampacity solution itself, so it takes the stored intmax times its
  // conductors and needs no table lookup.
  double imax = r.numero(campo::intmax) * r.entero(campo::n_circuint);
  // The check's product depends on the count alone, which most steps keep.
  int n_producto = 0;
  // The count 0 in n_producto matches no real trial, so the first rated section after pass 1
  // computes the product.
  double producto = 0.0;
  int n = r.entero(campo::n_circu_cdt_temp);
  for (int pasada = 1;; ++pasada) {
    // A section the cable's table has no current for is not made: the check
    // steps past it.
    bool tabulada = true;
    if (pasada > 1) {
      const double imax_una = cm.imax_tabulada(s);
      tabulada = imax_una > 0.0;
      if (tabulada) {
        if (n_producto != n) {
          // A current of 1.0 makes factores_cdt return the bare product, which can then be reused
          // for other sections with the same count.
          producto = factores_cdt(r, cm.bd, cm.variante, cm.estado, 1.0);
          n_producto = n;
        }
        imax = imax_una * producto * n;
      }
    }
    if (tabulada) {
      // Written as a negation so that a NaN stops here too; formula_temperatura divides by imax.
      if (!(imax > 0.0))
        throw calculo_detenido(
            "La intensidad admisible de la solución por intensidad es 0: no se puede comprobar "
            "la caida de tensión a la temperatura del conductor.");
      const double gamma = 1.0 / formula_ro(formula_temperatura(t0, tmax, i, imax), aluminio);
      const double caida = trifasica ? formula_ct_trifasica(l, i, cosenofi, gamma, s, x, n)
                                     : formula_ct_monofasica(l, i, cosenofi, gamma, s, x, n);
      if (caida <= permitida) {
        // When the ampacity solution passes at once, the section fields keep their values and only
        // the ampacity of the section already in secc_ct is worked out.
        if (pasada == 1) {
          const double imax_ct = cm.imax_tabulada(r.numero(campo::secc_ct));
          r.fijar_numero(campo::intmax_cdt, factores_cdt(r, cm.bd, cm.variante, cm.estado, imax_ct) *
                                                r.entero(campo::n_circuct));
        } else {
          // s can come from the list of available sections, so it is brought up to the ladder
          // before it is stored.
          r.fijar_numero(campo::secc_ct, normalizar_seccion(s));
          r.fijar_numero(campo::secc_cdt_temp, normalizar_seccion(s));
          r.fijar_numero(campo::n_circuct, n);
          r.fijar_numero(campo::intmax_cdt, imax);
        }
        return;
      }
    }

    // Reached both when the drop is too high and when the section has no tabulated current; in the
    // second case no drop was computed.
    const auto paso = siguiente_seccion(s, n, maxima, disponibles);
    if (!paso)
      throw calculo_detenido(
          tabulada ? "La comprobación de la caida de tensión a la temperatura del conductor no "
                     "encuentra una sección disponible mayor que " +
                         texto_seccion(s) + " para el cable elegido: no se puede completar el cálculo."
                   : "La comprobación de la caida de tensión a la temperatura del conductor llega "
                     "a " +
                         texto_seccion(s) +
                         ", sección sin intensidad admisible en la tabla del cable elegido, y no "
                         "hay una sección disponible mayor: no se puede completar el cálculo.");
    // A step adds at most one conductor, so from 20 in parallel a step to 21 stops the run.
    if (paso->conductores > max_conductores_fase)
      throw calculo_detenido(
          texto_ni_con_maximo() +
          " se cumple la caida de tensión permitida a la temperatura del conductor. Revise la "
          "longitud de la línea y la caida de tensión permitida, o elija otro cable.");
    // Each step must enlarge the total section, or the passes never end.
    if (!(paso->seccion * paso->conductores > s * n))
      throw calculo_detenido(
          "La comprobación de la caida de tensión a la temperatura del conductor no aumenta la "
          "sección total desde " +
          std::to_string(n) + " × " + texto_seccion(s) +
          ": no se puede completar el cálculo. Revise la tabla de secciones disponibles.");
    // factores_cdt takes its group from this field and not from n, so the field must change before
    // the next pass derates.
    if (paso->conductores != n) r.fijar_numero(campo::n_circu_cdt_temp, paso->conductores);
    n = paso->conductores;
    s = paso->seccion;
  }
}

}  // namespace kolmatra
