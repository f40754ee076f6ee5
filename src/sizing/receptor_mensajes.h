#pragma once

#include <string>
#include <vector>

namespace kolmatra {

// Where the engine sends what the user must read. The results screen shows
// each message in an OK box; tests and tools record them. The engine never
// asks the user anything.
class receptor_mensajes {
 public:
  virtual ~receptor_mensajes() = default;
  virtual void mensaje(const std::string& texto) = 0;
};

// Keeps every message in arrival order.
class registro_mensajes final : public receptor_mensajes {
 public:
  void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
  std::vector<std::string> mensajes;
};

}  // namespace kolmatra
