#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/dialogos.h"

namespace kolmatra {

// The user dialogs as Qt message boxes and file dialogs, with Spanish button
// captions. When KOLMATRA_DIALOGOS_NO_NATIVOS is set, the file dialogs are
// Qt's own widgets instead of the desktop's, so scripted runs can drive them.
class dialogos_qt final : public dialogos {
 public:
  explicit dialogos_qt(QWidget* propietario = nullptr) : propietario_(propietario) {}

  // The window the dialogs stand over; the active window when none is set.
  void fijar_propietario(QWidget* propietario) { propietario_ = propietario; }

  void aviso(const std::string& mensaje, const std::string& titulo = {}) override;
  bool pregunta_si_no(const std::string& mensaje, const std::string& titulo = {}) override;
  std::optional<std::string> abrir_fichero(const std::string& titulo, const std::string& carpeta,
                                           const filtro_fichero& filtro,
                                           const std::string& boton_aceptar) override;
  std::optional<std::string> guardar_fichero(const std::string& titulo, const std::string& carpeta,
                                             const std::string& nombre_propuesto,
                                             const filtro_fichero& filtro) override;

  // The Qt filter string: the description's name followed by its patterns
  // separated by blanks, as Qt splits them ("Imagenes (*.jpg *.gif *.bmp)").
  static QString filtro_qt(const filtro_fichero& filtro);

 private:
  QWidget* padre() const;

  QPointer<QWidget> propietario_;
};

}  // namespace kolmatra
