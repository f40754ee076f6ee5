#pragma once

#include <string>

namespace kolmatra {

// Decimal rounding: the double is read to 15 significant digits, as printf
// "%.15g" reads it, and that decimal is rounded halves away from zero. So a
// product keeps its decimal value: 0.75 x 0.70 -> 0.53 (the double is
// 0.52499...), 2.675 -> 2.68, 1.005 -> 1.01. Non-finite values come back
// unchanged.
double redondear(double valor, int decimales);

// The value rounded as above and written with exactly `decimales` decimals,
// a "." as decimal point and no sign on a zero ("-0.00" never appears).
std::string formatear_decimal(double valor, int decimales);

}  // namespace kolmatra
