/*
 * Loads a whole file into memory in binary mode, so line endings are not converted, and reports
 * failures as nullopt.
 */
#include "calculation/lectura_fichero.h"

#include <fstream>
#include <iterator>

namespace kolmatra {

std::optional<std::string> leer_fichero(const std::filesystem::path& ruta) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(ruta, error)) return std::nullopt;
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return std::nullopt;
  try {
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) return std::nullopt;
    return bytes;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace kolmatra
