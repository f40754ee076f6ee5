#pragma once

#include <filesystem>
#include <string>

namespace kolmatra {

// Folder and file names compare without regard to letter case, as on
// Windows: "Imagenes/Tarvinf.jpg" under `base` names "imagenes/Tarvinf.jpg"
// when that is what exists. Each component of `relativa` becomes the entry
// of the folder reached so far whose name matches it exactly or, failing
// that, ignoring ASCII case; a component with no match is kept as written,
// so a missing file yields a path that does not exist. Both '/' and '\'
// separate components.
std::filesystem::path resolver_ruta(const std::filesystem::path& base, const std::string& relativa);

// A path kept in the calculation record, which may come from another
// machine or program folder: '/' and '\\' both separate its components. When
// it names no file, the file of the same name in `carpeta` (the program
// folder's own picture or legend folder, resolved as resolver_ruta does) is
// taken; an empty path when neither exists.
std::filesystem::path ruta_guardada(const std::string& guardada, const std::filesystem::path& carpeta);

// UTF-8 text <-> path, the same on every platform.
std::filesystem::path ruta_utf8(const std::string& texto);
std::string texto_utf8(const std::filesystem::path& ruta);

}  // namespace kolmatra
