/*
 * Finds the cable database under the program folder, checks it and only then opens it. The check
 * and the two handlers below all end the same way, with one notice and a null pointer.
 */
#include "app/abrir_base_datos.h"

#include <exception>
#include <string>

#include "app/contexto.h"
#include "calculation/error_usuario.h"
#include "database/bd_dis_cable.h"
#include "platform/dialogos.h"

namespace kolmatra {

namespace {

void avisar(contexto& ctx, const std::string& motivo) {
  // Without a dialog the notice is dropped, but the caller still learns of the failure from the
  // null pointer.
  if (!ctx.dialogo) return;
  ctx.dialogo->aviso(motivo +
                         "\n\nSin la base de datos de cables no se puede calcular y el programa "
                         "se cerrará. Vuelva a instalar el programa para recuperarla.",
                     "Kolmatra");
}

}  // namespace

std::filesystem::path ruta_base_datos(const std::filesystem::path& directorio_p) {
  return directorio_p / "datos" / "bd_dis_cable.db";
}

std::unique_ptr<bd_dis_cable> abrir_base_datos(contexto& ctx, const std::filesystem::path& directorio_p) {
  const std::filesystem::path fichero = ruta_base_datos(directorio_p);
  // Without every table the system reads, no calculation can be trusted.
  if (const auto falta = comprobar_base_datos(fichero)) {
    avisar(ctx, *falta);
    return nullptr;
  }
  try {
    return std::make_unique<bd_dis_cable>(fichero);
  } catch (const error_usuario& e) {
    // Opening can fail even after the check has passed. An error_usuario brings its own text to
    // show; other standard exceptions get a fixed sentence instead.
    avisar(ctx, e.what());
  } catch (const std::exception&) {
    avisar(ctx, "La base de datos de cables no se puede abrir.");
  }
  return nullptr;
}

}  // namespace kolmatra
