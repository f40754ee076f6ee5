/*
 * Can run before the database is attached, since the cerrar_tablas_base hook is called only when
 * set.
 */
#include "app/tancataula.h"

#include "app/contexto.h"

namespace kolmatra {

void tancataula(contexto& ctx) {
  ctx.calculo.descartar();
  ctx.cables_selec.clear();
  if (ctx.cerrar_tablas_base) ctx.cerrar_tablas_base();
}

}  // namespace kolmatra
