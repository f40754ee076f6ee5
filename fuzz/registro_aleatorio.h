#pragma once

// Builds a calculation record from fuzzer bytes: every field gets a value
// from its domain (when the caller gives one) or beyond it: any bytes in a
// text, any double in a number (NaN, infinities, huge, tiny, negative, zero).

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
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
  static constexpr std::array especiales = {0.0,
                                            -0.0,
                                            1.0,
                                            -1.0,
                                            0.5,
                                            1e-300,
                                            -1e-300,
                                            5e-324,
                                            1e300,
                                            -1e300,
                                            std::numeric_limits<double>::max(),
                                            std::numeric_limits<double>::lowest(),
                                            std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::quiet_NaN(),
                                            2147483648.0,
                                            9999999999.0,
                                            1e10,
                                            2e9,
                                            -2e9,
                                            1999999999.0,
                                            -999999999.0,
                                            1e9};
  // A field with a domain mostly keeps to it, so that runs get past the
  // first checks and reach the deeper steps.
  const bool con_dominio = dominio && !dominio->numeros.empty();
  switch (datos.ConsumeIntegralInRange<int>(0, con_dominio ? 9 : 4)) {
    case 0:
      return datos.PickValueInArray(especiales);
    case 1:
      return datos.ConsumeIntegralInRange<int>(-100, 1000);
    case 2:
      return datos.ConsumeFloatingPoint<double>();
    case 3:
      return datos.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
    case 4:
      return datos.ConsumeIntegralInRange<int>(0, 20);
    default:
      return dominio->numeros[datos.ConsumeIntegralInRange<std::size_t>(0, dominio->numeros.size() - 1)];
  }
}

inline std::string texto_aleatorio(FuzzedDataProvider& datos, const definicion_campo& d,
                                   const dominio_campo* dominio) {
  if (dominio && !dominio->textos.empty() && datos.ConsumeIntegralInRange<int>(0, 3) != 0)
    return dominio->textos[datos.ConsumeIntegralInRange<std::size_t>(0, dominio->textos.size() - 1)];
  return datos.ConsumeRandomLengthString(static_cast<std::size_t>(d.ancho) * 2 + 2);
}

// The value brought within what the field's file column can hold: what a
// damaged file can bring (the largest of its width, a sign, zero).
inline double ajustar_a_columna(double v, const definicion_campo& d) {
  if (!std::isfinite(v)) return v != v ? 0.0 : (v > 0 ? 1e300 : -1e300);
  const int enteros = d.ancho - (d.decimales > 0 ? d.decimales + 1 : 0);
  const double maximo = std::pow(10.0, enteros) - 1.0;
  const double minimo = -(std::pow(10.0, enteros - 1) - 1.0);
  return std::clamp(v, minimo, maximo);
}

// como_fichero: numbers are kept to what their file column can hold.
inline calculo_bt registro_aleatorio(FuzzedDataProvider& datos, const dominios& doms = {},
                                     bool como_fichero = false) {
  calculo_bt r;
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    const definicion_campo& d = definicion(c);
    const auto it = doms.find(c);
    const dominio_campo* dominio = it == doms.end() ? nullptr : &it->second;
    switch (d.tipo) {
      case tipo_campo::flag:
        r.fijar_flag(c, datos.ConsumeBool());
        break;
      case tipo_campo::numero: {
        const double v = numero_aleatorio(datos, dominio);
        r.fijar_numero(c, como_fichero ? ajustar_a_columna(v, d) : v);
        break;
      }
      case tipo_campo::texto:
        r.fijar_texto(c, texto_aleatorio(datos, d, dominio));
        break;
    }
  }
  return r;
}

}  // namespace kolmatra
