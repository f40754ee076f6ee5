/*
 * Refills the context's cable list, clearing it first so that an early return leaves no stale
 * cables.
 */
#include "app/contexto.h"

namespace kolmatra {

void cargar_cables_selec(contexto& ctx) {
  ctx.cables_selec.clear();
  if (!ctx.calculo.abierto() || !ctx.bd) return;
  ctx.cables_selec = cargar_cables_selec(ctx.calculo.registro(), *ctx.bd);
}

}  // namespace kolmatra
