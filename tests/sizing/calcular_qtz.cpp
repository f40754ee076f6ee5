/*
 * Reads a calculation record, runs the engine on it and writes it back, turning the outcome, or an
 * error_usuario from any step, into the exit code.
 */
#include "calcular_qtz.h"

#include "calculation/error_usuario.h"
#include "calculation/fichero_calculo.h"
#include "database/sqlite_util.h"
#include "sizing/calcular.h"

namespace kolmatra {

int calcular_qtz(const std::filesystem::path& base_datos, const std::filesystem::path& entrada,
                 const std::filesystem::path& salida, std::ostream& err) {
  try {
    auto registro = leer_fichero_calculo(entrada);
    if (!registro) {
      err << "El fichero no es un cálculo: " << sqlite::utf8(entrada) << "\n";
      return 2;
    }
    const bd_dis_cable bd(base_datos);
    const variante_motor variante = variante_de(*registro);
    copiar_factores_cdt(*registro, variante);
    registro_mensajes mensajes;
    estado_motor estado;
    const auto resultado = calcular(*registro, bd, mensajes, variante, estado);
    for (const std::string& m : mensajes.mensajes) err << m << "\n";
    // The record is written after a stop too, with its results cleared, so code 1 still leaves an
    // output file, while an unreadable input leaves none.
    escribir_fichero_calculo(salida, *registro);
    return resultado.desenlace == desenlace_calculo::resultados ? 0 : 1;
  } catch (const error_usuario& e) {
    err << e.what() << "\n";
    return 2;
  }
}

}  // namespace kolmatra
