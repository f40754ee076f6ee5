/*
 * Works out the section that the short circuit demands, looks for a step covering it in the
 * candidate list and stores that step's section and conductor count in the record. The list and
 * the section limit come from the ampacity sizing, which must already have run on the same
 * context.
 */
#include <cmath>

#include "sizing/busqueda_candidatas.h"
#include "sizing/criterios.h"
#include "sizing/formulas.h"

namespace kolmatra {

void calcular_seccion_corto_bt(contexto_motor& cm) {
  calculo_bt& r = cm.registro;
  const auto k = constante_cortocircuito(r.texto(campo::conduc), r.texto(campo::aisla));
  if (!k)
    throw calculo_detenido(
        "No hay constante de cortocircuito para el conductor y el aislamiento del cable elegido: "
        "no se puede calcular la sección por cortocircuito.");
  // With K = 100, 5000 A during 0.25 s need 5000 × 0.5 / 100 = 25 mm².
  const double requerida = r.numero(campo::int_corto) * std::sqrt(r.numero(campo::tiempo_dis)) / *k;
  // Written as a negation so that NaN, which sqrt gives for a negative time, is refused too; zero
  // passes.
  if (!(requerida >= 0.0 && std::isfinite(requerida)))
    throw calculo_detenido(
        "La intensidad de cortocircuito y el tiempo de disparo deben ser positivos: no se puede "
        "calcular la sección por cortocircuito.");
  const auto paso = buscar_en_candidatas(cm.c_secc_p, requerida, cm.secc_max_permitida());
  if (!paso)
    throw calculo_detenido(
        texto_ni_con_maximo() +
        " hay una sección del cable elegido que "
        "soporte la intensidad de cortocircuito durante el tiempo de disparo. Revise los datos "
        "de cortocircuito o elija otro cable.");
  r.fijar_numero(campo::secc_ctc, paso->seccion);
  r.fijar_numero(campo::n_circucc, paso->conductores);
}

}  // namespace kolmatra
