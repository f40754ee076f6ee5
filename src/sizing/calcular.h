#pragma once

#include <string>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "sizing/estado_motor.h"
#include "sizing/receptor_mensajes.h"

// The sizing engine's public face: what "Calcular" does, without any screen.
// Everything else under src/sizing serves this header.

namespace kolmatra {

inline constexpr const char* texto_no_calculado = "No calculado";

// What the results group shows after a run. Values the run did not compute
// read "No calculado".
struct textos_resultado {
  std::string secc_int = texto_no_calculado;  // et_secc_int
  std::string ncircu_int = texto_no_calculado;
  std::string secc_ccto = texto_no_calculado;
  std::string ncircu_ccto = texto_no_calculado;
  std::string secc_ct = texto_no_calculado;
  std::string ncircu_ct = texto_no_calculado;
  std::string secc_final = texto_no_calculado;
  std::string ncircu_final = texto_no_calculado;
  // et_int_max and et_fact_agrupa_int, with their captions, show only when
  // mostrar_int_max is set.
  bool mostrar_int_max = false;
  std::string int_max;          // "123.45 A"
  std::string fact_agrupa_int;  // "0.80"
  bool fact_agrupa_negrita = false;
  bool mostrar_rbt = false;                 // "Sección mínima según RBT"
  bool mostrar_circuitos_vivienda = false;  // the dwelling-circuit table
};

enum class desenlace_calculo {
  resultados,  // the record holds the results; "Informe" may run
  detenido,    // a message said why; the record's results are cleared
};

struct resultado_calculo {
  desenlace_calculo desenlace = desenlace_calculo::detenido;
  textos_resultado textos;
};

// The variant of the results screen that a record opens: buried for kind
// "E", in air for any other.
variante_motor variante_de(const calculo_bt& registro);

// What the results screen does to the record when it opens: the drop
// check's starting grouping (and in air tray) factors.
void copiar_factores_cdt(calculo_bt& registro, variante_motor variante);

// "Calcular": ampacity, then short-circuit and voltage drop when their data
// were given, the final choice by total area and the RBT minimum. Writes the
// results to the record and sends every message to the receptor. When it
// stops, the record is as it was before the run with its results zeroed.
resultado_calculo calcular(calculo_bt& registro, const bd_dis_cable& bd, receptor_mensajes& receptor,
                           variante_motor variante, estado_motor& estado);

// Zeroes every result field, as a calculation that never ran.
void borrar_resultados(calculo_bt& registro);

// "16 mm²", "2.5 mm²".
std::string texto_seccion(double seccion);

// The final grouping factor the results show: fact_agrupa, or for a tray
// installation in air fact_bandejas × fact_capas (a 0 left out).
double factor_agrupacion_final(const calculo_bt& registro, variante_motor variante);

}  // namespace kolmatra
