#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"

namespace kolmatra {

class dialogos;
class gestor_pantallas;
class shell_escritorio;

// The global state: the two mode flags, the program folder and the engine's
// working products.
struct estado_global {
  bool existente = false;       // loaded-calculation mode
  bool existente_calc = false;  // the loaded results are still valid
  std::filesystem::path directorio_p;
  double factor_aplicado = 0.0;
  double factor_aplicado_m = 0.0;
};

// One row of the accepted-cable list, with its place in the preference
// order.
struct cable_selec {
  int ord = 0;
  fila_cable cable;
};

// The one object every screen gets; no globals, no singletons. Members are
// added as the layers they stand for land.
struct contexto {
  titular_calculo calculo;
  estado_global estado;
  dialogos* dialogo = nullptr;
  bd_dis_cable* bd = nullptr;
  shell_escritorio* shell = nullptr;
  gestor_pantallas* pantallas = nullptr;
  std::vector<cable_selec> cables_selec;
  // Closes the database's tables and query results; set by the database layer.
  std::function<void()> cerrar_tablas_base;
};

}  // namespace kolmatra
