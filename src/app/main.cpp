#include <QApplication>

#include <filesystem>
#include <system_error>

#include "app/contexto.h"
#include "app/inici.h"
#include "app/ventana_principal.h"
#include "platform/dialogos_qt.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  kolmatra::contexto ctx;
  kolmatra::dialogos_qt dialogos;
  ctx.dialogo = &dialogos;

  kolmatra::ventana_principal ventana(ctx);
  dialogos.fijar_propietario(&ventana);

  std::error_code error;
  const std::filesystem::path directorio_p = std::filesystem::current_path(error);
  kolmatra::inici(ctx, ventana, directorio_p);
  return app.exec();
}
