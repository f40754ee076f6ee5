/*
 * Gives the gestor one factory per input screen under its pantalla value, which is how the steps
 * open one another without knowing each other's classes.
 */
#include "input/registro_entrada.h"

#include "app/gestor_pantallas.h"
#include "input/calculo_bt_1024_inst.h"
#include "input/instalacion12_bt_1024.h"
#include "input/instalacion3_bt_1024.h"
#include "input/selec_cable_bt_1024.h"
#include "input/tipo_de_corriente_bt_1024.h"

namespace kolmatra {

namespace {

// T must derive from QWidget and be constructible from the context and the owner. No screen is
// built here, only when the factory is called.
template <class T>
gestor_pantallas::fabrica fabrica_de() {
  return [](contexto& ctx, QWidget* propietario) -> QWidget* { return new T(ctx, propietario); };
}

}  // namespace

void registrar_pantallas_entrada(gestor_pantallas& gestor) {
  // Closing step I ends the calculation: every table closes.
  gestor.registrar(pantalla::paso_i, fabrica_de<instalacion12_bt_1024>(), true);
  gestor.registrar(pantalla::paso_ii_iii, fabrica_de<instalacion3_bt_1024>());
  gestor.registrar(pantalla::paso_iv, fabrica_de<selec_cable_bt_1024>());
  gestor.registrar(pantalla::tipo_corriente, fabrica_de<tipo_de_corriente_bt_1024>());
  gestor.registrar(pantalla::carga, fabrica_de<calculo_bt_1024_inst>());
}

}  // namespace kolmatra
