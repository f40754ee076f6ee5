#include "factors/reglas_aire.h"

#include <algorithm>

namespace kolmatra::aire {
namespace {

// clang-format off
constexpr std::array<std::array<const char*, columnas>, filas> celdas = {{
    {"1.00", "0.80", "0.70", "0.70", "0.55", "0.50", "0.45", "0.40", "0.40"},
    {"1.00", "0.85", "0.80", "0.75", "0.70", "0.70", "0.70", "0.70", "0.70"},
    {"0.95", "0.80", "0.70", "0.70", "0.65", "0.60", "0.60", "0.60", "0.60"},
    {"1.00", "0.89", "0.80", "0.75", "0.75", "0.75", "0.75", "0.75", "0.75"},
}};
// clang-format on

bool empieza(std::string_view texto, std::string_view literal) {
  return texto.substr(0, literal.size()) == literal;
}

bool uno_de(int valor, std::initializer_list<int> lista) {
  return std::find(lista.begin(), lista.end(), valor) != lista.end();
}

}  // namespace

int circu_ad_de_cuenta(int boton) {
  if (boton < 1 || boton > columnas) return 0;
  return totales[static_cast<std::size_t>(boton - 1)] - 1;
}

int cuenta_de_circu_ad(int circu_ad) {
  for (int b = 1; b <= columnas; ++b)
    if (circu_ad_de_cuenta(b) == circu_ad) return b;
  return 0;
}

const char* texto_celda(int columna, int fila) {
  if (columna < 1 || columna > columnas || fila < 1 || fila > filas) return "";
  return celdas[static_cast<std::size_t>(fila - 1)][static_cast<std::size_t>(columna - 1)];
}

bool agrupacion_fija(int inst1, int inst2) { return inst1 == 1 && inst2 == 20; }

std::vector<int> filas_activadas(int inst1, int inst2, int inst3) {
  if (inst1 == 1 || inst1 == 3) {
    if (inst2 == 20) return inst3 == 42 ? std::vector<int>{3} : std::vector<int>{2};
    if (inst2 == 25) return {4};
    return {};
  }
  if (uno_de(inst3, {28, 29})) return {1};
  if (inst3 == 30) return {3, 2, 1};
  if (uno_de(inst3, {32, 33, 34, 35, 36, 39, 40})) return {1};
  if (inst3 == 41) return {2, 1};
  if (inst3 == 42) return {3, 1};
  if (inst2 == 18) return {1};
  if (inst2 == 25) return {4};
  if (inst2 == 27) return {1};
  return {};
}

std::optional<columna_temp_aire> columna_temperatura(int inst1, int inst2, std::string_view aislamiento) {
  if (inst1 == 1 || inst1 == 3 || (inst1 == 7 && inst2 == 25) ||
      ((inst1 == 2 || inst1 == 4) && uno_de(inst2, {20, 22, 23})))
    return columna_temp_aire::especial;
  if (empieza(aislamiento, "PVC") || empieza(aislamiento, "Z1")) return columna_temp_aire::pvc;
  if (empieza(aislamiento, "XLPE") || empieza(aislamiento, "EPR")) return columna_temp_aire::xlpe;
  return std::nullopt;
}

double factor_agrupacion(const bd_dis_cable& bd, int inst1, int inst2, int total, int fila) {
  if (agrupacion_fija(inst1, inst2)) {
    if (total == 2) return factor_fijo_2;
    if (total == 5 || total == 6) return factor_fijo_6;
  }
  const double f = bd.factor_agrup_aire(total, fila);
  return f == 0.0 ? 1.0 : f;
}

}  // namespace kolmatra::aire
