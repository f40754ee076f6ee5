#pragma once

#include <string>

#include "sizing/escala_secciones.h"
#include "sizing/motor.h"

namespace kolmatra {

// How the stops at the bound of conductors in parallel begin.
inline std::string texto_ni_con_maximo() {
  return "Ni con " + std::to_string(max_conductores_fase) + " conductores en paralelo por fase";
}

// The criteria of "Calcular", run by the driver in this order. Each stores
// its section and conductors per phase in the record; a criterion that
// cannot end throws calculo_detenido with the message for the user.

// Ampacity, adding conductors in parallel until a tabulated current carries
// the corrected current within 400 mm² and the cable's largest section.
// Leaves the cable row, the ampacity key and the candidate list in cm.
void calcular_seccion_intensidad_bt(contexto_motor& cm);

// Short-circuit: S = I √t / K over the candidate list.
void calcular_seccion_corto_bt(contexto_motor& cm);

// Voltage drop at the cable's conductivity. A required section that is
// negative or has no value shows its message and sets estado.error_ct.
void calculo_caida_de_tension(contexto_motor& cm);

// Re-check of the drop at the conductor's working temperature, starting from
// the ampacity solution and stepping it up while the drop is too high.
void calculo_cdt_temperatura(contexto_motor& cm);

// The final section and count: the criterion with the largest total area
// (section × conductors); ties go to ampacity, then voltage drop, then
// short-circuit.
void elegir_seccion_final(calculo_bt& registro);

}  // namespace kolmatra
