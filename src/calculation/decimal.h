#pragma once

#include <string>

namespace kolmatra {

// Decimal rounding, halves away from zero, done on the shortest decimal text
// that reads back as the same double: 2.675 -> 2.68, 1.005 -> 1.01.
// Non-finite values come back unchanged.
double redondear(double valor, int decimales);

// The value rounded as above and written with exactly `decimales` decimals,
// a "." as decimal point and no sign on a zero ("-0.00" never appears).
std::string formatear_decimal(double valor, int decimales);

}  // namespace kolmatra
