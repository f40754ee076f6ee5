#pragma once

#include <QIcon>

#include <filesystem>

namespace kolmatra {

// kolmatra/kolmatra.ico of the program folder; an empty icon when missing.
QIcon icono_programa(const std::filesystem::path& directorio_p);

}  // namespace kolmatra
