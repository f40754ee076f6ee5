#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kolmatra {

enum class tipo_campo { texto, numero, flag };

struct definicion_campo {
  std::string_view nombre;
  tipo_campo tipo;
  int ancho;      // characters in the calculation file
  int decimales;  // numbers only
};

// The record's fields in their fixed order; the calculation file's columns
// follow from this order and the widths.
enum class campo : int {
  tipo_calc,
  tipo_inst,
  inst1aux,
  inst1,
  inst2,
  inst3,
  aisla,
  uni_tri,
  conduc,
  tension,
  caida_tension,
  tpc_caida,
  intensidad,
  cosenofi,
  int_corto,
  tiempo_dis,
  longitud_linea,
  temp_amb,
  expuesto_sol,
  band,
  n_bandejas,
  inst_bandejas,
  n_circu_f,
  n_circu,
  n_circucc,
  n_circuct,
  n_circuint,
  distancia,
  pot_aparente,
  pot_activa,
  inten_calc,
  temp_suelo,
  resis_term,
  profun,
  cable_tubo,
  cada_cable_ind,
  seccion,
  num_cable,
  cable,
  circu_ad,
  int_corto_calc,
  secc_ctc,
  caida,
  fichero,
  secc_ct,
  seccion_final,
  imagen,
  imagen_l,
  imagen_p,
  num_conduc,
  tipo_cor,
  intmax,
  intmax_cdt,
  imagen_fondo,
  tensionc,
  conductividad,
  u_m,
  co_rec,
  co_ins,
  co_aux,
  co_bajotub,
  num_capas,
  inst_circuitos,
  fact_temp,
  fact_sol,
  fact_rest,
  fact_prof,
  fact_agrupa,
  fact_agrupa_cdt,
  fact_bandejas,
  fact_bandejas_cdt,
  fact_capas,
  letra_u,
  letra_m,
  circuito,
  reactancia,
  rend_motor,
  check_motor,
  secc_cdt_temp,
  n_circu_cdt_temp,
  smax_mm,
  smax_mt,
  smax_u
};

inline constexpr std::size_t numero_campos = 83;

const std::array<definicion_campo, numero_campos>& campos_calculo_bt();
const definicion_campo& definicion(campo c);
std::optional<campo> campo_por_nombre(std::string_view nombre);

// First column (0-based) of a field in the calculation file's line.
std::size_t columna_inicial(campo c);
inline constexpr std::size_t ancho_linea_calculo = 1457;

// The calculation record: one row of 83 typed fields. Texts are kept in
// UTF-8, cut to their width in characters and padded with blanks; numbers
// are rounded to their decimals on every store.
class calculo_bt final {
 public:
  // A blank row: blanks, zeros and false everywhere.
  calculo_bt();
  // A blank row with "B" in tipo_calc: the start of a new calculation.
  static calculo_bt nuevo();

  double numero(campo c) const;
  void fijar_numero(campo c, double valor);
  // The number as a whole value (counts, codes).
  int entero(campo c) const;

  // The stored text, padded to the field's width.
  const std::string& texto(campo c) const;
  // The stored text without its trailing blanks.
  std::string texto_recortado(campo c) const;
  void fijar_texto(campo c, std::string_view utf8);
  // Compares as many leading characters as the literal has.
  bool empieza_por(campo c, std::string_view literal) const;

  bool flag(campo c) const;
  void fijar_flag(campo c, bool valor);

  // Access by name for callers that hold names (report slots, tools).
  using valor = std::variant<std::string, double, bool>;
  std::optional<valor> leer(std::string_view nombre) const;
  bool escribir(std::string_view nombre, const valor& v);

  bool operator==(const calculo_bt&) const = default;

 private:
  std::array<std::string, numero_campos> textos_;
  std::array<double, numero_campos> numeros_{};
  std::array<bool, numero_campos> flags_{};
};

// Holds the one open record, if any: created for a new calculation or from a
// file, discarded when every table closes.
class titular_calculo final {
 public:
  calculo_bt& crear_nuevo();
  calculo_bt& crear_desde(calculo_bt registro);
  void descartar() noexcept { registro_.reset(); }
  bool abierto() const noexcept { return registro_.has_value(); }
  calculo_bt& registro() { return *registro_; }
  const calculo_bt& registro() const { return *registro_; }

 private:
  std::optional<calculo_bt> registro_;
};

}  // namespace kolmatra
