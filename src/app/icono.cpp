/*
 * Checks the file first, because a QIcon built from a missing path would not count as null.
 */
#include "app/icono.h"

#include <QFileInfo>

#include "app/rutas.h"

namespace kolmatra {

QIcon icono_programa(const std::filesystem::path& directorio_p) {
  const QString ruta = qstring_ruta(directorio_p / "kolmatra" / "kolmatra.ico");
  if (!QFileInfo::exists(ruta)) return {};
  return QIcon(ruta);
}

}  // namespace kolmatra
