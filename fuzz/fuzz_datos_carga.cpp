// The load screen's rules on any texts in any boxes, in any mode, over a
// record as a damaged file can bring it: each confirm and "Continuar >>"
// ends with values or a refusal with a message. A value the rules store is
// a finite, non-negative number that fits its field; a refusal stores
// nothing; cos φ is stored as a number from 0 to 1 in its 5 characters.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "input/datos_carga.h"
#include "registro_aleatorio.h"

namespace {

using namespace kolmatra;

// The abort makes the fuzzer keep the input; the message only says which rule was broken.
[[noreturn]] void fallo(const std::string& que) {
  std::fprintf(stderr, "fuzz_datos_carga: %s\n", que.c_str());
  std::abort();
}

// The fields the rules write.
constexpr std::array campos_escritos = {campo::intensidad,    campo::pot_aparente, campo::pot_activa,
                                        campo::co_rec,        campo::co_aux,       campo::rend_motor,
                                        campo::int_corto,     campo::tiempo_dis,   campo::longitud_linea,
                                        campo::caida_tension, campo::tpc_caida,    campo::reactancia};

// Finiteness goes first because NaN < 0.0 is false, so NaN would pass the second test.
void comprobar_numero(double v, const char* que) {
  if (!std::isfinite(v)) fallo(std::string(que) + " no es finito");
  if (v < 0.0) fallo(std::string(que) + " es negativo: " + std::to_string(v));
}

// Every field that changed holds a value it can hold; a refusal changed nothing.
void comprobar(const calculo_bt& antes, const calculo_bt& despues, const std::string& aviso,
               const char* que) {
  // A refusal is compared over the whole record, not only campos_escritos, so a stray write to any
  // other field shows up too.
  if (!aviso.empty()) {
    if (antes != despues) fallo(std::string(que) + ": rechazo que cambia el registro");
    return;
  }
  for (const campo c : campos_escritos) {
    const double v = despues.numero(c);
    // The record may arrive with values that are negative or too large. Only what the rule changed
    // is judged, so fields it left alone are skipped.
    if (v == antes.numero(c)) continue;
    comprobar_numero(v, que);
    if (!cabe_en_campo(c, v))
      fallo(std::string(que) + ": valor que no cabe en su campo " + std::to_string(v));
  }
}

// Values the rule did not give are empty optionals and are passed over.
void comprobar_efecto(const efecto_carga& e) {
  for (const auto& v : {e.intensidad, e.pot_aparente, e.pot_activa})
    if (v) comprobar_numero(*v, "valor mostrado");
}

dominio_campo textos(std::initializer_list<const char*> t) {
  dominio_campo d;
  for (const char* x : t) d.textos.emplace_back(x);
  return d;
}

// rend_motor includes 150, above the limit of 100 checked later, so a record can start out of
// range before any box is confirmed.
const dominios& dominios_carga() {
  static const dominios d = {
      {campo::tipo_cor, {{}, {0, 1, 2, 3, 4}}},
      {campo::tension, textos({"400", "230", "0", "-400", "0.0001", "9999999999", "abc", "1,5"})},
      {campo::rend_motor, {{}, {0, 85, 100, 0.0001, 150}}},
  };
  return d;
}

// Half of the draws take a typical entry, such as a decimal comma, a sign, an exponent or a unit
// after the number; the rest are raw bytes, up to 24 of them.
std::string caja(FuzzedDataProvider& datos) {
  static const std::array<const char*, 12> frecuentes = {"",    "0",   "100", "5,5",           "-1",    "abc",
                                                         "1e3", "0.9", "60",  "9999999999999", " 12 A", "."};
  if (datos.ConsumeBool())
    return frecuentes[datos.ConsumeIntegralInRange<std::size_t>(0, frecuentes.size() - 1)];
  return datos.ConsumeRandomLengthString(24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamano) {
  FuzzedDataProvider datos(bytes, tamano);
  calculo_bt r = registro_aleatorio(datos, dominios_carga(), true);
  // Up to 12 operations act on the same record, so each rule also meets what earlier ones stored.
  // With no bytes left the provider would return only minimum values, hence the second condition.
  for (int paso = 0; paso < 12 && datos.remaining_bytes() > 0; ++paso) {
    const calculo_bt antes = r;
    // Both boxes are drawn at each step, even for operations that use just one, so all operations
    // start from the same byte layout.
    const std::string texto = caja(datos);
    const std::string coseno = caja(datos);
    std::string aviso;
    const int operacion = datos.ConsumeIntegralInRange<int>(0, 11);
    switch (operacion) {
      case 0:
      case 1:
      case 2:
      case 3: {
        efecto_carga e;
        if (operacion == 0) e = confirmar_intensidad(r, texto, coseno);
        if (operacion == 1) e = confirmar_aparente(r, texto, coseno);
        if (operacion == 2) e = confirmar_activa(r, texto, coseno);
        if (operacion == 3) e = confirmar_mecanica(r, texto, coseno);
        comprobar_efecto(e);
        aviso = e.aviso;
        break;
      }
      case 4: {
        const auto modo = static_cast<modo_carga>(datos.ConsumeIntegralInRange<int>(0, 3));
        // The cosine is the box being confirmed here, and texto plays the other box; the calls
        // above take them the other way round.
        const efecto_carga e = confirmar_coseno(r, modo, coseno, texto);
        comprobar_efecto(e);
        aviso = e.aviso;
        break;
      }
      case 5: {
        // A named local, because the string_view passed below points into it and must stay valid
        // during the call. An empty optional stands for no mechanical power given.
        std::optional<std::string> mecanica;
        if (datos.ConsumeBool()) mecanica = caja(datos);
        const efecto_rendimiento e = confirmar_rendimiento(
            r, texto, mecanica ? std::optional<std::string_view>(*mecanica) : std::nullopt, coseno);
        comprobar_efecto(e.carga);
        aviso = e.aviso;
        // The record can start at 150, so this also shows that an accepted value replaced the old
        // one.
        if (e.aceptado() && r.numero(campo::rend_motor) > 100.0) fallo("rendimiento por encima de 100");
        break;
      }
      case 6:
        aviso = confirmar_otro_coeficiente(r, texto);
        break;
      case 7:
        aviso = confirmar_int_corto(r, texto);
        break;
      case 8:
        aviso = confirmar_longitud(r, texto);
        break;
      case 9: {
        const efecto_caida e = confirmar_porcentaje(r, texto);
        aviso = e.aviso;
        // voltios may be missing even when the percentage is accepted, so it is tested only if
        // present.
        if (e.aceptado() && (e.porcentaje > 50.0 || (e.voltios && !std::isfinite(*e.voltios))))
          fallo("porcentaje por encima de 50 o caída no finita");
        break;
      }
      case 10: {
        const efecto_voltios e = confirmar_voltios(r, texto);
        aviso = e.aviso;
        if (e.porcentaje) comprobar_numero(*e.porcentaje, "porcentaje mostrado");
        break;
      }
      // Reached only by operation 11, since 0 to 10 have their own cases. It fills the whole
      // screen at once and runs "Continuar >>" on it.
      default: {
        pantalla_carga p;
        p.modo = static_cast<modo_carga>(datos.ConsumeIntegralInRange<int>(0, 3));
        p.intensidad = texto;
        p.coseno = coseno;
        p.aparente = caja(datos);
        p.activa = caja(datos);
        p.rendimiento = caja(datos);
        p.corto = datos.ConsumeBool();
        p.int_corto = caja(datos);
        p.tiempo_dis = caja(datos);
        p.caida = datos.ConsumeBool();
        p.longitud = caja(datos);
        p.porcentaje = caja(datos);
        p.voltios = caja(datos);
        p.reactancia = datos.ConsumeBool();
        p.valor_reactancia = caja(datos);
        const std::string m = continuar_carga(r, p);
        // A stopped "Continuar >>" keeps what the earlier steps stored, so
        // check the stored values themselves.
        comprobar(antes, r, "", "continuar");
        // Judged only when it changed, as the record may have come in with a cosine that breaks
        // these rules.
        if (r.texto(campo::cosenofi) != antes.texto(campo::cosenofi)) {
          // The text must equal what texto_coseno writes for its own value, so a number in range
          // but in another form fails too.
          const std::optional<double> c = numero_al_inicio(r.texto(campo::cosenofi));
          if (!c || *c < 0.0 || *c > 1.0 || r.texto_recortado(campo::cosenofi).size() > 5 ||
              texto_coseno(*c) != r.texto_recortado(campo::cosenofi))
            fallo("cosenofi guardado no es un número de 0 a 1: " + r.texto(campo::cosenofi));
        }
        // Only a completed "Continuar >>" promises this; a stopped one may leave a starting 150 in
        // place.
        if (m.empty() && r.numero(campo::rend_motor) > 100.0) fallo("rendimiento por encima de 100");
        // Skips the shared check below, which would take a message to mean that nothing was
        // stored.
        continue;
      }
    }
    comprobar(antes, r, aviso, "confirmar");
  }
  return 0;
}
