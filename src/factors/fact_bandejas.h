#pragma once

#include <vector>

#include "app/marco_pantalla.h"
#include "factors/reglas_bandejas.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kolmatra {

struct contexto;
class calculo_bt;
class rejilla_factores;

// The tray dialog, multi-core (fact_bandejas_e) or single-core
// (fact_bandejas_f): tray kind, separation and number of trays by row, the
// total circuits by column, and the layers. It stores the tray codes, the
// layers factor and the tray factor in the record, and opens nothing on
// "Continuar >>"; the opener reads the record when it closes.
class fact_bandejas final : public marco_pantalla {
  Q_OBJECT

 public:
  fact_bandejas(contexto& ctx, bandejas::variante v, QWidget* propietario = nullptr);

  // Enables the block of rows that the record's inst3 names (captions,
  // buttons, cells) and clears their highlight; touches nothing else.
  void activar_etiquetas();

  rejilla_factores* rejilla() const { return rejilla_; }

 private:
  void regla_mayor_total(bool columna, int k);
  void capas_confirmadas();
  void continuar();
  void atras();
  calculo_bt* registro() const;
  int inst3() const;

  bandejas::variante v_;
  rejilla_factores* rejilla_ = nullptr;
  QComboBox* capas_ = nullptr;
  QLineEdit* fact_capas_ = nullptr;
  struct rotulo_colocado {
    bandejas::rotulo rotulo;
    QLabel* etiqueta;
  };
  std::vector<rotulo_colocado> rotulos_;
};

// Opens, modal over `abridor`, the tray dialog of the record's num_conduc
// (single-core for 1, multi-core otherwise) and waits. False when a
// "Cancelar (X)" closed `abridor` meanwhile: the caller then returns at once.
bool abrir_bandejas(contexto& ctx, QWidget* abridor);

}  // namespace kolmatra
