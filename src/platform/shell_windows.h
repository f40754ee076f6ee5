#pragma once

#include "platform/shell_escritorio.h"

namespace kolmatra {

// The Windows shell: FindExecutable and ShellExecute of shell32. Built only
// on Windows; it uses no Qt, so the cross compiler checks it on any machine.
class shell_windows final : public shell_escritorio {
 public:
  respuesta_busqueda buscar_ejecutable(const std::string& fichero,
                                       const std::filesystem::path& carpeta) override;
  std::intptr_t abrir_documento(const std::string& verbo, const std::string& fichero,
                                const std::string& parametros, const std::filesystem::path& carpeta,
                                int mostrar) override;
};

}  // namespace kolmatra
