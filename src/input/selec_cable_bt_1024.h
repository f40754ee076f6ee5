#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/marco_pantalla.h"
#include "input/cables_selec.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace kolmatra {

// Step IV: the cables the RBT accepts for the installation, preferred ones
// in bold. Choosing a row shows the cable's photo and legend and copies its
// data into the record; "Continuar >>" copies the rest.
class selec_cable_bt_1024 final : public marco_pantalla {
  Q_OBJECT

 public:
  selec_cable_bt_1024(contexto& ctx, QWidget* propietario);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void elegir(int fila);
  void continuar();
  // White on dark blue while the list has the focus, black on white else.
  void colorear(bool con_foco);
  // archivos/<carpeta>/<nombre> of the program folder, with the platform's
  // separator.
  std::filesystem::path en_archivos(const std::string& carpeta, const std::string& nombre) const;

  std::vector<cable_selec> filas_;
  QListWidget* lista_ = nullptr;
  QFrame* marco_foto_ = nullptr;
  QFrame* marco_leyenda_ = nullptr;
  QLabel* foto_ = nullptr;
  QTextEdit* leyenda_ = nullptr;
  QPushButton* continuar_ = nullptr;
};

}  // namespace kolmatra
