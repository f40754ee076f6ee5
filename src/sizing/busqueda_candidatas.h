#pragma once

#include <optional>
#include <span>

#include "database/bd_dis_cable.h"
#include "sizing/escala_secciones.h"

namespace kolmatra {

// For a required total section: the fewest conductors per phase (1 to 20)
// for which the candidate list holds a section at or above S / n within the
// largest section; the section is rounded up to the ladder. nullopt when 20
// are not enough.
std::optional<paso_seccion> buscar_en_candidatas(std::span<const fila_ampacidad> candidatas, double requerida,
                                                 double seccion_max);

}  // namespace kolmatra
