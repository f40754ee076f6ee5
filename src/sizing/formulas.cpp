/*
 * Holds the electrical formulas of the sizing criteria: short-circuit constant, voltage drop, the
 * section for a given drop, and conductor temperature and resistivity. They are pure functions
 * with no shared state. Single-phase and three-phase versions share one implementation and differ
 * only in their k factors. For the hot check the chain is formula_temperatura, formula_ro, its
 * inverse as conductivity, then the drop formula.
 */
#include "sizing/formulas.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "calculation/decimal.h"

namespace kolmatra {

namespace {

bool empieza(std::string_view texto, std::string_view literal) {
  return texto.substr(0, literal.size()) == literal;
}

// EPR is grouped with XLPE and Z1 with PVC, as UNE 20460-5-523 does.
bool es_xlpe(std::string_view a) { return empieza(a, "XLPE") || empieza(a, "EPR"); }
bool es_pvc(std::string_view a) { return empieza(a, "PVC") || empieza(a, "Z1"); }

// Needs a cosenofi between -1 and 1; beyond that the root is NaN.
double seno(double cosenofi) { return std::sqrt(1.0 - cosenofi * cosenofi); }

// k of the resistive term: √3 exact for three-phase, 2 otherwise.
double k_resistivo(bool trifasica) { return trifasica ? std::numbers::sqrt3 : 2.0; }
// k′ of the reactive term: the decimal 1.732 for three-phase.
double k_reactivo(bool trifasica) { return trifasica ? 1.732 : 2.0; }

// The reactive part is taken off the permitted drop e first, and the section has to cover what is
// left. If the reactive part alone exceeds e, the denominator and so the section turn negative,
// which tells the caller that no section is enough.
double secc_ct(bool trifasica, double l, double i, double cosenofi, double gamma, double e, double x) {
  const double denominador = gamma * (e - termino_reactivo(trifasica, l, i, cosenofi, x));
  return k_resistivo(trifasica) * l * i * cosenofi / denominador;
}

// Only the resistive term shrinks with s × n. The reactive term is the floor of the drop, however
// large the section.
double ct(bool trifasica, double l, double i, double cosenofi, double gamma, double s, double x, int n) {
  return k_resistivo(trifasica) * l * i * cosenofi / (s * n * gamma) +
         termino_reactivo(trifasica, l, i, cosenofi, x);
}

}  // namespace

std::optional<double> constante_cortocircuito(std::string_view conductor, std::string_view aislamiento) {
  const bool cobre = empieza(conductor, "C");
  const bool aluminio = empieza(conductor, "A");
  if (es_xlpe(aislamiento)) {
    if (cobre) return 142.0;
    if (aluminio) return 93.0;
  } else if (es_pvc(aislamiento)) {
    if (cobre) return 115.0;
    if (aluminio) return 76.0;
  }
  return std::nullopt;
}

std::optional<double> leer_cosenofi(std::string_view texto) {
  while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
  while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
  // The copy lets a decimal comma become the point that from_chars expects, so "0,85" reads as
  // 0.85.
  std::string t(texto);
  for (char& c : t)
    if (c == ',') c = '.';
  double v = 0.0;
  const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed: "0.8x" is rejected, not read as 0.8.
  if (t.empty() || ec != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  // The negated range test also rejects NaN, which from_chars can parse.
  if (!(v >= 0.0 && v <= 1.0)) return std::nullopt;
  return v;
}

double termino_reactivo(bool trifasica, double l, double i, double cosenofi, double x) {
  return k_reactivo(trifasica) * 1e-3 * x * l * i * seno(cosenofi);
}

double formula_secc_ct_monofasica(double l, double i, double cosenofi, double gamma, double e, double x) {
  return secc_ct(false, l, i, cosenofi, gamma, e, x);
}

double formula_secc_ct_trifasica(double l, double i, double cosenofi, double gamma, double e, double x) {
  return secc_ct(true, l, i, cosenofi, gamma, e, x);
}

double formula_ct_monofasica(double l, double i, double cosenofi, double gamma, double s, double x, int n) {
  return ct(false, l, i, cosenofi, gamma, s, x, n);
}

double formula_ct_trifasica(double l, double i, double cosenofi, double gamma, double s, double x, int n) {
  return ct(true, l, i, cosenofi, gamma, s, x, n);
}

double temperatura_maxima(std::string_view aislamiento) {
  // EPR, like XLPE, is rated for 90 °C in service (UNE 20460-5-523).
  return es_xlpe(aislamiento) ? 90.0 : 70.0;
}

// The rise over t0 grows with the square of the load: at half of imax, from 25 to a limit of 90,
// it is 65 × 0.25, giving 41.25. Nothing caps the result, so a current above imax gives more than
// tmax. imax must not be 0.
double formula_temperatura(double t0, double tmax, double i, double imax) {
  const double relacion = i / imax;
  return t0 + (tmax - t0) * relacion * relacion;
}

double formula_ro(double t, bool aluminio) {
  const double ro20 = aluminio ? 0.0286 : 0.0176;
  const double alfa = aluminio ? 0.00403 : 0.00392;
  // Copper at 41.25 gives 0.0176 × (1 + 0.00392 × 21.25) = 0.019066, rounded to 0.01907. Both
  // roundings carry into the drop, so removing them can change which section passes.
  return redondear(ro20 * (1.0 + alfa * (redondear(t, 2) - 20.0)), 5);
}

}  // namespace kolmatra
