/*
 * Picks the shell at compile time: shell32 on Windows, elsewhere the freedesktop one with xdg-mime
 * enabled.
 */
#include "platform/shell_sistema.h"

#ifdef _WIN32
#include "platform/shell_windows.h"
#else
#include "platform/shell_freedesktop.h"
#endif

namespace kolmatra {

std::unique_ptr<shell_escritorio> crear_shell_sistema() {
#ifdef _WIN32
  return std::make_unique<shell_windows>();
#else
  return std::make_unique<shell_freedesktop>();
#endif
}

}  // namespace kolmatra
