#pragma once

#include <filesystem>

namespace kolmatra {

struct contexto;
class ventana_principal;

// Start-up up to the event loop: the main window's title, background, icon
// and menu, the settings, the global state with `directorio_p` as the
// program folder, and the folder `ficheros`. Shows the window maximised.
void inici(contexto& ctx, ventana_principal& ventana, const std::filesystem::path& directorio_p);

}  // namespace kolmatra
