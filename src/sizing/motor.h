#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/estado_motor.h"
#include "sizing/receptor_mensajes.h"

// Internal to the engine: what its steps share during one "Calcular".

namespace kolmatra {

// Ends the calculation: the driver shows the message (when there is one),
// and clears the results.
class calculo_detenido final : public std::runtime_error {
public:
  explicit calculo_detenido(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

struct contexto_motor {
  calculo_bt& registro;
  const bd_dis_cable& bd;
  receptor_mensajes& receptor;
  variante_motor variante;
  estado_motor& estado;

  // Left by the ampacity sizing for the later criteria.
  fila_cable cable;
  clave_ampacidad clave;
  std::vector<fila_ampacidad> c_secc_p;

  double secc_max_permitida() const;
};

}  // namespace kolmatra
