#include "results/registro_resultados.h"

#include "app/gestor_pantallas.h"

namespace kolmatra {

void registrar_pantallas_resultados(gestor_pantallas& /*gestor*/) {}

}  // namespace kolmatra
