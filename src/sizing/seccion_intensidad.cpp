/*
 * Sizes the cable by admissible current: it loads the cable, its table key and its candidate
 * sections into the shared context, then adds conductors per phase until one section carries the
 * corrected share of the current. Later criteria read what preparar_cable leaves in the context,
 * so this sizing has to run before them. Every dead end throws calculo_detenido.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "sizing/criterios.h"
#include "sizing/despacho_ampacidad.h"
#include "sizing/escala_secciones.h"
#include "sizing/factores.h"

namespace kolmatra {

double contexto_motor::secc_max_permitida() const { return seccion_max; }

double contexto_motor::imax_tabulada(double seccion) const {
  // Sections meet in thousandths, as the table lookups compare them.
  const long long buscada = std::llround(seccion * 1000.0);
  // Of several rows with the same section the lowest current wins. Two sections equal in
  // thousandths differ by 0.001 at most, so the 0.002 test discards no real match.
  const fila_ampacidad* menor = nullptr;
  for (const fila_ampacidad& f : c_secc_p)
    if (std::abs(f.seccion - seccion) < 0.002 && std::llround(f.seccion * 1000.0) == buscada &&
        (!menor || f.intensidad < menor->intensidad))
      menor = &f;
  return menor ? menor->intensidad : 0.0;
}

namespace {

// The order matters: the key is derived from the loaded cable, and the candidate list from the
// key.
void preparar_cable(contexto_motor& cm) {
  const int id = cm.registro.entero(campo::num_cable);
  auto cable = cm.bd.cable(id);
  if (!cable)
    throw calculo_detenido("El cable del cálculo (número " + std::to_string(id) +
                           ") no está en la base de datos de cables: no se puede calcular.");
  cm.cable = std::move(*cable);

  const despacho_ampacidad d = despachar_ampacidad(cm.registro, cm.cable, cm.variante);
  if (d.error_par != 0) throw calculo_detenido("Error " + std::to_string(d.error_par));
  if (!d.clave) {
    // Trailing spaces are cut only for the message; the cable in the context keeps its text.
    std::string aislamiento = cm.cable.aislamiento;
    while (!aislamiento.empty() && aislamiento.back() == ' ') aislamiento.pop_back();
    throw calculo_detenido("No hay tabla de intensidades admisibles para el aislamiento \"" + aislamiento +
                           "\" del cable elegido: no se puede calcular.");
  }
  cm.clave = *d.clave;
  cm.seccion_max =
      secc_max_permitida(cm.cable, cm.registro.entero(campo::uni_tri), cm.registro.entero(campo::tipo_cor));
  // The key stays for the whole calculation, and so does its list.
  cm.c_secc_p = cm.bd.candidatas(cm.clave);
}

}  // namespace

void calcular_seccion_intensidad_bt(contexto_motor& cm) {
  calculo_bt& r = cm.registro;
  preparar_cable(cm);
  // Read after preparar_cable, since seccion_max is 0 until then.
  const double maxima = cm.secc_max_permitida();

  for (;;) {
    // A non-zero inten_calc is the share of one conductor and takes precedence; on zero the full
    // current is used.
    const double inicial =
        r.numero(campo::inten_calc) != 0.0 ? r.numero(campo::inten_calc) : r.numero(campo::intensidad);
    const double corregida = factores(r, cm.bd, cm.variante, cm.estado, inicial);

    const auto elegida = cm.bd.seleccion(cm.clave, corregida);
    r.fijar_numero(campo::seccion, elegida ? elegida->seccion : 0.0);
    r.fijar_numero(campo::intmax, elegida ? elegida->intensidad : 0.0);

    const double seccion = r.numero(campo::seccion);
    if (elegida && seccion <= seccion_tope && seccion <= maxima) {
      // The table value is scaled by the applied factor, so the record keeps the current admitted
      // under the installation's conditions.
      r.fijar_numero(campo::intmax, r.numero(campo::intmax) * cm.estado.factor_aplicado);
      // Below one (only a damaged file brings it) counts as one, as the
      // stepping below does.
      if (r.entero(campo::n_circuint) < 1) r.fijar_numero(campo::n_circuint, 1);
      return;
    }

    const int n = std::max(r.entero(campo::n_circuint), 1);
    if (n >= max_conductores_fase)
      throw calculo_detenido(
          texto_ni_con_maximo() +
          " hay una sección del cable elegido que admita la "
          "intensidad de cálculo en esta instalación. Elija otro cable o revise los datos de la "
          "instalación.");
    r.fijar_numero(campo::n_circuint, n + 1);
    // The share is taken from the full current, not from the previous share: 600 A gives 300 A
    // with two conductors and 200 A with three.
    r.fijar_numero(campo::inten_calc, r.numero(campo::intensidad) / (n + 1));
  }
}

}  // namespace kolmatra
