#pragma once

namespace kolmatra {

class gestor_pantallas;

// Registers the input screens, from the installation type to the load data.
void registrar_pantallas_entrada(gestor_pantallas& gestor);

}  // namespace kolmatra
