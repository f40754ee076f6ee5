#include "factors/registro_factores.h"

#include "app/gestor_pantallas.h"
#include "factors/calculo_bt_1024_fact_e.h"

namespace kolmatra {

void registrar_pantallas_factores(gestor_pantallas& gestor) {
  gestor.registrar(pantalla::factores_e,
                   [](contexto& ctx, QWidget* propietario) { return new calculo_bt_1024_fact_e(ctx, propietario); });
}

}  // namespace kolmatra
