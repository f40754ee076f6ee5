#include "factors/reglas_bandejas.h"

#include <cstddef>

namespace kolmatra::bandejas {
namespace {

constexpr const char* perforadas = "Bandejas perforadas";
constexpr const char* verticales = "Bandejas verticales perforadas";
constexpr const char* escaleras = "Escaleras de cables, abrazaderas, etc";
constexpr const char* no_perforada = "Capa única sobre bandeja NO perforada";
constexpr const char* contacto = "Circuitos en contacto";

constexpr std::array<int, 6> totales_m = {1, 2, 3, 4, 6, 9};
constexpr std::array<int, 3> totales_u = {1, 2, 3};

// clang-format off
constexpr std::array<fila, numero_filas> filas_m = {{
    {1, 1, 1, 37}, {1, 1, 2, 37}, {1, 1, 3, 37},
    {1, 2, 1, 37}, {1, 2, 2, 37}, {1, 2, 3, 37},
    {2, 1, 1, 37}, {2, 1, 2, 37},
    {2, 2, 1, 37}, {2, 2, 2, 37},
    {3, 1, 1, 43}, {3, 1, 2, 43}, {3, 1, 3, 43},
    {3, 2, 1, 43}, {3, 2, 2, 43}, {3, 2, 3, 43},
    {4, 1, 1, 38},
}};
constexpr std::array<fila, numero_filas> filas_u = {{
    {1, 1, 1, 37}, {1, 1, 2, 37}, {1, 1, 3, 37},
    {2, 1, 1, 37}, {2, 1, 2, 37},
    {3, 1, 1, 43}, {3, 1, 2, 43}, {3, 1, 3, 43},
    {1, 2, 1, 37}, {1, 2, 2, 37}, {1, 2, 3, 37},
    {2, 2, 1, 37}, {2, 2, 2, 37},
    {3, 2, 1, 43}, {3, 2, 2, 43}, {3, 2, 3, 43},
    {4, 1, 1, 38},
}};

// The regulation's tables; where a text of the drawn grid differed from the
// factor the database holds for that choice (row 17 at 2 circuits, and the
// single-core ladder row 16 at 3), the cell shows the database's value.
constexpr std::array<std::array<const char*, 6>, numero_filas> celdas_m = {{
    {"1.00", "0.88", "0.82", "0.79", "0.76", "0.73"},
    {"1.00", "0.87", "0.80", "0.77", "0.73", "0.68"},
    {"1.00", "0.86", "0.79", "0.76", "0.71", "0.66"},
    {"1.00", "1.00", "0.98", "0.95", "0.91", ""},
    {"1.00", "0.99", "0.96", "0.92", "0.87", ""},
    {"1.00", "0.98", "0.95", "0.91", "0.85", ""},
    {"1.00", "0.88", "0.82", "0.78", "0.73", "0.72"},
    {"1.00", "0.88", "0.81", "0.76", "0.71", "0.70"},
    {"1.00", "0.91", "0.89", "0.88", "0.87", ""},
    {"1.00", "0.91", "0.88", "0.87", "0.85", ""},
    {"1.00", "0.87", "0.82", "0.80", "0.79", "0.78"},
    {"1.00", "0.86", "0.80", "0.78", "0.76", "0.73"},
    {"1.00", "0.85", "0.79", "0.76", "0.73", "0.70"},
    {"1.00", "1.00", "1.00", "1.00", "1.00", ""},
    {"1.00", "0.99", "0.98", "0.97", "0.96", ""},
    {"1.00", "0.98", "0.97", "0.96", "0.93", ""},
    {"1.00", "0.85", "0.80", "0.75", "0.70", "0.70"},
}};
constexpr std::array<std::array<const char*, 3>, numero_filas> celdas_u = {{
    {"0.98", "0.91", "0.87"},
    {"0.96", "0.87", "0.81"},
    {"0.95", "0.85", "0.78"},
    {"0.96", "0.86", ""},
    {"0.95", "0.84", ""},
    {"1.00", "0.97", "0.96"},
    {"0.98", "0.93", "0.89"},
    {"0.97", "0.90", "0.86"},
    {"1.00", "0.98", "0.96"},
    {"0.97", "0.93", "0.89"},
    {"0.96", "0.92", "0.86"},
    {"1.00", "0.91", "0.89"},
    {"1.00", "0.90", "0.86"},
    {"1.00", "1.00", "1.00"},
    {"0.97", "0.95", "0.93"},
    {"0.96", "0.94", "0.90"},
    {"1.00", "0.85", "0.80"},
}};

constexpr std::array<rotulo, 4> tipo_m = {{
    {1, 6, perforadas}, {7, 10, verticales}, {11, 16, escaleras}, {17, 17, no_perforada}}};
constexpr std::array<rotulo, 7> separacion_m = {{
    {1, 3, contacto},
    {4, 6, "Circuitos separados un diámetro del cable"},
    {7, 8, contacto},
    {9, 10, "Circuitos separados  un diámetro del cable"},
    {11, 13, contacto},
    {14, 16, "Circuitos separados un diámetro del cable"},
    {17, 17, contacto}}};
constexpr std::array<rotulo, 7> tipo_u = {{
    {1, 3, perforadas}, {4, 5, verticales}, {6, 8, escaleras},
    {9, 11, perforadas}, {12, 13, verticales}, {14, 16, escaleras}, {17, 17, no_perforada}}};
constexpr std::array<rotulo, 7> separacion_u = {{
    {1, 3, contacto},
    {4, 5, contacto},
    {6, 8, contacto},
    {9, 11, "Circuitos separados al menos 2 diámetros del cable"},
    {12, 13, "Separados al menos 2 diámetros del cable"},
    {14, 16, "Circuitos separados al menos 2 diámetros del cable"},
    {17, 17, contacto}}};
// clang-format on

constexpr std::array<const char*, 6> textos_capas = {"1", "2", "3", "4 o 5", "6 a 8", "9 o más"};

std::size_t indice(int r) { return static_cast<std::size_t>(r - 1); }
bool en_rango(int r, int n) { return r >= 1 && r <= n; }

}  // namespace

variante variante_de(int num_conduc) { return num_conduc == 1 ? variante::unipolar : variante::multipolar; }

const char* titulo(variante v) {
  return v == variante::multipolar ? "Calculo sección IV (Bandejas multiconductores)"
                                   : "Calculo sección IV (Bandejas unipolares)";
}

std::span<const int> totales(variante v) {
  if (v == variante::multipolar) return totales_m;
  return totales_u;
}

int boton_de_total(variante v, long long total) {
  const auto t = totales(v);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == total) return static_cast<int>(i) + 1;
  return 0;
}

