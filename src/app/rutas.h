#pragma once

#include <QString>

#include <filesystem>
#include <string>

namespace kolmatra {

// Paths travel as UTF-8 text through the dialogs; these keep the conversion
// right on Windows, where a narrow path is not UTF-8.
inline std::filesystem::path ruta_utf8(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8_ruta(const std::filesystem::path& ruta) {
  const std::u8string u8 = ruta.u8string();
  return std::string(u8.begin(), u8.end());
}

inline QString qstring_ruta(const std::filesystem::path& ruta) {
  return QString::fromStdString(utf8_ruta(ruta));
}

}  // namespace kolmatra
