/*
 * Installs Qt's Spanish texts for its standard dialogs and buttons, trying the program's
 * translations folder before Qt's own. The application owns the translator; if neither place has
 * the file, it is deleted and the answer is false.
 */
#include "app/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/rutas.h"

namespace kolmatra {

bool cargar_traducciones(QCoreApplication& app, const std::filesystem::path& carpeta_programa) {
  auto* traductor = new QTranslator(&app);
  const QString nombre = QStringLiteral("qtbase_es");
  if (traductor->load(nombre, qstring_ruta(carpeta_programa / "translations")) ||
      traductor->load(nombre, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(traductor);
    return true;
  }
  delete traductor;
  return false;
}

}  // namespace kolmatra
