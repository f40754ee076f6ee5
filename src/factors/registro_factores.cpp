#include "factors/registro_factores.h"

#include "app/gestor_pantallas.h"
#include "factors/calculo_bt_1024_fact_a.h"
#include "factors/calculo_bt_1024_fact_e.h"
#include "factors/fact_bandejas.h"

namespace kolmatra {

void registrar_pantallas_factores(gestor_pantallas& gestor) {
  gestor.registrar(pantalla::factores_e,
                   [](contexto& ctx, QWidget* p) -> QWidget* { return new calculo_bt_1024_fact_e(ctx, p); });
  gestor.registrar(pantalla::factores_a,
                   [](contexto& ctx, QWidget* p) -> QWidget* { return new calculo_bt_1024_fact_a(ctx, p); });
  gestor.registrar(pantalla::bandejas_multipolares, [](contexto& ctx, QWidget* p) -> QWidget* {
    return new fact_bandejas(ctx, bandejas::variante::multipolar, p);
  });
  gestor.registrar(pantalla::bandejas_unipolares, [](contexto& ctx, QWidget* p) -> QWidget* {
    return new fact_bandejas(ctx, bandejas::variante::unipolar, p);
  });
}

}  // namespace kolmatra
