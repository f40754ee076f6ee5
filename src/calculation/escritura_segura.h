#pragma once

#include <filesystem>
#include <string_view>

namespace kolmatra {

enum class resultado_escritura { escrito, no_escrito, no_reemplazado };

// Writes `contenido` to a temporary file beside `ruta` and renames it over
// `ruta`, so a failure leaves an existing file whole. Only a temporary file
// this call made is ever removed.
resultado_escritura escribir_sustituyendo(const std::filesystem::path& ruta,
                                          std::string_view contenido);

}  // namespace kolmatra
