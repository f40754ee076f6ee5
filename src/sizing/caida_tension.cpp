/*
 * Finds the section that keeps the voltage drop of the line within the permitted value. The
 * current and cos φ are derived from the record first, then the drop formula gives a total
 * section, which is split among parallel conductors. A conductivity or reactance that leaves no
 * usable section sends a message and sets error_ct, and the calculation goes on without this
 * criterion. A bad cos φ or a cable that is too small throws calculo_detenido, which stops the
 * whole calculation.
 */
#include "sizing/caida_tension.h"

#include <cmath>

#include "calculation/decimal.h"
#include "sizing/busqueda_candidatas.h"
#include "sizing/criterios.h"
#include "sizing/formulas.h"

namespace kolmatra {

double corriente_caida(const calculo_bt& r) {
  const double co_rec = r.numero(campo::co_rec);
  double i = r.numero(campo::intensidad);
  // 10 A with a coefficient of 1.25 gives 12.5 A; 0 is skipped because it would cancel the
  // current.
  if (co_rec != 1.0 && co_rec != 0.0) i *= co_rec;
  return i;
}

double cosenofi_calculo(const calculo_bt& r) {
  const auto cosenofi = leer_cosenofi(r.texto(campo::cosenofi));
  if (!cosenofi)
    throw calculo_detenido("El factor de potencia (cos φ) \"" + r.texto_recortado(campo::cosenofi) +
                           "\" no es un número entre 0 y 1: no se puede calcular la sección por "
                           "caida de tensión.");
  return *cosenofi;
}

void calculo_caida_de_tension(contexto_motor& cm) {
  calculo_bt& r = cm.registro;
  const bool trifasica = r.entero(campo::tipo_cor) == 1;
  const double l = r.numero(campo::longitud_linea);
  const double i = corriente_caida(r);
  const double cosenofi = cosenofi_calculo(r);
  cm.cosenofi = cosenofi;
  const double gamma = r.numero(campo::conductividad);
  const double e = r.numero(campo::caida_tension);
  const double x = r.numero(campo::reactancia);

  // What is left of the permitted drop for the resistive term decides
  // whether there is a section at all.
  const double resto = e - termino_reactivo(trifasica, l, i, cosenofi, x);
  // This test and the next come before the formulas, which are therefore not called with no
  // conductivity or with no drop left.
  if (gamma == 0.0) {
    cm.receptor.mensaje(
        "La conductividad del cable es 0: no se puede calcular la sección por caida de tensión, "
        "que no se tiene en cuenta en el resultado.");
    cm.estado.error_ct = true;
    return;
  }
  if (resto == 0.0) {
    cm.receptor.mensaje("Con el valor de reactancia (" + formatear_decimal(x, 2) +
                        ") introducido la caida de tensión permitida se agota en la reactancia y "
                        "la sección por caida de tensión no tiene valor, por favor realice el "
                        "cálculo de nuevo con un valor inferior de reactancia.");
    cm.estado.error_ct = true;
    return;
  }
  const double requerida = trifasica ? formula_secc_ct_trifasica(l, i, cosenofi, gamma, e, x)
                                     : formula_secc_ct_monofasica(l, i, cosenofi, gamma, e, x);
  // With 4 V permitted and a reactive term of 5 V, resto is -1 V: the reactance alone exceeds the
  // limit.
  if (resto < 0.0 || requerida < 0.0) {
    cm.receptor.mensaje("Con el valor de reactancia (" + formatear_decimal(x, 2) +
                        ") introducido el valor de la sección por caida de tensión resulta "
                        "negativo, por favor realice el cálculo de nuevo con un valor inferior de "
                        "reactancia.");
    cm.estado.error_ct = true;
    return;
  }

  // For 150 mm² with candidates 50, 70 and 95 and a limit of 95, one conductor is not enough; two
  // need 75 each, so the result is two of 95.
  const auto paso = buscar_en_candidatas(cm.c_secc_p, requerida, cm.secc_max_permitida());
  if (!paso)
    throw calculo_detenido(
        texto_ni_con_maximo() +
        " hay una sección del cable elegido que "
        "mantenga la caida de tensión dentro de la permitida. Revise la longitud de la línea y la "
        "caida de tensión permitida, o elija otro cable.");
  r.fijar_numero(campo::secc_ct, paso->seccion);
  r.fijar_numero(campo::n_circuct, paso->conductores);
  cm.estado.error_ct = false;
}

}  // namespace kolmatra
