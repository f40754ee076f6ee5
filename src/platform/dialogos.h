#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kolmatra {

// The questions the program asks the user. Screens and the engine's message
// sink go through it, so tests answer with a scripted recorder and never
// open a real window. Texts are UTF-8.
class dialogos {
 public:
  virtual ~dialogos() = default;

  // An OK box.
  virtual void aviso(const std::string& mensaje, const std::string& titulo = {}) = 0;
  // A Yes/No question with a question icon; true for "Sí".
  virtual bool pregunta_si_no(const std::string& mensaje, const std::string& titulo = {}) = 0;

  struct filtro_fichero {
    std::string descripcion;               // "Imagenes (*.jpg, *.gif, *.bmp)"
    std::vector<std::string> extensiones;  // without dot: "jpg", "gif", "bmp"
  };
  // Open dialog: full path of the chosen file, or nullopt when cancelled.
  virtual std::optional<std::string> abrir_fichero(const std::string& titulo, const std::string& carpeta,
                                                   const filtro_fichero& filtro,
                                                   const std::string& boton_aceptar) = 0;
  // Save dialog: full path (extension added when the user typed none), or
  // nullopt when cancelled.
  virtual std::optional<std::string> guardar_fichero(const std::string& titulo, const std::string& carpeta,
                                                     const std::string& nombre_propuesto,
                                                     const filtro_fichero& filtro) = 0;
};

}  // namespace kolmatra
