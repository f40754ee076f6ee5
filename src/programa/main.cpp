/*
 * Builds the objects that live as long as the program, wires them into one shared context and runs
 * the event loop. The dialogs are built before the window, whose context already points to them,
 * and get the window as owner afterwards; the database is opened last.
 */
#include <QApplication>

#include <filesystem>
#include <system_error>

#include "app/abrir_base_datos.h"
#include "app/contexto.h"
#include "app/documentos.h"
#include "app/inici.h"
#include "app/receptor_dialogos.h"
#include "app/traducciones.h"
#include "app/ventana_principal.h"
#include "database/bd_dis_cable.h"
#include "platform/dialogos_qt.h"
#include "platform/shell_sistema.h"
#include "programa/registro_pantallas.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  std::error_code error;
  // This overload does not throw; on failure the folder is an empty path.
  const std::filesystem::path directorio_p = std::filesystem::current_path(error);
  kolmatra::cargar_traducciones(app, directorio_p);

  kolmatra::contexto ctx;
  kolmatra::dialogos_qt dialogos;
  ctx.dialogo = &dialogos;
  kolmatra::receptor_dialogos mensajes(dialogos);
  ctx.mensajes = &mensajes;

  kolmatra::ventana_principal ventana(ctx);
  dialogos.fijar_propietario(&ventana);
  kolmatra::registrar_pantallas(ventana.pantallas());

  kolmatra::inici(ctx, ventana, directorio_p);

  const auto shell = kolmatra::crear_shell_sistema();
  ctx.shell = shell.get();
  kolmatra::abridor_documentos documentos(*shell, dialogos, directorio_p);
  ctx.documentos = &documentos;
  ventana.fijar_abridor_documentos(
      [&documentos](const std::string& nombre) { documentos.abrir_pdf(nombre); });

  const auto bd = kolmatra::abrir_base_datos(ctx, directorio_p);
  // Without a database the program ends with code 1 before the event loop starts.
  if (!bd) return 1;
  ctx.bd = bd.get();
  ctx.cerrar_tablas_base = [&bd] { bd->cerrar_tablas(); };
  return app.exec();
}
