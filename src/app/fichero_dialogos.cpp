/*
 * Runs the save and open dialogs for calculation files and joins them to the reader, the writer
 * and the context's record. Opening replaces the record and sets the mode flags only after the
 * file has been read, so a cancelled, ignored or refused file keeps the previous calculation,
 * although its screens are closed by then.
 */
#include "app/fichero_dialogos.h"

#include <filesystem>
#include <system_error>

#include "app/contexto.h"
#include "app/gestor_pantallas.h"
#include "app/rutas.h"
#include "calculation/error_usuario.h"
#include "calculation/fichero_calculo.h"
#include "platform/dialogos.h"

namespace kolmatra {

namespace {

dialogos::filtro_fichero filtro_calculo() {
  return {"Ficheros de cálculo (*.qtz)", {std::string(extension_calculo)}};
}

// When start-up could not make `ficheros` (it told the user), the dialogs
// start in the program folder.
std::string carpeta_ficheros(const contexto& ctx) {
  const std::filesystem::path ficheros = ctx.estado.directorio_p / "ficheros";
  std::error_code error;
  // A missing folder and a failed query both give false here, so either one falls back to the
  // program folder.
  return texto_utf8(std::filesystem::is_directory(ficheros, error) ? ficheros : ctx.estado.directorio_p);
}

}  // namespace

void salvar_calculo(contexto& ctx) {
  if (!ctx.dialogo) return;
  if (!ctx.calculo.abierto()) {
    ctx.dialogo->aviso("No hay ningún cálculo abierto que guardar.");
    return;
  }
  const auto ruta = ctx.dialogo->guardar_fichero("Guardar como", carpeta_ficheros(ctx),
                                                 std::string(nombre_calculo_propuesto), filtro_calculo());
  if (!ruta) return;
  try {
    escribir_fichero_calculo(ruta_utf8(*ruta), ctx.calculo.registro());
  } catch (const error_usuario& e) {
    ctx.dialogo->aviso(e.what());
  }
}

void abrir_fic(contexto& ctx) {
  if (ctx.pantallas) ctx.pantallas->cerrar_todas();
  if (!ctx.dialogo) return;
  const auto ruta =
      ctx.dialogo->abrir_fichero("Abrir Fichero:", carpeta_ficheros(ctx), filtro_calculo(), "Aceptar");
  if (!ruta) return;

  std::optional<calculo_bt> leido;
  try {
    leido = leer_fichero_calculo(ruta_utf8(*ruta));
  } catch (const error_usuario& e) {
    ctx.dialogo->aviso(e.what());
    return;
  }
  if (!leido) return;

  // The contents of leido are moved away here, so the screen below is chosen from the returned
  // record.
  const calculo_bt& registro = ctx.calculo.crear_desde(std::move(*leido));
  ctx.estado.existente = true;
  ctx.estado.existente_calc = true;
  if (!ctx.pantallas) return;
  // A record whose tipo_inst begins with neither letter stays loaded, with no results screen
  // opened.
  if (registro.empieza_por(campo::tipo_inst, "E"))
    ctx.pantallas->abrir(pantalla::resultados_e);
  else if (registro.empieza_por(campo::tipo_inst, "A"))
    ctx.pantallas->abrir(pantalla::resultados_a);
}

}  // namespace kolmatra
