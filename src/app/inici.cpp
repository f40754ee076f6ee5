#include "app/inici.h"

#include <QFileInfo>
#include <QLocale>
#include <QPixmap>

#include <system_error>

#include "app/contexto.h"
#include "app/fondo_principal.h"
#include "app/icono.h"
#include "app/rutas.h"
#include "app/ventana_principal.h"
#include "platform/dialogos.h"

namespace kolmatra {

void inici(contexto& ctx, ventana_principal& ventana, const std::filesystem::path& directorio_p) {
  // Files are always named with their folder under the program folder, so
  // no search path is set up and the current folder never moves.

  ventana.setWindowTitle(ventana_principal::titulo);
  ventana.setWindowState(ventana.windowState() | Qt::WindowMaximized);

  const QString fondo = qstring_ruta(directorio_p / "imagenes" / "background.jpg");
  ventana.fondo().fijar_imagen(QFileInfo::exists(fondo) ? QPixmap(fondo) : QPixmap());

  ventana.setWindowIcon(icono_programa(directorio_p));

  // Numbers are shown and read with the decimal point.
  QLocale::setDefault(QLocale::c());
  ventana.setStatusBar(nullptr);

  ctx.estado = estado_global{};
  ctx.estado.directorio_p = directorio_p;

  ventana.principal();

  const std::filesystem::path ficheros = directorio_p / "ficheros";
  std::error_code error;
  if (!std::filesystem::is_directory(ficheros, error)) {
    std::filesystem::create_directories(ficheros, error);
    if (error && ctx.dialogo)
      ctx.dialogo->aviso(
          "No se ha podido crear la carpeta ficheros en la carpeta del programa. "
          "Los cálculos se podrán guardar en otra carpeta.");
  }

  ventana.show();
}

}  // namespace kolmatra
