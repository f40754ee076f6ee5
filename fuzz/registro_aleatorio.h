#pragma once

// Builds a calculation record from fuzzer bytes: every field gets a value
// from its domain (when the caller gives one) or beyond it: any bytes in a
// text, any double in a number (NaN, infinities, huge, tiny, negative, zero).

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "calculation/calculo_bt.h"

namespace kolmatra {

// Values a field normally takes, as text for texts, as numbers for numbers.
struct dominio_campo {
  std::vector<std::string> textos;
  std::vector<double> numeros;
};
using dominios = std::map<campo, dominio_campo>;

inline double numero_aleatorio(FuzzedDataProvider& datos, const dominio_campo* dominio) {
  static constexpr std::array especiales = {
      0.0, -0.0, 1.0, -1.0, 0.5, 1e-300, -1e-300, 5e-324, 1e300, -1e300,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), 2147483648.0, 9999999999.0, 1e10};
  switch (datos.ConsumeIntegralInRange<int>(0, 4)) {
    case 0: return datos.PickValueInArray(especiales);
    case 1: return datos.ConsumeIntegralInRange<int>(-100, 1000);
    case 2: return datos.ConsumeFloatingPoint<double>();
    case 3: return datos.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
    default:
      if (dominio && !dominio->numeros.empty())
        return dominio->numeros[datos.ConsumeIntegralInRange<std::size_t>(0, dominio->numeros.size() - 1)];
      return datos.ConsumeIntegralInRange<int>(0, 20);
  }
}

inline std::string texto_aleatorio(FuzzedDataProvider& datos, const definicion_campo& d,
                                   const dominio_campo* dominio) {
  if (dominio && !dominio->textos.empty() && datos.ConsumeIntegralInRange<int>(0, 3) != 0)
    return dominio->textos[datos.ConsumeIntegralInRange<std::size_t>(0, dominio->textos.size() - 1)];
  return datos.ConsumeRandomLengthString(static_cast<std::size_t>(d.ancho) * 2 + 2);
}

inline calculo_bt registro_aleatorio(FuzzedDataProvider& datos, const dominios& doms = {}) {
  calculo_bt r;
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    const definicion_campo& d = definicion(c);
    const auto it = doms.find(c);
    const dominio_campo* dominio = it == doms.end() ? nullptr : &it->second;
    switch (d.tipo) {
      case tipo_campo::flag: r.fijar_flag(c, datos.ConsumeBool()); break;
      case tipo_campo::numero: r.fijar_numero(c, numero_aleatorio(datos, dominio)); break;
      case tipo_campo::texto: r.fijar_texto(c, texto_aleatorio(datos, d, dominio)); break;
    }
  }
  return r;
}

}  // namespace kolmatra
