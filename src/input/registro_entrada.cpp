#include "input/registro_entrada.h"

#include "app/gestor_pantallas.h"
#include "input/calculo_bt_1024_inst.h"
#include "input/tipo_de_corriente_bt_1024.h"

namespace kolmatra {

void registrar_pantallas_entrada(gestor_pantallas& gestor) {
  gestor.registrar(pantalla::tipo_corriente, [](contexto& ctx, QWidget* propietario) -> QWidget* {
    return new tipo_de_corriente_bt_1024(ctx, propietario);
  });
  gestor.registrar(pantalla::carga, [](contexto& ctx, QWidget* propietario) -> QWidget* {
    return new calculo_bt_1024_inst(ctx, propietario);
  });
}

}  // namespace kolmatra
