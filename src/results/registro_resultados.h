#pragma once

namespace kolmatra {

class gestor_pantallas;

// Registers the results screens and the report.
void registrar_pantallas_resultados(gestor_pantallas& gestor);

}  // namespace kolmatra
