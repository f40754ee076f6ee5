// "Calcular" on records as a damaged file can bring them: every field from
// its domain or beyond it (unknown codes, negative, zero, the largest value
// its column holds), on the shipped cable database (KOLMATRA_BD, or the one
// this build stages). Each run must end with results or a message, keep to
// the bound of 20 conductors per phase it adds, and leave no infinity or NaN
// in the record or the texts it shows.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "calculation/error_usuario.h"
#include "calculation/fichero_calculo.h"
#include "registro_aleatorio.h"
#include "sizing/calcular.h"
#include "sizing/escala_secciones.h"

namespace {

using namespace kolmatra;

// Opened once by LLVMFuzzerInitialize and then shared by all inputs, so LLVMFuzzerTestOneInput
// must not run before it.
std::unique_ptr<bd_dis_cable> bd;

// Aborting, rather than returning or exiting, is what makes the fuzzer count the input as a crash
// and keep it.
[[noreturn]] void fallo(const std::string& que) {
  std::fprintf(stderr, "fuzz_calcular: %s\n", que.c_str());
  std::abort();
}

// Fills only the texts of the domain; numeros below fills only the numbers, and each field is
// given the one that suits its type.
dominio_campo textos(std::initializer_list<const char*> t) {
  dominio_campo d;
  for (const char* x : t) d.textos.emplace_back(x);
  return d;
}

dominio_campo numeros(std::initializer_list<double> n) { return {{}, n}; }

// The values the screens put in each field the engine reads, with a few
// just outside them.
const dominios& dominios_motor() {
  // Built once, on first use. Zeros in int_corto or tiempo_dis give records without the
  // short-circuit criterion, and n_circu goes up to 21 to pass the bound of 20. cosenofi is a text
  // field, so it also gets a decimal comma, letters, "nan" and an empty text.
  static const dominios d = {
      {campo::tipo_inst, textos({"E", "A", "X"})},
      {campo::inst1, numeros({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})},
      {campo::inst2, numeros({16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 15})},
      {campo::inst3, numeros({0, 28, 30, 33, 36, 39, 41, 42, 43, 44})},
      {campo::aisla, textos({"XLPE", "PVC", "EPR", "Z1", "PE"})},
      {campo::uni_tri, numeros({1, 2, 3})},
      {campo::conduc, textos({"C", "A", "X"})},
      {campo::tension, textos({"400", "230", "0"})},
      {campo::caida_tension, numeros({0, 0.5, 1, 3, 6.9, 11.5, 20, 40})},
      {campo::tpc_caida, numeros({0, 0.5, 1.5, 3, 5})},
      {campo::intensidad, numeros({0, 0.1, 1, 10, 63, 125.5, 400, 1000, 5000, 100000})},
      {campo::cosenofi, textos({"0.85", "1", "0,9", "0", "1.5", "-0.5", "x", "0.999", "nan", ""})},
      {campo::int_corto, numeros({0, 1000, 6000, 25000, 100000, 1000000})},
      {campo::tiempo_dis, numeros({0, 0.01, 0.1, 0.5, 1, 5})},
      {campo::longitud_linea, numeros({0, 1, 50, 200, 1000, 5000, 100000})},
      {campo::temp_amb, numeros({10, 25, 30, 40, 50, 60, 70, 90, 100})},
      {campo::band, textos({"S", "N", ""})},
      {campo::n_bandejas, numeros({1, 2, 3, 6})},
      {campo::inst_bandejas, numeros({1, 2, 3})},
      {campo::n_circu, numeros({0, 1, 2, 3, 6, 19, 20, 21})},
      {campo::n_circuint, numeros({0, 1, 2, 20})},
      {campo::distancia, numeros({0, 1, 2, 3, 4, 5})},
      {campo::temp_suelo, numeros({10, 20, 25, 40, 70})},
      {campo::resis_term, numeros({0.5, 1, 1.5, 2.5, 3})},
      {campo::profun, numeros({0.4, 0.7, 1, 1.5})},
      {campo::num_cable, numeros({1, 2, 3, 5, 9, 10, 16, 20, 27, 35, 37, 38})},
      {campo::circu_ad, numeros({0, 1, 2, 5, 20})},
      {campo::num_conduc, numeros({2, 3, 4})},
      {campo::tipo_cor, numeros({1, 2, 3})},
      {campo::conductividad, numeros({0, 28, 35, 44, 48, 56})},
      {campo::co_rec, numeros({0, 1, 1.25})},
      {campo::co_ins, numeros({0, 1, 1.8})},
      {campo::co_aux, numeros({0, 1, 0.8})},
      {campo::co_bajotub, numeros({0, 1, 0.8})},
      {campo::num_capas, numeros({0, 1, 2, 6, 7})},
      {campo::fact_temp, numeros({0, 1, 0.91, 1.2})},
      {campo::fact_sol, numeros({0, 1, 0.9})},
      {campo::fact_rest, numeros({0, 1, 1.1})},
      {campo::fact_prof, numeros({0, 1, 0.97})},
      {campo::fact_agrupa, numeros({0, 1, 0.8, 0.5})},
      {campo::fact_bandejas, numeros({0, 1, 0.8})},
      {campo::fact_capas, numeros({0, 1, 0.8})},
      {campo::letra_u, textos({"A1", "A2", "B1", "B2", "C", "D", "E", "F", "G", "Z"})},
      {campo::letra_m, textos({"A1", "A2", "B1", "B2", "C", "D", "E", "F", "G", "Z"})},
      {campo::circuito, numeros({1, 2, 3, 4})},
      {campo::reactancia, numeros({0, 0.08, 0.1, 1, 10})},
      {campo::rend_motor, numeros({0, 0.9, 1})},
  };
  return d;
}

// KOLMATRA_FUZZ_DETALLE=1 prints each record before and after, to see what
// a crashing input holds.
bool detalle() {
  // Only the presence of the variable is tested, and only once: KOLMATRA_FUZZ_DETALLE=0 turns the
  // output on as well.
  static const bool si = std::getenv("KOLMATRA_FUZZ_DETALLE") != nullptr;
  return si;
}

// Leaves out empty texts, zeros and false flags to keep the line short. 17 significant digits are
// enough to restore a double exactly, so a printed record can be rebuilt by hand. Names go to %s
// through data() and must therefore end in a null character.
void volcar(const char* titulo, const calculo_bt& r) {
  if (!detalle()) return;
  std::fprintf(stderr, "%s:", titulo);
  for (std::size_t i = 0; i < numero_campos; ++i) {
    // The cast relies on the campo values running from 0 to numero_campos - 1 without gaps.
    const auto c = static_cast<campo>(i);
    const definicion_campo& d = definicion(c);
    switch (d.tipo) {
      case tipo_campo::texto:
        if (!r.texto_recortado(c).empty())
          std::fprintf(stderr, " %s='%s'", d.nombre.data(), r.texto_recortado(c).c_str());
        break;
      case tipo_campo::numero:
        if (r.numero(c) != 0.0) std::fprintf(stderr, " %s=%.17g", d.nombre.data(), r.numero(c));
        break;
      case tipo_campo::flag:
        if (r.flag(c)) std::fprintf(stderr, " %s=T", d.nombre.data());
        break;
    }
  }
  std::fprintf(stderr, "\n");
}

// Looks for the lower-case letters printf writes, which also covers "-nan" and "-inf". Any text
// containing them counts, so a checked result text with a word such as "inferior" would be
// reported too.
bool no_finito(const std::string& texto) {
  return texto.find("nan") != std::string::npos || texto.find("inf") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* ruta = std::getenv("KOLMATRA_BD");
  // A variable that is set but empty counts as not set, and the database staged by the build is
  // used.
  const std::string fichero = ruta && *ruta ? ruta : KOLMATRA_BD_CONSTRUIDA;
  try {
    bd = std::make_unique<bd_dis_cable>(fichero);
    // A database that opens but has no cables is refused as well; the throw lands in the catch
    // just below.
    if (bd->cables().empty()) throw error_usuario("sin cables");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "fuzz_calcular: no se abre la base de datos %s: %s\n", fichero.c_str(), e.what());
    // A plain exit, not fallo: the setup is at fault here, not an input.
    std::exit(1);
  }
  return 0;
}

