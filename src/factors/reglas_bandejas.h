#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"

namespace kolmatra::bandejas {

// The two tray dialogs: multi-core (fact_bandejas_e) and single-core
// (fact_bandejas_f) cables.
enum class variante { multipolar, unipolar };

// The single-core dialog for num_conduc 1, the multi-core one otherwise.
variante variante_de(int num_conduc);

inline constexpr int numero_filas = 17;

// The codes of one tray row.
struct fila {
  int inst_bandejas;  // 1 perforated, 2 vertical perforated, 3 ladders, 4 unperforated
  int distancia;      // 1 touching, 2 spaced
  int n_bandejas;
  int inst3;  // the variant that enables the row
};

const char* titulo(variante v);

// Total circuits of each circuit button (its caption).
std::span<const int> totales(variante v);
// Circuit button 1..n of a total; 0 when no button has it.
int boton_de_total(variante v, long long total);

// n_circu + circu_ad, the run's total of circuits; a damaged file's huge
// counts do not overflow.
long long total_circuitos(const calculo_bt& r);

// Row r (1-17) of the layout.
const fila& fila_de(variante v, int r);
// Whether `inst3` enables row r.
bool fila_habilitada(variante v, int r, int inst3);
// The row with these codes, when `inst3` enables it; 0 otherwise.
int fila_del_registro(variante v, int inst3, int inst_bandejas, int distancia, int n_bandejas);

// The largest-count rule: rows without a value for the largest total
// switch its button (the last one) off.
bool sin_mayor_total(variante v, int r);

// Cell text of (column, row), both from 1: two decimals, or empty.
const char* texto_celda(variante v, int columna, int fila);

// A caption beside rows `primera` to `ultima`; it is enabled with them.
struct rotulo {
  int primera;
  int ultima;
  const char* texto;
};
// The tray-kind captions and the separation captions, top to bottom.
std::span<const rotulo> rotulos_tipo(variante v);
std::span<const rotulo> rotulos_separacion(variante v);

// The layers list: items in order, and num_capas of an item (0 for none).
inline constexpr std::array<const char*, 6> items_capas = {"1        -->(1.00)", "2        -->(0.80)",
                                                           "3        -->(0.73)", "4 o 5    -->(0.70)",
                                                           "6 a 8    -->(0.68)", "9 o más  -->(0.66)"};
int num_capas_de_item(std::string_view item);
// The item index (0-5) that shows num_capas 1-6; nullopt for any other.
std::optional<int> item_de_num_capas(int num_capas);

tabla_bandejas tabla(variante v);

// The messages of "Continuar >>", in the order its checks run.
inline constexpr const char* falta_circuitos = "Seleccione el número total de circuitos de la canalizazión";
inline constexpr const char* falta_fila = "Seleccione el tipo de instalación y el numero de bandejas";
inline constexpr const char* faltan_capas = "Debe seleccionar el número de capas.";
inline constexpr const char* sin_factor = "Error al seleccionar el factor";

// The tray summary of the factor screens: the value text of each code,
// without the leading "--> "; nullopt for a code outside its list.
std::optional<std::string> texto_inst_bandejas(int inst_bandejas);
std::optional<std::string> texto_distancia(int distancia);
std::optional<std::string> texto_num_capas(int num_capas);

}  // namespace kolmatra::bandejas
