#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kolmatra {

// The whole content of a regular file, byte for byte. Nothing when the path
// is not a regular file (a folder or a device would block or throw) or
// cannot be read.
std::optional<std::string> leer_fichero(const std::filesystem::path& ruta);

}  // namespace kolmatra