// The bytes are spent in a fixed order: the record, then the variant, then the choice about the
// factors. Changing that order gives saved inputs another meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  FuzzedDataProvider proveedor(datos, tamano);
  calculo_bt registro = registro_aleatorio(proveedor, dominios_motor(), true);
  // Set after the random fill, so each record reaches the reader with the same calculation type.
  registro.fijar_texto(campo::tipo_calc, "B");
  // Through the file, as a saved calculation comes back.
  try {
    // Writing and reading back leaves the values as a file can carry them, so the engine is not
    // blamed for a record that could never be loaded. An empty result ends the input without a
    // finding.
    auto leido = leer_calculo(linea_calculo(registro));
    if (!leido) return 0;
    registro = std::move(*leido);
  } catch (const error_usuario&) {
    return 0;  // no file holds this record
  }
  // 0 takes the variant from the record; 1 and 2 force one, so the engine can also meet a record
  // that does not suit its variant.
  const int variante_elegida = proveedor.ConsumeIntegralInRange<int>(0, 2);
  const variante_motor variante = variante_elegida == 0   ? variante_de(registro)
                                  : variante_elegida == 1 ? variante_motor::enterrado
                                                          : variante_motor::aereo;
  // Taken before calcular works on the record, because the upper bound further down depends on the
  // count that was given.
  const int n_circu_dado = registro.entero(campo::n_circu);

  // Part of the inputs run with the factors copied first and part with those the record brought.
  if (proveedor.ConsumeBool()) copiar_factores_cdt(registro, variante);
  registro_mensajes mensajes;
  estado_motor estado;
  volcar(variante == variante_motor::enterrado ? "antes (enterrado)" : "antes (aereo)", registro);
  const resultado_calculo resultado = calcular(registro, *bd, mensajes, variante, estado);
  volcar("despues", registro);
  if (detalle())
    for (const auto& m : mensajes.mensajes) std::fprintf(stderr, "mensaje: %s\n", m.c_str());

  // Goes over every numeric field, not just the results, and does so whether the calculation
  // stopped or finished.
  for (std::size_t i = 0; i < numero_campos; ++i) {
    const auto c = static_cast<campo>(i);
    if (definicion(c).tipo == tipo_campo::numero && !std::isfinite(registro.numero(c)))
      fallo("campo no finito tras calcular: " + std::string(definicion(c).nombre));
  }
  if (!std::isfinite(estado.factor_aplicado) || !std::isfinite(estado.factor_aplicado_m))
    fallo("factor aplicado no finito");
  // An empty message would stop the user without giving a reason.
  for (const auto& m : mensajes.mensajes)
    if (m.empty()) fallo("mensaje vacío");

  const textos_resultado& t = resultado.textos;
  for (const std::string* texto :
       {&t.secc_int, &t.ncircu_int, &t.secc_ccto, &t.ncircu_ccto, &t.secc_ct, &t.ncircu_ct, &t.secc_final,
        &t.ncircu_final, &t.int_max, &t.fact_agrupa_int})
    if (no_finito(*texto)) fallo("texto de resultado no finito: " + *texto);

  // A stop must explain itself and leave the result fields at zero. The record can come in with
  // results already stored, so the zeros show that calcular cleared them and that old figures
  // cannot pass for new ones.
  if (resultado.desenlace == desenlace_calculo::detenido) {
    if (mensajes.mensajes.empty()) fallo("detenido sin mensaje");
    for (campo c : {campo::seccion, campo::secc_ctc, campo::secc_ct, campo::seccion_final, campo::n_circu_f,
                    campo::intmax})
      if (registro.numero(c) != 0.0)
        fallo("resultado que queda tras detenerse: " + std::string(definicion(c).nombre));
    if (t.secc_final != texto_no_calculado) fallo("detenido con sección final");
  } else {
    // Written as a negated comparison so that NaN would fail it as well as zero and negative
    // values.
    if (!(registro.numero(campo::seccion_final) > 0.0)) fallo("resultado sin sección final");
    if (t.secc_final == texto_no_calculado) fallo("resultado que muestra No calculado");
    // The counts the criteria found; the buried variant leaves a stored
    // short-circuit count as it was when that criterion does not run.
    const bool corto = registro.numero(campo::int_corto) != 0.0 && registro.numero(campo::tiempo_dis) != 0.0;
    // A stored secc_ct other than zero is taken as the sign that the voltage-drop criterion gave a
    // section; otherwise its count is not checked.
    const bool caida = registro.numero(campo::secc_ct) != 0.0;
    // The ampacity count may be as high as the one given: with 21 given the limit is 21, with 3 it
    // is 20. The short-circuit and voltage-drop counts below are held to max_conductores_fase
    // alone.
    const int tope = std::max(max_conductores_fase, n_circu_dado);
    if (registro.entero(campo::n_circuint) > tope ||
        (corto && registro.entero(campo::n_circucc) > max_conductores_fase) ||
        (caida && registro.entero(campo::n_circuct) > max_conductores_fase))
      fallo("más conductores por fase que el tope: " + std::to_string(registro.entero(campo::n_circuint)) +
            ", " + std::to_string(registro.entero(campo::n_circucc)) + ", " +
            std::to_string(registro.entero(campo::n_circuct)) + " (tope " + std::to_string(tope) + ")");
  }
  return 0;
}
