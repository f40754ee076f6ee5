#pragma once

#include <QMainWindow>

#include <functional>
#include <string>

#include "app/gestor_pantallas.h"

namespace kolmatra {

struct contexto;
class fondo_principal;

// The main window: the background, the main menu and the screens it owns.
// Closing it ends the program.
class ventana_principal final : public QMainWindow {
  Q_OBJECT

 public:
  // Opens a document of archivos/catalogos by its file name.
  using orden_documento = std::function<void(const std::string& documento)>;

  explicit ventana_principal(contexto& ctx);
  ~ventana_principal() override;

  static const QString titulo;  // "Kolmatra 1.0            -           Tarvessa"

  // Installs the main menu.
  void principal();

  fondo_principal& fondo() { return *fondo_; }
  gestor_pantallas& pantallas() { return gestor_; }
  void fijar_abridor_documentos(orden_documento abridor) { abrir_documento_ = std::move(abridor); }

  // The menu commands.
  void nuevo_bt();
  void personal();
  void guia();
  void cat_bt();
  void cat_mt();

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void documento(const std::string& nombre);

  contexto& ctx_;
  gestor_pantallas gestor_;
  fondo_principal* fondo_ = nullptr;
  orden_documento abrir_documento_;
};

}  // namespace kolmatra
