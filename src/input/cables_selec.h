#pragma once

#include <vector>

#include "calculation/calculo_bt.h"
#include "database/bd_dis_cable.h"

namespace kolmatra {

// One row of the accepted-cable list, with its place in the preference
// order.
struct cable_selec {
  int ord = 0;
  fila_cable cable;
};

// The cables s_cable accepts for the record's installation codes, in the
// order of its id list: each piece keeps its position as `ord`, a piece that
// names no cable is left out and a piece given twice gives two rows.
std::vector<cable_selec> cargar_cables_selec(const calculo_bt& registro, const bd_dis_cable& bd);

}  // namespace kolmatra
