/*
 * Chooses the ampacity table, and the row and column in it, from the installation pair (inst1,
 * inst2), the cable and the current type. The cases run from specific to general and the first
 * match returns: the itc_07 tables, then in air the six special pairs, then the general columns by
 * insulation. Changing that order changes which table serves a cable. Nothing is looked up here;
 * the caller gets a key or the reason there is none.
 */
#include "sizing/despacho_ampacidad.h"

#include <array>
#include <string_view>
#include <utility>

namespace kolmatra {

namespace {

bool empieza(std::string_view texto, std::string_view literal) {
  // A text shorter than the literal is compared whole and simply fails to match.
  return texto.substr(0, literal.size()) == literal;
}

std::string recortar(std::string t) {
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// The general rows by insulation; EPR reads the XLPE columns and Z1 the PVC
// ones, as the regulation's tables group them.
std::optional<columna_a52> columna_por_aislamiento(std::string_view aislamiento, int id,
                                                   bool tres_conductores) {
  // For these insulations the four cable ids fix the column and override the current type: cable 9
  // reads xlpe2 even in three-phase.
  if (empieza(aislamiento, "XLPE") || empieza(aislamiento, "EPR")) {
    if (id == 9 || id == 16) return columna_a52::xlpe2;
    if (id == 10 || id == 27) return columna_a52::xlpe3;
    return tres_conductores ? columna_a52::xlpe3 : columna_a52::xlpe2;
  }
  if (empieza(aislamiento, "PVC") || empieza(aislamiento, "Z1"))
    return tres_conductores ? columna_a52::pvc3 : columna_a52::pvc2;
  return std::nullopt;
}

// Place 1 to 6 of the in-air pair, 0 when (inst1, inst2) is none of them.
int lugar_par(int inst1, int inst2) {
  // The order matters: the position is reported as error_par and is also compared by number in
  // despachar_ampacidad.
  static constexpr std::array<std::pair<int, int>, 6> pares = {
      {{1, 20}, {1, 25}, {3, 20}, {3, 25}, {7, 20}, {7, 25}}};
  for (std::size_t k = 0; k < pares.size(); ++k)
    if (pares[k].first == inst1 && pares[k].second == inst2) return static_cast<int>(k) + 1;
  return 0;
}

}  // namespace

despacho_ampacidad despachar_ampacidad(const calculo_bt& r, const fila_cable& cable,
                                       variante_motor variante) {
  const int inst1 = r.entero(campo::inst1);
  const int inst2 = r.entero(campo::inst2);
  const int uni_tri = r.entero(campo::uni_tri);
  const int tipo_cor = r.entero(campo::tipo_cor);
  // Any current type other than 1 becomes 2 for the itc_07 keys, while the haz keys take tipo_cor
  // as stored.
  const int trif_mono = tipo_cor == 1 ? 1 : 2;
  const bool tres_conductores = tipo_cor == 1;
  const std::string conductor = recortar(cable.conductor);
  const std::string letra = r.texto_recortado(uni_tri == 1 ? campo::letra_u : campo::letra_m);

  despacho_ampacidad d;
  // Other inst2 values fall through to the general columns, because no special pair has inst1 2 or
  // 4.
  if (inst1 == 2 || inst1 == 4) {
    if (inst2 == 16 || inst2 == 21) {
      d.clave = clave_ampacidad::itc_07(tabla_ampacidad::tabla_inst_7_9_bt_e, uni_tri, conductor, trif_mono);
      return d;
    }
    if (inst2 == 20 || inst2 == 22 || inst2 == 23) {
      d.clave =
          clave_ampacidad::itc_07(tabla_ampacidad::tabla_inst_7_9_II_bt_e, uni_tri, conductor, trif_mono);
      return d;
    }
  }

  if (variante == variante_motor::aereo) {
    if (const int par = lugar_par(inst1, inst2)) {
      const int num_conduc = r.entero(campo::num_conduc);
      // Cable 2 has its own table except in pair 2, (1, 25), and cable 35 except in pairs 3 and 4,
      // (3, 20) and (3, 25). There they go on to the column choice below.
      const bool cable_2_propio = par != 2;
      const bool cable_35_propio = par != 3 && par != 4;
      if (cable.id == 2 && cable_2_propio) {
        d.clave = clave_ampacidad::haz(tabla_ampacidad::tabla_b3_bt, inst2, num_conduc, tipo_cor);
        return d;
      }
      if (cable.id == 35 && cable_35_propio) {
        d.clave = clave_ampacidad::haz(tabla_ampacidad::tabla_b2_bt, inst2, num_conduc, tipo_cor);
        return d;
      }
      // Within the pairs cables 9, 16, 10 and 27 keep their column whatever
      // their insulation.
      std::optional<columna_a52> columna;
      // Unlike in columna_por_aislamiento, the id is tested before the insulation: cable 10 in PVC
      // reads xlpe3 here, but a PVC column outside the pairs.
      if (cable.id == 9 || cable.id == 16)
        columna = columna_a52::xlpe2;
      else if (cable.id == 10 || cable.id == 27)
        columna = columna_a52::xlpe3;
      else
        columna = columna_por_aislamiento(cable.aislamiento, cable.id, tres_conductores);
      if (!columna) {
        d.error_par = par;
        return d;
      }
      d.clave = clave_ampacidad::a52(letra, conductor, *columna);
      return d;
    }
  }

  // Buried calculations also end here with the special pairs, which are looked up only in air.
  if (const auto columna = columna_por_aislamiento(cable.aislamiento, cable.id, tres_conductores))
    d.clave = clave_ampacidad::a52(letra, conductor, *columna);
  return d;
}

}  // namespace kolmatra
