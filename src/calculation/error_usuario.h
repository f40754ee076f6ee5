#pragma once

#include <stdexcept>
#include <string>

namespace kolmatra {

// A failure whose message (Spanish, UTF-8) is ready for a message box.
class error_usuario final : public std::runtime_error {
 public:
  explicit error_usuario(const std::string& mensaje) : std::runtime_error(mensaje) {}
};

}  // namespace kolmatra
