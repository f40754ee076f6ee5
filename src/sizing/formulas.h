#pragma once

#include <optional>
#include <string_view>

namespace kolmatra {

// The engine's closed-form relations. Currents in A, lengths in m, sections
// in mm², reactance in Ω/km, conductivity in m/(Ω·mm²), drops in V.

// Short-circuit constant K (A·s½/mm²) of a conductor ("C", "A") and an
// insulation code; nullopt when none is set.
std::optional<double> constante_cortocircuito(std::string_view conductor, std::string_view aislamiento);

// cos φ as the record holds it ("0.9", "1"; a decimal comma is read too).
// nullopt unless it is a number from 0 to 1.
std::optional<double> leer_cosenofi(std::string_view texto);

// Reactive term k′ × 10⁻³ × x × L × I × sin φ of the drop.
double termino_reactivo(bool trifasica, double l, double i, double cosenofi, double x);

// Required section of one conductor per phase for a permitted drop e:
// k L I cos φ / (γ (e − reactive term)). Unrounded; negative when the
// reactive term alone exceeds e; not finite when the denominator is 0.
double formula_secc_ct_monofasica(double l, double i, double cosenofi, double gamma, double e, double x);
double formula_secc_ct_trifasica(double l, double i, double cosenofi, double gamma, double e, double x);

// Drop of n conductors of s mm² per phase. Parallel conductors lower only
// the resistive term.
double formula_ct_monofasica(double l, double i, double cosenofi, double gamma, double s, double x, int n);
double formula_ct_trifasica(double l, double i, double cosenofi, double gamma, double s, double x, int n);

// Highest working temperature of the insulation, °C.
double temperatura_maxima(std::string_view aislamiento);

// Working temperature t0 + (Tmax − t0)(I / Imax)², unrounded.
double formula_temperatura(double t0, double tmax, double i, double imax);

// Resistivity at temperature t (Ω·mm²/m): t is taken to 2 decimals and the
// result to 5, as the drop check publishes them. aluminio picks ρ20 and α.
double formula_ro(double t, bool aluminio);

}  // namespace kolmatra
