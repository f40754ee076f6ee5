/*
 * Starts the program: it builds the shared context and the main window, runs inici, then checks
 * and opens the database before entering the event loop. The window is already on screen when the
 * database is checked, so a failure is reported over it and ends with exit code 1. ctx and its
 * callbacks point at locals of main, which must therefore live until exec returns.
 */
#include <QApplication>

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/contexto.h"
#include "app/documentos.h"
#include "app/inici.h"
#include "app/ventana_principal.h"
#include "calculation/error_usuario.h"
#include "database/bd_dis_cable.h"
#include "platform/dialogos_qt.h"
#include "platform/shell_sistema.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  kolmatra::contexto ctx;
  kolmatra::dialogos_qt dialogos;
  ctx.dialogo = &dialogos;

  kolmatra::ventana_principal ventana(ctx);
  dialogos.fijar_propietario(&ventana);

  std::error_code error;
  // The folder the program is started from serves as the program folder; this overload reports
  // failure through error instead of throwing.
  const std::filesystem::path directorio_p = std::filesystem::current_path(error);
  kolmatra::inici(ctx, ventana, directorio_p);

  const auto shell = kolmatra::crear_shell_sistema();
  ctx.shell = shell.get();
  kolmatra::abridor_documentos documentos(*shell, dialogos, directorio_p);
  ventana.fijar_abridor_documentos(
      [&documentos](const std::string& nombre) { documentos.abrir_pdf(nombre); });

  // Without every table the system reads, no calculation can be trusted.
  const std::filesystem::path fichero_bd = directorio_p / "datos" / "bd_dis_cable.db";
  if (const auto falta = kolmatra::comprobar_base_datos(fichero_bd)) {
    dialogos.aviso(*falta, "Kolmatra");
    return 1;
  }
  // The optional lets construction happen inside the try block while the object outlives it.
  std::optional<kolmatra::bd_dis_cable> bd;
  try {
    bd.emplace(fichero_bd);
  } catch (const kolmatra::error_usuario& e) {
    dialogos.aviso(e.what(), "Kolmatra");
    return 1;
  }
  ctx.bd = &*bd;
  ctx.cerrar_tablas_base = [&bd] { bd->cerrar_tablas(); };
  return app.exec();
}
