#pragma once

#include <array>

#include "app/marco_pantalla.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kolmatra {

// "Cálculo Sección I y II Baja Tensión": the type of current with its
// voltage, and single-core or multi-conductor cables.
class tipo_de_corriente_bt_1024 final : public marco_pantalla {
  Q_OBJECT

 public:
  tipo_de_corriente_bt_1024(contexto& ctx, QWidget* propietario);

 private:
  // One current type: its button, voltage list and value box.
  struct corriente {
    QRadioButton* boton = nullptr;
    QComboBox* lista = nullptr;
    QLineEdit* valor = nullptr;
  };

  void elegir_tipo(int indice);
  void elegir_tension(int indice);
  void vaciar(int indice);
  void quitar_seleccion_tipo();
  void restaurar();
  void seguir();
  void atras();

  std::array<corriente, 3> tipos_;
  QButtonGroup* grupo_tipos_ = nullptr;
  QButtonGroup* grupo_conductores_ = nullptr;
  QRadioButton* unipolares_ = nullptr;
  QRadioButton* multiconductor_ = nullptr;
  QPushButton* continuar_ = nullptr;
};

}  // namespace kolmatra
