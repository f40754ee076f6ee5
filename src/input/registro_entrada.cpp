#include "input/registro_entrada.h"

#include "app/gestor_pantallas.h"

namespace kolmatra {

void registrar_pantallas_entrada(gestor_pantallas& /*gestor*/) {}

}  // namespace kolmatra
