/*
 * Turns typed text into numbers, works current, apparent power and active power out of one
 * another, and stores the results in a calculo_bt record. The confirm functions read their text,
 * refuse unusable values with a message, derive what the voltage and cos φ allow, and store only
 * once the checks have passed. What they return carries that message or the derived values for the
 * screen. continuar_carga goes over the whole screen instead, storing field by field in a fixed
 * order and stopping at the first refusal.
 */
#include "input/datos_carga.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "calculation/decimal.h"

namespace kolmatra {

// --- Typed numbers ---

std::optional<double> numero_al_inicio(std::string_view texto) {
  // Reads only the leading number and ignores what follows: "12,5 kW" gives 12.5, "1.234,5" gives
  // 1.234 because the second separator ends it, and "1e3" gives 1.
  std::size_t i = 0;
  while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
  std::string cifras;
  bool entero_no_nulo = false;
  for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
    entero_no_nulo = entero_no_nulo || texto[i] != '0';
    cifras += texto[i];
  }
  const bool hay_entero = !cifras.empty();
  bool hay_fraccion = false;
  if (i < texto.size() && (texto[i] == '.' || texto[i] == ',')) {
    std::string fraccion;
    for (++i; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) fraccion += texto[i];
    hay_fraccion = !fraccion.empty();
    if (hay_fraccion) cifras += "." + fraccion;
  }
  // A sign or separator alone is no number, while ",5" is one and gets a leading zero before
  // conversion.
  if (!hay_entero && !hay_fraccion) return std::nullopt;
  if (!hay_entero) cifras.insert(0, "0");
  double valor = 0.0;
  const auto r =
      std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor, std::chars_format::fixed);
  // from_chars leaves valor untouched when the number is out of range, whether huge or tiny. A
  // nonzero digit before the separator tells them apart: a huge one becomes infinity, which
  // cabe_en_campo refuses, and a tiny one 0.
  if (r.ec == std::errc::result_out_of_range)
    valor = entero_no_nulo ? std::numeric_limits<double>::infinity() : 0.0;
  return negativo ? -valor : valor;
}

double valor_tecleado(std::string_view texto) { return numero_al_inicio(texto).value_or(0.0); }

std::string con_punto(std::string_view texto) {
  std::string t(texto);
  for (char& c : t)
    if (c == ',') c = '.';
  return t;
}

bool en_blanco(std::string_view texto) { return texto.find_first_not_of(" \t") == std::string_view::npos; }

bool vacia_como_numero(std::string_view texto) { return en_blanco(texto) || valor_tecleado(texto) == 0.0; }

// The limit is the width of the text formatted with the field's decimals, not a numeric maximum.
// Infinity is ruled out before formatting.
bool cabe_en_campo(campo c, double valor) {
  if (!std::isfinite(valor)) return false;
  const definicion_campo& d = definicion(c);
  return formatear_decimal(valor, d.decimales).size() <= static_cast<std::size_t>(d.ancho);
}

