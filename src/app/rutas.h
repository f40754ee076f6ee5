/*
 * QString::fromStdString reads its bytes as UTF-8, so paths go through texto_utf8 before reaching
 * Qt.
 */
#pragma once

#include <QString>

#include <filesystem>

#include "platform/rutas.h"

namespace kolmatra {

inline QString qstring_ruta(const std::filesystem::path& ruta) {
  return QString::fromStdString(texto_utf8(ruta));
}

}  // namespace kolmatra
