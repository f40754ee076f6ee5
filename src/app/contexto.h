#pragma once

#include <filesystem>

#include "calculation/calculo_bt.h"

namespace kolmatra {

class dialogos;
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

// The one object every screen gets; no globals, no singletons. Members are
// added as the layers they stand for land (database, shell, screen manager).
struct contexto {
  titular_calculo calculo;
  estado_global estado;
  dialogos* dialogo = nullptr;
  shell_escritorio* shell = nullptr;
};

}  // namespace kolmatra