namespace {

std::string sin_ceros(std::string t) {
  if (t.find('.') == std::string::npos) return t;
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

}  // namespace

std::string texto_numero(double valor) { return sin_ceros(formatear_decimal(valor, 4)); }

std::string texto_decimales(double valor, int minimo, int maximo) {
  std::string t = formatear_decimal(valor, maximo);
  // Drops trailing zeros but keeps at least minimo decimals: with limits 1 and 3, "2.500" becomes
  // "2.5" and "2.000" becomes "2.0". With a minimo of 0 a bare point can remain, which the next
  // line removes.
  for (int d = maximo; d > minimo && t.back() == '0'; --d) t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

std::optional<double> leer_coseno(std::string_view texto) {
  const std::optional<double> c = numero_al_inicio(texto);
  if (!c) return std::nullopt;
  // Rounding comes before the callers' range checks, so 1.0004 passes as 1 while 1.0006 becomes
  // 1.001 and is refused.
  return redondear(*c, 3);
}

std::string texto_coseno(double c) { return sin_ceros(formatear_decimal(c, 3)); }

double tension_voltios(const calculo_bt& r) { return valor_tecleado(r.texto(campo::tension)); }

// The factor k in S = k·U·I: the square root of 3 for tipo_cor 1, and 1 for other values.
double constante_k(int tipo_cor) { return tipo_cor == 1 ? std::sqrt(3.0) : 1.0; }

// --- Messages ---

std::string mensaje_negativo(std::string_view caja) {
  return "El valor de " + std::string(caja) + " no puede ser negativo.";
}

std::string mensaje_demasiado_grande(std::string_view caja) {
  return "El valor de " + std::string(caja) + " es demasiado grande.";
}

std::string mensaje_resulta_grande(std::string_view caja, std::string_view resultado) {
  return "Con ese valor de " + std::string(caja) + ", la " + std::string(resultado) +
         " que resulta es demasiado grande.";
}

// --- Current and powers ---

namespace {

// What the conversions work with. A voltage or cos φ that cannot be used
// leaves the conversions that need it out.
struct suministro {
  double u = 0.0;
  double k = 1.0;
  std::optional<double> c;  // within 0 to 1

  bool u_factor() const { return std::isfinite(u) && u >= 0.0; }
  bool u_divisor() const { return std::isfinite(u) && u > 0.0; }
  bool c_divisor() const { return c && *c > 0.0; }
};

suministro de_registro(const calculo_bt& r, std::string_view coseno) {
  suministro s;
  s.u = tension_voltios(r);
  s.k = constante_k(r.entero(campo::tipo_cor));
  // A missing cos φ reads as 0, which gives an active power of 0 from a current but is never
  // divided by. One outside 0 to 1 leaves c empty, and the results that need it are skipped.
  const double c = leer_coseno(coseno).value_or(0.0);
  if (c >= 0.0 && c <= 1.0) s.c = c;
  return s;
}

// Leaves e untouched when voltage or current is unusable, and does not put the current itself in
// e. With k = 1, 230 V, 25 A and cos φ 0.8 it gives 5.75 kVA and 4.6 kW.
void desde_intensidad(const suministro& s, double i, efecto_carga& e) {
  if (!s.u_factor() || !std::isfinite(i) || i < 0.0) return;
  e.pot_aparente = s.k * s.u * i / 1000.0;
  if (s.c) e.pot_activa = s.k * s.u * i * *s.c / 1000.0;
}

void desde_aparente(const suministro& s, double p_s, efecto_carga& e) {
  if (!s.u_divisor() || !std::isfinite(p_s) || p_s < 0.0) return;
  const double i = 1000.0 * p_s / (s.k * s.u);
  e.intensidad = i;
  if (s.c) e.pot_activa = s.k * s.u * i * *s.c / 1000.0;
}

void desde_activa(const suministro& s, double p, efecto_carga& e) {
  // The stored active power may come from a damaged file.
  if (!s.u_divisor() || !s.c_divisor() || !std::isfinite(p) || p < 0.0) return;
  // With k = 1, 4.6 kW at 230 V and cos φ 0.8 gives 4600 / 184 = 25 A, hence 5.75 kVA.
  const double i = 1000.0 * p / (s.k * s.u * *s.c);
  e.intensidad = i;
  e.pot_aparente = s.k * s.u * i / 1000.0;
}

// Refuses when a value does not fit its field, else stores every value
// worked out and leaves in the effect what the record now holds.
efecto_carga guardar(calculo_bt& r, efecto_carga e, std::string_view caja_confirmada) {
  const struct {
    std::optional<double>& valor;
    campo c;
    std::string_view nombre;
  } valores[] = {{e.intensidad, campo::intensidad, caja_carga::intensidad},
                 {e.pot_aparente, campo::pot_aparente, caja_carga::aparente},
                 {e.pot_activa, campo::pot_activa, caja_carga::activa}};
  // The values are all checked before the first is stored, so a refusal leaves the record as it
  // was. The message depends on whether the value that is too large was typed in the confirmed box
  // or derived from it.
  for (const auto& v : valores)
    if (v.valor && !cabe_en_campo(v.c, *v.valor))
      return {v.nombre == caja_confirmada ? mensaje_demasiado_grande(caja_confirmada)
                                          : mensaje_resulta_grande(caja_confirmada, v.nombre),
              {},
              {},
              {}};
  for (const auto& v : valores)
    if (v.valor) {
      r.fijar_numero(v.c, *v.valor);
      v.valor = r.numero(v.c);
    }
  return e;
}

std::optional<efecto_carga> rechazo_valor(double v, std::string_view caja_confirmada) {
  if (v < 0.0) return efecto_carga{mensaje_negativo(caja_confirmada), {}, {}, {}};
  if (!std::isfinite(v)) return efecto_carga{mensaje_demasiado_grande(caja_confirmada), {}, {}, {}};
  return std::nullopt;
}

}  // namespace

efecto_carga confirmar_intensidad(calculo_bt& r, std::string_view texto, std::string_view coseno) {
  const double i = valor_tecleado(texto);
  if (auto rechazo = rechazo_valor(i, caja_carga::intensidad)) return *rechazo;
  // desde_intensidad does not put the current in e, so guardar would not check its width.
  if (!cabe_en_campo(campo::intensidad, i))
    return {mensaje_demasiado_grande(caja_carga::intensidad), {}, {}, {}};
  efecto_carga e;
  desde_intensidad(de_registro(r, coseno), redondear(i, 2), e);
  e = guardar(r, e, caja_carga::intensidad);
  // The box keeps the typed text: the current is stored, not shown.
  if (e.aceptado()) r.fijar_numero(campo::intensidad, i);
  return e;
}

efecto_carga confirmar_aparente(calculo_bt& r, std::string_view texto, std::string_view coseno) {
  const double s = valor_tecleado(texto);
  if (auto rechazo = rechazo_valor(s, caja_carga::aparente)) return *rechazo;
  efecto_carga e;
  // Set before the conversion, so the typed power is stored even when the voltage is unusable and
  // desde_aparente returns early.
  e.pot_aparente = s;
  desde_aparente(de_registro(r, coseno), redondear(s, 2), e);
  return guardar(r, e, caja_carga::aparente);
}

efecto_carga confirmar_activa(calculo_bt& r, std::string_view texto, std::string_view coseno) {
  const double p = valor_tecleado(texto);
  if (auto rechazo = rechazo_valor(p, caja_carga::activa)) return *rechazo;
  efecto_carga e;
  e.pot_activa = p;
  desde_activa(de_registro(r, coseno), redondear(p, 2), e);
  return guardar(r, e, caja_carga::activa);
}

efecto_carga confirmar_mecanica(calculo_bt& r, std::string_view texto, std::string_view coseno) {
  const double pm = valor_tecleado(texto);
  if (auto rechazo = rechazo_valor(pm, caja_carga::mecanica)) return *rechazo;
  const double rendimiento = r.numero(campo::rend_motor);
  efecto_carga e;
  // Without a usable efficiency the effect comes back accepted but empty, and nothing is stored.
  if (!(std::isfinite(rendimiento) && rendimiento > 0.0)) return e;
  // The efficiency is a percentage: 9 kW at 90 % needs 10 kW of active power, from which
  // desde_activa works out the rest.
  const double p = pm / (rendimiento / 100.0);
  e.pot_activa = p;
  desde_activa(de_registro(r, coseno), redondear(p, 2), e);
  return guardar(r, e, caja_carga::mecanica);
}

efecto_carga confirmar_coseno(calculo_bt& r, modo_carga modo, std::string_view coseno,
                              std::string_view caja_intensidad) {
  const suministro s = de_registro(r, coseno);
  efecto_carga e;
  if (modo == modo_carga::activa) {
    desde_activa(s, r.numero(campo::pot_activa), e);
  } else {
    const double i = valor_tecleado(caja_intensidad);
    if (s.u_factor() && s.c && std::isfinite(i) && i >= 0.0) e.pot_activa = s.k * s.u * i * *s.c / 1000.0;
  }
  return guardar(r, e, caja_carga::coseno);
}

efecto_rendimiento confirmar_rendimiento(calculo_bt& r, std::string_view texto,
                                         std::optional<std::string_view> mecanica, std::string_view coseno) {
  const double v = valor_tecleado(texto);
  if (v < 0.0) return {mensaje_negativo(caja_carga::rendimiento), false, {}};
  if (v > 100.0) return {mensaje_fuera_de_rango, false, {}};
  // The work is done on a copy that moves into r only at the end, so a refused mechanical power
  // leaves the old efficiency and coefficient in place. confirmar_mecanica reads the efficiency
  // from the record it is given, so the new one has to be in nuevo before that call.
  calculo_bt nuevo = r;
  efecto_rendimiento e;
  // Below 100 counts as a motor, with co_rec 1.25; exactly 100 means none, with co_rec 1.
  e.motor = v < 100.0;
  nuevo.fijar_numero(campo::co_rec, e.motor ? 1.25 : 1.0);
  nuevo.fijar_numero(campo::rend_motor, e.motor ? v : 100.0);
  if (mecanica && !en_blanco(*mecanica)) {
    e.carga = confirmar_mecanica(nuevo, *mecanica, coseno);
    if (!e.carga.aceptado()) return {e.carga.aviso, false, {}};
  }
  r = std::move(nuevo);
  return e;
}

// --- Single values stored on confirming ---

namespace {

// The value checked and stored, or the refusal.
std::string guardar_valor(calculo_bt& r, campo c, double v, std::string_view nombre) {
  if (v < 0.0) return mensaje_negativo(nombre);
  if (!cabe_en_campo(c, v)) return mensaje_demasiado_grande(nombre);
  r.fijar_numero(c, v);
  return {};
}

}  // namespace

std::string confirmar_otro_coeficiente(calculo_bt& r, std::string_view texto) {
  return guardar_valor(r, campo::co_aux, valor_tecleado(texto), caja_carga::otro_coeficiente);
}

std::string confirmar_int_corto(calculo_bt& r, std::string_view texto) {
  // Typed in thousands of the stored unit: 6 is stored as 6000.
  return guardar_valor(r, campo::int_corto, valor_tecleado(texto) * 1000.0, caja_carga::int_corto);
}

std::string confirmar_longitud(calculo_bt& r, std::string_view texto) {
  return guardar_valor(r, campo::longitud_linea, valor_tecleado(texto), caja_carga::longitud);
}

// --- Voltage drop ---

efecto_caida confirmar_porcentaje(calculo_bt& r, std::string_view texto) {
  efecto_caida e;
  e.porcentaje = valor_tecleado(texto);
  if (e.porcentaje < 0.0) return {mensaje_negativo(caja_carga::porcentaje), false, 0.0, {}};
  // Above 50 the value is lowered, not refused, and limitado tells the caller.
  if (e.porcentaje > 50.0) {
    e.limitado = true;
    e.porcentaje = 50.0;
  }
  const double u = tension_voltios(r);
  if (std::isfinite(u) && u >= 0.0) {
    // At 230 V, 3 % gives 6.9 V. The width is checked before either field is written, so a refusal
    // changes neither. With an unusable voltage only the percentage is stored.
    const double voltios = u * e.porcentaje / 100.0;
    if (!cabe_en_campo(campo::caida_tension, voltios))
      return {mensaje_resulta_grande(caja_carga::porcentaje, caja_carga::caida), false, 0.0, {}};
    r.fijar_numero(campo::caida_tension, voltios);
    e.voltios = r.numero(campo::caida_tension);
  }
  r.fijar_numero(campo::tpc_caida, e.porcentaje);
  return e;
}

efecto_voltios confirmar_voltios(calculo_bt& r, std::string_view texto) {
  const double voltios = valor_tecleado(texto);
  if (voltios < 0.0) return {mensaje_negativo(caja_carga::caida), {}};
  if (!cabe_en_campo(campo::caida_tension, voltios)) return {mensaje_demasiado_grande(caja_carga::caida), {}};
  efecto_voltios e;
  const double u = tension_voltios(r);
  if (std::isfinite(u) && u > 0.0) {
    // Shown with one decimal but kept with the field's four: reopening the
    // screen works the volts out of it, and one decimal would turn 31 V at
    // 230 V into 31.1 V.
    const double porcentaje = voltios * 100.0 / u;
    if (!cabe_en_campo(campo::tpc_caida, porcentaje))
      return {mensaje_resulta_grande(caja_carga::caida, caja_carga::porcentaje), {}};
    r.fijar_numero(campo::tpc_caida, porcentaje);
    e.porcentaje = redondear(porcentaje, 1);
  }
  r.fijar_numero(campo::caida_tension, voltios);
  return e;
}

// --- "Continuar >>" ---

std::string continuar_carga(calculo_bt& r, const pantalla_carga& p) {
  // 1. The load of the chosen mode.
  switch (p.modo) {
    case modo_carga::intensidad:
      if (en_blanco(p.intensidad)) return mensaje_carga::intensidad;
      break;
    case modo_carga::aparente:
      if (vacia_como_numero(p.aparente)) return mensaje_carga::aparente;
      break;
    case modo_carga::activa:
      if (vacia_como_numero(p.activa)) return mensaje_carga::activa;
      break;
    case modo_carga::mecanica:
      break;
  }

  // 2. cos φ, stored as the number it reads.
  const std::optional<double> c = leer_coseno(p.coseno);
  if (!c || *c < 0.0 || *c > 1.0) return mensaje_carga::coseno;
  r.fijar_texto(campo::cosenofi, texto_coseno(*c));

  // 3. The efficiency: never above 100, so no record holds one that its
  // current was not worked out with.
  const double rendimiento = valor_tecleado(p.rendimiento);
  if (rendimiento < 0.0) return mensaje_negativo(caja_carga::rendimiento);
  if (rendimiento > 100.0) return mensaje_fuera_de_rango;
  // The steps store as they go, so a refusal further down leaves the values already written in r.
  r.fijar_numero(campo::rend_motor, rendimiento);

  // 4, 5. Short-circuit current and trip time.
  if (p.corto && en_blanco(p.int_corto)) return mensaje_carga::int_corto;
  if (auto m =
          guardar_valor(r, campo::int_corto, valor_tecleado(p.int_corto) * 1000.0, caja_carga::int_corto);
      !m.empty())
    return m;
  if (p.corto && en_blanco(p.tiempo_dis)) return mensaje_carga::tiempo_dis;
  if (auto m = guardar_valor(r, campo::tiempo_dis, valor_tecleado(p.tiempo_dis), caja_carga::tiempo_dis);
      !m.empty())
    return m;

  // 6, 7. Line length and permitted drop.
  if (p.caida && en_blanco(p.longitud)) return mensaje_carga::longitud;
  if (auto m = guardar_valor(r, campo::longitud_linea, valor_tecleado(p.longitud), caja_carga::longitud);
      !m.empty())
    return m;
  if (p.caida && en_blanco(p.porcentaje)) return mensaje_carga::caida;
  if (auto m = guardar_valor(r, campo::caida_tension, valor_tecleado(p.voltios), caja_carga::caida);
      !m.empty())
    return m;

  // 8. Reactance, only with the voltage drop.
  if (p.caida) {
    if (!p.reactancia) {
      // Storing 0 keeps an earlier reactance from lingering once the option is off. With the
      // voltage drop itself off, the field is not touched.
      r.fijar_numero(campo::reactancia, 0.0);
    } else {
      if (en_blanco(p.valor_reactancia)) return mensaje_carga::reactancia;
      if (auto m = guardar_valor(r, campo::reactancia, valor_tecleado(con_punto(p.valor_reactancia)),
                                 caja_carga::reactancia);
          !m.empty())
        return m;
    }
  }
  return {};
}

// Only the first character counts and case matters; an empty text gives false.
bool tipo_enterrado(std::string_view tipo) { return tipo.starts_with("E"); }

}  // namespace kolmatra
