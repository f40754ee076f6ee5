/*
 * Replaces a file's content in two steps, a complete write to a sibling temporary file and then a
 * rename, and reports by its result which of the two failed.
 */
#include "escritura_segura.h"

#include <fstream>
#include <system_error>

namespace kolmatra {

resultado_escritura escribir_sustituyendo(const std::filesystem::path& ruta,
                                          std::string_view contenido) {
  std::filesystem::path temporal = ruta;
  temporal += ".tmp~";
  {
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    if (salida) salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    salida.flush();
    if (!salida) {
      // Read before close(), after which is_open() is false; if the open itself failed, this call
      // made no file to remove.
      const bool hecho = salida.is_open();
      salida.close();
      std::error_code ignorado;
      if (hecho) std::filesystem::remove(temporal, ignorado);
      return resultado_escritura::no_escrito;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporal, ruta, error);
  if (error) {
    std::error_code ignorado;
    std::filesystem::remove(temporal, ignorado);
    return resultado_escritura::no_reemplazado;
  }
  return resultado_escritura::escrito;
}

}  // namespace kolmatra
