/*
 * Checks which cables cargar_cables_selec reads from the BD_CABLES database for a given
 * installation, and at which list position. The helper lista reduces each result to a pair of
 * position and cable ID.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "comun/registro_base.h"
#include "database/bd_dis_cable.h"
#include "input/cables_selec.h"

namespace kolmatra::pruebas {
namespace {

using filas = std::vector<std::pair<int, int>>;  // (ord, ID)

// The flag comes second here but last in registro_instalacion.
filas lista(int inst1, bool inst1aux, int inst2, int inst3) {
  const bd_dis_cable bd(BD_CABLES);
  const calculo_bt r = registro_instalacion(inst1, inst2, inst3, inst1aux);
  filas f;
  for (const cable_selec& c : cargar_cables_selec(r, bd)) f.emplace_back(c.ord, c.cable.id);
  return f;
}

TEST(cargar_cables_selec, sigue_el_orden_de_la_lista_con_su_posicion) {
  EXPECT_EQ(lista(2, false, 21, 0), (filas{{1, 9}, {2, 4}, {3, 12}}));
  EXPECT_EQ(lista(7, false, 16, 30), (filas{{1, 7}}));
}

TEST(cargar_cables_selec, un_trozo_sin_cable_se_salta_y_uno_repetido_da_dos_filas) {
  // " 9 , 99,4,9": blanks ignored, 99 names no cable but keeps its place.
  EXPECT_EQ(lista(7, true, 16, 30), (filas{{1, 9}, {3, 4}, {4, 9}}));
}

TEST(cargar_cables_selec, la_regla_subterranea_busca_el_tipo_2) {
  EXPECT_EQ(lista(7, true, 21, 0), (filas{{1, 9}, {2, 4}, {3, 12}}));
  // With inst1 7 and the flag off, 21 and 0 give cable 4, where 16 and 30 gave cable 7 above.
  EXPECT_EQ(lista(7, false, 21, 0), (filas{{1, 4}}));
}

TEST(cargar_cables_selec, sin_fila_la_lista_queda_vacia) {
  EXPECT_TRUE(lista(2, false, 16, 32).empty());
  EXPECT_TRUE(lista(99, false, -1, 5).empty());
}

}  // namespace
}  // namespace kolmatra::pruebas
