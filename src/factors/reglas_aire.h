#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "database/bd_dis_cable.h"

namespace kolmatra::aire {

// The in-air grouping grid: nine count buttons (columns) by four
// arrangement rows, both counted from 1.
inline constexpr int columnas = 9;
inline constexpr int filas = 4;

// Total circuits of each count button, and its caption.
inline constexpr std::array<int, columnas> totales = {1, 2, 3, 4, 6, 9, 12, 16, 20};
inline constexpr std::array<const char*, columnas> titulos_cuenta = {"1", "2",  "3",  "4", "6",
                                                                     "9", "12", "16", "20"};

// circu_ad of count button 1-9 (its total less this circuit).
int circu_ad_de_cuenta(int boton);
// The count button of a stored circu_ad; 0 when it is none of the table's.
int cuenta_de_circu_ad(int circu_ad);

// Row captions; row 1 has a gap that the label "un mismo" fills.
inline constexpr std::array<const char*, filas> titulos_fila = {
    "Agrupados al aire sobre una superficie, embutidos (dentro de                tubo, canal o "
    "conducto) o empotrados",
    "Capa única sobre muro o suelo", "Capa única fijada al techo",
    "Suspendido de un cable portador o autoportante"};
inline constexpr const char* texto_un_mismo = "un mismo";

// Cell text of (column, row), both from 1.
const char* texto_celda(int columna, int fila);

// Type 1 with system 20: the grouping factor is fixed for some totals, and
// row 2 shows those values in the cells of 2 and 6 circuits.
bool agrupacion_fija(int inst1, int inst2);
inline constexpr double factor_fijo_2 = 0.90;
inline constexpr double factor_fijo_6 = 0.75;
// The cells that agrupacion_fija changes, with their texts.
struct celda_cambiada {
  int columna;
  int fila;
  const char* texto;
};
inline constexpr std::array<celda_cambiada, 2> celdas_cambiadas = {celda_cambiada{2, 2, "0.90"},
                                                                   celda_cambiada{5, 2, "0.75"}};

// Installation system 26 ("Sobre aisladores"): no grid, row 4 and 1.00.
inline constexpr int sistema_aisladores = 26;
inline constexpr int fila_aisladores = 4;

// The rows that opening activates, in order (the last one ends chosen);
// empty when none.
std::vector<int> filas_activadas(int inst1, int inst2, int inst3);

// The column of fact_temp_air_bt for the installation and insulation;
// nullopt when no lookup is made. EPR reads the XLPE column and Z1 the PVC
// one, as UNE 20460-5-523 groups them.
std::optional<columna_temp_aire> columna_temperatura(int inst1, int inst2, std::string_view aislamiento);

// The temperature list and its default.
inline constexpr std::array<int, 11> temperaturas = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
inline constexpr int temperatura_defecto = 40;

// The sun answer's fixed factor.
inline constexpr double factor_sol_expuesto = 0.90;
inline double factor_sol(bool expuesto) { return expuesto ? factor_sol_expuesto : 1.0; }

// fact_agrupa for a total of circuits in arrangement `fila` (0 when none):
// the fixed values of type 1 with system 20, else the table's factor, and
// 1.00 when the table has no row or a factor of 0.
double factor_agrupacion(const bd_dis_cable& bd, int inst1, int inst2, int total, int fila);

}  // namespace kolmatra::aire
