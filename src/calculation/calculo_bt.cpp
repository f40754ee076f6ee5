/*
 * Stores a calculation as typed fields described by one table, which gives each field its name,
 * type, width and decimals. A campo value is the index into that table and into the record's three
 * parallel arrays, one per type. Setters bring a value to its stored form, cut and padded or
 * rounded, so getters can return it as it is. Access by name looks up the campo first and then
 * goes through the same getters and setters. titular_calculo keeps at most one record open and
 * replaces it as a whole.
 */
#include "calculo_bt.h"

#include <cmath>
#include <stdexcept>

#include "cp1252.h"
#include "decimal.h"

namespace kolmatra {

namespace {

// Row order must match the enum campo, since a field is found by position and not by name. A new
// field needs its enum value and its row at the same place, and numero_campos and
// ancho_linea_calculo brought up to date.
constexpr std::array<definicion_campo, numero_campos> tabla_campos = {{
    {"tipo_calc", tipo_campo::texto, 1, 0},
    {"tipo_inst", tipo_campo::texto, 1, 0},
    {"inst1aux", tipo_campo::flag, 1, 0},
    {"inst1", tipo_campo::numero, 10, 0},
    {"inst2", tipo_campo::numero, 10, 0},
    {"inst3", tipo_campo::numero, 10, 0},
    {"aisla", tipo_campo::texto, 5, 0},
    {"uni_tri", tipo_campo::numero, 2, 0},
    {"conduc", tipo_campo::texto, 2, 0},
    {"tension", tipo_campo::texto, 10, 0},
    {"caida_tension", tipo_campo::numero, 10, 1},
    {"tpc_caida", tipo_campo::numero, 10, 4},
    {"intensidad", tipo_campo::numero, 10, 2},
    {"cosenofi", tipo_campo::texto, 5, 0},
    {"int_corto", tipo_campo::numero, 10, 0},
    {"tiempo_dis", tipo_campo::numero, 10, 2},
    {"longitud_linea", tipo_campo::numero, 10, 0},
    {"temp_amb", tipo_campo::numero, 10, 0},
    {"expuesto_sol", tipo_campo::flag, 1, 0},
    {"band", tipo_campo::texto, 2, 0},
    {"n_bandejas", tipo_campo::numero, 10, 0},
    {"inst_bandejas", tipo_campo::numero, 10, 0},
    {"n_circu_f", tipo_campo::numero, 10, 0},
    {"n_circu", tipo_campo::numero, 10, 0},
    {"n_circucc", tipo_campo::numero, 10, 0},
    {"n_circuct", tipo_campo::numero, 10, 0},
    {"n_circuint", tipo_campo::numero, 10, 0},
    {"distancia", tipo_campo::numero, 10, 0},
    {"pot_aparente", tipo_campo::numero, 10, 2},
    {"pot_activa", tipo_campo::numero, 10, 2},
    {"inten_calc", tipo_campo::numero, 10, 4},
    {"temp_suelo", tipo_campo::numero, 10, 0},
    {"resis_term", tipo_campo::numero, 10, 2},
    {"profun", tipo_campo::numero, 10, 0},
    {"cable_tubo", tipo_campo::flag, 1, 0},
    {"cada_cable_ind", tipo_campo::flag, 1, 0},
    {"seccion", tipo_campo::numero, 10, 1},
    {"num_cable", tipo_campo::numero, 4, 0},
    {"cable", tipo_campo::texto, 150, 0},
    {"circu_ad", tipo_campo::numero, 10, 0},
    {"int_corto_calc", tipo_campo::numero, 10, 0},
    {"secc_ctc", tipo_campo::numero, 10, 1},
    {"caida", tipo_campo::numero, 10, 2},
    {"fichero", tipo_campo::texto, 30, 0},
    {"secc_ct", tipo_campo::numero, 10, 1},
    {"seccion_final", tipo_campo::numero, 10, 1},
    {"imagen", tipo_campo::texto, 100, 0},
    {"imagen_l", tipo_campo::texto, 250, 0},
    {"imagen_p", tipo_campo::texto, 250, 0},
    {"num_conduc", tipo_campo::numero, 4, 0},
    {"tipo_cor", tipo_campo::numero, 4, 0},
    {"intmax", tipo_campo::numero, 10, 2},
    {"intmax_cdt", tipo_campo::numero, 10, 2},
    {"imagen_fondo", tipo_campo::texto, 50, 0},
    {"tensionc", tipo_campo::numero, 10, 0},
    {"conductividad", tipo_campo::numero, 10, 2},
    {"u_m", tipo_campo::texto, 2, 0},
    {"co_rec", tipo_campo::numero, 10, 4},
    {"co_ins", tipo_campo::numero, 10, 4},
    {"co_aux", tipo_campo::numero, 10, 4},
    {"co_bajotub", tipo_campo::numero, 10, 4},
    {"num_capas", tipo_campo::numero, 10, 0},
    {"inst_circuitos", tipo_campo::numero, 10, 0},
    {"fact_temp", tipo_campo::numero, 10, 4},
    {"fact_sol", tipo_campo::numero, 10, 4},
    {"fact_rest", tipo_campo::numero, 10, 4},
    {"fact_prof", tipo_campo::numero, 10, 4},
    {"fact_agrupa", tipo_campo::numero, 10, 4},
    {"fact_agrupa_cdt", tipo_campo::numero, 10, 4},
    {"fact_bandejas", tipo_campo::numero, 10, 4},
    {"fact_bandejas_cdt", tipo_campo::numero, 10, 4},
    {"fact_capas", tipo_campo::numero, 10, 4},
    {"letra_u", tipo_campo::texto, 3, 0},
    {"letra_m", tipo_campo::texto, 3, 0},
    {"circuito", tipo_campo::numero, 4, 0},
    {"reactancia", tipo_campo::numero, 10, 4},
    {"rend_motor", tipo_campo::numero, 10, 4},
    {"check_motor", tipo_campo::flag, 1, 0},
    {"secc_cdt_temp", tipo_campo::numero, 10, 1},
    {"n_circu_cdt_temp", tipo_campo::numero, 10, 0},
    {"smax_mm", tipo_campo::numero, 10, 4},
    {"smax_mt", tipo_campo::numero, 10, 4},
    {"smax_u", tipo_campo::numero, 10, 4},
}};

constexpr std::size_t indice(campo c) { return static_cast<std::size_t>(c); }

// Each column is the sum of the widths before it: tipo_calc, tipo_inst and inst1aux take one
// character each, so inst1 starts at column 3 and inst2, after a width of 10, at 13.
constexpr std::array<std::size_t, numero_campos> calcular_columnas() {
  std::array<std::size_t, numero_campos> columnas{};
  std::size_t columna = 0;
  for (std::size_t i = 0; i < numero_campos; ++i) {
    columnas[i] = columna;
    columna += static_cast<std::size_t>(tabla_campos[i].ancho);
  }
  return columnas;
}

constexpr auto columnas = calcular_columnas();

constexpr std::size_t ancho_total() {
  std::size_t total = 0;
  for (const auto& d : tabla_campos) total += static_cast<std::size_t>(d.ancho);
  return total;
}
// Changing a width moves every later column of the file line; this stops the build until the line
// width is changed too.
static_assert(ancho_total() == ancho_linea_calculo);
// Fewer rows than numero_campos would leave empty entries at the end of the table; checking the
// last name catches that. The order of the rows in between is not checked.
static_assert(tabla_campos[indice(campo::smax_u)].nombre == "smax_u");

// Kept apart from exigir() so that building the message costs nothing on the normal path. A wrong
// type is a programming error, hence logic_error.
[[noreturn]] void campo_de_otro_tipo(campo c) {
  throw std::logic_error("campo de otro tipo: " + std::string(tabla_campos[indice(c)].nombre));
}

// On every access of the engine's hot path: the check stays a compare.
inline void exigir(campo c, tipo_campo tipo) {
  if (tabla_campos[indice(c)].tipo != tipo) [[unlikely]]
    campo_de_otro_tipo(c);
}

}  // namespace

const std::array<definicion_campo, numero_campos>& campos_calculo_bt() { return tabla_campos; }

const definicion_campo& definicion(campo c) { return tabla_campos[indice(c)]; }

// Exact, case-sensitive match by linear search; an unknown name gives nullopt. Code that knows its
// field at compile time should use campo directly and skip the search.
std::optional<campo> campo_por_nombre(std::string_view nombre) {
  for (std::size_t i = 0; i < numero_campos; ++i)
    if (tabla_campos[i].nombre == nombre) return static_cast<campo>(i);
  return std::nullopt;
}

std::size_t columna_inicial(campo c) { return columnas[indice(c)]; }

// Text slots start at full width because texto() promises padded text. Slots of number and flag
// fields stay empty, and as the setters never touch a slot of another type, the defaulted
// comparison sees only real differences.
calculo_bt::calculo_bt() {
  for (std::size_t i = 0; i < numero_campos; ++i)
    if (tabla_campos[i].tipo == tipo_campo::texto)
      textos_[i].assign(static_cast<std::size_t>(tabla_campos[i].ancho), ' ');
}

calculo_bt calculo_bt::nuevo() {
  calculo_bt registro;
  registro.fijar_texto(campo::tipo_calc, "B");
  return registro;
}

double calculo_bt::numero(campo c) const {
  exigir(c, tipo_campo::numero);
  return numeros_[indice(c)];
}

// Halves round away from zero, so a stored 2.5 gives 3 and -2.5 gives -3.
int calculo_bt::entero(campo c) const {
  const double v = numero(c);
  // Tested before the conversion, because a value outside the range of int has no defined result.
  // NaN, infinities and magnitudes above 2e9 all read as 0, which callers cannot tell from a
  // stored zero.
  if (!std::isfinite(v) || std::fabs(v) > 2e9) return 0;
  return static_cast<int>(std::lround(v));
}

// Rounds to the field's decimals: 0.12345 stored in tpc_caida, with four, becomes 0.1235. The
// width plays no part here, and non-finite values are stored unchanged.
void calculo_bt::fijar_numero(campo c, double valor) {
  exigir(c, tipo_campo::numero);
  numeros_[indice(c)] = redondear(valor, tabla_campos[indice(c)].decimales);
}

// The reference is to the slot itself, so a later fijar_texto() on the same field changes what it
// shows; copy the text to keep it.
const std::string& calculo_bt::texto(campo c) const {
  exigir(c, tipo_campo::texto);
  return textos_[indice(c)];
}

// Only blanks at the end go; leading ones stay, and a blank field gives an empty string.
std::string calculo_bt::texto_recortado(campo c) const {
  std::string t = texto(c);
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

// Width counts characters, not bytes: "añ" in aisla, five wide, gets three blanks and takes six
// bytes. Longer text is cut without notice.
void calculo_bt::fijar_texto(campo c, std::string_view utf8) {
  exigir(c, tipo_campo::texto);
  const auto ancho = static_cast<std::size_t>(tabla_campos[indice(c)].ancho);
  // Working on a copy lets the argument be a view of this same field's text.
  std::string t(prefijo_utf8(utf8, ancho));
  const std::size_t largo = longitud_utf8(t);
  if (largo < ancho) t.append(ancho - largo, ' ');
  textos_[indice(c)] = std::move(t);
}

// The padding takes part: a five-wide field holding "PVC" also matches "PVC  ". A literal longer
// than the stored text never matches, and an empty one always does.
bool calculo_bt::empieza_por(campo c, std::string_view literal) const {
  return std::string_view(texto(c)).substr(0, literal.size()) == literal;
}

bool calculo_bt::flag(campo c) const {
  exigir(c, tipo_campo::flag);
  return flags_[indice(c)];
}

void calculo_bt::fijar_flag(campo c, bool valor) {
  exigir(c, tipo_campo::flag);
  flags_[indice(c)] = valor;
}

// Choosing the getter by the table's type means exigir() cannot throw here. Texts come back with
// their padding.
std::optional<calculo_bt::valor> calculo_bt::leer(std::string_view nombre) const {
  const auto c = campo_por_nombre(nombre);
  if (!c) return std::nullopt;
  switch (definicion(*c).tipo) {
    case tipo_campo::texto:
      return valor{texto(*c)};
    case tipo_campo::numero:
      return valor{numero(*c)};
    case tipo_campo::flag:
      return valor{flag(*c)};
  }
  return std::nullopt;
}

// The variant must hold exactly the field's type, as nothing is converted: a double offered to a
// text field returns false and leaves the record as it was. Accepted values are cut, padded or
// rounded by the setters.
bool calculo_bt::escribir(std::string_view nombre, const valor& v) {
  const auto c = campo_por_nombre(nombre);
  if (!c) return false;
  switch (definicion(*c).tipo) {
    case tipo_campo::texto:
      if (!std::holds_alternative<std::string>(v)) return false;
      fijar_texto(*c, std::get<std::string>(v));
      return true;
    case tipo_campo::numero:
      if (!std::holds_alternative<double>(v)) return false;
      fijar_numero(*c, std::get<double>(v));
      return true;
    case tipo_campo::flag:
      if (!std::holds_alternative<bool>(v)) return false;
      fijar_flag(*c, std::get<bool>(v));
      return true;
  }
  return false;
}

// The previous record is destroyed first, so anything still needed from it must be copied before
// the call.
calculo_bt& titular_calculo::crear_nuevo() {
  registro_.reset();
  registro_.emplace(calculo_bt::nuevo());
  return *registro_;
}

// Taking the record by value makes it independent of the held one before reset() runs, so even the
// current record can be passed in.
calculo_bt& titular_calculo::crear_desde(calculo_bt registro) {
  registro_.reset();
  registro_.emplace(std::move(registro));
  return *registro_;
}

}  // namespace kolmatra
