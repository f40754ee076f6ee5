/*
 * Ties each of the two results screen names to a factory that creates the same class with its
 * variant, buried or in air; the widget returned is allocated with new.
 */
#include "results/registro_resultados.h"

#include "app/gestor_pantallas.h"
#include "results/pantalla_resultados.h"

namespace kolmatra {

void registrar_pantallas_resultados(gestor_pantallas& gestor) {
  gestor.registrar(pantalla::resultados_e, [](contexto& ctx, QWidget* propietario) -> QWidget* {
    return new pantalla_resultados(ctx, propietario, variante_motor::enterrado);
  });
  gestor.registrar(pantalla::resultados_a, [](contexto& ctx, QWidget* propietario) -> QWidget* {
    return new pantalla_resultados(ctx, propietario, variante_motor::aereo);
  });
}

}  // namespace kolmatra
