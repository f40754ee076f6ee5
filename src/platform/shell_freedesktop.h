#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "platform/shell_escritorio.h"

namespace kolmatra {

// The shell of a freedesktop desktop (Linux and other Unix desktops): the
// document's MIME type from its extension, the default application for that
// type from the desktop's associations (xdg-mime, the mimeapps.list files,
// then the installed desktop entries that declare the type), and its
// program found on the PATH. Opening starts the program detached on the
// document, in the given working folder.
class shell_freedesktop final : public shell_escritorio {
 public:
  // `consultar_xdg_mime` false skips the xdg-mime tool and reads only the
  // association files, so tests see exactly the entries they install.
  explicit shell_freedesktop(bool consultar_xdg_mime = true) : consultar_xdg_mime_(consultar_xdg_mime) {}

  respuesta_busqueda buscar_ejecutable(const std::string& fichero,
                                       const std::filesystem::path& carpeta) override;
  std::intptr_t abrir_documento(const std::string& verbo, const std::string& fichero,
                                const std::string& parametros, const std::filesystem::path& carpeta,
                                int mostrar) override;

  // A desktop entry as far as starting it goes.
  struct aplicacion {
    QString programa;   // full path of the executable
    QStringList orden;  // the Exec line split into arguments, field codes kept
  };
  // The default application for a MIME type, or nullopt.
  std::optional<aplicacion> aplicacion_para(const QString& tipo_mime) const;

  // The Exec line's arguments for one document: %f %F %u %U become the
  // document (the last two as a file URL), the other field codes go, and
  // the document is added at the end when no field code asked for it.
  static QStringList argumentos(const QStringList& orden, const QString& documento);
  // Splits an Exec value into arguments (quoting and escapes of the
  // desktop entry format).
  static QStringList partir_exec(const QString& exec);

 private:
  std::optional<aplicacion> leer_entrada(const QString& id) const;

  bool consultar_xdg_mime_;
};

}  // namespace kolmatra
