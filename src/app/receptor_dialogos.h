#pragma once

#include <string>

#include "platform/dialogos.h"
#include "sizing/receptor_mensajes.h"

namespace kolmatra {

// Shows each of the engine's messages in an OK box.
class receptor_dialogos final : public receptor_mensajes {
 public:
  explicit receptor_dialogos(dialogos& d) : dialogos_(d) {}
  void mensaje(const std::string& texto) override { dialogos_.aviso(texto); }

 private:
  dialogos& dialogos_;
};

}  // namespace kolmatra
