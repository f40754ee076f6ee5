#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"

// The sweep over the shipped database: every installation the input screens
// permit, every cable they accept for it, every arrangement and current type
// the current-type screen offers, with a few loads and protection and drop
// data. Each record is built as the input and factor screens leave it, ready
// for "Calcular". Shared by the sweep test and the benchmarks.

namespace kolmatra::pruebas {

// An installation as chosen on steps I to III: the type the user picked
// (2 under the special underground rule), system and variant (0 = none).
struct instalacion_elegida {
  int tipo = 0;
  int sistema = 0;
  int variante = 0;
};

// The record's inst1 for the choice: 7 under the special underground rule.
int inst1_registro(const instalacion_elegida& instalacion);

// Every permitted (type, system, variant), in screen order.
std::vector<instalacion_elegida> instalaciones_permitidas();

// Short-circuit data: int_corto (A) and tiempo_dis (s); 0 = not given.
struct datos_corto {
  double int_corto = 0.0;
  double tiempo_dis = 0.0;
};

// Voltage-drop data: length (m), drop (% of the voltage), reactance (Ω/km,
// used for alternating current only).
struct datos_caida {
  double longitud = 0.0;
  double porcentaje = 0.0;
  double reactancia = 0.0;
};

// The factor screens as a user leaves them: untouched (their defaults), or
// grouped with other circuits in a hot site (and with motor coefficients
// where the load screen offers them).
enum class juego_factores { defecto, exigente };

struct caso_barrido {
  instalacion_elegida instalacion;
  int cable = 0;     // cables_bt ID
  int uni_tri = 0;   // 1 single-core, 2 multi-conductor
  int tipo_cor = 0;  // 1 three-phase, 2 single-phase, 3 direct current
  double intensidad = 0.0;
  datos_corto corto;
  datos_caida caida;
  juego_factores factores = juego_factores::defecto;

  std::string descripcion() const;
};

inline constexpr double intensidades_barrido[] = {1, 16, 80, 315, 1000, 2000};
inline constexpr datos_corto cortos_barrido[] = {{0, 0}, {4500, 0.5}, {25000, 1.0}};
inline constexpr datos_caida caidas_barrido[] = {{0, 0, 0}, {30, 3, 0}, {250, 5, 0.10}};

// The arrangements (uni_tri) and current types (tipo_cor) that the
// current-type screen lets the user continue with, for a cable under the
// record's installation type.
std::vector<int> disposiciones_permitidas(int inst1, const fila_cable& cable);
std::vector<int> corrientes_permitidas(const fila_cable& cable);

// The record as the screens leave it for the case.
calculo_bt registro_barrido(const bd_dis_cable& bd, const caso_barrido& caso);

// Calls visita for every case of the sweep, in a fixed order.
void recorrer_barrido(const bd_dis_cable& bd, const std::function<void(const caso_barrido&)>& visita);

}  // namespace kolmatra::pruebas
