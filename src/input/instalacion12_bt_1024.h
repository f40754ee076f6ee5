#pragma once

#include "app/marco_pantalla.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace kolmatra {

// Step I: the installation type as the RBT lists it. Creates the record of
// a new calculation; in loaded-calculation mode shows the stored type. Its
// closing closes every table (it is registered so).
class instalacion12_bt_1024 final : public marco_pantalla {
  Q_OBJECT

 public:
  instalacion12_bt_1024(contexto& ctx, QWidget* propietario);

  // The picture of a type in archivos/Fotos_Inst_bt; nullptr for the types
  // without one (13 and 15).
  static const char* imagen_tipo(int tipo);

 private:
  void cargar_option();
  void elegir(int tipo);
  void continuar();
  void cancelar();

  QButtonGroup* tipos_ = nullptr;
  QLabel* imagen_inst_ = nullptr;
  QPushButton* continuar_ = nullptr;
};

}  // namespace kolmatra