long long total_circuitos(const calculo_bt& r) {
  return static_cast<long long>(r.entero(campo::n_circu)) + r.entero(campo::circu_ad);
}

const fila& fila_de(variante v, int r) {
  const auto& filas = v == variante::multipolar ? filas_m : filas_u;
  return filas.at(indice(r));
}

bool fila_habilitada(variante v, int r, int inst3) {
  return en_rango(r, numero_filas) && fila_de(v, r).inst3 == inst3;
}

int fila_del_registro(variante v, int inst3, int inst_bandejas, int distancia, int n_bandejas) {
  for (int r = 1; r <= numero_filas; ++r) {
    const fila& f = fila_de(v, r);
    if (f.inst3 == inst3 && f.inst_bandejas == inst_bandejas && f.distancia == distancia &&
        f.n_bandejas == n_bandejas)
      return r;
  }
  return 0;
}

bool sin_mayor_total(variante v, int r) {
  if (!en_rango(r, numero_filas)) return false;
  const fila& f = fila_de(v, r);
  if (v == variante::multipolar) return f.distancia == 2;
  return f.inst_bandejas == 2 && f.distancia == 1;
}

const char* texto_celda(variante v, int columna, int fila) {
  if (!en_rango(fila, numero_filas)) return "";
  if (v == variante::multipolar) return en_rango(columna, 6) ? celdas_m[indice(fila)][indice(columna)] : "";
  return en_rango(columna, 3) ? celdas_u[indice(fila)][indice(columna)] : "";
}

std::span<const rotulo> rotulos_tipo(variante v) {
  if (v == variante::multipolar) return tipo_m;
  return tipo_u;
}

std::span<const rotulo> rotulos_separacion(variante v) {
  if (v == variante::multipolar) return separacion_m;
  return separacion_u;
}

int num_capas_de_item(std::string_view item) {
  // Longest texts first: "9 o más" must not be read as a bare "9".
  for (int i = static_cast<int>(textos_capas.size()) - 1; i >= 0; --i) {
    const std::string_view t = textos_capas[static_cast<std::size_t>(i)];
    if (item.substr(0, t.size()) == t) return i + 1;
  }
  return 0;
}

std::optional<int> item_de_num_capas(int num_capas) {
  if (num_capas < 1 || num_capas > static_cast<int>(items_capas.size())) return std::nullopt;
  return num_capas - 1;
}

tabla_bandejas tabla(variante v) {
  return v == variante::multipolar ? tabla_bandejas::fact_bandejas_multi_a
                                   : tabla_bandejas::fact_bandejas_unipo_a;
}

std::optional<std::string> texto_inst_bandejas(int inst_bandejas) {
  switch (inst_bandejas) {
    case 1:
      return perforadas;
    case 2:
      return verticales;
    case 3:
      return escaleras;
    case 4:
      return no_perforada;
    default:
      return std::nullopt;
  }
}

std::optional<std::string> texto_distancia(int distancia) {
  if (distancia == 1) return "En contacto";
  if (distancia == 2) return "Separados";
  return std::nullopt;
}

std::optional<std::string> texto_num_capas(int num_capas) {
  const auto i = item_de_num_capas(num_capas);
  if (!i) return std::nullopt;
  return textos_capas[static_cast<std::size_t>(*i)];
}

}  // namespace kolmatra::bandejas
