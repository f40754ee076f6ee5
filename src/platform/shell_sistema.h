#pragma once

#include <memory>

#include "platform/shell_escritorio.h"

namespace kolmatra {

// The shell of the platform the program was built for.
std::unique_ptr<shell_escritorio> crear_shell_sistema();

}  // namespace kolmatra
