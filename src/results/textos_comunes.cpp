/*
 * Turns the stored codes for current, cable make-up and layers into their fixed texts, with "--"
 * for unknown codes, and gives helpers for trimming and comparing.
 */
#include "results/textos_comunes.h"

#include <cmath>

namespace kolmatra::textos {

// Strips spaces and tabs; a blank text comes back empty.
std::string recortar(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// Half a unit of the fourth decimal: 1.18004 matches 1.18, 1.1801 does not.
bool es_codigo(double valor, double codigo) { return std::abs(valor - codigo) < 0.00005; }

std::string tipo_corriente(int tipo_cor) {
  switch (tipo_cor) {
    case 1:
      return "Alterna Trifásica";
    case 2:
      return "Alterna Monofásica";
    case 3:
      return "Continua";
    default:
      return no_aplica;
  }
}

std::string composicion(int uni_tri) {
  switch (uni_tri) {
    case 1:
      return "Conductores aislados o cables unipolares";
    case 2:
      return "Cable/s multiconductor/es";
    default:
      return no_aplica;
  }
}

// Codes from 4 up stand for ranges, not counts.
std::string capas(int num_capas) {
  switch (num_capas) {
    case 1:
      return "1";
    case 2:
      return "2";
    case 3:
      return "3";
    case 4:
      return "4 o 5";
    case 5:
      return "6 a 8";
    case 6:
      return "9 o más";
    default:
      return no_aplica;
  }
}

}  // namespace kolmatra::textos
