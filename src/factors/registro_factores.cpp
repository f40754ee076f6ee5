#include "factors/registro_factores.h"

#include "app/gestor_pantallas.h"

namespace kolmatra {

void registrar_pantallas_factores(gestor_pantallas& /*gestor*/) {}

}  // namespace kolmatra
