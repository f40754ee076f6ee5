#pragma once

#include <optional>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/estado_motor.h"

namespace kolmatra {

// Which ampacity table, row key and column serve a calculation.
struct despacho_ampacidad {
  std::optional<clave_ampacidad> clave;
  // In air, 1 to 6: the special pair (inst1, inst2) whose cable has an
  // insulation with no column ("Error 1" to "Error 6"). 0 otherwise.
  int error_par = 0;
};

// No clave and error_par 0 means that the insulation has no table.
despacho_ampacidad despachar_ampacidad(const calculo_bt& registro, const fila_cable& cable,
                                       variante_motor variante);

}  // namespace kolmatra
