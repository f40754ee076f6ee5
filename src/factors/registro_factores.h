#pragma once

namespace kolmatra {

class gestor_pantallas;

// Registers the correction-factor screens, the factor grid and the tray dialogs.
void registrar_pantallas_factores(gestor_pantallas& gestor);

}  // namespace kolmatra
