#pragma once

#include <filesystem>

class QCoreApplication;

namespace kolmatra {

// Installs Qt's Spanish translations (standard buttons, file dialogs): from
// the program folder's "translations" when it holds them, else from Qt's own
// translation folder. False when neither has them; Qt's texts then stay
// English.
bool cargar_traducciones(QCoreApplication& app, const std::filesystem::path& carpeta_programa);

}  // namespace kolmatra
