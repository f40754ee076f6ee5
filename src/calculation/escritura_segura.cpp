/*
 * Replaces a file by writing the new content beside it and renaming that over the target, so a
 * failed write leaves the old file untouched.
 */
#include "escritura_segura.h"

#include <fstream>
#include <thread>

namespace kolmatra {

// veces counts the retries after the first attempt: 3 means up to four renames with three pauses,
// during which the calling thread sleeps.
std::error_code renombrar_sustituyendo(const std::filesystem::path& origen,
                                       const std::filesystem::path& destino,
                                       reintentos_renombrar reintentos) {
  std::error_code error;
  for (int intento = 0;; ++intento) {
    std::filesystem::rename(origen, destino, error);
    if (!error || intento >= reintentos.veces) return error;
    std::this_thread::sleep_for(reintentos.pausa);
  }
}

resultado_escritura escribir_sustituyendo(const std::filesystem::path& ruta, std::string_view contenido,
                                          reintentos_renombrar reintentos) {
  std::filesystem::path temporal = ruta;
  temporal += ".tmp~";
  {
    std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
    if (salida) salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
    // Brings out errors still hidden in the buffer, such as a full disk, before the state is
    // tested.
    salida.flush();
    if (!salida) {
      const bool hecho = salida.is_open();
      salida.close();
      std::error_code ignorado;
      if (hecho) std::filesystem::remove(temporal, ignorado);
      return resultado_escritura::no_escrito;
    }
  }
  // A set error code means failure; ruta then keeps its former content.
  if (renombrar_sustituyendo(temporal, ruta, reintentos)) {
    std::error_code ignorado;
    std::filesystem::remove(temporal, ignorado);
    return resultado_escritura::no_reemplazado;
  }
  return resultado_escritura::escrito;
}

}  // namespace kolmatra
