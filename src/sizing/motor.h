#pragma once

#include <array>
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

// The fields a run of "Calcular" rewrites besides its results, which a stop
// zeroes: what a stop puts back.
inline constexpr std::array<campo, 6> campos_de_trabajo = {campo::inten_calc,        campo::fact_agrupa,
                                                           campo::fact_bandejas,     campo::fact_agrupa_cdt,
                                                           campo::fact_bandejas_cdt, campo::n_circu_cdt_temp};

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
  double seccion_max = 0.0;                       // the cable's largest section for the record
  std::optional<double> cosenofi = std::nullopt;  // read once by the voltage-drop sizing

  double secc_max_permitida() const;

  // The tabulated current of one conductor of the section, from c_secc_p
  // (0 when the table has none): calcular_imax without a lookup.
  double imax_tabulada(double seccion) const;
};

}  // namespace kolmatra
