#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/calculo_bt.h"

namespace kolmatra {

// The load screen's rules without widgets: reading typed numbers, keeping
// current and powers consistent, the voltage drop in percent and volts, and
// the checks of "Continuar >>". Every function stores into the record only
// what it accepts; a refusal leaves the record as it was.

// --- Typed numbers ---

// The number at the start of a typed text: blanks before it are skipped, a
// comma counts as the decimal point, no exponent; nullopt when the text does
// not start with a number. Too many digits for a double read as infinity.
std::optional<double> numero_al_inicio(std::string_view texto);
// The same, 0 when the text does not start with a number.
double valor_tecleado(std::string_view texto);
// The text with every comma replaced by a point.
std::string con_punto(std::string_view texto);
// Nothing or only blanks.
bool en_blanco(std::string_view texto);
// A box that holds a number (the confirmed power boxes): blank or 0.
bool vacia_como_numero(std::string_view texto);

// Whether the record's field can hold the value: finite and, rounded to the
// field's decimals, no wider than its column.
bool cabe_en_campo(campo c, double valor);

// The shortest text of a number as the boxes show it: "4.5", "69.28", "0".
std::string texto_numero(double valor);
// At least `minimo` decimals, and up to `maximo` where the value needs them,
// so that the box, read back, gives the stored value again: "4.50", "4.567".
std::string texto_decimales(double valor, int minimo, int maximo);

// The cos φ the conversions use and `cosenofi` stores: the number the box
// reads, rounded to 3 decimals; nullopt when the box does not start with one.
std::optional<double> leer_coseno(std::string_view texto);
// That number as `cosenofi` holds it: a point and at most 3 decimals.
std::string texto_coseno(double c);

// U: the number at the start of `tension`, in volts.
double tension_voltios(const calculo_bt& r);
// k: √3 for three-phase current (tipo_cor 1), 1 for single-phase and DC.
double constante_k(int tipo_cor);

// --- Messages ---

inline constexpr const char* mensaje_fuera_de_rango = "Valor fuera de rango";
inline constexpr const char* pregunta_caida_50 =
    "El programa no admite caídas de tensión superiores al 50%. ¿Desea conocer las caídas de "
    "tensión máximas admisibles según el RBT?";
std::string mensaje_negativo(std::string_view caja);
std::string mensaje_demasiado_grande(std::string_view caja);
std::string mensaje_resulta_grande(std::string_view caja, std::string_view resultado);

// The boxes' captions, as the messages name them.
namespace caja_carga {
inline constexpr std::string_view intensidad = "Intensidad de corriente";
inline constexpr std::string_view aparente = "Potencia aparente";
inline constexpr std::string_view activa = "Potencia activa";
inline constexpr std::string_view mecanica = "Potencia mecánica (motores)";
inline constexpr std::string_view coseno = "coseno de phi";
inline constexpr std::string_view rendimiento = "Rendimiento (motores)";
inline constexpr std::string_view otro_coeficiente = "Otro coeficiente";
inline constexpr std::string_view int_corto = "Intensidad de cortocircuito";
inline constexpr std::string_view tiempo_dis = "Tiempo disparo protecciones";
inline constexpr std::string_view longitud = "Longitud de la linea";
inline constexpr std::string_view porcentaje = "% C.tensión";
inline constexpr std::string_view caida = "Caida de tensión";
inline constexpr std::string_view reactancia = "Reactancia";
}  // namespace caja_carga

// --- Current and powers ---

enum class modo_carga { intensidad, aparente, activa, mecanica };

// What a confirmed box did: a refusal (nothing stored), or the values the
// conversion stored, which the boxes it fills show. A conversion that
// cannot run (a voltage, cos φ or efficiency of 0 where it divides, or one
// that cannot be used at all: a negative voltage or efficiency, a cos φ
// outside 0 to 1) is skipped and those values keep what they held.
struct efecto_carga {
  std::string aviso;
  std::optional<double> intensidad, pot_aparente, pot_activa;
  bool aceptado() const { return aviso.empty(); }
};

// A box confirmed with a text that is not blank. `coseno` is the cos φ box.
efecto_carga confirmar_intensidad(calculo_bt& r, std::string_view texto, std::string_view coseno);
efecto_carga confirmar_aparente(calculo_bt& r, std::string_view texto, std::string_view coseno);
efecto_carga confirmar_activa(calculo_bt& r, std::string_view texto, std::string_view coseno);
// Through the stored `rend_motor`; then as the active power.
efecto_carga confirmar_mecanica(calculo_bt& r, std::string_view texto, std::string_view coseno);
// In the active-power mode current and apparent power follow from the stored
// active power; in the others the active power from the current box.
efecto_carga confirmar_coseno(calculo_bt& r, modo_carga modo, std::string_view coseno,
                              std::string_view caja_intensidad);

// The efficiency box confirmed. `mecanica` is the mechanical box's text when
// that box is enabled, which is then confirmed again.
struct efecto_rendimiento {
  std::string aviso;
  bool motor = false;  // below 100: receptor "1.25 (motor)"; 100: "1 (otros)"
  efecto_carga carga;
  bool aceptado() const { return aviso.empty(); }
};
efecto_rendimiento confirmar_rendimiento(calculo_bt& r, std::string_view texto,
                                         std::optional<std::string_view> mecanica, std::string_view coseno);

// --- Single values stored on confirming ---

// A refusal message, or empty when stored.
std::string confirmar_otro_coeficiente(calculo_bt& r, std::string_view texto);
// kA in the box, whole amperes in `int_corto`.
std::string confirmar_int_corto(calculo_bt& r, std::string_view texto);
std::string confirmar_longitud(calculo_bt& r, std::string_view texto);

// --- Voltage drop ---

struct efecto_caida {
  std::string aviso;
  bool limitado = false;  // above 50 %: ask, and the box shows 50
  double porcentaje = 0.0;
  std::optional<double> voltios;  // what "Caida de tensión" shows, when worked out
  bool aceptado() const { return aviso.empty(); }
};
// "% C.tensión" confirmed: `tpc_caida`, and the drop in volts at the present
// voltage into `caida_tension`.
efecto_caida confirmar_porcentaje(calculo_bt& r, std::string_view texto);
// "Caida de tensión" confirmed: `caida_tension`, and the percentage into
// `tpc_caida` (shown with one decimal). No 50 % limit on this way.
struct efecto_voltios {
  std::string aviso;
  std::optional<double> porcentaje;  // what "% C.tensión" shows, when worked out
  bool aceptado() const { return aviso.empty(); }
};
efecto_voltios confirmar_voltios(calculo_bt& r, std::string_view texto);

// --- "Continuar >>" ---

// What the screen holds when "Continuar >>" is pressed.
struct pantalla_carga {
  modo_carga modo = modo_carga::intensidad;
  std::string intensidad, aparente, activa;
  std::string coseno, rendimiento;
  bool corto = false;  // "Si" for the short-circuit current
  std::string int_corto, tiempo_dis;
  bool caida = false;  // "Si" for the voltage drop
  std::string longitud, porcentaje, voltios;
  bool reactancia = false;  // "Considerar Reactancia" ticked
  std::string valor_reactancia;
};

// The checks in order, storing as they go; the first refusal ends them and
// what earlier steps stored stays. Empty when every step passed.
std::string continuar_carga(calculo_bt& r, const pantalla_carga& p);

// The messages of the checks.
namespace mensaje_carga {
inline constexpr const char* intensidad = "Es necesario poner la intensidad del cable";
inline constexpr const char* aparente = "Es necesario poner la Potencia Aparente";
inline constexpr const char* activa = "Es necesario poner la potencia Activa";
inline constexpr const char* coseno = "El coseno de phi debe ser un valor entre 0 y 1";
inline constexpr const char* int_corto = "Es necesario poner la intensidad de cortocircuito";
inline constexpr const char* tiempo_dis = "Es necesario poner el tiempo de disparo de protecciones";
inline constexpr const char* longitud = "Es necesario poner la longitud de la linea";
inline constexpr const char* caida = "Es necesario poner la Caida de Tensión";
inline constexpr const char* reactancia = "Debe introducir una reactancia.";
}  // namespace mensaje_carga

// The factor screen a kind leads to: buried for "E", in air otherwise.
bool tipo_enterrado(std::string_view tipo);

}  // namespace kolmatra
