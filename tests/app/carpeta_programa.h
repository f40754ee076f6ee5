#pragma once

#include <memory>

#include "app/inici.h"
#include "app/rutas.h"
#include "app/ventana_principal.h"
#include "carpeta_base.h"

namespace kolmatra::pruebas {

// carpeta_base with the main window after start-up.
class carpeta_programa : public carpeta_base {
 protected:
  void arrancar() {
    ventana = std::make_unique<ventana_principal>(ctx);
    inici(ctx, *ventana, raiz);
  }

  std::unique_ptr<ventana_principal> ventana;
};

}  // namespace kolmatra::pruebas
