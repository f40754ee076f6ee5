#include <gtest/gtest.h>

#include "input/calculo_bt_1024_inst.h"
#include "pantallas_carga.h"

namespace kolmatra::pruebas {
namespace {}  // namespace
}  // namespace kolmatra::pruebas
