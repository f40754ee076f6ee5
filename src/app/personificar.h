#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kolmatra {

struct contexto;

// "Personalizar Diseño del Informe": the logo path and the title of the
// printed report, kept in archivos/personal.txt. Modeless; "Aceptar" writes
// the file and closes, any other way of closing writes nothing.
class personificar final : public QDialog {
  Q_OBJECT

 public:
  personificar(contexto& ctx, QWidget* propietario);

 private:
  void examinar();
  void aceptar();

  contexto& ctx_;
  QLineEdit* logo_ = nullptr;
  QLineEdit* titulo_ = nullptr;
  QPushButton* examinar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
};

}  // namespace kolmatra
