#include "sizing/busqueda_candidatas.h"

namespace kolmatra {

std::optional<paso_seccion> buscar_en_candidatas(std::span<const fila_ampacidad> candidatas, double requerida,
                                                 double seccion_max) {
  for (int n = 1; n <= max_conductores_fase; ++n) {
    const double por_conductor = requerida / n;
    for (const fila_ampacidad& f : candidatas) {
      if (f.seccion < por_conductor) continue;
      // The list ascends: the first at or above is the smallest, and when it
      // is too large for the cable so is every later one.
      if (f.seccion <= seccion_max) return paso_seccion{normalizar_seccion(f.seccion), n};
      break;
    }
  }
  return std::nullopt;
}

}  // namespace kolmatra
