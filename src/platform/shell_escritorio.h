#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kolmatra {

// The platform's path limit, and so the size of the lookup's result buffer.
inline constexpr std::size_t limite_ruta = 260;

// Shell answers that mean "no program for this document".
inline constexpr std::intptr_t respuesta_sin_memoria = 0;
inline constexpr std::intptr_t respuesta_fichero_no_encontrado = 2;
inline constexpr std::intptr_t respuesta_ruta_no_encontrada = 3;
inline constexpr std::intptr_t respuesta_formato_incorrecto = 11;
inline constexpr std::intptr_t respuesta_sin_asociacion = 31;
// Answers above this one are successes.
inline constexpr std::intptr_t respuesta_ultimo_error = 32;

// The desktop shell: which program is registered for a document, and asking
// the shell to open a document with it. Texts are UTF-8. One implementation
// per desktop (shell32 on Windows, the freedesktop associations elsewhere);
// tests use a scripted one.
class shell_escritorio {
 public:
  virtual ~shell_escritorio() = default;

  struct respuesta_busqueda {
    std::intptr_t respuesta = respuesta_sin_asociacion;
    // The result buffer as the shell left it: at most limite_ruta bytes,
    // the program's path ending at the first NUL. A buffer the path filled
    // completely holds no NUL.
    std::string bufer;
  };

  // The program associated with the existing document `fichero` (a bare
  // name) of the folder `carpeta`.
  virtual respuesta_busqueda buscar_ejecutable(const std::string& fichero,
                                               const std::filesystem::path& carpeta) = 0;

  // Runs `verbo` ("Open") on `fichero` with `parametros`, `carpeta` as the
  // working folder and the window shown as `mostrar` says (1: normal).
  // `fichero` may be a bare name of `carpeta`. Returns the shell's answer.
  virtual std::intptr_t abrir_documento(const std::string& verbo, const std::string& fichero,
                                        const std::string& parametros, const std::filesystem::path& carpeta,
                                        int mostrar) = 0;
};

}  // namespace kolmatra
