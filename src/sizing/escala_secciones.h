#pragma once

#include <array>
#include <optional>
#include <span>

#include "calculation/calculo_bt.h"

namespace kolmatra {

struct fila_cable;

// The fixed section ladder, mm², ascending.
inline constexpr std::array<double, 17> escala_secciones = {1.5, 2.5, 4,   6,   10,  16,  25,  35, 50,
                                                            70,  95,  120, 150, 185, 240, 300, 400};

inline constexpr double seccion_tope = 400.0;

// Most conductors in parallel per phase any criterion may use.
inline constexpr int max_conductores_fase = 20;

// The smallest ladder value at or above the section (1.5 for anything up to
// 1.5). Above 400 there is no ladder value and the section comes back as is.
double normalizar_seccion(double seccion);

// Largest section the cable is made in for the arrangement and current type
// (0: not made so).
double secc_max_permitida(const fila_cable& cable, int uni_tri, int tipo_cor);

struct paso_seccion {
  double seccion = 0.0;
  int conductores = 0;
};

// Next trial of the drop check: the next ladder value with one conductor, or
// the first available section (within seccion_max) that strictly enlarges
// n × s with one conductor fewer, the same count or one more, tried in that
// order. nullopt when none qualifies.
std::optional<paso_seccion> siguiente_seccion(double s, int n, double seccion_max,
                                              std::span<const double> disponibles);

// The same over the record: reads and, when the count changes, rewrites
// n_circu_cdt_temp.
std::optional<double> siguiente_seccion(calculo_bt& registro, double s, double seccion_max,
                                        std::span<const double> disponibles);

}  // namespace kolmatra
