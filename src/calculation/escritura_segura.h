#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace kolmatra {

enum class resultado_escritura { escrito, no_escrito, no_reemplazado };

// How often a refused rename is tried again. On Windows an antivirus, an
// indexer or a sync client holds a file it has just seen for a moment.
struct reintentos_renombrar {
  int veces = 5;
  std::chrono::milliseconds pausa{50};
};

// Renames `origen` over `destino`, trying again after each refusal as
// `reintentos` says. Returns the last error, or none when renamed.
std::error_code renombrar_sustituyendo(const std::filesystem::path& origen,
                                       const std::filesystem::path& destino,
                                       reintentos_renombrar reintentos = {});

// Writes `contenido` to a temporary file beside `ruta` and renames it over
// `ruta`, so a failure leaves an existing file whole. Only a temporary file
// this call made is ever removed.
resultado_escritura escribir_sustituyendo(const std::filesystem::path& ruta, std::string_view contenido,
                                          reintentos_renombrar reintentos = {});

}  // namespace kolmatra
