// Any record, as the screens and the engine can leave it, written as a
// calculation file: a whole line whose columns read back as the same line,
// or the writer's refusal with a message.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calculation/error_usuario.h"
#include "calculation/fichero_calculo.h"
#include "registro_aleatorio.h"

namespace {

[[noreturn]] void fallo(const std::string& que) {
  std::fprintf(stderr, "fuzz_linea_calculo: %s\n", que.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  using namespace kolmatra;
  FuzzedDataProvider proveedor(datos, tamano);
  calculo_bt registro = registro_aleatorio(proveedor);
  if (proveedor.ConsumeBool()) registro.fijar_texto(campo::tipo_calc, "B");

  std::string linea;
  try {
    linea = linea_calculo(registro);
  } catch (const error_usuario& e) {
    if (std::string(e.what()).empty()) fallo("rechazo sin mensaje");
    return 0;
  }
  if (linea.size() != ancho_linea_calculo + 2 || linea.find_first_of("\r\n") != ancho_linea_calculo)
    fallo("la linea escrita no tiene sus 1457 columnas y CR LF: " + std::to_string(linea.size()) +
          " bytes, primer CR/LF en " + std::to_string(linea.find_first_of("\r\n")));

  std::optional<calculo_bt> releido;
  try {
    releido = leer_calculo(linea);
  } catch (const error_usuario& e) {
    fallo(std::string("la linea escrita se rechaza: ") + e.what());
  }
  if (!releido) {
    if (linea.front() == 'B') fallo("la linea escrita no se reconoce");
    return 0;
  }
  // Texts without a Windows-1252 byte became '?': compare what the file holds.
  if (linea_calculo(*releido) != linea) fallo("las columnas cambian al releer");
  return 0;
}
