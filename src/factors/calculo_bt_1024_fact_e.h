#pragma once

#include <array>

#include "app/marco_pantalla.h"
#include "calculation/calculo_bt.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kolmatra {

class bd_dis_cable;
class rejillas_enterrado;

// The correction-factor screen of buried installations: soil temperature,
// thermal resistivity and depth with their factors, the grouping grids and
// duct choices, and the tray button with its summary. It rebuilds itself
// from the record each time it opens and computes nothing beyond looking the
// factors up.
class calculo_bt_1024_fact_e final : public marco_pantalla {
  Q_OBJECT

 public:
  calculo_bt_1024_fact_e(contexto& ctx, QWidget* propietario = nullptr);

  rejillas_enterrado& rejillas() { return *rejillas_; }

  // The actions of the screen's buttons.
  void continuar();
  void bandejas();

 private:
  void construir();
  void abrir_registro();
  void preparar_suelo();
  // Confirms the list's item: stores it, looks its factor up and stores
  // the factor shown.
  void confirmar(QComboBox* lista, QLineEdit* lectura, campo valor, campo factor,
                 double (*buscar)(const calculo_bt&, const bd_dis_cable&, double));
  // "Continuar >>": stores a list and its factor, or says it is empty.
  bool guardar(const QComboBox* lista, const QLineEdit* lectura, campo valor, campo factor,
               const char* mensaje);
  void confirmar_temperatura();
  void confirmar_resistividad();
  void confirmar_profundidad();
  void resumen_bandejas(bool flechas);
  void activar_rejilla();

  bool enterrada_ = false;
  QComboBox* temp_suelo_ = nullptr;
  QComboBox* resis_term_ = nullptr;
  QComboBox* profun_ = nullptr;
  QLineEdit* fact_temp_ = nullptr;
  QLineEdit* fact_rest_ = nullptr;
  QLineEdit* fact_prof_ = nullptr;
  rejillas_enterrado* rejillas_ = nullptr;
  QPushButton* bandejas_ = nullptr;
  std::array<QLabel*, 7> titulos_bandejas_{};
  std::array<QLabel*, 7> valores_bandejas_{};
  QPushButton* continuar_ = nullptr;
};

}  // namespace kolmatra
