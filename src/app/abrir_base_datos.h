#pragma once

#include <filesystem>
#include <memory>

namespace kolmatra {

struct contexto;
class bd_dis_cable;

// The file the program reads its tables from.
std::filesystem::path ruta_base_datos(const std::filesystem::path& directorio_p);

// Opens the cable database of the program folder after checking that it is
// whole and holds every table and field the system reads. When it is not,
// tells the user what is wrong through ctx.dialogo and returns nullptr: the
// program cannot go on without it.
std::unique_ptr<bd_dis_cable> abrir_base_datos(contexto& ctx, const std::filesystem::path& directorio_p);

}  // namespace kolmatra
