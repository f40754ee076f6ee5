#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kolmatra {

// The report's logo path and title, kept in archivos/personal.txt as
// Windows-1252: the path, CR LF, the title, nothing after it.
struct datos_personal {
  std::string logo;    // UTF-8
  std::string titulo;  // UTF-8
};

// The file in the `archivos` folder of the program folder.
std::filesystem::path ruta_personal(const std::filesystem::path& directorio_p);

// The texts of a personalisation file's bytes: the logo is the text before
// the first CR and the title the line after the first LF; without a CR the
// whole text is the title.
datos_personal leer_personal(std::string_view bytes);

// Empty texts when the file is missing, unreadable or not a file.
datos_personal leer_fichero_personal(const std::filesystem::path& ruta);

// The bytes to write: both texts without leading and trailing blanks,
// joined by CR LF.
std::string bytes_personal(const datos_personal& datos);

// Writes the file, making its folder when missing; an existing file is
// replaced. Throws error_usuario on failure.
void escribir_fichero_personal(const std::filesystem::path& ruta, const datos_personal& datos);

}  // namespace kolmatra
