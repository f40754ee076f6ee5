#pragma once

#include "app/marco_pantalla.h"

class QButtonGroup;
class QLabel;
class QPushButton;

namespace kolmatra {

// Step II-III: the installation system and its variant, limited to what the
// RBT accepts for the chosen type. "Continuar >>" stores the codes, applies
// the special underground rule and builds the accepted-cable list.
class instalacion3_bt_1024 final : public marco_pantalla {
  Q_OBJECT

 public:
  instalacion3_bt_1024(contexto& ctx, QWidget* propietario);

 private:
  int tipo() const;
  void cargar_inst2(int tipo);
  void cargar_inst3(int sistema);
  void elegir_variante();
  void continuar();
  // Checks `codigo`'s button of the group, or none for any other code.
  static void marcar(QButtonGroup* grupo, int codigo);
  void actualizar_continuar();

  QButtonGroup* sistemas_ = nullptr;
  QButtonGroup* variantes_ = nullptr;
  QLabel* nota_canal_ = nullptr;
  QLabel* nota_publica_ = nullptr;
  QLabel* nota_andalucia_ = nullptr;
  QPushButton* continuar_ = nullptr;
};

}  // namespace kolmatra
