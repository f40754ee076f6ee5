#pragma once

namespace kolmatra {

class gestor_pantallas;

// Registers every screen of a calculation; the executable and the tests
// share it, so both open the same screens by name.
void registrar_pantallas(gestor_pantallas& gestor);

}  // namespace kolmatra
