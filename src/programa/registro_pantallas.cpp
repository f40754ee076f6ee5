/*
 * Hands the same screen manager to the input, factor and results modules in turn, so each
 * registers its own screens.
 */
#include "programa/registro_pantallas.h"

#include "factors/registro_factores.h"
#include "input/registro_entrada.h"
#include "results/registro_resultados.h"

namespace kolmatra {

void registrar_pantallas(gestor_pantallas& gestor) {
  registrar_pantallas_entrada(gestor);
  registrar_pantallas_factores(gestor);
  registrar_pantallas_resultados(gestor);
}

}  // namespace kolmatra
