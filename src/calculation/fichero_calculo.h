#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "calculo_bt.h"

namespace kolmatra {

// The calculation file: one line of 1,457 Windows-1252 characters with the
// record's fields at their fixed columns, then CR LF.
inline constexpr std::string_view extension_calculo = "qtz";
inline constexpr std::string_view nombre_calculo_propuesto = "Calculo";

// The 1,459 bytes of the file. A value wider than its field (or not a
// number, or a text holding a line break) throws error_usuario naming the
// field: columns never shift.
std::string linea_calculo(const calculo_bt& registro);

// The record of a file's bytes; nullopt when the first byte is not "B"
// (an empty file included), which callers ignore without a message. A number
// column that holds no number throws error_usuario.
std::optional<calculo_bt> leer_calculo(std::string_view bytes);

// Writes through a temporary file in the same folder renamed over the
// target, so a failed save leaves an existing file whole. Throws
// error_usuario on failure.
void escribir_fichero_calculo(const std::filesystem::path& ruta, const calculo_bt& registro);

// Reads the head of a file (the first line is all that counts); a file that
// cannot be read, or a folder, throws error_usuario.
std::optional<calculo_bt> leer_fichero_calculo(const std::filesystem::path& ruta);

}  // namespace kolmatra
