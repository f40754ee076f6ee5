#pragma once

#include "calculation/calculo_bt.h"

namespace kolmatra {

// The current of the drop formulas: the design current raised by the
// receptor coefficient (a coefficient of 0 was never given).
double corriente_caida(const calculo_bt& registro);

// cos φ of the record; throws calculo_detenido when it is not a number from
// 0 to 1.
double cosenofi_calculo(const calculo_bt& registro);

}  // namespace kolmatra
