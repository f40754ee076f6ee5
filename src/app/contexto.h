#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"
#include "input/cables_selec.h"

class QWidget;

namespace kolmatra {

class abridor_documentos;
class dialogos;
class gestor_pantallas;
class receptor_mensajes;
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
// added as the layers they stand for land.
struct contexto {
  titular_calculo calculo;
  estado_global estado;
  dialogos* dialogo = nullptr;
  bd_dis_cable* bd = nullptr;
  shell_escritorio* shell = nullptr;
  gestor_pantallas* pantallas = nullptr;
  // The main window: owner of the screens and of the glossary windows.
  QWidget* principal = nullptr;
  // Opens the documents of archivos/catalogos.
  abridor_documentos* documentos = nullptr;
  // Shows the engine's messages to the user.
  receptor_mensajes* mensajes = nullptr;
  std::vector<cable_selec> cables_selec;
  // Closes the database's tables and query results; set by the database layer.
  std::function<void()> cerrar_tablas_base;
};

// Rebuilds ctx.cables_selec for the record's installation codes; empty
// without a record or a database.
void cargar_cables_selec(contexto& ctx);

}  // namespace kolmatra
