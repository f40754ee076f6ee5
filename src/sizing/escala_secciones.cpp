/*
 * Rounds sections up to the fixed ladder and finds the next, larger trial for the drop check.
 * Comparisons allow a small tolerance, so that equal sections never count as an increase.
 */
#include "sizing/escala_secciones.h"

#include "database/bd_dis_cable.h"

namespace kolmatra {

namespace {

// Sections are whole or tenths; this keeps a product that is equal in
// decimal from counting as larger in binary.
constexpr double holgura = 1e-9;

}  // namespace

double normalizar_seccion(double seccion) {
  // For example, 2.5 stays 2.5 and 2.6 becomes 4.
  for (double s : escala_secciones)
    if (seccion <= s + holgura) return s;
  return seccion;
}

double secc_max_permitida(const fila_cable& cable, int uni_tri, int tipo_cor) {
  if (uni_tri == 1) return cable.s_max_u;
  return tipo_cor == 1 ? cable.smax_m_t : cable.smax_m_m;
}

std::optional<paso_seccion> siguiente_seccion(double s, int n, double seccion_max,
                                              std::span<const double> disponibles) {
  if (n == 1 && s < seccion_tope - holgura) {
    for (double e : escala_secciones) {
      if (e > s + holgura) {
        if (e <= seccion_max + holgura) return paso_seccion{e, 1};
        // The ladder ascends, so if this value exceeds the maximum the later ones do too, and the
        // parallel search takes over.
        break;
      }
    }
  }
  const double total = n * s;
  // The first match in list order wins. With an ascending list, 1 × 240 at a maximum of 240 passes
  // over 2 × 120, an equal total, and gives 2 × 150.
  for (int k : {n - 1, n, n + 1}) {
    if (k < 1) continue;
    for (double d : disponibles) {
      if (d > seccion_max + holgura) continue;
      if (d * k > total + holgura) return paso_seccion{d, k};
    }
  }
  return std::nullopt;
}

std::optional<double> siguiente_seccion(calculo_bt& registro, double s, double seccion_max,
                                        std::span<const double> disponibles) {
  const int n = registro.entero(campo::n_circu_cdt_temp);
  const auto paso = siguiente_seccion(s, n, seccion_max, disponibles);
  if (!paso) return std::nullopt;
  if (paso->conductores != n) registro.fijar_numero(campo::n_circu_cdt_temp, paso->conductores);
  return paso->seccion;
}

}  // namespace kolmatra
