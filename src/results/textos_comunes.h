#pragma once

#include <string>
#include <string_view>

// Texts that the results screen and the report write alike.

namespace kolmatra::textos {

inline constexpr const char* no_aplica = "--";

// Without leading and trailing blanks.
std::string recortar(std::string_view s);

// Stored numbers hold four decimals at most, so a code compares exactly at
// that resolution.
bool es_codigo(double valor, double codigo);

// tipo_cor 1 to 3; "--" for any other.
std::string tipo_corriente(int tipo_cor);
// uni_tri 1 and 2; "--" for any other.
std::string composicion(int uni_tri);
// The layer codes 1 to 6 of the trays; "--" for any other.
std::string capas(int num_capas);

}  // namespace kolmatra::textos
