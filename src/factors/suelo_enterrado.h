#pragma once

#include <optional>
#include <vector>

namespace kolmatra {

class bd_dis_cable;
class calculo_bt;

// The soil inputs of the buried factor screen: their lists, starting values
// and factor lookups. Factors come back rounded to two decimals.

// ITC-BT 07 and ITC-BT 09 (inst1 2 or 4) have tables of their own.
bool itc_07_09(int inst1);

std::vector<int> temperaturas_suelo();  // 10 to 50 °C
std::vector<double> resistividades(int inst1);
std::vector<int> profundidades();  // 40 to 120 cm

// The soil temperature factor, by the first case that applies: tray column
// "especial", ITC-BT 07/09, the PVC column (PVC and Z1), the XLPE column
// (XLPE and EPR). nullopt for any other insulation: no lookup at all.
// A temperature without a row gives 0.
std::optional<double> factor_temperatura_suelo(const calculo_bt& c, const bd_dis_cable& bd,
                                               double temperatura);
// A resistivity without a row, or with a factor of 0, gives 1.
double factor_resistividad(const calculo_bt& c, const bd_dis_cable& bd, double resistividad);
// A depth without a row gives 0.
double factor_profundidad(const calculo_bt& c, const bd_dis_cable& bd, double profundidad);

// The default rows (first row whose factor is 1) of the tables in use.
std::optional<double> resistividad_defecto(const calculo_bt& c, const bd_dis_cable& bd);
std::optional<double> profundidad_defecto(const calculo_bt& c, const bd_dis_cable& bd);

}  // namespace kolmatra
